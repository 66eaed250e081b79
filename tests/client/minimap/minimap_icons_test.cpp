/*
 * Checks which icon configuration the store holds for objects placed below a game group, and when
 * the player count of a location is published. Each object gets a group of its own holding what
 * its icon reference depends on, and the tests read the outcome from ActiveMinimapIconsState by
 * the reference's transform. Changes reach a reference along three paths: events dispatched to the
 * store, components defined in or taken out of its group, and events sent to that group. Placing
 * an object needs a frame before its icon can be read, while later changes are expected to show at
 * once. The count tests work on RuntimeLocationState instead and depend on simulated seconds.
 */
#include <gtest/gtest.h>

#include "battle/client/final_chest/final_container_components.h"
#include "client/minimap/minimap_icon_references.h"
#include "client/minimap/module.h"
#include "core/container/static_group.h"
#include "platform/base/exception.h"
#include "platform/base/types/registry.h"
#include "platform/content/catalog.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "support/configuration/registries.h"
#include "support/container/container_test_fixture.h"

namespace Orvane::Client::Minimap {
namespace {

// The fixture's location provider refers to this location, so container events have to carry the
// same id to concern the boxes, chests and bodies placed here.
const Core::LocationId Keep{3};
// Ann is the unit that the fixture writes into PlayerInGameState, which makes hers the local icon;
// Bob is another member.
const Relay::NetworkObjectId Ann = Relay::NetworkObjectId::CreateMemberObjectId(1, 1, 1);
const Relay::NetworkObjectId Bob = Relay::NetworkObjectId::CreateMemberObjectId(2, 2, 1);
// A Guid takes 16 bytes, so the string must keep that length. Party events name this id and not
// Bob's network id.
const Core::UserId BobsUser{Guid::FromBytes(std::string(16, 'b'))};

// Uses the same names that the blueprints write in IconId, so the tests never need the ids'
// numbers.
Core::MinimapIconId Icon(const char* name) {
    return Core::IdOf<Core::MinimapIconId>(name);
}

// Its value is matched against a container's id: a box whose group holds FixedObjectId(7) shows
// the state of the container that Fill(7, ...) creates.
class FixedObjectId final : public Data, public Model::IInteractableObjectIdProvider {
public:
    explicit FixedObjectId(int value) : value(value) {}
    int Value() const override { return value; }

private:
    int value;
};

// A mine's stage, which the test sets and announces as the mine's provider does.
class MineStage final : public Data, public Battle::IInteractionStageProvider {
public:
    Battle::InteractionStage Value() const override { return stage; }
    // Does nothing, so a call from elsewhere cannot replace the stage that the test has set.
    void UpdateStage() override {}

    Battle::InteractionStage stage = Battle::InteractionStage::First;
};

// A game group with the icons' controller, and objects in groups of their own below it, as the battle places them.
struct MinimapIcons : Testing::ContainerTest {
    MinimapIcons() {
        // The blueprints name their elements by type, so the module's types have to be known
        // before the first text is loaded.
        TypeRegistry::AddModule("orvane.client.minimap", &RegisterMinimapTypes);
        locations = MakeRef<State::LocationsState>();
        units = MakeRef<Battle::UnitStates>();
        auto inGame = MakeRef<Model::PlayerInGameState>();
        inGame->Id = Ann;
        store->Dispatch(InitializeState(locations), InitializeState(units), InitializeState(inGame),
                        InitializeState::Of<ActiveMinimapIconsState>(),
                        InitializeState::Of<Party::CustomPartyMembersState>(),
                        InitializeState::Of<Model::RuntimeLocationState>());
        const auto memory = MakeRef<Model::LocationStateProvider>();
        // Points at the Keep's entry inside the very object given to the store above, not at a
        // copy of it.
        memory->State = Ref<const State::LocationState>(&locations->Take(Keep), locations.Get());
        group->Define(memory);
        // Only the skeleton has an entry, which makes the wolf of the unit test a kind without a
        // look.
        group->Define(Testing::MakeRegistry<ClassProgress::UnitMinimapVisualRegistry>(
            R"({"skeleton": {"AliveIconConfig": {"IconId": "enemy"}, "DeadIconConfig": {"IconId": "bones"}}})"));
        game = Add<GameGroup>();
        Spawn<MinimapIconsController>(game);
    }

    // A reference of the blueprint's text in a new group below the game's, which gets the values first.
    template <class T>
    Handle<T> Place(const std::string& text, const std::function<void(GroupComponent&)>& values = {}) {
        // The counter keeps texts apart within one test: the first call adds
        // "tests/minimap_icon_1.blueprint" and loads it without the extension. It starts again
        // with each test, since gtest builds a new fixture for each.
        const std::string path = "tests/minimap_icon_" + std::to_string(++count);
        Catalog::Get().AddFile(path + ".blueprint", text);
        const auto object = Spawn<GroupComponent>(game);
        if (values) {
            values(*object);
        }
        const auto reference = Instantiate(*Content::Load<T>(path.c_str()), object);
        // Callers read the icon right after Place, so the frame in which the reference comes up is
        // stepped here.
        StepFrame();
        return reference;
    }

    // An empty result means that the state has no entry for the reference, which is not the same
    // as an entry with IsHidden set. The entry is copied, so the result stays usable after the
    // state changes.
    std::optional<MinimapIconReferenceConfig> Shown(const Component& reference) const {
        const auto* config = store->Get<ActiveMinimapIconsState>()->Icons.Find(&reference.GetTransform());
        return config ? std::optional(*config) : std::nullopt;
    }

    // Goes one transform up, because Place instantiates the reference below the group that
    // received the values. Markers have to be defined in that group to concern the reference, and
    // the reference must have such a parent.
    static GroupComponent& GroupOf(const Component& reference) {
        return *reference.GetTransform().ParentTransform()->Owner().GetComponent<GroupComponent>();
    }

    // Gives a default id when there is no entry, so a missing icon can be compared without reading
    // an empty optional. A hidden entry still gives the id it holds.
    Core::MinimapIconId ShownIcon(const Component& reference) const {
        const auto config = Shown(reference);
        return config ? config->IconId : Core::MinimapIconId();
    }

    // Writes the unit in place and then dispatches the event, since changing the object alone
    // tells the store's listeners nothing. The revision grows with each call: in the player test
    // Ann gets 1 and Bob 2.
    void SetUnit(const Relay::NetworkObjectId& id, Core::UserId user = {}) {
        Battle::UnitState& unit = units->LookupRef().GetOrCreateRef(id);
        unit.Revision = ++revision;
        unit.UserId = user;
        store->Dispatch(Battle::LookupUpdatedEvent<Battle::UnitStates>{});
    }

    // Announces the container as newly created with these contents. A count of 0 gives a container
    // with no slots, which differs from a location that has no such container at all; the body
    // test starts from the latter.
    void Fill(int container, std::uint32_t count) {
        State::SlotList items;
        if (count > 0) {
            items.push_back(State::Item{.Id = Core::ItemId(5), .Count = count});
        }
        store->Dispatch(
            State::LocationContainerStateChangedEvent{.LocationId = Keep,
                                                      .ContainerId = container,
                                                      .ContainerEvent = State::ContainerCreatedEvent{.Items = items}});
    }

    Ref<State::LocationsState> locations;
    // The same object that the store was given, kept here so that SetUnit can write to it.
    Ref<Battle::UnitStates> units;
    Handle<GameGroup> game;
    int count = 0;
    std::int64_t revision = 0;
};

// Folk placed in a game group before its HUD's controller comes up are shown once it does, each under its own object,
// and one that comes after as well.
TEST_F(MinimapIcons, EveryReferenceOfOneKindIsShownThoseDefinedBeforeTheControllerToo) {
    // Replaces the fixture's group, which already has a controller, with one that has none. Place
    // reads this member at each call, so the folk below land under the new group.
    game = Add<GameGroup>();
    const char* folk = R"(<NpcMinimapIconReference normal.IconId="npc"/>)";
    const auto first = Place<NpcMinimapIconReference>(folk);
    const auto second = Place<NpcMinimapIconReference>(folk);
    EXPECT_FALSE(Shown(*first));
    Spawn<MinimapIconsController>(game);
    StepFrame();
    const auto third = Place<NpcMinimapIconReference>(folk);
    for (const auto& one : {first, second, third}) {
        EXPECT_EQ(ShownIcon(*one), Icon("npc"));
    }
    // The three configurations are equal, so only the separate keys, one transform each, keep them
    // from falling together.
    EXPECT_EQ(store->Get<ActiveMinimapIconsState>()->Icons.Count(), 3);
}

TEST_F(MinimapIcons, ABoxIsClosedThenOpenedThenEmptied) {
    // The items are there before the box is placed, so its first look is closed and not empty.
    Fill(7, 2);
    const auto box = Place<ContainerMinimapIconReference>(
        R"(<ContainerMinimapIconReference closed.IconId="closed" opened.IconId="opened" empty.IconId="empty"/>)",
        [](GroupComponent& group) { group.Define(MakeRef<FixedObjectId>(7)); });
    EXPECT_EQ(ShownIcon(*box), Icon("closed"));
    store->Dispatch(State::LocationContainerOpenedEvent{.LocationId = Keep, .ContainerId = 7});
    EXPECT_EQ(ShownIcon(*box), Icon("opened"));
    // The box was opened just before, and having nothing in it now decides the look.
    Fill(7, 0);
    EXPECT_EQ(ShownIcon(*box), Icon("empty"));
    // The reference has to take its entry away when it goes, or the map would keep an icon for a
    // transform that no longer exists. The frame lets the destruction run its course.
    box->Owner().Destroy();
    StepFrame();
    EXPECT_EQ(store->Get<ActiveMinimapIconsState>()->Icons.Count(), 0);
}

// The chest's generators are defined only for its owner: another member's chest waits for them and is never shown.
TEST_F(MinimapIcons, OnlyTheOwnersFinalChestIsShownAndItGoesOnceEmptied) {
    // The two literals join into one element; the space at the start of the second keeps the
    // attributes apart.
    const std::string blueprint = R"(<FinalContainerMinimapIconReference closed.IconId="closed" opened.IconId="opened")"
                                  R"( empty.IsHidden="true"/>)";
    const auto others = Place<FinalContainerMinimapIconReference>(
        blueprint, [](GroupComponent& group) { group.Define(MakeRef<FixedObjectId>(9)); });
    EXPECT_FALSE(Shown(*others)) << "another member's chest has an icon";

    Fill(10, 2);
    // Nothing is set on it: that it can be found in the chest's group is all that tells this chest
    // from the other one.
    const Handle<Battle::FinalContainerGenerators> generators = Spawn<Battle::FinalContainerGenerators>();
    const auto own = Place<FinalContainerMinimapIconReference>(blueprint, [&](GroupComponent& group) {
        group.Define(MakeRef<FixedObjectId>(10));
        group.Define(Ref<Battle::FinalContainerGenerators>(generators.Get()));
    });
    EXPECT_EQ(ShownIcon(*own), Icon("closed"));
    store->Dispatch(State::LocationContainerOpenedEvent{.LocationId = Keep, .ContainerId = 10});
    EXPECT_EQ(ShownIcon(*own), Icon("opened"));
    Fill(10, 0);
    // The emptied chest keeps its entry and is only flagged as hidden. The assertion ends the test
    // here if the entry is gone, before the next line reads through it.
    ASSERT_TRUE(Shown(*own));
    EXPECT_TRUE(Shown(*own)->IsHidden) << "the emptied chest is still shown";
}

// No container 8 exists when the body is placed, yet the reference already has an entry, hidden.
// Creating the container with one item afterwards must reveal that entry without a further frame.
TEST_F(MinimapIcons, ABodyWithoutItemsIsHidden) {
    const auto body = Place<UnitContainerMinimapIconReference>(
        R"(<UnitContainerMinimapIconReference normal.IconId="body"/>)",
        [](GroupComponent& group) { group.Define(MakeRef<FixedObjectId>(8)); });
    ASSERT_TRUE(Shown(*body));
    EXPECT_TRUE(Shown(*body)->IsHidden) << "the location keeps no container for it";
    Fill(8, 1);
    EXPECT_EQ(ShownIcon(*body), Icon("body"));
    EXPECT_FALSE(Shown(*body)->IsHidden);
}

TEST_F(MinimapIcons, AUnitShowsItsKindsLookAliveAndDeadAndAKindWithoutOneShowsNothing) {
    const auto unitOf = [](const char* kind) {
        // Captures the pointer and not the text, which holds because the callers pass string
        // literals.
        return [kind](GroupComponent& group) {
            group.Define(MakeRef<Battle::UnitIdProvider>(Core::IdOf<Core::UnitId>(kind)));
        };
    };
    const auto skeleton = Place<UnitMinimapIconReference>("<UnitMinimapIconReference/>", unitOf("skeleton"));
    const auto wolf = Place<UnitMinimapIconReference>("<UnitMinimapIconReference/>", unitOf("wolf"));
    EXPECT_EQ(ShownIcon(*skeleton), Icon("enemy"));
    EXPECT_FALSE(Shown(*wolf));
    // The marker arrives after the reference is up, so the look has to follow the group and not
    // just its contents at the start.
    GroupOf(*skeleton).Define(MakeRef<Battle::Dead>());
    GroupOf(*wolf).Define(MakeRef<Battle::Dead>());
    EXPECT_EQ(ShownIcon(*skeleton), Icon("bones"));
    EXPECT_FALSE(Shown(*wolf));

    // An override wins over the look of the unit's condition. Taking it away brings back the look
    // that holds now, the dead one, and not the one from before the death.
    skeleton->OverrideConfig(MinimapIconReferenceConfig{.IconId = Icon("quest")});
    EXPECT_EQ(ShownIcon(*skeleton), Icon("quest"));
    skeleton->OverrideConfig(std::nullopt);
    EXPECT_EQ(ShownIcon(*skeleton), Icon("bones"));
}

// Other changes of the stations tell the minimap nothing.
TEST_F(MinimapIcons, AStationIsLockedUntilItIsRepaired) {
    const auto stations = MakeRef<State::EquipmentsState>();
    // The state comes first in the dispatch because the event adds station 9 to it.
    store->Dispatch(InitializeState(stations), State::EquipmentCreatedEvent{.ContainerId = 9, .Tier = 1});
    const auto station = Place<EquipmentMinimapIconReference>(
        R"(<EquipmentMinimapIconReference repaired.IconId="repaired" locked.IconId="locked"/>)",
        [&](GroupComponent& group) { group.Define(MakeRef<Model::EquipmentStateProvider>(stations, 9)); });
    EXPECT_EQ(ShownIcon(*station), Icon("locked"));
    // Comparing revisions also catches a write that leaves the icon the same, which comparing
    // icons would miss.
    const auto before = store->GetSnapshot(StateTypeOf<ActiveMinimapIconsState>()).Revision;
    store->Dispatch(State::EquipmentRestrictionChangedEvent{.ContainerId = 9, .IsRestricted = true});
    EXPECT_EQ(store->GetSnapshot(StateTypeOf<ActiveMinimapIconsState>()).Revision, before);
    store->Dispatch(State::EquipmentRepairedEvent{.ContainerId = 9});
    EXPECT_EQ(ShownIcon(*station), Icon("repaired"));
}

// Shows the order of precedence by steps. Bob goes from normal to down to member, so membership
// outranks being knocked down; Ann goes from local to dead, so death outranks being the local
// player.
TEST_F(MinimapIcons, APlayerIsLocalAPartyMemberOrKnockedDownAndDeathComesFirst) {
    SetUnit(Ann);
    SetUnit(Bob, BobsUser);
    const char* player = R"(<PlayerMinimapIconReference local.IconId="local" normal.IconId="normal"
        partyMember.IconId="member" dead.IconId="dead" knockedDownNonPartyMember.IconId="down"/>)";
    const auto ann = Place<PlayerMinimapIconReference>(player, [](GroupComponent& group) { group.Define(Ann); });
    const auto bob = Place<PlayerMinimapIconReference>(player, [](GroupComponent& group) { group.Define(Bob); });
    EXPECT_EQ(ShownIcon(*ann), Icon("local"));
    EXPECT_EQ(ShownIcon(*bob), Icon("normal"));
    GroupOf(*bob).Define(MakeRef<Battle::Knockdown>());
    EXPECT_EQ(ShownIcon(*bob), Icon("down"));
    // The event carries only a user id. It concerns Bob's icon through the UserId that SetUnit
    // stored in his unit above.
    store->Dispatch(Party::CustomPartyMemberStateAddedEvent{.UserId = BobsUser});
    EXPECT_EQ(ShownIcon(*bob), Icon("member")) << "a knocked-down member is still a member";
    GroupOf(*ann).Define(MakeRef<Battle::Dead>());
    EXPECT_EQ(ShownIcon(*ann), Icon("dead"));
}

// Traps, phantoms and room objects follow the coming and going of one marker in their group.
TEST_F(MinimapIcons, AMarkerOfItsGroupChangesTheLookOfATrapAPhantomAndARoomObject) {
    const auto trap = Place<TrapMinimapIconReference>(
        R"(<TrapMinimapIconReference ready.IconId="trap" destroy.IsHidden="true" destroy.IconId="trap"/>)");
    const auto phantom = Place<PhantomMinimapIconReference>(
        R"(<PhantomMinimapIconReference normal.IconId="ghost" dead.IconId="gone"/>)");
    const auto gate = Place<RoomObjectMinimapIconReference>(
        R"(<RoomObjectMinimapIconReference roomLocked.IconId="gate" roomUnlocked.IconId="open"/>)");
    EXPECT_FALSE(Shown(*trap)->IsHidden);
    EXPECT_EQ(ShownIcon(*phantom), Icon("ghost"));
    EXPECT_EQ(ShownIcon(*gate), Icon("open"));
    GroupOf(*trap).Define(MakeRef<Battle::Dead>());
    GroupOf(*phantom).Define(MakeRef<Battle::Dead>());
    GroupOf(*gate).Define(MakeRef<Model::RoomIsLocked>());
    EXPECT_TRUE(Shown(*trap)->IsHidden);
    EXPECT_EQ(ShownIcon(*phantom), Icon("gone"));
    EXPECT_EQ(ShownIcon(*gate), Icon("gate"));
    // Undefine takes the component itself, so the marker is first looked up in the group. The look
    // must go back when it leaves, not only change when it comes.
    GroupOf(*gate).Undefine(GroupOf(*gate).Cast<Model::RoomIsLocked>());
    EXPECT_EQ(ShownIcon(*gate), Icon("open"));
}

// A mine shows the look of its stage; a stage that its list leaves out is an error, and its icon keeps the last look.
TEST_F(MinimapIcons, AMineShowsTheLookOfItsStage) {
    const auto stage = MakeRef<MineStage>();
    const auto mine = Place<MineMinimapIconReference>(
        R"(<MineMinimapIconReference><set.Stages><item Stage="First" Config.IconId="ore"/>
            <item Stage="Second" Config.IconId="mined"/></set.Stages></MineMinimapIconReference>)",
        [&](GroupComponent& group) { group.Define(stage); });
    EXPECT_EQ(ShownIcon(*mine), Icon("ore"));
    stage->stage = Battle::InteractionStage::Second;
    // Writing the field announces nothing; the reference reads the new stage on this event.
    GroupOf(*mine).Send(Battle::InteractionStageChangedEvent{});
    EXPECT_EQ(ShownIcon(*mine), Icon("mined"));
    stage->stage = Battle::InteractionStage::Disabled;
    // The event is handled inside Send, so the error reaches the sender directly and no frame is
    // needed to see it.
    EXPECT_THROW(GroupOf(*mine).Send(Battle::InteractionStageChangedEvent{}), InvalidOperationException);
    EXPECT_EQ(ShownIcon(*mine), Icon("mined"));
}

// In a farm the count under the map is given at once, and then once the live count has differed from it for five
// seconds in all, however often it came back in between. Elsewhere it is never given.
TEST_F(MinimapIcons, TheFarmsPlayerCountFollowsTheBattleAfterFiveSecondsOfDifference) {
    group->Define(Testing::MakeRegistry<Rules::LocationRegistry>(
        R"({"farm": {"MatchType": "Farm"}, "keep": {"MatchType": "Solo"}})"));
    // The tests keep this object and write Count directly, as a live count that changes without
    // any event to the store.
    const Ref<Model::PlayersCountData> players = Model::PlayersCountData::WithValues(2, 2);
    group->Define(players);
    const auto shownCount = [this] { return store->Get<Model::RuntimeLocationState>()->PlayerCount; };
    const auto keep = Spawn<GroupComponent>(game);
    // The id leads to the registry's entry, whose MatchType decides whether the count is given:
    // "keep" is Solo, "farm" is Farm. It is defined before the controller is spawned in the same
    // group.
    keep->Define(MakeRef<Model::CurrentLocationId>(Core::IdOf<Core::LocationId>("keep")));
    Spawn<MinimapPlayerCounterController>(keep);
    StepSeconds(1);
    EXPECT_EQ(shownCount(), 0) << "a count outside a farm";

    const auto farm = Spawn<GroupComponent>(game);
    farm->Define(MakeRef<Model::CurrentLocationId>(Core::IdOf<Core::LocationId>("farm")));
    Spawn<MinimapPlayerCounterController>(farm);
    StepFrame();
    EXPECT_EQ(shownCount(), 2);
    // The difference adds up over the steps: 3 seconds at 4, none while the count is back at 2,
    // then 1.5 at 5 make 4.5, and 2 is still shown. Another 0.6 makes 5.1, and the count given is
    // the live 5, not the 4 that began the wait.
    players->Count = 4;
    StepSeconds(3);
    EXPECT_EQ(shownCount(), 2);
    players->Count = 2;
    StepSeconds(3);
    players->Count = 5;
    StepSeconds(1.5);
    EXPECT_EQ(shownCount(), 2);
    StepSeconds(0.6);
    EXPECT_EQ(shownCount(), 5);
}

// The battle counts nobody until the players have come, the player too: that first count gives way at once to the
// first real one, and the changes after it wait their five seconds again.
TEST_F(MinimapIcons, TheFarmsFirstCountOfNobodyGivesWayAtOnce) {
    group->Define(Testing::MakeRegistry<Rules::LocationRegistry>(R"({"farm": {"MatchType": "Farm"}})"));
    const Ref<Model::PlayersCountData> players = Model::PlayersCountData::WithValues(0, 0);
    group->Define(players);
    const auto shownCount = [this] { return store->Get<Model::RuntimeLocationState>()->PlayerCount; };
    const auto farm = Spawn<GroupComponent>(game);
    farm->Define(MakeRef<Model::CurrentLocationId>(Core::IdOf<Core::LocationId>("farm")));
    Spawn<MinimapPlayerCounterController>(farm);
    StepFrame();
    // The state may hold 0 without any count having been given, so it is the quick step to 1 below
    // that proves the exception for nobody.
    EXPECT_EQ(shownCount(), 0);
    players->Count = 1;
    StepFrame();
    EXPECT_EQ(shownCount(), 1) << "the player who stands there waited to be counted";
    // The shown count is no longer 0, so the wait applies: after 4.5 seconds 1 still stands, and
    // at 5.1 it becomes 2.
    players->Count = 2;
    StepSeconds(4.5);
    EXPECT_EQ(shownCount(), 1);
    StepSeconds(0.6);
    EXPECT_EQ(shownCount(), 2);
}

} // namespace
} // namespace Orvane::Client::Minimap
