#pragma once

#include <optional>
#include <vector>

#include "battle/declarations.h"
#include "battle/render/hud/lookup/player/player_states.h"
#include "client/item_widgets/item_preview_state.h"
#include "core/declarations.h"
#include "model/battle/cooldown_state.h"
#include "model/declarations.h"
#include "platform/base/callback.h"
#include "platform/canvas/declarations.h"
#include "platform/scene/routine.h"
#include "rules/declarations.h"
#include "state/declarations.h"
#include "ui/core/ui_component.h"
#include "ui/declarations.h"

// The battle's item buttons hold their widgets, registries and services by declared classes; their source file and
// the module that describes them know them in full.

namespace Orvane::Battle {
class VirtualButton;
} // namespace Orvane::Battle

namespace Orvane::Client::ClassProgress {
class ClassRankLockUIComponent;
} // namespace Orvane::Client::ClassProgress

namespace Orvane::Client::Dialogs {
class TextPopupSource;
} // namespace Orvane::Client::Dialogs

namespace Orvane::Client::ItemWidgets {
class ItemPreviewUIComponent;
} // namespace Orvane::Client::ItemWidgets

namespace Orvane::Client::ItemWidgets {

struct ActiveWeaponCurrentState {
    bool IsActive = false;
    bool HasWeapon = false;
    State::Item WeaponItem;
    Battle::CooldownState AttackCooldown;
    Action OnPointerDown;
    Action OnPointerUp;
    Handle<Core::ITimeProvider> TimeProvider;
    ItemPreviewCurrentState Preview; // the registries handed on to the weapon's preview
};

struct ActiveWeaponInternalState {
    bool HasWeapon = false;
    bool IsCooldown = false;
};

// The attack button with the weapon in hand, and the attack's cooldown over it.
class ActiveWeaponUIComponent final : public UI::UIComponent<ActiveWeaponCurrentState, ActiveWeaponInternalState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    // Whatever the position or the hover, a press and a release go to the owner.
    void HandlePointerDown(Vector2 position);
    void HandlePointerUp(bool isHovering);
    Routine EndCooldownAfter(float seconds);

    Handle<Battle::VirtualButton> attackButton;
    Handle<UI::ViewToggler> cooldownRoot;
    Handle<UI::BaseCooldownUIComponent> cooldownComponent;
    Handle<ItemPreviewUIComponent> weaponItem;
    Handle<SceneObject> emptySlopIcon;
    std::vector<Routine> cooldownEnds;

    ORVANE_FIELDS(attackButton, cooldownRoot, cooldownComponent, weaponItem, emptySlopIcon)
};

struct InteractionCurrentState {
    bool CanInteract = false;
    Action OnPointerDown;
    Action OnPointerUp;
    const Rules::QuestEntry* CurrentQuest = nullptr;
    Snapshot<Battle::InteractionTargetState> InteractionTargetState;
    Ref<Battle::InteractionVisualConfigRegistry> InteractionConfigRegistry;
};

// The interact button, shown while there is something to interact with and interacting is allowed.
class InteractionUIComponent final : public UI::UIComponent<InteractionCurrentState> {
    void OnCreate() override;
    void OnRender() override;

    Handle<UI::PressedButton> interactButton;
    Handle<UI::ViewToggler> toggler;
    Handle<UI::ViewToggler> backgroundToggler;
    Handle<UI::ContentImage> interactionIcon;

    ORVANE_FIELDS(interactButton, toggler, backgroundToggler, interactionIcon)
};

struct ActivePocketSlotCurrentState {
    Battle::UnitAttackState PlayerAttackState;
    std::optional<State::Item> PocketItem;
    Snapshot<State::PlayerClassState> PlayerClassState;
    Snapshot<Model::BattlePlayerInputState> BattlePlayerInputState;
    Snapshot<Battle::SkillAimState> SkillAimState;
    Snapshot<Model::PlayerActionState> PlayerActionDataState;
    Snapshot<Battle::PlayerConsumableState> PlayerConsumableState;
    ItemPreviewCurrentState Preview; // the registries handed on to the pocket's preview
    Ref<Rules::ClassConfigRegistry> ClassConfigRegistry;
    Ref<Battle::ClassVisualRegistry> ClassVisualRegistry;
    Handle<Core::ITimeProvider> TimeProvider;
    Callback<void(Handle<Dialogs::TextPopupSource>)> OnPointerDown;
    Ref<Battle::LeaderboardVisualRegistry> LeaderboardVisualRegistry;
};

struct ActivePocketSlotInternalState {
    bool IsLockByClassRank = false;
    int RequiredClassRank = 0;
    bool IsOnCooldown = false;
    bool IsCustomBlockState = false;
    bool IsWeapon = false;
    Battle::CooldownState CooldownState;
};

// The weapon that is not in hand; a press asks to swap to it, or tells what rank opens the slot.
class ActivePocketSlotUIComponent final
    : public UI::UIComponent<ActivePocketSlotCurrentState, ActivePocketSlotInternalState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    void OnFrame() override;

    Handle<SceneObject> emptySlopIcon;
    Handle<ItemPreviewUIComponent> pocketItem;
    Handle<SceneObject> blockRoot;
    Handle<ClassProgress::ClassRankLockUIComponent> classRankLockUIComponent;
    Handle<Dialogs::TextPopupSource> textPopupSource;
    Handle<Canvas::Button> button;

    ORVANE_FIELDS(emptySlopIcon, pocketItem, blockRoot, classRankLockUIComponent, textPopupSource, button)
};

} // namespace Orvane::Client::ItemWidgets
