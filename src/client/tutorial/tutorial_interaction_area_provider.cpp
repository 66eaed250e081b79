#include "client/tutorial/tutorial_interaction_area_provider.h"

#include <algorithm>

#include "battle/render/hud/input/virtual_controls.h"
#include "battle/render/presentation/presentation_states.h"
#include "client/common/common_buttons.h"
#include "model/tutorial/active_tutorial_interaction_areas_state.h"
#include "model/tutorial/active_tutorial_steps_state.h"
#include "model/tutorial/tutorial_utils.h"
#include "platform/animation/timeline_player.h"
#include "platform/base/async/waits.h"
#include "platform/base/clock.h"
#include "platform/canvas/button.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Client::Tutorial {
namespace {

template <class Id>
bool HoldsParameter(const std::vector<Id>& ids, std::int64_t parameterId) {
    return std::ranges::any_of(ids,
                               [parameterId](Id id) { return static_cast<std::int64_t>(id.Value) == parameterId; });
}

// Whether the interact button offers one of these now.
bool OffersOneOf(IStore& store, const std::vector<Core::InteractionId>& interactions) {
    const Ref<Battle::InteractionTargetState> target = store.Get<Battle::InteractionTargetState>();
    return target && target->HasTarget && std::ranges::find(interactions, target->InteractionId) != interactions.end();
}

} // namespace

bool TutorialInteractionAreaProvider::IsReady() const {
    return layoutReady && std::ranges::none_of(playables, [](const Handle<Animation::TimelinePlayer>& player) {
               return player && player->IsPlaying();
           });
}

bool TutorialInteractionAreaProvider::IsSuitable(const Rules::TutorialStepEntry& entry) const {
    if (entry.InteractiveArea != areaType) {
        return false;
    }
    const Rules::StepConditions& conditions = entry.Conditions;
    if (!conditions.NpcShopIds.empty()) {
        return HoldsParameter(conditions.NpcShopIds, parameterId);
    }
    if (!conditions.LocationIds.empty()) {
        return HoldsParameter(conditions.LocationIds, parameterId);
    }
    if (!conditions.ItemIds.empty()) {
        return HoldsParameter(conditions.ItemIds, parameterId);
    }
    return true;
}

// Taken out of the group while it still shows the old one, so that the step it served lets go of it, then put back,
// so that a step about the new one finds it.
void TutorialInteractionAreaProvider::SetParameterId(std::int64_t id) {
    if (id == parameterId) {
        return;
    }
    isRedefining = true;
    UpdateActiveStatus();
    parameterId = id;
    isRedefining = false;
    UpdateActiveStatus();
}

// The binding tells the store at once what it finds, so that a step over a control already off never shows.
void TutorialInteractionAreaProvider::Bind(Core::TutorialStepId stepId) {
    currentStepId = stepId;
    isActive = true;
    boundInFrame = Clock::FrameCount();
    toldPressable = CanItsStepEnd();
    stuckSeconds = 0;
}

bool TutorialInteractionAreaProvider::CanBePressed() const {
    return !completeButton || completeButton->IsInteractable();
}

bool TutorialInteractionAreaProvider::CanItsStepEnd() const {
    const Rules::TutorialStepEntry* entry = registry->TryGet(currentStepId);
    if (!entry || !entry->BlockScreen || entry->Skippable || entry->CustomAction) {
        return true;
    }
    return CanBePressed();
}

void TutorialInteractionAreaProvider::OnFrame() {
    if (!isActive || currentStepId.Value == 0) {
        return;
    }
    const bool canEnd = CanItsStepEnd();
    stuckSeconds = canEnd ? 0 : stuckSeconds + Clock::UnscaledDeltaTime();
    const bool pressable = canEnd || (toldPressable && stuckSeconds < OffAfterSeconds);
    if (pressable != toldPressable) {
        toldPressable = pressable;
        store->Dispatch(Model::TutorialInteractionAreaPressableChanged{
            .StepId = currentStepId, .Provider = Handle<Component>(this), .Pressable = pressable});
    }
}

void TutorialInteractionAreaProvider::Init() {
    for (const Handle<SceneObject>& effect : effects) {
        if (effect) {
            effect->SetActive(false);
        }
    }
    if (completeButton) {
        subscriptions.emplace_back(completeButton->OnClick.Subscribe(this, [this] { OnClick(); }));
    }
    if (virtualButton) {
        subscriptions.emplace_back(virtualButton->Released.Subscribe(this, [this](bool releasedOver) {
            if (releasedOver) {
                OnClick();
            }
        }));
    }
}

void TutorialInteractionAreaProvider::OnEnabled() {
    if (!layoutReady) {
        layoutWait = WaitForLayout();
    }
    UpdateActiveStatus();
}

void TutorialInteractionAreaProvider::OnDisabled() {
    layoutWait.Stop();
    UpdateActiveStatus();
}

Routine TutorialInteractionAreaProvider::WaitForLayout() {
    co_await NextFrame();
    layoutReady = true;
}

void TutorialInteractionAreaProvider::OnClick() {
    if (!isActive || currentStepId.Value == 0) {
        return;
    }
    // A step bound in the frame of the press was never seen: the press that leaves a raid's panel by its way in begins
    // the tip that the panel's next opening tells, and does not end it as well.
    if (boundInFrame == Clock::FrameCount()) {
        return;
    }
    // A move button that only tops up stacks leaves the rest behind, as a chest whose herbs the bag already holds
    // keeps its wood: a step about what the container holds ends with the press that takes the rest.
    if (completeButton) {
        const auto move = completeButton->GetComponent<Common::MoveItemsButtonUIComponent>();
        if (move && move->OnlyTopsUp()) {
            return;
        }
    }
    const Rules::TutorialStepEntry& entry = registry->Get(currentStepId);
    if (entry.InteractiveArea != areaType) {
        return;
    }
    // A step shown only while the player has a foe to strike ends on a strike at one: a tap at the air before any foe
    // is in reach would end it unseen, and the player would never be taught it.
    if (entry.Conditions.HasAttackTarget) {
        const Ref<Battle::PlayerAttackTargetState> attack = store->Get<Battle::PlayerAttackTargetState>();
        if (!attack || attack->AttackTargetId == Relay::NetworkObjectId()) {
            return;
        }
    }
    // Likewise a step shown only while the button offers one of its interactions ends on a press at one of them: the
    // keep's chest, opened on the way, would otherwise end the lever's step before the player came to the lever.
    if (!entry.Conditions.Interactions.empty() && !OffersOneOf(*store, entry.Conditions.Interactions)) {
        return;
    }
    Model::TutorialUtils::DeactivateTutorialStep(currentStepId, *store, *stepsState);
}

} // namespace Orvane::Client::Tutorial
