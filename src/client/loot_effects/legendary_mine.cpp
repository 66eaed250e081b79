/*
 * Carries the collection of a mine across the room: a change to the Disabled stage is sent as a
 * network event, and the frame callback polls received events and triggers the animation on the
 * mine whose id matches.
 */
#include "client/loot_effects/legendary_mine.h"

#include "client/location_state/location_container_group.h"
#include "model/battle/player_in_game_state.h"
#include "platform/animation/animator.h"
#include "relay/codecs/record_codec.h"
#include "relay/network_client.h"

namespace Orvane::Client::LootEffects {

void LegendaryMineVisualController::OnFirstFrame() {
    if (animator) {
        animator->SetBool(spawnWhenComplete, true);
    }
}

// The stage is read from the provider; the event only says that it changed.
void LegendaryMineVisualController::OnStageChanged(const Battle::InteractionStageChangedEvent&) {
    if (currentInteractionStage->Value() != Model::InteractionStage::Disabled) {
        return;
    }
    networkClient->Writer.SendEvent(playerState->Id, LegendaryMineOpenedNetworkEvent::EventId,
                                    LegendaryMineOpenedNetworkEvent{.InstanceId = group->GetId()});
}

// Whether the relay hands the collector its own event back or not, each event fires the collection once.
void LegendaryMineVisualController::OnFrame() {
    const auto events =
        networkClient->Reader.GetEvents<LegendaryMineOpenedNetworkEvent>(LegendaryMineOpenedNetworkEvent::EventId);
    for (const auto& event : events) {
        // All mines share one event id, so the instance id picks the target: an event for 12
        // leaves mine 13 alone.
        if (event.Data.InstanceId == group->GetId() && animator) {
            animator->SetTrigger(collect);
        }
    }
}

// The codec lists the fields it carries, so a field added to the event must be added here too.
void RegisterLegendaryMineCodecs() {
    using LegendaryMineOpenedNetworkEventCodec =
        Relay::RecordCodec<LegendaryMineOpenedNetworkEvent, &LegendaryMineOpenedNetworkEvent::InstanceId>;
    Relay::RegisterCodecs<LegendaryMineOpenedNetworkEventCodec>();
}

} // namespace Orvane::Client::LootEffects
