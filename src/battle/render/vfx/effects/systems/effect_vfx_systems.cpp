/*
 * Gives battle effects their visuals, from creation to the end. A new effect is matched with its
 * registry entry, gets a start visual or joins one that its owner already shows, and is marked
 * with EffectVFXInited, which keeps what the end needs. While it lives, ticks fire one-shot
 * visuals, and an animation may be sent to the owner's group. Once the effect has lost its
 * Core::EffectId, that record serves to end the visual or to lower a count in the owner's
 * EffectVFXReference. Start and end must derive the same GUID, as it is the key of the shared
 * visuals.
 */
#include <cmath>

#include "battle/core/effects/chains/chain_components.h"
#include "battle/core/effects/effect_components.h"
#include "battle/core/effects/effect_source.h"
#include "battle/core/effects/effect_tags.h"
#include "battle/core/effects/systems/declarations.h"
#include "battle/core/life/destroy_tombstone.h"
#include "battle/core/life/systems/declarations.h"
#include "battle/core/units/root_entity_reference.h"
#include "battle/core/units/unit_root.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_systems.h"
#include "battle/render/units/animation/animation_events.h"
#include "battle/render/units/unit_visual_components.h"
#include "battle/render/vfx/effects/effect_vfx_components.h"
#include "battle/render/vfx/effects/effect_vfx_helpers.h"
#include "battle/render/vfx/effects/systems/module.h"
#include "battle/render/vfx/vfx_utility.h"
#include "platform/base/math/scalar.h"
#include "platform/base/random/random.h"
#include "platform/scene/transform.h"

namespace Orvane::Battle {

namespace {

using namespace EffectVFXHelpers;

const EffectVisualConfigRegistry* Registry(const EntityManager& entities) {
    return entities.FindSingleton<EffectVisualConfigRegistry>();
}

// The transform of a unit's visual object; null while it has none.
Transform* VisualTransformOf(const EntityManager& entities, Entity unit) {
    const auto* visual = entities.Exists(unit) ? entities.Find<UnitVisualReference>(unit) : nullptr;
    // The visual object is an entity of its own and may be gone while the unit still exists, so
    // both are tested.
    if (!visual || !entities.Exists(visual->Value)) {
        return nullptr;
    }
    return entities.Find<Transform>(visual->Value);
}

Vector3 PositionOf(const EntityManager& entities, Entity entity) {
    const LocalTransform* place = entities.Exists(entity) ? entities.Find<LocalTransform>(entity) : nullptr;
    // An entity that is gone or has no LocalTransform counts as standing at the origin. Callers
    // for which that would be a wrong place must test the entity themselves, as Start does for
    // source and target.
    return place ? place->Position : Vector3{};
}

Quaternion RotationOf(const EntityManager& entities, Entity entity) {
    const LocalTransform* place = entities.Exists(entity) ? entities.Find<LocalTransform>(entity) : nullptr;
    return place ? place->Rotation : Quaternion{1, 0, 0, 0};
}

// Picks the point that the entry asks for. Only the source and the chain are looked up here; the
// target point comes from the caller, because an effect may aim at a bare position instead of a
// unit.
Vector3 SpawnPoint(const EntityManager& entities, SpawnPosition where, const Vector3& target,
                   const EffectSource& source, const EffectAim& aim, const ParentEffectChain& chain) {
    switch (where) {
    case SpawnPosition::SourcePosition:
        return PositionOf(entities, source.Entity);
    case SpawnPosition::StartPosition:
        return aim.StartPosition;
    case SpawnPosition::ChainPosition:
        return PositionOf(entities, chain.Entity);
    default:
        return target;
    }
}

// Compares squares, which saves a square root. The limit itself counts as within: an offset of (1,
// 2, 2) gives 9, and with a distance of 3 the test is 9 <= 9, so it holds.
bool IsWithin(const Vector3& first, const Vector3& second, float distance) {
    const Vector3 offset = first - second;
    return glm::dot(offset, offset) <= distance * distance;
}

// Handles each effect once, as the query takes only those without EffectVFXInited. Start may give
// up at several points, and the effect is then not tried again.
class EffectVFXInitializeSystem final : public System {
    void OnUpdate() override {
        const EffectVisualConfigRegistry* registry = Registry(*this);
        for (const auto [effect, life, target, source, aim, id, chain] : newEffects) {
            // The mark is added before Start, which writes the visual and the shared flag into it.
            // It also copies the id, because the effect no longer has its Core::EffectId when
            // EffectVFXDispelSystem needs the entry.
            Add(effect, EffectVFXInited{.EffectId = id, .EndTime = life.EndEffect});
            if (registry) {
                if (const EffectVisualEntry* entry = registry->TryGet(id)) {
                    Start(effect, *entry, life, target, source, aim, chain);
                }
            }
        }
    }

    void Start(Entity effect, const EffectVisualEntry& entry, const EffectLifeTime& life, const EffectTarget& target,
               const EffectSource& source, const EffectAim& aim, const ParentEffectChain& chain) {
        const Entity owner = OwnerOf(entry, source, target);
        const AssetReference reference = StartReference(*this, entry, owner);
        if (!ContentUtils::HasGUID(reference)) {
            return;
        }
        // A null target entity is let through, since an effect on a position needs none. A target
        // that is set but no longer exists stops the visual, as PositionOf would place it at the
        // origin.
        if (!Exists(source.Entity) || (!target.Entity.IsNull() && !Exists(target.Entity))) {
            return;
        }
        const Vector3 targetPoint = target.UsePosition ? target.Position : PositionOf(*this, target.Entity);
        // For the start visual, closeness is measured from the aim's start position, not from the
        // chosen spawn point.
        if (entry.DisableByDistance && IsWithin(targetPoint, aim.StartPosition, entry.CloseDistance)) {
            return;
        }
        const FixedText<64> guid = FixedText<64>(reference.AssetGuid());
        // Joining comes before a parent is looked for or an entity is made, so a joining effect
        // costs no more than a count.
        if (entry.SingleInstanceVFX && JoinSharedVisual(effect, owner, guid, entry)) {
            return;
        }

        Handle<Transform> parent;
        // Projectile and zone effects have a place of their own and get no parent. Any other
        // effect hangs on its owner's visual object, and without that object it shows nothing.
        if (!Has<ProjectileTag>(effect) && !Has<ZoneEffectTag>(effect)) {
            Transform* visual = VisualTransformOf(*this, owner);
            if (!visual) {
                return;
            }
            parent = visual;
        }
        const Vector3 position = SpawnPoint(*this, entry.SpawnPosition, targetPoint, source, aim, chain);
        // The rotation is the source's, whichever spawn point was picked.
        const Quaternion rotation = RotationOf(*this, source.Entity);
        const VFXCreateParameters parameters{
            .Position = position,
            .Rotation = rotation,
            .LifetimeParameters = {life.TimeLeft, life.TickTimeLeft, life.TickPeriod, life.TickLeft},
            .VFXEffectParameters = {.MainDuration = life.TimeLeft,
                                    .MaxDistance = aim.MaxDistance,
                                    .AngleWidth = aim.AngleWidth,
                                    .Parent = parent,
                                    .Color1 = entry.VFXColor,
                                    .Color2 = entry.VFXColor,
                                    .SourceType = SourceTypeOf(*this, source.Entity),
                                    .UnitSizeSoundType = SoundTypeOf(*this, owner)}};
        const Entity visual = VFXUtility::CreateVFXEntity(GetWorld(), archetype, "EffectVFX: " + entry.EffectTitle,
                                                          reference, parameters);
        // The effect takes the same place as its visual. For projectiles this matters later:
        // ProjectileEffectTranslateTransformToVFXSystem copies the effect's LocalTransform to the
        // visual whenever it changes.
        if (Has<LocalTransform>(effect)) {
            Set(effect, LocalTransform{position, rotation, 1});
        } else {
            Add(effect, LocalTransform{position, rotation, 1});
        }
        Write<EffectVFXInited>(effect).Entity = visual;
        if (entry.DisableVFXOnApply) {
            Add(visual, DisableEffectVFXOnApply{chain.Entity});
        }
        // The first effect enters the shared visual with a count of 1, so it is counted like those
        // that join later. If the owner has no EffectVFXReference, the flag stays unset and the
        // visual belongs to this effect alone, even when the entry asks for a single instance.
        if (entry.SingleInstanceVFX && Exists(owner) && Has<EffectVFXReference>(owner)) {
            Write<EffectVFXReference>(owner).Add({guid, visual, 1});
            Write<EffectVFXInited>(effect).CountsSharedVisual = true;
        }
    }

    // True when the owner shows this blueprint already: the effect is counted in, and makes no visual of its own.
    bool JoinSharedVisual(Entity effect, Entity owner, const FixedText<64>& guid, const EffectVisualEntry& entry) {
        if (!Exists(owner) || !Has<EffectVFXReference>(owner)) {
            return false;
        }
        auto& shared = Write<EffectVFXReference>(owner);
        for (int index = 0; index < shared.Count(); ++index) {
            if (shared[index].Guid != guid) {
                continue;
            }
            // With three effects of the same blueprint the count goes 1, 2, 3. A joining effect
            // does not record the visual in its own EffectVFXInited; it sets only the flag, and
            // finds the visual again through the owner and the GUID.
            ++shared[index].ConnectedEffectsCount;
            const Entity visual = shared[index].Entity;
            Write<EffectVFXInited>(effect).CountsSharedVisual = true;
            if (entry.RestartOnApplyVfx) {
                if (VFXEffect* running = VFXUtility::FindEffect(*this, visual)) {
                    running->Restart();
                }
            }
            return true;
        }
        return false;
    }

    const std::vector<Ecs::ComponentType> archetype = VFXUtility::CreateVFXArchetype();
    Query<Entity, EffectLifeTime, EffectTarget, EffectSource, EffectAim, Core::EffectId, ParentEffectChain,
          Absent<EffectVFXInited>>
        newEffects{*this, Required};
};

// Projectiles move their effect entity; their start visual follows it.
class ProjectileEffectTranslateTransformToVFXSystem final : public System {
    void OnUpdate() override {
        for (const auto [inited, place] : projectiles) {
            // The visual can end before the projectile does, so it is tested anew at each move.
            if (Exists(inited.Entity) && Has<LocalTransform>(inited.Entity)) {
                Set(inited.Entity, place);
            }
        }
    }

    Query<EffectVFXInited, LocalTransform, Changed<LocalTransform>, With<ProjectileTag, Core::EffectId>> projectiles{
        *this, Required};
};

// Moves each visual object to where its entity now is.
class CopyLocalTransformToTransformSystem final : public System {
    void OnUpdate() override {
        for (const auto [entity, place] : moved) {
            Transform* transform = Find<Transform>(entity);
            // A position whose x is NaN or infinite is not passed on, and the object stays where
            // it was.
            if (!transform || !std::isfinite(place.Position.x)) {
                continue;
            }
            transform->SetPositionAndRotation(place.Position, place.Rotation);
        }
    }

    Query<Entity, LocalTransform, Changed<LocalTransform>, Present<VFXEffectUse>> moved{*this, Required};
};

// Sends the owner's group one custom animation for each new effect. It keeps its own tag, apart
// from EffectVFXInited, so an effect without a start visual can still animate its owner.
class EffectAnimationSystem final : public System {
    void OnUpdate() override {
        const EffectVisualConfigRegistry* registry = Registry(*this);
        CommandBuffer& commands = Commands(Sync::BeginOfInitialization);
        for (const auto [effect, life, source, target, id] : newEffects) {
            // Effects with nothing to animate are tagged too, or the query would bring them back
            // at each update.
            commands.Add<EffectAnimationInitedTag>(effect);
            const EffectVisualEntry* entry = registry ? registry->TryGet(id) : nullptr;
            // An effect with practically no duration plays no animation, even if the entry adds
            // extra time.
            if (!entry || !entry->AnimationsPack || std::abs(life.Duration) <= 1.1920929e-7f) {
                continue;
            }
            Animate(*entry, life, OwnerOf(*entry, source, target));
        }
    }

    // The UnitGroup sits on the owner's root entity, so the owner leads to the root and the root
    // to the group. If a link is missing, nothing is sent. The animation lasts as long as the
    // effect plus the entry's extra time: 2 and 0.5 give 2.5.
    void Animate(const EffectVisualEntry& entry, const EffectLifeTime& life, Entity owner) {
        const auto* root = Exists(owner) ? Find<RootEntityReference>(owner) : nullptr;
        if (!root) {
            return;
        }
        UnitGroup* group = Exists(root->Value) ? Find<UnitGroup>(root->Value) : nullptr;
        if (!group) {
            return;
        }
        group->Send(CustomActionAnimation{
            .Duration = life.Duration + entry.AnimationAdditionlTime,
            .Steps = 1,
            .Animation = AnimationUtils::GetClipRef(*entry.AnimationsPack, SexOf(*this, owner)),
            .SkipTransition = true,
            .CycleAnimation = entry.CycleAnimation,
        });
    }

    Query<Entity, EffectLifeTime, EffectSource, EffectTarget, Core::EffectId, Absent<EffectAnimationInitedTag>>
        newEffects{*this, Required};
};

// Turns the direction of a tick into a rotation about the up axis or facing along it. A zero
// direction has no heading, so both attacker modes then give no rotation, and the length test also
// keeps the division from producing NaN.
Quaternion TickRotation(VFXRotationParameter rotation, const Vector3& direction) {
    const float length = glm::length(direction);
    const Vector3 along = length > 0 ? direction / length : Vector3{};
    switch (rotation) {
    case VFXRotationParameter::AttackerRotation:
        return length > 0 ? RotationFacing(along, Axis::Up) : Quaternion{1, 0, 0, 0};
    case VFXRotationParameter::InvertAttackerRotation:
        return length > 0 ? RotationFacing(-along, Axis::Up) : Quaternion{1, 0, 0, 0};
    case VFXRotationParameter::RandomRotation:
        return RotationAround(Axis::Up, Random::Shared().NextFloat(0, 360));
    default:
        return {1, 0, 0, 0};
    }
}

// One-shot visuals fired on each tick.
void FireTickVisuals(const EffectVisualTickParameters& tick, State::Sex sex, VFXCreateParameters parameters,
                     const Vector3& direction) {
    const auto fire = [&](const VFXParameter& visual) {
        parameters.Rotation = TickRotation(visual.Rotation, direction);
        VFXUtility::CreateVFX(PackReference(visual.VFXPack, sex), parameters);
    };
    if (tick.PlayMode == VFXPlayMode::PlayAll) {
        for (const VFXParameter& visual : tick.TickVFXPaths) {
            fire(visual);
        }
    } else if (tick.PlayMode == VFXPlayMode::PlayRandom && !tick.TickVFXPaths.empty()) {
        const int count = static_cast<int>(tick.TickVFXPaths.size());
        fire(tick.TickVFXPaths[static_cast<std::size_t>(Random::Shared().Next(count))]);
    }
}

// Serves ticking effects aimed at a position, while EffectVFXTickWithTargetSystem takes those
// aimed at a unit. UsePosition decides between them, so no tick is shown by both.
class EffectVFXTickWithPositionSystem final : public System {
    void OnUpdate() override {
        const EffectVisualConfigRegistry* registry = Registry(*this);
        if (!registry) {
            return;
        }
        for (const auto [target, source, id] : ticking) {
            const EffectVisualEntry* entry = registry->TryGet(id);
            if (!target.UsePosition || !entry || !entry->VFXTickParameters) {
                continue;
            }
            const VFXCreateParameters parameters{
                .Position = target.Position,
                .VFXEffectParameters = {.SourceType = SourceTypeOf(*this, source.Entity),
                                        .UnitSizeSoundType = SoundTypeOf(*this, source.Entity)}};
            // No direction is passed, so of the rotation modes only RandomRotation turns these
            // visuals.
            FireTickVisuals(*entry->VFXTickParameters, SexOf(*this, target.Entity), parameters, {});
        }
    }

    Query<EffectTarget, EffectSource, Core::EffectId, With<EffectTickTag>> ticking{*this, Required};
};

// Fires the tick visuals on the target unit's visual object. The target must exist and have that
// object, and the source must exist too, since the spawn point may be the source's place.
class EffectVFXTickWithTargetSystem final : public System {
    void OnUpdate() override {
        const EffectVisualConfigRegistry* registry = Registry(*this);
        if (!registry) {
            return;
        }
        for (const auto [target, id, source, aim, chain] : ticking) {
            const EffectVisualEntry* entry = registry->TryGet(id);
            if (target.UsePosition || !entry || !entry->VFXTickParameters || !Exists(source.Entity)) {
                continue;
            }
            if (!Exists(target.Entity) || !Has<UnitVisualReference>(target.Entity)) {
                continue;
            }
            const Vector3 targetPoint = PositionOf(*this, target.Entity);
            const Vector3 spawn = SpawnPoint(*this, entry->SpawnPosition, targetPoint, source, aim, chain);
            // Runs from the spawn point to the target. When the visual spawns on the target itself
            // this is zero, and the attacker modes leave it unrotated.
            const Vector3 direction = targetPoint - spawn;
            // Here the distance is taken from the chosen spawn point, unlike in the start visual.
            if (entry->DisableByDistance && IsWithin(targetPoint, spawn, entry->CloseDistance)) {
                continue;
            }
            Transform* parent = VisualTransformOf(*this, target.Entity);
            if (!parent) {
                continue;
            }
            const VFXCreateParameters parameters{
                .Position = spawn,
                .VFXEffectParameters = {.Parent = parent,
                                        .SourceType = SourceTypeOf(*this, source.Entity),
                                        .UnitSizeSoundType = SoundTypeOf(*this, source.Entity)}};
            FireTickVisuals(*entry->VFXTickParameters, SexOf(*this, source.Entity), parameters, direction);
        }
    }

    Query<EffectTarget, Core::EffectId, EffectSource, EffectAim, ParentEffectChain, With<EffectTickTag>> ticking{
        *this, Required};
};

// A warning visual goes as soon as what it warned of has hit the local player.
class DisableEffectVFXOnApplySystem final : public System {
    // OnUpdate compares hits with the player's entity, which has a meaning only while a
    // PlayerControlTarget exists.
    void OnCreate() override { Require<PlayerControlTarget>(); }

    void OnUpdate() override {
        const Entity player = players.FirstEntity();
        CommandBuffer& commands = Commands(Sync::EndOfSimulation);
        for (const auto [visual, disable] : warnings) {
            if (!HasHit(disable.EffectChain, player)) {
                continue;
            }
            if (VFXEffect* effect = VFXUtility::FindEffect(*this, visual)) {
                effect->PlayEnd();
            }
            // Only components go and the entity stays, since EffectVFXInited or a shared reference
            // may still name it; EffectVFXDispelSystem destroys it with the effect. Removing the
            // marker keeps the end from being played again.
            commands.Remove<VFXEffect>(visual);
            commands.Remove<DisableEffectVFXOnApply>(visual);
            commands.Remove<Transform>(visual);
        }
    }

    bool HasHit(Entity chain, Entity player) const {
        const auto* hits = Exists(chain) ? Find<HitTargetBufferElement>(chain) : nullptr;
        // A chain that is gone or has no hit buffer counts as no hit, so the warning stays until
        // its effect ends.
        if (!hits) {
            return false;
        }
        for (const HitTargetBufferElement& hit : hits->Span()) {
            if (hit.Entity == player) {
                return true;
            }
        }
        return false;
    }

    Query<With<PlayerControlTarget>> players{*this, Required};
    Query<Entity, DisableEffectVFXOnApply> warnings{*this, Required};
};

// Ends the visual of a destroyed effect; one removed before its time first flashes its Custom phase.
class EffectVFXDispelSystem final : public System {
    // Takes effects that have lost their Core::EffectId but still carry EffectVFXInited. The entry
    // is found through the id saved in that record.
    void OnUpdate() override {
        const EffectVisualConfigRegistry* registry = Registry(*this);
        CommandBuffer& commands = Commands(Sync::EndOfSimulation);
        const double now = ElapsedTime();
        for (const auto [effect, source, target, inited] : destroyed) {
            // Recorded before the checks below, so an effect without an entry or a start visual is
            // also finished with and does not return.
            commands.Remove<EffectVFXInited>(effect);
            const EffectVisualEntry* entry =
                registry && inited.EffectId.Value != 0 ? registry->TryGet(inited.EffectId) : nullptr;
            if (!entry) {
                continue;
            }
            const Entity owner = OwnerOf(*entry, source, target);
            // The reference is worked out again just as in Start. If the two ways came apart, the
            // GUID would not match, and the shared visual would keep a count that nobody lowers.
            const AssetReference reference = StartReference(*this, *entry, owner);
            if (!reference.IsSet()) {
                continue;
            }
            // With an end time of 12, removal at 10 is early and removal at 12 is not. Only the
            // shared branch uses the result.
            const bool early = now < inited.EndTime;
            // A shared visual belongs to all the effects that it counts, its first one included: it goes with the last.
            if (inited.CountsSharedVisual) {
                LeaveSharedVisual(owner, FixedText<64>(reference.AssetGuid()), early, commands);
            } else if (Exists(inited.Entity)) {
                if (VFXEffect* visual = VFXUtility::FindEffect(*this, inited.Entity)) {
                    visual->PlayPhaseAsync(VFXEffectPhase::End, visual->ReturnToken(), 1);
                }
                commands.DestroyEntity(inited.Entity);
            }
        }
    }

    // Takes one effect out of the owner's shared visual. From a count of 3, the first two calls
    // leave 2 and 1, and the third ends the visual and removes its element. An early removal plays
    // the Custom phase even when other effects keep the visual alive.
    void LeaveSharedVisual(Entity owner, const FixedText<64>& guid, bool early, CommandBuffer& commands) {
        if (!Exists(owner) || !Has<EffectVFXReference>(owner)) {
            return;
        }
        auto& shared = Write<EffectVFXReference>(owner);
        // Runs backwards, so RemoveAt does not shift elements that are still to be visited.
        for (int index = shared.Count() - 1; index >= 0; --index) {
            if (shared[index].Guid != guid) {
                continue;
            }
            VFXEffect* visual = VFXUtility::FindEffect(*this, shared[index].Entity);
            if (visual && early) {
                visual->PlayPhaseAsync(VFXEffectPhase::Custom, visual->ReturnToken(), 1);
            }
            if (shared[index].ConnectedEffectsCount > 1) {
                --shared[index].ConnectedEffectsCount;
                continue;
            }
            if (visual) {
                visual->PlayEnd();
            }
            commands.DestroyEntity(shared[index].Entity);
            shared.RemoveAt(index);
        }
    }

    Query<Entity, EffectSource, EffectTarget, EffectVFXInited, Absent<Core::EffectId>> destroyed{*this, Required};
};

// Ends the shared visuals of a unit marked for destruction, whatever their counts. It can't be
// left to the effects, because LeaveSharedVisual does nothing once the owner is gone.
class DestroyVfxFromDestroyedPlayerSystem final : public System {
    void OnUpdate() override {
        CommandBuffer& commands = Commands(Sync::EndOfSimulation);
        for (const auto [unit, shared] : units) {
            for (const EffectVFXReference& reference : shared.Span()) {
                if (VFXEffect* visual = VFXUtility::FindEffect(*this, reference.Entity)) {
                    visual->PlayEnd();
                }
                commands.DestroyEntity(reference.Entity);
            }
        }
    }

    Query<Entity, EffectVFXReference, With<DestroyTombstone>> units{*this, Required};
};

} // namespace

// Registers the systems in their groups. The projectile system runs after initialization, so it
// sees the visuals and places set in the same update, and target ticks wait for
// RicochetEffectTickSystem.
void AddEffectVFXSystems(SystemRegistry& systems) {
    systems.Add<EffectVFXInitializeSystem>().In<PresentationGroup>();
    systems.Add<ProjectileEffectTranslateTransformToVFXSystem>()
        .In<PresentationGroup>()
        .After<EffectVFXInitializeSystem>();
    systems.Add<EffectAnimationSystem>().In<PresentationGroup>();
    systems.Add<EffectVFXTickWithPositionSystem>().In<Systems::EffectTickGroup>();
    systems.Add<EffectVFXTickWithTargetSystem>()
        .In<Systems::EffectTickGroup>()
        .After<Systems::RicochetEffectTickSystem>();
    systems.Add<DisableEffectVFXOnApplySystem>().In<Systems::EffectGroup>();
    systems.Add<EffectVFXDispelSystem>().In<Systems::EffectGroup>();
    systems.Add<DestroyVfxFromDestroyedPlayerSystem>().In<Systems::DestroySystemGroup>();
    systems.Add<CopyLocalTransformToTransformSystem>();
}

} // namespace Orvane::Battle
