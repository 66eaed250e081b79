/*
 * Shows a portrait as a still picture or as an instantiated animated blueprint, and hands the
 * object that shows it to the callback in the state. ContentPortraitPreviewUIComponent chooses
 * between the two and passes the animated case on to SkeletonPortraitPreviewUIComponent, which
 * loads the blueprint, instantiates it under its root and starts its AnimatedPortraitController.
 * The still picture's object is reported at once, the animated one only when its instance exists.
 */
#include "ui/images/portraits.h"

#include "core/content/content_extensions.h"
#include "platform/base/collections/list.h"
#include "platform/base/random/random.h"
#include "platform/base/types/type_of.h"
#include "state/player/player_state.h"

namespace Orvane::UI {

void AnimatedPortraitController::Initialize(bool randomizedAnimationStartTime, bool useCustomMaterial,
                                            const Ref<Render::Material>& customMaterial) {
    animationIndex = 0;
    if (randomizedAnimationStartTime) {
        skeletonAnimation->SetNormalizedTime(Random::Shared().NextFloat());
    }
    if (useCustomMaterial) {
        skeletonAnimation->SetMaterial(customMaterial);
    }
    // Subscribed before the first clip is queued; from then on each completion queues the next
    // one.
    skeletonAnimation->Completed.Subscribe(this, &AnimatedPortraitController::QueueNext);
    QueueNext();
}

void AnimatedPortraitController::QueueNext() {
    // An empty list queues nothing, which also keeps the modulo below from dividing by zero. Three
    // clips run 0, 1, 2, 0.
    if (!animations.empty()) {
        skeletonAnimation->Queue(At(animations, animationIndex));
        animationIndex = (animationIndex + 1) % CountOf(animations);
    }
}

void SkeletonPortraitPreviewUIComponent::OnRender() {
    root->SetActive(currentState.IsActive);
    if (!currentState.IsActive) {
        return;
    }
    const AssetReference reference = currentState.AssetReference;
    // A render with the same reference keeps the instance but reports it again, since the state
    // may carry a new callback.
    if (internalState.Instance && internalState.InstanceReference == reference) {
        currentState.OnLoad(*internalState.Instance);
        return;
    }
    DestroyInstance();
    if (reference.IsSet()) {
        blueprintLoad = Core::ContentExtensions::LoadAssetSafeWithGCAsync<SceneObject>(reference);
        blueprintLoad.OnCompleted({this, [this, reference, identity = blueprintLoad.Identity()] {
                                       // A later load has another identity, so the result of an
                                       // overtaken one is dropped here.
                                       if (blueprintLoad.Identity() == identity) {
                                           OnLoaded(reference, blueprintLoad.Result());
                                       }
                                   }});
    }
}

void SkeletonPortraitPreviewUIComponent::OnLoaded(const AssetReference& reference, const Ref<SceneObject>& blueprint) {
    // The identity alone is not enough: a state that was cleared or switched off starts no new
    // load, yet its reference may have changed since.
    if (!blueprint || reference != currentState.AssetReference) {
        return;
    }
    DestroyInstance();
    const Handle<SceneObject> instance = Instantiate(*blueprint, root);
    internalState = {reference, instance};
    if (const auto controller = instance->GetComponent<AnimatedPortraitController>()) {
        controller->Initialize(useRandomAnimationStart, useCustomMaterial, customMaterial);
    }
    currentState.OnLoad(*instance);
}

void SkeletonPortraitPreviewUIComponent::DestroyInstance() {
    if (internalState.Instance) {
        internalState.Instance->Destroy();
    }
    internalState = {};
}

void ContentPortraitPreviewUIComponent::OnStateChanges() {
    const Rules::AssetReferencePortraits& portraits = currentState.Portraits;
    const bool isAnimated = portraits.IsAnimated();
    {
        const auto edit = UpdateComponent(skeletonPortrait);
        edit->IsActive = isAnimated;
        edit->AssetReference = portraits.Skeleton;
        edit->OnLoad = {this, &ContentPortraitPreviewUIComponent::OnLoad};
        // Makes this state differ from the last one even when the portrait is the same.
        ++edit->Revision;
    }
    illustration->Owner().SetActive(!isAnimated);
    illustration->SetReference(
        portraits.GetBySex(currentState.PlayerState ? currentState.PlayerState->Sex : State::Sex::Male));
    if (!isAnimated) {
        OnLoad(illustration->Owner());
    }
}

} // namespace Orvane::UI

ORVANE_DESCRIBE_HERE(Orvane::UI::AnimatedPortraitController)
ORVANE_DESCRIBE_HERE(Orvane::UI::SkeletonPortraitPreviewUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::UI::ContentPortraitPreviewUIComponent)
