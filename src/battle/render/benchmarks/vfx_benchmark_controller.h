#pragma once

#include <cstdint>
#include <vector>

#include "core/container/object_component.h"
#include "core/ids/ids.h"
#include "model/declarations.h"
#include "platform/base/math/vector.h"
#include "platform/canvas/declarations.h"
#include "platform/scene/routine.h"

namespace Orvane::Battle {
class VFXEffect;
struct UnitVisualRegistry;
} // namespace Orvane::Battle

namespace Orvane::Battle::Benchmarks {

// A pair (minimum, maximum); a value is drawn evenly between them.
struct FloatRange {
    float x = 0;
    float y = 0;

    ORVANE_FIELDS(x, y)
};

// How one effect of the benchmark is played.
struct VFXParameters {
    Handle<VFXEffect> effect;
    FloatRange mainDuration{5, 5};
    FloatRange maxDistance{5, 5};
    FloatRange angleWidth{180, 180};
    FloatRange width{5, 5};
    bool useTargetAsParent = false;

    ORVANE_FIELDS(effect, mainDuration, maxDistance, angleWidth, width, useTargetAsParent)
};

// One copy on screen: a target figure and the effect last started on it.
class EffectTarget {
public:
    EffectTarget(Handle<SceneObject> target, VFXParameters parameters);

    // Starts the effect again with freshly drawn lengths and sizes. The previous one is left to end by itself.
    void ReplayEffect();
    void ChangeEffect(const VFXParameters& parameters);
    // False too once the pool has handed the instance to someone else.
    bool IsEffectPlaying() const;
    void Destroy();

    const Handle<SceneObject>& Target() const { return target; }
    const VFXParameters& Parameters() const { return parameters; }
    const Handle<VFXEffect>& Instance() const { return instance; }

private:
    Handle<SceneObject> target;
    VFXParameters parameters;
    Handle<VFXEffect> instance;
    int instanceUse = 0;
};

// Fills the ground around the player's spawn point with rings of copies of one effect, each replayed as soon as it
// ends, and lets the operator change the effect and the number of copies.
class VFXBenchmarkController final : public ObjectComponent {
public:
    static constexpr int MinUnitsPerCircle = 8;
    static constexpr float TargetFps = 2000;
    static constexpr int QualityLevel = 0;
    static constexpr float RenderScale = 0.66f;

    // The ring that copy number `number` (counted from 1) lies on, when the innermost holds `minUnitsPerCircle`.
    static std::int32_t GetCircleIndex(int minUnitsPerCircle, int number);
    // Where copy `index` stands, around `center`.
    static Vector3 EffectTargetPosition(const Vector3& center, int index);

    void CreateEffectTarget(int index);
    void RemoveEffectTarget();
    void ChangeEffect(int delta);

    // The operator's "++": one more copy, at the next free place.
    void AddEffectTarget() { CreateEffectTarget(static_cast<int>(effectTargets.size())); }

    const std::vector<EffectTarget>& EffectTargets() const { return effectTargets; }
    int EffectIndex() const { return effectIndex; }

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;
    Routine BenchmarkAsync();
    void InitStates();
    void CreateEffectTargets();
    void ShowOverlay();

    Need<Model::PlayerInGameState> playerInGameState;
    Need<UnitVisualRegistry> unitVisualRegistry;
    std::vector<VFXParameters> effects;
    std::int32_t defaultEffectCount = 8;
    Core::UnitId targetId;
    // The operator's overlay.
    Handle<Canvas::Text> effectIndexText;
    Handle<Canvas::Text> effectCountText;

    std::vector<EffectTarget> effectTargets;
    Ref<SceneObject> targetBlueprint;
    int effectIndex = 0;
    Routine benchmarking;

    ORVANE_FIELDS(playerInGameState, unitVisualRegistry, effects, defaultEffectCount, targetId, effectIndexText,
                  effectCountText)
    ORVANE_METHODS(ChangeEffect, RemoveEffectTarget, AddEffectTarget)
};

} // namespace Orvane::Battle::Benchmarks
