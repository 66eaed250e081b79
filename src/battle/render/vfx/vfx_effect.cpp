/*
 * Runs a pooled visual effect through its phases and passes each change of time, alpha, size,
 * colour or parent on to its elements. A use begins in SetVfxEffectParameters, which readies the
 * instance and normally starts Play; Play awaits PlayPhaseAsync for Start, Main and End in turn.
 * It ends in Destroy, at once or after a timed fade, which resets the instance and hands it back
 * to the pool. Coroutines can outlive the use that started them, so after a wait they compare
 * runGeneration with the value they began with. The phase, the interrupted flag and a cancellation
 * token are the other ways to stop one.
 */
#include "battle/render/vfx/vfx_effect.h"

#include <algorithm>

#include "battle/render/vfx/vfx_element.h"
#include "battle/render/vfx/vfx_pool.h"
#include "core/container/static_group.h"
#include "platform/animation/animator.h"
#include "platform/animation/override_table.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/base/process_state.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace Orvane::Battle {

namespace {

// A colour the caller left unset counts as zero. The limit applies to the squared length: an alpha
// of 0.001 alone gives 0.000001 and still counts as a colour.
bool IsZero(const Color& color) {
    const float squared = color.r * color.r + color.g * color.g + color.b * color.b + color.a * color.a;
    return squared < 1e-10f;
}

struct VFXRoot {
    Handle<VFX> instance;
};

} // namespace

void VFXEffect::OnInstantiated() {
    const auto missing = std::erase_if(VFXElements, [](const Handle<VFXElement>& element) { return !element; });
    if (missing > 0) {
        Log::Error("VFX {0} contains empty elements", ToString());
    }
}

// Needed once per instance; SetVfxEffectParameters and Play both call it if inited is still false,
// whichever comes first.
void VFXEffect::Init() {
    animator = GetComponent<Animation::Animator>();
    inited = true;
    GenerateElements();
    SetElementsAlpha(0);
}

void VFXEffect::GenerateElements() {
    ForEachElement([](VFXElement& element) { element.Generate(); });
}

void VFXEffect::SetElementsAlpha(float value) {
    ForEachElement([value](VFXElement& element) { element.SetAnimatableAlpha(value); });
}

void VFXEffect::SetAlpha(float value) {
    if (value == alpha) {
        return;
    }
    alpha = value;
    ForEachElement([value](VFXElement& element) { element.SetAlpha(value); });
}

void VFXEffect::SetNormalizedTime(float value) {
    normalizedTime = value;
    ForEachElement([value](VFXElement& element) { element.SetNormalizedTime(value); });
}

void VFXEffect::SetCurrentPhase(VFXEffectPhase phase) {
    effectPhase = phase;
    ForEachElement([phase](VFXElement& element) { element.SetEffectPhase(phase); });
}

// Like the three setters below, stores the value and sends the whole set of sizes to the elements,
// but only when it differs, so setting the same size again costs nothing.
void VFXEffect::SetMaxDistance(float value) {
    if (value != CommonMeshParameters.MaxDistance) {
        CommonMeshParameters.MaxDistance = value;
        SetCommonMeshParameters(CommonMeshParameters);
    }
}

void VFXEffect::SetMinDistance(float value) {
    if (value != CommonMeshParameters.MinDistance) {
        CommonMeshParameters.MinDistance = value;
        SetCommonMeshParameters(CommonMeshParameters);
    }
}

void VFXEffect::SetWidth(float value) {
    if (value != CommonMeshParameters.Width) {
        CommonMeshParameters.Width = value;
        SetCommonMeshParameters(CommonMeshParameters);
    }
}

void VFXEffect::SetAngleWidth(float value) {
    if (value != CommonMeshParameters.AngleWidth) {
        CommonMeshParameters.AngleWidth = value;
        SetCommonMeshParameters(CommonMeshParameters);
    }
}

// Passes the sizes on without storing them; the setters above have done that. The type is
// qualified because the member of the same name hides it.
void VFXEffect::SetCommonMeshParameters(const Battle::CommonMeshParameters& parameters) {
    ForEachElement([&parameters](VFXElement& element) { element.SetCommonParameters(parameters); });
}

void VFXEffect::SetSourceType(VFXSourceType value) {
    if (value == sourceType) {
        return;
    }
    sourceType = value;
    ForEachElement([value](VFXElement& element) { element.SetSourceType(value); });
}

void VFXEffect::SetSoundType(Model::UnitSizeSoundType value) {
    if (value == unitSizeSoundType) {
        return;
    }
    unitSizeSoundType = value;
    ForEachElement([value](VFXElement& element) { element.SetSoundType(value); });
}

void VFXEffect::SetScale(float value) {
    GetTransform().SetLocalScale(Vector3(value));
}

void VFXEffect::SetColor(int colorIndex, const Color& color) {
    ForEachElement([colorIndex, &color](VFXElement& element) { element.SetColor(colorIndex, color); });
}

void VFXEffect::SetParent(const Handle<Transform>& parent) {
    ForEachElement([&parent](VFXElement& element) { element.SetParent(parent); });
    // Remembered for Restart, which has to attach the elements again.
    cachedParentTransform = parent;
}

void VFXEffect::SetLifetimeParameters(const VFXLifetimeParameters& parameters) {
    ForEachElement([&parameters](VFXElement& element) { element.SetLifetimeParameters(parameters); });
}

void VFXEffect::SetVfxEffectParameters(const VFXEffectParameters& parameters) {
    destroyed = false;
    ++useCount;
    // Makes every coroutine left over from an earlier use see a foreign number and stop at its
    // next check.
    ++runGeneration;
    if (parameters.MainDuration > 0) {
        AnimationMainDuration = parameters.MainDuration;
    }
    // A size left at 0 by the caller is the blueprint's own, also on an instance that an earlier use resized: an
    // effect made with no sizes at all keeps its authored shape instead of generating empty meshes.
    if (!authoredMeshParameters) {
        authoredMeshParameters = CommonMeshParameters;
    }
    const auto orAuthored = [](float value, float authored) { return value != 0 ? value : authored; };
    // If the blueprint has a distance of 10 and an earlier use set 25, a caller passing 0 gets 10
    // again.
    SetMaxDistance(orAuthored(parameters.MaxDistance, authoredMeshParameters->MaxDistance));
    SetMinDistance(orAuthored(parameters.MinDistance, authoredMeshParameters->MinDistance));
    SetAngleWidth(orAuthored(parameters.AngleWidth, authoredMeshParameters->AngleWidth));
    SetWidth(orAuthored(parameters.Width, authoredMeshParameters->Width));
    if (parameters.Scale != 0) {
        SetScale(parameters.Scale);
    }
    if (!IsZero(parameters.Color1)) {
        SetColor(1, parameters.Color1);
    }
    if (!IsZero(parameters.Color2)) {
        SetColor(2, parameters.Color2);
    }
    SetSourceType(parameters.SourceType);
    unitSizeSoundType = parameters.UnitSizeSoundType;
    if (!inited) {
        Init();
    }
    if (animator) {
        animator->SetEnabled(true);
        animator->SetSpeed(1);
    }
    GenerateElements();
    // Destroy disposed the last use's source, so a new one must be in place before Play takes its
    // token.
    returnToPoolCts = {};
    if (parameters.Parent) {
        SetParent(parameters.Parent);
    }
    // Comes last, so the first phase starts with sizes, colours and parent set. Play is not
    // awaited; its phases go on over the following frames.
    if (!parameters.DoNotPlayAutomatically) {
        Play();
    }
}

bool VFXEffect::IsRootActive() const {
    return Owner().IsActiveInHierarchy();
}

// Falls back to 1 when there is no animator, override table or clip, so callers can divide the
// result by a phase length.
float VFXEffect::GetAnimationStateLength(const std::string& key) const {
    if (!animator) {
        return 1;
    }
    const auto overrides = animator->GetController().As<Animation::OverrideTable>();
    if (!overrides) {
        return 1;
    }
    const Ref<Animation::Clip> clip = overrides->ClipFor(key);
    return clip ? clip->Length() : 1;
}

VFXEffect::PhaseChoice VFXEffect::ChoosePhase(VFXEffectPhase phase) const {
    switch (phase) {
    case VFXEffectPhase::Start:
        return {AnimationStartDuration, animatorStartStateKey, animatorStartState, 0};
    case VFXEffectPhase::Main:
        return {AnimationMainDuration, animatorMainStateKey, animatorMainState, 0};
    case VFXEffectPhase::End:
        return {AnimationEndDuration, animatorEndStateKey, animatorEndState, 0};
    case VFXEffectPhase::Custom:
        return {AnimationCustomDuration, animatorCustomStateKey, animatorCustomState, 1};
    default:
        return {1, animatorStartStateKey, {}, 0};
    }
}

// Phases of zero length are skipped, so the last one depends on the durations: with only a Start
// duration set, Start is the last. Custom is never the last, so it does not lead to automatic
// destruction.
bool VFXEffect::IsLastPhase(VFXEffectPhase phase) const {
    switch (phase) {
    case VFXEffectPhase::End:
        return true;
    case VFXEffectPhase::Main:
        return AnimationEndDuration == 0;
    case VFXEffectPhase::Start:
        return AnimationMainDuration == 0 && AnimationEndDuration == 0;
    default:
        return false;
    }
}

Task<> VFXEffect::Play() {
    if (destroyed) {
        co_return;
    }
    if (!inited) {
        Init();
    }
    // Compared again after each awaited phase; without it a run from before a restart would go on
    // to play Main or End on the new one.
    const int run = runGeneration;
    OnEffectStart.EmitGuarded();
    if (AnimationStartDuration > 0) {
        co_await PlayPhaseAsync(VFXEffectPhase::Start, returnToPoolCts.Token(), 1);
    }
    if (interrupted || destroyed || run != runGeneration) {
        co_return;
    }
    if (AnimationMainDuration > 0) {
        co_await PlayPhaseAsync(VFXEffectPhase::Main, returnToPoolCts.Token(), 1);
        // PlayEnd sets interrupted and plays End itself, so going on here would play it twice.
        if (interrupted || run != runGeneration) {
            co_return;
        }
    }
    if (!destroyed && AnimationEndDuration > 0) {
        co_await PlayPhaseAsync(VFXEffectPhase::End, returnToPoolCts.Token(), 1);
    }
}

Task<> VFXEffect::PlayPhaseAsync(VFXEffectPhase phase, CancellationToken token, int numberOfTimes) {
    if (destroyed) {
        co_return;
    }
    // Another phase is still running: this tells the Play that awaits it not to go on to its next
    // phase. The flag is cleared in Destroy and Restart.
    if (isPlaying) {
        interrupted = true;
    }
    isPlaying = true;
    // A restart or a new use supersedes every run that began before it, whatever its phase.
    const int run = runGeneration;
    OnPhaseChanged.EmitGuarded(phase);
    // A root that is not active yet gets one frame. The phase goes on after that either way, but
    // the animator below is touched only if the root is active.
    if (!IsRootActive()) {
        co_await NextFrame();
    }
    if (token.IsCancellationRequested() || run != runGeneration) {
        co_return;
    }
    SetNormalizedTime(0);

    if (phase == VFXEffectPhase::End && AnimationEndDuration == 0) {
        // Listeners have to be told before Destroy, which clears them.
        OnEffectEnd.EmitGuarded();
        Destroy();
        co_return;
    }
    const PhaseChoice choice = ChoosePhase(phase);
    const float length = choice.Length * DurationMultiplier;
    // Keeps the divisions by length below away from zero.
    if (length < 0.001f) {
        isPlaying = false;
        co_return;
    }
    // Must precede PlayCurrentPhase, as elements look at the phase to decide whether to act. It
    // also ends the loop of a different phase that was still running.
    SetCurrentPhase(phase);
    if (IsRootActive() && animator) {
        // Fits the clip to the phase: a clip of 2 s in a phase of 0.5 s plays at speed 4.
        animator->SetFloat(SpeedMultiplierAnimatorParam, GetAnimationStateLength(choice.Key) / length);
        animator->Play(choice.State, choice.Layer, 0);
    }
    ForEachElement([length, numberOfTimes](VFXElement& element) { element.PlayCurrentPhase(length, numberOfTimes); });

    SetNormalizedTime(0);
    float t = 0;
    while (t < 1) {
        // Left without clearing isPlaying, which by now concerns whatever replaced this phase.
        if (effectPhase != phase || run != runGeneration) {
            co_return;
        }
        if (phase == VFXEffectPhase::None) {
            SetNormalizedTime(0);
            co_return;
        }
        // While Loop is set, Main never reaches 1 by itself; a change of phase, a cancel or a new
        // run ends it.
        if (phase == VFXEffectPhase::Main && Loop) {
            t = 0;
        }
        SetNormalizedTime(t);
        // The frame's wait is not tied to the token, which would cost a subscription in every frame; a cancel ends
        // the phase as cancelled when the frame comes. It is made in place: a looping effect allocates nothing.
        co_await NextFrameInPlace();
        token.ThrowIfCancellationRequested();
        if (run != runGeneration) {
            co_return;
        }
        // At a length of 2 s, a frame of 0.02 s adds 0.01, so the phase takes about 100 frames.
        t += Clock::DeltaTime() / length;
    }
    // The loop only hands out values below 1, so the end value is set here.
    SetNormalizedTime(1);
    isPlaying = false;
    if (effectPhase == VFXEffectPhase::None || effectPhase != phase) {
        co_return;
    }
    if (!IsLastPhase(phase) || !AutoDestroy || normalizedTime < 1) {
        co_return;
    }
    OnEffectEnd.EmitGuarded();
    if (AutoDestroyDelay > 0) {
        co_await Delay(AutoDestroyDelay, token);
        if (token.IsCancellationRequested() || run != runGeneration) {
            co_return;
        }
    }
    // The phase is None when a timed Destroy began during the delay; its routine then returns the
    // effect.
    if (effectPhase != VFXEffectPhase::None) {
        Destroy();
    }
}

// Cuts the current phase short and plays End, also out of a looping Main. An effect without an End
// duration is destroyed by PlayPhaseAsync right away.
void VFXEffect::PlayEnd() {
    if (destroyed || !IsAlive()) {
        return;
    }
    if (isPlaying) {
        interrupted = true;
    }
    PlayPhaseAsync(VFXEffectPhase::End, returnToPoolCts.Token(), 1);
}

// Holds the animator and the elements only; the time of the phase in PlayPhaseAsync keeps running.
void VFXEffect::PausePlayback() {
    if (destroyed) {
        return;
    }
    if (animator) {
        animator->SetSpeed(0);
    }
    ForEachElement([](VFXElement& element) { element.PausePlayback(); });
}

void VFXEffect::ResumePlayback() {
    if (destroyed) {
        return;
    }
    if (animator) {
        animator->SetSpeed(1);
    }
    ForEachElement([](VFXElement& element) { element.ResumePlayback(); });
}

// Does not set destroyed: RunTimedEnd finishes with the immediate Destroy, which would return
// early and never reach the pool. A pause takes precedence over the End animation, and an End clip
// of 1 s with a duration of 0.5 plays at speed 2.
void VFXEffect::Destroy(float duration, bool pausePlayback, bool fadeAlpha, bool playEndAnimation) {
    if (destroyed) {
        return;
    }
    interrupted = true;
    if (pausePlayback) {
        PausePlayback();
    } else if (playEndAnimation && animator) {
        animator->SetFloat(SpeedMultiplierAnimatorParam, GetAnimationStateLength(animatorEndStateKey) / duration);
        animator->Play(animatorEndState, 0, 0);
    }
    // None makes the loop of the running phase stop at its next pass, so it no longer writes the
    // normalized time during the fade.
    SetCurrentPhase(VFXEffectPhase::None);
    RunTimedEnd(duration, fadeAlpha);
}

// Alpha falls in a straight line: 0.25 s into a duration of 0.5 it is 0.5.
Routine VFXEffect::RunTimedEnd(float duration, bool fadeAlpha) {
    float time = 0;
    float share = 0;
    while (share <= 1) {
        time += Clock::DeltaTime();
        share = time / duration;
        if (fadeAlpha) {
            SetAlpha(1 - share);
        }
        co_await NextFrame();
    }
    Destroy();
}

void VFXEffect::Destroy() {
    if (destroyed) {
        return;
    }
    isPlaying = false;
    // Set before the elements are called, so a Destroy reached from inside this one returns at
    // once.
    destroyed = true;
    interrupted = false;
    ForEachElement([](VFXElement& element) { element.Destroy(); });
    OnEffectEnd.Clear();
    if (animator) {
        animator->SetEnabled(false);
    }
    SetElementsAlpha(0);
    // Full alpha has to be restored here, because SetVfxEffectParameters does not touch it and a
    // fade leaves it near zero.
    SetAlpha(1);
    SetNormalizedTime(0);
    SetCurrentPhase(VFXEffectPhase::None);
    cachedParentTransform = {};
    Owner().SetActive(false);
    VFXPool::Instance().Return(Owner());
    // Last: what waits on the token resumes inside this call and must find the effect already back in the pool.
    const CancellationTokenSource returned = returnToPoolCts;
    // Works on a copy because whatever resumes in Cancel may take this instance from the pool
    // again and give it a new source; disposing the member would then hit the new use.
    returned.Cancel();
    returned.Dispose();
}

// Starts the same use over without a trip through the pool, so useCount stays as it is while
// runGeneration moves on.
void VFXEffect::Restart() {
    interrupted = false;
    ++runGeneration;
    OnEffectEnd.Clear();
    SetNormalizedTime(0);
    SetCurrentPhase(VFXEffectPhase::None);
    ForEachElement([](VFXElement& element) { element.Destroy(); });
    // Disposed without a cancel: the older runs end through the changed runGeneration instead.
    returnToPoolCts.Dispose();
    returnToPoolCts = {};
    GenerateElements();
    StopAllRoutines();
    Owner().SetActive(false);
    Owner().SetActive(true);
    // Has to follow the switch off and on, in which elements give back materials and glows they
    // lent to the unit; attaching them earlier would be undone by it.
    if (cachedParentTransform) {
        SetParent(cachedParentTransform);
    }
    Play();
}

// Creates the root object on first use, and again if the former one is gone. It lives under the
// static group if there is one, otherwise it is kept across scene loads.
VFX& VFX::Instance() {
    VFXRoot& root = ProcessState::Get<VFXRoot>();
    if (!root.instance) {
        const Handle<SceneObject> object = SceneObject::Create("VFX");
        if (const Handle<StaticGroup> group = StaticGroup::Instance()) {
            object->SetParent(*group);
        } else {
            Scenes::KeepAcrossLoads(*object);
        }
        root.instance = object->AddComponent<VFX>();
    }
    return *root.instance;
}

// Only looks, whereas Instance would create the object.
bool VFX::IsExists() {
    return static_cast<bool>(ProcessState::Get<VFXRoot>().instance);
}

void VFX::CleanUp() {
    VFXRoot& root = ProcessState::Get<VFXRoot>();
    if (root.instance) {
        root.instance->Owner().Destroy();
    }
    root.instance = {};
}

void VFXResetActiveEffectController::OnDestroyed() {
    // Asked first, so that a teardown without a pool does nothing.
    if (VFXPool::IsExists()) {
        VFXPool::Instance().ResetActiveEffects();
    }
}

} // namespace Orvane::Battle
