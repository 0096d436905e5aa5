/*
 * Builds a fresh save file by replacing any old one, writing the career's totals, stars and call
 * counts through SqliteStore, and flushing before the path is handed back.
 */
#include "tests/support/CareerStore.h"

#include <string>

#include "platform/log/Log.h"
#include "platform/store/SqliteStore.h"

namespace schoolday::testing {

std::filesystem::path SaveTwentyDays(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    std::filesystem::remove(file);
    platform::Log log;
    log.SetEchoToStderr(false);
    auto store = platform::SqliteStore::Open(file, log);
    store->SetInt("FirstTimeEntry", 1);
    store->SetInt("FirstTimeEntryForCoins", 1);
    store->SetInt("TotalCoinsEarned", 40);
    store->SetInt("CurrentLevel", 20);
    store->SetInt("UnlockedLevel", 2);
    store->SetInt("CareerSalary", kTwentyDaysEarnings);
    // Stars 1, 2, 3, 1, 2, 3, ... over the twenty days.
    for (int day = 0; day < 20; ++day) store->SetInt("Stars" + std::to_string(day), day % 3 + 1);
    const char* kinds[] = {"FindCheater", "HallMonitor", "CheckPapers", "CheckDrawing", "AskQuestions",
                           "CheckPapersWithoutSprites"};
    // Each kind gets 20 calls but a different number of right ones, 20, 17, 14, 11, 8 and 5 in
    // list order, so a report that mixes up two kinds shows a wrong figure.
    for (int k = 0; k < 6; ++k) {
        store->SetInt(std::string("Calls") + kinds[k], 20);
        store->SetInt(std::string("RightCalls") + kinds[k], 20 - 3 * k);
    }
    store->Flush();
    return file;
}

}  // namespace schoolday::testing
