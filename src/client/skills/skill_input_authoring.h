#pragma once

#include "battle/client/input/player_input.h"
#include "battle/client/skill/skill_aim_state.h"
#include "battle/core/world/ecs_world.h"
#include "battle/render/hud/lookup/player/player_states.h"
#include "core/container/object_component.h"
#include "core/store/store.h"
#include "platform/ecs/entity.h"
#include "rules/battle/skill_registry.h"
#include "rules/battle/weapon_registry.h"
#include "state/inventory/player_inventory_state.h"

namespace Orvane::Client::Skills {

// Shows the battle's presentation which skill the player holds and where it is aimed.
class PlayerSkillAimInputAuthoring final : public ObjectComponent {
    void Init() override;
    void OnChange(const StateChanged<Battle::SkillAimState>& change);
    bool EnsurePlayerReference(Ecs::EntityManager& entities);

    Need<Battle::EcsWorld> world;
    Need<Battle::PlayerSkillsState> playerSkillsState;
    Ecs::Entity inputEntity;
    Battle::PlayerSkillAimInput input;
    bool hasPlayerRef = false;

    ORVANE_FIELDS(world, playerSkillsState)
    ORVANE_HANDLERS(OnChange)
};

// Asks the battle to cast the skill that the player let go of, unless the release was cancelled, the skill is
// blocked, or a cast is still waiting.
class PlayerSkillCastInputAuthoring final : public ObjectComponent {
    void Init() override;
    void OnChange(const StateChanged<Battle::SkillAimState>& change);

    Need<IStore> store;
    Need<Battle::EcsWorld> world;
    Need<State::PlayerInventoryState> playerInventoryState;
    Need<Rules::WeaponRegistry> weaponRegistry;
    Need<Battle::PlayerSkillsState> playerSkillsState;
    Need<Battle::PlayerBlockersState> playerBlockersState;
    Need<Rules::SkillRegistry> skillRegistry;
    Ecs::Entity inputEntity;

    ORVANE_FIELDS(store, world, playerInventoryState, weaponRegistry, playerSkillsState, playerBlockersState,
                  skillRegistry)
    ORVANE_HANDLERS(OnChange)
};

} // namespace Orvane::Client::Skills
