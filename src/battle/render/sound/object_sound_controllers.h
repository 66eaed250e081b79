#pragma once

#include <cstdint>

#include "battle/render/sound/sound_parameters.h"
#include "model/battle/interactable_object_type.h"
#include "platform/scene/routine.h"
#include "ui/sound/base_sound_controller.h"

namespace Orvane::Model {
struct PlayerInGameState;
}

namespace Orvane::Rules {
struct TeamSignalsRegistry;
}

namespace Orvane::Battle {

class VFXEffect;
class UnitBodyBone;
class IInteractionStageProvider;
struct AnimationSoundRegistry;
struct InteractionSoundConfigRegistry;
struct TeamSignalsSoundRegistry;
struct CustomActionAnimation;
struct InterruptAnimation;
struct ObjectInteractionTick;
struct ObjectInteracted;
struct TeamSignalAddedEvent;
enum class VFXEffectPhase : std::int32_t;

enum class CyclePlayMode : std::int32_t { OnEnableDisable = 0, OnMainPhase = 1 };
ORVANE_ENUM_BY_NAME(CyclePlayMode, OnEnableDisable, OnMainPhase)

// The sounds of a visual effect: its start, a loop while it is on or in its main phase, its end, and what its
// animations ask for by number.
class VFXSoundController final : public UI::BaseSoundController {
public:
    void OnAnimationSound(int soundId);

private:
    void Init() override;
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;
    void OnDestroyed() override;
    void OnStart();
    void OnPhaseChanged(VFXEffectPhase phase);
    void StartCycle();
    void StopCycle();
    float Size() const;

    Need<AnimationSoundRegistry> animationSoundRegistry;
    Handle<VFXEffect> vfxEffect;
    Audio::EventReference StartRef;
    Audio::EventReference EndRef;
    Audio::EventReference CycleRef;
    Audio::StopMode cycleStopMode = Audio::StopMode::Immediate;
    CyclePlayMode cyclePlayMode = CyclePlayMode::OnEnableDisable;
    Audio::EventInstance cycleInstance;
    std::int32_t lastFrameCount = 0;

    ORVANE_FIELDS(animationSoundRegistry, vfxEffect, StartRef, EndRef, CycleRef, cycleStopMode, cyclePlayMode)
    ORVANE_METHODS(OnAnimationSound)
};

// An effect heard in full only when the local player caused it.
class VFXSelfSoundController final : public UI::BaseSoundController {
    void Init() override;
    void OnSwitchedOff() override;
    void OnDestroyed() override;
    void OnStart();
    void OnPhaseChanged(VFXEffectPhase phase);
    void StopCycle();
    float Size() const;

    Handle<VFXEffect> vfxEffect;
    Audio::EventReference startRef;
    Audio::EventReference cycleRef;
    Audio::StopMode cycleStopMode = Audio::StopMode::Immediate;
    Audio::EventInstance cycleInstance;

    ORVANE_FIELDS(vfxEffect, startRef, cycleRef, cycleStopMode)
};

// A sound for each of an effect's phases.
class VFXPhaseSoundController final : public UI::BaseSoundController {
    void Init() override;
    void OnPhaseChanged(VFXEffectPhase phase);

    Handle<VFXEffect> vfxEffect;
    Audio::EventReference startPhaseRef;
    Audio::EventReference mainPhaseRef;
    Audio::EventReference endPhaseRef;

    ORVANE_FIELDS(vfxEffect, startPhaseRef, mainPhaseRef, endPhaseRef)
};

// What a unit's work at something sounds like: once when it begins, and a loop while it lasts.
class InteractionSoundController final : public UI::BaseSoundController {
    void OnCustomActionAnimation(const CustomActionAnimation& animation);
    void OnInterruptAnimation(const InterruptAnimation&) { StopInteraction(); }
    void OnSwitchedOff() override;
    void OnDestroyed() override;
    void StopInteraction();
    Routine StopAfter(float seconds);

    Need<InteractionSoundConfigRegistry> interactionSoundConfigRegistry;
    Need<UnitBodyBone> unitBodyBone;
    Audio::EventInstance interactionInstance;
    Routine delayedStop;

    ORVANE_FIELDS(interactionSoundConfigRegistry, unitBodyBone)
    ORVANE_HANDLERS(OnCustomActionAnimation, OnInterruptAnimation)
};

// A mine that rings with each blow and sounds when it is spent.
class MineSoundController final : public UI::BaseSoundController {
    void OnInteractionStart(const ObjectInteractionTick&);
    void OnObjectInteracted(const ObjectInteracted&);
    Routine PlayEnd();
    bool IsInTargetStage() const;

    Need<IInteractionStageProvider> currentInteractionStage;
    Audio::EventReference interactionTickRef;
    Audio::EventReference interactionEndRef;
    MineSoundVariant mineSoundVariant = MineSoundVariant::General;
    float endDelay = 0;
    Model::InteractionStage targetInteractionStage = Model::InteractionStage::First;

    ORVANE_FIELDS(currentInteractionStage, interactionTickRef, interactionEndRef, mineSoundVariant, endDelay,
                  targetInteractionStage)
    ORVANE_HANDLERS(OnInteractionStart, OnObjectInteracted)
};

// The cue of a team signal: the player's own, or a mate's by its kind.
class TeamSignalsSoundController final : public UI::BaseSoundController {
    void OnTeamSignal(const TeamSignalAddedEvent& signal);

    Need<Model::PlayerInGameState> playerInGameState;
    Need<Rules::TeamSignalsRegistry> teamSignalsRegistry;
    Need<TeamSignalsSoundRegistry> teamSignalsSoundRegistry;
    Audio::EventReference defaultSendRef;
    Audio::EventReference defaultReceiveRef;

    ORVANE_FIELDS(playerInGameState, teamSignalsRegistry, teamSignalsSoundRegistry, defaultSendRef, defaultReceiveRef)
    ORVANE_HANDLERS(OnTeamSignal)
};

// The final chest opening, closing and glowing while open.
class FinalContainerSoundController final : public UI::BaseSoundController {
public:
    void OnOpenContainer() { PlayAttached(openRef); }
    void OnCloseContainer() { PlayAttached(closeRef); }
    void OnContainerOpenIdleVfx() { PlayAttached(openIdleVfxRef); }

private:
    Audio::EventReference openRef;
    Audio::EventReference closeRef;
    Audio::EventReference openIdleVfxRef;

    ORVANE_FIELDS(openRef, closeRef, openIdleVfxRef)
    ORVANE_METHODS(OnOpenContainer, OnCloseContainer, OnContainerOpenIdleVfx)
};

} // namespace Orvane::Battle
