/*
 * Checks the results of a location's final chest, from the pairing of rewards with promised cards
 * to the spinning reels on screen. The fixture builds the screen over a chest owned by the player;
 * a test then fills a container with Hold, opens it with OpenTheBoxOf and steps time to let the
 * reels run. What is shown depends on the selected container, the active screen and, in the last
 * fixture, on whether the box beneath is visible. The checks read the scene itself: active lines,
 * and the cell that lies in a reel's window.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "battle/client/final_chest/final_container_record.h"
#include "battle/client/final_chest/self_final_container.h"
#include "battle/render/hud/config/hud_visual_registries.h"
#include "client/item_widgets/item_preview_registries.h"
#include "client/item_widgets/module.h"
#include "client/location_results/location_results_screen.h"
#include "client/location_results/module.h"
#include "configuration/localization/localization_state.h"
#include "core/ids/id_of_name.h"
#include "model/battle/player_in_game_state.h"
#include "model/items/interactable_object_selection_state.h"
#include "model/locations/current_location_data.h"
#include "model/locations/location_state_provider.h"
#include "model/locations/runtime_location_state.h"
#include "model/screens/screen_state.h"
#include "platform/canvas/rect_transform.h"
#include "platform/render/screen.h"
#include "rules/client_core/rarity_visual_registry.h"
#include "state/locations/location_state.h"
#include "support/built_content/built_content.h"
#include "support/player_items/test_player.h"
#include "support/render/picture.h"
#include "support/ui/ui_test_fixture.h"
#include "ui/images/content_image.h"

namespace Orvane::Client::LocationResults {
namespace {

using Rules::ScreenType;

// These ids are made from names, which have to match the names in the built content.
const Core::LocationId Crypt = Core::IdOf<Core::LocationId>("hollow_crypt");
const Core::HiddenRewardId Relics = Core::IdOf<Core::HiddenRewardId>("crypt_relics");
const Core::HiddenRewardId Arms = Core::IdOf<Core::HiddenRewardId>("crypt_arms");
const Core::GeneratorId FinalDrops = Core::IdOf<Core::GeneratorId>("final_drops");
constexpr int Chest = 7; // the owner's unit id
// A container that is not the final chest, for the case where no results may show.
constexpr int Box = 8;

TEST(ResultLines, OneForEachRewardUpToTheMostWithThePromisedCardsInTurn) {
    const State::Item iron = Testing::ItemOf("iron_ingot", 6);
    const State::Item potion = Testing::ItemOf("health_potion");
    // An empty slot gives no line and uses up no card: the first iron gets Relics, the potion
    // Arms, the second iron Relics again. The limit of 3 then cuts off the last potion.
    const State::SlotList rewards = {iron, std::nullopt, potion, iron, potion};
    const std::vector<LocationResultLine> lines = MakeResultLines(rewards, FinalDrops, {Relics, Arms}, 3);
    EXPECT_EQ(lines, (std::vector<LocationResultLine>{
                         {FinalDrops, Relics, iron}, {FinalDrops, Arms, potion}, {FinalDrops, Relics, iron}}));
    // With no cards to hand out, the lines are still made and carry a default id.
    EXPECT_EQ(MakeResultLines(rewards, FinalDrops, {}, 5)[0].HiddenRewardId, Core::HiddenRewardId())
        << "a location that promises nothing";
    EXPECT_TRUE(MakeResultLines({std::nullopt}, FinalDrops, {Relics}, 5).empty());
}

// The results over the crypt's final chest, on the sample game's registries and blueprint.
constexpr std::string_view Alone =
    R"(<UICanvas name="Screens" order="10"><Use from="ui/location_results/location_results"/></UICanvas>)";

struct LocationResultsScreen : Testing::UITest {
    // The markup is a parameter so that a derived fixture can put the same results over another
    // object.
    explicit LocationResultsScreen(std::string_view screens = Alone) {
        Render::Screen::SetSize(1920, 1080);
        Testing::DefineBuiltContent(*group);
        store->Dispatch(InitializeState::Of<Model::ScreenState>(),
                        InitializeState::Of<Model::InteractableObjectSelectionState>(),
                        InitializeState::Of<Configuration::LocalizationState>(),
                        InitializeState::Of<Model::RuntimeLocationState>());
        // The player in the game and the final container below are given the same Owner, which
        // makes the chest this player's.
        const auto self = MakeRef<Model::PlayerInGameState>();
        self->Id = Owner;
        store->Dispatch(InitializeState(self));
        group->Define(MakeRef<Model::CurrentLocationData>(Crypt, 0, 1, DateTime()));
        Build<Rules::RarityProvider>();
        Build<ItemWidgets::ItemPreviewRegistries>();
        location = DefineNew<Model::LocationStateProvider>();
        const Handle<GroupComponent> chest = Spawn<GroupComponent>(group);
        // The same number that Hold fills and OpenTheBoxOf selects.
        chest->SetId(Chest);
        chest->Define(MakeRef<Battle::FinalContainer>(Core::IdOf<Core::FinalContainerGradeId>("iron_chest"), Owner,
                                                      Ecs::Entity(), 0));
        chest->Owner().AddComponent<Battle::SelfFinalContainer>();
        Show(screens);
        StepFrame();
    }

    // What the location's container holds, as the chest's opening leaves it.
    void Hold(int container, const State::SlotList& items) {
        // A new state on each call, so nothing from an earlier Hold remains.
        const auto runtime = MakeRef<Model::RuntimeLocationState>();
        runtime->Location.Containers[container] = {.Items = items};
        // The reference points at a member of the runtime state, so the whole object is passed
        // along with it; the local handle ends with this method.
        location->State = Ref<const State::LocationState>(&runtime->Location, runtime.Get());
    }

    void OpenTheBoxOf(int container) {
        // The selection goes first, so the store already names the container when the screen
        // changes.
        store->Dispatch(Model::InteractableObjectSelectionChangedEvent{.InteractableObjectId = container});
        store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::BoxContainer});
        StepFrames(2);
    }

    // A line that is switched off, or lies below a hidden parent, does not count. The order is
    // that of the children, which the tests match with the order of the rewards.
    std::vector<Ref<SceneObject>> ShownLines() const {
        std::vector<Ref<SceneObject>> lines;
        for (const Ref<SceneObject>& line : Named("Lines").Children()) {
            if (line->IsActiveInHierarchy()) {
                lines.push_back(line);
            }
        }
        return lines;
    }

    // The line must have a Reel child with the scroll component, as both lookups are dereferenced
    // directly.
    static LocationResultScrollUIComponent& ReelOf(const SceneObject& line) {
        return *line.FindChild("Reel")->GetComponent<LocationResultScrollUIComponent>();
    }

    // The cell in the reel's window, where it rests and stops.
    static Handle<LocationResultScrollElementUIComponent> InTheWindow(const SceneObject& line) {
        const auto window = line.FindChild("Reel")->GetComponent<Canvas::RectTransform>()->WorldCorners();
        // Taking the extremes of all four corners makes the order of the corners irrelevant. Given
        // a list, std::minmax returns values, so nothing here refers to the temporaries.
        const auto [low, high] = std::minmax({window[0].x, window[1].x, window[2].x, window[3].x});
        for (const Ref<SceneObject>& cell : line.FindChild("Reel/Strip")->Children()) {
            const auto element = cell->GetComponent<LocationResultScrollElementUIComponent>();
            const auto place = element->RootRect().WorldCorners();
            // Corners 0 and 2 lie on opposite sides, so their mean is the middle of the cell. A
            // cell from 100 to 200 has its middle at 150 and is found in a window from 90 to 210,
            // though a neighbour may reach into the window as well.
            const float middle = (place[0].x + place[2].x) / 2;
            if (middle > low && middle < high) {
                return element;
            }
        }
        // No middle lies in the window, for instance between two cells; callers check the handle
        // before they use it.
        return {};
    }

    // The icon of the promised card on a cell, or an empty reference when its Hidden part is off
    // and the cell shows no card.
    static AssetReference CardOf(const LocationResultScrollElementUIComponent& cell) {
        const Handle<SceneObject> hidden = cell.Owner().FindChild("Hidden");
        return hidden->IsActiveInHierarchy() ? hidden->FindChild("Icon")->GetComponent<UI::ContentImage>()->Reference()
                                             : AssetReference();
    }

    // Chest is one of the parts of this id, which ties the owner to container 7.
    static constexpr Relay::NetworkObjectId Owner = Relay::NetworkObjectId::CreateMemberObjectId(3, Chest, 1);
    // Kept so that Hold can replace the state after the screen has been built.
    Ref<Model::LocationStateProvider> location;
};

// The chest's box shows a reel for each reward, starting on the crypt's promised cards in turn and spinning through
// what its generator gives; the reels stop, one after another, on the rewards.
TEST_F(LocationResultsScreen, TheChestsBoxShowsAReelForEachRewardThatStopsOnIt) {
    const State::Item iron = Testing::ItemOf("iron_ingot", 6);
    const State::Item potion = Testing::ItemOf("health_potion");
    Hold(Chest, {iron, std::nullopt, potion});
    // Items in the chest are not enough to show the view; the box has to be opened.
    EXPECT_FALSE(IsShown("View"));
    OpenTheBoxOf(Chest);
    ASSERT_TRUE(IsShown("View"));
    const auto lines = ShownLines();
    // Three slots, one of them empty, make two reels.
    ASSERT_EQ(lines.size(), 2u);
    const auto& cards = *group->Cast<Battle::HiddenRewardVisualRegistry>();
    // Both handles are checked here because the next lines dereference them.
    ASSERT_TRUE(InTheWindow(*lines[0]) && InTheWindow(*lines[1]));
    EXPECT_EQ(CardOf(*InTheWindow(*lines[0])), cards.Get(Relics).Icon) << "the first reel rests on another card";
    EXPECT_EQ(CardOf(*InTheWindow(*lines[1])), cards.Get(Arms).Icon) << "the second reel rests on another card";

    StepSeconds(0.5);
    // The reels stop in turn, so the last one is the one to ask whether any spinning is left.
    EXPECT_NE(ReelOf(*lines[1]).CurrentScrollState(), UI::SlotMachineScrollState::End) << "the reel stopped at once";
    // With the half second before, 3.5 seconds have passed, by which time both reels must have
    // ended.
    StepSeconds(3);
    for (std::size_t line = 0; line < lines.size(); ++line) {
        EXPECT_EQ(ReelOf(*lines[line]).CurrentScrollState(), UI::SlotMachineScrollState::End);
        const auto stopped = InTheWindow(*lines[line]);
        // A cell can be in the window without an item, so both are checked before the item is
        // compared.
        ASSERT_TRUE(stopped && stopped->Item());
        EXPECT_EQ(*stopped->Item(), line == 0 ? iron : potion) << "reel " << line << " stopped on another item";
    }
    Testing::Picture::Take("location_results_stopped");

    // Leaving the screen hides the view even though the chest is still selected and still holds
    // its items.
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::None});
    StepFrames(2);
    EXPECT_FALSE(IsShown("View"));
}

// Another box of the location, or the chest on another screen, has no results.
TEST_F(LocationResultsScreen, OtherBoxesAndScreensShowNone) {
    // The box is filled, so an empty container cannot be the reason that nothing shows.
    Hold(Box, {Testing::ItemOf("iron_ingot", 2)});
    OpenTheBoxOf(Box);
    EXPECT_FALSE(IsShown("View"));
    store->Dispatch(Model::InteractableObjectSelectionChangedEvent{.InteractableObjectId = Chest});
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::FinalContainerOpen});
    StepFrames(2);
    EXPECT_FALSE(IsShown("View"));
}

// The box of the chest waits for its icons before it shows; meanwhile the reels stood alone over what lay behind it.
// They wait for the box, and begin to spin as it shows.
struct LocationResultsOverABox : LocationResultsScreen {
    // BoxView starts inactive and the results name it as the object they lie over, so a test
    // decides when the box appears.
    LocationResultsOverABox()
        : LocationResultsScreen(R"(<UICanvas name="Screens" order="10">
             <VisualObjectToggler name="BoxView" active="false"/>
             <Use from="ui/location_results/location_results" LocationResultsRootUIComponent.over="BoxView"/>
           </UICanvas>)") {}
};

TEST_F(LocationResultsOverABox, TheReelsWaitForTheBoxToShow) {
    const State::Item iron = Testing::ItemOf("iron_ingot", 6);
    Hold(Chest, {iron});
    OpenTheBoxOf(Chest);
    // A full second passes with the box hidden, time in which a reel that did not wait would
    // already be spinning.
    StepSeconds(1);
    EXPECT_FALSE(IsShown("View")) << "the reels show before their box";
    Named("BoxView").SetActive(true);
    StepFrames(2);
    ASSERT_TRUE(IsShown("View")) << "the reels do not follow their box";
    const auto lines = ShownLines();
    ASSERT_EQ(lines.size(), 1u);
    // The spin is counted from the showing of the box: two frames after it the reel must still be
    // running, and three seconds later it must have ended.
    EXPECT_NE(ReelOf(*lines[0]).CurrentScrollState(), UI::SlotMachineScrollState::End)
        << "the reel spun while its box was hidden";
    StepSeconds(3);
    EXPECT_EQ(ReelOf(*lines[0]).CurrentScrollState(), UI::SlotMachineScrollState::End);

    // Closed and opened again, they wait again.
    Named("BoxView").SetActive(false);
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::None});
    StepFrames(2);
    OpenTheBoxOf(Chest);
    EXPECT_FALSE(IsShown("View"));
}

} // namespace
} // namespace Orvane::Client::LocationResults
