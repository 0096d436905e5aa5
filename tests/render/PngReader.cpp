/*
 * Decodes PNG bytes into a Picture. ReadPng walks the chunks, checks their checksums, gathers the
 * packed data and inflates it with zlib, then Unfilter undoes the per-row prediction to leave
 * plain RGBA. ReadPngFile loads a whole file and hands its bytes to ReadPng. Failures come back as
 * false with a reason in `error`.
 */
#include "tests/render/PngReader.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include <zlib.h>

namespace schoolday::testing {

namespace {
// Each byte is widened before its shift, so a top byte of 0x80 or more cannot overflow a signed
// int. The bytes 0, 0, 1, 2 give 258.
std::uint32_t BigEndian(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// Picks whichever of left, up and up-left is nearest to a + b - c. Ties go to a, then b, an order
// the PNG format fixes. For 10, 20, 15 the estimate is 15, so c is returned.
int Paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Expects `raw` to hold, for each row, one filter byte followed by `stride` data bytes.
bool Unfilter(const std::vector<std::uint8_t>& raw, Picture& out, std::string& error) {
    const std::size_t stride = static_cast<std::size_t>(out.width) * 4;
    out.rgba.assign(stride * static_cast<std::size_t>(out.height), 0);
    for (int y = 0; y < out.height; ++y) {
        const std::uint8_t filter = raw[static_cast<std::size_t>(y) * (stride + 1)];
        const std::uint8_t* in = raw.data() + static_cast<std::size_t>(y) * (stride + 1) + 1;
        std::uint8_t* row = out.rgba.data() + static_cast<std::size_t>(y) * stride;
        const std::uint8_t* up = y > 0 ? row - stride : nullptr;
        for (std::size_t i = 0; i < stride; ++i) {
            // Four bytes back is the same channel of the pixel to the left. Neighbours come from
            // the finished output, so rows must be done top down and left to right; those outside
            // the picture count as 0.
            const int a = i >= 4 ? row[i - 4] : 0, b = up ? up[i] : 0, c = up && i >= 4 ? up[i - 4] : 0;
            int predicted = 0;
            switch (filter) {
                case 0: break;
                case 1: predicted = a; break;
                case 2: predicted = b; break;
                case 3: predicted = (a + b) / 2; break;
                case 4: predicted = Paeth(a, b, c); break;
                default: error = "unknown row filter " + std::to_string(filter); return false;
            }
            // The sum wraps at 256, as the format requires: 200 + 100 becomes 44.
            row[i] = static_cast<std::uint8_t>(in[i] + predicted);
        }
    }
    return true;
}
}  // namespace

// Packs the pixel as 0xRRGGBBAA. x and y must lie inside the picture; y counts down from the top.
std::uint32_t Picture::Pixel(int x, int y) const {
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return (std::uint32_t{rgba[at]} << 24) | (std::uint32_t{rgba[at + 1]} << 16) | (std::uint32_t{rgba[at + 2]} << 8) |
           rgba[at + 3];
}

// On failure `out` may already have been changed, since the size is stored before the pixels are
// decoded.
bool ReadPng(const std::vector<std::uint8_t>& bytes, Picture& out, std::string& error) {
    static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() < 8 || std::memcmp(bytes.data(), kSignature, 8) != 0) return error = "not a PNG", false;
    std::vector<std::uint8_t> packed;
    bool ended = false;
    // Twelve is what a chunk takes besides its data: four bytes each for length, type and
    // checksum.
    for (std::size_t at = 8; at + 12 <= bytes.size() && !ended;) {
        const std::uint32_t length = BigEndian(&bytes[at]);
        if (at + 12 + length > bytes.size()) return error = "a chunk runs past the end", false;
        const std::string type(reinterpret_cast<const char*>(&bytes[at + 4]), 4);
        const std::uint8_t* data = &bytes[at + 8];
        // The checksum covers the type and the data but not the length field.
        const uLong crc = crc32(0L, &bytes[at + 4], length + 4);
        if (crc != BigEndian(data + length)) return error = "bad checksum on " + type, false;
        if (type == "IHDR") {
            out.width = static_cast<int>(BigEndian(data));
            out.height = static_cast<int>(BigEndian(data + 4));
            if (data[8] != 8 || data[9] != 6 || data[12] != 0) return error = "not 8-bit RGBA, non-interlaced", false;
        } else if (type == "IDAT") {
            // The IDAT chunks are slices of one zlib stream, so they are joined before inflating.
            packed.insert(packed.end(), data, data + length);
        } else if (type == "IEND") {
            ended = true;
        }
        at += 12 + length;
    }
    if (!ended || out.width <= 0 || out.height <= 0) return error = "missing IHDR or IEND", false;
    // One extra byte per row holds its filter: a 5 by 3 picture needs (5 * 4 + 1) * 3 = 63 bytes.
    uLongf rawSize = static_cast<uLongf>((static_cast<std::size_t>(out.width) * 4 + 1) * static_cast<std::size_t>(out.height));
    std::vector<std::uint8_t> raw(rawSize);
    // uncompress replaces rawSize with the number of bytes it produced, so the second comparison
    // catches a stream that ends early.
    if (uncompress(raw.data(), &rawSize, packed.data(), static_cast<uLong>(packed.size())) != Z_OK ||
        rawSize != raw.size())
        return error = "the picture data does not inflate to its size", false;
    return Unfilter(raw, out, error);
}

bool ReadPngFile(const std::filesystem::path& path, Picture& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return error = "cannot open " + path.string(), false;
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return ReadPng(bytes, out, error);
}

}  // namespace schoolday::testing
