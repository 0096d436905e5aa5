/*
 * Turns PNG bytes into rows of RGBA bytes and packs single pixels into one number for comparison.
 * Reading a file loads it whole and hands it to the in-memory reader, which checks the signature,
 * decodes, and fills the output last. A failed read therefore leaves the caller's picture as it
 * was.
 */
#include "tests/render/PngReader.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

#include <stb/stb_image.h>

namespace schoolday::testing {

std::uint32_t Picture::Pixel(int x, int y) const {
    // No range check: x and y must lie inside the picture. At width 4, pixel (1, 2) starts at byte
    // (2 * 4 + 1) * 4 = 36.
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return (std::uint32_t{rgba[at]} << 24) | (std::uint32_t{rgba[at + 1]} << 16) | (std::uint32_t{rgba[at + 2]} << 8) |
           rgba[at + 3];
}

bool ReadPng(const std::vector<std::uint8_t>& bytes, Picture& out, std::string& error) {
    // stb reads other formats too; the game only ever writes PNG.
    static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() < 8 || std::memcmp(bytes.data(), kSignature, 8) != 0) return error = "not a PNG", false;
    int width = 0, height = 0, channels = 0;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4),
        &stbi_image_free);
    if (!pixels) return error = std::string("unreadable PNG: ") + stbi_failure_reason(), false;
    // stb reports the file's own channel count, though four were requested, so RGB files are
    // refused here.
    if (channels != 4) return error = "not RGBA but " + std::to_string(channels) + " channels", false;
    out.width = width;
    out.height = height;
    out.rgba.assign(pixels.get(), pixels.get() + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    return true;
}

bool ReadPngFile(const std::filesystem::path& path, Picture& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return error = "cannot open " + path.string(), false;
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return ReadPng(bytes, out, error);
}

}  // namespace schoolday::testing
