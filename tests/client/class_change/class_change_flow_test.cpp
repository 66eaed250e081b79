/*
 * Takes a class change through start, interruption and completion with its controller alone in a
 * container. TrySendChangeClassRequest sends ClassChangeStart, the controller answers with a
 * countdown popup in the store, and ClassChangeInterrupt or ClassChangeDone ends the change. The
 * chosen class travels in the shared ClassChangeStart instance, which keeps its value between
 * sends until it is cleared, so the tests check that instance too. The opening of the class change
 * screen is tested apart, as it depends on the player's location.
 */
#include <gtest/gtest.h>

#include "battle/core/interaction/interaction_utils.h"
#include "client/class_change/class_change_controllers.h"
#include "client/class_change/class_change_utils.h"
#include "client/class_change/module.h"
#include "model/flow/flow_events.h"
#include "model/popups/text_popup_state.h"
#include "model/screens/screen_state.h"
#include "platform/base/types/registry.h"
#include "platform/content/catalog.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "state/classes/player_class_state.h"
#include "support/configuration/registries.h"
#include "support/container/container_test_fixture.h"
#include "support/container/heard.h"
#include "support/time/test_time.h"

namespace Orvane::Client::ClassChange {
namespace {

// The values are the keys of the class registry that the fixture defines below.
const Core::ClassId Warden(1), Ranger(2), Mystic(3);

// A location's game group with the class change controller, without a battle world.
struct ClassChangeFlow : Testing::ContainerTest {
    ClassChangeFlow() {
        TypeRegistry::AddModule("orvane.client.class_change", &RegisterClassChangeTypes);
        auto interactions = MakeRef<Rules::InteractionConfigRegistry>();
        // PrepareTime 3 with CastTime 0 gives the three seconds that the popup is later expected
        // to count down.
        interactions->Add(Battle::InteractionUtils::ChangeClassId,
                          {.ActionTimeParameters = {.PrepareTime = 3, .CastTime = 0}});
        group->Define(interactions);
        group->Define(Testing::MakeRegistry<Rules::ClassConfigRegistry>(R"({"1": {}, "2": {}, "3": {}})"));
        time = DefineNew<Testing::TestTime>();
        // The ids are made from the same names that the blueprint attributes use, so the popup's
        // text tells which of the two was picked.
        DefineNew<Configuration::LocalizationProvider>(
            Configuration::LocalizationProvider::Table{{Core::IdOf<Core::UILocalizationId>("stay"), "Stay"},
                                                       {Core::IdOf<Core::UILocalizationId>("stopped"), "Stopped"}});
        auto classes = MakeRef<State::PlayerClassState>();
        classes->CurrentClassId = Warden;
        store->Dispatch(InitializeState(MakeRef<Configuration::LocalizationState>()), InitializeState(classes));
        // A change left over from an earlier location is forgotten when the controller starts.
        Model::ClassChangeStart::Instance().ClassId = Mystic;
        Catalog::Get().AddFile("tests/class_change.blueprint", R"(<ClassChangeProgressController name="Change"
            stayToClassChangeId="stay" classChangeWasInterruptedId="stopped"/>)");
        controller = Instantiate(*Content::Load<ClassChangeProgressController>("tests/class_change"), group);
        // Listens from here on, so the events of a test start at zero.
        starts = Add<Testing::Heard<Model::ClassChangeStart>>();
        StepFrame();
    }

    const Model::MessageTimerPopupState& Popup() const { return *store->Get<Model::MessageTimerPopupState>(); }
    // Measured against the test clock that the container also provides, which makes the result
    // independent of how long the test really takes.
    double SecondsLeft() const { return (Popup().EndTime - time->Current()).TotalSeconds(); }

    Ref<Testing::TestTime> time;
    Handle<ClassChangeProgressController> controller;
    Handle<Testing::Heard<Model::ClassChangeStart>> starts;
};

TEST_F(ClassChangeFlow, AChangeCountsDownCanBeBrokenOffAndChangesToTheClassOfTheLastStart) {
    // The fixture had put Mystic here before the controller was created; an empty id shows that
    // the controller cleared it.
    EXPECT_EQ(Model::ClassChangeStart::Instance().ClassId, Core::ClassId());
    ASSERT_TRUE(ClassChangeUtils::TrySendChangeClassRequest(*controller, Ranger));
    EXPECT_EQ(starts->Events.size(), 1u);
    EXPECT_EQ(Popup().Message, "Stay");
    EXPECT_FALSE(Popup().IsMessageOnly);
    EXPECT_NEAR(SecondsLeft(), 3, 0.01);
    // One change at a time.
    EXPECT_FALSE(ClassChangeUtils::TrySendChangeClassRequest(*controller, Mystic));
    // A refused request must not even send the event, as other listeners would take it for a new
    // start.
    EXPECT_EQ(starts->Events.size(), 1u);

    group->Send(Model::ClassChangeInterrupt::Instance());
    EXPECT_EQ(Popup().Message, "Stopped");
    EXPECT_TRUE(Popup().IsMessageOnly);
    // A fresh time of two seconds and not the rest of the countdown: no frame has passed since the
    // start, so the old end would still be about 3 seconds away.
    EXPECT_NEAR(SecondsLeft(), 2, 0.01);
    EXPECT_EQ(store->Get<State::PlayerClassState>()->CurrentClassId, Warden);

    // Accepted again, so the interruption also lifted the block on a second change.
    ASSERT_TRUE(ClassChangeUtils::TrySendChangeClassRequest(*controller, Mystic));
    // ClassChangeDone names no class. The new class comes from the last start, so Mystic must win
    // here and not the Ranger of the broken-off change.
    group->Send(Model::ClassChangeDone::Instance());
    EXPECT_EQ(store->Get<State::PlayerClassState>()->CurrentClassId, Mystic);
    EXPECT_EQ(Model::ClassChangeStart::Instance().ClassId, Core::ClassId());
}

TEST_F(ClassChangeFlow, TheScreenOpensOnlyInALocation) {
    // The fixture does not set up a screen state, so this test adds its own.
    store->Dispatch(InitializeState(MakeRef<Model::ScreenState>()));
    // A default location state has no location id, which is enough to refuse; the active screen
    // must then stay untouched.
    EXPECT_FALSE(ClassChangeUtils::TryOpenClassChangeScreen(*store, State::PlayerLocationState()));
    EXPECT_EQ(store->Get<Model::ScreenState>()->ActiveScreen, Rules::ScreenType::None);
    State::PlayerLocationState camp;
    // Nothing in this fixture describes location 5. That the id is set is all that counts.
    camp.CurrentLocationId = Core::LocationId(5);
    EXPECT_TRUE(ClassChangeUtils::TryOpenClassChangeScreen(*store, camp));
    EXPECT_EQ(store->Get<Model::ScreenState>()->ActiveScreen, Rules::ScreenType::ClassChange);
}

} // namespace
} // namespace Orvane::Client::ClassChange
