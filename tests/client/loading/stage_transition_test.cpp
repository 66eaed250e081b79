/*
 * Checks the screen that covers a change of location after the client's first start: the names it
 * gives, the hint, the kind of match, the party and the picture behind them. The fixture sets up
 * two locations on the global map with their texts and visuals, and places the player in the
 * first. Tests play a load by dispatching that the game logic is loaded, which marks the client as
 * started, then that it is not, which opens the transition, and then that it is loaded again,
 * which closes it. A separate flag in the load state tells whether the way leads to the map.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "battle/client/locations/activity_points_state.h"
#include "battle/core/replication/replica.h"
#include "battle/render/hud/lookup/units/unit_states.h"
#include "battle/render/hud/module.h"
#include "client/content_delivery/module.h"
#include "client/loading/module.h"
#include "client/loading/stage_transition_screen.h"
#include "client/meta_store/module.h"
#include "client/party/custom_party_members_state.h"
#include "client/support/support_config_registry.h"
#include "configuration/localization/localization_state.h"
#include "core/container/group_builder.h"
#include "core/ids/id_of_name.h"
#include "model/client_info/client_info_state.h"
#include "model/flow/load_operations_state.h"
#include "model/match/battle_ticket.h"
#include "platform/canvas/text.h"
#include "platform/render/screen.h"
#include "rules/client_core/tooltip_registry.h"
#include "rules/global_map/global_map_provider.h"
#include "rules/maze/maze_registry.h"
#include "rules/ranks/rank_visual_registry.h"
#include "state/classes/player_class_state.h"
#include "state/player/player_location_state.h"
#include "support/built_assets/built_assets.h"
#include "support/canvas/player.h"
#include "support/configuration/registries.h"
#include "support/render/picture.h"
#include "support/reputation/open_reputation.h"
#include "support/ui/ui_test_fixture.h"

namespace Orvane::Client::Loading {
namespace {

using Core::IdOf;
using Core::UILocalizationId;

// The same 10 is the key of the keep in the location registries and the location of map node 1
// below; they have to change together.
constexpr Core::LocationId Keep(10);

// A start-up step that is part of the way.
class Step final : public IDependencyActivator, public IDependencyActivatorProgress {
public:
    Task<> ActivateAsync(DependencyTree&, CancellationTokenSource) override { co_return; }
    std::string Name() const override { return "Localization"; }
    // Stays at half throughout, so this step never finishes by itself.
    float Progress() const override { return 0.5f; }
    float TotalProgressPart() const override { return 1; }
};

// The keep, on the map at tier 2, and two hints.
struct StageTransition : Testing::UITest {
    StageTransition() {
        Testing::MountBuiltAssets();
        Render::Screen::SetSize(1920, 1080);
        TypeRegistry::AddModule("orvane.client.loading", &RegisterLoadingTypes);
        TypeRegistry::AddModule("orvane.client.content_delivery", &ContentDelivery::RegisterContentDeliveryTypes);
        TypeRegistry::AddModule("orvane.client.meta_store", &MetaStore::RegisterMetaStoreClientTypes);
        TypeRegistry::AddModule("orvane.battle.render.hud", &Battle::RegisterHudTypes);
        group->Define(MakeRef<Configuration::LocalizationProvider>(Configuration::LocalizationProvider::Table{
            {IdOf<UILocalizationId>("keep"), "Sunken Keep"},
            {IdOf<UILocalizationId>("crypt"), "Hollow Crypt"},
            {IdOf<UILocalizationId>("raid"), "Raid"},
            {IdOf<UILocalizationId>("aim"), "Aim a skill"},
            {IdOf<UILocalizationId>("aim.text"), "Hold a skill and drag to aim it."},
            {IdOf<UILocalizationId>("potion"), "Heal in a pinch"},
            {IdOf<UILocalizationId>("potion.text"), "A potion in a quick slot heals you."},
            {IdOf<UILocalizationId>("loading.stage"), "Stage {0}"},
            {IdOf<UILocalizationId>("exit.global_map"), "World map"}}));
        // Node 1 leads to location 10 and node 2 to location 12. No other location is on this map,
        // which is what the test with location 11 relies on.
        group->Define(Testing::MakeRegistry<Rules::GlobalMapNodeRegistry>(
            R"({"1": {"StartTier": 1, "StartRank": 1, "LocationByRank": {"DefaultValue": 10}},
                "2": {"StartTier": 1, "StartRank": 1, "LocationByRank": {"DefaultValue": 12}}})"));
        // The maze has a node of its own, 9, which is neither of the two above.
        group->Define(Testing::MakeSingletonRegistry<Rules::MazeRegistry>(R"({"GlobalMapNodeId": 9})"));
        group->Define(MakeRef<Rules::MazeBiomLocationsRegistry>());
        group->Define(Build<Rules::GlobalMapProvider>());
        // The tier of 2 comes out as the numeral behind a place's name, as in "Sunken Keep II".
        DefineNew<Testing::OpenReputation>(std::uint8_t{2});
        // The crypt has an illustration and the keep has none, so the choice of location decides
        // between picture and backdrop.
        group->Define(Testing::MakeRegistry<Rules::LocationVisualRegistry>(
            R"({"10": {"NameId": "keep"}, "12": {"NameId": "crypt", "Illustration": "locations/maze_stair_minimap"}})"));
        // Both locations are of kind 4, whose visual below names the text "raid"; this is the path
        // to the word "Raid" in the checks.
        group->Define(Testing::MakeRegistry<Rules::LocationRegistry>(
            R"({"10": {"LocationKind": 4}, "12": {"LocationKind": 4}})"));
        group->Define(Testing::MakeRegistry<Battle::LocationKindVisualRegistry>(R"({"4": {"NameId": "raid"}})"));
        // Two hints of equal weight, so neither is favoured and a hint that may not repeat has to
        // alternate.
        group->Define(Testing::MakeRegistry<Rules::TooltipRegistry>(R"({
            "1": {"Icon": "icons/skills/charge", "HeaderId": "aim", "DescriptionId": "aim.text", "Weight": 1},
            "2": {"Icon": "icons/items/health_potion", "HeaderId": "potion", "DescriptionId": "potion.text",
                  "Weight": 1}})"));
        // The registries from here on hold no entries, and no test counts on one. The empty
        // support settings are what keeps the support button hidden.
        group->Define(MakeRef<Battle::FractionVisualRegistry>());
        group->Define(MakeRef<Rules::ClassConfigRegistry>());
        group->Define(MakeRef<Battle::ClassVisualRegistry>());
        group->Define(MakeRef<Battle::RoleVisualRegistry>());
        group->Define(MakeRef<Battle::LeaderboardVisualRegistry>());
        group->Define(MakeRef<Rules::RankVisualRegistry>());
        group->Define(MakeRef<Rules::GlobalMapNodeVisualRegistry>());
        group->Define(MakeRef<Support::SupportConfigRegistry>());
        group->Define(MakeRef<State::DiariesState>());
        // The test keeps the same builder in a member, so it can look at the steps after a load.
        group->Define(builder);
        const Ref<IDependencyActivator> steps[]{MakeRef<Step>()};
        builder->AddActivators(steps);

        auto location = MakeRef<State::PlayerLocationState>();
        location->CurrentLocationId = Keep;
        auto classes = MakeRef<State::PlayerClassState>();
        classes->CurrentClassId = Core::ClassId(3);
        classes->ClassLevels.Add(Core::ClassId(3), 1);
        store->Dispatch(InitializeState::Of<Model::LoadOperationsState>(), InitializeState(location, 0),
                        InitializeState(classes, 0), InitializeState::Of<Configuration::LocalizationState>(),
                        InitializeState::Of<Model::ClientInfoState>());
    }

    // Passing false begins a load and true ends it. The frame afterwards lets the screen react, so
    // a test that has to send another event along with this one dispatches both itself.
    void LoadTheGameLogic(bool isCompleted) {
        store->Dispatch(Model::GameLogicLoadStateChangedEvent{.IsCompleted = isCompleted});
        StepFrame();
    }

    const Ref<GroupBuilderState> builder = MakeRef<GroupBuilderState>();
};

TEST_F(StageTransition, CoversTheLoadOfALocationOfTheMapOnceTheClientHasStarted) {
    Show(R"(<Use from="ui/loading/stage_transition"/>)");
    StepFrame();
    EXPECT_FALSE(IsShown("Root")) << "the first start is the loading screen's";
    // This first completion belongs to the start of the client and must not open anything; a
    // transition can open only after it.
    LoadTheGameLogic(true);
    EXPECT_FALSE(IsShown("Root"));

    LoadTheGameLogic(false);
    ASSERT_TRUE(IsShown("Root"));
    EXPECT_EQ(TextOf("Name"), "Sunken Keep II");
    // The name with its numeral is repeated four times with one space between.
    EXPECT_EQ(TextOf("Band"), "Sunken Keep II Sunken Keep II Sunken Keep II Sunken Keep II");
    // Shrunk to fit, four names read as a title said four times; the frieze keeps its size and runs past both edges.
    auto& band = Get<Canvas::Text>("Band");
    EXPECT_EQ(band.GetLayout().FontSize(), band.FontSize()) << "the band shrinks to fit";
    EXPECT_GT(band.PreferredWidth(), band.GetRect().LocalRect().Width + 400) << "the band is cut off by neither edge";
    EXPECT_EQ(TextOf("MatchType"), "") << "a solo run needs no word for its kind";
    EXPECT_FALSE(IsShown("Illustration")) << "a location without a picture shows the backdrop, not an empty frame";
    EXPECT_FALSE(IsShown("SupportButton")) << "a game without support settings offers none";
    EXPECT_TRUE(IsShown("HintIcon"));
    // Which hint comes first is left open, so either is accepted.
    EXPECT_THAT(TextOf("HintHeader"), testing::AnyOf("Aim a skill", "Heal in a pinch"));
    Testing::Picture::Take("stage_transition");

    LoadTheGameLogic(true);
    EXPECT_FALSE(IsShown("Root"));
    // The step is still at half, so the empty name does not come from its having finished: the
    // steps of the ended load are gone from the builder.
    EXPECT_EQ(builder->GetProgress().PendingActivatorName, "") << "the next load counts its own steps";
}

TEST_F(StageTransition, OnTheWayToTheMapItNamesTheMapAndNotThePlaceLeft) {
    // With a ticket for a raid in the group, the empty kind further down shows that the way to the
    // map overrides the ticket.
    group->Define(Model::BattleTicket{.MatchType = Rules::MatchType::Raid});
    Show(R"(<Use from="ui/loading/stage_transition"/>)");
    LoadTheGameLogic(true);
    // Set before the load begins, so that the transition knows where it leads when it opens.
    store->Dispatch(Model::LoadingOnGlobalMapStateChangedEvent{.IsGlobalMapLoading = true});
    LoadTheGameLogic(false);
    ASSERT_TRUE(IsShown("Root"));
    EXPECT_EQ(TextOf("Name"), "World map");
    EXPECT_EQ(TextOf("Band"), "World map World map World map World map");
    EXPECT_EQ(TextOf("MatchType"), "") << "the map is no match";
    EXPECT_FALSE(IsShown("Illustration"));
    LoadTheGameLogic(true);

    // The end of a load does not stand for a change of this flag; it is cleared by its own event
    // before the next location is loaded.
    store->Dispatch(Model::LoadingOnGlobalMapStateChangedEvent{.IsGlobalMapLoading = false});
    LoadTheGameLogic(false);
    EXPECT_EQ(TextOf("Name"), "Sunken Keep II") << "the next location is named again";
    EXPECT_EQ(TextOf("MatchType"), "Raid");
}

TEST_F(StageTransition, EachOpeningShowsTheOtherHint) {
    Show(R"(<Use from="ui/loading/stage_transition"/>)");
    LoadTheGameLogic(true);
    std::vector<std::string> headers;
    // Four openings show two full rounds. If the first gives "Aim a skill", the order is aim,
    // heal, aim, heal; the checks compare openings with each other and so hold for either start.
    for (int opening = 0; opening < 4; ++opening) {
        LoadTheGameLogic(false);
        // Read while the transition is open, before the next line closes it.
        headers.push_back(TextOf("HintHeader"));
        LoadTheGameLogic(true);
    }
    EXPECT_NE(headers[0], headers[1]);
    EXPECT_EQ(headers[0], headers[2]);
    EXPECT_EQ(headers[1], headers[3]);
}

TEST_F(StageTransition, AMatchSharedWithOthersNamesItsKind) {
    // The ticket makes the difference here: in the same keep without one, the kind is left empty.
    group->Define(Model::BattleTicket{.MatchType = Rules::MatchType::Raid});
    Show(R"(<Use from="ui/loading/stage_transition"/>)");
    LoadTheGameLogic(true);
    LoadTheGameLogic(false);
    EXPECT_EQ(TextOf("MatchType"), "Raid");
    LoadTheGameLogic(true);
    EXPECT_FALSE(IsShown("Root"));
}

TEST_F(StageTransition, ALocationOffTheMapIsLeftToTheLoadingScreen) {
    auto elsewhere = MakeRef<State::PlayerLocationState>();
    // Neither node of the map leads to 11. The state replaces the one from the constructor before
    // the screen is shown.
    elsewhere->CurrentLocationId = Core::LocationId(11);
    store->Dispatch(InitializeState(elsewhere, 0));
    Show(R"(<Use from="ui/loading/stage_transition"/>)");
    LoadTheGameLogic(true);
    LoadTheGameLogic(false);
    EXPECT_FALSE(IsShown("Root"));
}

// A party member who earned activity in the keep is listed on the transition out of it, though the change of
// location has cleared the points; the stage entered is the first of the keep's node.
TEST_F(StageTransition, TheStageAndThePartysMembersWhoEarnedActivityShowOnTheTransition) {
    // The object id is what ties a party member to a unit and to its activity points, so the same
    // value is used in all three places.
    const Relay::NetworkObjectId mira(21, false, 2, 1);
    const Relay::NetworkObjectId idle(22, false, 3, 1);
    const auto units = MakeRef<Battle::UnitStates>();
    units->LookupRef().GetOrCreateRef(mira).UnitName = FixedString128Bytes("Mira");
    units->LookupRef().GetOrCreateRef(idle).UnitName = FixedString128Bytes("Oswin");
    store->Dispatch(InitializeState(units), InitializeState::Of<Battle::ActivityPointsState>(),
                    InitializeState::Of<Party::CustomPartyMembersState>());
    store->Dispatch(Party::CustomPartyMemberStateAddedEvent{.UserId = Core::UserId(
                                                                Guid::Parse("0b0b0b0b-0000-0000-0000-000000000001")),
                                                            .MemberState = {.Name = "Mira", .ObjectId = mira}},
                    Party::CustomPartyMemberStateAddedEvent{
                        .UserId = Core::UserId(Guid::Parse("0b0b0b0b-0000-0000-0000-000000000002")),
                        .MemberState = {.Name = "Oswin", .ObjectId = idle}});
    Show(R"(<Use from="ui/loading/stage_transition"/>)");
    LoadTheGameLogic(true);
    // Only the first member earns points. They must not bring up the view yet, as no load is under
    // way.
    store->Dispatch(Battle::ActivityPointsChangedEvent{.ObjectId = {mira}, .Points = {.Count = 4}});
    // A frame passes with the points in place before they are cleared; the transition can list the
    // member later only if it has taken note by then.
    StepFrame();
    EXPECT_FALSE(IsShown("View")) << "shown in the battle";

    // Cleared before the load begins, in the order of a real change of location, so the view
    // cannot take the points from the state when it opens.
    store->Dispatch(Battle::ActivityPointsClearedEvent{});
    LoadTheGameLogic(false);
    // The view gets a little time beyond the single frame stepped by the helper.
    StepSeconds(0.2);
    ASSERT_TRUE(IsShown("View"));
    EXPECT_EQ(Named("Stage").FindChild("Label")->GetComponent<Canvas::Text>()->GetText(), "Stage I");
    ASSERT_EQ(Named("Party").Children().size(), 2u) << "a view for each member";
    // Views follow the order in which the members were added: Mira first, Oswin second.
    EXPECT_EQ(Named("Party").Children()[0]->FindChild("MemberName/Text")->GetComponent<Canvas::Text>()->GetText(),
              "Mira");
    EXPECT_EQ(Named("Party").Children()[1]->FindChild("MemberName/Text")->GetComponent<Canvas::Text>()->GetText(), "")
        << "a member without activity keeps an empty view";
    Testing::Picture::Take("stage_transition_party");
    // A wider screen for a second picture; a few frames let the layout settle before it is taken.
    Render::Screen::SetSize(2400, 1080);
    StepFrames(3);
    Testing::Picture::Take("stage_transition_party_wide");
    LoadTheGameLogic(true);
    EXPECT_FALSE(IsShown("View"));

    // The camp left for the global map: the party's members still show, but no stage is entered.
    store->Dispatch(Model::LoadingOnGlobalMapStateChangedEvent{.IsGlobalMapLoading = true});
    LoadTheGameLogic(false);
    StepSeconds(0.2);
    ASSERT_TRUE(IsShown("View"));
    EXPECT_FALSE(IsShown("Stage")) << "the map is named as a stage";
    EXPECT_TRUE(IsShown("Party"));
}

// A client that started in the keep, under the loading screen, has never shown the transition when it leaves for the
// map, which names no stage; the next location, entered from the map, still names the stage entered.
TEST_F(StageTransition, ALocationEnteredFromTheMapAfterTheFirstStartNamesItsStage) {
    Show(R"(<Use from="ui/loading/stage_transition"/>)");
    LoadTheGameLogic(true);
    // Both events go out in one dispatch with no frame between them, so the screen does not get to
    // see a load begin without the flag for the map.
    store->Dispatch(Model::LoadingOnGlobalMapStateChangedEvent{.IsGlobalMapLoading = true},
                    Model::GameLogicLoadStateChangedEvent{.IsCompleted = false});
    StepSeconds(0.2);
    ASSERT_TRUE(IsShown("View"));
    EXPECT_FALSE(IsShown("Stage"));
    LoadTheGameLogic(true);

    // The location changes while the transition is closed, and before the load that leads there
    // begins.
    store->Dispatch(State::PlayerCurrentLocationChangedEvent{.LocationId = Core::LocationId(12)});
    store->Dispatch(Model::LoadingOnGlobalMapStateChangedEvent{.IsGlobalMapLoading = false},
                    Model::GameLogicLoadStateChangedEvent{.IsCompleted = false});
    StepSeconds(0.2);
    ASSERT_TRUE(IsShown("View"));
    EXPECT_EQ(TextOf("Name"), "Hollow Crypt II");
    ASSERT_TRUE(IsShown("Stage"));
    // The view was opened before without a stage, on the way to the map; that must not keep this
    // first stage from being named.
    EXPECT_EQ(Named("Stage").FindChild("Label")->GetComponent<Canvas::Text>()->GetText(), "Stage I");
}

// A location shows its picture behind the words, here the maze stair's with its red landing under the middle of the
// screen: the kind of match and the stage entered stay readable on it.
TEST_F(StageTransition, TheKindAndTheStageReadOnTheLocationsPicture) {
    group->Define(Model::BattleTicket{.MatchType = Rules::MatchType::Raid});
    // Moves the player to the crypt, the one location here with an illustration.
    store->Dispatch(State::PlayerCurrentLocationChangedEvent{.LocationId = Core::LocationId(12)});
    store->Dispatch(InitializeState(MakeRef<Battle::UnitStates>()), InitializeState::Of<Battle::ActivityPointsState>(),
                    InitializeState::Of<Party::CustomPartyMembersState>());
    Show(R"(<Use from="ui/loading/stage_transition"/>)");
    LoadTheGameLogic(true);
    LoadTheGameLogic(false);
    // Long enough for both the picture and the stage to be up before anything is measured.
    StepSeconds(0.5);
    ASSERT_TRUE(IsShown("Illustration"));
    ASSERT_TRUE(IsShown("Stage"));
    // The picture and the words may lie differently on each other when the screen is wider, so
    // both shapes are measured.
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(3);
        const Testing::Picture picture = Testing::Picture::Take(fmt::format("stage_transition_picture_{0}", width));
        for (const std::string_view name : {"MatchType", "Label"}) {
            auto& text = Get<Canvas::Text>(name);
            // An empty text would have no letters to measure and could pass without showing
            // anything.
            ASSERT_FALSE(text.GetText().empty()) << name;
            const Rect ink = Testing::Player::ScreenInkOf(text);
            // Counts pixels with strong red and little green and blue, within the area the letters
            // take up. A colour of 0.6, 0.2, 0.2 counts; white does not, as its green and blue are
            // high.
            const int reddish = picture.Count(
                [](const Color& color) { return color.r > 0.45f && color.g < 0.35f && color.b < 0.35f; }, ink);
            // Up to 19 such pixels are let through, so a few stray ones at the edges do not fail
            // the test.
            EXPECT_LT(reddish, 20) << name << " \"" << text.GetText() << "\" lies on red at " << width;
        }
    }
}

} // namespace
} // namespace Orvane::Client::Loading
