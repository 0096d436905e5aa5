/*
 * Holds the values in one map, where a set replaces the whole entry, kind included, and is seen by
 * the next read.
 */
#include "platform/store/MemoryStore.h"

namespace platform {

int MemoryStore::GetInt(std::string_view key, int defaultValue) const {
    auto found = values_.find(key);
    // No conversion between kinds: an int read of a key holding 2.0f gives the default, not 2.
    if (found == values_.end() || found->second.kind != StoredValue::Kind::Int) {
        return defaultValue;
    }
    return found->second.intValue;
}

float MemoryStore::GetFloat(std::string_view key, float defaultValue) const {
    auto found = values_.find(key);
    if (found == values_.end() || found->second.kind != StoredValue::Kind::Float) {
        return defaultValue;
    }
    return found->second.floatValue;
}

void MemoryStore::StoreInt(std::string_view key, int value) {
    values_.insert_or_assign(std::string(key), StoredValue{StoredValue::Kind::Int, value, 0.0f});
}

void MemoryStore::StoreFloat(std::string_view key, float value) {
    values_.insert_or_assign(std::string(key), StoredValue{StoredValue::Kind::Float, 0, value});
}

bool MemoryStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

// Empty because the map is the only copy; there is nowhere to write it.
void MemoryStore::Flush() {}

std::map<std::string, StoredValue, std::less<>> MemoryStore::All() const { return values_; }

} // namespace platform
