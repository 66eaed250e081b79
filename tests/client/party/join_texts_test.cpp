/*
 * Checks how a join status becomes text: a refusal is looked up in the localization table by its
 * id, and a status without an entry gets its own name or number.
 */
#include <gtest/gtest.h>

#include "client/party/custom_party_localization.h"

namespace Orvane::Client::Party {
namespace {

using Services::JoinMatchStatusGrpc;

TEST(PartyJoinTexts, EachRefusalHasItsTextAndAnUnknownStatusItsNumber) {
    const Configuration::LocalizationProvider texts({{CustomPartyLocalizationUtils::matchIsFullId, "Full"},
                                                     {CustomPartyLocalizationUtils::matchNotFoundId, "Gone"}});
    EXPECT_EQ(CustomPartyLocalizationUtils::GetLocalizedString(JoinMatchStatusGrpc::MatchIsFull, texts), "Full");
    EXPECT_EQ(CustomPartyLocalizationUtils::GetLocalizedString(JoinMatchStatusGrpc::MatchNotFound, texts), "Gone");
    EXPECT_EQ(CustomPartyLocalizationUtils::GetLocalizedString(JoinMatchStatusGrpc::Ok, texts), "Ok");
    // No enumerator names 42, so the cast value comes back as its decimal digits.
    EXPECT_EQ(CustomPartyLocalizationUtils::GetLocalizedString(static_cast<JoinMatchStatusGrpc>(42), texts), "42");
}

} // namespace
} // namespace Orvane::Client::Party
