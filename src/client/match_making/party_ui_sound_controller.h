#pragma once

#include "model/match/group_match_making_state.h"
#include "ui/sound/base_sound_controller.h"

namespace Orvane::Client::MatchMaking {

// The sounds of a group search: one when it starts, one when the group is formed.
class PartyUISoundController final : public UI::BaseSoundController {
public:
    void OnGroupMatchMakingStageChangedEvent(const Model::GroupMatchMakingStageChangedEvent& changed);

private:
    Audio::EventReference startSearchingRef;
    Audio::EventReference groupReadyRef;

    ORVANE_FIELDS(startSearchingRef, groupReadyRef)
    ORVANE_HANDLERS(OnGroupMatchMakingStageChangedEvent)
};

} // namespace Orvane::Client::MatchMaking
