// Reads back the RGBA PNG files the game writes (through stb_image), so tests
// can look at screenshots pixel by pixel.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace schoolday::testing {

struct Picture {
    int width = 0, height = 0;
    // RGBA, top row first as in the file.
    std::vector<std::uint8_t> rgba;

    std::uint32_t Pixel(int x, int y) const;
};

// False with `error` set for anything but a readable RGBA PNG.
bool ReadPng(const std::vector<std::uint8_t>& bytes, Picture& out, std::string& error);
bool ReadPngFile(const std::filesystem::path& path, Picture& out, std::string& error);

}  // namespace schoolday::testing
