/*
 * Keeps the video settings in one process-wide state, and clamps the level and the render scale as
 * they are set, so that readers need no checks.
 */
#include "platform/render/quality.h"

#include "platform/base/math/scalar.h"
#include "platform/base/process_state.h"

namespace Orvane::Render {
namespace {

// Indexed by level, so the order must run from the lowest to the highest.
constexpr QualityPreset Presets[Quality::LevelCount] = {
    {.Name = "Low", .ShadowMapSize = 0, .SmoothEdges = false, .SkinWeights = 2},
    {.Name = "Medium", .ShadowMapSize = 1024, .SmoothEdges = false, .SkinWeights = 4},
    {.Name = "High", .ShadowMapSize = 2048, .SmoothEdges = true, .SkinWeights = 4},
};

struct QualityState {
    int Level = Quality::LevelCount - 1;
    int TargetFrameRate = -1;
    float RenderScale = 1;
};

QualityState& State() {
    return ProcessState::Get<QualityState>();
}

} // namespace

int Quality::Level() {
    return State().Level;
}

void Quality::SetLevel(int level) {
    // Preset relies on this clamp to stay within its table: 7 is stored as 2, and -5 as 0.
    State().Level = Clamp(level, 0, LevelCount - 1);
}

const QualityPreset& Quality::Preset() {
    return Presets[Level()];
}

int Quality::TargetFrameRate() {
    return State().TargetFrameRate;
}

void Quality::SetTargetFrameRate(int rate) {
    State().TargetFrameRate = rate;
}

float Quality::RenderScale() {
    return State().RenderScale;
}

void Quality::SetRenderScale(float scale) {
    State().RenderScale = Clamp(scale, 0.1f, 2.0f);
}

} // namespace Orvane::Render
