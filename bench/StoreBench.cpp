// Start-up cost of the save store: opening a realistic save (the game's own
// keys, a few dozen) and a much larger one, and the two SQLite checks the
// open could run on it, side by side: the quick check misses a key index
// that disagrees with its table; the full check does not.
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/log/Log.h"
#include "platform/store/SqliteStore.h"

namespace {

namespace fs = std::filesystem;

fs::path SaveWithKeys(int keys) {
    const fs::path file = fs::temp_directory_path() /
                          ("schoolday-bench-" + std::to_string(getpid()) + "-" + std::to_string(keys) + ".sqlite");
    fs::remove(file);
    platform::Log log;
    log.SetEchoToStderr(false);
    auto store = platform::SqliteStore::Open(file, log);
    for (int i = 0; i < keys; ++i) store->SetInt("UnlockedCharacter" + std::to_string(i), 1);
    store->Flush();
    return file;
}

void OpenSave(benchmark::State& state) {
    const fs::path file = SaveWithKeys(static_cast<int>(state.range(0)));
    platform::Log log;
    log.SetEchoToStderr(false);
    for (auto _ : state) benchmark::DoNotOptimize(platform::SqliteStore::Open(file, log));
    fs::remove(file);
}

void RunCheck(benchmark::State& state, const char* pragma) {
    const fs::path file = SaveWithKeys(static_cast<int>(state.range(0)));
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    for (auto _ : state) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, pragma, -1, &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW) benchmark::DoNotOptimize(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    fs::remove(file);
}

void QuickCheck(benchmark::State& state) { RunCheck(state, "PRAGMA quick_check"); }
void IntegrityCheck(benchmark::State& state) { RunCheck(state, "PRAGMA integrity_check"); }

}  // namespace

double Smallest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
double Largest(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

// 12 keys is a player some days in; 2000 is far beyond any save.
#define STORE_BENCHMARK(name)                                                                          \
    BENCHMARK(name)->Arg(12)->Arg(2000)->Unit(benchmark::kMicrosecond)->Repetitions(5)                \
        ->ComputeStatistics("min", Smallest)->ComputeStatistics("max", Largest)
STORE_BENCHMARK(OpenSave);
STORE_BENCHMARK(QuickCheck);
STORE_BENCHMARK(IntegrityCheck);

BENCHMARK_MAIN();
