/*
 * Gives a character its look: one component loads its figure and dresses it, the other plays an
 * effect on it while it is a quest's target. The parts are sent only once the figure stands under
 * the character, so that there is a body to receive them. The two components share no state.
 */
#include "client/npc/npc_visuals.h"

#include "battle/render/vfx/vfx_utility.h"
#include "client/npc/npc_spawning.h"
#include "core/content/content_extensions.h"
#include "platform/content/instantiate.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Client::Npc {

void NpcController::Init() {
    const Rules::NpcVisualEntry& entry = visualRegistry->Get(npcIdProvider->Id);
    // Not awaited: Init returns while a figure still loads, and the rest of the work follows when
    // it arrives.
    LoadVisualAsync(entry.VisualReference);
}

Task<> NpcController::LoadVisualAsync(AssetReference reference) {
    if (!reference.IsSet()) {
        co_return;
    }
    loadOp = Core::ContentExtensions::LoadAssetSafeWithGCAsync<SceneObject>(reference);
    const Ref<SceneObject> visual = co_await loadOp;
    // A figure loaded before comes at once, inside Init, before the component is enabled: only a character that is gone
    // by then stands without one.
    if (!IsAlive()) {
        co_return;
    }
    Instantiate(*visual, Owner());
    // An entry here is optional; without one the figure stays as it was loaded.
    if (const Rules::NpcCustomVisualEntry* custom = customVisualRegistry->TryGet(npcIdProvider->Id)) {
        SendUpdateVisual(*custom);
    }
}

void NpcController::SendUpdateVisual(const Rules::NpcCustomVisualEntry& customVisual) {
    Send(Battle::UpdateUnitBody::WithValues(NpcCustomVisualUtils::GetParts(customVisual)));
    // One weapon is enough to send both, so a character armed only on the right sends an unset
    // left one along.
    if (customVisual.RightWeapon.IsSet() || customVisual.LeftWeapon.IsSet()) {
        Send(Battle::UpdateUnitWeapons::WithValues(customVisual.RightWeapon, customVisual.LeftWeapon,
                                                   customVisual.WeaponRarityType, Core::DamageTypeId()));
    }
    if (customVisual.Backpack.IsSet()) {
        Send(Battle::UpdateUnitBackpack{.Backpack = customVisual.Backpack});
    }
}

namespace NpcCustomVisualUtils {

// The entry's one sex picks the variant of all five parts, so they match each other.
Battle::UnitSkinnedMeshParts GetParts(const Rules::NpcCustomVisualEntry& visual) {
    Battle::UnitSkinnedMeshParts parts;
    parts.helmet = visual.Helmet.GetBySex(visual.Sex);
    parts.hair = visual.Hair.GetBySex(visual.Sex);
    parts.body = visual.Body.GetBySex(visual.Sex);
    parts.pants = visual.Pants.GetBySex(visual.Sex);
    parts.boots = visual.Boots.GetBySex(visual.Sex);
    return parts;
}

} // namespace NpcCustomVisualUtils

void NpcVFXController::OnNpcQuestTargetChangeState(const Model::QuestTargetActive& target) {
    if (!target.IsActive) {
        if (effectInstance) {
            effectInstance->PlayEnd();
        }
        // Letting go of the ending effect makes the next activation create a new one. An
        // activation repeated without an end between finds the old one and plays it again.
        effectInstance = {};
        return;
    }
    if (!effectInstance && effectBlueprint) {
        Battle::VFXCreateParameters parameters{.Position = Owner().GetTransform().Position()};
        parameters.VFXEffectParameters.Parent = Handle<Transform>(&Owner().GetTransform());
        // Play below starts a new effect and a kept one alike, so a new one must not start by
        // itself as well.
        parameters.VFXEffectParameters.DoNotPlayAutomatically = true;
        effectInstance = Battle::VFXUtility::CreateVFX(Ref<SceneObject>(effectBlueprint.Get()), parameters);
    }
    if (effectInstance) {
        effectInstance->Play();
    }
}

} // namespace Orvane::Client::Npc
