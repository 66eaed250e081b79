#include <gtest/gtest.h>

#include "client/battle_hud/hud_root.h"
#include "client/loadout/preset_root.h"
#include "core/container/static_group.h"
#include "core/ids/id_of_name.h"
#include "core/store/store.h"
#include "model/screens/screen_state.h"
#include "model/tutorial/active_tutorial_steps_state.h"
#include "platform/base/exception.h"
#include "platform/scene/scene.h"
#include "state/tutorial/tutorial_state.h"
#include "support/canvas/player.h"
#include "support/client_start/tutorial_client.h"
#include "support/render/picture.h"

// Each test of this file is a CTest entry of its own

namespace Orvane::Client::Tutorial {
namespace {

// The real client in the tutorial's keep, where a new warden opens the bag for the first time.
struct SituationalTutorialRoad : Testing::TutorialClient {
    static Ref<IStore> Store() { return StaticGroup::Instance()->Cast<IStore>(); }
    static bool IsActive(std::string_view step) {
        for (const Model::ActiveStep& active : Store()->Get<Model::ActiveTutorialStepsState>()->ActiveSteps) {
            if (active.Id == Core::IdOf<Core::TutorialStepId>(step)) {
                return true;
            }
        }
        return false;
    }
    static bool Viewed() {
        return State::IsTutorialViewed(*Store()->Get<State::TutorialState>(), "inventory_tutorial");
    }
    static Rules::ScreenType Screen() { return Store()->Get<Model::ScreenState>()->ActiveScreen; }

    static void OpenTheBag() {
        Testing::Player::Tap(In<HUD::HUDRootUIComponent>("Root/Buttons/Preset"));
        StepFrames(5);
        ASSERT_EQ(Screen(), Rules::ScreenType::Preset);
    }
};

TEST_F(SituationalTutorialRoad, TheBagExplainsItselfTheFirstTimeItOpensAndNeverAgain) {
    StartInTheKeep();
    EXPECT_FALSE(IsActive("inventory_intro"));
    OpenTheBag();
    EXPECT_TRUE(IsActive("inventory_intro"));
    EXPECT_FALSE(Viewed());
    Testing::Picture::Take("situational_tutorial_bag");

    // The way back is the tutorial's step: pressing it goes back to the fight and ends the tutorial.
    Testing::Player::Tap(In<Loadout::PresetRootUIComponent>("View/Panel/Back/Group/Back"));
    StepFrames(5);
    EXPECT_EQ(Screen(), Rules::ScreenType::None);
    EXPECT_FALSE(IsActive("inventory_intro"));
    EXPECT_TRUE(Viewed()) << "stored as seen";

    OpenTheBag();
    EXPECT_FALSE(IsActive("inventory_intro")) << "a tutorial that has been seen does not run again";
}

} // namespace
} // namespace Orvane::Client::Tutorial
