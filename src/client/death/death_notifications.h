/*
 * Declares the components behind the death notifications and the state they run on. Each root
 * pairs a CurrentState of snapshots with an InternalState that keeps what has to outlast one
 * update, above all whether it is active. The frame, tutorial and default roots judge that for
 * themselves, starting from the health snapshot, and do not call one another. The default root has
 * two child stages: it copies its data into their state and gives them callbacks, so a click
 * travels back up to the root, which talks to the respawn service.
 */
#pragma once

#include <optional>
#include <vector>

#include "client/death/death_notification_types.h"
#include "client/declarations.h"
#include "client/item_widgets/item_preview_state.h"
#include "core/container/markers.h"
#include "core/declarations.h"
#include "model/declarations.h"
#include "model/screens/back_trace_state.h"
#include "platform/animation/declarations.h"
#include "platform/base/async/cancellation.h"
#include "platform/canvas/declarations.h"
#include "rules/declarations.h"
#include "state/declarations.h"
#include "ui/core/equatable_list.h"
#include "ui/core/root_ui_component.h"
#include "ui/core/shared_list.h"
#include "ui/core/ui_component.h"
#include "ui/declarations.h"

// The death screens hold their widgets, registries and services by declared classes; death_notifications.cpp and the
// module that describes them know them in full.

namespace Orvane::State {
struct AdsState;
struct PlayerResurrectionState;
} // namespace Orvane::State

namespace Orvane::Model {
struct AdsRuntimeState;
class IAdsProviderService;
} // namespace Orvane::Model

namespace Orvane::Rules {
struct AdsConfigVisualRegistry;
struct AdsSettingsVisualEntry;
struct AdsSettingsVisualRegistry;
struct DurabilityConfigRegistry;
class DurabilityLoseProvider;
struct ShopOfferCurrencyConfigRegistry;
} // namespace Orvane::Rules

namespace Orvane::Services {
class IShopPurchaseService;
} // namespace Orvane::Services

namespace Orvane::Battle {
class IBattleNetworkRequestService;
class PlayerHealthState;
} // namespace Orvane::Battle

namespace Orvane::Client::LifeCycle {
struct DeathItemLoss;
class DeathItemLossPreviewsContainerUIComponent;
class RespawnService;
} // namespace Orvane::Client::LifeCycle

namespace Orvane::Client::LifeCycle {

namespace DeadNotificationUtils {

// Whether the player is dead and this is the notification that applies: the maze's in a maze location, else the
// tutorial's or the default one while the stored status is not yet back to alive.
bool IsDeadNotificationActive(const Snapshot<State::PlayerState>& playerState,
                              const Snapshot<Battle::PlayerHealthState>& playerHealthState,
                              const Snapshot<State::PlayerLocationState>& playerLocationState,
                              const Rules::IMazeLocationsService& mazeLocationsService, DeathNotificationType type);
void OnDeathNotificationChanged(ObjectComponent& component, DeathNotificationType type,
                                DeathNotificationVisibleState visibleState);
// The location is tested for the tutorial alone, so a caller that wants the maze type has to pass
// isMaze; it wins over the location.
DeathNotificationType GetDeadNotificationType(Core::LocationId currentLocation, bool isMaze);
bool HasToken(const State::PlayerResurrectionState& state);

} // namespace DeadNotificationUtils

struct DeadNotificationStateCurrentState {
    Snapshot<State::PlayerInventoryState> PlayerInventoryState;
    Snapshot<State::PlayerLocationState> PlayerLocationState;
    // This snapshot alone decides whether the frame is active.
    Snapshot<Battle::PlayerHealthState> PlayerHealthState;
    Snapshot<State::PlayerResurrectionState> PlayerResurrectionState;
    Snapshot<State::CurrencyState> CurrencyState;
};

struct DeadNotificationStateInternalState {
    // Keeps the result of the last update, so that the next one can tell a fresh death from a
    // continuing one.
    bool IsActive = false;
};

// The frame of every death notification: while the player is dead it closes any screen, holds the back key and shows
// the currencies, and reveals its content after a short delay.
class DeadNotificationStateRootUIComponent final
    : public UI::RootUIComponent<DeadNotificationStateCurrentState, DeadNotificationStateInternalState>,
      public Model::IBackTraceTarget {
    // Does nothing, so a back press that lands on this target leaves the notification standing.
    void Back() override {}
    void OnStateChanges() override;
    void OnRender() override;
    void OnDisabled() override;
    void CancelDelay();
    // Expects IsActive to be set already, since it is read both before and after the wait.
    Task<> WaitAndShowAsync(float delay);
    void OnShowItemInfo(const UI::IInfoTooltipTarget& target);

    Need<Configuration::ItemRegistry> itemRegistry;
    Need<Rules::ItemVisualRegistry> itemVisualRegistry;
    // Follows IsActive directly, whereas rootViewToggler stays hidden until the delay is over.
    Handle<UI::ViewToggler> viewToggler;
    Handle<UI::ViewToggler> rootViewToggler;
    Handle<ShopScreens::CurrencyItemContainerUIComponent> currencyContainer;
    std::vector<Core::ItemId> currencies;
    // The configured currencies in the list type the container takes, filled at the first active
    // update and then left alone.
    UI::EquatableList<Core::ItemId> currencyIds;
    float showDelay = 2;
    // Empty until the first wait. A finished wait leaves its source here, and the next CancelDelay
    // disposes of it.
    std::optional<CancellationTokenSource> showDelayCancellationTokenSource;

    // currencyIds and the cancellation source are not listed: both are built while the component
    // runs.
    ORVANE_FIELDS(itemRegistry, itemVisualRegistry, viewToggler, rootViewToggler, currencyContainer, currencies,
                  showDelay)
};

struct DeadNotificationTutorialCurrentState {
    Snapshot<State::PlayerState> PlayerState;
    Snapshot<Battle::PlayerHealthState> PlayerHealthState;
    Snapshot<Model::PlayerInGameState> PlayerInGameState;
    Snapshot<State::PlayerLocationState> PlayerLocationState;
};

struct DeadNotificationTutorialInternalState {
    bool IsActive = false;
};

// The death notification of the tutorial: one button that starts the location again.
class DeadNotificationTutorialRootUIComponent final
    : public UI::RootUIComponent<DeadNotificationTutorialCurrentState, DeadNotificationTutorialInternalState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    // What is shown depends on IsSwitchedOn, which can change without a state update, so a render
    // has to be asked for here.
    void OnEnabled() override { ScheduleRender(); }
    void Restart();

    Need<Rules::IMazeLocationsService> mazeLocationsService;
    Need<RespawnService> respawnService;
    Handle<UI::ViewToggler> viewToggler;
    Handle<Canvas::Button> restartButton;

    ORVANE_FIELDS(mazeLocationsService, respawnService, viewToggler, restartButton)
    ORVANE_METHODS(Restart)
};

// One state type serves both stages. The first does not read the ads members; the second derives
// from it and uses them as well.
struct DeadNotificationStageCurrentState {
    // Starts false, so a stage stays hidden until the root picks it. It also decides whether the
    // currency button is updated.
    bool IsActive = false;
    Action OnRespawn;
    Action OnAdsClick;
    Core::AdConfigId AdConfigId;
    Ref<Model::IAdsProviderService> AdsProviderService;
    Snapshot<State::CurrencyState> CurrencyState;
    Snapshot<State::PlayerResurrectionState> PlayerResurrectionState;
    Snapshot<State::PlayerInventoryState> PlayerInventoryState;
    Snapshot<State::AdsState> AdsState;
    Snapshot<Model::AdsRuntimeState> AdsRuntimeState;
    // Points to the registry's entry and does not own it. While it is null, the currency button is
    // not updated.
    const PlayerResurrectionEntry* PlayerResurrectionConfig = nullptr;
    Ref<Rules::ShopOfferCurrencyConfigRegistry> ShopOfferCurrencyConfigRegistry;
    Ref<Rules::ItemVisualRegistry> ItemVisualRegistry;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
    Handle<Core::ITimeProvider> TimeProvider;
    Ref<Rules::AdsConfigVisualRegistry> AdsConfigVisualRegistry;
};

// The first stage offers the paid resurrection on the spot; free while the player holds a token.
class DeadNotificationFirstStageDefaultUIComponent : public UI::UIComponent<DeadNotificationStageCurrentState> {
protected:
    // Protected rather than private, because the second stage calls it before it updates its own
    // button.
    void OnStateChanges() override;
    void OnRender() override;

    Handle<UI::ViewToggler> root;
    Handle<Common::CurrencyButtonUIComponent> currencyButton;

    ORVANE_FIELDS(root, currencyButton)
};

// The second chance: the paid resurrection again, or one for watching an ad.
class DeathNotificationSecondStageDefaultUIComponent final : public DeadNotificationFirstStageDefaultUIComponent {
    void OnStateChanges() override;

    Handle<Common::AdsButtonUIComponent> adsButton;

    // Lists the added button alone; root and currencyButton are in the list of the base.
    ORVANE_FIELDS(adsButton)
};

// Besides the activity check, these snapshots feed the loss list and both stages. A snapshot may
// be empty, so the code tests it before reading it or passes it on as it is.
struct DeadNotificationDefaultCurrentState {
    Snapshot<State::PlayerState> PlayerState;
    Snapshot<Battle::PlayerHealthState> PlayerHealthState;
    // Has no effect on what is shown; it is handed to the respawn service with a paid or ad
    // respawn.
    Snapshot<Model::PlayerInGameState> PlayerInGameState;
    Snapshot<State::PlayerLocationState> PlayerLocationState;
    Snapshot<State::PlayerInventoryState> PlayerInventoryState;
    Snapshot<State::PlayerResurrectionState> PlayerResurrectionState;
    Snapshot<Model::AdsRuntimeState> AdsRuntimeState;
    Snapshot<State::CurrencyState> CurrencyState;
    Snapshot<State::AdsState> AdsState;
};

struct DeadNotificationDefaultInternalState {
    bool IsActive = false;
    // Asks for one run of the stage's timeline: set when the notification comes up, when the
    // second stage opens and when the component is enabled while active, and cleared by Animate.
    bool IsReadyToAnimate = false;
    // Far enough below zero that even a click at frame 0 is 1000 frames away and passes the double
    // click test.
    int LastClickFrame = -1000;
    // Picks the view and the timeline and is reported with the respawn. It keeps its value after
    // the notification ends, until the next death resets it.
    DeathNotificationVisibleState VisibleState = DeathNotificationVisibleState::FirstStage;
    // Holds the lost pocket items as well as the worn equipment. DeathItemLoss is merely declared
    // in this header, so code that builds or reads the list needs death_item_loss.h.
    UI::SharedList<DeathItemLoss> DurabilityLosses;
    float LoseItemCountPercent = 0;
    // This pointer and the next refer to entries owned by their registries, so they hold good as
    // long as those entries stay in place.
    const PlayerResurrectionEntry* ResurrectionEntry = nullptr;
    const Rules::AdsSettingsVisualEntry* AdsSettingsVisualEntry = nullptr;
};

// The death notification outside the tutorial and the maze: a paid resurrection, then a second chance, then giving up,
// which costs the losses shown.
class DeadNotificationDefaultRootUIComponent final
    : public UI::RootUIComponent<DeadNotificationDefaultCurrentState, DeadNotificationDefaultInternalState> {
    void OnCreate() override;
    void OnDefined() override;
    void OnStateChanges() override;
    void OnRender() override;
    void OnEnabled() override;
    // Reads VisibleState, so a change of stage has to be stored before the call.
    void UpdateStages();
    void Animate();
    // Has a side effect: each call moves the click mark, so a handler must call it once per click.
    // A second call in the same frame would find a distance of 0 and report a double click.
    bool IsDoubleClick();
    void OnPaidRespawn();
    void OnAdClick();
    // The stage and the in-game state are read once the ad has succeeded, not when the button was
    // pressed.
    Task<> OnAdSuccessAsync();
    void OnCancelResurrection();
    void OnShowItemInfo(const UI::IInfoTooltipTarget& target);

    Need<Services::IShopPurchaseService> purchaseService;
    Need<Core::ITimeProvider> timeProvider;
    Need<Rules::IMazeLocationsService> mazeLocationsService;
    Need<PlayerResurrectionConfigRegistry> playerResurrectionConfigRegistry;
    Need<Rules::ShopOfferCurrencyConfigRegistry> shopOfferCurrencyConfigRegistry;
    Need<Configuration::ItemRegistry> itemRegistry;
    Need<Rules::DurabilityConfigRegistry> durabilityConfigRegistry;
    Need<Rules::AdsSettingsVisualRegistry> adsSettingsVisualRegistry;
    Need<Model::IAdsProviderService> adsProviderService;
    Need<RespawnService> respawnService;
    Need<Rules::DurabilityLoseProvider> durabilityLoseProvider;
    Need<Rules::ItemVisualRegistry> itemVisualRegistry;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Rules::AdsConfigVisualRegistry> adsConfigVisualRegistry;
    Need<ItemWidgets::ItemPreviewRegistries> itemPreviewRegistries;
    // May be absent; the respawn service is then given null in its place.
    Optional<Battle::IBattleNetworkRequestService> battleNetworkRequestService;
    // Used as a flag: its presence is what counts, and its content is not read.
    Optional<Core::NoServer> noServer;
    Handle<UI::ViewToggler> viewToggler;
    // Shared by the watching request, the ads button and ShowAd, which all have to speak of the
    // same ad.
    Core::AdConfigId adConfigId;
    // Both stages exist side by side, and UpdateStages marks exactly one of them active.
    Handle<DeadNotificationFirstStageDefaultUIComponent> firstStageView;
    Handle<DeathNotificationSecondStageDefaultUIComponent> secondStageView;
    Handle<DeathItemLossPreviewsContainerUIComponent> durabilityLossItemsContainer;
    // Either timeline may be missing; its stage then comes up without an animation.
    Handle<Animation::TimelinePlayer> firstStageTimeline;
    Handle<Animation::TimelinePlayer> secondStageTimeline;
    Handle<Canvas::Button> cancelButton;
    // Filled in OnDefined from itemPreviewRegistries and passed on to the loss previews, so it is
    // not part of the list below.
    ItemWidgets::ItemPreviewCurrentState preview;

    ORVANE_FIELDS(purchaseService, timeProvider, mazeLocationsService, playerResurrectionConfigRegistry,
                  shopOfferCurrencyConfigRegistry, itemRegistry, durabilityConfigRegistry, adsSettingsVisualRegistry,
                  adsProviderService, respawnService, durabilityLoseProvider, itemVisualRegistry, localizationProvider,
                  adsConfigVisualRegistry, itemPreviewRegistries, battleNetworkRequestService, noServer, viewToggler,
                  adConfigId, firstStageView, secondStageView, durabilityLossItemsContainer, firstStageTimeline,
                  secondStageTimeline, cancelButton)
};

} // namespace Orvane::Client::LifeCycle
