// CareerRecord: what the career has earned so far, kept in the save store
// beside the coins: the salary of every finished task, the best stars of
// each authored day and, per task kind, how many calls were made and how
// many of them were right. Each change is made durable at once, as coins are.
//
// Stored keys (ints; a missing key counts as 0):
//   "CareerSalary"          the sum of every finished task's salary, never
//                           below 0, held at the largest int
//   "Stars<N>"              N 0..19: the best stars (1-3) a finished day with
//                           authored index N earned; the days repeat after
//                           the last one, so day 23 counts for Stars2
//   "Calls<Kind>"           every judged call of that task kind, e.g.
//   "RightCalls<Kind>"      "CallsHallMonitor", "RightCallsHallMonitor"
//                           (Kind as days.json and the automation name it)
// A stored value that is negative, out of range or not an int counts as 0;
// the first read of it logs an error naming the key.
//
//     CareerRecord::AddFinishedTask({"HallMonitor", true, 2, 1});   // on Collect
//     CareerRecord::KeepDayStars(finishedDay, CareerRecord::StarsFor(right, calls));
#pragma once

#include <string>
#include <string_view>

namespace schoolday::CareerRecord {

inline constexpr std::string_view CareerSalaryKey = "CareerSalary";
inline constexpr int kStarDays = 20;
inline constexpr int kMaxStars = 3;

// A finished task as the day reports it: its kind by name, whether any of
// it was played, and its calls judged right and wrong. Its salary is a
// point for each right call, one off for each wrong one.
struct FinishedTask {
    std::string_view kind;
    bool played = false;
    int right = 0;
    int wrong = 0;
};

std::string StarsKey(int authoredDay);
// The authored day a day counter plays: 0..19, repeating after the last.
int AuthoredDay(int dayCounter);
std::string CallsKey(std::string_view kind);
std::string RightCallsKey(std::string_view kind);

// The career total after a task earned `salary`: never below 0, never past
// the largest int.
int CareerSalaryAfter(int total, int salary);
// 3 stars for 90% right calls or more, 2 for 60% or more, 1 otherwise.
int StarsFor(int right, int calls);

int CareerSalary();
int Stars(int authoredDay);
int Calls(std::string_view kind);
int RightCalls(std::string_view kind);

// Adds a finished task's salary and calls to the record and saves it.
void AddFinishedTask(const FinishedTask& task);
// Keeps `stars` for the day's authored index when better than the best so
// far, and saves it.
void KeepDayStars(int dayCounter, int stars);

// "Day 5 of 20" for the day counter 4; past the last authored day "Day 23".
std::string DayName(int dayCounter);
// "Opens in 2 days", "Opens in 1 day", for a class `daysLeft` days away.
std::string OpensIn(int daysLeft);

}  // namespace schoolday::CareerRecord
