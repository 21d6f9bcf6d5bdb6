#include "platform/desktop/window_dialogs.h"

#include <SDL.h>

#include "engine/base/log.h"

namespace desktop {

namespace {
constexpr int kNo = 0;
constexpr int kYes = 1;
}  // namespace

void WindowDialogs::hostCalled(const std::string& javaName) {
    eng::logTagged(eng::LogLevel::Info, "host", "%s", javaName.c_str());
}

int WindowDialogs::ask(const char* title, const char* message, const char* no,
                       const char* yes) const {
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kNo, no},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kYes, yes},
    };
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                 window_,
                                 title,
                                 message,
                                 SDL_arraysize(buttons),
                                 buttons,
                                 nullptr};
    int chosen = -1;
    if (SDL_ShowMessageBox(&box, &chosen) != 0) {
        eng::logTagged(eng::LogLevel::Warning, "host", "Cannot show the dialog \"%s\": %s", title,
                       SDL_GetError());
        return -1;
    }
    return chosen;
}

bool WindowDialogs::askLeave() {
    return ask("Quorimbel", "Leave the game?", "Stay", "Leave") == kYes;
}

bool WindowDialogs::askWatchVideo() {
    return ask("Quorimbel", "Watch a short video to unlock this item?", "Not now", "Watch") == kYes;
}

}  // namespace desktop
