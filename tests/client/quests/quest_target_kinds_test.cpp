/*
 * Checks which things of a location count as valid targets for each kind of quest: containers,
 * unit packs, zones, characters, crafting stations and terminals. Two fixtures replace the quest
 * registry of the base fixture and offer helpers that build a thing with its ids, its state and
 * its target components. A test tracks a quest, calls Refresh and compares the owners of the
 * provider's valid targets with the things it expects. State is changed between checks, directly
 * or by events, and the next Refresh must pick the change up.
 */
#include <gtest/gtest.h>

#include "battle/client/interaction/interaction_providers.h"
#include "battle/client/units/life_events.h"
#include "battle/core/units/unit_navigation.h"
#include "battle/core/units/unit_root.h"
#include "battle/locations/scene/location_groups.h"
#include "client/crafting/module.h"
#include "client/crafting/stations/equipment_providers.h"
#include "client/npc/npc_spawning.h"
#include "client/quests/module.h"
#include "client/quests/quest_target_validation_provider.h"
#include "client/quests/quest_targets.h"
#include "client/quests/quest_targets_fixture.h"
#include "configuration/core/item_registry.h"
#include "model/crafting/equipment_state_provider.h"
#include "model/items/interactable_object_id_provider.h"
#include "model/locations/location_state_provider.h"
#include "platform/base/types/registry.h"
#include "platform/content/catalog.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "rules/exchange/config/recipe_registries.h"
#include "rules/items/equipment_item_registry.h"
#include "state/equipment/equipments_state.h"
#include "state/locations/locations_state.h"
#include "support/player_items/test_player.h"

namespace Orvane::Client::Quests {
namespace {

using namespace Orvane::Testing;

// Each text has to equal a key of the quest registry that QuestTargetKinds defines, because the
// tests track the quests by these ids.
const Core::QuestId OpenBoxes = IdOf<Core::QuestId>("open_boxes");
const Core::QuestId SearchTheFallen = IdOf<Core::QuestId>("search_the_fallen");
const Core::QuestId OpenTheFinalChest = IdOf<Core::QuestId>("open_the_final_chest");
const Core::QuestId KillThePack = IdOf<Core::QuestId>("kill_the_pack");
const Core::QuestId CrossTheFord = IdOf<Core::QuestId>("cross_the_ford");
const Core::QuestId TalkToAnyone = IdOf<Core::QuestId>("talk_to_anyone");
const Core::QuestId TalkToTheSmith = IdOf<Core::QuestId>("talk_to_the_smith");
const Core::QuestId HearTheElder = IdOf<Core::QuestId>("hear_the_elder");
const Core::QuestId BringOre = IdOf<Core::QuestId>("bring_ore");

// Gives a container the number under which the location's state remembers it as opened.
class ContainerId final : public Data, public Model::IInteractableObjectIdProvider {
public:
    explicit ContainerId(int id) : id(id) {}
    int Value() const override { return id; }

private:
    int id = 0;
};

// The things whose targets are valid now.
std::vector<const SceneObject*> ThingsOf(const QuestTargetValidationProvider& provider) {
    // Addresses are collected, so the tests compare identity and not equal content. The provider's
    // order is kept, and the expected lists follow it: things spawned earlier come first.
    std::vector<const SceneObject*> things;
    for (const Handle<Model::IQuestTarget>& target : provider.ValidQuestTargets()) {
        things.push_back(&target->Group().Owner());
    }
    return things;
}

// What a character's glow is told, in order.
struct GlowHeard final : ObjectComponent {
    // Each message is stored as 1 or 0, so a test sees how often and in which order the state was
    // announced, not just how it ended.
    void OnTargetActive(const Model::QuestTargetActive& target) { Heard.push_back(target.IsActive ? 1 : 0); }

    std::vector<int> Heard;

    ORVANE_HANDLERS(OnTargetActive)
};

// Things of the keep that quests of other kinds than killing point at, and the keep's memory of opened containers.
struct QuestTargetKinds : QuestTargets {
    QuestTargetKinds() {
        // The base fixture's registry goes first, so that the quests below are the ones found
        // under this type.
        group->Undefine(group->Cast<Rules::QuestRegistry>());
        // The parameters pair up with what the helpers build: pack 5 with PackUnit(5), the zone
        // ford with SetZoneId, and smith and elder with the ids given to Npc. A quest without
        // parameters, such as talk_to_anyone, accepts any thing of its kind.
        group->Define(MakeRegistry<Rules::QuestRegistry>(R"({
            "open_boxes": {"Type": 2, "Goal": 3},
            "search_the_fallen": {"Type": 25, "Goal": 1},
            "open_the_final_chest": {"Type": 26, "Goal": 1},
            "kill_the_pack": {"Type": 41, "Goal": 2, "Parameters": {"UnitPackPersistentId": 5}},
            "cross_the_ford": {"Type": 43, "Goal": 1, "Parameters": {"ZoneId": "ford"}},
            "talk_to_anyone": {"Type": 15, "Goal": 1},
            "talk_to_the_smith": {"Type": 15, "Goal": 1, "Parameters": {"NpcId": "smith"}},
            "hear_the_elder": {"Type": 45, "Goal": 1, "Parameters": {"NpcId": "elder", "DialogueId": "welcome"}},
            "bring_ore": {"Type": 44, "Goal": 1,
                          "Parameters": {"NpcId": "smith", "ItemsToSpend": [{"Id": "ore", "Count": 3}]}}})"));
        locations = MakeRef<State::LocationsState>();
        store->Dispatch(InitializeState(locations));
        const auto memory = DefineNew<Model::LocationStateProvider>();
        // State points at the keep's entry inside locations instead of holding a copy. What Open
        // writes to that entry is therefore visible through the provider without another dispatch.
        memory->State = Ref<const State::LocationState>(&locations->Take(Keep), locations.Get());
    }

    // The caller picks the target component, which decides the kind of quest that the container
    // can serve. It is added last, when the position and the id are already in place.
    template <class Target>
    Handle<SceneObject> Container(int id, const Vector3& position) {
        const Handle<GroupComponent> container = Spawn<GroupComponent>(location);
        container->Owner().GetTransform().SetPosition(position);
        container->Define(MakeRef<ContainerId>(id));
        container->Owner().AddComponent<Target>();
        return &container->Owner();
    }

    // The pack number lives in the unit's group, next to where a test later defines Dead, so both
    // facts about a unit can be asked of the same group.
    Handle<SceneObject> PackUnit(int pack) {
        const Handle<Battle::UnitGroup> unit = Spawn<Battle::UnitGroup>(location);
        unit->Define(MakeRef<Battle::UnitPackPersistentIdProvider>(Core::UnitPackPersistentId(pack)));
        unit->Owner().AddComponent<KillUnitPackQuestTarget>();
        return &unit->Owner();
    }

    Handle<GlowHeard> Npc(std::string_view id, const Vector3& position) {
        const Handle<GroupComponent> npc = Spawn<GroupComponent>(location);
        npc->Owner().GetTransform().SetPosition(position);
        npc->Define(MakeRef<Npc::NpcIdProvider>(IdOf<Core::NpcId>(id)));
        // A character carries all three target components at once, so which of them is valid
        // depends on the tracked quest and not on how the character was built.
        npc->Owner().AddComponent<InteractNpcQuestTarget>();
        npc->Owner().AddComponent<ShowDialogQuestTarget>();
        npc->Owner().AddComponent<SpendItemsQuestTarget>();
        // The listener is returned instead of the object: tests read Heard from it and reach the
        // character through Owner().
        return npc->Owner().AddComponent<GlowHeard>();
    }

    // Writes straight into the state and sends no event, so a test has to call Refresh before the
    // targets reflect it.
    void Open(int id) { locations->Take(Keep).OpenedContainers.Add(id); }

    std::vector<const SceneObject*> Valid() { return ThingsOf(*Provider()); }

    // Shared by Open, which changes the keep's entry, and by the location state provider, which
    // exposes it; replacing the object would cut the two apart.
    Ref<State::LocationsState> locations;
};

TEST_F(QuestTargetKinds, AContainerIsATargetOfItsKindOfQuestUntilItIsOpened) {
    const Handle<SceneObject> box = Container<OpenContainerQuestTarget>(1, {2, 0, 0});
    const Handle<SceneObject> body = Container<InteractUnitContainerQuestTarget>(2, {4, 0, 0});
    const Handle<SceneObject> chest = Container<InteractFinalLocationChestQuestTarget>(3, {6, 0, 0});
    Provider();
    // All three containers are present in every round, so a list with a single entry also shows
    // that containers of the other kinds are left out.
    for (const auto& [quest, thing, id] : {std::tuple(OpenBoxes, box, 1), std::tuple(SearchTheFallen, body, 2),
                                           std::tuple(OpenTheFinalChest, chest, 3)}) {
        Track(quest);
        Refresh();
        EXPECT_EQ(Valid(), std::vector<const SceneObject*>{thing.Get()}) << thing->Name();
        // Opening adds just this round's id, and the containers of later rounds stay closed until
        // their own turn.
        Open(id);
        Refresh();
        EXPECT_TRUE(Valid().empty()) << thing->Name() << " is still a target once opened";
    }
}

TEST_F(QuestTargetKinds, TheRemainsOfAUnitAreFoundWhereTheUnitLies) {
    const Handle<SceneObject> body = Container<InteractUnitContainerQuestTarget>(2, {4, 0, 0});
    Track(SearchTheFallen);
    Provider();
    Refresh();
    ASSERT_EQ(Valid().size(), 1u);
    // Before the unit has a figure, the target's position is that of the container itself.
    EXPECT_EQ(Provider()->ClosestQuestTarget()->Position(), Vector3(4, 0, 0));
    const Handle<SceneObject> figure = SceneObject::Create("Figure", body);
    figure->GetTransform().SetPosition({5, 0, 1});
    // The navigation component marks the child whose place counts: from here on the target is at
    // 5, 0, 1, while the container stays at 4, 0, 0.
    figure->AddComponent<Battle::UnitNavigation>();
    // A frame step is enough here and no Refresh follows, since the set of targets is unchanged
    // and only the position differs.
    StepFrame();
    EXPECT_EQ(Provider()->ClosestQuestTarget()->Position(), Vector3(5, 0, 1));
}

TEST_F(QuestTargetKinds, OnlyTheLivingOfTheAskedPackAreTargets) {
    const Handle<SceneObject> first = PackUnit(5);
    const Handle<SceneObject> second = PackUnit(5);
    // Pack 6 is not the one the quest names, so this unit must be missing from both lists below
    // and its handle is not kept.
    PackUnit(6);
    Track(KillThePack);
    Provider();
    Refresh();
    EXPECT_EQ(Valid(), (std::vector<const SceneObject*>{first.Get(), second.Get()}));
    // Dead is defined in the unit's group while the object itself stays, so the target has to drop
    // out because of the group's content.
    first->GetComponent<Battle::UnitGroup>()->Define(MakeRef<Battle::Dead>());
    Refresh();
    EXPECT_EQ(Valid(), std::vector<const SceneObject*>{second.Get()});
}

TEST_F(QuestTargetKinds, AZoneIsATargetOfTheQuestThatNamesIt) {
    const Handle<GroupComponent> ford = Spawn<GroupComponent>(location);
    ford->Owner().AddComponent<ZoneQuestTarget>()->SetZoneId(IdOf<Core::QuestObjectId>("ford"));
    const Handle<GroupComponent> bridge = Spawn<GroupComponent>(location);
    // A second zone under another id shows that the quest's ZoneId is compared, and not merely
    // that a zone exists.
    bridge->Owner().AddComponent<ZoneQuestTarget>()->SetZoneId(IdOf<Core::QuestObjectId>("bridge"));
    Track(CrossTheFord);
    Provider();
    Refresh();
    EXPECT_EQ(Valid(), std::vector<const SceneObject*>{&ford->Owner()});
}

// Each kind asks its own of a character; the glow hears only the changes.
TEST_F(QuestTargetKinds, ACharacterIsATargetOfTheQuestsThatAskForItAndGlowsWhileItIs) {
    // The player's items decide whether bring_ore has a target, so the player is defined in the
    // group before anything is tracked.
    const TestPlayer player{store};
    player.DefineIn(*group);
    const Handle<GlowHeard> smith = Npc("smith", {2, 0, 0});
    const Handle<GlowHeard> elder = Npc("elder", {4, 0, 0});
    // Every call tracks a quest and refreshes once, so the sequence of calls below is also the
    // sequence of changes that the glows can hear.
    const auto valid = [&](Core::QuestId quest) {
        Track(quest);
        Refresh();
        return Valid();
    };
    Provider();
    EXPECT_EQ(valid(TalkToAnyone), (std::vector<const SceneObject*>{&smith->Owner(), &elder->Owner()}));
    EXPECT_EQ(valid(TalkToTheSmith), std::vector<const SceneObject*>{&smith->Owner()});
    EXPECT_EQ(valid(HearTheElder), std::vector<const SceneObject*>{&elder->Owner()});
    EXPECT_TRUE(valid(BringOre).empty()) << "the player holds no ore";
    // Three ore just meet the Count of 3 in ItemsToSpend. The elder stays out, as the quest names
    // the smith.
    player.Put(InPocket(0), ItemOf("ore", 3));
    EXPECT_EQ(valid(BringOre), std::vector<const SceneObject*>{&smith->Owner()});

    // The smith is a target for the first two quests and hears a single 1, then 0 for
    // hear_the_elder, nothing for bring_ore without ore, and 1 once the ore is there.
    EXPECT_EQ(smith->Heard, (std::vector<int>{1, 0, 1}));
    // The elder hears 1, then 0 for talk_to_the_smith, 1 for hear_the_elder and 0 for bring_ore;
    // the last call changes nothing for it.
    EXPECT_EQ(elder->Heard, (std::vector<int>{1, 0, 1, 0}));
}

// A terminal's stage, as the test sets it.
class TerminalStage final : public Data, public Battle::IInteractionStageProvider {
public:
    Model::InteractionStage Value() const override { return Stage; }
    // Does nothing, so the stage stays what the test has set.
    void UpdateStage() override {}

    Model::InteractionStage Stage = Model::InteractionStage::First;
};

// The camp's stations and a room's lever, each the target of the quests of its own kind.
struct StationTargets : QuestTargets {
    StationTargets() {
        // The station blueprints name their group and components as text, and these modules
        // register the types behind the names.
        TypeRegistry::AddModule("orvane.client.crafting", &Crafting::RegisterCraftingTypes);
        TypeRegistry::AddModule("orvane.client.quests", &RegisterQuestTypes);
        group->Undefine(group->Cast<Rules::QuestRegistry>());
        // Quests come in pairs where it matters: one without parameters takes any thing of its
        // kind, the other names one. For crafting, make_bread asks for an item id and make_a_sword
        // for an item type, which is looked up in the item registry below.
        group->Define(MakeRegistry<Rules::QuestRegistry>(R"({
            "mend_anything": {"Type": 3, "Goal": 1},
            "mend_the_bench": {"Type": 3, "Goal": 1, "Parameters": {"EquipmentId": "bench"}},
            "raise_the_bench": {"Type": 10, "Goal": 1, "Parameters": {"EquipmentId": "bench"}},
            "make_bread": {"Type": 14, "Goal": 1, "Parameters": {"Items": ["bread"]}},
            "make_a_sword": {"Type": 14, "Goal": 1, "Parameters": {"ItemTypes": ["Weapon"]}},
            "pull_any_lever": {"Type": 23, "Goal": 1},
            "pull_the_lever": {"Type": 23, "Goal": 1, "Parameters": {"TerminalId": "lever"}}})"));
        Configure<Configuration::ItemRegistry>(R"({"bread": {"Type": "Resource"}, "sword": {"Type": "Weapon"}})");
        Configure<Rules::RecipeRegistry>(R"({"bake": {"ResultItems": [{"Id": "bread", "Count": 2}]},
                                            "forge": {"ResultItems": [{"Id": "sword", "Count": 1}]}})");
        // TierConfigs is indexed by tier, with an empty entry at 0. The bench thus gains bake at
        // tier 1 and forge at tier 2, while the chest has no recipes and can satisfy no crafting
        // quest.
        Configure<Rules::EquipmentItemRegistry>(R"({
            "bench": {"TierConfigs": [{}, {"CraftConfig": {"CraftRecipes": [{"RecipeId": "bake"}]}},
                                      {"CraftConfig": {"CraftRecipes": [{"RecipeId": "forge"}]}}]},
            "chest": {"TierConfigs": [{}, {}]}})");
        stations = MakeRef<State::EquipmentsState>();
        store->Dispatch(InitializeState(stations));
    }

    Handle<SceneObject> Station(int containerId, std::string_view equipment, const Vector3& position) {
        // The created station starts at tier 1 and counts as broken until an
        // EquipmentRepairedEvent arrives for its container id.
        store->Dispatch(State::EquipmentCreatedEvent{
            .ContainerId = containerId, .EquipmentId = IdOf<Core::ItemId>(equipment), .Tier = 1});
        // The equipment id is written into the blueprint's text, so each station needs a file of
        // its own; the container id keeps the paths apart.
        const std::string path = "tests/quest_station_" + std::to_string(containerId);
        Catalog::Get().AddFile(path + ".blueprint",
                               "<EquipmentGroup with=\"EquipmentConfigProvider RepairEquipmentQuestTarget "
                               "UpgradeEquipmentQuestTarget CraftFromEquipmentQuestTarget\" "
                               "EquipmentConfigProvider.equipmentId=\"" +
                                   std::string(equipment) + "\"/>");
        const auto station = Instantiate(*Content::Load<Crafting::EquipmentGroup>(path.c_str()), location);
        station->Owner().GetTransform().SetPosition(position);
        // Ties the object in the scene to its entry in stations by the container id, which is how
        // later repair and tier events reach this station's targets.
        station->Define(MakeRef<Model::EquipmentStateProvider>(stations, containerId));
        return &station->Owner();
    }

    // Tracks and refreshes on every call, so an event dispatched between two calls is taken into
    // account even when the same quest is asked about again.
    std::vector<const SceneObject*> Valid(Core::QuestId quest) {
        Track(quest);
        Refresh();
        return ThingsOf(*Provider());
    }

    // The same object goes to the store and to every station's state provider.
    Ref<State::EquipmentsState> stations;
};

TEST_F(StationTargets, AStationIsATargetOfMendingUntilMendedAndThenOfRaisingAndOfWhatItCrafts) {
    const Handle<SceneObject> bench = Station(1, "bench", {2, 0, 0});
    const Handle<SceneObject> chest = Station(2, "chest", {4, 0, 0});
    using Things = std::vector<const SceneObject*>;
    const Things both{bench.Get(), chest.Get()};
    Provider();
    EXPECT_EQ(Valid(IdOf<Core::QuestId>("mend_anything")), both);
    EXPECT_EQ(Valid(IdOf<Core::QuestId>("mend_the_bench")), Things{bench.Get()});
    EXPECT_TRUE(Valid(IdOf<Core::QuestId>("raise_the_bench")).empty()) << "a broken bench is raised";
    EXPECT_TRUE(Valid(IdOf<Core::QuestId>("make_bread")).empty()) << "a broken bench crafts";

    // Only container 1, the bench, is repaired; the chest stays broken.
    store->Dispatch(State::EquipmentRepairedEvent{.ContainerId = 1});
    EXPECT_TRUE(Valid(IdOf<Core::QuestId>("mend_the_bench")).empty()) << "a mended bench is still to be mended";
    EXPECT_EQ(Valid(IdOf<Core::QuestId>("raise_the_bench")), Things{bench.Get()});
    // At its first tier the bench bakes but does not forge; a tier up, it does both.
    EXPECT_EQ(Valid(IdOf<Core::QuestId>("make_bread")), Things{bench.Get()});
    EXPECT_TRUE(Valid(IdOf<Core::QuestId>("make_a_sword")).empty()) << "the bench forges before its tier";
    store->Dispatch(State::EquipmentTierChangedEvent{.ContainerId = 1, .Tier = 2});
    EXPECT_EQ(Valid(IdOf<Core::QuestId>("make_a_sword")), Things{bench.Get()});
    // Bread is still possible at tier 2 although that entry lists just forge, so the recipes of
    // lower tiers add up instead of being replaced.
    EXPECT_EQ(Valid(IdOf<Core::QuestId>("make_bread")), Things{bench.Get()});
}

TEST_F(StationTargets, ATerminalIsATargetWhileItCanBeUsed) {
    // Builds a usable terminal and returns its stage too. That is the very object defined in the
    // group, so a test can change the stage afterwards and the target sees it.
    const auto terminal = [&](std::string_view id, const Vector3& position) {
        const Handle<GroupComponent> object = Spawn<GroupComponent>(location);
        object->Owner().GetTransform().SetPosition(position);
        object->Define(IdOf<Core::RoomTerminalId>(id));
        const auto stage = MakeRef<TerminalStage>();
        object->Define(stage);
        object->Owner().AddComponent<TerminalQuestTarget>();
        return std::pair(&object->Owner(), stage);
    };
    const auto [lever, leverStage] = terminal("lever", {2, 0, 0});
    // The gate's stage is not kept, so it stays at First and the gate remains usable throughout.
    const SceneObject* const gate = terminal("gate", {4, 0, 0}).first;
    using Things = std::vector<const SceneObject*>;
    Provider();
    EXPECT_EQ(Valid(IdOf<Core::QuestId>("pull_any_lever")), (Things{lever, gate}));
    EXPECT_EQ(Valid(IdOf<Core::QuestId>("pull_the_lever")), Things{lever});
    // No event is sent; the Refresh inside the next Valid call finds the new stage.
    leverStage->Stage = Model::InteractionStage::Disabled;
    EXPECT_TRUE(Valid(IdOf<Core::QuestId>("pull_the_lever")).empty()) << "a spent lever is still a target";
    // The gate is still offered, so disabling one terminal does not affect the others.
    EXPECT_EQ(Valid(IdOf<Core::QuestId>("pull_any_lever")), Things{gate});
}

} // namespace
} // namespace Orvane::Client::Quests
