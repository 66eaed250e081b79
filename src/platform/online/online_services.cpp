/*
 * Keeps the settings and the initialization record of the online services in one state object held
 * by ProcessState, which every function except the consent request reaches through Current().
 * Initializing stores the options, counts the call and then lets the installed initializer, if
 * there is one, supply the task.
 */
#include "platform/online/online_services.h"

#include "platform/base/process_state.h"

namespace Orvane::OnlineServices {
namespace {

struct State {
    InitializationOptions Options;
    int Count = 0;
    std::function<Task<>(const InitializationOptions&)> Initializer;
    int AsyncUploadTimeSlice = 2;
    bool DeveloperConsoleEnabled = true;
};

State& Current() {
    return ProcessState::Get<State>();
}

} // namespace

Task<> InitializeAsync(InitializationOptions options) {
    State& state = Current();
    // Stored and counted before the initializer runs, so a failing one still shows in both. It
    // gets a reference to the stored copy, which the next call overwrites.
    state.Options = std::move(options);
    ++state.Count;
    if (state.Initializer) {
        return state.Initializer(state.Options);
    }
    return {};
}

Task<> RequestTrackingConsentAsync() {
    return {};
}

const InitializationOptions& LastOptions() {
    return Current().Options;
}

int InitializationCount() {
    return Current().Count;
}

void SetInitializer(std::function<Task<>(const InitializationOptions&)> initializer) {
    Current().Initializer = std::move(initializer);
}

void SetAsyncUploadTimeSlice(int milliseconds) {
    Current().AsyncUploadTimeSlice = milliseconds;
}

int AsyncUploadTimeSlice() {
    return Current().AsyncUploadTimeSlice;
}

void SetDeveloperConsoleEnabled(bool enabled) {
    Current().DeveloperConsoleEnabled = enabled;
}

bool IsDeveloperConsoleEnabled() {
    return Current().DeveloperConsoleEnabled;
}

} // namespace Orvane::OnlineServices
