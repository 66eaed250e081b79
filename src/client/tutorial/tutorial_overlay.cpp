#include "client/tutorial/tutorial_overlay.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "battle/render/hud/unit_ui/unit_widget_spread.h"
#include "client/tutorial/tutorial_interaction_area_provider.h"
#include "client/tutorial/tutorial_screen_words.h"
#include "client/tutorial/tutorial_step_foe.h"
#include "model/tutorial/tutorial_utils.h"
#include "platform/base/async/waits.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/base/process_state.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/drawing/canvas_mesh.h"
#include "platform/canvas/image.h"
#include "platform/canvas/insets.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/canvas/ui_canvas.h"
#include "platform/render/material.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "ui/layout/label_keep_out.h"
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

// The step's layout over `area` for the words its screen shows now, measured into `measured`.
TutorialUIParamerters TutorialStepUIComponent::LayOut(const Rules::TutorialStepEntry& entry,
                                                      const Canvas::RectTransform& area,
                                                      std::vector<TutorialUIUtils::Word>& measured) const {
    const TutorialUIUtils::DescriptionPlacement placement = entry.Conditions.HasAttackTarget
                                                                ? TutorialUIUtils::DescriptionPlacement::Beside
                                                                : TutorialUIUtils::DescriptionPlacement::Anywhere;
    measured.clear();
    const SceneObject& screen = ScreenOf(area.Owner(), Owner());
    CollectWords(screen, *rootRect, area, nullptr, measured);
    if (isWindowOpen) {
        CollectWordsShownWith(screen, *rootRect, area, measured);
    } else {
        CollectWordsRound(screen, Owner(), *rootRect, area, measured);
    }
    // A step about a fight is shown while its foe is in reach, and the box that points at the attack button leaves
    // the fight to be seen: the foe, the player with its bar, and every control round the button, the skills, the
    // pockets and the stick, which the player reaches for as soon as the step ends. It takes another side of the
    // button, or above or below it, and stands apart only where every place beside the button lies on one of them.
    // Other steps keep off the player and its bar too, and stand apart where every place beside their target covers
    // words or controls.
    if (entry.Conditions.HasAttackTarget) {
        for (TutorialUIUtils::Word& word : measured) {
            if (word.IsControl) {
                word.Weight = TutorialUIUtils::Word::Kept;
            }
        }
    }
    for (const Rect& figure : FiguresInRoot(entry, area)) {
        measured.push_back({.Box = figure, .Weight = TutorialUIUtils::Word::Kept});
    }
    const Vector2 finger = entry.EffectType != Rules::TutorialEffectType::None ? effects->FingerSize() : Vector2{};
    TutorialUIParamerters layout = TutorialUIUtils::GetTutorialParameters(
        *rootRect, area, {entry.DescriptionWidth, entry.DescriptionHeight}, placement,
        {.Words = measured, .FingerSize = finger, .MayStandApart = !entry.Conditions.HasAttackTarget});
    if (const auto& wrapper = currentState.InteractionAreaProviderWrapper; wrapper && wrapper->Provider) {
        if (const Handle<Canvas::RectTransform>& place = wrapper->Provider->DescriptionArea()) {
            TutorialUIUtils::PlaceDescriptionIn(layout, *rootRect, *place);
        }
    }
    return layout;
}

std::vector<Rect> TutorialStepUIComponent::FiguresInRoot(const Rules::TutorialStepEntry& entry,
                                                         const Canvas::RectTransform& area) const {
    std::vector<Rect> figures;
    // Under an open window the world is hidden, and the box may lie where the window leaves room.
    if (isWindowOpen) {
        return figures;
    }
    const Vector2 origin = rootRect->LocalRect().Center();
    // A box that comes up to a figure's edge would seem to lean on it.
    constexpr float Room = 12;
    const auto inRoot = [&](const Rect& seen) -> std::optional<Rect> {
        const std::optional<Vector2> low = rootRect->ScreenToLocal(seen.Min());
        const std::optional<Vector2> high = rootRect->ScreenToLocal(seen.Max());
        if (seen.IsEmpty() || !low || !high) {
            return std::nullopt;
        }
        return Rect::FromCorners(glm::min(*low, *high) - origin, glm::max(*low, *high) - origin);
    };
    const auto add = [&](const Rect& seen) {
        if (const std::optional<Rect> box = inRoot(seen)) {
            figures.push_back(Rect::FromCorners(box->Min() - Vector2(Room), box->Max() + Vector2(Room)));
        }
    };
    if (root && entry.Conditions.HasAttackTarget) {
        if (const std::optional<Rect> foe = root->StepFoeOnScreen()) {
            add(*foe);
        }
    }
    add(Battle::ShownOwnUnitFigureBox());
    add(Battle::ShownOwnUnitBarBox());
    // The HUD's panels, such as the player's own name and health at the top, are as much the player's as its figure:
    // a tip over the world keeps off them all but the one it points into.
    Rect target = area.BoundsIn(*rootRect);
    target.X -= origin.x;
    target.Y -= origin.y;
    std::vector<Rect> panels;
    if (const Canvas::UICanvas* overlay = Canvas::UICanvas::RootAbove(Owner())) {
        UI::LabelKeepOut::ShownRectsOutside(overlay->Owner(), panels);
    }
    for (const Rect& panel : panels) {
        const std::optional<Rect> box = inRoot(panel);
        if (box && !box->Overlaps(target)) {
            add(panel);
        }
    }
    return figures;
}

bool TutorialStepUIComponent::CoversAFigure() const {
    if (!currentStepEntry) {
        return false;
    }
    const Vector2 size{currentStepEntry->DescriptionWidth, currentStepEntry->DescriptionHeight};
    const Vector2 low = currentParameters.DescriptionAnchoredPosition - currentParameters.DescriptionPivot * size;
    const Rect box = Rect::FromCorners(low, low + size);
    if (!laidOutArea) {
        return false;
    }
    return std::ranges::any_of(FiguresInRoot(*currentStepEntry, *laidOutArea),
                               [&](const Rect& figure) { return box.Overlaps(figure); });
}

// A screen can fill in after its step was laid out, as a list whose rows come a moment later: for a while the words
// are measured again now and then, and where the box or the finger now covers more than another place would, both move
// at once. A foe walks on, and the player closes in on it or walks on under a tip: as long as a step shows, the box
// moves whenever one of them comes under it.
void TutorialStepUIComponent::KeepOffNewWords() {
    const float now = Clock::UnscaledTime();
    if (!currentStepEntry || !laidOutArea || now - wordsMeasuredAt < WordsCheckInterval) {
        return;
    }
    const bool settled = now - laidOutAt > WordsSettleTime;
    wordsMeasuredAt = now;
    if (settled && !CoversAFigure()) {
        return;
    }
    const TutorialUIParamerters fresh = LayOut(*currentStepEntry, *laidOutArea, freshWords);
    if (fresh == currentParameters) {
        return;
    }
    const auto cost = [&](const TutorialUIParamerters& layout) {
        const Vector2 size{currentStepEntry->DescriptionWidth, currentStepEntry->DescriptionHeight};
        const Vector2 low = layout.DescriptionAnchoredPosition - layout.DescriptionPivot * size;
        const Vector2 finger =
            currentStepEntry->EffectType != Rules::TutorialEffectType::None ? effects->FingerSize() : Vector2{};
        const Vector2 fingerLow = layout.EffectRootAnchoredPosition - finger / 2.0f;
        return TutorialUIUtils::CoverCost(Rect::FromCorners(low, low + size), freshWords) +
               (finger.x > 0
                    ? TutorialUIUtils::CoverCost(Rect::FromCorners(fingerLow, fingerLow + finger), freshWords, false)
                    : 0.0f);
    };
    if (cost(fresh) < cost(currentParameters)) {
        currentParameters = fresh;
        std::swap(words, freshWords);
        UpdateComponents(true);
    }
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
    if (previousStepEntry && previousStepEntry->ShowInteractionAreaBorder) {
        fromSize = previousParameters.SelectionSize;
        fromCentre = previousParameters.SelectionOffset;
        corner = previousStepEntry->RoundSelection ? 1.0f : 0.0f;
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
    measure.Stop();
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
    Block(entry.CustomAction || entry.Skippable ? BlockScreenType::FullScreen : BlockScreenType::OutsideTarget);
}

// How far the invitation to tap on keeps from a control's edge.
constexpr float ControlMargin = 8;

// The controls that the target's screen shows into `controls`, and the framed panels that are not controls into
// `frames`, in the space of `own` with its centre as the origin: the invitation to tap on, read at the foot of the
// screen, keeps off their edges, by a margin, as well as off their words. A control or panel that it lies wholly
// inside, as a backdrop that closes the screen, has no edge there.
void TutorialInteractiveAreaUIComponent::CollectControls(const Canvas::RectTransform& own) {
    controls.clear();
    frames.clear();
    const Handle<Canvas::RectTransform> area = ProviderArea();
    if (!area) {
        return;
    }
    const SceneObject& screen = ScreenOf(area->Owner(), Owner());
    const Vector2 origin = own.LocalRect().Center();
    const auto boxOf = [&](const SceneObject& owner) {
        const Canvas::RectTransform* rect = Canvas::RectTransform::Of(owner);
        Rect box = rect ? rect->BoundsIn(own) : Rect{};
        if (box.IsEmpty()) {
            return box;
        }
        box.X -= origin.x + ControlMargin;
        box.Y -= origin.y + ControlMargin;
        box.Width += 2 * ControlMargin;
        box.Height += 2 * ControlMargin;
        return box;
    };
    for (const Handle<Canvas::Button>& button : screen.GetComponentsInChildren<Canvas::Button>()) {
        if (!button->IsEnabled() || Canvas::CanvasGroup::TotalAt(&button->Owner()).Alpha <= 0) {
            continue;
        }
        if (const Rect box = boxOf(button->Owner()); !box.IsEmpty()) {
            controls.push_back(box);
        }
    }
    // A panel is drawn with a sliced frame; an icon, whose picture is stretched whole, has no edge to cut.
    for (const Handle<Canvas::Image>& image : screen.GetComponentsInChildren<Canvas::Image>()) {
        const Ref<Render::Sprite>& sprite = image->GetSprite();
        if (!sprite || sprite->Border == Vector4{} || !image->IsEnabled() || image->GetColor().a <= 0 ||
            image->Owner().GetComponent<Canvas::Button>() || Canvas::CanvasGroup::TotalAt(&image->Owner()).Alpha <= 0) {
            continue;
        }
        if (const Rect box = boxOf(image->Owner()); !box.IsEmpty()) {
            frames.push_back(box);
        }
    }
}

// The invitation to tap on stands at the foot of the screen. Where the step's box, a word or a control of the screen
// lies there, it moves along the foot, or under the box, or over it, to the first place clear of the box that covers
// nothing, and with none to the one that covers least.
void TutorialInteractiveAreaUIComponent::KeepTheInvitationOffTheBox(const Rules::TutorialStepEntry& entry) {
    Canvas::RectTransform* invitation = Canvas::RectTransform::Of(continueTextToggler->Owner());
    const Canvas::RectTransform* own = Canvas::RectTransform::Of(Owner());
    if (!invitation || !own) {
        return;
    }
    if (!invitationPlace) {
        invitationPlace = invitation->AnchoredPosition();
    }
    invitation->SetAnchoredPosition(*invitationPlace);
    if (!continueTextToggler->Owner().IsActiveInHierarchy()) {
        return;
    }
    const TutorialUIParamerters& layout = currentState.Parameters;
    const Vector2 size{entry.DescriptionWidth, entry.DescriptionHeight};
    const Vector2 low = layout.DescriptionAnchoredPosition - layout.DescriptionPivot * size;
    const Rect box = Rect::FromCorners(low, low + size);
    const Handle<Canvas::Text> text = continueTextToggler->Owner().GetComponentInChildren<Canvas::Text>();
    const std::optional<Rect> ink = text ? InkOf(*text, *own) : std::nullopt;
    if (!ink) {
        return;
    }
    const std::span<const TutorialUIUtils::Word> words =
        wordsKeptOff ? std::span<const TutorialUIUtils::Word>(*wordsKeptOff) : std::span<const TutorialUIUtils::Word>();
    CollectControls(*own);
    const Vector2 half = own->Size() / 2.0f;
    const auto cost = [&](const Vector2& shift) {
        const Rect moved{ink->X + shift.x, ink->Y + shift.y, ink->Width, ink->Height};
        const bool onScreen =
            moved.Min().x >= -half.x && moved.Max().x <= half.x && moved.Min().y >= -half.y && moved.Max().y <= half.y;
        if (!onScreen || moved.Overlaps(box)) {
            return TutorialUIUtils::Word::Kept;
        }
        // Cutting through the invitation, a control's edge costs as much as covering a button's word, and a panel's
        // a little, so that it only chooses between places that cover no word. Inside a control or panel, the
        // invitation keeps the margin from its edge too. A frame hardly taller than the invitation, as an empty bar,
        // would read as holding it: lying on one costs as much as covering a word.
        const auto cuts = [&](const Rect& edge) {
            constexpr float Edge = 2 * ControlMargin;
            const Rect inside = Canvas::Insets{.Left = Edge, .Top = Edge, .Right = Edge, .Bottom = Edge}.Shrink(edge);
            return edge.Overlaps(moved) && !(inside.Contains(moved.Min()) && inside.Contains(moved.Max()));
        };
        const auto holds = [&](const Rect& frame) {
            return frame.Overlaps(moved) && frame.Height - 2 * ControlMargin < 2 * moved.Height;
        };
        return TutorialUIUtils::CoverCost(moved, words, false) +
               2.0f * static_cast<float>(std::ranges::count_if(controls, cuts)) +
               0.1f * static_cast<float>(std::ranges::count_if(frames, cuts)) +
               static_cast<float>(std::ranges::count_if(frames, holds));
    };
    constexpr float Gap = 8;
    constexpr float Step = 60;
    constexpr int Steps = 16;
    std::array<Vector2, 2 * Steps + 3> shifts{};
    std::size_t count = 0;
    shifts[count++] = {};
    for (int step = 1; step <= Steps; ++step) {
        shifts[count++] = {Step * static_cast<float>(step), 0};
        shifts[count++] = {-Step * static_cast<float>(step), 0};
    }
    const float x = box.Center().x - ink->Center().x;
    shifts[count++] = {x, box.Min().y - Gap - ink->Max().y};
    shifts[count++] = {x, box.Max().y + Gap - ink->Min().y};
    Vector2 best{};
    float bestCost = cost(best);
    const auto consider = [&](const Vector2& shift) {
        if (const float placed = cost(shift); placed < bestCost) {
            best = shift;
            bestCost = placed;
        }
    };
    for (std::size_t index = 1; index < count && bestCost != 0; ++index) {
        consider(shifts[index]);
    }
    // Where neither the foot nor the box's sides have a free place, as beside a row of cards that fills the screen,
    // the invitation may stand in the middle of a control or panel wide enough to hold it, raised from the foot.
    for (const std::vector<Rect>* holders : {&controls, &frames}) {
        for (const Rect& holder : *holders) {
            if (holder.Width < ink->Width + 4 * ControlMargin) {
                continue;
            }
            const float middle = holder.Center().x - ink->Center().x;
            for (int step = 0; step <= Steps / 2 && bestCost != 0; ++step) {
                consider({middle, Step * static_cast<float>(step)});
            }
        }
    }
    invitation->SetAnchoredPosition(*invitationPlace + best);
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
        measure = MeasureTarget();
        break;
    }
}

// Measured from the next frame on, once the layout has placed the target, and again whenever it moves: a menu that
// lays its lines out over a few frames after it opens moves the target under the hole.
Routine TutorialInteractiveAreaUIComponent::MeasureTarget() {
    for (bool measured = false;; measured = true) {
        co_await NextFrame();
        const Handle<Canvas::RectTransform> target = ProviderArea();
        if (!target || !canvasTransform) {
            co_return;
        }
        const std::array<Vector3, 4> corners = target->WorldCorners();
        if (!measured || corners != clickableAreaCorners) {
            clickableAreaCorners = corners;
            HoleOver(corners);
        }
    }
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
    for (const EffectTypeToRoot& effect : effects) {
        if (effect.Effect) {
            effect.Effect->SetActive(effect.Type == type);
        }
    }
}

} // namespace Orvane::Client::Tutorial
