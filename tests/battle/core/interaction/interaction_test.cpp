/*
 * Steps a battle world after interaction requests and checks the results: events heard on the game
 * group, flags on the acting unit, and state that reaches a second member. A request does nothing
 * by itself; the steps that follow carry it out, so each check depends on how many steps were run
 * before it. The last test writes in one member's world and reads in the other's, where references
 * must lead to that world's own copies.
 */
#include "battle/core/actions/action_components.h"
#include "battle/core/interaction/interactable_object_template.h"
#include "battle/core/interaction/interaction_components.h"
#include "battle/core/interaction/interaction_utils.h"
#include "battle/core/life/resurrection.h"
#include "battle/core/replication/network_client_component.h"
#include "battle/core/replication/replica.h"
#include "core/container/object_component.h"
#include "core/container/static_group.h"
#include "model/flow/flow_events.h"
#include "support/battle/acting_unit_test_fixture.h"

namespace Orvane::Battle {
namespace {

class Witness final : public ObjectComponent {
public:
    // Grows by one word per event, so a repeated or reordered event changes the whole string.
    std::string Heard;

private:
    void OnExit(const Model::LocationExitDone&) { Heard += "exit "; }
    void OnClassChange(const Model::ClassChangeDone&) { Heard += "class "; }

    ORVANE_HANDLERS(OnExit, OnClassChange)
};

struct Interactions : Testing::ActingUnitTest {};

TEST_F(Interactions, AreAnnouncedOnceWhenTheirCastBegins) {
    Ecs::World& world = Solo();
    const Handle<Witness> witness = world.Singleton<GameGroup>().Owner().AddComponent<Witness>();
    const Entity unit = AddPlayer(world);

    RequestInteraction(world, unit, InteractionUtils::ExitLocationId, 0.05f);
    Step(3);
    EXPECT_EQ(witness->Heard, "");
    Step();
    EXPECT_EQ(witness->Heard, "exit ");
    EXPECT_FALSE(world.IsEnabled<InteractActionParameters>(unit));
    // Ten more steps give a second announcement time to show up; the comparison after the loop
    // would then read "exit exit class ".
    Step(10);

    // Both requests are used up, but the PvP one adds no word to Heard.
    for (const Core::InteractionId id : {InteractionUtils::EnablePVPId, InteractionUtils::ChangeClassId}) {
        RequestInteraction(world, unit, id, 0);
        Step(10);
        EXPECT_FALSE(world.IsEnabled<InteractCastRequest>(unit));
    }
    EXPECT_EQ(witness->Heard, "exit class ");

    // Without Self the same request announces nothing, so the string stays as it was.
    world.Remove<Self>(unit);
    RequestInteraction(world, unit, InteractionUtils::ExitLocationId, 0);
    Step(10);
    EXPECT_EQ(witness->Heard, "exit class ");
}

TEST_F(Interactions, RaiseOnlyWhatHasAnOwnerEvenRightAfterAnother) {
    Ecs::World& world = Solo();
    const Entity unit = AddPlayer(world);
    // The bare entity has no InteractableObjectOwner, so there is nobody to raise and InProgress
    // stays false.
    RequestInteraction(world, unit, InteractionUtils::ResurrectInteractionId, 1, world.CreateEntity());
    Step(2);
    EXPECT_FALSE(world.Get<ResurrectInteractionData>(unit).InProgress);

    const Entity knockdown = world.CreateEntity();
    const Entity object = world.CreateEntityWith(InteractableObjectOwner{knockdown});
    RequestInteraction(world, unit, InteractionUtils::ResurrectInteractionId, 1, object);
    Step();
    EXPECT_TRUE(world.Get<ResurrectInteractionData>(unit).InProgress);

    // An interruption clears InProgress but keeps Target, so Target alone does not show that a
    // raise is under way.
    world.SetEnabled<InterruptActionRequest>(unit, true);
    Step();
    EXPECT_FALSE(world.Get<ResurrectInteractionData>(unit).InProgress);
    EXPECT_EQ(world.Get<ResurrectInteractionData>(unit).Target, knockdown);
}

TEST_F(Interactions, AndTheirObjectsAreSeenByTheOtherMember) {
    Ecs::World& ann = Member();
    Ecs::World& bob = Member();
    const SharedUnit unit = AddSharedPlayer(ann, bob);
    const SharedUnit mine{ann.CreateEntityWith(ExecuteParameters{}, InteractionObjectState{}),
                          bob.CreateEntityWith(ExecuteParameters{}, InteractionObjectState{})};
    Mirror(ann, mine.Own, bob, mine.Copy);

    RequestInteraction(ann, unit.Own, Core::InteractionId(5), 1,
                       ann.CreateEntityWith(InteractableObjectOwner{mine.Own}));
    ann.Set(mine.Own, ExecuteParameters{.Owner = unit.Own, .IsPrivate = true, .ActionId = 7});
    ann.Set(mine.Own, InteractionObjectState{true});
    Step(3);
    EXPECT_TRUE(bob.IsEnabled<InteractCastRequest>(unit.Copy));
    // Ann named her own entity; Bob must get his copy of it, since an entity means something only
    // in its own world.
    EXPECT_EQ(bob.Get<InteractActionParameters>(unit.Copy).ObjectOwner, mine.Copy);
    EXPECT_EQ(bob.Get<ExecuteParameters>(mine.Copy).Owner, unit.Copy);
    EXPECT_TRUE(bob.Get<ExecuteParameters>(mine.Copy).IsPrivate);
    EXPECT_TRUE(bob.Get<InteractionObjectState>(mine.Copy).IsActive);

    const auto isActiveAfter = [&](std::initializer_list<int> batch) {
        for (const int state : batch) {
            ClientOf(ann).Writer.SetLong(ObjectIdOf(ann, mine.Own), InteractableObjectTemplate::State, state);
        }
        Step(3);
        return bob.Get<InteractionObjectState>(mine.Copy).IsActive;
    };
    // Negative states read as inactive, positive ones as active.
    EXPECT_FALSE(isActiveAfter({-1}));
    EXPECT_TRUE(isActiveAfter({5}));
    // Both values are written before a step is run, and the later one, 1, decides.
    EXPECT_TRUE(isActiveAfter({0, 1}));
}

} // namespace
} // namespace Orvane::Battle
