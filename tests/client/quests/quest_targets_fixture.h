#pragma once

#include <string_view>
#include <vector>

#include "core/ids/id_of_name.h"
#include "model/quests/quest_target.h"
#include "model/quests/quest_tracking_runtime_state.h"
#include "platform/ecs/entity.h"
#include "support/container/container_test_fixture.h"

namespace Orvane::Battle {
class LocationGroup;
}

namespace Orvane::Ecs {
class World;
}

namespace Orvane::Client::Quests {
class QuestTargetValidationProvider;
}

namespace Orvane::inline Tessark {
class GameGroup;
}

// The keep, in its game group, with its player at the origin, where quest targets stand in the location's group; what
// the tests of quest tracking in a location build on.
namespace Orvane::Testing {

using Client::Quests::QuestTargetValidationProvider;
using Core::IdOf;
using Model::QuestTrackingSource;

constexpr Core::LocationId Keep{1161706185};
const Core::QuestId ClearTheKeep = IdOf<Core::QuestId>("clear_the_keep");
const Core::QuestId SlaySkeletons = IdOf<Core::QuestId>("slay_skeletons");
const Core::QuestId ElsewhereQuest = IdOf<Core::QuestId>("elsewhere");
const Core::QuestId OpenTheChest = IdOf<Core::QuestId>("open_the_chest");
const Core::QuestId ReadTheStone = IdOf<Core::QuestId>("read_the_stone");

struct QuestTargetsRefreshedListener final : ObjectComponent {
    void OnRefreshed(const Model::QuestTargetsRefreshed&) { ++Count; }

    int Count = 0;

    ORVANE_HANDLERS(OnRefreshed)
};

struct QuestTargets : ContainerTest {
    QuestTargets();
    ~QuestTargets() override;

    // A unit of the location that kill quests count.
    Handle<SceneObject> Unit(std::string_view unitId, const Vector3& position);
    void Track(Core::QuestId quest);
    // Past one refresh of the targets.
    static void Refresh();
    Handle<QuestTargetValidationProvider> Provider();
    std::vector<Core::UnitId> ValidUnits();

    Ref<Ecs::World> world;
    Ecs::Entity player;
    Handle<GameGroup> game;
    Handle<Battle::LocationGroup> location;
    Handle<QuestTargetsRefreshedListener> refreshes;
    Handle<QuestTargetValidationProvider> provider;
};

} // namespace Orvane::Testing
