#pragma once

#include <functional>
#include <string>
#include <string_view>

// The running client as the system sees it. Main thread only.
namespace Orvane::Application {

// The last part is the build's number, which names the version of its configuration too.
inline constexpr std::string_view Version = "0.2.1";

// Asks the main loop to end once the frame is over. The first request logs its reason, so that no client ends
// without a word.
void Quit(std::string_view reason);
void QuitWithCode(int exitCode, std::string_view reason);
bool IsQuitRequested();
// What the process is to end with.
int ExitCode();

// Hands an http, https or mailto link to the user's program for it, as one argument and through no shell.
// Anything else, and a failure, is logged as a warning: links come from servers too.
void OpenLink(std::string_view link);

// Takes the place of the user's programs until the next reset, so that a test sees what would open.
void SetLinkOpener(std::function<void(const std::string& link)> opener);

} // namespace Orvane::Application
