#pragma once

#include <vector>

#include "battle/client/interaction/interaction_events.h"
#include "battle/client/interaction/interaction_providers.h"
#include "core/container/object_component.h"
#include "platform/animation/name_id.h"
#include "platform/render/properties.h"
#include "platform/scene/routine.h"

namespace Orvane::Animation {
class Animator;
}

namespace Orvane::Render {
class Material;
class MeshRenderer;
} // namespace Orvane::Render

namespace Orvane::Battle {

// Fades every mesh of its object, inactive ones included, by the alpha of their colour.
class FadingObject final : public Component {
public:
    void Hide(float fadeTime, float fadeDelay);

private:
    struct Faded {
        Handle<Render::MeshRenderer> Renderer;
        std::vector<Ref<Render::Material>> OrignalMaterials;
        std::vector<Ref<Render::Material>> Materials;
        std::vector<Render::PropertyBlock> MaterialPropertyBlocks;
    };

    Routine DoAnimation(float delay, float transitionTime, float targetAlpha);
    void CollectMaterials();
    void UpdateAlpha(float alpha);
    float StartAlpha() const;

    std::vector<Faded> meshRenderers;
    Routine fade;
};

namespace StagedInteraction {

// What an object shows in one stage, and how it leaves it.
struct StageVisual {
    InteractionStage stage = InteractionStage::First;
    Handle<SceneObject> visual;
    Handle<Animation::Animator> animator;
    Handle<FadingObject> fadingObject;
    float fadeTime = 0;
    float fadeDelay = 0;
    float disableDelay = 0;
    float enableNextDelay = 0;

    ORVANE_FIELDS(stage, visual, animator, fadingObject, fadeTime, fadeDelay, disableDelay, enableNextDelay)
};

} // namespace StagedInteraction

// Shows the set of the current stage and plays its animator as the local player works the object: a lever is
// pulled, a lid opens.
class StagedInteractableObjectVisualController final : public ObjectComponent {
    void Init() override;
    void OnFirstFrame() override { met = true; }
    void OnUnavailable(const ObjectStartInteractionUnavailable&);
    void OnStarted(const ObjectInteractionStarted& started);
    void OnInterrupted(const ObjectInteractionInterrupted&);
    void UpdateVisual(const InteractionStageChangedEvent& change);
    const StagedInteraction::StageVisual* VisualOf(InteractionStage stage) const;
    void Fire(const StagedInteraction::StageVisual* visual, Animation::NameId trigger) const;
    Routine Ticks(int tickCount, float interactionTime);
    Routine EnableNext(float delay);
    Routine Disable(Handle<SceneObject> visual, float delay);

    Need<IInteractionStageProvider> currentInteractionStage;
    std::vector<StagedInteraction::StageVisual> visuals;
    Routine tickRoutine;
    // Whether the object has been drawn: a stage that comes before that is the one it is met in.
    bool met = false;

    const Animation::NameId startFull{"StartFull"};
    const Animation::NameId complete{"Complete"};
    const Animation::NameId startTick{"StartTick"};
    const Animation::NameId interrupt{"Interrupt"};
    const Animation::NameId fail{"Fail"};

    ORVANE_FIELDS(currentInteractionStage, visuals)
    ORVANE_HANDLERS(OnUnavailable, OnStarted, OnInterrupted, UpdateVisual)
};

// A tree-like node shakes at each stroke and, when it is spent, falls across the line from the player to it.
class TreeAnimation final : public ObjectComponent {
    void Init() override;
    void OnSwitchedOff() override;
    void OnStarted(const ObjectInteractionStarted& started);
    void OnTick(const ObjectInteractionTick&);
    void OnInterrupted(const ObjectInteractionInterrupted&) { StopAll(); }
    void OnStageChanged(const InteractionStageChangedEvent& change);
    void StopAll();
    Routine Shake();
    Routine Fall();

    Need<IInteractionStageProvider> currentInteractionStage;
    Handle<Transform> treeRoot;
    Handle<Transform> treeTrunk;
    Handle<Transform> treeCombined;
    float shakeAmount = 0.1f;
    float fallTime = 3;
    float bounceTime = 1;
    InteractionStage targetStage = InteractionStage::First;
    Quaternion rootDefaultRotation;
    Vector3 playerPosition{};
    Routine shaking;
    Routine falling;

    ORVANE_FIELDS(currentInteractionStage, treeRoot, treeTrunk, treeCombined, shakeAmount, fallTime, bounceTime,
                  targetStage)
    ORVANE_HANDLERS(OnStarted, OnTick, OnInterrupted, OnStageChanged)
};

// Pooled effects at each stroke and at the end of an interaction.
class VFXInteractionController final : public ObjectComponent {
    void OnTick(const ObjectInteractionTick&);
    void OnInteracted(const ObjectInteracted&);
    Routine Play(Handle<SceneObject> blueprint, float lifeTime);

    Handle<SceneObject> targetPosition;
    Handle<SceneObject> tickVFXBlueprint;
    Handle<SceneObject> completeVFXBlueprint;
    float tickLifeTime = 2;
    float completeLifeTime = 2;

    ORVANE_FIELDS(targetPosition, tickVFXBlueprint, completeVFXBlueprint, tickLifeTime, completeLifeTime)
    ORVANE_HANDLERS(OnTick, OnInteracted)
};

} // namespace Orvane::Battle
