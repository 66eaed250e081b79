/*
 * Sends gifts to the gift controller and checks what is granted, queued and drawn, with the
 * unpacking replaced by a scripted service. Receive sends a pack, which is unpacked at once and
 * queued as a gift screen; Activate then makes a notification the active one by hand, in place of
 * the queue's turn. Granting and showing are therefore checked apart. What a pack holds comes from
 * the fixture's Contents, while the currency and experience really given come from the scripted
 * result, and the window's list depends on both.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "client/gifts/gifts.h"
#include "client/gifts/module.h"
#include "client/goods_packs/goods_pack_element.h"
#include "model/goods_packs/client_goods_pack_service_interface.h"
#include "platform/canvas/text.h"
#include "platform/render/screen.h"
#include "rules/goods_packs/config/goods_pack_registries.h"
#include "support/canvas/player.h"
#include "support/goods_packs/goods_pack_widgets.h"
#include "support/player_items/test_player.h"
#include "ui/notifications/info_tooltip_state.h"

namespace Orvane::Client::Gifts {
namespace {

using Rules::NotificationType;

// Unpacks nothing, and tells whether the rewards went to the storage.
class ScriptedUnpacking final : public Model::IClientGoodsPackService {
public:
    // Gathers the ids of every call in order and keeps duplicates, so the same pack received twice
    // gives two entries.
    std::vector<Core::GoodsPackConfigId> Unpacked;
    bool IsFull = false;
    std::vector<Configuration::CurrencyItem> Currency;
    // Equal to the experience element of the "welcome" pack, so by default that gift gives what it
    // lists. A test sets it to 0 for a gift that gives none.
    int Experience = 40;

private:
    // Private, since it is reached through the interface; the tests touch only the public fields
    // above.
    Rules::GoodsPackUnpackingResult Unpack(const std::vector<Core::GoodsPackConfigId>& ids,
                                           Rules::UnpackingSource source, const Rules::GoodsPackDecorations&) override {
        // Runs inside the controller's call, so unpacking under any other source fails the test
        // that is running.
        EXPECT_EQ(source, Rules::UnpackingSource::Gift);
        Unpacked.insert(Unpacked.end(), ids.begin(), ids.end());
        // The result is built from the fields as they stand at this call. A test has to set them
        // before Receive, as a later change does not reach a gift already granted.
        return {.NewCurrency = Currency, .IsInventoryRewardSentToStorage = IsFull, .ClassLevelExperience = Experience};
    }
    void RegisterUnpackResult(const Rules::GoodsPackUnpackingResult&, Rules::UnpackingSource) override {}
};

struct GiftWindow : Testing::GoodsPackWidgetTest {
    GiftWindow() {
        Render::Screen::SetSize(1920, 1080);
        // The gift components are registered before the markup that holds them is shown below.
        TypeRegistry::AddModule("orvane.client.gifts", &RegisterGiftTypes);
        store->Dispatch(InitializeState::Of<Model::NotificationState>(), InitializeState::Of<Model::ActiveGiftState>(),
                        InitializeState::Of<Model::UIStateQueueState>(), InitializeState::Of<Model::BackTraceState>(),
                        InitializeState::Of<UI::InfoTooltipState>());
        // In the first test title 1 reads "Iron sword" and description 3 reads "Bread". The "lore"
        // and "nothing" packs have a title but no description.
        Configure<Rules::GoodsPackConfigRegistry>(
            R"({"welcome": {"TitleId": 1, "DescriptionId": 3}, "lore": {"TitleId": 1}, "nothing": {"TitleId": 1}})");
        // Defined before the controller is added, as the controller unpacks through it.
        unpacking = DefineNew<ScriptedUnpacking>();
        Add<GiftController>();
        // One item and one experience element, which make the two cells that the first test
        // counts.
        Contents[Pack("welcome")] = {{.Type = Rules::GoodsPackElementType::Item, .Item = Testing::ItemOf("sword")},
                                     {.Type = Rules::GoodsPackElementType::Experience, .Experience = 40}};
        window = Show(R"(<Use from="ui/gifts/gift"/>)");
        StepFrame();
    }

    // Sends the event and steps one frame. It activates nothing, so a gift received while another
    // notification is active stays in the queue.
    void Receive(std::string_view pack) {
        group->Send(Model::GiftReceived::WithId(Pack(pack)));
        StepFrame();
    }
    void Activate(NotificationType type) {
        store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = type});
        StepFrame();
    }
    bool IsOpen() const { return At(*window, "GiftView").IsActiveInHierarchy(); }
    // Counts only the gift entries, whatever else waits in the queue.
    int QueuedGifts() const {
        return static_cast<int>(
            std::ranges::count_if(store->Get<Model::UIStateQueueState>()->SortedScreens,
                                  [](const auto& entry) { return entry.Notification == NotificationType::Gift; }));
    }

    // The pictures that the window started to load arrive before the client goes.
    void TearDown() override {
        StepFrames(3);
        GoodsPackWidgetTest::TearDown();
    }

    Ref<ScriptedUnpacking> unpacking;
    Handle<SceneObject> window;
};

TEST_F(GiftWindow, GrantsAtOnceAndShowsTheGiftWhenTheQueueComesToIt) {
    // Another notification is made active first, so that the gift has something to wait behind.
    Activate(NotificationType::ItemReceived);
    Receive("welcome");
    // Checked while the window is still closed: the rewards do not wait for the player to see
    // them.
    EXPECT_EQ(unpacking->Unpacked, std::vector{Pack("welcome")});
    EXPECT_EQ(QueuedGifts(), 1);
    EXPECT_FALSE(IsOpen()) << "another window is open";

    Activate(NotificationType::Gift);
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(At(*window, "GiftHeader").GetComponent<Canvas::Text>()->GetText(), "Iron sword");
    EXPECT_EQ(At(*window, "GiftDescription").GetComponent<Canvas::Text>()->GetText(), "Bread");
    EXPECT_FALSE(At(*window, "GiftFull").IsActiveInHierarchy());
    EXPECT_EQ(
        At(*window, "GiftContents/Cells").GetComponentsInChildren<GoodsPacks::GoodsPackElementUIComponent>().size(),
        2u);

    window->GetComponent<GiftNotificationRootUIComponent>()->Back();
    StepFrame();
    EXPECT_FALSE(IsOpen());
    // A default id stands for no gift. Back has to clear it along with the notification, or the
    // gift already seen would still be the active one.
    EXPECT_EQ(store->Get<Model::ActiveGiftState>()->GoodsPackId, Core::GoodsPackConfigId());
    EXPECT_EQ(store->Get<Model::NotificationState>()->ActiveNotification, NotificationType::None);
}

TEST_F(GiftWindow, WarnsThatAFullInventorySentTheRestToTheStorage) {
    unpacking->IsFull = true;
    Receive("welcome");
    Activate(NotificationType::Gift);
    EXPECT_TRUE(At(*window, "GiftFull").IsActiveInHierarchy());
}

TEST_F(GiftWindow, ASecondGiftBeforeTheFirstIsShownWaitsInTheSameWindow) {
    Activate(NotificationType::ItemReceived);
    Receive("welcome");
    // The same pack again, while the first still waits: two grants, but one entry in the queue.
    Receive("welcome");
    EXPECT_EQ(unpacking->Unpacked.size(), 2u) << "both are granted";
    EXPECT_EQ(QueuedGifts(), 1) << "a second entry would stall the queue once the window has cleared the gift";
}

// The keepsake above the title: the gift's first item, which a tap shows in its tooltip; a gift of experience alone
// shows the experience, and one of neither keeps the gift's glyph.
TEST_F(GiftWindow, ItsKeepsakeIsTheFirstItemOrElseTheExperience) {
    Contents[Pack("lore")] = {{.Type = Rules::GoodsPackElementType::Experience, .Experience = 1500}};
    // An element that is neither an item nor plain experience, so the keepsake finds nothing to
    // show and the glyph takes its place.
    Contents[Pack("nothing")] = {{.Type = Rules::GoodsPackElementType::ClassExperiencePremium}};
    // Both lambdas look the object up at each call, so they read the window as it is after the
    // latest gift.
    const auto keepsake = [&] { return At(*window, "GiftKeepsake").GetComponent<RewardPackUIComponent>(); };
    const auto experience = [&] { return At(*window, "GiftKeepsake/Experience/Count"); };

    Receive("welcome");
    Activate(NotificationType::Gift);
    ASSERT_TRUE(keepsake()->Owner().IsActiveInHierarchy());
    EXPECT_FALSE(At(*window, "GiftGlyph").IsActiveInHierarchy());
    EXPECT_EQ(keepsake()->GetItem(), Testing::ItemOf("sword"));
    EXPECT_TRUE(At(*window, "GiftKeepsake/Preview").IsActiveInHierarchy());
    EXPECT_FALSE(At(*window, "GiftKeepsake/Experience").IsActiveInHierarchy());
    Testing::Player::Tap(keepsake()->Owner());
    StepFrame();
    // The cast gives null when there is no tooltip or when it is of another kind, so the assert
    // below covers both before the item is read.
    const auto* shown =
        dynamic_cast<const UI::ItemInfoTooltipData*>(store->Get<UI::InfoTooltipState>()->TooltipData.Get());
    ASSERT_TRUE(shown) << "a tap shows no item's tooltip";
    EXPECT_EQ(shown->Item, Testing::ItemOf("sword"));

    // A second gift while the window is open is shown in its place, keepsake and all.
    Receive("lore");
    // No Activate precedes this check: the gift arrived with the window open and replaced the one
    // shown.
    EXPECT_FALSE(At(*window, "GiftKeepsake/Preview").IsActiveInHierarchy());
    ASSERT_TRUE(experience().IsActiveInHierarchy());
    EXPECT_EQ(experience().GetComponent<Canvas::Text>()->GetText(), "1500");
    // The sword has to be gone from the keepsake itself, and not only its preview hidden.
    EXPECT_EQ(keepsake()->GetItem(), State::Item{});

    Receive("nothing");
    EXPECT_FALSE(keepsake()->Owner().IsActiveInHierarchy());
    EXPECT_TRUE(At(*window, "GiftGlyph").IsActiveInHierarchy());
}

// A gift whose currency and experience the player was given before brings neither, and its window tells of neither.
TEST_F(GiftWindow, ListsTheCurrencyAndExperienceOnlyWhenTheGiftGaveThem) {
    // The sword's id is borrowed for a currency; the pack's element and the scripted grant both
    // carry it, with 20 as the amount.
    const State::Item gems = Testing::ItemOf("sword", 20);
    // Appended to the two elements from the fixture, so the pack now lists an item, experience and
    // currency.
    Contents[Pack("welcome")].push_back({.Type = Rules::GoodsPackElementType::Currency, .Item = gems});
    // Asks the container for the elements it was given instead of reading the drawn cells, so a
    // type can be looked for directly.
    const auto lists = [&](Rules::GoodsPackElementType type) {
        return std::ranges::any_of(
            At(*window, "GiftContents").GetComponent<GoodsPacks::GoodsPacksContainerUIComponent>()->Elements(),
            [type](const Rules::GoodsPackElement& element) { return element.Type == type; });
    };
    const auto listsCurrency = [&] { return lists(Rules::GoodsPackElementType::Currency); };
    unpacking->Currency = {{gems.Id, 20}};
    Receive("welcome");
    Activate(NotificationType::Gift);
    EXPECT_TRUE(listsCurrency());
    EXPECT_TRUE(lists(Rules::GoodsPackElementType::Experience));
    // Closes the first gift, so that the second one is received and shown from a clean start.
    window->GetComponent<GiftNotificationRootUIComponent>()->Back();
    StepFrame();

    // Only the grant changes here and the pack's contents stay as they were, so whatever leaves
    // the list leaves it because of the unpacking result.
    unpacking->Currency.clear();
    unpacking->Experience = 0;
    Receive("welcome");
    Activate(NotificationType::Gift);
    ASSERT_TRUE(IsOpen());
    EXPECT_FALSE(listsCurrency()) << "the window tells of currency that the gift did not give";
    EXPECT_FALSE(lists(Rules::GoodsPackElementType::Experience))
        << "the window tells of experience that the gift did not give";
    // The item stays, which shows that the list was filtered and not simply left empty.
    EXPECT_TRUE(lists(Rules::GoodsPackElementType::Item));
}

TEST_F(GiftWindow, StaysHiddenWithoutAGiftEvenWhenItsTurnComes) {
    // The notification is active but the active gift still has its default id, and the view needs
    // both.
    Activate(NotificationType::Gift);
    EXPECT_FALSE(IsOpen());
}

} // namespace
} // namespace Orvane::Client::Gifts
