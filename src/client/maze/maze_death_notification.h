#pragma once

#include <cstdint>

#include "client/death/death_notification_types.h"
#include "configuration/declarations.h"
#include "core/container/injected.h"
#include "core/time/time_provider_interface.h"
#include "model/dialogs/yes_no_notification.h"
#include "model/maze/maze_floor_data.h"
#include "platform/base/math/color.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/declarations.h"
#include "rules/maze/maze_registry.h"
#include "ui/core/root_ui_component.h"
#include "ui/core/ui_component.h"
#include "ui/declarations.h"

namespace Orvane::Battle {
class IBattleNetworkRequestService;
class MazeFloorTimerState;
class PlayerHealthState;
} // namespace Orvane::Battle

namespace Orvane::Model {
struct PlayerInGameState;
} // namespace Orvane::Model

namespace Orvane::State {
struct CurrencyState;
struct PlayerInventoryState;
struct PlayerLocationState;
struct PlayerResurrectionState;
struct PlayerState;
} // namespace Orvane::State

namespace Orvane::Rules {
class IMazeLocationsService;
struct ItemVisualRegistry;
struct ShopOfferCurrencyConfigRegistry;
} // namespace Orvane::Rules

namespace Orvane::Client::Common {
class CurrencyButtonUIComponent;
} // namespace Orvane::Client::Common

namespace Orvane::Client::LifeCycle {
class RespawnService;
} // namespace Orvane::Client::LifeCycle

namespace Orvane::Core {
class NoServer;
} // namespace Orvane::Core

namespace Orvane::Client::Maze {

struct DeadNotificationFirstStageMazeCurrentState {
    bool IsActive = false;
    const LifeCycle::PlayerResurrectionEntry* PlayerResurrectionConfig = nullptr;
    Rules::MazeTimerParameters MazeTimerParameters;
    Action OnFreeRespawn;
    Action OnPaidRespawn;
    Action OnGiveUp;
    Action OnExit;
    Snapshot<State::PlayerResurrectionState> PlayerResurrectionState;
    Snapshot<State::PlayerInventoryState> PlayerInventoryState;
    Snapshot<Battle::MazeFloorTimerState> MazeFloorTimerState;
    Snapshot<State::CurrencyState> CurrencyState;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
    Ref<Rules::ItemVisualRegistry> ItemVisualRegistry;
    Ref<Rules::ShopOfferCurrencyConfigRegistry> ShopOfferCurrencyConfigRegistry;
    Handle<Core::ITimeProvider> TimeProvider;
};

struct DeadNotificationFirstStageMazeInternalState {
    float TimeCostSeconds = 0;
    bool IsResurrectAvailable = false;
    std::uint16_t ResurrectionLimit = 0;
};

// The ways on after a death on a maze floor: rise for floor time, rise for a token or its price, give up the floor
// after a confirmation, or leave it at once.
class DeadNotificationFirstStageMazeUIComponent final
    : public UI::UIComponent<DeadNotificationFirstStageMazeCurrentState, DeadNotificationFirstStageMazeInternalState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<SceneObject> activeRoot;
    Handle<SceneObject> inactiveRoot;
    Color availableResurrectTextColor{0.5f, 0.84f, 0.35f, 1};
    Color unavailableResurrectTextColor{0.94f, 0.4f, 0.31f, 1};
    Core::UILocalizationId giveUpMaskId;
    Handle<Canvas::Text> giveUpText;
    Core::UILocalizationId timerCostLocalizationId;
    Core::UILocalizationId timerEndedLocalizationId;
    Handle<Canvas::Text> timerCostText;
    Handle<Common::CurrencyButtonUIComponent> currencyButton;
    Handle<Canvas::Button> freeButton;
    Handle<Canvas::Button> giveUpButton;
    Handle<Canvas::Button> exitButton;

    ORVANE_FIELDS(activeRoot, inactiveRoot, availableResurrectTextColor, unavailableResurrectTextColor, giveUpMaskId,
                  giveUpText, timerCostLocalizationId, timerEndedLocalizationId, timerCostText, currencyButton,
                  freeButton, giveUpButton, exitButton)
};

struct DeadNotificationMazeRootCurrentState {
    Snapshot<State::PlayerState> PlayerState;
    Snapshot<Battle::PlayerHealthState> PlayerHealthState;
    Snapshot<Model::PlayerInGameState> PlayerInGameState;
    Snapshot<State::PlayerLocationState> PlayerLocationState;
    Snapshot<State::PlayerResurrectionState> PlayerResurrectionState;
    Snapshot<State::PlayerInventoryState> PlayerInventoryState;
    Snapshot<Battle::MazeFloorTimerState> MazeFloorTimerState;
    Snapshot<State::CurrencyState> CurrencyState;
};

struct DeadNotificationMazeRootInternalState {
    bool IsActive = false;
    bool IsPlayerDeadInMaze = false;
    // The floor was given up during this death: its result is shown, and nothing is left to rise for.
    bool HasGivenUp = false;
    int LastClickFrame = -1000;
    LifeCycle::DeathNotificationVisibleState VisibleState = LifeCycle::DeathNotificationVisibleState::FirstStage;
};

// The death notification of the maze. It shows only in a maze location; a death with no resurrection left gives the
// floor up at once instead. Once the floor is given up it stays hidden for the rest of that death, so that it neither
// covers the floor's result nor offers to rise on a floor that is over.
class DeadNotificationMazeRootUIComponent final
    : public UI::RootUIComponent<DeadNotificationMazeRootCurrentState, DeadNotificationMazeRootInternalState> {
public:
    void OnMazeFreeRespawn();
    void OnMazePaidRespawn();
    void OnGiveUp();
    void OnExitFromMaze();

private:
    void OnCreate() override;
    void OnDefined() override;
    void OnStateChanges() override;
    void OnRender() override;
    void OnEnabled() override { ScheduleRender(); }
    bool IsDoubleClick();
    const Rules::MazeTimerParameters& TimerParameters() const;

    Need<Rules::IMazeLocationsService> mazeLocationsService;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<LifeCycle::PlayerResurrectionConfigRegistry> playerResurrectionConfigRegistry;
    Need<Rules::MazeRegistry> mazeRegistry;
    Need<LifeCycle::RespawnService> respawnService;
    Need<Rules::ItemVisualRegistry> itemVisualRegistry;
    Need<Rules::ShopOfferCurrencyConfigRegistry> shopOfferCurrencyConfigRegistry;
    Need<Core::ITimeProvider> timeProvider;
    Optional<Model::MazeFloorData> mazeFloorData;
    Optional<Battle::IBattleNetworkRequestService> battleNetworkRequestService;
    Optional<Core::NoServer> noServer;

    Handle<UI::ViewToggler> viewToggler;
    Handle<DeadNotificationFirstStageMazeUIComponent> firstStage;
    Model::YesNoNotificationLocalizationParameters exitParameters;
    Model::YesNoNotificationParameters exitNotificationParameters;
    const LifeCycle::PlayerResurrectionEntry* resurrectionEntry = nullptr;
    const Rules::MazeEntry* mazeEntry = nullptr;

    ORVANE_FIELDS(mazeLocationsService, localizationProvider, playerResurrectionConfigRegistry, mazeRegistry,
                  respawnService, itemVisualRegistry, shopOfferCurrencyConfigRegistry, timeProvider, mazeFloorData,
                  battleNetworkRequestService, noServer, viewToggler, firstStage, exitParameters)
};

} // namespace Orvane::Client::Maze

ORVANE_DESCRIBED_ONCE(Orvane::Client::Maze::DeadNotificationFirstStageMazeUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Maze::DeadNotificationMazeRootUIComponent)
