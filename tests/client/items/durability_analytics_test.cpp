#include <gmock/gmock.h>

#include "client/items/durability_analytics_controller.h"
#include "core/container/static_group.h"
#include "model/global_map/selection_state.h"
#include "rules/locations/astral_tide/astral_tide_provider.h"
#include "rules/maze/maze_registry.h"
#include "services/global_map/node_data_provider.h"
#include "state/global_map/global_map_state.h"
#include "state/player/player_location_state.h"
#include "state/player/player_state.h"
#include "support/player_items/test_player.h"
#include "support/reputation/open_reputation.h"
#include "support/time/test_time.h"

namespace Orvane::Client {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

struct AnalyticsLines final : Model::IAnalytics {
    void SendEvent(const std::string& name, const Model::AnalyticsParameterMap& parameters) override {
        std::string line = name;
        for (const auto& [key, value] : parameters) {
            line += " " + key + "=" + Model::AnalyticsValueText(value);
        }
        lines.push_back(line);
    }
    void SendLevelUp(Core::ClassId, int, const OrderedMap<std::string, std::int64_t>&) override {}
    void SendAdRevenueEvent(const Model::AdRevenueInfo&) override {}

    std::vector<std::string> lines;
};

struct DurabilityAnalytics : Testing::PlayerItemsTest {
    DurabilityAnalytics() {
        DefineNew<Testing::TestTime>();
        DefineNew<Testing::OpenReputation>();
        DefineNew<Rules::AstralTideProvider>(Rules::AstralTideSeasons());
        const auto nodes = Testing::MakeRegistry<Rules::GlobalMapNodeRegistry>("{}");
        group->Define(nodes);
        DefineNew<Rules::GlobalMapProvider>(nodes, Testing::MakeSingletonRegistry<Rules::MazeRegistry>(),
                                            Testing::MakeRegistry<Rules::MazeBiomLocationsRegistry>());
        store->Dispatch(InitializeState(MakeRef<Model::GlobalMapSelectionState>()));
        store->Dispatch(InitializeState(MakeRef<State::GlobalMapState>()));
        store->Dispatch(InitializeState(MakeRef<State::PlayerLocationState>()));
        store->Dispatch(InitializeState(MakeRef<State::PlayerState>()));
        Build<Services::GlobalMapNodeDataProvider>();
        group->Define(analytics);
        DefineNew<Model::UserStorage>(Model::UserAuthResult{.UserId = {Guid::New()}});
        group->Define(Ref<Model::ISessionService>(MakeRef<Model::SessionServiceImpl>()));
        controller = Add<DurabilityAnalyticsController>();
    }

    Ref<AnalyticsLines> analytics = MakeRef<AnalyticsLines>();
    Handle<DurabilityAnalyticsController> controller;
};

TEST_F(DurabilityAnalytics, EachBrokenItemIsABreakAndARepairIsAFixWithItsLevel) {
    const State::Item helmet = Testing::ItemOf("helmet", 1, 4);
    const State::Item sword = Testing::ItemOf("sword", 1, 7);
    group->Send(Model::BrokenItemsEvent{.Items = {helmet, sword}});
    group->Send(Model::BrokenItemsEvent{});
    group->Send(Model::ItemRepaired::WithValue(sword, Core::NpcShopId(3), 2));

    ASSERT_EQ(analytics->lines.size(), 3u);
    const std::string itemIds[] = {std::to_string(helmet.Id.Value), std::to_string(sword.Id.Value),
                                   std::to_string(sword.Id.Value)};
    const char* events[] = {"event_id=item_break ", "event_id=item_break ", "event_id=item_fix "};
    const char* levels[] = {"item_level=4", "item_level=7", "item_level=7"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_THAT(analytics->lines[i], StartsWith("orvane_item_break_fix "));
        EXPECT_THAT(analytics->lines[i], HasSubstr(events[i]));
        EXPECT_THAT(analytics->lines[i], HasSubstr(" game_type=solo "));
        EXPECT_THAT(analytics->lines[i], HasSubstr(" entity_id=" + itemIds[i]));
        EXPECT_THAT(analytics->lines[i], HasSubstr(levels[i]));
    }
}

} // namespace
} // namespace Orvane::Client
