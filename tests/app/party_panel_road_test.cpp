#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/map_road.h"
#include "client/global_map/nodes/node_view.h"
#include "client/party/custom_party_members_state.h"
#include "client/start/content_start_activators.h"
#include "core/ids/id_of_name.h"
#include "model/party/custom_party_states.h"
#include "platform/base/exception.h"
#include "platform/base/guid.h"
#include "platform/base/math/rect.h"
#include "platform/render/screen.h"
#include "platform/scene/scene.h"
#include "support/canvas/player.h"
#include "support/render/picture.h"

// Each test of this file is a CTest entry of its own

namespace Orvane::App {
namespace {

// The party's panel on the left edge of the global map, with a member to follow.
struct PartyPanelRoad : MapRoad {
    static SceneObject& Join() {
        const Handle<SceneObject> found =
            Client::StaticUIActivator::CanvasInstance()->FindChild("PartyMembers/PartyPanel/PanelView/Buttons/Join");
        if (!found) {
            throw KeyNotFoundException("The party's panel has no Join button");
        }
        return *found;
    }

    // The parts of each node that a player reads it by, its disc and its name, that the rectangle covers.
    static std::vector<std::string> NodesUnder(const Rect& area) {
        std::vector<std::string> covered;
        for (const std::string_view node : {"sunken_keep", "lantern_camp", "hollow_crypt", "whispering_pines",
                                            "greywatch_market", "ember_crypt", "maze_node"}) {
            for (const std::string_view part : {"View/Button", "View/Name"}) {
                const Handle<SceneObject> shown = Node(node)->Owner().FindChild(part);
                const Rect rect = shown ? Testing::Player::ScreenRectOf(*shown) : Rect();
                if (shown && shown->IsActiveInHierarchy() && rect.Overlaps(area)) {
                    covered.push_back(fmt::format("{0} {1} from {2} {3} to {4} {5}", node, part, rect.X, rect.Y,
                                                  rect.X + rect.Width, rect.Y + rect.Height));
                }
            }
        }
        return covered;
    }
};

// Back on the map from the camp while another member of the party fights in the raid: the panel's button that
// follows him lies clear of every node in view, the Sunken Keep's below it among them, on a common screen and on a
// long one.
TEST_F(PartyPanelRoad, TheJoinButtonLeavesTheMapsNodesClearAtBothSizes) {
    ComeOntoTheMapPastTheKeepsTrial();

    const Core::UserId bram{Guid::Parse("0a5c1e9d-7b42-4f18-9c3e-2d6b8a1f4e70")};
    Store()->Dispatch(Model::CustomPartyMemberAddedEvent{.UserId = bram});
    Store()->Dispatch(Client::Party::CustomPartyMemberStateAddedEvent{
        .UserId = bram,
        .MemberState = {.Name = "Bram", .LocationState = {.LocationId = Core::IdOf<Core::LocationId>("ember_crypt")}}});
    StepFrames(5);
    ASSERT_TRUE(Join().IsActiveInHierarchy()) << "the panel does not offer to follow the member into the raid";
    for (const auto& [width, picture] :
         {std::pair{1920, "road_party_join_on_the_map_16x9"}, std::pair{2400, "road_party_join_on_the_map_20x9"}}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(3);
        const Rect join = Testing::Player::ScreenRectOf(Join());
        EXPECT_EQ(NodesUnder(join), std::vector<std::string>{})
            << "the Join button, from " << join.X << " " << join.Y << " by " << join.Width << " " << join.Height
            << ", lies over a node at " << width;
        Testing::Picture::Take(picture);
    }
    Render::Screen::SetSize(1920, 1080);
    StepFrames(3);
}

} // namespace
} // namespace Orvane::App
