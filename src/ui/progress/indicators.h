#pragma once

#include "platform/base/types/described_once.h"
#include "ui/core/container_ui_component.h"

namespace Orvane::UI {

struct IndicatorCurrentState {
    bool IsActive = false;
    int ActiveIndicators = 0;
};

// One dot.
class IndicatorUIComponent : public UIComponent<IndicatorCurrentState> {
protected:
    void OnRender() override { activeRoot->SetActive(currentState.IsActive); }

private:
    Handle<SceneObject> activeRoot;

    ORVANE_FIELDS(activeRoot)
};

struct IndicatorsContainerCurrentState {
    int ActiveIndicators = 0;
    int MaxIndicators = 0;
    bool IsActive = false;
    // Lights the dot at the index ActiveIndicators, rather than that many dots.
    bool OnlyActive = false;
};

// A row of dots.
class IndicatorsContainerUIComponent final
    : public ContainerUIComponent<IndicatorsContainerCurrentState, None, IndicatorUIComponent> {
    void OnStateChanges() override;
};

} // namespace Orvane::UI

ORVANE_DESCRIBED_ONCE(Orvane::UI::IndicatorUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::UI::IndicatorsContainerUIComponent)
