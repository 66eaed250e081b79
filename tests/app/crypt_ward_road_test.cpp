#include <array>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/road.h"
#include "client/item_widgets/interaction_cost.h"
#include "client/tutorial/location_tutorials/tutorial_step_triggers.h"
#include "configuration/core/location_constant.h"
#include "core/ids/id_of_name.h"
#include "platform/canvas/shown_box.h"
#include "platform/render/screen.h"
#include "platform/scene/component_search.h"
#include "platform/scene/scene.h"
#include "state/tutorial/tutorial_state.h"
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

} // namespace
} // namespace Orvane::App
