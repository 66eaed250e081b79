/*
 * Makes windows and screens one at a time under the client's static canvas, each after the store
 * already holds the state that shows it, and checks that the named child view is active in the
 * hierarchy. A table pairs a blueprint path and a child's name with a function that dispatches
 * that state, and the single test walks it in order. The rows share one running client and one
 * store, so each round destroys its window and sets the active notification and screen back to
 * None before the next begins.
 */
#include <functional>
#include <string_view>

#include <gtest/gtest.h>

#include "client/start/content_start_activators.h"
#include "core/ids/id_of_name.h"
#include "core/time/time_provider_interface.h"
#include "model/diaries/diary_ui_state.h"
#include "model/goods_packs/active_gift_state.h"
#include "model/meta_store/event_queue_state.h"
#include "model/news/system_messages_state.h"
#include "model/popups/popup_state.h"
#include "model/rewards/reward_screen_states.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "model/shop/shop_screen_states.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "state/shop/special_offers_state.h"
#include "support/client_start/tutorial_client.h"

namespace Orvane::App {
namespace {

using Core::IdOf;
using Rules::NotificationType;
using Rules::ScreenType;

// A window or screen, and what the store holds that shows it.
struct OpenedBefore {
    // Parsed into the asset reference that is loaded, and also used to label the round when a
    // check fails.
    std::string_view Blueprint;
    std::string_view View;
    std::function<void(IStore&)> Open;
};

// Rows that need data call this last, so that the notification becomes active when the selected
// diary, gift or offer has already been dispatched.
void Notify(IStore& store, NotificationType type) {
    store.Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = type});
}

// The table is built before a client has been started. Looking up ids and the clock is therefore
// left inside the lambdas, which run only when the test reaches their row.
const OpenedBefore Windows[] = {
    {"ui/loading/connection_lost", "Notice",
     [](IStore& store) {
         store.Dispatch(
             Model::EventQueueState::NotificationChangedEvent{.Value = Model::EventQueueState::Notification::Warning});
     }},
    {"ui/diary/all_rewards", "View",
     [](IStore& store) {
         store.Dispatch(Model::DiarySelectedDiaryIdChangedEvent{.DiaryId = IdOf<Core::DiaryId>("wardens_diary")});
         Notify(store, NotificationType::DiaryAllReward);
     }},
    {"ui/gifts/gift", "GiftView",
     [](IStore& store) {
         store.Dispatch(Model::ActiveGiftChangedEvent{.GoodsPackId = IdOf<Core::GoodsPackConfigId>("tutorial_gift"),
                                                      .IsEnoughSpace = true});
         Notify(store, NotificationType::Gift);
     }},
    {"ui/lootboxes/lootbox_result", "ResultView",
     [](IStore& store) {
         store.Dispatch(Model::LootBoxOpenedEvent{
             .Items = {{.Id = IdOf<Core::ItemId>("health_potion"), .Count = 1, .Durability = 1}}});
         Notify(store, NotificationType::LootBoxResult);
     }},
    {"ui/lootboxes/lootbox_screen", "LootBoxView",
     [](IStore& store) {
         // This row is shown by the active screen and not by a notification; the selected pack and
         // box go in the same call, listed ahead of the screen change.
         store.Dispatch(Model::LootBoxPackSelectedChanged{.PackId = IdOf<Core::LootBoxPackId>("reliquary_pack")},
                        Model::LootBoxSelectedChanged{.Id = IdOf<Core::LootBoxId>("reliquary")},
                        Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::LootBox});
     }},
    {"ui/popups/message_popup", "View",
     [](IStore& store) { store.Dispatch(Model::PopupMessageAddedEvent{.Message = {.Message = "Saved"}}); }},
    {"ui/shop/offer_popup", "View",
     [](IStore& store) {
         store.Dispatch(Model::ShopNotificationSelectedPackChangedEvent{
             .SelectedId = IdOf<Core::ShopOfferConfigId>("wardens_ration")});
         Notify(store, NotificationType::ShopOffer);
     }},
    {"ui/shop/currency_purchase", "View",
     [](IStore& store) {
         store.Dispatch(Model::ShopPurchaseCurrencyChangedEvent{
             .RequiredItem = {.Id = IdOf<Core::ItemId>("gems"), .Count = 1000}});
         Notify(store, NotificationType::ShopPurchaseCurrency);
     }},
    {"ui/shop/purchase_failed", "View", [](IStore& store) { Notify(store, NotificationType::ShopFailedPurchase); }},
    {"ui/shop/shop", "View",
     [](IStore& store) { store.Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::Shop}); }},
    {"ui/shop/special_offers_preview", "View",
     [](IStore& store) {
         // The end is counted from the client's own clock, which puts it 3600 seconds, an hour,
         // ahead: far longer than the few frames of a round.
         const DateTime now = Testing::ClientStartTest::Find<Core::ITimeProvider>()->Current();
         store.Dispatch(State::ShopSpecialOfferStateChangedEvent{.Id = IdOf<Core::ShopSpecialOfferId>("dusk_market"),
                                                                 .EndTime = now.AddSeconds(3600)});
         Notify(store, NotificationType::ShopSpecialOffersPreview);
     }},
    {"ui/popups/system_message", "View",
     [](IStore& store) {
         Model::SystemPlayerMessage message;
         message.Title.Values.Add(Configuration::Locale::EN, "Maintenance");
         message.Message.Values.Add(Configuration::Locale::EN, "The servers restart soon.");
         store.Dispatch(Model::SystemMessageAddedEvent{.SystemPlayerMessage = message});
     }},
};

struct WindowsMadeOpen : Testing::TutorialClient {};

// A window is made, as a scene that brings its screens makes them, while what shows it is already there: it renders
// before its creation, and still shows what it rendered a few frames on.
TEST_F(WindowsMadeOpen, AWindowMadeWhileItsStateShowsItIsShown) {
    Start();
    StepUntilFirstScene();
    IStore& store = *Store();
    // Dereferenced without a check, so the canvas has to exist by the time the first scene is
    // reached.
    SceneObject& canvas = *Client::StaticUIActivator::CanvasInstance();
    for (const OpenedBefore& window : Windows) {
        SCOPED_TRACE(window.Blueprint);
        window.Open(store);
        // A frame passes before the window is made, so that the state is there first and does not
        // arrive together with the window.
        StepFrame();
        const Handle<SceneObject> made =
            Instantiate(*Content::Load<SceneObject>(AssetReference::Parse(window.Blueprint)), SceneParent(canvas));
        // Looking at once would miss a window that renders as shown and is then hidden by its own
        // creation; three frames give that time to happen.
        StepFrames(3);
        const Handle<SceneObject> view = made->FindChild(window.View);
        // A missing child ends the whole test, as the next line dereferences it. A hidden one is
        // only recorded, and the remaining rows still run.
        ASSERT_TRUE(view);
        EXPECT_TRUE(view->IsActiveInHierarchy());
        made->Destroy();
        // Both are reset whichever of them the row has set, so a row does not have to say how it
        // is closed.
        store.Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::None},
                       Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::None});
        StepFrames(2);
    }
}

} // namespace
} // namespace Orvane::App
