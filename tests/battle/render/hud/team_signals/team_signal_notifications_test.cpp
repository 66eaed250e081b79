#include "battle/render/hud/module.h"
#include "battle/render/hud/team_signals/team_signal_notifications.h"
#include "battle/render/hud/unit_ui/unit_class_widgets.h"
#include "support/configuration/registries.h"
#include "support/ui/ui_test_fixture.h"

namespace Orvane::Battle {
namespace {

Relay::NetworkObjectId Member(int index) {
    return Relay::NetworkObjectId::CreateMemberObjectId(static_cast<std::uint64_t>(index), 1, 1);
}

struct TeamSignalNotifications : Testing::UITest {
    TeamSignalNotifications() {
        TypeRegistry::AddModule("orvane.battle.render.hud", &RegisterHudTypes);
        Testing::AddEntries(*DefineNew<Rules::TeamSignalsRegistry>(), R"({
            "1": {"MessageKeyId": 11, "NotificationColor": "#f0b84a"},
            "2": {"MessageKeyId": 12, "HiddenFromUser": true}})");
        // The two messages differ, so the text of a line tells which signal it shows.
        DefineNew<Configuration::LocalizationProvider>(Configuration::LocalizationProvider::Table{
            {Core::UILocalizationId(11), "Attack here"}, {Core::UILocalizationId(12), "I'm down!"}});
        Testing::AddEntries(*DefineNew<Rules::ClassConfigRegistry>(), R"({"5": {}})");
        Testing::AddEntries(*DefineNew<ClassVisualRegistry>(), R"({"5": {"IconReference": "icons/classes/warden"}})");
        DefineNew<FractionVisualRegistry>();
        DefineNew<RoleVisualRegistry>();
        DefineNew<LeaderboardVisualRegistry>();
        Testing::AddEntries(*DefineNew<Rules::RankVisualRegistry>(), R"({"1": {"Class": ["icons/glyphs/star"]}})");

        const Ref<TeamSignalsUIConfig::State> timing = MakeRef<TeamSignalsUIConfig::State>();
        // A line lives 1 s and then fades for 0.5 s, so it is gone after 1.5 s. Two lines for
        // three members leaves one signal without a place.
        timing->Value = {.MaxVisibleNotifications = 2, .NotificationLifeTime = 1, .NotificationFadeOutTime = 0.5f};
        store->Dispatch(InitializeState(timing));
        const Ref<UnitStates> units = MakeRef<UnitStates>();
        // The three senders share class 5, which has entries in the class registries above, and
        // differ in level.
        for (int index = 1; index <= 3; ++index) {
            units->LookupRef().GetOrCreateRef(Member(index)).ClassData = {.Id = Core::ClassId(5), .Level = index};
        }
        store->Dispatch(InitializeState(units), InitializeState::Of<ActiveTeamSignalsState>());

        Show(R"(<TeamSignalNotificationsRootUIComponent notifications="List">
                  <TeamSignalNotificationsUIComponent name="List" template="Line" with="VerticalGroup" size="300 200">
                    <TeamSignalNotificationUIComponent name="Line" text="Text" background="." canvasGroup="."
                        with="Image CanvasGroup" size="300 60">
                      <Text name="Text"/>
                    </TeamSignalNotificationUIComponent>
                  </TeamSignalNotificationsUIComponent>
                </TeamSignalNotificationsRootUIComponent>)");
    }

    // The second sets the order of arrival, so later calls in a test pass larger values. One frame
    // is stepped to let the view take up the change before it is read.
    void Signal(int member, int signal, int second) {
        store->Dispatch(TeamSignalAddedEvent{.ObjectId = Member(member),
                                             .SignalId = Core::TeamSignalId(signal),
                                             .ReceiveTime = DateTime(2026, 12, 28, 12, 0, second)});
        StepFrames(1);
    }

    // The lines in layout order: their text, or nothing for one that cannot be seen.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const Ref<SceneObject>& line : Named("List").Children()) {
            const auto* view = line->GetComponent<TeamSignalNotificationUIComponent>().Get();
            // A fading line still counts as seen. Any other state gives an empty string, so the
            // size of the result stays the number of lines and not the number of messages.
            const bool isSeen = view->State() == TriggerState::Show || view->State() == TriggerState::FadeOut;
            lines.push_back(isSeen ? line->FindChild("Text")->GetComponent<Canvas::Text>()->GetText() : "");
        }
        return lines;
    }

    // The index is not checked against the number of lines, so it must be 0 or 1 with the timing
    // set up here.
    TriggerState StateOf(int line) const {
        return Named("List")
            .Children()[static_cast<std::size_t>(line)]
            ->GetComponent<TeamSignalNotificationUIComponent>()
            ->State();
    }
};

TEST_F(TeamSignalNotifications, ShowTheNewestAndFadeTheOthers) {
    StepFrames(1);
    // Both lines exist before any signal arrives; they are just not seen.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"", ""}));

    Signal(1, 1, 0);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Attack here", ""}));
    EXPECT_EQ(StateOf(0), TriggerState::Show);

    // A signal that has no button still shows here; the newest comes first and the older one fades.
    Signal(2, 2, 1);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"I'm down!", "Attack here"}));
    EXPECT_EQ(StateOf(0), TriggerState::Show);
    EXPECT_EQ(StateOf(1), TriggerState::FadeOut);

    // Only as many as fit.
    Signal(3, 1, 2);
    // The top text is member 3's signal, not member 1's first one, which has the same text but was
    // pushed out by the limit of two.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Attack here", "I'm down!"}));
    // Longer than the 1.5 s of life and fade together, so even the newest line has run out.
    StepSeconds(1.7);
    EXPECT_EQ(StateOf(0), TriggerState::Hidden);
    EXPECT_EQ(StateOf(1), TriggerState::Hidden);

    // The oldest going changes nothing; all of them going hides every line at once.
    store->Dispatch(TeamSignalRemovedEvent{.ObjectId = Member(1)});
    StepFrames(1);
    Signal(1, 1, 3);
    EXPECT_EQ(StateOf(0), TriggerState::Show);
    store->Dispatch(ClearTeamSignalsEvent{});
    // A single frame is far shorter than the 0.5 s fade, so empty lines here mean that clearing
    // skips the fade.
    StepFrames(1);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"", ""}));
}

} // namespace
} // namespace Orvane::Battle
