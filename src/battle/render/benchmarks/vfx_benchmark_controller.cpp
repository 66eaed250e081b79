/*
 * Keeps a growing or shrinking set of target figures on screen, each with an effect that is
 * started again whenever it stops. The first frame starts a routine that sets the video settings,
 * waits for loading, fetches the figure's blueprint and then creates the default number of copies.
 * From then on OnFrame polls the copies, while the operator's calls add, remove or change them.
 * All copies share the effect chosen by effectIndex, and the place of each follows from its index
 * in effectTargets.
 */
#include "battle/render/benchmarks/vfx_benchmark_controller.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "battle/locations/setup/location_markers.h"
#include "battle/render/benchmarks/benchmark_utils.h"
#include "battle/render/units/config/unit_visual_registries.h"
#include "battle/render/vfx/vfx_effect.h"
#include "battle/render/vfx/vfx_utility.h"
#include "core/container/static_group.h"
#include "core/store/store.h"
#include "model/battle/player_in_game_state.h"
#include "platform/base/math/scalar.h"
#include "platform/base/random/random.h"
#include "platform/canvas/text.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "state/settings/settings_state.h"

namespace Orvane::Battle::Benchmarks {

namespace {

constexpr float FullTurn = 6.2831855f;

// A range with equal ends, such as the default {5, 5}, gives a fixed value.
float Draw(const FloatRange& range) {
    return Random::Shared().NextFloat(range.x, range.y);
}

} // namespace

EffectTarget::EffectTarget(Handle<SceneObject> target, VFXParameters parameters)
    : target(std::move(target)), parameters(std::move(parameters)) {}

void EffectTarget::ReplayEffect() {
    // Without a target or an effect nothing starts and `instance` keeps its old value; OnFrame
    // will simply try again on the next frame.
    if (!target || !parameters.effect) {
        return;
    }
    VFXCreateParameters create{.Position = target->GetTransform().Position()};
    VFXEffectParameters& effect = create.VFXEffectParameters;
    effect.MainDuration = Draw(parameters.mainDuration);
    effect.MaxDistance = Draw(parameters.maxDistance);
    effect.MinDistance = 0;
    effect.AngleWidth = Draw(parameters.angleWidth);
    effect.Width = Draw(parameters.width);
    effect.Scale = 0;
    if (parameters.useTargetAsParent) {
        effect.Parent = &target->GetTransform();
    }
    effect.SourceType = VFXSourceType::SelfPlayer;
    effect.UnitSizeSoundType = Model::UnitSizeSoundType::Big;
    instance = VFXUtility::CreateVFX(Ref<SceneObject>(&parameters.effect->Owner()), create);
    // The count is noted right after the start, so IsEffectPlaying can tell this use of the
    // instance from a later one by somebody else.
    instanceUse = instance ? instance->UseCount() : 0;
}

void EffectTarget::ChangeEffect(const VFXParameters& newParameters) {
    parameters = newParameters;
    ReplayEffect();
}

bool EffectTarget::IsEffectPlaying() const {
    return instance && instance->UseCount() == instanceUse && instance->IsPlaying();
}

void EffectTarget::Destroy() {
    if (target) {
        target->Destroy();
    }
}

// Each ring holds twice as many as the one inside it. With 8 in the innermost, numbers 1 to 8 give
// 0, 9 to 24 give 1 and 25 to 56 give 2: for 9, log2(9 / 8 + 1) is about 1.09, rounded up to 2,
// less 1. A number of 0 or below gives -1.
std::int32_t VFXBenchmarkController::GetCircleIndex(int minUnitsPerCircle, int number) {
    const float quotient = static_cast<float>(number) / static_cast<float>(minUnitsPerCircle);
    const double logarithm = std::log2(static_cast<double>(Max(1.0f, quotient + 1)));
    const float rounded = std::ceil(static_cast<float>(logarithm));
    if (std::isinf(rounded)) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return CeilToInt<std::int32_t>(rounded) - 1;
}

Vector3 VFXBenchmarkController::EffectTargetPosition(const Vector3& center, int index) {
    const std::int32_t circle = GetCircleIndex(MinUnitsPerCircle, index + 1);
    const float ringSlots = static_cast<float>(MinUnitsPerCircle) * std::exp2(static_cast<float>(circle));
    const float slots = std::isinf(ringSlots) ? 0 : ringSlots;
    // The offset only shifts where a ring begins; its copies still cover one full turn. Index 8 is
    // the first of ring 1, with 16 slots and an offset of 8, so its angle is 0. Index 24 is the
    // first of ring 2, with 32 slots and an offset of 16, so it starts a quarter turn in.
    const float offset = circle > 0 ? slots / 2 : 0;
    const float angle = (static_cast<float>(index) - offset) / slots * FullTurn;
    // Rings lie one unit apart, the innermost at radius 2.
    const float radius = static_cast<float>(circle) + 2;
    return center + Vector3(-radius * std::cos(angle), 0, radius * std::sin(angle));
}

void VFXBenchmarkController::OnFirstFrame() {
    benchmarking = BenchmarkAsync();
}

Routine VFXBenchmarkController::BenchmarkAsync() {
    InitStates();
    co_await BenchmarkUtils::WaitForLoadAsync();
    const AssetReference visual = unitVisualRegistry->Get(targetId).Visual;
    // The blueprint must be there before any copy is created, since CreateEffectTarget does
    // nothing without it. The same goes for an operator's "++" during loading.
    targetBlueprint = co_await Content::LoadAsync<SceneObject>(visual);
    CreateEffectTargets();
}

void VFXBenchmarkController::InitStates() {
    const Ref<IStore> store = StaticGroup::Instance()->Cast<IStore>();
    store->Dispatch(State::TargetFpsChangedEvent{.Fps = static_cast<int>(TargetFps)});
    store->Dispatch(State::VideoQualityLevelChangedEvent{.QualityLevel = QualityLevel});
    store->Dispatch(State::RenderScaleChangedEvent{.RenderScale = RenderScale});
}

void VFXBenchmarkController::CreateEffectTargets() {
    for (int index = 0; index < defaultEffectCount; ++index) {
        CreateEffectTarget(index);
    }
}

void VFXBenchmarkController::CreateEffectTarget(int index) {
    if (!targetBlueprint || effects.empty()) {
        return;
    }
    const Ref<PlayerSpawner> spawner = Cast<PlayerSpawner>();
    // Without a player spawner the rings are laid around the default Vector3.
    const Vector3 center = spawner ? spawner->GetTransform().Position() : Vector3();
    const Vector3 position = EffectTargetPosition(center, index);
    const Handle<SceneObject> target = Instantiate(*targetBlueprint, position, Quaternion(1, 0, 0, 0));
    // The index is within range here: the list is not empty, and ChangeEffect wraps every new
    // index.
    EffectTarget& added = effectTargets.emplace_back(target, effects[static_cast<std::size_t>(effectIndex)]);
    added.ReplayEffect();
    ShowOverlay();
}

void VFXBenchmarkController::RemoveEffectTarget() {
    if (effectTargets.empty()) {
        return;
    }
    // The figure is destroyed explicitly, as EffectTarget has no destructor that does it. Taking
    // the last copy leaves no gap, so the next one added gets the same place.
    effectTargets.back().Destroy();
    effectTargets.pop_back();
    ShowOverlay();
}

void VFXBenchmarkController::ChangeEffect(int delta) {
    if (effects.empty()) {
        return;
    }
    const int count = static_cast<int>(effects.size());
    // The second remainder handles steps below zero: with 3 effects, index 0 and delta -1, -1 % 3
    // is -1, plus 3 is 2. The count is an int so that this arithmetic stays signed.
    effectIndex = ((effectIndex + delta) % count + count) % count;
    for (EffectTarget& target : effectTargets) {
        target.ChangeEffect(effects[static_cast<std::size_t>(effectIndex)]);
    }
    ShowOverlay();
}

void VFXBenchmarkController::OnFrame() {
    for (EffectTarget& target : effectTargets) {
        if (!target.IsEffectPlaying()) {
            target.ReplayEffect();
        }
    }
}

void VFXBenchmarkController::ShowOverlay() {
    if (effectIndexText) {
        effectIndexText->SetText(fmt::format("{0}", effectIndex));
    }
    if (effectCountText) {
        effectCountText->SetText(fmt::format("{0}", effectTargets.size()));
    }
}

void VFXBenchmarkController::OnDestroyed() {
    // The figures are scene objects of their own, so they are destroyed here along with the
    // controller.
    for (EffectTarget& target : effectTargets) {
        target.Destroy();
    }
    effectTargets.clear();
}

} // namespace Orvane::Battle::Benchmarks
