#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/render/vfx/meshes/mesh_generators.h"
#include "battle/render/vfx/vfx_lifetime.h"
#include "model/sound/unit_size_sound_type.h"
#include "platform/animation/name_id.h"
#include "platform/base/async/cancellation.h"
#include "platform/base/async/task.h"
#include "platform/base/callback.h"
#include "platform/base/math/color.h"
#include "platform/base/signal.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace Orvane::Animation {
class Animator;
}

namespace Orvane::Battle {

class VFXElement;

enum class VFXEffectPhase : std::int32_t { None = 0, Start = 1, Main = 2, End = 3, Custom = 4 };
ORVANE_ENUM(VFXEffectPhase, None, Start, Main, End, Custom)

// Whose the effect is, so that some parts play only for some owners.
enum class VFXSourceType : std::uint32_t {
    Undefined = 0,
    SelfPlayer = 2,
    OtherPlayer = 4,
    EnemyOrTrap = 8,
    ActiveKey = 16,
};
ORVANE_FLAGS(VFXSourceType, Undefined, SelfPlayer, OtherPlayer, EnemyOrTrap, ActiveKey)

constexpr bool SharesBits(VFXSourceType first, VFXSourceType second) {
    return (static_cast<std::uint32_t>(first) & static_cast<std::uint32_t>(second)) != 0;
}

// What a pool hands out and takes back.
class IPoolable : public virtual Object {
public:
    virtual void ResetPooled() = 0;
    virtual void Restart() = 0;
    virtual void ReturnToPool() = 0;
};

// The set-up of one use of a pooled effect.
struct VFXEffectParameters {
    // 0 keeps the blueprint's, or the previous use's.
    float MainDuration = 0;
    float MaxDistance = 0;
    float MinDistance = 0;
    float AngleWidth = 0;
    float Width = 0;
    // 0 keeps the scale.
    float Scale = 0;
    Handle<Transform> Parent;
    // All zero keeps the colours of the elements.
    Color Color1;
    Color Color2;
    bool DoNotPlayAutomatically = false;
    VFXSourceType SourceType = VFXSourceType::Undefined;
    Model::UnitSizeSoundType UnitSizeSoundType = Model::UnitSizeSoundType::Big;
};

// A spell flash, aim marker, shield or burst: up to three timed phases (Start, Main, End) and a Custom one on request,
// each restarting the root's animator in its state, scaled to the phase's length, and telling every element. When the
// last phase ends the effect resets itself and goes back to its pool instead of being destroyed.
//
// An instance is used again and again. Its use count grows with every set-up, so whoever keeps an effect keeps the
// count with it and lets go once they differ: see VFXEffectUse.
class VFXEffect : public Component, public IPoolable {
public:
    void ResetPooled() override {}
    void Restart() override;
    void ReturnToPool() override { Destroy(); }
    virtual void Init();

    int ExpectedInstances() const { return ExpectedSimultaiousInstances; }
    float Alpha() const { return alpha; }
    void SetAlpha(float value);
    VFXEffectPhase EffectPhase() const { return effectPhase; }
    float NormalizedTime() const { return normalizedTime; }
    void SetNormalizedTime(float value);
    float MaxDistance() const { return CommonMeshParameters.MaxDistance; }
    float MinDistance() const { return CommonMeshParameters.MinDistance; }
    float Width() const { return CommonMeshParameters.Width; }
    float AngleWidth() const { return CommonMeshParameters.AngleWidth; }
    void SetMaxDistance(float value);
    void SetMinDistance(float value);
    void SetWidth(float value);
    void SetAngleWidth(float value);
    VFXSourceType SourceType() const { return sourceType; }
    void SetSourceType(VFXSourceType value);
    Model::UnitSizeSoundType SoundType() const { return unitSizeSoundType; }
    void SetSoundType(Model::UnitSizeSoundType value);
    void SetScale(float value);
    bool IsDestroyed() const { return destroyed; }
    bool IsPlaying() const { return isPlaying; }
    int UseCount() const { return useCount; }

    void GenerateElements();
    void SetElementsAlpha(float value);
    void SetCurrentPhase(VFXEffectPhase phase);
    void SetCommonMeshParameters(const Battle::CommonMeshParameters& parameters);
    void SetColor(int colorIndex, const Color& color);
    void SetParent(const Handle<Transform>& parent);
    void SetLifetimeParameters(const VFXLifetimeParameters& parameters);
    void SetVfxEffectParameters(const VFXEffectParameters& parameters);

    // Start, Main and End in turn; nobody has to await it.
    Task<> Play();
    // `numberOfTimes` goes to the elements.
    Task<> PlayPhaseAsync(VFXEffectPhase phase, CancellationToken token, int numberOfTimes);
    // Ends through the End phase.
    void PlayEnd();
    void PausePlayback();
    void ResumePlayback();
    // Over `duration`, optionally paused, faded or showing the End state; then back to the pool.
    void Destroy(float duration, bool pausePlayback, bool fadeAlpha, bool playEndAnimation);
    // Back to the pool at once.
    void Destroy();
    // The token of this use: cancelled when the effect goes back to the pool.
    CancellationToken ReturnToken() const { return returnToPoolCts.Token(); }

    // The length of the clip that overrides the placeholder `key`, or 1.
    float GetAnimationStateLength(const std::string& key) const;

    const std::vector<Handle<VFXElement>>& Elements() const { return VFXElements; }

    Signal<> OnEffectStart;
    Signal<VFXEffectPhase> OnPhaseChanged;
    // When the effect ends by itself. Cleared on every return and restart.
    Signal<> OnEffectEnd;

    std::string animatorStartStateKey = "VFXStart";
    std::string animatorMainStateKey = "VFXMain";
    std::string animatorEndStateKey = "VFXEnd";
    std::string animatorIdleStateKey = "VFXIdle";
    std::string animatorCustomStateKey = "VFXCustom";
    static constexpr Animation::NameId SpeedMultiplierAnimatorParam = "SpeedMultiplier";
    static constexpr Animation::NameId animatorStartState = "Start";
    static constexpr Animation::NameId animatorMainState = "Main";
    static constexpr Animation::NameId animatorEndState = "End";
    static constexpr Animation::NameId animatorIdleState = "Idle";
    static constexpr Animation::NameId animatorCustomState = "Custom";

    Battle::CommonMeshParameters CommonMeshParameters;
    float AnimationStartDuration = 1;
    float AnimationMainDuration = 1;
    float AnimationEndDuration = 1;
    float AnimationCustomDuration = 1;
    float DurationMultiplier = 1;
    bool Loop = false;
    int ExpectedSimultaiousInstances = 1;
    bool AutoDestroy = true;
    float AutoDestroyDelay = 0;
    std::vector<Handle<VFXElement>> VFXElements;

protected:
    void OnInstantiated() override;

private:
    struct PhaseChoice {
        float Length = 1;
        std::string Key;
        Animation::NameId State;
        int Layer = 0;
    };

    PhaseChoice ChoosePhase(VFXEffectPhase phase) const;
    bool IsLastPhase(VFXEffectPhase phase) const;
    bool IsRootActive() const;
    Routine RunTimedEnd(float duration, bool fadeAlpha);
    template <class Action>
    void ForEachElement(Action&& action) const {
        for (const Handle<VFXElement>& element : VFXElements) {
            if (element) {
                action(*element);
            }
        }
    }

    bool isPlaying = false;
    Handle<Animation::Animator> animator;
    bool inited = false;
    // The sizes of the blueprint, taken at the first set-up.
    std::optional<Battle::CommonMeshParameters> authoredMeshParameters;
    bool interrupted = false;
    float alpha = 0;
    VFXEffectPhase effectPhase = VFXEffectPhase::None;
    float normalizedTime = 0;
    bool destroyed = false;
    CancellationTokenSource returnToPoolCts;
    VFXSourceType sourceType = VFXSourceType::Undefined;
    Model::UnitSizeSoundType unitSizeSoundType = Model::UnitSizeSoundType::Big;
    Handle<Transform> cachedParentTransform;
    int useCount = 0;
    int runGeneration = 0;

    ORVANE_FIELDS(CommonMeshParameters, AnimationStartDuration, AnimationMainDuration, AnimationEndDuration,
                  AnimationCustomDuration, DurationMultiplier, Loop, ExpectedSimultaiousInstances, AutoDestroy,
                  AutoDestroyDelay, VFXElements)
};

// An effect as one holder got it from the pool. It reads as empty once the effect is back in the pool, or has been
// handed to someone else since.
class KeptVFXEffect {
public:
    KeptVFXEffect() = default;
    explicit KeptVFXEffect(const Handle<VFXEffect>& effect) : effect(effect), use(effect ? effect->UseCount() : 0) {}

    VFXEffect* Get() const {
        VFXEffect* kept = effect.Get();
        return kept && kept->UseCount() == use && !kept->IsDestroyed() ? kept : nullptr;
    }
    void Reset() { effect = {}; }

private:
    Handle<VFXEffect> effect;
    int use = 0;
};

// Lets aim-marker blueprints be named by their own class.
class RadialMarkerVFX final : public VFXEffect {};

// An effect blueprint for each sex.
struct VFXEffectPack {
    Handle<VFXEffect> MaleVFX;
    Handle<VFXEffect> FemaleVFX;

    ORVANE_FIELDS(MaleVFX, FemaleVFX)
};

// The process-wide object under which pooled effects live.
class VFX final : public Component {
public:
    static VFX& Instance();
    static bool IsExists();
    static void CleanUp();
};

// Placed in a scene so that leaving it returns every effect still showing.
class VFXResetActiveEffectController final : public Component {
    void OnDestroyed() override;
};

} // namespace Orvane::Battle
