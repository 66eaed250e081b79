/*
 * Drives the skill buttons through simulated fingers, mouse and keys and checks what they report
 * and show. A host component passes the buttons their state and turns their callbacks into store
 * events; the store's aim state then comes back through the host to the buttons, which closes the
 * loop. The fixture registers types and initial states first, and ShowButtons then builds the
 * widget and fills in its registries. Tests judge the outcome by the host's list of releases, the
 * aim state in the store and which child objects are active.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "battle/client/skill/skill_aim_state.h"
#include "battle/render/hud/input/aim_joysticks.h"
#include "battle/render/hud/input/virtual_controls.h"
#include "battle/render/hud/lookup/player/player_states.h"
#include "battle/render/hud/module.h"
#include "battle/render/hud/unit_ui/unit_ui_creation.h"
#include "client/class_progress/class_rank_lock.h"
#include "client/class_progress/module.h"
#include "client/dialogs/module.h"
#include "client/dialogs/popups.h"
#include "client/skills/module.h"
#include "client/skills/skill_buttons.h"
#include "client/skills/skill_view.h"
#include "configuration/core/item_registry.h"
#include "core/time/time_provider_interface.h"
#include "platform/animation/particles/particle_system.h"
#include "platform/animation/timeline_player.h"
#include "platform/base/exception.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/input/feed.h"
#include "platform/render/screen.h"
#include "rules/battle/skill_registry.h"
#include "rules/battle/weapon_registry.h"
#include "rules/classes/class_config_registry.h"
#include "rules/client_core/multiclass_registries.h"
#include "rules/items/item_modifier_registries.h"
#include "rules/ranks/rank_visual_registry.h"
#include "state/classes/player_class_state.h"
#include "state/inventory/player_inventory_state.h"
#include "support/built_assets/built_assets.h"
#include "support/canvas/player.h"
#include "support/configuration/registries.h"
#include "support/render/picture.h"
#include "support/ui/ui_test_fixture.h"
#include "ui/buttons/buttons.h"
#include "ui/core/root_ui_component.h"
#include "ui/progress/cooldown_ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Skills {
namespace {

using Battle::SkillAimChangedEvent;
using Battle::SkillAimSelectionChangedEvent;
using Battle::SkillAimState;
using Battle::SkillState;
using Core::IdOf;
using Core::SkillId;

struct SkillButtonsHostCurrentState {
    Snapshot<SkillAimState> AimState;
};

// Stands in for the battle screen: it turns what the buttons report into the aim state, as that screen does.
class SkillButtonsHost final : public UI::RootUIComponent<SkillButtonsHostCurrentState> {
public:
    // One entry for each release that followed an accepted press, in order, with its cancel flag.
    // Tests check the size before they read an entry.
    std::vector<std::pair<SkillId, bool>> Releases;
    // Holds what a test sets up. The aim state and the three callbacks are filled in on each state
    // change, so values put here for them are overwritten.
    SkillButtonsCurrentState Buttons;
    // Down reads this at the moment of a press, so a test can change it after the buttons are
    // shown without a refresh.
    std::vector<SkillId> Blocked;

    // Buttons is a plain member, so writing to it updates nothing by itself; call this afterwards
    // to pass the new values on.
    void Refresh() { HandleStateChange(); }

private:
    void OnStateChanges() override {
        SkillButtonsCurrentState state = Buttons;
        state.AimState = currentState.AimState;
        state.OnPointerDown = {this, &SkillButtonsHost::Down};
        state.OnPointerUp = {this, &SkillButtonsHost::Up};
        state.OnDrag = {this, &SkillButtonsHost::Drag};
        UpdateComponent(buttons, state);
    }

    void Down(const SkillState& skill, Handle<Dialogs::TextPopupSource>) {
        // An ignored press leaves the aim state unpressed, and this is what later makes Up drop
        // the matching release.
        if (std::ranges::find(Blocked, skill.Id) != Blocked.end() || skill.Id == SkillId()) {
            return;
        }
        store->Dispatch(SkillAimSelectionChangedEvent{.IsPressed = true, .SelectedSkill = skill.Id});
    }
    void Up(const SkillState& skill, bool isCanceled) {
        if (!currentState.AimState || !currentState.AimState->IsPressed) {
            return;
        }
        Releases.emplace_back(skill.Id, isCanceled);
        // IsPressed is left out, which makes this event a release. Aiming and direction are
        // carried over from the last drag, because the release callback brings only the skill and
        // the cancel flag.
        store->Dispatch(SkillAimSelectionChangedEvent{.SelectedSkill = skill.Id,
                                                      .IsCanceled = isCanceled,
                                                      .IsAiming = currentState.AimState->IsAiming,
                                                      .Direction = currentState.AimState->Direction});
    }
    void Drag(bool isCanceled, bool isAiming, Vector2 direction) {
        // Designated initialisers have to follow the order in which the event declares its fields,
        // so this order differs from that of the parameters.
        store->Dispatch(SkillAimChangedEvent{.IsCanceled = isCanceled, .Direction = direction, .IsAiming = isAiming});
    }

    // Set from the markup in ShowButtons, where the attribute buttons="SkillButtons" names the
    // child object.
    Handle<SkillButtonsUIComponent> buttons;

    ORVANE_FIELDS(buttons)
};

// Has to match the key "1" in the class JSON that tests pass to ShowButtons.
constexpr Core::ClassId Warden{1};

struct SkillButtons : Testing::UITest {
    SkillButtons() {
        Testing::MountBuiltAssets();
        // Tests move the pointer to fixed points and by fixed distances, so their results depend
        // on this size.
        Render::Screen::SetSize(1920, 1080);
        // The markup names component types, so their modules have to be registered before
        // ShowWidget reads it.
        TypeRegistry::AddModule("orvane.battle.render.hud", &Battle::RegisterHudTypes);
        TypeRegistry::AddModule("orvane.client.dialogs", &Dialogs::RegisterDialogTypes);
        TypeRegistry::AddModule("orvane.client.skills", &RegisterSkillTypes);
        TypeRegistry::AddModule("orvane.client.class_progress", &ClassProgress::RegisterClassProgressTypes);
        Register<SkillButtonsHost>();
        // Both states have to exist before a test dispatches events to them or ShowButtons takes a
        // snapshot.
        store->Dispatch(InitializeState(MakeRef<SkillAimState>()));
        store->Dispatch(InitializeState(MakeRef<State::PlayerClassState>()));
    }

    // The JSON needs an entry for class "1". The skill slots are filled separately below, so they
    // stay whirlwind and charge whatever StartSkills says.
    void ShowButtons(std::string_view classJson) {
        // The CanvasGroup on the host is what the locking test switches off to make the buttons
        // stop taking input.
        host = ShowWidget<SkillButtonsHost>(R"(<SkillButtonsHost name="Host" UICanvas.order="1" buttons="SkillButtons"
                                                                 with="CanvasGroup">
                                                 <Use from="ui/skills/skill_buttons"/>
                                               </SkillButtonsHost>)");
        SkillButtonsCurrentState& state = host->Buttons;
        state.IsActive = true;
        state.ClassId = Warden;
        state.FractionVisualEntry = &fractions->Get(Core::FractionId(1));
        state.MainCamera = &host->Owner().GetTransform();
        state.PlayerClassState = store->GetSnapshot<State::PlayerClassState>();
        state.ClassRegistry = Testing::MakeRegistry<Rules::ClassConfigRegistry>(classJson);
        // Whirlwind on the first button cannot be aimed and charge on the second can; the tests
        // rely on this difference.
        state.SkillRegistry = Testing::MakeRegistry<Rules::SkillRegistry>(
            R"({"whirlwind": {"IsAimable": false}, "charge": {"IsAimable": true}, "bulwark": {}})");
        state.SkillVisualRegistry = Testing::MakeRegistry<Battle::SkillVisualRegistry>(R"({
            "whirlwind": {"IconPath": "icons/skills/whirlwind"}, "charge": {"IconPath": "icons/skills/charge"},
            "bulwark": {"IconPath": "icons/skills/bulwark"}})");
        state.WeaponRegistry = MakeRef<Rules::WeaponRegistry>();
        // A press counts as long after 0.3 seconds. Tests hold for 0.5 or 0.6 to pass that limit,
        // and let no time run between press and release for a quick tap.
        state.UIGeneralRegistry = Testing::MakeSingletonRegistry<Battle::UIGeneralRegistry>(R"({"LongTapDelay": 0.3})");
        state.ClassVisualRegistry = MakeRef<Battle::ClassVisualRegistry>();
        state.FractionVisualRegistry = fractions;
        state.MulticlassVisualRegistry = MakeRef<Rules::MulticlassVisualRegistry>();
        state.UnitSkillsState.Count = 2;
        state.UnitSkillsState[0] = {.Id = IdOf<SkillId>("whirlwind"), .Source = Battle::SkillSource::Class};
        state.UnitSkillsState[1] = {.Id = IdOf<SkillId>("charge"), .Source = Battle::SkillSource::Class};
        host->Refresh();
        StepFrame();
    }

    // Takes a path below the SkillButtons object, such as "Skill1/Press". A wrong path throws with
    // its name, so it cannot be mistaken for a hidden object.
    SceneObject& At(std::string_view path) const {
        const Handle<SceneObject> found = host->Owner().FindChild(std::string("SkillButtons/") + std::string(path));
        if (!found) {
            throw KeyNotFoundException("No {0} among the skill buttons", path);
        }
        return *found;
    }
    // Also false when the object itself is active but one of its parents is not.
    bool Shown(std::string_view path) const { return At(path).IsActiveInHierarchy(); }

    // Returns a reference into the store. Copy the value if it is needed after a later event, as
    // the click helper does.
    const SkillAimState& Aim() const { return *store->Get<SkillAimState>(); }

    // The button state keeps a plain pointer to an entry of this registry, so the fixture holds
    // the registry for as long as the test runs.
    Ref<Battle::FractionVisualRegistry> fractions = Testing::MakeRegistry<Battle::FractionVisualRegistry>(
        R"({"1": {"Color": "#f0b84a", "SkillBorderColor": "#ffe08a"}})");
    Handle<SkillButtonsHost> host;
};

constexpr std::string_view TwoSkills = R"({"1": {"UnitParameters": {"Fraction": "1"},
                                                 "StartSkills": ["whirlwind", "charge"]}})";

TEST_F(SkillButtons, AClassOfTwoSkillsLeavesTheThirdButtonLockedAndTheWeaponButtonsEmpty) {
    ShowButtons(TwoSkills);
    EXPECT_TRUE(Shown("Skill1/Usable"));
    EXPECT_TRUE(Shown("Skill2/Usable"));
    EXPECT_FALSE(Shown("Skill3/Usable"));
    EXPECT_TRUE(Shown("Skill3/Empty"));
    EXPECT_TRUE(Shown("Skill3/MulticlassLock"));
    // Both filled slots have the class as their source, which leaves nothing for the weapon
    // buttons. An empty weapon button shows no multiclass lock, unlike the third class button.
    EXPECT_TRUE(Shown("WeaponSkill1/Empty"));
    EXPECT_FALSE(Shown("WeaponSkill1/MulticlassLock"));
    Testing::Picture::Take("skill_buttons");
}

TEST_F(SkillButtons, AStoredSelectionComesFirstAndIsCompletedByPosition) {
    store->Dispatch(State::PlayerClassOpenedEvent{.ClassId = Warden});
    store->Dispatch(State::PlayerSelectedClassSkillChangedEvent{
        .ClassId = Warden, .Index = 0, .SkillId = IdOf<SkillId>("bulwark")});
    const auto classes = Testing::MakeRegistry<Rules::ClassConfigRegistry>(
        R"({"1": {"StartSkills": ["whirlwind", "charge", "bulwark"]}})");
    const std::vector<SkillId> skills =
        SkillButtonsUIComponent::ClassSkills(classes->Get(Warden), *store->Get<State::PlayerClassState>(), Warden);
    // The stored choice fills index 0, and the other places come from StartSkills at the same
    // index: charge at 1 and bulwark at 2. Bulwark therefore appears twice and whirlwind drops
    // out; duplicates are not removed.
    EXPECT_EQ(skills,
              (std::vector<SkillId>{IdOf<SkillId>("bulwark"), IdOf<SkillId>("charge"), IdOf<SkillId>("bulwark")}));
}

TEST_F(SkillButtons, ATapCastsAtOnceAndOneReleasedOutsideIsCancelled) {
    ShowButtons(TwoSkills);
    Testing::Player::Tap(At("Skill1/Press"));
    StepFrame();
    ASSERT_EQ(host->Releases.size(), 1u);
    EXPECT_EQ(host->Releases[0], std::make_pair(IdOf<SkillId>("whirlwind"), false));
    EXPECT_FALSE(Aim().IsPressed);

    Testing::Player::Press(At("Skill1/Press"));
    // The pointer leaves the button before it is let go. Whirlwind cannot be aimed, so the
    // movement turns the release into a cancel.
    Testing::Player::Move(Vector2(400, 500), 3);
    Testing::Player::Release();
    ASSERT_EQ(host->Releases.size(), 2u);
    EXPECT_TRUE(host->Releases[1].second);
}

// The mouse works as a finger: a click casts, and a press held and dragged aims where the mouse went.
TEST_F(SkillButtons, TheMouseTapsAndAimsAsAFingerDoes) {
    ShowButtons(TwoSkills);
    const auto click = [this](const Vector2& at, double held, const Vector2& dragged) {
        Testing::Player::Hover(at);
        Input::Feed::PressKey(Input::Key::MouseLeft);
        StepSeconds(held);
        for (int step = 1; step <= 6; ++step) {
            // The cast to float matters: with whole numbers step / 6 would be 0 until the last
            // step. A drag of -160 moves by about 27 at a time and ends exactly at the full
            // distance.
            Testing::Player::Hover(at + dragged * (static_cast<float>(step) / 6));
        }
        // Copied before the button goes up, because the release writes to the aim state again.
        const SkillAimState aimed = Aim();
        Input::Feed::ReleaseKey(Input::Key::MouseLeft);
        StepFrame();
        StepFrame();
        return aimed;
    };
    click(Testing::Player::Spot(At("Skill1/Press")).Point, 0, {});
    ASSERT_EQ(host->Releases.size(), 1u);
    EXPECT_EQ(host->Releases[0], std::make_pair(IdOf<SkillId>("whirlwind"), false));

    const SkillAimState aimed = click(Testing::Player::Spot(At("Skill2/Press")).Point, 0.5, Vector2(-160, 0));
    EXPECT_TRUE(aimed.IsAiming);
    EXPECT_LT(aimed.Direction.x, -0.5f) << fmt::format("{0}", aimed.Direction);
    ASSERT_EQ(host->Releases.size(), 2u);
    // The pointer ends 160 to the side of where it was pressed, yet the release is no cancel,
    // because an aimed skill is cast by dragging away.
    EXPECT_EQ(host->Releases[1], std::make_pair(IdOf<SkillId>("charge"), false));
}

TEST_F(SkillButtons, ALongPressOnAnAimableSkillOpensTheStickAndAimsTheCast) {
    ShowButtons(TwoSkills);
    const Vector2 button = Testing::Player::Spot(At("Skill2/Press")).Point;
    Testing::Player::Press(button);
    // Passes the 0.3 second limit without moving, so the stick has to open from the holding time
    // alone.
    StepSeconds(0.5);
    EXPECT_TRUE(Shown("AimStick"));
    EXPECT_TRUE(Aim().IsPressed);
    Testing::Player::Move(button + Vector2(-160, 40), 6);
    EXPECT_TRUE(Aim().IsAiming);
    Testing::Picture::Take("skill_buttons_aiming");
    Testing::Player::Release();
    StepFrame();
    ASSERT_EQ(host->Releases.size(), 1u);
    EXPECT_EQ(host->Releases[0], std::make_pair(IdOf<SkillId>("charge"), false));
    EXPECT_FALSE(Shown("AimStick"));

    // A skill that cannot be aimed is cast on release however long it was held.
    Testing::Player::Hold(At("Skill1/Press"), 0.6);
    EXPECT_FALSE(Shown("AimStick"));
    ASSERT_EQ(host->Releases.size(), 2u);
    EXPECT_FALSE(host->Releases[1].second);
}

// A skill that was held when the last battle's buttons went stays pressed in the aim state until something lets it go.
// The first press of it on the new buttons still aims from where the finger went down, as every later one does.
TEST_F(SkillButtons, AnAimLeftPressedBeforeTheButtonsCameDoesNotSteerTheFirstPress) {
    // Sent before ShowButtons, so the very first state the new buttons receive already has charge
    // pressed.
    store->Dispatch(SkillAimSelectionChangedEvent{.IsPressed = true, .SelectedSkill = IdOf<SkillId>("charge")});
    ShowButtons(TwoSkills);
    const Vector2 button = Testing::Player::Spot(At("Skill2/Press")).Point;
    const auto aimLeft = [&] {
        Testing::Player::Press(button);
        StepSeconds(0.5);
        Testing::Player::Move(button + Vector2(-160, 40), 6);
        // Read while the finger is still down, so it is the direction of the drag and not what the
        // release leaves behind.
        const Vector2 direction = Aim().Direction;
        Testing::Player::Release();
        StepFrame();
        return direction;
    };
    const Vector2 first = aimLeft();
    const Vector2 second = aimLeft();
    EXPECT_LT(Distance(first, second), 0.01f) << fmt::format("{0} against {1}", first, second);
    // Two zero directions would also be equal, so this makes sure that the gesture aimed to the
    // left at all.
    EXPECT_LT(second.x, 0);
}

// A screen that opens over the battle screen locks its buttons. A skill held down long enough to aim when that happens
// is still let go, and the next quick tap on it is a tap again, cast at once without the stick.
TEST_F(SkillButtons, ASkillAimedWhenTheButtonsLockIsLetGoAndTheNextTapDoesNotAim) {
    ShowButtons(TwoSkills);
    const auto lock = [this](bool locked) {
        // The frame that follows lets the buttons notice the change before the test goes on.
        host->Owner().GetComponent<Canvas::CanvasGroup>()->SetInteractable(!locked);
        StepFrame();
    };
    Testing::Player::Press(At("Skill2/Press"));
    StepSeconds(0.5);
    ASSERT_TRUE(Shown("AimStick"));
    // The finger is still down here, and it is lifted while the buttons take no input. That
    // release must still reach the host exactly once.
    lock(true);
    Testing::Player::Release();
    lock(false);
    ASSERT_EQ(host->Releases.size(), 1u) << "the release of the aimed skill was lost";
    EXPECT_FALSE(Aim().IsPressed);
    EXPECT_FALSE(Shown("AimStick"));

    Testing::Player::Press(At("Skill2/Press"));
    // No time has passed since this press, so an open stick could only come from the earlier,
    // interrupted one.
    EXPECT_FALSE(Shown("AimStick")) << "a fresh press aims at once";
    Testing::Player::Release();
    StepFrame();
    ASSERT_EQ(host->Releases.size(), 2u);
    EXPECT_EQ(host->Releases[1], std::make_pair(IdOf<SkillId>("charge"), false));
    EXPECT_FALSE(Aim().IsAiming) << "the tap was cast as an aimed skill";
}

// The battle screen shows a blocked skill's reason instead of pressing it, so a long press on it comes while no skill
// is selected at all.
TEST_F(SkillButtons, ALongPressOnABlockedSkillBeforeAnySelectionOpensNothing) {
    ShowButtons(TwoSkills);
    host->Blocked = {IdOf<SkillId>("charge")};
    Testing::Player::Hold(At("Skill2/Press"), 0.6);
    EXPECT_FALSE(Shown("AimStick"));
    // Down ignored the press, so Up finds nothing pressed and records nothing, even though the
    // finger was lifted.
    EXPECT_TRUE(host->Releases.empty());
    EXPECT_EQ(Aim().SelectedSkill, SkillId());
}

TEST_F(SkillButtons, KeysPressTheButtons) {
    ShowButtons(TwoSkills);
    Testing::Player::HitKey(Input::Key::Digit1);
    StepFrame();
    // The key goes through the same press and release callbacks as a finger, so it leaves an entry
    // for the skill on the first button.
    ASSERT_EQ(host->Releases.size(), 1u);
    EXPECT_EQ(host->Releases[0].first, IdOf<SkillId>("whirlwind"));
}

} // namespace
} // namespace Orvane::Client::Skills
