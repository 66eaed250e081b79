#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/camp_tutorials_road.h"
#include "app/map_road.h"
#include "battle/client/final_chest/self_final_container.h"
#include "battle/client/player/player_entity.h"
#include "battle/core/life/health_change.h"
#include "battle/core/units/blocker_utils.h"
#include "battle/render/hud/unit_ui/unit_widget_spread.h"
#include "client/battle_hud/hud_root.h"
#include "client/class_level/experience_premium.h"
#include "client/container_screens/location_container_root.h"
#include "client/final_chest/final_container_open_root.h"
#include "client/gifts/gifts.h"
#include "client/gifts/reward_pack.h"
#include "client/goods_packs/goods_pack_element.h"
#include "client/items_received/items_received_popup.h"
#include "client/match_flow/location_exit_blocks.h"
#include "core/container/static_group.h"
#include "core/ids/id_of_name.h"
#include "core/time/time_provider_interface.h"
#include "model/flow/flow_events.h"
#include "model/flow/location_exit_block_state.h"
#include "model/goods_packs/active_gift_state.h"
#include "model/items/interactable_object_selection_state.h"
#include "model/locations/location_progress_state.h"
#include "model/screens/notification_state.h"
#include "model/tutorial/active_tutorial_steps_state.h"
#include "model/tutorial/tutorial_utils.h"
#include "model/user/user_storage.h"
#include "platform/base/json/json_value.h"
#include "platform/canvas/image.h"
#include "platform/canvas/pointers.h"
#include "platform/canvas/text.h"
#include "platform/ecs/local_transform.h"
#include "platform/input/feed.h"
#include "platform/navigation/scene_pieces.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/scene/component_search.h"
#include "platform/scene/scene.h"
#include "rules/containers/player_items_interface.h"
#include "rules/items/player_containers.h"
#include "services/meta_store/event_queue.h"
#include "state/classes/player_class_progress_state.h"
#include "state/classes/player_class_state.h"
#include "state/containers/container_reference.h"
#include "state/containers/container_updates.h"
#include "state/inventory/currency_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/items/item.h"
#include "state/locations/location_rewards_state.h"
#include "state/tutorial/tutorial_state.h"
#include "support/backend/backend_meta_store.h"
#include "support/backend/test_backend.h"
#include "support/canvas/player.h"
#include "support/player_items/test_player.h"
#include "support/render/picture.h"
#include "ui/notifications/info_tooltip_state.h"

// Each test of this file is a CTest entry of its own

namespace Orvane::App {
namespace {

using Rules::NotificationType;
using Rules::ScreenType;
using namespace Client;

// A new player in the keep, who wins it and opens its chest while the golem is still to be slain.
struct TutorialGiftRoad : MapRoad {
    static NotificationType Active() { return Store()->Get<Model::NotificationState>()->ActiveNotification; }

    // The first foe falls to the attack button, the other four where they stand; the keep is then won.
    static void WinTheKeep() {
        ASSERT_TRUE(FellTheNearestEnemy({"skeleton", "wolf"}));
        for (const std::string_view kind : {"skeleton", "wolf", "cultist"}) {
            for (const Ecs::Entity foe : Units(kind)) {
                if (std::ranges::count(LivingEnemies(World()), foe) == 0) {
                    continue;
                }
                World().Write<Battle::HealthChangeRequestElement>(foe).Add(
                    {.Delta = 1e6f, .HealthChangeType = Battle::HealthChangeType::Damage, .Source = PlayerUnit()});
                StepSeconds(0.5);
            }
        }
        // The first quest's rewards are shown as it completes: put away, as a player taps them away.
        const auto won = [] { return Store()->Get<Model::LocationProgressState>()->CanTakeRewards; };
        StepUntil([&] { return won() && (NoWindow() || Active() == NotificationType::ItemReceived); }, 1200);
        PutAwayTheReceivedItems();
        StepUntil([&] { return won() && NoWindow(); }, 1200);
        ASSERT_TRUE(Store()->Get<Model::LocationProgressState>()->CanTakeRewards) << "the keep is not won";
    }

    static bool Shows(std::string_view start) { return static_cast<bool>(Testing::Player::FindTextBeginning(start)); }

    static bool NoWindow() { return Active() == NotificationType::None && ActiveScreen() == ScreenType::None; }

    // Beside the player's own chest, the interact key used. The foes' bodies may lie nearer on one side, and the key
    // opens what is nearest: a side where a body opened is left and another tried.
    static void UseTheChest(ScreenType expected) {
        StepUntil([] { return static_cast<bool>(Scenes::FindComponent<Battle::SelfFinalContainer>()); }, 600);
        const auto chest = Scenes::FindComponent<Battle::SelfFinalContainer>();
        ASSERT_TRUE(chest) << "the keep's chest does not stand";
        const Vector3 place = chest->Owner().GetTransform().Position();
        for (const Vector3& side :
             {Vector3(0, 0, -1.5f), Vector3(0, 0, 1.5f), Vector3(-1.5f, 0, 0), Vector3(1.5f, 0, 0)}) {
            PutThePlayerAt(place + side);
            StepSeconds(0.5);
            Testing::Player::HitKey(Input::Key::F);
            StepSeconds(1);
            if (ActiveScreen() == expected) {
                return;
            }
            CampTutorials::BackToTheWorld();
        }
    }

    static int Gems() { return Owned("gems"); }
    static std::uint32_t Bones() { return Carried("bone"); }

    // The keep's chest opened for a key and emptied, and the elder's words read to their end.
    static void TakeTheChestAndHearTheElder() {
        ASSERT_NO_FATAL_FAILURE(UseTheChest(ScreenType::FinalContainerOpen));
        ASSERT_EQ(ActiveScreen(), ScreenType::FinalContainerOpen) << "the chest does not offer to open";
        Testing::Player::Tap(In<FinalChest::FinalContainerOpenRootUIComponent>("Screen/Options/KeysOption/Panel/Open"));
        StepUntil([] { return ActiveScreen() == ScreenType::BoxContainer; }, 300);
        ASSERT_EQ(ActiveScreen(), ScreenType::BoxContainer) << "the chest did not open for a key";
        StepSeconds(1);
        const auto box =
            CurrentBattle()->Owner().GetComponentInChildren<ContainerScreens::BoxContainerRootUIComponent>();
        ASSERT_TRUE(box);
        for (int tap = 0; tap < 3 && ActiveScreen() == ScreenType::BoxContainer; ++tap) {
            Testing::Player::Tap(*box->Owner().FindChild("View/Panel/Bar/TakeAll"));
            StepFrames(5);
        }
        ASSERT_NE(ActiveScreen(), ScreenType::BoxContainer) << "the chest's box stayed open";
        StepUntil([] { return ActiveScreen() == ScreenType::NpcDialogue; }, 600);
        ASSERT_EQ(ActiveScreen(), ScreenType::NpcDialogue) << "the elder does not speak";
        CampTutorials::ReadTheDialogueToItsEnd();
    }

    // The gift's window comes first, before the doubled experience that the gift gives.
    static void ExpectTheGift() {
        StepUntil([] { return Active() != NotificationType::None; }, 300);
        ASSERT_EQ(Active(), NotificationType::Gift) << "the gift's window does not come first";
        EXPECT_EQ(ActiveScreen(), ScreenType::None);
        StepSeconds(0.5);
        const auto gift = Scenes::FindComponent<Gifts::GiftNotificationRootUIComponent>();
        ASSERT_TRUE(gift->Owner().FindChild("GiftView")->IsActiveInHierarchy());
        EXPECT_TRUE(Testing::Player::FindText("A welcome from the wardens"));
    }

    // Whether the gift's window lists gems among what it holds.
    static bool ListsGems() {
        const auto gift = Scenes::FindComponent<Gifts::GiftNotificationRootUIComponent>();
        const auto contents = gift->Owner()
                                  .FindChild("GiftView/GiftPanel/GiftContents")
                                  ->GetComponent<GoodsPacks::GoodsPacksContainerUIComponent>();
        return std::ranges::any_of(contents->Elements(), [](const Rules::GoodsPackElement& element) {
            return element.Type == Rules::GoodsPackElementType::Currency &&
                   element.Item.Id == Core::IdOf<Core::ItemId>("gems");
        });
    }

    // Whether the gift's window lists an element of this kind among what it holds.
    static bool ListsAny(Rules::GoodsPackElementType type) {
        const auto gift = Scenes::FindComponent<Gifts::GiftNotificationRootUIComponent>();
        const auto contents = gift->Owner()
                                  .FindChild("GiftView/GiftPanel/GiftContents")
                                  ->GetComponent<GoodsPacks::GoodsPacksContainerUIComponent>();
        return std::ranges::any_of(contents->Elements(),
                                   [type](const Rules::GoodsPackElement& element) { return element.Type == type; });
    }

    // What the player's class has of its level: the level and the experience toward the next.
    static std::pair<int, int> ClassProgress() {
        const Core::ClassId current = Store()->Get<State::PlayerClassState>()->CurrentClassId;
        return {Store()->Get<State::PlayerClassState>()->ClassLevels.GetOrDefault(current),
                Store()->Get<State::PlayerClassProgressState>()->ClassLevelExperiences.GetOrDefault(current)};
    }

    static DateTime DoubledExperienceEnd() { return Store()->Get<State::PlayerClassState>()->ExperiencePremiumEndTime; }

    // "Take it" closes the gift, and then the doubled experience that it gave announces itself and is closed.
    static void TakeTheGiftAndHearOfItsDoubledExperience() {
        Testing::Player::TapText("Take it");
        StepFrames(2);
        EXPECT_EQ(Store()->Get<Model::ActiveGiftState>()->GoodsPackId, Core::GoodsPackConfigId());
        StepUntil([] { return Active() == NotificationType::ClassExperiencePremiumActivated; }, 300);
        ASSERT_EQ(Active(), NotificationType::ClassExperiencePremiumActivated)
            << "the doubled experience is not told of";
        StepSeconds(0.5);
        EXPECT_TRUE(Testing::Player::FindText("Double experience"));
        Testing::Picture::Take("tutorial_gift_doubled_experience");
        Testing::Player::Tap(In<ClassLevel::ClassExperiencePremiumRootUIComponent>("View/Panel/Close"));
        StepFrames(2);
        EXPECT_EQ(Active(), NotificationType::None);
    }

    // The keep won, its chest emptied, the elder heard and the wardens' gift taken, with the golem still standing.
    static void WinTheKeepAndEmptyItsChest() {
        ASSERT_NO_FATAL_FAILURE(WinTheKeep());
        ASSERT_NO_FATAL_FAILURE(TakeTheChestAndHearTheElder());
        ASSERT_NO_FATAL_FAILURE(ExpectTheGift());
        ASSERT_NO_FATAL_FAILURE(TakeTheGiftAndHearOfItsDoubledExperience());
    }

    // The golem felled where it stands: what its quest gave comes first, then the elder's call home, read to its end.
    static void FellTheGolemAndHearTheEldersCall() {
        for (const Ecs::Entity golem : Units("keep_golem")) {
            World().Write<Battle::HealthChangeRequestElement>(golem).Add(
                {.Delta = 1e6f, .HealthChangeType = Battle::HealthChangeType::Damage, .Source = PlayerUnit()});
        }
        StepSeconds(0.5);
        ASSERT_EQ(CampTutorials::ActiveQuest(), Core::IdOf<Core::QuestId>("speak_with_the_elder"));
        StepUntil([] { return ActiveScreen() == ScreenType::NpcDialogue; }, 600);
        TapThroughTheReceivedItems();
        StepUntil([] { return ActiveScreen() == ScreenType::NpcDialogue; }, 600);
        ASSERT_EQ(ActiveScreen(), ScreenType::NpcDialogue) << "the elder does not call the player home";
        CampTutorials::ReadTheDialogueToItsEnd();
    }

    // Out of the keep by the elder's call: the player comes into the camp, the elder still to be spoken to.
    static void ArriveHomeFrom(const Handle<Battle::BattleGroup>& keep, std::string_view way) {
        StepUntil([&] { return !keep && CurrentBattle() && Find<Model::LoadCompleted>(); }, 6000);
        ASSERT_FALSE(keep) << way << " did not leave the keep";
        ArriveInTheLocation();
        EXPECT_EQ(Scenes::Active().Name(), "lantern_camp") << way << " did not lead home";
        EXPECT_EQ(CampTutorials::ActiveQuest(), Core::IdOf<Core::QuestId>("speak_with_the_elder"));
    }

    // A tap on the minimap, once nothing shields it: the way out of the location begins.
    static void TapTheMinimap() {
        const auto hud = CurrentBattle()->Owner().GetComponentInChildren<HUD::HUDRootUIComponent>();
        ASSERT_TRUE(hud);
        const Handle<SceneObject> minimap = hud->Owner().FindChild("Root/Minimap");
        StepUntil([&] { return !Canvas::Pointers::IsShielded(Testing::Player::Spot(*minimap).Point); }, 600);
        Testing::Player::Tap(*minimap);
        StepFrames(10);
    }

    // Felled where the player stands, the tutorial's death screen's "Rise again" starts the keep afresh.
    static void FallAndRiseInTheKeepAfresh() {
        const Handle<Battle::BattleGroup> fallenIn = CurrentBattle();
        World()
            .Write<Battle::HealthChangeRequestElement>(PlayerUnit())
            .Add({.Delta = 1e6f, .HealthChangeType = Battle::HealthChangeType::Damage, .Source = PlayerUnit()});
        StepUntil(IsPlayerDead, 120);
        StepSeconds(1);
        ASSERT_TRUE(Testing::Player::FindText("Rise again")) << "the death notice is not shown";
        Testing::Player::TapText("Rise again");
        StepUntil(
            [&] {
                return !fallenIn && CurrentBattle() && CurrentBattle()->Cast<Battle::PlayerEntity>() &&
                       Find<Model::LoadCompleted>();
            },
            6000);
        ASSERT_FALSE(fallenIn) << "the fall did not start the keep afresh";
        StepSeconds(2);
        ASSERT_EQ(Scenes::Active().Name(), "sunken_keep");
    }
};

// The keep's chest, opened for a key while the golem's quest is under way: its rewards are taken, and only then does
// the elder speak; once his words are read, the gift's doubled experience announces itself, and then the wardens'
// welcome arrives in its window, with its keepsake. Taken, the gift is the player's and the window is gone.
TEST_F(TutorialGiftRoad, TheKeepsChestOpenedBringsTheEldersWordAndTheWardensGift) {
    StartInTheKeep();
    ASSERT_NO_FATAL_FAILURE(WinTheKeep());
    EXPECT_EQ(CampTutorials::ActiveQuest(), Core::IdOf<Core::QuestId>("slay_the_golem"));
    const int gems = Gems();

    // The chest's first use counts the keep's reward; the elder and his gift wait while the chest is dealt with.
    ASSERT_NO_FATAL_FAILURE(UseTheChest(ScreenType::FinalContainerOpen));
    ASSERT_EQ(ActiveScreen(), ScreenType::FinalContainerOpen) << "the chest does not offer to open";
    EXPECT_EQ(Store()->Get<State::LocationsMaxRewardLevelState>()->MaxLocationRewards.Count(), 1u);
    StepSeconds(1);
    EXPECT_EQ(Active(), NotificationType::None) << "a window came over the chest";
    // At the keep's first rank each way to open tells of the tithe's bones, by the share that it brings.
    for (const auto& [option, share] : {std::pair{"KeysOption", "+100% bones"}, std::pair{"GemsOption", "+300% bones"},
                                        std::pair{"AdOption", "+200% bones"}}) {
        const SceneObject& bonuses = In<FinalChest::FinalContainerOpenRootUIComponent>(std::string("Screen/Options/") +
                                                                                       option + "/Panel/Bonuses");
        EXPECT_TRUE(bonuses.IsActiveInHierarchy()) << option << " lists no bonus";
        const auto within = [&](const SceneObject& object) {
            for (const SceneObject* at = &object; at; at = at->Parent().Get()) {
                if (at == &bonuses) {
                    return true;
                }
            }
            return false;
        };
        EXPECT_TRUE(std::ranges::any_of(Testing::Player::VisibleTexts(),
                                        [&](const Handle<Canvas::Text>& text) {
                                            return within(text->Owner()) &&
                                                   text->GetText().find(share) != std::string::npos;
                                        }))
            << option << " does not tell of " << share;
    }
    LookAtBothSizes("tutorial_gift_final_chest");
    // A bonus line tapped tells of the tithe's bones in the bonus's own tooltip; a tap beside it puts it away.
    Testing::Player::Tap(
        In<FinalChest::FinalContainerOpenRootUIComponent>("Screen/Options/GemsOption/Panel/Bonuses/Lines").Child(0));
    StepFrames(3);
    const Handle<SceneObject> told = StaticGroup::Instance()->Owner().FindChild(
        "StaticCanvas/Dialogs/InfoTooltip/TooltipView/RewardTooltips/LocationRankBonusInfo/Root");
    ASSERT_TRUE(told && told->IsActiveInHierarchy()) << "a tap on the bones' line does not tell of them";
    LookAtBothSizes("tutorial_gift_bonus_tooltip");
    Testing::Player::Tap(Testing::Player::Spot(960, 1000));
    StepFrames(3);
    EXPECT_FALSE(told->IsActiveInHierarchy()) << "a tap beside the bones' tooltip does not put it away";
    EXPECT_EQ(ActiveScreen(), ScreenType::FinalContainerOpen) << "the tap beside the tooltip closed the chest's screen";
    const std::uint32_t bones = Bones();
    Testing::Player::Tap(In<FinalChest::FinalContainerOpenRootUIComponent>("Screen/Options/KeysOption/Panel/Open"));
    StepUntil([] { return ActiveScreen() == ScreenType::BoxContainer; }, 300);
    ASSERT_EQ(ActiveScreen(), ScreenType::BoxContainer) << "the chest did not open for a key";
    StepSeconds(1);
    EXPECT_EQ(ActiveScreen(), ScreenType::BoxContainer) << "the chest's box was closed by another screen";
    EXPECT_EQ(Active(), NotificationType::None) << "a window came over the chest's box";
    const auto box = CurrentBattle()->Owner().GetComponentInChildren<ContainerScreens::BoxContainerRootUIComponent>();
    ASSERT_TRUE(box);
    for (int tap = 0; tap < 3 && ActiveScreen() == ScreenType::BoxContainer; ++tap) {
        Testing::Player::Tap(*box->Owner().FindChild("View/Panel/Bar/TakeAll"));
        StepFrames(5);
    }
    ASSERT_NE(ActiveScreen(), ScreenType::BoxContainer) << "the chest's box stayed open";
    EXPECT_EQ(Bones(), bones + 4) << "the tithe did not double the chest's two bones";

    // The elder speaks, and no window comes over his words while they are typed and read.
    StepUntil([] { return ActiveScreen() == ScreenType::NpcDialogue; }, 600);
    ASSERT_EQ(ActiveScreen(), ScreenType::NpcDialogue) << "the elder does not speak";
    for (int second = 0; second < 6; ++second) {
        StepSeconds(1);
        ASSERT_EQ(Active(), NotificationType::None) << "a window came over the elder's words after " << second << " s";
    }
    EXPECT_TRUE(Shows("You have opened the keep's chest!"));
    Testing::Picture::Take("tutorial_gift_elder");
    CampTutorials::ReadTheDialogueToItsEnd();

    // Then the wardens' welcome arrives in its window, with its keepsake and the gems it gives.
    ASSERT_NO_FATAL_FAILURE(ExpectTheGift());
    const auto gift = Scenes::FindComponent<Gifts::GiftNotificationRootUIComponent>();
    const auto keepsake =
        gift->Owner().FindChild("GiftView/GiftPanel/GiftKeepsake")->GetComponent<Gifts::RewardPackUIComponent>();
    ASSERT_TRUE(keepsake->Owner().IsActiveInHierarchy()) << "the gift shows no keepsake";
    EXPECT_EQ(keepsake->GetItem().Id, Core::IdOf<Core::ItemId>("health_potion"));
    EXPECT_TRUE(ListsGems()) << "the gift does not show the gems it gives";
    // Each thing that the gift holds tells what it is when tapped.
    int tapped = 0;
    for (const auto& found : Scenes::FindComponents(TypeId<GoodsPacks::GoodsPackElementUIComponent>())) {
        const auto element = found.As<GoodsPacks::GoodsPackElementUIComponent>();
        if (!element->Owner().IsActiveInHierarchy() || !element->Owner().IsWithin(gift->Owner())) {
            continue;
        }
        UI::IntoTooltipUtils::HideItemInfo(*Store());
        StepFrames(2);
        Testing::Player::Tap(element->Owner());
        StepFrames(3);
        EXPECT_TRUE(Store()->Get<UI::InfoTooltipState>()->TooltipData)
            << "a tap on the gift's " << element->Owner().Name() << " " << tapped << " tells nothing";
        if (tapped == 0) {
            LookAtBothSizes("tutorial_gift_recipe");
        }
        ++tapped;
    }
    EXPECT_EQ(tapped, 6) << "the gift shows its recipe, potions, gems, look, experience and doubled experience";
    UI::IntoTooltipUtils::HideItemInfo(*Store());
    StepFrames(2);
    LookAtBothSizes("tutorial_gift");
    EXPECT_EQ(Gems(), gems + 20) << "the gift was not granted";
    ASSERT_NO_FATAL_FAILURE(TakeTheGiftAndHearOfItsDoubledExperience());
}

// The keep's reward chest opened by a newcomer, holding a health potion like the one under Z beside what the fights
// left: the tutorial points out the button that takes what it holds, and the line beside it tells how one item alone is
// taken. The button says what it takes: first what matches the belt and the pockets, then all. A double tap takes one
// item, and the two presses take the rest; the sort beside it looks like a sort, not like a way from one side to the
// other.
TEST_F(TutorialGiftRoad, TheKeepsChestSaysHowWhatItHoldsIsTaken) {
    StartInTheKeep();
    ASSERT_NO_FATAL_FAILURE(WinTheKeep());
    ASSERT_NO_FATAL_FAILURE(UseTheChest(ScreenType::FinalContainerOpen));
    ASSERT_EQ(ActiveScreen(), ScreenType::FinalContainerOpen) << "the chest does not offer to open";
    // Halfway through the keep, the chest that its card sends the player to is named as the card names it.
    StepSeconds(0.5);
    EXPECT_TRUE(Testing::Player::FindText("The reward chest")) << "the chest's window is not named as the card says";
    Testing::Player::Tap(In<FinalChest::FinalContainerOpenRootUIComponent>("Screen/Options/KeysOption/Panel/Open"));
    StepUntil([] { return ActiveScreen() == ScreenType::BoxContainer; }, 300);
    ASSERT_EQ(ActiveScreen(), ScreenType::BoxContainer) << "the chest did not open for a key";
    const int chest = Store()->Get<Model::InteractableObjectSelectionState>()->InteractableObjectId;
    {
        Rules::IPlayerItems& items = *Find<Rules::IPlayerItems>();
        const Ref<State::IStoreContainerUpdateContext> held =
            items.GetContainer(State::ContainerReference::Location(chest));
        State::AddItem(*held, Testing::ItemOf("health_potion", 1), false);
        held->Dispatch();
    }
    StepSeconds(1);
    const auto box = CurrentBattle()->Owner().GetComponentInChildren<ContainerScreens::BoxContainerRootUIComponent>();
    ASSERT_TRUE(box);
    SceneObject& takeAll = *box->Owner().FindChild("View/Panel/Bar/TakeAll");
    const auto label = [&] { return takeAll.FindChild("Label")->GetComponent<Canvas::Text>()->GetText(); };
    EXPECT_EQ(label(), "Take matching") << "the button does not say that it takes what matches first";
    EXPECT_TRUE(Testing::Player::FindText("Double-tap an item to take it, or drag it to your pockets."))
        << "nothing tells how one item is taken";
    EXPECT_TRUE(
        Testing::Player::FindText("Tap here to take what the chest holds. To take one thing only, double-tap it."))
        << "the tutorial does not point out the button that takes what the chest holds";
    const Ref<Render::Sprite>& sort =
        box->Owner().FindChild("View/Panel/Bar/Sort")->Children().front()->GetComponent<Canvas::Image>()->GetSprite();
    ASSERT_TRUE(sort);
    EXPECT_EQ(sort->Name, "sort") << "the sort button shows " << sort->Name;
    // Once what the chest gave has come in, the finger lies on no other control, as the sort button beside the one it
    // points at, and the words lie on neither the player nor the chest it opened, between the two panels, at 16:9 and
    // 20:9.
    StepSeconds(3);
    LookAtTheTipAtBothSizes("tutorial_gift_chest_opened");
    const Handle<Battle::SelfFinalContainer> opened = Scenes::FindComponent<Battle::SelfFinalContainer>();
    ASSERT_TRUE(opened);
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        StepSeconds(1);
        const Rect words = Testing::Player::ScreenRectOf(
            *Testing::Player::FindText("Tap here to take what the chest holds. To take one thing only, double-tap it.")
                 ->Owner()
                 .Parent());
        // Nor up against them, where they read as lying over their feet.
        constexpr float Clear = 48;
        const Rect near = Rect::FromCorners(words.Min() - Vector2(Clear), words.Max() + Vector2(Clear));
        const Rect drawn = DrawnOnTheScreen(opened->Owner(), TypeId<Render::Renderer>());
        EXPECT_FALSE(drawn.Overlaps(near)) << "the tutorial's words lie on or by the chest at " << width;
        EXPECT_FALSE(Battle::ShownOwnUnitFigureBox().Overlaps(near))
            << "the tutorial's words lie on or by the player at " << width;
    }
    Render::Screen::SetSize(1920, 1080);
    StepFrames(3);

    // One item alone, by a double tap on its slot.
    const auto inTheChest = [&] {
        const State::SlotList& slots =
            Find<Rules::IPlayerItems>()->GetItems(State::ContainerReference::Location(chest));
        return std::ranges::count_if(slots, [](const State::Slot& slot) { return slot && slot->Id.Value != 0; });
    };
    const auto held = inTheChest();
    ASSERT_GE(held, 2);
    SceneObject& first = *box->Owner().FindChild("View/Panel/Slots")->Children().front();
    Testing::Player::Tap(first);
    Testing::Player::Tap(first);
    StepFrames(5);
    EXPECT_EQ(inTheChest(), held - 1) << "a double tap took nothing out of the chest";

    // The rest by the button: what matches first, and then all of it, which closes the emptied chest and ends the
    // step.
    Testing::Player::Tap(takeAll);
    StepFrames(5);
    ASSERT_EQ(ActiveScreen(), ScreenType::BoxContainer) << "what matches took all";
    EXPECT_EQ(label(), "Take all");
    EXPECT_TRUE(CampTutorials::IsActive("take_the_chest")) << "the step ends with things left in the chest";
    Testing::Player::Tap(takeAll);
    StepFrames(5);
    EXPECT_NE(ActiveScreen(), ScreenType::BoxContainer) << "two presses left things in the chest";
    EXPECT_FALSE(CampTutorials::IsActive("take_the_chest")) << "the step stays once the chest is emptied";
    EXPECT_EQ(inTheChest(), 0);
}

// A new player who falls in the keep after the wardens' welcome plays the keep again from its start, and its chest
// brings the elder and the gift again, as it does each time during the golem's quest: its potions come again, but its
// gems were the player's once, and the window no longer tells of them.
TEST_F(TutorialGiftRoad, AGiftTakenAgainAfterAFallBringsNoGemsAgain) {
    StartInTheKeep();
    ASSERT_NO_FATAL_FAILURE(WinTheKeep());
    ASSERT_NO_FATAL_FAILURE(TakeTheChestAndHearTheElder());
    ASSERT_NO_FATAL_FAILURE(ExpectTheGift());
    ASSERT_NO_FATAL_FAILURE(TakeTheGiftAndHearOfItsDoubledExperience());
    const int gems = Gems();

    ASSERT_NO_FATAL_FAILURE(FallAndRiseInTheKeepAfresh());
    ASSERT_NO_FATAL_FAILURE(WinTheKeep());
    const std::uint32_t potions = Carried("health_potion");
    ASSERT_NO_FATAL_FAILURE(TakeTheChestAndHearTheElder());
    ASSERT_NO_FATAL_FAILURE(ExpectTheGift());
    EXPECT_FALSE(ListsGems()) << "the gift given again tells of gems it does not give";
    LookAtBothSizes("tutorial_gift_again");
    EXPECT_EQ(Gems(), gems) << "the gift's gems were given again";
    // The chest brings what it draws beside them.
    EXPECT_GE(Carried("health_potion"), potions + 3) << "the gift given again brought no potions";
    Testing::Player::TapText("Take it");
    StepFrames(2);
    EXPECT_EQ(Gems(), gems);
}

// Two falls after the wardens' welcome and the golem: each fall plays the keep again from its start, and its chest
// and its golem bring their gift and rewards again, but what outlasts the fall was the player's once. The doubled
// experience runs on to the end that the first gift set, the gift's experience and the golem's gold are not given
// again, and the gift's window tells only of what it gives.
TEST_F(TutorialGiftRoad, TwoFallsInTheKeepLeaveTheDoubledExperienceAndTheGrantsAsOneRunGaveThem) {
    StartInTheKeep();
    ASSERT_NO_FATAL_FAILURE(WinTheKeepAndEmptyItsChest());
    const DateTime end = DoubledExperienceEnd();
    ASSERT_GT(end, Find<Core::ITimeProvider>()->Current()) << "the gift doubled no experience";
    ASSERT_NO_FATAL_FAILURE(FellTheGolemAndHearTheEldersCall());
    const int gold = Owned("gold");
    const int gems = Gems();

    for (const int fall : {1, 2}) {
        SCOPED_TRACE(fall);
        ASSERT_NO_FATAL_FAILURE(FallAndRiseInTheKeepAfresh());
        EXPECT_EQ(CampTutorials::ActiveQuest(), Core::IdOf<Core::QuestId>("clear_the_keep"));
        EXPECT_EQ(DoubledExperienceEnd(), end) << "the fall took back the doubled experience";
        ASSERT_NO_FATAL_FAILURE(WinTheKeep());
        const std::pair<int, int> progress = ClassProgress();
        ASSERT_NO_FATAL_FAILURE(TakeTheChestAndHearTheElder());
        ASSERT_NO_FATAL_FAILURE(ExpectTheGift());
        EXPECT_FALSE(ListsAny(Rules::GoodsPackElementType::Experience))
            << "the gift given again tells of experience it does not give";
        EXPECT_FALSE(ListsAny(Rules::GoodsPackElementType::ClassExperiencePremium))
            << "the gift given again tells of doubled experience it does not give";
        Testing::Player::TapText("Take it");
        StepSeconds(1);
        EXPECT_NE(Active(), NotificationType::ClassExperiencePremiumActivated)
            << "the doubled experience is told of again";
        EXPECT_EQ(DoubledExperienceEnd(), end) << "the gift given again doubled experience for longer";
        EXPECT_EQ(ClassProgress(), progress) << "the gift given again gave its experience again";
        ASSERT_NO_FATAL_FAILURE(FellTheGolemAndHearTheEldersCall());
        EXPECT_EQ(Owned("gold"), gold) << "the golem's quest gave its gold again";
        EXPECT_EQ(Gems(), gems);
        EXPECT_EQ(DoubledExperienceEnd(), end);
    }
    if (::testing::Test::HasFailure()) {
        return;
    }
    Testing::Picture::Take("tutorial_gift_two_falls");
}

// A new player drinks the potion under Z on the way through the keep, and has no other: the gift's potions then go
// into the emptied belt slot, so that Z heals in the golem's fight, and none waits in the pockets, where a player in a
// fight cannot reach it.
TEST_F(TutorialGiftRoad, APotionDrunkOnTheWayLeavesTheGiftsPotionsUnderZ) {
    StartInTheKeep();
    ASSERT_NO_FATAL_FAILURE(WinTheKeep());
    const auto belt = [] {
        return State::GetPresetSlot(*Store()->Get<State::PlayerInventoryState>(), State::PresetSlot::Pocket1);
    };
    for (int drink = 0; drink < 8 && belt() && !State::IsEmpty(*belt()); ++drink) {
        Testing::Player::HitKey(Input::Key::Z);
        StepSeconds(1.5);
    }
    ASSERT_FALSE(belt() && !State::IsEmpty(*belt())) << "Z did not drink its potions";
    EXPECT_EQ(Carried("health_potion"), 0u) << "a health potion lay out of Z's reach before the chest";
    ASSERT_NO_FATAL_FAILURE(TakeTheChestAndHearTheElder());
    ASSERT_NO_FATAL_FAILURE(ExpectTheGift());
    ASSERT_NO_FATAL_FAILURE(TakeTheGiftAndHearOfItsDoubledExperience());
    ASSERT_TRUE(belt() && !State::IsEmpty(*belt())) << "Z is empty for the golem";
    EXPECT_EQ(belt()->Id, Core::IdOf<Core::ItemId>("health_potion"));
    EXPECT_GE(belt()->Count, 3u);
    EXPECT_EQ(Carried("health_potion"), belt()->Count) << "health potions lie in the pockets, out of Z's reach";
}

struct SignedInGiftRoad : TutorialGiftRoad {
    SignedInGiftRoad() { ServeTheClient(backend); }

    int GemsOnTheBackend() {
        return static_cast<int>(
            backend.Get<Testing::BackendMetaStore>().Get<State::CurrencyState>(user)->Currency.GetOrDefault(
                Core::IdOf<Core::ItemId>("gems")));
    }

    Testing::TestBackend backend;
    Core::UserId user;
};

// Signed in, the gift's gems travel to the backend as the gift's own event, which the backend applies by the same
// rule: started again, the player plays the keep from its start, and the gift that its chest brings again adds no gems
// on the client nor on the backend.
TEST_F(SignedInGiftRoad, AGiftTakenAgainAfterAStartAgainBringsNoGemsToTheBackend) {
    StartSignedIn(backend);
    EnterTheTutorial("Preview1");
    StepSeconds(1);
    user = Find<Model::IUserIdProvider>()->GetUserId();
    ASSERT_NO_FATAL_FAILURE(WinTheKeep());
    const int gems = Gems();
    ASSERT_NO_FATAL_FAILURE(TakeTheChestAndHearTheElder());
    ASSERT_NO_FATAL_FAILURE(ExpectTheGift());
    ASSERT_NO_FATAL_FAILURE(TakeTheGiftAndHearOfItsDoubledExperience());
    EXPECT_EQ(Gems(), gems + 20);
    StepWithBackendUntil([&] { return GemsOnTheBackend() == gems + 20; });
    EXPECT_EQ(GemsOnTheBackend(), gems + 20) << "the gift's gems did not reach the backend";
    const auto& wire = backend.Get<Testing::BackendMetaStore>().StoredOnTheWire;
    const auto giftEvent = [](const Testing::BackendMetaStore::WireEvent& event) {
        return event.Type == Guid::Parse("7EBFD285-E82B-4027-B42C-62C8DC1064DB");
    };
    ASSERT_EQ(std::ranges::count_if(wire, giftEvent), 1);
    const JsonValue sent = JsonValue::Parse(std::ranges::find_if(wire, giftEvent)->Json);
    EXPECT_EQ(sent.At("Gift").NumberText(), std::to_string(Core::IdOf<Core::GoodsPackConfigId>("tutorial_gift").Value));
    EXPECT_EQ(sent.At("Currency").At(std::to_string(Core::IdOf<Core::ItemId>("gems").Value)).NumberText(), "20");

    StartAgain(OnlineSettings(backend));
    StepUntilFirstScene();
    WaitForTheLocation();
    ASSERT_EQ(Scenes::Active().Name(), "sunken_keep");
    EXPECT_EQ(Gems(), gems + 20) << "the start again lost the gift's gems";
    ASSERT_NO_FATAL_FAILURE(WinTheKeep());
    ASSERT_NO_FATAL_FAILURE(TakeTheChestAndHearTheElder());
    ASSERT_NO_FATAL_FAILURE(ExpectTheGift());
    EXPECT_FALSE(ListsGems());
    Testing::Player::TapText("Take it");
    StepFrames(2);
    StepWithBackendUntil([] {
        const Ref<Services::MetaStoreEventSourcingMiddleware> queue =
            Find<Services::MetaStoreEventSourcingMiddleware>();
        return queue && queue->EventsSent() == queue->EventsQueued();
    });
    EXPECT_EQ(Gems(), gems + 20) << "the gift given again gave its gems again";
    EXPECT_EQ(GemsOnTheBackend(), gems + 20) << "the backend holds the gift's gems twice";
}

// The keep won and its chest emptied while the golem still stands: the way out stays shut until the golem falls, so a
// player who steps back from its blows is not taken out of the fight. No hint asks for a tap on the map; a tap says why
// the way out is shut and leaves nothing; the exit beside the golem is a wall that the player walks up to and no
// further. Once the golem has fallen, the way out opens and the hint shows.
TEST_F(TutorialGiftRoad, TheWonKeepCannotBeLeftWhileTheGolemStands) {
    StartInTheKeep();
    ASSERT_NO_FATAL_FAILURE(WinTheKeepAndEmptyItsChest());
    ASSERT_EQ(CampTutorials::ActiveQuest(), Core::IdOf<Core::QuestId>("slay_the_golem"));
    const Handle<Battle::BattleGroup> keep = CurrentBattle();
    const auto shut = [] {
        const Ref<Model::LocationExitBlockState> block = Store()->Get<Model::LocationExitBlockState>();
        return block && block->IsBlocked();
    };
    const auto wall = [] {
        const auto zone = Scenes::FindComponent<MatchFlow::LocationExitZoneBlockController>();
        const Handle<Navigation::NavigationObstacle> obstacle =
            zone ? zone->GetComponent<Navigation::NavigationObstacle>() : nullptr;
        return obstacle && obstacle->IsEnabled();
    };
    EXPECT_TRUE(shut()) << "the keep's way out is open while the golem stands";
    EXPECT_TRUE(wall()) << "the keep's exit zone can be walked into while the golem stands";
    EXPECT_FALSE(Testing::Player::FindText("Tap the map to leave"))
        << "the keep asks to be left while its golem stands";

    ASSERT_NO_FATAL_FAILURE(TapTheMinimap());
    EXPECT_THAT(MapRoad::Popups(), testing::Contains("Your work here is not done yet: the way out stays shut."))
        << "a tap on the map does not say why the way out is shut";
    LookAtBothSizes("tutorial_gift_keep_shut_while_the_golem_stands");
    StepSeconds(1);
    ASSERT_TRUE(keep) << "one tap on the minimap left the keep before its golem fell";
    EXPECT_FALSE(Testing::Player::FindText("Where to?"))
        << "the way out of the keep asks where to before the golem fell";

    // Into the way out from the golem's hall, the golem held where it stands.
    for (const Ecs::Entity golem : Units("keep_golem")) {
        Battle::BlockerUtils::AddBlocker<Battle::MoveBlocker, Battle::AttackBlocker, Battle::SkillBlocker>(World(),
                                                                                                           golem, 1u);
    }
    PutThePlayerAt({1, 0, 16});
    StepSeconds(0.3);
    EXPECT_FALSE(WalkTo({1, 0, 20.5f}, 4)) << "the player walked into the shut way out";
    StepSeconds(1);
    ASSERT_TRUE(keep) << "the way out led out of the keep before its golem fell";
    EXPECT_FALSE(Testing::Player::FindText("Where to?")) << "the shut way out asks where to";
    EXPECT_FALSE(Testing::Player::FindText("Stay still to leave")) << "the shut way out is counted down";

    ASSERT_NO_FATAL_FAILURE(FellTheGolemAndHearTheEldersCall());
    StepFrames(3);
    EXPECT_FALSE(shut()) << "the way out stays shut after the golem fell";
    EXPECT_FALSE(wall()) << "the exit zone stays a wall after the golem fell";
    EXPECT_TRUE(Testing::Player::FindText("Tap the map to leave")) << "the hint does not show once the golem fell";
}

// What the golem's quest grants, its gold, experience, the camp's place, the camp's shops and the looks, comes in one
// window of what was received, which one tap closes.
TEST_F(TutorialGiftRoad, WhatTheGolemsQuestGrantsComesInOneWindow) {
    StartInTheKeep();
    ASSERT_NO_FATAL_FAILURE(WinTheKeepAndEmptyItsChest());
    const int level = ClassProgress().first;
    for (const Ecs::Entity golem : Units("keep_golem")) {
        World().Write<Battle::HealthChangeRequestElement>(golem).Add(
            {.Delta = 1e6f, .HealthChangeType = Battle::HealthChangeType::Damage, .Source = PlayerUnit()});
    }
    StepUntil([] { return Active() == NotificationType::ItemReceived; }, 600);
    ASSERT_EQ(Active(), NotificationType::ItemReceived) << "the golem's quest shows nothing received";
    StepSeconds(1);
    const auto popup = Scenes::FindComponent<ItemsReceived::ItemReceivedNotificationRootUIComponent>();
    ASSERT_TRUE(popup);
    std::vector<std::string> names;
    for (const auto& found : Scenes::FindComponents(TypeId<ItemsReceived::ItemReceivedElementUIComponent>())) {
        const auto view = found.As<ItemsReceived::ItemReceivedElementUIComponent>();
        const Handle<SceneObject> name = view->Owner().FindChild("Name");
        if (view->Owner().IsActiveInHierarchy() && view->Owner().IsWithin(popup->Owner()) && name) {
            names.push_back(name->GetComponent<Canvas::Text>()->GetText());
        }
    }
    EXPECT_GE(names.size(), 5u) << "the golem's reward is split over several windows";
    EXPECT_TRUE(std::ranges::count(names, "Experience") == 1)
        << "the reward's experience, shown last, is not on its page";
    // The reward's experience raises the class a level: its flash over the player waits for the windows.
    ASSERT_GT(ClassProgress().first, level) << "the golem's reward no longer raises a level";
    EXPECT_FALSE(Testing::Player::FindText("Level up!")) << "a level's flash is read behind the window's title";
    LookAtBothSizes("tutorial_gift_golems_reward");
    Testing::Player::Tap(Testing::Player::Spot(200, 200));
    StepSeconds(1);
    EXPECT_NE(Active(), NotificationType::ItemReceived) << "one tap did not close what the golem's quest granted";
    StepUntil([] { return ActiveScreen() == ScreenType::NpcDialogue; }, 600);
    ASSERT_EQ(ActiveScreen(), ScreenType::NpcDialogue) << "the elder does not call the player home";
    EXPECT_FALSE(Testing::Player::FindText("Level up!")) << "a level's flash shows over the elder's call";
    CampTutorials::ReadTheDialogueToItsEnd();
    StepFrames(2);
    EXPECT_TRUE(Testing::Player::FindText("Level up!")) << "the level won with the golem's reward never flashes";
}

// Once the golem has fallen and the elder has called the player home, the way out of the keep, whose chest is emptied,
// leads home at once: no window of where to go and no countdown come between the tap and the camp.
TEST_F(TutorialGiftRoad, OnceTheGolemHasFallenTheWayOutOfTheKeepLeadsHome) {
    StartInTheKeep();
    ASSERT_NO_FATAL_FAILURE(WinTheKeepAndEmptyItsChest());
    ASSERT_NO_FATAL_FAILURE(FellTheGolemAndHearTheEldersCall());

    const Handle<Battle::BattleGroup> keep = CurrentBattle();
    ASSERT_NO_FATAL_FAILURE(TapTheMinimap());
    EXPECT_FALSE(Testing::Player::FindText("Where to?")) << "the way out asks where to after the elder called home";
    EXPECT_FALSE(Testing::Player::FindText("Stay still to leave")) << "the way home is counted down";
    ASSERT_NO_FATAL_FAILURE(ArriveHomeFrom(keep, "the way out"));
}

// A newcomer who missed the keep's chest and felled the golem is asked about the closed chest on the way out: "Stay"
// keeps the player in the keep, and "Leave" goes where the elder called, home at once, with no window of where to go
// and no countdown between the answer and the camp.
TEST_F(TutorialGiftRoad, OnceTheGolemHasFallenLeavingTheClosedChestBehindLeadsHome) {
    StartInTheKeep();
    ASSERT_NO_FATAL_FAILURE(WinTheKeep());
    ASSERT_NO_FATAL_FAILURE(FellTheGolemAndHearTheEldersCall());
    ASSERT_TRUE(Model::IsFinalChestWaiting(*Store()->Get<Model::LocationProgressState>())) << "the chest is not closed";

    const Handle<Battle::BattleGroup> keep = CurrentBattle();
    ASSERT_NO_FATAL_FAILURE(TapTheMinimap());
    ASSERT_TRUE(Testing::Player::FindText("The chest is still closed")) << "the closed chest is left without a word";
    Testing::Player::TapText("Stay");
    StepSeconds(1);
    ASSERT_TRUE(keep) << "\"Stay\" left the keep";
    EXPECT_TRUE(NoWindow()) << "\"Stay\" did not close the question";

    ASSERT_NO_FATAL_FAILURE(TapTheMinimap());
    ASSERT_TRUE(Testing::Player::FindText("The chest is still closed"));
    LookAtBothSizes("tutorial_gift_closed_chest_after_the_golem");
    Testing::Player::TapText("Leave");
    StepFrames(10);
    EXPECT_FALSE(Testing::Player::FindText("Where to?")) << "\"Leave\" asks where to after the elder called home";
    EXPECT_FALSE(Testing::Player::FindText("Stay still to leave")) << "the way home is counted down";
    ASSERT_NO_FATAL_FAILURE(ArriveHomeFrom(keep, "\"Leave\""));
}

// A new player who falls in the keep before striking, while the first step still asks for the first blow over the
// attack button: the death notice stands alone over the battle, with neither the step's words nor its frame and
// finger behind it, and takes its tap. The step is not lost: once the player has risen in the keep anew and a foe is
// in reach again, it frames the attack button as before.
TEST_F(TutorialGiftRoad, ANewPlayerWhoFallsBeforeTheFirstBlowSeesTheNoticeAloneAndTheStepAgainOnceRisen) {
    StartInTheKeep();
    const Core::TutorialStepId strike = Core::IdOf<Core::TutorialStepId>("strike");
    const auto stepShown = [] {
        return static_cast<bool>(Testing::Player::FindText(FirstStepInstruction)) &&
               ShownOnTheStaticCanvas("Tutorial/Root/Step/Shown");
    };
    // With the first foe in reach, the step asks for the first blow.
    WalkUpToTheKeepsFirstFoe();
    StepUntil(stepShown, 600);
    ASSERT_TRUE(stepShown()) << "the tutorial did not ask for the first blow";
    const Handle<Battle::BattleGroup> fallenIn = CurrentBattle();
    World()
        .Write<Battle::HealthChangeRequestElement>(PlayerUnit())
        .Add(
            {.Delta = 1e6f, .HealthChangeType = Battle::HealthChangeType::Damage, .Source = LivingEnemies(World())[0]});
    StepUntil(IsPlayerDead, 120);
    StepSeconds(1);
    ASSERT_TRUE(Testing::Player::FindText("Rise again")) << "the death notice is not shown";
    EXPECT_FALSE(ShownOnTheStaticCanvas("Tutorial/Root/Step/Shown")) << "the step is shown behind the death notice";
    EXPECT_FALSE(Testing::Player::FindText(FirstStepInstruction)) << "the step's words stand behind the death notice";
    EXPECT_TRUE(Model::TutorialUtils::HasActiveStep(*Store()->Get<Model::ActiveTutorialStepsState>(), strike))
        << "the fall ended the step that teaches the strike";
    LookAtBothSizes("tutorial_death_before_the_first_blow");
    Testing::Player::TapText("Rise again");
    StepUntil(
        [&] {
            return !fallenIn && CurrentBattle() && CurrentBattle()->Cast<Battle::PlayerEntity>() &&
                   Find<Model::LoadCompleted>();
        },
        6000);
    ASSERT_FALSE(fallenIn) << "the notice's button did not take the tap: the keep did not start again";
    WaitForTheLoadingScreen();
    StepSeconds(1);
    ASSERT_FALSE(IsPlayerDead()) << "the player did not rise";
    // Risen at the keep's gate, the player walks up to the first foe again, and the step asks for the blow again.
    WalkUpToTheKeepsFirstFoe();
    StepUntil(stepShown, 600);
    EXPECT_TRUE(stepShown()) << "the step that teaches the strike does not come back once the player has risen";
    LookAtBothSizes("tutorial_step_again_after_the_rise");
}

} // namespace
} // namespace Orvane::App
