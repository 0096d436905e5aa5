/*
 * Keeps ints and floats in a SQLite table, one row a key, and answers reads from a map loaded when
 * the store opens. Open takes the lock for the file, then checks and loads it; a file it cannot
 * use is moved aside for a fresh one, and when that fails or another copy holds the lock, the
 * store runs from the map with db_ null. Setters change the map and note the key in pending_;
 * Flush writes the noted keys in one transaction. Helpers throw StoreFault, which Open and Flush
 * turn into log lines and a fallback.
 */
#include "platform/store/SqliteStore.h"

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <array>
#include <chrono>
#include <ctime>
#include <optional>
#include <system_error>
#include <utility>

#include <unistd.h>

namespace platform {

namespace {

// Must agree with the user_version written as text in CreateSchema. OpenFile refuses a higher
// number and takes 0 as a file that was never given a version.
constexpr int schemaVersion = 1;
// Long enough to ride out a brief lock, short enough not to freeze a frame for long.
constexpr int busyTimeoutMs = 250;

// These numbers are stored in the kind column, so changing one would make existing rows load as
// the wrong kind or be skipped.
enum KindCode : int { IntCode = 0, FloatCode = 1 };

// Something wrong with the store file; code is the SQLite result that caused
// it, or SQLITE_CORRUPT when the file was readable but not ours.
struct StoreFault {
    // Through IsLockError this decides whether Open leaves the file where it is or moves it aside.
    int code;
    std::string what;
};

bool IsLockError(int code) {
    // Extended result codes carry the primary code in their low byte: SQLITE_BUSY_SNAPSHOT is 517,
    // and 517 & 0xff is 5, SQLITE_BUSY.
    int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// Owns a handle so that a check that throws still closes it. Release gives the handle up and
// leaves null, on which sqlite3_close does nothing.
class Connection {
public:
    explicit Connection(sqlite3* db) : db_(db) {}
    ~Connection() { sqlite3_close(db_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    sqlite3* Get() const { return db_; }
    sqlite3* Release() { return std::exchange(db_, nullptr); }

private:
    sqlite3* db_;
};

// Must be gone before its connection is closed, because sqlite3_close refuses a connection that
// still has unfinalized statements. The helpers here keep theirs local for that reason.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) : db_(db) {
        int rc = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr);
        if (rc != SQLITE_OK) {
            // The message is copied into the fault at once, since the next call on the connection
            // may overwrite it. A failed prepare leaves stmt_ null, so nothing needs finalizing.
            throw StoreFault{rc, sqlite3_errmsg(db)};
        }
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // True while there is a row to read.
    bool Step() {
        int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) {
            return true;
        }
        // Any result but a row or the end throws, so a loop over Step cannot take a failed read
        // for the last row.
        if (rc != SQLITE_DONE) {
            throw StoreFault{rc, sqlite3_errmsg(db_)};
        }
        return false;
    }
    void Reset() {
        sqlite3_reset(stmt_);
        // sqlite3_reset keeps the bindings. Without clearing them, an int row written after a
        // float row would carry the old float in its fourth parameter.
        sqlite3_clear_bindings(stmt_);
    }
    sqlite3_stmt* Get() const { return stmt_; }
    std::string Text(int column) const {
        const unsigned char* text = sqlite3_column_text(stmt_, column);
        int size = sqlite3_column_bytes(stmt_, column);
        // Built with the byte count, so a text with a zero byte inside is kept whole. A NULL
        // column gives an empty string.
        return text != nullptr ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(size))
                               : std::string();
    }

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

void Exec(sqlite3* db, const char* sql) {
    char* message = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        // Copied before the message, which SQLite allocated, is freed. The string may hold several
        // statements; sqlite3_exec stops at the first that fails.
        StoreFault fault{rc, message != nullptr ? message : sqlite3_errstr(rc)};
        sqlite3_free(message);
        throw fault;
    }
}

int QueryInt(sqlite3* db, const char* sql) {
    Statement statement(db, sql);
    return statement.Step() ? sqlite3_column_int(statement.Get(), 0) : 0;
}

// SQLITE_CORRUPT is not a lock error, so Open answers such a fault by moving the file aside.
[[noreturn]] void NotOurs(std::string what) { throw StoreFault{SQLITE_CORRUPT, std::move(what)}; }

// The full check, because the quick one passes a key index that has lost
// or gained rows against its table, and reads from such a file can silently
// miss keys. On a save of a few dozen keys it costs well under a millisecond.
void CheckIntegrity(sqlite3* db) {
    Statement check(db, "PRAGMA integrity_check");
    // A sound database answers with the single row "ok"; no row at all counts as a failure.
    std::string verdict = check.Step() ? check.Text(0) : "no answer";
    if (verdict != "ok") {
        // The full report can run to hundreds of lines; its start is enough for the log.
        for (char& c : verdict) {
            // Keeps the report on one line of the log.
            if (c == '\n') {
                c = ' ';
            }
        }
        constexpr size_t shown = 160;
        if (verdict.size() > shown) {
            verdict = verdict.substr(0, shown) + "...";
        }
        NotOurs("it failed its integrity check (" + verdict + ")");
    }
}

// One transaction, so the table and its version appear together. A file with the table but still
// at version 0 would be refused by OpenFile as another program's. If a statement fails, COMMIT is
// not reached and closing the connection rolls the rest back.
void CreateSchema(sqlite3* db) {
    Exec(db, "BEGIN IMMEDIATE;"
             "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, "
             "int_value INTEGER, float_value REAL);"
             "PRAGMA user_version = 1;"
             "COMMIT;");
}

void CheckTableShape(sqlite3* db) {
    struct Column {
        const char* name;
        const char* type;
        int primaryKey;
    };
    constexpr std::array<Column, 4> expected{{
        {"key", "TEXT", 1},
        {"kind", "INTEGER", 0},
        {"int_value", "INTEGER", 0},
        {"float_value", "REAL", 0},
    }};
    // Gives one row a column, in table order; fields 1, 2 and 5 are the name, the declared type
    // and the place in the primary key. A missing table gives no rows rather than an error.
    Statement info(db, "PRAGMA table_info(prefs)");
    size_t index = 0;
    for (; info.Step(); ++index) {
        // The bound is tested first, so a fifth column is refused before expected is read past its
        // end. Types are compared without case because SQLite keeps them as they were typed.
        if (index >= expected.size() || info.Text(1) != expected[index].name ||
            sqlite3_stricmp(info.Text(2).c_str(), expected[index].type) != 0 ||
            sqlite3_column_int(info.Get(), 5) != expected[index].primaryKey) {
            NotOurs("its prefs table has the wrong shape");
        }
    }
    // Catches a table with too few columns, which the loop cannot: three matching columns end it
    // with index at 3.
    if (index != expected.size()) {
        NotOurs(index == 0 ? "it has no prefs table" : "its prefs table has the wrong shape");
    }
}

SqliteStore::Values LoadValues(sqlite3* db, const std::filesystem::path& file, Log& log) {
    SqliteStore::Values values;
    Statement rows(db, "SELECT key, kind, int_value, float_value FROM prefs");
    while (rows.Step()) {
        std::string key = rows.Text(0);
        int kind = sqlite3_column_int(rows.Get(), 1);
        if (kind == IntCode) {
            values.insert_or_assign(std::move(key),
                                    StoredValue{StoredValue::Kind::Int, sqlite3_column_int(rows.Get(), 2), 0.0f});
        } else if (kind == FloatCode) {
            // SQLite stores a double. Flush widened it from a float, so narrowing gives the same
            // float back.
            auto value = static_cast<float>(sqlite3_column_double(rows.Get(), 3));
            values.insert_or_assign(std::move(key), StoredValue{StoredValue::Kind::Float, 0, value});
        } else {
            // The row stays in the table, since Flush writes only keys that are in the map and
            // pending.
            log.Warning("Save store " + file.string() + ": skipped key \"" + key + "\" of unknown kind " +
                        std::to_string(kind) + "; it reads as its default.");
        }
    }
    return values;
}

sqlite3* OpenConnection(const std::filesystem::path& file, int flags) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &raw, flags, nullptr);
    // sqlite3_open_v2 can return a handle even when it fails, so it is wrapped before the result
    // is looked at. The handle is null only when SQLite could not allocate one, hence the two
    // sources for the message.
    Connection db(raw);
    if (rc != SQLITE_OK) {
        throw StoreFault{rc, std::string("it could not be opened (") +
                                 (raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)) + ")"};
    }
    sqlite3_busy_timeout(db.Get(), busyTimeoutMs);
    if ((flags & SQLITE_OPEN_READWRITE) != 0) {
        // Makes COMMIT wait until the data has been synced to disk. The setting belongs to the
        // connection and not to the file, so each writing connection needs it.
        Exec(db.Get(), "PRAGMA synchronous = FULL");
    }
    return db.Release();
}

// A new store is made whole beside its final name and then renamed into
// place, so a game killed while making it never leaves a half-made or empty
// file where the save belongs.
// What a failed making leaves (on a full disk, an empty ".new") is removed,
// so nothing half-made stays beside the save.
void CreateStoreFile(const std::filesystem::path& file) {
    std::filesystem::path making = file;
    making += ".new";
    std::filesystem::path makingJournal = making;
    makingJournal += "-journal";
    auto removeLeftovers = [&] {
        std::error_code ignored;
        // Errors are ignored because usually there is nothing to remove, and a failed removal must
        // not hide the fault being reported.
        std::filesystem::remove(making, ignored);
        std::filesystem::remove(makingJournal, ignored);
    };
    // A ".new" left by a killed run may already hold the prefs table, and CREATE TABLE would then
    // fail.
    removeLeftovers();
    try {
        {
            // The inner block closes the connection before the rename, so SQLite has finished with
            // the file and its journal under the old name.
            Connection db(OpenConnection(making, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE));
            CreateSchema(db.Get());
        }
        std::error_code ec;
        std::filesystem::rename(making, file, ec);
        if (ec) {
            throw StoreFault{SQLITE_CANTOPEN, "a fresh store could not be put in place (" + ec.message() + ")"};
        }
    } catch (...) {
        removeLeftovers();
        // Passes on the original fault, whose code Open needs.
        throw;
    }
}

bool IsMissing(const std::filesystem::path& file) {
    std::error_code ec;
    // symlink_status does not follow links, so a link to a missing target counts as present. So
    // does a path whose state cannot be determined; only a clear "not found" is missing.
    return std::filesystem::symlink_status(file, ec).type() == std::filesystem::file_type::not_found;
}

// Opens the file, creating an empty store when there is none. Throws StoreFault.
std::pair<sqlite3*, SqliteStore::Values> OpenFile(const std::filesystem::path& file, Log& log,
                                                  bool readOnly = false) {
    std::error_code ec;
    const bool exists = std::filesystem::symlink_status(file, ec).type() != std::filesystem::file_type::not_found;
    // A read-only opening creates nothing: a missing file goes on to OpenConnection, which fails
    // with a StoreFault.
    if (!exists && !readOnly) {
        CreateStoreFile(file);
    } else if (exists && std::filesystem::is_regular_file(file, ec) && std::filesystem::file_size(file, ec) == 0) {
        // SQLite takes an empty file for a valid blank database, and the version 0 branch below
        // would quietly give it a schema. Refusing it lets Open log the loss and keep the file
        // aside.
        NotOurs("it is empty (0 bytes)");
    }
    // Opened without the create flag, so a file that vanishes in between gives a fault instead of
    // an empty database. The wrapper closes the handle if a check below throws.
    Connection db(OpenConnection(file, readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE));

    int version = QueryInt(db.Get(), "PRAGMA user_version");
    if (version > schemaVersion) {
        NotOurs("it was written by a newer version of the game (schema version " + std::to_string(version) +
                ", this build reads up to " + std::to_string(schemaVersion) + ")");
    }
    CheckIntegrity(db.Get());
    if (version == 0) {
        // Version 0 is what SQLite reports for any database that never set one. With no tables it
        // is blank and may be given the schema; with tables it belongs to something else.
        if (QueryInt(db.Get(), "SELECT count(*) FROM sqlite_master") != 0) {
            NotOurs("it holds another program's tables (it has tables but no schema version)");
        }
        if (readOnly) {
            NotOurs("it has no prefs table");
        }
        CreateSchema(db.Get());
    }
    CheckTableShape(db.Get());
    SqliteStore::Values values = LoadValues(db.Get(), file, log);
    // Released only after every check has passed; from here the caller must close the raw handle.
    return {db.Release(), std::move(values)};
}

std::string UtcStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    // Fifteen characters and the terminator, with no colons, so the stamp fits the buffer and can
    // stand in a file name.
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%S", &utc);
    return stamp;
}

// Renames the damaged file (and any journal SQLite left beside it, which would
// otherwise be replayed into the fresh file) to "<name>.damaged-<stamp>".
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string& error) {
    std::filesystem::path aside = file;
    aside += ".damaged-" + UtcStamp();
    std::error_code ec;
    // The stamp counts whole seconds, so a second file moved in the same second gets "-2", a third
    // "-3". The name must be free because a POSIX rename replaces an existing target without a
    // word.
    for (int attempt = 2; std::filesystem::exists(aside, ec); ++attempt) {
        aside = file;
        aside += ".damaged-" + UtcStamp() + "-" + std::to_string(attempt);
    }
    std::filesystem::rename(file, aside, ec);
    if (ec) {
        error = ec.message();
        return std::nullopt;
    }
    // The companions keep their endings after the new name, so SQLite still finds the journal if
    // the moved file is opened later.
    for (const char* companion : {"-journal", "-wal", "-shm"}) {
        std::filesystem::path from = file;
        from += companion;
        std::filesystem::path to = aside;
        to += companion;
        if (std::filesystem::exists(from, ec)) {
            std::filesystem::rename(from, to, ec);
        }
    }
    return aside;
}

// Read-only by its permissions (which even the superuser's writes would
// ignore) or to this process.
bool IsReadOnlyFile(const std::filesystem::path& file) {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(file, ec);
    // A missing file is not read-only; Open must take the path that creates it.
    if (ec || !std::filesystem::is_regular_file(status)) {
        return false;
    }
    // access covers what the permission bits do not show, such as a file of another owner or a
    // file system mounted read-only.
    return (status.permissions() & std::filesystem::perms::owner_write) == std::filesystem::perms::none ||
           access(file.c_str(), W_OK) != 0;
}

} // namespace

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::filesystem::path& file, Log& log) {
    const std::string name = file.string();
    const std::string memoryOnly = " Running from memory only: progress made now will not be saved.";
    const std::string triedAgain = " It is tried again at every save.";
    // Declared outside the try so that inMemory can pass it on from every return, whether or not
    // it has been taken.
    StoreLock lock;
    // Builds a store without a connection. It moves the lock and the values into the store, so
    // each path may call it once and must return the result. With retry set, later flushes try to
    // make the file.
    auto inMemory = [&](std::string notice, Values values = {}, bool retry = false) {
        auto store = std::unique_ptr<SqliteStore>(new SqliteStore(file, log, nullptr, std::move(values)));
        store->lock_ = std::move(lock);
        store->notice_ = std::move(notice);
        store->retryCreation_ = retry;
        return store;
    };
    const std::string notSaved = "Progress is not being saved: the save file cannot be used.";
    const std::string notSavedYet = "Progress is not being saved yet: the save file cannot be made.";
    if (file.empty()) {
        log.Error("No save store file was named (the path is empty)." + memoryOnly);
        return inMemory("Progress is not being saved: no save file was named.");
    }
    try {
        std::error_code ec;
        if (file.has_parent_path()) {
            std::filesystem::create_directories(file.parent_path(), ec);
            if (ec) {
                log.Error("Could not create the folder " + file.parent_path().string() + " for save store " +
                          name + " (" + ec.message() + ")." + memoryOnly + triedAgain);
                return inMemory(notSavedYet, {}, true);
            }
        }
        // One copy of the game plays on a save. A second one reads the
        // progress there and plays on from memory, since its saves would
        // silently undo the first copy's.
        lock = StoreLock::Take(file);
        if (lock.Outcome() == StoreLock::Result::HeldByAnother) {
            Values progress;
            try {
                // Read-only, so the file the other copy is using is neither created nor changed
                // from here.
                auto [readOnlyDb, values] = OpenFile(file, log, true);
                Connection done(readOnlyDb);
                progress = std::move(values);
            } catch (const StoreFault&) {
                // Nothing readable yet (the other copy may be making it): defaults.
            }
            log.Error("Save store " + name + " is in use by another copy of the game; this copy plays on from "
                      "memory and saves nothing. Close the other copy to save progress here.");
            // retry stays false, so this store remains in memory for its whole life, even if the
            // other copy is closed.
            return inMemory("Another copy of the game is using this save: progress made here is not saved.",
                            std::move(progress));
        }
        // Progress that can still be read from a file that cannot take more.
        Values carried;
        if (IsReadOnlyFile(file)) {
            log.Error("Save store " + name + " is read-only, so progress cannot be saved in it; its progress "
                      "moves to a fresh file.");
            try {
                auto [readOnlyDb, values] = OpenFile(file, log, true);
                // Only its values are wanted; the connection closes here.
                Connection done(readOnlyDb);
                carried = std::move(values);
            } catch (const StoreFault& fault) {
                // carried stays empty, and the file is still moved aside below.
                log.Error("Save store " + name + " cannot be used: " + fault.what + ". Progress starts from defaults.");
            }
        } else {
            // Noted before OpenFile, which may itself create the file; the catch needs to know how
            // things stood before.
            const bool existed = !IsMissing(file);
            try {
                auto [db, values] = OpenFile(file, log);
                auto store = std::unique_ptr<SqliteStore>(new SqliteStore(file, log, db, std::move(values)));
                // Moved only once the file is open, so the failure paths below still have the lock
                // to hand on.
                store->lock_ = std::move(lock);
                return store;
            } catch (const StoreFault& fault) {
                // A locked file may be perfectly good, so it stays where it is; moving it would
                // pull it from under the program using it.
                if (IsLockError(fault.code)) {
                    log.Error("Save store " + name + " is locked by another program (" + fault.what + ")." +
                              memoryOnly);
                    return inMemory(notSaved);
                }
                // Missing before and after means that the creation failed. If the file exists by
                // now, the fault lies in the file and it is moved aside like any other.
                if (!existed && IsMissing(file)) {
                    // Nothing to move aside: the folder is full or not writable.
                    log.Error("Could not create the save store " + name + " (" + fault.what + ")." + memoryOnly +
                              triedAgain);
                    return inMemory(notSavedYet, {}, true);
                }
                log.Error("Save store " + name + " cannot be used: " + fault.what + ". Progress starts from defaults.");
            }
        }

        std::string moveError;
        // Reached with a read-only file, whose values are in carried, or with an unusable one, for
        // which carried is empty.
        std::optional<std::filesystem::path> aside = MoveAside(file, moveError);
        if (!aside) {
            log.Error("Could not move the save store " + name + " aside (" + moveError + ")." + memoryOnly +
                      " Move or delete " + name + " to save again.");
            return inMemory(notSaved, std::move(carried));
        }
        log.Warning("Moved the unusable save store " + name + " to " + aside->string() +
                    "; a fresh one takes its place.");
        std::unique_ptr<SqliteStore> fresh;
        try {
            // The name is free now, so this takes the creating path and values comes back empty.
            auto [db, values] = OpenFile(file, log);
            fresh.reset(new SqliteStore(file, log, db, std::move(values)));
            fresh->lock_ = std::move(lock);
        } catch (const StoreFault& fault) {
            log.Error("Could not start a fresh save store " + name + " (" + fault.what + ")." + memoryOnly +
                      triedAgain);
            // The carried values live on in memory; once a later flush manages to make the file,
            // MarkAllPending has them written too.
            return inMemory(notSavedYet, std::move(carried), true);
        }
        for (const auto& [key, value] : carried) {
            // Goes through Set rather than the constructor, so the keys become pending and the
            // Flush below writes them to the new file.
            fresh->Set(key, value);
        }
        fresh->Flush();
        return fresh;
    } catch (const std::exception& e) {
        // StoreFault does not derive from std::exception and would pass this handler, so every
        // call above that can throw one needs its own catch. What arrives here comes from the
        // standard library, such as a failed allocation.
        log.Error("Could not open save store " + name + " (" + e.what() + ")." + memoryOnly);
        return inMemory(notSaved);
    }
}

// Takes over the connection, which the destructor closes; null means the store runs from memory.
SqliteStore::SqliteStore(std::filesystem::path file, Log& log, sqlite3* db, Values values)
    : file_(std::move(file)), log_(log), db_(db), values_(std::move(values)) {}

SqliteStore::~SqliteStore() {
    try {
        Flush();
    } catch (...) {
        // A destructor must not throw; Flush has already logged what it could.
    }
    // Closing null does nothing. Members are destroyed after this body, so a lock held in lock_
    // still covers the last flush and the close.
    sqlite3_close(db_);
}

int SqliteStore::GetInt(std::string_view key, int defaultValue) const {
    auto found = values_.find(key);
    if (found == values_.end() || found->second.kind != StoredValue::Kind::Int) {
        return defaultValue;
    }
    return found->second.intValue;
}

float SqliteStore::GetFloat(std::string_view key, float defaultValue) const {
    auto found = values_.find(key);
    if (found == values_.end() || found->second.kind != StoredValue::Kind::Float) {
        return defaultValue;
    }
    return found->second.floatValue;
}

void SqliteStore::StoreInt(std::string_view key, int value) {
    Set(key, StoredValue{StoredValue::Kind::Int, value, 0.0f});
}

void SqliteStore::StoreFloat(std::string_view key, float value) {
    Set(key, StoredValue{StoredValue::Kind::Float, 0, value});
}

// Changes memory only. Repeated sets of a key leave one entry in pending_, and Flush writes the
// value the map holds by then.
void SqliteStore::Set(std::string_view key, StoredValue value) {
    values_.insert_or_assign(std::string(key), value);
    pending_.emplace(key);
}

bool SqliteStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

SqliteStore::Values SqliteStore::All() const { return values_; }

// Can change during a run: NoticeRemovedFile drops the connection and TryCreatingAgain makes a new
// one.
bool SqliteStore::IsPersistent() const { return db_ != nullptr; }

const std::filesystem::path& SqliteStore::File() const { return file_; }

std::string SqliteStore::PendingText() const {
    nlohmann::json values = nlohmann::json::object();
    for (const std::string& key : pending_) {
        const StoredValue& value = values_.at(key);
        if (value.kind == StoredValue::Kind::Int) {
            values[key] = value.intValue;
        } else {
            values[key] = value.floatValue;
        }
    }
    // Indent -1 gives a single line. The replace handler swaps invalid UTF-8 in a key for a
    // substitute character; by default dump would throw, and Flush calls this outside its try,
    // before anything is written.
    return values.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string SqliteStore::SavingNotice() const { return notice_; }

// A newly made file has no rows, so the whole map has to be written, not just the keys changed
// since the last flush.
void SqliteStore::MarkAllPending() {
    for (const auto& [key, value] : values_) {
        pending_.insert(key);
    }
}

// The store file went away while the game ran (deleted by hand, a cleaner):
// the open connection would write into a file no longer on disk.
void SqliteStore::NoticeRemovedFile() {
    if (db_ == nullptr || !IsMissing(file_)) {
        return;
    }
    log_.Warning("Save store " + file_.string() + " was removed while the game ran; a fresh one is made now, "
                 "with all of this session's progress.");
    sqlite3_close(db_);
    db_ = nullptr;
    // Lets TryCreatingAgain run in the same Flush, which goes on to write the session's values.
    retryCreation_ = true;
}

void SqliteStore::TryCreatingAgain() {
    // A file that has turned up in the meantime is left alone, as its contents were not loaded
    // into this session.
    if (db_ != nullptr || !retryCreation_ || !IsMissing(file_)) {
        return;
    }
    try {
        std::error_code ec;
        if (file_.has_parent_path()) {
            std::filesystem::create_directories(file_.parent_path(), ec);
            if (ec) {
                throw StoreFault{SQLITE_CANTOPEN, "its folder could not be made (" + ec.message() + ")"};
            }
        }
        // After a removed file the lock is normally still held and is kept. It is missing when
        // Open gave up before taking it, for instance because the folder could not be made.
        if (lock_.Outcome() != StoreLock::Result::Held) {
            lock_ = StoreLock::Take(file_);
            if (lock_.Outcome() == StoreLock::Result::HeldByAnother) {
                // Another copy made it meanwhile; its saves are the ones that count.
                retryCreation_ = false;
                notice_ = "Another copy of the game is using this save: progress made here is not saved.";
                log_.Error("Save store " + file_.string() + " is now used by another copy of the game; this copy "
                           "goes on from memory.");
                return;
            }
        }
        // The loaded values are dropped: the file has just been made, and the session's own map is
        // what gets saved.
        auto [db, values] = OpenFile(file_, log_);
        db_ = db;
    } catch (const StoreFault& fault) {
        // Said when the reason changes, not at every save point.
        if (fault.what != lastRetryError_) {
            log_.Error("Could not make the save store " + file_.string() + " (" + fault.what +
                       "); progress stays in memory and it is tried again at the next save.");
            lastRetryError_ = fault.what;
        }
        return;
    }
    log_.Warning("Made the save store " + file_.string() + "; this session's progress is saved in it from now on.");
    retryCreation_ = false;
    // Allows the memory-only message again, should the file be lost later.
    reportedMemoryOnly_ = false;
    lastRetryError_.clear();
    notice_.clear();
    MarkAllPending();
}

void SqliteStore::Flush() {
    // With nothing to save, the file is not looked at either, so a removed file is noticed at the
    // first flush after a set.
    if (pending_.empty()) {
        return;
    }
    NoticeRemovedFile();
    if (db_ == nullptr && retryCreation_) {
        MarkAllPending();
        TryCreatingAgain();
    }
    if (db_ == nullptr) {
        // Said once, so frequent save points do not flood the log.
        if (!reportedMemoryOnly_) {
            log_.Error("Progress is not being saved: save store " + file_.string() +
                       " could not be opened, see the earlier error.");
            reportedMemoryOnly_ = true;
        }
        return;
    }
    // Said before the write, so that whoever reads the log knows what can be
    // on disk: a game killed at any moment holds either these values or the
    // ones of the previous line for each key.
    log_.Info("Saving progress to " + file_.string() + ": " + PendingText());
    try {
        // IMMEDIATE asks for the write lock now, so a busy file shows before any row is written.
        // It stands outside the inner try because a failed BEGIN leaves no transaction to roll
        // back.
        Exec(db_, "BEGIN IMMEDIATE");
        try {
            // REPLACE rewrites the whole row and an unbound parameter is NULL, so a key that
            // changes kind keeps nothing of the old one: day set to 3 gives kind 0, int_value 3
            // and float_value NULL.
            Statement upsert(db_, "INSERT OR REPLACE INTO prefs(key, kind, int_value, float_value) "
                                  "VALUES (?1, ?2, ?3, ?4)");
            for (const std::string& key : pending_) {
                const StoredValue& value = values_.at(key);
                sqlite3_stmt* stmt = upsert.Get();
                // SQLITE_STATIC makes SQLite use the key's bytes without copying. They stay valid
                // because pending_ is not changed until the statement is gone.
                sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
                if (value.kind == StoredValue::Kind::Int) {
                    sqlite3_bind_int(stmt, 2, IntCode);
                    sqlite3_bind_int(stmt, 3, value.intValue);
                } else {
                    sqlite3_bind_int(stmt, 2, FloatCode);
                    sqlite3_bind_double(stmt, 4, static_cast<double>(value.floatValue));
                }
                upsert.Step();
                // A statement that has been stepped must be reset before new values can be bound.
                upsert.Reset();
            }
            Exec(db_, "COMMIT");
        } catch (const StoreFault&) {
            // Called directly and its result ignored, because Exec could throw a second fault in
            // place of the real one. SQLite has already rolled back by itself after some errors,
            // and then this fails harmlessly.
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
        // Only after the commit. On a fault the transaction is undone as a whole, so all the keys
        // must stay pending for the next flush.
        pending_.clear();
    } catch (const StoreFault& fault) {
        std::string hint = IsLockError(fault.code) ? "close any other copy of the game"
                                                   : "free disk space or check that the file and its folder "
                                                     "are writable";
        log_.Error("Could not save progress to " + file_.string() + " (" + fault.what +
                   "). The changes are kept in memory and written at the next save; " + hint + ".");
    }
}

} // namespace platform
