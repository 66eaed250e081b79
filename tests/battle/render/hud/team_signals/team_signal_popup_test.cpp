/*
 * Drives the signal menu the way a player does: a notification event opens the popup, a button is
 * found by its visible text and tapped, and a component in the same container records the event
 * that comes out. The popup's visibility follows the active notification in the store, so the test
 * checks both after the tap.
 */
#include "battle/render/hud/module.h"
#include "battle/render/hud/team_signals/team_signal_widgets.h"
#include "platform/canvas/text.h"
#include "support/canvas/player.h"
#include "support/configuration/registries.h"
#include "support/ui/ui_test_fixture.h"

namespace Orvane::Battle {
namespace {

// Keeps the ids in order of arrival, so a tap that sent its signal twice would show up as a second
// element.
class SentSignals final : public ObjectComponent {
public:
    std::vector<Core::TeamSignalId> Sent;

private:
    void OnSent(const SendTeamSignalEvent& event) { Sent.push_back(event.SignalId); }

    ORVANE_HANDLERS(OnSent)
};

struct TeamSignalPopup : Testing::UITest {
    TeamSignalPopup() {
        TypeRegistry::AddModule("orvane.battle.render.hud", &RegisterHudTypes);
        // The sorting order runs against the ids, so buttons listed by id would fail the test.
        // Signal 3 would come first by its order of 0 if being hidden did not keep it out.
        Testing::AddEntries(*DefineNew<Rules::TeamSignalsRegistry>(), R"({
            "1": {"MessageKeyId": 11, "SortingOrder": 2}, "2": {"MessageKeyId": 12, "SortingOrder": 1},
            "3": {"MessageKeyId": 13, "SortingOrder": 0, "HiddenFromUser": true}})");
        DefineNew<Configuration::LocalizationProvider>(
            Configuration::LocalizationProvider::Table{{Core::UILocalizationId(11), "Attack here"},
                                                       {Core::UILocalizationId(12), "Help me!"},
                                                       {Core::UILocalizationId(13), "I'm down!"}});
        // The state has to exist before the popup is shown and before the event in Open changes
        // it.
        store->Dispatch(InitializeState::Of<Model::NotificationState>());
        sent = Add<SentSignals>();
        Show(R"(<TeamSignalsPopupRootUIComponent popupToggler="Popup" popupButtons="Popup/Buttons">
                  <VisualObjectToggler name="Popup" active="false">
                    <TeamSignalsPopupButtonsUIComponent name="Buttons" VerticalGroup.spacing="8" size="300 400"
                        template="Button">
                      <TeamSignalButtonUIComponent name="Button" size="300 80" button="." text="Label" with="Button Image">
                        <Text name="Label"/>
                      </TeamSignalButtonUIComponent>
                    </TeamSignalsPopupButtonsUIComponent>
                  </VisualObjectToggler>
                </TeamSignalsPopupRootUIComponent>)");
    }

    // Goes through the store instead of switching the popup on directly, so the popup's own
    // reaction to the notification is under test.
    void Open() {
        store->Dispatch(
            Model::ActiveNotificationChangedEvent{.ActiveNotification = Rules::NotificationType::TeamSignalsMenu});
        StepFrames(2);
    }

    Handle<SentSignals> sent;
};

TEST_F(TeamSignalPopup, OffersTheSignalsInTheirOrderAndSendsThePickedOne) {
    EXPECT_FALSE(IsShown("Popup"));
    Open();
    ASSERT_TRUE(IsShown("Popup"));
    // The signal that only the game sends has no button.
    std::vector<std::string> shown;
    for (const Handle<Canvas::Text>& text : Testing::Player::VisibleTexts()) {
        shown.push_back(text->GetText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Help me!", "Attack here"}));

    // Attack here is signal 1 and the second button, so the id checked below also shows that each
    // button keeps its own signal after sorting.
    Testing::Player::TapText("Attack here");
    StepFrames(2);
    EXPECT_EQ(sent->Sent, std::vector{Core::TeamSignalId(1)});
    // Picking a signal also resets the active notification, and with it the popup closes.
    EXPECT_EQ(store->Get<Model::NotificationState>()->ActiveNotification, Rules::NotificationType::None);
    EXPECT_FALSE(IsShown("Popup"));
}

} // namespace
} // namespace Orvane::Battle
