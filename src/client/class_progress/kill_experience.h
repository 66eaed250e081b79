#pragma once

#include "battle/client/player/player_entity.h"
#include "battle/client/units/damaged_event.h"
#include "battle/client/units/life_events.h"
#include "battle/core/units/unit_root.h"
#include "battle/core/world/ecs_world.h"
#include "client/party/custom_party_members_state.h"
#include "core/container/injected.h"
#include "core/container/object_component.h"
#include "core/store/store.h"
#include "core/time/time_provider_interface.h"
#include "model/battle/players_count_data.h"
#include "model/locations/current_location_data.h"
#include "model/locations/current_location_id.h"
#include "rules/battle/battle_config_registry.h"
#include "rules/battle/location_kind_registry.h"
#include "rules/battle/location_rank_modifier_registry.h"
#include "rules/classes/class_config_registry.h"
#include "rules/classes/class_experience_registries.h"
#include "rules/locations/location_registry.h"
#include "rules/locations/modifiers/location_modifier_value_providers.h"
#include "rules/units/unit_config_registry.h"
#include "state/classes/player_class_progress_state.h"
#include "state/classes/player_class_state.h"
#include "state/player/player_state.h"

namespace Orvane::Client::ClassProgress {

// While defined, killed units grant no experience: the maze grants its own.
class UnitDeadExperienceBlocker final : public SingletonData<UnitDeadExperienceBlocker> {};

// In the group of a unit: when the unit dies, the current class of the local player gains the share of the unit's
// experience that the player's side took of its health.
class UnitDeadExperienceController final : public ObjectComponent {
public:
    // The experience of a kill, before it is granted.
    static int Experience(int unitExperience, float memberMultiplier, float locationMultiplier, float damage,
                          float maxHealth);
    // The player and the members of its party who are in the location, not on the global map.
    static int MembersInLocation(const Party::CustomPartyMembersState* party, Core::LocationId location);

private:
    void OnDamage(const Battle::DamagedEvent& damaged);
    void OnDead(const Battle::Dead& dead);

    Need<Battle::EcsWorld> world;
    Need<IStore> store;
    Need<Core::ITimeProvider> timeProvider;
    Need<Rules::LocationModifierExperienceMultiplierProvider> experienceMultiplierProvider;
    Need<State::PlayerState> playerState;
    Need<State::PlayerClassState> playerClassState;
    Need<State::PlayerClassProgressState> playerClassProgressState;
    Need<Rules::UnitConfigRegistry> unitConfigRegistry;
    Need<Rules::ClassLevelExperienceRegistry> classLevelExperienceRegistry;
    Need<Rules::ClassConfigRegistry> classConfigRegistry;
    Need<Rules::BattleConfigRegistry> battleConfigRegistry;
    Need<Battle::PlayerStateInitialized> playerStateInitialized;
    Need<Model::PlayersCountData> playersCountData;
    Need<Rules::LocationRegistry> locationRegistry;
    Need<Rules::LocationKindRegistry> locationKindRegistry;
    Need<Model::CurrentLocationId> currentLocationId;
    Need<Rules::LocationRankModifierRegistry> locationRankModifierRegistry;
    Need<Battle::UnitIdProvider> unitIdProvider;
    Need<Model::ILocationDataProvider> locationDataProvider;
    Optional<Party::CustomPartyMembersState> partyMembers;
    Not<UnitDeadExperienceBlocker> blocker;
    float damage = 0;

    ORVANE_FIELDS(world, store, timeProvider, experienceMultiplierProvider, playerState, playerClassState,
                  playerClassProgressState, unitConfigRegistry, classLevelExperienceRegistry, classConfigRegistry,
                  battleConfigRegistry, playerStateInitialized, playersCountData, locationRegistry,
                  locationKindRegistry, currentLocationId, locationRankModifierRegistry, unitIdProvider,
                  locationDataProvider, partyMembers, blocker)
    ORVANE_HANDLERS(OnDamage, (OnDead, OnDefined))
};

} // namespace Orvane::Client::ClassProgress
