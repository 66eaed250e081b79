#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/map_road.h"
#include "app/shop_road.h"
#include "battle/core/life/health_change.h"
#include "client/battle_hud/hud_root.h"
#include "client/global_map/global_map_root.h"
#include "client/items_received/items_received_popup.h"
#include "client/minimap/minimap_hints.h"
#include "client/shop_offers/offer_card.h"
#include "client/shop_screens/currency_purchase_popup.h"
#include "client/shop_screens/offer_popup.h"
#include "client/shop_screens/shop_root.h"
#include "client/shop_screens/shop_sections.h"
#include "client/special_offers/activation_preview.h"
#include "client/special_offers/special_offers_screens.h"
#include "client/wheel_of_fortune/wheel_of_fortune_screen.h"
#include "configuration/core/location_constant.h"
#include "core/ids/id_of_name.h"
#include "core/time/time_provider_interface.h"
#include "model/rewards/reward_screen_states.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "model/screens/ui_state_queue_state.h"
#include "model/shop/shop_screen_states.h"
#include "model/tutorial/active_tutorial_steps_state.h"
#include "model/tutorial/tutorial_utils.h"
#include "platform/base/collections/sort.h"
#include "platform/base/types/value.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/scroll_view.h"
#include "platform/canvas/text.h"
#include "platform/render/screen.h"
#include "platform/scene/scene.h"
#include "rules/shop/config/catalogue_registries.h"
#include "rules/shop/config/offer_registries.h"
#include "state/inventory/currency_state.h"
#include "state/shop/shop_state.h"
#include "state/shop/special_offers_state.h"
#include "state/time/player_time_state.h"
#include "state/tutorial/tutorial_state.h"
#include "support/canvas/player.h"
#include "support/item_screens/item_badges.h"
#include "support/render/picture.h"
#include "ui/text/timer_ui_component.h"

// Each test of this file is a CTest entry of its own, so that the roads run side by side.

namespace Orvane::App {
namespace {

using Testing::Player::Tap;
using Testing::Player::TapText;

// Puts these offers, in this order, into the section, and takes all others out of the sections not named, which are
// then not shown.
void Stock(const std::vector<std::pair<std::string_view, std::vector<std::string_view>>>& stocked) {
    const Ref<Rules::ShopSectionsRegistry> sections = ShopRoad::Find<Rules::ShopSectionsRegistry>();
    std::vector<Core::ConfigId> ids;
    for (const auto& [id, entry] : *sections) {
        ids.push_back(id);
    }
    for (const Core::ConfigId id : ids) {
        Rules::ShopSectionEntry entry = sections->Get(id);
        entry.Offers.clear();
        for (const auto& [section, offers] : stocked) {
            if (Core::IdOf<Core::ConfigId>(section) != id) {
                continue;
            }
            for (const std::string_view offer : offers) {
                entry.Offers.push_back(ShopRoad::Offer(offer));
            }
        }
        sections->Replace(id, Value::Of(std::move(entry)));
    }
}

// What stands between the map and the special offer's window, for a wait that ended without it.
std::string WhatHoldsTheOffer() {
    std::string told = fmt::format("window {0}, screen {1}, queue", static_cast<int>(ShopRoad::Notification()),
                                   static_cast<int>(ShopRoad::ActiveScreen()));
    for (const auto& entry : ShopRoad::Store()->Get<Model::UIStateQueueState>()->SortedScreens) {
        told += fmt::format(" ({0} {1})", static_cast<int>(entry.Notification.value_or(Rules::NotificationType::None)),
                            static_cast<int>(entry.Screen.value_or(Rules::ScreenType::None)));
    }
    told += ", tutorial steps";
    for (const Model::ActiveStep& step : ShopRoad::Store()->Get<Model::ActiveTutorialStepsState>()->ActiveSteps) {
        told += fmt::format(" {0}", step.Id.Value);
    }
    if (const auto preview = Scenes::FindComponent<Client::Shop::ShopSpecialOfferActivationPreviewController>()) {
        told += fmt::format(", {0} waiting to be presented", preview->QueuedCount());
    }
    return told;
}

// Waits on the map for the special offer's window. The day's reward, when the camp has not yet offered it, opens as
// the map does and so before the map's offers start: a player who has had it offered collects it first.
void WaitForTheSpecialOfferOnTheMap(bool collectingTheDaysReward) {
    for (int frame = 0; frame < 900 && ShopRoad::Notification() != Rules::NotificationType::ShopOffer; ++frame) {
        if (collectingTheDaysReward && ShopRoad::Notification() == Rules::NotificationType::EnterRewards) {
            ShopRoad::CollectTheDailyReward();
        }
        ShopRoad::StepFrame();
    }
    ASSERT_EQ(ShopRoad::Notification(), Rules::NotificationType::ShopOffer) << WhatHoldsTheOffer();
}

// Away from the shop an offer's window shows the player's currencies inside its frame, on none of what the offer shows;
// and its sale's tag lies beside its price's button, not on it.
void ExpectTheCurrenciesInTheCard(const Rect& bar, const SceneObject& card, int width) {
    const Rect frame = Testing::Player::ScreenRectOf(card);
    EXPECT_TRUE(frame.Contains(bar.Min()) && frame.Contains(bar.Max() - Vector2(0.5f)))
        << "the currencies hang out of the window at " << width;
    const Handle<Client::ShopOffers::ShopOfferUIComponent> offer =
        card.GetComponentInChildren<Client::ShopOffers::ShopOfferUIComponent>();
    ASSERT_TRUE(offer) << "the window shows no offer at " << width;
    for (const std::string_view path :
         {"Glow", "Icon/Picture", "Header/Text", "Description/Text", "Contents", "Label/View", "Limit/View",
          "Timer/View", "Price/Root/Button", "Price/Root/Sale/Tag", "Ads/Button", "RankChange/Root"}) {
        const Handle<SceneObject> shown = offer->Owner().FindChild(path);
        if (shown && shown->IsActiveInHierarchy()) {
            EXPECT_FALSE(bar.Overlaps(Testing::Player::ScreenRectOf(*shown)))
                << "the currencies lie on the offer's " << path << " at " << width;
        }
    }
    const Handle<SceneObject> tag = offer->Owner().FindChild("Price/Root/Sale/Tag");
    const Handle<SceneObject> button = offer->Owner().FindChild("Price/Root/Button");
    if (tag && button && tag->IsActiveInHierarchy()) {
        EXPECT_FALSE(Testing::Player::ScreenRectOf(*tag).Overlaps(Testing::Player::ScreenRectOf(*button)))
            << "the sale's tag lies on the price's button at " << width;
    }
}

// Every card of the shown sections: its section, offer, height (which its view gives it) and place in its section.
struct LaidCard {
    Core::ConfigId Section;
    Core::ShopOfferConfigId Offer;
    float Height = 0;
    Vector2 Place;
};

std::vector<LaidCard> LaidCards() {
    std::vector<LaidCard> laid;
    for (const auto& section :
         ShopRoad::Shop()->Owner().GetComponentsInChildren<Client::ShopScreens::ShopSectionUIComponent>()) {
        for (const auto& card : section->Owner().GetComponentsInChildren<Client::ShopOffers::ShopOfferUIComponent>()) {
            const Canvas::RectTransform& rect = card->GetRect();
            laid.push_back({section->SectionId(), card->OfferId(), rect.Size().y, rect.AnchoredPosition()});
        }
    }
    StableSortBy(laid, [](const LaidCard& card) { return std::pair(card.Section.Value, card.Offer.Value); });
    return laid;
}

int ShownTabs() {
    int shown = 0;
    for (const auto& tab : ShopRoad::In<Client::ShopScreens::ShopRootUIComponent>("View/Panel/Tabs").Children()) {
        shown += tab->IsActiveSelf() ? 1 : 0;
    }
    return shown;
}

// In the keep the HUD's shop button opens the shop: its tabs in the order of their sections, a tab that glides the
// scroll to its section in half a second, a card that opens its window, and a purchase that takes its price, shows what
// it gave and takes a limited offer off the shelf. Too little gold opens the packs of gold two frames after the window
// has closed. The summer fair's cache comes onto the open shop as the fair starts and goes as it ends. Out on the world
// map, the dusk market starts: its bargain opens first of all, its countdown stands on the map, and the map's own shop
// button opens the shop again.
TEST_F(ShopRoad, APlayerShopsFromTheHUDAndTheMap) {
    EnterPastTheTutorial();
    SetHeld("gold", 100);
    SetHeld("gems", 30);
    ReopenTheShop();
    EXPECT_TRUE(Testing::Player::FindText("Supplies"));
    EXPECT_TRUE(Testing::Player::FindText("Treasury"));
    EXPECT_TRUE(Shows("wardens_ration"));
    EXPECT_FALSE(Shows("dusk_bargain")) << "no special offer runs yet";
    Testing::Picture::Take("road_shop");
    ExpectTheCardsClearAtBothSizes();

    // The tabs stand in the order of their sections, and a tap on the second glides there in half a second.
    const auto& tabs = In<Client::ShopScreens::ShopRootUIComponent>("View/Panel/Tabs");
    ASSERT_GE(tabs.ChildCount(), 2);
    const float start = ScrollPosition();
    Tap(tabs.Child(1));
    StepSeconds(0.25);
    const float halfway = ScrollPosition();
    StepSeconds(0.35);
    const float end = ScrollPosition();
    EXPECT_LT(start, halfway);
    EXPECT_LT(halfway, end);
    EXPECT_TRUE(Shows("gold_chest")) << "the treasury's cards are not made as it scrolls into view";
    Testing::Picture::Take("road_shop_treasury");
    ExpectTheCardsClearAtBothSizes();
    Tap(tabs.Child(0));
    StepSeconds(0.7);

    // The warden's ration, limited to one, is bought: its price is taken, what it holds is shown, and it is gone.
    const int gold = Held("gold");
    OpenOfferAndBuy("wardens_ration");
    StepFrames(5);
    EXPECT_EQ(Held("gold"), gold - 20);
    EXPECT_EQ(Notification(), Rules::NotificationType::ItemReceived);
    EXPECT_EQ(Store()->Get<State::ShopState>()->ShopOfferToCurrentPurchaseCount.GetOrDefault(Offer("wardens_ration")),
              1);
    Testing::Picture::Take("road_shop_bought");
    // What came is shown over the shop: a tap on it, once it has played, goes on until it closes.
    for (int page = 0; page < 10 && Notification() == Rules::NotificationType::ItemReceived; ++page) {
        StepSeconds(1);
        Tap(In<Client::ItemsReceived::ItemReceivedNotificationRootUIComponent>("View/Tap"));
        StepFrames(3);
    }
    ASSERT_NE(Notification(), Rules::NotificationType::ItemReceived);
    StepFrames(10);
    EXPECT_FALSE(Shows("wardens_ration")) << "the limited offer stays on sale";

    // With too little gold for the starter kit, the packs of gold open two frames after the window closed.
    SetHeld("gold", 10);
    OpenOfferAndBuy("starter_offer");
    StepFrame();
    EXPECT_EQ(Notification(), Rules::NotificationType::None);
    StepFrame();
    StepFrame();
    ASSERT_EQ(Notification(), Rules::NotificationType::ShopPurchaseCurrency);
    EXPECT_EQ(Held("gold"), 10);
    EXPECT_TRUE(Testing::Player::FindText("Chest of gold")) << "the gold that covers the shortfall is not offered";
    // The window holds what it shows and little more: its title, the player's gold and gems, and the packs below them.
    using Shortfall = Client::ShopScreens::ShopPurchaseCurrencyNotificationRootUIComponent;
    for (const int width : {2400, 1920}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(3);
        const Rect panel = Testing::Player::ScreenRectOf(In<Shortfall>("View/Panel"));
        const Rect title = Testing::Player::ScreenRectOf(In<Shortfall>("View/Panel/Header"));
        const Rect balance = Testing::Player::ScreenRectOf(In<Shortfall>("View/Panel/Balance"));
        Rect packs;
        for (const auto& card :
             In<Shortfall>("View/Panel/Offers").GetComponentsInChildren<Client::ShopOffers::ShopOfferUIComponent>()) {
            const Rect shown = Testing::Player::ScreenRectOf(card->Owner());
            packs = packs.IsEmpty()
                        ? shown
                        : Rect::FromCorners(glm::min(packs.Min(), shown.Min()), glm::max(packs.Max(), shown.Max()));
        }
        ASSERT_FALSE(packs.IsEmpty()) << "no pack is offered at " << width;
        const float content = std::max({title.Width, balance.Width, packs.Width});
        EXPECT_LE(panel.Width, content + 2 * 64) << "a window wider than what it shows at " << width;
        EXPECT_LE(panel.Height, title.Height + balance.Height + packs.Height + 2 * 24 + 2 * 64)
            << "a window higher than what it shows at " << width;
        for (const Rect& part : {title, balance, packs}) {
            EXPECT_TRUE(panel.Contains(part.Min()) && panel.Contains(part.Max() - Vector2(0.5f)))
                << "out of the window at " << width;
        }
        EXPECT_GE(balance.Min().y, packs.Max().y) << "the gold and gems are not above the packs at " << width;
        EXPECT_NEAR(balance.Center().x, panel.Center().x, 1) << "the gold and gems are not in the middle at " << width;
    }
    Testing::Picture::Take("road_shop_currency");
    Render::Screen::SetSize(2400, 1080);
    StepFrames(3);
    Testing::Picture::Take("road_shop_currency_wide");
    Render::Screen::SetSize(1920, 1080);
    StepFrames(3);
    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(10);

    // The summer fair begins while the shop is open, and its cache comes in place of the plain crate; then it ends.
    // The player's clock is moved across each boundary, since the client's clock stands still on the driven one.
    const DateTime fairStart(2027, 6, 1);
    const DateTime fairEnd(2027, 8, 31);
    SetClockTo(fairStart, 600);
    EXPECT_FALSE(Shows("summer_cache"));
    EXPECT_TRUE(Shows("potion_crate"));
    SetClockTo(fairStart, -600);
    EXPECT_TRUE(Shows("summer_cache")) << "the fair's cache did not come as the fair began";
    EXPECT_FALSE(Shows("potion_crate"));
    Testing::Picture::Take("road_shop_fair");
    // The cache's countdown stands clear of its name and price, at either width.
    for (const int width : {2400, 1920}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(3);
        EXPECT_THAT(CrowdedCards(), testing::IsEmpty()) << "in the fair at " << width;
    }
    SetClockTo(fairEnd, 600);
    EXPECT_TRUE(Shows("summer_cache"));
    SetClockTo(fairEnd, -600);
    EXPECT_FALSE(Shows("summer_cache")) << "the fair's cache stays after the fair "
                                        << Find<Core::ITimeProvider>()->Current().ToString() << " "
                                        << Store()->Get<State::PlayerTimeState>()->SecondsOffset;
    EXPECT_TRUE(Shows("potion_crate"));
    Store()->Dispatch(State::PlayerTimeOffsetResetEvent{});
    StepFrames(2);
    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(10);
    // The clock set past the fair began a new season of the pass: its preview comes as the shop closes.
    PutAwayTheSeasonsPreview();
    EXPECT_EQ(ActiveScreen(), Rules::ScreenType::None);

    // Out to the world map: the dusk market starts, and its bargain comes first of all.
    PutThePlayerAt({1, 0, 17.5f});
    StepSeconds(0.3);
    for (const Ecs::Entity golem : Units("keep_golem")) {
        World().Write<Battle::HealthChangeRequestElement>(golem).Add(
            {.Delta = 1e6f, .HealthChangeType = Battle::HealthChangeType::Damage});
    }
    ASSERT_TRUE(WalkTo({1, 0, 20.5f}, 4)) << "the player did not reach the exit";
    StepSeconds(0.5);
    if (Testing::Player::FindText("Leave now?") || Testing::Player::FindText("The chest is still closed")) {
        TapText("Leave");
        StepFrames(10);
    }
    TapText("World map");
    StepUntil([] { return Scenes::Active().Name() == "GlobalMap"; }, 6000);
    StepUntil([] { return Store()->Get<State::ShopSpecialOffersState>()->SpecialOfferStates.Count() > 0; }, 600);
    WaitForTheSpecialOfferOnTheMap(false);
    StepFrames(5);
    EXPECT_EQ(Store()->Get<Model::ShopNotificationState>()->SelectedPackId, Offer("dusk_bargain"));
    EXPECT_TRUE(Store()->Get<Model::ShopNotificationState>()->DisableBackgroundCloseButton);
    EXPECT_TRUE(Testing::Player::FindText("Dusk bargain"));
    // Over the map a window's currencies stand above its card, clear of the HUD's counters and of the special offer's
    // button with its time, at either width: the bargain's own window and the running offers' alike.
    const auto expectTheCurrenciesClearOfTheHUD = [&](const std::function<SceneObject&(std::string_view)>& part) {
        for (const int width : {2400, 1920}) {
            Render::Screen::SetSize(width, 1080);
            StepFrames(3);
            const Rect bar = Testing::Player::ScreenRectOf(part("View/Currencies"));
            ExpectTheCurrenciesInTheCard(bar, part("View/Card"), width);
            const auto button = Scenes::FindComponent<Client::Shop::ShopSpecialOfferHudButtonRootUIComponent>();
            ASSERT_TRUE(button);
            const SceneObject& view = *button->Owner().FindChild("View");
            EXPECT_FALSE(bar.Overlaps(Testing::Player::ScreenRectOf(view))) << "the currencies lie on it at " << width;
            for (const auto& part : view.Children()) {
                if (part->IsActiveInHierarchy()) {
                    EXPECT_FALSE(bar.Overlaps(Testing::Player::ScreenRectOf(*part)))
                        << "the currencies lie on the special offer's " << part->Name() << " at " << width;
                }
            }
        }
    };
    using Popup = Client::ShopScreens::ShopOfferNotificationRootUIComponent;
    expectTheCurrenciesClearOfTheHUD([](std::string_view path) -> SceneObject& { return In<Popup>(path); });
    LookAtBothSizes("road_shop_special_offer");
    const Handle<Client::Shop::ShopSpecialOfferHudButtonRootUIComponent> countdown =
        Scenes::FindComponent<Client::Shop::ShopSpecialOfferHudButtonRootUIComponent>();
    ASSERT_TRUE(countdown);
    EXPECT_TRUE(countdown->Owner().FindChild("View")->IsActiveSelf()) << "the map shows no countdown";
    Tap(In<Client::ShopScreens::ShopOfferNotificationRootUIComponent>("View/Card/OfferDetails/Close/Button"));
    StepFrames(10);
    EXPECT_NE(Notification(), Rules::NotificationType::ShopOffer) << "the bargain's own cross does not close it";
    // The moved clock began the battle pass, whose season's preview the screen queue opens next.
    PutAwayTheSeasonsPreview();

    // The countdown opens the running special offers; the map's shop button opens the shop, with the bargain in it.
    Tap(*countdown->Owner().FindChild("View/Button"));
    StepFrames(10);
    EXPECT_EQ(Notification(), Rules::NotificationType::ShopSpecialOffersPreview);
    using Preview = Client::Shop::ShopSpecialOffersPreviewRootUIComponent;
    expectTheCurrenciesClearOfTheHUD([](std::string_view path) -> SceneObject& { return In<Preview>(path); });
    LookAtBothSizes("road_shop_special_offers_preview");
    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(10);
    const Handle<Client::GlobalMap::GlobalMapRootUIComponent> map =
        Scenes::FindComponent<Client::GlobalMap::GlobalMapRootUIComponent>();
    ASSERT_TRUE(map);
    Tap(*map->Owner().FindChild("Toggler/Top/Shop"));
    StepSeconds(1);
    ASSERT_EQ(ActiveScreen(), Rules::ScreenType::Shop) << "the map's shop button opens no shop";
    EXPECT_TRUE(Shows("dusk_bargain")) << "the running special offer's bargain is not in the shop";
    Testing::Picture::Take("road_shop_from_the_map");
    ExpectTheCardsClearAtBothSizes();
    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(10);

    // Home in the camp, the countdown keeps to the row of the HUD's buttons, first of those it shows, however few; the
    // running offers' window puts its currencies clear of every button of that row and of the warden's panel, at either
    // width.
    GoTo(Configuration::LocationConstant::HomeLocationId, "lantern_camp");
    StepSeconds(2);
    // What the camp offers on arrival, the day's reward among it, is put away, and the smith's word read to its end.
    for (int tries = 0; tries < 20 && (Notification() != Rules::NotificationType::None ||
                                       ActiveScreen() != Rules::ScreenType::None || Testing::Player::FindText("Skip"));
         ++tries) {
        if (Testing::Player::FindText("Skip")) {
            Testing::Player::TapText("Skip");
        } else {
            Store()->Dispatch(Model::ActiveNotificationChangedEvent{}, Model::ActiveScreenChangedEvent{});
        }
        StepSeconds(0.5);
    }
    ASSERT_EQ(Notification(), Rules::NotificationType::None);
    ASSERT_FALSE(Testing::Player::FindText("Skip"));
    const auto camp = Scenes::FindComponent<Client::Shop::ShopSpecialOfferHudButtonRootUIComponent>();
    ASSERT_TRUE(camp);
    ASSERT_TRUE(camp->Owner().FindChild("View")->IsActiveSelf()) << "the camp shows no countdown";
    const SceneObject& row = *camp->Owner().Parent();
    const auto hud = Scenes::FindComponent<Client::HUD::HUDRootUIComponent>();
    ASSERT_TRUE(hud);
    const auto beside = std::ranges::find_if(row.Children(), [&](const auto& button) {
        return button.Get() != &camp->Owner() && button->IsActiveInHierarchy();
    });
    ASSERT_NE(beside, row.Children().end());
    for (const int width : {2400, 1920}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(3);
        const Rect countdown = Testing::Player::ScreenRectOf(*camp->Owner().FindChild("View/Button"));
        const Rect next = Testing::Player::ScreenRectOf(**beside);
        EXPECT_NEAR(countdown.Center().y, next.Center().y, 1) << "the countdown leaves the row at " << width;
        EXPECT_NEAR(next.Center().x - countdown.Center().x, next.Size().x + 16, 1)
            << "the countdown stands apart from the row's " << (*beside)->Name() << " at " << width;
        const Rect time = Testing::Player::ScreenRectOf(*camp->Owner().FindChild("View/Time"));
        EXPECT_LE(time.Size().x, countdown.Size().x + 2 * 16) << "its time reaches over its neighbours at " << width;
        for (const auto& button : row.Children()) {
            if (button.Get() == &camp->Owner() || !button->IsActiveInHierarchy()) {
                continue;
            }
            for (const Handle<UI::TimerUIComponent>& other : button->GetComponentsInChildren<UI::TimerUIComponent>()) {
                EXPECT_FALSE(other->Owner().IsActiveInHierarchy() &&
                             time.Overlaps(Testing::Player::ScreenRectOf(other->Owner())))
                    << "its time lies on the time of the row's " << button->Name() << " at " << width;
            }
        }
    }
    Testing::Picture::Take("road_shop_camp_countdown");
    Tap(*camp->Owner().FindChild("View/Button"));
    StepFrames(10);
    ASSERT_EQ(Notification(), Rules::NotificationType::ShopSpecialOffersPreview);
    for (const int width : {2400, 1920}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(3);
        const Rect bar = Testing::Player::ScreenRectOf(In<Preview>("View/Currencies"));
        ExpectTheCurrenciesInTheCard(bar, In<Preview>("View/Card"), width);
        for (const auto& button : row.Children()) {
            if (!button->IsActiveInHierarchy()) {
                continue;
            }
            for (const Handle<Canvas::RectTransform>& part : button->GetComponentsInChildren<Canvas::RectTransform>()) {
                EXPECT_FALSE(bar.Overlaps(Testing::Player::ScreenRectOf(part->Owner())))
                    << "the currencies lie on the HUD's " << button->Name() << "/" << part->Owner().Name() << " at "
                    << width;
            }
        }
        const Handle<SceneObject> status = hud->Owner().FindChild("Root/Status");
        ASSERT_TRUE(status);
        EXPECT_FALSE(bar.Overlaps(Testing::Player::ScreenRectOf(*status))) << "on the warden's panel at " << width;
        // The camp's name comes over the HUD for a few seconds after the arrival, when the window may open too.
        const auto name = Scenes::FindComponent<Client::Minimap::MinimapLocationPreviewUIComponent>();
        ASSERT_TRUE(name);
        EXPECT_FALSE(bar.Overlaps(Testing::Player::ScreenRectOf(name->Owner()))) << "on the camp's name at " << width;
    }
    LookAtBothSizes("road_shop_special_offers_in_the_camp");
    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(10);

    // Back on the map, the shop sells the bargain once: it leaves the shelf until the market opens again.
    MapRoad::LeaveByTheMinimapFor("World map");
    MapRoad::WaitForTheMap();
    Tap(*Scenes::FindComponent<Client::GlobalMap::GlobalMapRootUIComponent>()->Owner().FindChild("Toggler/Top/Shop"));
    StepSeconds(1);
    ASSERT_EQ(ActiveScreen(), Rules::ScreenType::Shop) << "the map's shop button opens no shop";
    SetHeld("gold", 200);
    OpenOfferAndBuy("dusk_bargain");
    StepFrames(5);
    EXPECT_EQ(Held("gold"), 120);
    // Its one pack of gems stands in the middle of what came: the tap goes on below it.
    for (int page = 0; page < 10 && Notification() == Rules::NotificationType::ItemReceived; ++page) {
        StepSeconds(1);
        Tap(Testing::Player::Spot(960, 1000));
        StepFrames(3);
    }
    ASSERT_NE(Notification(), Rules::NotificationType::ItemReceived);
    StepFrames(10);
    EXPECT_FALSE(Shows("dusk_bargain")) << "the bargain, limited to one, stays on sale";
    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(10);

    // Two days later the market has rested: back on the map from the camp it opens again, and its bargain, on sale
    // afresh, is bought a second time from its own window.
    SetClockTo(Find<Core::ITimeProvider>()->Current().AddSeconds(2 * 86400), 0);
    MapRoad::OpenThePanelOf("lantern_camp");
    MapRoad::EnterFromThePanel("lantern_camp");
    // Home again, the day's reward is offered (the smith told of his new crafts on the first visit).
    MapRoad::CloseWhatTheArrivalOpens();
    MapRoad::LeaveByTheMinimapFor("World map");
    MapRoad::WaitForTheMap();
    WaitForTheSpecialOfferOnTheMap(true);
    StepFrames(5);
    ASSERT_EQ(Store()->Get<Model::ShopNotificationState>()->SelectedPackId, Offer("dusk_bargain"))
        << "the market opened again without its bargain";
    EXPECT_EQ(Store()
                  ->Get<State::ShopSpecialOffersState>()
                  ->SpecialOfferStates.At(Core::IdOf<Core::ShopSpecialOfferId>("dusk_market"))
                  .ActivationCount,
              2);
    Testing::Picture::Take("road_shop_bargain_again");
    const int beforeTheBargain = Held("gold");
    Tap(In<Client::ShopScreens::ShopOfferNotificationRootUIComponent>("View/Card/OfferDetails/Price/Root/Button"));
    StepFrames(5);
    EXPECT_EQ(Held("gold"), beforeTheBargain - 80)
        << "the bargain could not be bought again when its market opened again";
}

// What the cards of the shop hold and where they lead: an offer's window lists what it grants, the reliquaries' card
// shows a few of their legendary finds and opens the lootbox screen, and the card of the wheel opens the wheel on its
// lootbox, whose spin waits for an ad that this build has none of.
TEST_F(ShopRoad, TheCardsShowWhatTheyHoldAndOpenTheLootboxesAndTheWheel) {
    EnterPastTheTutorial();
    ReopenTheShop();

    // The crate's window lists its potions, element by element.
    const Handle<Client::ShopOffers::ShopOfferUIComponent> crate = Card("potion_crate");
    ASSERT_TRUE(crate);
    Tap(*crate);
    StepFrames(12);
    ASSERT_EQ(Notification(), Rules::NotificationType::ShopOffer);
    const SceneObject& row =
        In<Client::ShopScreens::ShopOfferNotificationRootUIComponent>("View/Card/OfferDetails/Contents/Row/Cells");
    int shown = 0;
    for (const auto& cell : row.Children()) {
        shown += cell->IsActiveSelf() ? 1 : 0;
    }
    EXPECT_GT(shown, 0) << "the window of the crate lists nothing of what it holds";
    // The window's own gold and gems lie on those of the shop beneath it, at both shapes of the screen.
    for (const int width : {2400, 1920}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(3);
        const Rect own = Testing::Player::ScreenRectOf(
            In<Client::ShopScreens::ShopOfferNotificationRootUIComponent>("View/Currencies/Bar/Currencies"));
        const Rect shops = Testing::Player::ScreenRectOf(
            In<Client::ShopScreens::ShopRootUIComponent>("View/Panel/Header/Balance/Currencies"));
        EXPECT_NEAR(own.Max().x, shops.Max().x, 1) << width;
        EXPECT_NEAR(own.Center().y, shops.Center().y, 1) << width;
    }
    LookAtBothSizes("road_shop_offer_contents");
    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(12);

    // The reliquaries stand in the treasury, a column high, with five legendary finds of the three boxes and the count
    // of three more.
    GoToTab("treasury");
    const Handle<Client::ShopOffers::ShopOfferUIComponent> reliquaries = Card("reliquary_offer");
    ASSERT_TRUE(reliquaries) << "the treasury has no card of the reliquaries";
    SceneObject& legendary = *reliquaries->Owner().FindChild("Legendary/Root");
    EXPECT_TRUE(legendary.IsActiveSelf());
    EXPECT_EQ(legendary.FindChild("Items")->ChildCount(), 5);
    EXPECT_TRUE(legendary.FindChild("More")->IsActiveSelf());
    EXPECT_TRUE(Testing::Player::FindText("+3"));
    // Cells that small show each find's picture whole, at most of the cell, with none of the marks of a larger tile
    // on it: its tier's or rarity's colour is what sets it apart.
    for (const int width : {2400, 1920}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(3);
        EXPECT_THAT(Testing::FindCrowdedSmallTiles(legendary, 96, 0.5f), testing::IsEmpty()) << width;
        EXPECT_THAT(Testing::Player::FindTextFaults(legendary), testing::IsEmpty()) << width;
    }
    LookAtBothSizes("road_shop_reliquaries");
    Tap(*reliquaries->Owner().FindChild("Price/Root/Button"));
    StepFrames(3);
    EXPECT_EQ(ActiveScreen(), Rules::ScreenType::LootBox) << "the reliquaries' card opens no lootbox screen";
    EXPECT_EQ(Store()->Get<Model::LootBoxUIState>()->PackId, Core::IdOf<Core::LootBoxPackId>("reliquary_pack"));
    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(12);

    // The wheel's card opens the wheel on its lootbox; with ads off, its button says so and nothing is spun.
    ReopenTheShop();
    GoToTab("fortune");
    const Handle<Client::ShopOffers::ShopOfferUIComponent> wheel = Card("fortune_spin");
    ASSERT_TRUE(wheel) << "the fortune tab has no card of the wheel";
    EXPECT_TRUE(Testing::Player::FindText("No ad right now")) << "the card's ad button says nothing with ads off";
    Tap(*wheel->Owner().FindChild("Ads/Button"));
    StepFrames(3);
    ASSERT_EQ(Notification(), Rules::NotificationType::WheelOfFortune) << "the wheel's card opens no wheel";
    EXPECT_EQ(Store()->Get<Model::WheelOfFortuneUIState>()->Target, Core::IdOf<Core::LootBoxId>("fortune_wheel"));
    StepSeconds(0.5);
    const SceneObject& spin = In<Client::WheelOfFortune::WheelOfFortuneNotificationRootUIComponent>("Wheel/Panel/Spin");
    ASSERT_TRUE(spin.IsActiveInHierarchy());
    const int items = Road::OwnedItems();
    Tap(spin);
    StepFrames(3);
    EXPECT_TRUE(Testing::Player::FindText("Ads are off")) << "the wheel's button does not say why it cannot spin";
    LookAtBothSizes("road_shop_wheel");
    StepSeconds(1);
    EXPECT_EQ(Notification(), Rules::NotificationType::WheelOfFortune);
    EXPECT_EQ(Road::OwnedItems(), items);
    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(10);
    EXPECT_NE(Notification(), Rules::NotificationType::WheelOfFortune);
}

// A limited offer bought off a section of cards of two views: each card that stays shows the offer now at its index,
// in that offer's view and at that index's place, and no card is left past the end. The ration stood alone in the
// first column, the reliquaries a column high in the second and the crate over the starter kit in the third; after
// the purchase each moves one column to the left.
TEST_F(ShopRoad, ABoughtOfferLeavesEachCardInTheViewAndPlaceOfItsOffer) {
    EnterPastTheTutorial();
    Stock({{"supplies", {"wardens_ration", "reliquary_offer", "potion_crate", "starter_offer"}}});
    ReopenTheShop();
    const std::vector<LaidCard> before = LaidCards();
    ASSERT_EQ(before.size(), 4u) << "the section does not show all its cards at once";

    Store()->Dispatch(State::ShopPurchasedOfferCountChanged{.Id = Offer("wardens_ration"), .Delta = 1});
    StepFrames(5);
    const std::vector<LaidCard> after = LaidCards();
    const auto in = [](const std::vector<LaidCard>& cards, std::string_view name) {
        const auto card = std::ranges::find(cards, Offer(name), &LaidCard::Offer);
        return card == cards.end() ? LaidCard{} : *card;
    };
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(in(after, "wardens_ration").Offer, Core::ShopOfferConfigId{}) << "the bought ration is still shown";
    for (const std::string_view name : {"reliquary_offer", "potion_crate", "starter_offer"}) {
        const Core::ShopOfferViewConfigId view = Find<Rules::ShopOfferVisualRegistry>()->Get(Offer(name)).OfferViewId;
        EXPECT_EQ(in(after, name).Height, Find<Rules::ShopOfferViewRegistry>()->Get(view).ElementSize.y)
            << name << " is not shown in its own view";
    }
    EXPECT_EQ(in(after, "reliquary_offer").Place, in(before, "wardens_ration").Place);
    EXPECT_EQ(in(after, "potion_crate").Place, in(before, "reliquary_offer").Place);
    EXPECT_EQ(in(after, "starter_offer").Place,
              Vector2(in(before, "reliquary_offer").Place.x, in(before, "starter_offer").Place.y));
}

// The fair's cache, alone in a section of its own, comes onto the open shop with its tab and its card as the fair
// begins, without a tab touched or the scroll moved, and goes as the fair ends.
TEST_F(ShopRoad, ASectionThatBeginsWhileTheShopIsOpenShowsItsCards) {
    EnterPastTheTutorial();
    Stock({{"supplies", {"starter_offer"}}, {"treasury", {"summer_cache"}}});
    const DateTime fairStart(2027, 6, 1);
    const DateTime fairEnd(2027, 8, 31);
    SetClockTo(fairStart, 600);
    // The moved clock began a season of the pass, whose preview comes first.
    PutAwayTheSeasonsPreview();
    ReopenTheShop();
    EXPECT_EQ(ShownTabs(), 1);
    EXPECT_TRUE(Shows("starter_offer"));

    SetClockTo(fairStart, -600);
    StepFrames(5);
    EXPECT_EQ(ShownTabs(), 2) << "the fair's section has no tab";
    EXPECT_TRUE(Shows("summer_cache")) << "the fair's section shows no card until a tab is touched";
    EXPECT_TRUE(Shows("starter_offer"));
    // A section of one column is as wide as its column, so that no gap lies between it and the next.
    for (const auto& section : Shop()->Owner().GetComponentsInChildren<Client::ShopScreens::ShopSectionUIComponent>()) {
        const auto cards = section->Owner().GetComponentsInChildren<Client::ShopOffers::ShopOfferUIComponent>();
        ASSERT_EQ(cards.size(), 1u);
        EXPECT_NEAR(Testing::Player::ScreenRectOf(section->Owner()).Width,
                    Testing::Player::ScreenRectOf(cards.front()->Owner()).Width, 1.0f)
            << section->SectionId().Value << " is wider than its one column";
    }
    LookAtBothSizes("road_shop_fair_section");

    SetClockTo(fairEnd, -600);
    StepFrames(5);
    EXPECT_EQ(ShownTabs(), 1);
    EXPECT_FALSE(Shows("summer_cache"));
    EXPECT_TRUE(Shows("starter_offer"));
    Store()->Dispatch(State::PlayerTimeOffsetResetEvent{});
    StepFrames(2);
}

} // namespace
} // namespace Orvane::App
