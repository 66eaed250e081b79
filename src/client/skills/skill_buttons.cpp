/*
 * Draws the battle screen's skill buttons and turns finger input on them into press, drag and
 * release callbacks. State flows down: the group picks a skill for each button from class,
 * inventory and battle state, and UpdateButton pushes it with its block reasons; the button then
 * derives whether it is usable and renders. Input flows up: a button hands its pointer events and
 * current skill to the group, which keeps the finger's positions and the long-tap flag and
 * forwards to the host's callbacks. Whether a skill is pressed is read back from AimState, which
 * the group's OnRender compares with its own last view to drive the joystick.
 */
#include "client/skills/skill_buttons.h"

#include "battle/client/skill/skill_aim_state.h"
#include "battle/render/hud/input/aim_joysticks.h"
#include "battle/render/hud/input/joystick_utils.h"
#include "battle/render/hud/input/virtual_controls.h"
#include "battle/render/hud/lookup/player/player_states.h"
#include "battle/render/hud/unit_ui/unit_ui_creation.h"
#include "battle/render/presentation/presentation_registries.h"
#include "battle/render/units/config/unit_visual_registries.h"
#include "battle/render/units/config/visual_registries.h"
#include "client/class_progress/class_rank_lock.h"
#include "client/dialogs/popups.h"
#include "client/skills/skill_block_utils.h"
#include "client/skills/skill_view.h"
#include "configuration/core/item_registry.h"
#include "core/time/time_provider_interface.h"
#include "platform/animation/particles/particle_system.h"
#include "platform/animation/timeline_player.h"
#include "platform/base/types/type_of.h"
#include "platform/canvas/image.h"
#include "rules/battle/skill_registry.h"
#include "rules/battle/weapon_registry.h"
#include "rules/classes/class_config_registry.h"
#include "rules/classes/class_utils.h"
#include "rules/client_core/multiclass_registries.h"
#include "rules/items/inventory_utils.h"
#include "rules/items/item_modifier_registries.h"
#include "rules/ranks/rank_visual_registry.h"
#include "state/classes/player_class_state.h"
#include "state/inventory/player_inventory_state.h"
#include "ui/buttons/buttons.h"
#include "ui/progress/cooldown_ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Skills {

using Battle::SkillBlockFlags;
using Battle::SkillSource;
using Battle::SkillState;

namespace {

// Matches the class buttons, which read indices 0 to 2 of the list that ClassSkills builds.
constexpr int ClassSkillCount = 3;
// Stands in for the fraction's border colour when there is no skill, no reached rank or no
// fraction entry.
constexpr Color OpaqueWhite(1, 1, 1, 1);

} // namespace

// Wires the input once. The lambdas read currentState when they fire, so a button that is later
// given another skill reports that one without being wired again.
void SkillButtonUIComponent::OnCreate() {
    button->HandleLongTap = true;
    button->OnPointerDown = [this](Vector2 position) {
        currentState.OnPointerDown(currentState.Skill, position, textPopupSource);
    };
    button->OnPointerUp = [this](bool isPointerOver) { currentState.OnPointerUp(currentState.Skill, isPointerOver); };
    button->OnPointerDrag = [this](Vector2 position) { currentState.OnPointerDrag(currentState.Skill, position); };
    button->OnLongTap = [this] { currentState.OnLongTap(); };
}

// A button that goes away under the finger may get no pointer-up of its own, so the release is
// reported here. Passing false for "pointer over" makes Release treat it as canceled unless the
// group is aiming, in which case AimState->IsCanceled decides.
void SkillButtonUIComponent::OnDisabled() {
    if (currentState.IsPressed) {
        currentState.OnPointerUp(currentState.Skill, false);
    }
}

// Feeds the nested views and derives the two internal flags that OnRender works from. Both icon
// views get the same skill, because OnRender switches between them without updating either.
void SkillButtonUIComponent::OnStateChanges() {
    if (currentState.UIGeneralConfig) {
        button->LongTapDelay = currentState.UIGeneralConfig->LongTapDelay;
    }
    UpdateComponent(skillView,
                    {.SkillVisualConfig = currentState.SkillVisualConfig, .FractionEntry = currentState.FractionEntry});
    // The cooldown component is fed only while a cooldown runs; at other times it keeps its last
    // state, and OnRender hides its root.
    if (currentState.IsBlockedByCooldown && cooldownComponent) {
        const auto edit = UpdateComponent(cooldownComponent);
        edit->CooldownState = currentState.UnitSkillCooldownState;
        edit->TimeProvider = currentState.TimeProvider;
    }
    UpdateComponent(lockSkillView,
                    {.SkillVisualConfig = currentState.SkillVisualConfig, .FractionEntry = currentState.FractionEntry});
    if (currentState.IsBlockedByClassRank && classRankLockUIComponent && currentState.PlayerClassState) {
        UpdateComponent(classRankLockUIComponent, {.ClassId = currentState.PlayerClassState->CurrentClassId,
                                                   .RequiredClassRank = currentState.RequiredClassRank,
                                                   .ClassVisualRegistry = currentState.ClassVisualRegistry,
                                                   .LeaderboardVisualRegistry = currentState.LeaderboardVisualRegistry,
                                                   .RankVisualRegistry = currentState.RankVisualRegistry});
    }
    // IsBlockedByTarget is left out on purpose of this sum: a skill that lacks only a target still
    // looks usable, while class rank, cooldown, weapon and effect each turn the button off.
    const bool isUsable = currentState.HasSkill && !currentState.IsBlockedByClassRank &&
                          !currentState.IsBlockedByCooldown && !currentState.IsBlockedByWeaponType &&
                          !currentState.IsBlockedByEffect;
    const auto edit = UpdateInternalState();
    edit->IsActive = isUsable && currentState.IsActive;
    // Compared with the previous value so that the transition restarts only when usability flips,
    // not on each state change. A skill that goes on cooldown restarts it once, and once more when
    // the cooldown ends.
    if (isUsable != internalState.IsSkillActive) {
        edit->IsSkillActive = isUsable;
        if (stateChangeDirector) {
            stateChangeDirector->Restart();
        }
    }
}

void SkillButtonUIComponent::SetColoredElements(const Color& color) {
    for (const Handle<Canvas::Graphic>& element : coloredElements) {
        element->SetColor(color);
    }
}

// Chooses between three looks: empty, locked by class rank, and owned, the last with a bright or a
// dimmed icon. The togglers set before the early return apply to all three.
void SkillButtonUIComponent::OnRender() {
    const bool hasSkill = currentState.HasSkill;
    emptyView->SetVisible(!hasSkill);
    // Only the third button has IsMulticlassSkill set, so an empty third slot shows this lock
    // together with emptyView, while any other empty slot shows emptyView alone.
    multiclassLockRoot->SetVisible(!hasSkill && currentState.IsMulticlassSkill);
    // GetSingleton is reached only when the registry holds exactly one entry; otherwise the icon
    // keeps the picture it has.
    if (multiclassIcon && currentState.MulticlassVisualRegistry &&
        currentState.MulticlassVisualRegistry->Count() == 1) {
        multiclassIcon->SetReference(currentState.MulticlassVisualRegistry->GetSingleton().Icon);
    }
    classLevelLockRoot->SetVisible(currentState.IsBlockedByClassRank && hasSkill);
    cooldownRoot->SetVisible(currentState.IsBlockedByCooldown && hasSkill);
    if (activeParticleSystem) {
        activeParticleSystem->Owner().SetActive(hasSkill && internalState.IsActive);
    }
    if (!hasSkill || currentState.IsBlockedByClassRank) {
        // A skill that waits for a rank still shows what it is, dimmed under the badge of that rank.
        skillView->Owner().SetActive(false);
        lockSkillView->Owner().SetActive(hasSkill);
        SetColoredElements(OpaqueWhite);
        return;
    }
    // From here the skill exists and its rank is reached. A skill on cooldown therefore keeps the
    // fraction's border and only swaps its icon for the lockSkillView one.
    const Color border = currentState.FractionEntry ? currentState.FractionEntry->SkillBorderColor : OpaqueWhite;
    SetColoredElements(border);
    skillView->Owner().SetActive(internalState.IsActive);
    lockSkillView->Owner().SetActive(!internalState.IsActive);
    if (!internalState.IsActive || !activeParticleSystem) {
        return;
    }
    activeParticleSystem->SetStartColor(Animation::ColorRange(border));
    // Restarts the effect when the button shows another skill, clearing particles already emitted
    // for the previous one. The id is recorded only on this path, so a skill that changes while
    // the button is inactive gets its restart once the button becomes active.
    if (internalState.SkillId != currentState.Skill.Id) {
        internalState.SkillId = currentState.Skill.Id;
        activeParticleSystem->Stop();
        activeParticleSystem->Clear();
        activeParticleSystem->Play();
    }
}

// Missing positions are filled by index, not from the front of the full list: with a selection of
// {A} and all skills {X, Y, Z}, the result is {A, Y, Z}. A class with fewer than three skills
// gives a shorter list, so callers must check the index.
std::vector<Core::SkillId> SkillButtonsUIComponent::ClassSkills(const Rules::ClassEntry& classEntry,
                                                                const State::PlayerClassState& classState,
                                                                Core::ClassId classId) {
    std::vector<Core::SkillId> skills = Rules::ClassUtils::GetSelectedSkills(classState, classId);
    const std::vector<Core::SkillId> all = Rules::ClassUtils::GetAllSkill(classEntry);
    while (skills.size() < ClassSkillCount && skills.size() < all.size()) {
        skills.push_back(all[skills.size()]);
    }
    return skills;
}

// Compares the source as well as the id, because a class and a weapon may grant the same skill and
// each slot has its own block mask and cooldown.
SkillState SkillButtonsUIComponent::FindSkillState(const Battle::UnitSkillsState& skills, Core::SkillId skillId,
                                                   SkillSource source) {
    for (int index = 0; index < skills.Count; ++index) {
        if (skills[index].Source == source && skills[index].Id == skillId) {
            return skills[index];
        }
    }
    // Keeps the requested id with an empty block mask, so a skill that the unit does not hold in
    // battle still shows its icon and its rank lock.
    return SkillState{.Id = skillId, .BlockMask = SkillBlockFlags{}, .Source = source};
}

void SkillButtonsUIComponent::OnCreate() {
    // The colours must be taken before the first OnRender, which may paint these images with
    // canceledColor.
    for (const Handle<Canvas::Image>& image : hoverColorElements) {
        imageToDefaultColor.emplace_back(image, image->GetColor());
    }
    internalState.SelectedId = DefaultSkillId;
    // UpdateButton does not write the callbacks or IsMulticlassSkill, so what is set here has to
    // last for the life of the button.
    for (const Handle<SkillButtonUIComponent>& button :
         {firstSkillButton, secondSkillButton, thirdSkillButton, firstWeaponSkillButton, secondWeaponSkillButton}) {
        SkillButtonCurrentState& state = button->InitState();
        state.IsMulticlassSkill = button == thirdSkillButton;
        state.OnPointerDown = {this, &SkillButtonsUIComponent::Press};
        state.OnPointerUp = {this, &SkillButtonsUIComponent::Release};
        state.OnLongTap = {this, &SkillButtonsUIComponent::LongTap};
        state.OnPointerDrag = {this, &SkillButtonsUIComponent::ButtonDrag};
    }
    if (aimJoystick) {
        joystickDragSubscription = aimJoystick->onPointerDrag.Subscribe(this, &SkillButtonsUIComponent::JoystickDrag);
    }
}

// Assigns a skill to every button: three by position in the class list, two by the equipped
// weapons.
void SkillButtonsUIComponent::OnStateChanges() {
    // UpdateButton dereferences PlayerClassState and needs a class entry, so until the class data
    // has arrived the buttons keep what they show.
    if (!currentState.ClassRegistry || currentState.ClassId.Value == 0 || !currentState.PlayerClassState) {
        return;
    }
    const Rules::ClassEntry& classEntry = currentState.ClassRegistry->Get(currentState.ClassId);
    const std::vector<Core::SkillId> classSkills =
        ClassSkills(classEntry, *currentState.PlayerClassState, currentState.ClassId);
    const auto classSkill = [&](std::size_t index) {
        // An index past the end gives DefaultSkillId, which UpdateButton turns into HasSkill =
        // false and thus an empty button.
        return index < classSkills.size() ? classSkills[index] : DefaultSkillId;
    };
    const Battle::UnitSkillsState& unitSkills = currentState.UnitSkillsState;
    UpdateButton(firstSkillButton, FindSkillState(unitSkills, classSkill(0), SkillSource::Class), classEntry);
    UpdateButton(secondSkillButton, FindSkillState(unitSkills, classSkill(1), SkillSource::Class), classEntry);
    UpdateButton(thirdSkillButton, FindSkillState(unitSkills, classSkill(2), SkillSource::Class), classEntry);

    // Stays default-constructed until the inventory and both item registries are present, and is
    // then looked up in the same way.
    Rules::WeaponPreset weapons;
    if (currentState.PlayerInventoryState && currentState.ItemRegistry && currentState.ItemModifierElementalRegistry) {
        weapons = Rules::InventoryUtils::GetWeaponPreset(*currentState.PlayerInventoryState, *currentState.ItemRegistry,
                                                         *currentState.ItemModifierElementalRegistry);
    }
    // The skill depends on the weapon's rank and rarity, not on its id alone. A weapon unknown to
    // the registry leaves its button empty.
    const auto weaponSkill = [this](const Rules::WeaponSlot& slot) {
        const Rules::WeaponEntry* weapon = currentState.WeaponRegistry->TryGet(slot.Id);
        return weapon ? weapon->GetByRankAndRarity(slot.Rank, slot.Rarity).SkillId : DefaultSkillId;
    };
    UpdateButton(firstWeaponSkillButton, FindSkillState(unitSkills, weaponSkill(weapons.Weapon1), SkillSource::Weapon),
                 classEntry);
    UpdateButton(secondWeaponSkillButton, FindSkillState(unitSkills, weaponSkill(weapons.Weapon2), SkillSource::Weapon),
                 classEntry);
}

// Translates one skill slot into the button's state. The caller has already checked
// PlayerClassState, which is dereferenced here without a test.
void SkillButtonsUIComponent::UpdateButton(const Handle<SkillButtonUIComponent>& button, const SkillState& skill,
                                           const Rules::ClassEntry& classEntry) {
    const int requiredRank = Rules::ClassUtils::GerRequiredClassRank(classEntry, skill.Id);
    const int rank = Rules::ClassUtils::GetClassRank(*currentState.PlayerClassState, currentState.ClassId);
    const auto edit = UpdateComponent(button);
    edit->TimeProvider = currentState.TimeProvider;
    edit->PlayerClassState = currentState.PlayerClassState;
    edit->ClassVisualRegistry = currentState.ClassVisualRegistry;
    edit->MulticlassVisualRegistry = currentState.MulticlassVisualRegistry;
    edit->LeaderboardVisualRegistry = currentState.LeaderboardVisualRegistry;
    edit->RankVisualRegistry = currentState.RankVisualRegistry;
    edit->IsActive = currentState.IsActive;
    edit->HasSkill = skill.Id != DefaultSkillId;
    edit->Skill = skill;
    // Taken from the shared aim state, so during a press it is true on all five buttons, not just
    // on the one under the finger.
    edit->IsPressed = currentState.AimState && currentState.AimState->IsPressed;
    edit->IsBlocked = SkillBlockUtils::IsSkillBlocked(skill.BlockMask);
    edit->RequiredClassRank = requiredRank;
    // The required rank itself is enough: with a requirement of 5, rank 4 is blocked and rank 5 is
    // not.
    edit->IsBlockedByClassRank = rank < requiredRank;
    // Read from the cooldown itself rather than from the block mask, so the flag and the timer
    // shown with it come from the same value.
    edit->IsBlockedByCooldown = skill.CooldownState.HasValue;
    edit->UnitSkillCooldownState = skill.CooldownState;
    edit->IsBlockedByWeaponType = SkillBlockUtils::IsSkillBlockedByWeapon(skill.BlockMask);
    edit->IsBlockedByTarget = SkillBlockUtils::IsSkillBlockedByTarget(skill.BlockMask);
    edit->IsBlockedByEffect = SkillBlockUtils::IsSkillBlockedByEffect(skill.BlockMask);
    edit->SkillVisualConfig =
        currentState.SkillVisualRegistry ? currentState.SkillVisualRegistry->TryGet(skill.Id) : nullptr;
    edit->FractionEntry = currentState.FractionVisualEntry;
    edit->UIGeneralConfig = currentState.UIGeneralRegistry && currentState.UIGeneralRegistry->Count() == 1
                                ? &currentState.UIGeneralRegistry->GetSingleton()
                                : nullptr;
}

// A press begins a new aim from the finger, even when the aim state still holds a press that these buttons never saw
// released, such as a skill held when the last battle's buttons went.
void SkillButtonsUIComponent::Press(const SkillState& skill, Vector2 position,
                                    Handle<Dialogs::TextPopupSource> popupSource) {
    // Forgetting the selected skill lets OnRender start the joystick again even for the same
    // skill. The positions are stored before the callback, since the pointer event that starts the
    // joystick is built from them.
    internalState.SelectedId = DefaultSkillId;
    internalState.StartPosition = position;
    internalState.CurrentPosition = position;
    internalState.ForceUpdate = false;
    currentState.OnPointerDown(skill, std::move(popupSource));
}

// The press has not changed, so OnRender would return early; ForceUpdate takes it past that check.
// The fields are written directly, hence the explicit ScheduleRender.
void SkillButtonsUIComponent::LongTap() {
    internalState.IsLongTap = true;
    internalState.ForceUpdate = true;
    ScheduleRender();
}

// Only remembers where the finger is; OnFrame passes it to the joystick.
void SkillButtonsUIComponent::ButtonDrag(const SkillState&, Vector2 position) {
    internalState.CurrentPosition = position;
}

// Ends the long tap and tells the host whether to drop the skill. IsAiming is left as it is,
// because it is still needed below; OnRender recomputes it once the press is over.
void SkillButtonsUIComponent::Release(const SkillState& skill, bool isPointerOver) {
    internalState.SelectedId = DefaultSkillId;
    internalState.IsLongTap = false;
    internalState.ForceUpdate = false;
    // While aiming, the finger normally leaves the button, so only the aim state can say that the
    // cast is canceled. Without aiming, lifting the finger off the button cancels: a short tap
    // released over it gives false, one released beside it gives true. This is read before the
    // callback, which may change the aim state.
    const bool isCanceled =
        internalState.IsAiming ? (currentState.AimState && currentState.AimState->IsCanceled) : !isPointerOver;
    currentState.OnPointerUp(skill, isCanceled);
}

// Refills one shared event, so the returned reference shows the latest positions and is
// overwritten by the next call.
Canvas::PointerEvent& SkillButtonsUIComponent::JoystickPointer() {
    pointerEventData.PressPosition = internalState.StartPosition;
    pointerEventData.Position = internalState.CurrentPosition;
    return pointerEventData;
}

// Follows the aim state's press. Pressing aimable skill 7 first renders with IsAiming false,
// starts the joystick and stores 7 as SelectedId; the long tap then forces a second pass that sets
// IsAiming and shows the joystick, without starting it again because 7 is already stored.
void SkillButtonsUIComponent::OnRender() {
    const Battle::SkillAimState* aim = currentState.AimState.State.Get();
    const bool isPressed = aim && aim->IsPressed;
    // Done ahead of the early return, since IsCanceled can change many times during one press.
    if (isPressed) {
        for (const auto& [image, defaultColor] : imageToDefaultColor) {
            image->SetColor(aim->IsCanceled ? canceledColor : defaultColor);
        }
    }
    if (isPressed == internalState.IsPressed && !internalState.ForceUpdate) {
        return;
    }
    internalState.ForceUpdate = false;
    // A long tap may come before any skill is selected, and a selected skill may have left the registry: neither
    // is aimable.
    const Rules::SkillEntry* skill =
        aim && currentState.SkillRegistry ? currentState.SkillRegistry->TryGet(aim->SelectedSkill) : nullptr;
    internalState.IsPressed = isPressed;
    // All three conditions are needed: a long tap on a skill that is not aimable stays an ordinary
    // press, as does a short tap on one that is.
    internalState.IsAiming = skill && skill->IsAimable && internalState.IsLongTap;
    if (joystickToggler) {
        joystickToggler->SetVisible(internalState.IsAiming && internalState.IsPressed);
    }
    // The joystick is started once per selected skill, even while it is still hidden, so that it
    // already has its origin when a long tap reveals it.
    if (isPressed && aim->SelectedSkill != internalState.SelectedId) {
        if (aimJoystick) {
            aimJoystick->OnPointerDown(JoystickPointer());
        }
        internalState.SelectedId = aim->SelectedSkill;
    }
}

// Sends the last known finger position on every frame of a press, so the joystick is also driven
// while the finger rests and no drag event arrives.
void SkillButtonsUIComponent::OnFrame() {
    if (!Inited() || !currentState.IsActive || !currentState.AimState || !currentState.AimState->IsPressed) {
        return;
    }
    if (aimJoystick) {
        aimJoystick->OnDrag(JoystickPointer());
    }
}

// Turns the stick's value into a direction relative to the camera, so without a camera nothing is
// reported. Without a cancelHoverArea the first argument is false, and a drag can then not ask for
// a cancel.
void SkillButtonsUIComponent::JoystickDrag(Vector2 value) {
    if (!currentState.MainCamera) {
        return;
    }
    const Vector2 direction = Battle::JoystickUtils::CalculatePlayerInputVectors(*currentState.MainCamera, value);
    currentState.OnDrag(cancelHoverArea && cancelHoverArea->IsHoverState(), internalState.IsAiming, direction);
}

} // namespace Orvane::Client::Skills

// These stand outside the namespace with full names, in the source file where the classes behind
// the handles are complete.
ORVANE_DESCRIBE_HERE(Orvane::Client::Skills::SkillButtonUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Skills::SkillButtonsUIComponent)
