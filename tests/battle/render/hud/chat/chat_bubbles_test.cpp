#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "battle/render/hud/chat/unit_chat_bubbles.h"
#include "battle/render/hud/module.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/shown_box.h"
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

struct ChatBubbleTail : Testing::UITest {
    ChatBubbleTail() {
        TypeRegistry::AddModule("orvane.battle.render.hud", &RegisterHudTypes);
        Show(
            R"(<UnitMessageUIComponent name="Bubble" messageText="View/Text" viewToggler="View" tailDown="View/TailDown"
                    tailUp="View/TailUp" size="0 0">
                  <VisualObjectToggler name="View" size="400 80">
                    <Image name="TailDown" size="28 14" active="false"/>
                    <Image name="TailUp" size="28 14" active="false"/>
                    <Text name="Text"/>
                  </VisualObjectToggler>
                </UnitMessageUIComponent>)");
        // Shown as while it says something.
        Named("View").SetActive(true);
        StepFrames(1);
    }

    Rect BoxOf(std::string_view name) {
        return Canvas::ShownBoxOnScreen(std::array{Handle<SceneObject>(&Named(name))});
    }
};

// The tail comes out of the side of the bubble that faces its speaker, as far across towards it as the bubble reaches
// clear of its cut corners; where the speaker lies beside the bubble or too near it for a tail, or there is none, no
// tail shows.
TEST_F(ChatBubbleTail, PointsFromTheSideThatFacesTheSpeaker) {
    UnitMessageUIComponent& bubble = Get<UnitMessageUIComponent>("Bubble");
    const Rect box = BoxOf("View");
    const float tailWide = 28 * box.Width / 400;
    const float tailHigh = 14 * box.Height / 80;
    struct Case {
        const char* Where;
        std::optional<Rect> Speaker;
        const char* Tail;
        float Across;
    };
    const float corner = tailWide / 2 + tailHigh;
    for (const Case& test : {
             Case{"below, far to the left", Rect{box.X - 300, box.Y - 120, 60, 30}, "TailDown", box.X + corner},
             Case{"over its middle", Rect{box.Center().x - 20, box.Y + box.Height + 60, 40, 40}, "TailUp",
                  box.Center().x},
             Case{"at a point over its right end", Rect{box.X + box.Width + 5, box.Y + box.Height + 30, 0, 0}, "TailUp",
                  box.X + box.Width - corner},
             Case{"right under it", Rect{box.X, box.Y - tailHigh / 2 - 8, 100, 8}, nullptr, 0},
             Case{"beside it", Rect{box.X + box.Width + 20, box.Y + 10, 40, box.Height}, nullptr, 0},
             Case{"nowhere", std::nullopt, nullptr, 0},
         }) {
        bubble.PointAt(test.Speaker);
        StepFrames(1);
        for (const char* tail : {"TailDown", "TailUp"}) {
            const bool wanted = test.Tail && std::string_view(test.Tail) == tail;
            ASSERT_EQ(IsShown(tail), wanted) << tail << " for a speaker " << test.Where;
            if (!wanted) {
                continue;
            }
            const Rect shown = BoxOf(tail);
            EXPECT_NEAR(shown.Center().x, test.Across, 0.5f) << test.Where;
            // Just out of the bubble, on the side that faces the speaker.
            const float edge = std::string_view(tail) == "TailDown" ? shown.Y + shown.Height : shown.Y;
            EXPECT_NEAR(edge, std::string_view(tail) == "TailDown" ? box.Y : box.Y + box.Height, 0.5f) << test.Where;
        }
    }
}

} // namespace
} // namespace Orvane::Battle
