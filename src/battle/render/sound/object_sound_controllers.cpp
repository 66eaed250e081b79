/*
 * Plays the sounds of visual effects, interactions, mines and team signals. The effect controllers
 * subscribe in Init to an effect's signals and pass its sound type along as the UnitSize
 * parameter. Loops are kept as event instances and stopped on switching off and on destruction, so
 * that they do not outlive their object. The mine and team signal controllers hold no instance and
 * answer events with single sounds.
 */
#include "battle/render/sound/object_sound_controllers.h"

#include "battle/client/interaction/interaction_events.h"
#include "battle/client/interaction/interaction_providers.h"
#include "battle/render/hud/team_signals/team_signal_states.h"
#include "battle/render/sound/sound_registries.h"
#include "battle/render/units/animation/animation_events.h"
#include "battle/render/units/slots/unit_part_slots.h"
#include "battle/render/vfx/vfx_effect.h"
#include "model/battle/player_in_game_state.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/base/types/type_of.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "rules/team_signals/team_signals_registry.h"

namespace Orvane::Battle {

namespace {

// The enum's number is itself the parameter value; a missing effect counts as 0.
float SizeOf(const Handle<VFXEffect>& effect) {
    return effect ? static_cast<float>(effect->SoundType()) : 0.0f;
}

} // namespace

float VFXSoundController::Size() const {
    return SizeOf(vfxEffect);
}

void VFXSoundController::Init() {
    BaseSoundController::Init();
    // The effect is optional. Without it the start sound and the main-phase loop never come, but
    // OnSwitchedOn can still start a loop in OnEnableDisable mode.
    if (vfxEffect) {
        vfxEffect->OnEffectStart.Subscribe(this, [this] { OnStart(); });
        vfxEffect->OnPhaseChanged.Subscribe(this, [this](VFXEffectPhase phase) { OnPhaseChanged(phase); });
    }
}

void VFXSoundController::OnStart() {
    PlayAttachedWithParam(StartRef, SoundParameters::UnitSize, Size());
}

void VFXSoundController::OnSwitchedOn() {
    BaseSoundController::OnSwitchedOn();
    if (cyclePlayMode == CyclePlayMode::OnEnableDisable) {
        StartCycle();
    }
}

void VFXSoundController::OnSwitchedOff() {
    // The end sound belongs to switching off, not to the End phase, so it is asked for in both
    // cycle modes.
    PlayWithParam(EndRef, SoundParameters::UnitSize, Size());
    StopCycle();
    BaseSoundController::OnSwitchedOff();
}

void VFXSoundController::OnDestroyed() {
    StopCycle();
    BaseSoundController::OnDestroyed();
}

void VFXSoundController::StartCycle() {
    if (!CycleRef.IsNull()) {
        StartSoundEventWithParam(cycleInstance, CycleRef, SoundParameters::UnitSize, Size());
    }
}

void VFXSoundController::StopCycle() {
    if (cycleInstance.IsValid()) {
        StopSoundEvent(cycleInstance, cycleStopMode);
    }
}

void VFXSoundController::OnPhaseChanged(VFXEffectPhase phase) {
    if (cyclePlayMode != CyclePlayMode::OnMainPhase) {
        return;
    }
    if (phase == VFXEffectPhase::Main) {
        StartCycle();
    } else {
        // Every phase but Main ends the loop, so with Start, Main, End it sounds during Main
        // alone.
        StopCycle();
    }
}

void VFXSoundController::OnAnimationSound(int soundId) {
    const int frame = Clock::FrameCount();
    // Takes one request per frame: if sounds 5 and 7 are asked for in the same frame, only 5 is
    // handled. The frame is noted before the lookup, so an unknown number uses it up too.
    if (frame == lastFrameCount) {
        return;
    }
    lastFrameCount = frame;
    if (const AnimationSoundEntry* entry = animationSoundRegistry->TryGet(Core::ConfigId(soundId))) {
        PlayAttachedWithParam(entry->SoundRef, SoundParameters::UnitSize, Size());
    } else {
        Log::Warning("Could not find sound {0} for OnAnimationSound ({1})", soundId, Owner().Path());
    }
}

float VFXSelfSoundController::Size() const {
    return SizeOf(vfxEffect);
}

void VFXSelfSoundController::Init() {
    BaseSoundController::Init();
    if (vfxEffect) {
        vfxEffect->OnEffectStart.Subscribe(this, [this] { OnStart(); });
        vfxEffect->OnPhaseChanged.Subscribe(this, [this](VFXEffectPhase phase) { OnPhaseChanged(phase); });
    }
}

void VFXSelfSoundController::OnStart() {
    PlayAttachedWithParam(startRef, SoundParameters::UnitSize, Size());
}

void VFXSelfSoundController::OnPhaseChanged(VFXEffectPhase phase) {
    // For an effect from another source the loop and the phase sounds are skipped, which leaves
    // only the sound from OnStart.
    if (!vfxEffect || vfxEffect->SourceType() != VFXSourceType::SelfPlayer) {
        return;
    }
    switch (phase) {
    case VFXEffectPhase::Start:
        // The loop begins with the Start phase and runs on through Main until End, unlike the
        // main-phase loop of VFXSoundController.
        if (!cycleRef.IsNull()) {
            StartSoundEventWithParam(cycleInstance, cycleRef, SoundParameters::UnitSize, Size());
        }
        break;
    case VFXEffectPhase::Main:
        PlayAttachedWithParam(startRef, SoundParameters::UnitSize, Size());
        break;
    case VFXEffectPhase::End:
        StopCycle();
        break;
    default:
        break;
    }
}

// Called at the End phase and also on switching off and destruction, which covers an effect that
// is cut short before its End.
void VFXSelfSoundController::StopCycle() {
    if (cycleInstance.IsValid()) {
        StopSoundEvent(cycleInstance, cycleStopMode);
    }
}

void VFXSelfSoundController::OnSwitchedOff() {
    StopCycle();
    BaseSoundController::OnSwitchedOff();
}

void VFXSelfSoundController::OnDestroyed() {
    StopCycle();
    BaseSoundController::OnDestroyed();
}

void VFXPhaseSoundController::Init() {
    BaseSoundController::Init();
    if (vfxEffect) {
        vfxEffect->OnPhaseChanged.Subscribe(this, [this](VFXEffectPhase phase) { OnPhaseChanged(phase); });
    }
}

// Keeps no instance, so there is nothing to stop later; phases other than these three are silent.
void VFXPhaseSoundController::OnPhaseChanged(VFXEffectPhase phase) {
    const float size = SizeOf(vfxEffect);
    switch (phase) {
    case VFXEffectPhase::Start:
        PlayAttachedWithParam(startPhaseRef, SoundParameters::UnitSize, size);
        break;
    case VFXEffectPhase::Main:
        PlayAttachedWithParam(mainPhaseRef, SoundParameters::UnitSize, size);
        break;
    case VFXEffectPhase::End:
        PlayAttachedWithParam(endPhaseRef, SoundParameters::UnitSize, size);
        break;
    default:
        break;
    }
}

void InteractionSoundController::OnCustomActionAnimation(const CustomActionAnimation& animation) {
    // The pending stop of the previous action has to go first. If a 5 second action is replaced
    // after 3 seconds, its timer would otherwise cut the new loop 2 seconds in.
    delayedStop.Stop();
    StopInteraction();
    const InteractionSoundConfigEntry* entry = interactionSoundConfigRegistry->TryGet(animation.InteractionId);
    // An interaction without an entry is silent, but by now the previous loop has been ended all
    // the same.
    if (!entry) {
        return;
    }
    PlayAttached(entry->SingleRef);
    if (!entry->CycleRef.IsNull()) {
        StartSoundEvent(interactionInstance, entry->CycleRef, Handle<Transform>(&unitBodyBone->GetTransform()));
        // Kept in a field so that the next action can cancel it. An entry without a loop schedules
        // nothing.
        delayedStop = StopAfter(animation.Duration);
    }
}

// Ends the loop once the action's duration has passed. OnInterruptAnimation stops the sound but
// not this timer, so the stop may come when the loop is already over.
Routine InteractionSoundController::StopAfter(float seconds) {
    co_await Delay(seconds);
    StopInteraction();
}

void InteractionSoundController::StopInteraction() {
    StopSoundEvent(interactionInstance, Audio::StopMode::Immediate);
}

void InteractionSoundController::OnSwitchedOff() {
    StopInteraction();
    BaseSoundController::OnSwitchedOff();
}

void InteractionSoundController::OnDestroyed() {
    StopInteraction();
    BaseSoundController::OnDestroyed();
}

bool MineSoundController::IsInTargetStage() const {
    // Reads the stage afresh at each event, so the controller falls silent as soon as the object
    // leaves its target stage.
    return currentInteractionStage->Value() == targetInteractionStage;
}

void MineSoundController::OnInteractionStart(const ObjectInteractionTick&) {
    if (IsInTargetStage()) {
        PlayAttachedWithParam(interactionTickRef, SoundParameters::MineVariant, static_cast<float>(mineSoundVariant));
    }
}

void MineSoundController::OnObjectInteracted(const ObjectInteracted&) {
    if (IsInTargetStage()) {
        // The stage is tested now and not again after endDelay, so a change of stage during the
        // wait has no say in the end sound.
        PlayEnd();
    }
}

Routine MineSoundController::PlayEnd() {
    co_await Delay(endDelay);
    PlayAttachedWithParam(interactionEndRef, SoundParameters::MineVariant, static_cast<float>(mineSoundVariant));
}

void TeamSignalsSoundController::OnTeamSignal(const TeamSignalAddedEvent& signal) {
    // The player's own signals arrive through the same event. They get the send cue, or nothing
    // when the signal is hidden from the user, and never a receive sound.
    if (signal.ObjectId == playerInGameState->Id) {
        if (!teamSignalsRegistry->Get(signal.SignalId).HiddenFromUser) {
            Play(defaultSendRef);
        }
        return;
    }
    // An entry wins even if its sound reference is null; the default cue is only for signals that
    // have no entry.
    if (const TeamSignalsSoundEntry* entry = teamSignalsSoundRegistry->TryGet(signal.SignalId)) {
        Play(entry->SoundNotificationRef);
    } else {
        Play(defaultReceiveRef);
    }
}

} // namespace Orvane::Battle

ORVANE_DESCRIBE_HERE(Orvane::Battle::AnimationSoundRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Battle::EffectSoundRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Battle::EquipmentSoundRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Battle::InteractionSoundConfigRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Battle::NPCShopSoundRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Battle::NpcSoundRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Battle::TeamSignalsSoundRegistry::Entry)
