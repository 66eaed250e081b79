/*
 * Keeps the minimap's icons in step with the tracked quest. Each refresh first clears everything
 * if the quest has changed, then drops targets no longer valid, maps groups to their icons and
 * marks the new targets, in that order. `groupToIcon` says which icon stands for a group,
 * `currentTargets` which targets are already marked. The zone icon is kept apart from both.
 */
#include "client/quests/quest_minimap_icons.h"

#include <algorithm>

#include "client/minimap/minimap_icon_references.h"
#include "client/quests/quest_target_validation_provider.h"
#include "platform/content/instantiate.h"
#include "platform/scene/transform.h"

namespace Orvane::Client::Quests {
namespace {

bool Contains(std::span<const Handle<Model::IQuestTarget>> targets, const Handle<Model::IQuestTarget>& target) {
    return std::ranges::find(targets, target) != targets.end();
}

} // namespace

void QuestMiniMapIconsController::Init() {
    // Without a blueprint the pool yields empty handles, so those who take from it test the
    // result.
    fakeQuestIconsPool = ObjectPool<FakeIcon>({.Create = [this]() -> FakeIcon {
        if (!fakeQuestIconBlueprint) {
            return {};
        }
        return Orvane::Instantiate(*fakeQuestIconBlueprint, SceneParent(Owner()));
    }});
}

void QuestMiniMapIconsController::OnTargetsRefreshed(const Model::QuestTargetsRefreshed&) {
    const Model::QuestTrackingData data = questTargetValidationProvider->GetQuestData();
    // Runs before the location check, so the old quest's icons go even if the new quest has
    // nothing to show here.
    if (data.QuestId != currentQuestData.QuestId) {
        currentQuestData = data;
        ResetCurrentIcons();
    }
    if (!currentQuestData.IsLocationValid) {
        return;
    }
    if (data.TrackingConfig.MiniMapIcon) {
        const std::span<const Handle<Model::IQuestTarget>> valid = questTargetValidationProvider->TargetsToMark();
        RemoveInvalidTargets(valid);
        UpdateIconMap();
        MarkQuestTargets(valid);
    }
    if (data.TrackingConfig.DisplayZone) {
        ShowZoneIcon(*data.TrackingConfig.DisplayZone);
    }
}

void QuestMiniMapIconsController::ResetCurrentIcons() {
    // The exchange empties the member first, so every target of the new quest counts as unmarked.
    for (const Handle<Model::IQuestTarget>& target : std::exchange(currentTargets, {})) {
        if (target && target->IsTargetExists()) {
            ResetIcon(&target->Group());
        }
    }
    // The zone's icon is not released to the pool: it loses its look and is used again for the
    // next zone.
    if (zoneActive) {
        zoneActive = false;
        if (zoneIconReference) {
            zoneIconReference->OverrideConfig(std::nullopt);
        }
    }
}

void QuestMiniMapIconsController::RemoveInvalidTargets(std::span<const Handle<Model::IQuestTarget>> valid) {
    targetsSeen.assign(currentTargets.begin(), currentTargets.end());
    for (const Handle<Model::IQuestTarget>& target : targetsSeen) {
        if (target && target->IsTargetExists() && !Contains(valid, target)) {
            ResetIcon(&target->Group());
        }
    }
    targetsSeen.clear();
    std::erase_if(currentTargets, [&](const Handle<Model::IQuestTarget>& target) { return !Contains(valid, target); });
}

void QuestMiniMapIconsController::UpdateIconMap() {
    icons.CopyTo(iconsSeen);
    for (const Ref<Minimap::IMinimapIconReference>& reference : iconsSeen) {
        if (Icon(reference).As<Minimap::MinimapFakeQuestIconReference>()) {
            continue;
        }
        const Handle<GroupComponent> group = reference->ReferenceGroup();
        auto known = std::ranges::find_if(groupToIcon, [&](const auto& entry) { return entry.first == group; });
        if (known != groupToIcon.end() && known->second == Icon(reference)) {
            continue;
        }
        if (known != groupToIcon.end()) {
            // A stand-in was marking the group: the group's own icon takes over from the next marking.
            ResetIcon(group.Get());
            // MarkQuestTargets skips targets in this list, so the group's targets must leave it to
            // be marked again on the new icon.
            std::erase_if(currentTargets, [&](const Handle<Model::IQuestTarget>& target) {
                return !target || !target->IsTargetExists() || &target->Group() == group.Get();
            });
            // ResetIcon may have erased the entry, which leaves the earlier iterator invalid, so
            // it is looked up again.
            known = std::ranges::find_if(groupToIcon, [&](const auto& entry) { return entry.first == group; });
        }
        if (known != groupToIcon.end()) {
            known->second = reference;
        } else {
            groupToIcon.emplace_back(group, reference);
        }
    }
    iconsSeen.clear();
}

void QuestMiniMapIconsController::MarkQuestTargets(std::span<const Handle<Model::IQuestTarget>> valid) {
    for (const Handle<Model::IQuestTarget>& target : valid) {
        if (!target || !target->IsTargetExists() || Contains(currentTargets, target)) {
            continue;
        }
        SetIcon(target->Group(), questIconConfig, target->Position());
        currentTargets.push_back(target);
    }
}

void QuestMiniMapIconsController::ShowZoneIcon(const Rules::Zone& zone) {
    // Refreshes repeat while the quest stays the same; the zone is placed at the first and left
    // alone until ResetCurrentIcons clears the flag.
    if (zoneActive) {
        return;
    }
    zoneActive = true;
    if (!zoneIconReference) {
        zoneIconReference = fakeQuestIconsPool.Get();
    }
    // The scale is the radius itself: a zone of radius 12 gets scale 12.
    questZoneIconConfig.Scale = zone.Radius;
    if (zoneIconReference) {
        zoneIconReference->GetTransform().SetPosition(zone.Position);
        zoneIconReference->OverrideConfig(questZoneIconConfig);
    }
}

void QuestMiniMapIconsController::SetIcon(GroupComponent& group, const Minimap::MinimapIconReferenceConfig& config,
                                          const Vector3& position) {
    auto known = std::ranges::find_if(groupToIcon, [&](const auto& entry) { return entry.first == &group; });
    Icon icon = known != groupToIcon.end() ? known->second : Icon();
    if (!icon) {
        const FakeIcon fake = fakeQuestIconsPool.Get();
        if (!fake) {
            return;
        }
        fake->OverrideGroup(&group);
        fake->GetTransform().SetPosition(position);
        icon = Icon(fake);
        if (known != groupToIcon.end()) {
            known->second = icon;
        } else {
            groupToIcon.emplace_back(&group, icon);
        }
    }
    icon->OverrideConfig(config);
}

void QuestMiniMapIconsController::ResetIcon(const GroupComponent* group) {
    const auto known = std::ranges::find_if(groupToIcon, [&](const auto& entry) { return entry.first.Get() == group; });
    if (known == groupToIcon.end()) {
        return;
    }
    // A copy, since erasing the entry below destroys the handle it holds.
    const Icon icon = known->second;
    if (!icon) {
        groupToIcon.erase(known);
        return;
    }
    icon->OverrideConfig(std::nullopt);
    if (const FakeIcon fake = icon.As<Minimap::MinimapFakeQuestIconReference>()) {
        groupToIcon.erase(known);
        fakeQuestIconsPool.Release(fake);
    }
}

} // namespace Orvane::Client::Quests
