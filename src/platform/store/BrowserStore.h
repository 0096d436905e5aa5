// The browser's save store: a KeyValueStore in the page's localStorage, one
// entry a key under "schoolday/", its value as text: "int:3", "float:0.25".
//
// Every entry is read when the store opens. Sets are held in memory until
// Flush writes them (the page also flushes when it is hidden or left), so
// what was flushed is there after a reload. Nothing here stops the game:
// an entry that cannot be read is logged with its key and reads as the
// caller's default until the game sets it again; without localStorage
// (blocked, or full) the store runs from memory and says so in the log.
//
//   auto store = BrowserStore::Open(log);
//   store->SetInt("day", 3);
//   store->Flush();
//
// Browser build only (Emscripten).
#pragma once

#include <memory>
#include <optional>
#include <set>

#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"

namespace platform {

class BrowserStore final : public KeyValueStore {
public:
    using Values = std::map<std::string, StoredValue, std::less<>>;

    static constexpr std::string_view kPrefix = "schoolday/";

    // Never null.
    static std::unique_ptr<BrowserStore> Open(Log& log);
    ~BrowserStore() override;
    BrowserStore(const BrowserStore&) = delete;
    BrowserStore& operator=(const BrowserStore&) = delete;

    int GetInt(std::string_view key, int defaultValue) const override;
    float GetFloat(std::string_view key, float defaultValue) const override;
    bool HasKey(std::string_view key) const override;
    void Flush() override;
    Values All() const override;

    // An entry's text and back; nullopt for text this store did not write.
    static std::string Encode(const StoredValue& value);
    static std::optional<StoredValue> Decode(std::string_view text);

protected:
    void StoreInt(std::string_view key, int value) override;
    void StoreFloat(std::string_view key, float value) override;

private:
    BrowserStore(Log& log, Values values, bool persistent);
    void Set(std::string_view key, StoredValue value);

    Log& log_;
    Values values_;
    std::set<std::string, std::less<>> pending_;
    bool persistent_;
    bool reportedMemoryOnly_ = false;
};

}  // namespace platform
