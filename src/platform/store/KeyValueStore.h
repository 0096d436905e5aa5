// The persistent save store: a flat map from string keys to either an int or
// a float, like a game's "prefs". Setting one kind under a key replaces the
// other; reading the wrong kind gives the default. Sets are cheap and held in
// memory; call Flush at save points to make them durable.
//
//   store.SetInt("day", 3);
//   store.Flush();
//   int day = store.GetInt("day", 1);
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace platform {

struct StoredValue {
    enum class Kind { Int, Float } kind;
    int intValue;
    float floatValue;
};

class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    // A missing key, or one holding the other kind, gives defaultValue.
    virtual int GetInt(std::string_view key, int defaultValue) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue) const = 0;
    void SetInt(std::string_view key, int value) {
        ++revision_;
        StoreInt(key, value);
    }
    void SetFloat(std::string_view key, float value) {
        ++revision_;
        StoreFloat(key, value);
    }
    virtual bool HasKey(std::string_view key) const = 0;
    // Durable once it returns (or logged when it could not be).
    virtual void Flush() = 0;
    // Every key with its value, for the automation interface.
    virtual std::map<std::string, StoredValue, std::less<>> All() const = 0;
    // A sentence for the player while progress is not being saved (another
    // copy of the game holds the save, the file cannot be made), or empty.
    virtual std::string SavingNotice() const { return {}; }
    // Counts every set since the store was opened, so a report of the
    // store need be made again only after one.
    std::uint64_t Revision() const { return revision_; }

protected:
    virtual void StoreInt(std::string_view key, int value) = 0;
    virtual void StoreFloat(std::string_view key, float value) = 0;

private:
    std::uint64_t revision_ = 0;
};

} // namespace platform
