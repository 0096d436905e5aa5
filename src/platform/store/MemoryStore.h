// A KeyValueStore that lives only in memory: for tests and --memory-store.
// Flush does nothing; everything is gone when it is destroyed.
#pragma once

#include "platform/store/KeyValueStore.h"

namespace platform {

class MemoryStore final : public KeyValueStore {
public:
    int GetInt(std::string_view key, int defaultValue) const override;
    float GetFloat(std::string_view key, float defaultValue) const override;
    bool HasKey(std::string_view key) const override;
    void Flush() override;
    std::map<std::string, StoredValue, std::less<>> All() const override;

protected:
    void StoreInt(std::string_view key, int value) override;
    void StoreFloat(std::string_view key, float value) override;

private:
    std::map<std::string, StoredValue, std::less<>> values_;
};

} // namespace platform
