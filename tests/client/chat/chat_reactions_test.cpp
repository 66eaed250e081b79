/*
 * Puts three chat controllers from one small blueprint into a container and checks what an added
 * message leaves behind: the unread dot of a channel, the text over the sender's unit, and the
 * sounds now playing. The tests act through the store: Add, Select and Expand dispatch chat
 * events, and the outcome is read back from the chat state, the units' message state or the audio
 * module. Audio, the local user and the states are all in place before the blueprint is
 * instantiated, so the controllers start with everything they look up.
 */
#include <gtest/gtest.h>

#include "battle/render/hud/chat/unit_chat_bubbles.h"
#include "battle/render/hud/lookup/units/unit_states.h"
#include "client/chat/chat_reactions.h"
#include "client/chat/module.h"
#include "core/ids/id_of_name.h"
#include "platform/audio/audio.h"
#include "platform/audio/bank.h"
#include "platform/audio/module.h"
#include "platform/content/catalog.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "state/settings/settings_state.h"
#include "support/built_assets/built_assets.h"
#include "support/container/container_test_fixture.h"
#include "support/time/test_time.h"

namespace Orvane::Client::Chat {
namespace {

const Core::UserId Me{Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e")};
const Core::UserId Other{Guid::Parse("7c9e6679-7425-40de-944b-e07fc1f90ae7")};
const Core::ChatChannelId Global = Core::IdOf<Core::ChatChannelId>("global");
const Core::ChatChannelId Party = Core::IdOf<Core::ChatChannelId>("party");
// Registered as the unit of Other and also carried inside messages, which lets a test send this
// unit's id under a different sender.
constexpr Relay::NetworkObjectId OtherUnit{7, false, 2, 1};

// The three that follow the lines, on the sample game's bank, over a battle in which the other player has a unit.
struct ChatReactions : Testing::ContainerTest {
    ChatReactions() {
        TypeRegistry::AddModule("orvane.platform.audio", &Audio::RegisterAudioTypes);
        TypeRegistry::AddModule("orvane.client.chat", &RegisterChatTypes);
        Testing::MountBuiltAssets();
        Audio::OpenLoopback();
        Audio::LoadBank(*Content::Load<Audio::Bank>("sound/main"));
        Audio::SetSoundEnable(true);
        DefineNew<Testing::TestTime>();
        // Me becomes the local user, so a line counts as the player's own or as someone else's by
        // comparing its UserId with this one.
        DefineNew<Model::UserIdProvider>(Me);
        // The same Ref is put into the store below, so the owner recorded here is what the
        // controllers find when they look up OtherUnit.
        units->LookupRef().GetOrCreateRef(OtherUnit).UserId = Other;
        store->Dispatch(InitializeState::Of<Model::ChatState>(), InitializeState::Of<State::SettingsState>(),
                        InitializeState(units), InitializeState::Of<Battle::UnitsMessageState>());
        // The attribute values have to match names used elsewhere: "global" is the name Global is
        // made from, and the two sound references are the events that Playing is asked about. The
        // file is added with its extension but loaded without it.
        Catalog::Get().AddFile("test/chat_reactions.blueprint", R"(
            <Object name="Chat" with="ChatNotifiersController NewChatMessagesController ChatSoundController"
                ChatSoundController.globalChatId="global" ChatSoundController.newMessageRef="ChatMessage"
                ChatSoundController.sendMessageRef="ChatSent"/>)");
        Instantiate(*Content::Load<SceneObject>(AssetReference::Parse("test/chat_reactions")), group);
        // Gives the new controllers a frame before a test dispatches its first event.
        StepFrame();
    }
    // The sound switch belongs to the audio module and not to this fixture, so it would otherwise
    // stay on after the test.
    ~ChatReactions() override { Audio::SetSoundEnable(false); }

    // Takes either kind of message, a player's line or a Ref to a notice, since IChatMessage is a
    // variant of them.
    void Add(Core::ChatChannelId channel, Model::IChatMessage message) {
        Model::ChatMessageAddedEvent added;
        added.ChannelId = channel;
        added.Message = std::move(message);
        store->Dispatch(added);
    }
    void Select(Core::ChatChannelId channel) {
        store->Dispatch(Model::ChatActiveChannelChangedEvent{.ChannelId = channel});
    }
    void Expand(bool expanded) { store->Dispatch(Model::ChatExpandedChangedEvent{.Expanded = expanded}); }
    // False means either that the channel is viewed or that the state does not hold it at all; the
    // later EXPECT_TRUE on the same channel tells the two apart.
    bool HasDot(Core::ChatChannelId channel) {
        const auto* state = store->Get<Model::ChatState>()->FindChannel(channel);
        return state && !Model::IsViewed(*state);
    }
    // Counts what is playing at this moment, not what was ever started. The sound test steps no
    // frames between its messages, so sounds started earlier in the test still count.
    static int Playing(std::string_view event) { return Audio::CountPlaying(Audio::EventReference::Parse(event)); }

    Ref<Battle::UnitStates> units = MakeRef<Battle::UnitStates>();
};

TEST_F(ChatReactions, OnlyChannelsChangedOutOfSightGetADot) {
    Select(Global);
    Expand(true);
    Add(Global, Model::ChatPlayerMessage{.UserId = Other, .Message = "seen"});
    Add(Party, Model::ChatPlayerMessage{.UserId = Other, .Message = "never viewed"});
    EXPECT_FALSE(HasDot(Global));
    EXPECT_FALSE(HasDot(Party)) << "a channel never viewed since it was emptied has no dot";

    // Opening the panel on a channel marks it viewed; from then on a change out of sight shows.
    Select(Party);
    // Party was selected while the panel was already open. Closing and opening it again is what
    // marks Party viewed, and without that the next line to Party would leave no dot, as above.
    Expand(false);
    Expand(true);
    Select(Global);
    Add(Party, Model::ChatPlayerMessage{.UserId = Other, .Message = "out of sight"});
    EXPECT_TRUE(HasDot(Party));
    // With the panel closed even the selected channel is out of sight, so Global gets a dot
    // although it is still the active one.
    Expand(false);
    Add(Global, Model::ChatPlayerMessage{.UserId = Other, .Message = "closed"});
    EXPECT_TRUE(HasDot(Global));
    Expand(true);
    EXPECT_FALSE(HasDot(Global));
}

TEST_F(ChatReactions, ALineGoesOverItsSendersUnitOnly) {
    Add(Global,
        Model::ChatPlayerMessage{.UserId = Other, .Message = "over here", .UserInBattleNetworkObjectId = OtherUnit});
    // The unit id is the same as before but the sender does not own that unit, so this line must
    // be dropped.
    Add(Global,
        Model::ChatPlayerMessage{.UserId = Me, .Message = "not my unit", .UserInBattleNetworkObjectId = OtherUnit});
    Add(Global, MakeRef<const Model::ChatNotificationMessage>("a notice", Core::ChatMessageStyleId()));
    const auto& said = store->Get<Battle::UnitsMessageState>()->LastMessages;
    ASSERT_EQ(said.Count(), 1);
    // The messages are kept by unit, so a wrongly accepted second line would replace the text and
    // leave the count at 1. The text is what proves that it was refused.
    EXPECT_EQ(said.Find(OtherUnit)->Text, "over here");
}

TEST_F(ChatReactions, OwnLinesAlwaysSoundAndTheGlobalOnesOfOthersOnlyWhenAllowed) {
    // Switches off the sound of other players' lines in the channel named by globalChatId; the
    // player's own lines and the other channels are expected to ignore it.
    store->Dispatch(State::GlobalChatSoundActiveChangedEvent{.IsActive = false});
    Add(Global, Model::ChatPlayerMessage{.UserId = Me, .Message = "mine"});
    EXPECT_EQ(Playing("ChatSent"), 1);
    Add(Global, Model::ChatPlayerMessage{.UserId = Other, .Message = "theirs"});
    EXPECT_EQ(Playing("ChatMessage"), 0);
    Add(Party, Model::ChatPlayerMessage{.UserId = Other, .Message = "party"});
    Add(Party, MakeRef<const Model::ChatNotificationMessage>("a notice", Core::ChatMessageStyleId()));
    // Two sounds: the party line and the party notice. The line of Other in Global added none, as
    // the 0 above shows.
    EXPECT_EQ(Playing("ChatMessage"), 2);
}

} // namespace
} // namespace Orvane::Client::Chat
