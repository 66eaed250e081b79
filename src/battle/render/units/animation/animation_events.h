#pragma once

#include <cstdint>

#include "battle/render/units/animation/animation_packs.h"
#include "core/container/data.h"
#include "core/container/group_component.h"
#include "core/ids/ids.h"
#include "platform/animation/clip.h"
#include "rules/battle/weapon_preset.h"

namespace Orvane::Battle {
struct ActionRequest;
}

namespace Orvane::Battle {

// How battle actions reach a unit's animation: sent to the unit's group.

enum class UnitAttackAnimationType : std::uint8_t { Simple = 0, Serial = 1 };
ORVANE_ENUM(UnitAttackAnimationType, Simple, Serial)

// Which of its own animations a weapon plays for an attack.
enum class AttackAnimationIndex : std::uint8_t { Default = 0, Variant1 = 1 };
ORVANE_ENUM(AttackAnimationIndex, Default, Variant1)

struct AttackAnimationParameters {
    float AnimationTime = 0;
    float EndTime = 0;
    bool HasTarget = false;
    Rules::SeriesAttackType SeriesAttackType = Rules::SeriesAttackType::Type1;
    UnitAttackAnimationType AnimationType = UnitAttackAnimationType::Simple;
};

struct AttackAnimation : Event {
    AttackAnimationsPack Animations;
    Handle<GroupComponent> TargetGroup;
    AttackAnimationParameters Parameters;

    // A serial attack returns in its end time; a simple one fills all of its action with one clip.
    static AttackAnimation WithValues(const AttackAnimationsPack& animations, const ActionRequest& request,
                                      UnitAttackAnimationType animationType, bool hasTarget,
                                      Handle<GroupComponent> targetGroup, Rules::SeriesAttackType seriesAttackType);
};

struct SkillAnimation : Event {
    float AnimationTime = 0;
    AssetReference Animation;
    Handle<GroupComponent> TargetGroup;

    static SkillAnimation WithValues(const AssetReference& animation, float animationTime,
                                     Handle<GroupComponent> targetGroup) {
        return {.AnimationTime = animationTime, .Animation = animation, .TargetGroup = std::move(targetGroup)};
    }
};

// An interaction, or an effect that holds the unit in a pose.
struct CustomActionAnimation : Event {
    float Duration = 0;
    int Steps = 0;
    AssetReference Animation;
    bool SkipTransition = false;
    Handle<GroupComponent> TargetObjectGroup;
    bool CycleAnimation = false;
    Core::InteractionId InteractionId;
};

struct InterruptAnimation : Event {
    Rules::WeaponPreset WeaponPreset;
    Rules::WeaponPresetIndex PresetIndex;
};

// A clip ready to play for an action, with the speeds that make it fill the action's time.
struct CombatActionAnimation : Event {
    // A simple attack: one clip over the whole action.
    CombatActionAnimation(Ref<Animation::Clip> clip, const AttackAnimationParameters& parameters,
                          bool isFullBodyAnimation, bool preserveAnimation);
    // A serial attack, which returns to its stance with a clip of its own in its end time.
    CombatActionAnimation(Ref<Animation::Clip> clip, Ref<Animation::Clip> returnClip,
                          const AttackAnimationParameters& parameters, bool isFullBodyAnimation,
                          bool preserveAnimation);
    // A skill.
    CombatActionAnimation(Ref<Animation::Clip> clip, float animationTime, bool hasTarget, UnitAttackAnimationType type,
                          Rules::SeriesAttackType seriesAttackType, bool isFullBodyAnimation, bool preserveAnimation);

    Ref<Animation::Clip> Clip;
    Ref<Animation::Clip> ReturnClip;
    float CombatTimeMultiplier = 1;
    float ReturnTimeMultiplier = 1;
    UnitAttackAnimationType AttackAnimationType = UnitAttackAnimationType::Simple;
    Rules::SeriesAttackType SeriesAttackType = Rules::SeriesAttackType::Type1;
    bool HasTarget = false;
    bool IsFullBodyAnimation = false;
    bool PreserveAnimation = false;
};

} // namespace Orvane::Battle
