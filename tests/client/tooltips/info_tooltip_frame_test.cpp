/*
 * Tests how an info tooltip is opened, placed and closed, and where the position utilities put a
 * view. The first fixture mounts the built dialog and drives it through the store, presses and
 * frames: an opener writes a target and data into InfoTooltipState and the dialog follows when a
 * frame is stepped, so state and view are checked separately. One frame fills the view and the
 * next one places it, so a test that reads its position must step both. The second fixture calls
 * the placement functions on plain rectangles, whose round sizes let the expected positions be
 * worked out by hand.
 */
#include <gtest/gtest.h>

#include "client/content_delivery/download_tooltip.h"
#include "client/inventory/tooltip_position_utils.h"
#include "client/tooltips/client_info_tooltips.h"
#include "client/tooltips/info_tooltip_notification_utils.h"
#include "client/tooltips/stat_parameter_tooltips.h"
#include "model/flow/load_operations_state.h"
#include "model/items/inventory_selection_state.h"
#include "model/popups/popup_state.h"
#include "model/popups/text_popup_state.h"
#include "model/screens/back_trace_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "platform/canvas/rect_transform.h"
#include "platform/render/screen.h"
#include "support/built_content/built_content.h"
#include "support/canvas/player.h"
#include "support/expected_log.h"
#include "support/ui/ui_test_fixture.h"
#include "ui/input/screen_input.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Tooltips {
namespace {

using Canvas::RectTransform;
using UI::InfoTooltipState;

// Adds nothing to the interface: the tests need just some element for the selection state to refer
// to, so that a set selection can be told from a cleared one.
class SelectedSlot final : public Model::IInventorySelectionElement {};

// Puts one target in the left half of the screen and one in the upper right, so that both sides of
// the automatic placement can be reached with the same dialog.
struct InfoTooltipFrame : Testing::UITest {
    InfoTooltipFrame() {
        Testing::MountBuiltContent();
        Render::Screen::SetSize(1920, 1080);
        DefineNew<UI::MobileInput>();
        store->Dispatch(InitializeState::Of<InfoTooltipState>(), InitializeState::Of<Model::NotificationState>(),
                        InitializeState::Of<Model::InventorySelectionState>());
        // Until the load is completed the dialog keeps a new tooltip waiting with its view hidden,
        // so the tests that look at the view depend on this event.
        store->Dispatch(Model::GameLogicLoadStateChangedEvent{.IsCompleted = true});
        Show(R"(<Object with="RectTransform" anchor="Stretch">
                  <Image name="Left" anchor="Center" size="120 120" at="-700 0"/>
                  <Image name="Right" anchor="Center" size="120 120" at="700 300"/>
                  <Use from="ui/dialogs/info_tooltip"/>
                </Object>)");
        StepFrame();
    }

    // Steps a single frame, after which the view is filled and shown but still parked off the
    // screen. A test that needs the final position steps once more.
    void Open(std::string_view target, std::string header) {
        ClientInfoTooltipUtils::ShowInfoTooltip(*store,
                                                MakeRef<InfoTooltipData>(std::move(header), "A line", AssetReference()),
                                                *RectTransform::Of(Named(target)));
        StepFrame();
    }

    // Open means that the state holds a target, not that something is drawn. The two can differ: a
    // tooltip that waits for the game logic is open while its view is hidden.
    bool IsOpen() const { return static_cast<bool>(store->Get<InfoTooltipState>()->Target); }
    bool IsViewShown() const { return Get<UI::ViewToggler>("TooltipView").IsVisible(); }
    Rect View() const { return ScreenRectOf("TooltipView"); }

    void Select() {
        store->Dispatch(Model::InventorySelectionChangedEvent{.SelectedElement = Handle<SelectedSlot>(slot.Get())});
    }
    bool IsSelected() const { return static_cast<bool>(store->Get<Model::InventorySelectionState>()->SelectedElement); }

    // Held by the fixture, so the element exists for as long as the selection state may refer to
    // it through the handle.
    Ref<SelectedSlot> slot = MakeRef<SelectedSlot>();
};

TEST_F(InfoTooltipFrame, IsPlacedBesideItsTargetAFrameAfterItIsFilled) {
    EXPECT_FALSE(IsViewShown());
    Open("Left", "Experience");
    EXPECT_TRUE(IsViewShown());
    EXPECT_LT(View().X, -1000) << "parked off the screen while its layout settles";
    StepFrame();
    const Rect left = ScreenRectOf("Left");
    // The target is 120 wide, so with the gap of 6 the view starts 126 to the right of the
    // target's left edge.
    EXPECT_FLOAT_EQ(View().X, left.X + left.Width + 6) << "a target on the left gets the view on its right";
    EXPECT_EQ(TextOf("TooltipHeader"), "Experience");

    // The selection is made while the first tooltip is still open. Opening the second one must
    // therefore replace the first without going through the closing that clears the selection.
    Select();
    Open("Right", "Gold");
    StepFrame();
    // On this side the view's right edge is the fixed one, so the check adds the width to X
    // instead of assuming how wide the content makes the view.
    const Rect right = ScreenRectOf("Right");
    EXPECT_FLOAT_EQ(View().X + View().Width, right.X - 6) << "and one on the right the view on its left";
    EXPECT_FLOAT_EQ(View().Y + View().Height, right.Y + right.Height) << "top edges level in the upper half";
    EXPECT_EQ(TextOf("TooltipHeader"), "Gold");
    EXPECT_TRUE(IsSelected()) << "a tooltip that replaces another leaves the selection";
}

TEST_F(InfoTooltipFrame, APressOutsideItClosesItAndClearsTheSelection) {
    Open("Left", "Experience");
    StepFrame();
    Select();
    Testing::Player::Press(Named("TooltipPanel"));
    Testing::Player::Release();
    EXPECT_TRUE(IsOpen()) << "a press on the view itself";

    // The point lies near the right edge of the 1920 wide screen, while the view stands beside the
    // left target. No frame is stepped before the next two checks, so the press itself has to
    // clear both the state and the selection; the view is hidden by the frame after.
    Testing::Player::Press(Vector2{1800, 60});
    EXPECT_FALSE(IsOpen()) << "in the frame of the press";
    EXPECT_FALSE(IsSelected());
    Testing::Player::Release();
    StepFrame();
    EXPECT_FALSE(IsViewShown());
    EXPECT_FALSE(IsShown("TooltipPanel"));
}

// A tooltip belongs to the screen that opened it: the screen closed under it, it goes too.
TEST_F(InfoTooltipFrame, ClosesWhenAWindowOpensOverItItsScreenChangesOrTheGameLogicIsLoadedAgain) {
    // Each entry is one reason to close and is applied to a freshly opened tooltip with a
    // selection, so all of them must clear the same two states.
    const std::vector<std::function<void(IStore&)>> changes = {
        [](IStore& store) {
            store.Dispatch(
                Model::ActiveNotificationChangedEvent{.ActiveNotification = Rules::NotificationType::Information});
        },
        [](IStore& store) {
            // Toggles between two screens, so the event names a screen other than the active one
            // whatever the state was before. Repeating the active screen would not test a change.
            const bool open = store.Get<Model::ScreenState>()->ActiveScreen == Rules::ScreenType::UnitContainer;
            store.Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = open ? Rules::ScreenType::None
                                                                                : Rules::ScreenType::UnitContainer});
        },
        [](IStore& store) { store.Dispatch(Model::GameLogicLoadStateChangedEvent{.IsCompleted = false}); },
    };
    for (std::size_t index = 0; index < changes.size(); ++index) {
        SCOPED_TRACE(index);
        // Undoes what an earlier pass left behind, such as the active notification of the first
        // one. Without the reset the result of a pass would depend on its place in the list, and a
        // pass that follows an unloaded game logic would fail to show its tooltip.
        store->Dispatch(Model::GameLogicLoadStateChangedEvent{.IsCompleted = true},
                        Model::ActiveNotificationChangedEvent{});
        StepFrame();
        Open("Left", "Experience");
        ASSERT_TRUE(IsViewShown());
        Select();
        changes[index](*store);
        StepFrame();
        EXPECT_FALSE(IsOpen());
        EXPECT_FALSE(IsSelected());
        StepFrame();
        EXPECT_FALSE(IsViewShown());
    }
}

// The back key closes what was opened last: a tooltip over a screen goes first, and the screen stays.
TEST_F(InfoTooltipFrame, TheBackKeyClosesItBeforeTheScreenThatOpenedIt) {
    // Returns a copy read from the store at each call, so a check made after a step sees the trace
    // as it is then and not as it was at the start.
    const auto trace = [&] { return store->Get<Model::BackTraceState>()->BackTrace; };
    Open("Left", "Experience");
    ASSERT_TRUE(IsViewShown());
    ASSERT_EQ(trace().size(), 1u) << "the open tooltip is not in the back trace";
    Select();
    // Calls the newest entry directly, which takes the place of the key press and leaves the order
    // of the trace as the thing under test.
    trace().back()->Back();
    StepFrame();
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(IsSelected());
    EXPECT_TRUE(trace().empty());

    // Opening again must add one entry and not find an old one, hence a size of 1 and not 2. This
    // time the tooltip is closed by a press, so the entry has to be removed by a path that does
    // not run through Back.
    Open("Left", "Experience");
    ASSERT_EQ(trace().size(), 1u);
    Testing::Player::Press(Vector2{1800, 60});
    Testing::Player::Release();
    StepFrame();
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(trace().empty()) << "a tooltip closed by a press stays in the back trace";
}

TEST_F(InfoTooltipFrame, ATooltipAskedForWhileTheGameLogicIsNotLoadedWaitsForTheNextChange) {
    store->Dispatch(Model::GameLogicLoadStateChangedEvent{.IsCompleted = false});
    StepFrame();
    Open("Left", "Experience");
    EXPECT_FALSE(IsViewShown());
    EXPECT_TRUE(IsOpen()) << "a frame that never showed it leaves it be";

    // The same event closes a tooltip that is on show, as an earlier test checks. Here nothing is
    // shown yet, so it brings the waiting tooltip up instead. The load state is still not
    // completed at this point, so it is the change that does it.
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = Rules::NotificationType::Information});
    StepFrame();
    EXPECT_TRUE(IsViewShown()) << "a new window recorded while the frame was not showing";
}

TEST_F(InfoTooltipFrame, LeavesTheDownloadsTooltipToTheOtherFrameAndClosesWhenSwitchedOff) {
    Open("Left", "Experience");
    // Dispatched directly, with data of a type that this dialog does not show. The Left tooltip
    // was on show in it, so the dialog also has to clear the target that came with the new data.
    store->Dispatch(UI::InfoTooltipDataChangedEvent(
        ClientInfoTooltipUtils::TargetOf(*RectTransform::Of(Named("Right"))),
        MakeRef<ContentDelivery::DownloadTooltipData>(MakeRef<Model::DownloadState>())));
    StepFrame();
    EXPECT_FALSE(IsOpen()) << "the frame that showed a tooltip closes it when it turns the new one away";

    Open("Left", "Experience");
    ASSERT_TRUE(IsViewShown());
    // No frame follows before the check, so the state must be cleared while the object is being
    // switched off.
    Named("InfoTooltip").SetActive(false);
    EXPECT_FALSE(IsOpen());
}

// Steps no frame: the openers change the store at once and the checks read the state alone. Each
// opener replaces the tooltip of the one before, so the order of the calls matters to the checks
// that a tooltip was closed.
TEST_F(InfoTooltipFrame, OpenersPointAtTheirWidgetAndCloseWhenItIsGone) {
    const RectTransform& left = *RectTransform::Of(Named("Left"));
    ClientInfoTooltipUtils::ShowEnergyKeysInfo(*store, left);
    const Ref<InfoTooltipState> tooltip = store->Get<InfoTooltipState>();
    EXPECT_TRUE(tooltip->TooltipData.As<EnergyKeysTooltipData>());
    EXPECT_EQ(tooltip->Target->Position, left.Position());
    EXPECT_EQ(tooltip->Target->Rect, left.LocalRect());
    EXPECT_EQ(tooltip->Target->Anchor, UI::InfoTooltipTargetAnchor::Auto);

    ClientInfoTooltipUtils::ShowStatInfo(
        *store,
        {.Rect = RectTransform::Of(Named("Right")), .StatId = Core::StatId(3), .Level = 4, .IsRecommended = true});
    const auto stat = store->Get<InfoTooltipState>()->TooltipData.As<StatTooltipData>();
    // Stops the test here if the data is of another type, since the checks below dereference it.
    ASSERT_TRUE(stat);
    EXPECT_EQ(stat->StatId, Core::StatId(3));
    EXPECT_EQ(stat->Level, 4);
    EXPECT_TRUE(stat->IsRecommended);

    const RectTransform& right = *RectTransform::Of(Named("Right"));
    const auto parameter = MakeRef<UnitParameterTooltipInfo>(
        UnitParameters::UnitInfoParameter{.ParameterType = Rules::UnitParameterType::MAX_HEALTH, .Value = 900});
    parameter->AddSource({.Label = "Class", .Value = 900});
    ClientInfoTooltipUtils::ShowParameterInfo(*store, right, parameter);
    EXPECT_EQ(store->Get<InfoTooltipState>()->TooltipData.As<UnitParameterTooltipInfo>(), parameter)
        << "the opener's own info, with the sources it added";
    EXPECT_EQ(store->Get<InfoTooltipState>()->Target->Position, right.Position());

    // The parameter tooltip is still open at this point, so the check shows that a null argument
    // closes what is open and does not merely open nothing. The last call of the test works the
    // same way: it follows a pack tooltip that was opened for a widget.
    ClientInfoTooltipUtils::ShowGoodsPackInfo(*store, nullptr);
    EXPECT_FALSE(IsOpen());
    ClientInfoTooltipUtils::ShowGoodsPackInfo(*store, Core::GoodsPackConfigId(7), Rules::GoodsPackElementType::Item,
                                              &left);
    const auto group = store->Get<InfoTooltipState>()->TooltipData.As<GoodsPackGroupTooltipData>();
    ASSERT_TRUE(group);
    EXPECT_EQ(group->Id, Core::GoodsPackConfigId(7));
    ClientInfoTooltipUtils::ShowGoodsPackInfo(*store, Core::GoodsPackConfigId(7), Rules::GoodsPackElementType::Item,
                                              nullptr);
    EXPECT_FALSE(IsOpen());
}

TEST_F(InfoTooltipFrame, ShortMessagesStandBelowTheWidgetOrOverTheScreen) {
    const auto localization = DefineNew<Configuration::LocalizationProvider>(
        Configuration::LocalizationProvider::Table{{Core::UILocalizationId(5), "Not yet"}});
    const RectTransform& left = *RectTransform::Of(Named("Left"));
    InfoTooltipNotificationUtils::ShowTooltip(*store, *Named("InfoTooltip").GetComponent<ObjectComponent>(), left,
                                              Core::UILocalizationId(5), *localization);
    const Ref<Model::TextPopupState> popup = store->Get<Model::TextPopupState>();
    EXPECT_EQ(popup->Text, "Not yet");
    EXPECT_EQ(popup->Anchor, Model::TextPopupAnchor::Top);
    // The widget is 120 high and measured from its middle, so its bottom edge is at -60 and the
    // message hangs 18 below that, at -78.
    EXPECT_EQ(popup->Position, left.PointToWorld({0, -60 - 18, 0}));
    EXPECT_FALSE(popup->Root) << "a widget outside every screen's group";

    // A hint has no widget to point at, so it goes into the message queue of another state with
    // the default position.
    InfoTooltipNotificationUtils::ShowHint(*store, Core::UILocalizationId(5), *localization);
    const Ref<Model::PopupState> popups = store->Get<Model::PopupState>();
    ASSERT_EQ(popups->MessagesQueue.size(), 1u);
    EXPECT_EQ(popups->MessagesQueue.front().Message, "Not yet");
    EXPECT_EQ(popups->MessagesQueue.front().Position, Model::MessagePopupPosition::Default);
}

// The root spans -500 to 500 across and -300 to 300 upwards. The two views are anchored at its
// centre, so the expected values in the tests are the places of their middles in these units.
struct TooltipPlacement : Testing::UITest {
    TooltipPlacement() {
        Show(R"(<Object name="Root" with="RectTransform" anchor="Center" size="1000 600">
                  <Object name="View" with="RectTransform" anchor="Center" size="200 100"/>
                  <Object name="Tall" with="RectTransform" anchor="Center" size="200 580"/>
                  <Object name="Tile" with="RectTransform" anchor="Top" size="100 100" at="200 -150" scale="1.4"/>
                </Object>)");
    }

    // Hides the type of the same name inside the tests, which is why they write Orvane::Rect for
    // the type.
    RectTransform& Rect(std::string_view name) const { return *RectTransform::Of(Named(name)); }
};

TEST_F(TooltipPlacement, KeepsBesideTheTargetTowardsTheMiddleAndInsideTheRoot) {
    struct Case {
        std::string_view View;
        Vector2 Target;
        Vector2 Expected;
    };
    // In the first case the target's right edge is at -260; the gap of 6 and half the view's width
    // of 200 give -154, and its top edge at 120 less half the height of 100 gives 70. In the third
    // the level place would be 260, which is cut to 300 - 25 - 50 = 225. A target exactly at 0
    // across counts as right of the middle, so the view goes to its left.
    const Case cases[] = {
        {"View", {-300, 100}, {-154, 70}},  // left and above: on its right, top edges level
        {"View", {300, -100}, {154, -70}},  // right and below: on its left, bottom edges level
        {"View", {0, 290}, {-146, 225}},    // at the top: 25 below the root's top edge
        {"View", {-10, -290}, {136, -225}}, // at the bottom: 25 above its bottom edge
        {"Tall", {0, 100}, {-146, 15}},     // taller than the root leaves: a low value takes the lower bound
        {"Tall", {0, -100}, {-146, -15}},   // and any other the upper one
    };
    const Orvane::Rect target{-40, -20, 80, 40};
    // For the tall view the bounds cross: the lower is -300 + 25 + 290 = 15 and the upper 300 - 25
    // - 290 = -15. The target at 100 asks for 120 - 290 = -170, which is under the lower bound and
    // gives 15. The target at -100 asks for -120 + 290 = 170 and gets -15.
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("{} at {} {}", test.View, test.Target.x, test.Target.y));
        // The function takes the target's place in world space but returns one in the root's
        // units, so the case has to be converted on the way in.
        const Vector3 world = Rect("Root").PointToWorld({test.Target, 0});
        EXPECT_EQ(Inventory::TooltipPositionUtils::CalculateAutoAnchoredPosition(Rect(test.View), Rect("Root"), world,
                                                                                 target),
                  test.Expected);
    }
}

// A row across the middle of a window, such as a friend's, would put the view beside it off the screen.
TEST_F(TooltipPlacement, AWideTargetKeepsTheViewInsideTheRootsWidth) {
    // With the target at -10 the row ends at 440, and a view beside it would have its middle at
    // 440 + 6 + 100 = 546. The limit is 500 - 25 - 100 = 375. At 10 the mirror image gives -375. A
    // height of 0 counts as the upper half, so the top edges are level: 20 - 50 = -30.
    const Orvane::Rect row{-450, -20, 900, 40};
    for (const auto& [at, expected] :
         {std::pair{Vector2{-10, 0}, Vector2{375, -30}}, std::pair{Vector2{10, 0}, Vector2{-375, -30}}}) {
        const Vector3 world = Rect("Root").PointToWorld({at, 0});
        EXPECT_EQ(
            Inventory::TooltipPositionUtils::CalculateAutoAnchoredPosition(Rect("View"), Rect("Root"), world, row),
            expected)
            << at.x;
    }
}

// A tile hung from its top edge and drawn larger than its size, as the one thing received alone: the view stands
// beside what is drawn, the gap off its edge and the top edges level.
TEST_F(TooltipPlacement, StandsBesideATileAsItIsDrawnWhateverItsPivotAndScale) {
    const Ref<UI::InfoTooltipTarget> target = UI::InfoTooltipTarget::Beside(Rect("Tile"));
    // The view is really moved, and both are then measured in the root's units, so the checks
    // compare drawn edges and do not depend on either pivot.
    Rect("View").SetAnchoredPosition(Inventory::TooltipPositionUtils::CalculateAutoAnchoredPosition(
        Rect("View"), Rect("Root"), target->Position, target->Rect));
    const Orvane::Rect tile = Rect("Tile").BoundsIn(Rect("Root"));
    const Orvane::Rect view = Rect("View").BoundsIn(Rect("Root"));
    // The size of 100 times the scale of 1.4. It confirms that the bounds include the scale, which
    // the two edge checks below rely on.
    ASSERT_FLOAT_EQ(tile.Width, 140);
    EXPECT_FLOAT_EQ(view.Max().x, tile.Min().x - Inventory::TooltipPositionUtils::HorizontalGap) << "not beside it";
    EXPECT_FLOAT_EQ(view.Max().y, tile.Max().y) << "the top edges are not level";

    const Vector3 shift(0, -30, 0);
    EXPECT_EQ(UI::InfoTooltipTarget::Beside(Rect("Tile"), shift)->Position, target->Position + shift);
}

TEST_F(TooltipPlacement, AnAnchoredTargetHoldsThatSideOfTheViewAtItsPoint) {
    const Vector3 point = Rect("Root").PointToWorld({120, 80, 0});
    auto& owner = *Named("Root").GetComponent<Component>();
    Inventory::TooltipPositionUtils::SetTooltipPosition(
        owner, MakeRef<UI::InfoTooltipTarget>(Orvane::Rect{}, point, UI::InfoTooltipTargetAnchor::Top), &Rect("View"),
        &Rect("Root"));
    // The view is parked at once and placed a frame later, so this has to be read before the frame
    // is stepped.
    EXPECT_EQ(Rect("View").AnchoredPosition(), Inventory::TooltipPositionUtils::ParkedPosition);
    StepFrame();
    // The pivot moves to the middle of the top edge, so the view's position is the point itself
    // whatever the size of the view.
    EXPECT_EQ(Rect("View").Pivot(), Vector2(0.5f, 1));
    EXPECT_EQ(Rect("View").Position(), point);

    // Declared ahead of the call and alive to the end of the test, so the error is expected both
    // during the call and in the frame after it.
    const Testing::ExpectedLog error(LogLevel::Error, "Unknown anchor 9");
    Inventory::TooltipPositionUtils::SetTooltipPosition(
        owner, MakeRef<UI::InfoTooltipTarget>(Orvane::Rect{}, point, static_cast<UI::InfoTooltipTargetAnchor>(9)),
        &Rect("View"), &Rect("Root"));
    StepFrame();
    EXPECT_EQ(Rect("View").AnchoredPosition(), Inventory::TooltipPositionUtils::ParkedPosition) << "stays parked";
}

} // namespace
} // namespace Orvane::Client::Tooltips
