/*
 * Declares a single skill button and the group that owns the input logic for all of them, each as
 * a component with two structs. The current state comes from the parent, and the internal state is
 * what the component remembers between updates and renders. The group fills each button's current
 * state, including the callbacks through which the button reports back, and itself reports to the
 * host through callbacks of its own. Registry entries are passed down as plain pointers that the
 * buttons do not own.
 */
#pragma once

#include <utility>
#include <vector>

#include "battle/declarations.h"
#include "battle/render/hud/lookup/player/skill_states.h"
#include "configuration/declarations.h"
#include "core/declarations.h"
#include "core/ids/ids.h"
#include "model/battle/cooldown_state.h"
#include "platform/animation/declarations.h"
#include "platform/base/callback.h"
#include "platform/base/math/color.h"
#include "platform/base/math/vector.h"
#include "platform/base/signal.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/declarations.h"
#include "platform/canvas/pointer_event.h"
#include "rules/declarations.h"
#include "state/declarations.h"
#include "ui/core/ui_component.h"
#include "ui/declarations.h"

// The skill buttons hold their parts by handle and their registries by reference, so that what includes this (the
// battle screen, the skills' tests) needs their classes declared only; skill_buttons.cpp knows them in full.

namespace Orvane::Canvas {
class Graphic;
} // namespace Orvane::Canvas

namespace Orvane::UI {
class HoverArea;
} // namespace Orvane::UI

namespace Orvane::Rules {
struct ClassEntry;
struct MulticlassVisualRegistry;
} // namespace Orvane::Rules

namespace Orvane::Battle {
struct FractionVisualEntry;
class MovingJoystick;
struct SkillVisualEntry;
struct SkillVisualRegistry;
struct UIGeneralEntry;
struct UIGeneralRegistry;
class VirtualButton;
} // namespace Orvane::Battle

namespace Orvane::Client::Dialogs {
class TextPopupSource;
} // namespace Orvane::Client::Dialogs

namespace Orvane::Client::ClassProgress {
class ClassRankLockUIComponent;
} // namespace Orvane::Client::ClassProgress

namespace Orvane::Client::Skills {
class SkillUIComponent;
} // namespace Orvane::Client::Skills

namespace Orvane::Client::Skills {

// Written by the group: the callbacks and IsMulticlassSkill once in its OnCreate, the skill and
// its block reasons on each UpdateButton. The block flags are independent, so several can be true
// at once.
struct SkillButtonCurrentState {
    bool IsActive = false;
    // False when Skill.Id is DefaultSkillId; the button then shows its empty view whatever the
    // other flags say.
    bool HasSkill = false;
    Battle::SkillState Skill;
    int Level = 0;
    // Mirrors the aim state's press, which the buttons share. OnDisabled relies on it to report a
    // release.
    bool IsPressed = false;
    bool IsBlocked = false;
    bool IsMulticlassSkill = false;
    bool IsBlockedByClassRank = false;
    bool IsBlockedByCooldown = false;
    bool IsBlockedByWeaponType = false;
    // Does not make the button look unusable, unlike the class rank, cooldown, weapon and effect
    // flags.
    bool IsBlockedByTarget = false;
    bool IsBlockedByEffect = false;
    int RequiredClassRank = 0;
    // This and the next two pointers refer to entries owned elsewhere, which must outlive the
    // button's use of them. Each may be null: without UIGeneralConfig the long-tap delay stays
    // unchanged, and without FractionEntry the border is white.
    const Battle::SkillVisualEntry* SkillVisualConfig = nullptr;
    const Battle::UIGeneralEntry* UIGeneralConfig = nullptr;
    const Battle::FractionVisualEntry* FractionEntry = nullptr;
    Battle::CooldownState UnitSkillCooldownState;
    Handle<Core::ITimeProvider> TimeProvider;
    Callback<void(const Battle::SkillState&, Vector2, Handle<Dialogs::TextPopupSource>)> OnPointerDown;
    // The flag says whether the finger was still over the button, the opposite sense of the
    // group's own OnPointerUp.
    Callback<void(const Battle::SkillState&, bool)> OnPointerUp;
    Callback<void(const Battle::SkillState&, Vector2)> OnPointerDrag;
    Action OnLongTap;
    Snapshot<State::PlayerClassState> PlayerClassState;
    Ref<Battle::ClassVisualRegistry> ClassVisualRegistry;
    Ref<Rules::MulticlassVisualRegistry> MulticlassVisualRegistry;
    Ref<Battle::LeaderboardVisualRegistry> LeaderboardVisualRegistry;
    Ref<Rules::RankVisualRegistry> RankVisualRegistry;
};

// Two flags, because the animation and the look follow different rules. A usable skill on an
// inactive battle screen has IsSkillActive true and IsActive false: it is drawn dimmed, yet the
// transition does not restart when the screen becomes active again.
struct SkillButtonInternalState {
    bool IsActive = false;
    bool IsSkillActive = false;
    // The skill for which the particles were last restarted, not necessarily the one now shown.
    Core::SkillId SkillId;
};

// One skill button of the battle screen: the skill's icon, its cooldown, and why it cannot be used.
class SkillButtonUIComponent final : public UI::UIComponent<SkillButtonCurrentState, SkillButtonInternalState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    void OnDisabled() override;
    void SetColoredElements(const Color& color);

    // The four togglers, the button and both skill views are used without a test and must be
    // assigned. The cooldown, the rank badge, the multiclass icon, the director and the particles
    // are tested first and may be left out.
    Handle<UI::ViewToggler> emptyView;
    Handle<UI::ViewToggler> cooldownRoot;
    Handle<UI::ViewToggler> classLevelLockRoot;
    Handle<UI::ViewToggler> multiclassLockRoot;
    Handle<UI::BaseCooldownUIComponent> cooldownComponent;
    Handle<Battle::VirtualButton> button;
    Handle<SkillUIComponent> skillView;
    Handle<SkillUIComponent> lockSkillView;
    Handle<ClassProgress::ClassRankLockUIComponent> classRankLockUIComponent;
    Handle<UI::ContentImage> multiclassIcon;
    Handle<Animation::TimelinePlayer> stateChangeDirector;
    // Elements tinted with the fraction's border colour, or white when the button is empty or
    // locked by rank.
    std::vector<Handle<Canvas::Graphic>> coloredElements;
    Handle<Animation::ParticleSystem> activeParticleSystem;
    Handle<Dialogs::TextPopupSource> textPopupSource;

    ORVANE_FIELDS(emptyView, cooldownRoot, classLevelLockRoot, multiclassLockRoot, cooldownComponent, button, skillView,
                  lockSkillView, classRankLockUIComponent, multiclassIcon, stateChangeDirector, coloredElements,
                  activeParticleSystem, textPopupSource)
};

// What the host supplies. Nothing is assigned to the buttons until ClassId is not zero and both
// ClassRegistry and PlayerClassState are present.
struct SkillButtonsCurrentState {
    bool IsActive = false;
    Core::ClassId ClassId;
    const Battle::FractionVisualEntry* FractionVisualEntry = nullptr;
    Handle<Transform> MainCamera;
    Handle<Core::ITimeProvider> TimeProvider;
    Callback<void(const Battle::SkillState&, Handle<Dialogs::TextPopupSource>)> OnPointerDown;
    // The flag is true when the press is canceled. Release works it out from the button's "pointer
    // over" flag or, while aiming, from AimState.
    Callback<void(const Battle::SkillState&, bool)> OnPointerUp;
    // Takes, in order, whether the finger is over the cancel area, whether a skill is being aimed,
    // and the direction relative to the camera.
    Callback<void(bool, bool, Vector2)> OnDrag;
    // The group only reads this. A press shows up here after the host has handled OnPointerDown,
    // and OnRender reacts to that change rather than to the finger.
    Snapshot<Battle::SkillAimState> AimState;
    Snapshot<State::PlayerClassState> PlayerClassState;
    Snapshot<State::PlayerInventoryState> PlayerInventoryState;
    Battle::UnitSkillsState UnitSkillsState;
    Ref<Configuration::ItemRegistry> ItemRegistry;
    Ref<Rules::ItemModifierElementalRegistry> ItemModifierElementalRegistry;
    Ref<Rules::SkillRegistry> SkillRegistry;
    Ref<Battle::SkillVisualRegistry> SkillVisualRegistry;
    Ref<Rules::WeaponRegistry> WeaponRegistry;
    Ref<Battle::UIGeneralRegistry> UIGeneralRegistry;
    Ref<Rules::ClassConfigRegistry> ClassRegistry;
    Ref<Battle::ClassVisualRegistry> ClassVisualRegistry;
    Ref<Battle::FractionVisualRegistry> FractionVisualRegistry;
    Ref<Rules::MulticlassVisualRegistry> MulticlassVisualRegistry;
    Ref<Battle::LeaderboardVisualRegistry> LeaderboardVisualRegistry;
    Ref<Rules::RankVisualRegistry> RankVisualRegistry;
};

// Several input handlers write these fields directly, so such a change does not by itself ask for
// a render; LongTap schedules one explicitly.
struct SkillButtonsInternalState {
    // The press as OnRender last saw it, kept to notice when AimState changes.
    bool IsPressed = false;
    bool IsAiming = false;
    // The skill for which the joystick was last started. DefaultSkillId makes the next press start
    // it anew.
    Core::SkillId SelectedId;
    bool IsLongTap = false;
    // Lets OnRender run in full once although the press is unchanged, and is cleared there.
    bool ForceUpdate = false;
    // Where the finger went down, used as the joystick's press position; CurrentPosition follows
    // the drags.
    Vector2 StartPosition{};
    Vector2 CurrentPosition{};
};

// The five skill buttons of the battle screen, three of the class and one of each weapon, and the stick that aims a
// skill held down long enough. They only report presses, drags and releases; the battle screen decides what they do.
class SkillButtonsUIComponent final : public UI::UIComponent<SkillButtonsCurrentState, SkillButtonsInternalState> {
public:
    // The value-initialized id, which means "no skill" both for an empty button and for a joystick
    // not yet started.
    static constexpr Core::SkillId DefaultSkillId{};

    // The class's three skills: the stored selection, completed from the class's skills at the missing positions.
    static std::vector<Core::SkillId> ClassSkills(const Rules::ClassEntry& classEntry,
                                                  const State::PlayerClassState& classState, Core::ClassId classId);
    // The first slot of that source that holds the skill; without one, a free slot of that skill and source.
    static Battle::SkillState FindSkillState(const Battle::UnitSkillsState& skills, Core::SkillId skillId,
                                             Battle::SkillSource source);

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    void OnFrame() override;

    void UpdateButton(const Handle<SkillButtonUIComponent>& button, const Battle::SkillState& skill,
                      const Rules::ClassEntry& classEntry);
    void Press(const Battle::SkillState& skill, Vector2 position, Handle<Dialogs::TextPopupSource> popupSource);
    void LongTap();
    void ButtonDrag(const Battle::SkillState& skill, Vector2 position);
    void Release(const Battle::SkillState& skill, bool isPointerOver);
    void JoystickDrag(Vector2 value);
    // Returns pointerEventData filled with the current positions; the reference stays tied to this
    // component.
    Canvas::PointerEvent& JoystickPointer();

    // The toggler, the joystick and the cancel area are optional and tested before use, while the
    // five buttons below must be assigned.
    Handle<UI::ViewToggler> joystickToggler;
    Handle<Battle::MovingJoystick> aimJoystick;
    Handle<UI::HoverArea> cancelHoverArea;
    std::vector<Handle<Canvas::Image>> hoverColorElements;
    Color canceledColor = Color(0.886f, 0.282f, 0.243f, 1);
    Handle<SkillButtonUIComponent> firstSkillButton;
    Handle<SkillButtonUIComponent> secondSkillButton;
    Handle<SkillButtonUIComponent> thirdSkillButton;
    Handle<SkillButtonUIComponent> firstWeaponSkillButton;
    Handle<SkillButtonUIComponent> secondWeaponSkillButton;

    // Original colours of hoverColorElements, taken in OnCreate and put back while a press is not
    // canceled.
    std::vector<std::pair<Handle<Canvas::Image>, Color>> imageToDefaultColor;
    Canvas::PointerEvent pointerEventData;
    // Keeps the JoystickDrag subscription for as long as this component lives.
    ScopedSubscription joystickDragSubscription;

    // Lists the assigned parts only. The three members above it are filled at run time and stay
    // out.
    ORVANE_FIELDS(joystickToggler, aimJoystick, cancelHoverArea, hoverColorElements, canceledColor, firstSkillButton,
                  secondSkillButton, thirdSkillButton, firstWeaponSkillButton, secondWeaponSkillButton)
};

} // namespace Orvane::Client::Skills

// Each line has its ORVANE_DESCRIBE_HERE counterpart in skill_buttons.cpp; a component added here
// needs both.
ORVANE_DESCRIBED_ONCE(Orvane::Client::Skills::SkillButtonUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Skills::SkillButtonsUIComponent)
