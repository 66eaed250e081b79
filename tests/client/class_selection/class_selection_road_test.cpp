#include <gtest/gtest.h>

#include "client/start/content_start_activators.h"
#include "configuration/core/location_constant.h"
#include "model/class_selection/class_selection_state.h"
#include "model/match/location_requests.h"
#include "model/screens/notification_state.h"
#include "platform/render/screen.h"
#include "platform/scene/scene.h"
#include "rules/battle/battle_config_registry.h"
#include "state/classes/player_class_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/player/player_state.h"
#include "support/canvas/player.h"
#include "support/client_start/client_start.h"
#include "support/container/heard.h"
#include "support/render/picture.h"

namespace Orvane::Client::ClassSelection {
namespace {

using Testing::Player::Tap;
using Testing::Player::TapText;

// A new player on the real client: from the first scene, by touches alone, to the tutorial's match.
struct ClassSelectionRoad : Testing::ClientStartTest {
    void StartNewPlayer() {
        Start();
        StepUntilFirstScene();
        ASSERT_EQ(Scenes::Active().Name(), "ClassSelection");
        WaitForTheScreen();
    }

    static void WaitForTheScreen() {
        StepUntil([] {
            const Handle<SceneObject> loading = StaticUIActivator::CanvasInstance()->FindChild("LoadingScreen/Root");
            return !loading || !loading->IsActiveInHierarchy();
        });
        StepFrames(10);
    }

    static Model::ClassSelectionState& Selection() { return *Store()->Get<Model::ClassSelectionState>(); }
    // Below the class selection's own object, in the group of its scene.
    using ClientStartTest::Find;
    static Handle<SceneObject> Find(std::string_view path) {
        for (const Handle<SceneObject>& root : Scenes::Active().Roots()) {
            if (root->Name() == "ClassSelectionLogic") {
                const Handle<SceneObject> found = root->FindChild(std::string("ClassSelection/") + std::string(path));
                if (!found) {
                    ADD_FAILURE() << "No object at " << path;
                }
                return found;
            }
        }
        ADD_FAILURE() << "No class selection";
        return {};
    }
};

TEST_F(ClassSelectionRoad, EachClassIsPickedNamedAndSentToTheTutorial) {
    const struct {
        std::string_view Preview;
        std::string_view Class;
        std::string_view Name;
    } classes[] = {
        {"Preview1", "warden", "Warden"}, {"Preview2", "ranger", "Ranger"}, {"Preview3", "mystic", "Mystic"}};
    bool isFirst = true;
    std::size_t index = 0;
    for (const auto& [preview, config, shown] : classes) {
        SCOPED_TRACE(config);
        if (isFirst) {
            StartNewPlayer();
        } else {
            StartAgain();
            StepUntilFirstScene();
            WaitForTheScreen();
        }
        EXPECT_TRUE(Store()->Get<State::PlayerState>()->Name.empty());
        EXPECT_EQ(Selection().SelectedClassId.Value, 0);
        if (isFirst) {
            Testing::Picture::Take("class_selection_start");
        }

        Tap(*Find(std::string("Previews/Areas/") + std::string(preview)));
        StepFrames(30);
        const Core::ClassId classId = Find<Rules::BattleConfigRegistry>()->GetSingleton().StartClasses[index];
        EXPECT_EQ(Selection().SelectedClassId, classId);
        EXPECT_TRUE(Testing::Player::FindText(shown));
        if (isFirst) {
            Testing::Picture::Take("class_selection_details");
        }

        TapText("Continue");
        StepFrames(3);
        EXPECT_EQ(Store()->Get<Model::NotificationState>()->ActiveNotification, Rules::NotificationType::ChangeName);
        if (isFirst) {
            Testing::Picture::Take("class_selection_name");
        }
        const auto requests =
            Spawn<Testing::Heard<Model::LocationMatchMakingRequest>>(StaticUIActivator::CanvasInstance());
        TapText("Confirm");
        StepFrames(3);

        EXPECT_FALSE(Store()->Get<State::PlayerState>()->Name.empty());
        EXPECT_EQ(Store()->Get<State::PlayerClassState>()->CurrentClassId, classId);
        ASSERT_TRUE(requests);
        ASSERT_EQ(requests->Events.size(), 1u);
        EXPECT_EQ(requests->Events[0].LocationId, Configuration::LocationConstant::TutorialCatacombId);
        isFirst = false;
        ++index;
    }
}

TEST_F(ClassSelectionRoad, TheSexSwitchAndTheBackButtonChangeOnlyWhatTheyShow) {
    StartNewPlayer();
    Tap(*Find("Previews/Areas/Preview2"));
    StepFrames(10);
    Tap(*Find("Previews/Areas/Preview2"));
    StepFrames(10);
    EXPECT_EQ(Selection().SelectedClassId.Value, 0);

    Tap(*Find("ClassSelectionScreen/SexSelection/Female"));
    StepFrames(3);
    EXPECT_EQ(Store()->Get<State::PlayerState>()->Sex, State::Sex::Female);
    EXPECT_TRUE(Find("ClassSelectionScreen/SexSelection/Female/FemaleSelected")->IsActiveInHierarchy());
    EXPECT_FALSE(Find("ClassSelectionScreen/SexSelection/Male/MaleSelected")->IsActiveInHierarchy());

    Tap(*Find("Previews/Areas/Preview1"));
    StepFrames(10);
    Tap(*Find("ClassSelectionScreen/Details/DetailsView/Panel/Buttons/Back"));
    StepFrames(10);
    EXPECT_EQ(Selection().SelectedClassId.Value, 0);
    EXPECT_FALSE(Find("ClassSelectionScreen/Details/DetailsView")->IsActiveInHierarchy());
}

TEST_F(ClassSelectionRoad, IsLaidOutOnALongPhone) {
    Render::Screen::SetSize(2400, 1080);
    StartNewPlayer();
    Tap(*Find("Previews/Areas/Preview3"));
    StepFrames(30);
    Testing::Picture::Take("class_selection_details_20x9");
    EXPECT_TRUE(Testing::Player::FindTextFaults(*Find("ClassSelectionScreen")).empty());
}

} // namespace
} // namespace Orvane::Client::ClassSelection
