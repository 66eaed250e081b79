#pragma once

#include <optional>
#include <vector>

#include "client/analytics/analytics_controller_base.h"
#include "configuration/core/currency_item.h"
#include "core/container/object_component.h"
#include "model/rewards/reward_events.h"
#include "model/screens/screen_state.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/declarations.h"
#include "state/inventory/currency_state.h"
#include "state/notifiers/active_notifiers_state.h"
#include "ui/core/root_ui_component.h"
#include "ui/declarations.h"

namespace Orvane::Model {
class IAvailableShopOffersService;
} // namespace Orvane::Model

namespace Orvane::Rules {
struct LootBoxGroupRegistry;
struct LootBoxPackRegistry;
struct LootBoxRegistry;
struct ShopOfferLootBoxConfigRegistry;
} // namespace Orvane::Rules

namespace Orvane::Client::Lootboxes {

// The packs of the lootbox offers that the shop offers now, the highest priority last; equal ones keep their order.
std::vector<Core::LootBoxPackId> AvailableLootBoxPacks(const Model::IAvailableShopOffersService& offers,
                                                       const Rules::ShopOfferLootBoxConfigRegistry& lootBoxOffers,
                                                       const Rules::LootBoxPackRegistry& packs);

struct LootBoxHudButtonCurrentState {};

// Opens the lootbox screen on the best pack on offer; hidden while there is none.
class LootBoxHudButtonRootUIComponent final : public UI::RootUIComponent<LootBoxHudButtonCurrentState> {
public:
    static constexpr std::string_view Source = "HUD";

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnOpenClick();

    Need<Model::IAvailableShopOffersService> availableShopOffersService;
    Need<Rules::ShopOfferLootBoxConfigRegistry> shopOfferLootBoxConfigRegistry;
    Need<Rules::LootBoxPackRegistry> lootBoxPackRegistry;
    Handle<UI::ViewToggler> viewToggler;
    Handle<Canvas::Button> button;

    ORVANE_FIELDS(availableShopOffersService, shopOfferLootBoxConfigRegistry, lootBoxPackRegistry, viewToggler, button)
};

// A dot on the lootboxes once the player can pay for every lootbox on offer, until the lootbox screen is visited.
class LootBoxNotifiersController final : public ObjectComponent {
    void Init() override;
    void OnCurrencyChanged(const StateChanged<State::CurrencyState>& change);
    void OnScreenChanged(const StateChanged<Model::ScreenState>& change);
    void UpdateNotifier(bool isActive);

    Need<IStore> store;
    Need<State::CurrencyState> currencyState;
    Need<Model::IAvailableShopOffersService> availableShopOffersService;
    Need<Rules::ShopOfferLootBoxConfigRegistry> shopOfferLootBoxConfigRegistry;
    Need<Rules::LootBoxRegistry> lootBoxRegistry;
    Need<Rules::LootBoxGroupRegistry> lootBoxGroupRegistry;
    Need<Rules::LootBoxPackRegistry> lootBoxPackRegistry;
    Need<State::ActiveNotifiersState> activeNotifiersState;
    Need<Model::ScreenState> screenState;
    Core::NotifierSectionId lootBoxScreenNotifierId;
    std::optional<std::vector<Configuration::CurrencyItem>> lootBoxCostItems;

    ORVANE_FIELDS(store, currencyState, availableShopOffersService, shopOfferLootBoxConfigRegistry, lootBoxRegistry,
                  lootBoxGroupRegistry, lootBoxPackRegistry, activeNotifiersState, screenState, lootBoxScreenNotifierId)
    ORVANE_HANDLERS(OnCurrencyChanged, OnScreenChanged)
};

// Tells analytics of each item that an opening gave, and of each visit to the screen.
class LootBoxAnalyticsController final : public Analytics::AnalyticsControllerBase {
    void OnLootBoxOpenCompleted(const Model::LootBoxOpenCompleted& completed);
    void OnLootBoxScreenOpened(const Model::LootBoxScreenOpened& opened);

    int lootBoxId = 0;
    std::uint32_t lootBoxCount = 0;
    int itemId = 0;
    std::uint16_t itemRarity = 0;
    std::int64_t transactionId = 0;

    ORVANE_HANDLERS(OnLootBoxOpenCompleted, OnLootBoxScreenOpened)
};

} // namespace Orvane::Client::Lootboxes

ORVANE_DESCRIBED_ONCE(Orvane::Client::Lootboxes::LootBoxHudButtonRootUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Lootboxes::LootBoxNotifiersController)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Lootboxes::LootBoxAnalyticsController)
