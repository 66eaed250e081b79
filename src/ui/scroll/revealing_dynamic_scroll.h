#pragma once

#include <span>
#include <utility>
#include <vector>

#include "platform/base/math/curve.h"
#include "platform/scene/routine.h"
#include "ui/scroll/dynamic_grid_scroll_container.h"
#include "ui/scroll/dynamic_scroll_container.h"

namespace Orvane::UI {

// Fades groups in one after another, each `delay` after the one before, over `duration` along `curve`.
class ViewsReveal {
public:
    // Stops what was fading. The fades belong to `owner`, and stop with it.
    void Start(Component& owner, std::span<const Handle<Canvas::CanvasGroup>> groups, float duration, float delay,
               const Curve& curve);

private:
    std::vector<Routine> fades;
};

// A long list or grid whose views in sight fade in one after another when it is entered: each `revealDelay` after the
// one before, over `revealDuration` along `revealCurve`. One entered while hidden fades them in as it shows.
template <class TScrollBase>
class RevealingScrollBase : public TScrollBase {
protected:
    // Now when the list shows, else as soon as it does. What was fading starts again.
    void RevealActiveViews() {
        if (this->IsSwitchedOn()) {
            Reveal();
        } else {
            revealOnEnable = true;
        }
    }
    // What fades in after the views in sight, such as a row pinned at the edge; nothing by default.
    virtual Handle<Canvas::CanvasGroup> RevealedAfterTheViews() const { return nullptr; }

    void OnEnabled() override {
        if (std::exchange(revealOnEnable, false)) {
            Reveal();
        }
    }

private:
    void Reveal() {
        std::vector<Handle<Canvas::CanvasGroup>> groups;
        for (const auto& view : this->ActiveViews()) {
            groups.emplace_back(&view->ViewGroup());
        }
        if (const Handle<Canvas::CanvasGroup> last = RevealedAfterTheViews()) {
            groups.push_back(last);
        }
        reveal.Start(*this, groups, revealDuration, revealDelay, revealCurve);
    }

    float revealDuration = 0.25f;
    float revealDelay = 0.05f;
    Curve revealCurve = Curve::Eased();
    bool revealOnEnable = false;
    ViewsReveal reveal;

    ORVANE_FIELDS(revealDuration, revealDelay, revealCurve)
};

template <class TCurrentState, class TInternalState, class TComponent>
using RevealingDynamicScrollContainerUIComponent =
    RecyclingUIComponent<TCurrentState, TInternalState, TComponent, RevealingScrollBase<DynamicScrollContainerBase>>;

template <class TCurrentState, class TInternalState, class TComponent>
using RevealingDynamicGridScrollContainerUIComponent =
    RecyclingUIComponent<TCurrentState, TInternalState, TComponent,
                         RevealingScrollBase<DynamicGridScrollContainerBase>>;

} // namespace Orvane::UI
