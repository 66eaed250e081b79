/*
 * Declares the window of a season's result and the list of places inside it. The root follows the
 * notification, builds the records from the season's rewards and passes them on through the
 * container's current state. The container then decides how many rows to show and what the line
 * beneath them says. Closing goes through Back, whichever button was pressed.
 */
#pragma once

#include <vector>

#include "battle/declarations.h"
#include "client/maze/maze_leaderboard.h"
#include "client/maze/maze_screens_context.h"
#include "configuration/declarations.h"
#include "model/maze/maze_leaderboard_record.h"
#include "model/maze/maze_season_rewards_ui_state.h"
#include "model/screens/back_trace_state.h"
#include "model/screens/notification_state.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/declarations.h"
#include "rules/declarations.h"
#include "state/declarations.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/root_ui_component.h"
#include "ui/core/shared_list.h"
#include "ui/declarations.h"

namespace Orvane::State {
// Named only, since the snapshots of it below need no more here; the .cpp includes the full type.
struct MazeSeasonProgressState;
} // namespace Orvane::State

namespace Orvane::Rules {
struct ClassMulticlassPairRegistry;
class GoodsPackProvider;
} // namespace Orvane::Rules

namespace Orvane::Client::GoodsPacks {
class GoodsPackContext;
} // namespace Orvane::Client::GoodsPacks

namespace Orvane::Client::Maze {

// Filled by the root with designated initializers, so the fields have to stay in the order in
// which that call names them.
struct MazeSeasonResultPlaceContainerCurrentState {
    // Holds a record for every class in the season's rewards; the limit is applied later, by the
    // container.
    UI::SharedList<Model::MazeLeaderboardRecord> Records;
    LeaderboardDisplayOptions DisplayOptions;
    // Gives MaxRewardPlacePerPlayer, which is both the cap on the rows and the number in the
    // limit's text.
    Snapshot<State::MazeSeasonProgressState> MazeSeasonProgressState;
    // Used twice: ClassToInfo gives each row its reward, and IsLimited decides whether the line
    // beneath speaks of a limit.
    Snapshot<Model::MazeSeasonRewardsUIState> MazeSeasonRewardsUIState;
    // Must be set before the container renders, as OnRender reads its LocalizationProvider
    // unchecked.
    Ref<MazeScreensContext> Context;
};

// The places of the season's end, one row to a class, as many as a player may be rewarded for, and beneath them why
// there are none or fewer.
class MazeSeasonResultPlaceContainerUIComponent final
    : public UI::ContainerUIComponent<MazeSeasonResultPlaceContainerCurrentState, UI::None,
                                      MazeLeaderboardItemUIComponent> {
    void OnStateChanges() override;
    void OnRender() override;

    // This text takes the limit as a number, while notInRatingId is shown as it stands.
    Core::UILocalizationId rewardLimitId;
    Core::UILocalizationId notInRatingId;
    // Hidden in one case only: there are records and the rewards are not limited.
    Handle<UI::ViewToggler> additionalResult;
    Handle<Canvas::Text> additionalResultText;

    ORVANE_FIELDS(rewardLimitId, notInRatingId, additionalResult, additionalResultText)
};

// PlayerClassState is here for the rank and level in each row, which the season's rewards are not
// asked for.
struct MazeSeasonResultNotificationCurrentState {
    Snapshot<Model::NotificationState> NotificationState;
    Snapshot<State::PlayerState> PlayerState;
    Snapshot<State::PlayerClassState> PlayerClassState;
    Snapshot<Model::MazeSeasonRewardsUIState> MazeSeasonRewardsUIState;
    Snapshot<State::MazeSeasonProgressState> MazeSeasonProgressState;
};

struct MazeSeasonResultNotificationInternalState {
    // Taken from the notification on each state change and read by OnRender. While it is still
    // false at creation, OnCreate hides the view.
    bool IsActive = false;
};

// The window of a season's end: what place each class came to, how far it climbed and what it earned. Closing it marks
// the season's result as seen, and lets the tower roll back.
class MazeSeasonResultNotificationRootUIComponent final
    : public UI::RootUIComponent<MazeSeasonResultNotificationCurrentState, MazeSeasonResultNotificationInternalState>,
      public Model::IBackTraceTarget {
public:
    void Back() override;

    // Takes the rewards as an argument but reads the classes from currentState, so
    // PlayerClassState must be set before the call.
    std::vector<Model::MazeLeaderboardRecord> GetRecords(const Model::MazeSeasonRewardsUIState& state) const;

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Configuration::ItemRegistry> itemRegistry;
    Need<Rules::ItemVisualRegistry> itemVisualRegistry;
    Need<Battle::ClassVisualRegistry> classVisualRegistry;
    Need<Battle::LeaderboardVisualRegistry> leaderboardVisualRegistry;
    Need<Rules::RankVisualRegistry> rankVisualRegistry;
    Need<Rules::ClassMulticlassPairRegistry> classMulticlassPairRegistry;
    Need<Rules::GoodsPackProvider> goodsPackProvider;
    Optional<GoodsPacks::GoodsPackContext> goodsPackContext; // without it, rewards are not drawn

    Handle<UI::ViewToggler> viewToggler;
    Handle<Canvas::Button> closeButton;
    Handle<Canvas::Button> backgroundButton;
    Handle<MazeSeasonResultPlaceContainerUIComponent> placeContainer;
    // A format that takes the place counted from one; the result fills the record's PlayerName.
    Core::UILocalizationId placeTemplateId;
    // Empty until the first opening, then reused for as long as the component lives. It is made at
    // run time and so is left out of ORVANE_FIELDS.
    Ref<MazeScreensContext> context;

    ORVANE_FIELDS(localizationProvider, itemRegistry, itemVisualRegistry, classVisualRegistry,
                  leaderboardVisualRegistry, rankVisualRegistry, classMulticlassPairRegistry, goodsPackProvider,
                  goodsPackContext, viewToggler, closeButton, backgroundButton, placeContainer, placeTemplateId)
};

} // namespace Orvane::Client::Maze

// Both components are named here and again in ORVANE_DESCRIBE_HERE at the end of the .cpp; keep
// the two lists alike.
ORVANE_DESCRIBED_ONCE(Orvane::Client::Maze::MazeSeasonResultPlaceContainerUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Maze::MazeSeasonResultNotificationRootUIComponent)
