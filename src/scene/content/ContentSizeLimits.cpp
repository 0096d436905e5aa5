/*
 * Measures a content file against fixed limits and turns the first one broken into a ContentError.
 * CheckContentSize looks at the byte count first, then has the JSON library's streaming parser
 * feed SizeWalk one event at a time. A handler that returns false ends the parse, and `broken`
 * then holds the reason. The parse can also end early on malformed text with `broken` still empty,
 * so the verdict is read from `broken` and not from the parser's result.
 */
#include "scene/content/ContentSizeLimits.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace schoolday::scene {

namespace {

using json = nlohmann::json;
using Limits = ContentSizeLimits;

// 1048576 as "1,048,576".
std::string Count(std::uintmax_t n) {
    const std::string digits = std::to_string(n);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: 1048576 has seven digits,
        // so commas fall before index 1 (six left) and index 4 (three left). The test on `i` keeps
        // 100 from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped.push_back(',');
        grouped.push_back(digits[i]);
    }
    return grouped;
}

// One pass over the text, building nothing: it counts the entries of the
// file's list (days or classes), the pictures (objects with a "text" or a
// "drawing"), the nesting and the longest text, and stops at the first
// limit broken.
class SizeWalk final : public json::json_sax_t {
public:
    SizeWalk(const char* listKey, std::size_t mostEntries, const char* entries)
        : listKey_(listKey), mostEntries_(mostEntries), entries_(entries) {}

    std::optional<std::string> broken;

    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t& text) override { return Value() && Text(text); }
    bool binary(binary_t&) override { return Value(); }
    // The value is counted in its parent's frame before its own frame is pushed. The other way
    // round, the days list would count itself as a day and 100 days would be refused as 101.
    bool start_object(std::size_t) override { return Value() && Open(false); }
    bool key(string_t& name) override {
        if (!Text(name)) return false;
        Frame& frame = frames_.back();
        // Kept so that Open can tell which key an array stands under.
        frame.key = name;
        // The key alone counts, whatever its value, so an object with both keys counts twice. The
        // 5,000th passes and the next one stops the walk.
        if ((name == "text" || name == "drawing") && ++pictures_ > Limits::kPictures)
            return Break("holds more than " + Count(Limits::kPictures) + " pictures, the most a content file may hold");
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Value() && Open(true); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    struct Frame {
        bool array;
        bool counted;
        std::string key;
    };

    // Every value counts as an entry of the list it stands in.
    bool Value() {
        // Looks only at the innermost frame, so the fields inside a day are not taken for further
        // days.
        if (frames_.empty() || !frames_.back().counted) return true;
        if (++listed_ > mostEntries_)
            return Break("holds more than " + Count(mostEntries_) + " " + entries_ + ", the most the game takes");
        return true;
    }
    bool Open(bool array) {
        // The file's list: an array under the top object's key.
        const bool counted = array && listKey_ != nullptr && frames_.size() == 1 && !frames_[0].array &&
                             frames_[0].key == listKey_;
        // Pushed before the depth is tested, so the new level is included: 24 levels pass, the
        // 25th breaks.
        frames_.push_back({array, counted, {}});
        if (frames_.size() > Limits::kNesting)
            return Break("nests lists and objects more than " + Count(Limits::kNesting) + " deep, the most the game takes");
        return true;
    }
    bool Close() {
        frames_.pop_back();
        return true;
    }
    bool Text(const string_t& text) {
        if (text.size() <= Limits::kTextBytes) return true;
        return Break("holds a text of " + Count(text.size()) + " bytes (it starts \"" + text.substr(0, 40) +
                     "\"); a text may be at most " + Count(Limits::kTextBytes) + " bytes");
    }
    bool Break(std::string why) {
        broken = std::move(why);
        return false;
    }

    // Null when the kind has no list to count; no frame is then marked as counted and
    // `mostEntries_` goes unused.
    const char* listKey_;
    std::size_t mostEntries_;
    const char* entries_;
    std::vector<Frame> frames_;
    std::size_t listed_ = 0;
    std::size_t pictures_ = 0;
};

}  // namespace

std::optional<ContentError> CheckContentFileSize(const std::string& file, std::uintmax_t bytes) {
    if (bytes <= Limits::kFileBytes) return std::nullopt;
    return ContentError{file, 0, "",
                        "is " + Count(bytes) + " bytes, more than the " + Count(Limits::kFileBytes) +
                            " bytes (1 MiB) a content file may hold; the game does not read it"};
}

std::optional<ContentError> CheckContentSize(const ContentText& read, ContentKind kind) {
    if (read.error || read.builtIn) return std::nullopt;
    if (auto tooBig = CheckContentFileSize(read.file, read.text.size())) return tooBig;
    SizeWalk walk = kind == ContentKind::Days      ? SizeWalk("days", Limits::kDays, "days")
                    : kind == ContentKind::Classes ? SizeWalk("classes", Limits::kClasses, "classes")
                                                   : SizeWalk(nullptr, 0, "");
    // The last argument turns strict mode off, so the parser does not insist that the input ends
    // after the top value.
    json::sax_parse(read.text, &walk, json::input_format_t::json, false);
    if (!walk.broken) return std::nullopt;
    return ContentError{read.file, 0, "", *walk.broken + "; the game does not read it"};
}

}  // namespace schoolday::scene
