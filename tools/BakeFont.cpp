// schoolday_bake_font FONT.ttf OUT.cpp: bakes the game's glyphs from a
// TrueType font and writes them as the source of the tables in
// src/render/BakedFont.h, so the game starts with its atlas ready.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "render/FontAtlas.h"

namespace {
using schoolday::render::FontAtlas;

// Hexadecimal float literals keep every bit of the baked boxes.
std::string Exact(float value) {
    char text[64];
    std::snprintf(text, sizeof text, "%af", static_cast<double>(value));
    return text;
}

void WriteTables(const FontAtlas& atlas, const std::string& fontName, std::ostream& out) {
    const FontAtlas::Metrics metrics = atlas.FontMetrics();
    out << "// Baked from " << fontName << " by tools/BakeFont.cpp while the game was built.\n"
        << "#include \"render/BakedFont.h\"\n\n"
        << "namespace schoolday::render::baked_font {\n\n"
        << "const float kAscent = " << Exact(metrics.ascent) << ", kDescent = " << Exact(metrics.descent)
        << ", kLineHeight = " << Exact(metrics.lineHeight) << ";\n"
        << "const int kWidth = " << atlas.Width() << ", kHeight = " << atlas.Height() << ";\n\n"
        << "const BakedGlyph kGlyphs[] = {\n";
    for (const auto& [codepoint, g] : atlas.Glyphs()) {
        out << "    {" << static_cast<std::uint32_t>(codepoint);
        for (float value : {g.left, g.bottom, g.right, g.top, g.u0, g.v0, g.u1, g.v1, g.advance})
            out << ", " << Exact(value);
        out << "},\n";
    }
    out << "};\nconst std::size_t kGlyphCount = sizeof kGlyphs / sizeof kGlyphs[0];\n\n"
        << "const std::uint8_t kCoverage[] = {";
    const auto& coverage = atlas.Coverage();
    for (std::size_t n = 0; n < coverage.size(); ++n) {
        if (n % 32 == 0) out << "\n";
        out << static_cast<int>(coverage[n]) << ',';
    }
    out << "\n};\n\n}  // namespace schoolday::render::baked_font\n";
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: schoolday_bake_font FONT.ttf OUT.cpp\n";
        return 2;
    }
    FontAtlas atlas;
    std::string error;
    if (!atlas.Load(argv[1], error)) {
        std::cerr << "schoolday_bake_font: " << error << "\n";
        return 1;
    }
    const std::string partial = std::string(argv[2]) + ".partial";
    {
        std::ofstream out(partial, std::ios::binary);
        WriteTables(atlas, argv[1], out);
        if (!out) {
            std::cerr << "schoolday_bake_font: cannot write " << partial << "\n";
            return 1;
        }
    }
    // A build stopped half-way must not leave half a table behind.
    if (std::rename(partial.c_str(), argv[2]) != 0) {
        std::cerr << "schoolday_bake_font: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
