/*
 * Declares the amount selection window and the window shown after a level upgrade, with the
 * counter and details parts that the second one uses. Each root component receives snapshots of
 * the shared state and keeps its own internal state, in which IsActive remembers whether the
 * window was open at the last state change. Control in the result window runs from the root to
 * ItemLevelTextAnimator and back through OnCompleted. NumberCounterTextUIComponent draws the
 * digits for the animator, which uses three of them to make one number appear to roll into the
 * next.
 */
#pragma once

#include "client/item_leveling/item_change_registries.h"
#include "client/item_leveling/level_parameter_rows.h"
#include "client/item_widgets/item_preview_registries.h"
#include "model/declarations.h"
#include "model/item_upgrades/item_level_notification_states.h"
#include "model/item_upgrades/item_level_upgrade_state.h"
#include "model/item_upgrades/item_upgrade_events.h"
#include "model/screens/back_trace_state.h"
#include "platform/animation/declarations.h"
#include "platform/base/math/curve.h"
#include "platform/scene/routine.h"
#include "rules/exchange/config/item_donation_registries.h"
#include "rules/items/item_leveling_registry.h"
#include "state/declarations.h"
#include "ui/core/root_ui_component.h"
#include "ui/core/ui_component.h"
#include "ui/declarations.h"

namespace Orvane::Model {
struct SelectedNpcShopState;
}
namespace Orvane::UI {
class SliderUIComponent;
}
namespace Orvane::Client::Tooltips {
class ItemInfoTooltipParametersContainerUIComponent;
}
namespace Orvane::Client::ItemWidgets {
class ItemPreviewUIComponent;
}

namespace Orvane::Client::ItemLeveling {

class ItemLevelUpgradeProgressUIComponent;

struct ItemTypedLevelUpgradeSelectionNotificationCurrentState {
    Snapshot<Model::SelectedNpcShopState> SelectedShopState;
    Snapshot<Model::ItemLevelUpgradeState> ItemTypedRankUpgradeState;
    Snapshot<Model::ItemLevelUpgradeSelectionNotificationState> SelectionNotificationState;
    Snapshot<Model::NotificationState> NotificationState;
    Snapshot<State::PlayerState> PlayerState;
};

// Filled by Initialise when the window opens, and after that changed only in SelectedAmount, by
// the slider, and in IsActive.
struct ItemTypedLevelUpgradeSelectionNotificationInternalState {
    bool IsActive = false;
    // The whole stack on offer; its Count stays that of the stack and not the chosen amount.
    State::Item SelectedItem;
    // A copy taken at opening, without the experience of any donor.
    State::Item TargetItem;
    int SelectedAmount = 0;
    // The smaller of the stack size and the units needed for the highest level. It is 0 when one
    // unit is worth nothing or the target cannot be leveled.
    int MaxSelectedItemsCount = 0;
    // Keeps the default id when the item has no visual entry, which OnRender shows as an empty
    // name.
    Core::UILocalizationId NameStringId;
    // The value of one unit, not of the stack.
    int ItemLevelDonationExperience = 0;
    // The gain from the donors in the upgrade state, the base to which the selected units are
    // added.
    Model::ItemLevelAndExperienceDelta CurrentDelta;
};

// How many units of a stack to give: by default just enough for the next level, at most enough for the highest.
class ItemTypedLevelUpgradeSelectionNotificationRootUIComponent final
    : public UI::RootUIComponent<ItemTypedLevelUpgradeSelectionNotificationCurrentState,
                                 ItemTypedLevelUpgradeSelectionNotificationInternalState>,
      public Model::IBackTraceTarget {
public:
    // Closes by dispatching an event; the window hides when the changed state comes back to
    // OnStateChanges.
    void Back() override;
    void OnApply();
    void OnSliderChange(int value);

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    // Has to run before the first UpdateView, which reads the limits and items it stores.
    void Initialise();
    void UpdateView();

    Need<Configuration::ItemRegistry> itemRegistry;
    Need<Rules::ItemVisualRegistry> itemVisualRegistry;
    Need<Rules::ItemLevelingRegistry> itemLevelingRegistry;
    Need<Rules::ItemLevelPresetRegistry> itemLevelPresetRegistry;
    Need<Rules::ItemDonationRegistry> itemDonationRegistry;
    Need<Rules::ItemLevelDonationPresetRegistry> itemLevelDonationPresetRegistry;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<ItemWidgets::ItemPreviewRegistries> previews;

    Handle<UI::ViewToggler> viewToggler;
    Handle<ItemLevelUpgradeProgressUIComponent> progressComponent;
    Handle<Canvas::Text> nameText;
    Handle<Canvas::Text> countText;
    Handle<Canvas::Text> currentLevelText;
    Handle<Canvas::Text> nextLevelText;
    Handle<ItemWidgets::ItemPreviewUIComponent> itemPreview;
    Handle<UI::SliderUIComponent> slider;
    Handle<Canvas::Button> closeButton;
    Handle<Canvas::Button> backgroundButton;
    Handle<Canvas::Button> applyButton;

    ORVANE_FIELDS(itemRegistry, itemVisualRegistry, itemLevelingRegistry, itemLevelPresetRegistry, itemDonationRegistry,
                  itemLevelDonationPresetRegistry, localizationProvider, previews, viewToggler, progressComponent,
                  nameText, countText, currentLevelText, nextLevelText, itemPreview, slider, closeButton,
                  backgroundButton, applyButton)
    ORVANE_METHODS(Back, OnApply)
};

// Names the digits that a text shows: Ones and Tenth leave out the other digit, Full shows both. A
// number below 10 is shown whole in all three cases.
enum class NumberCounterChangeType { Full, Ones, Tenth };
ORVANE_ENUM(NumberCounterChangeType, Full, Ones, Tenth)

struct NumberCounterTextCurrentState {
    NumberCounterChangeType ChangeType{};
    int Value = 0;
};

// A number of up to two digits, of which one or both may move.
class NumberCounterTextUIComponent final : public UI::UIComponent<NumberCounterTextCurrentState> {
    void OnRender() override;

    Handle<Canvas::Text> tenthText;
    Handle<Canvas::Text> onesText;
    Handle<Canvas::Text> fullText;

    ORVANE_FIELDS(tenthText, onesText, fullText)
};

// The ranks count from zero: StartRank 3 and EndRank 5 show the levels 4 to 6.
struct ItemLevelTextAnimatorCurrentState {
    int StartRank = 0;
    int EndRank = 0;
    // Called when the count has run to its end. Play calls it without a check, so it has to be set
    // before the first run.
    Action OnCompleted;
};

// Counts the shown level up from the old one to the new, a step of its timeline for each level.
class ItemLevelTextAnimator final : public UI::UIComponent<ItemLevelTextAnimatorCurrentState> {
public:
    // Returns the running count as a routine, which the caller keeps so that it can stop the count
    // before starting another.
    Routine Play();

private:
    // Takes a level as displayed, one above the rank, and prepares the step from it to the next.
    void ShowLevel(int shown);

    // Optional. It covers the movement of one level and is run through again for each level of the
    // count.
    Handle<Animation::TimelinePlayer> progressLevelTimeline;
    // Maps the elapsed share of the preview to the share of levels passed, so it shapes the pace
    // of the whole count and not of a single level.
    Curve animationCurve;
    // Seconds for the whole count however many levels it spans, so a larger rise runs faster.
    float levelPreviewDuration = 1;
    float startDelay = 0;
    // The tens digit that stands still while the ones move; hidden below 10 and when the tens
    // change as well.
    Handle<NumberCounterTextUIComponent> currentLevelText;
    Handle<NumberCounterTextUIComponent> nextLevelText;
    // Holds the level being left, and nextLevelText the one after it.
    Handle<NumberCounterTextUIComponent> previousLevelText;

    ORVANE_FIELDS(progressLevelTimeline, animationCurve, levelPreviewDuration, startDelay, currentLevelText,
                  nextLevelText, previousLevelText)
};

struct ItemLevelUpgradeNotificationDetailsCurrentState {
    Snapshot<Model::ItemLevelUpgradeNotificationState> NotificationState;
    Snapshot<State::PlayerClassState> PlayerClassState;
    Ref<ItemWidgets::ItemPreviewRegistries> Previews;
    Ref<ItemChangeRegistries> Changes;
};

// The raised item, its name, and what its parameters and stats became.
class ItemLevelUpgradeNotificationDetailsUIComponent final
    : public UI::UIComponent<ItemLevelUpgradeNotificationDetailsCurrentState> {
    void OnStateChanges() override;

    Handle<ItemWidgets::ItemPreviewUIComponent> itemPreview;
    Handle<Canvas::Text> itemNameText;
    Handle<SceneObject> parameterChangesRoot;
    Handle<ItemLevelUpgradeParameterElementsContainerUIComponent> parameterChanges;
    Handle<SceneObject> statChangesRoot;
    Handle<ItemLevelUpgradeParameterElementsContainerUIComponent> statChanges;
    Handle<SceneObject> parametersRoot;
    Handle<Tooltips::ItemInfoTooltipParametersContainerUIComponent> parametersContainer;
    // Grows by one with each state change, so that equal ids and levels do not pass for the same
    // rows.
    std::int64_t rowsRevision = 0;

    ORVANE_FIELDS(itemPreview, itemNameText, parameterChangesRoot, parameterChanges, statChangesRoot, statChanges,
                  parametersRoot, parametersContainer)
};

struct ItemLevelUpgradeNotificationCurrentState {
    Snapshot<Model::NotificationState> NotificationState;
    Snapshot<Model::ItemLevelUpgradeNotificationState> ItemLevelUpgradeNotificationState;
    Snapshot<State::PlayerClassState> PlayerClassState;
};

struct ItemLevelUpgradeNotificationInternalState {
    bool IsActive = false;
    // Blocks Back while true. Set when the window opens and cleared by CompleteAnimation.
    bool IsAnimating = false;
};

// The window after a level upgrade. It cannot be closed while the level counts up.
class ItemLevelUpgradeNotificationRootUIComponent final
    : public UI::RootUIComponent<ItemLevelUpgradeNotificationCurrentState, ItemLevelUpgradeNotificationInternalState>,
      public Model::IBackTraceTarget {
public:
    void Back() override;
    // Bound to the animator's OnCompleted; it plays the closing timeline, if there is one, and
    // lets Back work.
    void CompleteAnimation();
    bool IsAnimating() const { return internalState.IsAnimating; }

private:
    void OnCreate() override;
    void OnEnabled() override;
    void OnStateChanges() override;
    void OnRender() override;

    // Restarts the count from the beginning, ending a run still in progress.
    void ShowPreview();

    Need<ItemWidgets::ItemPreviewRegistries> previews;
    Need<ItemChangeRegistries> changes;

    Handle<UI::ViewToggler> viewToggler;
    Handle<ItemLevelUpgradeNotificationDetailsUIComponent> details;
    Handle<Animation::TimelinePlayer> finalLevelTimeline;
    Handle<ItemLevelTextAnimator> itemLevelTextAnimator;
    Handle<Canvas::Button> closeButton;
    // The current run of the animator, held so that ShowPreview can stop it.
    Routine preview;

    ORVANE_FIELDS(previews, changes, viewToggler, details, finalLevelTimeline, itemLevelTextAnimator, closeButton)
    ORVANE_METHODS(Back)
};

} // namespace Orvane::Client::ItemLeveling
