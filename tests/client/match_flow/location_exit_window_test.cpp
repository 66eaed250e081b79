/*
 * Opens the exit window and its confirmation from real blueprints and checks what the player sees,
 * presses and leaves behind in the store. ExitWindow builds a map of three nodes with its
 * registries, texts and player state, and ExitConfirmation puts the second window on top of that
 * setup. The tests drive both windows through store events, taps on visible text and the back key,
 * then step a frame before they read the result. The two providers defined first are switches: a
 * test flips a field, and the window meets the new value the next time it asks.
 */
#include <gtest/gtest.h>

#include "battle/render/hud/config/hud_visual_registries.h"
#include "battle/render/units/config/visual_registries.h"
#include "client/global_map/location_panel/module.h"
#include "client/match_flow/location_exit_confirm_notification.h"
#include "client/match_flow/location_exit_notification.h"
#include "client/match_flow/module.h"
#include "client/tutorial/module.h"
#include "client/tutorial/tutorial_interaction_area_provider.h"
#include "platform/canvas/button.h"
#include "platform/render/screen.h"
#include "rules/maze/maze_registry.h"
#include "rules/quests/tutorial_quest_chain_restrictions.h"
#include "support/built_assets/built_assets.h"
#include "support/canvas/player.h"
#include "support/configuration/registries.h"
#include "support/configuration/texts.h"
#include "support/player_items/test_player.h"
#include "support/render/picture.h"
#include "support/time/test_time.h"
#include "support/ui/ui_test_fixture.h"

namespace Orvane::Client::MatchFlow {
namespace {

using Rules::NotificationType;

// The places of the sample game's window: the world map, the camp and the keep.
constexpr Core::LocationId Camp{1351835204}, Keep{1161706185};
// These ids, like the location ids above, must agree with the JSON of the fixture's node registry.
// The camp's node is 10 and appears only there.
constexpr Core::GlobalMapNodeId KeepNode{11}, Beyond{12};

// The keep's node asks for reputation while Closed is set.
class KeepReputation final : public Model::IReputationRestrictionsProvider,
                             public Rules::IReputationRestrictionService {
public:
    // Read at each call of GetProgress, so a test may flip it between two openings of the window
    // without defining the provider again.
    bool Closed = false;

private:
    // The node's restriction in the table below asks for 3. Progress 0 falls short of it and
    // progress 5 passes, so Closed alone decides the lock while the table stays the same.
    int GetProgress(Core::ReputationRestrictionId) const override { return Closed ? 0 : 5; }
    const OrderedMap<Core::GlobalMapNodeId, Restriction>& GlobalMapNodeRestrictions() const override { return table; }
    const IReputationRestrictionService& RestrictionService() const override { return *this; }
    // Returns a copy of the entry, or nothing for a node without one. With this table only the
    // keep is ever restricted; the camp and the node beyond stay free.
    std::optional<Restriction> TryGetRestriction(Core::GlobalMapNodeId node) const override {
        const Restriction* found = table.Find(node);
        return found ? std::optional(*found) : std::nullopt;
    }
    std::optional<Restriction> TryGetRestriction(Core::RecipeId) const override { return {}; }
    std::optional<Restriction> TryGetRestriction(Core::ClassId) const override { return {}; }
    std::optional<Restriction> TryGetRestriction(Core::LocationId) const override { return {}; }
    std::optional<Restriction> TryGetLockNpcShopRestriction(Core::NpcShopId) const override { return {}; }
    // Reputation gives every shop tier 0. The test of the repair energy rests on this: a higher
    // tier can then come only from TutorialTiers.
    int GetNpcShopTier(Core::NpcShopId) const override { return 0; }
    int GetNpcShopTier(Core::NpcShopId, Core::FractionId, int) const override { return 0; }
    std::uint8_t GetNodeTier(Core::GlobalMapNodeId) const override { return 1; }

    // One entry: restriction id 1 with the required value 3, which lies between the two answers of
    // GetProgress.
    OrderedMap<Core::GlobalMapNodeId, Restriction> table{{KeepNode, {Core::ReputationRestrictionId(1), 3}}};
};

// The tier to which the tutorial's quests have raised every shop.
class TutorialTiers final : public Rules::ITutorialQuestChainRestrictionProvider {
public:
    // A plain number that tells nobody when it changes. A test that raises it while the window is
    // open must also dispatch a TutorialState to have it read again.
    int Tier = 0;

private:
    int GetNpcShopTier(Core::NpcShopId, const State::TutorialState&) const override { return Tier; }
    int GetTutorialQuestChainIndexRestriction(Core::NpcShopId) const override { return 0; }
    bool IsEnoughTutorialProgress(int, const State::TutorialState&) const override { return true; }
};

// Fixture with the exit window loaded but not yet opened. The player stands in the camp, the keep
// is one step away, and nothing is locked, blocked or chosen.
struct ExitWindow : Testing::UITest {
    ExitWindow() {
        Testing::MountBuiltAssets();
        // The size is set before the window is built, so that the pictures and the comparison of
        // screen rectangles work on one known layout.
        Render::Screen::SetSize(1920, 1080);
        // The types are registered before Show loads the blueprint. The tutorial's module is
        // needed too, since the cards are asked for its TutorialInteractionAreaProvider.
        TypeRegistry::AddModule("orvane.client.match_flow", &RegisterMatchFlowTypes);
        TypeRegistry::AddModule("orvane.client.tutorial", &Tutorial::RegisterTutorialTypes);
        player.DefineIn(*group);
        // The camp (10) leads to the keep (11), and the keep leads back and on to 12. Node 12
        // names no location: it is there to show that unlocking the keep reaches the nodes behind
        // it.
        const auto nodes = Testing::MakeRegistry<Rules::GlobalMapNodeRegistry>(R"({
            "10": {"LocationByRank": {"DefaultValue": 1351835204}, "Transitions": [11]},
            "11": {"LocationByRank": {"DefaultValue": 1161706185}, "Transitions": [12, 10]},
            "12": {"Transitions": [11]}})");
        group->Define(nodes);
        // The provider gets the same node registry that the group holds, so both describe one map.
        DefineNew<Rules::GlobalMapProvider>(nodes, Testing::MakeSingletonRegistry<Rules::MazeRegistry>(),
                                            Testing::MakeRegistry<Rules::MazeBiomLocationsRegistry>());
        // The NameId values are keys of the texts defined below. Card finds a place by the
        // translated text, so "keep" here and "Keep" there have to stay paired.
        group->Define(Testing::MakeRegistry<Rules::GlobalMapNodeVisualRegistry>(R"({
            "10": {"NameId": "camp", "Icon": "icons/glyphs/home"}, "11": {"NameId": "keep"}})"));
        Configure<Rules::LocationRegistry>();
        // The camp's smith mends gear: three charges at his first tier.
        group->Define(Testing::MakeRegistry<Rules::LocationVisualRegistry>(R"({
            "1351835204": {"BlacksmithNpcId": "camp_smith"}})"));
        // The key has to equal the BlacksmithNpcId above. Tiers start at 1, so a smith at tier 0
        // has no entry to take an energy from.
        group->Define(Testing::MakeRegistry<Rules::NpcShopRepairRegistry>(R"({
            "camp_smith": {"Tiers": [{"Tier": 1, "EnergyCooldownInMin": 30, "MaxEnergy": 3}]}})"));
        Configure<Rules::QuestRegistry>();
        // Both providers are kept as fields because the tests change their public switches after
        // the window has been built.
        reputation = DefineNew<KeepReputation>();
        tutorialTiers = DefineNew<TutorialTiers>();
        DefineNew<Testing::TestTime>();
        // Every text differs from the others, so an expected string shows which message was picked
        // and a tap or a card lookup by text meets the right label.
        Testing::DefineTexts(*group, {{Core::IdOf<Core::UILocalizationId>("camp"), "Camp"},
                                      {Core::IdOf<Core::UILocalizationId>("keep"), "Keep"},
                                      {Core::IdOf<Core::UILocalizationId>("exit.global_map"), "Map"},
                                      {Core::IdOf<Core::UILocalizationId>("exit.confirm.header"), "Leave?"},
                                      {Core::IdOf<Core::UILocalizationId>("exit.confirm.header_chest"), "Chest?"},
                                      {Core::IdOf<Core::UILocalizationId>("exit.confirm.solo"), "Alone"},
                                      {Core::IdOf<Core::UILocalizationId>("exit.confirm.group"), "Together"},
                                      {Core::IdOf<Core::UILocalizationId>("exit.confirm.complete"), "Cleared"},
                                      {Core::IdOf<Core::UILocalizationId>("exit.confirm.chest"), "Open it"},
                                      {Core::IdOf<Core::UILocalizationId>("exit.confirm.leave"), "Leave"}});
        location = MakeRef<State::PlayerLocationState>();
        // The current place decides which card is dimmed and carries the "Here" plate.
        location->CurrentLocationId = Camp;
        // All states start out empty except the location: no exit block, no chosen destination, no
        // repairs used and no node of the map touched yet.
        store->Dispatch(InitializeState(location), InitializeState(MakeRef<State::GlobalMapState>()),
                        InitializeState(MakeRef<Model::NotificationState>()),
                        InitializeState(MakeRef<Model::LocationExitBlockState>()),
                        InitializeState(MakeRef<Model::LocationExitIntentState>()),
                        InitializeState(MakeRef<State::NpcRepairsState>()),
                        InitializeState(MakeRef<State::TutorialState>()));
        Show(R"(<Use from="ui/match_flow/location_exit"/>)");
    }

    // Sends the same event that asks for the window in play, then steps a frame so that the view
    // can follow. Whether it really opened is for the test to check, as a blocked exit refuses it.
    void Open() {
        store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::LocationExit});
        StepFrame();
    }

    // The card of the place of this name.
    SceneObject& Card(std::string_view name) {
        // Goes from the label to its owner and then to the owner's parent, which is the card. The
        // search stays below "Places", so equal words elsewhere in the window do not match. The
        // name is compared exactly and is the shown text, not its id; an unknown one throws and
        // fails the test.
        for (const auto& label : Named("Places").GetComponentsInChildren<Canvas::Text>()) {
            if (label->GetText() == name) {
                return *label->Owner().Parent();
            }
        }
        throw std::runtime_error("no card of " + std::string(name));
    }

    bool Pressable(std::string_view name) { return Card(name).GetComponent<Canvas::Button>()->IsInteractable(); }
    // The path starts at the card's parent, beside the card itself. "Here" is therefore a sibling
    // of the card, and something inside the card needs the prefix "Card/", as in
    // "Card/Energy/Row". Code that starts from Card(name) leaves that prefix out. A hidden
    // ancestor also makes the answer false.
    bool Shows(std::string_view name, std::string_view part) {
        return Card(name).Parent()->FindChild(std::string(part))->IsActiveInHierarchy();
    }
    NotificationType Notification() const { return store->Get<Model::NotificationState>()->ActiveNotification; }
    // Returns a copy of the list, so a result kept across a frame would be out of date; the tests
    // call it afresh each time.
    std::vector<Handle<Model::IBackTraceTarget>> BackTrace() const {
        return store->Get<Model::BackTraceState>()->BackTrace;
    }

    Testing::TestPlayer player{store};
    Ref<KeepReputation> reputation;
    Ref<TutorialTiers> tutorialTiers;
    Ref<State::PlayerLocationState> location;
};

TEST_F(ExitWindow, TheCurrentPlaceIsDimmedAndTheMapCarriesTheMarkerWithoutAQuest) {
    // Loading the blueprint must not show the window; it waits for its notification.
    EXPECT_FALSE(IsShown("View"));
    Open();
    ASSERT_TRUE(IsShown("View"));
    EXPECT_FALSE(Pressable("Camp")) << "the place the player stands in can be chosen";
    EXPECT_TRUE(Shows("Camp", "Here"));
    EXPECT_TRUE(Pressable("Keep"));
    EXPECT_FALSE(Shows("Keep", "Veil"));
    EXPECT_TRUE(Shows("Map", "Quest")) << "without a quest the map is the target";
    EXPECT_FALSE(Shows("Keep", "Quest"));
    // A tutorial step points at a place by its location id.
    EXPECT_EQ(Card("Keep").GetComponent<Tutorial::TutorialInteractionAreaProvider>()->ParameterId(), Keep.Value);
    // The map is no location, so its parameter is 0 rather than an id.
    EXPECT_EQ(Card("Map").GetComponent<Tutorial::TutorialInteractionAreaProvider>()->ParameterId(), 0);
    Testing::Picture::Take("location_exit_window");

    // Choosing a place does two things: it closes the window by resetting the notification, and it
    // leaves the destination in LocationExitIntentState.
    Testing::Player::TapText("Keep");
    StepFrame();
    EXPECT_EQ(Notification(), NotificationType::None);
    EXPECT_EQ(store->Get<Model::LocationExitIntentState>()->DestinationLocationId, Keep);
}

TEST_F(ExitWindow, APlaceShortOfReputationIsLockedAndAChosenLockedNodeIsUnlockedWithItsWays) {
    reputation->Closed = true;
    Open();
    EXPECT_FALSE(Pressable("Keep"));
    EXPECT_TRUE(Shows("Keep", "Veil/Lock"));
    // The map can be chosen even while the keep is locked. Its choice is stored as an empty
    // LocationId.
    Testing::Player::TapText("Map");
    StepFrame();
    EXPECT_EQ(store->Get<Model::LocationExitIntentState>()->DestinationLocationId, Core::LocationId());

    // Reputation enough, but the node still locked in the player's map: choosing it opens it and what lies behind.
    reputation->Closed = false;
    // This is the second kind of lock. It lives in the player's own GlobalMapState, whereas the
    // reputation lock comes from the provider and was lifted just above.
    State::NodeInitEvent locked;
    locked.NodeId = KeepNode;
    locked.IsLocked = true;
    store->Dispatch(locked);
    Open();
    Testing::Player::TapText("Keep");
    StepFrame();
    const State::GlobalMapState& map = *store->Get<State::GlobalMapState>();
    EXPECT_FALSE(map.NodeStates.Find(KeepNode)->IsLocked);
    // Node 12 had no state of its own before. It is created and enabled because 12 is among the
    // transitions of node 11.
    EXPECT_TRUE(map.NodeStates.Find(Beyond) && map.NodeStates.Find(Beyond)->IsEnabled);
    EXPECT_EQ(store->Get<Model::LocationExitIntentState>()->DestinationLocationId, Keep);
}

// The smith's tier by reputation is 0 here: only the tutorial's quests can open his repairs.
TEST_F(ExitWindow, APlaceWhoseSmithServesShowsHisRepairEnergy) {
    Open();
    // Both sources give tier 0 at this point, reputation by its constant and the tutorial by the
    // initial value of Tier.
    EXPECT_FALSE(Shows("Camp", "Card/Energy/Row")) << "a smith at tier 0 shows his energy";
    EXPECT_FALSE(Shows("Keep", "Card/Energy/Row")) << "a place without a smith shows energy";

    // The tutorial's progress raises him to his first tier while the window is open.
    tutorialTiers->Tier = 1;
    // Replacing the state is what makes the open window look again; setting Tier alone would go
    // unnoticed.
    store->Dispatch(InitializeState(MakeRef<State::TutorialState>()));
    StepFrame();
    ASSERT_TRUE(Shows("Camp", "Card/Energy/Row")) << "the tutorial's tier of the smith is not read";
    // The second 3 is MaxEnergy of tier 1. The first is also 3 because the repairs state is empty
    // and nothing has been spent.
    EXPECT_EQ(Card("Camp").FindChild("Energy/Row/Value")->GetComponent<Canvas::Text>()->GetText(), "3/3");
    // The plate of the place where the player stands straddles the card's top edge, over what was the energy's row.
    const Rect here = Testing::Player::ScreenRectOf(*Card("Camp").Parent()->FindChild("Here"));
    // The text and its whole row are both compared, since the plate could miss the short value and
    // still cover another part of the row.
    for (const std::string_view part : {"Energy/Row/Value", "Energy/Row"}) {
        EXPECT_FALSE(here.Overlaps(Testing::Player::ScreenRectOf(*Card("Camp").FindChild(std::string(part)))))
            << "\"You are here\" lies over the smith's energy at " << part;
    }
    Testing::Picture::Take("location_exit_window_energy");
    EXPECT_FALSE(Shows("Map", "Card/Energy/Row"));
    EXPECT_FALSE(Shows("Keep", "Card/Energy/Row"));
}

TEST_F(ExitWindow, ABlockedExitClosesTheWindow) {
    Open();
    // The block arrives while the window is open, so this checks the closing of a window already
    // shown and not a refusal to open.
    store->Dispatch(Model::LocationExitBlockMessageAddedEvent{.Id = "rule", .Message = "Not now"});
    StepFrame();
    EXPECT_EQ(Notification(), NotificationType::None);
    EXPECT_FALSE(IsShown("View"));
    EXPECT_TRUE(BackTrace().empty()) << "a window that may not stay open is left to no back key";

    // Nothing has removed the message "rule", so the block still holds. The notification must fall
    // back to None, otherwise the store would claim an open window that nobody sees.
    Open();
    EXPECT_EQ(Notification(), NotificationType::None) << "while the exit is blocked the window does not open";
    EXPECT_TRUE(BackTrace().empty());
}

TEST_F(ExitWindow, TheBackKeyClosesTheOpenWindow) {
    Open();
    // The open window registers exactly one target for the back key, and it has to take it away
    // again on closing.
    ASSERT_EQ(BackTrace().size(), 1u);
    BackTrace().front()->Back();
    StepFrame();
    EXPECT_EQ(Notification(), NotificationType::None);
    EXPECT_FALSE(IsShown("View"));
    EXPECT_TRUE(BackTrace().empty());
}

// The question before rewards are left behind, over the same places.
struct ExitConfirmation : ExitWindow {
    // The base constructor has already run, so the exit window is loaded as well. The two stay
    // apart by the notification each one answers to.
    ExitConfirmation() {
        TypeRegistry::AddModule("orvane.client.global_map.location_panel", &GlobalMap::RegisterLocationPanelTypes);
        Configure<Configuration::ItemRegistry>();
        Configure<Rules::ItemVisualRegistry>();
        Configure<Battle::FractionVisualRegistry>();
        Configure<Battle::TierVisualRegistry>();
        Configure<Rules::ItemStatEnchantRegistry>();
        Configure<Rules::ItemStatsRegistry>();
        Configure<Rules::StatVisualRegistry>();
        Configure<Rules::ElementalRegistry>();
        Configure<Battle::HiddenRewardVisualRegistry>();
        group->Define(Testing::MakeSingletonRegistry<Rules::RankVisualRegistry>());
        Configure<Rules::RarityVisualRegistry>(R"({"common": {"BackgroundColor": "#35324d"}})");
        Configure<Configuration::RarityRegistry>(R"({"common": {"RarityType": "Common"}})");
        Build<Rules::RarityProvider>();
        group->Define(Model::BattleTicket{});
        // The two states the question depends on: what has been done in the location, and who else
        // is in the party. Both begin empty.
        store->Dispatch(InitializeState::Of<Model::LocationProgressState>(),
                        InitializeState::Of<Model::CustomPartyState>());
        Show(R"(<Use from="ui/match_flow/location_exit_confirm"/>)");
    }

    // The header shown, or none, and the words below it.
    std::pair<std::string, std::string> Asked() {
        // Asks anew on every call, so a test changes the state and calls again. A hidden header
        // comes back as an empty string, because its label could still hold the words of an
        // earlier question.
        store->Dispatch(
            Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::LocationExitConfirm});
        StepFrame();
        const SceneObject& panel = Named("LocationExitConfirm");
        const SceneObject& header = *panel.FindChild("View/Panel/Header");
        return {header.IsActiveInHierarchy() ? header.FindChild("Question")->GetComponent<Canvas::Text>()->GetText()
                                             : std::string(),
                panel.FindChild("View/Panel/Description")->GetComponent<Canvas::Text>()->GetText()};
    }
    // Each member gets a new id, so repeated calls add up: Join(1) twice makes a party of two
    // others.
    void Join(int members) {
        for (int member = 0; member < members; ++member) {
            store->Dispatch(Model::CustomPartyMemberAddedEvent{.UserId = Core::UserId(Guid::New())});
        }
    }
};

// The members of the party are the others: one other still leaves the player alone in the location. A chest that
// waits is told of before the rest, and a place cleared with nothing waiting only says so.
TEST_F(ExitConfirmation, TellsWhatIsLeftBehindAloneTogetherOrWithTheChestWaiting) {
    using Asked = std::pair<std::string, std::string>;
    // The alias declared above hides the method of the same name, so the call needs "this->" while
    // the bare name builds the expected pair.
    EXPECT_EQ(this->Asked(), (Asked{"Leave?", "Alone"}));
    Join(1);
    EXPECT_EQ(this->Asked(), (Asked{"Leave?", "Alone"})) << "one other member is a group";
    Join(1);
    EXPECT_EQ(this->Asked(), (Asked{"Leave?", "Together"}));

    // From here the party of two no longer matters. The waiting chest comes first, even after
    // completion; once the rewards have been touched, the chest no longer waits and completion is
    // what remains.
    store->Dispatch(Model::LocationCanTakeRewardsStateChangedEvent{.Value = true});
    EXPECT_EQ(this->Asked(), (Asked{"Chest?", "Open it"}));
    store->Dispatch(Model::LocationCompleteStateChangedEvent{.IsCompleted = true});
    EXPECT_EQ(this->Asked(), (Asked{"Chest?", "Open it"})) << "a cleared place hid its waiting chest";
    store->Dispatch(Model::LocationIsRewardsInteractedStateChangedEvent{.Value = true});
    EXPECT_EQ(this->Asked(), (Asked{"", "Cleared"}));
    EXPECT_FALSE(Named("LocationExitConfirm").FindChild("View/Panel/Rewards")->IsActiveInHierarchy())
        << "a place that is no raid previews rewards";

    Testing::Player::TapText("Leave");
    StepFrame();
    EXPECT_EQ(Notification(), NotificationType::LocationExit) << "yes does not lead on to where to go";
}

} // namespace
} // namespace Orvane::Client::MatchFlow
