/*
 * Turns the durations of an action into the times that its clips must fill, and those times into
 * playing speeds. WithValues sets the times from the request; a constructor of
 * CombatActionAnimation later divides the length of a clip by them. A serial attack shares its
 * time between two clips, a simple one gives it all to one.
 */
#include "battle/render/units/animation/animation_events.h"

#include "battle/core/actions/action_components.h"
#include "battle/core/attacks/combat_action_utils.h"
#include "platform/animation/clip.h"

namespace Orvane::Battle {

AttackAnimation AttackAnimation::WithValues(const AttackAnimationsPack& animations, const ActionRequest& request,
                                            UnitAttackAnimationType animationType, bool hasTarget,
                                            Handle<GroupComponent> targetGroup,
                                            Rules::SeriesAttackType seriesAttackType) {
    AttackAnimationParameters parameters{
        .HasTarget = hasTarget, .SeriesAttackType = seriesAttackType, .AnimationType = animationType};
    switch (animationType) {
    case UnitAttackAnimationType::Serial:
        // The end phase belongs to the return clip, so the attack clip fills just the first two:
        // 0.2 and 0.3 seconds give 0.5.
        parameters.AnimationTime = request.PrepareDuration + request.CastDuration;
        parameters.EndTime = request.EndDuration;
        break;
    case UnitAttackAnimationType::Simple:
        // EndTime stays 0 here, so these parameters do not suit the constructor with a return
        // clip, which divides by it.
        parameters.AnimationTime = CombatActionUtils::GetAnimationTime(request);
        break;
    }
    return {.Animations = animations, .TargetGroup = std::move(targetGroup), .Parameters = parameters};
}

// A clip of 1.5 seconds with 0.5 to fill gets the multiplier 3. The length is read through the
// member, which is set first; the argument has been moved from by then.
CombatActionAnimation::CombatActionAnimation(Ref<Animation::Clip> clip, const AttackAnimationParameters& parameters,
                                             bool isFullBodyAnimation, bool preserveAnimation)
    : Clip(std::move(clip)),
      CombatTimeMultiplier(Clip->Length() / parameters.AnimationTime),
      AttackAnimationType(parameters.AnimationType),
      SeriesAttackType(parameters.SeriesAttackType),
      HasTarget(parameters.HasTarget),
      IsFullBodyAnimation(isFullBodyAnimation),
      PreserveAnimation(preserveAnimation) {}

CombatActionAnimation::CombatActionAnimation(Ref<Animation::Clip> clip, Ref<Animation::Clip> returnClip,
                                             const AttackAnimationParameters& parameters, bool isFullBodyAnimation,
                                             bool preserveAnimation)
    : CombatActionAnimation(std::move(clip), parameters, isFullBodyAnimation, preserveAnimation) {
    // The shared values are already set by the other constructor; without this step the return
    // would play at speed 1.
    ReturnClip = std::move(returnClip);
    ReturnTimeMultiplier = ReturnClip->Length() / parameters.EndTime;
}

// The time comes directly instead of in parameters, and must be above zero as the divisor.
CombatActionAnimation::CombatActionAnimation(Ref<Animation::Clip> clip, float animationTime, bool hasTarget,
                                             UnitAttackAnimationType type, Rules::SeriesAttackType seriesAttackType,
                                             bool isFullBodyAnimation, bool preserveAnimation)
    : Clip(std::move(clip)),
      CombatTimeMultiplier(Clip->Length() / animationTime),
      AttackAnimationType(type),
      SeriesAttackType(seriesAttackType),
      HasTarget(hasTarget),
      IsFullBodyAnimation(isFullBodyAnimation),
      PreserveAnimation(preserveAnimation) {}

} // namespace Orvane::Battle
