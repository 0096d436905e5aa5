// NumberText: std::from_chars for float and double, for every toolchain.
// The browser build's libc++ has no floating-point from_chars, so game and
// automation code read decimal numbers through here; it reads what
// from_chars reads in its general format: no leading spaces, no '+', no
// hex, '.' as the decimal point whatever the locale.
//
//     double seconds = 0;
//     const auto [end, ec] = platform::FromChars(text.data(), text.data() + text.size(), seconds);
//     bool whole = ec == std::errc() && end == text.data() + text.size();
//
// As with from_chars, a number out of range answers result_out_of_range
// and leaves the value as it was.
//
// NumberText(value) writes a number as a stream's `<<` does (six
// significant digits, "%g"), without the streams: in the browser they bring
// the whole locale library into the download.
#pragma once

#include <charconv>
#include <string>

namespace platform {

std::from_chars_result FromChars(const char* first, const char* last, float& value);
std::from_chars_result FromChars(const char* first, const char* last, double& value);

std::string NumberText(double value);

}  // namespace platform
