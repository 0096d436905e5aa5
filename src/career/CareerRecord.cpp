#include "career/CareerRecord.h"

#include <algorithm>
#include <climits>

#include "career/StoreManager.h"
#include "flow/GameConstants.h"
#include "platform/Runtime.h"

namespace schoolday::CareerRecord {

namespace {
platform::KeyValueStore& Store() { return platform::Runtime::Current().Store(); }

// The value under `key` when it is an int from `low` to `high`; 0 when the
// key is missing, and 0 with an error naming the key for anything else.
int ReadCount(std::string_view key, int low, int high) {
    platform::KeyValueStore& store = Store();
    if (!store.HasKey(key)) return 0;
    // Read twice with different defaults: a value of the other kind gives back both.
    const int value = store.GetInt(key, INT_MIN);
    const bool isInt = value != INT_MIN || store.GetInt(key, 0) == INT_MIN;
    if (isInt && value >= low && value <= high) return value;
    const std::string held = isInt ? std::to_string(value) : std::string("a value that is not a whole number");
    platform::Runtime::Current().Logger().Error("The stored " + std::string(key) + " holds " + held +
                                                 ", which is not a count from " + std::to_string(low) + " to " +
                                                 std::to_string(high) + "; it counts as 0");
    return 0;
}

}  // namespace

std::string StarsKey(int authoredDay) { return "Stars" + std::to_string(authoredDay); }

int AuthoredDay(int dayCounter) {
    if (dayCounter < 0) return 0;
    return dayCounter % kStarDays;
}

std::string CallsKey(std::string_view kind) { return "Calls" + std::string(kind); }
std::string RightCallsKey(std::string_view kind) { return "RightCalls" + std::string(kind); }

int CareerSalaryAfter(int total, int salary) {
    const int after = SaturatingAdd(total, salary);
    return after < 0 ? 0 : after;
}

int StarsFor(int right, int calls) {
    // In whole numbers, so that 9 of 10 is exactly 90%; in 64 bits, so that
    // no count overflows on the way.
    const long long r = right, c = calls;
    if (c > 0 && r * 10 >= c * 9) return 3;
    if (c > 0 && r * 10 >= c * 6) return 2;
    return 1;
}

int CareerSalary() { return ReadCount(CareerSalaryKey, 0, INT_MAX); }
int Stars(int authoredDay) { return ReadCount(StarsKey(authoredDay), 0, kMaxStars); }
int Calls(std::string_view kind) { return ReadCount(CallsKey(kind), 0, INT_MAX); }
// Never more right calls than calls.
int RightCalls(std::string_view kind) { return ReadCount(RightCallsKey(kind), 0, Calls(kind)); }

void AddFinishedTask(const FinishedTask& task) {
    Store().SetInt(CareerSalaryKey, CareerSalaryAfter(CareerSalary(), SaturatingAdd(task.right, -task.wrong)));
    if (task.played) {
        const int right = RightCalls(task.kind);
        const int calls = SaturatingAdd(Calls(task.kind), SaturatingAdd(task.right, task.wrong));
        Store().SetInt(CallsKey(task.kind), calls);
        // Held to the calls, so that the share never passes 100% at the limit.
        Store().SetInt(RightCallsKey(task.kind), std::min(SaturatingAdd(right, task.right), calls));
    }
    Store().Flush();
}

void KeepDayStars(int dayCounter, int stars) {
    const int day = AuthoredDay(dayCounter);
    if (stars <= Stars(day)) return;
    Store().SetInt(StarsKey(day), stars);
    Store().Flush();
}

std::string DayName(int dayCounter) {
    const int day = dayCounter < 0 ? 1 : (dayCounter == INT_MAX ? INT_MAX : dayCounter + 1);
    const int days = GameConstants::TotalLevelsInGame;
    if (day <= days) return "Day " + std::to_string(day) + " of " + std::to_string(days);
    return "Day " + std::to_string(day);
}

std::string OpensIn(int daysLeft) {
    if (daysLeft <= 1) return "Opens in 1 day";
    return "Opens in " + std::to_string(daysLeft) + " days";
}

}  // namespace schoolday::CareerRecord
