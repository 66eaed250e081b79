#pragma once

#include <span>
#include <utility>
#include <vector>

#include "client/minimap/minimap_icon_config.h"
#include "core/container/object_component.h"
#include "model/quests/quest_target.h"
#include "platform/base/collections/object_pool.h"

namespace Orvane::Client::Minimap {
class IMinimapIconReference;
class MinimapFakeQuestIconReference;
} // namespace Orvane::Client::Minimap

namespace Orvane::Client::Quests {

class QuestTargetValidationProvider;

// Marks the valid targets of the tracked quest on the minimap at each refresh of the targets, and the quest's zone.
// A target's own icon takes the quest's look for a while; a target without one gets a stand-in icon from a pool.
class QuestMiniMapIconsController final : public ObjectComponent {
    using Icon = Handle<Minimap::IMinimapIconReference>;
    using FakeIcon = Handle<Minimap::MinimapFakeQuestIconReference>;

    void Init() override;
    void OnTargetsRefreshed(const Model::QuestTargetsRefreshed&);

    void ResetCurrentIcons();
    void RemoveInvalidTargets(std::span<const Handle<Model::IQuestTarget>> valid);
    void UpdateIconMap();
    void MarkQuestTargets(std::span<const Handle<Model::IQuestTarget>> valid);
    void ShowZoneIcon(const Rules::Zone& zone);
    void SetIcon(GroupComponent& group, const Minimap::MinimapIconReferenceConfig& config, const Vector3& position);
    void ResetIcon(const GroupComponent* group);

    Need<Model::IQuestTarget, Pick::All> targets;
    Need<Minimap::IMinimapIconReference, Pick::All> icons;
    Need<QuestTargetValidationProvider> questTargetValidationProvider;
    Handle<Minimap::MinimapFakeQuestIconReference> fakeQuestIconBlueprint;
    Minimap::MinimapIconReferenceConfig questIconConfig;
    Minimap::MinimapIconReferenceConfig questZoneIconConfig;

    std::vector<Handle<Model::IQuestTarget>> currentTargets;
    std::vector<std::pair<Handle<GroupComponent>, Icon>> groupToIcon;
    // Lists that a refresh fills and empties, kept so that a refresh allocates nothing once they have room.
    std::vector<Handle<Model::IQuestTarget>> targetsSeen;
    std::vector<Ref<Minimap::IMinimapIconReference>> iconsSeen;
    Model::QuestTrackingData currentQuestData;
    FakeIcon zoneIconReference;
    bool zoneActive = false;
    ObjectPool<FakeIcon> fakeQuestIconsPool;

    ORVANE_FIELDS(targets, icons, questTargetValidationProvider, fakeQuestIconBlueprint, questIconConfig,
                  questZoneIconConfig)
    ORVANE_HANDLERS(OnTargetsRefreshed)
};

} // namespace Orvane::Client::Quests
