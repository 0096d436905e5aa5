#include "platform/core/NumberText.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {
// Longer than any number written out; the copy gives strtod its end.
constexpr std::ptrdiff_t kLongestNumber = 127;

template <typename T>
std::from_chars_result Read(const char* first, const char* last, T& value, T (*convert)(const char*, char**)) {
    // strtod would skip spaces and take a '+'; from_chars takes neither.
    if (first == last || *first == '+' || std::isspace(static_cast<unsigned char>(*first)))
        return {first, std::errc::invalid_argument};
    char text[kLongestNumber + 1];
    const std::ptrdiff_t size = std::min(last - first, kLongestNumber);
    std::copy(first, first + size, text);
    text[size] = '\0';
    // from_chars reads "0x1p3" as 0 followed by other text; strtod would read hex.
    std::replace_if(text, text + size, [](char c) { return c == 'x' || c == 'X'; }, '\0');
    char* end = nullptr;
    errno = 0;
    const T read = convert(text, &end);
    if (end == text) return {first, std::errc::invalid_argument};
    const char* stop = first + (end - text);
    // strtod also says ERANGE for a tiny number it could still give (subnormal); from_chars takes those.
    if (errno == ERANGE && (std::isinf(read) || read == T(0))) return {stop, std::errc::result_out_of_range};
    value = read;
    return {stop, std::errc()};
}
}  // namespace

std::from_chars_result FromChars(const char* first, const char* last, float& value) {
    return Read<float>(first, last, value, std::strtof);
}

std::from_chars_result FromChars(const char* first, const char* last, double& value) {
    return Read<double>(first, last, value, std::strtod);
}

std::string NumberText(double value) {
    char text[32];
    const int size = std::snprintf(text, sizeof text, "%g", value);
    return std::string(text, size > 0 ? static_cast<std::size_t>(size) : 0);
}

}  // namespace platform
