/*
 * Drives the started client on the global map with taps and direct store calls, and checks what an
 * item's tooltip shows and what its buttons do to the player's containers. The fixture finds live
 * widgets by path under a root component, reads the containers through the rules interface and
 * opens a tooltip for a given slot. One long test uses these helpers, and its steps build on one
 * another: an item put on, split or given in one step is what a later step locks, deletes or uses.
 * The location panel has to be open first, because tooltips are anchored to its header.
 */
#include <gtest/gtest.h>

#include "battle/render/hud/lookup/player/player_states.h"
#include "client/dialogs/yes_no_notification_root.h"
#include "client/global_map/location_panel/location_info_root.h"
#include "client/global_map/nodes/camera.h"
#include "client/global_map/nodes/node_view.h"
#include "client/global_map/nodes/nodes_state.h"
#include "client/tooltips/client_info_tooltips.h"
#include "client/tooltips/item_info_tooltip.h"
#include "client/tooltips/tooltip_kinds.h"
#include "core/container/static_group.h"
#include "core/ids/id_of_name.h"
#include "core/time/time_provider_interface.h"
#include "model/dialogs/yes_no_notification.h"
#include "model/flow/flow_events.h"
#include "model/screens/screen_state.h"
#include "platform/base/exception.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene.h"
#include "rules/items/player_containers.h"
#include "state/containers/container_updates.h"
#include "state/inventory/player_inventory_state.h"
#include "support/canvas/player.h"
#include "support/client_start/tutorial_client.h"
#include "support/render/picture.h"

// Each test of this file is a CTest entry of its own

namespace Orvane::Client::Tooltips {
namespace {

using Core::IdOf;
using Core::ItemId;
using State::ContainerReference;

// The real client on the global map: the tooltips of a location's drops, and of the items that the player carries,
// with their actions.
struct ItemTooltipRoad : Testing::TutorialClient {
    // The nodes state is reached through the object of the camera controller, since both are
    // components of that one object. The map has to be shown already, as the first found component
    // is taken unchecked. An unknown name gives null, which OnScreen would dereference.
    static Handle<GlobalMap::GlobalMapNodeUIComponent> Node(std::string_view name) {
        const auto found = Scenes::FindComponents(TypeId<GlobalMap::GlobalMapFocusCameraController>());
        const auto nodes = found.front().As<ObjectComponent>()->Cast<GlobalMap::GlobalMapNodesState>();
        for (const auto& [id, node] : nodes->Nodes) {
            if (node->Owner().Name() == name) {
                return node;
            }
        }
        return nullptr;
    }

    // Asks for the very components that Node and OnScreen take without a check, so once this holds
    // both may be called. An empty search answers false before front() is read.
    static bool IsMapShown() {
        const auto found = Scenes::FindComponents(TypeId<GlobalMap::GlobalMapFocusCameraController>());
        return !found.empty() && found.front().As<ObjectComponent>()->Cast<GlobalMap::GlobalMapNodesState>() &&
               found.front().As<ObjectComponent>()->Cast<GlobalMap::GlobalMapCamera>();
    }

    // Aims 1.5 world units above the node's own position and drops the depth of the projected
    // point, which leaves the pair of screen coordinates that a tap takes.
    static Vector2 OnScreen(const Handle<GlobalMap::GlobalMapNodeUIComponent>& node) {
        const auto found = Scenes::FindComponents(TypeId<GlobalMap::GlobalMapFocusCameraController>());
        const auto camera = found.front().As<ObjectComponent>()->Cast<GlobalMap::GlobalMapCamera>();
        const Vector3 screen =
            camera->Camera->WorldToScreen(node->Owner().GetTransform().Position() + Vector3{0, 1.5f, 0});
        return {screen.x, screen.y};
    }

    // Looks the widget up anew at each call, from the first component of the root type. A missing
    // root or path throws with its name in the message, so callers can use the reference without a
    // null check.
    static SceneObject& Under(Type root, std::string_view path) {
        const auto found = Scenes::FindComponents(root);
        if (found.empty()) {
            throw KeyNotFoundException("Nothing of {0} is there", root.FullName());
        }
        const Handle<SceneObject> object = found.front()->Owner().FindChild(path);
        if (!object) {
            throw KeyNotFoundException("Nothing at {0}", path);
        }
        return *object;
    }
    static SceneObject& InPanel(std::string_view path) {
        return Under(TypeId<GlobalMap::GlobalMapLocationInfoRootUIComponent>(), path);
    }
    static SceneObject& InTooltip(std::string_view path) {
        return Under(TypeId<ItemInfoTooltipNotificationRootUIComponent>(), path);
    }
    static bool Shown(SceneObject& object) { return object.IsActiveInHierarchy(); }
    // Reads the tooltip's target in the store, not the widgets in the scene, so it can be asked
    // even when no tooltip root exists and InTooltip would throw.
    static bool IsTooltipOpen() { return static_cast<bool>(Store()->Get<UI::InfoTooltipState>()->Target); }
    static std::string TextOf(SceneObject& object) { return object.GetComponent<Canvas::Text>()->GetText(); }
    static bool IsInteractable(SceneObject& object) { return object.GetComponent<Canvas::Button>()->IsInteractable(); }

    static Rules::IPlayerContainers& Containers() { return *StaticGroup::Instance()->Cast<Rules::IPlayerContainers>(); }
    static const State::SlotList& Pockets() { return Containers().GetItems(ContainerReference::Pockets); }
    static const State::SlotList& Preset() { return Containers().GetItems(ContainerReference::Preset); }

    // The first pocket that holds the item, or -1.
    static int PocketOf(std::string_view name) {
        // An empty slot is passed over before its Id is read. With several stacks of one item the
        // lowest index wins, which matters once the ore is split. Callers rule out -1 before they
        // cast the result to an unsigned index.
        for (std::size_t index = 0; index < Pockets().size(); ++index) {
            if (Pockets()[index] && Pockets()[index]->Id == IdOf<ItemId>(name)) {
                return static_cast<int>(index);
            }
        }
        return -1;
    }

    // Adds an unbroken item, with Durability at 1, then dispatches the container's change and
    // steps a frame, so that the client has run once before the caller looks at the pockets or
    // opens a tooltip.
    static void Give(std::string_view name, std::uint32_t count) {
        const auto pockets = Rules::GetPocketsContainer(Containers());
        State::AddItem(*pockets, {.Id = IdOf<ItemId>(name), .Count = count, .Durability = 1}, true);
        pockets->Dispatch();
        StepFrame();
    }

    // As an inventory screen opens it: at a widget, for the item in that slot.
    void OpenTooltipOf(State::SlotReference slot) {
        // A failed ASSERT leaves this helper alone and not the calling test, so the caller goes on
        // to its next line even when the slot was empty.
        const State::Slot item = Rules::TryGetItem(Containers(), slot);
        ASSERT_TRUE(item);
        // The slot's reference goes along with the item. The location panel's title is merely the
        // widget to open beside, but InPanel throws if that panel is gone.
        UI::IntoTooltipUtils::ShowItemInfo(*Store(),
                                           *Canvas::RectTransform::Of(InPanel("View/Panel/Header/Title/Name")), *item,
                                           {.Reference = slot, .ItemId = item->Id}, true);
        StepFrames(3);
        ASSERT_TRUE(Shown(InTooltip("ItemTooltip")));
    }
    void OpenTooltipOfPocket(std::string_view name) {
        const int pocket = PocketOf(name);
        // Has to come before the cast below: -1 as a 16-bit unsigned index would be 65535.
        ASSERT_GE(pocket, 0) << name;
        OpenTooltipOf({ContainerReference::Pockets, static_cast<std::uint16_t>(pocket)});
    }

    // Leaves the location panel of the keep open, which the helpers above rely on. The order is
    // fixed: the map can be asked for once the client runs, and the node can be tapped once the
    // map is shown.
    void OpenTheKeepsPanel() {
        StartInTheKeep();
        StaticGroup::Instance()->Send(Model::GoToGlobalMap::Instance());
        // Node and OnScreen do not check for the map's components, so the wait for them stands
        // before the tap.
        StepUntil(IsMapShown, 1200);
        StepSeconds(1);
        Testing::Player::Tap(OnScreen(Node("sunken_keep")));
        StepSeconds(0.7);
        ASSERT_EQ(Store()->Get<Model::ScreenState>()->ActiveScreen, Rules::ScreenType::LocationInfo);
    }
};

TEST_F(ItemTooltipRoad, ADropShowsItsTooltipAndCarriedItemsAreEquippedSplitLockedUsedAndDeleted) {
    OpenTheKeepsPanel();
    // The drops are listed under the Resources block, so its mode button is pressed before the
    // list is read.
    Testing::Player::Tap(InPanel("View/Panel/Header/Battle/Block/Mode/ResourcesButton"));
    SceneObject& drops = InPanel("View/Panel/Header/Battle/Block/Resources/List");
    ASSERT_GT(drops.ChildCount(), 0) << "the keep shows what it drops";
    const Handle<SceneObject> drop = drops.Children().front().Get();
    ASSERT_TRUE(drop) << "the keep shows what it drops";
    Testing::Player::Tap(*drop);
    StepFrames(3);
    ASSERT_TRUE(Shown(InTooltip("ItemTooltip")));
    EXPECT_FALSE(TextOf(InTooltip("ItemTooltip/Details/Head/Titles/Name")).empty());
    EXPECT_FALSE(Shown(InTooltip("ItemTooltip/Buttons"))) << "a drop is in none of the player's containers";
    Testing::Picture::Take("client/tooltips/drop_tooltip");
    // The wide screen is for the picture alone. The size is set back afterwards because the taps
    // outside the tooltip use fixed coordinates made for 1920 by 1080: 960 is half the width, and
    // 1060 lies 20 pixels from the end of the height.
    Render::Screen::SetSize(2400, 1080);
    StepFrames(3);
    Testing::Picture::Take("client/tooltips/drop_tooltip_wide");
    Render::Screen::SetSize(1920, 1080);
    StepFrames(3);
    Testing::Player::Tap(Vector2{960, 1060});
    EXPECT_FALSE(IsTooltipOpen()) << "a press outside closes it";

    OpenTooltipOf({ContainerReference::Preset, static_cast<std::uint16_t>(State::PresetSlot::Weapon)});
    EXPECT_EQ(InTooltip("ItemTooltip/Details/Attributes").ChildCount(), 3)
        << "a weapon shows its damage per second, its damage and its attack speed";
    EXPECT_TRUE(Shown(InTooltip("ItemTooltip/Details/DamageType")));
    EXPECT_FALSE(Shown(InTooltip("ItemTooltip/Details/Skill"))) << "the sample game's weapons give no skill";
    // The caption of the one Use button follows from where the item is and what it is: Take off
    // for a worn item, Equip for gear in a pocket, Use for a potion.
    EXPECT_EQ(TextOf(InTooltip("ItemTooltip/Buttons/UseDelete/Use/Text")), "Take off");
    Testing::Picture::Take("client/tooltips/worn_weapon");
    Testing::Player::Tap(Vector2{960, 1060});

    // The worn item's id is copied now, because the same slot holds the hood after the Equip step
    // and the helm has to be recognised in the pockets then.
    const auto head = static_cast<std::size_t>(State::PresetSlot::Head);
    ASSERT_TRUE(Preset()[head]);
    const ItemId worn = Preset()[head]->Id;
    // As the panel's final chest asks for it: the crypt's final chest at its first rank.
    ClientInfoTooltipUtils::ShowLocationFinalContainerBonusInfo(
        *Store(),
        MakeRef<LocationFinalContainerTooltipData>(IdOf<Core::LocationId>("hollow_crypt"),
                                                   IdOf<Core::LocationBonusPreviewPresetId>("crypt_bonuses"), 1, 1),
        *Canvas::RectTransform::Of(InPanel("View/Panel/Header/Title/Name")));
    StepFrames(3);
    // The chest's tooltip has a root component of its own, so it is looked up with Under and not
    // with InTooltip.
    const auto chest = TypeId<LocationFinalContainerInfoTooltipNotificationRootUIComponent>();
    ASSERT_TRUE(Shown(Under(chest, "Root")));
    EXPECT_EQ(Under(chest, "Root/Bonuses").ChildCount(), 2) << "the crypt's final chest lists its two bonuses";
    Testing::Picture::Take("client/tooltips/final_chest");
    Testing::Player::Tap(Vector2{960, 1060});

    Give("leather_hood", 1);
    OpenTooltipOfPocket("leather_hood");
    EXPECT_EQ(TextOf(InTooltip("ItemTooltip/Buttons/UseDelete/Use/Text")), "Equip");
    // A widget of the tooltip now open. The reference serves the comparisons below and is not used
    // after the tap on Equip closes the tooltip.
    SceneObject& armour = *InTooltip("ItemTooltip/Details/Attributes").Children().front();
    // Either arrow will do: the point is that a comparison is shown, not which of the two items is
    // better.
    EXPECT_TRUE(Shown(*armour.FindChild("Better")) || Shown(*armour.FindChild("Worse")))
        << "the hood's armour is set against the worn helm";
    // Converts the rectangle's far corner to screen coordinates, so that widgets under different
    // parents, each with its own local space, can be compared.
    const auto rightEdge = [](const SceneObject& object) {
        const Canvas::RectTransform* rect = Canvas::RectTransform::Of(object);
        return rect->LocalToScreen(rect->LocalRect().Max()).x;
    };
    Handle<SceneObject> wornOn;
    // Rows can be present but hidden, so the first one that is shown is taken, and the handle
    // stays empty if there is none.
    for (const Ref<SceneObject>& row : InTooltip("ItemTooltip/Details/Slots").Children()) {
        if (!wornOn && Shown(*row)) {
            wornOn = row;
        }
    }
    ASSERT_TRUE(wornOn) << "the hood tells where it is worn";
    EXPECT_NEAR(rightEdge(*wornOn->FindChild("Value")), rightEdge(*armour.FindChild("Value")), 1.0f)
        << "the value of where the hood is worn ends where its armour's ends, inside the border";
    // The rows keep as far from the right border as from the left one, the comparison's arrow among them.
    const Rect frame = Testing::Player::ScreenRectOf(InTooltip("ItemTooltip"));
    const Rect details = Testing::Player::ScreenRectOf(InTooltip("ItemTooltip/Details"));
    // Compares the two side gaps. A frame from 100 to 500 with details from 120 to 480 would give
    // 500 - 480 = 20 on the right and 120 - 100 = 20 on the left.
    EXPECT_NEAR(frame.Max().x - details.Max().x, details.Min().x - frame.Min().x, 1.0f)
        << "the details run into the right border";
    for (const char* arrow : {"Better", "Worse"}) {
        // A hidden arrow's place says nothing about the layout, so just the shown one is measured,
        // with half a pixel of tolerance.
        if (Shown(*armour.FindChild(arrow))) {
            EXPECT_LE(rightEdge(*armour.FindChild(arrow)), details.Max().x + 0.5f) << "the arrow leaves the details";
        }
    }
    Testing::Picture::Take("client/tooltips/compared_hood");
    // Equipping swaps: the hood leaves its pocket for the head slot, and the helm that was there
    // moves into the pockets. The checks below follow both items.
    Testing::Player::Tap(InTooltip("ItemTooltip/Buttons/UseDelete/Use"));
    EXPECT_FALSE(IsTooltipOpen()) << "every action closes the tooltip";
    ASSERT_TRUE(Preset()[head]);
    EXPECT_EQ(Preset()[head]->Id, IdOf<ItemId>("leather_hood"));
    EXPECT_EQ(PocketOf("leather_hood"), -1);
    ASSERT_GE(PocketOf("iron_helm"), 0) << "the worn helm went into the pockets";
    EXPECT_EQ(Pockets()[static_cast<std::size_t>(PocketOf("iron_helm"))]->Id, worn);

    OpenTooltipOf({ContainerReference::Preset, static_cast<std::uint16_t>(head)});
    EXPECT_EQ(TextOf(InTooltip("ItemTooltip/Buttons/UseDelete/Use/Text")), "Take off");
    // Gives the sprite of whichever marker is shown, or an empty reference if neither is. It reads
    // the open tooltip, so it has to be called again after the tooltip is reopened.
    const auto lockPicture = [] {
        for (const char* marker : {"ItemTooltip/Buttons/Lock/Unlocked", "ItemTooltip/Buttons/Lock/Locked"}) {
            if (Shown(InTooltip(marker))) {
                return InTooltip(marker).GetComponent<Canvas::Image>()->GetSprite();
            }
        }
        return Ref<Render::Sprite>();
    };
    // Taken before the lock is tapped, as the picture to compare with the one in the tooltip that
    // is opened again below.
    const Ref<Render::Sprite> open = lockPicture();
    Testing::Player::Tap(InTooltip("ItemTooltip/Buttons/Lock"));
    EXPECT_TRUE(State::IsLocked(Preset()[head]));
    OpenTooltipOf({ContainerReference::Preset, static_cast<std::uint16_t>(head)});
    EXPECT_FALSE(IsInteractable(InTooltip("ItemTooltip/Buttons/UseDelete/Delete"))) << "a locked item stays";
    // The lock button tells by its picture, not by its colour alone, whether the item is locked.
    ASSERT_TRUE(open && lockPicture());
    EXPECT_NE(open->AssetPath(), lockPicture()->AssetPath()) << "the lock button looks alike locked and not";
    Testing::Player::Tap(Vector2{960, 1060});

    Give("iron_ore", 6);
    OpenTooltipOfPocket("iron_ore");
    // Ore has its buttons in the SplitDelete group, while the gear and the potion use those in
    // UseDelete.
    EXPECT_TRUE(Shown(InTooltip("ItemTooltip/Buttons/SplitDelete/Split")));
    Testing::Player::Tap(InTooltip("ItemTooltip/Buttons/SplitDelete/Split"));
    int stacks = 0;
    for (const State::Slot& slot : Pockets()) {
        // The condition adds 0 or 1 per slot, and an empty slot stops it before Id is read. Six
        // ore must come out as 3 + 3, so two slots match.
        stacks += slot && slot->Id == IdOf<ItemId>("iron_ore") && slot->Count == 3;
    }
    EXPECT_EQ(stacks, 2) << "six ore split into two stacks of three";

    Give("health_potion", 2);
    // The pocket's index is kept so that the same stack is read before and after. Its count is
    // read rather than taken to be 2, since the pockets may have held potions already; from 2 it
    // would go to 1.
    const int potions = PocketOf("health_potion");
    ASSERT_GE(potions, 0);
    const std::uint32_t before = Pockets()[static_cast<std::size_t>(potions)]->Count;
    OpenTooltipOfPocket("health_potion");
    EXPECT_EQ(TextOf(InTooltip("ItemTooltip/Buttons/UseDelete/Use/Text")), "Use");
    Testing::Player::Tap(InTooltip("ItemTooltip/Buttons/UseDelete/Use"));
    EXPECT_EQ(Pockets()[static_cast<std::size_t>(potions)]->Count, before - 1) << "one potion is drunk";

    // Fixed before the deletion, because a second stack of three remains: PocketOf would then find
    // that one, and just the old index can tell that the chosen stack is gone.
    const int ore = PocketOf("iron_ore");
    OpenTooltipOfPocket("iron_ore");
    Testing::Player::Tap(InTooltip("ItemTooltip/Buttons/SplitDelete/Delete"));
    EXPECT_FALSE(IsTooltipOpen()) << "the question closes the tooltip";
    EXPECT_TRUE(Pockets()[static_cast<std::size_t>(ore)]) << "nothing goes before the answer";
    StepFrames(3);
    const auto dialog = TypeId<Dialogs::YesNoNotificationRootUIComponent>();
    // In this dialog the object named Cancel carries the caption Delete, and the tap on it below
    // is the one that deletes. Choosing the button by its object name would mislead.
    EXPECT_EQ(Under(dialog, "View/Panel/Buttons/Cancel").GetComponentInChildren<Canvas::Text>()->GetText(), "Delete");
    // The number is that of the chosen stack, 3 after the split, not the 6 ore carried in all.
    EXPECT_EQ(TextOf(Under(dialog, "View/Panel/Description")), "All 3 of Iron ore will be gone for good.")
        << "the question of a stack does not say that the whole stack goes";
    Testing::Picture::Take("client/tooltips/delete_question");
    Testing::Player::Tap(Under(dialog, "View/Panel/Buttons/Cancel"));
    StepFrames(2);
    EXPECT_TRUE(State::IsEmpty(Pockets()[static_cast<std::size_t>(ore)])) << "the button that reads Delete deletes";

    // A potion on cooldown waits to enable its use button; another item shown meanwhile keeps its own state.
    const double now = StaticGroup::Instance()->Cast<Core::ITimeProvider>()->CurrentBattleTime();
    // The state is changed in place and the event follows, so whoever handles the event finds the
    // new cooldown. It runs for three seconds of battle time from now.
    Store()->Get<Battle::PlayerConsumableState>()->Update({.Cooldown = {now, now + 3}, .Revision = 1});
    Store()->Dispatch(Battle::LookupUpdatedEvent<Battle::PlayerConsumableState>{});
    OpenTooltipOfPocket("health_potion");
    EXPECT_FALSE(IsInteractable(InTooltip("ItemTooltip/Buttons/UseDelete/Use"))) << "on cooldown";
    const auto broken = Rules::GetPocketsContainer(Containers());
    // Give sets Durability to 1, so the broken boots, with 0, are added by hand.
    State::AddItem(*broken, {.Id = IdOf<ItemId>("leather_boots"), .Count = 1, .Durability = 0}, true);
    broken->Dispatch();
    OpenTooltipOfPocket("leather_boots");
    EXPECT_FALSE(IsInteractable(InTooltip("ItemTooltip/Buttons/UseDelete/Use"))) << "a broken item is not put on";
    // Four seconds outlast the cooldown of three while the boots are shown. Both items use the
    // same button, so a late enabling meant for the potion would show up here.
    StepSeconds(4);
    EXPECT_FALSE(IsInteractable(InTooltip("ItemTooltip/Buttons/UseDelete/Use")))
        << "the potion's delay ended while the boots were shown";
    Testing::Player::Tap(InTooltip("ItemTooltip/Buttons/UseDelete/Use"));
    // The slot may be empty or hold another pair; the check merely rules out the broken boots.
    const State::Slot& boots = Preset()[static_cast<std::size_t>(State::PresetSlot::Boots)];
    EXPECT_FALSE(boots && boots->Id == IdOf<ItemId>("leather_boots")) << "nor does a press put them on";
}

} // namespace
} // namespace Orvane::Client::Tooltips
