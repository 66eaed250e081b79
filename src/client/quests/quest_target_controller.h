#pragma once

#include <vector>

#include "core/container/object_component.h"
#include "core/store/store.h"
#include "model/quests/quest_target.h"
#include "model/quests/quest_targeting_blocker.h"
#include "platform/navigation/mesh_query.h"
#include "platform/relay/records/network_object_id.h"
#include "state/quests/quests_state.h"

namespace Orvane::Battle {
class UnitNavigation;
}

namespace Orvane::Model {
struct PlayerInGameState;
}

namespace Orvane::Client::Quests {

class QuestTargetCompass;
class QuestTargetValidationProvider;

// Points the local player's compass at the nearest target of the tracked quest while that quest wants a compass and
// is not yet done, and hides it near the target. Does nothing while quest targeting is blocked. A target that the
// ground does not lead to (in a room still locked) is followed only while no other can be reached: else, where one
// of each stood about as near, the arrow swung between the way to the one and the wall of the other. While none can
// be reached, the arrow leads to the nearest terminal that still works and that the ground leads to, such as the
// lever that opens the way: pointed at the target through the wall, it lay under the player's figure and told a new
// player nothing.
class QuestTargetController final : public ObjectComponent {
public:
    // Seconds between two looks for the nearest target.
    static constexpr float TargetUpdateInterval = 0.2f;

    Handle<QuestTargetCompass> Compass() const { return compass; }
    // Metres from its target within which the compass hides.
    float DistanceThreshold() const { return distanceThreshold; }

private:
    void Init() override;
    void OnLateFrame() override;

    bool ShowCompass() const;
    Handle<Model::IQuestTarget> FindClosestQuestTarget();
    Handle<Model::IQuestTarget> ClosestReachable(const std::vector<Handle<Model::IQuestTarget>>& targets);
    bool IsReachable(const Vector3& position);
    void SetCompassShown(bool shown);

    Need<IStore> store;
    Need<Relay::NetworkObjectId> networkObjectId;
    Need<Model::PlayerInGameState> playerState;
    Need<Rules::QuestRegistry> questRegistry;
    Need<State::QuestsState> questsState;
    Need<Battle::UnitNavigation> navigation;
    Need<QuestTargetValidationProvider> questTargetValidationProvider;
    Optional<Model::IQuestTargetingBlocker> blocker;
    // Metres from the target within which the compass hides.
    float distanceThreshold = 2.0f;
    Handle<QuestTargetCompass> compassBlueprint;

    Handle<QuestTargetCompass> compass;
    Handle<Model::IQuestTarget> currentTarget;
    float nextTargetUpdateTime = 0;
    // Kept from one look to the next, so that looking allocates nothing once it has grown.
    Navigation::Corridor corridor;

    ORVANE_FIELDS(store, networkObjectId, playerState, questRegistry, questsState, navigation,
                  questTargetValidationProvider, blocker, distanceThreshold, compassBlueprint)
};

} // namespace Orvane::Client::Quests
