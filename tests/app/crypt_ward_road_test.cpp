#include <gtest/gtest.h>

#include "app/road.h"
#include "client/tutorial/location_tutorials/tutorial_step_triggers.h"
#include "configuration/core/location_constant.h"
#include "core/ids/id_of_name.h"
#include "platform/scene/component_search.h"
#include "platform/scene/scene.h"
#include "state/tutorial/tutorial_state.h"
#include "support/render/picture.h"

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

} // namespace
} // namespace Orvane::App
