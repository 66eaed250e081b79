#pragma once

#include <cstdint>
#include <vector>

#include "core/container/object_component.h"
#include "core/store/store.h"
#include "platform/animation/declarations.h"
#include "platform/base/signal.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/declarations.h"
#include "platform/scene/routine.h"
#include "rules/client_core/tutorial_step_registry.h"

namespace Orvane::Battle {
class VirtualButton;
}

namespace Orvane::Model {
struct ActiveTutorialStepsState;
struct NotificationState;
struct ScreenState;
} // namespace Orvane::Model

namespace Orvane::Client::Tutorial {

// A control or an object that a tutorial step can point at. While it is switched on it stands in the static group, so
// that the steps of every scene find it; pressing it while it serves a step of its kind ends that step.
class TutorialInteractionAreaProvider final : public AutoDefineComponentInGroup<StaticGroup> {
public:
    // Laid out, and no timeline of its own still moving it: the overlay measures it only then.
    bool IsReady() const;
    bool IsActive() const { return isActive; }
    Rules::InteractiveAreaType AreaType() const { return areaType; }
    const Handle<Canvas::RectTransform>& InteractionArea() const { return interactionArea; }
    // Points the step at a part of its control, such as one cell of a list; a shown step is laid out over it afresh.
    void SetInteractionArea(Handle<Canvas::RectTransform> area) { interactionArea = std::move(area); }
    // Where the step's description lies, centred, on a screen that leaves no room beside its target; unset, the
    // description goes beside the target.
    const Handle<Canvas::RectTransform>& DescriptionArea() const { return descriptionArea; }
    const std::vector<Handle<SceneObject>>& Effects() const { return effects; }
    // Whether it serves the step of that entry: the kind first, then the first id list of the step that is not empty.
    bool IsSuitable(const Rules::TutorialStepEntry& entry) const;

    // What the screen element that owns it shows: an NPC shop, a location or an item. A change while it is switched on
    // binds the steps it serves afresh.
    void SetParameterId(std::int64_t id);
    std::int64_t ParameterId() const { return parameterId; }

    // Set by the controller that binds steps to their targets.
    void Bind(Core::TutorialStepId stepId);
    void Unbind() { isActive = false; }
    // Whether a press of its own control, a button or a virtual button, ends the step it serves.
    bool EndsItsStepWhenPressed() const { return completeButton || virtualButton; }
    // Whether a player can press it now: a control that its screen or a group above it has made inactive cannot be.
    bool CanBePressed() const;
    // Whether the step it serves can end: it can unless only a press of this control ends it and the control cannot be
    // pressed. A step that a tap anywhere ends, whose action the overlay runs, or that holds nothing back, always can.
    bool CanItsStepEnd() const;
    Core::TutorialStepId CurrentStepId() const { return currentStepId; }

    void SetAreaType(Rules::InteractiveAreaType type) { areaType = type; }

private:
    void Init() override;
    void OnEnabled() override;
    void OnDisabled() override;
    // While it serves a step, tells the store when that step can no longer end, and when it can again.
    void OnFrame() override;
    // Only while switched on: a target on a hidden screen serves no step.
    bool IsDefinable() const override { return IsSwitchedOn() && !isRedefining; }
    void OnClick();
    Routine WaitForLayout();

    Need<Rules::TutorialStepRegistry> registry;
    Need<Model::ActiveTutorialStepsState> stepsState;
    Need<Model::ScreenState> screenState;
    Need<Model::NotificationState> notificationState;
    Need<IStore> store;
    Handle<Canvas::RectTransform> interactionArea;
    Handle<Canvas::RectTransform> descriptionArea;
    Handle<Canvas::Button> completeButton;
    Handle<Battle::VirtualButton> virtualButton;
    Rules::InteractiveAreaType areaType = Rules::InteractiveAreaType::None;
    std::vector<Handle<SceneObject>> effects;
    std::vector<Handle<Animation::TimelinePlayer>> playables;

    // A control greyed for less than this, as while its screen is drawn afresh or its request is out, is only busy:
    // the step it serves stays. One that stays greyed is off, for want of gold or of anything to do.
    static constexpr float OffAfterSeconds = 0.5f;

    bool isActive = false;
    int boundInFrame = -1;
    // What the store was last told of the step it serves, and for how long it has not been able to end.
    bool toldPressable = true;
    float stuckSeconds = 0;
    bool layoutReady = false;
    bool isRedefining = false;
    std::int64_t parameterId = 0;
    Core::TutorialStepId currentStepId;
    Routine layoutWait;
    std::vector<ScopedSubscription> subscriptions;

    ORVANE_FIELDS(registry, stepsState, screenState, notificationState, store, interactionArea, descriptionArea,
                  completeButton, virtualButton, areaType, effects, playables)
};

} // namespace Orvane::Client::Tutorial

ORVANE_DESCRIBED_ONCE(Orvane::Client::Tutorial::TutorialInteractionAreaProvider)
