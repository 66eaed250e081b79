#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/road.h"
#include "client/battle_hud/hud_root.h"
#include "client/item_widgets/interaction_cost.h"
#include "client/tutorial/location_tutorials/tutorial_step_triggers.h"
#include "configuration/core/location_constant.h"
#include "core/ids/id_of_name.h"
#include "platform/canvas/shown_box.h"
#include "platform/ecs/local_transform.h"
#include "platform/input/key.h"
#include "platform/render/screen.h"
#include "platform/scene/component_search.h"
#include "platform/scene/scene.h"
#include "state/tutorial/tutorial_state.h"
#include "support/canvas/player.h"
#include "support/render/picture.h"
#include "ui/layout/label_keep_out.h"

// Each test of this file is a CTest entry of its own

namespace Orvane::App {
namespace {

const Core::LocationId Crypt = Core::IdOf<Core::LocationId>("hollow_crypt");

// A player past the start tutorial in the Hollow Crypt, whose hall holds the cultists' ward.
struct CryptWardRoad : Road {
    static bool Broken() {
        return State::IsStepComplete(*Store()->Get<State::TutorialState>(), State::TutorialStep::GeneratorBroken);
    }

    static bool Shown(std::string_view path) {
        const auto ward = Scenes::FindComponent<Client::Tutorial::TutorialGeneratorZoneTriggerController>();
        const Handle<SceneObject> object = ward ? ward->Owner().FindChild(path) : nullptr;
        return object && object->IsActiveInHierarchy();
    }
};

// Home from the keep, then down into the crypt: the ward hums in the hall until the player walks up to it, when it goes
// dark and is stored as broken. At the next visit it is dark from the start, and nothing is stored again.
TEST_F(CryptWardRoad, TheWardInTheCryptsHallBreaksWhenThePlayerWalksUpToIt) {
    StartInTheKeep();
    CompleteTheTutorial();
    ASSERT_NO_FATAL_FAILURE(GoFromTheKeepToTheCamp());
    ASSERT_NO_FATAL_FAILURE(CollectTheDailyReward());
    ASSERT_NO_FATAL_FAILURE(GoTo(Crypt, "hollow_crypt"));
    EXPECT_TRUE(Shown("Stone/Charged")) << "the ward does not hum in the hall";
    EXPECT_FALSE(Shown("Broken"));
    EXPECT_FALSE(Broken());
    LookAtBothSizes("crypt_ward_charged");

    ASSERT_TRUE(WalkTo({5, 0, -10.5f}, 10)) << "the player did not reach the ward";
    StepFrames(3);
    EXPECT_TRUE(Broken()) << "walking up to the ward did not break it";
    EXPECT_FALSE(Shown("Stone/Charged"));
    EXPECT_TRUE(Shown("Broken"));
    Testing::Picture::Take("crypt_ward_broken");

    ASSERT_NO_FATAL_FAILURE(GoTo(Configuration::LocationConstant::HomeLocationId, "lantern_camp"));
    ASSERT_NO_FATAL_FAILURE(GoTo(Crypt, "hollow_crypt"));
    EXPECT_FALSE(Shown("Stone")) << "the broken ward hums again";
    EXPECT_TRUE(Shown("Broken"));
}

// On the crypt's arrival the ore vault stands by the right edge of the view, and the lever that takes a key by the top:
// the price of each, the items held against those it takes, makes way for the HUD's panels and stands whole on the
// screen, at both its shapes. The lever stands by the skeleton that the player faces, and its count keeps off the
// target panel too, where it would read as the skeleton's.
TEST_F(CryptWardRoad, ThePricesOverTheVaultAndTheLeverStayClearOfTheHUD) {
    StartInTheKeep();
    CompleteTheTutorial();
    ASSERT_NO_FATAL_FAILURE(GoFromTheKeepToTheCamp());
    ASSERT_NO_FATAL_FAILURE(CollectTheDailyReward());
    ASSERT_NO_FATAL_FAILURE(GoTo(Crypt, "hollow_crypt"));
    std::vector<Rect> controls;
    std::vector<Rect> target;
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        StepSeconds(1);
        UI::LabelKeepOut::ShownRects(controls);
        UI::PriceKeepOut::ShownRects(target);
        EXPECT_EQ(target.size(), 1U) << "the target panel is not shown at " << width;
        controls.insert(controls.end(), target.begin(), target.end());
        int shown = 0;
        for (const Handle<Component>& found :
             Scenes::FindComponents(TypeId<Client::ItemWidgets::InteractionCostUIComponent>())) {
            const Rect box = Canvas::ShownBoxOnScreen(std::array{Handle<SceneObject>(&found->Owner())});
            if (box.IsEmpty()) {
                continue;
            }
            ++shown;
            for (const Rect& control : controls) {
                EXPECT_FALSE(box.Overlaps(control))
                    << "a price at " << box.X << ", " << box.Y << " lies under the control " << control.X << ", "
                    << control.Y << " at " << width;
            }
            EXPECT_TRUE(box.X >= 0 && box.X + box.Width <= static_cast<float>(width) && box.Y >= 0 &&
                        box.Y + box.Height <= 1080)
                << "a price at " << box.X << ", " << box.Y << " leaves the screen at " << width;
        }
        EXPECT_EQ(shown, 2) << "the vault's and the lever's prices at " << width;
        Testing::Picture::Take(fmt::format("crypt_prices_{}", width));
    }
    Render::Screen::SetSize(1920, 1080);
}

// About the crypt's arrival the ore vault stands by the right edge of the view, under the quick slots and beside the
// skill buttons, and the lever by the player's panel: wherever the player stands round there, at both shapes of the
// screen, neither price lies on a control, and each stands clear of them, where it would read as a control's own
// caption: tucked under the quick slots, the vault's read as a fifth slot.
TEST_F(CryptWardRoad, ThePricesStandClearOfTheControlsRoundTheArrival) {
    StartInTheKeep();
    CompleteTheTutorial();
    ASSERT_NO_FATAL_FAILURE(GoFromTheKeepToTheCamp());
    ASSERT_NO_FATAL_FAILURE(CollectTheDailyReward());
    ASSERT_NO_FATAL_FAILURE(GoTo(Crypt, "hollow_crypt"));
    const Vector3 arrival = PlayerPosition();
    constexpr float Clear = 16;
    std::vector<Rect> controls;
    std::vector<std::string> crossed;
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        for (float east = -2; east <= 2; east += 1) {
            for (float north = -2; north <= 2; north += 1) {
                WalkTo(arrival + Vector3{east, 0, north}, 3);
                StepFrames(2);
                UI::LabelKeepOut::ShownRects(controls);
                for (const Handle<Component>& found :
                     Scenes::FindComponents(TypeId<Client::ItemWidgets::InteractionCostUIComponent>())) {
                    const Rect box = Canvas::ShownBoxOnScreen(std::array{Handle<SceneObject>(&found->Owner())});
                    if (box.IsEmpty() || !Testing::Player::IsSeen(found->Owner())) {
                        continue;
                    }
                    for (const Rect& control : controls) {
                        const Rect around{control.X - Clear, control.Y - Clear, control.Width + 2 * Clear,
                                          control.Height + 2 * Clear};
                        if (box.Overlaps(around)) {
                            crossed.push_back(fmt::format("standing {0} m east and {1} m north of the arrival at {2}, "
                                                          "a price at {3}, {4} is within {5} px of the control at "
                                                          "{6}, {7}",
                                                          east, north, width, box.X, box.Y, Clear, control.X,
                                                          control.Y));
                        }
                    }
                }
            }
        }
    }
    EXPECT_THAT(crossed, testing::IsEmpty());
    Render::Screen::SetSize(1920, 1080);
}

// A foe with an effect on it shows the effect in a row under its bar on the target panel: the warden charges the foes
// that it meets on the crypt's arrival until the one targeted is stunned, and the stun's icon stands under the panel,
// clear of the buttons at the top right, whole on the screen and off the foe's own bar, at both shapes of the screen.
TEST_F(CryptWardRoad, TheTargetsEffectsStandUnderItsBarClearOfTheButtons) {
    StartInTheKeep();
    CompleteTheTutorial();
    ASSERT_NO_FATAL_FAILURE(GoFromTheKeepToTheCamp());
    ASSERT_NO_FATAL_FAILURE(CollectTheDailyReward());
    ASSERT_NO_FATAL_FAILURE(GoTo(Crypt, "hollow_crypt"));
    const Handle<SceneObject> panel =
        CurrentBattle()->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>()->Owner().FindChild(
            "Root/TargetPanel/Target");
    ASSERT_TRUE(panel);
    const Handle<SceneObject> row = panel->FindChild("Effects");
    const auto icons = [&] {
        std::vector<Ref<SceneObject>> shown;
        for (const Ref<SceneObject>& icon : row->Children()) {
            if (icon->IsActiveInHierarchy()) {
                shown.push_back(icon);
            }
        }
        return shown;
    };
    // The warden walks up to the nearest foe and charges it once it is in reach, again as the charge comes back.
    const auto nearest = [] {
        const std::vector<Ecs::Entity> foes = LivingEnemies(World());
        return foes.empty() ? Ecs::Entity{} : *std::ranges::min_element(foes, {}, [](Ecs::Entity unit) {
            return glm::length(World().Get<Ecs::LocalTransform>(unit).Position - PlayerPosition());
        });
    };
    for (int tries = 0; tries < 40 && icons().empty(); ++tries) {
        const Ecs::Entity foe = nearest();
        ASSERT_FALSE(foe.IsNull()) << "no foe in the crypt";
        const Vector3 at = World().Get<Ecs::LocalTransform>(foe).Position;
        if (glm::length(at - PlayerPosition()) > 5 || !panel->IsActiveInHierarchy()) {
            WalkTo(at, 0.4);
            continue;
        }
        // The step that asks for the first blow takes the skills' keys until it is struck.
        StrikeWhenTheTutorialAsks();
        Testing::Player::HitKey(Input::Key::Digit2);
        for (int frame = 0; frame < 30 && icons().empty(); ++frame) {
            StepFrames(1);
        }
    }
    ASSERT_FALSE(icons().empty()) << "the charge put no effect on the target that its panel shows";
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(2);
        ASSERT_FALSE(icons().empty()) << "the stun ended before it was looked at at " << width;
        EXPECT_THAT(Testing::Player::FindCoverings(HUDParts(), icons()), testing::IsEmpty()) << width << "x1080";
        const std::vector<Ref<SceneObject>> bar{&*panel->FindChild("Health"), &*panel->FindChild("Name")};
        EXPECT_THAT(Testing::Player::FindCoverings(icons(), bar), testing::IsEmpty()) << width << "x1080";
        for (const Ref<SceneObject>& icon : icons()) {
            const Rect box = Testing::Player::ScreenRectOf(*icon);
            EXPECT_TRUE(box.X >= 0 && box.X + box.Width <= static_cast<float>(width) && box.Y >= 0 &&
                        box.Y + box.Height <= 1080)
                << "an effect at " << box.X << ", " << box.Y << " leaves the screen at " << width;
        }
        Testing::Picture::Take(fmt::format("crypt_target_effects_{}", width));
    }
    Render::Screen::SetSize(1920, 1080);
}

} // namespace
} // namespace Orvane::App
