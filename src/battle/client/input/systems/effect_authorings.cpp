/*
 * Turns two events, a used item and a created effect, into effect chains that the player casts on
 * itself. Both handlers go through StartChain of their common base, which fills in the source and
 * records the creation in a command buffer. The item handler also checks and starts the cooldown
 * shared by consumables, while the effect handler has no cooldown.
 */
#include <optional>

#include "battle/client/input/systems/registration.h"
#include "battle/client/player/player_entity.h"
#include "battle/core/effects/chains/chain_creation.h"
#include "battle/core/effects/effect_source.h"
#include "battle/core/equipment/consumable_cooldown.h"
#include "battle/core/teams/team_parameters.h"
#include "battle/core/weapons/weapon_in_hand.h"
#include "battle/core/world/ecs_world.h"
#include "core/container/object_component.h"
#include "core/ids/ids.h"
#include "core/random/random_utils.h"
#include "model/battle/player_input_events.h"
#include "model/battle/player_input_state.h"
#include "platform/base/random/xorshift_random.h"
#include "platform/base/types/registry.h"
#include "platform/ecs/local_transform.h"
#include "rules/battle/battle_config_registry.h"
#include "rules/battle/effect_chain_registry.h"
#include "rules/items/consumable_registry.h"

namespace Orvane::Battle {

namespace {

// Starts chains that the player casts on itself without a skill.
class PlayerChainAuthoring : public ObjectComponent {
protected:
    // The player is both source and target. The chain is only recorded here and comes into being
    // when the EndOfSimulation buffer is played back, so a caller can't look for its entity right
    // after the call.
    void StartChain(Ecs::Entity player, Core::EffectChainId chainId, bool isPvP) const {
        Ecs::World& entities = world->Value();
        EffectSource source = EffectSourceOf(entities, player, 0);
        // The source's own position is blanked; where the player stands goes into the chain
        // through SourcePosition instead, read at the moment of the call.
        source.Position = {};
        source.PvPMode = isPvP;
        const EffectChainStart start{.Source = source,
                                     .Random = random,
                                     .Target = player,
                                     .SourcePosition = entities.Get<Ecs::LocalTransform>(player).Position};
        EffectUtils::CreateEffectChain(entities.Commands(Ecs::Sync::EndOfSimulation),
                                       EffectUtils::OwnEffectChainComponents(), chainId,
                                       effectChainRegistry->Get(chainId), start);
    }

    Need<EcsWorld> world;

private:
    void Init() override { random = Core::RandomUtils::CreateFromDateTime(); }

    XorshiftRandom random;

    Need<Rules::EffectChainRegistry> effectChainRegistry;

    ORVANE_FIELDS(world, effectChainRegistry)
};

// All consumables share one cooldown.
class PlayerItemUsedInputAuthoring final : public PlayerChainAuthoring {
    // An item that isn't in the consumable registry is ignored, as is a use while there is no
    // player entity or while the cooldown is still enabled.
    void OnItemUsed(const Model::ItemUsedEvent& use) {
        const std::optional<Ecs::Entity> player = PlayerAuthoringUtils::TryGetPlayerEntity(*world);
        const Rules::ConsumableEntry* consumable = consumableRegistry->TryGet(Core::ConsumableId(use.Id.Value));
        // The order matters: the player is dereferenced for the cooldown check only after it is
        // known to exist.
        if (!player || !consumable || world->Value().IsEnabled<ConsumableCooldown>(*player)) {
            return;
        }
        Ecs::World& entities = world->Value();
        StartChain(*player, consumable->EffectChainId, entities.Get<PvPMode>(*player).IsActive);

        const double now = entities.Time().Elapsed;
        // The cooldown is a span on the world's clock, not a remaining time: a use at 100 with a
        // cooldown of 5 gives 100 and 105. It goes through the same sync point as the chain.
        const ConsumableCooldown cooldown{now, now + battleConfigRegistry->GetSingleton().GlobalConsumableCooldown};
        entities.Commands(Ecs::Sync::EndOfSimulation).SetAndEnable(*player, cooldown);
    }

    Need<Rules::ConsumableRegistry> consumableRegistry;
    Need<Rules::BattleConfigRegistry> battleConfigRegistry;

    ORVANE_FIELDS(consumableRegistry, battleConfigRegistry)
    ORVANE_HANDLERS(OnItemUsed)
};

class EffectAuthoring final : public PlayerChainAuthoring {
    // The chain always starts with PvP mode off, whatever mode the player is in, unlike that of a
    // used item.
    void OnEffectCreated(const Model::EffectCreatedEvent& effect) {
        if (world->IsCreated()) {
            StartChain(player->Value, effect.ChainId, false);
        }
    }

    Need<PlayerEntity> player;

    ORVANE_FIELDS(player)
    ORVANE_HANDLERS(OnEffectCreated)
};

} // namespace

void AddEffectAuthorings(Module& module) {
    module.Add<PlayerItemUsedInputAuthoring, EffectAuthoring>();
}

} // namespace Orvane::Battle
