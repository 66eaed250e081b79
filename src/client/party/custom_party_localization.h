#pragma once

#include <string>

#include "configuration/localization/localization_provider.h"
#include "core/ids/id_of_name.h"
#include "core/ids/ids.h"
#include "services/party/party_services.h"

namespace Orvane::Client::Party::CustomPartyLocalizationUtils {

inline constexpr Core::UILocalizationId matchNotFoundId =
    Core::IdOf<Core::UILocalizationId>("party.join.match_not_found");
inline constexpr Core::UILocalizationId joinLimitReachedId =
    Core::IdOf<Core::UILocalizationId>("party.join.limit_reached");
inline constexpr Core::UILocalizationId locationIsLockedId =
    Core::IdOf<Core::UILocalizationId>("party.join.location_locked");
inline constexpr Core::UILocalizationId matchIsFullId = Core::IdOf<Core::UILocalizationId>("party.join.match_full");

// What the player reads of a join that failed. A status without a text of its own shows its name.
std::string GetLocalizedString(Services::JoinMatchStatusGrpc status,
                               const Configuration::ILocalizationProvider& localizationProvider);

} // namespace Orvane::Client::Party::CustomPartyLocalizationUtils
