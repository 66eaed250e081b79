#pragma once

#include <string_view>

// The life of the client as a whole: starting it again, leaving a battle behind, quitting.
namespace Orvane::Client::AppUtil {

// Sends the static group out of any battle and cleans it up, and stops every tween.
void StopAndCleanUp();
// Starts the client again in this process: the screen cache goes, the static group is cleaned up and the entry scene
// is loaded, which runs the whole start again.
void Restart();
void Quit(std::string_view reason);
void PrepareShutdown();
// The empty scene that stands while nothing else may be shown.
void ShowTransitionScene();

} // namespace Orvane::Client::AppUtil
