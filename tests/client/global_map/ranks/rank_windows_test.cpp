/*
 * Drives the rank upgrade, downgrade and rank-changed windows through simulated taps and checks
 * what they show and what they leave in the store. Both fixtures fill the registries and
 * initialise the states first, then show the windows' layout; the tests open a window by
 * dispatching the active notification and stepping frames. A tap on the raise or confirm button
 * ends in a scripted rank service, which gives the answer the test has set and on success
 * dispatches the node's new rank, so the windows react through the store. The first fixture uses
 * small hand-written configurations with easily traced numbers, the second the built game content,
 * and also takes pictures.
 */
#include <gtest/gtest.h>

#include "battle/render/units/config/visual_registries.h"
#include "client/common/currency_buttons.h"
#include "client/common/fraction_reputation.h"
#include "client/common/module.h"
#include "client/crafting/module.h"
#include "client/crafting/recipe_requirement_items.h"
#include "client/global_map/ranks/location_rank_bonuses.h"
#include "client/global_map/ranks/module.h"
#include "client/global_map/ranks/node_rank_service.h"
#include "client/global_map/ranks/rank_bonus_widgets.h"
#include "client/global_map/ranks/rank_change_notifications.h"
#include "client/global_map/ranks/rank_upgrade_screen.h"
#include "client/item_widgets/module.h"
#include "client/tooltips/information.h"
#include "client/tooltips/module.h"
#include "client/tooltips/tooltip_data.h"
#include "configuration/core/core_registries.h"
#include "configuration/localization/localization_state.h"
#include "model/crafting/free_craft_state.h"
#include "model/flow/load_operations_state.h"
#include "model/global_map/rank_change_notification_state.h"
#include "model/global_map/selection_state.h"
#include "model/popups/popup_state.h"
#include "model/quests/quest_tracking_runtime_state.h"
#include "model/screens/back_trace_state.h"
#include "model/screens/information_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "platform/animation/timeline_player.h"
#include "platform/canvas/text.h"
#include "platform/render/screen.h"
#include "rules/client_core/location_visual_registries.h"
#include "rules/client_core/rarity_visual_registry.h"
#include "rules/diaries/diary_registry.h"
#include "rules/global_map/location_bonus_registries.h"
#include "rules/locations/modifiers/location_modifier_provider.h"
#include "rules/locations/modifiers/location_modifier_sources.h"
#include "rules/locations/modifiers/location_modifier_value_providers.h"
#include "rules/quests/quest_registry.h"
#include "rules/ranks/rank_visual_registry.h"
#include "state/diaries/diaries_state.h"
#include "support/built_assets/built_assets.h"
#include "support/built_content/built_content.h"
#include "support/canvas/player.h"
#include "support/location/waiting_components.h"
#include "support/player_items/test_player.h"
#include "support/render/picture.h"
#include "support/reputation/open_reputation.h"
#include "support/time/test_time.h"
#include "support/ui/ui_test_fixture.h"
#include "ui/images/content_image.h"
#include "ui/images/rank_preview.h"
#include "ui/input/screen_input.h"
#include "ui/notifications/loading_notification.h"
#include "ui/progress/indicators.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::GlobalMap {
namespace {

using Rules::GoodsPackUnpackStatus;
using Rules::NotificationType;
using enum Rules::GoodsPackUnpackStatus;

// Has to match the key "5" in the node and rank registries configured below.
constexpr Core::GlobalMapNodeId Node{5};

// Gives an empty list whatever the attributes, so the bonus values tested come from the configured
// location and rank alone.
struct NoModifiers final : Rules::ILocationModifierProvider {
    Rules::LocationModifierList GetModifiers(const Rules::LocationModifierAttributes&) override { return {}; }
};

// Answers as it is told, and moves the rank by a step on success as the backend would.
struct ScriptedRanks final : IGlobalMapNodeRankService {
    explicit ScriptedRanks(Ref<IStore> store) : store(std::move(store)) {}

    Task<GoodsPackUnpackStatus> UpgradeRankAsync(Core::GlobalMapNodeId nodeId) override {
        // Counted before the answer is looked at, so a refused attempt counts too. A test can
        // therefore tell a request that was refused from one that was not sent.
        ++Upgrades;
        co_return Step(nodeId, +1);
    }
    Task<GoodsPackUnpackStatus> DowngradeRankAsync(Core::GlobalMapNodeId nodeId) override {
        ++Downgrades;
        co_return Step(nodeId, -1);
    }
    // Does nothing: the tests move a rank directly with NodeRankChangedEvent.
    void SetRank(Core::GlobalMapNodeId, std::uint16_t) override {}

    // On success the event is dispatched before the answer is returned, so a caller that resumes
    // on Success finds the new rank already in the store. Any other answer leaves the rank as it
    // was.
    GoodsPackUnpackStatus Step(Core::GlobalMapNodeId nodeId, int delta) {
        if (Answer == Success) {
            // Read from the store at each call, so repeated steps add up: from rank 3 a downgrade
            // gives 3 - 1 = 2. The sum is an int and is narrowed back to 16 bits, so the caller
            // must not step down from rank 0.
            const std::uint16_t rank = store->Get<State::GlobalMapState>()->NodeStates.At(nodeId).Rank;
            store->Dispatch(
                State::NodeRankChangedEvent{.NodeId = nodeId, .Rank = static_cast<std::uint16_t>(rank + delta)});
        }
        return Answer;
    }

    Ref<IStore> store;
    // Stays in force until a test sets another one, so it must be set before the tap that asks for
    // it.
    GoodsPackUnpackStatus Answer = Success;
    int Upgrades = 0;
    int Downgrades = 0;
};

struct RankWindows : Testing::UITest {
    // The player and the rank service are members with initialisers, so they exist before this
    // body runs. The body then goes from types and registries to states, then to the node, and
    // shows the layout last, when what the windows read is in place.
    RankWindows() {
        Testing::MountBuiltAssets();
        Render::Screen::SetSize(1920, 1080);
        TypeRegistry::AddModule("orvane.client.common", &Common::RegisterCommonTypes);
        TypeRegistry::AddModule("orvane.client.crafting", &Crafting::RegisterCraftingTypes);
        TypeRegistry::AddModule("orvane.client.tooltips", &Tooltips::RegisterTooltipTypes);
        TypeRegistry::AddModule("orvane.client.item_widgets", &ItemWidgets::RegisterItemWidgetTypes);
        TypeRegistry::AddModule("orvane.client.global_map.ranks", &RegisterGlobalMapRankTypes);
        player.DefineIn(*group);
        // No rank is listed by itself, so location 50 stands for node 5 at each rank. The start
        // rank of 1 is also the lowest the node can be lowered to.
        Configure<Rules::GlobalMapNodeRegistry>(R"({"5": {"StartRank": 1, "LocationByRank": {"DefaultValue": 50}}})");
        ConfigureBonuses();
        // The price lists are indexed by the rank being left, counted from 0. Leaving rank 1 takes
        // the second entries: 6 gold and 3 wood. Rank 0 has an empty item list, and rank 3 is the
        // maximum, from which no further step is offered.
        Configure<Rules::GlobalMapNodeRankRegistry>(R"({"5": {"LocationMaxRank": [{"Tier": 2, "MaxRank": 3}],
            "UpgradeConfigs": [{"UpgradeCurrencyByRank": [{"Id": "gold", "Count": 5}, {"Id": "gold", "Count": 6},
                                                          {"Id": "gold", "Count": 7}],
                                "UpgradeItemCostByRank": [[], [{"Id": "wood", "Count": 3}]]}]}})");
        Configure<Rules::DiaryRegistry>();
        Configure<Rules::InformationRegistry>(R"({"location_rank": {"HeaderId": "information.location_rank.header",
            "Lines": [{"LineId": "information.location_rank.harder"}]}})");
        Configure<Rules::RankVisualRegistry>(R"({"1": {"Location": ["icons/glyphs/flag"]}})");
        DefineNew<Testing::OpenReputation>(std::uint8_t{2});
        // Short texts of the tests' own, so that a message can be compared word for word. In the
        // reputation text {0} is the level and {1} the faction's name, which gives "level 2 with
        // the Wardens".
        group->Define(Testing::BuiltEnglishTexts(
            {{Core::IdOf<Core::UILocalizationId>("global_map.rank.no_currency"), "no coin"},
             {Core::IdOf<Core::UILocalizationId>("global_map.rank.no_resources"), "no wood"},
             {Core::IdOf<Core::UILocalizationId>("global_map.rank.lower_failed"), "not lowered"},
             {Core::IdOf<Core::UILocalizationId>("information.location_rank.header"), "What a rank is"},
             {Core::IdOf<Core::UILocalizationId>("global_map.rank.no_reputation"), "level {0} with {1}"},
             {Core::IdOf<Core::UILocalizationId>("global_map.rank.reputation_of"), "Standing with {0}"},
             {Core::IdOf<Core::UILocalizationId>("fraction.wardens"), "the Wardens"},
             {Core::IdOf<Core::UILocalizationId>("global_map.rank.parts"), "Parts"},
             {Core::IdOf<Core::UILocalizationId>("global_map.rank.parts_value"), "{0} rooms"}}));
        Configure<Battle::FractionVisualRegistry>(R"({"wardens": {"NameKeyId": "fraction.wardens"}})");
        // The states are initialised before the events further down that change them, such as the
        // node's initialisation and its selection.
        store->Dispatch(
            InitializeState::Of<Configuration::LocalizationState>(), InitializeState::Of<State::GlobalMapState>(),
            InitializeState::Of<State::DiariesState>(), InitializeState::Of<Model::GlobalMapSelectionState>(),
            InitializeState::Of<Model::QuestTrackingRuntimeState>(),
            InitializeState::Of<Model::GlobalMapLocationRankChangeNotificationState>(),
            InitializeState::Of<Model::NotificationState>(), InitializeState::Of<Model::PopupState>(),
            InitializeState::Of<Model::BackTraceState>(), InitializeState::Of<UI::LoadingNotificationState>());
        DefineNew<UI::MobileInput>();
        store->Dispatch(Model::GameLogicLoadStateChangedEvent{.IsCompleted = true});
        // The windows work on the selected node, so node 5 is both given its rank and selected
        // before they are shown.
        store->Dispatch(State::NodeInitEvent{.NodeId = Node, .StartRank = 1},
                        Model::GlobalMapSelectionNodeChangedEvent{.SelectedNodeId = Node});
        // The information window and the tooltip are shown beside the rank windows because taps in
        // those windows open them.
        Show(R"(<Object with="RectTransform" anchor="Stretch">
                  <Use from="ui/global_map/rank_windows"/>
                  <Use from="ui/dialogs/information"/>
                  <Use from="ui/dialogs/info_tooltip"/>
                </Object>)");
        StepFrame();
    }

    // The location of node 5 opens a part at rank 2, which its key bonus counts.
    void ConfigureBonuses() {
        Configure<Rules::LocationRegistry>(R"({"50": {"LocationParts": [{"Id": 1, "RequiredRank": 2}]}})");
        // The ids form a chain: location 50 points at preset 70 for tier 2, the preset lists bonus
        // 60, and that bonus counts the location's open parts. With the one part requiring rank 2,
        // the count is 0 at rank 1 and 1 at rank 2, shown as "0 rooms" and "1 rooms". An id
        // changed in one place must be changed in the next.
        Configure<Rules::LocationVisualRegistry>(
            R"({"50": {"TierToDescriptions": [{"Tier": 2, "BonusesPreviewPresetId": 70}]}})");
        Configure<Rules::LocationBonusesPreviewPresetRegistry>(R"({"70": {"KeyBonusesPreview": [60]}})");
        Configure<Rules::LocationBonusRegistry>(R"({"60": {"Type": "BonusParts", "Icon": "icons/glyphs/gift",
            "Delta": {"LabelId": "global_map.rank.parts", "ValueMaskId": "global_map.rank.parts_value",
                      "IsPreviewValuesInProgress": true, "ValueFormat": "IntOnly"}}})");
        Configure<Rules::LocationModifierRegistry>();
        Configure<Configuration::GeneratorConfigRegistry>();
        Configure<Battle::TierVisualRegistry>();
        DefineNew<NoModifiers>();
        DefineNew<Testing::TestTime>();
        store->Dispatch(InitializeState::Of<State::PlayerLocationState>());
        Configure<Rules::RarityVisualRegistry>();
        Configure<Configuration::RarityRegistry>();
        Build<Rules::RarityProvider>();
        Build<Rules::LocationModifierExperienceMultiplierProvider>();
        Build<Rules::LocationModifierOpponentLevelAppendixProvider>();
        Build<LocationRankBonusesProvider>();
    }

    // Opens a window by state, without a tap, whatever was active before. The frame lets the
    // window follow the change before the test looks at it.
    void Open(NotificationType notification) {
        store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = notification});
        StepFrame();
    }
    NotificationType Active() const { return store->Get<Model::NotificationState>()->ActiveNotification; }
    std::uint16_t Rank() const { return store->Get<State::GlobalMapState>()->NodeStates.At(Node).Rank; }
    // The newest message, or an empty string when the queue is empty, so comparing with "" checks
    // that nothing was said.
    std::string LastMessage() const {
        const auto& queue = store->Get<Model::PopupState>()->MessagesQueue;
        return queue.empty() ? "" : queue.back().Message;
    }
    void ClearMessages() {
        // Each event takes one message off, and the queue is read again from the store each time
        // round, so the loop ends when the store holds none.
        while (!store->Get<Model::PopupState>()->MessagesQueue.empty()) {
            store->Dispatch(Model::PopupMessageDequeuedEvent{});
        }
    }
    // Whether this part of the rank-changed notification's dot of a rank is shown.
    bool Dot(int rank, std::string_view part) {
        // The path names the dot and then its part, as in "Dot2/New". A dot or part that is not
        // found reads as not shown, so a check for false says nothing about whether the object
        // exists.
        const Handle<SceneObject> found = Named("Progress").FindChild(fmt::format("Dot{0}/{1}", rank, part));
        return found && found->IsActiveInHierarchy();
    }
    // How many places the back action can lead out of: the tests expect 1 while a window is open,
    // also after one window has replaced another, and 0 once all are closed.
    std::size_t BackTargets() const { return store->Get<Model::BackTraceState>()->BackTrace.size(); }

    Testing::TestPlayer player{store};
    // Kept as a member so that a test can set the answer and read the counts of the same service
    // the windows call.
    Ref<ScriptedRanks> ranks = DefineNew<ScriptedRanks>(store);
};

TEST_F(RankWindows, AnUpgradeOpensTheRankChangedNotificationOnlyOnSuccess) {
    struct Case {
        GoodsPackUnpackStatus Status;
        NotificationType Then;
        const char* Message;
    };
    // Success stands last because it moves the rank. The refusals before it, an unlisted status of
    // 9 among them, must leave rank 1 untouched for the final rank to be 2. The player owns
    // neither gold nor wood here, yet the request is sent: a shortage of the price is the
    // service's to report.
    for (const Case& step :
         {Case{NoResources, NotificationType::LocationRankUpgrade, "no wood"},
          Case{InvalidArguments, NotificationType::LocationRankUpgrade, "no wood"},
          Case{None, NotificationType::LocationRankUpgrade, "no wood"},
          Case{static_cast<GoodsPackUnpackStatus>(9), NotificationType::LocationRankUpgrade, "no wood"},
          Case{NoCurrency, NotificationType::ShopPurchaseCurrency, "no coin"},
          Case{Success, NotificationType::LocationRankChanged, ""}}) {
        // Without this the message of the case before would still be the last one, and the empty
        // message expected on success would not be seen.
        ClearMessages();
        // Needed in each round, since a lack of currency has moved on to the shop's notification.
        Open(NotificationType::LocationRankUpgrade);
        ranks->Answer = step.Status;
        Testing::Player::Tap(Named("RaiseRank"));
        StepFrame();
        EXPECT_EQ(Active(), step.Then) << static_cast<int>(step.Status);
        EXPECT_EQ(LastMessage(), step.Message) << static_cast<int>(step.Status);
        // The loading notice must be gone after a refusal as well as after a success.
        EXPECT_FALSE(UI::LoadingNotificationScope::IsActive(store));
    }
    EXPECT_EQ(Rank(), 2);
    // The success has also stored which node changed, which the rank-changed notification needs to
    // know what to show.
    EXPECT_EQ(store->Get<Model::GlobalMapLocationRankChangeNotificationState>()->NodeId, Node);
}

TEST_F(RankWindows, TheUpgradeWindowShowsWhatTheBoundsAllow) {
    // One short of the 3 wood that leaving rank 1 costs, so held and needed differ in the count
    // shown.
    player.Put(Testing::InPocket(0), Testing::ItemOf("wood", 2));
    Open(NotificationType::LocationRankUpgrade);
    EXPECT_EQ(BackTargets(), 1u);
    EXPECT_TRUE(IsShown("RaiseRank"));
    EXPECT_FALSE(IsShown("LowerRank")) << "at the start rank";
    EXPECT_EQ(TextOf("Price"), "6") << "the price of the step from rank 1";
    EXPECT_EQ(TextOf("Count"), "2/3") << "the wood it asks for, and the player's";
    EXPECT_TRUE(IsShown("UpgradeKeyBonuses")) << "rank 2 opens a part";
    EXPECT_EQ(TextOf("Label"), "Parts");
    EXPECT_EQ(TextOf("Current"), "0 rooms");
    EXPECT_EQ(TextOf("Next"), "1 rooms");

    // Changed while the window is open: it has to follow the store without being opened again.
    store->Dispatch(State::NodeRankChangedEvent{.NodeId = Node, .Rank = 3});
    StepFrame();
    EXPECT_FALSE(IsShown("RaiseRank")) << "at the maximum";
    EXPECT_TRUE(IsShown("LowerRank"));
    EXPECT_FALSE(IsShown("NextRankStars"));

    Testing::Player::Tap(Named("RankInfo"));
    StepFrame();
    EXPECT_EQ(Active(), NotificationType::Information);
    EXPECT_EQ(TextOf("InformationHeader"), "What a rank is");
    EXPECT_EQ(BackTargets(), 1u) << "the information window has taken over";
    Testing::Player::Tap(Named("InformationClose"));
    StepFrame();
    EXPECT_EQ(Active(), NotificationType::LocationRankUpgrade) << "back to the upgrade";

    // Called on the component itself, standing in for the back action. It must close the window
    // and take its back target away with it.
    Get<GlobalMapLocationRankUpgradeRootUIComponent>("RankUpgrade").Back();
    StepFrame();
    EXPECT_EQ(Active(), NotificationType::None);
    EXPECT_EQ(BackTargets(), 0u);
    EXPECT_FALSE(IsShown("UpgradeView"));
}

TEST_F(RankWindows, TheDowngradeIsAskedForAndCancelledBackToTheUpgrade) {
    // Starts at the maximum, two ranks above the start, so one step down is allowed and leads to
    // rank 2.
    store->Dispatch(State::NodeRankChangedEvent{.NodeId = Node, .Rank = 3});
    Open(NotificationType::LocationRankUpgrade);
    Testing::Player::Tap(Named("LowerRank"));
    StepFrame();
    EXPECT_EQ(Active(), NotificationType::LocationRankDowngradeNotification);
    EXPECT_TRUE(IsShown("LowerRankPreview"));
    EXPECT_EQ(BackTargets(), 1u) << "the upgrade window has handed over";

    Testing::Player::Tap(Named("KeepRank"));
    StepFrame();
    EXPECT_EQ(Active(), NotificationType::LocationRankUpgrade);
    // The rank alone would not show that keeping it sent no request, so the count is checked.
    EXPECT_EQ(ranks->Downgrades, 0);

    Open(NotificationType::LocationRankDowngradeNotification);
    // A refused downgrade keeps the question open and gives a message, so that the same button can
    // be tapped again below.
    ranks->Answer = InvalidArguments;
    Testing::Player::Tap(Named("ConfirmLower"));
    StepFrame();
    EXPECT_EQ(Active(), NotificationType::LocationRankDowngradeNotification);
    EXPECT_EQ(LastMessage(), "not lowered");
    ranks->Answer = Success;
    Testing::Player::Tap(Named("ConfirmLower"));
    StepFrame();
    // A successful downgrade closes everything; it does not return to the upgrade window as
    // keeping the rank does.
    EXPECT_EQ(Active(), NotificationType::None);
    EXPECT_EQ(Rank(), 2);
    EXPECT_EQ(BackTargets(), 0u);
}

TEST_F(RankWindows, TheNewRankCannotBeClosedDuringItsReveal) {
    // Sets the state a successful upgrade leaves behind, without going through the upgrade window.
    // The notification takes the rank before to be one lower, so it compares rank 1 with rank 2.
    store->Dispatch(State::NodeRankChangedEvent{.NodeId = Node, .Rank = 2},
                    Model::GlobalMapLocationRankChangeNotificationNodeChangedEvent{.NodeId = Node});
    Open(NotificationType::LocationRankChanged);
    auto& notification = Get<GlobalMapLocationRankUpgradeNotificationRootUIComponent>("RankChanged");
    EXPECT_TRUE(IsShown("TwoStars"));
    EXPECT_FALSE(IsShown("OneStar"));
    const Handle<SceneObject> delta = Named("ChangedKeyBonuses").FindChild("BonusDelta");
    ASSERT_TRUE(delta && delta->IsActiveInHierarchy()) << "rank 1 against rank 2, which opened a part";
    EXPECT_EQ(delta->FindChild("Values/Next")->GetComponent<Canvas::Text>()->GetText(), "1 rooms");
    // Comes one frame after opening, while the reveal is still running, and must have no effect.
    notification.Back();
    StepFrame();
    EXPECT_EQ(Active(), NotificationType::LocationRankChanged) << "still revealing";
    // Hidden for two frames and shown again, the notification must not count the reveal as
    // finished: the back action below is still refused.
    Named("RankChanged").SetActive(false);
    StepFrames(2);
    Named("RankChanged").SetActive(true);
    StepFrame();
    notification.Back();
    StepFrame();
    EXPECT_EQ(Active(), NotificationType::LocationRankChanged) << "shown again, the reveal starts over";
    // Long enough for the reveal to end, after which the dots are in their final state and the
    // back action works.
    StepSeconds(1);
    EXPECT_TRUE(Dot(1, "Lit")) << "the rank before is lit from the start";
    EXPECT_TRUE(Dot(2, "New")) << "and the reveal has lit the new one";
    EXPECT_FALSE(Dot(2, "Lit") || Dot(3, "New") || Dot(3, "Lit"));
    notification.Back();
    StepFrame();
    EXPECT_EQ(Active(), NotificationType::None);
    EXPECT_EQ(BackTargets(), 0u);

    // A second showing of the same objects, now for rank 1. Dot 2 was lit by the first showing and
    // must be out at once, not after the reveal. The rank before is 0, so dot 1 ends as the new
    // one and no dot counts as lit before.
    store->Dispatch(State::NodeRankChangedEvent{.NodeId = Node, .Rank = 1},
                    Model::GlobalMapLocationRankChangeNotificationNodeChangedEvent{.NodeId = Node});
    Open(NotificationType::LocationRankChanged);
    EXPECT_FALSE(Dot(2, "New")) << "a new reveal puts out what the last one lit";
    StepSeconds(1);
    EXPECT_TRUE(Dot(1, "New"));
    EXPECT_FALSE(Dot(1, "Lit") || Dot(2, "New"));
}

// Signed in, the notice of the node's new rank can come after the popup opened on the success, behind that of the
// price: the popup shows the rank reached once it is known, and reveals its star.
TEST_F(RankWindows, TheNewRankIsShownWhenItsNoticeComesAfterThePopupOpened) {
    store->Dispatch(State::NodeRankChangedEvent{.NodeId = Node, .Rank = 1},
                    Model::GlobalMapLocationRankChangeNotificationNodeChangedEvent{.NodeId = Node});
    Open(NotificationType::LocationRankChanged);
    EXPECT_TRUE(IsShown("OneStar")) << "the rank left, as the store still holds it";
    // Only the rank event is sent here: the notification stays open and its node stays the same,
    // so it has to watch the rank itself.
    store->Dispatch(State::NodeRankChangedEvent{.NodeId = Node, .Rank = 2});
    StepFrame();
    EXPECT_TRUE(IsShown("TwoStars")) << "the rank reached";
    EXPECT_FALSE(IsShown("OneStar"));
    // The reveal now belongs to rank 2: dot 1, which would have been the new one at rank 1, ends
    // as lit before.
    StepSeconds(1);
    EXPECT_TRUE(Dot(1, "Lit"));
    EXPECT_TRUE(Dot(2, "New")) << "the reveal of the rank reached";
    EXPECT_FALSE(Dot(1, "New"));
}

TEST_F(RankWindows, ARankThatAsksForReputationNamesItAndShowsItsFaction) {
    // The diary ties the wardens to their faction, and the registries below replace those of the
    // fixture, so this test works with nodes 6 and 7 and leaves node 5 alone.
    Configure<Rules::DiaryRegistry>(R"({"1": {"FractionId": "wardens"}})");
    // The reputation list is indexed by the rank being left, like the prices: rank 0 asks nothing,
    // rank 1 asks for one of the variants. Node 6 accepts faction 0 or the wardens at level 2, so
    // it can be raised; node 7 accepts only the wardens, so it cannot.
    Configure<Rules::GlobalMapNodeRankRegistry>(R"({"6": {"LocationMaxRank": [{"Tier": 2, "MaxRank": 3}],
        "RequiredReputationByRank": [{}, {"RequiredReputationVariants": [{"FractionId": 0, "ReputationLevel": 9},
                                                                         {"FractionId": "wardens", "ReputationLevel": 2}]}],
        "UpgradeConfigs": [{"UpgradeCurrencyByRank": [{"Id": "gold", "Count": 1}, {"Id": "gold", "Count": 1},
                                                      {"Id": "gold", "Count": 1}]}]},
        "7": {"LocationMaxRank": [{"Tier": 2, "MaxRank": 3}],
        "RequiredReputationByRank": [{}, {"RequiredReputationVariants": [{"FractionId": "wardens", "ReputationLevel": 2}]}],
        "UpgradeConfigs": [{"UpgradeCurrencyByRank": [{"Id": "gold", "Count": 1}, {"Id": "gold", "Count": 1}]}]}})");
    Configure<Rules::GlobalMapNodeRegistry>(R"({"6": {"StartRank": 1, "LocationByRank": {"DefaultValue": 50}},
        "7": {"StartRank": 1, "LocationByRank": {"DefaultValue": 50}}})");
    store->Dispatch(State::NodeInitEvent{.NodeId = Core::GlobalMapNodeId(6), .StartRank = 1},
                    State::NodeInitEvent{.NodeId = Core::GlobalMapNodeId(7), .StartRank = 1},
                    Model::GlobalMapSelectionNodeChangedEvent{.SelectedNodeId = Core::GlobalMapNodeId(6)});
    Open(NotificationType::LocationRankUpgrade);
    EXPECT_TRUE(IsShown("Reputation")) << "faction 0 always suffices, and is the variant shown";
    // Looks the text up again at each call, so the later check reads the colour after the
    // selection has moved to node 7.
    const auto levelColour = [&] {
        return Named("Reputation").FindChild("Text")->GetComponent<Canvas::Text>()->GetColor();
    };
    EXPECT_EQ(levelColour(), *Color::TryParse("#f3ead7")) << "a level held reads as the price's held counts do";
    Testing::Player::Tap(Named("RaiseRank"));
    StepFrame();
    EXPECT_EQ(ranks->Upgrades, 1);
    // The success has replaced the upgrade window with the rank-changed notification, so it is
    // opened again for the second node.
    Open(NotificationType::LocationRankUpgrade);

    // The open window has to follow the selection to node 7.
    store->Dispatch(Model::GlobalMapSelectionNodeChangedEvent{.SelectedNodeId = Core::GlobalMapNodeId(7)});
    StepFrame();
    Testing::Player::Tap(Named("RaiseRank"));
    StepFrame();
    // The service would still answer Success, so an unchanged count shows that missing reputation
    // is caught before the service is asked, unlike a missing price.
    EXPECT_EQ(ranks->Upgrades, 1) << "without the wardens' level 2";
    EXPECT_EQ(LastMessage(), "level 2 with the Wardens") << "the faction by its name, not its number";
    EXPECT_EQ(levelColour(), *Color::TryParse("#f0654e")) << "a level not held reads as the items lacking do";

    Testing::Player::Tap(Named("Reputation"));
    StepFrame();
    ASSERT_TRUE(IsShown("TooltipPanel"));
    EXPECT_EQ(TextOf("TooltipHeader"), "Standing with the Wardens");
    EXPECT_EQ(store->Get<UI::InfoTooltipState>()->Target->Anchor, UI::InfoTooltipTargetAnchor::Top);
    Testing::Picture::Take("client/global_map/rank_reputation_tooltip");
    // A tap near the left edge of the 1920 by 1080 screen, away from the tooltip, which must close
    // it.
    Testing::Player::Tap(Vector2{40, 1040});
    StepFrame();
    EXPECT_FALSE(IsShown("TooltipPanel"));
}

// The windows over a rank of the sample map, with the game's own bonuses, prices, looks and words: the keep's step from
// rank 1 to 2, which asks gold and bones, and may be lowered again to the keep's start.
struct SampleRankWindows : Testing::UITest {
    SampleRankWindows() {
        Render::Screen::SetSize(1920, 1080);
        Testing::DefineBuiltContent(*group);
        player.DefineIn(*group);
        DefineNew<Testing::OpenReputation>(std::uint8_t{0});
        DefineNew<Testing::TestTime>();
        // The configured modifiers are made the single source of the modifier provider, so the
        // bonuses shown are those of the built content, where the other fixture has none.
        const auto byRegistry = Build<Rules::LocationModifierRegistryProvider>();
        DefineNew<Rules::LocationModifierProvider>(
            group->Cast<Rules::LocationModifierRegistry>(), Build<Rules::LocationModifierTriggerChanceMultiplier>(),
            std::vector<Ref<Rules::ILocationModifierBySourceProvider>>{byRegistry});
        store->Dispatch(
            InitializeState::Of<Configuration::LocalizationState>(), InitializeState::Of<State::GlobalMapState>(),
            InitializeState::Of<State::DiariesState>(), InitializeState::Of<State::PlayerLocationState>(),
            InitializeState::Of<Model::GlobalMapSelectionState>(),
            InitializeState::Of<Model::QuestTrackingRuntimeState>(),
            InitializeState::Of<Model::GlobalMapLocationRankChangeNotificationState>(),
            InitializeState::Of<Model::NotificationState>(), InitializeState::Of<Model::PopupState>(),
            InitializeState::Of<Model::BackTraceState>(), InitializeState::Of<UI::LoadingNotificationState>());
        Build<Rules::LocationModifierExperienceMultiplierProvider>();
        Build<Rules::LocationModifierOpponentLevelAppendixProvider>();
        Build<LocationRankBonusesProvider>();
        Build<Rules::RarityProvider>();
        DefineNew<UI::MobileInput>();
        store->Dispatch(Model::GameLogicLoadStateChangedEvent{.IsCompleted = true});
        // The node is initialised before its rank is changed. Starting at 0 and standing at 1
        // leaves room for a step down, so the button to lower the rank is shown.
        store->Dispatch(State::NodeInitEvent{.NodeId = Keep, .StartRank = 0},
                        State::NodeRankChangedEvent{.NodeId = Keep, .Rank = 1},
                        Model::GlobalMapSelectionNodeChangedEvent{.SelectedNodeId = Keep});
        Show(R"(<Object with="RectTransform" anchor="Stretch">
                  <Use from="ui/global_map/rank_windows"/>
                </Object>)");
        StepFrame();
    }

    void Open(NotificationType notification) {
        store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = notification});
        StepFrames(2);
    }

    static constexpr Core::GlobalMapNodeId Keep = Core::IdOf<Core::GlobalMapNodeId>("sunken_keep");
    Testing::TestPlayer player{store};
    Ref<ScriptedRanks> ranks = DefineNew<ScriptedRanks>(store);
};

TEST_F(SampleRankWindows, AreDrawnAtBothWidths) {
    player.Give("gold", 100);
    player.Put(Testing::InPocket(0), Testing::ItemOf("bone", 4));
    // Both sizes are 1080 high: 1920 wide gives 16 to 9 and 2400 wide gives 20 to 9, which the
    // pictures' names carry.
    for (const auto& [width, name] : {std::pair{1920, "16x9"}, std::pair{2400, "20x9"}}) {
        Render::Screen::SetSize(width, 1080);
        // The pass before ended with the keep raised to rank 2, so the rank is put back for the
        // same step to be shown again. Gold and bones need no refill, since the scripted service
        // takes no payment.
        store->Dispatch(State::NodeRankChangedEvent{.NodeId = Keep, .Rank = 1});
        Open(NotificationType::LocationRankUpgrade);
        // Checked before the pictures, so that none is taken while a component is still waiting.
        EXPECT_EQ(Testing::WaitingComponents(), std::vector<std::string>{});
        EXPECT_EQ(TextOf("Price"), "40") << "the keep's step from rank 1, in gold";
        const Handle<SceneObject> coin = Named("RaiseRank").FindChild("Content/Cost/Icon");
        ASSERT_TRUE(coin && coin->IsActiveInHierarchy()) << "the price stands with its currency's icon";
        // An active object can still have an empty image, so the reference itself has to name an
        // asset.
        EXPECT_FALSE(coin->GetComponent<UI::ContentImage>()->Reference().AssetGuid().empty());
        EXPECT_EQ(TextOf("Count"), "4/2") << "and the bones it asks for";
        EXPECT_TRUE(IsShown("LowerRank"));
        // The keep's experience grows by a tenth a rank: from a tenth more now to a fifth more then.
        for (const auto& [shown, part] : {std::pair{"+10%", "Current"}, std::pair{"+20%", "Next"}}) {
            // Found by the words shown and then checked by the owner's name, so the two values
            // cannot have changed places.
            const Handle<Canvas::Text> text = Testing::Player::FindText(shown);
            ASSERT_TRUE(text) << shown << " is not shown";
            EXPECT_EQ(text->Owner().Name(), part) << shown;
        }
        EXPECT_EQ(Testing::Player::FindTextFaults(Named("UpgradeView")), std::vector<std::string>{});
        Testing::Picture::Take(fmt::format("client/global_map/rank_upgrade_{0}", name));
        Open(NotificationType::LocationRankDowngradeNotification);
        Testing::Picture::Take(fmt::format("client/global_map/rank_downgrade_{0}", name));
        // The button to raise the rank belongs to the upgrade window, which the downgrade question
        // has just replaced.
        Open(NotificationType::LocationRankUpgrade);
        Testing::Player::Tap(Named("RaiseRank"));
        StepFrames(2);
        EXPECT_EQ(store->Get<Model::NotificationState>()->ActiveNotification, NotificationType::LocationRankChanged);
        EXPECT_EQ(store->Get<State::GlobalMapState>()->NodeStates.At(Keep).Rank, 2);
        // Lets the reveal finish, so that the picture shows the final stars and not a moment of
        // the animation.
        StepSeconds(1);
        Testing::Picture::Take(fmt::format("client/global_map/rank_changed_{0}", name));
        // Closes the notification, so the next width starts with no window open.
        Open(NotificationType::None);
    }
    // The size is set on the screen itself and not on the fixture, so the wide one is not left
    // behind.
    Render::Screen::SetSize(1920, 1080);
}

} // namespace
} // namespace Orvane::Client::GlobalMap
