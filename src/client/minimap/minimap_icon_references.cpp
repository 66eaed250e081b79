#include "client/minimap/minimap_icon_references.h"

#include <fmt/format.h>

#include "battle/client/interaction/interaction_events.h"
#include "battle/client/interaction/interaction_providers.h"
#include "model/locations/runtime_location_state.h"
#include "platform/base/clock.h"
#include "platform/base/exception.h"
#include "platform/base/types/scalars.h"

namespace Orvane::Client::Minimap {

Handle<Transform> MinimapIconReferenceBase::FollowedTransform() const {
    return &GetTransform();
}

MinimapIconReferenceConfig MinimapIconReferenceBase::GetConfig() {
    return configOverride ? *configOverride : GetConfigInternal();
}

Handle<GroupComponent> MinimapIconReferenceBase::ReferenceGroup() const {
    return &Group();
}

void MinimapIconReferenceBase::UpdateReference() {
    Send<StaticGroup>(MinimapIconReferenceUpdatedEvent{.Reference = this});
}

void MinimapIconReferenceBase::OverrideConfig(const std::optional<MinimapIconReferenceConfig>& config) {
    configOverride = config;
    UpdateReference();
}

Handle<GroupComponent> MinimapFakeQuestIconReference::ReferenceGroup() const {
    return groupOverride ? groupOverride : MinimapIconReferenceBase::ReferenceGroup();
}

MinimapIconReferenceConfig MineMinimapIconReference::GetConfigInternal() {
    const Battle::InteractionStage stage = currentInteractionStage->Value();
    for (const MineStageIconConfig& entry : Stages) {
        if (entry.Stage == stage) {
            return entry.Config;
        }
    }
    throw InvalidOperationException(fmt::format("Cannot get icon config for stage {0}", EnumToString(stage)));
}

MinimapIconReferenceConfig MazeMinimapIconReference::GetConfigInternal() {
    return stageProvider->Value() == Battle::InteractionStage::Disabled ? disabled : active;
}

bool PlayerMinimapIconReference::IsPvPModeActive() const {
    Battle::UnitState unit;
    return unitStates->TryGetValue(*networkObjectId, unit) && unit.IsPvPModeActive;
}

MinimapIconReferenceConfig PlayerMinimapIconReference::GetConfigInternal() {
    if (deadMarker) {
        return dead;
    }
    if (playerState->Id == *networkObjectId) {
        return local;
    }
    if (IsPvPModeActive()) {
        return pvpMode;
    }
    if (knockdownMarker) {
        return knockedDownNonPartyMember;
    }
    return normal;
}

void PlayerMinimapIconReference::OnUnitStates(const StateChanged<Battle::UnitStates>&) {
    const bool isPvpModeActive = IsPvPModeActive();
    if (isPvpModeActive == wasPvpModeActive) {
        return;
    }
    wasPvpModeActive = isPvpModeActive;
    UpdateReference();
}

void MinimapIconsController::OnReferenceDefined(const IMinimapIconReference& reference) {
    UpdateMinimapIconReference(const_cast<IMinimapIconReference*>(&reference));
}

void MinimapIconsController::OnReferenceUndefined(const IMinimapIconReference& reference) {
    RemoveMinimapIconReference(&reference);
}

void MinimapIconsController::OnReferenceUpdated(const MinimapIconReferenceUpdatedEvent& updated) {
    UpdateMinimapIconReference(updated.Reference.Get());
}

void MinimapIconsController::OnBeforeBattleExit(const Model::BeforeBattleExit&) {
    store->Dispatch(MinimapIconsClearedEvent{});
}

void MinimapIconsController::UpdateMinimapIconReference(IMinimapIconReference* reference) {
    if (!reference) {
        return;
    }
    const Handle<Transform> transform = reference->FollowedTransform();
    if (!transform) {
        return;
    }
    store->Dispatch(MinimapIconUpdatedEvent{.Target = transform, .Config = reference->GetConfig()});
}

void MinimapIconsController::RemoveMinimapIconReference(const IMinimapIconReference* reference) {
    if (!reference) {
        return;
    }
    const Handle<Transform> transform = reference->FollowedTransform();
    if (!transform) {
        return;
    }
    store->Dispatch(MinimapIconRemovedEvent{.Target = transform});
}

void MinimapPlayerCounterController::OnFirstFrame() {
    const Rules::LocationEntry* location = locationRegistry->TryGet(currentLocationId->Value);
    if (!location || !Rules::IsFarmLocation(*location)) {
        return;
    }
    isActive = true;
    UpdateState();
}

void MinimapPlayerCounterController::OnFrame() {
    if (!isActive || currentPlayersCount == playersCountData->Count) {
        return;
    }
    timer += Clock::DeltaTime();
    if (timer >= UPDATE_INTERVAL) {
        UpdateState();
    }
}

void MinimapPlayerCounterController::UpdateState() {
    timer = 0;
    currentPlayersCount = playersCountData->Count;
    store->Dispatch(Model::RuntimeLocationPlayerCountChangedEvent{.Value = currentPlayersCount});
}

} // namespace Orvane::Client::Minimap
