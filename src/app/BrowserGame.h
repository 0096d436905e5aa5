// BrowserGame: the game in a web page. It holds what the desktop window
// holds — the GLFW window on the page's canvas (WebGL), the renderer, the
// speakers (OpenAL on Web Audio), the session and WindowApp, whose Frame()
// is the one frame function both builds play — plus the automation driver
// behind the page's schoolday.drive(line).
//
//     std::string error;
//     if (!BrowserGame::Launch(options, error)) tell the page error;
//     emscripten_set_main_loop([] { BrowserGame::Current()->Frame(); }, 0, false);
//
// The first frame shows the splash alone; the frames after it make the rest
// of the scene in slices (WindowApp). The game plays in real time on the
// page's animation frames; a drive
// command steps it at the fixed step there and then, as --drive does.
// After `quit` the game is saved and frames stop.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/Driver.h"
#include "app/GameSession.h"
#include "app/Options.h"
#include "app/Window.h"
#include "app/WindowApp.h"
#include "platform/audio/SpeakersOnRequest.h"
#include "render/Renderer.h"

namespace schoolday::app {

class BrowserGame {
public:
    // Makes the one game of the page; false with `error` set (one line for
    // the player) when the canvas or the renderer would not start.
    static bool Launch(const Options& options, std::string& error);
    // The game Launch made, or null.
    static BrowserGame* Current();

    // One animation frame: the canvas follows the page, then WindowApp plays a frame.
    void Frame();
    // One automation command; its answer as one line of JSON.
    std::string Drive(std::string_view line);
    // Opens the speakers, once: the page calls it on the player's first tap or key.
    void StartSound();
    // Makes everything set so far durable (the page is being left).
    void Save();
    // The page is hidden: saves, and pauses a day in play.
    void Interrupt();
    // The browser's or phone's back action; false when the game had no use
    // for it (no day to pause or resume), so the page may go back instead.
    bool Back();
    // The page's next presses come from a finger (true) or the mouse.
    void SetTouch(bool touch);
    bool Ended() const { return driver_->QuitRequested(); }

private:
    BrowserGame(std::unique_ptr<Window> window, std::unique_ptr<render::Renderer> renderer, const Options& options);

    std::unique_ptr<Window> window_;
    std::unique_ptr<render::Renderer> renderer_;
    std::unique_ptr<GameSession> session_;
    std::unique_ptr<WindowApp> app_;
    std::unique_ptr<Driver> driver_;
    platform::SpeakersOnRequest* speakers_ = nullptr;
    bool drawn_ = false;
    // The page has been told that the game may be driven.
    bool readyTold_ = false;
    // The canvas size the safe area was last read for.
    glm::ivec2 safeAreaFor_{0, 0};
};

}  // namespace schoolday::app
