#include <cstdint>

#include "battle/client/actions/player_action_requests.h"
#include "battle/client/actions/systems/declarations.h"
#include "battle/client/attack/distance_to_player.h"
#include "battle/client/input/player_input.h"
#include "battle/client/interaction/interactable_object.h"
#include "battle/client/interaction/player_interaction.h"
#include "battle/client/interaction/systems/registration.h"
#include "battle/core/actions/action_components.h"
#include "battle/core/actions/systems/declarations.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_systems.h"
#include "platform/base/math/vector.h"
#include "platform/ecs/local_transform.h"

namespace Orvane::Battle {

namespace {

// An object is blocked while every bit of its kind is in a mask that is not empty. Objects made after the mask was
// written take it as they come, so that a kind blocked before a location's objects appear stays out of reach.
class SetInteractionBlockerSystem final : public System {
    void OnCreate() override { SetName(CreateEntityWith(BlockInteractableObjects{}), "BlockInteractableObjects"); }

    void OnUpdate() override {
        for (const BlockInteractableObjects& block : changedBlocks) {
            for (const auto [entity, object] : objects) {
                Apply(block.Mask, entity, object);
            }
            return;
        }
        const Model::InteractableObjectType mask = Singleton<BlockInteractableObjects>().Mask;
        for (const auto [entity, object] : made) {
            Apply(mask, entity, object);
        }
    }

    void Apply(Model::InteractableObjectType blocked, Entity entity, const InteractableObject& object) {
        const auto mask = static_cast<std::uint32_t>(blocked);
        const bool isWithinMask = (static_cast<std::uint32_t>(object.Type) & ~mask) == 0;
        SetEnabled<InteractionBlocked>(entity, mask != 0 && isWithinMask);
    }

    Query<BlockInteractableObjects, Changed<BlockInteractableObjects>> changedBlocks{*this};
    Query<Entity, InteractableObject, Present<InteractionBlocked>> objects{*this};
    Query<Entity, InteractableObject, Present<InteractionBlocked>, Changed<InteractableObject>> made{*this};
};

// The closest object in reach is the target, with one exception: the remains of a unit that fell against a chest
// still shut give way to that chest. A foe cut down by a chest, above all by the final chest that its death brings,
// would otherwise keep the chest from the button until its body had been searched; the body is reached once the chest
// has been opened.
class ClosestInteractableObjectTargetingSystem final : public System {
    // Two objects closer than this lie together.
    static constexpr float TogetherDistanceSq = 1.5f * 1.5f;

    void OnUpdate() override {
        for (const auto [player, current] : players) {
            if (const InteractTarget closest = FindClosest(); closest != current) {
                Commands(Sync::EndOfSimulation).Set(player, closest);
            }
        }
    }

    InteractTarget FindClosest() const {
        InteractTarget closest;
        float best = DistanceToPlayer::Far;
        for (const auto [object, distance, range, active, kind, place, stage] : objects) {
            if (IsInReach(distance, range, active) && distance.Value < best) {
                best = distance.Value;
                closest = {true, object};
            }
        }
        if (closest.HasTarget && Get<InteractableObject>(closest.Value).Type == InteractableObjectType::UnitContainer) {
            return ChestUnder(closest);
        }
        return closest;
    }

    // The closest shut chest in reach that the remains lie against, or the remains themselves when there is none.
    InteractTarget ChestUnder(const InteractTarget& remains) const {
        const Vector3 body = Get<LocalTransform>(remains.Value).Position;
        InteractTarget chest = remains;
        float best = DistanceToPlayer::Far;
        for (const auto [object, distance, range, active, kind, place, stage] : objects) {
            if (kind.Type == InteractableObjectType::Container && stage.Stage == InteractionStage::First &&
                IsInReach(distance, range, active) && DistanceSq(place.Position, body) < TogetherDistanceSq &&
                distance.Value < best) {
                best = distance.Value;
                chest = {true, object};
            }
        }
        return chest;
    }

    static bool IsInReach(const DistanceToPlayer& distance, const TargetingDistance& range, const IsActive& active) {
        return active.Value && distance.Value <= range.DistanceSq;
    }

    Query<Entity, InteractTarget, With<PlayerControlTarget>> players{*this};
    Query<Entity, DistanceToPlayer, TargetingDistance, IsActive, InteractableObject, LocalTransform,
          InteractableObjectStage, Without<InteractionBlocked>>
        objects{*this};
};

// A press waits for the attack button to be released and for the blow being cast to land, and is then used up,
// target or not.
class PlayerInputInteractActionRequestSystem final : public System {
    void OnCreate() override { Require<PlayerAttackInput, PlayerInteractInput>(); }

    void OnUpdate() override {
        if (Singleton<PlayerAttackInput>().IsPressed || !Singleton<PlayerInteractInput>().IsPressed ||
            !casting.IsEmpty()) {
            return;
        }
        for (const auto [player, target] : ready) {
            if (target.HasTarget) {
                SetAndEnable(player, PlayerInputInteractActionRequest{true, target.Value});
            }
        }
        WriteSingleton<PlayerInteractInput>().IsPressed = false;
    }

    Query<Entity, InteractTarget, With<PlayerControlTarget>, Without<DeadTag, KnockdownTag, ActionCastState>> ready{
        *this};
    Query<With<PlayerControlTarget, ActionCastState>, Without<DeadTag, KnockdownTag>> casting{*this};
};

} // namespace

void AddInteractTargetingSystems(SystemRegistry& systems) {
    systems.Add<SetInteractionBlockerSystem>();
    systems.Add<ClosestInteractableObjectTargetingSystem>();
    systems.Add<PlayerInputInteractActionRequestSystem>()
        .In<Systems::ActionFixedStepSystemGroup>()
        .Before<Systems::PlayerActionRequestSelectSystem>();
}

} // namespace Orvane::Battle
