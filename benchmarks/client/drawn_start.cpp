/*
 * Brings a client to a drawn state in a fixed order: offscreen display, client start, first scene,
 * tutorial.
 */
#include "client/drawn_start.h"

#include "platform/render/display.h"

namespace Orvane::Benchmarks {

void EnterTheKeepDrawn(Testing::TutorialClient& run, int width, int height) {
    // A caller that passes only a width, such as 2400, draws at 2400 x 1080.
    Render::Display::Open({.Mode = Render::DisplayMode::Offscreen, .Width = width, .Height = height});
    run.Start();
    Testing::TutorialClient::StepUntilFirstScene();
    Testing::TutorialClient::EnterTheTutorial();
}

} // namespace Orvane::Benchmarks
