// schoolday in a web page: starts the game on the page's canvas, hands the
// browser the frame function and answers the page's automation calls
// (window.schoolday.drive in web/page.js). The page passes options as
// arguments (--seed N, --memory-store) from its address.
#include <string>

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include "app/BrowserGame.h"
#include "app/BrowserPage.h"

using schoolday::app::BrowserGame;

namespace {
void PlayFrame() {
    BrowserGame* game = BrowserGame::Current();
    if (!game || game->Ended()) {
        emscripten_cancel_main_loop();
        return;
    }
    game->Frame();
}

// A page that is hidden may be closed without another word: save first. Its
// frames stop too, so a day in play waits in the pause menu for the player.
EM_BOOL InterruptWhenHidden(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    if (event->hidden)
        if (BrowserGame* game = BrowserGame::Current()) game->Interrupt();
    return EM_FALSE;
}

const char* SaveBeforeLeaving(int, const void*, void*) {
    if (BrowserGame* game = BrowserGame::Current()) game->Save();
    // Nothing to ask the player.
    return nullptr;
}
}  // namespace

// One automation command in, its JSON answer out. The text stays valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* schoolday_drive(const char* line) {
    static std::string answer;
    BrowserGame* game = BrowserGame::Current();
    answer = game ? game->Drive(line) : R"({"ok":false,"error":"the game did not start; see the page's message"})";
    return answer.c_str();
}

// The browser's or phone's back action (web/page.js): 1 when the game took
// it (pausing or resuming a day), 0 when the page should go back itself.
extern "C" EMSCRIPTEN_KEEPALIVE int schoolday_back() {
    BrowserGame* game = BrowserGame::Current();
    return game && game->Back() ? 1 : 0;
}

// Before each press it hands on (web/page.js): 1 when a finger made it.
extern "C" EMSCRIPTEN_KEEPALIVE void schoolday_pointer_touch(int touch) {
    if (BrowserGame* game = BrowserGame::Current()) game->SetTouch(touch != 0);
}

// The player's first tap or key: the moment the page may make its sound output.
extern "C" EMSCRIPTEN_KEEPALIVE void schoolday_start_sound() {
    if (BrowserGame* game = BrowserGame::Current()) game->StartSound();
}

int main(int argc, char** argv) {
    schoolday::app::Options options;
    std::string error;
    if (!schoolday::app::ParseOptions(argc, argv, options, error) || !BrowserGame::Launch(options, error)) {
        schoolday::app::TellPage("problem", error);
        return 1;
    }
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, InterruptWhenHidden);
    emscripten_set_beforeunload_callback(nullptr, SaveBeforeLeaving);
    emscripten_set_main_loop(PlayFrame, 0, false);
    return 0;
}
