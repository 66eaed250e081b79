#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/container/object_component.h"
#include "core/ids/ids.h"
#include "core/store/store.h"
#include "model/declarations.h"
#include "platform/animation/declarations.h"
#include "platform/base/types/fields.h"
#include "platform/canvas/declarations.h"
#include "platform/ecs/declarations.h"
#include "platform/render/declarations.h"
#include "platform/scene/routine.h"

namespace Orvane::Rules {
struct VideoSettingsRegistry;
}

namespace Orvane::Battle {
class VFXEffect;
}

namespace Orvane::Battle::Benchmarks {

class FrameRateMonitor;

// What the game benchmark is measuring now: the feature that is switched off, or a step around that.
enum class GameBenchmarkState : std::int32_t {
    None = -1,
    Initializing = 0,
    WarmUp = 1,
    BeforeFullDisable = 2,
    DisableTerrain = 3,
    DisableEnvironment = 4,
    DisableSkinnedMeshRenderers = 5,
    DisableAnimators = 6,
    DisableVFX = 7,
    DisableUIUpdate = 8,
    DisableUI = 9,
    DisableECS = 10,
    DisableBloom = 11,
    End = 12,
    EnableVFX = 13,
};
ORVANE_ENUM(GameBenchmarkState, None, Initializing, WarmUp, BeforeFullDisable, DisableTerrain, DisableEnvironment,
            DisableSkinnedMeshRenderers, DisableAnimators, DisableVFX, DisableUIUpdate, DisableUI, DisableECS,
            DisableBloom, End, EnableVFX)

// Measures what each part of a real fight costs: spawns the fight, keeps everyone at full health, and then switches
// one feature off at a time for a while, logging the average frame rate of each, before switching them all off one
// after another. The log is the only result.
class GameBenchmarkController final : public ObjectComponent {
public:
    using Toggle = void (GameBenchmarkController::*)(bool);

    static constexpr float StepSeconds = 20;
    static constexpr float DisableSeconds = 5;
    static constexpr int UltraQualityLevel = 2;
    static constexpr int TargetFps = 2000;
    static constexpr const char* TerrainShader = "Orvane/Terrain";

    GameBenchmarkState CurrentState() const { return state; }
    const std::string& Log() const { return sb; }
    const std::string& StateString() const { return stateString; }

    void ToggleBloom(bool isOn);
    void ToggleTerrain(bool isOn);
    void ToggleEnvironment(bool isOn);
    void ToggleSkinnedMeshRenderers(bool isOn);
    void ToggleAnimators(bool isOn);
    void ToggleVFX(bool isOn);
    void ToggleAdditionalVFX(bool isOn);
    void ToggleUIUpdate(bool isOn);
    void ToggleUI(bool isOn);
    void ToggleECS(bool isOn);
    void DoNoting(bool) {}

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void RegisterSystems();
    void SpawnAllies();
    void SpawnEnemies();
    void SetVideoToUltra();
    Routine BenchmarkAsync();
    void EnableFrameMonitor();
    void FindFrameMonitor();
    void InitStates();
    void FindRenderersAndUI();
    void FindSkinnedMeshRenderersAnimatorsAndParticles();
    Task<> DoStepAsync(GameBenchmarkState step, Toggle toggle);
    Task<> DisableAsync(GameBenchmarkState step, Toggle toggle);
    void LogState(GameBenchmarkState step, std::uint16_t average);
    void ShowState();
    Ecs::World* BattleWorld() const;

    Need<Model::PlayerInGameState> playerInitialized;
    Need<GameGroup> gameGroup;
    Need<IStore> store;
    Need<Rules::VideoSettingsRegistry> videoSettingsRegistry;
    std::vector<Core::AllyId> spawnAllies;
    std::vector<Core::UnitId> spawnEnemies;
    Handle<SceneObject> frameMonitor;
    std::vector<Handle<VFXEffect>> vfxEffects;
    // The overlay's label of the state.
    Handle<Canvas::Text> stateText;

    GameBenchmarkState state = GameBenchmarkState::Initializing;
    GameBenchmarkState shownState = GameBenchmarkState::None;
    std::string stateString;
    std::vector<Handle<Render::MeshRenderer>> meshRenderers;
    std::vector<Handle<Canvas::UICanvas>> canvases;
    std::vector<Handle<Render::SkinnedMeshRenderer>> skinnedMeshRenderers;
    std::vector<Handle<Animation::Animator>> animators;
    std::vector<Handle<Animation::ParticleSystem>> particleSystems;
    Ref<Ecs::World> ecsWorld;
    Handle<FrameRateMonitor> fpsMonitor;
    std::string sb;
    Routine benchmarking;

    ORVANE_FIELDS(playerInitialized, gameGroup, store, videoSettingsRegistry, spawnAllies, spawnEnemies, frameMonitor,
                  vfxEffects, stateText)
};

// Keeps every unit, friend or foe, at full health, so that the benchmark's fight never ends by a death.
void AddGameBenchmarkRestoreHealthSystem(Ecs::World& world);

} // namespace Orvane::Battle::Benchmarks
