#pragma once

#include <functional>
#include <string>

#include "platform/base/async/task.h"

// The engine's online services and the settings that go with starting them. On this machine there is no such service,
// so initializing succeeds at once, unless a test has put its own initializer in place. Main thread only.
namespace Orvane::OnlineServices {

struct InitializationOptions {
    std::string EnvironmentName;
};

Task<> InitializeAsync(InitializationOptions options);
// Asks the player whether they may be tracked, where the platform asks; here it completes at once.
Task<> RequestTrackingConsentAsync();

// What the last initialization was given, and how often one ran.
const InitializationOptions& LastOptions();
int InitializationCount();

// Stands in for the service until the next reset.
void SetInitializer(std::function<Task<>(const InitializationOptions&)> initializer);

// The share of each frame that uploads to the graphics device may take, in milliseconds.
void SetAsyncUploadTimeSlice(int milliseconds);
int AsyncUploadTimeSlice();
void SetDeveloperConsoleEnabled(bool enabled);
bool IsDeveloperConsoleEnabled();

} // namespace Orvane::OnlineServices
