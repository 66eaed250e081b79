#pragma once

#include "ui/core/ui_component.h"

namespace Orvane::State {
struct PlayerState;
}

namespace Orvane::UI {

struct ProgressCurrentState {
    Snapshot<State::PlayerState> PlayerState;
    float CurrentValue = 0;
    float MaxValue = 0;
};

// A step of a bar that moves, for the states of its owners.
struct ProgressData {
    float StartValue = 0;
    float CurrentValue = 0;
};

// Something that follows the state of a bar.
class ProgressBarDecorationUIComponent : public UIComponent<ProgressCurrentState> {};

// A progress bar of any kind.
class ProgressUIComponent : public UIComponent<ProgressCurrentState> {
protected:
    // Runs before the decorations are updated.
    virtual void OnStateChangesProgress() {}

    // From 0 to 1. A maximum below 1 counts as 1.
    float Ratio() const;

private:
    void OnStateChanges() final;

    std::vector<Handle<ProgressBarDecorationUIComponent>> decorations;

    ORVANE_FIELDS(decorations)
};

} // namespace Orvane::UI
