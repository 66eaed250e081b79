/*
 * Maps the status of a join attempt to the text for the player, through the localization ids in
 * the header.
 */
#include "client/party/custom_party_localization.h"

#include <fmt/format.h>

namespace Orvane::Client::Party::CustomPartyLocalizationUtils {

std::string GetLocalizedString(Services::JoinMatchStatusGrpc status,
                               const Configuration::ILocalizationProvider& localizationProvider) {
    using enum Services::JoinMatchStatusGrpc;
    // Without a default case, compilers can warn when an enumerator is added but not handled.
    switch (status) {
    case LocationIsLocked:
        return localizationProvider.GetLocalizedString(locationIsLockedId);
    case MatchNotFound:
        return localizationProvider.GetLocalizedString(matchNotFoundId);
    case MatchIsFull:
        return localizationProvider.GetLocalizedString(matchIsFullId);
    case JoinLimitReached:
        return localizationProvider.GetLocalizedString(joinLimitReachedId);
    case Ok:
        return "Ok";
    }
    // Reached by a value outside the cases above: 42 gives "42".
    return fmt::format("{0}", static_cast<int>(status));
}

} // namespace Orvane::Client::Party::CustomPartyLocalizationUtils
