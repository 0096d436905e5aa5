// PngWriter: saves a picture as a PNG file (8-bit RGBA, encoded by
// stb_image_write). Screenshots and any picture the game wants to keep go
// through it.
//
//     std::string error;
//     if (!WritePng("shot.png", width, height, rgba, error)) report(error);
//
// `rgba` holds four bytes a pixel, rows from the bottom as OpenGL reads
// them back; the file stores them top row first, as PNG wants.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace schoolday::render {

bool WritePng(const std::filesystem::path& path, int width, int height, const std::vector<std::uint8_t>& rgba,
              std::string& error);
// The same file's bytes, for callers that keep them in memory.
std::vector<std::uint8_t> EncodePng(int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace schoolday::render
