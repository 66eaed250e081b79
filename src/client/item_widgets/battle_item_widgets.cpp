/*
 * Drives three battle buttons: the attack button, the interact button and the slot of the weapon
 * not in hand. Presses go straight to callbacks in the current state, so the owner decides what
 * they do. In the other direction, the two weapon widgets turn owner state into internal flags in
 * OnStateChanges, and OnRender shows or hides objects from those flags. A cooldown runs out
 * without any new state arriving, so the attack button waits for its end in a routine, while the
 * pocket slot polls for it on each frame.
 */
#include "client/item_widgets/battle_item_widgets.h"

#include "battle/client/skill/skill_aim_state.h"
#include "battle/render/hud/input/virtual_controls.h"
#include "battle/render/hud/lookup/player/player_states.h"
#include "battle/render/presentation/presentation_registries.h"
#include "battle/render/presentation/presentation_states.h"
#include "client/class_progress/class_rank_lock.h"
#include "client/dialogs/popups.h"
#include "client/item_widgets/item_preview.h"
#include "client/quests/quest_validation.h"
#include "core/time/time_provider_interface.h"
#include "model/battle/player_action_state.h"
#include "model/battle/player_input_state.h"
#include "platform/base/async/waits.h"
#include "platform/canvas/button.h"
#include "platform/scene/routine.h"
#include "rules/classes/class_config_registry.h"
#include "rules/classes/class_utils.h"
#include "rules/quests/quest_registry.h"
#include "state/classes/player_class_state.h"
#include "ui/buttons/pressed_button.h"
#include "ui/progress/cooldown_ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::ItemWidgets {

namespace {

// The end itself no longer counts: with End at 12.0 the cooldown runs at 11.5 and is over at 12.0.
// A missing value or a null time provider gives false, so code behind a true result may use both
// End and the provider.
bool IsRunning(const Battle::CooldownState& cooldown, const Handle<Core::ITimeProvider>& time) {
    return cooldown.HasValue && time && time->CurrentBattleTime() < cooldown.End;
}

} // namespace

void ActiveWeaponUIComponent::OnCreate() {
    attackButton->OnPointerDown = [this](Vector2 position) { HandlePointerDown(position); };
    attackButton->OnPointerUp = [this](bool isHovering) { HandlePointerUp(isHovering); };
}

void ActiveWeaponUIComponent::HandlePointerDown(Vector2) {
    currentState.OnPointerDown();
}

void ActiveWeaponUIComponent::HandlePointerUp(bool) {
    currentState.OnPointerUp();
}

void ActiveWeaponUIComponent::OnStateChanges() {
    {
        // The braces end this edit before the flags are read again further down.
        const auto edit = UpdateInternalState();
        edit->HasWeapon = currentState.HasWeapon;
        edit->IsCooldown = IsRunning(currentState.AttackCooldown, currentState.TimeProvider);
    }
    if (currentState.HasWeapon) {
        const auto edit = UpdateComponent(weaponItem);
        *edit = currentState.Preview;
        // Item and IsCreatedItem must follow the assignment of Preview, which replaces the
        // widget's whole state and would otherwise overwrite them.
        edit->Item = currentState.WeaponItem;
        edit->IsCreatedItem = true;
    }
    if (internalState.IsCooldown) {
        const auto edit = UpdateComponent(cooldownComponent);
        edit->CooldownState = currentState.AttackCooldown;
        edit->HideCooldownText = true;
        edit->TimeProvider = currentState.TimeProvider;
    }
}

void ActiveWeaponUIComponent::OnRender() {
    attackButton->Owner().SetActive(currentState.IsActive);
    emptySlopIcon->SetActive(!internalState.HasWeapon);
    weaponItem->Owner().SetActive(internalState.HasWeapon);
    cooldownRoot->SetVisible(internalState.IsCooldown);
    const Battle::CooldownState& cooldown = currentState.AttackCooldown;
    // Checked afresh instead of trusting the IsCooldown flag, because battle time may have moved
    // on since the state change, and the wait below needs an end that is still ahead.
    if (!IsRunning(cooldown, currentState.TimeProvider)) {
        return;
    }
    const double remaining = cooldown.End - currentState.TimeProvider->CurrentBattleTime();
    // With End at 12.0 and battle time at 11.5, the routine waits 0.5 seconds.
    cooldownEnds.push_back(EndCooldownAfter(static_cast<float>(remaining)));
}

// Clears the cooldown view when its time is up, as no state change announces that moment. It
// touches the widgets directly and leaves internalState.IsCooldown as it was.
Routine ActiveWeaponUIComponent::EndCooldownAfter(float seconds) {
    co_await Delay(seconds);
    attackButton->SetInteractable(true);
    cooldownRoot->SetVisible(false);
}

void InteractionUIComponent::OnCreate() {
    interactButton->PointerDown.Subscribe(this, [this](Canvas::PointerEvent&) { currentState.OnPointerDown(); });
    interactButton->PointerUp.Subscribe(this, [this](Canvas::PointerEvent&) { currentState.OnPointerUp(); });
}

void InteractionUIComponent::OnRender() {
    const Battle::InteractionTargetState* target = currentState.InteractionTargetState.State.Get();
    // Without a target the button is both disabled and hidden, and the early return keeps the code
    // below from reading a null target.
    if (!target || !target->HasTarget) {
        interactButton->SetInteractable(false);
        toggler->SetVisible(false);
        backgroundToggler->SetVisible(false);
        return;
    }
    interactButton->SetInteractable(currentState.CanInteract);
    toggler->SetVisible(currentState.CanInteract);
    // The quest check is reached only when interacting is allowed, so a quest target that can't be
    // used yet shows no background.
    backgroundToggler->SetVisible(currentState.CanInteract &&
                                  Quests::QuestValidationUtils::ShowInteractionQuestBackground(
                                      currentState.InteractionTargetState, currentState.CurrentQuest));
    // While interacting is not allowed the icon keeps its last reference, which nobody sees
    // because the toggler is hidden.
    if (currentState.CanInteract) {
        interactionIcon->SetReference(currentState.InteractionConfigRegistry->Get(target->InteractionId).Icon);
    }
}

void ActivePocketSlotUIComponent::OnCreate() {
    button->OnClick.Subscribe(this, [this] { currentState.OnPointerDown(textPopupSource); });
}

void ActivePocketSlotUIComponent::OnStateChanges() {
    // An item with id 0 counts as an empty slot, just like no item at all.
    const bool hasItem = currentState.PocketItem && currentState.PocketItem->Id.Value != 0;
    emptySlopIcon->SetActive(!hasItem);
    pocketItem->Owner().SetActive(hasItem);
    const State::PlayerClassState* classState = currentState.PlayerClassState.State.Get();
    // These defaults mean unlocked: as 1 is not below 0, a missing class state or class registry
    // never locks the slot.
    int rank = 1;
    int required = 0;
    if (classState && currentState.ClassConfigRegistry) {
        rank = Rules::ClassUtils::GetClassRank(*classState, classState->CurrentClassId);
        required = Rules::ClassUtils::GetRequiredRankForSlot(*classState, *currentState.ClassConfigRegistry,
                                                             State::PresetSlot::Weapon2);
    }
    // A rank below the requirement implies that the branch above ran, so classState is not null
    // here. With rank 3 and a requirement of 5 the slot is locked; at rank 5 it opens.
    if (rank < required && classRankLockUIComponent) {
        UpdateComponent(classRankLockUIComponent, {.ClassId = classState->CurrentClassId,
                                                   .RequiredClassRank = required,
                                                   .ClassVisualRegistry = currentState.ClassVisualRegistry,
                                                   .LeaderboardVisualRegistry = currentState.LeaderboardVisualRegistry,
                                                   .RankVisualRegistry = currentState.Preview.RankVisualRegistry});
    }
    const Model::BattlePlayerInputState* input = currentState.BattlePlayerInputState.State.Get();
    const Battle::SkillAimState* aim = currentState.SkillAimState.State.Get();
    const Model::PlayerActionState* action = currentState.PlayerActionDataState.State.Get();
    {
        const auto edit = UpdateInternalState();
        // One of the three is enough to block the swap: attack held, skill aim held, or an action
        // in progress. A snapshot without a value counts as not blocking.
        edit->IsCustomBlockState =
            (input && input->IsAttackPressed) || (aim && aim->IsPressed) || (action && action->IsActionActive);
        // Kept in the internal state so that OnFrame can test the same cooldown that set the flag
        // on the next line.
        edit->CooldownState = currentState.PlayerAttackState.AttackCooldown;
        edit->IsOnCooldown = IsRunning(currentState.PlayerAttackState.AttackCooldown, currentState.TimeProvider);
        edit->IsWeapon = true;
        edit->IsLockByClassRank = rank < required;
        edit->RequiredClassRank = required;
    }
    if (hasItem) {
        const auto edit = UpdateComponent(pocketItem);
        *edit = currentState.Preview;
        edit->Item = currentState.PocketItem;
        edit->IsCreatedItem = true;
    }
}

void ActivePocketSlotUIComponent::OnRender() {
    // The rank lock is left out on purpose of this condition: a locked slot still takes a press
    // and passes its popup source to the owner. Cooldown and block both disable the button, but
    // the block overlay gives way while the cooldown runs.
    button->SetInteractable(!internalState.IsOnCooldown && !internalState.IsCustomBlockState);
    blockRoot->SetActive(internalState.IsCustomBlockState && !internalState.IsOnCooldown);
    if (classRankLockUIComponent) {
        classRankLockUIComponent->Owner().SetActive(internalState.IsLockByClassRank);
    }
}

void ActivePocketSlotUIComponent::OnFrame() {
    const bool hasItem = currentState.PocketItem && currentState.PocketItem->Id.Value != 0;
    // The flag is tested before the clock, so once it has been cleared, later frames make no
    // further edit until a state change sets it again.
    if (hasItem && internalState.IsOnCooldown && !IsRunning(internalState.CooldownState, currentState.TimeProvider)) {
        UpdateInternalState()->IsOnCooldown = false;
    }
}

} // namespace Orvane::Client::ItemWidgets
