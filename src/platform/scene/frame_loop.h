#pragma once

#include <string_view>

#include "platform/base/signal.h"

namespace Orvane {

// The phases that every frame has, in their order.
namespace Phase {
// Input is read.
inline constexpr std::string_view EarlyUpdate = "EarlyUpdate";
// What other threads have scheduled runs.
inline constexpr std::string_view Dispatcher = "MainThreadDispatcher";
// OnFixedStep. The whole phase runs once for each fixed step that is due, so perhaps not at all.
inline constexpr std::string_view FixedStep = "FixedStep";
// OnFirstFrame, then OnFrame.
inline constexpr std::string_view Update = "Update";
// Tasks and routines that wait for a frame or a time resume.
inline constexpr std::string_view Waits = "Waits";
// Animations and tweens move things.
inline constexpr std::string_view Animation = "Animation";
// OnLateFrame.
inline constexpr std::string_view LateUpdate = "LateUpdate";
// What was destroyed during the frame goes, so it is not drawn again.
inline constexpr std::string_view Destruction = "Destruction";
inline constexpr std::string_view Render = "Render";
// Tasks that wait for the end of the frame resume, and what has been destroyed since goes too.
inline constexpr std::string_view EndOfFrame = "EndOfFrame";
} // namespace Phase

// A frame is a list of named phases, each a list of actions. What an action throws is logged and the frame goes on.
class FrameLoop {
public:
    // Runs `action` in every frame, after what the phase does already. Throws when there is no such phase.
    static Subscription Subscribe(std::string_view phase, Action action);

    // Adds a phase right after another, from the next frame on; false, and nothing is added, when there is no such.
    static bool InsertSystemAfter(std::string_view existing, std::string_view phase, Action update = {});

    static void RunFrame();
};

} // namespace Orvane
