#pragma once

#include <cstdint>

#include "battle/client/interaction/interaction_events.h"
#include "battle/client/interaction/interaction_providers.h"
#include "core/container/object_component.h"
#include "core/network/network_event.h"
#include "model/declarations.h"
#include "platform/animation/declarations.h"
#include "platform/animation/name_id.h"

namespace Orvane::Relay {
class NetworkClient;
}

namespace Orvane::Client::LocationState {
class LocationContainerGroup;
}

namespace Orvane::Client::LootEffects {

// Sent on the collector's own player: every member of the room plays the legendary mine's collection.
struct LegendaryMineOpenedNetworkEvent {
    static constexpr Relay::FieldId::Event EventId{Core::NetworkEventIdBases::RoomEvents + 3};
    std::int32_t InstanceId = 0;
};

// The legendary mine shows its collection on every client of the room, not only on the collector's.
class LegendaryMineVisualController final : public ObjectComponent {
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnStageChanged(const Battle::InteractionStageChangedEvent&);

    Need<LocationState::LocationContainerGroup> group;
    Need<Relay::NetworkClient> networkClient;
    Need<Battle::IInteractionStageProvider> currentInteractionStage;
    Need<Model::PlayerInGameState> playerState;
    Handle<Animation::Animator> animator;

    const Animation::NameId collect{"Collect"};
    const Animation::NameId spawnWhenComplete{"SpawnWhenComplete"};

    ORVANE_FIELDS(group, networkClient, currentInteractionStage, playerState, animator)
    ORVANE_HANDLERS(OnStageChanged)
};

void RegisterLegendaryMineCodecs();

} // namespace Orvane::Client::LootEffects
