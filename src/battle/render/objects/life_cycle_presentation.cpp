/*
 * Presents units coming to life, going down and dying, through spawn effects and team signals, and
 * clears the Dead mark on resurrection. The two spawn effects exclude each other: the maze
 * controller defines itself in the game group as a blocker, and the respawn controller requires
 * that it sees none. Their timed steps run as routines held in members, so that disabling a
 * controller can stop them halfway.
 */
#include "battle/render/objects/life_cycle_presentation.h"

#include <algorithm>

#include "battle/client/units/life_events.h"
#include "battle/core/units/unit_root.h"
#include "battle/render/hud/lookup/units/unit_states.h"
#include "battle/render/hud/team_signals/team_signal_states.h"
#include "battle/render/units/body/unit_visual_provider.h"
#include "battle/render/units/config/unit_visual_registries.h"
#include "battle/render/vfx/vfx_utility.h"
#include "model/battle/player_in_game_state.h"
#include "model/battle/players_count_data.h"
#include "model/flow/flow_events.h"
#include "platform/base/clock.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "rules/battle/arena_registry.h"
#include "rules/units/unit_config_registry.h"

namespace Orvane::Battle {

namespace {

const Render::PropertyId ColorPropertyId("_BaseColor");

// Sets an opaque grey: 0 is black, 1 the white on which the fade-in of Spawn ends.
void SetColor(const UnitMaterialController& materials, float brightness) {
    for (const Ref<Render::Material>& material : materials.Materials()) {
        material->SetColor(ColorPropertyId, Color(brightness, brightness, brightness, 1));
    }
}

void SetRenderersActive(const UnitRendererController& controller, bool active) {
    for (const Handle<Render::Renderer>& renderer : controller.Renderers()) {
        if (renderer) {
            renderer->Owner().SetActive(active);
        }
    }
}

} // namespace

void RespawnVFXController::Init() {
    spawnAssetRef = spawnVisualRegistry->GetSingleton().DefaultSpawnEffect;
    // The figure of a computer unit is loaded after the unit has come to life, so it never hears that first Resurrect:
    // it rises as its figure comes, unless that finds it dead or down. A player's figure is made in the frame of its
    // spawn and hears it, and one made for a change of sex is no spawn.
    UnitState state;
    // A unit that is missing from unitStates counts as a computer unit here.
    const bool isPlayer = unitStates->TryGetValue(*networkObjectId, state) && state.IsPlayer;
    if (!isPlayer && !Cast<Dead>() && !Cast<Knockdown>() && unitRendererController->IsEnabled()) {
        respawning = Respawn();
    }
}

void RespawnVFXController::OnResurrect(const Resurrect&) {
    if (unitRendererController->IsEnabled()) {
        // A second Resurrect within the delay restarts the wait, so the two give one effect
        // instead of two.
        respawning.Stop();
        respawning = Respawn();
    }
}

Routine RespawnVFXController::Respawn() {
    co_await Delay(delay);
    VFXCreateParameters parameters{.Position = GetTransform().Position()};
    parameters.VFXEffectParameters.Parent = bones->Root();
    parameters.VFXEffectParameters.SourceType =
        VFXUtility::GetVfxSource(*unitStates, *networkObjectId, playerInGameState->Id);
    VFXUtility::CreateVFX(spawnAssetRef, parameters);
}

void RespawnVFXController::OnDisabled() {
    respawning.Stop();
    ObjectComponent::OnDisabled();
}

void MazeSpawnVFXController::Init() {
    // The group is kept because OnDestroyed must take the definition back from the same one.
    definedIn = &Define<GameGroup>(static_cast<IDefaultSpawnEffectBlocker*>(this));
    spawnedUnits.Clear();
    arenaConfig = &arenaRegistry->GetSingleton();
    spawnConfig = &spawnVisualRegistry->GetSingleton();
}

void MazeSpawnVFXController::OnFirstFrame() {
    enabling = EnableLater();
}

Routine MazeSpawnVFXController::EnableLater() {
    // Units that appear in the first three seconds are only remembered and stand there without an
    // effect.
    co_await Delay(3);
    isEnabled = true;
}

void MazeSpawnVFXController::OnSpawnedUnitVisualProvider(const IUnitVisualProvider& provider) {
    // Recorded even while effects are off, so a unit first seen early does not rise when it is
    // reported again later.
    const bool isNew = spawnedUnits.Add(&provider);
    if (!isNew) {
        return;
    }
    Ref<IUnitVisualProvider> kept(const_cast<IUnitVisualProvider*>(&provider));
    keptUnits.push_back(kept);
    if (!isEnabled) {
        return;
    }
    // Finished routines are dropped before a new one is added, which keeps the list from growing
    // with every unit spawned.
    std::erase_if(spawning, [](const Routine& routine) { return !routine.IsRunning(); });
    spawning.push_back(Spawn(std::move(kept)));
}

Routine MazeSpawnVFXController::Spawn(Ref<IUnitVisualProvider> provider) {
    UnitRendererController& renderers = provider->UnitRendererController();
    if (renderers.Renderers().empty()) {
        co_return;
    }
    const Rules::UnitEntry& unit = unitConfigRegistry->Get(provider->UnitIdProvider().UnitId);
    const Rules::UnitTypeEntry& type = unitTypeRegistry->Get(unit.Type);
    const AssetReference& effect =
        type.IsElite ? spawnConfig->LabyrinthSpawn.EliteSpawnEffect : spawnConfig->LabyrinthSpawn.SpawnEffect;
    // Three times the unit's diameter: a radius of 0.5 gives a scale of 3.
    const float scale = unit.BattleParameters.Radius * 2 * 3;

    // Hidden before the first wait, so that the unit is not seen ahead of its effect. The root's
    // position is read only after that wait, at the end of the frame.
    SetRenderersActive(renderers, false);
    co_await EndOfFrame();

    VFXCreateParameters parameters;
    if (const Handle<Transform> root = provider->Bones().Root()) {
        parameters.Position = root->Position();
    }
    parameters.VFXEffectParameters.Scale = scale;
    VFXUtility::CreateVFX(effect, parameters);
    co_await Delay(arenaConfig->StartSpawnEffectDelayTime);

    const UnitMaterialController& materials = provider->UnitMaterialController();
    // Blackened while still hidden; the other way round, the unit could flash up in its full
    // colour.
    SetColor(materials, 0);
    SetRenderersActive(renderers, true);
    float time = 0;
    while (time < 0.5f) {
        // Brightness grows to 1 over half a second: 0.25 seconds give 0.5.
        SetColor(materials, std::min(std::max(2 * time, 0.0f), 1.0f));
        co_await NextFrame();
        time += Clock::DeltaTime();
    }
    // The loop can end on a lower value, such as 0.96 at 0.48 seconds, so full brightness is set
    // once more.
    SetColor(materials, 1);
}

void MazeSpawnVFXController::OnExitFromLocationFinished(const Model::LocationExitDone&) {
    Disable();
}

void MazeSpawnVFXController::OnDisabled() {
    Disable();
    ObjectComponent::OnDisabled();
}

void MazeSpawnVFXController::Disable() {
    isEnabled = false;
    // Without this, a wait still running in EnableLater would switch the effects back on after the
    // exit.
    enabling.Stop();
    for (const Routine& routine : spawning) {
        routine.Stop();
    }
    spawning.clear();
}

void MazeSpawnVFXController::OnDestroyed() {
    // Otherwise the game group would keep blocking the default effect in the locations that follow.
    if (const Handle<GroupComponent> group = std::exchange(definedIn, nullptr)) {
        group->Undefine(static_cast<IDefaultSpawnEffectBlocker*>(this));
    }
    ObjectComponent::OnDestroyed();
}

void PlayerLifeCycleSignalController::OnResurrect(const Resurrect&) {
    // The flag is set by the first knockdown or death, not by a Resurrect. A spawn is therefore
    // silent, while the return after a first death is told.
    if (isInitialized) {
        SendSignal(resurrectId);
    }
}

// The count includes the local player: a battle of one has nobody to tell, and its own signal list would show the
// player's death to the player.
void PlayerLifeCycleSignalController::SendSignal(Core::TeamSignalId id) {
    isInitialized = true;
    if (playersCountData->Count >= 2) {
        Send<StaticGroup>(SendTeamSignalEvent{.SignalId = id});
    }
}

void UnitLifeCycleSignalController::SendSignal(Core::TeamSignalId id) {
    // Units other than the local player's stay silent. There is no first-time flag here, so a
    // Resurrect is sent on even if nothing came before it.
    if (*networkObjectId == playerState->Id && playersCountData->Count >= 2) {
        Send<StaticGroup>(SendTeamSignalEvent{.SignalId = id});
    }
}

void UnitDeadUndefineController::OnResurrect(const Resurrect&) {
    // A Resurrect that follows a mere knockdown finds no Dead and changes nothing.
    if (dead) {
        Undefine<UnitGroup>(Ref<Dead>(dead), true);
    }
}

} // namespace Orvane::Battle
