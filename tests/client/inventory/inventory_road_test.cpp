#include <algorithm>
#include <cmath>
#include <span>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/render/hud/unit_ui/unit_in_game_root_ui_component.h"
#include "battle/render/units/slots/unit_part_slots.h"
#include "client/battle_hud/hud_root.h"
#include "client/dialogs/message_popup.h"
#include "client/dialogs/yes_no_notification_root.h"
#include "client/inventory/inventory_root.h"
#include "client/items_received/items_received_popup.h"
#include "client/loadout/customization_screen.h"
#include "client/loadout/preset_preview.h"
#include "client/loadout/preset_root.h"
#include "client/skills/skill_buttons.h"
#include "client/skills/skill_previews.h"
#include "client/tooltips/item_info_tooltip.h"
#include "client/tutorial/tutorial_overlay.h"
#include "configuration/localization/localization_provider.h"
#include "core/container/group_component.h"
#include "core/container/static_group.h"
#include "core/ids/id_of_name.h"
#include "core/store/store.h"
#include "model/battle/player_in_game_state.h"
#include "model/items/item_received_state.h"
#include "model/popups/popup_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "model/tutorial/active_tutorial_steps_state.h"
#include "platform/base/exception.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/shown_box.h"
#include "platform/canvas/text.h"
#include "platform/canvas/ui_canvas.h"
#include "platform/input/key.h"
#include "platform/render/screen.h"
#include "platform/scene/scene.h"
#include "rules/classes/class_utils.h"
#include "rules/containers/player_items_interface.h"
#include "rules/inventory/preset_rules.h"
#include "rules/items/player_items_transfers.h"
#include "state/classes/player_class_progress_state.h"
#include "state/classes/player_class_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/player/player_state.h"
#include "support/canvas/player.h"
#include "support/client_start/tutorial_client.h"
#include "support/item_screens/item_badges.h"
#include "support/render/picture.h"
#include "ui/notifications/info_tooltip_state.h"

// Each test of this file is a CTest entry of its own

namespace Orvane::Client::Inventory {
namespace {

// The real client in the tutorial's keep, where the warden opens the bag from the HUD.
struct InventoryRoad : Testing::TutorialClient {
    static SceneObject& Pocket(int slot) {
        SceneObject& groups = In<InventoryRootUIComponent>("View/Panel/Groups");
        const std::size_t group = slot < 10 ? 0 : 1;
        const std::size_t index = static_cast<std::size_t>(slot < 10 ? slot : slot - 10);
        return *groups.Children()[group]->FindChild("Slots")->Children()[index];
    }

    static Ref<State::PlayerInventoryState> Inventory() {
        return StaticGroup::Instance()->Cast<IStore>()->Get<State::PlayerInventoryState>();
    }

    static bool PreviewHoldsAWeapon() {
        const Handle<Loadout::PresetPreviewRootUIComponent> preview =
            Scenes::FindComponent<Loadout::PresetPreviewRootUIComponent>(true);
        const Handle<SceneObject> figure = preview ? preview->Owner().FindChild("Stage/Turntable/MaleUnit") : nullptr;
        bool holds = false;
        if (figure) {
            for (const Handle<Battle::WeaponSlot>& hand : figure->GetComponentsInChildren<Battle::WeaponSlot>(true)) {
                holds = holds || !hand->Owner().Children().empty();
            }
        }
        return holds;
    }

    // A finger held, moved and rested on the client's own frames.
    static void DragByTouch(const SceneObject& from, const SceneObject& to) {
        Testing::Player::Press(from);
        StepFrames(5);
        Testing::Player::Move(to, 20);
        StepFrames(25);
        Testing::Player::Release();
    }

    // The bar and name over the player's own unit.
    static Handle<SceneObject> OwnBar() {
        const Relay::NetworkObjectId self = Store()->Get<Model::PlayerInGameState>()->Id;
        for (const Handle<Component>& found : Scenes::FindComponents(TypeId<Battle::UnitInGameRootUIComponent>())) {
            const auto widget = found.As<Battle::UnitInGameRootUIComponent>();
            if (widget->GetId() == self) {
                return widget->Owner().FindChild("Canvas/Status");
            }
        }
        return {};
    }

    static bool IsTheBagsTipShown() {
        const auto& steps =
            StaticGroup::Instance()->Cast<IStore>()->Get<Model::ActiveTutorialStepsState>()->ActiveSteps;
        return std::ranges::any_of(steps, [](const Model::ActiveStep& step) {
            return step.Id == Core::IdOf<Core::TutorialStepId>("inventory_intro");
        });
    }

    static void ExpectTheTipClearOfTheSlots() {
        const Canvas::RectTransform& root =
            *Canvas::RectTransform::Of(Scenes::FindComponent<Tutorial::TutorialStepUIComponent>(true)->Owner());
        const Rect tip =
            Canvas::RectTransform::Of(In<Tutorial::TutorialStepUIComponent>("Shown/Description/Box"))->BoundsIn(root);
        const Rect screen = root.LocalRect();
        EXPECT_TRUE(tip.X >= screen.X && tip.Y >= screen.Y && tip.X + tip.Width <= screen.X + screen.Width &&
                    tip.Y + tip.Height <= screen.Y + screen.Height)
            << "the tip leaves the screen";
        const auto overlaps = [&](const SceneObject& slot) {
            const Rect r = Canvas::RectTransform::Of(slot)->BoundsIn(root);
            return r.X < tip.X + tip.Width && tip.X < r.X + r.Width && r.Y < tip.Y + tip.Height &&
                   tip.Y < r.Y + r.Height;
        };
        // A cell that the backpack does not open yet, drawn with its cross, holds and takes nothing: the tip may lie
        // on it.
        const auto opens = [](const SceneObject& pocket) {
            const Handle<SceneObject> cross = pocket.FindChild("Inactive/Cross");
            return !cross || !cross->IsActiveInHierarchy();
        };
        SceneObject& groups = In<InventoryRootUIComponent>("View/Panel/Groups");
        for (const auto& group : groups.Children()) {
            for (const auto& pocket : group->FindChild("Slots")->Children()) {
                EXPECT_FALSE(pocket->IsActiveInHierarchy() && opens(*pocket) && overlaps(*pocket))
                    << "the tip covers a pocket";
            }
        }
        EXPECT_FALSE(overlaps(In<Loadout::PresetRootUIComponent>("View/Panel/Slots/Stage")))
            << "the tip covers the character it tells of";
        EXPECT_FALSE(overlaps(In<Loadout::PresetRootUIComponent>("View/Panel/Side/Showcase")))
            << "the tip covers the loadout's numbers";
        for (const std::string_view column : {"Armour", "Gear"}) {
            SceneObject& slots = In<Loadout::PresetRootUIComponent>(std::string("View/Panel/Slots/") + column.data());
            for (const auto& slot : slots.Children()) {
                EXPECT_FALSE(overlaps(*slot)) << "the tip covers the loadout's slot " << slot->Name();
            }
        }
        EXPECT_GT(OrderOf(root.Owner()), OrderOf(Scenes::FindComponent<Loadout::PresetRootUIComponent>(true)->Owner()))
            << "the tip lies under the bag";
    }

    // The place of the object's canvas among those drawn: a higher one draws over it.
    static int OrderOf(const SceneObject& object) {
        return object.GetComponentInParents<Canvas::UICanvas>()->SortingOrder();
    }

    static int FirstEmptyPocket() {
        const State::SlotList& pockets = Inventory()->Pockets.Items;
        for (std::size_t index = 0; index < pockets.size() && index < 10; ++index) {
            if (!pockets[index]) {
                return static_cast<int>(index);
            }
        }
        return -1;
    }

    // Into the pockets, as the loot of the keep would come.
    static void Give(std::string_view item, std::uint32_t count, float durability = 1) {
        const State::Item given{.Id = Core::IdOf<Core::ItemId>(item), .Count = count, .Durability = durability};
        Rules::RouteToInventoryOrStorage(*Find<Rules::IPlayerItems>(), {given}, 0, "", "");
        StepFrames(2);
    }

    static int PocketOf(std::string_view item) {
        const State::SlotList& pockets = Inventory()->Pockets.Items;
        for (std::size_t index = 0; index < pockets.size(); ++index) {
            if (pockets[index] && pockets[index]->Id == Core::IdOf<Core::ItemId>(item)) {
                return static_cast<int>(index);
            }
        }
        return -1;
    }

    static void DoubleTap(const SceneObject& slot) {
        Testing::Player::Tap(slot);
        Testing::Player::Tap(slot);
        StepFrames(10);
    }

    static bool IsShowing(const std::string& message) {
        const auto& messages = Store()->Get<Model::PopupState>()->MessagesQueue;
        return std::ranges::any_of(messages,
                                   [&](const Model::PopupMessage& shown) { return shown.Message == message; });
    }

    static Core::ItemId Worn(State::PresetSlot slot) {
        const State::Slot item = State::GetPresetSlot(*Inventory(), slot);
        return State::IsEmpty(item) ? Core::ItemId() : item->Id;
    }

    // The bag opened, its first-opening tip ended by the back button, and opened again.
    static void OpenTheBagPastItsTip() {
        Testing::Player::Tap(In<HUD::HUDRootUIComponent>("Root/Buttons/Preset"));
        StepFrames(30);
        Testing::Player::Tap(In<Loadout::PresetRootUIComponent>("View/Panel/Back/Group/Back"));
        StepFrames(30);
        Testing::Player::Tap(In<HUD::HUDRootUIComponent>("Root/Buttons/Preset"));
        StepFrames(30);
        ASSERT_EQ(Store()->Get<Model::ScreenState>()->ActiveScreen, Rules::ScreenType::Preset);
    }

    static std::uint32_t CountOf(const State::SlotList& slots, std::string_view item) {
        std::uint32_t count = 0;
        for (const State::Slot& slot : slots) {
            if (slot && slot->Id == Core::IdOf<Core::ItemId>(item)) {
                count += slot->Count;
            }
        }
        return count;
    }
};

// A new player's heals start on the belt. The keep's loot fills the belt's stack and leaves the rest in the pockets; a
// potion drunk from Z makes room, which a double tap on the pockets' potions fills again.
TEST_F(InventoryRoad, TheBagOpensThePocketsWhosePotionsGoToTheBeltAndWhoseSortAlternates) {
    StartInTheKeep();
    const auto onTheBelt = [&] { return CountOf(Inventory()->Preset.Items, "health_potion"); };
    ASSERT_EQ(CountOf(Inventory()->Pockets.Items, "health_potion"), 0u)
        << "the warden starts with heals in the pockets";
    ASSERT_GT(onTheBelt(), 0u) << "the warden starts with no heal under Z";
    Give("health_potion", 5);
    ASSERT_GT(CountOf(Inventory()->Pockets.Items, "health_potion"), 0u) << "the belt took more than its stack";
    const std::uint32_t full = onTheBelt();
    Testing::Player::HitKey(Input::Key::Z);
    StepUntil([&] { return onTheBelt() < full; }, 120);
    Testing::Player::Tap(In<HUD::HUDRootUIComponent>("Root/Buttons/Preset"));
    StepFrames(5);
    EXPECT_EQ(StaticGroup::Instance()->Cast<IStore>()->Get<Model::ScreenState>()->ActiveScreen,
              Rules::ScreenType::Preset);
    ASSERT_TRUE(In<InventoryRootUIComponent>("View").IsActiveInHierarchy());
    Testing::Picture::Take("inventory_road_pockets");

    const std::uint32_t potions = CountOf(Inventory()->Pockets.Items, "health_potion");
    const std::uint32_t onBelt = CountOf(Inventory()->Preset.Items, "health_potion");
    const int pocket = PocketOf("health_potion");
    ASSERT_GE(pocket, 0);
    Testing::Player::Tap(Pocket(pocket));
    Testing::Player::Tap(Pocket(pocket));
    StepFrames(5);
    EXPECT_GT(CountOf(Inventory()->Preset.Items, "health_potion"), onBelt) << "a double tap tops up the belt";
    EXPECT_EQ(CountOf(Inventory()->Pockets.Items, "health_potion") +
                  CountOf(Inventory()->Preset.Items, "health_potion"),
              potions + onBelt);

    std::vector<Core::ItemId> orders[3];
    for (auto& order : orders) {
        Testing::Player::Tap(In<InventoryRootUIComponent>("View/Panel/Bar/Sort"));
        StepFrames(3);
        for (const State::Slot& slot : Inventory()->Pockets.Items) {
            if (slot) {
                order.push_back(slot->Id);
            }
        }
    }
    EXPECT_EQ(orders[0], orders[2]);
    EXPECT_EQ(std::vector<Core::ItemId>(orders[1].rbegin(), orders[1].rend()), orders[0]);
}

// The loadout's row of the warden's skills greys those that the rank has not unlocked, as the battle's buttons lock
// them: it drew the bulwark and the war cry as usable while the HUD's third button showed the bulwark's padlock. Once
// the fourth rank unlocks both, the row draws every skill whole.
TEST_F(InventoryRoad, TheLoadoutGreysTheSkillsThatTheRankHasNotUnlockedAsTheHudLocksThem) {
    StartInTheKeep();
    const Handle<Skills::SkillButtonsUIComponent> buttons =
        Scenes::FindComponent<Skills::SkillButtonsUIComponent>(true);
    ASSERT_TRUE(buttons);
    const auto locked = [&](std::string_view button) {
        return buttons->Owner().FindChild(std::string(button))->FindChild("RankLock")->IsActiveInHierarchy();
    };
    EXPECT_FALSE(locked("Skill1"));
    EXPECT_FALSE(locked("Skill2"));
    EXPECT_TRUE(locked("Skill3")) << "the HUD's third button does not show the bulwark locked at the first rank";
    ASSERT_NO_FATAL_FAILURE(OpenTheBagPastItsTip());
    const auto greyed = [] {
        std::vector<std::pair<Core::SkillId, bool>> row;
        for (const Ref<SceneObject>& child :
             In<Loadout::PresetRootUIComponent>("View/Panel/Side/Class/Skills/Row").Children()) {
            if (const auto preview = child->GetComponent<Skills::SkillPreviewUIComponent>();
                preview && child->IsActiveInHierarchy()) {
                row.emplace_back(preview->SkillId(), child->GetComponent<Canvas::CanvasGroup>()->Alpha() < 1);
            }
        }
        return row;
    };
    const auto skill = [](std::string_view name) { return Core::IdOf<Core::SkillId>(name); };
    EXPECT_THAT(greyed(), testing::ElementsAre(std::pair{skill("whirlwind"), false}, std::pair{skill("charge"), false},
                                               std::pair{skill("bulwark"), true}, std::pair{skill("war_cry"), true}));
    Testing::Picture::Take("inventory_road_skills_locked");

    const Core::ClassId warden = Store()->Get<State::PlayerClassState>()->CurrentClassId;
    Store()->Dispatch(State::PlayerClassRankExperienceChangedEvent{.ClassId = warden, .ExperienceDelta = 1100});
    StepFrames(5);
    ASSERT_EQ(Rules::ClassUtils::GetClassRank(*Store()->Get<State::PlayerClassState>(), warden), 4);
    StepSeconds(2);
    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(5);
    EXPECT_THAT(greyed(), testing::ElementsAre(std::pair{skill("whirlwind"), false}, std::pair{skill("charge"), false},
                                               std::pair{skill("bulwark"), false}, std::pair{skill("war_cry"), false}));
}

// In the loadout, at both widths, the warden's helmet, taken off by a double tap, is dragged by touch from the pockets
// back onto its slot, the drag starting at once, without a tap elsewhere first. (In the keep the weapons stay in hand:
// the fight blocks their change.) The bag's first opening shows its tip, which the back button ends; the loadout is
// opened again.
TEST_F(InventoryRoad, TheHelmetDraggedFromThePocketsOntoItsSlotIsWornAgainAtBothWidths) {
    StartInTheKeep();
    Testing::Player::Tap(In<HUD::HUDRootUIComponent>("Root/Buttons/Preset"));
    StepFrames(30);
    Testing::Player::Tap(In<Loadout::PresetRootUIComponent>("View/Panel/Back/Group/Back"));
    StepFrames(30);
    ASSERT_EQ(StaticGroup::Instance()->Cast<IStore>()->Get<Model::ScreenState>()->ActiveScreen,
              Rules::ScreenType::None);
    Testing::Player::Tap(In<HUD::HUDRootUIComponent>("Root/Buttons/Preset"));
    StepFrames(30);
    ASSERT_EQ(StaticGroup::Instance()->Cast<IStore>()->Get<Model::ScreenState>()->ActiveScreen,
              Rules::ScreenType::Preset);
    SceneObject& headSlot = In<Loadout::PresetRootUIComponent>("View/Panel/Slots/Armour/Head");
    const State::Slot helmet = State::GetPresetSlot(*Inventory(), State::PresetSlot::Head);
    ASSERT_FALSE(State::IsEmpty(helmet)) << "the warden comes into the keep with a helmet";

    for (const auto& [width, name] :
         {std::pair{1920, "inventory_road_drag"}, std::pair{2400, "inventory_road_drag_wide"}}) {
        SCOPED_TRACE(width);
        Render::Screen::SetSize(width, 1080);
        StepFrames(5);
        const int pocket = FirstEmptyPocket();
        ASSERT_GE(pocket, 0) << "no free pocket to drag into";

        Testing::Player::Tap(headSlot);
        Testing::Player::Tap(headSlot);
        StepFrames(10);
        ASSERT_TRUE(State::IsEmpty(State::GetPresetSlot(*Inventory(), State::PresetSlot::Head)))
            << "a double tap did not take the helmet off";
        EXPECT_EQ(Inventory()->Pockets.Items[static_cast<std::size_t>(pocket)], helmet)
            << "the helmet did not go to the first free pocket";
        Testing::Picture::Take(name);

        // On its way the lifted helmet is drawn over the loadout, whose canvas stands above the pockets': held over
        // the loadout's title, it changes what is seen there.
        const SceneObject& title = In<Loadout::PresetRootUIComponent>("View/Panel/Title");
        const Testing::Picture still = Testing::Picture::Take();
        Testing::Player::Press(Pocket(pocket));
        StepFrames(5);
        Testing::Player::Move(title, 20);
        StepFrames(25);
        const Rect over = Testing::Player::ScreenRectOf(title);
        EXPECT_GT(Testing::Picture::Take(fmt::format("{0}_held", name)).CountDifferences(still, over), 2000)
            << "the lifted helmet is hidden under the loadout";
        Testing::Player::Move(headSlot, 20);
        StepFrames(25);
        Testing::Player::Release();
        StepFrames(10);
        EXPECT_EQ(State::GetPresetSlot(*Inventory(), State::PresetSlot::Head), helmet)
            << "the helmet dragged from the pockets onto its slot is not worn";
        EXPECT_FALSE(Inventory()->Pockets.Items[static_cast<std::size_t>(pocket)]);
        EXPECT_TRUE(PreviewHoldsAWeapon()) << "the figure let go of its sword";
    }
    Render::Screen::SetSize(1920, 1080);
}

// A new player meets the bag's first-opening tip, which points at the back button and asks for gear to be dragged:
// while it shows, at both widths, the warden's helmet is dragged by touch from its slot into a pocket and back. The bag
// is opened while the keep's task is still told: its card goes with the HUD and holds the tip back no longer.
TEST_F(InventoryRoad, WhileTheBagsTipShowsTheHelmetIsDraggedByTouchOffItsSlotAndBack) {
    StartInTheKeep();
    const auto notification = [] { return Store()->Get<Model::NotificationState>()->ActiveNotification; };
    ASSERT_EQ(notification(), Rules::NotificationType::LocationTask) << "the keep's task is not told on arrival";
    Testing::Player::Tap(In<HUD::HUDRootUIComponent>("Root/Buttons/Preset"));
    StepFrames(30);
    ASSERT_EQ(notification(), Rules::NotificationType::LocationTask) << "the task was told too briefly to be seen";
    EXPECT_FALSE(Testing::Player::FindText("Defeat the guardians of this place"))
        << "the task's card shows under the bag";
    EXPECT_TRUE(In<Tutorial::TutorialStepUIComponent>("Shown/Description/Box").IsActiveInHierarchy())
        << "the bag's tip waits for the task's card";
    SceneObject& headSlot = In<Loadout::PresetRootUIComponent>("View/Panel/Slots/Armour/Head");
    const State::Slot helmet = State::GetPresetSlot(*Inventory(), State::PresetSlot::Head);
    ASSERT_FALSE(State::IsEmpty(helmet)) << "the warden comes into the keep with a helmet";

    for (const auto& [width, name] :
         {std::pair{1920, "inventory_road_tip_drag"}, std::pair{2400, "inventory_road_tip_drag_wide"}}) {
        SCOPED_TRACE(width);
        Render::Screen::SetSize(width, 1080);
        StepFrames(5);
        ASSERT_TRUE(IsTheBagsTipShown());
        // The tip lies whole on the screen, over everything, clear of the pockets, of the slots it tells the player to
        // drag onto and of the character that wears them.
        StepUntil([] { return In<Tutorial::TutorialStepUIComponent>("Shown/Description/Box").IsActiveInHierarchy(); });
        StepFrames(5);
        Testing::Picture::Take(name);
        EXPECT_NO_FATAL_FAILURE(ExpectTheTipClearOfTheSlots());
        const int pocket = FirstEmptyPocket();
        ASSERT_GE(pocket, 0) << "no free pocket to drag into";

        DragByTouch(headSlot, Pocket(pocket));
        StepFrames(10);
        ASSERT_TRUE(State::IsEmpty(State::GetPresetSlot(*Inventory(), State::PresetSlot::Head)))
            << "the helmet dragged off its slot is still worn";
        EXPECT_EQ(Inventory()->Pockets.Items[static_cast<std::size_t>(pocket)], helmet)
            << "the helmet dragged into a pocket is not there";

        DragByTouch(Pocket(pocket), headSlot);
        StepFrames(10);
        EXPECT_EQ(State::GetPresetSlot(*Inventory(), State::PresetSlot::Head), helmet)
            << "the helmet dragged back onto its slot is not worn";
    }
    Render::Screen::SetSize(1920, 1080);

    // The question of a deletion, asked while the tip still shows, darkens the tip with the bag: the finger and the
    // words lie under its dimmer, and its buttons take the taps.
    Give("bread", 1);
    const int bread = PocketOf("bread");
    ASSERT_GE(bread, 0);
    Testing::Player::Tap(Pocket(bread));
    StepFrames(5);
    SceneObject& buttons = In<Tooltips::ItemInfoTooltipNotificationRootUIComponent>("ItemTooltip/Buttons");
    const Handle<SceneObject> useDelete = buttons.FindChild("UseDelete/Delete");
    Testing::Player::Tap(useDelete->IsActiveInHierarchy() ? *useDelete : *buttons.FindChild("SplitDelete/Delete"));
    StepFrames(5);
    ASSERT_TRUE(IsTheBagsTipShown());
    SceneObject& fingers = In<Tutorial::TutorialStepUIComponent>("Shown/Effects/Fingers");
    ASSERT_TRUE(fingers.IsActiveInHierarchy()) << "the tip shows no finger";
    SceneObject& keep = In<Dialogs::YesNoNotificationRootUIComponent>("View/Panel/Buttons/Apply");
    ASSERT_TRUE(keep.IsActiveInHierarchy()) << "no question asked";
    EXPECT_LT(OrderOf(fingers), OrderOf(keep)) << "the tip's finger draws over the question";
    Testing::Picture::Take("inventory_road_tip_delete_question");
    Render::Screen::SetSize(2400, 1080);
    StepFrames(5);
    Testing::Picture::Take("inventory_road_tip_delete_question_wide");
    Render::Screen::SetSize(1920, 1080);
    StepFrames(5);
    Testing::Player::Tap(keep);
    StepFrames(5);
    EXPECT_EQ(PocketOf("bread"), bread) << "the bread was deleted although it was kept";
}

// Gear that the keep gives the warden, put on and taken off by double taps in the loadout: a broken hood is refused
// with its hint; a belt taken off sends the potions that nothing holds any more to the pockets; and the backpack stays
// on while its part of the pockets holds items.
TEST_F(InventoryRoad, ABrokenHoodIsRefusedABeltTakenOffSendsItsPotionsToThePocketsAndAFullBackpackStaysOn) {
    StartInTheKeep();
    ASSERT_NO_FATAL_FAILURE(OpenTheBagPastItsTip());
    const Core::ItemId helmet = Worn(State::PresetSlot::Head);

    Give("leather_hood", 1, 0);
    ASSERT_GE(PocketOf("leather_hood"), 0);
    DoubleTap(Pocket(PocketOf("leather_hood")));
    EXPECT_EQ(Worn(State::PresetSlot::Head), helmet) << "the broken hood was put on";
    EXPECT_GE(PocketOf("leather_hood"), 0);
    EXPECT_TRUE(IsShowing(Find<Configuration::ILocalizationProvider>()->GetLocalizedString(
        Rules::InventoryPresetContainerExtension::CantEquipBrokenItemId)))
        << "the broken hood was refused without its hint";
    Testing::Picture::Take("inventory_road_broken");

    // A new warden's class opens two of the belt's four slots, so the wide belt holds what the narrow one does. Taken
    // off, the belt leaves no slot at all, and its potions go to the pockets.
    Give("wide_belt", 1);
    DoubleTap(Pocket(PocketOf("wide_belt")));
    ASSERT_EQ(Worn(State::PresetSlot::Belt), Core::IdOf<Core::ItemId>("wide_belt"));
    ASSERT_GE(PocketOf("belt"), 0) << "the narrow belt did not come off into the pockets";
    const auto potionsIn = [](const State::SlotList& slots) {
        return CountOf(slots, "health_potion") + CountOf(slots, "ward_potion");
    };
    const auto potions = [&] { return potionsIn(Inventory()->Pockets.Items) + potionsIn(Inventory()->Preset.Items); };
    const std::uint32_t carriedPotions = potions();
    ASSERT_GT(potionsIn(Inventory()->Preset.Items), 0u) << "the wide belt holds no potion";

    DoubleTap(In<Loadout::PresetRootUIComponent>("View/Panel/Slots/Gear/Belt"));
    EXPECT_EQ(Worn(State::PresetSlot::Belt), Core::ItemId()) << "the wide belt did not come off";
    EXPECT_EQ(potionsIn(Inventory()->Preset.Items), 0u) << "potions stay on a belt that is no longer worn";
    EXPECT_EQ(potions(), carriedPotions) << "potions were lost or doubled on the way to the pockets";
    DoubleTap(Pocket(PocketOf("belt")));
    EXPECT_EQ(Worn(State::PresetSlot::Belt), Core::IdOf<Core::ItemId>("belt"));
    Testing::Picture::Take("inventory_road_belt");

    SceneObject& backpackSlot = In<Loadout::PresetRootUIComponent>("View/Panel/Slots/Gear/Backpack");
    for (int given = 0; given < 12 && Inventory()->Pockets.Items.size() > 10 && !Inventory()->Pockets.Items[10];
         ++given) {
        Give("leather_hood", 1);
    }
    ASSERT_TRUE(Inventory()->Pockets.Items.size() > 10 && Inventory()->Pockets.Items[10])
        << "nothing lies in the backpack's part of the pockets";
    const State::SlotList carried = Inventory()->Pockets.Items;
    DoubleTap(backpackSlot);
    EXPECT_EQ(Worn(State::PresetSlot::Backpack), Core::IdOf<Core::ItemId>("backpack"))
        << "the backpack came off with items in its pockets";
    EXPECT_EQ(Inventory()->Pockets.Items, carried);
    Testing::Picture::Take("inventory_road_backpack");

    // Hoods fill the bag, and every tile of the bag and of the loadout leaves its picture's top clear of its level
    // and tier, at both widths.
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(3);
        EXPECT_THAT(Testing::FindBadgesOverPictures(In<InventoryRootUIComponent>("View")), testing::IsEmpty())
            << "in the bag at " << width;
        EXPECT_THAT(Testing::FindBadgesOverPictures(In<Loadout::PresetRootUIComponent>("View")), testing::IsEmpty())
            << "in the loadout at " << width;
    }
    Testing::Picture::Take("inventory_road_backpack_wide");
    Render::Screen::SetSize(1920, 1080);
    StepFrames(3);
}

// The bag's pockets and the loadout stand as high as the screen side by side, so a note of the screens cannot pass
// them: a refusal's note keeps off the slot that the player acted on instead, here a broken hood in the backpack's
// first row, under the note's own place, double tapped and then dragged onto the head's slot, at both widths.
TEST_F(InventoryRoad, ARefusalsNoteLeavesTheSlotActedOnInSight) {
    StartInTheKeep();
    ASSERT_NO_FATAL_FAILURE(OpenTheBagPastItsTip());
    // The pockets' own rows and the backpack's first three slots filled, so that the hood lies in the backpack's
    // fourth, under the middle of the screen.
    for (int given = 0; given < 13 && !(Inventory()->Pockets.Items.size() > 12 && Inventory()->Pockets.Items[12]);
         ++given) {
        Give("iron_helm", 1);
    }
    Give("leather_hood", 1, 0);
    const int hood = PocketOf("leather_hood");
    ASSERT_EQ(hood, 13) << "the broken hood is not in the backpack's fourth slot";
    const std::string refusal = Find<Configuration::ILocalizationProvider>()->GetLocalizedString(
        Rules::InventoryPresetContainerExtension::CantEquipBrokenItemId);
    const auto note = [] {
        return Canvas::ShownBoxOnScreen(
            std::array{Handle<SceneObject>(&In<Dialogs::MessagePopupRootUIComponent>("View/Popup"))});
    };
    for (const auto& [width, name] :
         {std::pair{1920, "inventory_road_refused_note"}, std::pair{2400, "inventory_road_refused_note_wide"}}) {
        SCOPED_TRACE(width);
        Render::Screen::SetSize(width, 1080);
        StepFrames(5);
        SceneObject& slot = Pocket(hood);
        DoubleTap(slot);
        ASSERT_TRUE(IsShowing(refusal)) << "the broken hood was refused without its hint";
        const Rect shown = note();
        ASSERT_FALSE(shown.IsEmpty()) << "no note is seen";
        EXPECT_FALSE(shown.Overlaps(Testing::Player::ScreenRectOf(slot))) << "the note hides the hood tapped";
        Testing::Picture::Take(name);

        // The legs' slot, under the note's place at both widths, refuses the hood while the note still shows.
        SceneObject& legs = In<Loadout::PresetRootUIComponent>("View/Panel/Slots/Armour/Legs");
        DragByTouch(slot, legs);
        StepFrames(10);
        ASSERT_FALSE(note().IsEmpty()) << "the note went before the drag ended";
        EXPECT_FALSE(note().Overlaps(Testing::Player::ScreenRectOf(slot))) << "the note hides the hood dragged";
        EXPECT_FALSE(note().Overlaps(Testing::Player::ScreenRectOf(legs))) << "the note hides the slot dropped on";
        StepSeconds(20);
    }
    Render::Screen::SetSize(1920, 1080);
}

// A warden of the fourth rank, whose class has opened all four of the belt's quick slots, at both widths: the wide belt
// put on opens the third and fourth, two more potions are put there by double taps, and the narrow belt put on again
// sends those two to the pockets, while the first two stay at hand and nothing is lost or doubled.
TEST_F(InventoryRoad, AtTheFourthRankTheWideBeltsLastTwoQuickSlotsEmptyIntoThePocketsWhenTheNarrowOneGoesOn) {
    StartInTheKeep();
    ASSERT_NO_FATAL_FAILURE(OpenTheBagPastItsTip());
    // The experience of ranks 2 to 4 (100, 300, 700), as tomes give it on the class rank road; the new rank is
    // announced over the bag.
    const Core::ClassId warden = Store()->Get<State::PlayerClassState>()->CurrentClassId;
    Store()->Dispatch(State::PlayerClassRankExperienceChangedEvent{.ClassId = warden, .ExperienceDelta = 1100});
    StepFrames(5);
    ASSERT_EQ(Rules::ClassUtils::GetClassRank(*Store()->Get<State::PlayerClassState>(), warden), 4);
    ASSERT_EQ(Store()->Get<Model::NotificationState>()->ActiveNotification, Rules::NotificationType::ClassRankChanged);
    StepSeconds(2);
    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(5);
    ASSERT_EQ(Store()->Get<Model::ScreenState>()->ActiveScreen, Rules::ScreenType::Preset);
    Give("wide_belt", 1);
    Give("swiftness_potion", 2);
    const auto quick = [](int slot) -> SceneObject& {
        return In<Loadout::PresetRootUIComponent>(fmt::format("View/Panel/Slots/Quick/Quick{0}", slot));
    };
    const auto worn = [](State::PresetSlot slot) { return State::GetPresetSlot(*Inventory(), slot); };
    const auto carried = [](std::string_view item) {
        return CountOf(Inventory()->Pockets.Items, item) + CountOf(Inventory()->Preset.Items, item);
    };
    const std::uint32_t swiftness = carried("swiftness_potion");
    const std::uint32_t bread = carried("bread");
    ASSERT_GT(bread, 0u) << "the warden carries no bread into the keep";

    for (const auto& [width, name] :
         {std::pair{1920, "inventory_road_quick_slots"}, std::pair{2400, "inventory_road_quick_slots_wide"}}) {
        SCOPED_TRACE(width);
        Render::Screen::SetSize(width, 1080);
        StepFrames(5);
        for (const int slot : {3, 4}) {
            EXPECT_TRUE(quick(slot).FindChild("Inactive")->IsActiveInHierarchy())
                << "the narrow belt shows quick slot " << slot << " open";
        }
        DoubleTap(Pocket(PocketOf("wide_belt")));
        ASSERT_EQ(Worn(State::PresetSlot::Belt), Core::IdOf<Core::ItemId>("wide_belt"));
        for (const int slot : {3, 4}) {
            EXPECT_FALSE(quick(slot).FindChild("Inactive")->IsActiveInHierarchy())
                << "the wide belt leaves quick slot " << slot << " shut at the fourth rank";
        }
        DoubleTap(Pocket(PocketOf("swiftness_potion")));
        DoubleTap(Pocket(PocketOf("bread")));
        const State::Slot third = worn(State::PresetSlot::Pocket3);
        const State::Slot fourth = worn(State::PresetSlot::Pocket4);
        ASSERT_TRUE(third && fourth) << "the third and fourth quick slots took nothing";
        EXPECT_EQ(third->Id, Core::IdOf<Core::ItemId>("swiftness_potion"));
        EXPECT_EQ(fourth->Id, Core::IdOf<Core::ItemId>("bread"));
        const State::Slot first = worn(State::PresetSlot::Pocket1);
        const State::Slot second = worn(State::PresetSlot::Pocket2);
        Testing::Picture::Take(name);

        DoubleTap(Pocket(PocketOf("belt")));
        ASSERT_EQ(Worn(State::PresetSlot::Belt), Core::IdOf<Core::ItemId>("belt")) << "the narrow belt did not go on";
        EXPECT_TRUE(State::IsEmpty(worn(State::PresetSlot::Pocket3)) &&
                    State::IsEmpty(worn(State::PresetSlot::Pocket4)))
            << "the narrow belt keeps potions in the quick slots that it lacks";
        EXPECT_EQ(worn(State::PresetSlot::Pocket1), first) << "the first quick slot did not keep its potion";
        EXPECT_EQ(worn(State::PresetSlot::Pocket2), second) << "the second quick slot did not keep its potion";
        EXPECT_GE(PocketOf("swiftness_potion"), 0) << "the third quick slot's potion is not in the pockets";
        EXPECT_GE(PocketOf("bread"), 0) << "the fourth quick slot's bread is not in the pockets";
        EXPECT_EQ(carried("swiftness_potion"), swiftness);
        EXPECT_EQ(carried("bread"), bread);
    }
    Render::Screen::SetSize(1920, 1080);
}

// Twelve things received at once, as a large reward brings them, come in two pages: ten, and then two. A tap while a
// page plays in is ignored; once it has played, the tap goes on, and the last page's tap closes the window.
TEST_F(InventoryRoad, TwelveThingsReceivedComeTenAndThenTwoAndATapWhileAPagePlaysWaitsForIt) {
    StartInTheKeep();
    const Handle<SceneObject> ownBar = OwnBar();
    ASSERT_TRUE(ownBar && ownBar->IsActiveInHierarchy()) << "the player's bar is not shown before the window";
    State::ItemList received;
    for (const std::string_view item :
         {"iron_ore", "wood", "health_potion", "ward_potion", "ember_sword", "hunting_bow", "oak_staff", "leather_hood",
          "sapphire_ring", "sealed_scroll", "travel_pack", "wide_belt"}) {
        received.push_back({.Id = Core::IdOf<Core::ItemId>(item), .Count = 1, .Durability = 1});
    }
    Rules::RouteToInventoryOrStorage(*Find<Rules::IPlayerItems>(), received, 0, "", "");
    Store()->Dispatch(
        Model::ItemReceivedChangedEvent{.Items = received},
        Model::ActiveNotificationChangedEvent{.ActiveNotification = Rules::NotificationType::ItemReceived});
    const auto shown = [] {
        return Store()->Get<Model::NotificationState>()->ActiveNotification == Rules::NotificationType::ItemReceived;
    };
    StepUntil(shown, 300);
    StepFrames(2);
    const auto listed = [] {
        return In<ItemsReceived::ItemReceivedNotificationRootUIComponent>("View/ListStage/List")
            .GetComponentsInChildren<ItemsReceived::ItemReceivedElementUIComponent>()
            .size();
    };
    const auto hinted = [] {
        return In<ItemsReceived::ItemReceivedNotificationRootUIComponent>("View/Hint").IsActiveInHierarchy();
    };
    EXPECT_EQ(listed(), 10u);
    EXPECT_FALSE(hinted()) << "the first page asks for a tap while it plays in";

    StepSeconds(1);
    EXPECT_TRUE(hinted()) << "the played page asks for no tap";
    // At both widths the title and the call to tap read clear of the HUD's words and buttons under the dimmer, and the
    // slots of a bag or a belt lie clear of its wear bar.
    const SceneObject& popup = In<ItemsReceived::ItemReceivedNotificationRootUIComponent>("View");
    Canvas::Text& hint = *popup.FindChild("Hint")->GetComponentInChildren<Canvas::Text>();
    Canvas::Text& title = *popup.GetComponentInChildren<Canvas::Text>();
    ASSERT_EQ(title.GetText(), "You received");
    EXPECT_GE(popup.FindChild("Tap")->GetComponent<Canvas::Image>()->GetColor().a, 0.9f)
        << "a screen under the window reads through its dimmer";
    for (const auto& [width, name] :
         {std::pair{1920, "inventory_road_received"}, std::pair{2400, "inventory_road_received_wide"}}) {
        SCOPED_TRACE(width);
        Render::Screen::SetSize(width, 1080);
        StepFrames(3);
        for (const Handle<Canvas::Text>& text : Testing::Player::VisibleTexts()) {
            for (Canvas::Text* own : {&hint, &title}) {
                EXPECT_TRUE(text->Owner().IsWithin(popup) ||
                            !Testing::Player::ScreenInkOf(*own).Overlaps(Testing::Player::ScreenInkOf(*text)))
                    << "\"" << own->GetText() << "\" runs over \"" << text->GetText() << "\"";
            }
        }
        for (const Ref<SceneObject>& button : In<HUD::HUDRootUIComponent>("Root/Buttons").Children()) {
            EXPECT_FALSE(button->IsActiveInHierarchy() &&
                         Testing::Player::ScreenInkOf(title).Overlaps(Testing::Player::ScreenRectOf(*button)))
                << "the title runs over the HUD's " << button->Name();
        }
        int bags = 0;
        for (const auto& cell : popup.GetComponentsInChildren<ItemsReceived::ItemReceivedElementUIComponent>()) {
            const Handle<SceneObject> slots = cell->Owner().FindChild("Cell/Item/Slots");
            if (slots && slots->IsActiveInHierarchy()) {
                ++bags;
                const Ref<SceneObject> label(slots.Get());
                const Ref<SceneObject> bar(cell->Owner().FindChild("Cell/Item/Preview/Durability/Bar").Get());
                EXPECT_THAT(Testing::Player::FindCoverings(std::span(&label, 1), std::span(&bar, 1)),
                            testing::IsEmpty());
            }
        }
        EXPECT_EQ(bags, 2) << "the travel pack and the wide belt do not show their slots";
        // The player's bar, over the middle of the screen where the title is, reads through the dimmer as a box.
        EXPECT_FALSE(ownBar->IsActiveInHierarchy()) << "the player's bar shows under the window";
        Testing::Picture::Take(name);
        // A tile of the page, hung from the top of its cell, shows its tooltip beside it, level with its upper or its
        // lower edge.
        const SceneObject& tile =
            *popup.GetComponentsInChildren<ItemsReceived::ItemReceivedElementUIComponent>().back()->Owner().FindChild(
                "Cell");
        Testing::Player::Tap(tile);
        StepFrames(3);
        const Rect drawn = Testing::Player::ScreenRectOf(tile);
        const Rect frame =
            Testing::Player::ScreenRectOf(In<Tooltips::ItemInfoTooltipNotificationRootUIComponent>("ItemTooltip"));
        EXPECT_FALSE(frame.Overlaps(drawn)) << "the tooltip lies over the tile it tells of";
        EXPECT_LE(std::min(std::abs(frame.Min().y - drawn.Min().y), std::abs(frame.Max().y - drawn.Max().y)), 1.0f)
            << "the tooltip is level with neither edge of the tile";
        // A press outside the tooltip would close it and turn the page as well.
        Store()->Dispatch(UI::InfoTooltipClearedEvent());
        StepFrames(3);
    }
    Render::Screen::SetSize(1920, 1080);
    StepFrames(3);
    Testing::Player::Tap(Testing::Player::Spot(200, 200));
    StepFrames(3);
    EXPECT_EQ(listed(), 2u) << "the second page does not hold the last two";
    // A tap while the last page plays in waits for it, and then closes the window.
    Testing::Player::Tap(Testing::Player::Spot(200, 200));
    StepFrames(3);
    EXPECT_TRUE(shown()) << "a tap closed the window before its last page had played in";
    StepSeconds(1);
    EXPECT_FALSE(shown()) << "the tap while the last page played in was lost";
    StepFrames(3);
    EXPECT_TRUE(ownBar->IsActiveInHierarchy()) << "the player's bar does not come back after the window";
}

// The looks that a goods pack brings, as the starter kit's, have a page of their own in "You received", and a look
// tapped there shows its picture, name and description beside its tile and inside the screen, at both widths.
TEST_F(InventoryRoad, ALookReceivedShowsItsTooltipBesideItsTile) {
    StartInTheKeep();
    Store()->Dispatch(
        Model::ItemReceivedChangedEvent{.GoodsPackConfigIds = {Core::IdOf<Core::GoodsPackConfigId>("starter_kit")}},
        Model::ActiveNotificationChangedEvent{.ActiveNotification = Rules::NotificationType::ItemReceived});
    const auto look = [] { return Testing::Player::FindText("Cropped"); };
    for (int page = 0; page < 4 && !look(); ++page) {
        StepSeconds(1.5);
        if (!look()) {
            Testing::Player::Tap(Testing::Player::Spot(200, 200));
            StepFrames(3);
        }
    }
    ASSERT_TRUE(look()) << "no page shows the kit's looks";
    StepSeconds(1.5);
    const SceneObject& tooltip = In<Loadout::CustomizationInfoTooltipNotificationRootUIComponent>("LookTooltip");
    for (const auto& [width, name] :
         {std::pair{1920, "inventory_road_look_received"}, std::pair{2400, "inventory_road_look_received_wide"}}) {
        SCOPED_TRACE(width);
        Render::Screen::SetSize(width, 1080);
        StepFrames(3);
        Handle<SceneObject> element(&look()->Owner());
        while (element && !element->GetComponent<ItemsReceived::ItemReceivedElementUIComponent>()) {
            element = element->Parent();
        }
        ASSERT_TRUE(element) << "the look's name lies in no received tile";
        const Handle<SceneObject> cell = element->FindChild("Cell");
        ASSERT_TRUE(cell);
        const SceneObject* tile = cell.Get();
        Testing::Player::Tap(*tile);
        StepFrames(3);
        ASSERT_TRUE(tooltip.IsActiveInHierarchy()) << "the tap on the look showed no tooltip";
        EXPECT_EQ(tooltip.FindChild("LookHeader/LookName")->GetComponent<Canvas::Text>()->GetText(), "Cropped");
        const Rect drawn = Testing::Player::ScreenRectOf(*tile);
        const Rect frame = Testing::Player::ScreenRectOf(tooltip);
        EXPECT_FALSE(frame.Overlaps(drawn)) << "the tooltip lies over the look it tells of";
        EXPECT_LE(std::min(std::abs(frame.Min().y - drawn.Min().y), std::abs(frame.Max().y - drawn.Max().y)), 1.0f)
            << "the tooltip is level with neither edge of the look";
        EXPECT_TRUE(frame.Min().x >= 0 && frame.Min().y >= 0 && frame.Max().x <= static_cast<float>(width) &&
                    frame.Max().y <= 1080)
            << "the tooltip leaves the screen";
        Testing::Picture::Take(name);
        // A press outside the tooltip would close it and turn the page as well.
        Store()->Dispatch(UI::InfoTooltipClearedEvent());
        StepFrames(3);
    }
    Render::Screen::SetSize(1920, 1080);
}

// The tooltip's Lock and Delete close it, and a slot tapped a moment later, at both widths, shows its own at once: a
// helmet locked, then an ore deleted after the question, each followed by a tap on the other's slot.
TEST_F(InventoryRoad, ASlotTappedAMomentAfterLockOrDeleteClosedTheTooltipShowsItsOwn) {
    StartInTheKeep();
    ASSERT_NO_FATAL_FAILURE(OpenTheBagPastItsTip());
    const auto tooltip = [](std::string_view path) -> SceneObject& {
        return In<Tooltips::ItemInfoTooltipNotificationRootUIComponent>(path);
    };
    const auto shownItem = [] {
        const auto data = Store()->Get<UI::InfoTooltipState>()->TooltipData.As<UI::ItemInfoTooltipData>();
        return data ? data->Item.Id : Core::ItemId();
    };
    const auto tapUntilShown = [&](std::string_view item) {
        Testing::Player::Tap(Pocket(PocketOf(item)));
        StepFrames(3);
        EXPECT_EQ(shownItem(), Core::IdOf<Core::ItemId>(item)) << "the tap on the " << item << " showed nothing";
        EXPECT_TRUE(tooltip("ItemTooltip").IsActiveInHierarchy());
    };
    for (const auto& [width, name] :
         {std::pair{1920, "inventory_road_after_lock"}, std::pair{2400, "inventory_road_after_lock_wide"}}) {
        SCOPED_TRACE(width);
        Render::Screen::SetSize(width, 1080);
        Give("iron_helm", 1);
        Give("iron_ore", 4);
        StepFrames(5);

        tapUntilShown("iron_helm");
        Testing::Player::Tap(tooltip("ItemTooltip/Buttons/Lock"));
        StepFrames(2);
        ASSERT_EQ(shownItem(), Core::ItemId()) << "the lock left the tooltip open";
        StepSeconds(1.5);
        tapUntilShown("iron_ore");
        Testing::Picture::Take(name);

        Testing::Player::Tap(tooltip("ItemTooltip/Buttons/SplitDelete/Delete"));
        StepFrames(3);
        Testing::Player::Tap(In<Dialogs::YesNoNotificationRootUIComponent>("View/Panel/Buttons/Cancel"));
        StepFrames(2);
        ASSERT_EQ(PocketOf("iron_ore"), -1) << "the ore was not deleted";
        StepSeconds(1.5);
        tapUntilShown("iron_helm");
        Testing::Player::Tap(tooltip("ItemTooltip/Buttons/Lock"));
        StepFrames(2);
    }
    Render::Screen::SetSize(1920, 1080);
}

// The figure of the loadout stands whole in its preview, whatever it wears on its head: each class's helmet, on the
// man and on the woman, at both widths. Nothing of it reaches the preview's top rows, and the helmet, told apart from
// the bare head by the pixels that it changes, is lit like the rest of the figure and not a dark shape.
TEST_F(InventoryRoad, EachClasssHelmetStandsWholeAndLitInThePreviewAtBothWidths) {
    StartInTheKeep();
    ASSERT_NO_FATAL_FAILURE(OpenTheBagPastItsTip());
    SceneObject& head = In<Loadout::PresetRootUIComponent>("View/Panel/Slots/Armour/Head");
    SceneObject& picture = In<Loadout::PresetRootUIComponent>("View/Panel/Slots/Preview/Picture");
    const Color background = Color::FromBytes(0x1d, 0x1b, 0x2b); // the preview camera's
    const auto isFigure = [&](const Color& color) { return !Testing::AreNear(color, background, 0.02f); };
    for (const State::Sex sex : {State::Sex::Male, State::Sex::Female}) {
        Store()->Dispatch(State::SexChangedEvent{.Sex = sex});
        for (const int width : {1920, 2400}) {
            Render::Screen::SetSize(width, 1080);
            StepFrames(5);
            for (const std::string_view helmet : {"iron_helm", "leather_hood", "dusk_hat", "lantern_hat"}) {
                SCOPED_TRACE(fmt::format("{} at {}, the {}", helmet, width, sex == State::Sex::Male ? "man" : "woman"));
                if (Worn(State::PresetSlot::Head) != Core::ItemId()) {
                    DoubleTap(head);
                }
                ASSERT_EQ(Worn(State::PresetSlot::Head), Core::ItemId()) << "the helmet did not come off";
                StepFrames(5);
                const Testing::Picture bare = Testing::Picture::Take();
                // One given while the head is bare goes on at once.
                if (PocketOf(helmet) < 0) {
                    Give(helmet, 1);
                }
                if (Worn(State::PresetSlot::Head) != Core::IdOf<Core::ItemId>(helmet)) {
                    ASSERT_GE(PocketOf(helmet), 0) << "the helmet is not in the pockets";
                    DoubleTap(Pocket(PocketOf(helmet)));
                }
                ASSERT_EQ(Worn(State::PresetSlot::Head), Core::IdOf<Core::ItemId>(helmet));
                StepFrames(5);
                const Testing::Picture worn = Testing::Picture::Take(fmt::format(
                    "inventory_road_preview_{}_{}_{}", helmet, sex == State::Sex::Male ? "man" : "woman", width));

                const Rect shown = Testing::Player::ScreenRectOf(picture);
                const float band = std::round(shown.Height * 0.03f);
                const Rect top{shown.X, shown.Y + shown.Height - band, shown.Width, band};
                EXPECT_EQ(worn.Count(isFigure, top), 0) << "the figure reaches the preview's top";

                const Rect upper{shown.X, shown.Y + shown.Height * 0.5f, shown.Width, shown.Height * 0.5f};
                std::vector<float> changed;
                for (int y = static_cast<int>(upper.Y); y < static_cast<int>(upper.Y + upper.Height); ++y) {
                    for (int x = static_cast<int>(upper.X); x < static_cast<int>(upper.X + upper.Width); ++x) {
                        const Vector2 at(static_cast<float>(x), static_cast<float>(y));
                        if (!Testing::AreNear(worn.At(at), bare.At(at), 0.05f) && isFigure(worn.At(at))) {
                            changed.push_back(Testing::Brightness(worn.At(at)));
                        }
                    }
                }
                ASSERT_GT(changed.size(), 200u) << "the helmet is not seen in the preview";
                std::ranges::sort(changed);
                const float median = changed[changed.size() / 2];
                const auto dark = std::ranges::count_if(changed, [](float brightness) { return brightness < 0.15f; });
                EXPECT_GT(median, 0.25f) << "the helmet is drawn dark: its middle brightness is " << median;
                EXPECT_LT(static_cast<float>(dark), 0.15f * static_cast<float>(changed.size()))
                    << "a large part of the helmet is near black";
            }
        }
    }
    Render::Screen::SetSize(1920, 1080);
}

} // namespace
} // namespace Orvane::Client::Inventory
