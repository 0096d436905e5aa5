// CapitalsCheck: handwriting keeps the case it is given, so a short answer
// written all in capitals can say something else than the author meant:
// "HG" is no chemical symbol (mercury is Hg) and "3A" no longer shows the
// variable a. The checker warns about such answers.
//
//     if (auto hint = CapitalsHint("ZN")) Warn(field, *hint);  // "... write Zn"
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace schoolday::scene {

// What to write instead, when `text` looks like a chemical symbol or a
// variable written in capitals; nothing otherwise.
std::optional<std::string> CapitalsHint(std::string_view text);

}  // namespace schoolday::scene
