#include "battle/render/hud/chat/unit_chat_bubbles.h"
#include "battle/render/hud/module.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/text.h"
#include "platform/canvas/text/rich_text.h"
#include "support/configuration/registries.h"
#include "support/time/test_time.h"
#include "support/ui/ui_test_fixture.h"

namespace Orvane::Battle {
namespace {

const Relay::NetworkObjectId Ann = Relay::NetworkObjectId::CreateMemberObjectId(1, 1, 1);
const Relay::NetworkObjectId Bob = Relay::NetworkObjectId::CreateMemberObjectId(2, 1, 1);

struct ChatBubbles : Testing::UITest {
    ChatBubbles() {
        TypeRegistry::AddModule("orvane.battle.render.hud", &RegisterHudTypes);
        time = DefineNew<Testing::TestTime>();
        Testing::AddEntries(*DefineNew<ChatVisualRegistry>(), R"({"1": {"UnitMessageShowDuration": 2}})");
        group->Define(Ann);
        Show(R"(<UnitMessageRootUIComponent messageComponent="Bubble">
                  <UnitMessageUIComponent name="Bubble" messageText="Text" viewToggler="." with="CanvasGroup CanvasGroupToggler">
                    <Text name="Text"/>
                  </UnitMessageUIComponent>
                </UnitMessageRootUIComponent>)");
    }

    void Say(Relay::NetworkObjectId id, std::string text) {
        store->Dispatch(UnitLastChatMessageChangedEvent{.Id = id, .Message = {std::move(text), time->Current()}});
        StepFrames(2);
    }
    bool IsBubbleShown() const { return Get<Canvas::CanvasGroup>("Bubble").Alpha() > 0; }

    Ref<Testing::TestTime> time;
};

TEST_F(ChatBubbles, ShowWhatAPlayerWroteAsItStandsForAWhile) {
    EXPECT_FALSE(IsBubbleShown());
    Say(Ann, "<b>{0}</b> gg");
    StepSeconds(0.5);
    EXPECT_TRUE(IsBubbleShown());
    // Shown literally: its tags are escaped, not applied.
    EXPECT_EQ(TextOf("Text"), Canvas::Literal("<b>{0}</b> gg"));

    // Another unit's message leaves this bubble alone; it goes at the end of its time.
    time->Skipped = TimeSpan::FromSeconds(1.5);
    Say(Bob, "hi");
    time->Skipped = TimeSpan::FromSeconds(2.5);
    StepSeconds(0.5);
    EXPECT_FALSE(IsBubbleShown());

    // The same words again show again.
    Say(Ann, "<b>{0}</b> gg");
    StepSeconds(0.5);
    EXPECT_TRUE(IsBubbleShown());
}

// A bubble that its holder keeps unseen for want of room waits: the time it was held does not count, and once let go it
// shows for the rest of its time, and a new message while held starts its whole time again.
TEST_F(ChatBubbles, AHeldBubbleKeepsItsShowTime) {
    Say(Ann, "Over here!");
    UnitMessageUIComponent& bubble = Get<UnitMessageUIComponent>("Bubble");
    time->Skipped = TimeSpan::FromSeconds(1);
    bubble.Hold(true);
    time->Skipped = TimeSpan::FromSeconds(10);
    StepFrames(2);
    EXPECT_TRUE(bubble.IsShowing()) << "the held bubble's time ran out unseen";

    bubble.Hold(false);
    time->Skipped = TimeSpan::FromSeconds(10.5);
    StepFrames(2);
    EXPECT_TRUE(IsBubbleShown()) << "the bubble let go lost the rest of its time";
    time->Skipped = TimeSpan::FromSeconds(11.2);
    StepFrames(2);
    EXPECT_FALSE(bubble.IsShowing());

    Say(Ann, "By the beacon!");
    bubble.Hold(true);
    time->Skipped = TimeSpan::FromSeconds(30);
    Say(Ann, "Warden!");
    bubble.Hold(false);
    time->Skipped = TimeSpan::FromSeconds(31.5);
    StepFrames(2);
    EXPECT_TRUE(IsBubbleShown()) << "a message said while held did not start its whole time";
    time->Skipped = TimeSpan::FromSeconds(32.2);
    StepFrames(2);
    EXPECT_FALSE(bubble.IsShowing());
}

} // namespace
} // namespace Orvane::Battle
