#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "battle/render/units/animation/animation_events.h"
#include "battle/render/units/animation/animation_loader_utils.h"
#include "battle/render/units/animation/animation_state.h"
#include "battle/render/units/systems/registration.h"
#include "core/container/object_component.h"
#include "core/content/content_extensions.h"
#include "platform/animation/clip.h"
#include "platform/base/types/registry.h"
#include "platform/scene/routine.h"

namespace Orvane::Battle {

namespace {

using AnimationLoaderUtils::AreEqual;
using AnimationLoaderUtils::HasAsset;
using Core::ContentExtensions::IsKeyValid;
using Core::ContentExtensions::LoadAssetSafeWithGCAsync;

// Loads the clips of an attack, or takes those it holds, and hands them to the animation. A unit that alternates its
// attacks would load a clip it had already loaded at each of them, so it keeps those of its last few attacks: an
// attack whose clips it holds is sent at once, as the one before it was, and allocates nothing.
class AttackAnimationLoader final : public ObjectComponent {
    static constexpr std::size_t MostHeldClips = 8;

    void OnAttackAnimation(const AttackAnimation& attack) {
        pending.Stop();
        attackClipRef = attack.Animations.AttackClipRef;
        returnClipRef = attack.Animations.ReturnClipRef;
        const bool serial = attack.Parameters.AnimationType == UnitAttackAnimationType::Serial;
        const Ref<Animation::Clip>* heldAttack = Held(attackClipRef);
        const Ref<Animation::Clip>* heldReturn = serial ? Held(returnClipRef) : nullptr;
        if (heldAttack && (!serial || heldReturn)) {
            attackClip = *heldAttack;
            if (serial) {
                returnClip = *heldReturn;
            }
            SendLoaded(attack.Parameters);
            return;
        }
        pending = Load(attack.Parameters);
    }

    Routine Load(AttackAnimationParameters parameters) {
        if (!IsKeyValid(attackClipRef)) {
            co_return;
        }
        attackClip = co_await LoadAssetSafeWithGCAsync<Animation::Clip>(attackClipRef);
        Hold(attackClipRef, attackClip);
        if (parameters.AnimationType == UnitAttackAnimationType::Serial) {
            if (!IsKeyValid(returnClipRef)) {
                co_return;
            }
            returnClip = co_await LoadAssetSafeWithGCAsync<Animation::Clip>(returnClipRef);
            Hold(returnClipRef, returnClip);
        }
        SendLoaded(parameters);
    }

    void SendLoaded(const AttackAnimationParameters& parameters) {
        if (parameters.AnimationType == UnitAttackAnimationType::Serial) {
            Send(CombatActionAnimation(attackClip, returnClip, parameters, false, false));
        } else if (parameters.AnimationType == UnitAttackAnimationType::Simple) {
            Send(CombatActionAnimation(attackClip, parameters, false, false));
        }
    }

    // The clip of the reference, when one of the last attacks loaded it and its asset is still loaded. The reference
    // that was loaded knows that, not the copy that an attack brings.
    const Ref<Animation::Clip>* Held(const AssetReference& reference) const {
        for (const auto& [held, clip] : heldClips) {
            if (clip && AreEqual(held, reference) && HasAsset(held)) {
                return &clip;
            }
        }
        return nullptr;
    }

    void Hold(const AssetReference& reference, const Ref<Animation::Clip>& clip) {
        if (!clip || Held(reference)) {
            return;
        }
        if (heldClips.size() == MostHeldClips) {
            heldClips.erase(heldClips.begin());
        }
        heldClips.emplace_back(reference, clip);
    }

    AssetReference attackClipRef;
    AssetReference returnClipRef;
    Ref<Animation::Clip> attackClip;
    Ref<Animation::Clip> returnClip;
    Routine pending;
    std::vector<std::pair<AssetReference, Ref<Animation::Clip>>> heldClips;

    ORVANE_HANDLERS(OnAttackAnimation)
};

// A skill plays over the whole body, and keeps its clip when the unit's looks change.
class SkillAnimationLoader final : public ObjectComponent {
    void OnSkillAnimation(const SkillAnimation& skill) {
        pending.Stop();
        if (AreEqual(skill.Animation, animationClipRef) && HasAsset(animationClipRef) && clip) {
            SendLoaded(skill.AnimationTime);
            return;
        }
        animationClipRef = skill.Animation;
        pending = Load(skill.AnimationTime);
    }

    Routine Load(float animationTime) {
        if (!IsKeyValid(animationClipRef)) {
            co_return;
        }
        clip = co_await LoadAssetSafeWithGCAsync<Animation::Clip>(animationClipRef);
        SendLoaded(animationTime);
    }

    void SendLoaded(float animationTime) {
        Send(CombatActionAnimation(clip, animationTime, true, UnitAttackAnimationType::Simple,
                                   Rules::SeriesAttackType::Type1, true, true));
    }

    AssetReference animationClipRef;
    Ref<Animation::Clip> clip;
    Routine pending;

    ORVANE_HANDLERS(OnSkillAnimation)
};

// Each load that completes sends its own pose; earlier ones are not cancelled.
class CustomAnimationLoader final : public ObjectComponent {
    void OnCombatAction(const CustomActionAnimation& action) {
        if (!IsKeyValid(action.Animation) || std::abs(action.Duration) < 1.1920929e-7f) {
            return;
        }
        if (AreEqual(action.Animation, animationClipRef) && HasAsset(animationClipRef) && clip) {
            SendLoaded(clip, action);
            return;
        }
        Load(action);
    }

    Routine Load(CustomActionAnimation action) {
        const Ref<Animation::Clip> loaded = co_await LoadAssetSafeWithGCAsync<Animation::Clip>(action.Animation);
        animationClipRef = action.Animation;
        clip = loaded;
        SendLoaded(loaded, action);
    }

    void SendLoaded(const Ref<Animation::Clip>& loaded, const CustomActionAnimation& action) {
        const AnimationState state = action.Steps == 1 && action.CycleAnimation
                                         ? AnimationState::Cycled(loaded, action.Duration, true)
                                         : AnimationState::InSteps(loaded, action.Duration, action.Steps);
        Send(CustomAnimation::WithValue(state, action.SkipTransition));
    }

    AssetReference animationClipRef;
    Ref<Animation::Clip> clip;

    ORVANE_HANDLERS(OnCombatAction)
};

} // namespace

void AddAnimationLoaders(Module& module) {
    module.Add<AttackAnimationLoader, SkillAnimationLoader, CustomAnimationLoader>();
}

} // namespace Orvane::Battle
