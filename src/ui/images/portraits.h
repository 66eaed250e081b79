#pragma once

#include "platform/animation/skeleton_player.h"
#include "platform/base/types/described_once.h"
#include "rules/portraits/asset_reference_portraits.h"
#include "ui/core/ui_component.h"
#include "ui/images/content_image.h"

namespace Orvane::State {
struct PlayerState;
}

namespace Orvane::UI {

// On the root of an animated portrait: plays its clips in turn, for ever.
class AnimatedPortraitController final : public Component {
public:
    void Initialize(bool randomizedAnimationStartTime, bool useCustomMaterial,
                    const Ref<Render::Material>& customMaterial);

private:
    void QueueNext();

    Handle<Animation::SkeletonPlayer> skeletonAnimation;
    std::vector<Ref<Animation::Clip>> animations;
    int animationIndex = 0;

    ORVANE_FIELDS(skeletonAnimation, animations)
};

// Takes the object that shows the portrait.
using PortraitCallback = Callback<void(SceneObject&)>;

struct SkeletonPortraitPreviewCurrentState {
    bool IsActive = false;
    Orvane::AssetReference AssetReference;
    int Revision = 0;
    PortraitCallback OnLoad;
};

struct SkeletonPortraitPreviewInternalState {
    AssetReference InstanceReference;
    Handle<SceneObject> Instance;
};

// Shows the blueprint of an animated portrait under `root`.
class SkeletonPortraitPreviewUIComponent final
    : public UIComponent<SkeletonPortraitPreviewCurrentState, SkeletonPortraitPreviewInternalState> {
    void OnRender() override;
    void OnLoaded(const AssetReference& reference, const Ref<SceneObject>& blueprint);
    void DestroyInstance();

    Handle<SceneObject> root;
    // The blueprint's load, last asked for.
    LoadHandle<SceneObject> blueprintLoad;
    bool useRandomAnimationStart = false;
    bool useCustomMaterial = false;
    Ref<Render::Material> customMaterial;

    ORVANE_FIELDS(root, useRandomAnimationStart, useCustomMaterial, customMaterial)
};

struct ContentPortraitPreviewCurrentState {
    Rules::AssetReferencePortraits Portraits;
    PortraitCallback OnLoad;
    Snapshot<State::PlayerState> PlayerState;
};

// A portrait: the animated one if there is one, or else the still picture for the player's sex.
class ContentPortraitPreviewUIComponent final : public UIComponent<ContentPortraitPreviewCurrentState> {
    void OnStateChanges() override;
    void OnLoad(SceneObject& portrait) { currentState.OnLoad(portrait); }

    Handle<ContentImage> illustration;
    Handle<SkeletonPortraitPreviewUIComponent> skeletonPortrait;

    ORVANE_FIELDS(illustration, skeletonPortrait)
};

} // namespace Orvane::UI

ORVANE_DESCRIBED_ONCE(Orvane::UI::AnimatedPortraitController)
ORVANE_DESCRIBED_ONCE(Orvane::UI::SkeletonPortraitPreviewUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::UI::ContentPortraitPreviewUIComponent)
