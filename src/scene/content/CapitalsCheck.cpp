#include "scene/content/CapitalsCheck.h"

#include <cctype>
#include <vector>

namespace schoolday::scene {

namespace {

// Every two-letter element symbol, as written.
constexpr std::string_view kTwoLetterSymbols =
    "He Li Be Ne Na Mg Al Si Cl Ar Ca Sc Ti Cr Mn Fe Co Ni Cu Zn Ga Ge As Se Br Kr Rb Sr Zr Nb Mo Tc Ru Rh Pd "
    "Ag Cd In Sn Sb Te Xe Cs Ba La Ce Pr Nd Pm Sm Eu Gd Tb Dy Ho Er Tm Yb Lu Hf Ta Re Os Ir Pt Au Hg Tl Pb Bi "
    "Po At Rn Fr Ra Ac Th Pa Np Pu Am Cm Bk Cf Es Fm Md No Lr Rf Db Sg Bh Hs Mt Ds Rg Cn Nh Fl Mc Lv Ts Og";

bool IsUpper(char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; }
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The runs of letters and digits of a text: "2X + 3" -> "2X", "3".
std::vector<std::string_view> Tokens(std::string_view text) {
    std::vector<std::string_view> tokens;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const bool inside = i < text.size() && std::isalnum(static_cast<unsigned char>(text[i]));
        if (!inside) {
            if (i > start) tokens.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return tokens;
}

std::optional<std::string> SymbolHint(std::string_view token) {
    if (token.size() != 2 || !IsUpper(token[0]) || !IsUpper(token[1])) return std::nullopt;
    std::string symbol{token[0], static_cast<char>(std::tolower(static_cast<unsigned char>(token[1])))};
    for (std::size_t at = 0; at + 2 <= kTwoLetterSymbols.size(); at += 3)
        if (kTwoLetterSymbols.substr(at, 2) == symbol)
            // "CO" may be carbon monoxide, so the author decides.
            return "writes \"" + std::string(token) + "\" in capitals, which is no chemical symbol; if it means " +
                   symbol + ", write \"" + symbol + "\"";
    return std::nullopt;
}

// "3A", "2X": a number times a variable, with the variable in capitals.
std::optional<std::string> VariableHint(std::string_view token) {
    std::size_t digits = 0;
    while (digits < token.size() && IsDigit(token[digits])) ++digits;
    if (digits == 0 || token.size() != digits + 1 || !IsUpper(token.back())) return std::nullopt;
    std::string lower(token);
    lower.back() = static_cast<char>(std::tolower(static_cast<unsigned char>(lower.back())));
    return "writes \"" + std::string(token) +
           "\" in capitals, which turns the variable into a capital letter; write \"" + lower + "\"";
}

}  // namespace

std::optional<std::string> CapitalsHint(std::string_view text) {
    const std::vector<std::string_view> tokens = Tokens(text);
    // "HE" alone is helium's symbol in capitals; "HE RAN" is a sentence.
    if (tokens.size() == 1)
        if (auto hint = SymbolHint(tokens[0])) return hint;
    for (std::string_view token : tokens)
        if (auto hint = VariableHint(token)) return hint;
    return std::nullopt;
}

}  // namespace schoolday::scene
