#pragma once

#include <array>
#include <optional>
#include <vector>

#include "battle/render/hud/lookup/player/player_states.h"
#include "battle/render/presentation/presentation_states.h"
#include "client/tutorial/tutorial_ui_utils.h"
#include "configuration/localization/localization_provider.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "model/tutorial/active_tutorial_interaction_areas_state.h"
#include "model/tutorial/active_tutorial_steps_state.h"
#include "platform/canvas/declarations.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/pointer_event.h"
#include "platform/scene/routine.h"
#include "rules/client_core/tutorial_step_registry.h"
#include "ui/core/root_ui_component.h"
#include "ui/core/ui_component.h"
#include "ui/declarations.h"

namespace Orvane::Render {
class Material;
class Renderer;
} // namespace Orvane::Render

namespace Orvane::Client::Tutorial {

class TutorialInteractionAreaProvider;
class TutorialRootUIComponent;
class TutorialStepFoe;

// The target that a step is drawn around.
struct TutorialInteractionAreaProviderWrapper {
    Handle<TutorialInteractionAreaProvider> Provider;

    bool IsProviderReady() const;
    bool operator==(const TutorialInteractionAreaProviderWrapper&) const = default;
};

using StepClickedAction = Callback<void(Core::TutorialStepId)>;

struct TutorialInteractiveAreaCurrentState {
    bool IsActive = false;
    Core::TutorialStepId CurrentStepId;
    Handle<Canvas::UICanvas> RootCanvas;
    TutorialUIParamerters Parameters;
    std::optional<TutorialInteractionAreaProviderWrapper> InteractionAreaProviderWrapper;
    StepClickedAction ClickedAction;
    Snapshot<Model::ActiveTutorialStepsState> TutorialStepState;
    Ref<Rules::TutorialStepRegistry> TutorialStepRegistry;
};

// The four panels that block taps along the canvas's edges, each sized along one axis.
struct BackgroundAreas {
    Handle<Canvas::RectTransform> Top;
    Handle<Canvas::RectTransform> Bottom;
    Handle<Canvas::RectTransform> Left;
    Handle<Canvas::RectTransform> Right;

    ORVANE_FIELDS(Top, Bottom, Left, Right)
};

enum class BlockScreenType { None, OutsideTarget, FullScreen };

// Distances from the target's edges to the canvas's.
struct RectOffsetFloat {
    float Top = 0;
    float Bottom = 0;
    float Left = 0;
    float Right = 0;
};

// Decides which taps reach the game while a step is shown: all of them, only those on the target (which its own
// control then takes), or none, when the taps on the target or anywhere go to the step instead.
class TutorialInteractiveAreaUIComponent final : public UI::UIComponent<TutorialInteractiveAreaCurrentState>,
                                                 public Canvas::IClickHandler {
public:
    void OnPointerClick(Canvas::PointerEvent& event) override;
    BlockScreenType Blocking() const { return blocking; }
    // The words of the step's screen, which the invitation to tap on keeps off as well as the step's box.
    void KeepOffWords(const std::vector<TutorialUIUtils::Word>* words) { wordsKeptOff = words; }

private:
    void OnStateChanges() override;
    void OnRender() override;
    void OnLateFrame() override;
    void Block(BlockScreenType type);
    void SetOffsets(const RectOffsetFloat& offsets);
    void MeasureTarget();
    void HoleOver(const std::array<Vector3, 4>& corners);
    Handle<Canvas::RectTransform> ProviderArea() const;
    bool IsTargetPressable() const;
    void KeepTheInvitationOffTheBox(const Rules::TutorialStepEntry& entry);
    void CollectControls(const Canvas::RectTransform& own);

    Handle<UI::ViewToggler> continueTextToggler;
    BackgroundAreas backgroundAreas;
    std::array<Vector3, 4> clickableAreaCorners{};

    Handle<Canvas::RectTransform> canvasTransform;
    Handle<Canvas::RectTransform> targetRectTransform;
    BlockScreenType blocking = BlockScreenType::None;
    // While the screen is blocked outside the target, the frame from which it is measured.
    std::optional<int> measuringFrom;
    bool measured = false;
    // Where the invitation to tap on stands when nothing lies under it.
    std::optional<Vector2> invitationPlace;
    const std::vector<TutorialUIUtils::Word>* wordsKeptOff = nullptr;
    // The controls of the step's screen, measured again each time the invitation is placed.
    std::vector<Rect> controls;
    // And its framed panels that are not controls.
    std::vector<Rect> frames;

    ORVANE_FIELDS(continueTextToggler, backgroundAreas)
};

// Darkens its image but for the rectangle of another object: the image's mesh is a 3 by 3 grid without its middle.
class InteractiveAreaBackground final : public Canvas::MeshModifier {
public:
    void Modify(Canvas::CanvasMesh& mesh) override;

private:
    void OnEnabled() override;
    void OnFrame() override;

    Handle<Canvas::RectTransform> interactiveAreaRect;
    Handle<Canvas::Image> image;
    Handle<Canvas::RectTransform> selfTransform;
    std::array<Vector2, 4> tempVertexes{};
    std::array<Vector2, 4> tempUVs{};
    Rect lastArea;

    ORVANE_FIELDS(interactiveAreaRect)
};

struct TutorialDescription {
    Handle<Canvas::Text> Text;
    Handle<Canvas::RectTransform> Description;
    Handle<Canvas::RectTransform> Arrow;

    ORVANE_FIELDS(Text, Description, Arrow)
};

struct TutorialDescriptionCurrentState {
    bool IsActive = false;
    Core::TutorialStepId CurrentStepId;
    TutorialUIParamerters Parameters;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
    Ref<Rules::TutorialStepRegistry> TutorialStepRegistry;
};

// The step's text in a box beside the target, with an arrow towards it.
class TutorialDescriptionUIComponent final : public UI::UIComponent<TutorialDescriptionCurrentState> {
    void OnRender() override;

    Handle<SceneObject> root;
    TutorialDescription description;

    ORVANE_FIELDS(root, description)
};

struct EffectTypeToRoot {
    Rules::TutorialEffectType Type = Rules::TutorialEffectType::None;
    Handle<SceneObject> Effect;

    ORVANE_FIELDS(Type, Effect)
};

struct TutorialEffectsCurrentState {
    bool IsActive = false;
    Core::TutorialStepId CurrentStepId;
    std::optional<TutorialInteractionAreaProviderWrapper> InteractionAreaProviderWrapper;
    Ref<Rules::TutorialStepRegistry> TutorialStepRegistry;
    TutorialUIParamerters Parameters;
};

// The target's own effect objects, and the finger that shows how to use it.
class TutorialEffectsUIComponent final : public UI::UIComponent<TutorialEffectsCurrentState> {
public:
    // The finger's square, in the units of the overlay's root.
    Vector2 FingerSize() const { return effectsRoot ? effectsRoot->Size() : Vector2{}; }

private:
    void OnCreate() override { shownEffects.clear(); }
    void OnStateChanges() override;
    void OnRender() override;

    Handle<Canvas::RectTransform> effectsRoot;
    std::vector<EffectTypeToRoot> effects;

    std::vector<Handle<SceneObject>> shownEffects;
    const Rules::TutorialStepEntry* stepEntry = nullptr;

    ORVANE_FIELDS(effectsRoot, effects)
};

struct TutorialStepCurrentState {
    Core::TutorialStepId CurrentStepId;
    Handle<Canvas::UICanvas> RootCanvas;
    std::optional<TutorialInteractionAreaProviderWrapper> InteractionAreaProviderWrapper;
    StepClickedAction InteractiveAreaClickedAction;
    Ref<Rules::TutorialStepRegistry> TutorialStepRegistry;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
    Snapshot<Model::ActiveTutorialStepsState> ActiveTutorialStepsState;
};

// The step being shown: it waits for the target to be laid out, measures it, moves the highlight from the last target
// to this one and only then hands the description, the blocking and the finger their states.
class TutorialStepUIComponent final : public UI::UIComponent<TutorialStepCurrentState> {
public:
    // The names of the highlight material's properties.
    static constexpr std::string_view SelectionType = "_SelectionType";
    static constexpr std::string_view WidthHeight = "_WidthHeight";
    static constexpr std::string_view SelectionBounds = "_SelectionBounds";
    static constexpr std::string_view BorderCorners = "_BorderCorners";

    void UpdateSelectionMaterial(int selectionType, const Vector2& rootSize, const Vector2& selectionSize,
                                 const Vector2& selectionCentre, const Vector4& corners);
    // The target that the step shown now was laid out over; empty until it is.
    const Handle<Canvas::RectTransform>& LaidOutArea() const { return laidOutArea; }
    // Whether a window is open under the overlay, which hides the screens round the target's: set by the root.
    void SetWindowOpen(bool open) { isWindowOpen = open; }
    // The root that tells where the foe of a step about a fight stands.
    void SetRoot(Handle<TutorialRootUIComponent> owner) { root = std::move(owner); }

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnFrame() override;
    void UpdateComponents(bool active);
    Routine Transition();
    TutorialUIParamerters LayOut(const Rules::TutorialStepEntry& entry, const Canvas::RectTransform& area,
                                 std::vector<TutorialUIUtils::Word>& measured) const;
    void Measure(const Rules::TutorialStepEntry& entry, const Canvas::RectTransform& area,
                 std::vector<TutorialUIUtils::Word>& measured) const;
    TutorialUIParamerters LayOutOver(const Rules::TutorialStepEntry& entry, const Canvas::RectTransform& area,
                                     std::span<const TutorialUIUtils::Word> measured) const;
    // What the step's box at `layout` hides of `measured`.
    TutorialUIUtils::Cover BoxCover(const TutorialUIParamerters& layout,
                                    std::span<const TutorialUIUtils::Word> measured) const;
    // What the finger's picture at `layout` hides of `measured`, the controls as words that are kept; nothing for a
    // step without a finger.
    TutorialUIUtils::Cover FingerCover(const TutorialUIParamerters& layout,
                                       std::span<const TutorialUIUtils::Word> measured) const;
    void KeepOffNewWords();
    // What the box of a step keeps off in the world wherever it is seen, in the root's space with its centre as the
    // origin: the player's own figure with its bar, for a step about a fight the foe it asks to strike, and for one
    // about an interaction the thing the interact button offers, but not what lies wholly under a panel of an open
    // window; and, with no window open, the panels of the screens under the overlay that lie over the world, as the
    // player's own, but those on `area`. The first `own` of them are the player's figure and bar, the foe and the
    // thing offered.
    void FiguresInRoot(const Rules::TutorialStepEntry& entry, const Canvas::RectTransform& area,
                       std::vector<Rect>& figures, std::size_t* own = nullptr) const;

    Handle<UI::ViewToggler> toggler;
    Handle<Canvas::RectTransform> rootRect;
    Handle<TutorialDescriptionUIComponent> description;
    Handle<TutorialInteractiveAreaUIComponent> interactiveArea;
    Handle<TutorialEffectsUIComponent> effects;
    float transitionDuration = 0.25f;
    Handle<SceneObject> selectionRoot;
    Handle<Canvas::Image> selectionImage;

    Ref<Render::Material> material;
    bool isActive = false;
    const Rules::TutorialStepEntry* previousStepEntry = nullptr;
    const Rules::TutorialStepEntry* currentStepEntry = nullptr;
    TutorialUIParamerters previousParameters;
    TutorialUIParamerters currentParameters;
    // The step whose target `currentParameters` were laid out over, whose frame was drawn last.
    const Rules::TutorialStepEntry* laidOutEntry = nullptr;
    Routine transition;
    // Set once the shown step is laid out over its target, for the size of the root it was measured in.
    bool laidOut = false;
    Handle<Canvas::RectTransform> laidOutArea;
    // Set while the shown step is laid out again for a new size of the root.
    bool relayout = false;
    // The words of the target's screen, and of those round it, measured as the step is laid out, and again now and
    // then for the first seconds it shows.
    static constexpr float WordsCheckInterval = 0.25f;
    static constexpr float WordsSettleTime = 2;
    std::vector<TutorialUIUtils::Word> words;
    std::vector<TutorialUIUtils::Word> freshWords;
    // Room for what a measure finds on the way, kept so that measuring again allocates nothing.
    mutable std::vector<Rect> measuredFigures;
    mutable std::vector<Rect> windowPanels;
    mutable std::vector<Rect> panels;
    float laidOutAt = 0;
    float wordsMeasuredAt = 0;
    bool isWindowOpen = false;
    Handle<TutorialRootUIComponent> root;

    ORVANE_FIELDS(toggler, rootRect, description, interactiveArea, effects, transitionDuration, selectionRoot,
                  selectionImage)
};

// Whether the overlay shows the step now: its screen and notification hold, the player stands at one of its
// interactions when it names some, and has a foe in target when it asks for one.
bool IsStepShownInContext(const Rules::TutorialStepEntry& entry, Rules::ScreenType screen,
                          Rules::NotificationType notification, const Battle::InteractionTargetState* interactionTarget,
                          const Battle::PlayerAttackTargetState* attackTarget);

struct TutorialRootCurrentState {
    Snapshot<Model::ActiveTutorialStepsState> CurrentStep;
    Snapshot<Model::ScreenState> ActiveScreen;
    Snapshot<Model::NotificationState> ActiveNotification;
    Snapshot<Battle::InteractionTargetState> InteractionTarget;
    Snapshot<Battle::PlayerAttackTargetState> AttackTarget;
    Snapshot<Model::ActiveTutorialInteractionAreasState> ActiveTutorialInteractionAreas;
    // The death screen sets no screen of its own, so the overlay reads the player's life to stand aside for it.
    Snapshot<Battle::PlayerHealthState> PlayerHealth;
};

// The overlay of the tutorial: the step to show now, chosen from the store, and the target it is drawn around.
class TutorialRootUIComponent final : public UI::RootUIComponent<TutorialRootCurrentState> {
public:
    void OnStepInteractiveAreaClicked(Core::TutorialStepId stepId);
    bool IsStepSuitableForCurrentContext(const Rules::TutorialStepEntry& entry) const;
    // Whether the player lies dead in the battle that stands now, under its death screen.
    bool IsPlayerDead() const;
    // Where the player's attack target stands on the screen, while a battle tells it.
    std::optional<Rect> StepFoeOnScreen() const;
    // Where the thing that the interact button offers now is drawn on the screen, as the lever by the player; nothing
    // while none is offered or it draws nothing in front of the camera.
    std::optional<Rect> InteractionTargetOnScreen() const;

private:
    void OnCreate() override;
    void OnStateChanges() override;

    static constexpr float ProviderGraceSeconds = 0.1f;

    Need<Rules::TutorialStepRegistry> tutorialStepRegistry;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    // Every local player's logic tells it; a battle that holds more than one (a mate played on this machine) tells
    // the same target more than once.
    Optional<TutorialStepFoe, Pick::All> stepFoes;
    Handle<TutorialStepUIComponent> stepUIComponent;

    Core::TutorialStepId stepWithoutProvider;
    float missingSince = 0;
    // What the offered thing draws, looked for again when another is offered.
    mutable std::vector<Handle<Render::Renderer>> offeredDrawn;
    mutable const GroupComponent* offeredDrawnOf = nullptr;

    ORVANE_FIELDS(tutorialStepRegistry, localizationProvider, stepFoes, stepUIComponent)
};

} // namespace Orvane::Client::Tutorial
