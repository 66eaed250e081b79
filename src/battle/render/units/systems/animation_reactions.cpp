/*
 * Turns messages sent to a unit into animator parameters, for its body and for a weapon that moves
 * by itself, and relays clip ticks to the object being worked. A hit picks a layer weight and a
 * flinch direction before it raises its trigger; an attack picks a variant and a speed before it
 * raises its own. The three components share no fields and don't call one another. They are tied
 * to the animation loaders only through the CombatActionAnimation and CustomActionAnimation
 * messages.
 */
#include <algorithm>
#include <array>
#include <vector>

#include "battle/client/interaction/interaction_events.h"
#include "battle/client/units/damaged_event.h"
#include "battle/render/hud/lookup/units/unit_states.h"
#include "battle/render/units/animation/animation_events.h"
#include "battle/render/units/animation/animator_parameters.h"
#include "battle/render/units/body/unit_body_events.h"
#include "battle/render/units/systems/registration.h"
#include "core/container/object_component.h"
#include "core/store/state.h"
#include "platform/animation/animator.h"
#include "platform/base/math/vector.h"
#include "platform/base/types/registry.h"
#include "platform/relay/records/network_object_id.h"
#include "platform/scene/transform.h"

namespace Orvane::Battle {

namespace {

using Animation::Animator;
using namespace AnimatorParameters;

// Which of the two flinching layers a figure's hits move.
enum class AvatarMask { UpperBodyAndLeftHand = 0, NeckAndHead = 1 };
ORVANE_ENUM(AvatarMask, UpperBodyAndLeftHand, NeckAndHead)

// A unit flinches away from where a hit came from: harder for a critical hit, and, where the figure allows it, for a
// hit in the back.
class DamageAnimationFX final : public ObjectComponent {
    static constexpr std::array validTypes{HealthChangeType::Damage, HealthChangeType::CriticalDamage};
    // Full width, in degrees, of the sector behind the unit. WeightOf compares with half of it, so
    // up to 100 degrees to either side counts as the back, which takes in a hit from the exact
    // flank at 90.
    static constexpr float BackstabAngle = 200;

    void Init() override {
        animator = GetComponent<Animator>();
        damageWeight = damageLayerWeight;
        criticalWeight = criticalLayerWeight;
        backstabWeight = backstabLayerWeight;
    }

    // The weapon in hand says how hard its bearer flinches.
    void OnUpdateUnitWeapons(const UpdateUnitWeapons& weapons) {
        damageWeight = weapons.SelfDamageLayerWeight;
        criticalWeight = weapons.SelfBackstabLayerWeight;
    }

    void DamageHandler(const DamagedEvent& damage) {
        if (!animator || std::ranges::find(validTypes, damage.HealthChangeType) == validTypes.end()) {
            return;
        }
        const Orvane::Transform& self = GetTransform();
        // Runs from the source of the hit to the unit: along the unit's forward when the blow
        // comes from behind, against it when it comes from the front. WeightOf and the axis below
        // both rely on this sign.
        const Vector3 away = self.Position() - damage.Source;
        const float weight = WeightOf(damage.HealthChangeType, away, self.Forward());
        const bool upperBody = avatarMask == AvatarMask::UpperBodyAndLeftHand;
        // Both layers are written at each hit, so the one that the mask leaves out is held at 0
        // and doesn't add a second flinch.
        SetLayerWeight("HeadChestBody", upperBody ? weight : 0);
        SetLayerWeight("NeckMaskDamage", upperBody ? 0 : weight);

        // A source at the unit's own position has no direction; the zero vector avoids dividing by
        // a length near 0.
        const Vector3 direction = Length(away) > 1e-5f ? Normalize(away) : Vector3(0);
        const float angle = SignedAngle(direction, Axis::Forward, Axis::Up);
        // The angle turns the hit's direction onto the world's forward. The same turn, applied to
        // the unit's backward vector, makes the result depend on how the unit faces the hit and
        // not on its heading in the world. On level ground a hit from the front gives
        // Axis::Forward, and one from behind gives its opposite.
        const Vector3 axis = RotationAround(Axis::Up, angle) * -self.Forward();
        animator->SetFloat(DamageAxisX, axis.x);
        animator->SetFloat(DamageAxisY, axis.z);
        animator->SetTrigger(DamageTrigger);
    }

    // The critical check comes first, so a critical hit in the back still takes criticalWeight.
    // The back is considered only where backstabEnabled is set.
    float WeightOf(HealthChangeType type, const Vector3& away, const Vector3& forward) const {
        if (type == HealthChangeType::CriticalDamage) {
            return criticalWeight;
        }
        if (backstabEnabled) {
            // A vector of almost no length has no angle to compare, so such a hit counts as one in
            // the back. Otherwise a source straight behind gives 0 and one straight ahead gives
            // 180, against the limit of 100.
            const bool unmeasurable = Length(away) * Length(forward) < 1e-15f;
            if (unmeasurable || AngleBetween(away, forward) <= BackstabAngle / 2) {
                return backstabWeight;
            }
        }
        return damageWeight;
    }

    // A controller without the named layer yields a negative index and is left as it is. The
    // animator isn't checked here, so callers must have done so.
    void SetLayerWeight(std::string_view name, float weight) const {
        if (const int layer = animator->FindLayer(name); layer >= 0) {
            animator->SetLayerWeight(layer, weight);
        }
    }

    AvatarMask avatarMask = AvatarMask::UpperBodyAndLeftHand;
    float damageLayerWeight = 1;
    float criticalLayerWeight = 1;
    float backstabLayerWeight = 1;
    bool backstabEnabled = false;
    Handle<Animator> animator;
    // Working copies that the hits read. Init fills them from the configured weights above, and a
    // weapon can then replace values here without altering the configuration.
    float damageWeight = 1;
    float criticalWeight = 1;
    float backstabWeight = 1;

    ORVANE_FIELDS(avatarMask, damageLayerWeight, criticalLayerWeight, backstabLayerWeight, backstabEnabled)
    ORVANE_HANDLERS(DamageHandler, OnUpdateUnitWeapons)
};

// Which variant of its own animation a weapon plays for an attack of the series.
struct AttackTypeToAnimation {
    Rules::SeriesAttackType SeriesAttackType = Rules::SeriesAttackType::Type1;
    AttackAnimationIndex AnimationVariantIndex = AttackAnimationIndex::Default;

    ORVANE_FIELDS(SeriesAttackType, AnimationVariantIndex)
};

// The animator of a weapon that moves by itself, such as a bow's string: it strikes with its bearer's attacks and
// holds itself ready while the bearer fights.
class WeaponAnimationController final : public ObjectComponent {
    void Init() override {
        // The handler hears only of later changes, so the state that already holds is read once
        // here.
        OnInCombatStateChanged();
        if (animator) {
            animator->SetInteger(MoveMode, static_cast<int>(AnimatorParameters::MoveMode::Run));
        }
    }

    void StartAttack(const CombatActionAnimation& action) {
        if (!animator) {
            return;
        }
        // The first entry for the attack type wins, and a type without an entry plays Default, so
        // the list needs only the types that differ.
        const auto found = std::ranges::find(attackTypeToAnimations, action.SeriesAttackType,
                                             &AttackTypeToAnimation::SeriesAttackType);
        const AttackAnimationIndex variant =
            found == attackTypeToAnimations.end() ? AttackAnimationIndex::Default : found->AnimationVariantIndex;
        animator->SetInteger(AnimationVariant, static_cast<int>(variant));
        animator->SetFloat(AttackSpeed, action.CombatTimeMultiplier);
        // A trigger stays raised until a transition uses it; one left from an earlier interruption
        // could cut this attack short.
        animator->ResetTrigger(InterruptTrigger);
        animator->SetTrigger(Attack);
    }

    void OnCombatActionStopped(const InterruptAnimation&) {
        if (animator) {
            animator->SetTrigger(InterruptTrigger);
        }
    }

    void OnInCombatStates(const StateChanged<UnitInCombatStates>&) { OnInCombatStateChanged(); }

    void OnInCombatStateChanged() {
        if (animator) {
            // The change message isn't read for its content: the flag is looked up again for this
            // weapon's bearer, so a change that concerns another unit just writes the same value.
            animator->SetBool(InCombat, unitInCombatStates->IsInCombat(*unitObjectId));
        }
    }

    Need<Relay::NetworkObjectId> unitObjectId;
    Need<UnitInCombatStates> unitInCombatStates;
    Handle<Animator> animator;
    std::vector<AttackTypeToAnimation> attackTypeToAnimations;

    ORVANE_FIELDS(unitObjectId, unitInCombatStates, animator, attackTypeToAnimations)
    ORVANE_HANDLERS(StartAttack, OnCombatActionStopped, OnInCombatStates)
};

// Passes the ticks of an interaction clip on to the object being worked, so that a vein is struck in time with the
// pick.
class AnimationInteractableTickController final : public ObjectComponent {
public:
    void OnInteractionTick() {
        // Ticks that come before an action, or after an interruption, have no target and are
        // dropped.
        if (targetObjectGroup) {
            targetObjectGroup->Send(ObjectInteractionTick::Instance());
        }
    }

private:
    // Each action replaces the target, even with an empty one, so ticks reach only the object of
    // the latest action.
    void OnCustomActionAnimation(const CustomActionAnimation& action) { targetObjectGroup = action.TargetObjectGroup; }
    void OnInterrupt(const InterruptAnimation&) { targetObjectGroup = {}; }

    Handle<GroupComponent> targetObjectGroup;

    ORVANE_HANDLERS(OnCustomActionAnimation, OnInterrupt)
    ORVANE_METHODS(OnInteractionTick)
};

} // namespace

void AddAnimationReactions(Module& module) {
    module.Add<DamageAnimationFX, WeaponAnimationController, AnimationInteractableTickController>();
}

} // namespace Orvane::Battle
