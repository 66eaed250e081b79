/*
 * Plays the box screen the way a player would, tapping the real blueprints and then checking the
 * box, the pockets and the store. The fixture puts the states in the store, builds the services on
 * top of them and shows the screens last, and that order has to hold because the services read the
 * states. Open then fills a box and makes it the selected object, the active container and the
 * active screen. From there items travel between the box and the pockets, and the screen closes
 * itself once the box is empty.
 */
#include <gtest/gtest.h>

#include "client/container_screens/location_container_root.h"
#include "client/container_screens/module.h"
#include "client/inventory/module.h"
#include "client/location_state/location_container_update_contexts.h"
#include "core/ids/id_of_name.h"
#include "model/items/active_ui_container_state.h"
#include "model/items/interactable_object_selection_state.h"
#include "model/items/inventory_selection_state.h"
#include "model/locations/location_state_provider.h"
#include "model/locations/runtime_location_state.h"
#include "model/screens/screen_state.h"
#include "platform/base/clock.h"
#include "platform/canvas/button.h"
#include "platform/canvas/rect_transform.h"
#include "platform/scene/component_search.h"
#include "rules/client_core/container_slots_config_registry.h"
#include "rules/inventory/item_comparer.h"
#include "rules/inventory/move_to_container_service.h"
#include "rules/items/player_containers.h"
#include "state/containers/container_updates.h"
#include "state/inventory/currency_state.h"
#include "state/locations/locations_state.h"
#include "state/player/player_location_state.h"
#include "support/canvas/player.h"
#include "support/item_screens/item_screen_fixture.h"
#include "support/player_items/test_player.h"
#include "support/ui/ui_test_fixture.h"
#include "ui/drag_and_drop/drag_and_drop_state.h"
#include "ui/images/content_image.h"
#include "ui/input/screen_input.h"

namespace Orvane::Client::ContainerScreens {
namespace {

using Rules::ScreenType;
using State::ContainerReference;

// The same id names the box's items, its slot configuration, the selected object and the active
// container. It must not be 0, which stands for no selected object.
constexpr int Box = 77;

// A box of the location beside the pockets of a warden, on the sample game's own registries and blueprints.
struct BoxScreen : Testing::ItemScreenTest {
    BoxScreen()
        : ItemScreenTest({{"orvane.client.inventory", &Inventory::RegisterInventoryTypes},
                          {"orvane.client.container_screens", &RegisterContainerScreenTypes}}) {
        // These come before DefineServices, which takes the runtime location state out of the
        // store.
        store->Dispatch(
            InitializeState::Of<Model::RuntimeLocationState>(), InitializeState::Of<State::LocationsState>(),
            InitializeState::Of<State::PlayerLocationState>(), InitializeState::Of<Model::InventorySelectionState>(),
            InitializeState::Of<UI::DragAndDropState>(), InitializeState::Of<Model::InteractableObjectSelectionState>(),
            InitializeState::Of<Model::ActiveUIContainerState>());
        DefineServices();
        // The remains' panel is shown beside the box so that a test can check that it stays
        // hidden. Order 12 leaves room for canvases below and above, which the tap test uses.
        Show(R"(<UICanvas name="Screens" order="12"><Use from="ui/container_screens/box_container"/>
                  <Use from="ui/container_screens/unit_container"/></UICanvas>)");
        StepFrame();
    }

    // The order matters: the update contexts take the location provider, and the player's items
    // are given those contexts before the comparer and the move service are built.
    void DefineServices() {
        DefineNew<UI::MobileInput>();
        location = DefineNew<Model::LocationStateProvider>();
        const auto runtime = store->Get<Model::RuntimeLocationState>();
        // Points at the Location inside the runtime state and names that state as the owner, so
        // the provider reads the very object in the store and not a copy of it.
        location->State = Ref<const State::LocationState>(&runtime->Location, runtime.Get());
        contexts = MakeRef<LocationState::RuntimeLocationContainerUpdateContexts>(
            store, group->Cast<Configuration::ItemRegistry>(), group->Cast<Rules::ContainerSlotsConfigRegistry>(),
            location);
        group->Define(contexts);
        // The player's items and the group share one contexts object, so what the screen moves out
        // of the box is what BoxItems reads.
        playerItems->Location = contexts;
        Build<Rules::ItemComparer>();
        Build<Rules::MoveToContainerService>();
    }

    // The box holds these, and its screen opens on it as the container step opens it.
    void Open(const State::SlotList& items, std::string_view slots = "chest_small") {
        // The items and the slot configuration are in place before the events go out, so the
        // screen finds a complete box when it opens.
        contexts->InitializeContainer(Box, items);
        location->ContainerSlotsConfigIds.Set(Box, Core::IdOf<Core::ContainerSlotsConfigId>(slots));
        store->Dispatch(Model::InteractableObjectSelectionChangedEvent{.InteractableObjectId = Box},
                        Model::ActiveUIContainerChangedEvent{.Value = ContainerReference::Location(Box)},
                        Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::BoxContainer});
        // The screen may stay hidden for one frame while icons load, so two frames are needed
        // before it can be relied on to be shown.
        StepFrames(2);
    }

    // Gives a reference to the current list. A test that compares before and after has to take a
    // copy first.
    const State::SlotList& BoxItems() const { return contexts->GetItems(Box); }
    // Adds up the item's count over all pocket slots and skips empty ones, so a split stack counts
    // in full and a missing item gives 0.
    int Held(std::string_view name) const {
        int count = 0;
        for (const State::Slot& slot : Rules::GetPocketsItems(*playerItems)) {
            count += slot && slot->Id == Core::IdOf<Core::ItemId>(name) ? static_cast<int>(slot->Count) : 0;
        }
        return count;
    }
    // Counts the slot objects on the screen, the empty ones included, not the items.
    int ShownSlots() const { return Named("Slots").ChildCount(); }

    Ref<Model::LocationStateProvider> location;
    Ref<LocationState::RuntimeLocationContainerUpdateContexts> contexts;
};

TEST_F(BoxScreen, ShowsThirtySlotsTakesAllAndClosesOnceEmptied) {
    Open({Testing::ItemOf("iron_ore", 3), Testing::ItemOf("bone", 2)});
    ASSERT_TRUE(IsShown("View"));
    EXPECT_FALSE(Named("UnitContainer").FindChild("View")->IsActiveInHierarchy()) << "the remains' panel over a box";
    EXPECT_EQ(TextOf("Label"), "Chest") << "a box with no title read as broken";
    // The box holds two items, yet the screen draws its fixed number of slots.
    EXPECT_EQ(ShownSlots(), LocationContainerRootUIComponent::VisibleSlotsCount);
    EXPECT_EQ(store->Get<Model::BackTraceState>()->BackTrace.size(), 1u);

    // Both stacks fit in the pockets, so the box ends up empty and the screen closes without a tap
    // on its cross. The selection must go back to 0 as well.
    Testing::Player::Tap(Named("TakeAll"));
    StepFrames(2);
    EXPECT_EQ(Held("iron_ore"), 3);
    EXPECT_EQ(Held("bone"), 2);
    EXPECT_EQ(store->Get<Model::ScreenState>()->ActiveScreen, ScreenType::None)
        << "a box that takes nothing back closes once it is empty";
    EXPECT_EQ(store->Get<Model::InteractableObjectSelectionState>()->InteractableObjectId, 0);
}

// In a location the minimap lies under the panel's cross: a tap meant for the cross, a moment after Take all emptied
// and closed the panel, asked "Leave?" (at 0 s and, in play, at 0.8 s). What opens over the panel's place meanwhile,
// as the crypt's final chest does right after its boxes are emptied, takes taps at once; and closed by its own cross,
// the panel lets the minimap have taps sooner.
TEST_F(BoxScreen, ATapWhereThePanelJustClosedReachesNothingUnderItButWhatOpensOverIt) {
    // Two counters tell where a tap landed: taps for the minimap below the panel, offers for the
    // window above it.
    int taps = 0;
    int offers = 0;
    // Order 1 lies under the screens' 12, and the button stretches over the whole canvas, so a tap
    // that falls through is counted wherever it lands.
    Show(R"(<UICanvas name="Hud" order="1"><Button name="Minimap" anchor="Stretch" with="Image"/></UICanvas>)")
        ->GetComponentInChildren<Canvas::Button>()
        ->OnClick.Subscribe([&] { ++taps; });
    // Order 20 lies over the panel. The window starts inactive and is switched on once the panel
    // has closed.
    const Handle<SceneObject> chest =
        Show(R"(<UICanvas name="Chest" order="20"><Button name="Offer" anchor="Stretch" with="Image"/></UICanvas>)");
    chest->GetComponentInChildren<Canvas::Button>()->OnClick.Subscribe([&] { ++offers; });
    chest->SetActive(false);
    Open({Testing::ItemOf("iron_ore", 3)});
    // The place of the cross is taken while the panel is open and kept as a plain screen point, so
    // that it can be tapped after the panel is gone.
    const Vector2 cross = Named("BoxContainer")
                              .FindChild("View")
                              ->FindChild("Panel")
                              ->FindChild("Close")
                              ->GetComponent<Canvas::RectTransform>()
                              ->LocalToScreen({});
    Testing::Player::Tap(Named("TakeAll"));
    StepFrames(2);
    ASSERT_EQ(store->Get<Model::ScreenState>()->ActiveScreen, ScreenType::None);
    Testing::Player::Tap(cross);
    EXPECT_EQ(taps, 0) << "the tap fell through to the minimap";
    Clock::Advance(0.8);
    Testing::Player::Tap(cross);
    EXPECT_EQ(taps, 0) << "a tap 0.8 s after Take all fell through to the minimap";

    // The wait holds back what lies under the panel, not the screen point itself, so a window
    // above it gets the tap at once.
    chest->SetActive(true);
    StepFrames(2);
    Testing::Player::Tap(cross);
    EXPECT_EQ(offers, 1) << "a window that opened over the panel's place took no tap";
    chest->SetActive(false);
    StepFrames(2);
    // Opening and closing another window must not end the minimap's wait early.
    Testing::Player::Tap(cross);
    EXPECT_EQ(taps, 0) << "once that window went, the minimap under the emptied panel took a tap";

    // The two advances make 0.8 + 0.7 = 1.5 s since the panel emptied, plus the frames stepped. By
    // then the wait is over.
    Clock::Advance(0.7);
    Testing::Player::Tap(cross);
    EXPECT_EQ(taps, 1) << "the minimap takes taps again a moment later";

    // The second half closes a box that still holds its ore, by the cross instead of by emptying
    // it. That shorter wait is over after 0.5 s and the frames stepped.
    Open({Testing::ItemOf("iron_ore", 3)});
    Testing::Player::Tap(*Named("BoxContainer").FindChild("View")->FindChild("Panel")->FindChild("Close"));
    StepFrames(2);
    ASSERT_EQ(store->Get<Model::ScreenState>()->ActiveScreen, ScreenType::None);
    Clock::Advance(0.5);
    Testing::Player::Tap(cross);
    // The count goes from 1 to 2, so the tap on the cross itself did not reach the minimap either.
    EXPECT_EQ(taps, 2) << "after the player's own close the minimap waits only half a second";
}

TEST_F(BoxScreen, SortsOneWayThenTheOtherAndKeepsItsItemsAcrossOpenings) {
    // The gap in slot 1 lets the first sort show that it also closes up the items.
    Open({Testing::ItemOf("bone", 2), std::nullopt, Testing::ItemOf("iron_sword", 1)});
    Testing::Player::Tap(Named("Sort"));
    StepFrames(2);
    // Kept as a copy, because the second sort changes the list that BoxItems refers to.
    const State::SlotList once = BoxItems();
    EXPECT_TRUE(once[0].has_value() && once[1].has_value()) << "the items close up from slot 0";
    Testing::Player::Tap(Named("Sort"));
    StepFrames(2);
    // Compares with the first result instead of naming an item, so the test does not depend on
    // which of the two the comparer puts first.
    EXPECT_EQ(BoxItems()[0]->Id, once[1]->Id) << "the second press reverses the first";

    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::None});
    StepFrames(2);
    EXPECT_FALSE(IsShown("View"));
    // Just the screen is switched back on and the box is not filled again, so the sorted order has
    // to come from the stored items.
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::BoxContainer});
    StepFrames(2);
    EXPECT_EQ(BoxItems()[0]->Id, once[1]->Id) << "reopened, the box holds what it held";
}

// With the pockets full, take all stands greyed and moves nothing; with room for one stack, that one moves and what
// finds no room stays in the box, whose screen stays open on it.
TEST_F(BoxScreen, TakeAllWithFullPocketsLeavesWhatFindsNoRoomInTheBox) {
    {
        const Ref<State::IStoreContainerUpdateContext> pockets = Rules::GetPocketsContainer(*playerItems);
        const int empty = State::CountEmptySlots(*pockets);
        // There must be at least one free slot to fill, or there might be no sword to take out
        // again further down.
        ASSERT_GT(empty, 0);
        // One sword for each empty slot: the list has as many stacks as there are free slots, so
        // the pockets end up exactly full.
        State::AddItems(*pockets, State::ItemList(empty, Testing::ItemOf("iron_sword", 1)), true);
        pockets->Dispatch();
    }
    Open({Testing::ItemOf("bone", 2), Testing::ItemOf("hide", 1)});
    // A copy to compare with after the tap, which must leave the box untouched.
    const State::SlotList held = BoxItems();
    EXPECT_FALSE(Named("TakeAll").GetComponentInChildren<Canvas::Button>()->IsInteractable()) << "nothing would fit";
    // Tapped although it is greyed, to show that the tap has no effect.
    Testing::Player::Tap(Named("TakeAll"));
    StepFrames(2);
    EXPECT_EQ(BoxItems(), held);
    EXPECT_EQ(Held("bone"), 0);

    {
        const Ref<State::IStoreContainerUpdateContext> pockets = Rules::GetPocketsContainer(*playerItems);
        // Taking out one sword frees exactly one slot. The frames that follow let the button
        // become pressable before it is tapped.
        State::RemoveItem(*pockets, Testing::ItemOf("iron_sword", 1));
        pockets->Dispatch();
    }
    StepFrames(2);
    Testing::Player::Tap(Named("TakeAll"));
    StepFrames(2);
    // The bone lies in the first slot of the box, so it gets the one free place and the hide stays
    // behind.
    EXPECT_EQ(Held("bone"), 2) << "the first stack of the box";
    EXPECT_EQ(Held("hide"), 0);
    int left = 0;
    // Counts filled slots and not the length of the list, because a moved item can leave an empty
    // slot behind.
    for (const State::Slot& slot : BoxItems()) {
        left += slot ? 1 : 0;
    }
    EXPECT_EQ(left, 1) << "one stack found the one free slot";
    EXPECT_EQ(store->Get<Model::ScreenState>()->ActiveScreen, ScreenType::BoxContainer);
}

// Opened on items whose icons were never drawn before, the box is not shown with blank slots while they load: from the
// first frame it shows, each item's icon is there.
TEST_F(BoxScreen, ShowsEachItemsIconFromItsFirstFrame) {
    // Does the steps of Open by hand, since Open lets two frames pass and the first frame shown
    // would go unchecked.
    contexts->InitializeContainer(
        Box, {Testing::ItemOf("yew_bow", 1), Testing::ItemOf("leather_boots", 1), Testing::ItemOf("iron_helm", 1)});
    location->ContainerSlotsConfigIds.Set(Box, Core::IdOf<Core::ContainerSlotsConfigId>("chest_small"));
    store->Dispatch(Model::InteractableObjectSelectionChangedEvent{.InteractableObjectId = Box},
                    Model::ActiveUIContainerChangedEvent{.Value = ContainerReference::Location(Box)},
                    Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::BoxContainer});
    int shownFrames = 0;
    for (int frame = 0; frame < 4; ++frame) {
        StepFrame();
        // Waiting hidden for the icons is allowed; being shown without them is not. Hidden frames
        // are skipped here and limited by the count at the end.
        if (!IsShown("View")) {
            continue;
        }
        ++shownFrames;
        int drawn = 0;
        for (const Handle<UI::ContentImage>& icon : Named("Slots").GetComponentsInChildren<UI::ContentImage>()) {
            // An icon counts when it is switched on and has its sprite, so empty slots add nothing
            // and three items must give exactly 3.
            drawn += icon->IsEnabled() && icon->GetSprite() ? 1 : 0;
        }
        EXPECT_EQ(drawn, 3) << "frame " << frame << " of the box shows blank slots";
    }
    // At least 3 of 4 frames shown means a wait of one frame at most. It also keeps the test from
    // passing when the box does not show at all.
    EXPECT_GE(shownFrames, 3) << "the box waited too long for its icons";
}

} // namespace
} // namespace Orvane::Client::ContainerScreens
