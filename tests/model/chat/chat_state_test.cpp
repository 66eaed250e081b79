/*
 * Checks how chat events change the channels of ChatState and how a player's line is turned into
 * relay bytes and back. The state tests dispatch events to a Store made anew for each test, then
 * read the channel again to see its messages, its revision and whether it counts as viewed. The
 * codec tests build a registry after registering the core and chat codecs, and compare exact bytes
 * and sizes, so a change in field order or length encoding shows up here.
 */
#include <gtest/gtest.h>

#include "core/network/core_codecs.h"
#include "core/store/store.h"
#include "model/chat/chat_message_codec.h"
#include "model/chat/chat_state.h"
#include "relay/codecs/codec_registry.h"

namespace Orvane::Model {
namespace {

const Core::ChatChannelId Global(1);
const Core::ChatChannelId Party(2);
// WritesTheFieldsOneAfterAnother spells out this same guid as text, so the two must change
// together.
const Core::UserId Ann{Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e")};
const Core::UserId Bob{Guid::Parse("7c9e6679-7425-40de-944b-e07fc1f90ae7")};

ChatPlayerMessage Line(Core::UserId user, std::string name, std::string text) {
    return {.UserId = user, .UserName = std::move(name), .Message = std::move(text)};
}

struct ChatStateEvents : ::testing::Test {
    void Add(Core::ChatChannelId channel, IChatMessage message) {
        ChatMessageAddedEvent added;
        added.ChannelId = channel;
        added.Message = std::move(message);
        store->Dispatch(added);
    }

    // The result of FindChannel is dereferenced unchecked, so a test may ask only for a channel
    // that an earlier event has made. The tests call this again after each dispatch instead of
    // keeping the reference.
    const ChatChannelState& Channel(Core::ChatChannelId channel) {
        return *store->Get<ChatState>()->FindChannel(channel);
    }

    // Flattens both kinds of message to their text, oldest first. A player's line holds it
    // directly; the notice left by a ban is the variant's alternative 1 and is reached through a
    // pointer.
    std::vector<std::string> Texts(Core::ChatChannelId channel) {
        std::vector<std::string> texts;
        for (const IChatMessage& message : Channel(channel).Messages) {
            const auto* line = std::get_if<ChatPlayerMessage>(&message);
            texts.push_back(line ? line->Message : std::get<1>(message)->Message);
        }
        return texts;
    }

    Ref<Store> store = MakeRef<Store>();
};

TEST_F(ChatStateEvents, AChannelIsMadeByItsFirstEventAndCountsEveryEvent) {
    Add(Global, Line(Ann, "Ann", "hi"));
    EXPECT_FALSE(Channel(Global).IsActive);
    EXPECT_EQ(Channel(Global).Revision, 1u);
    // A channel that is not active counts as viewed, even with a line nobody has looked at.
    EXPECT_TRUE(IsViewed(Channel(Global)));

    ChatChannelViewedEvent viewed;
    viewed.ChannelId = Global;
    store->Dispatch(viewed);
    EXPECT_TRUE(IsViewed(Channel(Global)));
    ChatChannelActiveChangedEvent active;
    active.ChannelId = Global;
    active.IsActive = true;
    store->Dispatch(active);
    EXPECT_TRUE(Channel(Global).IsActive);
    // The channel was viewed at revision 2, but its activation is an event too, revision 3, and it
    // no longer counts as viewed.
    EXPECT_FALSE(IsViewed(Channel(Global)));

    ChatChannelClearedEvent cleared;
    cleared.ChannelId = Global;
    store->Dispatch(cleared);
    EXPECT_TRUE(Channel(Global).Messages.empty());
    // Emptying the channel is enough to make it viewed; no second ChatChannelViewedEvent is sent.
    EXPECT_TRUE(IsViewed(Channel(Global)));
    EXPECT_EQ(Channel(Global).Revision, 4u);
}

TEST_F(ChatStateEvents, DeletionTakesTheOldestAndNeverMoreThanThereAre) {
    for (const char* text : {"a", "b", "c"}) {
        Add(Party, Line(Ann, "Ann", text));
    }
    // The rows run in order on one channel, each starting from what the last one left: 0 and -2
    // keep all three lines, 1 takes "a", and 5 takes the remaining two.
    for (const auto& [count, left] : std::vector<std::pair<int, std::vector<std::string>>>{
             {0, {"a", "b", "c"}}, {-2, {"a", "b", "c"}}, {1, {"b", "c"}}, {5, {}}}) {
        ChatMessagesDeletedEvent deleted;
        deleted.ChannelId = Party;
        deleted.Count = count;
        store->Dispatch(deleted);
        EXPECT_EQ(Texts(Party), left) << count;
    }
    // Three additions and four deletions make 7, so the deletions that removed nothing are counted
    // as well.
    EXPECT_EQ(Channel(Party).Revision, 7u);
}

TEST_F(ChatStateEvents, ABanTakesTheUsersLinesFromEveryChannelAndLeavesANoticeWhereThereWereAny) {
    Add(Global, Line(Ann, "Ann", "one"));
    Add(Global, Line(Bob, "Bob", "two"));
    Add(Global, Line(Ann, "Annie", "three"));
    Add(Party, Line(Ann, "Ann", "four"));
    Add(Core::ChatChannelId(3), Line(Bob, "Bob", "five"));
    ChatUserBanEvent ban;
    ban.UserId = Ann;
    ban.Notification = "{0} is banned";
    ban.NotificationStyle = Core::ChatMessageStyleId(7);
    store->Dispatch(ban);

    // Ann wrote here under two names, and the notice carries the later one, "Annie". It goes to
    // the end, after Bob's line.
    EXPECT_EQ(Texts(Global), (std::vector<std::string>{"two", "Annie is banned"}));
    EXPECT_EQ(Texts(Party), (std::vector<std::string>{"Ann is banned"}));
    EXPECT_EQ(Texts(Core::ChatChannelId(3)), (std::vector<std::string>{"five"}));
    // Ann never wrote in this channel, so it gets no notice, yet the ban still raises its revision
    // from 1 to 2.
    EXPECT_EQ(Channel(Core::ChatChannelId(3)).Revision, 2u);
    EXPECT_EQ(std::get<1>(Channel(Party).Messages.back())->StyleId, Core::ChatMessageStyleId(7));
}

// The name is an argument of the notice, never its format.
TEST_F(ChatStateEvents, ABannedNameWithBracesIsShownAsItIs) {
    Add(Global, Line(Ann, "{0}{1}{", "x"));
    ChatUserBanEvent ban;
    ban.UserId = Ann;
    ban.Notification = "{0} left";
    store->Dispatch(ban);
    EXPECT_EQ(Texts(Global), (std::vector<std::string>{"{0}{1}{ left"}));
}

struct ChatCodec : ::testing::Test {
    ChatCodec() {
        Core::RegisterCoreCodecs();
        RegisterChatCodecs();
        registry = Relay::CodecRegistryBuilder::Build();
    }

    std::vector<std::uint8_t> Encode(const ChatPlayerMessage& message) {
        Relay::NetworkBuffer buffer;
        registry->GetCodec<ChatPlayerMessage>().Encode(message, buffer);
        return {buffer.Bytes().begin(), buffer.Bytes().end()};
    }

    ChatPlayerMessage Decode(const std::vector<std::uint8_t>& bytes) {
        Relay::NetworkBuffer buffer(bytes);
        ChatPlayerMessage message;
        registry->GetCodec<ChatPlayerMessage>().Decode(buffer, message);
        return message;
    }

    Ref<Relay::CodecRegistry> registry;
};

TEST_F(ChatCodec, WritesTheFieldsOneAfterAnother) {
    // 0x24 is 36, the length of the guid's text. The name and the message follow in the same way,
    // a length byte and then the characters, and five zero bytes stand for the fields left at
    // their defaults: 1 + 36 + 4 + 3 + 5 = 49.
    std::vector<std::uint8_t> expected{0x24};
    const std::string guid = "0f8fad5b-d9cb-469f-a165-70867728950e";
    expected.insert(expected.end(), guid.begin(), guid.end());
    for (const std::uint8_t byte : {0x03, 0x41, 0x6E, 0x6E, 0x02, 0x68, 0x69, 0x00, 0x00, 0x00, 0x00, 0x00}) {
        expected.push_back(byte);
    }
    EXPECT_EQ(Encode(Line(Ann, "Ann", "hi")), expected);
    EXPECT_EQ(expected.size(), 49u);
}

TEST_F(ChatCodec, CarriesEveryFieldBack) {
    for (const Relay::NetworkObjectId& unit : {Relay::NetworkObjectId::CreateRoomObjectId(300),
                                               Relay::NetworkObjectId::CreateMemberObjectId(1ull << 40, 9, 3)}) {
        ChatPlayerMessage line = Line(Bob, "Ærwyn 龍", "здравствуй, мир");
        line.UserInBattleNetworkObjectId = unit;
        line.IsClassExperiencePremiumActive = true;
        const auto bytes = Encode(line);
        EXPECT_EQ(Decode(bytes), line);
        // A room's object has neither member nor connection; 300 takes two bytes, 2^40 seven.
        const std::size_t unitBytes = unit.IsRoomOwner() ? 2 + 1 : 1 + 1 + 7 + 1;
        // The 37 is the guid with its length byte. Text sizes are in UTF-8 bytes, not characters:
        // 10 for the name and 28 for the message, which gives 81 bytes for the room's object and
        // 88 for the member's.
        EXPECT_EQ(bytes.size(), 37 + 1 + line.UserName.size() + 1 + line.Message.size() + unitBytes + 1);
    }
}

TEST_F(ChatCodec, RefusesTextsLongerThanTheRelayCarriesAndUnreadableInput) {
    EXPECT_NO_THROW(Encode(Line(Ann, "Ann", std::string(2048, 'x'))));
    EXPECT_THROW(Encode(Line(Ann, "Ann", std::string(2049, 'x'))), OverflowException);
    auto bytes = Encode(Line(Ann, "Ann", "hi"));
    bytes.pop_back();
    EXPECT_THROW(Decode(bytes), Exception);
    bytes = Encode(Line(Ann, "Ann", "hi"));
    // Index 0 is the length, so index 5 is the guid's fifth character, 'a'. The length stays right
    // and only the digit is no longer hexadecimal.
    bytes[5] = 'z';
    EXPECT_THROW(Decode(bytes), Exception);
}

TEST_F(ChatCodec, ReadsBrokenUtf8AsReplacementCharacters) {
    auto bytes = Encode(Line(Ann, "Ann", "abc"));
    // Index 43 is the 'b': 37 bytes of guid, the name's length, "Ann", the message's length and
    // 'a' come before it. 0xC3 opens a two-byte sequence, which the 'c' after it does not
    // complete.
    bytes[37 + 1 + 3 + 1 + 1] = 0xC3;
    // The literal is split because the hexadecimal escape would otherwise take in the 'c' as one
    // more digit.
    EXPECT_EQ(Decode(bytes).Message, "a\xEF\xBF\xBD"
                                     "c");
}

} // namespace
} // namespace Orvane::Model
