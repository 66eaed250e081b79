/*
 * Runs a scripted benchmark that measures what parts of the game cost in frame rate. The first
 * frame asks for units, sets the video quality and starts a coroutine, which waits for loading and
 * then goes through the steps. The first pass switches a part off, waits, switches it on again and
 * logs the average; the second switches the parts off one after another and leaves them off. The
 * toggles work on lists gathered by the Find methods, so each search must come before the steps
 * that use its list.
 */
#include "battle/render/benchmarks/game_benchmark_controller.h"

#include <fmt/format.h>

#include "battle/core/units/unit_root.h"
#include "battle/core/world/battle_group.h"
#include "battle/core/world/ecs_world.h"
#include "battle/render/benchmarks/benchmark_utils.h"
#include "battle/render/benchmarks/frame_rate_monitor.h"
#include "battle/render/units/body/unit_bones.h"
#include "battle/render/vfx/vfx_effect.h"
#include "battle/render/vfx/vfx_utility.h"
#include "model/battle/player_in_game_state.h"
#include "model/battle/spawn_requests.h"
#include "model/settings/post_processing_volume_provider.h"
#include "platform/animation/animator.h"
#include "platform/animation/particles/particle_system.h"
#include "platform/base/log.h"
#include "platform/base/types/scalars.h"
#include "platform/canvas/text.h"
#include "platform/canvas/ui_canvas.h"
#include "platform/ecs/system.h"
#include "platform/ecs/world.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "rules/settings/video_settings_registry.h"
#include "state/settings/settings_state.h"
#include "ui/core/ui_update_controller.h"

namespace Orvane::Battle::Benchmarks {

namespace {

// The presentation of battle effects, which ToggleVFX stops and starts.
constexpr const char* EffectPresentationSystems[] = {"EffectVFXInitializeSystem", "EffectVFXDispelSystem",
                                                     "EffectVFXTickWithPositionSystem", "EffectVFXTickWithTargetSystem",
                                                     "DisableEffectVFXOnApplySystem"};

// Needs a material with a shader. FindRenderersAndUI keeps only renderers that have both, and the
// callers pass renderers from that list.
bool IsTerrain(const Render::MeshRenderer& renderer) {
    return renderer.SharedMaterial()->GetShader()->Name() == GameBenchmarkController::TerrainShader;
}

// Searches by the type id of T and casts each result to it; an empty list means that nothing was
// found.
template <class T>
std::vector<Handle<T>> FindEverywhere(bool includeInactive) {
    std::vector<Handle<T>> found;
    for (const Handle<Component>& component : Scenes::FindComponents(TypeId<T>(), includeInactive)) {
        found.push_back(component.As<T>());
    }
    return found;
}

} // namespace

void GameBenchmarkController::OnFirstFrame() {
    RegisterSystems();
    SpawnAllies();
    SpawnEnemies();
    SetVideoToUltra();
    benchmarking = BenchmarkAsync();
    EnableFrameMonitor();
}

void GameBenchmarkController::OnFrame() {
    ShowState();
}

// Null while there is no battle group, no world in it, or a world that is not created yet. The
// lookup is repeated at each call, so callers must check the result each time.
Ecs::World* GameBenchmarkController::BattleWorld() const {
    const Handle<BattleGroup> battle = gameGroup->Owner().GetComponentInChildren<BattleGroup>();
    const Ref<EcsWorld> world = battle ? battle->Cast<EcsWorld>() : nullptr;
    return world && world->IsCreated() ? &world->Value() : nullptr;
}

void GameBenchmarkController::RegisterSystems() {
    if (Ecs::World* world = BattleWorld()) {
        AddGameBenchmarkRestoreHealthSystem(*world);
    }
}

void GameBenchmarkController::SpawnAllies() {
    // An id that is listed twice is asked for twice.
    for (const Core::AllyId ally : spawnAllies) {
        Send<StaticGroup>(Model::DebugSpawnAlly{.AllyId = ally});
    }
}

void GameBenchmarkController::SpawnEnemies() {
    for (const Core::UnitId unit : spawnEnemies) {
        // All enemies are requested at the same position and with the same heading.
        Send<StaticGroup>(Model::SpawnUnitRequest{.UnitId = unit, .Position = Vector3(), .EulerY = 0, .ScenarioId = 0});
    }
}

void GameBenchmarkController::SetVideoToUltra() {
    // ToggleBloom restores the bloom of this same level, so the two must keep using one constant.
    store->Dispatch(State::VideoQualityLevelChangedEvent{.QualityLevel = UltraQualityLevel});
}

Routine GameBenchmarkController::BenchmarkAsync() {
    co_await BenchmarkUtils::WaitForLoadAsync();
    // The world, the renderers and the canvases are looked up only after loading, since a search
    // made earlier could miss them.
    InitStates();
    FindRenderersAndUI();
    FindFrameMonitor();
    // The engine's frame profiler is the frame monitor itself here: it measures from its first frame on.
    using Self = GameBenchmarkController;
    co_await DoStepAsync(GameBenchmarkState::EnableVFX, &Self::ToggleAdditionalVFX);
    // Both steps log under one name, so WarmUp stands on two lines of the result.
    co_await DoStepAsync(GameBenchmarkState::WarmUp, &Self::DoNoting);
    co_await DoStepAsync(GameBenchmarkState::WarmUp, &Self::DoNoting);
    // From here through the VFX step, each part is switched back on before the next goes off, so
    // each average shows the effect of a single part.
    co_await DoStepAsync(GameBenchmarkState::DisableBloom, &Self::ToggleBloom);
    co_await DoStepAsync(GameBenchmarkState::DisableTerrain, &Self::ToggleTerrain);
    co_await DoStepAsync(GameBenchmarkState::DisableEnvironment, &Self::ToggleEnvironment);
    co_await DoStepAsync(GameBenchmarkState::DisableUIUpdate, &Self::ToggleUIUpdate);
    co_await DoStepAsync(GameBenchmarkState::DisableUI, &Self::ToggleUI);
    co_await DoStepAsync(GameBenchmarkState::DisableECS, &Self::ToggleECS);
    // Gathered this late so that the lists include what has been created since loading, such as
    // the units and effects of the earlier steps. It must stay ahead of the next three steps,
    // which work through these lists.
    FindSkinnedMeshRenderersAnimatorsAndParticles();
    co_await DoStepAsync(GameBenchmarkState::DisableSkinnedMeshRenderers, &Self::ToggleSkinnedMeshRenderers);
    co_await DoStepAsync(GameBenchmarkState::DisableAnimators, &Self::ToggleAnimators);
    co_await DoStepAsync(GameBenchmarkState::DisableVFX, &Self::ToggleVFX);
    co_await DoStepAsync(GameBenchmarkState::BeforeFullDisable, &Self::DoNoting);

    // From here the parts add up, because DisableAsync switches nothing back on: during the
    // DisableVFX pause the simulation and the animators are off too, and by End all nine toggles
    // are off.
    co_await DisableAsync(GameBenchmarkState::DisableECS, &Self::ToggleECS);
    co_await DisableAsync(GameBenchmarkState::DisableAnimators, &Self::ToggleAnimators);
    co_await DisableAsync(GameBenchmarkState::DisableVFX, &Self::ToggleVFX);
    co_await DisableAsync(GameBenchmarkState::DisableUI, &Self::ToggleUI);
    co_await DisableAsync(GameBenchmarkState::DisableUIUpdate, &Self::ToggleUIUpdate);
    co_await DisableAsync(GameBenchmarkState::DisableSkinnedMeshRenderers, &Self::ToggleSkinnedMeshRenderers);
    co_await DisableAsync(GameBenchmarkState::DisableEnvironment, &Self::ToggleEnvironment);
    co_await DisableAsync(GameBenchmarkState::DisableTerrain, &Self::ToggleTerrain);
    co_await DisableAsync(GameBenchmarkState::DisableBloom, &Self::ToggleBloom);
    co_await DisableAsync(GameBenchmarkState::End, &Self::DoNoting);
}

void GameBenchmarkController::EnableFrameMonitor() {
    if (!frameMonitor) {
        return;
    }
    frameMonitor->SetActive(true);
    // The object's active state and the canvas's enabled state are separate switches, and the
    // overlay needs both.
    if (const Handle<Canvas::UICanvas> canvas = frameMonitor->GetComponentInChildren<Canvas::UICanvas>(true)) {
        canvas->SetEnabled(true);
    }
}

void GameBenchmarkController::FindFrameMonitor() {
    // Without a monitor the steps still run, and DoStepAsync logs an average of 0.
    fpsMonitor = frameMonitor ? frameMonitor->GetComponentInChildren<FrameRateMonitor>(true) : nullptr;
}

void GameBenchmarkController::InitStates() {
    Ecs::World* world = BattleWorld();
    // Stays null without a battle world; ToggleECS then does nothing and ToggleVFX handles the
    // particles alone. Both check IsCreated again, as the world may be gone by the time a step
    // runs.
    ecsWorld = world ? Ref<Ecs::World>(world) : nullptr;
    // Dispatched before the first step, so that all averages are taken under the same target.
    StaticGroup::Instance()->Cast<IStore>()->Dispatch(State::TargetFpsChangedEvent{.Fps = TargetFps});
}

void GameBenchmarkController::FindRenderersAndUI() {
    meshRenderers.clear();
    for (const Handle<Render::MeshRenderer>& renderer : FindEverywhere<Render::MeshRenderer>(false)) {
        const Ref<Render::Material> material = renderer->SharedMaterial();
        // IsTerrain reads the shader's name without a check of its own. Renderers dropped here are
        // touched by neither ToggleTerrain nor ToggleEnvironment.
        if (material && material->GetShader()) {
            meshRenderers.push_back(renderer);
        }
    }
    canvases = FindEverywhere<Canvas::UICanvas>(false);
}

void GameBenchmarkController::FindSkinnedMeshRenderersAnimatorsAndParticles() {
    // Only active skinned renderers are listed, while the two searches below include inactive
    // objects.
    skinnedMeshRenderers = FindEverywhere<Render::SkinnedMeshRenderer>(false);
    animators = FindEverywhere<Animation::Animator>(true);
    particleSystems = FindEverywhere<Animation::ParticleSystem>(true);
}

Task<> GameBenchmarkController::DoStepAsync(GameBenchmarkState step, Toggle toggle) {
    // OnFrame picks the new state up and shows it while the step waits.
    state = step;
    (this->*toggle)(false);
    co_await Delay(StepSeconds);
    (this->*toggle)(true);
    // No frame passes between switching the part on and reading the average, so the window still
    // holds the frames measured with the part off. The wait has to cover a full window of 60
    // frames, or earlier frames count as well: at 30 frames per second that takes 2 seconds.
    LogState(step, fpsMonitor ? fpsMonitor->AverageFps() : std::uint16_t(0));
}

// The counterpart of DoStepAsync for the second pass: the part stays off and no average is logged,
// so the state text is what tells the pauses apart.
Task<> GameBenchmarkController::DisableAsync(GameBenchmarkState step, Toggle toggle) {
    state = step;
    (this->*toggle)(false);
    co_await Delay(DisableSeconds);
}

void GameBenchmarkController::LogState(GameBenchmarkState step, std::uint16_t average) {
    // The text grows by one line a step and is logged whole each time, so the last message holds
    // all results. A step may add "DisableBloom: avg: 58;".
    sb += fmt::format("{0}: avg: {1};\n", EnumToString(step), average);
    Log::Info(sb);
}

void GameBenchmarkController::ShowState() {
    // Called each frame; the text is set again only when the state has changed.
    if (state == shownState) {
        return;
    }
    shownState = state;
    stateString = EnumToString(state);
    if (stateText) {
        stateText->SetText(stateString);
    }
}

void GameBenchmarkController::ToggleBloom(bool isOn) {
    const Ref<Model::IPostProcessingVolumeProvider> provider = gameGroup->Cast<Model::IPostProcessingVolumeProvider>();
    // The provider is optional; without one the bloom step still waits and logs, but changes
    // nothing.
    if (!provider) {
        return;
    }
    if (isOn) {
        // Takes the values from the registry, not from what was set before, so any other bloom
        // settings in force are replaced.
        provider->SetBloomSettings(videoSettingsRegistry->GetSingleton().BloomPerQuality.at(UltraQualityLevel));
    } else {
        provider->SetBloomSettings({.Intensity = -1, .Threshold = 0, .Downscale = Render::BloomDownscale::Half});
    }
}

void GameBenchmarkController::ToggleTerrain(bool isOn) {
    for (const Handle<Render::MeshRenderer>& renderer : meshRenderers) {
        // The list comes from a single search, so an object may have gone since; the other toggles
        // check their handles for the same reason.
        if (renderer && IsTerrain(*renderer)) {
            renderer->SetEnabled(isOn);
        }
    }
}

void GameBenchmarkController::ToggleEnvironment(bool isOn) {
    for (const Handle<Render::MeshRenderer>& renderer : meshRenderers) {
        // The complement of ToggleTerrain over the same list: each renderer in it belongs to
        // exactly one of the two toggles.
        if (renderer && !IsTerrain(*renderer)) {
            renderer->SetEnabled(isOn);
        }
    }
}

void GameBenchmarkController::ToggleSkinnedMeshRenderers(bool isOn) {
    for (const Handle<Render::SkinnedMeshRenderer>& renderer : skinnedMeshRenderers) {
        if (renderer) {
            // Acts on the whole owner object, whereas ToggleAnimators switches just the component.
            renderer->Owner().SetActive(isOn);
        }
    }
}

void GameBenchmarkController::ToggleAnimators(bool isOn) {
    for (const Handle<Animation::Animator>& animator : animators) {
        if (animator) {
            animator->SetEnabled(isOn);
        }
    }
}

// Covers effects from two sides: the systems that present them in the battle world, and the
// particle objects already in the scene. The second part runs even without a world.
void GameBenchmarkController::ToggleVFX(bool isOn) {
    if (ecsWorld && ecsWorld->IsCreated()) {
        for (const char* name : EffectPresentationSystems) {
            // Systems are found by name, so renaming one without changing the list above leaves it
            // running with no error.
            if (Ecs::System* system = ecsWorld->FindSystem(name)) {
                isOn ? system->SwitchOn() : system->SwitchOff();
            }
        }
    }
    for (const Handle<Animation::ParticleSystem>& particles : particleSystems) {
        if (particles) {
            particles->Owner().SetActive(isOn);
        }
    }
}

// The flag is ignored, as effects are only added here and none are removed. DoStepAsync calls a
// toggle twice, so with 3 units and 2 effects each call creates 6 and the step 12.
void GameBenchmarkController::ToggleAdditionalVFX(bool) {
    for (const Handle<Component>& found : Scenes::FindComponents(TypeId<UnitGroup>())) {
        // The cast holds because the search was for the type id of UnitGroup.
        const auto& unit = static_cast<UnitGroup&>(*found.Lock());
        const Ref<IUnitBonesProvider> bones = unit.Cast<IUnitBonesProvider>();
        const Handle<Orvane::Transform> root = bones ? bones->Root() : nullptr;
        // A unit without a bones provider or a root bone has nothing to attach effects to and is
        // passed over.
        if (!root) {
            continue;
        }
        for (const Handle<VFXEffect>& effect : vfxEffects) {
            if (!effect) {
                continue;
            }
            // All zero but the parent; the rotation stays a rotation, the identity, as a zero quaternion is none.
            VFXCreateParameters parameters;
            parameters.VFXEffectParameters.Parent = root;
            VFXUtility::CreateVFX(Ref<SceneObject>(&effect->Owner()), parameters);
        }
    }
}

void GameBenchmarkController::ToggleUIUpdate(bool isOn) {
    // Stops the controller of UI updates, while ToggleUI hides the canvases; measured apart, the
    // two show the cost of updating and of drawing.
    if (const Ref<UI::UIUpdateController> controller = gameGroup->Cast<UI::UIUpdateController>()) {
        controller->SetEnabled(isOn);
    }
}

void GameBenchmarkController::ToggleUI(bool isOn) {
    // Empty without a monitor, in which case no canvas is spared below.
    const std::string monitorName = frameMonitor ? frameMonitor->Name() : std::string();
    for (const Handle<Canvas::UICanvas>& canvas : canvases) {
        if (!canvas) {
            continue;
        }
        const auto children = canvas->Owner().Children();
        // The monitor's canvas is recognised by its first child bearing the monitor's name, and it
        // stays on so that the rate remains visible. Only the first child counts: a canvas that
        // holds the monitor as its second child is switched like the rest.
        if (!monitorName.empty() && !children.empty() && children.front()->Name() == monitorName) {
            continue;
        }
        canvas->SetEnabled(isOn);
    }
}

void GameBenchmarkController::ToggleECS(bool isOn) {
    // The world may be missing or already torn down; the step then passes without effect.
    if (!ecsWorld || !ecsWorld->IsCreated()) {
        return;
    }
    // Switching this one group stands for the whole ECS step; systems outside it are not touched
    // here.
    if (Ecs::System* simulation = ecsWorld->FindSystem("SimulationGroup")) {
        isOn ? simulation->SwitchOn() : simulation->SwitchOff();
    }
}

} // namespace Orvane::Battle::Benchmarks
