/*
 * Runs the tutorial's ground label, the controllers that send it away and the alert over the
 * player against a small location built from markup. A test places targets and units below the
 * location, starts a quest through the store and calls Tick, after which the unit's controller has
 * looked for a target again. Markers reach the controller as definitions on the location, while
 * interactions and hits are sent to the group of the thing concerned. The alert is different: it
 * follows store events at once, without a Tick.
 */
#include <gtest/gtest.h>

#include "battle/client/interaction/interaction_events.h"
#include "battle/client/units/damaged_event.h"
#include "battle/core/units/unit_navigation.h"
#include "battle/core/units/unit_root.h"
#include "battle/core/world/battle_group.h"
#include "battle/locations/scene/location_groups.h"
#include "battle/render/objects/target_markers.h"
#include "battle/render/presentation/presentation_states.h"
#include "client/tutorial/ground_tooltips/ground_tooltip.h"
#include "client/tutorial/ground_tooltips/ground_tooltips_controller.h"
#include "client/tutorial/ground_tooltips/module.h"
#include "configuration/localization/localization_provider.h"
#include "configuration/localization/localization_state.h"
#include "core/ids/id_of_name.h"
#include "model/battle/player_in_game_state.h"
#include "model/quests/quest_tracking_runtime_state.h"
#include "platform/base/types/registry.h"
#include "platform/canvas/module.h"
#include "platform/canvas/text.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "platform/render/module.h"
#include "state/quests/quests_state.h"
#include "state/tracking/tracking_states.h"
#include "support/container/container_test_fixture.h"

namespace Orvane::Client::Tutorial {
namespace {

using Core::IdOf;

Core::QuestId Quest(std::string_view name) {
    return IdOf<Core::QuestId>(name);
}

// The id that the fixture reports as the local player's. A unit counts as the player's own only
// when it is defined with this id.
const Relay::NetworkObjectId Self{1, true, 7, 0};

// A location of the tutorial whose first quest points at metal veins, the second at nothing, the third at chests that
// stand in the location, and the fourth at enemies.
struct GroundTooltips : Testing::ContainerTest {
    GroundTooltips() {
        TypeRegistry::AddModule("orvane.platform.render", &Render::RegisterRenderTypes);
        TypeRegistry::AddModule("orvane.platform.canvas", &Canvas::RegisterCanvasTypes);
        TypeRegistry::AddModule("orvane.client.tutorial.ground_tooltips", &RegisterGroundTooltipTypes);
        // Only this one type is needed from the battle code, so the test registers it in a module
        // of its own for the markup in Unit.
        TypeRegistry::AddModule("orvane.test.ground_tooltips",
                                [](Module& module) { module.Add<Battle::UnitNavigation>(); });
        store->Dispatch(
            InitializeState::Of<State::QuestsState>(), InitializeState::Of<Model::QuestTrackingRuntimeState>(),
            InitializeState::Of<Configuration::LocalizationState>(),
            InitializeState::Of<Battle::PlayerAttackTargetState>(), InitializeState::Of<State::QuestTrackingState>(),
            InitializeState::Of<Model::PlayerInGameState>());
        store->Dispatch(Model::PlayerNetworkObjectIdChangedEvent{.Id = Self});
        // The third and fourth quests leave out the angle and the offset, and walk_on has no
        // tooltip at all, which is the case of a tutorial quest without a label.
        group->Define(Testing::MakeSingletonRegistry<Rules::StartTutorialRegistry>(R"({"QuestSequence": [
            {"QuestId": "mine_metal", "GroundTooltip": {"TargetType": "ResourceMetal", "TextKeyId": "tip.metal",
                                                        "RotationAngle": 90, "TargetOffset": 2}},
            {"QuestId": "walk_on"},
            {"QuestId": "loot_chest", "GroundTooltip": {"TargetType": "LocationContainer", "TextKeyId": "tip.chest"}},
            {"QuestId": "fight", "GroundTooltip": {"TargetType": "Unit", "TextKeyId": "tip.fight"}}]})"));
        // There is no text for tip.fight, so the test of the fight quest checks whether the label
        // shows and not what it says.
        DefineNew<Configuration::LocalizationProvider>(
            Configuration::LocalizationProvider::Table{{IdOf<Core::UILocalizationId>("tip.metal"), "Mine the vein"},
                                                       {IdOf<Core::UILocalizationId>("tip.chest"), "Open the chest"}});
        location = Spawn<Battle::LocationGroup>(group);
    }

    // The counter gives each markup a path of its own, ground_tooltips/0.blueprint, then 1 and so
    // on, so that no markup is registered under the path of an earlier one.
    Handle<SceneObject> Put(std::string_view markup, const SceneParent& parent) {
        const std::string path = fmt::format("ground_tooltips/{0}.blueprint", count++);
        Catalog::Get().AddFile(path, std::string(markup));
        return Instantiate(*Content::Load<SceneObject>(AssetReference::Parse(path)), parent);
    }

    // Gives the target a group of its own below the location, so that a marker can name this one
    // thing and an event can be sent to it alone. The group is moved before the target is made, so
    // the target starts at its final place.
    Handle<GroundTooltipTarget> Target(std::string_view type, const Vector3& position) {
        const Handle<GroupComponent> thing = Spawn<GroupComponent>(location);
        thing->Owner().GetTransform().SetPosition(position);
        return Put(fmt::format(R"(<GroundTooltipTarget Type="{0}"/>)", type), thing)
            ->GetComponent<GroundTooltipTarget>();
    }

    // A unit with the tooltip's controller, standing at the origin.
    Handle<Battle::UnitGroup> Unit(const Relay::NetworkObjectId& id) {
        const Handle<Battle::UnitGroup> unit = Spawn<Battle::UnitGroup>(location);
        unit->Define(id);
        // The tests walk the unit by moving this navigation object, not the unit's root.
        Put(R"(<Object with="UnitNavigation"/>)", unit);
        Put(R"(<GroundTooltipsController blueprint="Tooltip">
                 <GroundTooltip name="Tooltip" text="Label" active="false"><WorldText name="Label"/></GroundTooltip>
               </GroundTooltipsController>)",
            unit);
        // Lets the controller start and make its copy of the blueprint, which Tooltip then looks
        // for.
        StepFrame();
        return unit;
    }

    // Adds the quest and makes it the tracked one in a single dispatch. Quests started earlier are
    // not removed; only the tracking moves on, so a second call switches the label to the new
    // quest.
    void Start(std::string_view quest) {
        store->Dispatch(State::QuestAddedEvent{.QuestId = Quest(quest)},
                        Model::QuestTrackingRuntimeSetQuestTrackingEvent{.QuestId = Quest(quest)});
    }

    // Goes slightly past the controller's update interval, so that an update surely falls within
    // the step. A change of quest, marker or position is checked after a Tick, not straight after
    // the change.
    static void Tick() { StepSeconds(GroundTooltipsController::TargetUpdateTime + 0.02); }

    // The label that the unit's controller made: the last object below the unit.
    static Handle<GroundTooltip> Tooltip(const Handle<Battle::UnitGroup>& unit) {
        // This relies on the copy being the last child: an object put directly below the unit
        // after the controller's start would be taken for the label.
        const SceneObject& root = unit->Owner();
        return root.Child(root.ChildCount() - 1).GetComponent<GroundTooltip>();
    }
    static bool IsShown(const Handle<Battle::UnitGroup>& unit) {
        // A missing label counts as not shown. Where and Text have no such check, so they are for
        // a unit whose label is known to exist.
        const Handle<GroundTooltip> tooltip = Tooltip(unit);
        return tooltip && tooltip->Owner().IsActiveSelf();
    }
    static Vector3 Where(const Handle<Battle::UnitGroup>& unit) { return Tooltip(unit)->GetTransform().Position(); }
    static std::string Text(const Handle<Battle::UnitGroup>& unit) {
        return Tooltip(unit)->GetComponentInChildren<Canvas::Text>()->GetText();
    }

    Handle<Battle::LocationGroup> location;
    int count = 0;
};

TEST_F(GroundTooltips, TheLabelStandsByTheNearestThingOfItsKindAndKeepsToItWhileTheMarkerIsElsewhere) {
    const Handle<GroundTooltipTarget> far = Target("ResourceMetal", {0, 0, 10});
    const Handle<GroundTooltipTarget> near = Target("ResourceMetal", {4, 0, 0});
    // The nearest thing of all, one away from the player against four for the near vein, but of
    // another type, so it must not draw the label.
    Target("MineMetal", {1, 0, 0});
    const Handle<Battle::UnitGroup> unit = Unit(Self);
    Start("mine_metal");
    Tick();
    ASSERT_TRUE(IsShown(unit));
    EXPECT_EQ(Text(unit), "Mine the vein");
    // Turned a quarter about the vertical and pushed back by two along its own forward.
    const Vector3 at = Where(unit);
    // The vein is at x 4 and the offset is 2, so the label stands at x 2 with z unchanged; it also
    // lies 0.1 above the ground.
    EXPECT_NEAR(at.x, 4 - 2, 1e-4);
    EXPECT_NEAR(at.y, 0.1, 1e-4);
    EXPECT_NEAR(at.z, 0, 1e-4);

    // Walking up to the other vein does not move the label while the first still fits.
    unit->Owner().GetComponentInChildren<Battle::UnitNavigation>()->GetTransform().SetPosition({0, 0, 9});
    Tick();
    EXPECT_NEAR(Where(unit).x, 2, 1e-4);

    // The game's own marker on the vein takes the label's place, and gives it back when it moves on.
    const auto marker = MakeRef<Battle::InteractTargetMarker>(Handle<GroupComponent>(&near->TargetGroup()));
    location->Define(marker);
    Tick();
    EXPECT_FALSE(IsShown(unit));
    // The old marker goes before the new one comes, so the location holds one interact marker at a
    // time.
    location->Undefine(marker);
    location->Define(MakeRef<Battle::InteractTargetMarker>(Handle<GroupComponent>(&far->TargetGroup())));
    Tick();
    EXPECT_TRUE(IsShown(unit));
}

TEST_F(GroundTooltips, OnlyTheLocalPlayersUnitShowsAQuestsLabelAndAQuestOfNoKindShowsNone) {
    Target("ResourceMetal", {4, 0, 0});
    const Handle<Battle::UnitGroup> other = Unit({2, false, 8, 0});
    // Both units stand at the origin and have the same controller, so only the id tells them
    // apart.
    const Handle<Battle::UnitGroup> self = Unit(Self);
    // This quest is tracked and the vein is in reach, so the missing label can only come from the
    // quest having no tooltip.
    Start("walk_on");
    Tick();
    EXPECT_FALSE(IsShown(self));
    Start("mine_metal");
    Tick();
    EXPECT_TRUE(IsShown(self));
    EXPECT_FALSE(IsShown(other));
    // No tracked quest, no label.
    store->Dispatch(Model::QuestTrackingRuntimeResetSourceEvent{});
    Tick();
    EXPECT_FALSE(IsShown(self));
}

TEST_F(GroundTooltips, AChestOfTheLocationIsNeverHiddenByAMarker) {
    const Handle<GroundTooltipTarget> chest = Target("LocationContainer", {0, 0, 3});
    const Handle<Battle::UnitGroup> unit = Unit(Self);
    Start("loot_chest");
    // The same kind of marker on a vein hides the label; here the type of the target makes the
    // difference.
    location->Define(MakeRef<Battle::InteractTargetMarker>(Handle<GroupComponent>(&chest->TargetGroup())));
    Tick();
    EXPECT_TRUE(IsShown(unit));
}

TEST_F(GroundTooltips, TheFirstInteractionWithSuchAThingSendsTheLabelAwayUntilAnotherTutorialQuestAsksForIt) {
    const Handle<GroundTooltipTarget> vein = Target("ResourceMetal", {4, 0, 0});
    const Handle<GroundTooltipTarget> chest = Target("LocationContainer", {0, 0, 3});
    // The hide controllers hang below the groups of the things, because that is where the
    // interaction is sent.
    Put(R"(<GroundTooltipHideController type="ResourceMetal"/>)", &vein->TargetGroup().Owner());
    Put(R"(<GroundTooltipHideController type="LocationContainer"/>)", &chest->TargetGroup().Owner());
    const Handle<Battle::UnitGroup> unit = Unit(Self);
    Start("mine_metal");
    Tick();
    ASSERT_TRUE(IsShown(unit));

    // A chest is not what the quest points at.
    chest->TargetGroup().Send(Battle::ObjectInteracted::Instance());
    Tick();
    EXPECT_TRUE(IsShown(unit));
    vein->TargetGroup().Send(Battle::ObjectInteracted::Instance());
    Tick();
    EXPECT_FALSE(IsShown(unit));
    // A second update shows that the label stays away, and that the vein, still in place, is not
    // found anew.
    Tick();
    EXPECT_FALSE(IsShown(unit));

    // The chest was touched while another quest was tracked, and that does not count against its
    // own label now.
    Start("loot_chest");
    Tick();
    EXPECT_TRUE(IsShown(unit));
    EXPECT_EQ(Text(unit), "Open the chest");
}

TEST_F(GroundTooltips, AHitOnAUnitSendsAnEnemysLabelAway) {
    const Handle<GroundTooltipTarget> enemy = Target("Unit", {0, 0, 3});
    Put(R"(<GroundTooltipHideController type="Unit"/>)", &enemy->TargetGroup().Owner());
    const Handle<Battle::UnitGroup> unit = Unit(Self);
    Start("fight");
    Tick();
    ASSERT_TRUE(IsShown(unit));
    // Enemies are marked by the attack target and not by the interact target, and this marker also
    // takes the label's place.
    const auto marker = MakeRef<Battle::AttackTargetMarker>(Handle<GroupComponent>(&enemy->TargetGroup()));
    location->Define(marker);
    Tick();
    EXPECT_FALSE(IsShown(unit));
    // With the marker gone the label would be free to return, so its absence after the next Tick
    // is due to the hit.
    location->Undefine(marker);
    enemy->TargetGroup().Send(Battle::DamagedEvent{.Delta = 5});
    Tick();
    EXPECT_FALSE(IsShown(unit));
}

TEST_F(GroundTooltips, TheAlertFloatsOverThePlayerFromItsQuestUntilThePlayerPicksATargetOrTheQuestEnds) {
    const Handle<Battle::BattleGroup> battle = Spawn<Battle::BattleGroup>(group);
    const Handle<SceneObject> root = Put(R"(<TutorialPlayerAlertController startWithQuests="fight" blueprint="Alert">
                                              <Object name="Alert" active="false"/>
                                            </TutorialPlayerAlertController>)",
                                         battle);
    StepFrame();
    // The copy that the controller made goes after the blueprint's own.
    const auto alert = [&] { return Handle<SceneObject>(&root->Child(root->ChildCount() - 1)); };
    ASSERT_TRUE(alert());
    EXPECT_FALSE(alert()->IsActiveSelf());
    // The alert is placed 2.5 above its parent already while it is off, so it needs no move when
    // it is switched on.
    EXPECT_NEAR(alert()->GetTransform().LocalPosition().y, 2.5, 1e-4);

    store->Dispatch(State::QuestAddedEvent{.QuestId = Quest("walk_on")});
    EXPECT_FALSE(alert()->IsActiveSelf());
    store->Dispatch(State::QuestAddedEvent{.QuestId = Quest("fight")});
    EXPECT_TRUE(alert()->IsActiveSelf());
    // Picking a target is enough to end the alert, though the quest is still running.
    store->Dispatch(Battle::PlayerAttackTargetIdChangedEvent{.Id = {3, false, 9, 0}});
    EXPECT_FALSE(alert()->IsActiveSelf());

    // The order within the dispatch matters: the quest has to leave before it is added again, and
    // the new addition brings the alert back although it was dismissed before.
    store->Dispatch(State::QuestRemovedEvent{.QuestId = Quest("fight")},
                    State::QuestAddedEvent{.QuestId = Quest("fight")});
    EXPECT_TRUE(alert()->IsActiveSelf());
    // The target picked above has not changed since, so this time it is the end of the quest that
    // hides the alert.
    store->Dispatch(State::QuestCompletedEvent{.QuestId = Quest("fight")});
    EXPECT_FALSE(alert()->IsActiveSelf());
}

} // namespace
} // namespace Orvane::Client::Tutorial
