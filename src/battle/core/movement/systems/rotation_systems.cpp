/*
 * Turns units in two stages. RotationPresentSystem chooses a direction for own units and stores it
 * as a rotation in RotationPresent; RotateSystem then brings the transform of each unit towards
 * that rotation. The identity in RotationPresent means that nothing is wanted, so both stages must
 * keep to that convention. The choice is made after walking direction and position are up to date,
 * and the turn follows the choice.
 */
#include "battle/core/actions/action_components.h"
#include "battle/core/actions/action_utils.h"
#include "battle/core/attacks/attack_components.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/movement/movement_components.h"
#include "battle/core/movement/systems/declarations.h"
#include "battle/core/movement/systems/registration.h"
#include "battle/core/parameters/unit_parameters.h"
#include "battle/core/parameters/weapon_parameters.h"
#include "battle/core/replication/replica.h"
#include "battle/core/skills/skill_components.h"
#include "battle/core/units/blockers.h"
#include "core/numbers/math_utils.h"
#include "rules/battle/weapon_preset.h"

namespace Orvane::Battle {
namespace {

// About 1.2e-7. It is compared with squared lengths, so it stands for a length of roughly 0.00035.
constexpr float Epsilon = std::numeric_limits<float>::epsilon();

// The squared distance between the four components, not an angle. For unit quaternions it runs
// from 0 when they are equal to 4 when one is the negative of the other.
float DifferenceSq(const Quaternion& a, const Quaternion& b) {
    return glm::dot(a - b, a - b);
}

// A quaternion and its negative are the same rotation.
bool IsSameRotation(const Quaternion& a, const Quaternion& b, float threshold) {
    return Min(DifferenceSq(a, b), DifferenceSq(a, -b)) < threshold;
}

// Only the positive identity counts. Its negative lies at distance 4 and is a real rotation to
// turn to.
bool IsNothingToTurnTo(const Quaternion& wanted) {
    return DifferenceSq(wanted, IdentityRotation) < Epsilon;
}

// Decides where an own unit should face: at what it acts on, else at the enemy it tracks, else where it walks.
class RotationPresentSystem final : public System {
    // For unit quaternions this is a difference of about 0.36 degrees.
    static constexpr float Threshold = 1e-5f;

    void OnUpdate() override {
        for (auto [unit, transform, present] : units) {
            const std::optional<Vector2> direction = WantedDirection(unit, transform.Position);
            if (!direction) {
                continue;
            }
            const Quaternion wanted = Facing(*direction);
            // The second test keeps a turn in progress from writing the same target again on each
            // update.
            if (!IsSameRotation(wanted, transform.Rotation, Threshold) && wanted != present->Rotation) {
                present.Write().Rotation = wanted;
            }
        }
    }

    // An enabled ActionTarget decides alone: if the unit is knocked down, the result is empty and
    // walking is not considered. Without such a target a knockdown rules out only tracking, and
    // the walking direction still counts. An empty result leaves RotationPresent as it was.
    std::optional<Vector2> WantedDirection(Entity unit, const Vector3& position) const {
        const bool canAim = !Has<KnockdownTag>(unit);
        if (IsEnabled<ActionTarget>(unit)) {
            return canAim ? ActionUtils::AimDirection(*this, position, Get<ActionTarget>(unit)) : std::nullopt;
        }
        const std::optional<Vector2> tracked = canAim ? TrackedDirection(unit, position) : std::nullopt;
        return tracked ? tracked : WalkingDirection(unit);
    }

    std::optional<Vector2> TrackedDirection(Entity unit, const Vector3& position) const {
        const auto* target = Find<AttackTarget>(unit);
        if (!target || !target->HasTarget || IsEnabled<TrackTargetBlocker>(unit)) {
            return std::nullopt;
        }
        const auto* weapons = Find<WeaponParameters>(unit);
        const auto* preset = Find<Rules::WeaponPresetIndex>(unit);
        // Whether to track is a property of the weapon that the preset index selects, so it can
        // change with a switch of weapons.
        if (!weapons || !preset || !(*weapons)[preset->Value].TrackTarget) {
            return std::nullopt;
        }
        return ActionUtils::DirectionTo(*this, position, target->Value);
    }

    std::optional<Vector2> WalkingDirection(Entity unit) const {
        const auto* move = Find<MovePresent>(unit);
        return move && LengthSq(move->Direction) >= Epsilon ? std::optional(move->Direction) : std::nullopt;
    }

    // The identity is kept for "no direction", so straight ahead is given as its negative.
    static Quaternion Facing(const Vector2& direction) {
        // A direction without length becomes the identity, at which RotateSystem leaves the unit
        // as it stands.
        if (Normalize(direction) == Vector2()) {
            return IdentityRotation;
        }
        const Quaternion rotation = RotationFacing(Core::MathUtils::ToXZFloat3(direction));
        return IsNothingToTurnTo(rotation) ? QuaternionFromXyzw(0, 0, 0, -1) : rotation;
    }

    // Present matches the unit whether ActionTarget is enabled or not, which is why
    // WantedDirection asks for that itself.
    Query<Entity, LocalTransform, Writable<RotationPresent>, With<Self>, Present<ActionTarget>,
          Without<DeadTag, RotationBlocker>>
        units{*this};
};

// Turns every unit, own or not, at its rotation speed. One that casts a skill faces its aim at once.
class RotateSystem final : public System {
    // Tested against what is left of the turn. One frame's step may be as small as it likes.
    static constexpr float Threshold = 0.001f;

    void OnUpdate() override {
        for (auto [unit, transform, present, speed] : units) {
            if (IsNothingToTurnTo(present.Rotation) ||
                IsSameRotation(transform->Rotation, present.Rotation, Threshold)) {
                continue;
            }
            // The step is speed times frame time: a speed of 10 and a frame of 0.02 allow at most
            // 0.2, in the angle unit of the speed.
            transform.Write().Rotation =
                IsEnabled<SkillActionParameters>(unit)
                    ? present.Rotation
                    : Core::MathUtils::RotateTowards(transform->Rotation, present.Rotation, speed.Value * DeltaTime());
        }
    }

    Query<Entity, Writable<LocalTransform>, RotationPresent, RotationSpeedParameter, Present<SkillActionParameters>,
          Disabled<RotationBlocker>, Without<DeadTag>>
        units{*this};
};

} // namespace

// RotateSystem comes second, so a newly chosen direction begins to show in the same update.
void AddRotationSystems(SystemRegistry& systems) {
    systems.Add<RotationPresentSystem>()
        .After<Systems::MovePresentSystem>()
        .After<Systems::CopyNavAgentPositionToLocalTransformSystem>();
    systems.Add<RotateSystem>().After<RotationPresentSystem>();
}

} // namespace Orvane::Battle
