// screenshot FILE: draws the game as it stands and saves the frame as PNG.
#include <filesystem>

#include <nlohmann/json.hpp>

#include "app/Driver.h"
#include "app/WindowApp.h"
#include "app/WindowCommands.h"
#include "render/PngWriter.h"

namespace schoolday::app {

using nlohmann::json;

// The command holds `app` by reference, so the window app must outlive the driver's use of it.
void RegisterScreenshotCommand(Driver& driver, WindowApp& app) {
    driver.AddCommand("screenshot", [&app](Driver&, const Driver::Args& args) -> json {
        // The driver splits a line at white space, so a path with a space in it arrives as two
        // arguments and gets the usage answer.
        if (args.size() != 1) return Driver::Fail("usage: screenshot FILE (a .png path)");
        const std::filesystem::path file = args[0];
        // The outcome of making the folder is dropped; the answer depends on the write alone.
        std::error_code ignored;
        if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
        glm::ivec2 size;
        // Capture fills `size`, which the writer and the answer then use.
        const std::vector<std::uint8_t> pixels = app.Capture(size);
        std::string error;
        if (!render::WritePng(file, size.x, size.y, pixels, error)) return Driver::Fail("screenshot: " + error);
        json answer = Driver::Ok();
        answer["file"] = file.string();
        answer["size"] = json::array({size.x, size.y});
        return answer;
    });
}

}  // namespace schoolday::app
