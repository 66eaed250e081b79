#pragma once

#include <cstdint>

#include "battle/render/units/animation/animation_packs.h"
#include "core/container/data.h"
#include "core/container/group_component.h"
#include "core/ids/ids.h"
#include "rules/battle/weapon_preset.h"

namespace Orvane::Battle {

struct ActionRequest;

// How battle actions reach a unit's animation: sent to the unit's group.

enum class UnitAttackAnimationType : std::uint8_t { Simple = 0, Serial = 1 };
ORVANE_ENUM(UnitAttackAnimationType, Simple, Serial)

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

} // namespace Orvane::Battle
