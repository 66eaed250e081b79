/*
 * Registers, through one call on the given module, the scene-list asset and the components that
 * the benchmark scenes are made of, so the two benchmarks and their helper tools come in together.
 */
#include "battle/render/benchmarks/module.h"

#include "battle/render/benchmarks/frame_rate_monitor.h"
#include "battle/render/benchmarks/game_benchmark_activator.h"
#include "battle/render/benchmarks/game_benchmark_controller.h"
#include "battle/render/benchmarks/scene_tools.h"
#include "battle/render/benchmarks/vfx_benchmark_controller.h"
#include "battle/render/units/config/unit_visual_registries.h"
#include "battle/render/vfx/vfx_effect.h"
#include "model/battle/player_in_game_state.h"
#include "platform/base/types/registry.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "platform/scene/scene_object.h"
#include "rules/settings/video_settings_registry.h"

namespace Orvane::Battle::Benchmarks {

void RegisterBenchmarkSceneTypes(Module& module) {
    // This one is an asset, not a component: LoadScene loads it by path to learn which scene comes
    // next.
    module.Add<BuildSceneList>();
    module.Add<LoadScene, Rotate, SceneNameUIView, BenchmarkToggle, TraversePointsOfInterest, UnlockFps>();
    module.Add<FrameRateMonitor, VFXBenchmarkController, GameBenchmarkActivator, GameBenchmarkController>();
}

} // namespace Orvane::Battle::Benchmarks
