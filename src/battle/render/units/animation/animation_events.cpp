#include "battle/render/units/animation/animation_events.h"

#include "battle/core/actions/action_components.h"
#include "battle/core/attacks/combat_action_utils.h"

namespace Orvane::Battle {

AttackAnimation AttackAnimation::WithValues(const AttackAnimationsPack& animations, const ActionRequest& request,
                                            UnitAttackAnimationType animationType, bool hasTarget,
                                            Handle<GroupComponent> targetGroup,
                                            Rules::SeriesAttackType seriesAttackType) {
    AttackAnimationParameters parameters{
        .HasTarget = hasTarget, .SeriesAttackType = seriesAttackType, .AnimationType = animationType};
    switch (animationType) {
    case UnitAttackAnimationType::Serial:
        parameters.AnimationTime = request.PrepareDuration + request.CastDuration;
        parameters.EndTime = request.EndDuration;
        break;
    case UnitAttackAnimationType::Simple:
        parameters.AnimationTime = CombatActionUtils::GetAnimationTime(request);
        break;
    }
    return {.Animations = animations, .TargetGroup = std::move(targetGroup), .Parameters = parameters};
}

} // namespace Orvane::Battle
