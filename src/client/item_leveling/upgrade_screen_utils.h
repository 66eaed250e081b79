#pragma once

#include <optional>
#include <string>

#include "configuration/core/currency_item.h"
#include "configuration/declarations.h"
#include "core/store/store.h"
#include "platform/base/callback.h"
#include "platform/canvas/declarations.h"
#include "rules/exchange/exchange_results.h"
#include "rules/screens/screen_type.h"
#include "state/items/item.h"

namespace Orvane::Rules {
class IPlayerItems;
struct NpcShopVisualRegistry;
} // namespace Orvane::Rules
namespace Orvane::State {
struct CurrencyState;
}
namespace Orvane::Client::ItemLeveling {
class ItemLevelUpgradeResultSlotUIComponent;
}
namespace Orvane::Client::ItemWidgets {
class ItemPreviewRegistries;
}
namespace Orvane::Client::ShopScreens {
class CurrencyItemContainerUIComponent;
}

// What the upgrade screens of the shops do alike around their previews.
namespace Orvane::Client::UpgradeScreenUtils {

using SlotClick = Callback<void(const ItemLeveling::ItemLevelUpgradeResultSlotUIComponent&)>;
using RecipeClick = Callback<void(Core::ItemId, const Handle<Canvas::RectTransform>&)>;

// The item's tooltip beside the rectangle, for a slot that holds an item.
void ShowItemInfo(IStore& store, const Canvas::RectTransform& rect, const std::optional<State::Item>& item,
                  bool isCreated);
// A tap on the chosen item, on the result or on the essence shows its tooltip; the result is shown as not yet made.
void WireItemInfoClicks(const Object& owner, const Ref<IStore>& store, SlotClick& onSourceClick,
                        SlotClick& onResultClick, RecipeClick& onRecipeClick);
// The balance of the shop's currency.
void ShowBalance(const Handle<ShopScreens::CurrencyItemContainerUIComponent>& balance,
                 const Snapshot<State::CurrencyState>& currency, Core::ItemId shopCurrency,
                 const ItemWidgets::ItemPreviewRegistries& previews);
// How much of the essence the player has for the upgrade: all that it asks while the screen's crafts are free.
std::uint32_t AvailableEssence(Rules::IPlayerItems& items, const Configuration::ItemPrice& essence,
                               Rules::ScreenType screen);
// Back from a shop's screen: no shop is chosen, and no screen is open.
void LeaveShop(IStore& store);
// The currency purchase, asking for `item`.
void OpenCurrencyPurchase(IStore& store, const Configuration::CurrencyItem& item);
// The message at the bottom of the screen that the essence is short.
void ShowNoResources(IStore& store, const Configuration::ILocalizationProvider& texts, Core::UILocalizationId message);
// What an upgrade refused for what it costs shows: `noResources` when the essence is short, the currency purchase for
// `price` when the currency is, told to the analytics as asked for by `source`; nothing for any other refusal.
void ShowRefusal(IStore& store, const Configuration::ILocalizationProvider& texts, Core::UILocalizationId noResources,
                 const Configuration::CurrencyItem& price, Rules::ExchangeStatus status, std::string_view source);
// The shop's name, or nothing for a shop without a look.
std::string GetShopName(const Rules::NpcShopVisualRegistry& visuals, const Configuration::ILocalizationProvider& texts,
                        Core::NpcShopId shopId);

} // namespace Orvane::Client::UpgradeScreenUtils
