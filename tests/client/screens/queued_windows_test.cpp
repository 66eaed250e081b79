/*
 * Two windows wait in the UI queue and are closed in turn, one by its cross and one by Escape. The
 * active notification in the store links the parts: the queue controller sets it, a window shows
 * while it equals the window's own type, and closing dispatches a change back to None. The
 * controller takes that as the end of the entry and opens the next one.
 */
#include "client/screens/back_navigation.h"
#include "client/screens/module.h"
#include "client/screens/ui_state_queue_controller.h"
#include "platform/render/screen.h"
#include "support/built_assets/built_assets.h"
#include "support/canvas/player.h"
#include "support/render/picture.h"
#include "support/ui/ui_test_fixture.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Screens {
namespace {

using Rules::NotificationType;

struct WindowCurrentState {
    Snapshot<Model::NotificationState> Notification;
};

struct WindowInternalState {
    bool IsActive = false;
};

// A window of a feature, as the queue opens them: it shows for its notification type, and the back action closes it.
class QueuedWindow final : public UI::RootUIComponent<WindowCurrentState, WindowInternalState>,
                           public Model::IBackTraceTarget {
public:
    // Nothing is hidden here. The event without a type sets the active notification to None, and
    // the window goes when OnStateChanges finds that its type no longer matches.
    void Back() override { store->Dispatch(Model::ActiveNotificationChangedEvent{}); }

private:
    void OnStateChanges() override {
        const bool isActive = currentState.Notification->ActiveNotification == type;
        UpdateInternalState()->IsActive = isActive;
        // Called with false as well as true, so that a window that has lost the notification also
        // leaves the back trace and the back key no longer goes to it.
        Model::BackTraceTargetExtension::SetBackTraceTargetActive(this, isActive, *store);
    }
    void OnRender() override { toggler->SetVisible(internalState.IsActive); }

    NotificationType type = NotificationType::None;
    Handle<UI::ViewToggler> toggler;

    ORVANE_FIELDS(type, toggler)
    ORVANE_METHODS(Back)
};

// A fmt::format pattern: {0} is the notification type and also the stem of the toggler's name, so
// Gift gives GiftView, the name the test looks up. {1} is the title and {2} the body.
constexpr std::string_view Window = R"(
  <QueuedWindow type="{0}" toggler="{0}View" with="RectTransform">
    <VisualObjectToggler name="{0}View" active="false">
      <Image style="dimmer"/>
      <VerticalGroup name="Panel" style="dialog">
        <Text style="title">{1}</Text>
        <Text style="body" align="Center" wraps="true">{2}</Text>
        <Use from="ui/controls/close_button" with="LayoutElement" LayoutElement.ignored="true" onClick="Back"/>
      </VerticalGroup>
    </VisualObjectToggler>
  </QueuedWindow>)";

struct QueuedWindows : Testing::UITest {
    QueuedWindows() {
        Testing::MountBuiltAssets();
        Render::Screen::SetSize(1920, 1080);
        TypeRegistry::AddModule("orvane.client.screens", &RegisterScreenTypes);
        Register<QueuedWindow>();
        group->Define(MakeRef<Configuration::LocalizationProvider>(Configuration::LocalizationProvider::Table{}));
        store->Dispatch(InitializeState::Of<Configuration::LocalizationState>(),
                        InitializeState::Of<Model::ScreenState>(), InitializeState::Of<Model::NotificationState>(),
                        InitializeState::Of<Model::UIStateQueueState>());
        group->Define(Model::LoadCompleted::Instance());
        Show("<Object>" + fmt::format(Window, "Gift", "A gift", "The camp's smith left you a whetstone.") +
             fmt::format(Window, "RateUs", "News from the camp", "The smith has new wares.") +
             R"(<BackActionHandler backAction="Escape"/><UIStateQueueController/></Object>)");
    }

    NotificationType Open() { return store->Get<Model::NotificationState>()->ActiveNotification; }
};

// Each window closes by its cross or by the back key, and the next one opens once it has gone.
TEST_F(QueuedWindows, OpenOneAtATimeAndEscapeClosesTheLast) {
    // RateUs is added first but with the lower priority, so Gift can open first only because 10
    // goes before 0.
    store->Dispatch(Model::UIStateAddedToQueueEvent{.Notification = NotificationType::RateUs, .Priority = 0},
                    Model::UIStateAddedToQueueEvent{.Notification = NotificationType::Gift, .Priority = 10});
    StepFrame();
    StepFrame();
    EXPECT_EQ(Open(), NotificationType::Gift);
    EXPECT_TRUE(IsShown("GiftView"));
    EXPECT_FALSE(IsShown("RateUsView"));
    Testing::Picture::Take("client/screens/queued_first");

    Testing::Player::Tap(*Named("GiftView").FindChild("Panel/Close"));
    // The first frame ends the closed entry, the second opens the one that waits.
    StepFrame();
    StepFrame();
    EXPECT_EQ(Open(), NotificationType::RateUs);
    EXPECT_FALSE(IsShown("GiftView"));
    EXPECT_TRUE(IsShown("RateUsView"));
    Testing::Picture::Take("client/screens/queued_second");
    // One target and not two: Gift left the trace when it closed, and RateUs joined it when it
    // opened.
    EXPECT_EQ(store->Get<Model::BackTraceState>()->BackTrace.size(), 1u);

    Testing::Player::HitKey(Input::Key::Escape);
    StepFrame();
    StepFrame();
    StepFrame();
    EXPECT_EQ(Open(), NotificationType::None);
    EXPECT_FALSE(IsShown("RateUsView"));
    EXPECT_TRUE(store->Get<Model::BackTraceState>()->BackTrace.empty());
}

} // namespace
} // namespace Orvane::Client::Screens
