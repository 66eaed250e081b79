#include <algorithm>
#include <array>
#include <deque>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "battle/client/skill/skill_aim_state.h"
#include "battle/render/hud/camera/main_camera.h"
#include "battle/render/hud/lookup/player/player_states.h"
#include "client/battle_hud/battle_screens_fixture.h"
#include "client/battle_hud/hud_root.h"
#include "client/minimap/minimap_icons_ui.h"
#include "model/battle/player_input_events.h"
#include "model/battle/player_input_state.h"
#include "model/popups/popup_state.h"
#include "model/popups/text_popup_state.h"
#include "model/screens/screen_state.h"
#include "platform/canvas/canvas_group.h"
#include "platform/render/screen.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "rules/classes/class_config_registry.h"
#include "state/classes/player_class_state.h"
#include "state/inventory/player_inventory_state.h"
#include "support/canvas/player.h"
#include "support/configuration/texts.h"
#include "support/container/heard.h"
#include "support/render/stage.h"

namespace Orvane::Client::HUD {
namespace {

// Every control of the battle screen that a player taps: a bubble over one of them hides what the player reaches for.
std::vector<Ref<SceneObject>> HudControls(const SceneObject& hud) {
    std::vector<Ref<SceneObject>> controls;
    for (const std::string_view path : {"Status", "Experience", "ClassButton", "Minimap", "Joystick/Base",
                                        "ActiveWeapon", "ActivePocketSlot", "Interaction", "QuickSlots"}) {
        controls.push_back(hud.FindChild(path).Lock());
    }
    for (const std::string_view row : {"Buttons", "SkillButtons"}) {
        const auto children = hud.FindChild(row)->Children();
        controls.insert(controls.end(), children.begin(), children.end());
    }
    return controls;
}

std::uint32_t PotionsIn(const State::PlayerInventoryState& inventory) {
    const State::Slot& slot = inventory.Preset.Items[State::SlotIdOf(State::PresetSlot::Pocket1)];
    return slot ? slot->Count : 0;
}

// A tap on the first quick slot drinks one potion. While the potions cool down the slot shows its sweep over the potion
// and a tap drinks nothing; once the cooldown is over the sweep goes and a tap drinks again.
TEST_F(BattleScreens, AQuickSlotThatCoolsDownShowsItAndDrinksNothing) {
    ShowScreens();
    const SceneObject& slot = Named("Slot1");
    const auto potions = [this] { return PotionsIn(*store->Get<State::PlayerInventoryState>()); };
    const auto isCooling = [&] { return slot.FindChild("Cooldown")->IsActiveInHierarchy(); };
    ASSERT_TRUE(slot.FindChild("Item")->IsActiveInHierarchy()) << "the potion is not in its slot";
    EXPECT_FALSE(isCooling());
    EXPECT_TRUE(Named("Slot3").FindChild("Lock")->IsActiveInHierarchy()) << "a belt of two has no third slot";

    Clock().BattleTime = 100;
    Testing::Player::Tap(*slot.FindChild("Press"));
    StepFrames(2);
    ASSERT_EQ(potions(), 2u);

    CoolConsumablesUntil(105);
    StepFrames(2);
    EXPECT_TRUE(isCooling());
    EXPECT_TRUE(slot.FindChild("Item")->IsActiveInHierarchy()) << "the potion hides under its cooldown";
    Testing::Player::Tap(*slot.FindChild("Press"));
    StepFrames(2);
    EXPECT_EQ(potions(), 2u) << "a potion was drunk while they cool down";

    Clock().BattleTime = 105;
    StepFrames(2);
    EXPECT_FALSE(isCooling());
    Testing::Player::Tap(*slot.FindChild("Press"));
    StepFrames(2);
    EXPECT_EQ(potions(), 1u);

    // The last potion drunk, the slot is empty; a tap is refused aloud and says where potions are put in.
    Clock().BattleTime = 110;
    StepFrames(2);
    Testing::Player::Tap(*slot.FindChild("Press"));
    StepFrames(2);
    ASSERT_EQ(potions(), 0u);
    EXPECT_FALSE(slot.FindChild("Item")->IsActiveInHierarchy());
    const auto refusals = Add<Testing::Heard<Model::ActionUnavailableSoundEvent>>();
    Clock().BattleTime = 115;
    Testing::Player::Tap(*slot.FindChild("Press"));
    StepFrames(2);
    EXPECT_EQ(refusals->Events.size(), 1u) << "an empty slot took the tap in silence";
    const std::deque<Model::PopupMessage>& notes = store->Get<Model::PopupState>()->MessagesQueue;
    EXPECT_TRUE(std::ranges::any_of(notes, [](const Model::PopupMessage& note) {
        return note.Message == "This quick slot is empty: drag a potion onto it in the loadout";
    })) << "nothing tells the player why no potion was drunk";
}

// The warden's third skill opens at class rank 2. At rank 1 its button wears the rank badge; a press plays the refusal
// and says at which rank the skill opens, with the badge in the bubble, and casts nothing. The other skills cast.
TEST_F(BattleScreens, ARankLockedSkillSaysWhenItOpensAndCastsNothing) {
    store->Dispatch(InitializeState::Of<Battle::SkillAimState>());
    Render::Screen::SetSize(1920, 1080);
    ShowTextPopups();
    ShowScreens();
    const SceneObject& locked = Named("Skill3");
    EXPECT_TRUE(locked.FindChild("RankLock")->IsActiveInHierarchy());
    EXPECT_TRUE(locked.FindChild("Locked")->IsActiveInHierarchy()) << "the skill's own picture shows under the badge";
    EXPECT_FALSE(Named("Skill1").FindChild("RankLock")->IsActiveInHierarchy());
    const auto refusals = Add<Testing::Heard<Model::SkillUnavailableSoundEvent>>();
    const auto aim = [this] { return *store->Get<Battle::SkillAimState>(); };

    Testing::Player::Tap(*locked.FindChild("Press"));
    StepFrames(2);
    EXPECT_EQ(refusals->Events.size(), 1u);
    EXPECT_TRUE(Testing::Player::FindText("Opens at class rank 2"));
    const Model::RequiredRankInfo& rank = store->Get<Model::TextPopupState>()->RequiredRank;
    EXPECT_TRUE(rank.IsActive);
    EXPECT_EQ(rank.Rank, 2);
    EXPECT_EQ(aim().SelectedSkill, Core::SkillId()) << "the locked skill was aimed or cast";
    EXPECT_FALSE(aim().IsPressed);
    StepSeconds(0.3);
    Picture::Take("hud_skill_rank_locked");

    Testing::Player::Tap(*Named("Skill1").FindChild("Press"));
    StepFrames(2);
    EXPECT_EQ(aim().SelectedSkill, Core::IdOf<Core::SkillId>("whirlwind"));
    EXPECT_FALSE(aim().IsPressed);
    EXPECT_FALSE(aim().IsCanceled);
    EXPECT_EQ(refusals->Events.size(), 1u);
}

// Why a tap on a skill does nothing stands clear of every control of the HUD, whichever skill was tapped and at both
// shapes of the screen: above the lowest skill stand the others, and a bubble over them hides what the player reaches
// for next.
TEST_F(BattleScreens, ASkillsRefusalCoversNoOtherControl) {
    store->Dispatch(InitializeState::Of<Battle::SkillAimState>());
    ShowTextPopups();
    ShowScreens();
    Clock().BattleTime = 100;
    CoolSkillUntil(0, 200);
    CoolSkillUntil(1, 200);
    StepFrames(2);
    const std::vector<Ref<SceneObject>> controls = HudControls(*Named("BattleHud").FindChild("Root"));
    const std::array bubble{Named("TextPopup").FindChild("BubbleView/Bubble").Lock()};
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(2);
        // Where the player's unit fights: the middle of the screen round its feet, a little above the centre, as far
        // as a foe beside it or a big one in front of it reaches.
        const float height = 1080;
        const Rect fight{(static_cast<float>(width) - 0.8f * height) / 2, 0.22f * height, 0.8f * height,
                         0.58f * height};
        for (const auto& [skill, said] : {std::pair("Skill1", "Not ready yet"), std::pair("Skill2", "Not ready yet"),
                                          std::pair("Skill3", "Opens at class rank 2")}) {
            SCOPED_TRACE(fmt::format("{} at {}", skill, width));
            Testing::Player::Tap(*Named(skill).FindChild("Press"));
            StepSeconds(0.3);
            ASSERT_TRUE(Testing::Player::FindText(said));
            EXPECT_THAT(Testing::Player::FindCoverings(bubble, controls), testing::IsEmpty());
            EXPECT_THAT(Testing::Player::FindTextFaults(Named("TextPopup")), testing::IsEmpty());
            const Rect place = Testing::Player::ScreenRectOf(*bubble[0]);
            EXPECT_FALSE(place.Overlaps(fight)) << fmt::format("the bubble at {} {} {}x{} lies over the fight", place.X,
                                                               place.Y, place.Width, place.Height);
            Picture::Take(fmt::format("hud_skill_refused_{}_{}", skill, width));
            StepSeconds(3);
        }
    }
}

// A note that slides down past what it keeps off, here a panel from the middle of the screen down to the foot's
// controls, as the things of a received page and its invitation to tap on reach, comes to no control of the battle on
// its way: it keeps off them as off a window's words, at both shapes of the screen, and is still read.
TEST_F(BattleScreens, ANoteSlidDownPastAPanelLiesOnNoControl) {
    Show(R"(<UICanvas name="Notes" order="70"><Use from="ui/popups/message_popup"/></UICanvas>)");
    Show(R"(<UICanvas name="Instruction" order="50">
              <Image name="Panel" anchor="Center" size="900 548" at="0 -94" with="NoticeKeepOut"/>
            </UICanvas>)");
    ShowScreens();
    // The interact button stands where it would be while it is hidden: only what it shows counts.
    const SceneObject& hud = *Named("BattleHud").FindChild("Root");
    std::vector<Ref<SceneObject>> controls = HudControls(hud);
    std::erase_if(controls, [](const Ref<SceneObject>& control) { return control->Name() == "Interaction"; });
    controls.push_back(hud.FindChild("Interaction/View").Lock());
    const SceneObject& view = *Named("Notes").FindChild("MessagePopup/View");
    const std::array note{view.FindChild("Popup").Lock()};
    for (const int width : {1920, 2400}) {
        SCOPED_TRACE(fmt::format("at {}", width));
        Render::Screen::SetSize(width, 1080);
        StepFrames(2);
        store->Dispatch(Model::PopupMessageAddedEvent{
            .Message = {Model::MessagePopupPosition::Default, "This quick slot is empty: drag a potion onto it"}});
        StepSeconds(1.2); // the note has slid to its new place
        ASSERT_TRUE(note[0]->IsActiveInHierarchy());
        EXPECT_GT(view.GetComponent<Canvas::CanvasGroup>()->Alpha(), 0.0f) << "the note went";
        const Rect placed = Testing::Player::ScreenRectOf(*note[0]);
        EXPECT_FALSE(placed.Overlaps(Testing::Player::ScreenRectOf(Named("Panel")))) << "the note lies on the panel";
        EXPECT_THAT(Testing::Player::FindCoverings(note, controls), testing::IsEmpty());
        Picture::Take(fmt::format("hud_note_slid_{}", width));
        StepSeconds(10);
    }
}

// A screen that opens under a held skill blocks the input and cancels the skill, as the battle's input controller does.
// Whether the finger comes up under the screen or after it has closed, the cancelled skill is not cast; the next tap
// casts again.
TEST_F(BattleScreens, ASkillHeldWhenAScreenOpensIsCancelledAndItsReleaseCastsNothing) {
    store->Dispatch(InitializeState::Of<Battle::SkillAimState>());
    ShowScreens();
    const auto aim = [this] { return *store->Get<Battle::SkillAimState>(); };
    const auto openScreen = [this](bool open) {
        store->Dispatch(
            Model::ActiveScreenChangedEvent{.ActiveScreen = open ? Rules::ScreenType::Preset : Rules::ScreenType::None},
            Model::PlayerInputBlockedEvent{.IsBlocked = open});
        const Ref<Battle::SkillAimState> held = store->Get<Battle::SkillAimState>();
        if (open && Battle::IsSkillPressed(held.Get())) {
            Battle::ResetSkillAimState(*held, *store);
        }
        StepFrames(2);
    };
    const SceneObject& skill = *Named("Skill1").FindChild("Press");
    for (const bool underTheScreen : {true, false}) {
        SCOPED_TRACE(underTheScreen ? "let go under the screen" : "let go after it closed");
        Testing::Player::Press(skill);
        StepFrames(2);
        ASSERT_TRUE(aim().IsPressed);
        openScreen(true);
        if (underTheScreen) {
            Testing::Player::Release();
        }
        openScreen(false);
        if (!underTheScreen) {
            Testing::Player::Release();
        }
        StepFrames(2);
        EXPECT_FALSE(aim().IsPressed);
        EXPECT_TRUE(aim().IsCanceled) << "the cancelled skill was cast";

        Testing::Player::Tap(skill);
        StepFrames(2);
        EXPECT_EQ(aim().SelectedSkill, Core::IdOf<Core::SkillId>("whirlwind"));
        EXPECT_FALSE(aim().IsPressed);
        EXPECT_FALSE(aim().IsCanceled) << "the next tap cast nothing";
    }
}

// A class whose second weapon comes at rank 2: the slot shows the bow under the rank badge, and a tap says at which
// rank the slot opens instead of swapping, where the skills say why they refuse, clear of every control at both shapes
// of the screen: above the slot stand the weapon skills.
TEST_F(BattleScreens, ARankLockedSecondWeaponSaysWhenItOpensInsteadOfSwapping) {
    group->Undefine(group->Cast<Rules::ClassConfigRegistry>());
    group->Define(MakeRegistry<Rules::ClassConfigRegistry>(R"({"warden": {"LevelConfig": "warden",
        "UnitParameters": {"Role": "defender", "Fraction": "wardens"}, "StartSkills": ["whirlwind", "charge"],
        "StartPresetSlots": ["Weapon", "Belt", "Pocket1", "Pocket2"],
        "ClassRanksParameters": [{"Rank": 1}, {"Rank": 2, "UnlockPresetSlots": ["Weapon2"]}]}})"));
    Render::Screen::SetSize(1920, 1080);
    ShowTextPopups();
    ShowScreens();
    const SceneObject& pocket = Named("ActivePocketSlot");
    EXPECT_TRUE(pocket.FindChild("RankLock")->IsActiveInHierarchy());
    EXPECT_TRUE(pocket.FindChild("Weapon")->IsActiveInHierarchy()) << "the bow is not under the badge";
    const auto swaps = Add<Testing::Heard<Model::WeaponSwapEvent>>();
    const auto refusals = Add<Testing::Heard<Model::SkillUnavailableSoundEvent>>();

    Testing::Player::Tap(pocket);
    StepFrames(2);
    EXPECT_TRUE(swaps->Events.empty()) << "a locked slot swapped the weapons";
    EXPECT_EQ(refusals->Events.size(), 1u);
    EXPECT_TRUE(Testing::Player::FindText("A second weapon comes at class rank 2"));
    EXPECT_EQ(store->Get<Model::TextPopupState>()->RequiredRank.Rank, 2);
    StepSeconds(0.3);
    Picture::Take("hud_weapon_rank_locked");

    const std::vector<Ref<SceneObject>> controls = HudControls(*Named("BattleHud").FindChild("Root"));
    const std::array bubble{Named("TextPopup").FindChild("BubbleView/Bubble").Lock()};
    for (const int width : {1920, 2400}) {
        SCOPED_TRACE(fmt::format("at {}", width));
        StepSeconds(3);
        Render::Screen::SetSize(width, 1080);
        StepFrames(2);
        Testing::Player::Tap(pocket);
        StepSeconds(0.3);
        ASSERT_TRUE(Testing::Player::FindText("A second weapon comes at class rank 2"));
        EXPECT_THAT(Testing::Player::FindCoverings(bubble, controls), testing::IsEmpty());
        EXPECT_THAT(Testing::Player::FindTextFaults(Named("TextPopup")), testing::IsEmpty());
        Picture::Take(fmt::format("hud_weapon_rank_locked_{}", width));
    }
}

// The open slot of the warden swaps with a tap.
TEST_F(BattleScreens, TheSecondWeaponSwapsWithATap) {
    ShowScreens();
    EXPECT_FALSE(Named("ActivePocketSlot").FindChild("RankLock")->IsActiveInHierarchy());
    const auto swaps = Add<Testing::Heard<Model::WeaponSwapEvent>>();
    Testing::Player::Tap(Named("ActivePocketSlot"));
    StepFrames(2);
    EXPECT_EQ(swaps->Events.size(), 1u);
}

// Fallen, the player attacks nothing, though the battle leaves the last target standing: the target panel empties,
// and names the target again once the player is up.
TEST_F(BattleScreens, ADeadPlayersTargetPanelIsEmptyUntilThePlayerRises) {
    ShowScreens();
    Target(Skeleton);
    StepFrames(2);
    const Canvas::CanvasGroup& panel = Get<Canvas::CanvasGroup>("Target");
    ASSERT_EQ(panel.Alpha(), 1);
    Die();
    StepFrames(2);
    EXPECT_EQ(panel.Alpha(), 0) << "a dead player still names a target";
    SetUnit(Ann, {.Name = "Ann", .Level = 3, .Health = 1000, .MaxHealth = 1000});
    StepFrames(2);
    EXPECT_EQ(panel.Alpha(), 1);
}

} // namespace
} // namespace Orvane::Client::HUD
