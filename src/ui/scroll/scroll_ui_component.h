#pragma once

#include "platform/animation/timeline.h"
#include "platform/base/math/curve.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/grid_group.h"
#include "platform/canvas/scroll_view.h"
#include "ui/core/container_ui_component.h"
#include "ui/scroll/slot_machine_element.h"

namespace Orvane::UI {

// A reel, as the timeline that spins it sees it.
class IScrollUIComponent : public virtual Object {
public:
    // Shows the moment `current` of a run of `duration` seconds.
    virtual void UpdateScroll(float duration, float current) = 0;
    virtual SlotMachineScrollState CurrentScrollState() const = 0;
    // Back to rest.
    virtual void ResetScroll() = 0;
    // One frame of the slow motion between runs.
    virtual void IdleScroll() = 0;
    virtual void StartIdleScroll() = 0;
};

// What a view of a reel is to show.
enum class ReelElementKind { Filler = -1, Rest = 0, Result = 1 };

// The part of a ScrollUIComponent that depends neither on its states nor on the class of its views.
class ScrollUIComponentBase : public ContainerUIComponentBase, public IScrollUIComponent {
public:
    void UpdateScroll(float duration, float current) override;
    SlotMachineScrollState CurrentScrollState() const override { return previousState; }
    void ResetScroll() override;
    void IdleScroll() override;
    // Only while idle scrolling is enabled.
    void StartIdleScroll() override;
    void StopIdleScroll() { isIdleActive = false; }
    void SetIdleScrollEnabled(bool enabled);
    // Where the strip stands along its axis, from 0 to 1.
    float NormalizedPosition() const;

    Signal<SlotMachineScrollState> ScrollStateChanged;

private:
    static constexpr float OneElementSize = 0.25f;

    virtual void Bind(Component& view, ReelElementKind kind) = 0;

    Canvas::LayoutAxis Axis() const {
        return scrollRect->Scrolls(Canvas::Vertical) ? Canvas::Vertical : Canvas::Horizontal;
    }
    void SetPosition(float normalized) { scrollRect->SetNormalizedPosition(Axis(), normalized); }
    // Half of the views that can be seen, rounded up.
    int HalfOfVisible() const { return (CountOf(elementQueue) - 1) / 2; }

    void InitElements();
    SlotMachineScrollState PhaseAt(float current, float timeLeft) const;
    void Enter(SlotMachineScrollState phase);
    void StepScroll(float duration, float current);
    // Shows a place on the endless strip; true when it has passed to another pair of views.
    bool RollTo(float steps);
    void PrepareEnd();
    void MoveElements(int count);

    Handle<Canvas::ScrollView> scrollRect;
    Handle<Canvas::GridGroup> contentGridLayoutGroup;
    // In steps a second. A step is two views long.
    float speed = 4;
    float idleSpeed = 0.2f;
    // In seconds. The curves give the scroll position from 0 to 1.
    float startLength = 0.5f;
    Curve startCurve = Curve::Parse("ease-in");
    float endLength = 1;
    Curve endCurve = Curve::Parse("ease-out");
    bool enableIdleScroll = false;

    // In the order of the strip.
    std::vector<Handle<Component>> elementQueue;
    SlotMachineScrollState previousState = SlotMachineScrollState::Start;
    int previousScrollIteration = 0;
    float idleScrollTime = 0;
    bool isIdleActive = false;

    ORVANE_FIELDS(scrollRect, contentGridLayoutGroup, speed, idleSpeed, startLength, startCurve, endLength, endCurve,
                  enableIdleScroll)
};

// A reel: a short strip of recycled views that spins by the clock of a timeline and stops with its result in the
// middle. The content needs a size fitter; the grid of a vertical one is made to start at a bottom corner.
template <class TCurrentState, class TInternalState, class TComponent>
class ScrollUIComponent
    : public ContainerUIComponent<TCurrentState, TInternalState, TComponent, ScrollUIComponentBase> {
protected:
    virtual void UpdateElement(TComponent& view, ReelElementKind kind) = 0;

private:
    void Bind(Component& view, ReelElementKind kind) final { UpdateElement(static_cast<TComponent&>(view), kind); }
};

// Spins the reel on the object that the track names, once for each clip.
class ScrollUIComponentPlayableTrack : public Animation::CustomTrack {
public:
    void Bind(SceneObject& target) override { scrollComponent = target.GetComponent<IScrollUIComponent>(); }
    void OnClipPrepared(float duration) override { OnClipFrame(duration, 0); }
    void OnClipFrame(float duration, float time) override;

private:
    Handle<IScrollUIComponent> scrollComponent;
};

} // namespace Orvane::UI

ORVANE_DESCRIBED_ONCE(Orvane::UI::ScrollUIComponentPlayableTrack)
