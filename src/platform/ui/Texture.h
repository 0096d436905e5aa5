// Texture and Sprite: pictures for the UI and for sprites in the world. The
// game draws them in code (pixels filled at start-up); nothing is loaded
// from files. Widgets share them through shared_ptr<const ...>.
//
//     auto tex = std::make_shared<Texture>(Texture{"Dot", 2, 2, std::vector<std::uint8_t>(16, 255)});
//     auto dot = std::make_shared<const Sprite>(Sprite{tex, "Dot"});
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct Texture {
    std::string name;
    int width = 0, height = 0;
    // Row by row from the bottom, four bytes a pixel.
    std::vector<std::uint8_t> rgba;
};

struct Sprite {
    std::shared_ptr<const Texture> texture;
    std::string name;
};

}  // namespace platform
