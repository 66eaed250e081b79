#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "battle/declarations.h"
#include "client/maze/maze_screens_context.h"
#include "configuration/core/currency_item.h"
#include "configuration/declarations.h"
#include "model/dialogs/yes_no_notification.h"
#include "model/maze/maze_leaderboard_record.h"
#include "model/maze/maze_runtime_state.h"
#include "model/maze/maze_season_rewards_ui_state.h"
#include "model/screens/back_trace_state.h"
#include "model/screens/screen_state.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/declarations.h"
#include "rules/declarations.h"
#include "rules/maze/maze_floor_rewards_registry.h"
#include "rules/maze/maze_registry.h"
#include "rules/maze/maze_season_registry.h"
#include "state/declarations.h"
#include "ui/core/root_ui_component.h"
#include "ui/core/shared_list.h"
#include "ui/core/ui_component.h"
#include "ui/declarations.h"

namespace Orvane::State {
struct MazeProgressState;
struct MazeSeasonProgressState;
class IMetaStoreService;
} // namespace Orvane::State

namespace Orvane::Rules {
struct ClassMulticlassPairRegistry;
struct LocationModifierRegistry;
class GoodsPackProvider;
} // namespace Orvane::Rules

namespace Orvane::Services {
class RatingProvider;
} // namespace Orvane::Services

namespace Orvane::Model {
class IUserIdProvider;
} // namespace Orvane::Model

namespace Orvane::Client::Common {
class CurrencyButtonWithAvailableCountUIComponent;
} // namespace Orvane::Client::Common

namespace Orvane::Client::GoodsPacks {
class GoodsPackElementUIComponent;
class GoodsPackContext;
} // namespace Orvane::Client::GoodsPacks

namespace Orvane::Client::Maze {

struct MazeFloor;
class MazeFloorsUIComponent;
class MazeLeaderboardUIComponent;

struct MazeEnterButtonCurrentState {
    Configuration::ItemPrice Price;
    std::uint32_t AvailableItemsCount = 0;
    bool IsFree = false;
    bool IsEnabled = false;
    Action Clicked;
    Ref<Rules::ItemVisualRegistry> ItemVisualRegistry;
};

// The fee of the selected floor against what the player holds of it. It is half clear while the floor cannot be
// entered.
class MazeEnterButtonUIComponent final : public UI::UIComponent<MazeEnterButtonCurrentState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    void OnButtonClicked();

    Handle<Common::CurrencyButtonWithAvailableCountUIComponent> button;
    Handle<Canvas::CanvasGroup> canvasGroup;

    ORVANE_FIELDS(button, canvasGroup)
};

struct MazeEntranceScreenCurrentState {
    Snapshot<Model::ScreenState> ScreenState;
    Snapshot<State::MazeProgressState> MazeProgressState;
    Snapshot<State::MazeSeasonProgressState> MazeSeasonProgressState;
    Snapshot<Model::MazeSeasonRewardsUIState> MazeSeasonRewardsUIState;
    Snapshot<State::PlayerClassState> PlayerClassState;
    Snapshot<State::PlayerState> PlayerState;
};

struct MazeEntranceScreenInternalState {
    bool IsActive = false;
    bool IsAnimated = false; // the season's roll-back plays
    std::uint16_t MaxOpenedFloorIndex = 0;
    std::uint16_t CurrentOpenedFloorIndex = 0;
    bool IsRollbackProgress = false;
    int RatingIndex = -1; // the floor of the last leaderboard asked for
    UI::SharedList<MazeFloor> VisibleFloors;
    std::uint16_t SelectedFloorIndex = 0;
};

// The tower of the maze: its floors, the selected floor's leaderboard and the way in for a fee. At a season's end it
// shows the floor that was reached until the season's result is closed, then rolls back to the floor that is left and
// tells how many floors were lost. How far up the tower goes (MazeRuntimeState) is read from the store at each pass,
// and not followed: its change alone draws nothing.
class MazeEntranceScreenRootUIComponent final
    : public UI::RootUIComponent<MazeEntranceScreenCurrentState, MazeEntranceScreenInternalState>,
      public Model::IBackTraceTarget {
public:
    static constexpr const char* PlayerInfoSource = "maze_entrance";

    void Back() override;

    // The floor that the player stands at, which a pending season's end shows as it was before the roll-back.
    std::uint16_t GetCurrentFloorIndex() const;
    std::vector<MazeFloor> CreateVisibleFloors(std::uint16_t maxFloor) const;

private:
    void OnDefined() override;
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    void UpdateFloorsComponent(bool focus);
    void UpdateEnterButton();
    Task<> UpdateLeaderboard(int floor);

    void OnFloorItemClicked(std::uint16_t index);
    void OnFloorRewardItemClicked(const GoodsPacks::GoodsPackElementUIComponent& view);
    void OnOpenAnimationCompleted();
    void OnCloseAnimationStarted();
    void OnCloseAnimationCompleted();
    void OnEnterButtonClicked();
    void ShowFeeMissing(Core::ItemId item);
    void OnOpenLeaderboardScreenButtonClicked();
    Task<> OpenProfile(const Canvas::RectTransform& rect, Core::UserId userId);

    Need<Rules::IPlayerItems> playerItems;
    Need<Rules::MazeRegistry> mazeRegistry;
    Need<Rules::MazeFloorRewardsRegistry> mazeFloorRewardsRegistry;
    Need<Rules::LocationModifierRegistry> locationModifierRegistry;
    Need<Services::RatingProvider> ratingProvider;
    Need<State::IMetaStoreService> metaStoreService;
    Need<Model::IUserIdProvider> userIdProvider;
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
    Handle<MazeLeaderboardUIComponent> leaderboard;
    Handle<MazeFloorsUIComponent> floors;
    Handle<Canvas::Button> openLeaderboardButton;
    Handle<MazeEnterButtonUIComponent> enterButton;
    Model::YesNoNotificationLocalizationParameters completeSeasonDialogue;
    Core::UILocalizationId notEnoughFeeId; // a format of one argument, the name of the fee's item

    // Cached at definition.
    std::optional<Rules::MazeEntry> mazeEntry;
    std::optional<Rules::MazeFloorRewardsEntry> mazeFloorRewardsEntry;
    std::optional<Rules::SeasonRewardParameters> seasonRewardParameters;
    std::vector<Model::MazeLeaderboardRecord> leaderboardRecords;
    Ref<MazeScreensContext> context;

    bool hasShownFloors = false; // the list has been given a floor since this group was made

    ORVANE_FIELDS(playerItems, mazeRegistry, mazeFloorRewardsRegistry, locationModifierRegistry, ratingProvider,
                  metaStoreService, userIdProvider, localizationProvider, itemRegistry, itemVisualRegistry,
                  classVisualRegistry, leaderboardVisualRegistry, rankVisualRegistry, classMulticlassPairRegistry,
                  goodsPackProvider, goodsPackContext, viewToggler, leaderboard, floors, openLeaderboardButton,
                  enterButton, completeSeasonDialogue, notEnoughFeeId)
};

} // namespace Orvane::Client::Maze

ORVANE_DESCRIBED_ONCE(Orvane::Client::Maze::MazeEntranceScreenRootUIComponent)

ORVANE_DESCRIBED_ONCE(Orvane::Client::Maze::MazeEnterButtonUIComponent)
