/*
 * Kills a player in the maze and checks the death notice: when it offers to rise, when the floor
 * is given up, and that it shares the screen with a popup note. The fixture keeps the health and
 * floor timer states that it hands to the store. Die writes into them and announces the change,
 * and the notice answers within the next frames. Giving up is seen through a listener that
 * collects the event.
 */
#include <gtest/gtest.h>

#include "battle/render/hud/lookup/location/location_states.h"
#include "battle/render/hud/lookup/player/player_states.h"
#include "client/death/respawn.h"
#include "client/maze/maze_death_notification.h"
#include "model/battle/player_in_game_state.h"
#include "model/dialogs/yes_no_notification.h"
#include "model/flow/load_operations_state.h"
#include "model/maze/maze_floor_data.h"
#include "model/maze/maze_flow_events.h"
#include "model/popups/popup_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "platform/canvas/canvas_group.h"
#include "platform/render/screen.h"
#include "rules/maze/maze_locations_provider.h"
#include "services/shop/shop_purchase_service_interface.h"
#include "state/inventory/currency_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/player/player_location_state.h"
#include "state/player/player_resurrection_state.h"
#include "state/player/player_state.h"
#include "support/built_content/built_content.h"
#include "support/canvas/player.h"
#include "support/container/heard.h"
#include "support/time/test_time.h"
#include "support/ui/ui_test_fixture.h"

namespace Orvane::Client::Maze {
namespace {

// Fills the place of the shop's purchases in the container; a purchase asked of it ends at once as
// not made.
struct NoPurchases final : Services::IShopPurchaseService {
    Task<bool> PurchaseAsync(Core::ShopOfferConfigId) override { co_return false; }
};

// Makes a death count as one in the maze whatever location the player's state holds, so the tests
// need not set one.
struct EveryLocationIsMaze final : Rules::IMazeLocationsService {
    bool IsMazeLocation(Core::LocationId) const override { return true; }
    Rules::MazeStage GetLocationStage(Core::LocationId) const override { return Rules::MazeStage::Small; }
};

struct MazeDeath : Testing::UITest {
    MazeDeath() {
        Render::Screen::SetSize(1920, 1080);
        Testing::DefineBuiltContent(*group);
        // Health and timer go in as the fixture's own objects, already made by their member
        // initializers before this body runs. That is how Die can change what the store holds.
        store->Dispatch(InitializeState::Of<State::PlayerState>(), InitializeState::Of<State::PlayerLocationState>(),
                        InitializeState::Of<State::PlayerResurrectionState>(),
                        InitializeState::Of<State::PlayerInventoryState>(), InitializeState::Of<State::CurrencyState>(),
                        InitializeState::Of<Model::PlayerInGameState>(), InitializeState::Of<Model::PopupState>(),
                        InitializeState::Of<Model::YesNoNotificationState>(), InitializeState(health),
                        InitializeState(timer));
        DefineNew<Testing::TestTime>();
        DefineNew<NoPurchases>();
        DefineNew<EveryLocationIsMaze>();
        Build<LifeCycle::RespawnService>(Handle<GroupComponent>(group));
        // Floor index 0 is the first floor, whose allowance the counts passed to Die are measured
        // against.
        group->Define(MakeRef<Model::MazeFloorData>(std::uint16_t{0}, std::vector<Core::LocationId>{}));
        // Listens from before the window is shown, so that no event is missed.
        gaveUp = Spawn<Testing::Heard<Model::PlayerGiveUpInMazeEvent>>(StaticGroup::Instance()->Owner());
        Show(R"(<UICanvas name="Windows" order="50"><Use from="ui/death/death_maze"/></UICanvas>)");
        StepFrame();
    }

    // The first floor allows three resurrections.
    void Die(int resurrectionsUsed) {
        // The count is written before the player is marked dead, and both changes are announced
        // only after both are written. A notice that saw the death with the old count could offer
        // a rise that is already used up, or give the floor up too early.
        timer->LookupRef().ResurrectionsCount.Value = resurrectionsUsed;
        ++timer->LookupRef().Revision;
        health->LookupRef().State.LifeCycleType = Battle::LifeCycleType::Dead;
        ++health->LookupRef().Revision;
        store->Dispatch(Battle::LookupUpdatedEvent<Battle::MazeFloorTimerState>{},
                        Battle::LookupUpdatedEvent<Battle::PlayerHealthState>{});
        StepFrames(2);
    }

    bool Shown() { return Named("DeathMaze").FindChild("Notice")->IsActiveInHierarchy(); }

    Ref<Battle::PlayerHealthState> health = MakeRef<Battle::PlayerHealthState>();
    Ref<Battle::MazeFloorTimerState> timer = MakeRef<Battle::MazeFloorTimerState>();
    Handle<Testing::Heard<Model::PlayerGiveUpInMazeEvent>> gaveUp;
};

TEST_F(MazeDeath, WithResurrectionsLeftTheNoticeOffersToRiseOrToGiveUpOnceConfirmed) {
    Die(1);
    ASSERT_TRUE(Shown());
    // One of the three is used, so two are left.
    EXPECT_TRUE(Testing::Player::FindText("Resurrections left: 2 of 3"));
    // The tap only opens the yes or no question; the event is sent once that is answered.
    Testing::Player::TapText("Give up");
    StepFrames(2);
    EXPECT_TRUE(store->Get<Model::YesNoNotificationState>()->IsActive) << "giving up is not confirmed first";
    EXPECT_TRUE(gaveUp->Events.empty());

    // Confirmed, the floor is given up, and the notice goes for the rest of the death: the floor's result comes in
    // its place, and there is nothing left to rise for. A change while still dead does not bring it back.
    store->Get<Model::YesNoNotificationState>()->Parameters.OnApplyClick();
    StepFrames(2);
    EXPECT_EQ(gaveUp->Events.size(), 1u);
    EXPECT_FALSE(Shown()) << "the notice stays over the result of a floor given up";
    store->Dispatch(State::PlayerCurrencyChangedEvent{.Id = Core::IdOf<Core::ItemId>("gold"), .Delta = 5});
    StepFrames(2);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(Testing::Player::FindText("Rise for time"));
}

TEST_F(MazeDeath, WithNoneLeftTheFloorIsGivenUpAtOnceAndOnlyOnce) {
    // All three are used, so the floor is given up without a notice and without a question.
    Die(3);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(gaveUp->Events.size(), 1u);
    // Any state change will do here: it makes the window look again at a player who is still dead,
    // which must not send the event a second time.
    store->Dispatch(State::PlayerCurrencyChangedEvent{.Id = Core::IdOf<Core::ItemId>("gold"), .Delta = 5});
    StepFrames(2);
    EXPECT_EQ(gaveUp->Events.size(), 1u) << "a later change while still dead gave up again";
}

// A note said as the player falls, such as the empty quick slot tapped in the last blow, keeps off the notice's words
// and buttons at both shapes of the screen.
TEST_F(MazeDeath, ANoteSaidAsThePlayerFallsKeepsOffTheNotice) {
    // States for the message popup that the fixture does not set up, with loading reported as
    // complete, all before the popup is shown.
    store->Dispatch(InitializeState::Of<Model::ScreenState>(), InitializeState::Of<Model::NotificationState>(),
                    InitializeState::Of<Model::LoadOperationsState>(),
                    Model::GameLogicLoadStateChangedEvent{.IsCompleted = true});
    // Order 70 lies above the death window's 50, so a note in the same place would cover the
    // notice's words and buttons.
    Show(R"(<UICanvas name="Notes" order="70"><Use from="ui/popups/message_popup"/></UICanvas>)");
    const SceneObject& view = *Named("Notes").FindChild("MessagePopup/View");
    const Ref<SceneObject> note = view.FindChild("Popup").Lock();
    const SceneObject& notice = *Named("DeathMaze").FindChild("Notice");
    for (const int width : {1920, 2400}) {
        SCOPED_TRACE(width);
        Render::Screen::SetSize(width, 1080);
        store->Dispatch(Model::PopupMessageAddedEvent{
            .Message = {Model::MessagePopupPosition::Default,
                        "This quick slot is empty: drag a potion onto it in the loadout"}});
        // The note gets half a second to come up first, so that the death meets a note already on
        // screen.
        StepSeconds(0.5);
        Die(1);
        StepSeconds(1);
        ASSERT_TRUE(Shown());
        ASSERT_TRUE(note->IsActiveInHierarchy());
        // The note's object stays active even when it has faded out, so an overlap counts only
        // while some of it can be seen. Moving aside and fading away both pass.
        if (view.GetComponent<Canvas::CanvasGroup>()->Alpha() > 0.0f) {
            EXPECT_FALSE(Testing::Player::ScreenRectOf(*note).Overlaps(Testing::Player::ScreenRectOf(notice)))
                << "the note lies on the notice";
        }
        // The player is brought back to life so that the next width starts with a new death.
        health->LookupRef().State.LifeCycleType = Battle::LifeCycleType::Alive;
        ++health->LookupRef().Revision;
        store->Dispatch(Battle::LookupUpdatedEvent<Battle::PlayerHealthState>{});
        // Long enough for the notice to close before the next width; the check below stops the
        // test if it is still there.
        StepSeconds(10);
        ASSERT_FALSE(Shown());
    }
}

} // namespace
} // namespace Orvane::Client::Maze
