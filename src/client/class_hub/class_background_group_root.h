/*
 * Declares the class hub's background component with the snapshots it follows and the state it
 * keeps between passes. The snapshots tell which screen and class are shown and how many stat
 * points are pending; the internal state carries the outcome from OnStateChanges() to OnRender()
 * and remembers the last class and rank. Private helpers each refresh one area, while a second
 * group moves between screens and asks about unsaved points. Parts from other modules are merely
 * declared here.
 */
#pragma once

#include "battle/declarations.h"
#include "client/declarations.h"
#include "configuration/declarations.h"
#include "core/ids/ids.h"
#include "model/class_level/class_stat_upgrade_state.h"
#include "model/class_selection/class_change_state.h"
#include "model/class_selection/class_upgrades_state.h"
#include "model/dialogs/yes_no_notification.h"
#include "model/screens/back_trace_state.h"
#include "model/screens/screen_state.h"
#include "platform/animation/declarations.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/declarations.h"
#include "rules/containers/player_items_interface.h"
#include "rules/declarations.h"
#include "rules/screens/notification_type.h"
#include "rules/screens/screen_type.h"
#include "state/declarations.h"
#include "ui/core/equatable_list.h"
#include "ui/core/root_ui_component.h"
#include "ui/declarations.h"

// The hub holds its parts by handle, so that what finds it in a scene needs their classes declared only.

namespace Orvane::State {
struct ActiveNotifiersState;
struct CurrencyState;
struct PlayerClassProgressState;
} // namespace Orvane::State

namespace Orvane::Rules {
class MulticlassService;
struct ClassMulticlassPairRegistry;
struct ClassUpgradeExperienceRegistry;
class IClassRankExperienceService;
} // namespace Orvane::Rules

namespace Orvane::Client::Notifiers {
class ActiveNotifiersProvider;
class NotifierUIComponent;
} // namespace Orvane::Client::Notifiers

namespace Orvane::Client::ClassProgress {
class UnitClassTitleUIComponent;
} // namespace Orvane::Client::ClassProgress

namespace Orvane::Client::Tabs {
class TabRectUIComponent;
} // namespace Orvane::Client::Tabs

namespace Orvane::UI {
class TabsSelectionUIComponent;
class ContentPortraitPreviewUIComponent;
} // namespace Orvane::UI

namespace Orvane::Client::ClassHub {

// The component reads these and does not write them; it asks for changes by dispatching events or
// sending a request.
struct ClassBackgroundGroupCurrentState {
    Snapshot<State::PlayerClassState> PlayerClassState;
    // May be empty: it is tested before use, and without it the rank dot follows the notifiers
    // alone.
    Snapshot<State::PlayerClassProgressState> PlayerClassProgressState;
    // Its selected class tells Back() whether to return to the class change screen.
    Snapshot<Model::ClassChangeState> ClassChangeState;
    // Holds the class the hub shows, despite the likeness to ClassChangeState; an empty selection
    // makes an open hub leave.
    Snapshot<Model::ClassUpgradesState> ClassDetailsState;
    Snapshot<Model::ScreenState> ScreenState;
    // Its count of spent points decides whether the player is asked to save, and its level map is
    // what gets sent.
    Snapshot<Model::ClassStatUpgradeState> ClassStatUpgradeState;
    Snapshot<State::CurrencyState> PlayerCurrencyState;
    Snapshot<State::PlayerState> PlayerState;
    // Followed so that the tabs' dots change with the notifiers.
    Snapshot<State::ActiveNotifiersState> ActiveNotifiersState;
};

struct ClassBackgroundGroupInternalState {
    // Also serves as the previous value when a pass checks whether the hub has just opened or
    // closed.
    bool IsActive = false;
    Rules::ScreenType ActiveScreen{};
    Core::ClassId SelectedClassId; // of the last pass, for the rank-up effect
    // Means something only together with SelectedClassId. The two are written as a pair, outside
    // the edit that sets the other fields.
    int ClassRank = 0;
    // This flag and the next are never both true; they are worked out per class and applied in
    // OnRender().
    bool IsSkillTabActive = false;
    bool IsMulticlassTabActive = false;
};

// The background that the class level, rank and skill screens share: the class's title, portrait and picture, the
// balance of the currency that resets stats, and the tabs between those screens. Stat points picked and not applied
// are offered for saving before any tab but the level's, and before going back.
class ClassBackgroundGroupRootUIComponent final
    : public UI::RootUIComponent<ClassBackgroundGroupCurrentState, ClassBackgroundGroupInternalState>,
      public Model::IBackTraceTarget {
public:
    // May show the save question first, in which case the screen changes only after an answer.
    void Back() override;

    void OnRankTabClick();
    void OnLevelTabClick();
    void OnSkillsTabClick();
    void OnMulticlassTabClick();

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    // The four helpers below run in this order on a pass of an open hub with a class selected, and
    // take what they need as arguments so that they work on the same class and rank.
    void UpdateTabs(Rules::ScreenType screen);
    void UpdateClassView(Core::ClassId classId, int classRank, int classLevel);
    void UpdateNotifiers(Core::ClassId classId, int classRank);
    void PlayRankUpEffect(Core::ClassId classId, int classRank);
    void OnCurrencyClick(const UI::IInfoTooltipTarget& target);

    void ChangeScreen(Rules::ScreenType screen);
    void ChangeNotification(Rules::NotificationType type);
    // Takes the step to run next by value, so that it can be moved on into the question and
    // outlive this call.
    void ValidateStatsAndChangeScreen(Action next);
    void ShowSaveConfirmation(Action next);
    // Run only from the apply answer; it sends the pending levels, then clears them and shows a
    // message.
    void OnApplyStats();

    Need<Rules::IPlayerItems> playerItems;
    Need<Rules::IClassRankExperienceService> classRankExperienceService;
    Need<Rules::MulticlassService> multiclassService;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Notifiers::ActiveNotifiersProvider> activeNotifiersProvider;
    Need<Rules::ClassConfigRegistry> classConfigRegistry;
    Need<Battle::ClassVisualRegistry> classVisualRegistry;
    // Queried with TryGet(), as most likely not all classes have an entry; a missing one marks an
    // ordinary class.
    Need<Rules::ClassMulticlassPairRegistry> classMulticlassPairRegistry;
    Need<Battle::RoleVisualRegistry> roleVisualRegistry;
    Need<Configuration::ItemRegistry> itemRegistry;
    Need<Rules::ItemVisualRegistry> itemVisualRegistry;
    Need<Rules::ClassUpgradeExperienceRegistry> classUpgradeExperienceRegistry;
    Need<Battle::LeaderboardVisualRegistry> leaderboardVisualRegistry;
    Need<Rules::RankVisualRegistry> rankVisualRegistry;

    Handle<UI::ViewToggler> viewToggler;
    Handle<UI::TabsSelectionUIComponent> tabsSelection;
    Handle<Tabs::TabRectUIComponent> rankTab;
    Handle<Tabs::TabRectUIComponent> levelTab;
    Handle<Tabs::TabRectUIComponent> skillsTab;
    Handle<Tabs::TabRectUIComponent> multiclassTab;
    // Each section id belongs to the notifier of the same prefix below: rankScreenId to
    // rankNotifier, and so on for level, skills and multiclass. The id is used for the lookup, the
    // component shows the result.
    Core::NotifierSectionId rankScreenId;
    Core::NotifierSectionId levelScreenId;
    Core::NotifierSectionId skillsScreenId;
    Core::NotifierSectionId multiclassScreenId;
    Handle<Notifiers::NotifierUIComponent> rankNotifier;
    Handle<Notifiers::NotifierUIComponent> levelNotifier;
    Handle<Notifiers::NotifierUIComponent> skillsNotifier;
    Handle<Notifiers::NotifierUIComponent> multiclassNotifier;
    Handle<ClassProgress::UnitClassTitleUIComponent> classTitle;
    Handle<UI::ContentPortraitPreviewUIComponent> portrait;
    Handle<UI::ContentImage> backgroundIllustration;
    Handle<ShopScreens::CurrencyItemContainerUIComponent> currencyContainer;
    // Texts of the save question; the two answers are added when it is shown.
    Model::YesNoNotificationLocalizationParameters notSavedStatChangesParameters;
    Core::UILocalizationId statSavedMessageId;
    // Optional: it is tested before it is played, so a scene without the effect works too.
    Handle<Animation::ParticleSystem> upgradeParticleSystem;
    // Kept between passes and replaced only when the reset item differs.
    UI::EquatableList<Core::ItemId> currencyIds; // the one currency shown

    // Holds the injected and scene-bound members. currencyIds is left out because the component
    // fills it itself.
    ORVANE_FIELDS(playerItems, classRankExperienceService, multiclassService, localizationProvider,
                  activeNotifiersProvider, classConfigRegistry, classVisualRegistry, classMulticlassPairRegistry,
                  roleVisualRegistry, itemRegistry, itemVisualRegistry, classUpgradeExperienceRegistry,
                  leaderboardVisualRegistry, rankVisualRegistry, viewToggler, tabsSelection, rankTab, levelTab,
                  skillsTab, multiclassTab, rankScreenId, levelScreenId, skillsScreenId, multiclassScreenId,
                  rankNotifier, levelNotifier, skillsNotifier, multiclassNotifier, classTitle, portrait,
                  backgroundIllustration, currencyContainer, notSavedStatChangesParameters, statSavedMessageId,
                  upgradeParticleSystem)
};

} // namespace Orvane::Client::ClassHub

// The matching ORVANE_DESCRIBE_HERE stands in the component's source file.
ORVANE_DESCRIBED_ONCE(Orvane::Client::ClassHub::ClassBackgroundGroupRootUIComponent)
