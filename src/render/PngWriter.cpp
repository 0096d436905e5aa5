/*
 * Turns bottom-up RGBA pixels into PNG bytes in memory, then writes them to disk in one go.
 * WritePng checks the size before it opens the file, so a wrong size leaves an existing file
 * alone. EncodePng checks nothing itself: its caller must pass width * height * 4 bytes and a
 * height of at least 1.
 */
#include "render/PngWriter.h"

#include <fstream>

#include <stb/stb_image_write.h>

namespace schoolday::render {

std::vector<std::uint8_t> EncodePng(int width, int height, const std::vector<std::uint8_t>& rgba) {
    // OpenGL hands rows over from the bottom; starting at the last row with a
    // negative stride gives stb the top row first without a flipped copy
    // (and without stb's flip switch, which is global to the process).
    const int stride = width * 4;
    // For a 2x3 picture the stride is 8 and the last row starts at byte 16; stb then steps back to
    // 8 and 0.
    const std::uint8_t* lastRow = rgba.data() + static_cast<std::size_t>(stride) * static_cast<std::size_t>(height - 1);
    std::vector<std::uint8_t> png;
    // Appending lets stb deliver the file in any number of pieces. The lambda captures nothing, so
    // it converts to the plain function pointer stb takes, and the vector travels as context.
    const auto append = [](void* context, void* data, int size) {
        auto* bytes = static_cast<const std::uint8_t*>(data);
        static_cast<std::vector<std::uint8_t>*>(context)->insert(static_cast<std::vector<std::uint8_t>*>(context)->end(),
                                                                 bytes, bytes + size);
    };
    if (!stbi_write_png_to_func(append, &png, width, height, 4, lastRow, -stride)) return {};
    return png;
}

bool WritePng(const std::filesystem::path& path, int width, int height, const std::vector<std::uint8_t>& rgba,
              std::string& error) {
    // Widening width first keeps the product out of int: 40000x20000 needs 3,200,000,000 bytes,
    // more than a 32-bit int holds.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) {
        error = "a " + std::to_string(width) + "x" + std::to_string(height) + " picture needs " +
                std::to_string(static_cast<long long>(width) * height * 4) + " bytes of RGBA";
        return false;
    }
    std::ofstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot write '" + path.string() + "' (does its folder exist?)";
        return false;
    }
    const std::vector<std::uint8_t> bytes = EncodePng(width, height, rgba);
    if (bytes.empty()) {
        error = "encoding the " + std::to_string(width) + "x" + std::to_string(height) + " picture failed";
        return false;
    }
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) {
        error = "writing '" + path.string() + "' failed";
        return false;
    }
    return true;
}

}  // namespace schoolday::render
