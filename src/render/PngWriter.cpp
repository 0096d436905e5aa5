/*
 * Turns RGBA rows into a PNG held in memory, then writes it out in one go. EncodePng flips and
 * filters the rows, deflates them into a single IDAT chunk and puts that between the header and
 * the end chunk. It takes the sizes as given; WritePng checks them against the buffer before
 * calling it.
 */
#include "render/PngWriter.h"

#include <fstream>

#include <zlib.h>

namespace schoolday::render {

namespace {
void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PutChunk(std::vector<std::uint8_t>& out, const char type[4], const std::vector<std::uint8_t>& data) {
    // The length counts the data alone, without the type or the checksum, so the empty IEND chunk
    // has length 0.
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    // The checksum covers the type and the data.
    const uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(data.size() + 4));
    PutBigEndian(out, static_cast<std::uint32_t>(crc));
}

// Each row starts with its filter byte; "up" (2) suits screenshots, whose
// rows mostly repeat the one above.
std::vector<std::uint8_t> FilteredRows(int width, int height, const std::vector<std::uint8_t>& rgba) {
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> rows;
    rows.reserve((stride + 1) * static_cast<std::size_t>(height));
    for (int y = height - 1; y >= 0; --y) {
        const std::uint8_t* row = rgba.data() + stride * static_cast<std::size_t>(y);
        // The picture's top row is the last in memory, so the row above y lies one stride further
        // on. The top row has none and goes out unchanged under filter 0.
        const std::uint8_t* above = y + 1 < height ? row + stride : nullptr;
        rows.push_back(above ? 2 : 0);
        // Differences wrap modulo 256 and a reader undoes them by adding: a 3 below a 5 is stored
        // as 254.
        for (std::size_t i = 0; i < stride; ++i)
            rows.push_back(static_cast<std::uint8_t>(row[i] - (above ? above[i] : 0)));
    }
    return rows;
}
}  // namespace

std::vector<std::uint8_t> EncodePng(int width, int height, const std::vector<std::uint8_t>& rgba) {
    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    PutBigEndian(header, static_cast<std::uint32_t>(width));
    PutBigEndian(header, static_cast<std::uint32_t>(height));
    // 8 bits a channel, RGBA, deflate, standard filters, not interlaced.
    header.insert(header.end(), {8, 6, 0, 0, 0});
    PutChunk(out, "IHDR", header);

    const std::vector<std::uint8_t> rows = FilteredRows(width, height, rgba);
    // This goes in as the room available, the worst case for this input, and compress2 replaces it
    // with the bytes used; the resize then drops the unused tail.
    uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
    std::vector<std::uint8_t> packed(packedSize);
    compress2(packed.data(), &packedSize, rows.data(), static_cast<uLong>(rows.size()), 6);
    packed.resize(packedSize);
    PutChunk(out, "IDAT", packed);
    PutChunk(out, "IEND", {});
    return out;
}

bool WritePng(const std::filesystem::path& path, int width, int height, const std::vector<std::uint8_t>& rgba,
              std::string& error) {
    // Checked before the file is opened, since opening empties an existing file. The sign tests
    // come first because a negative side would turn into a huge size_t.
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
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) {
        error = "writing '" + path.string() + "' failed";
        return false;
    }
    return true;
}

}  // namespace schoolday::render
