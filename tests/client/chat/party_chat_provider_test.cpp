/*
 * Checks how often the party chat provider calls GetChatChannel while the backend answers that
 * there is no room, and that the calls end once the party is gone. The fixture puts Bob into the
 * party state over a signed-in test backend, and the tests judge by the number of recorded calls.
 */
#include <gtest/gtest.h>

#include "client/chat/chat_service_providers.h"
#include "model/party/custom_party_states.h"
#include "relay/codecs/codec_registry.h"
#include "services/contracts/matches.customparty.chat.pb.h"
#include "support/backend/backend_test_fixture.h"
#include "support/backend/test_backend.h"

namespace Orvane::Client::Chat {
namespace {

namespace chat = matches::customparty::chat;

const Core::UserId Bob{Guid::FromBytes(std::string(16, 'b'))};

// The party chat of a signed-in member of a party, over the test backend.
struct PartyChatProvider : Testing::BackendTest {
    PartyChatProvider() {
        group->Define(connector);
        group->Define(Relay::CodecRegistryBuilder::Build());
        auto party = MakeRef<Model::CustomPartyState>();
        party->Members.push_back(Bob);
        store->Dispatch(InitializeState(party));
    }

    // Counts all calls since the start, so a quiet period shows as an unchanged number, not as
    // zero.
    std::size_t Asked() const { return backend.Calls(chat::CustomPartyChatService::GetChatChannel).size(); }
};

TEST_F(PartyChatProvider, APartyWithoutARoomAsksTheBackendAboutOnceASecond) {
    chat::ChatChannelResponse noRoom;
    noRoom.set_error(matches::customparty::common::NotInParty);
    backend.Answer(chat::CustomPartyChatService::GetChatChannel, noRoom);
    const Handle<GroupChatServiceProvider> provider = Add<GroupChatServiceProvider>();
    StepUntil([&] { return Asked() >= 1; });

    StepSeconds(5.5);
    EXPECT_FALSE(provider->IsConnected());
    // One call came before the 5.5 seconds and about five fall within them, so six are expected,
    // with one to spare either way.
    EXPECT_GE(Asked(), 5u);
    EXPECT_LE(Asked(), 7u) << "asked again at once after each answer of no room";

    // Out of the party it stops asking.
    store->Dispatch(InitializeState::Of<Model::CustomPartyState>());
    // Lets a request already under way finish before the count is taken; at the old pace the 3
    // seconds after it would add about three more.
    StepSeconds(1.5);
    const std::size_t asked = Asked();
    StepSeconds(3);
    EXPECT_EQ(Asked(), asked);
}

} // namespace
} // namespace Orvane::Client::Chat
