#pragma once

#include <cstdint>
#include <vector>

#include "core/container/object_component.h"
#include "platform/base/signal.h"

namespace Orvane::UI {

// Gives each root that has something to do its turn once a frame, in the order they became live. A root takes a place
// in that order, and wakes the controller with it when it has to be updated: the roots with nothing to do are not
// visited at all.
class UIUpdateController final : public AutoDefineComponent {
public:
    // A place in the order of turns, after all those given before.
    std::uint64_t NextTurn() { return ++lastTurn; }
    // Calls `take` once: in this frame's pass while that has not come to `turn` yet, otherwise in the next pass.
    void Wake(std::uint64_t turn, Action take);

private:
    struct Waiting {
        std::uint64_t Turn = 0;
        Action Take;
    };

    void OnFrame() override;

    std::vector<Waiting> waiting;
    // The turns of the pass under way, the latest first.
    std::vector<Waiting> due;
    std::uint64_t lastTurn = 0;
    std::uint64_t passedTurn = 0;
    bool isPassing = false;
};

// A place in a controller's order of turns, and whether a turn is awaited.
class UITurn {
public:
    // Takes a place after all the others, with no turn awaited: one awaited at the old place may still come, or may
    // have gone with its controller.
    void Join(UIUpdateController& controller) {
        turn = controller.NextTurn();
        isAwaited = false;
    }
    void Leave() { turn = 0; }
    bool HasJoined() const { return turn != 0; }
    // Asks for a turn, unless one is awaited.
    void Wake(UIUpdateController& controller, Action take) {
        if (turn != 0 && !isAwaited) {
            isAwaited = true;
            controller.Wake(turn, std::move(take));
        }
    }
    // The same, through a controller that may have gone with its scene.
    void Wake(const Ref<UIUpdateController>& controller, Action take) {
        if (controller) {
            Wake(*controller, std::move(take));
        }
    }
    // One turn of an owner that is updated while it is marked: `update` runs, and an owner still marked after it
    // (paused, switched off, asking to read again) asks for the next frame's turn, which runs `take` (this turn's own)
    // again.
    void Take(const Ref<UIUpdateController>& controller, Action take, const Action& update, const bool& isMarked) {
        isAwaited = false;
        update();
        if (isMarked) {
            Wake(controller, std::move(take));
        }
    }

private:
    std::uint64_t turn = 0;
    bool isAwaited = false;
};

} // namespace Orvane::UI
