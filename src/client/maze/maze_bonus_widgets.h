#pragma once

#include <string>
#include <vector>

#include "battle/declarations.h"
#include "configuration/declarations.h"
#include "core/numbers/numbers_utils.h"
#include "model/maze/maze_bonus.h"
#include "model/screens/screen_state.h"
#include "platform/base/math/color.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/declarations.h"
#include "rules/declarations.h"
#include "state/declarations.h"
#include "ui/core/shared_list.h"
#include "ui/core/ui_component.h"
#include "ui/declarations.h"
#include "ui/scroll/dynamic_grid_scroll_container.h"

namespace Orvane::State {
struct ActiveNotifiersState;
struct MazeProgressState;
} // namespace Orvane::State

namespace Orvane::Rules {
struct MazeBiomVisualRegistry;
class RarityProvider;
} // namespace Orvane::Rules

namespace Orvane::Battle {
struct LocationModifierVisualRegistry;
} // namespace Orvane::Battle

namespace Orvane::Client::Notifiers {
class ActiveNotifiersProvider;
class NotifierUIComponent;
} // namespace Orvane::Client::Notifiers

namespace Orvane::UI {
class ProgressUIComponent;
} // namespace Orvane::UI

namespace Orvane::Canvas {
class GraphicEffect;
} // namespace Orvane::Canvas

namespace Orvane::Client::Maze {

// What the cells of the bonuses draw with, shared by every cell of the screen.
class MazeBonusesContext final : public Object {
public:
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
    Ref<Notifiers::ActiveNotifiersProvider> NotifiersProvider;
    Ref<Rules::RarityProvider> RarityProvider;
    Ref<Rules::MazeBiomVisualRegistry> MazeBiomVisualRegistry;
    Ref<Battle::LocationModifierVisualRegistry> LocationModifierVisualRegistry;
};

struct MazeBonusPreviewCurrentState {
    bool IsOpened = false;
    int SelectedIndex = 0;
    bool ShowNotifications = false;
    Model::MazeProgressBonusParameter MazeProgressBonusParameter;
    Callback<void(int)> OnClick;
    Snapshot<State::ActiveNotifiersState> ActiveNotifiersState;
    Ref<MazeBonusesContext> Context;
};

// A part of a cell that shows one kind of bonus only.
class BaseMazeBonusPreviewUIComponent : public UI::UIComponent<MazeBonusPreviewCurrentState> {
public:
    virtual bool IsActive() const = 0;

private:
    void OnRender() override;

    Handle<SceneObject> root;

    ORVANE_FIELDS(root)
};

// A rarity's multiplier, on the rarity's own colours.
class MazeBonusPreviewRarityChanceUIComponent final : public BaseMazeBonusPreviewUIComponent {
public:
    bool IsActive() const override;

private:
    void OnStateChanges() override;

    Handle<UI::ContentImage> background;
    Handle<Canvas::GraphicEffect> rarityColoredGradient;
    Core::NumberFormatType valueFormat = Core::NumberFormatType::PercentPlusMinus;
    Handle<Canvas::Text> valueText;

    ORVANE_FIELDS(background, rarityColoredGradient, valueFormat, valueText)
};

// A biome's picture, with the icon of the modifier that it brings.
class MazeProgressBonusBiomUnlockUIComponent final : public BaseMazeBonusPreviewUIComponent {
public:
    bool IsActive() const override;

private:
    void OnStateChanges() override;

    Handle<UI::ContentImage> illsutration;
    Handle<SceneObject> effectRoot;
    Handle<UI::ContentImage> effectIcon;

    ORVANE_FIELDS(illsutration, effectRoot, effectIcon)
};

// A milestone of the maze, or a value now: its floor, name and description, open or closed, with its red dot.
class MazeBonusPreviewUIComponent final : public UI::UIComponent<MazeBonusPreviewCurrentState>,
                                          public UI::IDynamicScrollObject {
public:
    // A biome's effect goes in front of its description, in its colour.
    static constexpr const char* EffectMask = "<line-indent=48><color=#FFB900>{0}:</color> {1}";

    float MinHeight() const override;
    float MinWidth() const override;

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    void UpdateNotification();
    void UpdateNameAndDescription();
    std::string GetBiomDescription(const Model::MazeBiomBonus& bonus);
    void AlignEffectIconToDescription();

    Handle<Canvas::RectTransform> rootRect;
    Handle<Canvas::CanvasGroup> viewCanvasGroup;
    Handle<SceneObject> openedIndicator;
    Handle<SceneObject> closedIndicator;
    Handle<SceneObject> selectionIndicator;
    std::vector<Handle<Canvas::GraphicEffect>> closedEffects;
    std::vector<Handle<BaseMazeBonusPreviewUIComponent>> mazeProgressBonuses;
    Handle<Canvas::Text> floorNumberText;
    Color closedFloorNumberColor{0.55f, 0.53f, 0.6f, 1};
    Color openedFloorNumberColor{0.94f, 0.72f, 0.29f, 1};
    Handle<Canvas::Text> nameText;
    Handle<Canvas::Text> descriptionText;
    Handle<SceneObject> effectRoot;
    Handle<Canvas::RectTransform> effectIconRect;
    Handle<UI::ContentImage> effectIcon;
    float effectIconOffset = 6;
    Handle<Canvas::Button> button;
    Handle<Notifiers::NotifierUIComponent> notifier;

    ORVANE_FIELDS(rootRect, viewCanvasGroup, openedIndicator, closedIndicator, selectionIndicator, closedEffects,
                  mazeProgressBonuses, floorNumberText, closedFloorNumberColor, openedFloorNumberColor, nameText,
                  descriptionText, effectRoot, effectIconRect, effectIcon, effectIconOffset, button, notifier)
};

struct MazeBonusesContainerCurrentState {
    bool ForceFocus = false;
    int SelectedIndex = 0;
    bool ShowNotifications = false;
    UI::SharedList<Model::MazeProgressBonusParameter> MazeProgressBonusParameters;
    Callback<void(int)> OnClick;
    Snapshot<State::MazeProgressState> MazeProgressState;
    Snapshot<Model::ScreenState> ScreenState;
    Snapshot<State::ActiveNotifiersState> ActiveNotifiersState;
    Ref<MazeBonusesContext> Context;
};

// A scrolling grid of bonuses, brought to the first that the player has not reached yet when asked.
class MazeBonusesContainerUIComponent final
    : public UI::DynamicGridScrollContainerUIComponent<MazeBonusesContainerCurrentState, UI::None,
                                                       MazeBonusPreviewUIComponent> {
    void OnStateChanges() override;
    void UpdateView(int index, MazeBonusPreviewUIComponent& view) override;
};

struct MazeBonusSelectedPreviewCurrentState {
    int SelectedIndex = -1;
    UI::SharedList<Model::MazeProgressBonusParameter> CurrentParameters;
    Snapshot<State::MazeProgressState> MazeProgressState;
    Snapshot<State::ActiveNotifiersState> ActiveNotifiersState;
    Ref<MazeBonusesContext> Context;
};

// The bonus now that the player has picked, told at length.
class MazeBonusSelectedPreviewUIComponent final : public UI::UIComponent<MazeBonusSelectedPreviewCurrentState> {
    void OnStateChanges() override;

    Handle<SceneObject> activeRoot;
    Handle<SceneObject> inactiveRoot;
    Handle<MazeBonusPreviewUIComponent> selectedBonus;

    ORVANE_FIELDS(activeRoot, inactiveRoot, selectedBonus)
};

struct MazeProgressCurrentState {
    int MaxBonusFloorIndex = 0; // carried, not drawn
    UI::SharedList<Model::MazeProgressBonusParameter> DeltaParameters;
    Snapshot<State::MazeProgressState> MazeProgressState;
    Snapshot<State::PlayerState> PlayerState;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
};

// How far the player stands between two milestones, and how many floors are left to the next.
class MazeProgressUIComponent final : public UI::UIComponent<MazeProgressCurrentState> {
public:
    // 0 at the first milestone, 1 at the last, in even steps between milestones and linear in floors within a step.
    static float Progress(std::span<const Model::MazeProgressBonusParameter> milestones, int opened, int& next);

private:
    void OnStateChanges() override;

    Handle<UI::ProgressUIComponent> progressUIComponent;
    Handle<Canvas::Text> nextBonusText;
    Core::UILocalizationId nextBonusMaskId;

    ORVANE_FIELDS(progressUIComponent, nextBonusText, nextBonusMaskId)
};

} // namespace Orvane::Client::Maze

ORVANE_DESCRIBED_ONCE(Orvane::Client::Maze::MazeBonusPreviewRarityChanceUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Maze::MazeProgressBonusBiomUnlockUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Maze::MazeBonusPreviewUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Maze::MazeBonusesContainerUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Maze::MazeBonusSelectedPreviewUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Maze::MazeProgressUIComponent)
