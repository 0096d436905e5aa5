/*
 * Keeps int and float values as tagged text in the page's localStorage and answers reads from a
 * map in memory. Open probes the storage, loads the entries under the prefix through one
 * JavaScript call and hands the decoded map to the constructor; a failed probe gives an empty
 * store that writes nothing. Setters change the map and note the key in pending_, and Flush turns
 * each noted key into one localStorage write, forgetting it once stored. The JavaScript functions
 * catch what localStorage throws, so no exception crosses into C++.
 */
#include "platform/store/BrowserStore.h"

// The desktop builds compile this folder too; the store is the browser's alone.
#ifdef __EMSCRIPTEN__

#include <emscripten/emscripten.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>

#include <nlohmann/json.hpp>

namespace platform {

namespace {

// localStorage throws when it is blocked (some private modes, sandboxed
// frames) and when it is full; every access is guarded.
EM_JS(int, BrowserStorageWorks, (), {
    try {
        // A real write, because a full storage can still be read. The entry is removed before
        // ReadEntries runs; its text "1" has no tag and would be logged there as damaged.
        const probe = "schoolday/.probe";
        localStorage.setItem(probe, "1");
        localStorage.removeItem(probe);
        return 1;
    } catch (e) {
        return 0;
    }
});

// Every entry under the prefix as one JSON object {key: text}, in memory from _malloc.
EM_JS(char*, BrowserStorageReadAll, (const char* prefixText), {
    const prefix = UTF8ToString(prefixText);
    const entries = {};
    try {
        for (let i = 0; i < localStorage.length; ++i) {
            const name = localStorage.key(i);
            // key() gives null for an index past the end. The prefix is cut off here, so
            // "schoolday/day" is returned as "day", the form the map uses.
            if (name !== null && name.startsWith(prefix)) entries[name.substring(prefix.length)] = localStorage.getItem(name);
        }
    } catch (e) {
    }
    const text = JSON.stringify(entries);
    const size = lengthBytesUTF8(text) + 1;
    const memory = _malloc(size);
    stringToUTF8(text, memory, size);
    return memory;
});

// Returns 0 when setItem throws; Flush then stops and keeps the key pending.
EM_JS(int, BrowserStorageWrite, (const char* name, const char* text), {
    try {
        localStorage.setItem(UTF8ToString(name), UTF8ToString(text));
        return 1;
    } catch (e) {
        return 0;
    }
});

// localStorage holds only strings, so the kind travels in the text and Decode picks the parser by
// it.
constexpr std::string_view kIntTag = "int:";
constexpr std::string_view kFloatTag = "float:";
const std::string kMemoryOnly = " Running from memory only: progress made now will not be saved.";

std::string Shown(const std::string& text) {
    constexpr std::size_t shown = 40;
    return text.size() > shown ? text.substr(0, shown) + "..." : text;
}

// An undecodable entry is left out of the map, which is why its key reads as the default. Its text
// stays in localStorage until the key is set and flushed.
BrowserStore::Values ReadEntries(Log& log) {
    char* raw = BrowserStorageReadAll(std::string(BrowserStore::kPrefix).c_str());
    // With exceptions off, text that does not parse gives a discarded value, which is not an
    // object, so the store starts empty.
    const nlohmann::json entries = nlohmann::json::parse(raw, nullptr, false);
    // The buffer from _malloc is the caller's to free, and the parsed JSON keeps no pointer into
    // it.
    std::free(raw);
    BrowserStore::Values values;
    if (!entries.is_object()) return values;
    for (const auto& [key, text] : entries.items()) {
        std::optional<StoredValue> value = text.is_string() ? BrowserStore::Decode(text.get<std::string>()) : std::nullopt;
        if (value) {
            values.insert_or_assign(key, *value);
            continue;
        }
        log.Error("Saved value \"" + key + "\" is damaged (localStorage entry " + std::string(BrowserStore::kPrefix) +
                  key + " holds \"" + Shown(text.is_string() ? text.get<std::string>() : text.dump()) +
                  "\"); it reads as its default until the game saves it again.");
    }
    return values;
}

}  // namespace

std::unique_ptr<BrowserStore> BrowserStore::Open(Log& log) {
    if (!BrowserStorageWorks()) {
        log.Error("This page may not use the browser's localStorage (blocked by its settings, or full)." + kMemoryOnly);
        // The constructor is private, out of reach of std::make_unique.
        return std::unique_ptr<BrowserStore>(new BrowserStore(log, {}, false));
    }
    return std::unique_ptr<BrowserStore>(new BrowserStore(log, ReadEntries(log), true));
}

BrowserStore::BrowserStore(Log& log, Values values, bool persistent)
    : log_(log), values_(std::move(values)), persistent_(persistent) {}

// Writes what was set since the last Flush.
BrowserStore::~BrowserStore() { Flush(); }

std::string BrowserStore::Encode(const StoredValue& value) {
    if (value.kind == StoredValue::Kind::Int) return std::string(kIntTag) + std::to_string(value.intValue);
    // Nine significant digits bring every float back exactly.
    char digits[32];
    // 0.1f becomes "0.100000001", which strtof in Decode reads back as the same float.
    std::snprintf(digits, sizeof digits, "%.9g", static_cast<double>(value.floatValue));
    return std::string(kFloatTag) + digits;
}

std::optional<StoredValue> BrowserStore::Decode(std::string_view text) {
    if (text.starts_with(kIntTag)) {
        const std::string_view digits = text.substr(kIntTag.size());
        int number = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        // The whole rest must be one number: "int:" and "int:3x" are refused, and so is a value
        // too large for int, which from_chars reports through ec.
        if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
        return StoredValue{StoredValue::Kind::Int, number, 0.0f};
    }
    if (text.starts_with(kFloatTag)) {
        // Copied because strtof needs a terminated string, which a string_view does not promise.
        const std::string digits(text.substr(kFloatTag.size()));
        char* end = nullptr;
        const float number = std::strtof(digits.c_str(), &end);
        if (digits.empty() || end != digits.c_str() + digits.size()) return std::nullopt;
        return StoredValue{StoredValue::Kind::Float, 0, number};
    }
    return std::nullopt;
}

int BrowserStore::GetInt(std::string_view key, int defaultValue) const {
    auto found = values_.find(key);
    return found != values_.end() && found->second.kind == StoredValue::Kind::Int ? found->second.intValue
                                                                                 : defaultValue;
}

float BrowserStore::GetFloat(std::string_view key, float defaultValue) const {
    auto found = values_.find(key);
    return found != values_.end() && found->second.kind == StoredValue::Kind::Float ? found->second.floatValue
                                                                                   : defaultValue;
}

void BrowserStore::StoreInt(std::string_view key, int value) { Set(key, StoredValue{StoredValue::Kind::Int, value, 0.0f}); }

void BrowserStore::StoreFloat(std::string_view key, float value) {
    Set(key, StoredValue{StoredValue::Kind::Float, 0, value});
}

// Both setters come through here. pending_ holds keys, not values, so setting a key to 2 and then
// to 3 before a Flush writes just the 3.
void BrowserStore::Set(std::string_view key, StoredValue value) {
    values_.insert_or_assign(std::string(key), value);
    pending_.emplace(key);
}

bool BrowserStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

BrowserStore::Values BrowserStore::All() const { return values_; }

void BrowserStore::Flush() {
    if (pending_.empty()) return;
    if (!persistent_) {
        // Said once, so frequent save points do not flood the log.
        if (!reportedMemoryOnly_)
            log_.Error("Progress is not being saved: the browser's localStorage could not be used, see the earlier error.");
        // The keys stay pending, so later calls pass the empty check and come here again; this
        // flag keeps them quiet.
        reportedMemoryOnly_ = true;
        return;
    }
    for (auto key = pending_.begin(); key != pending_.end();) {
        const std::string name = std::string(kPrefix) + *key;
        // at() finds every pending key, since Set puts it in the map first and nothing removes
        // entries.
        if (!BrowserStorageWrite(name.c_str(), Encode(values_.at(*key)).c_str())) {
            log_.Error("Could not save \"" + *key +
                       "\" to the browser's localStorage (it is full or blocked). The changes are kept in memory and "
                       "written at the next save; free some of the site's storage to keep them.");
            // Keys before this one are stored and already dropped from the set. With a, b and c
            // pending and a failure at b, a is saved while b and c wait.
            return;
        }
        key = pending_.erase(key);
    }
}

}  // namespace platform

#endif  // __EMSCRIPTEN__
