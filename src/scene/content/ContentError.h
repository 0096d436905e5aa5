// ContentError: one thing wrong with the authored content, told so that the
// author can fix it: which file, which day, which field and what the field
// should hold.
//
//     ContentError{"data/days.json", 3, "papers", "needs 3 papers for CheckPapers, found 2"}.Text()
//     // data/days.json, day 3, field "papers": needs 3 papers for CheckPapers, found 2
#pragma once

#include <string>

namespace schoolday::scene {

struct ContentError {
    std::string file;
    // Counted from 1, as people count days; 0 when the file itself is wrong.
    int day = 0;
    // The path of the field inside the day (or the file when day is 0), such
    // as "papers[1].questions[0].correct"; empty for the day or file itself.
    std::string field;
    std::string message;

    std::string Text() const;
};

}  // namespace schoolday::scene
