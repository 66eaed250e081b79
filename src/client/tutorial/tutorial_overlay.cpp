#include "client/tutorial/tutorial_overlay.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "client/tutorial/tutorial_interaction_area_provider.h"
#include "client/tutorial/tutorial_step_foe.h"
#include "model/tutorial/tutorial_utils.h"
#include "platform/base/async/waits.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/base/process_state.h"
#include "platform/canvas/drawing/canvas_mesh.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/canvas/ui_canvas.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/on_screen.h"
#include "platform/render/renderer.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Tutorial {
namespace {

// The error of a step without its target is written once in the process, however many steps lack one.
struct ProviderErrorLogged {
    bool Value = false;
};

Handle<Canvas::RectTransform> AreaOf(const TutorialInteractionAreaProvider& provider) {
    if (const Handle<Canvas::RectTransform>& area = provider.InteractionArea()) {
        return area;
    }
    return Canvas::RectTransform::Of(provider.Owner());
}

const Rules::TutorialStepEntry* EntryOf(const Ref<Rules::TutorialStepRegistry>& registry, Core::TutorialStepId step) {
    if (!registry || step.Value == 0) {
        return nullptr;
    }
    return &registry->Get(step);
}

Vector2 Lerp(const Vector2& from, const Vector2& to, float t) {
    return from + (to - from) * t;
}

} // namespace

bool TutorialInteractionAreaProviderWrapper::IsProviderReady() const {
    return Provider && Provider->IsReady();
}

// The root.

void TutorialRootUIComponent::OnCreate() {
    UpdateComponent(stepUIComponent)->InteractiveAreaClickedAction = {
        this, &TutorialRootUIComponent::OnStepInteractiveAreaClicked};
    stepUIComponent->SetRoot(Handle<TutorialRootUIComponent>(this));
}

std::optional<Rect> TutorialRootUIComponent::StepFoeOnScreen() const {
    std::optional<Rect> box;
    for (const auto& foe : stepFoes) {
        if (const std::optional<Rect> seen = foe->OnScreen()) {
            box = box ? Rect::FromCorners(glm::min(box->Min(), seen->Min()), glm::max(box->Max(), seen->Max())) : seen;
        }
    }
    return box;
}

std::optional<Rect> TutorialRootUIComponent::InteractionTargetOnScreen() const {
    const Battle::InteractionTargetState* offered = currentState.InteractionTarget.State.Get();
    const GroupComponent* group = offered && offered->HasTarget ? offered->TargetGroup.Get() : nullptr;
    const Handle<Render::Camera> camera = Render::Camera::Main();
    if (!group || !camera) {
        offeredDrawn.clear();
        offeredDrawnOf = nullptr;
        return std::nullopt;
    }
    if (group != offeredDrawnOf) {
        offeredDrawnOf = group;
        offeredDrawn.clear();
        for (const Handle<Render::Renderer>& renderer : group->Owner().GetComponentsInChildren<Render::Renderer>()) {
            if (renderer.As<Render::MeshRenderer>() || renderer.As<Render::SkinnedMeshRenderer>()) {
                offeredDrawn.push_back(renderer);
            }
        }
    }
    std::optional<Rect> box;
    for (const Handle<Render::Renderer>& renderer : offeredDrawn) {
        if (!renderer || !renderer->IsSwitchedOn() || !renderer->Owner().IsActiveInHierarchy()) {
            continue;
        }
        const std::optional<Rect> seen = Render::BoundsOnScreen(*camera, renderer->WorldBounds());
        if (!seen) {
            return std::nullopt;
        }
        box = Render::Joined(box, seen);
    }
    return box;
}

void TutorialRootUIComponent::OnStateChanges() {
    if (!currentState.CurrentStep || !currentState.ActiveScreen || !currentState.ActiveNotification) {
        return;
    }
    const Core::TutorialStepId step = Model::TutorialUtils::GetSuitableStep(
        *currentState.CurrentStep, currentState.ActiveScreen->ActiveScreen,
        currentState.ActiveNotification->ActiveNotification, *tutorialStepRegistry);
    const Rules::TutorialStepEntry* entry = step.Value != 0 ? &tutorialStepRegistry->Get(step) : nullptr;

    stepUIComponent->SetWindowOpen(currentState.ActiveScreen->ActiveScreen != Rules::ScreenType::None);
    const auto edit = UpdateComponent(stepUIComponent);
    edit->TutorialStepRegistry = tutorialStepRegistry;
    edit->LocalizationProvider = localizationProvider;
    edit->ActiveTutorialStepsState = currentState.CurrentStep;
    if (!edit->RootCanvas) {
        edit->RootCanvas = GetComponentInParents<Canvas::UICanvas>();
    }
    edit->CurrentStepId = step;

    const auto* areas = currentState.ActiveTutorialInteractionAreas.State.Get();
    if (!entry || !IsStepSuitableForCurrentContext(*entry) || !areas || areas->ActiveProviders.Count() == 0) {
        edit->InteractionAreaProviderWrapper.reset();
        stepWithoutProvider = {};
        return;
    }
    const Handle<Component>* bound = areas->ActiveProviders.Find(step);
    auto* provider = bound ? dynamic_cast<TutorialInteractionAreaProvider*>(bound->Get()) : nullptr;
    if (provider && areas->IsUnpressable(step)) {
        // Its target cannot be pressed now: the step waits unshown and lets every tap through until it can.
        edit->InteractionAreaProviderWrapper.reset();
        stepWithoutProvider = {};
        return;
    }
    if (provider) {
        edit->InteractionAreaProviderWrapper = TutorialInteractionAreaProviderWrapper{provider};
        stepWithoutProvider = {};
        return;
    }
    edit->InteractionAreaProviderWrapper.reset();
    // A screen that has just opened switches its targets on in the same frame, maybe after this: the step is looked
    // at again a moment later, and only a step still without its target once the grace has passed is an error. Any
    // other change of the steps or targets in between looks at it sooner, and is no error.
    const float now = Clock::UnscaledTime();
    if (std::exchange(stepWithoutProvider, step) != step) {
        missingSince = now;
    }
    if (now - missingSince < ProviderGraceSeconds) {
        ScheduleUpdate(ProviderGraceSeconds - (now - missingSince));
        return;
    }
    if (!std::exchange(ProcessState::Get<ProviderErrorLogged>().Value, true)) {
        Log::Error("Failed to get TutorialInteractionAreaProvider for {0}", step);
    }
}

// The battle's lookup keeps its last value once the battle is gone, until the next one starts: only a battle that still
// holds a local player says that the player lies dead.
bool TutorialRootUIComponent::IsPlayerDead() const {
    const Battle::PlayerHealthState* health = currentState.PlayerHealth.State.Get();
    return health && health->Parameters().LifeCycleType == Battle::LifeCycleType::Dead &&
           stepFoes.begin() != stepFoes.end();
}

bool IsStepShownInContext(const Rules::TutorialStepEntry& entry, Rules::ScreenType screen,
                          Rules::NotificationType notification, const Battle::InteractionTargetState* interactionTarget,
                          const Battle::PlayerAttackTargetState* attackTarget) {
    if (!Model::TutorialUtils::IsScreenStateSuitable(&entry, screen, notification)) {
        return false;
    }
    const std::vector<Core::InteractionId>& interactions = entry.Conditions.Interactions;
    if (!interactions.empty() &&
        (!interactionTarget ||
         std::ranges::find(interactions, interactionTarget->InteractionId) == interactions.end())) {
        return false;
    }
    return !entry.Conditions.HasAttackTarget ||
           (attackTarget && attackTarget->AttackTargetId != Relay::NetworkObjectId());
}

// No step is shown while the player lies dead: the death screen is then over the battle, with the one choice it asks
// for. The step stays active and shows again once the player has risen.
bool TutorialRootUIComponent::IsStepSuitableForCurrentContext(const Rules::TutorialStepEntry& entry) const {
    if (IsPlayerDead()) {
        return false;
    }
    return IsStepShownInContext(entry, currentState.ActiveScreen->ActiveScreen,
                                currentState.ActiveNotification->ActiveNotification,
                                currentState.InteractionTarget.State.Get(), currentState.AttackTarget.State.Get());
}

// A step that is both skippable and has an action runs the action and ends.
void TutorialRootUIComponent::OnStepInteractiveAreaClicked(Core::TutorialStepId stepId) {
    const Rules::TutorialStepEntry& entry = tutorialStepRegistry->Get(stepId);
    const auto& steps = *store->Get<Model::ActiveTutorialStepsState>();
    if (entry.CustomAction) {
        Model::TutorialUtils::TriggerTutorialStepCustomAction(stepId, *store, steps);
    }
    if (entry.Skippable) {
        Model::TutorialUtils::DeactivateTutorialStep(stepId, *store, *store->Get<Model::ActiveTutorialStepsState>());
    }
}

// The step screen.

void TutorialStepUIComponent::OnCreate() {
    if (interactiveArea) {
        interactiveArea->KeepOffWords(&words);
    }
    if (selectionImage) {
        material = MakeRef<Render::Material>(selectionImage->OwnMaterial());
        selectionImage->SetMaterial(material);
    }
}

void TutorialStepUIComponent::OnStateChanges() {
    previousStepEntry = currentStepEntry;
    currentStepEntry = EntryOf(currentState.TutorialStepRegistry, currentState.CurrentStepId);
    isActive = currentStepEntry && currentState.InteractionAreaProviderWrapper.has_value();
    toggler->SetVisible(false);
    UpdateComponents(false);
    laidOut = false;
    transition.Stop();
    if (isActive) {
        transition = Transition();
    }
}

// A window resized, or a phone turned, while a step is shown moves its target: the step is laid out again. So it is
// when its target points the step at another rectangle, such as the cell of a list that has just been filled.
void TutorialStepUIComponent::OnFrame() {
    if (!laidOut || !rootRect) {
        return;
    }
    const auto& wrapper = currentState.InteractionAreaProviderWrapper;
    const bool areaChanged = wrapper && wrapper->Provider && AreaOf(*wrapper->Provider).Get() != laidOutArea.Get();
    if (rootRect->Size() == currentParameters.RootWidthHeight && !areaChanged) {
        KeepOffNewWords();
        return;
    }
    laidOut = false;
    relayout = true;
    transition.Stop();
    transition = Transition();
    relayout = false;
}

void TutorialStepUIComponent::UpdateComponents(bool active) {
    UpdateComponent(description, {.IsActive = active,
                                  .CurrentStepId = currentState.CurrentStepId,
                                  .Parameters = currentParameters,
                                  .LocalizationProvider = currentState.LocalizationProvider,
                                  .TutorialStepRegistry = currentState.TutorialStepRegistry});
    UpdateComponent(interactiveArea, {.IsActive = active,
                                      .CurrentStepId = currentState.CurrentStepId,
                                      .RootCanvas = currentState.RootCanvas,
                                      .Parameters = currentParameters,
                                      .InteractionAreaProviderWrapper = currentState.InteractionAreaProviderWrapper,
                                      .ClickedAction = currentState.InteractiveAreaClickedAction,
                                      .TutorialStepState = currentState.ActiveTutorialStepsState,
                                      .TutorialStepRegistry = currentState.TutorialStepRegistry});
    UpdateComponent(effects, {.IsActive = active,
                              .CurrentStepId = currentState.CurrentStepId,
                              .InteractionAreaProviderWrapper = currentState.InteractionAreaProviderWrapper,
                              .TutorialStepRegistry = currentState.TutorialStepRegistry,
                              .Parameters = currentParameters});
}

Routine TutorialStepUIComponent::Transition() {
    // Laid out again for a new size, the step moves at once, with no delay or slide.
    const bool moveAtOnce = relayout;
    toggler->SetVisible(false);
    const TutorialInteractionAreaProviderWrapper wrapper = *currentState.InteractionAreaProviderWrapper;
    while (!wrapper.IsProviderReady()) {
        co_await NextFrame();
    }
    const Rules::TutorialStepEntry& entry = *currentStepEntry;
    if (entry.StartDelay > 0 && !moveAtOnce) {
        co_await Delay(entry.StartDelay);
    }
    const Handle<Canvas::RectTransform> area = AreaOf(*wrapper.Provider);
    if (!area) {
        co_return;
    }
    laidOutArea = area;
    // The frame moves from the one drawn last, with that one's shape: the step shown before may have been chosen and
    // dropped again before its target was laid out, as when the menu opens over the button of the step before.
    const Rules::TutorialStepEntry* drawnEntry = std::exchange(laidOutEntry, &entry);
    previousParameters = currentParameters;
    currentParameters = LayOut(entry, *area, words);
    // The world's plates and calls take their places late in the frame, after this one: what moved there is measured
    // in the next frame, not a check's interval later.
    laidOutAt = Clock::UnscaledTime();
    wordsMeasuredAt = laidOutAt - WordsCheckInterval;
    toggler->SetVisible(true);
    if (!entry.ShowInteractionAreaBorder) {
        selectionRoot->SetActive(false);
        UpdateComponents(true);
        laidOut = true;
        co_return;
    }

    Vector2 fromSize = currentParameters.RootWidthHeight;
    Vector2 fromCentre{0.5f, 0.5f};
    float corner = 0;
    if (previousStepEntry && drawnEntry && drawnEntry->ShowInteractionAreaBorder) {
        fromSize = previousParameters.SelectionSize;
        fromCentre = previousParameters.SelectionOffset;
        corner = drawnEntry->RoundSelection ? 1.0f : 0.0f;
    }
    const Vector2 toSize = currentParameters.SelectionSize;
    const Vector2 toCentre = currentParameters.SelectionOffset;
    selectionRoot->SetActive(true);
    const Vector2 root = currentParameters.RootWidthHeight;
    for (float t = 0; t < 1 && !moveAtOnce; t += Clock::DeltaTime() / transitionDuration) {
        UpdateSelectionMaterial(0, root, Lerp(fromSize, toSize, t), Lerp(fromCentre, toCentre, t),
                                {corner, corner, corner, corner});
        co_await NextFrame();
    }
    UpdateSelectionMaterial(entry.RoundSelection ? 1 : 0, root, toSize, toCentre, {});
    UpdateComponents(true);
    laidOut = true;
}

void TutorialStepUIComponent::UpdateSelectionMaterial(int selectionType, const Vector2& rootSize,
                                                      const Vector2& selectionSize, const Vector2& selectionCentre,
                                                      const Vector4& corners) {
    if (!material) {
        return;
    }
    material->SetInt(SelectionType, selectionType);
    material->SetVector(WidthHeight, {rootSize.x, rootSize.y, 0, 0});
    material->SetVector(SelectionBounds, {selectionSize.x, selectionSize.y, selectionCentre.x, selectionCentre.y});
    material->SetVector(BorderCorners, corners);
}

// The interactive area.

void TutorialInteractiveAreaUIComponent::OnStateChanges() {
    canvasTransform = currentState.RootCanvas ? Canvas::RectTransform::Of(currentState.RootCanvas->Owner()) : nullptr;
}

Handle<Canvas::RectTransform> TutorialInteractiveAreaUIComponent::ProviderArea() const {
    const auto& wrapper = currentState.InteractionAreaProviderWrapper;
    if (!wrapper || !wrapper->Provider) {
        return nullptr;
    }
    return AreaOf(*wrapper->Provider);
}

void TutorialInteractiveAreaUIComponent::OnRender() {
    measuringFrom.reset();
    if (!currentState.IsActive) {
        continueTextToggler->SetVisible(false);
        Block(BlockScreenType::None);
        return;
    }
    const Rules::TutorialStepEntry& entry = currentState.TutorialStepRegistry->Get(currentState.CurrentStepId);
    continueTextToggler->SetVisible(entry.Skippable && entry.BlockScreen);
    KeepTheInvitationOffTheBox(entry);
    if (!entry.BlockScreen) {
        Block(BlockScreenType::None);
        targetRectTransform = canvasTransform;
        return;
    }
    targetRectTransform = entry.Skippable && !entry.CustomAction ? canvasTransform : ProviderArea();
    Block(entry.CustomAction || (entry.Skippable && !IsTargetPressable()) ? BlockScreenType::FullScreen
                                                                          : BlockScreenType::OutsideTarget);
}

// A tip that a tap anywhere ends, over a control that ends it when pressed, leaves that control open: the tap that a
// player gives the control it points at, such as the way into a raid, does what the control does and ends the tip
// too, where a tap anywhere else only ends the tip. Over a greyed control the tap there only ends the tip, as
// anywhere else.
bool TutorialInteractiveAreaUIComponent::IsTargetPressable() const {
    const auto& wrapper = currentState.InteractionAreaProviderWrapper;
    return wrapper && wrapper->Provider && wrapper->Provider->EndsItsStepWhenPressed() &&
           wrapper->Provider->CanBePressed();
}

void TutorialInteractiveAreaUIComponent::Block(BlockScreenType type) {
    blocking = type;
    switch (type) {
    case BlockScreenType::None:
        SetOffsets({});
        break;
    case BlockScreenType::FullScreen:
        if (canvasTransform && backgroundAreas.Top) {
            backgroundAreas.Top->SetSize(Canvas::LayoutAxis::Vertical, canvasTransform->Height());
        }
        break;
    case BlockScreenType::OutsideTarget:
        Block(BlockScreenType::FullScreen);
        blocking = BlockScreenType::OutsideTarget;
        measuringFrom = Clock::FrameCount() + 1;
        measured = false;
        break;
    }
}

// Measured from the next frame on, once the layout has placed the target, and again whenever it moves: a menu that
// lays its lines out over a few frames after it opens moves the target under the hole. Looked at in each late frame
// rather than awaited frame by frame, so that a frame of a tip allocates nothing.
void TutorialInteractiveAreaUIComponent::OnLateFrame() {
    if (measuringFrom && Clock::FrameCount() >= *measuringFrom) {
        MeasureTarget();
    }
}

void TutorialInteractiveAreaUIComponent::MeasureTarget() {
    const Handle<Canvas::RectTransform> target = ProviderArea();
    if (!target || !canvasTransform) {
        measuringFrom.reset();
        return;
    }
    const std::array<Vector3, 4> corners = target->WorldCorners();
    if (!measured || corners != clickableAreaCorners) {
        clickableAreaCorners = corners;
        HoleOver(corners);
    }
    measured = true;
}

void TutorialInteractiveAreaUIComponent::HoleOver(const std::array<Vector3, 4>& corners) {
    const Matrix4 toCanvas = canvasTransform->WorldToLocal();
    Vector2 bottomLeft{std::numeric_limits<float>::max()};
    Vector2 topRight{std::numeric_limits<float>::lowest()};
    for (const Vector3& corner : corners) {
        const Vector2 local = Vector2(toCanvas * Vector4(corner, 1));
        bottomLeft = glm::min(bottomLeft, local);
        topRight = glm::max(topRight, local);
    }
    const Rect canvas = canvasTransform->LocalRect();
    SetOffsets({.Top = -(topRight.y + canvas.Y),
                .Bottom = bottomLeft.y - canvas.Y,
                .Left = bottomLeft.x - canvas.X,
                .Right = -(topRight.x + canvas.X)});
}

void TutorialInteractiveAreaUIComponent::SetOffsets(const RectOffsetFloat& offsets) {
    const auto size = [](const Handle<Canvas::RectTransform>& panel, Canvas::LayoutAxis axis, float length) {
        if (panel) {
            panel->SetSize(axis, std::max(length, 0.0f));
        }
    };
    size(backgroundAreas.Top, Canvas::LayoutAxis::Vertical, offsets.Top);
    size(backgroundAreas.Bottom, Canvas::LayoutAxis::Vertical, offsets.Bottom);
    size(backgroundAreas.Left, Canvas::LayoutAxis::Horizontal, offsets.Left);
    size(backgroundAreas.Right, Canvas::LayoutAxis::Horizontal, offsets.Right);
}

void TutorialInteractiveAreaUIComponent::OnPointerClick(Canvas::PointerEvent& event) {
    if (currentState.IsActive && targetRectTransform && targetRectTransform->ContainsScreenPoint(event.Position)) {
        currentState.ClickedAction(currentState.CurrentStepId);
    }
}

// The background with a hole.

void InteractiveAreaBackground::OnEnabled() {
    MeshModifier::OnEnabled();
    image = GetComponent<Canvas::Image>();
    selfTransform = Canvas::RectTransform::Of(Owner());
}

void InteractiveAreaBackground::OnFrame() {
    if (!interactiveAreaRect) {
        return;
    }
    const Rect area{interactiveAreaRect->AnchoredPosition().x, interactiveAreaRect->AnchoredPosition().y,
                    interactiveAreaRect->Size().x, interactiveAreaRect->Size().y};
    if (area != lastArea) {
        lastArea = area;
        MarkMeshDirty();
    }
}

void InteractiveAreaBackground::Modify(Canvas::CanvasMesh& mesh) {
    if (!interactiveAreaRect || !selfTransform) {
        return;
    }
    const Rect own = selfTransform->LocalRect();
    const Vector2 holeCentre = interactiveAreaRect->AnchoredPosition();
    const Vector2 holeHalf = interactiveAreaRect->Size() / 2.0f;
    tempVertexes = {own.Min(), holeCentre - holeHalf, holeCentre + holeHalf, own.Max()};

    const Ref<Render::Sprite> sprite = image ? image->GetSprite() : nullptr;
    tempUVs = {};
    if (sprite) {
        const Rect outer = sprite->Uv;
        const Vector2 perUnit = outer.Size() / Max(sprite->Size, Vector2(1));
        const Vector2 innerMin = outer.Min() + Vector2(sprite->Border.x, sprite->Border.y) * perUnit;
        const Vector2 innerMax = outer.Max() - Vector2(sprite->Border.z, sprite->Border.w) * perUnit;
        tempUVs = {outer.Min(), innerMin, innerMax, outer.Max()};
    }

    const Color color = image ? image->GetColor() : Colors::White;
    mesh.Clear();
    mesh.SetTexture(sprite ? sprite->Texture : nullptr);
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            if (x == 1 && y == 1) {
                continue;
            }
            const auto corner = [&](int cx, int cy) {
                return Canvas::Vertex{.Position = {tempVertexes[cx].x, tempVertexes[cy].y},
                                      .Color = color,
                                      .Uv = {tempUVs[cx].x, tempUVs[cy].y}};
            };
            mesh.AddQuad({corner(x, y), corner(x, y + 1), corner(x + 1, y + 1), corner(x + 1, y)});
        }
    }
}

// The description.

void TutorialDescriptionUIComponent::OnRender() {
    root->SetActive(currentState.IsActive);
    if (!currentState.IsActive) {
        return;
    }
    const Rules::TutorialStepEntry& entry = currentState.TutorialStepRegistry->Get(currentState.CurrentStepId);
    const TutorialUIParamerters& parameters = currentState.Parameters;
    Canvas::Text& text = *description.Text;
    text.SetText(currentState.LocalizationProvider->GetLocalizedString(entry.DescriptionTextKeyId));
    text.SetAlignment(entry.DescriptionTextAlignment);
    text.SetFontSize(static_cast<float>(entry.TextSize));
    // Sized to fit: as small as half the size it asks for.
    text.SetMinFontSize(entry.AutoSizeText ? static_cast<float>(entry.TextSize) / 2 : 0);

    Canvas::RectTransform& box = *description.Description;
    box.SetAnchors(Canvas::Anchors::At(0.5f, 0.5f));
    box.SetSizeDelta({entry.DescriptionWidth, entry.DescriptionHeight});
    box.SetPivot(parameters.DescriptionPivot);
    box.SetAnchoredPosition(parameters.DescriptionAnchoredPosition);

    Canvas::RectTransform& arrow = *description.Arrow;
    arrow.Owner().SetActive(parameters.IsArrowActive);
    if (parameters.IsArrowActive) {
        arrow.SetAnchors({parameters.ArrowAnchorMinMax, parameters.ArrowAnchorMinMax});
        arrow.SetSizeDelta(parameters.ArrowSizeDelta);
        arrow.SetLocalRotation(glm::angleAxis(glm::radians(parameters.ArrowEulerZ), Vector3(0, 0, 1)));
        arrow.SetAnchoredPosition({0, 0});
    }
}

// The effects.

void TutorialEffectsUIComponent::OnStateChanges() {
    for (const Handle<SceneObject>& effect : shownEffects) {
        if (effect) {
            effect->SetActive(false);
        }
    }
    shownEffects.clear();
    stepEntry = nullptr;
    if (!currentState.IsActive) {
        return;
    }
    stepEntry = EntryOf(currentState.TutorialStepRegistry, currentState.CurrentStepId);
    const auto& wrapper = currentState.InteractionAreaProviderWrapper;
    if (!stepEntry || !stepEntry->ShowEffects || !wrapper || !wrapper->Provider) {
        return;
    }
    for (const Handle<SceneObject>& effect : wrapper->Provider->Effects()) {
        if (effect) {
            effect->SetActive(true);
            shownEffects.push_back(effect);
        }
    }
}

void TutorialEffectsUIComponent::OnRender() {
    if (!currentState.IsActive || !stepEntry) {
        effectsRoot->Owner().SetActive(false);
        return;
    }
    const auto& wrapper = currentState.InteractionAreaProviderWrapper;
    const Rules::TutorialEffectType type = stepEntry->EffectType;
    effectsRoot->Owner().SetActive(wrapper && wrapper->Provider && type != Rules::TutorialEffectType::None);
    effectsRoot->SetLocalScale(currentState.Parameters.EffectRootLocalScale);
    effectsRoot->SetAnchoredPosition(currentState.Parameters.EffectRootAnchoredPosition);
    effectsRoot->SetLocalRotation(
        glm::angleAxis(glm::radians(currentState.Parameters.EffectRootEulerZ), Vector3(0, 0, 1)));
    for (const EffectTypeToRoot& effect : effects) {
        if (effect.Effect) {
            effect.Effect->SetActive(effect.Type == type);
        }
    }
}

} // namespace Orvane::Client::Tutorial
