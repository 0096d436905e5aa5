// The native save store: a KeyValueStore on an SQLite file.
//
// Reads come from a cache loaded when the file is opened. Sets are held in
// memory until Flush (or the destructor, when the game quits) writes them in
// one durable transaction; each flush first logs "Saving progress to FILE:
// {values}", so a harness that kills the game knows what must be on disk.
// Nothing here throws or crashes the game: a damaged, empty or too-new file
// (one that fails SQLite's full integrity check included) is logged, moved
// aside as "<name>.damaged-<UTC time>" and replaced by a fresh one; a
// read-only file is moved aside the same way, its progress carried into the
// fresh one. If no file can be used at all the store keeps running from
// memory and says so in the log and in SavingNotice; where the file could
// not be made (a full disk, an unwritable folder) it is tried again at every
// save, and a file removed while the game runs is made afresh at the next
// save with everything the session holds.
//
// One copy of the game plays on a save: the store holds an advisory lock
// (StoreLock) for its whole life, and a second copy on the same file reads
// the progress there and runs from memory, saying so.
//
//   auto store = SqliteStore::Open(DefaultStorePath(), log);
//   store->SetInt("day", 3);
//   store->Flush();
#pragma once

#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/StoreLock.h"

#include <filesystem>
#include <memory>
#include <set>

struct sqlite3;

namespace platform {

class SqliteStore final : public KeyValueStore {
public:
    using Values = std::map<std::string, StoredValue, std::less<>>;

    // Never null, never throws.
    static std::unique_ptr<SqliteStore> Open(const std::filesystem::path& file, Log& log);
    ~SqliteStore() override;

    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    int GetInt(std::string_view key, int defaultValue) const override;
    float GetFloat(std::string_view key, float defaultValue) const override;
    bool HasKey(std::string_view key) const override;
    void Flush() override;
    Values All() const override;
    std::string SavingNotice() const override;

    // False when the file could not be used and values live in memory only.
    bool IsPersistent() const;
    const std::filesystem::path& File() const;

protected:
    void StoreInt(std::string_view key, int value) override;
    void StoreFloat(std::string_view key, float value) override;

private:
    SqliteStore(std::filesystem::path file, Log& log, sqlite3* db, Values values);
    void Set(std::string_view key, StoredValue value);
    // The values the next flush writes, as one JSON object.
    std::string PendingText() const;
    void MarkAllPending();
    void NoticeRemovedFile();
    void TryCreatingAgain();

    std::filesystem::path file_;
    Log& log_;
    sqlite3* db_;
    Values values_;
    std::set<std::string, std::less<>> pending_;
    bool reportedMemoryOnly_ = false;
    StoreLock lock_;
    // What the player is told while progress is not being saved.
    std::string notice_;
    // The file could not be made (or went away): make it at the next save.
    bool retryCreation_ = false;
    std::string lastRetryError_;
};

} // namespace platform
