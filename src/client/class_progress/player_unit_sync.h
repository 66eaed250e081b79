#pragma once

#include "battle/core/world/ecs_world.h"
#include "client/minimap/minimap_icon_config.h"
#include "client/name_change/player_name_rules.h"
#include "configuration/registry/config_registry.h"
#include "core/container/object_component.h"
#include "platform/base/types/described_once.h"
#include "state/player/player_state.h"

namespace Orvane::Client::ClassProgress {

// Gives the player's unit in the battle the name that the player has just taken.
class NameChangeAuthoring final : public ObjectComponent {
    void OnNameChange(const NameChange::PlayerNameChangedEvent& event);

    Need<Battle::EcsWorld> world;

    ORVANE_FIELDS(world)
    ORVANE_HANDLERS(OnNameChange)
};

// Gives the player's unit in the battle the sex that the player has just chosen.
class SexChangeAuthoring final : public ObjectComponent {
    void OnSexChange(const State::SexChangedEvent& event);

    Need<Battle::EcsWorld> world;

    ORVANE_FIELDS(world)
    ORVANE_HANDLERS(OnSexChange)
};

// How a unit shows on the minimap, alive and dead.
struct UnitMinimapVisualEntry {
    Minimap::MinimapIconReferenceConfig AliveIconConfig;
    Minimap::MinimapIconReferenceConfig DeadIconConfig;

    ORVANE_FIELDS(AliveIconConfig, DeadIconConfig)
};

struct UnitMinimapVisualRegistry final : Configuration::ConfigRegistry<Core::UnitId, UnitMinimapVisualEntry> {};

} // namespace Orvane::Client::ClassProgress

ORVANE_DESCRIBED_ONCE(Orvane::Client::ClassProgress::UnitMinimapVisualRegistry::Entry)
