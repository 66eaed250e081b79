/*
 * Reads and writes the text through SDL once its video part is initialised, and through a string
 * in ProcessState before that; the choice is made anew at each call, and text is not carried from
 * one to the other.
 */
#include "platform/device/clipboard.h"

#include <memory>

#include <SDL.h>

#include "platform/base/log.h"
#include "platform/base/process_state.h"

namespace Orvane::Clipboard {
namespace {

struct OwnClipboard {
    std::string Text;
};

bool HasDisplay() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

} // namespace

std::string GetText() {
    if (!HasDisplay()) {
        return ProcessState::Get<OwnClipboard>().Text;
    }
    // SDL allocates this text and leaves it to the caller, so it has to go back through SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SetText(std::string_view text) {
    if (!HasDisplay()) {
        ProcessState::Get<OwnClipboard>().Text = text;
    } else if (SDL_SetClipboardText(std::string(text).c_str()) != 0) {
        Log::Warning("Could not copy to the clipboard: {0}", SDL_GetError());
    }
}

} // namespace Orvane::Clipboard
