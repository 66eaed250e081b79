#include "app/camp_tutorials_road.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "battle/client/interaction/interaction_providers.h"
#include "battle/client/interaction/player_interaction.h"
#include "client/battle_hud/hud_root.h"
#include "client/container_screens/equipment_container_root.h"
#include "client/crafting/player_craft_lists.h"
#include "client/crafting/player_craft_screen.h"
#include "client/crafting/stations/craft_screen.h"
#include "client/crafting/stations/equipment_providers.h"
#include "client/crafting/stations/repair_screen.h"
#include "client/item_leveling/item_level_upgrade_screen.h"
#include "client/item_leveling/typed_item_pickers.h"
#include "client/item_widgets/battle_item_widgets.h"
#include "client/minimap/active_minimap_icons_state.h"
#include "client/minimap/minimap_icon_references.h"
#include "client/npc/npc_spawning.h"
#include "client/npc_dialogue/dialogue_screen.h"
#include "client/quests/quest_in_world_icons.h"
#include "client/quests/quest_minimap_icons.h"
#include "client/quests/quest_target_compass.h"
#include "client/quests/quest_target_controller.h"
#include "client/quests/quest_target_validation_provider.h"
#include "client/tutorial/tutorial_interaction_area_provider.h"
#include "core/ids/id_of_name.h"
#include "core/store/store.h"
#include "model/crafting/equipment_craft_recipe_state.h"
#include "model/crafting/free_craft_state.h"
#include "model/crafting/player_craft_state.h"
#include "model/item_upgrades/item_level_upgrade_state.h"
#include "model/npcs/spawned_npcs_state.h"
#include "model/screens/notification_state.h"
#include "model/tutorial/active_tutorial_steps_state.h"
#include "platform/base/exception.h"
#include "platform/base/math/rect.h"
#include "platform/canvas/text.h"
#include "platform/render/screen.h"
#include "platform/scene/component_search.h"
#include "rules/containers/player_items_interface.h"
#include "rules/items/player_containers.h"
#include "state/classes/player_class_state.h"
#include "state/containers/container_updates.h"
#include "state/equipment/equipments_state.h"
#include "state/inventory/preset_slot.h"
#include "state/tutorial/tutorial_state.h"
#include "support/canvas/player.h"
#include "support/player_items/test_player.h"
#include "ui/layout/figure_keep_out.h"

namespace Orvane::App {
namespace {

using Rules::ScreenType;
using Testing::Player::Tap;

Vector3 PlaceOf(int id) {
    for (const Handle<Component>& found : Scenes::FindComponents(TypeId<Client::Crafting::EquipmentGroup>())) {
        if (static_cast<const Client::Crafting::EquipmentGroup&>(*found).GetId() == id) {
            return found->GetTransform().Position();
        }
    }
    throw Exception(fmt::format("The camp has no station {0}", id));
}

SceneObject& GroupOf(int id) {
    for (const Handle<Component>& found : Scenes::FindComponents(TypeId<Client::Crafting::EquipmentGroup>())) {
        if (static_cast<const Client::Crafting::EquipmentGroup&>(*found).GetId() == id) {
            return found->Owner();
        }
    }
    throw Exception(fmt::format("The camp has no station {0}", id));
}

Ecs::Entity EntityOf(int id) {
    for (const Handle<Component>& found : Scenes::FindComponents(TypeId<Client::Crafting::EquipmentGroup>())) {
        if (static_cast<const Client::Crafting::EquipmentGroup&>(*found).GetId() == id) {
            return static_cast<GroupComponent&>(*found).Cast<Battle::InteractableObjectEntity>()->Entity;
        }
    }
    throw Exception(fmt::format("The camp has no station {0}", id));
}

const State::EquipmentState& Station(int id) {
    return Road::Store()->Get<State::EquipmentsState>()->Equipments.At(id);
}

void SetPlayerAt(const Vector3& point) {
    Road::PutThePlayerAt(point);
    Road::StepSeconds(0.5);
}

void TapTheInteractButton() {
    const auto interact = Scenes::FindComponent<Client::ItemWidgets::InteractionUIComponent>();
    ASSERT_TRUE(interact) << "there is no interact button";
    Tap(*interact->Owner().FindChild("View/Press"));
}

// Whether a visible text begins so.
bool Shows(std::string_view start) {
    return static_cast<bool>(Testing::Player::FindTextBeginning(start));
}

bool IsFree() {
    const std::vector<ScreenType>& free = Road::Store()->Get<Model::FreeCraftRecipesState>()->ScreenTypes;
    return std::ranges::find(free, ScreenType::NpcItemLevelUpgrade) != free.end();
}

Core::RecipeId Recipe(std::string_view name) {
    return Core::IdOf<Core::RecipeId>(name);
}

Core::RecipeId BenchRecipe() {
    return Road::Store()->Get<Model::EquipmentCraftRecipeState>()->SelectedRecipe;
}

// What the crafting lock says of a recipe other than the bench quest's.
constexpr std::string_view KeptToTheIngot = "The elder asked for an ingot: smelt the iron first.";

// From the side menu, the player's own crafting: open on the ingot of the bench's quest, and kept to it, with the
// lock's reason, when another of its recipes is tapped.
void ExpectTheOwnCraftingKeptToTheIngot() {
    const auto hud = Road::CurrentBattle()->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>();
    ASSERT_TRUE(hud);
    Tap(*hud->Owner().FindChild("Root/Buttons/SideMenu"));
    Road::StepFrames(10);
    Testing::Player::TapText("Crafting");
    Road::StepFrames(5);
    ASSERT_EQ(Road::ActiveScreen(), ScreenType::PlayerCraft);
    const auto selected = [] { return Road::Store()->Get<Model::PlayerCraftState>()->SelectedRecipeId; };
    EXPECT_EQ(selected(), Recipe("smelt_iron")) << "the player's own crafting does not open on the quest's ingot";
    const auto cells = Road::In<Client::Crafting::PlayerCraftRootUIComponent>("View/Recipes/List/Tiers")
                           .GetComponentsInChildren<Client::Crafting::PlayerCraftRecipeUIComponent>();
    const auto other = std::ranges::find_if(cells, [](const auto& cell) {
        return cell->CurrentRecipe() != Recipe("smelt_iron") && cell->Owner().IsActiveInHierarchy();
    });
    ASSERT_NE(other, cells.end()) << "the player's own crafting shows no other recipe";
    Tap((*other)->Owner());
    Road::StepFrames(3);
    EXPECT_EQ(selected(), Recipe("smelt_iron")) << "another recipe is chosen while the bench's quest runs";
    EXPECT_TRUE(Testing::Player::FindText(KeptToTheIngot)) << "the refused recipe does not say why";
    Testing::Player::HitKey(Input::Key::Escape);
    Road::StepFrames(3);
    ASSERT_EQ(Road::ActiveScreen(), ScreenType::None);
}

// The draughts that the smith gives each start class for its raised blade.
std::pair<std::string_view, std::uint32_t> OwnDraughts() {
    const Core::ClassId current = Road::Store()->Get<State::PlayerClassState>()->CurrentClassId;
    // The ids that the content fixes.
    if (current == Core::ClassId(2080527170)) {
        return {"swiftness_potion", 2};
    }
    if (current == Core::ClassId(-649885286)) {
        return {"health_potion", 3};
    }
    return {"ward_potion", 2};
}

// A tap on what the overlay frames, where the player sees it: through the overlay's hole, or on the overlay itself
// when the step takes the tap.
void TapTheFramed(SceneObject& target) {
    Road::StepSeconds(0.3);
    const Rect area = Testing::Player::ScreenRectOf(target);
    Tap(Vector2(area.X + area.Width / 2, area.Y + area.Height / 2));
    Road::StepFrames(3);
}

} // namespace

bool CampTutorials::IsActive(std::string_view step) {
    for (const Model::ActiveStep& active : Road::Store()->Get<Model::ActiveTutorialStepsState>()->ActiveSteps) {
        if (active.Id == Core::IdOf<Core::TutorialStepId>(step)) {
            return true;
        }
    }
    return false;
}

bool CampTutorials::Viewed(std::string_view tutorial) {
    return State::IsTutorialViewed(*Road::Store()->Get<State::TutorialState>(), std::string(tutorial));
}

Core::QuestId CampTutorials::ActiveQuest() {
    return Road::Store()->Get<State::TutorialState>()->ActiveQuestId;
}

void CampTutorials::ReadTheDialogueToItsEnd() {
    Road::StepUntil([] { return Road::ActiveScreen() == ScreenType::NpcDialogue; }, 600);
    // What the quest before gave lies over the dialogue that the next one opens.
    Road::PutAwayTheReceivedItems();
    const auto pages = Scenes::FindComponent<Client::NpcDialogue::DialogueAnimationUIComponent>();
    ASSERT_TRUE(pages) << "no dialogue is open";
    for (int turn = 0; turn < 10 && pages && Road::ActiveScreen() == ScreenType::NpcDialogue; ++turn) {
        Road::StepSeconds(8);
        Tap(*pages->Owner().FindChild("Swap/Return/Panel/Next"));
        Road::StepSeconds(1.1);
    }
    EXPECT_EQ(Road::ActiveScreen(), ScreenType::None) << "the dialogue does not close";
}

void CampTutorials::Use(int station, const Vector3& side) {
    SetPlayerAt(PlaceOf(station) + side * 1.5f);
    TapTheInteractButton();
    Road::StepSeconds(1.2);
}

bool CampTutorials::Refuses(int station, const Vector3& side) {
    const Vector3 stood = Road::PlayerPosition();
    SetPlayerAt(PlaceOf(station) + side * 1.5f);
    const bool targeted = Road::World().Get<Battle::InteractTarget>(Road::PlayerUnit()).Value == EntityOf(station);
    // With nothing else in reach the interact button is not shown at all.
    const auto interact = Scenes::FindComponent<Client::ItemWidgets::InteractionUIComponent>();
    if (interact && interact->Owner().FindChild("View/Press")->IsActiveInHierarchy()) {
        TapTheInteractButton();
        Road::StepSeconds(1.2);
    }
    const ScreenType screen = Road::ActiveScreen();
    const bool opened = screen == ScreenType::EquipmentRepair || screen == ScreenType::EquipmentCraft ||
                        screen == ScreenType::EquipmentContainer;
    Road::LeaveTheDialogue();
    SetPlayerAt(stood);
    return !targeted && !opened;
}

void CampTutorials::ExpectPointedAt(int station) {
    Road::StepSeconds(0.5);
    const SceneObject& battle = Road::CurrentBattle()->Owner();
    const auto targets = battle.GetComponentInChildren<Client::Quests::QuestTargetValidationProvider>();
    ASSERT_TRUE(targets && targets->ClosestQuestTarget()) << "the quest points at no station";
    const Vector3 place = Flatten(PlaceOf(station));
    EXPECT_LT(glm::distance(Flatten(targets->ClosestQuestTarget()->Position()), place), 0.5f)
        << "the quest points elsewhere than at station " << station;
    const auto controller = battle.GetComponentInChildren<Client::Quests::QuestTargetController>();
    ASSERT_TRUE(controller && controller->Compass()) << "the player has no quest compass";
    const float distance = glm::distance(Flatten(Road::PlayerPosition()), place);
    EXPECT_EQ(controller->Compass()->IsShown(), distance >= controller->DistanceThreshold())
        << "the compass is wrong " << distance << " m from station " << station;
    // As the elder and the old stone are, the station is marked on the minimap and by the quest's mark over it.
    const auto questIcon = Core::IdOf<Core::MinimapIconId>("quest");
    const auto onTheMinimap = [&] {
        for (const auto& [at, icon] : Road::Store()->Get<Client::Minimap::ActiveMinimapIconsState>()->Icons) {
            if (at && icon.IconId == questIcon && !icon.IsHidden &&
                glm::distance(Flatten(at->Position()), place) < 0.5f) {
                return true;
            }
        }
        return false;
    };
    const auto marked = [&] {
        for (const auto& mark : GroupOf(station).GetComponentsInChildren<Client::Quests::InWorldQuestIconProvider>()) {
            const Handle<SceneObject> shape = mark->Owner().FindChild("Mark");
            if (shape && shape->IsActiveInHierarchy()) {
                return true;
            }
        }
        return false;
    };
    for (int frame = 0; frame < 60 && !(onTheMinimap() && marked()); ++frame) {
        Road::StepFrame();
    }
    EXPECT_TRUE(onTheMinimap()) << "station " << station << " has no quest icon on the minimap";
    EXPECT_TRUE(marked()) << "no quest mark stands over station " << station;
    // The mark reads as the station's: on the screen it lies on none of the camp's folk, at 16:9 and 20:9.
    const Vector2 size{Render::Screen::Size()};
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        Road::StepFrames(3);
        for (const auto& mark : GroupOf(station).GetComponentsInChildren<Client::Quests::InWorldQuestIconProvider>()) {
            const Rect shown = mark->ShownBox();
            if (shown.Height <= 0) {
                continue;
            }
            for (const Handle<Component>& npc : Scenes::FindComponents(TypeId<Client::Npc::NpcGroup>())) {
                const Handle<UI::FigureKeepOut> figure = npc->Owner().GetComponent<UI::FigureKeepOut>();
                EXPECT_FALSE(figure && shown.Overlaps(figure->StandingOnScreen()))
                    << "the mark over station " << station << " lies on the figure standing at x "
                    << npc->GetTransform().Position().x << ", at " << width << ": the mark from " << shown.Y << " to "
                    << shown.Max().y << ", the figure from " << figure->StandingOnScreen().Y << " to "
                    << figure->StandingOnScreen().Max().y;
            }
        }
    }
    Render::Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
    Road::StepFrames(3);
}

void CampTutorials::MendTheChest(const std::string& pictures) {
    ASSERT_EQ(ActiveQuest(), Core::IdOf<Core::QuestId>("mend_the_chest"));
    ASSERT_FALSE(Station(Chest).IsRepaired);
    // The trader asks for the chest as soon as the view is free, unless the player has read it already.
    for (int frame = 0; frame < 120 && Road::ActiveScreen() != ScreenType::NpcDialogue; ++frame) {
        Road::StepFrame();
    }
    if (Road::ActiveScreen() == ScreenType::NpcDialogue) {
        ReadTheDialogueToItsEnd();
    }
    // The quest's compass leads to the broken chest, and hides beside it.
    ExpectPointedAt(Chest);
    Road::LookAtTheTipAtBothSizes(pictures + "_chest_pointed_out");
    EXPECT_TRUE(Refuses(Workbench, Vector3(-1, 0, 0))) << "the workbench answers before the chest is mended";

    // What a player brings from the keep: herbs, which the chest holds too, so that its button first tops them up.
    {
        const Ref<State::IStoreContainerUpdateContext> pockets =
            Rules::GetPocketsContainer(*Road::Find<Rules::IPlayerItems>());
        ASSERT_EQ(State::AddItem(*pockets, Testing::ItemOf("herb", 2), true), 0u);
        pockets->Dispatch();
    }
    Use(Chest, Vector3(0, 0, -1));
    ASSERT_EQ(Road::ActiveScreen(), ScreenType::EquipmentRepair);
    EXPECT_FALSE(IsActive("chest_intro")) << "the chest's tutorial began before the chest was mended";
    Tap(Road::In<Client::Crafting::EquipmentRepairRootUIComponent>("View/Panel/Repair"));
    Road::StepSeconds(0.5);
    ASSERT_TRUE(Station(Chest).IsRepaired);
    EXPECT_EQ(ActiveQuest(), Core::IdOf<Core::QuestId>("mend_the_bench")) << "mending the chest did not count";

    // The mended chest opens by itself on its tutorial: what it is for, over the whole screen, then its take-all.
    Road::StepUntil([] { return Road::ActiveScreen() == ScreenType::EquipmentContainer; }, 120);
    Road::StepSeconds(0.5);
    ASSERT_TRUE(IsActive("chest_intro"));
    EXPECT_TRUE(Shows("Your chest at home keeps what you leave in it"));
    Road::LookAtTheTipAtBothSizes(pictures + "_chest_intro");
    using ChestScreen = Client::ContainerScreens::EquipmentContainerRootUIComponent;
    TapTheFramed(Road::In<ChestScreen>("View/Panel/Slots"));
    EXPECT_FALSE(IsActive("chest_intro")) << "a tap on the overlay does not go on";
    ASSERT_TRUE(IsActive("chest_take"));
    Road::StepSeconds(0.5);
    // The button first takes what matches, the herbs that the bag holds, and leaves the wood and ore: the step stays
    // on it until it has taken them too.
    EXPECT_TRUE(Shows("The workbench wants its wood and ore: move them from the chest into your bag."));
    const auto label = [] {
        return Road::In<ChestScreen>("View/Panel/Bar/TakeAll/Label").GetComponent<Canvas::Text>()->GetText();
    };
    EXPECT_EQ(label(), "Take matching");
    Road::LookAtTheTipAtBothSizes(pictures + "_chest_take");
    TapTheFramed(Road::In<ChestScreen>("View/Panel/Bar/TakeAll"));
    Road::StepSeconds(0.5);
    EXPECT_TRUE(IsActive("chest_take")) << "the step ended with the wood and ore still in the chest";
    EXPECT_EQ(label(), "Take all");
    TapTheFramed(Road::In<ChestScreen>("View/Panel/Bar/TakeAll"));
    EXPECT_FALSE(IsActive("chest_take"));
    EXPECT_TRUE(Viewed("repaired_home_chest")) << "the chest's tutorial is not stored as seen";
    EXPECT_FALSE(Station(Chest).Container.Items.empty() || Station(Chest).Container.Items[0])
        << "the take-all did not empty the chest";

    // Closed, the trader's thanks follow, and send the emptied chest's wood and ore on to the workbench.
    Testing::Player::HitKey(Input::Key::Escape);
    Road::StepUntil([] { return Road::ActiveScreen() == ScreenType::NpcDialogue; }, 300);
    Road::StepSeconds(6);
    EXPECT_TRUE(Shows("Good as new! Now take that wood and ore to the workbench beside it"))
        << "the trader's thanks do not send the emptied chest's wood and ore on";
    ReadTheDialogueToItsEnd();
}

void CampTutorials::StartTheBenchsOrder(const std::string& pictures) {
    // Sent on by the trader's thanks, the player is led to the broken bench, which the chest's wood and ore mend.
    ExpectPointedAt(Workbench);
    ASSERT_EQ(ActiveQuest(), Core::IdOf<Core::QuestId>("mend_the_bench"));
    Road::LookAtBothSizes(pictures + "_bench_pointed_out");
    Use(Workbench, Vector3(-1, 0, 0));
    ASSERT_EQ(Road::ActiveScreen(), ScreenType::EquipmentRepair);
    Tap(Road::In<Client::Crafting::EquipmentRepairRootUIComponent>("View/Panel/Repair"));
    Road::StepFrames(3);
    ASSERT_TRUE(Station(Workbench).IsRepaired) << "the chest's wood did not mend the bench";
    EXPECT_EQ(ActiveQuest(), Core::IdOf<Core::QuestId>("work_the_bench")) << "mending the bench did not count";
    // Mended, the bench makes the ingot that the next quest asks for, and that quest's compass points at it.
    CampTutorials::BackToTheWorld();
    ASSERT_NO_FATAL_FAILURE(ExpectTheOwnCraftingKeptToTheIngot());
    ExpectPointedAt(Workbench);
    EXPECT_FALSE(IsActive("craft_start")) << "the repair screen began the bench's tutorial";

    Use(Workbench, Vector3(-1, 0, 0));
    ASSERT_EQ(Road::ActiveScreen(), ScreenType::EquipmentCraft);
    Road::StepSeconds(0.5);
    ASSERT_TRUE(IsActive("craft_start"));
    EXPECT_TRUE(Shows("The workbench works on while you are away."));
    Road::LookAtTheTipAtBothSizes(pictures + "_craft_start");
    using Craft = Client::Crafting::EquipmentCraftRootUIComponent;
    TapTheFramed(Road::In<Craft>("View/Details/Craft/Button"));
    ASSERT_TRUE(Station(Workbench).EquipmentCraft) << "the framed button started no order";
    EXPECT_TRUE(Road::Store()->Get<State::TutorialState>()->CompletedSteps.Contains(
        State::TutorialStep::EquipmentCraftStarted));
    ASSERT_TRUE(IsActive("craft_speed_up"));
    Road::StepSeconds(0.5);
    Road::LookAtTheTipAtBothSizes(pictures + "_craft_speed_up");
}

void CampTutorials::WorkTheBench(const std::string& pictures) {
    ASSERT_NO_FATAL_FAILURE(StartTheBenchsOrder(pictures));
    using Craft = Client::Crafting::EquipmentCraftRootUIComponent;

    // The hurry is left alone: it ends by itself when the ingot would be ready anyway, which ends the tutorial.
    Road::StepSeconds(31);
    EXPECT_FALSE(IsActive("craft_speed_up")) << "the hurry stays after the order has finished";
    EXPECT_TRUE(Viewed("equipment_craft_tutorial"));
    // Until the ingot is collected the bench keeps to it: the bread is refused, and says why.
    Testing::Player::TapText("Bread");
    Road::StepFrames(3);
    EXPECT_EQ(BenchRecipe(), Recipe("smelt_iron")) << "the bench lets the bread be chosen before the ingot is made";
    EXPECT_TRUE(Testing::Player::FindText(KeptToTheIngot)) << "the bench does not say why the bread is refused";
    Tap(Road::In<Craft>("View/Details/Progress/Collect"));
    Road::StepSeconds(1);
    EXPECT_EQ(ActiveQuest(), Core::IdOf<Core::QuestId>("raise_your_blade")) << "the smelted ingot did not count";
    Road::Store()->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = Rules::NotificationType::None});
    Road::StepFrames(2);
    // The elder praises the ingot as its quest completes, and sends the player to the smith: his word waits until the
    // bench's screen is closed.
    EXPECT_EQ(Road::ActiveScreen(), ScreenType::EquipmentCraft) << "the elder's word covers the bench";
    Testing::Player::HitKey(Input::Key::Escape);
    for (int frame = 0; frame < 300 && Road::ActiveScreen() != ScreenType::NpcDialogue; ++frame) {
        Road::StepFrame();
    }
    ASSERT_EQ(Road::ActiveScreen(), ScreenType::NpcDialogue) << "the elder says nothing of the first ingot";
    Road::StepSeconds(6);
    EXPECT_TRUE(Shows("Your first ingot, and a good one.")) << "the elder does not praise the ingot";
    Road::LookAtBothSizes(pictures + "_elder_praises_the_ingot");
    ReadTheDialogueToItsEnd();
    BackToTheWorld();
    EXPECT_EQ(Road::ActiveScreen(), ScreenType::None);

    // Opened again, the started order only ends the free recipe, and the bread may be chosen now.
    Use(Workbench, Vector3(-1, 0, 0));
    EXPECT_FALSE(IsActive("craft_start"));
    Testing::Player::TapText("Bread");
    Road::StepFrames(3);
    EXPECT_EQ(BenchRecipe(), Recipe("bake_bread")) << "the bench keeps to the ingot after its quest";
    Testing::Player::HitKey(Input::Key::Escape);
    Road::StepFrames(3);
}

void CampTutorials::RaiseTheBlade(const std::string& pictures) {
    ASSERT_EQ(ActiveQuest(), Core::IdOf<Core::QuestId>("raise_your_blade"));
    const Model::NpcPlacementState& smith =
        Road::Store()->Get<Model::SpawnedNpcsState>()->Npcs.At(Core::IdOf<Core::NpcId>("camp_smith"));
    // The quest rings the smith's anvil on the minimap, a few steps from where he stands.
    Road::StepSeconds(0.5);
    const auto marks = Scenes::FindComponent<Client::Quests::QuestMiniMapIconsController>();
    ASSERT_TRUE(marks) << "the camp has no quest marks on its minimap";
    Handle<Client::Minimap::MinimapFakeQuestIconReference> ring;
    for (const auto& fake : marks->Owner().GetComponentsInChildren<Client::Minimap::MinimapFakeQuestIconReference>()) {
        if (fake->GetConfig().IconId == Core::IdOf<Core::MinimapIconId>("quest_zone") && !fake->GetConfig().IsHidden) {
            ring = fake;
        }
    }
    ASSERT_TRUE(ring) << "the anvil's quest has no mark on the minimap";
    EXPECT_LT(glm::distance(Flatten(ring->GetTransform().Position()), Flatten(smith.Position)), 3.0f)
        << "the minimap's ring is not at the smith's anvil";
    SetPlayerAt(smith.Position - Vector3(0, 0, 1.5f));
    TapTheInteractButton();
    Road::StepUntil([] { return Road::ActiveScreen() == ScreenType::NpcDialogue; }, 300);
    Road::StepSeconds(1);
    // A first talk greets the newcomer page by page; the answers, and the tutorial's first step, come on the last.
    const auto pages = Scenes::FindComponent<Client::NpcDialogue::DialogueAnimationUIComponent>();
    ASSERT_TRUE(pages) << "the smith's dialogue shows no pages";
    for (int page = 0; page < 6 && pages && !Shows("Brann raises the level"); ++page) {
        Road::StepSeconds(1.6);
        pages->OnNextClick();
        Road::StepSeconds(1);
    }
    ASSERT_TRUE(IsActive("level_open"));
    EXPECT_TRUE(Shows("Brann raises the level of weapons and armour. Ask him to."));
    Road::LookAtTheTipAtBothSizes(pictures + "_level_open");
    Testing::Player::TapText("Raise gear");
    Road::StepSeconds(0.5);
    ASSERT_EQ(Road::ActiveScreen(), ScreenType::NpcItemLevelUpgrade);
    EXPECT_FALSE(IsActive("level_open"));
    EXPECT_TRUE(IsFree()) << "the upgrade is not free while the tutorial runs";

    using Root = Client::ItemLeveling::ItemLevelUpgradeRootUIComponent;
    ASSERT_TRUE(IsActive("level_target"));
    EXPECT_TRUE(Shows("First the weapon to raise"));
    // The frame goes round the weapon that its tap chooses, not round the middle of the list.
    const auto list =
        Road::In<Root>("View/Content/Items/Scroll").GetComponent<Client::Tutorial::TutorialInteractionAreaProvider>();
    ASSERT_TRUE(list && list->InteractionArea());
    SceneObject& framed = list->InteractionArea()->Owner();
    const auto cell = framed.GetComponent<Client::ItemLeveling::ItemTypedFuseSourceElementUIComponent>();
    ASSERT_TRUE(cell) << "the weapon's step frames " << framed.Name() << ", not a weapon";
    const Rules::TargetItem weapon = cell->TargetItem();
    EXPECT_FALSE(weapon.IsStack()) << "the weapon's step frames a stack";
    // "Yours" is the weapon the class fights with, not its spare.
    EXPECT_TRUE(weapon.IsEquipped() && weapon.Reference.SlotId == State::SlotIdOf(State::PresetSlot::Weapon))
        << "the weapon's step frames " << weapon.Reference.ToString() << ", not the weapon in the class's hand";
    Road::LookAtTheTipAtBothSizes(pictures + "_level_target");
    TapTheFramed(framed);
    EXPECT_FALSE(IsActive("level_target"));
    const auto& upgrade = *Road::Store()->Get<Model::ItemLevelUpgradeState>();
    ASSERT_FALSE(upgrade.TargetItemSlot.IsStack()) << "the framed tap chose no weapon";
    EXPECT_NE(upgrade.TargetItemSlot.Item.Id, Core::ItemId());
    EXPECT_TRUE(upgrade.TargetItemSlot.IsSameReference(weapon)) << "the framed weapon is not the one chosen";

    Road::StepSeconds(0.5);
    ASSERT_TRUE(IsActive("level_donor"));
    Road::LookAtTheTipAtBothSizes(pictures + "_level_donor");
    TapTheFramed(Road::In<Root>("View/Content/Details/Donors"));
    EXPECT_FALSE(IsActive("level_donor"));
    ASSERT_EQ(Road::Store()->Get<Model::ItemLevelUpgradeState>()->IgniteItems.size(), 1u);
    EXPECT_EQ(Road::Store()->Get<Model::ItemLevelUpgradeState>()->IgniteItems[0].Item.Id,
              Core::IdOf<Core::ItemId>("iron_ingot"));

    Road::StepSeconds(0.5);
    ASSERT_TRUE(IsActive("level_raise"));
    // Nothing is charged: the price is shown struck out, as the workbench's hurry shows its gems.
    SceneObject& price = Road::In<Root>("View/Content/Details/Upgrade/Content");
    EXPECT_TRUE(price.FindChild("Free")->IsActiveInHierarchy()) << "the free raise's price is not struck out";
    EXPECT_FALSE(price.FindChild("Cost")->IsActiveInHierarchy()) << "the free raise shows a price to pay";
    // A struck "4" alone read as the price, while the tip says that Brann asks nothing.
    const std::vector<Handle<Canvas::Text>> freeTexts =
        price.FindChild("Free")->GetComponentsInChildren<Canvas::Text>();
    EXPECT_TRUE(std::ranges::any_of(freeTexts, [](const Handle<Canvas::Text>& text) {
        return text->GetText() == "Free";
    })) << "the free raise does not say so";
    const std::uint32_t ingots = Road::Carried("iron_ingot");
    const auto [draught, given] = OwnDraughts();
    const std::uint32_t draughts = Road::Carried(draught);
    Road::LookAtTheTipAtBothSizes(pictures + "_level_raise");
    TapTheFramed(Road::In<Root>("View/Content/Details/Upgrade"));
    Road::StepSeconds(0.5);
    EXPECT_FALSE(IsActive("level_raise"));
    EXPECT_TRUE(Viewed("item_level_upgrade"));
    EXPECT_FALSE(IsFree()) << "the upgrade stays free after the tutorial";
    // The free raise takes nothing, the donor neither: the ingot stays in the bag and in the list.
    EXPECT_EQ(Road::Carried("iron_ingot"), ingots);
    EXPECT_EQ(ActiveQuest(), Core::IdOf<Core::QuestId>("reach_greywatch")) << "the strengthened weapon did not count";
    EXPECT_EQ(Road::Carried(draught), draughts + given)
        << "the raised blade does not bring the class's own " << draught;
    // The smith's draughts are shown first; the way back is pointed out once they are put away.
    Road::StepSeconds(1);
    ASSERT_EQ(Road::Store()->Get<Model::NotificationState>()->ActiveNotification, Rules::NotificationType::ItemReceived)
        << "the smith's draughts arrive unseen";
    Road::LookAtBothSizes(pictures + "_level_rewards");
    EXPECT_FALSE(Shows("Your weapon is stronger. Go back now"))
        << "the way back is pointed out under what the smith gave";
    Road::TapThroughTheReceivedItems();

    // The way back is pointed out, and the framed back button takes the player out of the anvil's screen.
    Road::StepSeconds(0.5);
    ASSERT_TRUE(IsActive("level_back")) << "no step points at the way back";
    EXPECT_TRUE(Shows("Your weapon is stronger. Go back now"));
    // The list dims round the back button meanwhile, and the raised weapon beside it stays lit.
    const Handle<SceneObject> wayBack = Road::In<Root>("View/Content/Items").FindChild("WayBack");
    ASSERT_TRUE(wayBack);
    EXPECT_TRUE(wayBack->IsActiveInHierarchy()) << "the list does not dim while the way back is pointed out";
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        Road::StepFrames(2);
        const Rect open = Testing::Player::ScreenRectOf(*wayBack->FindChild("Open"));
        const Rect back = Testing::Player::ScreenRectOf(Road::In<Root>("View/Content/Items/Header/Back"));
        EXPECT_TRUE(open.Contains(back.Min()) && open.Contains(back.Max()))
            << "the dimmed list covers the back button at " << width;
        EXPECT_FALSE(Testing::Player::ScreenRectOf(*wayBack).Overlaps(
            Testing::Player::ScreenRectOf(Road::In<Root>("View/Content/Details"))))
            << "the raised weapon is dimmed at " << width;
    }
    Render::Screen::SetSize(1920, 1080);
    Road::StepFrames(2);
    // The back button stands in the corner over the list's tabs, beside the screen's title, and what points the way to
    // it lies on neither.
    Road::LookAtTheTipAtBothSizes(pictures + "_level_back");
    TapTheFramed(Road::In<Root>("View/Content/Items/Header/Back"));
    EXPECT_FALSE(IsActive("level_back")) << "the back button did not end its step";
    EXPECT_FALSE(wayBack->IsActiveSelf()) << "the list stays dim once the way back is taken";
    EXPECT_NE(Road::ActiveScreen(), ScreenType::NpcItemLevelUpgrade) << "the framed back button did not leave";

    // Back from the anvil, the elder's word of the road north waits in the dialogue.
    if (Road::ActiveScreen() != ScreenType::NpcDialogue) {
        BackToTheWorld();
    }
    Road::StepUntil([] { return Road::ActiveScreen() == ScreenType::NpcDialogue; }, 300);
    Road::StepSeconds(6);
    EXPECT_TRUE(Shows("You cleared the keep, and the camp sleeps easier for it."))
        << "the elder does not send the player on";
    ReadTheDialogueToItsEnd();
}

// A dialogue that comes up on the way back is left open for the player to read.
void CampTutorials::BackToTheWorld() {
    for (int press = 0; press < 8 && Road::ActiveScreen() != ScreenType::None; ++press) {
        if (press > 0 && Road::ActiveScreen() == ScreenType::NpcDialogue) {
            return;
        }
        if (Road::Store()->Get<Model::NotificationState>()->ActiveNotification != Rules::NotificationType::None) {
            Road::StepSeconds(3);
        }
        Testing::Player::HitKey(Input::Key::Escape);
        Road::StepFrames(3);
    }
}

} // namespace Orvane::App
