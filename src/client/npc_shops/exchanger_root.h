#pragma once

#include <optional>
#include <string>

#include "client/declarations.h"
#include "client/npc_shops/exchanger_widgets.h"
#include "model/declarations.h"
#include "model/npc_shops/selected_npc_shop_state.h"
#include "model/popups/popup_state.h"
#include "model/screens/back_trace_state.h"
#include "model/screens/screen_state.h"
#include "rules/exchange/exchange_results.h"
#include "rules/screens/screen_type.h"
#include "state/inventory/currency_state.h"
#include "state/inventory/player_storage_state.h"
#include "state/tutorial/tutorial_state.h"
#include "ui/core/equatable_list.h"
#include "ui/core/root_ui_component.h"
#include "ui/declarations.h"

namespace Orvane::Rules {
class ITutorialQuestChainRestrictionProvider;
} // namespace Orvane::Rules

namespace Orvane::Client::NpcShops {

class ClientExchangeService;
class PriceButton;

// The selected trade, with the counts of the exchange that is pending.
struct NpcExchangerSelectedItem {
    int Index = 0;
    std::uint32_t MinCountStep = 0;
    Rules::NpcExchangerSectionItem SectionItem;
    std::uint32_t MinCountForExchange = 0;
    std::uint32_t MaxCountForExchange = 0;
    std::uint32_t SelectedCount = 0; // in what the screen counts: handed in or received
    std::uint32_t ConsumingCount = 0;
    std::uint32_t ResultCount = 0; // what a request asks for
    std::uint32_t TotalPrice = 0;

    const Rules::SectionItem& Row() const { return SectionItem.ExchangerSectionItemConfig; }
};

struct NpcExchangerCurrentState {
    Snapshot<Model::SelectedNpcShopState> SelectedShopState;
    Snapshot<State::DiariesState> DiariesState;
    Snapshot<Model::ScreenState> ScreenState;
    Snapshot<State::PlayerInventoryState> PlayerInventoryState;
    Snapshot<State::PlayerStorageState> PlayerStorageState;
    Snapshot<State::CurrencyState> CurrencyState;
    Snapshot<State::TutorialState> TutorialState;
};

struct NpcExchangerInternalState {
    bool IsActive = false;
    ExchangerRows SelectedTabItems;
    int SelectedTabIndex = 0;
    std::optional<NpcExchangerSelectedItem> SelectedItem;
    Core::NpcShopId ShopId;
    const Rules::NpcShopEntry* ShopConfig = nullptr;
    const Rules::NpcShopExchangerEntry* ExchangerConfig = nullptr;
    bool IsEnoughCurrency = false;
    bool IsEnoughResources = false; // enough of what the row takes for one item in return
};

// What both exchangers share: the tabs of the shop's trades, the rows of a tab by tier, the selected trade with its
// preview, count and price, the reputation lock of rows, and the one request at a time. How a row is shown and
// counted is the kind's.
class NpcExchangerBaseRootUIComponent : public UI::RootUIComponent<NpcExchangerCurrentState, NpcExchangerInternalState>,
                                        public Model::IBackTraceTarget {
public:
    // Both limit what one exchange hands in, gives and costs.
    static constexpr std::uint32_t ExchangeLimit = 50'000;

    void Back() override;

    void OnTabClicked(int tabIndex);
    void OnSectionItemClicked(int itemIndex);
    void OnExchangeSelectedButtonClicked();
    Task<> ExchangeItemsAsync(std::uint32_t count);

protected:
    virtual Rules::ScreenType ScreenType() const = 0;
    virtual void OnCreateInternal() {}
    virtual void OnStateChangesInternal() {}
    virtual void OnRenderInternal() {}
    virtual void OnSelectedCountChanged(std::uint32_t newCount) = 0;
    virtual void OnCurrencyClick(const UI::IInfoTooltipTarget& target) = 0;
    virtual std::vector<Rules::NpcExchangerSectionItem> CreateCurrentSectionItems() = 0;
    virtual NpcExchangerSelectedItem CreateSelectedItem(int sectionItemIndex) = 0;

    void OnStateChanges() override;
    void OnRender() override;

    void ChangeSelectedTab(int tabIndex);
    void ChangeSelectedItem(int itemIndex);
    void ShowNotEnoughCurrency(const Configuration::CurrencyItem& item);
    void EndExchange(const Rules::ExchangeResult& result);
    bool IsEnoughCurrency(std::uint32_t price) const;
    std::string GetExchangeRateLabel() const;
    // Redraws at once after a press, which no store event follows.
    void Refresh();

    std::uint32_t HeldCount(Core::ItemId id) const;
    bool IsUnlocked(const Rules::SectionItem& row) const;
    int ReputationLevel() const;
    const Rules::NpcShopExchangerEntry::Section& SelectedSection() const;

    Need<Configuration::ItemRegistry> itemRegistry;
    Need<Rules::ItemVisualRegistry> itemVisualRegistry;
    Need<Rules::NpcShopExchangerRegistry> exchangerRegistry;
    Need<Rules::DiaryRegistry> diaryRegistry;
    Need<ClientExchangeService> exchangeService;
    Need<Rules::IPlayerItems> playerItems;
    Need<Rules::NpcShopRegistry> npcShopRegistry;
    Need<Rules::NpcShopVisualRegistry> shopVisualRegistry;
    Need<Model::IReputationRestrictionsProvider> restrictionsProvider;
    Need<Rules::ITutorialQuestChainRestrictionProvider> tutorialRestrictionProvider;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<ItemWidgets::ItemPreviewRegistries> itemPreviewRegistries;

private:
    void OnCreate() override;
    void OnItemClick(const Canvas::RectTransform& rect, const State::Item& item);
    void ShowExchangeResult(const Rules::ExchangeResult& result);
    void UpdateChildren();
    void WithdrawLockedRowsNote();

    Handle<Canvas::Text> headerLabel;
    Handle<Canvas::Text> shopTierText;
    Handle<Canvas::Text> exchangeRateLabel;
    Handle<NpcExchangerTabsContainerUIComponent> tabsContainer;
    Handle<NpcExchangerTabContentContainerUIComponent> tabContentContainer;
    Handle<NpcExchangerExchangeInfoUIComponent> exchangeDetails;
    Handle<NpcExchangerCountSelectorUIComponent> countSelector;
    Handle<ShopScreens::CurrencyItemContainerUIComponent> currencyComponent;
    Handle<FractionReputation::FractionReputationLevelUIComponent> reputationComponent;
    Handle<PriceButton> exchangeSelectedButton;
    Handle<UI::ViewToggler> viewToggler;
    Handle<SceneObject> notEnoughCurrencyMessage;
    Handle<SceneObject> notEnoughResourcesMessage;
    Core::UILocalizationId itemIsNotAvailableMessageId;
    Core::UILocalizationId exchangeRateFormatId; // {0} handed in for {1} received
    Core::UILocalizationId movedToStorageMessageId;

    UI::EquatableList<Core::ItemId> currencyIds;
    // The revision of the holdings that the selected row was counted from.
    std::uint64_t selectedFromRevision = 0;
    // The note of a locked row of the tab shown, which goes with the tab.
    std::optional<Model::PopupMessage> lockedRowsNote;

    ORVANE_FIELDS(itemRegistry, itemVisualRegistry, exchangerRegistry, diaryRegistry, exchangeService, playerItems,
                  npcShopRegistry, shopVisualRegistry, restrictionsProvider, tutorialRestrictionProvider,
                  localizationProvider, itemPreviewRegistries, headerLabel, shopTierText, exchangeRateLabel,
                  tabsContainer, tabContentContainer, exchangeDetails, countSelector, currencyComponent,
                  reputationComponent, exchangeSelectedButton, viewToggler, notEnoughCurrencyMessage,
                  notEnoughResourcesMessage, itemIsNotAvailableMessageId, exchangeRateFormatId, movedToStorageMessageId)
    ORVANE_METHODS(Back, OnExchangeSelectedButtonClicked)
};

// What exchange-all would trade of one row.
struct NpcExchangerItemExchangeInfo {
    Core::ItemId ConsumingItem;
    std::uint32_t ConsumingCount = 0;
    Core::ItemId GettingItem;
    std::uint32_t GettingCount = 0;
    std::uint64_t Price = 0;

    bool operator==(const NpcExchangerItemExchangeInfo&) const = default;
};

// Where trophies are handed in: rows show what is handed in and are counted in it, in steps of what one item in return
// takes, and the whole tab can be traded at once after a confirmation.
class NpcTrophyExchangerRootUIComponent final : public NpcExchangerBaseRootUIComponent {
public:
    static std::uint32_t CalculateMinCountStep(const Rules::SectionItem& row);
    std::vector<NpcExchangerItemExchangeInfo> CollectAvailableForExchangeItemInfo() const;

    void OnExchangeAllButtonClicked();
    void OnExchangeAllApplied();
    void OnExchangeAllCancelled();
    Task<> ExchangeAllAsync();

private:
    Rules::ScreenType ScreenType() const override { return Rules::ScreenType::NpcTrophyExchanger; }
    void OnCreateInternal() override;
    void OnStateChangesInternal() override;
    void OnRenderInternal() override;
    void OnSelectedCountChanged(std::uint32_t newCount) override;
    void OnCurrencyClick(const UI::IInfoTooltipTarget& target) override;
    std::vector<Rules::NpcExchangerSectionItem> CreateCurrentSectionItems() override;
    NpcExchangerSelectedItem CreateSelectedItem(int sectionItemIndex) override;

    Handle<Canvas::Button> exchangeAllButton;
    Handle<NpcExchangerNotificationUIComponent> exchangeAllApplyNotification;

    bool isApplyNotificationVisible = false;
    std::vector<NpcExchangerItemExchangeInfo> availableForExchangeItemsInfo;

    ORVANE_FIELDS(exchangeAllButton, exchangeAllApplyNotification)
    ORVANE_METHODS(OnExchangeAllButtonClicked)
};

// Where resources are bought: rows show what is received and are counted in it, and the currency bar offers more of
// the currency.
class NpcResourceExchangerRootUIComponent final : public NpcExchangerBaseRootUIComponent {
public:
    static std::uint32_t CalculateMinCountStep(const Rules::SectionItem& row);

private:
    Rules::ScreenType ScreenType() const override { return Rules::ScreenType::NpcResourceExchanger; }
    void OnSelectedCountChanged(std::uint32_t newCount) override;
    void OnCurrencyClick(const UI::IInfoTooltipTarget& target) override;
    std::vector<Rules::NpcExchangerSectionItem> CreateCurrentSectionItems() override;
    NpcExchangerSelectedItem CreateSelectedItem(int sectionItemIndex) override;
};

} // namespace Orvane::Client::NpcShops
