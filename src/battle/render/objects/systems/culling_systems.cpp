/*
 * Decides at each update what is drawn around the player's unit: a region follows that unit, and
 * mines and units are tested against it. The two culling systems work in two passes. The first
 * writes the wanted state into RenderingEnabled, the second compares it with the state already
 * applied and acts only where they differ. For mines the applied state is kept in
 * RenderingActualState, for units the renderer controller itself knows it. Both systems require
 * the PlayerScreenBounds singleton, which the first system creates on its own entity.
 */
#include "battle/core/actions/action_components.h"
#include "battle/core/ai/unit_aggro_state.h"
#include "battle/core/units/blockers.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_systems.h"
#include "battle/render/objects/mine_objects.h"
#include "battle/render/objects/rendering_culling.h"
#include "battle/render/objects/systems/registration.h"
#include "battle/render/presentation/rendering_state.h"
#include "battle/render/units/materials/unit_renderer_controller.h"
#include "battle/render/units/unit_visual_components.h"
#include "battle/render/vfx/effects/effect_vfx_components.h"
#include "battle/render/vfx/vfx_effect.h"
#include "platform/ecs/local_transform.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Battle {

namespace {

// Keeps the drawing region around the player's unit; with no unit it stays where it was.
class PlayerScreenBoundsUpdateSystem final : public System {
    void OnCreate() override { AddToOwnEntity(PlayerScreenBounds{}); }

    void OnUpdate() override {
        PlayerScreenBounds& bounds = Write<PlayerScreenBounds>(OwnEntity());
        for (const LocalTransform& place : players) {
            // Only the centre is moved, so the rest of the region stays as it was set.
            bounds.Value.Center = place.Position + bounds.Offset;
        }
    }

    void AddToOwnEntity(const PlayerScreenBounds& bounds) { Add(OwnEntity(), bounds); }

    Query<LocalTransform, With<PlayerControlTarget>> players{*this};
};

// Mines out of the region are not drawn; their presentation follows MineRenderingDisabled.
class DisableDistantMinesSystem final : public System {
    void OnCreate() override { Require<PlayerScreenBounds>(); }

    void OnUpdate() override {
        const Bounds& region = Singleton<PlayerScreenBounds>().Value;
        for (const auto [place, enabled] : placed) {
            const bool inside = region.Contains(place.Position);
            // The flag is read before it is written, so a mine that stays on the same side of the
            // border leaves its component untouched.
            if (enabled->Value != inside) {
                enabled.Write().Value = inside;
            }
        }
        // This pass goes by the two flags and not by the region, so a RenderingEnabled changed
        // elsewhere is carried to the group as well.
        for (const auto [enabled, actual, root] : drawn) {
            if (actual->Value == enabled.Value) {
                continue;
            }
            // Recorded before the group is looked at: a root without a group counts as handled
            // until its flag flips again.
            actual.Write().Value = enabled.Value;
            if (!root.Group) {
                continue;
            }
            // The marker means hidden, so it is the reverse of the flag. With enabled false and
            // actual true it is defined once; at the next update both are false and the mine is
            // skipped.
            if (enabled.Value) {
                root.Group->Undefine(MineRenderingDisabled::Instance());
            } else {
                root.Group->Define(MineRenderingDisabled::Instance());
            }
        }
    }

    Query<LocalTransform, Writable<RenderingEnabled>, With<MineVisualTag>> placed{*this};
    Query<RenderingEnabled, Writable<RenderingActualState>, MineRootReference> drawn{*this};
};

// Idle units out of the region are not drawn, nor any under a visibility blocker.
class DisableDistantUnitsSystem final : public System {
    void OnCreate() override { Require<PlayerScreenBounds>(); }

    void OnUpdate() override {
        const Bounds& region = Singleton<PlayerScreenBounds>().Value;
        for (const auto [unit, place, visual] : units) {
            const bool visible = IsVisible(unit, region.Contains(place.Position));
            // The flag sits on the visual's entity, not on the unit, and a visual without one is
            // passed over.
            const auto* enabled = Find<RenderingEnabled>(visual.Value);
            if (enabled && enabled->Value != visible) {
                Write<RenderingEnabled>(visual.Value).Value = visible;
            }
        }
        for (const auto [visual, enabled, unit] : visuals) {
            auto* controller = const_cast<UnitRendererController*>(Find<UnitRendererController>(visual));
            if (!controller || enabled.Value == controller->IsEnabled()) {
                continue;
            }
            controller->SetEnabled(enabled.Value);
            SwitchEffects(unit.Value, enabled.Value);
        }
    }

    // An enabled VisibilityBlocker outweighs everything else. Otherwise one reason is enough: a
    // unit outside the region that has a target is drawn, and the same unit under a blocker is
    // not. Has comes before IsEnabled because a unit may lack the component altogether.
    bool IsVisible(Entity unit, bool inside) const {
        if (Has<VisibilityBlocker>(unit) && IsEnabled<VisibilityBlocker>(unit)) {
            return false;
        }
        const auto* aggro = Find<UnitAggroState>(unit);
        const bool aggressive = aggro && aggro->HasTarget;
        const bool acting = Has<ActionData>(unit) && IsEnabled<ActionData>(unit);
        const bool blocked = Has<SkillBlocker>(unit) && IsEnabled<SkillBlocker>(unit);
        return inside || aggressive || acting || blocked;
    }

    void SwitchEffects(Entity unit, bool isShown) {
        // The visual is a separate entity, so its unit may already be gone when the switch comes.
        if (!Exists(unit) || !Has<EffectVFXReference>(unit)) {
            return;
        }
        for (const EffectVFXReference& effect : Get<EffectVFXReference>(unit)) {
            if (VFXEffect* shown = Find<VFXEffect>(effect.Entity)) {
                shown->Owner().SetActive(isShown);
            }
        }
    }

    Query<Entity, LocalTransform, UnitVisualReference> units{*this};
    // Its own writes above do not count as changes for it, so every visual is compared.
    Query<Entity, RenderingEnabled, UnitReference, With<UnitRendererController>> visuals{*this};
};

} // namespace

void AddCullingSystems(Ecs::SystemRegistry& systems) {
    // Runs first so that the culling systems test against the region's place of this update, not
    // of the one before.
    systems.Add<PlayerScreenBoundsUpdateSystem>().First();
    systems.Add<DisableDistantMinesSystem>();
    systems.Add<DisableDistantUnitsSystem>();
}

} // namespace Orvane::Battle
