// StateReport: the `state` answer, written as the text of one JSON object
// with its fields in name order, exactly as the other answers print. Each
// field keeps its text from one answer to the next together with a key of
// what it was written from, so a reporter whose inputs have not changed
// leaves its text alone: a harness asks after every frame, and most frames
// change little more than the frame count and the clock.
//
//     report.Begin();
//     report.Put("frame", clock.FrameCount());                 // written every time
//     if (std::string* text = report.WriteUnless("store", InputsHash().Add(store.Revision()).Value()))
//         AppendJson(*text, StoreJson());                       // only after a change
//     report.AppendAnswer(line);
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace schoolday::app {

// The value as an answer prints it: compact, invalid UTF-8 replaced.
void AppendJson(std::string& out, const nlohmann::json& value);

// A 64-bit key of a field's inputs, mixed a value at a time.
class InputsHash {
public:
    InputsHash& Add(std::uint64_t value) {
        hash_ = (hash_ ^ value) * 0x9e3779b97f4a7c15ull;
        hash_ ^= hash_ >> 29;
        return *this;
    }
    InputsHash& Add(const void* pointer) { return Add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(pointer))); }
    InputsHash& Add(bool value) { return Add(std::uint64_t{value ? 1u : 2u}); }
    InputsHash& Add(int value) { return Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(value))); }
    InputsHash& Add(double value) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        return Add(bits);
    }
    InputsHash& Add(float value) { return Add(static_cast<double>(value)); }
    InputsHash& Add(std::string_view text) { return Add(std::uint64_t{text.size()}).Add(std::uint64_t{std::hash<std::string_view>{}(text)}); }
    std::uint64_t Value() const { return hash_; }

private:
    std::uint64_t hash_ = 14695981039346656037ull;
};

class StateReport {
public:
    StateReport();
    ~StateReport();
    StateReport(const StateReport&) = delete;
    StateReport& operator=(const StateReport&) = delete;

    // Starts an answer: none of the fields is in it yet.
    void Begin();
    // The field's text, emptied, to be written afresh.
    std::string& Write(std::string_view name);
    // The field's text, emptied, when `inputs` differ from those it was last
    // written from; null when the text it holds still stands. Either way the
    // field is in this answer.
    std::string* WriteUnless(std::string_view name, std::uint64_t inputs);
    void Put(std::string_view name, const nlohmann::json& value);
    // The answer: {"name":text,...} for the fields of this answer, in name order.
    void AppendAnswer(std::string& out) const;

private:
    struct Field;
    Field& FieldNamed(std::string_view name);

    // In name order; each field stays where it is made, so texts handed out stay put.
    std::vector<std::unique_ptr<Field>> fields_;
};

}  // namespace schoolday::app
