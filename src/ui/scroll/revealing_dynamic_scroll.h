#pragma once

#include <vector>

#include "platform/base/math/curve.h"
#include "platform/scene/routine.h"
#include "ui/scroll/dynamic_scroll_container.h"

namespace Orvane::UI {

// A long list whose views in sight fade in one after another when it is entered: each `revealDelay` after the one
// before, over `revealDuration` along `revealCurve`. One entered while hidden fades them in as it shows.
class RevealingDynamicScrollBase : public DynamicScrollContainerBase {
protected:
    // Now when the list shows, else as soon as it does. What was fading starts again.
    void RevealActiveViews();
    // What fades in after the views in sight, such as a row pinned at the edge; nothing by default.
    virtual Handle<Canvas::CanvasGroup> RevealedAfterTheViews() const { return nullptr; }

    void OnEnabled() override;

private:
    void Reveal();
    Routine Fade(Handle<Canvas::CanvasGroup> group, float delay);

    float revealDuration = 0.25f;
    float revealDelay = 0.05f;
    Curve revealCurve = Curve::Eased();
    bool revealOnEnable = false;
    std::vector<Routine> reveals;

    ORVANE_FIELDS(revealDuration, revealDelay, revealCurve)
};

template <class TCurrentState, class TInternalState, class TComponent>
using RevealingDynamicScrollContainerUIComponent =
    RecyclingUIComponent<TCurrentState, TInternalState, TComponent, RevealingDynamicScrollBase>;

} // namespace Orvane::UI
