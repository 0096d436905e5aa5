// Lays every screenshot of a folder side by side in one picture, so a
// reviewer sees all the screens at once:
//
//     schoolday_contact_sheet build/werror/screenshots build/werror/contact-sheet.png
//
// Shots go in name order, five to a row, each shrunk to 256 x 144 (an
// average of the pixels it covers) on a dark ground.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "render/PngWriter.h"
#include "tests/render/PngReader.h"

namespace {

namespace fs = std::filesystem;
using schoolday::testing::Picture;

constexpr int kColumns = 5, kWidth = 256, kHeight = 144, kGap = 6;

// The picture's pixels averaged over the tile's cell at (x, y), into `out`
// (rows from the bottom, as WritePng takes them).
void Paste(const Picture& shot, int column, int row, int rows, int sheetWidth, std::vector<std::uint8_t>& out) {
    const int left = kGap + column * (kWidth + kGap);
    const int top = kGap + row * (kHeight + kGap);
    const int sheetHeight = kGap + rows * (kHeight + kGap);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const int x0 = x * shot.width / kWidth, x1 = std::max(x0 + 1, (x + 1) * shot.width / kWidth);
            const int y0 = y * shot.height / kHeight, y1 = std::max(y0 + 1, (y + 1) * shot.height / kHeight);
            unsigned sum[3] = {0, 0, 0}, n = 0;
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx, ++n) {
                    const std::uint8_t* p = &shot.rgba[(static_cast<std::size_t>(sy) * shot.width + sx) * 4];
                    for (int c = 0; c < 3; ++c) sum[c] += p[c];
                }
            std::uint8_t* d = &out[(static_cast<std::size_t>(sheetHeight - 1 - (top + y)) * sheetWidth + left + x) * 4];
            for (int c = 0; c < 3; ++c) d[c] = static_cast<std::uint8_t>(sum[c] / n);
            d[3] = 255;
        }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: schoolday_contact_sheet SCREENSHOT_FOLDER OUTPUT.png\n");
        return 2;
    }
    std::vector<fs::path> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(argv[1], error))
        if (entry.path().extension() == ".png") files.push_back(entry.path());
    if (error || files.empty()) {
        std::fprintf(stderr, "no screenshots in %s: run the window tests first\n", argv[1]);
        return 1;
    }
    std::sort(files.begin(), files.end());
    const int rows = (static_cast<int>(files.size()) + kColumns - 1) / kColumns;
    const int width = kGap + kColumns * (kWidth + kGap), height = kGap + rows * (kHeight + kGap);
    std::vector<std::uint8_t> sheet(static_cast<std::size_t>(width) * height * 4, 40);
    for (std::size_t i = 3; i < sheet.size(); i += 4) sheet[i] = 255;
    for (std::size_t k = 0; k < files.size(); ++k) {
        Picture shot;
        std::string why;
        if (!schoolday::testing::ReadPngFile(files[k], shot, why)) {
            std::fprintf(stderr, "%s: %s\n", files[k].c_str(), why.c_str());
            return 1;
        }
        Paste(shot, static_cast<int>(k) % kColumns, static_cast<int>(k) / kColumns, rows, width, sheet);
    }
    std::string why;
    if (!schoolday::render::WritePng(argv[2], width, height, sheet, why)) {
        std::fprintf(stderr, "%s\n", why.c_str());
        return 1;
    }
    std::printf("%zu screenshots in %s\n", files.size(), argv[2]);
    return 0;
}
