/*
 * Drives the location panel of the global map through a real canvas and store, and checks what a
 * player would see and what the panel sends out. The fixture fills the registries, then the
 * states, then the services, and lastly shows the canvas, since later steps read what earlier ones
 * put in place. A test dispatches events or calls a helper such as StartATide or Give, opens the
 * panel with Open, taps objects found by path, and reads back the scene, the store and two
 * recorders: the scripted match service and the heard match requests. What is shown hangs on the
 * node's rank, which starts at 8 and so leads to the hard mode's location.
 */
#include <initializer_list>

#include <gtest/gtest.h>

#include "battle/render/hud/config/hud_visual_registries.h"
#include "battle/render/objects/location_visuals.h"
#include "client/common/module.h"
#include "client/global_map/location_panel/location_gear_score.h"
#include "client/global_map/location_panel/location_info_root.h"
#include "client/global_map/location_panel/module.h"
#include "client/global_map/ranks/location_rank_bonuses.h"
#include "client/global_map/ranks/module.h"
#include "client/item_widgets/item_preview_registries.h"
#include "client/item_widgets/module.h"
#include "client/notifiers/module.h"
#include "client/npc_shops/module.h"
#include "client/tooltips/tooltip_data.h"
#include "model/crafting/free_craft_state.h"
#include "model/locations/astral_tide_state.h"
#include "model/match/location_requests.h"
#include "model/popups/popup_state.h"
#include "model/screens/notification_state.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/content/content.h"
#include "platform/render/screen.h"
#include "rules/client_core/location_visual_registries.h"
#include "rules/client_core/rarity_visual_registry.h"
#include "rules/containers/equipment_update_contexts.h"
#include "rules/containers/inventory_update_contexts.h"
#include "rules/containers/storage_update_contexts.h"
#include "rules/global_map/global_map_provider.h"
#include "rules/global_map/location_bonus_registries.h"
#include "rules/goods_packs/config/node_rank_registry.h"
#include "rules/locations/astral_tide/astral_tide_provider.h"
#include "rules/maze/maze_registry.h"
#include "rules/quests/tutorial_quest_chain_restrictions.h"
#include "services/global_map/node_data_provider.h"
#include "services/party/party_service_stubs.h"
#include "services/player_items/player_items.h"
#include "state/classes/player_class_state.h"
#include "state/global_map/location_enter_price_state.h"
#include "state/inventory/currency_state.h"
#include "support/built_content/built_content.h"
#include "support/canvas/player.h"
#include "support/configuration/registries.h"
#include "support/container/heard.h"
#include "support/expected_log.h"
#include "support/party/scripted_match_service.h"
#include "support/player_items/test_player.h"
#include "support/render/picture.h"
#include "support/reputation/open_reputation.h"
#include "support/time/test_time.h"
#include "support/ui/ui_test_fixture.h"
#include "ui/input/screen_input.h"
#include "ui/notifications/info_tooltip_state.h"
#include "ui/notifications/loading_notification.h"

namespace Orvane::Client::GlobalMap {
namespace {

using Testing::Player::Tap;

// The one node that the fixture sets up. It is raised to rank 8, and the helpers Open and
// SelectedRank act on it alone.
constexpr Core::GlobalMapNodeId Node{900};

// Where the node leads from rank 7 on, so also at the rank 8 that the tests begin with. The fee
// and the match request of a paid entrance are checked against this id.
constexpr Core::LocationId DeepRuins{902};

// No modifiers act: the bonuses come from the parts and the hard mode alone.
struct NoModifiers final : Rules::ILocationModifierProvider {
    Rules::LocationModifierList GetModifiers(const Rules::LocationModifierAttributes&) override { return {}; }
};

// Every location's final chest opens for three keys.
struct ThreeKeys final : Rules::ILocationModifierFinalContainerOpenPriceProvider {
    std::optional<Rules::FinalContainerPriceParameters>
    TryGetFinalContainerPrice(const Rules::LocationModifierAttributes&) override {
        // The panel is expected to print this number on the final chest's button, so the check for
        // "3" there rests on it.
        return Rules::FinalContainerPriceParameters{.PriceKeyDefault = 3};
    }
};

// A node of two locations: the ruins up to rank 6 and the deep ruins for the hard mode, whose way in costs two
// potions. A part opens at rank 2 and one at rank 9; the ruins' tier 1 recommends a tier-2 sword of level 4.
constexpr const char* Locations = R"({
    "901": {"MatchType": "Solo", "LocationType": "Battle", "LocationKind": "dungeon",
            "LocationParts": [{"Id": 1, "RequiredRank": 2}, {"Id": 2, "RequiredRank": 9}]},
    "902": {"MatchType": "Solo", "LocationType": "Battle", "LocationKind": "dungeon",
            "LocationParts": [{"Id": 1, "RequiredRank": 2}, {"Id": 2, "RequiredRank": 9}]}})";

// Holds the whole world of one test. gtest builds a new fixture for each test, so a selection, an
// item or a tide set by one test is not met by the next.
struct LocationPanel : Testing::UITest {
    LocationPanel() {
        // The size is set before the canvas is built. The one test that widens the screen to 2400
        // sets this size again when its picture is taken.
        Render::Screen::SetSize(1920, 1080);
        Testing::DefineBuiltContent(*group);
        // The component types are registered before Show reads the panel's template at the end of
        // the constructor.
        for (const auto& [name, registrar] :
             {std::pair{"orvane.client.common", &Common::RegisterCommonTypes},
              std::pair{"orvane.client.item_widgets", &ItemWidgets::RegisterItemWidgetTypes},
              std::pair{"orvane.client.notifiers", &Notifiers::RegisterNotifierTypes},
              std::pair{"orvane.client.npc_shops", &NpcShops::RegisterNpcShopTypes},
              std::pair{"orvane.client.global_map.ranks", &RegisterGlobalMapRankTypes},
              std::pair{"orvane.client.global_map.location_panel", &RegisterLocationPanelTypes}}) {
            TypeRegistry::AddModule(name, registrar);
        }
        // The interval takes its start and leaves out its end: ranks 7 to 98 give 902, and a rank
        // outside it falls back to 901. So rank 6 plays the ruins, while rank 8 plays the deep
        // ruins.
        Configure<Rules::GlobalMapNodeRegistry>(R"({"900": {"Fraction": "wardens", "StartTier": 1, "StartRank": 1,
            "IsEnabled": true, "LocationByRank": {"DefaultValue": 901,
                "Intervals": [{"Interval": {"IncludeStartIndex": 7, "ExcludeEndIndex": 99}, "Value": 902}]}}})");
        Configure<Rules::LocationRegistry>(Locations);
        // The two locations differ here in their names alone. The title therefore tells the tests
        // which one is shown: "Rank" stands for 901 and "Hard mode" for 902.
        Configure<Rules::LocationVisualRegistry>(R"({
            "901": {"NameId": "location_panel.rank", "LocationInfoTemplateId": "battle_theme",
                    "TierToDescriptions": [{"Tier": 1, "BonusesPreviewPresetId": 910, "PreviewResources": ["iron_sword"]}]},
            "902": {"NameId": "location_panel.hard_mode", "LocationInfoTemplateId": "battle_theme",
                    "TierToDescriptions": [{"Tier": 1, "BonusesPreviewPresetId": 910, "PreviewResources": ["iron_sword"]}]}})");
        // Both bonuses share one text mask, so the tooltip's words do not tell them apart. The
        // test of the next rank's bonuses counts the active entries instead.
        Configure<Rules::LocationBonusRegistry>(R"({
            "920": {"Type": "BonusParts", "Icon": "icons/glyphs/gift",
                    "Tooltip": {"ValueMaskId": "location_panel.opponent_levels", "ValueFormat": "IntOnly"}},
            "921": {"Type": "HardMode", "Icon": "icons/glyphs/skull",
                    "Tooltip": {"ValueMaskId": "location_panel.opponent_levels", "ValueFormat": "IntOnly"}}})");
        // One ruby ring is the cost of the paid chest, and with none held the panel warns about
        // it. The drops list 921 before 920, so the reward 930 is expected first in the panel's
        // list.
        Configure<Rules::LocationBonusesPreviewPresetRegistry>(R"({"910": {"UpgradeBonusesPriority": [920, 921],
            "PaidContainersPreview": [{"CostItem": {"Id": "ruby_ring", "Count": 1}, "LabelId": "location_panel.final_chest",
                                       "WarningMessageId": "location_panel.paid_chests"}],
            "DropPreviews": [{"BonusId": 921, "RewardPreviewId": 930}, {"BonusId": 920, "RewardPreviewId": 931}]}})");
        // Of the two rewards the first has a tier and a header. The tests look for both: the tier
        // in the badge on the reward, the header in the tooltip that a tap asks for.
        Configure<Battle::HiddenRewardVisualRegistry>(
            R"({"930": {"CustomLabelId": "location_panel.hard_mode", "HeaderId": "location_panel.drops", "Tier": 2},
            "931": {"CustomLabelId": "location_panel.resources"}})");
        // The step from rank 8 costs 50 gold and a potion.
        Configure<Rules::GlobalMapNodeRankRegistry>(R"({"900": {"LocationMaxRank": [{"Tier": 1, "MaxRank": 9}],
            "UpgradeConfigs": [{"Tier": 1, "UpgradeCurrencyByRank": [{"Id": "gold", "Count": 0}, {"Id": "gold", "Count": 0},
                {"Id": "gold", "Count": 0}, {"Id": "gold", "Count": 0}, {"Id": "gold", "Count": 0}, {"Id": "gold", "Count": 0},
                {"Id": "gold", "Count": 0}, {"Id": "gold", "Count": 0}, {"Id": "gold", "Count": 50}],
              "UpgradeItemCostByRank": [[], [], [], [], [], [], [], [], [{"Id": "health_potion", "Count": 1}]]}]}})");
        // Has a price for 902 alone, so the way in is asked to be paid at ranks 7 and up, and an
        // untouched node at rank 8 already meets the fee.
        Configure<Rules::LocationEntrancePriceRegistry>(
            R"({"902": {"IsPaidEntrance": true, "Price": {"Id": "health_potion", "Count": 2}}})");
        // Level 4 here is expected on the screen as level 5, and tier 2 as the Roman II. Keep that
        // step of one in mind when changing the number or the warning's text.
        Configure<Battle::LocationRecommendedParametersRegistry>(R"({
            "901": {"Parameters": [{"Tier": 1, "ParametersByRank": [{"Tier": 2, "Level": 4}]}]},
            "902": {"Parameters": [{"Tier": 1, "ParametersByRank": [{"Tier": 2, "Level": 4}]}]}})");
        // The states come first because DefineServices takes the equipment, storage and currency
        // states out of the store and hands them to the services it builds.
        DefineStates();
        DefineServices();
        // The canvas comes last, when the registries, states and services it may ask for are
        // there. The frame after it lets the panel settle, still hidden, before a test begins.
        Show(R"(<UICanvas name="Panels" order="45"><Use from="ui/global_map/location_info"/></UICanvas>)");
        StepFrame();
    }

    void DefineStates() {
        store->Dispatch(
            InitializeState::Of<Model::GroupMatchMakingState>(), InitializeState::Of<Model::GlobalMapSelectionState>(),
            InitializeState::Of<Model::ScreenState>(), InitializeState::Of<State::GlobalMapState>(),
            InitializeState::Of<Configuration::LocalizationState>(), InitializeState::Of<State::DiariesState>(),
            InitializeState::Of<Model::CustomPartyState>(), InitializeState::Of<Party::CustomPartyMembersState>(),
            InitializeState::Of<Model::CustomPartyLocationIncomingRequestState>(),
            InitializeState::Of<State::NpcRepairsState>(), InitializeState::Of<State::TutorialState>(),
            InitializeState::Of<State::EnergyState>(), InitializeState::Of<Model::FreeCraftRecipesState>(),
            InitializeState::Of<State::PlayerTimeState>(), InitializeState::Of<Model::QuestTrackingRuntimeState>(),
            InitializeState::Of<Model::AstralTideState>(), InitializeState(OnTheMap()),
            InitializeState::Of<State::PlayerState>(), InitializeState::Of<Model::PopupState>(),
            InitializeState::Of<Model::BackTraceState>(), InitializeState::Of<UI::InfoTooltipState>(),
            InitializeState::Of<Model::NotificationState>(), InitializeState::Of<State::LocationEnterPriceState>(),
            InitializeState::Of<State::PlayerInventoryState>(), InitializeState::Of<State::CurrencyState>(),
            InitializeState::Of<State::EquipmentsState>(), InitializeState::Of<State::PlayerStorageState>(),
            InitializeState::Of<UI::LoadingNotificationState>());
        auto classes = MakeRef<State::PlayerClassState>();
        classes->CurrentClassId = Core::IdOf<Core::ClassId>("warden");
        store->Dispatch(InitializeState(classes));
        // The node is created at rank 1 and then raised, in this order, as the second event speaks
        // of a node that must already be known. Rank 8 is chosen with care: it lies in the hard
        // mode's interval, and it is one short of the rank 9 that opens the second part.
        store->Dispatch(State::NodeInitEvent{.NodeId = Node, .StartRank = 1},
                        State::NodeRankChangedEvent{.NodeId = Node, .Rank = 8});
    }

    // The player stands on the global map, so that the tide is read at the current time.
    static Ref<State::PlayerLocationState> OnTheMap() {
        auto location = MakeRef<State::PlayerLocationState>();
        location->IsGlobalMapActive = true;
        return location;
    }

    // A season now that opens ranks 2, 4 and 9 of the ruins at tier 1.
    void StartATide(std::initializer_list<int> ranks = {2, 4, 9}) {
        // The season names 901 and not 902, so a tide's ranks are ranks of the ruins. With the
        // default list, 2 and 4 can be offered and 9 cannot, as the node stands at 8.
        Rules::AstralTideLocationParameters ruins{.LocationId = Core::LocationId(901)};
        ruins.Tiers.Set(1);
        for (const int rank : ranks) {
            ruins.Ranks.Set(rank);
        }
        // The season is laid a day to either side of the services' own clock rather than on fixed
        // dates, so the current time falls inside it whatever that clock reads.
        const DateTime now = group->Cast<Core::ITimeProvider>()->Current();
        Rules::AstralTideSeasons seasons;
        seasons.CurrentParameters = {.Index = 1,
                                     .Start = now - TimeSpan::FromDays(1),
                                     .End = now + TimeSpan::FromDays(1),
                                     .LocationsParameters = {ruins}};
        // The provider and the store are told separately, and both need the same seasons. The
        // provider goes first, so that a listener to the event that turns to it finds the new
        // season already there.
        tide->SetData(seasons);
        store->Dispatch(Model::AstralTideStateChangedEvent{.Seasons = seasons});
    }

    void DefineServices() {
        DefineNew<Testing::TestTime>();
        DefineNew<Testing::OpenReputation>(std::uint8_t{1});
        DefineNew<UI::MobileInput>();
        // Kept in a field because the raid test sets the status to be returned and counts the
        // joins that were asked for.
        joins = DefineNew<Testing::ScriptedMatchService>();
        DefineNew<NoModifiers>();
        DefineNew<ThreeKeys>();
        // Starts with no season at all, so until StartATide is called the panel offers the hard
        // mode's toggle and no list of ranks.
        tide = DefineNew<Rules::AstralTideProvider>(Rules::AstralTideSeasons());
        const auto inventory = Build<Rules::PlayerInventoryUpdateContexts>();
        const auto equipment = MakeRef<Rules::EquipmentContainerUpdateContexts>(
            store, group->Cast<Configuration::ItemRegistry>(), group->Cast<Rules::EquipmentItemRegistry>(),
            group->Cast<Rules::EquipmentConfigRegistry>(), group->Cast<Rules::ContainerSlotsConfigRegistry>(),
            store->Get<State::EquipmentsState>());
        const auto storage =
            MakeRef<Rules::PlayerStorageUpdateContexts>(store, store->Get<State::PlayerStorageState>());
        // These are the containers that Give writes to. The object is made by hand from the
        // contexts above and then defined in the group, so the panel's services and the tests
        // share one set of holdings.
        playerItems =
            MakeRef<Services::PlayerItems>(*store, equipment, inventory, storage, store->Get<State::CurrencyState>());
        group->Define(playerItems);
        Build<Rules::RarityProvider>();
        Build<ItemWidgets::ItemPreviewRegistries>();
        Build<Rules::LocationModifierExperienceMultiplierProvider>();
        Build<Rules::LocationModifierOpponentLevelAppendixProvider>();
        Build<Rules::TutorialQuestChainRestrictionProvider>();
        Build<LocationRankBonusesProvider>();
        Build<LocationGearScoreProvider>();
        Build<Services::GlobalMapNodeDataProvider>();
        Build<Rules::GlobalMapProvider>();
        // Records the match requests that pass through the store from here on. An entrance that is
        // refused, or one that joins a member's match, must leave it empty.
        requests = Add<Testing::Heard<Model::LocationMatchMakingRequest>>();
    }

    // Selects the node and opens the screen in one dispatch, the node first, so the panel does not
    // come up without a selection. After the two frames the caller can read the view at once.
    // Anything the panel reads only on opening, such as the holdings for the raise's dot, must be
    // in place before the call.
    void Open() {
        store->Dispatch(Model::GlobalMapSelectionNodeChangedEvent{.SelectedNodeId = Node},
                        Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::LocationInfo});
        StepFrames(2);
    }

    // Puts the stack in slot 0 of the pockets, so use it for one stack in a test; a second call
    // would aim at the same slot. The event is first queued on the container and goes out with
    // Dispatch.
    void Give(std::string_view item, std::uint32_t count) {
        const auto pockets = playerItems->GetContainer(State::ContainerReference::Pockets);
        pockets->UpdateEvents()->push_back(State::ItemMovedEvent{.SlotId = 0, .Item = Testing::ItemOf(item, count)});
        pockets->Dispatch();
    }

    // The first object named by the path's first part, then down the rest of the path.
    SceneObject& At(std::string_view path) const {
        // "Header/Stars/Label" is split at the first slash: "Header" is looked up by name in the
        // scene and "Stars/Label" is then followed below it. A path with no slash ends with the
        // first lookup.
        const std::size_t slash = path.find('/');
        SceneObject& first = Named(path.substr(0, slash));
        if (slash == std::string_view::npos) {
            return first;
        }
        const Handle<SceneObject> found = first.FindChild(path.substr(slash + 1));
        if (!found) {
            // A wrong path ends the test with the path in the message. Hidden objects are still
            // found, so a check that something is not shown cannot pass merely because its child
            // path is misspelt.
            throw KeyNotFoundException("No object at {0}", path);
        }
        return *found;
    }
    // Asks for the whole line of parents: an object that is itself switched on counts as not shown
    // while the panel around it is hidden.
    bool Shown(std::string_view path) const { return At(path).IsActiveInHierarchy(); }
    // The path must end on the object that carries the text itself, as the component is used
    // without a check.
    const std::string& Text(std::string_view path) const { return At(path).GetComponent<Canvas::Text>()->GetText(); }
    Rules::ScreenType Screen() const { return store->Get<Model::ScreenState>()->ActiveScreen; }
    // Copies the texts of the queued popups in their order. Comparing the whole list catches a
    // message that was queued twice as well as a missing one.
    std::vector<std::string> Messages() const {
        std::vector<std::string> messages;
        for (const Model::PopupMessage& message : store->Get<Model::PopupState>()->MessagesQueue) {
            messages.push_back(message.Message);
        }
        return messages;
    }
    // Asks the provider and not the selection state, so it also answers when the player has chosen
    // nothing: 8 with no tide, or the best rank of a tide that the node has reached.
    std::uint16_t SelectedRank() const {
        return group->Cast<Services::GlobalMapNodeDataProvider>()->GetSelectedRank(Node);
    }

    Ref<Services::PlayerItems> playerItems;
    Ref<Rules::AstralTideProvider> tide;
    Ref<Testing::ScriptedMatchService> joins;
    Handle<Testing::Heard<Model::LocationMatchMakingRequest>> requests;
};

TEST_F(LocationPanel, OpensOnTheScreenStateAndClosesByItsButtons) {
    EXPECT_FALSE(Shown("View"));
    Open();
    ASSERT_TRUE(Shown("View"));
    // Opening leaves one entry on the way back, and closing has to take it off again, as the end
    // of the test checks.
    EXPECT_EQ(store->Get<Model::BackTraceState>()->BackTrace.size(), 1u);
    EXPECT_EQ(Text("Tier"), "I");
    EXPECT_EQ(Text("Title/Name"), "Hard mode") << "rank 8 is the hard mode's location";

    // The tap changes the screen state at once, but the view follows on the next frame, hence the
    // step between the two checks.
    Tap(At("Close"));
    EXPECT_EQ(Screen(), Rules::ScreenType::None);
    StepFrame();
    EXPECT_FALSE(Shown("View"));
    EXPECT_TRUE(store->Get<Model::BackTraceState>()->BackTrace.empty());
}

// The hidden panel is filled with each node that opens it as the node comes, then left on the node of the player's own
// location, laid out and built: that node's first opening arranges no text again. (A picture still loading then is
// built again when it comes.)
TEST_F(LocationPanel, ThePlayersOwnNodeFirstOpensWithNoTextArrangedAgain) {
    // Adds a second node beside the fixture's own; 900 stays configured, and Open still uses it
    // below. The new location has a name of its own, so the title shows which node the hidden
    // panel was filled with.
    Configure<Rules::GlobalMapNodeRegistry>(R"({"905": {"Fraction": "wardens", "StartTier": 1, "StartRank": 1,
        "IsEnabled": true, "LocationByRank": {"DefaultValue": 903}}})");
    Configure<Rules::LocationRegistry>(R"({"903": {"MatchType": "Solo", "LocationType": "Battle",
        "LocationKind": "dungeon", "LocationParts": [{"Id": 1, "RequiredRank": 2}]}})");
    Configure<Rules::LocationVisualRegistry>(R"({"903": {"NameId": "location_panel.resources",
        "LocationInfoTemplateId": "battle_theme", "TierToDescriptions": [{"Tier": 1, "BonusesPreviewPresetId": 910}]}})");
    Configure<Rules::GlobalMapNodeVisualRegistry>(R"({"900": {}, "905": {}})");
    auto location = OnTheMap();
    // At rank 8 node 900 leads to 902, so standing there makes 900 the player's own node, while
    // 905 leads to 903.
    location->CurrentLocationId = Core::LocationId(902);
    store->Dispatch(InitializeState(location));
    // Comes after 900 was set up, so a panel that simply kept the last node filled would be left
    // with the title of 905.
    store->Dispatch(State::NodeInitEvent{.NodeId = Core::GlobalMapNodeId(905), .StartRank = 1});
    StepFrame();
    ASSERT_FALSE(Shown("View"));
    EXPECT_EQ(Text("Title/Name"), "Hard mode") << "left on the player's own node, not on 905, filled last";

    // Notes the revision of each text's mesh while the panel is still hidden. The true asks for
    // inactive children too; without it the hidden view would yield nothing to compare.
    std::vector<std::pair<Handle<Canvas::Text>, std::uint64_t>> built;
    for (const Handle<Canvas::Text>& text : At("View").GetComponentsInChildren<Canvas::Text>(true)) {
        built.emplace_back(text, text->MeshRevision());
    }
    Open();
    ASSERT_TRUE(Shown("View"));
    // Draws the panel before the revisions are compared, so a text that is arranged only when it
    // is drawn is counted as well.
    Testing::Picture::Take();
    int shown = 0;
    for (const auto& [text, revision] : built) {
        // Texts that stay hidden after opening are passed over, as they are not part of what the
        // player sees.
        if (text->Owner().IsActiveInHierarchy()) {
            ++shown;
            EXPECT_EQ(text->MeshRevision(), revision) << "\"" << text->GetText() << "\" was arranged again";
        }
    }
    // Keeps the loop from passing on nothing: with no visible texts, no revision would have been
    // compared.
    EXPECT_GT(shown, 10);
}

// With no tide the choice is between two ranks: the node's own 8 and 6, the last rank before the
// hard mode's interval begins at 7.
TEST_F(LocationPanel, TheHardModeToggleChoosesTheRankAndTheLocation) {
    Open();
    ASSERT_TRUE(Shown("HardMode"));
    EXPECT_FALSE(Shown("DropDown"));
    EXPECT_EQ(SelectedRank(), 8);

    Tap(At("HardMode/Toggle"));
    StepFrame();
    EXPECT_EQ(SelectedRank(), 6);
    // The choice is kept for each node in the store, and the provider has to give the same answer
    // as the stored one.
    EXPECT_EQ(store->Get<Model::GlobalMapSelectionState>()->GlobalMapNodeToSelectedRank.At(Node), 6);
    EXPECT_EQ(Text("Title/Name"), "Rank") << "rank 6 plays the ruins";

    // The second tap goes back to the node's full rank 8, not to 7, the lowest rank of the hard
    // mode.
    Tap(At("HardMode/Toggle"));
    StepFrame();
    EXPECT_EQ(SelectedRank(), 8);
}

// Goes through the list's whole life: closed at first, opened by its button, closed by a press
// elsewhere, opened again, and closed by a choice.
TEST_F(LocationPanel, AnAstralTideOffersItsRanksInADropDown) {
    StartATide();
    Open();
    ASSERT_TRUE(Shown("DropDown"));
    EXPECT_FALSE(Shown("HardMode"));
    EXPECT_TRUE(Shown("Picture/AstralTide")) << "the tide reaches the ruins at rank 4";
    EXPECT_EQ(SelectedRank(), 4) << "the highest of the tide's ranks up to the node's rank 8";
    EXPECT_TRUE(Shown("Selector/Button/Choice"));
    EXPECT_FALSE(Shown("Selector/Variants"));

    Tap(At("Selector/Button"));
    ASSERT_TRUE(Shown("Selector/Variants"));
    EXPECT_EQ(At("Selector/Variants").ChildCount(), 2) << "ranks 2 and 4; rank 9 is beyond the node's rank";
    Testing::Picture::Take("client/global_map/rank_drop_down");
    // The title is just a place outside the list. As this press closes the list, the button has to
    // be tapped again before a rank can be picked.
    Tap(At("Title"));
    EXPECT_FALSE(Shown("Selector/Variants")) << "a press outside the list closes it";

    Tap(At("Selector/Button"));
    // The ranks stand in rising order, so the first child is rank 2. Picking it moves away from
    // the preselected 4, which shows that the tap took effect.
    Tap(At("Selector/Variants").Child(0));
    StepFrame();
    EXPECT_EQ(SelectedRank(), 2);
    EXPECT_FALSE(Shown("Selector/Variants"));
    EXPECT_EQ(store->Get<Model::GlobalMapSelectionState>()->GlobalMapNodeToSelectedRank.At(Node), 2);
}

// A tide that reaches the node at one rank offers no choice: the rank reads as the words beside it do, its stars in
// full colour with no button's plate or arrow, and a tap on it opens nothing.
TEST_F(LocationPanel, ATidesSingleRankReadsAsALabel) {
    // Rank 9 drops out because the node stands at 8, which leaves 4 as the one rank to show.
    StartATide({4, 9});
    Open();
    ASSERT_TRUE(Shown("DropDown"));
    EXPECT_EQ(SelectedRank(), 4) << "rank 9 is beyond the node's rank";
    EXPECT_TRUE(Shown("Selector/Button/Stars"));
    EXPECT_FALSE(Shown("Selector/Button/Choice")) << "the single rank lies on a button's plate";
    const Canvas::Button& button = *At("Selector/Button").GetComponent<Canvas::Button>();
    EXPECT_FALSE(button.IsInteractable()) << "the single rank takes a press as a button does";
    for (const char* star : {"Star1", "Star2", "Star3"}) {
        // Reads the tint in force rather than the star's own colour, since switching a button off
        // can dim its graphics through the tint.
        const Canvas::Graphic& shown = *At("Selector/Button/Stars").FindChild(star)->GetComponent<Canvas::Graphic>();
        EXPECT_EQ(shown.CurrentTint(), Colors::White) << star << " is dimmed as a button's that is off";
    }
    Testing::Picture::Take("client/global_map/rank_single");

    // Taps all the same, to show that the press has no effect on the list or on the rank.
    Tap(At("Selector/Button"));
    StepFrame();
    EXPECT_FALSE(Shown("Selector/Variants"));
    EXPECT_EQ(SelectedRank(), 4);
}

// The header's rank row says what its flags are and counts them among three, as the footer's rank row does: rank 8
// fills two of the third group's flags, each over a dim one, and the third stays dim, so that a single flag of rank 1
// reads as the first of three rather than as a stray mark.
TEST_F(LocationPanel, TheHeadersRankIsNamedAndCountedAmongThreeFlags) {
    // Rank 8 is two full groups of three and two more, 3 + 3 + 2, so two lit flags are expected
    // over three dim ones.
    Open();
    ASSERT_TRUE(Shown("Header/Stars"));
    EXPECT_EQ(Text("Header/Stars/Label"), "Rank");
    std::vector<Rect> flags;
    for (const Ref<SceneObject>& flag : At("Header/Stars/Flags").Children()) {
        if (flag->IsActiveInHierarchy()) {
            flags.push_back(Testing::Player::ScreenRectOf(*flag));
        }
    }
    const auto dim = At("Header/Stars/Empty").ChildrenSnapshot();
    // These have to stop the test on failure: the checks below index the flags by the dim ones and
    // take the first lit flag, which an empty list does not have.
    ASSERT_EQ(flags.size(), 2U);
    ASSERT_EQ(dim.size(), 3U);
    for (std::size_t index = 0; index < dim.size(); ++index) {
        const Rect place = Testing::Player::ScreenRectOf(*dim[index]);
        EXPECT_TRUE(dim[index]->IsActiveInHierarchy()) << "dim flag " << index;
        // The third dim flag has no lit one above it, so its place is not compared; it must merely
        // be visible.
        if (index < flags.size()) {
            EXPECT_NEAR(flags[index].Center().x, place.Center().x, 1) << "flag " << index << " is off its place";
            EXPECT_NEAR(flags[index].Center().y, place.Center().y, 1) << "flag " << index << " is off its place";
        }
    }
    EXPECT_LT(Testing::Player::ScreenRectOf(At("Header/Stars/Label")).Max().x, flags.front().Min().x);
}

// Reads the panel at rank 8 with empty pockets, so both warnings have a cause, the chest's and the
// gear's, and their order can be seen.
TEST_F(LocationPanel, ShowsTheNextRanksBonusesTheDropsTheChestAndTheGearWarning) {
    Open();
    // The children are counted by their own active flag, because the list may hold entries that
    // are switched off. Parts need ranks 2 and 9: one is open at rank 8 and both at rank 9, so one
    // bonus changes.
    const auto bonuses = At("RankUpgrade/Root/Next/Bonuses").ChildrenSnapshot();
    int shown = 0;
    for (const auto& bonus : bonuses) {
        shown += bonus->IsActiveSelf();
    }
    EXPECT_EQ(shown, 1) << "rank 9 opens a second part; the hard mode stays as it is";
    EXPECT_EQ(Text("RankUpgrade/Root/Next/Bonuses/BonusTooltip/Default/Value"), "Foe level +1")
        << "one level reads in the singular";

    EXPECT_TRUE(Shown("Drops"));
    EXPECT_EQ(Text("Drops/List/HiddenReward/Label"), "Hard mode") << "the hard mode's reward comes first";
    EXPECT_TRUE(Shown("Drops/List/HiddenReward/Badge/TierLabel"));
    Tap(At("Drops/List/HiddenReward"));
    const auto tooltip = UI::InfoTooltipNotificationUtils::GetTooltipData<Tooltips::InfoTooltipData>(
        *store->Get<UI::InfoTooltipState>());
    ASSERT_TRUE(tooltip) << "a tapped reward asks for its tooltip";
    EXPECT_EQ(tooltip->Header, "Drops at this rank");
    // Clears the tooltip that the tap asked for, so that it is not in the pictures taken next.
    store->Dispatch(UI::InfoTooltipClearedEvent{});

    Testing::Picture::Take("client/global_map/battle_panel");
    Render::Screen::SetSize(2400, 1080);
    StepFrames(2);
    Testing::Picture::Take("client/global_map/battle_panel_wide");
    // Goes back to the fixture's size before the remaining checks and lets the layout follow.
    Render::Screen::SetSize(1920, 1080);
    StepFrames(2);

    EXPECT_TRUE(Shown("FinalChest/Root"));
    EXPECT_EQ(Text("FinalChest/Root/Button/Cost/Value"), "3");
    // The price is a count of energy keys, so it wears the keys' glyph, not one that reads as gems.
    EXPECT_EQ(At("FinalChest/Root/Button/Cost/Icon").GetComponent<Canvas::Image>()->GetSprite(),
              Content::Load<Render::Sprite>("icons/glyphs/key"))
        << "the chest's key price wears another currency's glyph";

    ASSERT_TRUE(Shown("Warnings/Line"));
    EXPECT_EQ(Text("Warnings/Line/Message"), "Chests that open for items")
        << "no paid chest can be opened, which comes before the gear";
    // The ring covers the paid chest's cost, so that warning gives way to the one about gear. Rank
    // 6 moves the panel to the ruins, whose advice is the same tier 2 and level 4, printed as
    // level 5.
    Give("ruby_ring", 1);
    store->Dispatch(Model::GlobalMapSelectionRankChangedEvent{.NodeId = Node, .Rank = 6});
    StepFrame();
    EXPECT_EQ(Text("Warnings/Line/Message"), "Your gear is far too weak: tier II, level 5 is advised");
    StepFrames(2); // the warning's icon loads
}

// The raise's dot says that there is something to do: it lights only once the player holds the whole price of the
// step, and for nothing when the screen is free. The panel reads the holdings as it opens.
TEST_F(LocationPanel, TheRaisesDotLightsOnlyOnceItsPriceIsHeld) {
    // Closes and opens the panel anew, as a panel left open would keep the answer it read earlier.
    // The close does no harm on the first call, when nothing is open yet.
    const auto dotOnOpening = [this] {
        store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::None});
        StepFrames(2);
        Open();
        return Shown("RankUpgrade/Root/Upgrade/Notifier/Dot");
    };
    // Takes a signed change and not a total: 50 and then -1 leave 49, one short of the price.
    const auto gold = [this](int delta) {
        store->Dispatch(State::PlayerCurrencyChangedEvent{.Id = Core::IdOf<Core::ItemId>("gold"), .Delta = delta});
    };
    // The price is the entry at index 8 of both cost lists in the fixture, matching the node's
    // rank 8: 50 gold and one potion. The steps below bring in one part at a time, so a dot that
    // looks at just one of them is caught.
    EXPECT_FALSE(dotOnOpening()) << "neither the gold nor the potion is held";
    gold(50);
    EXPECT_FALSE(dotOnOpening()) << "the gold without the potion";
    Give("health_potion", 1);
    EXPECT_TRUE(dotOnOpening()) << "the whole price is held";
    gold(-1);
    EXPECT_FALSE(dotOnOpening()) << "one gold short";
    // Makes the panel's screen free while 49 gold are held, so the lit dot can come from the free
    // raise alone.
    store->Dispatch(Model::FreeCraftScreenAddedEvent{.ScreenType = Rules::ScreenType::LocationInfo});
    EXPECT_TRUE(dotOnOpening()) << "a free raise asks for nothing";
}

// At rank 8 the way leads to the deep ruins at two potions. The refusals come first and must leave
// no fee and no request behind, so that what is counted after the paid tap comes from that tap
// alone.
TEST_F(LocationPanel, AnUnpayableEntranceIsRefusedAndTheFeeIsTakenOnce) {
    Open();
    Tap(At("Enter/Content/Button/Price/Button"));
    EXPECT_EQ(Messages(), std::vector<std::string>{"You cannot pay the way in"});
    EXPECT_EQ(Screen(), Rules::ScreenType::LocationInfo) << "the panel stays open";
    EXPECT_TRUE(store->Get<State::LocationEnterPriceState>()->LocationEnterPrices.empty());
    EXPECT_TRUE(requests->Events.empty());

    Tap(At("Enter/Content/Button/Price/Button"));
    EXPECT_EQ(Messages().size(), 1u) << "the same message is not queued twice";

    // Exactly the price, so the entrance must accept an amount that is equal to it. The frame lets
    // the panel take in the new holdings before the tap.
    Give("health_potion", 2);
    StepFrame();
    Tap(At("Enter/Content/Button/Price/Button"));
    EXPECT_EQ(Screen(), Rules::ScreenType::None);
    ASSERT_EQ(requests->Events.size(), 1u);
    EXPECT_EQ(requests->Events[0].LocationId, DeepRuins);
    // Fees are kept by location: one entry for the deep ruins with a count of 2. The refused taps
    // before must not have added to it.
    const auto& fees = store->Get<State::LocationEnterPriceState>()->LocationEnterPrices;
    ASSERT_EQ(fees.Count(), 1);
    EXPECT_EQ(fees.At(DeepRuins).Count, 2u);
}

TEST_F(LocationPanel, AGroupSearchLeavesTheButtonFaintButStillAsksForTheFee) {
    // The search is under way before the panel opens, so the button is faint from the start.
    store->Dispatch(Model::GroupMatchMakingStageChangedEvent{.Stage = Model::PartyFindStageType::Searching});
    Open();
    EXPECT_EQ(At("Enter/Content").GetComponent<Canvas::CanvasGroup>()->Alpha(), 0.5f);
    // Half the opacity does not mean that presses are blocked: the tap still reaches the price
    // check, which refuses it as it would without a search.
    Tap(At("Enter/Content/Button/Price/Button"));
    EXPECT_EQ(Messages(), std::vector<std::string>{"You cannot pay the way in"});
    EXPECT_TRUE(requests->Events.empty());
}

// A raid of its own node, the catacombs, in which a member of the player's party fights: the way in joins the member's
// match, and a join that the backend refuses, or that fails on its way there, is told at the bottom of the screen.
TEST_F(LocationPanel, TheWayIntoAMembersRaidJoinsItAndAFailedJoinIsTold) {
    constexpr Core::GlobalMapNodeId Catacombs{905};
    constexpr Core::LocationId Raid{903};
    Configure<Rules::LocationRegistry>(
        R"({"903": {"MatchType": "Raid", "LocationType": "Battle", "LocationKind": "dungeon"}})");
    Configure<Rules::GlobalMapNodeRegistry>(R"({"905": {"Fraction": "wardens", "StartTier": 1, "StartRank": 1,
        "IsEnabled": true, "LocationByRank": {"DefaultValue": 903}}})");
    Configure<Rules::LocationVisualRegistry>(R"({"903": {"NameId": "location_panel.rank",
        "LocationInfoTemplateId": "battle_theme", "TierToDescriptions": [{"Tier": 1, "BonusesPreviewPresetId": 910}]}})");
    Configure<Rules::GlobalMapNodeRankRegistry>(R"({"905": {"LocationMaxRank": [{"Tier": 1, "MaxRank": 9}]}})");
    Configure<Battle::LocationRecommendedParametersRegistry>(
        R"({"903": {"Parameters": [{"Tier": 1, "ParametersByRank": [{"Tier": 2, "Level": 4}]}]}})");
    const Core::UserId member(Guid::Parse("0b0b0b0b-0000-0000-0000-000000000001"));
    // The member is added before the state that places them in a location. That location is 903,
    // the same one that node 905 leads to, and this match is what turns the way in into a join.
    store->Dispatch(State::NodeInitEvent{.NodeId = Catacombs, .StartRank = 1},
                    Model::CustomPartyMemberAddedEvent{.UserId = member},
                    Party::CustomPartyMemberStateAddedEvent{
                        .UserId = member, .MemberState = {.Name = "Bob", .LocationState = {.LocationId = Raid}}});

    // One outcome of the join. An empty Status stands for a call that fails before any answer
    // comes, and Told is the full list of messages expected, empty when the join succeeds.
    struct Case {
        std::string_view What;
        std::optional<Services::JoinMatchStatusGrpc> Status;
        std::vector<std::string> Told;
    };
    for (const auto& [what, status, told] : {
             Case{"joined", Services::JoinMatchStatusGrpc::Ok, {}},
             Case{"a full match", Services::JoinMatchStatusGrpc::MatchIsFull, {"Their match is full"}},
             Case{"a failed call", std::nullopt, {"Their match could not be reached"}},
         }) {
        // A new popup state empties the queue, so each case compares its own messages. The panel
        // has to be opened again too, because the case before has closed it.
        store->Dispatch(InitializeState::Of<Model::PopupState>(),
                        Model::GlobalMapSelectionNodeChangedEvent{.SelectedNodeId = Catacombs},
                        Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::LocationInfo});
        StepFrames(2);
        // Without this check the later one, that the panel has closed, would also pass on a panel
        // that never opened.
        ASSERT_EQ(Screen(), Rules::ScreenType::LocationInfo) << what;
        joins->Status = status;
        // The service lives through all three cases and its count goes on rising, so the one new
        // join is measured from here.
        const int before = joins->Joins;
        {
            // Stays empty for the cases that get an answer. For the failed call it expects the
            // warning from before the tap until the block ends, which takes in the frame after the
            // tap as well.
            std::optional<Testing::ExpectedLog> warned;
            if (!status) {
                warned.emplace(LogLevel::Warning, "no route");
            }
            // The same button as for a paid entrance: what it does depends on the member's raid
            // and not on a control of its own.
            Tap(At("Enter/Content/Button/Price/Button"));
            StepFrame();
        }
        EXPECT_EQ(joins->Joins, before + 1) << what;
        EXPECT_EQ(Screen(), Rules::ScreenType::None) << what << ": the panel stays open";
        EXPECT_EQ(Messages(), told) << what;
        EXPECT_TRUE(requests->Events.empty()) << what << ": a join asks for no match of its own";
        // This location has no entrance price in the fixture, and joining must not record a fee
        // for it in any of the cases.
        EXPECT_TRUE(store->Get<State::LocationEnterPriceState>()->LocationEnterPrices.empty()) << what;
    }
}

} // namespace
} // namespace Orvane::Client::GlobalMap
