#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/road.h"
#include "battle/client/interaction/interactable_object.h"
#include "battle/client/interaction/interaction_steps.h"
#include "battle/core/actions/action_components.h"
#include "battle/core/interaction/interaction_components.h"
#include "battle/core/life/health_change.h"
#include "battle/core/mines/mine_components.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/render/objects/mine_objects.h"
#include "battle/render/objects/staged_interaction_visuals.h"
#include "battle/render/presentation/presentation_states.h"
#include "battle/render/vfx/vfx_effect.h"
#include "client/container_screens/location_container_root.h"
#include "client/loot_popup/unit_loot_indicators.h"
#include "core/ids/id_of_name.h"
#include "core/store/store.h"
#include "model/items/interactable_object_selection_state.h"
#include "model/items/loot_popup_state.h"
#include "model/locations/location_state_provider.h"
#include "model/tutorial/active_tutorial_steps_state.h"
#include "platform/canvas/text.h"
#include "platform/ecs/local_transform.h"
#include "platform/ecs/query.h"
#include "platform/ecs/world.h"
#include "platform/input/feed.h"
#include "platform/scene/component_search.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "state/containers/container_state.h"
#include "support/canvas/player.h"
#include "ui/images/content_image.h"

// Each test of this file is a CTest entry of its own: it starts the client into the keep.

namespace Orvane::Battle {
namespace {

// The real client in the tutorial's keep, played by keys and the interact key as a player plays it.
struct LootRoad : App::Road {
    static Ecs::Entity MineOf(std::string_view name) {
        const Core::MineId id = Core::IdOf<Core::MineId>(name);
        Ecs::Entity found;
        for (const auto [mine, mineId] : Ecs::Query<Ecs::Entity, Core::MineId>(World())) {
            if (mineId == id) {
                found = mine;
            }
        }
        return found;
    }

    // Once the use has begun, a push of the stick breaks it off in a few frames, as it does a player's.
    static void BreakOffTheUse(std::string_view interaction) {
        Ecs::World& world = World();
        const auto preparing = [&] {
            const Ecs::Entity player = PlayerUnit();
            return world.IsEnabled<InteractActionParameters>(player) && world.IsEnabled<ActionPrepareState>(player);
        };
        StepUntil(preparing, 120);
        ASSERT_TRUE(preparing()) << "the use of " << interaction << " did not begin";
        Input::Feed::PressKey(Input::Key::S);
        StepUntil([&] { return !world.IsEnabled<InteractActionParameters>(PlayerUnit()); }, 10);
        Input::Feed::ReleaseKey(Input::Key::S);
        EXPECT_FALSE(world.IsEnabled<InteractActionParameters>(PlayerUnit()))
            << "the stick did not break off the use of " << interaction;
        StepFrames(5);
    }

    // Felled where they stand, by a blow from the player.
    static void Fell(std::string_view kind) {
        for (const Ecs::Entity foe : Units(kind)) {
            World().Write<HealthChangeRequestElement>(foe).Add(
                {.Delta = 1e6f, .HealthChangeType = HealthChangeType::Damage, .Source = PlayerUnit()});
        }
        StepSeconds(0.5);
    }

    // The remains of a foe that lie nearer than the object are offered first: what they hold is taken, and once empty
    // they are offered no more.
    static void SearchTheRemainsBefore(std::string_view interaction) {
        const auto target = [] { return Store()->Get<InteractionTargetState>(); };
        for (int remains = 0; remains < 3; ++remains) {
            StepUntil([&] { return target() && target()->HasTarget; }, 300);
            if (!target() || !target()->HasTarget ||
                target()->InteractionId == Core::IdOf<Core::InteractionId>(interaction)) {
                return;
            }
            StrikeWhenTheTutorialAsks();
            Testing::Player::HitKey(Input::Key::F);
            StepUntil([] { return ActiveScreen() == Rules::ScreenType::UnitContainer; }, 300);
            ASSERT_EQ(ActiveScreen(), Rules::ScreenType::UnitContainer)
                << "what is offered before " << interaction << " is no remains";
            StepFrames(5);
            const auto screen = Scenes::FindComponent<Client::ContainerScreens::UnitContainerRootUIComponent>();
            ASSERT_TRUE(screen);
            SceneObject& takeAll = *screen->Owner().FindChild("View/Panel/Bar/TakeAll");
            for (int tap = 0; tap < 3 && ActiveScreen() == Rules::ScreenType::UnitContainer; ++tap) {
                if (takeAll.IsActiveInHierarchy()) {
                    Testing::Player::Tap(takeAll);
                } else {
                    Testing::Player::HitKey(Input::Key::Escape);
                }
                StepFrames(5);
            }
            ASSERT_EQ(ActiveScreen(), Rules::ScreenType::None) << "the remains kept their screen open";
            StepSeconds(0.5);
        }
    }

    // How many indicators in flight are not an element of their own under the HUD's scope.
    static int FlyingOutsideAGroupOfTheirOwn() {
        int outside = 0;
        for (const Handle<Component>& found :
             Scenes::FindComponents(TypeId<Client::LootPopup::UnitLootIndicatorUIComponent>())) {
            if (!found->Owner().IsActiveInHierarchy()) {
                continue;
            }
            const auto group = found->Owner().GetComponent<Client::LootPopup::LootUIElementGroup>();
            if (!group || !group->Cast<IStore>()) {
                ++outside;
            }
        }
        return outside;
    }

    // What reads wrong on the indicators in flight: a text over another, over the icon or off the screen.
    static std::vector<std::string> FlyingFaults() {
        std::vector<std::string> faults;
        for (const Handle<Component>& found :
             Scenes::FindComponents(TypeId<Client::LootPopup::UnitLootIndicatorUIComponent>())) {
            const SceneObject& indicator = found->Owner();
            if (!indicator.IsActiveInHierarchy()) {
                continue;
            }
            std::ranges::move(Testing::Player::FindTextFaults(indicator), std::back_inserter(faults));
            const Rect icon =
                Testing::Player::ScreenRectOf(indicator.GetComponentInChildren<UI::ContentImage>()->Owner());
            for (const Handle<Canvas::Text>& text : indicator.GetComponentsInChildren<Canvas::Text>()) {
                if (Testing::Player::ScreenInkOf(*text).Overlaps(icon)) {
                    faults.push_back(fmt::format("\"{0}\" lies on the icon", text->GetText()));
                }
            }
        }
        return faults;
    }

    // How many sparks fly from the veins' strokes now.
    static int SparksAtTheVeins() {
        int sparks = 0;
        for (const Handle<Component>& found : Scenes::FindComponents(TypeId<VFXInteractionController>())) {
            for (const Handle<VFXEffect>& effect : found->Owner().GetComponentsInChildren<VFXEffect>()) {
                sparks += effect->Owner().IsActiveInHierarchy() ? 1 : 0;
            }
        }
        return sparks;
    }

    static float PlayerHealth() { return World().Get<HealthParameter>(PlayerUnit()).Value; }

    // The texts of the loot indicators that are in flight.
    static std::vector<std::string> Flying() {
        std::vector<std::string> shown;
        for (const Handle<Component>& found :
             Scenes::FindComponents(TypeId<Client::LootPopup::UnitLootIndicatorUIComponent>())) {
            if (!found->Owner().IsActiveInHierarchy()) {
                continue;
            }
            const auto texts = found->Owner().GetComponentsInChildren<Canvas::Text>();
            if (texts.size() >= 2) {
                shown.push_back(texts[0]->GetText() + " " + texts[1]->GetText());
            }
        }
        return shown;
    }
};

// A use broken off by the stick changes nothing: the lever's handle springs back and the gate stays shut, and a stroke
// at the vein gives no ore. Each is used again, and is: the lever is thrown and the vein behind the crypt's gate is
// mined into the pockets with experience.
TEST_F(LootRoad, TheLeverAndTheVeinBehindItBrokenOffByTheStickGiveNothingAndAreUsedAgain) {
    StartInTheKeep();
    // The skeleton that keeps the crypt's gate would come for the player at the lever beside it, and the tutorial's
    // strike would cover it.
    Fell("skeleton");
    Ecs::World& world = World();

    // The lever by the keys: its handle is thrown when it is pulled.
    const Ecs::Entity lever = KeepLever();
    ASSERT_TRUE(world.Exists(lever));
    const Vector3 leverAt = world.Get<Ecs::LocalTransform>(lever).Position;
    WalkBefore(leverAt, 1.6f, 0.6f);
    ASSERT_NO_FATAL_FAILURE(SearchTheRemainsBefore("pull_lever"));
    Handle<Transform> handle;
    for (const Handle<Component>& found : Scenes::FindComponents(TypeId<StagedInteractionStepsController>())) {
        if (const Handle<SceneObject> grip = found->Owner().FindChild("Up/Lever/Handle")) {
            handle = &grip->GetTransform();
        }
    }
    ASSERT_TRUE(handle) << "the lever has no handle";
    const Quaternion before = handle->LocalRotation();
    const Ecs::Entity leverObject = world.Get<InteractableObjectReference>(lever).Value;
    const auto turnedFromRest = [&] { return std::abs(glm::dot(before, handle->LocalRotation()) - 1); };

    // A pull let go of: the handle, taken hold of, springs back to rest, and the gate stays shut.
    UseWhenOffered("pull_lever");
    ASSERT_NO_FATAL_FAILURE(BreakOffTheUse("pull_lever"));
    StepSeconds(2);
    EXPECT_EQ(world.Get<InteractableObjectStage>(leverObject).Stage, InteractionStage::First)
        << "a pull broken off threw the lever";
    EXPECT_LT(turnedFromRest(), 1e-4f) << "the handle of a pull broken off stays where it was gripped";

    UseWhenOffered("pull_lever");
    StepUntil([&] { return world.Get<InteractableObjectStage>(leverObject).Stage == InteractionStage::Disabled; }, 600);
    ASSERT_EQ(world.Get<InteractableObjectStage>(leverObject).Stage, InteractionStage::Disabled)
        << "the lever was not thrown after a pull broken off";
    StepSeconds(1);
    EXPECT_GT(turnedFromRest(), 0.001f) << "the lever's handle did not move";
    // Once thrown, the lever that stands down takes the place of the one that was pulled, its handle turned some 70
    // degrees from rest.
    Handle<SceneObject> thrown;
    for (const Handle<Component>& found : Scenes::FindComponents(TypeId<StagedInteractionStepsController>())) {
        if (const Handle<SceneObject> down = found->Owner().FindChild("Down")) {
            thrown = down;
        }
    }
    ASSERT_TRUE(thrown) << "the lever has no thrown stage";
    EXPECT_TRUE(thrown->IsActiveInHierarchy()) << "the thrown lever does not show";
    EXPECT_FALSE(handle->Owner().IsActiveInHierarchy()) << "the pulled lever still shows";
    const Handle<SceneObject> down = thrown->FindChild("Lever/Handle");
    ASSERT_TRUE(down);
    const float fromRest =
        2 * std::acos(std::min(1.0f, std::abs(glm::dot(before, down->GetTransform().LocalRotation()))));
    EXPECT_GT(fromRest, 1.0f) << "the thrown lever's handle stands up";

    // Through the opened gate to the crypt's vein. The crypt's two cultists see the player there and hex it from a few
    // metres once their hex's 3 to 6 s have passed, which breaks off a use too: they are felled first, and their
    // remains searched.
    Fell("cultist");
    const Ecs::Entity vein = MineOf("iron_vein");
    ASSERT_TRUE(world.Exists(vein));
    const Vector3 veinAt = world.Get<Ecs::LocalTransform>(vein).Position;
    Walk(veinAt.x < PlayerPosition().x ? Input::Key::A : Input::Key::D,
         [&] { return std::abs(PlayerPosition().x - veinAt.x) < 0.4f; });
    WalkBefore(veinAt, 1.4f, 0.5f);
    ASSERT_NO_FATAL_FAILURE(SearchTheRemainsBefore("mine_ore"));
    const Ecs::Entity veinObject = world.Get<InteractableObjectReference>(vein).Value;
    const int experience = ClassExperience();
    const int owned = OwnedItems();
    const float health = PlayerHealth();

    // A stroke broken off gives nothing, and the vein is offered still.
    UseWhenOffered("mine_ore");
    ASSERT_NO_FATAL_FAILURE(BreakOffTheUse("mine_ore"));
    StepSeconds(2);
    EXPECT_EQ(world.Get<InteractableObjectStage>(veinObject).Stage, InteractionStage::First)
        << "a use broken off spent the vein";
    EXPECT_EQ(OwnedItems(), owned) << "a use broken off gave ore";
    EXPECT_EQ(ClassExperience(), experience) << "a use broken off gave experience";
    EXPECT_TRUE(Flying().empty()) << "a use broken off floated something up";

    // Used again, it is mined: three strokes of the pick, and its ore goes into the pockets.
    std::vector<std::string> seen;
    int sparks = 0;
    UseWhenOffered("mine_ore");
    StepUntil(
        [&] {
            sparks = std::max(sparks, SparksAtTheVeins());
            for (const std::string& text : Flying()) {
                seen.push_back(text);
            }
            return !seen.empty();
        },
        900);
    EXPECT_GT(sparks, 0) << "no stroke at the vein struck a spark";
    ASSERT_FALSE(seen.empty()) << "nothing mined floated up";
    EXPECT_EQ(FlyingOutsideAGroupOfTheirOwn(), 0) << "an indicator in flight has no scope of its own under the HUD's";
    EXPECT_EQ(FlyingFaults(), std::vector<std::string>{});
    LookAtBothSizes("loot_mined_ore");
    EXPECT_EQ(seen.front().front(), '+') << seen.front();
    EXPECT_NE(seen.front().find('('), std::string::npos) << seen.front();
    EXPECT_GT(ClassExperience(), experience) << "mining gave the class no experience";
    EXPECT_EQ(PlayerHealth(), health) << "something struck the player at the vein";
    EXPECT_TRUE(Store()->Get<Model::LootPopupState>()->LootMessageQueue.empty());

    // The vein is spent: it is offered no more and its ore has sunk away.
    StepUntil([&] { return world.Get<InteractableObjectStage>(veinObject).Stage == InteractionStage::Disabled; }, 300);
    EXPECT_EQ(world.Get<InteractableObjectStage>(veinObject).Stage, InteractionStage::Disabled);
    StepSeconds(2);
    EXPECT_TRUE(Flying().empty()) << "an indicator is still in flight";
    EXPECT_GT(OwnedItems(), owned) << "the vein gave no ore";
}

// What a box of the location holds, slot by slot, empty slots left out.
std::vector<State::Item> BoxItems(int container) {
    std::vector<State::Item> items;
    if (const State::ContainerState* box =
            App::Road::Find<Model::LocationStateProvider>()->State->Containers.Find(container)) {
        for (const State::Slot& slot : box->Items) {
            if (slot) {
                items.push_back(*slot);
            }
        }
    }
    return items;
}

// The name of an item the supply chest draws.
std::string NameOf(Core::ItemId id) {
    for (const std::string_view name : {"bone", "herb", "hide", "health_potion", "iron_ore"}) {
        if (Core::IdOf<Core::ItemId>(name) == id) {
            return std::string(name);
        }
    }
    return fmt::format("{0}", id.Value);
}

std::vector<std::string> NamesOf(const std::vector<State::Item>& items) {
    std::vector<std::string> names;
    names.reserve(items.size());
    for (const State::Item& item : items) {
        names.push_back(fmt::format("{0} x{1}", NameOf(item.Id), item.Count));
    }
    return names;
}

// The wardens' supply chest in the keep's courtyard opens on its 30 slots. One stack is taken by a double tap, and the
// rest closes up from slot 0 when sorted. Closed by its cross and opened again, it holds what it held in the order it
// was left in, rolled once; the next press turns the order round, as the screen remembers, and the one after turns it
// back. Take all empties it into the pockets and closes it.
TEST_F(LootRoad, TheCourtyardsChestIsSortedBothWaysAndReopensOnWhatItHeld) {
    StartInTheKeep();
    // The courtyard's two skeletons would come for the player at the chest, and the tutorial's strike would cover it.
    Fell("skeleton");
    const Ecs::Entity chest = MineOf("supply_chest");
    ASSERT_TRUE(World().Exists(chest)) << "the courtyard has no supply chest";
    const Vector3 chestAt = World().Get<Ecs::LocalTransform>(chest).Position;
    WalkBefore(chestAt, 1.4f, 0.5f);
    ASSERT_NO_FATAL_FAILURE(SearchTheRemainsBefore("use"));

    const auto openTheChest = [] {
        UseWhenOffered("use");
        StepUntil([] { return ActiveScreen() == Rules::ScreenType::BoxContainer; }, 300);
        StepFrames(5);
    };
    openTheChest();
    ASSERT_EQ(ActiveScreen(), Rules::ScreenType::BoxContainer) << "the chest opens no box";
    const int box = Store()->Get<Model::InteractableObjectSelectionState>()->InteractableObjectId;
    const auto screen = Scenes::FindComponent<Client::ContainerScreens::BoxContainerRootUIComponent>();
    ASSERT_TRUE(screen);
    SceneObject& panel = *screen->Owner().FindChild("View/Panel");
    SceneObject& slots = *panel.FindChild("Slots");
    ASSERT_TRUE(panel.IsActiveInHierarchy());
    EXPECT_EQ(slots.ChildCount(), Client::ContainerScreens::LocationContainerRootUIComponent::VisibleSlotsCount);
    const std::vector<State::Item> rolled = BoxItems(box);
    ASSERT_GE(rolled.size(), 3u) << "the supply chest rolled too little to sort";
    LookAtBothSizes("loot_road_supply_chest");

    // Its first stack goes to the pockets by a double tap; the slot it leaves stays empty until the box is sorted.
    const std::uint32_t carried = Carried(NameOf(rolled.front().Id));
    Testing::Player::Tap(*slots.Children().front());
    Testing::Player::Tap(*slots.Children().front());
    StepFrames(10);
    EXPECT_EQ(Carried(NameOf(rolled.front().Id)), carried + rolled.front().Count)
        << "a double tap took nothing from the box";
    const std::vector<State::Item> left(rolled.begin() + 1, rolled.end());
    ASSERT_EQ(NamesOf(BoxItems(box)), NamesOf(left));

    // The first press packs the items from slot 0; the box is closed by the cross in its corner before the second.
    SceneObject& sort = *panel.FindChild("Bar/Sort");
    Testing::Player::Tap(sort);
    StepFrames(5);
    const std::vector<State::Item> sorted = BoxItems(box);
    ASSERT_EQ(sorted.size(), left.size());
    const auto* const firstSlot = Find<Model::LocationStateProvider>()->State->Containers.Find(box);
    ASSERT_TRUE(firstSlot && !firstSlot->Items.empty() && firstSlot->Items.front().has_value())
        << "sorted, the items did not close up from slot 0";
    Testing::Player::Tap(*panel.FindChild("Close"));
    StepFrames(5);
    ASSERT_EQ(ActiveScreen(), Rules::ScreenType::None) << "the cross did not close the box";
    StepSeconds(1);

    // Offered again, for what is left in it, it opens on that in the order it was left; the next press turns the order
    // round, and the one after turns it back.
    openTheChest();
    ASSERT_EQ(ActiveScreen(), Rules::ScreenType::BoxContainer) << "the opened chest does not open again";
    EXPECT_EQ(NamesOf(BoxItems(box)), NamesOf(sorted)) << "opened again, the box was rolled again or lost its order";
    Testing::Player::Tap(sort);
    StepFrames(5);
    std::vector<State::Item> reversed = sorted;
    std::ranges::reverse(reversed);
    EXPECT_EQ(NamesOf(BoxItems(box)), NamesOf(reversed)) << "the press after reopening did not turn the order round";
    LookAtBothSizes("loot_road_supply_chest_sorted");
    Testing::Player::Tap(sort);
    StepFrames(5);
    EXPECT_EQ(NamesOf(BoxItems(box)), NamesOf(sorted)) << "the next press did not turn the order back";

    // Take all tops up the stacks that the pockets hold first, then takes the rest.
    const int owned = OwnedItems();
    for (int tap = 0; tap < 3 && ActiveScreen() == Rules::ScreenType::BoxContainer; ++tap) {
        Testing::Player::Tap(*panel.FindChild("Bar/TakeAll"));
        StepFrames(5);
    }
    EXPECT_EQ(ActiveScreen(), Rules::ScreenType::None) << "the emptied box stayed open";
    EXPECT_TRUE(BoxItems(box).empty()) << "take all left something in the box";
    EXPECT_GT(OwnedItems(), owned) << "take all gave nothing";

    // Emptied, it takes nothing back: it is spent, and the player standing by it is offered it no more.
    StepSeconds(1);
    const auto target = Store()->Get<InteractionTargetState>();
    EXPECT_FALSE(target && target->HasTarget && target->InteractionId == Core::IdOf<Core::InteractionId>("use"))
        << "the emptied box is still offered";
    EXPECT_FALSE(World().Get<IsActive>(World().Get<InteractableObjectReference>(chest).Value).Value)
        << "the emptied box can still be used";
    LookAtBothSizes("loot_road_supply_chest_spent");
}

// How far a rotation turns from another, in degrees.
float DegreesBetween(const Quaternion& from, const Quaternion& to) {
    return glm::degrees(2 * std::acos(std::min(1.0f, std::abs(glm::dot(from, to)))));
}

// By the path of the Whispering Pines a young pine is felled for its wood. It shudders at each of the three strokes of
// the axe and stands again between them; once it gives, its standing figure makes way for the stump and the trunk cut
// from it, which turns some 85 degrees over across the line from the woodcutter, bounces and lies there, while its
// wood goes into the pockets.
TEST_F(LootRoad, TheYoungPineOfThePinesShuddersAtEachStrokeAndFallsWhenFelled) {
    StartInTheKeep();
    CompleteTheTutorial();
    ASSERT_NO_FATAL_FAILURE(GoTo(Core::IdOf<Core::LocationId>("whispering_pines"), "whispering_pines"));
    // The pines' task is told a second after they are seen, and read; the skeleton of the shrine, which would break
    // off a stroke, is felled first.
    const auto taskTold = [] {
        return std::ranges::any_of(Store()->Get<Model::ActiveTutorialStepsState>()->ActiveSteps,
                                   [](const Model::ActiveStep& active) {
                                       return active.Id == Core::IdOf<Core::TutorialStepId>("pines_goal");
                                   });
    };
    StepUntil(taskTold, 300);
    TapAwayTheTutorialStep("pines_goal");
    Fell("skeleton");
    Ecs::World& world = World();
    const Ecs::Entity pine = MineOf("felling_pine");
    ASSERT_TRUE(world.Exists(pine)) << "the pines have no pine to fell";
    const Vector3 pineAt = world.Get<Ecs::LocalTransform>(pine).Position;
    const Handle<TreeAnimation> tree = Scenes::FindComponent<TreeAnimation>();
    ASSERT_TRUE(tree) << "the pine does not fall";
    const Handle<SceneObject> combined = tree->Owner().FindChild("Model/Combined");
    const Handle<SceneObject> root = tree->Owner().FindChild("Model/Root");
    const Handle<SceneObject> trunk = tree->Owner().FindChild("Model/Root/Trunk");
    ASSERT_TRUE(combined && root && trunk);
    EXPECT_TRUE(combined->IsActiveInHierarchy()) << "the pine does not stand whole";
    EXPECT_FALSE(root->IsActiveInHierarchy()) << "the stump shows under the standing pine";
    const Quaternion standing = combined->GetTransform().LocalRotation();
    const Quaternion uncut = trunk->GetTransform().Rotation();

    // From the path, to the pine's south-west, where the stick leaves the player facing it.
    ASSERT_TRUE(WalkTo(pineAt + Vector3(-0.9f, 0, -0.9f), 8)) << "the player did not get to the pine";
    LookAtBothSizes("loot_road_young_pine");
    const Vector3 woodcutter = PlayerPosition();
    const std::uint32_t wood = Carried("wood");
    UseWhenOffered("mine_ore");
    int shudders = 0;
    bool shaken = false;
    float most = 0;
    int chips = 0;
    StepUntil(
        [&] {
            chips = std::max(chips, SparksAtTheVeins());
            const float turned = DegreesBetween(standing, combined->GetTransform().LocalRotation());
            most = std::max(most, turned);
            if (turned > 1 && !shaken) {
                ++shudders;
            }
            shaken = turned > 1;
            return !combined->IsActiveInHierarchy();
        },
        900);
    EXPECT_GT(chips, 0) << "no stroke at the pine sent chips flying";
    EXPECT_EQ(shudders, 3) << "the pine does not shudder once a stroke";
    EXPECT_NEAR(most, 4, 0.5f) << "a stroke shakes the pine by its blueprint's amount";
    ASSERT_FALSE(combined->IsActiveInHierarchy()) << "the felled pine still stands";
    EXPECT_TRUE(root->IsActiveInHierarchy()) << "no stump is left";
    StepSeconds(1);
    LookAtBothSizes("loot_road_young_pine_falling");
    StepSeconds(3);
    const float over = DegreesBetween(uncut, trunk->GetTransform().Rotation());
    EXPECT_NEAR(over, 85, 6) << "the trunk does not lie felled";
    // It falls across the line from the woodcutter: its top lies to one side of that line, not along it.
    const Vector3 top = trunk->GetTransform().Up();
    Vector3 toWoodcutter = woodcutter - root->GetTransform().Position();
    toWoodcutter.y = 0;
    EXPECT_LT(std::abs(glm::dot(glm::normalize(Vector3(top.x, 0, top.z)), glm::normalize(toWoodcutter))), 0.2f)
        << "the trunk falls along the line from the woodcutter";
    const Quaternion lying = trunk->GetTransform().Rotation();
    StepSeconds(1);
    // Within what the angle of two near rotations can be told in floats.
    EXPECT_LT(DegreesBetween(lying, trunk->GetTransform().Rotation()), 0.5f) << "the felled trunk does not lie still";
    EXPECT_EQ(Carried("wood"), wood + 2) << "the felled pine gave no wood";
    LookAtBothSizes("loot_road_young_pine_felled");
}

} // namespace
} // namespace Orvane::Battle
