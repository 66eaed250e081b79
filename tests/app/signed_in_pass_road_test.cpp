#include <algorithm>

#include <gtest/gtest.h>

#include "app/map_road.h"
#include "battle/core/movement/nav_agent.h"
#include "client/battle_pass/battle_pass_hud.h"
#include "client/battle_pass/battle_pass_rewards_screen.h"
#include "client/diary/diary_hud_widgets.h"
#include "client/diary/diary_notifications.h"
#include "client/diary/diary_screen.h"
#include "client/enter_rewards/enter_rewards_screens.h"
#include "client/items_received/items_received_popup.h"
#include "configuration/core/location_constant.h"
#include "core/ids/id_of_name.h"
#include "model/battle_pass/battle_pass_events.h"
#include "model/npcs/spawned_npcs_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "platform/base/exception.h"
#include "platform/canvas/text.h"
#include "platform/scene/component_search.h"
#include "platform/scene/scene.h"
#include "services/contracts/meta.battlepass.public.pb.h"
#include "services/contracts/meta.goodspack.public.pb.h"
#include "services/contracts/meta.shop.pb.h"
#include "state/battle_pass/battle_pass_state.h"
#include "state/diaries/diaries_state.h"
#include "state/inventory/currency_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/quests/quests_state.h"
#include "state/rewards/enter_rewards_state.h"
#include "support/backend/backend_battle_pass.h"
#include "support/backend/backend_diaries.h"
#include "support/backend/backend_meta_store.h"
#include "support/backend/backend_shop.h"
#include "support/backend/hand_play.h"
#include "support/backend/seeded_players.h"
#include "support/backend/test_backend.h"
#include "support/backend/wire_bytes.h"
#include "support/canvas/player.h"
#include "support/render/picture.h"

// Each test of this file is a CTest entry of its own

namespace Orvane::App {
namespace {

using Core::IdOf;
using Rules::NotificationType;
using Rules::ScreenType;
using Testing::Player::Tap;

// A player signed in to a backend that runs the game's own rules of the battle pass, the diaries and the daily enter
// rewards, who comes home to Lantern Camp past the tutorial.
struct SignedInLongGoalsRoad : MapRoad {
    SignedInLongGoalsRoad() {
        ServeTheClient(backend);
        backend.Get<Testing::BackendShop>();
        backend.Get<Testing::BackendBattlePass>();
        backend.Get<Testing::BackendDiaries>();
    }

    static NotificationType Active() { return Store()->Get<Model::NotificationState>()->ActiveNotification; }

    template <class T>
    static SceneObject& Part(std::string_view path) {
        const Handle<T> root = Scenes::FindComponent<T>();
        const Handle<SceneObject> found = root ? root->Owner().FindChild(path) : nullptr;
        if (!found) {
            throw KeyNotFoundException("No {0} below {1}", path, TypeId<T>().Name());
        }
        return *found;
    }

    template <class T>
    Ref<T> Stored() {
        return backend.Get<Testing::BackendMetaStore>().Get<T>(user);
    }
    // What the backend holds of the state and what the client holds are the same.
    template <class T>
    bool Agree(const auto& part) {
        return part(*Stored<T>()) == part(*Store()->Get<T>());
    }
    int Gold(const State::CurrencyState& currency) {
        return static_cast<int>(currency.Currency.GetOrDefault(IdOf<Core::ItemId>("gold")));
    }

    // The market counts as seen and the tutorial as done, so that the pass begins on the way home and the day's reward
    // is offered on arrival.
    void ComeHome() { user = ComeHomeSignedIn(backend); }

    // The day's reward is collected from its window, through the backend, and the items it brought are tapped away.
    void CollectTheDailyReward() {
        StepWithBackendUntil([] {
            return Active() == NotificationType::EnterRewards || ActiveScreen() == ScreenType::BattlePassPreview;
        });
        PutAwayTheSeasonsPreview();
        StepWithBackendUntil([] { return Active() == NotificationType::EnterRewards; });
        StepSeconds(0.5);
        Tap(Part<Client::EnterRewards::EnterRewardsNotificationRootUIComponent>("Window/Body/Footer/Buttons/Collect"));
        StepWithBackendUntil([] { return Active() == NotificationType::ItemReceived; });
        for (int page = 0; page < 10 && Active() == NotificationType::ItemReceived; ++page) {
            StepSeconds(1);
            Tap(Testing::Player::Spot(200, 200));
            StepFrames(3);
        }
        EXPECT_EQ(backend.Get<Testing::BackendShop>().EnterRewards, 1);
        EXPECT_EQ(Stored<State::EnterRewardsState>()->Day, 1) << "the backend did not keep the day's reward";
    }

    // The week's rewards, opened from the menu once the day's is collected, show each day's thing on its slot.
    void ExpectTheWeeksRewardsDrawnInTheirScreen() {
        using Screen = Client::EnterRewards::EnterRewardsScreenRootUIComponent;
        Store()->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::EnterRewards});
        StepFrames(3);
        const auto screen = Scenes::FindComponent<Screen>();
        ASSERT_TRUE(screen);
        const Handle<SceneObject> row = screen->Owner().FindChild("Screen/Body/Row");
        ASSERT_TRUE(row);
        ASSERT_EQ(row->Children().size(), 7u);
        for (std::size_t day = 0; day < row->Children().size(); ++day) {
            const Handle<SceneObject> item = row->Children()[day]->FindChild("Content/Reward/Item");
            EXPECT_TRUE(item && item->IsActiveInHierarchy()) << "day " << day + 1 << " shows nothing on its slot";
        }
        Testing::Picture::Take("app/rewards/enter_rewards_signed_in");
        Store()->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::None});
        StepFrames(2);
    }

    // Windows that the queue opens on arrival, closed until none is left for a second.
    void CloseWhatTheArrivalOpens() {
        for (int round = 0; round < 20; ++round) {
            StepSeconds(1);
            if (ActiveScreen() == ScreenType::BattlePassPreview) {
                PutAwayTheSeasonsPreview();
            } else if (Active() == NotificationType::DiaryUnlockNotification) {
                CloseTheDiaryAnnouncement();
            } else if (Active() == NotificationType::None && ActiveScreen() == ScreenType::None) {
                return;
            }
        }
    }

    // The day's word with the elder, collected from the pass's daily tab by the backend, raises the pass to level 1;
    // the pass's screen stays open.
    void ReachTheFirstLevel() {
        TalkTo("camp_elder");
        const Core::QuestId talk = IdOf<Core::QuestId>("pass_daily_talk");
        ASSERT_EQ(Store()->Get<State::QuestsState>()->Quests.At(talk).Progress, 1);
        EXPECT_EQ(Store()->Get<State::QuestsState>()->Quests.At(IdOf<Core::QuestId>("pass_daily_greet")).Progress, 1);
        StepWithBackendUntil([&] {
            const State::QuestState* stored = Stored<State::QuestsState>()->Quests.Find(talk);
            return stored && stored->Progress == 1;
        });

        Tap(Part<Client::BattlePass::BattlePassHudButtonRootUIComponent>("Toggle/Button"));
        StepSeconds(0.5);
        Testing::Player::TapText("Daily");
        StepSeconds(0.6);
        const Handle<Canvas::Text> task = Testing::Player::FindText("Have a word with one of the camp's folk");
        ASSERT_TRUE(task);
        Tap(*task->Owner().Parent()->FindChild("Collect"));
        StepWithBackendUntil([&] { return Stored<State::BattlePassState>()->Level == 1; });
        EXPECT_EQ(backend.Get<Testing::BackendBattlePass>().Collections, 1);
        EXPECT_FALSE(Stored<State::QuestsState>()->Quests.Contains(talk)) << "the backend kept the collected quest";
        StepWithBackendUntil([&] { return Store()->Get<State::BattlePassState>()->Level == 1; });
        WaitForTheCall();
    }

    Testing::TestBackend backend;
    Core::UserId user;
};

// Signed in, the pass begins on the way home by the backend's update; the day's reward is the backend's to give. A
// daily quest done with the elder is collected for its experience, and the first level's free reward for its gold,
// each by the backend, which the client then agrees with. A start on the same device finds all of it again.
TEST_F(SignedInLongGoalsRoad, APassCollectionIsTheBackendsAndARestartKeepsIt) {
    ComeHome();
    StepWithBackendUntil([&] { return State::HasBattlePass(*Stored<State::BattlePassState>()); });
    EXPECT_EQ(backend.Calls(meta::battlepass::public_::BattlePassPublicService::Update).front().Path,
              "/meta.battlepass.public.BattlePassPublicService/Update");
    CollectTheDailyReward();
    CloseWhatTheArrivalOpens();
    ExpectTheWeeksRewardsDrawnInTheirScreen();
    ASSERT_TRUE(State::HasBattlePass(*Store()->Get<State::BattlePassState>()));
    EXPECT_EQ(Store()->Get<Model::BattlePassPreviewState>()->ShownSeasonId,
              Store()->Get<State::BattlePassState>()->CurrentSeasonId)
        << "the season that began on the way home is not introduced";

    ASSERT_NO_FATAL_FAILURE(ReachTheFirstLevel());
    const Core::QuestId talk = IdOf<Core::QuestId>("pass_daily_talk");

    Testing::Player::TapText("Rewards");
    StepSeconds(0.8);
    const int gold = Gold(*Stored<State::CurrencyState>());
    Tap(Part<Client::BattlePass::BattlePassRewardsRootUIComponent>("View/List/Viewport/Content/Level/View/Free"));
    StepWithBackendUntil([&] { return Stored<State::BattlePassState>()->FreeRewardsCollectedMask.Contains(0); });
    WaitForTheCall();
    EXPECT_GT(Gold(*Stored<State::CurrencyState>()), gold) << "the level's gold did not reach the backend";
    StepWithBackendUntil([&] { return Agree<State::CurrencyState>([&](const auto& held) { return Gold(held); }); });
    EXPECT_EQ(Active(), NotificationType::ItemReceived);
    Store()->Dispatch(Model::ActiveNotificationChangedEvent{});
    Store()->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::None});
    StepFrames(3);

    StartAgainInTheCamp(backend);
    const State::BattlePassState& pass = *Store()->Get<State::BattlePassState>();
    EXPECT_EQ(pass.Level, 1);
    EXPECT_TRUE(pass.FreeRewardsCollectedMask.Contains(0)) << "the restart forgot the collected reward";
    EXPECT_FALSE(Store()->Get<State::QuestsState>()->Quests.Contains(talk));
    EXPECT_EQ(Gold(*Store()->Get<State::CurrencyState>()), Gold(*Stored<State::CurrencyState>()));
}

// Signed in, premium is bought first, with gems that the backend holds, through the shop's purchase, and the word with
// the elder after it counts for both of the day's talks. The premium column opens, and collecting everything pays the
// first level's premium reward by the backend, once. A start on the same device finds premium and what it paid, and
// leaves nothing to collect.
TEST_F(SignedInLongGoalsRoad, PremiumBoughtOnlineOpensItsColumnOnceAndARestartKeepsIt) {
    ComeHome();
    StepWithBackendUntil([&] { return State::HasBattlePass(*Stored<State::BattlePassState>()); });
    CollectTheDailyReward();
    CloseWhatTheArrivalOpens();

    const Core::ItemId gems = IdOf<Core::ItemId>("gems");
    const auto held = [&](const State::CurrencyState& currency) { return currency.Currency.GetOrDefault(gems); };
    backend.Get<Testing::BackendMetaStore>().Change(user,
                                                    {State::PlayerCurrencyChangedEvent{.Id = gems, .Delta = 150}});
    StepWithBackendUntil([&] { return held(*Store()->Get<State::CurrencyState>()) == 150; });

    Tap(Part<Client::BattlePass::BattlePassHudButtonRootUIComponent>("Toggle/Button"));
    StepSeconds(0.5);
    Testing::Player::TapText("Get premium");
    StepSeconds(0.5);
    ASSERT_EQ(Active(), NotificationType::ShopOffer);
    Testing::Player::TapText("100");
    StepWithBackendUntil([&] { return Stored<State::BattlePassState>()->HasPremium; });
    WaitForTheCall();
    EXPECT_EQ(backend.Get<Testing::BackendShop>().Purchases, 1);
    EXPECT_EQ(held(*Stored<State::CurrencyState>()), 50u) << "premium's price";
    const std::vector<Testing::BackendCall> purchases = backend.Calls(meta::shop::PurchaseService::PurchaseForCurrency);
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_EQ(purchases[0].Path, "/meta.shop.PurchaseService/PurchaseForCurrency");
    EXPECT_TRUE(Testing::Hex(purchases[0].Request).starts_with("08 ")) << "the offer is not in field 1";
    StepWithBackendUntil([&] { return Store()->Get<State::BattlePassState>()->HasPremium; });
    StepWithBackendUntil([&] { return Agree<State::CurrencyState>(held); });
    if (Active() != NotificationType::None) {
        Store()->Dispatch(Model::ActiveNotificationChangedEvent{});
        StepFrames(3);
    }
    Testing::Player::HitKey(Input::Key::Escape);
    StepUntil([] { return ActiveScreen() == ScreenType::None; }, 300);
    ASSERT_NO_FATAL_FAILURE(ReachTheFirstLevel());

    Testing::Player::TapText("Rewards");
    StepSeconds(0.8);
    EXPECT_TRUE(Testing::Player::FindText("Premium")) << "the premium column did not open";
    const int collections = backend.Get<Testing::BackendBattlePass>().Collections;
    Testing::Player::TapText("Collect all");
    StepWithBackendUntil([&] { return Stored<State::BattlePassState>()->PremiumRewardsCollectedMask.Contains(0); });
    WaitForTheCall();
    EXPECT_EQ(Active(), NotificationType::ItemReceived) << "what was collected is not shown";
    EXPECT_EQ(backend.Get<Testing::BackendBattlePass>().Collections, collections + 1);
    const auto collectAll = backend.Calls(meta::battlepass::public_::BattlePassPublicService::CollectAllOpenedRewards);
    ASSERT_EQ(collectAll.size(), 1u);
    EXPECT_EQ(collectAll[0].Path, "/meta.battlepass.public.BattlePassPublicService/CollectAllOpenedRewards");
    const State::BattlePassState& paid = *Stored<State::BattlePassState>();
    EXPECT_TRUE(paid.FreeRewardsCollectedMask.Contains(0));
    EXPECT_FALSE(paid.PremiumRewardsCollectedMask.Contains(1)) << "a level not reached was paid";
    StepWithBackendUntil([&] {
        return Agree<State::BattlePassState>([](const State::BattlePassState& pass) {
            return std::tuple(pass.HasPremium, pass.PremiumRewardsCollectedMask.Value,
                              pass.FreeRewardsCollectedMask.Value);
        });
    });
    const std::uint32_t afterPaying = held(*Stored<State::CurrencyState>());
    // What was paid is shown over the pass: a tap on it, once it has played, goes on until it closes.
    for (int page = 0; page < 10 && Active() == NotificationType::ItemReceived; ++page) {
        StepSeconds(1);
        Tap(Part<Client::ItemsReceived::ItemReceivedNotificationRootUIComponent>("View/Tap"));
        StepFrames(3);
    }
    ASSERT_EQ(Active(), NotificationType::None);
    Store()->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::None});
    StepFrames(3);

    StartAgainInTheCamp(backend);
    CloseWhatTheArrivalOpens();
    const State::BattlePassState& pass = *Store()->Get<State::BattlePassState>();
    EXPECT_TRUE(pass.HasPremium) << "the restart forgot premium";
    EXPECT_TRUE(pass.PremiumRewardsCollectedMask.Contains(0));
    Tap(Part<Client::BattlePass::BattlePassHudButtonRootUIComponent>("Toggle/Button"));
    StepSeconds(0.5);
    Testing::Player::TapText("Rewards");
    StepSeconds(0.8);
    EXPECT_TRUE(Testing::Player::FindText("Premium"));
    EXPECT_FALSE(Testing::Player::FindText("Get premium")) << "premium is offered again";
    EXPECT_FALSE(Testing::Player::FindText("Collect all")) << "what was paid is offered again";
    EXPECT_EQ(held(*Store()->Get<State::CurrencyState>()), afterPaying);
    EXPECT_EQ(backend.Get<Testing::BackendShop>().Purchases, 1);
}

// Signed in, the wardens' first stage is played with the camp's folk, and its rewards are collected from the diary by
// the backend: the reputation rises once they are taken, and a start on the same device finds the diary as it was.
TEST_F(SignedInLongGoalsRoad, ADiaryCollectionIsTheBackendsAndARestartKeepsIt) {
    ComeHome();
    CollectTheDailyReward();
    CloseWhatTheArrivalOpens();
    const Core::DiaryId wardens = IdOf<Core::DiaryId>("wardens_diary");
    const auto progress = [&](const State::DiariesState& diaries) { return diaries.DiaryProgressStates.At(wardens); };
    ASSERT_TRUE(Store()->Get<State::DiariesState>()->DiaryProgressStates.Contains(wardens));
    for (const std::string_view npc : {"camp_elder", "camp_trader", "camp_smith"}) {
        TalkTo(npc);
        CloseWhatTheArrivalOpens();
        StepSeconds(2);
        CloseWhatTheArrivalOpens();
    }
    ASSERT_EQ(progress(*Store()->Get<State::DiariesState>()).ActiveChainIndex, 2);
    EXPECT_EQ(progress(*Store()->Get<State::DiariesState>()).ActiveStageIndex, 0);

    Tap(Part<Client::Diary::DiariesHudButtonRootUIComponent>("View/Button"));
    StepUntil([] { return ActiveScreen() == ScreenType::Diary; }, 60);
    StepSeconds(0.5);
    const int gold = Gold(*Stored<State::CurrencyState>());
    Tap(Part<Client::Diary::DiaryRootUIComponent>("Screen/Side/Stage/Buttons/CollectAll"));
    StepWithBackendUntil([] { return Active() == NotificationType::DiaryStageCompletedNew; });
    EXPECT_GT(backend.Get<Testing::BackendDiaries>().Collections, 0);
    EXPECT_EQ(backend.Calls(meta::goodspack::public_::GoodsPackDiaryService::CollectAllRewards).size() +
                  backend.Calls(meta::goodspack::public_::GoodsPackDiaryService::CollectDiaryStageRewards).size(),
              1u);
    EXPECT_GT(Gold(*Stored<State::CurrencyState>()), gold) << "the stage's rewards did not reach the backend";
    // The lamplighter's kit among them, in the pockets that the backend keeps.
    StepWithBackendUntil([&] {
        return Agree<State::PlayerInventoryState>(
            [](const State::PlayerInventoryState& held) { return held.Pockets.Items; });
    });
    const Ref<State::PlayerInventoryState> stored = Stored<State::PlayerInventoryState>();
    const State::SlotList& pockets = stored->Pockets.Items;
    for (const char* piece : {"lantern_hat", "lantern_coat", "lantern_staff"}) {
        EXPECT_TRUE(std::ranges::any_of(
            pockets, [&](const State::Slot& slot) { return slot && slot->Id == IdOf<Core::ItemId>(piece); }))
            << "the backend does not hold the stage's " << piece;
    }
    EXPECT_EQ(progress(*Store()->Get<State::DiariesState>()).ActiveStageIndex, 1) << "the reputation did not rise";
    StepWithBackendUntil([&] { return Agree<State::DiariesState>(progress); });
    StepSeconds(1.5); // the window closes once its timeline has played
    Tap(Part<Client::Diary::DiaryStageCompletedNotificationRootUIComponent>("View/Dialog/Close"));
    StepWithBackendUntil([] { return Active() == NotificationType::ItemReceived; });

    StartAgainInTheCamp(backend);
    EXPECT_EQ(progress(*Store()->Get<State::DiariesState>()), progress(*Stored<State::DiariesState>()));
    EXPECT_EQ(progress(*Store()->Get<State::DiariesState>()).ActiveStageIndex, 1)
        << "the restart forgot the stage reached";
    EXPECT_EQ(Gold(*Store()->Get<State::CurrencyState>()), Gold(*Stored<State::CurrencyState>()));
}

// Not run by the suite: serves windows started by hand for the pass and the diaries signed in. A player who has chosen
// a class and a name and closed the window comes back past the tutorial and the market, in the camp, where the pass
// begins and the diaries open, with the gems that premium costs.
TEST_F(SignedInLongGoalsRoad, DISABLED_ServesTheCampForHandPlay) {
    Testing::ServeForHandPlay(backend, device / "online_settings.json", [&](Core::UserId player, const auto&) {
        Testing::BackendMetaStore& meta = backend.Get<Testing::BackendMetaStore>();
        meta.Change(player, Testing::AtTheTutorialsEndIn(Configuration::LocationConstant::HomeLocationId),
                    Testing::BackendMetaStore::Notice::Withheld);
        meta.Change(player,
                    {Testing::TheNewCraftsToldOf(),
                     State::PlayerCurrencyChangedEvent{.Id = IdOf<Core::ItemId>("gems"), .Delta = 150}},
                    Testing::BackendMetaStore::Notice::Withheld);
    });
}

} // namespace
} // namespace Orvane::App
