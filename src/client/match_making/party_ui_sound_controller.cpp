/*
 * Turns a stage change of the group search into at most one sound, chosen by the event's stage
 * alone.
 */
#include "client/match_making/party_ui_sound_controller.h"

namespace Orvane::Client::MatchMaking {

void PartyUISoundController::OnGroupMatchMakingStageChangedEvent(
    const Model::GroupMatchMakingStageChangedEvent& changed) {
    switch (changed.Stage) {
    case Model::PartyFindStageType::Searching:
        Play(startSearchingRef);
        break;
    case Model::PartyFindStageType::Complete:
        Play(groupReadyRef);
        break;
    // Other stages are silent, and no sound already playing is stopped here.
    default:
        break;
    }
}

} // namespace Orvane::Client::MatchMaking
