/*
 * Collects and groups the candidates of a typed rank shop and pushes tabs, balance, picker and
 * header into the child components. The template in the header drives it: `TakeShop` sets
 * `selectedExtractionEntry`, `UpdateAvailableItems` calls `SuitableItemsOf` and then `Grouped`,
 * and `ShowLists` hands the stored results to the methods that show them. `CostItemsOf` and
 * `ShowTabs` read through `selectedExtractionEntry`, which starts as null, so a shop has to be
 * taken before either is called.
 */
#include "client/item_rarity_extraction/typed_rank_shop_root.h"

#include "client/common/tabs.h"
#include "client/item_leveling/item_leveling_rules.h"
#include "client/item_leveling/typed_item_pickers.h"
#include "client/item_leveling/upgrade_screen_utils.h"
#include "client/item_rarity_extraction/rarity_extraction_utils.h"
#include "client/shop_screens/currency_item_container.h"
#include "configuration/localization/localization_provider.h"
#include "platform/canvas/text.h"
#include "platform/scene/scene_object.h"
#include "rules/client_core/npc_registries.h"
#include "rules/containers/player_items_interface.h"
#include "ui/notifications/info_tooltip_state.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::RarityExtraction {

using Configuration::ItemType;

std::vector<Core::ItemId> TypedRankShopRootUIComponentBase::CostItemsOf(Core::ItemId recipeCurrency) const {
    // A default id means that no recipe is chosen. A real id replaces the shop's list and is not
    // added to it: with shop costs {A, B}, a recipe currency C gives {C}.
    if (recipeCurrency == Core::ItemId()) {
        return selectedExtractionEntry->CostItems;
    }
    return {recipeCurrency};
}

// Filters and sorts from scratch on each call. The caching is in `UpdateAvailableItems`, which
// calls this only when the list is stale or the revision has moved.
UI::EquatableList<Rules::TargetItem> TypedRankShopRootUIComponentBase::SuitableItemsOf(ItemType type) const {
    return RarityExtractionUtils::GetSuitableForExtractionItems(*playerItems, *itemRegistry, *itemComparer, type);
}

UI::EquatableList<ItemTypedFuseTierGroup>
TypedRankShopRootUIComponentBase::Grouped(const UI::EquatableList<Rules::TargetItem>& items) const {
    return ItemLevelingUtils::SortAndGroup(items, *itemRegistry, *itemLevelingRegistry);
}

void TypedRankShopRootUIComponentBase::ShowTabs(ItemType selected, const Snapshot<Model::ScreenState>& screen) const {
    // `TakeShop` selects the first of these same sections, so a newly chosen shop opens on a tab
    // that is among those shown.
    UI::UpdateComponent(tabsContainer, {.ItemTypes = UI::SharedList<ItemType>::Within(
                                            *npcItemTypedRankUpgradeRegistry, selectedExtractionEntry->Sections),
                                        .SelectedItemType = selected,
                                        .ScreenState = screen,
                                        .FractionVisualRegistry = fractionVisualRegistry});
}

void TypedRankShopRootUIComponentBase::ShowBalance(const Snapshot<State::CurrencyState>& currency,
                                                   const UI::SharedList<Core::ItemId>& costs,
                                                   std::uint64_t revision) const {
    const auto edit = UI::UpdateComponent(currencyContainer);
    edit->Currency = currency;
    // The container gets its own copy of the ids, marked with the caller's revision, which is the
    // screen's and not that of the player's items.
    edit->Ids.SetData(std::vector<Core::ItemId>(costs.begin(), costs.end()), revision);
    edit->ItemVisualRegistry = previews->Preview().ItemVisualRegistry;
}

void TypedRankShopRootUIComponentBase::ShowPicker(const UI::EquatableList<ItemTypedFuseTierGroup>& groups,
                                                  const Rules::TargetItem& chosen, std::uint64_t revision) const {
    const auto edit = UI::UpdateComponent(sourceItems);
    // The selection is a list of exactly one entry; `chosen` is not tested for being empty first.
    edit->Picker.SelectedItems.SetData({chosen}, revision);
    edit->Picker.Previews = previews;
    edit->GroupedItems = groups;
}

void TypedRankShopRootUIComponentBase::ShowFrame(bool isActive, ItemType type, bool hasNoCandidates) const {
    viewToggler->SetVisible(isActive);
    contentViewToggler->SetVisible(isActive);
    // A hidden frame keeps its last header and note; both are set again on the next render that
    // shows it.
    if (!isActive) {
        return;
    }
    // Types other than armour and weapon, `None` included, get the default header.
    const Core::UILocalizationId header = type == ItemType::Armor    ? armorHeaderId
                                          : type == ItemType::Weapon ? weaponHeaderId
                                                                     : defaultHeaderId;
    headerText->SetText(localizationProvider->GetLocalizedString(header));
    emptyMessageRoot->SetActive(hasNoCandidates);
}

void TypedRankShopRootUIComponentBase::ShowItemInfo(const Canvas::RectTransform& rect,
                                                    const std::optional<State::Item>& item) {
    UpgradeScreenUtils::ShowItemInfo(*store, rect, item, true);
}

void TypedRankShopRootUIComponentBase::LeaveShop() {
    UpgradeScreenUtils::LeaveShop(*store);
    // `TakeShop` marks the candidates stale only when the shop id differs from the last one.
    // Coming back to the same shop therefore relies on this flag for a rebuild.
    isSuitableItemsStale = true;
}

void TypedRankShopRootUIComponentBase::OpenCurrencyPurchase(const UI::IInfoTooltipTarget& target) {
    UpgradeScreenUtils::OpenCurrencyPurchase(*store, {target.GetItem().Id, 0});
}

} // namespace Orvane::Client::RarityExtraction
