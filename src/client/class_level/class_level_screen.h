/*
 * Declares the components of the class level screen and the state each one is given. Data goes
 * down: the root fills the current state of the preview and the details panel, and the panel fills
 * that of the level, stats and buttons. Clicks go up the same way through callbacks stored in
 * those states, and of the components declared here only the root acts on the store or sends
 * requests. Levels being added live in the shared ClassStatUpgradeState, not in a component, so
 * all parts see the same pending change.
 */
#pragma once

#include "client/class_level/class_level_screen_registries.h"
#include "client/class_level/class_parameters_preview.h"
#include "client/class_level/stat_allocation.h"
#include "core/declarations.h"
#include "model/declarations.h"
#include "model/dialogs/yes_no_notification.h"
#include "platform/canvas/declarations.h"
#include "state/declarations.h"
#include "ui/core/root_ui_component.h"
#include "ui/declarations.h"

namespace Orvane::Model {
// Declared only, since this header just names the type inside a Snapshot; the source file includes
// the definition.
struct ClassUpgradesState;
}

namespace Orvane::State {
struct PlayerClassProgressState;
struct PlayerClassStatsState;
struct PlayerInventoryState;
struct PlayerState;
} // namespace Orvane::State

namespace Orvane::Client::Common {
class CurrencyButtonUIComponent;
}

namespace Orvane::Client::ClassLevel {

using RectClick = Callback<void(Canvas::RectTransform&)>;

// Filled by ClassLevelDetailsUIComponent. If the class state, the progress or the registries are
// missing, the component keeps its last values.
struct ClassLevelExperienceCurrentState {
    Core::ClassId SelectedClassId;
    Snapshot<State::PlayerClassState> PlayerClassState;
    Snapshot<State::PlayerClassProgressState> PlayerClassProgressState;
    Snapshot<State::PlayerState> PlayerState;
    Ref<ClassLevelScreenRegistries> Registries;
};

struct ClassLevelExperienceInternalState {
    // A whole number cut down from the exact share, so 99.75 is kept as 99.
    int ExperiencePercent = 0;
};

// The experience toward the class's next level, as a bar and a percentage; full at the highest level.
class ClassLevelExperienceUIComponent final
    : public UI::UIComponent<ClassLevelExperienceCurrentState, ClassLevelExperienceInternalState> {
    void OnStateChanges() override;
    void OnRender() override;

    Handle<Canvas::Text> experiencePercentText;
    Handle<UI::ProgressUIComponent> experienceProgress;

    ORVANE_FIELDS(experiencePercentText, experienceProgress)
};

// Filled by ClassLevelUpgradeDetailsUIComponent, which has already checked the class state and the
// registries but not the time provider or the progress.
struct ClassLevelDetailsCurrentState {
    Core::ClassId SelectedClassId;
    // Free points after the pending levels are taken into account, computed by the parent.
    int AvailableStatPoints = 0;
    // Needed only to tell whether the experience premium is running; without it the mark stays
    // hidden.
    Handle<Core::ITimeProvider> TimeProvider;
    RectClick OnInfoClick;
    Snapshot<State::PlayerClassState> PlayerClassState;
    Snapshot<State::PlayerClassProgressState> PlayerClassProgressState;
    Snapshot<State::PlayerState> PlayerState;
    Ref<ClassLevelScreenRegistries> Registries;
};

struct ClassLevelDetailsInternalState {
    int ClassLevel = 0;
};

// The class's level, its free stat points and the mark of the experience premium.
class ClassLevelDetailsUIComponent final
    : public UI::UIComponent<ClassLevelDetailsCurrentState, ClassLevelDetailsInternalState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    // Passed to the info callback as the place the tooltip belongs to.
    Handle<Canvas::RectTransform> rootRect;
    Handle<Canvas::Text> levelText;
    Handle<Canvas::Text> availableStatPointsText;
    Handle<ClassLevelExperienceUIComponent> experienceProgress;
    Handle<SceneObject> classExperiencePremiumIndicator;
    Handle<Canvas::Button> infoButton;

    ORVANE_FIELDS(rootRect, levelText, availableStatPointsText, experienceProgress, classExperiencePremiumIndicator,
                  infoButton)
};

struct ClassStatUpgradeButtonsCurrentState {
    Core::ClassId SelectedClassId;
    // These three are called without a test when a button is clicked, so whoever fills this state
    // has to set them.
    Action OnApplyClick;
    Action OnCancelClick;
    Action OnResetClick;
    // Decides which of the two button groups is visible: a value of 1 or more in StatPointsSpend
    // shows saving, anything less shows the reset.
    Snapshot<Model::ClassStatUpgradeState> ClassStatUpgradeState;
    Snapshot<State::PlayerClassStatsState> PlayerClassStatsState;
    Snapshot<State::CurrencyState> CurrencyState;
    Ref<ClassLevelScreenRegistries> Registries;
};

// Below the stats: the paid reset while nothing is pending, else saving or dropping the pending levels.
class ClassStatUpgradeButtonsUIComponent final : public UI::UIComponent<ClassStatUpgradeButtonsCurrentState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    // This root and saveRoot exclude each other; OnRender switches both together.
    Handle<SceneObject> resetRoot;
    Handle<SceneObject> saveRoot;
    Handle<Common::CurrencyButtonUIComponent> resetProgressButton;
    Handle<Canvas::Button> applyButton;
    Handle<Canvas::Button> cancelButton;

    ORVANE_FIELDS(resetRoot, saveRoot, resetProgressButton, applyButton, cancelButton)
};

// The union of what the three children need. This component reads only the part required for
// counting the free points and hands on the rest.
struct ClassLevelUpgradeDetailsCurrentState {
    Core::ClassId SelectedClassId;
    Handle<Core::ITimeProvider> TimeProvider;
    StatInfoClick OnInfoClick;
    StatAddClick OnAddClick;
    RectClick OnLevelInfoClick;
    Action OnApplyClick;
    Action OnCancelClick;
    Action OnResetClick;
    Snapshot<Model::ClassStatUpgradeState> ClassStatUpgradeState;
    Snapshot<State::PlayerClassStatsState> PlayerClassStatsState;
    Snapshot<State::PlayerClassState> PlayerClassState;
    Snapshot<State::PlayerInventoryState> PlayerInventoryState;
    Snapshot<State::CurrencyState> CurrencyState;
    Snapshot<State::PlayerClassProgressState> PlayerClassProgressState;
    Snapshot<State::PlayerState> PlayerState;
    Ref<ClassLevelScreenRegistries> Registries;
};

// The right side of the screen: the level, the stats and the buttons. It draws nothing itself.
class ClassLevelUpgradeDetailsUIComponent final : public UI::UIComponent<ClassLevelUpgradeDetailsCurrentState> {
    void OnStateChanges() override;
    // The click methods below only relay to the callbacks in the current state. They exist so that
    // the children can hold a stable target while the callbacks above them are replaced by
    // updates.
    void OnInfoClick(const Tooltips::ClassStatInfo& info);
    void OnAddClick(Core::StatId statId, Canvas::RectTransform& rect);
    void OnLevelInfoClick(Canvas::RectTransform& rect);
    void OnApplyClick();
    void OnCancelClick();
    void OnResetClick();

    Handle<ClassLevelDetailsUIComponent> levelDetails;
    Handle<ClassStatUpgradeElementsContainerUIComponent> statsContainer;
    Handle<ClassStatUpgradeButtonsUIComponent> buttons;

    ORVANE_FIELDS(levelDetails, statsContainer, buttons)
};

// The root dereferences the screen state on each update, and the chosen class while its screen is
// active, both without a test, so these snapshots must be set before it runs.
struct ClassLevelUpgradeCurrentState {
    Snapshot<Model::ScreenState> ScreenState;
    Snapshot<Model::ClassStatUpgradeState> ClassStatUpgradeState;
    Snapshot<State::PlayerState> PlayerState;
    Snapshot<State::PlayerInventoryState> PlayerInventoryState;
    Snapshot<State::PlayerClassStatsState> PlayerClassStatsState;
    Snapshot<State::PlayerClassState> PlayerClassState;
    Snapshot<Model::ClassUpgradesState> ClassUpgradesState;
    Snapshot<Model::PlayerInGameState> PlayerInGame;
    Snapshot<State::CurrencyState> CurrencyState;
    Snapshot<State::PlayerClassProgressState> PlayerClassProgressState;
};

struct ClassLevelUpgradeInternalState {
    // Whether the screen was shown at the last completed update. Comparing it with the active
    // screen reveals opening and closing, which is when pending levels are dropped.
    bool IsActive = false;
    // Points into the class registry and is not owned, so the registry entry has to outlive it. It
    // is null until the screen has been updated with a class, and is set together with ClassId.
    const Rules::ClassEntry* ClassEntry = nullptr;
    Core::ClassId ClassId;
};

// The class level screen of the class chosen on the class screens: the level, the stat points, the six stats with the
// price of their next level and a preview of the parameters. Levels added stay pending until they are saved, and
// opening or leaving the screen drops them; with nothing pending it offers the paid reset of all stats.
class ClassLevelUpgradeRootUIComponent final
    : public UI::RootUIComponent<ClassLevelUpgradeCurrentState, ClassLevelUpgradeInternalState> {
public:
    // The rect is where a refusal is shown, if the class is at its maximum or the points do not
    // suffice; on success it is not used.
    void OnAddStatClick(Core::StatId statId, Canvas::RectTransform& messageRect);
    void OnApplyClick();
    void OnCancelClick();
    void OnResetClick();

private:
    void OnStateChanges() override;
    void OnRender() override;
    void OnStatInfoClick(const Tooltips::ClassStatInfo& info);
    void OnLevelInfoClick(Canvas::RectTransform& rect);
    void OnParameterClick(Ref<Tooltips::UnitParameterTooltipInfo> info, Canvas::RectTransform& rect);
    // Callbacks of the confirmation dialog that OnResetClick opens; exactly one kind of event is
    // sent by each.
    void OnResetRequest();
    void OnResetCanceled();
    void OnShowTextPopup(Core::UILocalizationId id, Canvas::RectTransform& rect);
    void ShowMessage(Core::UILocalizationId id);

    // Passed down to the children as a handle, so they need no injection of their own for the
    // time.
    Need<Core::ITimeProvider> timeProvider;
    Need<ClassLevelScreenRegistries> registries;

    Handle<UI::ViewToggler> viewToggler;
    Handle<ClassLevelUpgradeParametersUIComponent> upgradeParameters;
    Handle<ClassLevelUpgradeDetailsUIComponent> upgradeDetails;
    // The first two are shown at the clicked control, the next two at the bottom of the screen.
    Core::UILocalizationId notEnoughSPMessageId;
    Core::UILocalizationId maxStatLevelMessageId;
    Core::UILocalizationId statSavedMessageId;
    Core::UILocalizationId nothingToResetMessageId;
    // Holds the dialog's texts by id; OnResetClick combines them with the callbacks and the
    // current price each time it opens the dialog.
    Model::YesNoNotificationLocalizationParameters confirmResetNotification;

    ORVANE_FIELDS(timeProvider, registries, viewToggler, upgradeParameters, upgradeDetails, notEnoughSPMessageId,
                  maxStatLevelMessageId, statSavedMessageId, nothingToResetMessageId, confirmResetNotification)
    ORVANE_METHODS(OnApplyClick, OnCancelClick, OnResetClick)
};

} // namespace Orvane::Client::ClassLevel
