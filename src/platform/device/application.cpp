/*
 * Keeps the request to quit, the exit code and the link opener in one State held by ProcessState.
 * Quitting only sets a flag, which the main loop has to ask for. Links are checked for their
 * scheme before the opener sees them, whichever opener is set.
 */
#include "platform/device/application.h"

#include <utility>

#include <SDL_error.h>
#include <SDL_misc.h>

#include "platform/base/log.h"
#include "platform/base/process_state.h"
#include "platform/base/text/unicode.h"

namespace Orvane::Application {
namespace {

void OpenWithSystem(const std::string& link) {
    if (SDL_OpenURL(link.c_str()) != 0) {
        Log::Warning("Could not open the link: {0}", SDL_GetError());
    }
}

struct State {
    bool IsQuitRequested = false;
    int ExitCode = 0;
    std::function<void(const std::string&)> LinkOpener = OpenWithSystem;
};

// The system would as gladly run a local file.
bool IsWebOrMailLink(std::string_view link) {
    const std::string lower = ToLower(link);
    return lower.starts_with("http://") || lower.starts_with("https://") || lower.starts_with("mailto:");
}

} // namespace

void Quit(std::string_view reason) {
    State& state = ProcessState::Get<State>();
    // std::exchange gives the old flag, so later requests log nothing.
    if (!std::exchange(state.IsQuitRequested, true)) {
        Log::Info("The client ends: {0}", reason);
    }
}

// The last code wins though the first reason is logged: codes 2 and then 3 end with 3. A plain
// Quit leaves the code alone.
void QuitWithCode(int exitCode, std::string_view reason) {
    ProcessState::Get<State>().ExitCode = exitCode;
    Quit(reason);
}

int ExitCode() {
    return ProcessState::Get<State>().ExitCode;
}

bool IsQuitRequested() {
    return ProcessState::Get<State>().IsQuitRequested;
}

void OpenLink(std::string_view link) {
    if (!IsWebOrMailLink(link)) {
        Log::Warning("'{0}' is not opened: it is neither a web nor a mail link", link);
        return;
    }
    ProcessState::Get<State>().LinkOpener(std::string(link));
}

// The opener must not be empty, as OpenLink calls it unchecked and an empty std::function throws.
void SetLinkOpener(std::function<void(const std::string& link)> opener) {
    ProcessState::Get<State>().LinkOpener = std::move(opener);
}

} // namespace Orvane::Application
