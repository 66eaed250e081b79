#pragma once

#include <span>
#include <vector>

#include "battle/declarations.h"
#include "core/container/object_component.h"
#include "core/store/store.h"
#include "model/declarations.h"
#include "model/locations/location_progress_state.h"
#include "model/quests/quest_target.h"
#include "model/quests/quest_tracking_runtime_state.h"

namespace Orvane::Battle {
class EcsWorld;
} // namespace Orvane::Battle

namespace Orvane::Model {
class ILocationDataProvider;
} // namespace Orvane::Model

namespace Orvane::Client::LocationState {
class LocationProgressQuestProvider;
}

namespace Orvane::Client::Quests {

// Follows which things of the location the tracked quest asks for. It stays off while the location has no quest
// target, and falls back to the quest of the location's final chest when the tracked quest cannot be done here.
class QuestTargetValidationProvider final : public AutoDefineComponent {
public:
    Model::QuestTrackingData GetQuestData() const;
    // In the order they became valid.
    const std::vector<Handle<Model::IQuestTarget>>& ValidQuestTargets() const { return validQuestTargets; }
    // Empty when no valid target exists.
    Handle<Model::IQuestTarget> ClosestQuestTarget() const { return closestQuestTarget; }
    // What icons mark: every valid target, or only the closest when the quest asks so. Good until the next refresh.
    std::span<const Handle<Model::IQuestTarget>> TargetsToMark() const;
    // The terminals of the location that can still be used, whatever the tracked quest: a locked room's lever, which
    // the way to a quest's targets may go through though no quest asks for it.
    const std::vector<Handle<Model::IQuestTarget>>& UsableTerminals() const { return usableTerminals; }

    // Seconds of frame time between two looks at the targets.
    static constexpr float RefreshInterval = 0.34f;

private:
    void Init() override { RefreshActiveQuest(); }
    void OnLateFrame() override;
    void OnTrackingChanged(const StateChanged<Model::QuestTrackingRuntimeState>&) { RefreshActiveQuest(); }
    void OnLocationProgressChanged(const StateChanged<Model::LocationProgressState>&) { RefreshActiveQuest(); }

    void RefreshActiveQuest();
    bool TryActivateQuest(Core::QuestId questId);
    bool ValidateLocation() const;
    void RefreshTargets();
    void RefreshUsableTerminals(const std::vector<Ref<Model::IQuestTarget>>& targets);
    bool ValidateQuestTarget(const Ref<Model::IQuestTarget>& target, const Rules::QuestEntry& entry);
    Handle<Model::IQuestTarget> GetClosestTargetOrDefault() const;
    void ResetAllCurrentTargets();

    Need<Battle::EcsWorld> world;
    Need<Model::CurrentLocationId> currentLocationId;
    Need<Model::ILocationDataProvider> locationDataProvider;
    Need<Model::QuestTrackingRuntimeState> questTrackingRuntimeState;
    Need<LocationState::LocationProgressQuestProvider> locationProgressQuestProvider;
    Need<Rules::QuestRegistry> questRegistry;
    Need<Rules::QuestTrackingConfigRegistry> questTrackingConfigRegistry;
    Need<Model::IQuestTarget, Pick::All> questTargets;
    Need<Battle::PlayerEntity> player;

    Core::QuestId activeQuestId;
    const Rules::QuestEntry* activeQuestConfig = nullptr;
    Rules::QuestTrackingConfig activeTrackingConfig;
    bool isLocationValid = false;
    float timer = 0;
    std::vector<Handle<Model::IQuestTarget>> validQuestTargets;
    Handle<Model::IQuestTarget> closestQuestTarget;
    std::vector<Handle<Model::IQuestTarget>> usableTerminals;
    std::vector<Ref<Model::IQuestTarget>> targets;
    std::vector<Handle<Model::IQuestTarget>> activating;

    ORVANE_FIELDS(world, currentLocationId, locationDataProvider, questTrackingRuntimeState,
                  locationProgressQuestProvider, questRegistry, questTrackingConfigRegistry, questTargets, player)
    ORVANE_HANDLERS(OnTrackingChanged, OnLocationProgressChanged)
};

} // namespace Orvane::Client::Quests
