#pragma once

#include "ui/core/ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client {

struct DurabilityIndicatorCurrentState {
    bool HasBrokenItem = false;
};

// The marker on the HUD while the player wears something broken.
class DurabilityIndicatorUIComponent final : public UI::UIComponent<DurabilityIndicatorCurrentState> {
    void OnRender() override { rootToggler->SetVisible(currentState.HasBrokenItem); }

    Handle<UI::ViewToggler> rootToggler;

    ORVANE_FIELDS(rootToggler)
};

} // namespace Orvane::Client
