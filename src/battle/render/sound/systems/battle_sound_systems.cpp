/*
 * Gives the unit that the player controls a sound listener and plays the sound of an effect's
 * beginning once. The listener systems share PlayerSoundListenerReference: one adds it with a new
 * listener, one moves that listener when the unit's transform changes, and one removes both when
 * control ends. The init systems split effects by tag into plain, projectile and zone ones, look
 * the sound up in EffectSoundRegistry and mark the effect with EffectSoundInitializedTag. Stun
 * ticks go another way, as an event sent to the GameGroup.
 */
#include <cmath>
#include <vector>

#include "battle/core/effects/effect_components.h"
#include "battle/core/effects/effect_source.h"
#include "battle/core/effects/effect_tags.h"
#include "battle/core/effects/systems/declarations.h"
#include "battle/core/life/destroy_tombstone.h"
#include "battle/core/units/root_entity_reference.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_systems.h"
#include "battle/render/sound/battle_sound_components.h"
#include "battle/render/sound/sound_registries.h"
#include "battle/render/sound/systems/registration.h"
#include "battle/render/units/unit_visual_components.h"
#include "battle/render/vfx/effects/effect_vfx_components.h"
#include "battle/render/vfx/vfx_effect.h"
#include "core/container/static_group.h"
#include "core/ids/ids.h"
#include "platform/audio/audio.h"
#include "platform/audio/components.h"
#include "platform/ecs/local_transform.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace Orvane::Battle {

namespace {

// Sound is heard from the local player's unit.
class InitPlayerSoundListenerSystem final : public System {
    void OnUpdate() override {
        if (!Audio::IsSoundEnable()) {
            return;
        }
        for (const auto [unit, root, place] : units) {
            Orvane::Transform& parent = Get<Orvane::Transform>(root.Value);
            const Handle<SceneObject> object = SceneObject::Create("SoundListener", parent.Owner());
            object->AddComponent<Audio::SoundListener>();
            // Placed here at once, because the copying system moves the listener only when the
            // unit's LocalTransform changes; a unit standing still would otherwise be heard from
            // the wrong place.
            object->GetTransform().SetPosition(place.Position);
            const Entity listener =
                CreateEntityWith(PlayerSoundListenerTag{}, Ref<Orvane::Transform>(&object->GetTransform()));
            SetName(listener, "PlayerSoundListener");
            // This takes the unit out of the query, so it gets one listener and not another on
            // each update.
            Add(unit, PlayerSoundListenerReference{listener});
            Add<Ecs::LinkedEntity>(unit);
            Write<Ecs::LinkedEntity>(unit).Add({listener});
        }
    }

    Query<Entity, RootEntityReference, LocalTransform, With<PlayerControlTarget>, Absent<PlayerSoundListenerReference>>
        units{*this, Required};
};

class CopyTranslationToPlayerSoundListenerSystem final : public System {
    void OnUpdate() override {
        for (const auto [place, listener] : units) {
            // A position that is not a number is skipped, and the listener stays where it was
            // until the next change. Only x is tested.
            if (std::isnan(place.Position.x)) {
                continue;
            }
            Get<Orvane::Transform>(listener.Entity).SetPosition(place.Position);
        }
    }

    Query<LocalTransform, PlayerSoundListenerReference, Changed<LocalTransform>> units{*this, Required};
};

// A unit that the player no longer controls is no longer heard from.
class RemovePlayerSoundListenerSystem final : public System {
    void OnUpdate() override {
        if (!Audio::IsSoundEnable()) {
            return;
        }
        for (const auto [unit, listener] : units) {
            // The scene object may be gone already, so a missing transform is accepted. The
            // listener entity gets its DestroyTombstone either way.
            if (Orvane::Transform* transform = Find<Orvane::Transform>(listener.Entity)) {
                transform->Owner().DestroyNow();
            }
            Add<DestroyTombstone>(listener.Entity);
            // Without the reference the unit can match InitPlayerSoundListenerSystem again, so it
            // gets a new listener if the player takes control of it once more.
            Remove<PlayerSoundListenerReference>(unit);
        }
    }

    Query<Entity, PlayerSoundListenerReference, Without<PlayerControlTarget>> units{*this, Required};
};

// Null when the effect has no sound of its beginning, or only the player's own would have.
const EffectSoundEntry* SoundOf(const EffectSoundRegistry& sounds, Core::EffectId id) {
    const EffectSoundEntry* entry = sounds.TryGet(id);
    // An entry with a null InitSoundRef counts as no entry, which leaves callers one test to make.
    // SelfOnly is left to them, as it depends on the entity they look at.
    return entry && !entry->InitSoundRef.IsNull() ? entry : nullptr;
}

// The sound of a plain effect's beginning, once.
class EffectSoundInitSystem final : public System {
    void OnUpdate() override {
        const auto* sounds = FindSingleton<EffectSoundRegistry>();
        // Leaving here tags nothing, so effects that are still alive once sound is on and the
        // registry is there get their sound then.
        if (!Audio::IsSoundEnable() || !sounds) {
            return;
        }
        CommandBuffer& commands = Commands(Sync::BeginOfInitialization);
        for (const auto [effect, id, target] : effects) {
            // Tagged ahead of the tests, so an effect that stays silent is settled too and not
            // looked up again on each update.
            commands.Add<EffectSoundInitializedTag>(effect);
            const EffectSoundEntry* entry = SoundOf(*sounds, id);
            const Entity unit = target.Entity;
            // An entry with SelfOnly whose target lacks PlayerControlTarget is passed over;
            // without SelfOnly the target's tag does not matter.
            if (!entry || (entry->SelfOnly && !Has<PlayerControlTarget>(unit))) {
                continue;
            }
            if (!entry->IsAttached) {
                Audio::PlayOneShot(entry->InitSoundRef, Vector3());
                continue;
            }
            // The sound is played on the transform of the unit's visual. If the reference, the
            // visual entity or its transform is missing, the effect stays silent for good, since
            // it is already tagged.
            const auto* visual = Find<UnitVisualReference>(unit);
            const auto* transform = visual && Exists(visual->Value) ? Find<Orvane::Transform>(visual->Value) : nullptr;
            if (transform) {
                Audio::PlayOneShot(entry->InitSoundRef,
                                   Handle<Orvane::Transform>(const_cast<Orvane::Transform*>(transform)));
            }
        }
    }

    Query<Entity, Core::EffectId, EffectTarget, Without<ZoneEffectTag, ProjectileTag>,
          Absent<EffectSoundInitializedTag>>
        effects{*this, Required};
};

// The sound of a projectile's beginning, at its visual once there is one.
class ProjectileEffectSoundInitSystem final : public System {
    void OnUpdate() override {
        const auto* sounds = FindSingleton<EffectSoundRegistry>();
        if (!Audio::IsSoundEnable() || !sounds) {
            return;
        }
        CommandBuffer& commands = Commands(Sync::EndOfSimulation);
        for (const auto [effect, id, inited] : effects) {
            commands.Add<EffectSoundInitializedTag>(effect);
            const EffectSoundEntry* entry = SoundOf(*sounds, id);
            const Entity visual = inited.Entity;
            // Exists stands before Has, and before the Find further down, because the visual may
            // have been destroyed since the effect was given it.
            if (!entry || !Exists(visual) || (entry->SelfOnly && !Has<PlayerControlTarget>(visual))) {
                continue;
            }
            if (!entry->IsAttached) {
                Audio::PlayOneShot(entry->InitSoundRef, Vector3());
                continue;
            }
            // The visual's effect comes only once its blueprint has loaded; one that has none yet stays silent.
            if (VFXEffect* shown = Find<VFXEffect>(visual)) {
                Audio::PlayOneShot(entry->InitSoundRef, Handle<Orvane::Transform>(&shown->GetTransform()));
            }
        }
    }

    // Requiring EffectVFXInited holds a projectile back, untagged, until it has a visual.
    Query<Entity, Core::EffectId, EffectVFXInited, With<ProjectileTag>, Absent<EffectSoundInitializedTag>> effects{
        *this, Required};
};

// The sound of a zone's beginning, where it starts.
class ZoneEffectSoundInitSystem final : public System {
    void OnUpdate() override {
        const auto* sounds = FindSingleton<EffectSoundRegistry>();
        if (!Audio::IsSoundEnable() || !sounds) {
            return;
        }
        CommandBuffer& commands = Commands(Sync::EndOfSimulation);
        for (const auto [effect, id, aim, inited] : effects) {
            commands.Add<EffectSoundInitializedTag>(effect);
            const EffectSoundEntry* entry = SoundOf(*sounds, id);
            const Entity visual = inited.Entity;
            if (!entry || !Exists(visual) || (entry->SelfOnly && !Has<PlayerControlTarget>(visual))) {
                continue;
            }
            // An attached zone sound gets a fixed point, unlike the transform handed over for
            // units and projectiles, so it stays at the start position.
            Audio::PlayOneShot(entry->InitSoundRef, entry->IsAttached ? aim.StartPosition : Vector3());
        }
    }

    Query<Entity, Core::EffectId, EffectAim, EffectVFXInited, With<ZoneEffectTag>, Absent<EffectSoundInitializedTag>,
          Changed<EffectVFXInited>>
        effects{*this, Required};
};

// Each tick of a stun on the player is heard by the player's screens.
class StunEffectSoundSystem final : public System {
    void OnUpdate() override {
        GameGroup* game = FindSingleton<GameGroup>();
        if (!game || effects.IsEmpty()) {
            return;
        }
        // Copied out first, so that the query is not being walked while Send runs, whatever its
        // receivers do to entities.
        std::vector<EffectTarget> targets;
        for (const EffectTarget& target : effects) {
            targets.push_back(target);
        }
        for (const EffectTarget& target : targets) {
            // There is one event per tick: two stuns ticking on the player in one update send two.
            if (Has<PlayerControlTarget>(target.Entity)) {
                game->Send(PlayerStunnedEvent::Instance());
            }
        }
    }

    Query<EffectTarget, With<StunTag, EffectTickTag>> effects{*this};
};

} // namespace

void AddBattleSoundSystems(Ecs::SystemRegistry& systems) {
    systems.Add<InitPlayerSoundListenerSystem>();
    systems.Add<CopyTranslationToPlayerSoundListenerSystem>();
    systems.Add<RemovePlayerSoundListenerSystem>();
    systems.Add<EffectSoundInitSystem>().In<PresentationGroup>();
    systems.Add<ProjectileEffectSoundInitSystem>().In<Systems::EffectGroup>();
    systems.Add<ZoneEffectSoundInitSystem>().In<Systems::EffectGroup>();
    // Its query needs EffectTickTag, so it runs among the tick systems.
    systems.Add<StunEffectSoundSystem>().In<Systems::EffectTickGroup>();
}

} // namespace Orvane::Battle
