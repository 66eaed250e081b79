/*
 * Builds the location that the quest target tests play in. The constructor fills the store, the
 * registries and the nested groups, with the player's entity at the origin. Track then chooses the
 * quest, Unit puts targets into the location, and Refresh lets time pass until the provider has
 * looked again. ValidUnits reads the result back through that same provider, which is spawned on
 * first request, so a test decides what already stands in the location by then.
 */
#include "client/quests/quest_targets_fixture.h"

#include "battle/client/player/player_entity.h"
#include "battle/client/units/life_events.h"
#include "battle/core/units/unit_root.h"
#include "battle/core/world/ecs_world.h"
#include "client/location_state/location_progress.h"
#include "client/quests/quest_target_validation_provider.h"
#include "client/quests/quest_targets.h"
#include "core/container/static_group.h"
#include "core/ids/id_of_name.h"
#include "model/locations/current_location_data.h"
#include "model/locations/current_location_id.h"
#include "platform/ecs/local_transform.h"
#include "platform/ecs/world.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "rules/battle/location_kind_registry.h"
#include "rules/locations/location_registry.h"
#include "rules/units/unit_config_registry.h"
#include "state/player/player_location_state.h"
#include "support/configuration/registries.h"
#include "support/container/container_test_fixture.h"

namespace Orvane::Testing {

using Client::Quests::KillUnitQuestTarget;

QuestTargets::QuestTargets() {
    store->Dispatch(InitializeState::Of<Model::QuestTrackingRuntimeState>());
    // Four opponents are expected and none is reported killed yet, so a test finishes the location
    // by dispatching 4 of 4.
    store->Dispatch(InitializeState::Of<Model::LocationProgressState>(),
                    Model::LocationProgressChangedEvent{.Value = {.OpponentsTotal = 4}});
    store->Dispatch(InitializeState(MakeRef<State::PlayerLocationState>()),
                    State::PlayerCurrentLocationChangedEvent{.LocationId = Keep});
    world = MakeRef<Ecs::World>();
    player = world->CreateEntityWith(Ecs::LocalTransform{});
    DefineNew<Battle::EcsWorld>(world);
    DefineNew<Battle::PlayerEntity>(player);
    DefineNew<Model::CurrentLocationId>(Keep);
    DefineNew<Model::CurrentLocationData>(Keep, 0, 0, DateTime());
    // The number 1161706185 is Keep, so clear_the_keep counts here, while elsewhere names location
    // 7 and does not match.
    group->Define(MakeRegistry<Rules::QuestRegistry>(R"({
            "clear_the_keep": {"Type": 0, "Goal": 10, "Parameters": {"Locations": [1161706185]}},
            "slay_skeletons": {"Type": 0, "Goal": 2, "Parameters": {"Units": ["skeleton"]}},
            "elsewhere": {"Type": 0, "Goal": 1, "Parameters": {"Locations": [7]}},
            "open_the_chest": {"Type": 26, "Goal": 1},
            "read_the_stone": {"Type": 47, "Goal": 1, "Parameters": {"QuestObjects": ["old_stone"]}}})"));
    group->Define(MakeRegistry<Rules::QuestTrackingConfigRegistry>(
        R"({"clear_the_keep": {"DisplayCompass": true, "ShowOnlyClosestTarget": true}})"));
    group->Define(MakeRegistry<Rules::UnitConfigRegistry>(R"({"skeleton": {}, "wolf": {}})"));
    // These three registries form one chain: Keep is of kind dungeon, dungeon has location quest
    // 3, and quest 3 is tracked as open_the_chest. Break one link and the chest's quest can't be
    // found.
    group->Define(MakeRegistry<Rules::LocationRegistry>(
        R"({"1161706185": {"LocationType": "Battle", "LocationKind": "dungeon"}})"));
    group->Define(MakeRegistry<Rules::LocationKindRegistry>(R"({"dungeon": {"LocationQuestId": 3}})"));
    group->Define(MakeRegistry<Rules::LocationQuestRegistry>(R"({"3": {"TrackingQuestId": "open_the_chest"}})"));
    Add<Client::LocationState::LocationProgressQuestProvider>();
    game = Spawn<GameGroup>(group);
    location = Spawn<Battle::LocationGroup>(game);
    // The listener sits in the location's group, the same one the provider is spawned in, so it
    // hears the refreshes announced there.
    refreshes = Spawn<QuestTargetsRefreshedListener>(location);
}

QuestTargets::~QuestTargets() = default;

Handle<SceneObject> QuestTargets::Unit(std::string_view unitId, const Vector3& position) {
    const Handle<Battle::UnitGroup> unit = Spawn<Battle::UnitGroup>(location);
    unit->Owner().GetTransform().SetPosition(position);
    // ValidUnits finds the unit's id through this provider in the unit's own group.
    unit->Define(MakeRef<Battle::UnitIdProvider>(IdOf<Core::UnitId>(unitId)));
    unit->Owner().AddComponent<KillUnitQuestTarget>();
    return &unit->Owner();
}

void QuestTargets::Track(Core::QuestId quest) {
    // Each call writes the same source, so a second Track replaces the quest of the first.
    store->Dispatch(
        Model::QuestTrackingRuntimeSetQuestTrackingEvent{.Source = QuestTrackingSource::Tutorial, .QuestId = quest});
}

void QuestTargets::Refresh() {
    // The extra 0.05 seconds carry the clock past the interval rather than just up to it.
    StepSeconds(QuestTargetValidationProvider::RefreshInterval + 0.05);
}

Handle<QuestTargetValidationProvider> QuestTargets::Provider() {
    if (!provider) {
        provider = Spawn<QuestTargetValidationProvider>(location);
    }
    return provider;
}

std::vector<Core::UnitId> QuestTargets::ValidUnits() {
    std::vector<Core::UnitId> units;
    // There is one entry for each valid target, so two skeletons give the same id twice.
    for (const Handle<Model::IQuestTarget>& target : Provider()->ValidQuestTargets()) {
        units.push_back(target->Group().Cast<Battle::UnitIdProvider>()->UnitId);
    }
    return units;
}

} // namespace Orvane::Testing
