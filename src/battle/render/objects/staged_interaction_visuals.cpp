/*
 * Holds the visuals of objects used in stages: fading, switching of stage objects, a falling tree
 * and pooled effects. The stage controller answers interaction events with animator triggers, and
 * on a stage change it finishes the previous visual, may fade it through FadingObject, and shows
 * the next after a delay. The tree and the effects listen to interaction events on their own. Most
 * of the work runs in routines that wait between steps, so they check again after a wait what may
 * have changed or gone.
 */
#include "battle/render/objects/staged_interaction_visuals.h"

#include <algorithm>

#include "battle/render/vfx/vfx_pool.h"
#include "platform/animation/animator.h"
#include "platform/base/clock.h"
#include "platform/base/math/scalar.h"
#include "platform/base/math/vector.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace Orvane::Battle {

namespace {

const Render::PropertyId BaseColor("_BaseColor");

// Turns a transform about an axis through a point of the world.
void RotateAround(Transform& transform, const Vector3& point, const Vector3& axis, float degrees) {
    const Quaternion turn = RotationAround(axis, degrees);
    transform.SetPositionAndRotation(point + turn * (transform.Position() - point), turn * transform.Rotation());
}

} // namespace

void FadingObject::Hide(float fadeTime, float fadeDelay) {
    // A repeated call drops the running fade and goes on from the alpha it had reached, as
    // StartAlpha reads the materials that UpdateAlpha wrote.
    fade.Stop();
    fade = DoAnimation(fadeDelay, fadeTime, 0);
}

Routine FadingObject::DoAnimation(float delay, float transitionTime, float targetAlpha) {
    CollectMaterials();
    co_await NextFrame();
    if (delay > 0) {
        co_await Delay(delay);
    }
    const float start = StartAlpha();
    float time = 0;
    while (true) {
        time += Clock::DeltaTime();
        // From alpha 1 to 0 in 2 seconds, 0.5 seconds give progress 0.25 and alpha 0.75. A time of
        // zero or less counts as done, which also avoids the division, and sets the target in the
        // first step.
        const float progress = transitionTime > 0 ? time / transitionTime : 1;
        UpdateAlpha(start + Clamp01(progress) * (targetAlpha - start));
        co_await NextFrame();
        // Tested after the alpha is set, so the clamped last step lands exactly on the target.
        if (progress >= 1) {
            break;
        }
    }
}

void FadingObject::CollectMaterials() {
    // The materials are gathered once, so a mesh added later does not fade with the rest. If none
    // were found, the next fade looks again.
    if (!meshRenderers.empty()) {
        return;
    }
    for (const Handle<Render::MeshRenderer>& renderer : Owner().GetComponentsInChildren<Render::MeshRenderer>(true)) {
        Faded faded{.Renderer = renderer, .OrignalMaterials = renderer->SharedMaterials()};
        faded.Materials = renderer->OwnMaterials();
        // Puts the shared materials back, so the object looks as before until a fade brings alpha
        // below 0.999.
        renderer->SetMaterials(faded.OrignalMaterials);
        for (std::size_t index = 0; index < faded.Materials.size(); ++index) {
            Render::PropertyBlock block;
            const Render::PropertyBlock& current = renderer->Properties();
            // A tint set through the renderer's properties is kept for the fade; without one the
            // colour is white.
            if (!current.IsEmpty() && current.HasProperty(BaseColor)) {
                block.SetColor(BaseColor, current.GetColor(BaseColor));
            } else {
                block.SetColor(BaseColor, Color(1, 1, 1, 1));
            }
            faded.MaterialPropertyBlocks.push_back(block);
        }
        meshRenderers.push_back(std::move(faded));
    }
}

float FadingObject::StartAlpha() const {
    float alpha = 0;
    for (const Faded& faded : meshRenderers) {
        if (!faded.Materials.empty()) {
            // The most opaque renderer sets the common start, judged by its first material. With
            // no materials at all the start is 0.
            alpha = std::max(alpha, faded.Materials.front()->GetColor(BaseColor).a);
        }
    }
    return alpha;
}

void FadingObject::UpdateAlpha(float alpha) {
    for (Faded& faded : meshRenderers) {
        if (!faded.Renderer) {
            continue;
        }
        // As good as opaque: the original materials are used again in place of the faded ones.
        if (alpha >= 0.999f) {
            faded.Renderer->SetMaterials(faded.OrignalMaterials);
            continue;
        }
        faded.Renderer->SetMaterials(faded.Materials);
        for (std::size_t index = 0; index < faded.Materials.size(); ++index) {
            Render::PropertyBlock& block = faded.MaterialPropertyBlocks[index];
            // Red, green and blue come from the block, and alpha alone changes. The colour is
            // written to the material, the block and the renderer's properties, so that a property
            // set earlier does not hide the fade.
            const Color color = block.GetColor(BaseColor).WithAlpha(alpha);
            faded.Materials[index]->SetColor(BaseColor, color);
            block.SetColor(BaseColor, color);
            faded.Renderer->Properties().SetColor(BaseColor, color);
        }
    }
}

// Gives the first entry for the stage, or null if it has none; Fire accepts that null and does
// nothing.
const StagedInteraction::StageVisual* StagedInteractableObjectVisualController::VisualOf(InteractionStage stage) const {
    for (const StagedInteraction::StageVisual& visual : visuals) {
        if (visual.stage == stage) {
            return &visual;
        }
    }
    return nullptr;
}

void StagedInteractableObjectVisualController::Fire(const StagedInteraction::StageVisual* visual,
                                                    Animation::NameId trigger) const {
    if (visual && visual->animator) {
        visual->animator->SetTrigger(trigger);
    }
}

void StagedInteractableObjectVisualController::Init() {
    const InteractionStage stage = currentInteractionStage->Value();
    // All are switched off before any is switched on. In a single pass, an object shared by two
    // stages could be shown for its own stage and then hidden by the other's entry.
    for (const StagedInteraction::StageVisual& visual : visuals) {
        if (visual.visual) {
            visual.visual->SetActive(false);
        }
    }
    for (const StagedInteraction::StageVisual& visual : visuals) {
        if (visual.visual && visual.stage == stage) {
            visual.visual->SetActive(true);
        }
    }
}

void StagedInteractableObjectVisualController::OnUnavailable(const ObjectStartInteractionUnavailable&) {
    Fire(VisualOf(currentInteractionStage->Value()), fail);
}

void StagedInteractableObjectVisualController::OnStarted(const ObjectInteractionStarted& started) {
    const StagedInteraction::StageVisual* visual = VisualOf(currentInteractionStage->Value());
    if (!visual || !visual->animator) {
        return;
    }
    // A single tick, or none, plays as one whole animation, so the division in Ticks gets a count
    // of at least 2.
    if (started.TickCount < 2) {
        Fire(visual, startFull);
        return;
    }
    tickRoutine.Stop();
    tickRoutine = Ticks(started.TickCount, started.InteractionTime);
}

Routine StagedInteractableObjectVisualController::Ticks(int tickCount, float interactionTime) {
    for (int tick = 0; tick < tickCount; ++tick) {
        // The visual is looked up at each tick, so a trigger goes to the stage that holds at that
        // moment.
        Fire(VisualOf(currentInteractionStage->Value()), startTick);
        co_await Delay(interactionTime / static_cast<float>(tickCount));
    }
}

void StagedInteractableObjectVisualController::OnInterrupted(const ObjectInteractionInterrupted&) {
    if (!tickRoutine.IsValid()) {
        return;
    }
    Fire(VisualOf(currentInteractionStage->Value()), interrupt);
    tickRoutine.Stop();
    tickRoutine = {};
}

void StagedInteractableObjectVisualController::UpdateVisual(const InteractionStageChangedEvent& change) {
    // An object made already used (a lever thrown, a box opened before the player came) is told its stage right
    // after it is made: it is shown as it stands, and does not play its use again.
    if (!met) {
        Init();
        return;
    }
    const StagedInteraction::StageVisual* previous = VisualOf(change.PreviousInteractionStage);
    if (previous) {
        Fire(previous, complete);
        if (previous->fadingObject) {
            previous->fadingObject->Hide(previous->fadeTime, previous->fadeDelay);
        }
    }
    // The two delays run side by side from the stage change. With 0.3 to enable and 1 to disable,
    // both visuals are seen for about 0.7 seconds. A previous stage without an entry has nothing
    // to hide, and the next is enabled with a delay of 0.
    EnableNext(previous ? previous->enableNextDelay : 0);
    if (previous) {
        Disable(previous->visual, previous->disableDelay);
    }
}

Routine StagedInteractableObjectVisualController::EnableNext(float delay) {
    co_await Delay(delay);
    // The stage is read after the wait, so if it changed again meanwhile, the visual of the newer
    // stage is shown.
    const StagedInteraction::StageVisual* next = VisualOf(currentInteractionStage->Value());
    if (next && next->visual) {
        next->visual->SetActive(true);
    }
}

Routine StagedInteractableObjectVisualController::Disable(Handle<SceneObject> visual, float delay) {
    co_await Delay(delay);
    if (visual) {
        visual->SetActive(false);
    }
}

void TreeAnimation::Init() {
    if (treeRoot) {
        // The upright pose to which Shake returns the combined tree.
        rootDefaultRotation = treeRoot->Rotation();
    }
}

void TreeAnimation::OnSwitchedOff() {
    StopAll();
    ObjectComponent::OnSwitchedOff();
}

void TreeAnimation::StopAll() {
    shaking.Stop();
    falling.Stop();
}

void TreeAnimation::OnStarted(const ObjectInteractionStarted& started) {
    if (currentInteractionStage->Value() == targetStage) {
        // Kept for Fall, which takes its axis from where the player stood at the last start in the
        // target stage.
        playerPosition = started.Position;
    }
}

void TreeAnimation::OnTick(const ObjectInteractionTick&) {
    if (currentInteractionStage->Value() == targetStage && treeCombined) {
        shaking = Shake();
    }
}

Routine TreeAnimation::Shake() {
    // Begins from the stored pose, so leans from ticks in quick succession do not add up. The lean
    // comes after 0.1 seconds and is taken back after 0.2.
    treeCombined->SetRotation(rootDefaultRotation);
    co_await Delay(0.1f);
    treeCombined->SetLocalRotation(treeCombined->LocalRotation() * RotationAround(Axis::Right, shakeAmount));
    co_await Delay(0.1f);
    treeCombined->SetRotation(rootDefaultRotation);
}

void TreeAnimation::OnStageChanged(const InteractionStageChangedEvent& change) {
    if (change.PreviousInteractionStage == targetStage && treeRoot && treeTrunk && treeCombined) {
        falling = Fall();
    }
}

// The trunk turns some 85 degrees over, about the level line to the player, so it falls to one side of that line, and
// then rocks where it lies.
Routine TreeAnimation::Fall() {
    treeCombined->Owner().SetActive(false);
    treeRoot->Owner().SetActive(true);
    // The bounce is part of fallTime: 1.5 seconds with a bounce of 0.4 leave 1.1 for the fall. If
    // nothing is left, the first loop is skipped and so is its division.
    const float fall = fallTime - bounceTime;
    const Vector3 startPivot = treeTrunk->Position();
    const Vector3 endPivot = treeRoot->Position();
    Vector3 away = playerPosition - treeRoot->Position();
    away.y = 0;
    // A player right at the root gives no direction, and a vector of length near zero cannot be
    // normalized.
    const Vector3 axis = Length(away) > 0.00001f ? Normalize(away) : Vector3();
    float timer = 0;
    while (timer < fall) {
        const float share = Clamp01(timer / fall);
        // The pivot slides from the trunk's own position to the root. The speed grows evenly from
        // 0 to 170 / fall degrees a second, a mean of 85 / fall, which over the whole fall makes
        // 85 degrees.
        RotateAround(*treeTrunk, Lerp(startPivot, endPivot, share), axis,
                     Lerp(0.0f, 170 / fall, share) * Clock::DeltaTime());
        timer += Clock::DeltaTime();
        co_await NextFrame();
    }
    timer = 0;
    while (timer < bounceTime) {
        // The speed goes from -15 to 15 degrees a second, so the trunk lifts and settles where it
        // was. With a bounce of 0.4 seconds it is about 1.5 degrees up at the middle.
        RotateAround(*treeTrunk, endPivot, axis, (Clamp01(timer / bounceTime) * 30 - 15) * Clock::DeltaTime());
        timer += Clock::DeltaTime();
        co_await NextFrame();
    }
}

void VFXInteractionController::OnTick(const ObjectInteractionTick&) {
    if (tickVFXBlueprint) {
        Play(tickVFXBlueprint, tickLifeTime);
    }
}

void VFXInteractionController::OnInteracted(const ObjectInteracted&) {
    if (completeVFXBlueprint) {
        Play(completeVFXBlueprint, completeLifeTime);
    }
}

Routine VFXInteractionController::Play(Handle<SceneObject> blueprint, float lifeTime) {
    if (!VFXPool::IsExists()) {
        co_return;
    }
    const Handle<Transform> parent =
        targetPosition ? Handle<Transform>(&targetPosition->GetTransform()) : Handle<Transform>(&GetTransform());
    const Handle<SceneObject> effect = VFXPool::Instance().Get(Ref<SceneObject>(blueprint.Get()), parent, false);
    Transform& place = effect->GetTransform();
    // The effect comes from a pool and may carry the placement of an earlier use, so it is set
    // anew relative to the parent.
    place.SetLocalPosition({});
    place.SetLocalRotation(Quaternion(1, 0, 0, 0));
    place.SetLocalScale(Vector3(1));
    co_await Delay(lifeTime);
    // During the wait the effect may have been destroyed, or the pool itself may have gone, so
    // both are checked before it is given back.
    if (effect && VFXPool::IsExists()) {
        VFXPool::Instance().Return(*effect);
    }
}

} // namespace Orvane::Battle
