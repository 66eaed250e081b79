#pragma once

#include "client/shop_offers/offer_card_state.h"
#include "client/shop_screens/shop_section_list.h"
#include "core/declarations.h"
#include "model/ads/ads_runtime_state.h"
#include "model/screens/back_trace_state.h"
#include "model/screens/screen_state.h"
#include "model/shop/shop_screen_states.h"
#include "platform/audio/event_reference.h"
#include "platform/base/time/date_time.h"
#include "rules/declarations.h"
#include "state/classes/player_class_progress_state.h"
#include "state/classes/player_class_state.h"
#include "state/diaries/diaries_state.h"
#include "state/global_map/global_map_state.h"
#include "state/inventory/currency_state.h"
#include "state/player/player_state.h"
#include "state/rewards/ads_state.h"
#include "state/shop/shop_state.h"
#include "state/shop/special_offers_state.h"
#include "state/time/player_time_state.h"
#include "ui/core/root_ui_component.h"
#include "ui/core/shared_list.h"
#include "ui/declarations.h"
#include "ui/sound/base_sound_controller.h"

namespace Orvane::State {
struct DiaryPremiumAddedEvent;
} // namespace Orvane::State

namespace Orvane::Model {
struct ResetClassStatsRequest;
class IAvailableShopOffersService;
class IShopScheduleService;
} // namespace Orvane::Model

namespace Orvane::Rules {
struct ShopSectionsRegistry;
}

namespace Orvane::UI {
class TabsSelectionUIComponent;
}

namespace Orvane::Client::ShopScreens {

class CurrencyItemContainerUIComponent;
class ShopScrollUIComponent;
class ShopSectionsContainerUIComponent;
class ShopTabsContainerUIComponent;

struct ShopCurrentState {
    Snapshot<Model::ScreenState> ScreenState;
    Snapshot<Model::ShopVisualState> ShopVisualState;
    Snapshot<State::CurrencyState> CurrencyState;
    Snapshot<State::ShopState> ShopState;
    Snapshot<State::ShopSpecialOffersState> ShopSpecialOffersState;
    Snapshot<State::PlayerClassState> PlayerClassState;
    Snapshot<State::PlayerClassProgressState> PlayerClassProgressState;
    Snapshot<State::PlayerState> PlayerState;
    Snapshot<State::PlayerTimeState> PlayerTimeState;
    Snapshot<State::DiariesState> DiariesState;
    Snapshot<State::GlobalMapState> GlobalMapState;
    Snapshot<State::AdsState> AdsState;
    Snapshot<Model::AdsRuntimeState> AdsRuntimeState;
};

struct ShopInternalState {
    bool IsActive = false;
    int LastClickTime = 0;
    Core::ConfigId ActiveTabId;
    ShopSectionIds HotSaleSections;
    ShopSectionList ActiveSections;
};

// The shop: a tab for each section that has an offer on sale, the sections side by side in one scroll, and the
// player's currencies. A card of rewarded ads opens the wheel of fortune on its lootbox, a card of lootboxes the
// lootbox screen, and any other card its offer's popup, where buying happens. Offers come and go with their schedules
// while the screen is open.
class ShopRootUIComponent final : public UI::RootUIComponent<ShopCurrentState, ShopInternalState>,
                                  public Model::IBackTraceTarget {
public:
    static constexpr std::string_view Source = "Shop";
    static constexpr int DoubleClickFrames = 10;

    void OnTabClick(Core::ConfigId configId);
    void OnOfferClick(Core::ShopOfferConfigId offerId);
    void OnItemClick(const Tooltips::IGoodsPackElementUIComponent& component);
    void OnItemInfoClick(const UI::IInfoTooltipTarget& target);
    void Back() override;

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    // The offers of the sections, the currency and the next update of the shop.
    void ShowOffers();
    void CollectSections(const UI::SharedList<Core::ShopOfferConfigId>& available);

    Need<Model::IShopScheduleService> shopScheduleService;
    Need<Model::IAvailableShopOffersService> availableShopOffersService;
    Need<Rules::ShopSectionsRegistry> shopSectionsRegistry;
    Need<ShopOffers::ShopOfferCardContext> cardContext;
    Need<Core::ITimeProvider> timeProvider;
    Handle<UI::ViewToggler> viewToggler;
    Handle<ShopTabsContainerUIComponent> tabsContainer;
    Handle<ShopSectionsContainerUIComponent> sectionsContainer;
    Handle<CurrencyItemContainerUIComponent> currencyItemContainer;
    Handle<ShopScrollUIComponent> scroll;
    Handle<UI::TabsSelectionUIComponent> tabsSelection;

    // The offers on sale, as the last change of state found them.
    UI::SharedList<Core::ShopOfferConfigId> available;
    bool isTabChangeOnly = false;

    ORVANE_FIELDS(shopScheduleService, availableShopOffersService, shopSectionsRegistry, cardContext, timeProvider,
                  viewToggler, tabsContainer, sectionsContainer, currencyItemContainer, scroll, tabsSelection)
    ORVANE_METHODS(Back)
};

// The shop's sounds: a purchase, a diary's premium, and stat points given back for gold.
class ShopSoundController final : public UI::BaseSoundController {
    void OnBuyItem(const State::ShopPurchasedOfferCountChanged& bought);
    void OnDiaryPremium(const State::DiaryPremiumAddedEvent& added);
    void OnResetClassStatsRequest(const Model::ResetClassStatsRequest& request);

    Audio::EventReference buyItemRef;
    Audio::EventReference diaryPremiumActivatedRef;

    ORVANE_FIELDS(buyItemRef, diaryPremiumActivatedRef)
    ORVANE_HANDLERS(OnBuyItem, OnDiaryPremium, OnResetClassStatsRequest)
};

// Whole seconds from now until the next change of the schedules, clamped to what a count of seconds can hold.
float SecondsUntil(const DateTime& next, const DateTime& now);

} // namespace Orvane::Client::ShopScreens
