/*
 * Drives the door of a location part, the message about why it is shut and the rank shown over it.
 * One flag moves both the door's obstacle and its animation. Messages are spaced by
 * messageEndTime, which the zone handler checks before it speaks. The rank display finds its part
 * by the id read from the group and is visible while the location's rank is too low.
 */
#include "client/match_flow/location_part_doors.h"

#include "model/popups/text_popup_state.h"

namespace Orvane::Client::MatchFlow {

void LocationPartDoorController::SetLocationPartDoorEnabled(bool value) {
    if (obstacle) {
        obstacle->SetEnabled(value);
    }
    if (doorVisual) {
        doorVisual->SetBool(isLockedId, value);
    }
}

void LocationPartNotificationController::Init() {
    // Starts with the wait already running, so entering a zone in the first messageDuration
    // seconds brings no message.
    messageEndTime = timeProvider->Current().AddSeconds(messageDuration);
}

void LocationPartNotificationController::OnPlayerEnterInLocationPartDoorZone(
    const Model::PlayerEnterInLocationPartDoorZoneEvent& entered) {
    // The end itself still counts as waiting: after a message at second 10 that lasts 3, an entry
    // at 13 is ignored and one just later is answered.
    if (messageEndTime >= timeProvider->Current()) {
        return;
    }
    // The player's own lock is tested first, so a part closed to the player never gives the party
    // message.
    if (!entered.IsOpenToPlayer) {
        ShowMessage(playerLockedMessageId);
    } else if (!entered.IsOpenToAllPartyMembers) {
        ShowMessage(partyLockedMessageId);
    }
}

void LocationPartNotificationController::ShowMessage(Core::UILocalizationId messageId) {
    messageEndTime = timeProvider->Current().AddSeconds(messageDuration);
    store->Dispatch(Model::MessageTimerPopupEvent{.Message = localizationProvider->GetLocalizedString(messageId),
                                                  .IsMessageOnly = true,
                                                  .EndTime = messageEndTime});
}

void LocationPartRootUIComponent::OnDefined() {
    UpdateInternalState()->LocationPartId = locationPartGroup->GetId();
}

void LocationPartRootUIComponent::OnStateChanges() {
    const Rules::LocationEntry& entry = locationRegistry->Get(currentState.PlayerLocationState->CurrentLocationId);
    // Stays a default config when no part of the location has this id, and the rank below then
    // comes from that default.
    Rules::LocationPartConfig part;
    for (const Rules::LocationPartConfig& candidate : entry.LocationParts) {
        if (candidate.Id == internalState.LocationPartId) {
            part = candidate;
            break;
        }
    }
    UpdateComponent(requiredRank, {.Rank = part.RequiredRank,
                                   .RankPreviewType = UI::RankPreviewType::Location,
                                   .RankVisualRegistry = Ref<Rules::RankVisualRegistry>(rankVisualRegistry)});
    // The comparison is strict: with a required rank of 3, a location rank of 2 is locked and 3 is
    // open.
    UpdateInternalState()->IsLocked = locationDataProvider->LocationRank < part.RequiredRank;
}

void LocationPartRootUIComponent::OnRender() {
    root->SetVisible(internalState.IsLocked);
}

} // namespace Orvane::Client::MatchFlow
