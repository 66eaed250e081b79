/*
 * Follows which members attach to and detach from the network session and keeps a pause effect on
 * the matching player units. Init builds the player query, and OnFrame reads the changes of the
 * latest update and calls CreateVFX or DestroyVFX for the players concerned. The effects map ties
 * each player entity to its effect, so that a repeated detach adds no second one.
 */
#include "battle/render/objects/client_pause_vfx_controller.h"

#include <vector>

#include "battle/core/replication/templates.h"
#include "battle/core/world/ecs_world.h"
#include "battle/render/units/unit_visual_components.h"
#include "battle/render/vfx/vfx_effect.h"
#include "battle/render/vfx/vfx_utility.h"
#include "platform/ecs/world.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "relay/network_client.h"

namespace Orvane::Battle {

void ClientPauseVFXController::Init() {
    playersQuery.emplace(ecsWorld->Value());
}

void ClientPauseVFXController::OnFrame() {
    if (!playersQuery) {
        return;
    }
    const Relay::Reader& reader = client->Reader;
    const OrderedSet<std::uint64_t> attached = reader.GetAttachedMemberInUpdate();
    const OrderedSet<std::uint64_t> detached = reader.GetDetachedMemberInUpdate();
    const OrderedSet<Relay::NetworkObjectId> deleted = reader.GetDeletedObjects(Template::Ids::Player);
    if (attached.Count() == 0 && detached.Count() == 0 && deleted.Count() == 0) {
        return;
    }
    const Ecs::World& world = ecsWorld->Value();
    const std::vector<Ecs::Entity> players = playersQuery->Entities();
    for (const Ecs::Entity player : players) {
        const Relay::NetworkObjectId id = world.Get<Replica>(player).NetworkObject.ObjectId;
        // The order matters when a member is in both sets of one update: the effect is made and
        // then removed, so a member who is back ends without one.
        if (detached.Contains(id.MemberId())) {
            CreateVFX(player);
        }
        if (attached.Contains(id.MemberId())) {
            DestroyVFX(player);
        }
        // Deletion is matched by the whole object id, not by the member, as it concerns this one
        // object.
        if (deleted.Contains(id)) {
            DestroyVFX(player);
        }
    }
}

void ClientPauseVFXController::CreateVFX(Ecs::Entity player) {
    const Ecs::World& world = ecsWorld->Value();
    const auto* visual = world.Find<UnitVisualReference>(player);
    const auto* transform = visual ? world.Find<Orvane::Transform>(visual->Value) : nullptr;
    if (!transform || !pauseEffect) {
        return;
    }
    if (const KeptVFXEffect* shown = effects.Find(player)) {
        // An empty Get means that the effect is no longer this player's, so the stale entry makes
        // way for a new one.
        if (shown->Get()) {
            return;
        }
        effects.Remove(player);
    }
    VFXCreateParameters parameters{.Position = transform->LocalPosition()};
    parameters.VFXEffectParameters.Parent = Handle<Orvane::Transform>(const_cast<Orvane::Transform*>(transform));
    const Handle<VFXEffect> effect = VFXUtility::CreateVFX(Ref<SceneObject>(&pauseEffect->Owner()), parameters);
    if (effect) {
        effects.Add(player, KeptVFXEffect(effect));
    }
}

void ClientPauseVFXController::DestroyVFX(Ecs::Entity player) {
    const KeptVFXEffect* effect = effects.Find(player);
    if (!effect) {
        return;
    }
    // Read before Remove, which ends the map entry that effect points to.
    VFXEffect* shown = effect->Get();
    effects.Remove(player);
    if (shown) {
        shown->Destroy(1, false, true, false);
    }
}

} // namespace Orvane::Battle
