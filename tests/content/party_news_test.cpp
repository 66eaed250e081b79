#include <gtest/gtest.h>

#include "client/chat/chat_registries.h"
#include "rules/party/custom_party_notifications_registry.h"
#include "support/built_content/built_content.h"

namespace Orvane::Rules {
namespace {

// What the party tells its members, one joined or one declined to go, is news and no warning: its lines in the party's
// chat take a style of their own, in the cool colours of what needs no answer, and not the red of the ban's notice.
TEST(PartyNews, APartysNewsInTheChatReadsApartFromAWarning) {
    Testing::MountBuiltContent();
    const auto styles = Testing::BuiltRegistry<Client::Chat::ChatMessageStyleRegistry>();
    const auto bans = Testing::BuiltRegistry<Client::Chat::ChatBanNotificationRegistry>();
    const auto notifications = Testing::BuiltRegistry<CustomPartyNotificationsRegistry>();
    const CustomPartyNotificationsEntry& party = notifications->GetSingleton();
    const Core::ChatMessageStyleId warning = bans->GetSingleton().StyleId;
    const std::pair<std::string_view, const CustomPartyNotificationConfig*> news[] = {
        {"joined", &party.MemberJoined},
        {"left", &party.MemberLeft},
        {"left the place", &party.MemberLeftLocation},
        {"went elsewhere", &party.MemberLocationChanged},
        {"declined", &party.MemberCancelLocationRequest},
        {"disbanded", &party.GroupDisbanded},
    };
    for (const auto& [what, config] : news) {
        EXPECT_NE(config->StyleId, warning) << what << ": shown as a warning";
        const Color background = styles->Get(config->StyleId).BackgroundColor;
        EXPECT_LE(background.r, background.b) << what << ": its row is warm, as a warning's";
    }
}

} // namespace
} // namespace Orvane::Rules
