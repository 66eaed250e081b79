/*
 * Gathers the player's class, sex, location and match and puts them on each event sent through
 * SendEvent. That method asks the getters first, then fills the shared AnalyticsEventBuilder, lets
 * the caller add its own parameters and passes the result to Analytics. The player states are read
 * afresh from the Store for each event, so they must be there before the first one.
 */
#include "client/analytics/analytics_controller_base.h"

#include "client/analytics/analytics_vocabulary.h"
#include "platform/device/application.h"
#include "rules/classes/class_utils.h"
#include "state/classes/player_class_state.h"
#include "state/player/player_location_state.h"
#include "state/player/player_state.h"

namespace Orvane::Client::Analytics {

std::pair<Core::ClassId, int> AnalyticsControllerBase::GetPlayerClassAndLevel() const {
    // Class and level come from one state object, so they belong together.
    const Ref<State::PlayerClassState> classes = Store->Get<State::PlayerClassState>();
    return {classes->CurrentClassId, Rules::ClassUtils::GetCurrentClassLevel(*classes)};
}

State::Sex AnalyticsControllerBase::GetPlayerSex() const {
    return Store->Get<State::PlayerState>()->Sex;
}

Core::LocationId AnalyticsControllerBase::GetCurrentLocationId() const {
    return Store->Get<State::PlayerLocationState>()->CurrentLocationId;
}

std::uint16_t AnalyticsControllerBase::GetCurrentLocationRank(Core::LocationId locationId) const {
    return globalMapNodeDataProvider->GetSelectedRank(locationId);
}

int AnalyticsControllerBase::GetMatchId() const {
    // Both are needed: the ticket gives the match id, the client the server's host and port that
    // are hashed with it.
    if (!ticket || !networkClient) {
        return -1;
    }
    return AnalyticsUtils::GetMatchId(ticket->MatchId, networkClient->ServerUdpHost, networkClient->ServerUdpPort);
}

std::string_view AnalyticsControllerBase::GetGameType() const {
    if (!ticket) {
        return AnalyticsValues::Solo;
    }
    switch (ticket->MatchMakingSearchType) {
    case Rules::MatchMakingSearchType::Group:
        return AnalyticsValues::Group;
    case Rules::MatchMakingSearchType::FastParty:
        return AnalyticsValues::FastParty;
    // Any other search type counts as solo, as does having no ticket at all.
    default:
        return AnalyticsValues::Solo;
    }
}

void AnalyticsControllerBase::SendEvent(std::string_view eventGroup, std::string_view eventId, const Enrich& enrich) {
    const auto [classId, level] = GetPlayerClassAndLevel();
    const State::Sex sex = GetPlayerSex();
    const Core::LocationId locationId = GetCurrentLocationId();
    const std::uint16_t rank = GetCurrentLocationRank(locationId);
    const int matchId = GetMatchId();

    AnalyticsEventBuilder& builder = AnalyticsEventBuilder::Create(eventGroup, eventId, *Store);
    builder.SetLevel(level)
        .SetCurrentLocationId(locationId)
        .SetCurrentLocationRank(rank)
        .SetUserClass(classId, level)
        .SetUserSex(sex)
        .SetMatchId(matchId)
        .SetCustom(AnalyticsParameters::GameType, GetGameType())
        .SetUtcTime()
        .SetClientVersion(Application::Version)
        .SetUserId(*userStorage)
        .SetSessionId(*sessionService);
    // The caller gets the shared builder itself, so it must not begin another event here: that
    // would wipe the common parameters. The default is an empty function, which would throw if
    // called.
    if (enrich) {
        enrich(builder);
    }
    builder.SendTo(*Analytics);
}

} // namespace Orvane::Client::Analytics
