#pragma once

#include "support/client_start/tutorial_client.h"

namespace Orvane::Benchmarks {

// The real client drawn off the screen at this size, from its entry scene into the tutorial's keep as a new player,
// as each benchmark of drawn frames begins.
void EnterTheKeepDrawn(Testing::TutorialClient& run, int width = 1920, int height = 1080);

} // namespace Orvane::Benchmarks
