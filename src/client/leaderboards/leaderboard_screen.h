#pragma once

#include <optional>
#include <vector>

#include "configuration/declarations.h"
#include "model/maze/maze_leaderboard_record.h"
#include "model/screens/back_trace_state.h"
#include "model/screens/screen_state.h"
#include "platform/base/time/date_time.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/declarations.h"
#include "rules/maze/maze_season_registry.h"
#include "state/declarations.h"
#include "ui/core/root_ui_component.h"
#include "ui/core/ui_component.h"

namespace Orvane::Battle {
struct ClassVisualRegistry;
struct LeaderboardVisualRegistry;
} // namespace Orvane::Battle

namespace Orvane::Core {
class ITimeProvider;
} // namespace Orvane::Core

namespace Orvane::Model {
class GlobalMapIsActive;
class IReputationRestrictionsProvider;
class IUserIdProvider;
} // namespace Orvane::Model

namespace Orvane::Rules {
struct ClassMulticlassPairRegistry;
struct ClassQuestsRestrictionRegistry;
class GoodsPackProvider;
struct ItemVisualRegistry;
class MulticlassService;
struct RankVisualRegistry;
} // namespace Orvane::Rules

namespace Orvane::Services {
class RatingProvider;
} // namespace Orvane::Services

namespace Orvane::State {
class IMetaStoreService;
struct PlayerTimeState;
} // namespace Orvane::State

namespace Orvane::Client::Maze {
class MazeLeaderboardUIComponent;
class MazeScreensContext;
} // namespace Orvane::Client::Maze

namespace Orvane::Client::Notifiers {
class ActiveNotifiersProvider;
} // namespace Orvane::Client::Notifiers

namespace Orvane::Client::Tabs {
class TabButtonUIComponent;
} // namespace Orvane::Client::Tabs

namespace Orvane::UI {
class TimerUIComponent;
class ViewToggler;
} // namespace Orvane::UI

namespace Orvane::Client::GoodsPacks {
class GoodsPackContext;
class GoodsPacksContainerUIComponent;
} // namespace Orvane::Client::GoodsPacks

namespace Orvane::Client::Leaderboards {

class LeaderboardClassFilterUIComponent;

struct LeaderboardTimerCurrentState {
    bool IsActive = false;
    Handle<Core::ITimeProvider> TimeProvider;
    DateTime EndTime;
    // Of the player's time, whose offset moves the end.
    std::uint64_t Revision = 0;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
};

struct LeaderboardTimerInternalState {
    bool InProgress = false;
};

// The time left of the season, which turns into its end the frame the season ends.
class LeaderboardTimerUIComponent final
    : public UI::UIComponent<LeaderboardTimerCurrentState, LeaderboardTimerInternalState> {
    void OnStateChanges() override;
    void OnFrame() override;
    void OnRender() override;
    bool IsInProgress() const;

    Handle<SceneObject> timerRoot;
    Handle<UI::TimerUIComponent> timer;
    Handle<UI::ViewToggler> inProgressView;
    Handle<UI::ViewToggler> endedView;

    ORVANE_FIELDS(timerRoot, timer, inProgressView, endedView)
};

struct LeaderboardHudButtonCurrentState {
    bool Equals(const LeaderboardHudButtonCurrentState&) const { return true; }
};

// Opens the leaderboard.
class LeaderboardHudButtonRootUIComponent final : public UI::RootUIComponent<LeaderboardHudButtonCurrentState> {
    void OnCreate() override;

    Need<Notifiers::ActiveNotifiersProvider> activeNotifiersProvider;
    Handle<Canvas::Button> button;
    Handle<UI::ViewToggler> viewToggler;

    ORVANE_FIELDS(activeNotifiersProvider, button, viewToggler)
};

struct LeaderboardScreenCurrentState {
    Snapshot<Model::ScreenState> ScreenState;
    Snapshot<State::PlayerClassState> PlayerClassState;
    Snapshot<State::PlayerTimeState> PlayerTimeState;
    Snapshot<State::PlayerState> PlayerState;
};

struct LeaderboardScreenInternalState {
    bool IsActive = false;
    bool IsLeaderboardActive = false;
    bool IsSeasonStarted = false;
    Core::ClassId SelectedClassId; // none: all classes
    Core::ClassId RatingClassId;   // whose board was last asked for
    DateTime EndTime;
};

// The maze's floor leaderboard of the season, over all classes or of one, with the time left of the season and the
// rewards of the places while it runs. Each opening starts on the player's current class; a board already loaded
// for that class is shown again without asking.
class LeaderboardScreenRootUIComponent final
    : public UI::RootUIComponent<LeaderboardScreenCurrentState, LeaderboardScreenInternalState>,
      public Model::IBackTraceTarget {
public:
    void Back() override;

private:
    void OnCreate() override;
    void OnDefined() override;
    void OnStateChanges() override;
    void OnRender() override;
    void SelectClass(Core::ClassId classId);
    void UpdateFilter();
    Task<> UpdateBoard(Core::ClassId classId);
    void ShowBoard(Core::ClassId classId, bool isLoading);
    void OpenPlayerCard(const Canvas::RectTransform& rect, Core::UserId userId);
    void ShowReward(const GoodsPacks::GoodsPacksContainerUIComponent& reward);

    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Services::RatingProvider> ratingProvider;
    Need<Battle::ClassVisualRegistry> classVisualRegistry;
    Need<Rules::ClassQuestsRestrictionRegistry> classQuestsRestrictionRegistry;
    Need<State::IMetaStoreService> metaStoreService;
    Need<Model::IUserIdProvider> userIdProvider;
    Need<Model::IReputationRestrictionsProvider> reputationRestrictionsProvider;
    Need<Rules::MulticlassService> multiclassService;
    Need<Core::ITimeProvider> timeProvider;
    Need<Battle::LeaderboardVisualRegistry> leaderboardVisualRegistry;
    Need<Rules::ClassMulticlassPairRegistry> classMulticlassPairRegistry;
    Need<Rules::RankVisualRegistry> rankVisualRegistry;
    Need<Rules::GoodsPackProvider> goodsPackProvider;
    Need<Configuration::ItemRegistry> itemRegistry;
    Need<Rules::ItemVisualRegistry> itemVisualRegistry;
    Optional<Model::GlobalMapIsActive> globalMapIsActive;
    Optional<GoodsPacks::GoodsPackContext> goodsPackContext; // without it, the places' rewards are not drawn

    Handle<UI::ViewToggler> viewToggler;
    Handle<Tabs::TabButtonUIComponent> mazeTab;
    Handle<UI::ViewToggler> mazeViewToggler;
    Handle<Canvas::Button> informationButton;
    Core::InformationId informationId;
    Handle<Maze::MazeLeaderboardUIComponent> leaderboard;
    Handle<LeaderboardClassFilterUIComponent> classFilter;
    Handle<Canvas::Button> goToMazeButton;
    Handle<SceneObject> goToMazeHolder;
    Handle<LeaderboardTimerUIComponent> timer;
    // Goes back, as the back key does.
    Handle<Canvas::Button> closeButton;

    Ref<Maze::MazeScreensContext> context;
    std::vector<Model::MazeLeaderboardRecord> leaderboardRecords;
    std::optional<Rules::SeasonRewardParameters> seasonRewardParameters;
    // Counts the board requests, so that an answer for an older one is dropped.
    int boardRequest = 0;
    bool isBoardFailed = false;

    ORVANE_FIELDS(localizationProvider, ratingProvider, classVisualRegistry, classQuestsRestrictionRegistry,
                  metaStoreService, userIdProvider, reputationRestrictionsProvider, multiclassService, timeProvider,
                  leaderboardVisualRegistry, classMulticlassPairRegistry, rankVisualRegistry, goodsPackProvider,
                  itemRegistry, itemVisualRegistry, globalMapIsActive, goodsPackContext, viewToggler, mazeTab,
                  mazeViewToggler, informationButton, informationId, leaderboard, classFilter, goToMazeButton,
                  goToMazeHolder, timer, closeButton)
};

} // namespace Orvane::Client::Leaderboards

ORVANE_DESCRIBED_ONCE(Orvane::Client::Leaderboards::LeaderboardTimerUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Leaderboards::LeaderboardHudButtonRootUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Leaderboards::LeaderboardScreenRootUIComponent)
