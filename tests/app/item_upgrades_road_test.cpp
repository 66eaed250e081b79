#include <initializer_list>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/camp_tutorials_road.h"
#include "app/modifier_slots.h"
#include "app/road.h"
#include "client/accessory_disassembly/accessory_disassembly_screen.h"
#include "client/item_leveling/item_level_upgrade_screen.h"
#include "client/item_leveling/level_upgrade_details.h"
#include "client/item_leveling/level_upgrade_result.h"
#include "client/item_leveling/typed_item_pickers.h"
#include "client/item_rarity_extraction/rarity_extraction_screen.h"
#include "client/item_rarity_upgrade/change_modifier_popup.h"
#include "client/item_rarity_upgrade/item_rarity_upgrade_screen.h"
#include "client/item_rarity_upgrade/modifier_choice_slots.h"
#include "client/item_reroll/reroll_modifier_screen.h"
#include "client/item_tier_upgrade/item_tier_upgrade_screen.h"
#include "client/recipe_fuse/client_fuse_service.h"
#include "client/recipe_fuse/fuse_details.h"
#include "client/recipe_fuse/fuse_screen.h"
#include "client/recipe_fuse/fuse_selection_popup.h"
#include "client/start/content_start_activators.h"
#include "configuration/core/location_constant.h"
#include "core/ids/id_of_name.h"
#include "model/flow/flow_events.h"
#include "model/item_upgrades/accessory_disassemble_state.h"
#include "model/item_upgrades/fuse_state.h"
#include "model/item_upgrades/item_level_notification_states.h"
#include "model/item_upgrades/item_modifier_change_state.h"
#include "model/item_upgrades/item_rarity_upgrade_state.h"
#include "model/item_upgrades/item_upgrade_events.h"
#include "model/item_upgrades/rarity_extraction_state.h"
#include "model/item_upgrades/reroll_modifier_state.h"
#include "model/match/location_requests.h"
#include "model/npc_shops/selected_npc_shop_state.h"
#include "model/screens/notification_state.h"
#include "model/shop/shop_screen_states.h"
#include "platform/render/screen.h"
#include "platform/scene/component_search.h"
#include "platform/scene/scene.h"
#include "rules/items/player_containers.h"
#include "rules/items/player_items_index.h"
#include "rules/items/player_items_transfers.h"
#include "services/player_items/player_items.h"
#include "state/tutorial/tutorial_state.h"
#include "support/canvas/player.h"
#include "support/render/picture.h"

// Each test of this file is a CTest entry of its own, so that the roads run side by side.

namespace Orvane::App {
namespace {

using Core::IdOf;
using Rules::NotificationType;
using Rules::ScreenType;
using Testing::Player::FindText;
using Testing::Player::HitKey;
using Testing::Player::Tap;
using Testing::Player::TapText;

// A warden home in the camp after the tutorial, with gear and goods for the smith.
struct UpgradeRoad : Road {
    void GoHome() {
        StartInTheKeep();
        GoFromTheKeepToTheCamp();
        CompleteTheTutorial();
    }
    // As a player who has reached the market once: the battle pass begins with the load of the camp, and its week's
    // errands count what the smith and the trader do.
    void GoHomeWithThePass() {
        StartInTheKeep();
        Store()->Dispatch(State::TutorialStepCompletedEvent{.Step = State::TutorialStep::VisitNeutralCapitalLocation});
        GoFromTheKeepToTheCamp();
        CompleteTheTutorial();
    }

    // The tutorial of a screen opened for the first time: each of its steps pictured and tapped away on the overlay,
    // which keeps the tap from the screen, until the tutorial is stored as seen.
    static void ReadTheScreensTutorial(std::initializer_list<std::string_view> steps, const std::string& tutorial) {
        const ScreenType screen = ActiveScreen();
        for (const std::string_view step : steps) {
            StepSeconds(0.5);
            ASSERT_TRUE(CampTutorials::IsActive(step)) << "the step " << step << " is not shown";
            LookAtBothSizes(fmt::format("upgrades_tutorial_{0}", step));
            Testing::Player::Tap(Testing::Player::Spot(960, 1040));
            StepFrames(3);
            EXPECT_FALSE(CampTutorials::IsActive(step)) << "a tap on the overlay does not end " << step;
        }
        EXPECT_TRUE(CampTutorials::Viewed(tutorial)) << tutorial << " is not stored as seen";
        EXPECT_EQ(ActiveScreen(), screen) << "a tap on the overlay reached the screen";
    }

    // A refusal for too little gold opens the offer of gold for the price.
    static void ExpectTheGoldOffer(std::uint32_t price) {
        EXPECT_EQ(ActiveNotification(), NotificationType::ShopPurchaseCurrency);
        EXPECT_EQ(Store()->Get<Model::ShopPurchaseCurrencyNotificationState>()->RequiredItem,
                  (Configuration::CurrencyItem{Id("gold"), price}));
    }
    static void CloseTheOfferAndLeave() {
        Store()->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::None});
        StepFrames(2);
        HitKey(Input::Key::Escape);
        StepFrames(3);
        EXPECT_EQ(ActiveScreen(), ScreenType::None);
    }

    static Services::PlayerItems& Items() { return *Find<Services::PlayerItems>(); }
    static Core::ItemId Id(std::string_view name) { return IdOf<Core::ItemId>(name); }
    static std::uint32_t Count(std::string_view name) {
        return name == "gold" ? Items().GetCurrencyCount(Id(name)) : Rules::GetItemCount(Items(), Id(name));
    }

    // Gear whole, as it comes from the smith.
    static void Give(std::string_view name, std::uint32_t count, bool isGear = false) {
        const State::Item item{.Id = Id(name), .Count = count, .Durability = isGear ? 1.0f : 0.0f};
        Rules::RouteToInventoryOrStorage(Items(), {item}, 0, "", "");
        StepFrame();
    }
    static State::SlotReference GiveGearAt(std::string_view name, std::uint16_t rank) {
        const State::Item item{.Id = Id(name), .Count = 1, .Rank = rank, .Durability = 1.0f};
        Rules::RouteToInventoryOrStorage(Items(), {item}, 0, "", "");
        StepFrame();
        State::SlotReference slot;
        for (const State::SlotReference reference : Items().GetAllItems().At(Id(name)).References) {
            if (Rules::TryGetItem(Items(), reference)->Rank == rank) {
                slot = reference;
            }
        }
        return slot;
    }
    static void SetGold(std::uint32_t gold) {
        const std::uint32_t held = Count("gold");
        Store()->Dispatch(State::PlayerCurrencyChangedEvent{.Id = Id("gold"),
                                                            .Delta = static_cast<int>(gold) - static_cast<int>(held)});
        StepFrame();
    }

    // Talks to the smith, or another of the camp's folk, and takes the answer that reads so.
    static void OpenTheSmiths(std::string_view option, std::string_view npc = "camp_smith") { Answer(npc, option); }

    // The candidate of the picker that shows this item; the first one of its kind.
    template <class Screen>
    static Handle<Client::ItemLeveling::ItemTypedFuseSourceElementUIComponent> Candidate(std::string_view name) {
        const Handle<Screen> screen = Scenes::FindComponent<Screen>(true);
        for (const auto& element :
             screen->Owner()
                 .template GetComponentsInChildren<Client::ItemLeveling::ItemTypedFuseSourceElementUIComponent>()) {
            if (element->Owner().IsActiveInHierarchy() && element->TargetItem().Item.Id == Id(name)) {
                return element;
            }
        }
        return {};
    }

    static NotificationType ActiveNotification() {
        return Store()->Get<Model::NotificationState>()->ActiveNotification;
    }

    // Holds that the remove button of each filled slot of these kinds leaves the level of its item readable; gives how
    // many such slots there are.
    static std::size_t ExpectRemovesLeaveLevelsReadable(std::initializer_list<Type> slots) {
        std::vector<Ref<SceneObject>> removes;
        std::vector<Ref<SceneObject>> levels;
        for (const Type slot : slots) {
            for (const Handle<Component>& found : Scenes::FindComponents(slot)) {
                const Handle<SceneObject> remove = found->Owner().FindChild("Active/Clear");
                const Handle<SceneObject> level = found->Owner().FindChild("Active/Preview/Level/Text");
                if (remove && level && remove->IsActiveInHierarchy()) {
                    removes.emplace_back(&*remove);
                    levels.emplace_back(&*level);
                }
            }
        }
        EXPECT_THAT(Testing::Player::FindCoverings(removes, levels), testing::IsEmpty());
        return removes.size();
    }
};

// The smith reforges an iron sword into an ember sword for 120 gold and 2 crystals and shows both; with too little gold
// nothing changes and the offer of gold asks for the price.
TEST_F(UpgradeRoad, TheSmithReforgesASwordATierUpForItsPrice) {
    GoHomeWithThePass();
    Give("iron_sword", 1, true);
    Give("iron_sword", 1, true);
    Give("crystal", 3);
    SetGold(200);
    const auto completed =
        Spawn<Testing::Heard<Model::ItemTierUpgradeCompleted>>(Client::StaticUIActivator::CanvasInstance());

    OpenTheSmiths("Reforge to a higher tier");
    ASSERT_EQ(ActiveScreen(), ScreenType::NpcItemTierUpgrade);
    EXPECT_EQ(Store()->Get<Model::SelectedNpcShopState>()->SelectedShopId, IdOf<Core::NpcShopId>("camp_smith_tiers"));
    const std::uint32_t swords = Count("iron_sword");
    auto sword = Candidate<Client::ItemTierUpgrade::ItemTierUpgradeRootUIComponent>("iron_sword");
    ASSERT_TRUE(sword) << "the iron sword is not offered";
    EXPECT_TRUE(FindText("Choose an item to upgrade"));
    Tap(*sword);
    StepFrames(3);
    EXPECT_TRUE(FindText("It becomes the item of the next tier"));
    LookAtBothSizes("upgrades_tier_chosen");
    TapText("Upgrade");
    StepFrames(5);
    ASSERT_EQ(ActiveNotification(), NotificationType::ItemTierUpgrade);
    EXPECT_TRUE(FindText("Tier raised!"));
    ASSERT_EQ(completed->Events.size(), 1u);
    EXPECT_EQ(completed->Events[0].ResultItem.Id, Id("ember_sword"));
    EXPECT_EQ(Count("gold"), 80u);
    EXPECT_EQ(Count("crystal"), 1u);
    EXPECT_EQ(Count("iron_sword"), swords - 1);
    EXPECT_EQ(Count("ember_sword"), 1u);
    LookAtBothSizes("upgrades_tier_result");
    HitKey(Input::Key::Escape);
    StepFrames(3);
    EXPECT_EQ(ActiveNotification(), NotificationType::None);

    // With gold enough but one crystal of the two, the sword still shows what it becomes and the crystals it lacks;
    // the upgrade is refused for the essence and takes nothing.
    SetGold(200);
    sword = Candidate<Client::ItemTierUpgrade::ItemTierUpgradeRootUIComponent>("iron_sword");
    ASSERT_TRUE(sword);
    Tap(*sword);
    StepFrames(3);
    SceneObject& preview = In<Client::ItemTierUpgrade::ItemTierUpgradeRootUIComponent>("View/Preview");
    EXPECT_TRUE(preview.FindChild("Recipe")->IsActiveInHierarchy()) << "the essence it lacks is hidden";
    EXPECT_TRUE(preview.FindChild("Slots/Result")->IsActiveInHierarchy()) << "what it becomes is hidden";
    EXPECT_TRUE(FindText("1/2"));
    LookAtBothSizes("upgrades_tier_short_of_essence");
    TapText("Upgrade");
    StepFrames(3);
    EXPECT_TRUE(FindText("Not enough essence"));
    EXPECT_EQ(Count("gold"), 200u);
    EXPECT_EQ(Count("crystal"), 1u);
    EXPECT_EQ(completed->Events.size(), 1u);
    Tap(*sword);
    StepFrames(3);

    // Too little: nothing is taken and the gold on offer is the price.
    Give("crystal", 1);
    SetGold(50);
    sword = Candidate<Client::ItemTierUpgrade::ItemTierUpgradeRootUIComponent>("iron_sword");
    ASSERT_TRUE(sword);
    Tap(*sword);
    StepFrames(3);
    TapText("Upgrade");
    StepFrames(3);
    ExpectTheGoldOffer(120);
    EXPECT_EQ(Count("gold"), 50u);
    EXPECT_EQ(Count("crystal"), 2u);
    EXPECT_EQ(Count("iron_sword"), swords - 1);
    EXPECT_EQ(completed->Events.size(), 1u);
    CloseTheOfferAndLeave();
    EXPECT_EQ(Store()->Get<Model::SelectedNpcShopState>()->SelectedShopId, Core::NpcShopId());
    CollectThePassQuest("pass_weekly_reforge", "Weekly", "Reforge 1 item to a higher tier");
}

// Back from one of his screens, by its back button or by the back key, the smith answers the interaction key at once,
// with the player standing where the talk began.
TEST_F(UpgradeRoad, TheSmithTalksAgainAtOnceAfterHisScreen) {
    GoHome();
    const auto talkAtOnce = [](const char* after) {
        HitKey(Input::Key::F);
        StepUntil([] { return ActiveScreen() != ScreenType::None; }, 120);
        EXPECT_EQ(ActiveScreen(), ScreenType::NpcDialogue) << "F does nothing after " << after;
        StepSeconds(1);
        ASSERT_TRUE(FindText("Reforge to a higher tier")) << "no answers after " << after;
    };
    OpenTheSmiths("Reforge to a higher tier");
    ASSERT_EQ(ActiveScreen(), ScreenType::NpcItemTierUpgrade);
    Tap(In<Client::ItemTierUpgrade::ItemTierUpgradeRootUIComponent>("View/Items/Header/Back"));
    StepFrames(2);
    ASSERT_EQ(ActiveScreen(), ScreenType::None);
    ASSERT_NO_FATAL_FAILURE(talkAtOnce("the back button"));
    TapText("Reforge to a higher tier");
    StepFrames(3);
    ASSERT_EQ(ActiveScreen(), ScreenType::NpcItemTierUpgrade);
    HitKey(Input::Key::Escape);
    StepFrames(2);
    ASSERT_EQ(ActiveScreen(), ScreenType::None);
    ASSERT_NO_FATAL_FAILURE(talkAtOnce("the back key"));
}

// At the smith's anvil a sword takes a spare sword and ingots by the piece: the amount window starts at what the next
// level needs, the level counts up in its window, and the gold falls by the price.
TEST_F(UpgradeRoad, TheSmithRaisesASwordWithDonors) {
    GoHomeWithThePass();
    Give("iron_sword", 1, true);
    Give("iron_sword", 1, true);
    Give("iron_ingot", 8);
    SetGold(300);
    const auto completed =
        Spawn<Testing::Heard<Model::ItemLevelUpgradeCompleted>>(Client::StaticUIActivator::CanvasInstance());

    OpenTheSmiths("Raise gear");
    ASSERT_EQ(ActiveScreen(), ScreenType::NpcItemLevelUpgrade);
    using Root = Client::ItemLeveling::ItemLevelUpgradeRootUIComponent;
    // The sword in hand is raised, so that the player wields a weapon past the start kit's level.
    Handle<Client::ItemLeveling::ItemTypedFuseSourceElementUIComponent> target;
    for (const auto& element :
         Scenes::FindComponent<Root>(true)
             ->Owner()
             .GetComponentsInChildren<Client::ItemLeveling::ItemTypedFuseSourceElementUIComponent>()) {
        if (element->Owner().IsActiveInHierarchy() && element->TargetItem().Item.Id == Id("iron_sword") &&
            element->TargetItem().IsEquipped()) {
            target = element;
        }
    }
    ASSERT_TRUE(target) << "the sword in hand is not offered";
    EXPECT_EQ(QuestProgress("pass_weekly_keen"), 0) << "the start kit already counts";
    const State::SlotReference targetSlot = target->TargetItem().Reference;
    const std::uint16_t startLevel = target->TargetItem().Item.Rank;
    Tap(*target);
    StepFrames(3);
    ASSERT_EQ(Store()->Get<Model::ItemLevelUpgradeState>()->TargetItemSlot.Reference, targetSlot);

    // The other sword, then the ingots, whose window offers the pieces that reach the next level.
    for (const auto& element :
         Scenes::FindComponent<Root>(true)
             ->Owner()
             .GetComponentsInChildren<Client::ItemLeveling::ItemTypedFuseSourceElementUIComponent>()) {
        if (element->TargetItem().Item.Id == Id("iron_sword") && element->TargetItem().Reference != targetSlot &&
            !element->TargetItem().IsEquipped()) {
            Tap(*element);
            break;
        }
    }
    StepFrames(3);
    ASSERT_EQ(Store()->Get<Model::ItemLevelUpgradeState>()->IgniteItems.size(), 1u);
    const auto ingots = Candidate<Root>("iron_ingot");
    ASSERT_TRUE(ingots);
    Tap(*ingots);
    StepFrames(3);
    ASSERT_EQ(ActiveNotification(), NotificationType::ItemTypedLevelUpgradeSelection);
    EXPECT_TRUE(FindText("How many?"));
    LookAtBothSizes("upgrades_level_amount");
    TapText("Give");
    StepFrames(3);
    const auto& donors = Store()->Get<Model::ItemLevelUpgradeState>()->IgniteItems;
    ASSERT_EQ(donors.size(), 2u);
    EXPECT_TRUE(donors[1].IsStack());
    const std::uint32_t pieces = donors[1].Item.Count;
    EXPECT_GE(pieces, 1u);
    LookAtBothSizes("upgrades_level_chosen");
    // The remove buttons of the chosen sword and of the donors leave their levels readable.
    EXPECT_GE(ExpectRemovesLeaveLevelsReadable({TypeId<Client::ItemLeveling::ItemLevelUpgradeIgniteSlotUIComponent>(),
                                                TypeId<Client::ItemLeveling::ItemLevelUpgradeResultSlotUIComponent>()}),
              3u)
        << "the chosen sword and its two donors";

    TapText("Raise");
    StepFrames(5);
    ASSERT_EQ(completed->Events.size(), 1u);
    const Model::ItemLevelUpgradeCompleted done = completed->Events[0];
    EXPECT_EQ(done.StartLevel, startLevel);
    EXPECT_GT(done.Delta.LevelUpResult.NewLevel, startLevel);
    EXPECT_EQ(Count("gold"), 300u - done.Delta.LevelUpResult.Cost.Count);
    EXPECT_GT(done.Delta.LevelUpResult.Cost.Count, 0u);
    EXPECT_EQ(Count("iron_ingot"), 8u - pieces);
    EXPECT_EQ(Rules::TryGetItem(Items(), targetSlot)->Rank, done.Delta.LevelUpResult.NewLevel);
    ASSERT_EQ(ActiveNotification(), NotificationType::ItemLevelChanged);
    HitKey(Input::Key::Escape);
    StepFrames(2);
    EXPECT_EQ(ActiveNotification(), NotificationType::ItemLevelChanged) << "it closes only when the count has ended";
    StepSeconds(3);
    EXPECT_TRUE(FindText("Level raised!"));
    LookAtBothSizes("upgrades_level_result");
    HitKey(Input::Key::Escape);
    StepFrames(3);
    EXPECT_EQ(ActiveNotification(), NotificationType::None);
    EXPECT_EQ(Store()->Get<Model::ItemLevelUpgradeState>()->TargetItemSlot, Rules::TargetItem());
    HitKey(Input::Key::Escape);
    StepFrames(3);
    EXPECT_EQ(ActiveScreen(), ScreenType::None);
    CollectThePassQuest("pass_weekly_raise", "Weekly", "Raise gear by 1 level");
    CollectThePassQuest("pass_weekly_raise_weapon", "Weekly", "Raise a weapon by 1 level at a smith's");
    CollectThePassQuest("pass_weekly_keen", "Weekly", "Wield 1 weapon of level 2 or more");
}

// At the smith's whetstone a sword of level 2 becomes rare for 150 gold and 2 crystals and gives a level for it; the
// player keeps the second edge on offer. A sword of level 1 is refused, and with too little gold the offer asks for
// the price.
TEST_F(UpgradeRoad, TheSmithRaisesASwordsRarityAndItsEdgeIsChosen) {
    GoHome();
    const State::SlotReference swordSlot = GiveGearAt("iron_sword", 1);
    GiveGearAt("iron_sword", 0);
    Give("crystal", 3);
    SetGold(200);

    OpenTheSmiths("Raise rarity");
    ASSERT_EQ(ActiveScreen(), ScreenType::NpcItemRarityUpgrade);
    // Opened the first time, the whetstone explains itself: the items it takes, then what the raise makes of one.
    StepSeconds(0.5);
    EXPECT_TRUE(FindText("A piece of gear of level 2 or more can be raised to a higher rarity. Choose it here."));
    ASSERT_NO_FATAL_FAILURE(ReadTheScreensTutorial({"rarity_items", "rarity_result"}, "upgradeRarity_tutorial"));
    EXPECT_EQ(Store()->Get<Model::SelectedNpcShopState>()->SelectedShopId, IdOf<Core::NpcShopId>("camp_smith_rarity"));
    EXPECT_TRUE(FindText("Brann's whetstone"));
    EXPECT_TRUE(FindText("Choose an item of level 2 or more"));
    using Root = Client::ItemRarityUpgrade::RarityUpgradeRootUIComponent;
    const auto candidates = Scenes::FindComponent<Root>(true)
                                ->Owner()
                                .GetComponentsInChildren<Client::ItemLeveling::ItemTypedFuseSourceElementUIComponent>();
    Handle<Client::ItemLeveling::ItemTypedFuseSourceElementUIComponent> levelled;
    Handle<Client::ItemLeveling::ItemTypedFuseSourceElementUIComponent> fresh;
    for (const auto& element : candidates) {
        if (element->Owner().IsActiveInHierarchy() && element->TargetItem().Item.Id == Id("iron_sword")) {
            (element->TargetItem().Item.Rank == 1 ? levelled : fresh) = element;
        }
    }
    ASSERT_TRUE(levelled && fresh);
    Tap(*fresh);
    StepFrames(3);
    EXPECT_TRUE(FindText("Raise the item to level 2 first"));
    EXPECT_EQ(Store()->Get<Model::ItemRarityUpgradeState>()->TargetItemSlot, Rules::TargetItem());

    Tap(*levelled);
    StepFrames(3);
    ASSERT_EQ(Store()->Get<Model::ItemRarityUpgradeState>()->TargetItemSlot.Reference, swordSlot);
    EXPECT_TRUE(FindText("Its rarity rises; levels lost: 1"));
    LookAtBothSizes("upgrades_rarity_chosen");
    TapText("Raise");
    StepFrames(5);
    ASSERT_EQ(ActiveNotification(), NotificationType::ItemChangeModifierNotification);
    EXPECT_EQ(Count("gold"), 50u);
    EXPECT_EQ(Count("crystal"), 1u);
    StepSeconds(1);
    EXPECT_FALSE(FindText("Raise the item to level 2 first")) << "the offer takes the place of the refusal";
    LookAtBothSizes("upgrades_rarity_modifiers");

    // The slots report their place in the list; the one it has comes first.
    const auto slots = ShownModifierSlots<Client::ItemRarityUpgrade::ChangeModifierNotificationRootUIComponent>();
    const std::vector<State::Modifier> offered = Store()->Get<Model::ItemModifierChangeState>()->Modifiers;
    ASSERT_GE(offered.size(), 2u);
    ASSERT_EQ(slots.size(), offered.size());
    EXPECT_TRUE(FindText("Has"));
    HitKey(Input::Key::Escape);
    StepFrames(3);
    EXPECT_EQ(ActiveNotification(), NotificationType::ItemChangeModifierNotification) << "only a choice leaves it";
    Tap(*slots[1]);
    StepFrames(3);
    TapText("Take it");
    StepFrames(5);
    ASSERT_EQ(ActiveNotification(), NotificationType::ItemRarityUpgradeNotification);
    const State::Slot upgraded = Rules::TryGetItem(Items(), swordSlot);
    ASSERT_TRUE(upgraded);
    EXPECT_EQ(upgraded->Rarity, static_cast<std::uint16_t>(Core::RarityType::Rare));
    EXPECT_EQ(upgraded->Rank, 0);
    EXPECT_EQ(upgraded->Modifiers[0], offered[1]);
    EXPECT_TRUE(FindText("Rarity raised!"));
    EXPECT_FALSE(FindText("Raise the item to level 2 first"));
    HitKey(Input::Key::Escape);
    StepFrames(2);
    EXPECT_EQ(ActiveNotification(), NotificationType::ItemRarityUpgradeNotification) << "it shows for a while first";
    StepSeconds(2);
    LookAtBothSizes("upgrades_rarity_result");
    HitKey(Input::Key::Escape);
    StepFrames(3);
    EXPECT_EQ(ActiveNotification(), NotificationType::None);

    // Too little gold for the other sword once it has a level: nothing is taken and the offer is the price.
    HitKey(Input::Key::Escape);
    StepFrames(3);
    ASSERT_EQ(ActiveScreen(), ScreenType::None);
    GiveGearAt("iron_sword", 3);
    Give("crystal", 1);
    OpenTheSmiths("Raise rarity");
    ASSERT_EQ(ActiveScreen(), ScreenType::NpcItemRarityUpgrade);
    Handle<Client::ItemLeveling::ItemTypedFuseSourceElementUIComponent> another;
    for (const auto& element :
         Scenes::FindComponent<Root>(true)
             ->Owner()
             .GetComponentsInChildren<Client::ItemLeveling::ItemTypedFuseSourceElementUIComponent>()) {
        if (element->Owner().IsActiveInHierarchy() && element->TargetItem().Item.Rank == 3) {
            another = element;
        }
    }
    ASSERT_TRUE(another);
    Tap(*another);
    StepFrames(3);
    TapText("Raise");
    StepFrames(3);
    ExpectTheGoldOffer(150);
    EXPECT_EQ(Count("gold"), 50u);
    EXPECT_EQ(Count("crystal"), 2u);
    CloseTheOfferAndLeave();
    EXPECT_EQ(Store()->Get<Model::SelectedNpcShopState>()->SelectedShopId, Core::NpcShopId());
}

// At the trader's dice a rare sword rerolls its first modifier for 60 gold and a crystal, and keeps the old one; from
// then on only that slot can be rerolled, the other is locked and says so, and with too little gold the offer asks
// for the price.
TEST_F(UpgradeRoad, TheTraderRerollsASwordsModifierAndOnlyThatSlotAgain) {
    GoHome();
    const State::Modifier edge{IdOf<Core::ItemModifierId>("plus_attack_speed"), 0.5f};
    State::Item sword{.Id = Id("iron_sword"), .Count = 1, .Rarity = 100, .Durability = 1.0f};
    sword.Modifiers[0] = edge;
    sword.Modifiers[1] = {IdOf<Core::ItemModifierId>("plus_health"), 0.5f};
    Rules::RouteToInventoryOrStorage(Items(), {sword}, 0, "", "");
    Give("crystal", 2);
    SetGold(100);

    OpenTheSmiths("Reroll a modifier", "camp_trader");
    ASSERT_EQ(ActiveScreen(), ScreenType::NpcItemReroll);
    ASSERT_NO_FATAL_FAILURE(ReadTheScreensTutorial({"reroll_items"}, "rerollModificator_tutorial"));
    EXPECT_TRUE(FindText("Reroll a weapon"));
    EXPECT_TRUE(FindText("Choose a rare item or better"));
    using Root = Client::ItemReroll::RerollModifierRootUIComponent;
    auto rare = Candidate<Root>("iron_sword");
    ASSERT_TRUE(rare);
    const State::SlotReference slot = rare->TargetItem().Reference;
    Tap(*rare);
    StepFrames(3);
    ASSERT_TRUE(Store()->Get<Model::RerollModifierState>()->RerollInfo);
    auto slots = ShownModifierSlots<Root>();
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_TRUE(FindText("Pick the modifier to reroll"));
    Tap(*slots[0]);
    StepFrames(3);
    LookAtBothSizes("upgrades_reroll_chosen");
    TapText("Reroll");
    StepFrames(5);
    ASSERT_EQ(ActiveNotification(), NotificationType::ItemChangeModifierNotification);
    EXPECT_EQ(Count("gold"), 40u);
    EXPECT_EQ(Count("crystal"), 1u);
    const std::vector<State::Modifier> offered = Store()->Get<Model::ItemModifierChangeState>()->Modifiers;
    ASSERT_GE(offered.size(), 2u);
    EXPECT_EQ(offered[0], edge);
    StepSeconds(1);
    TapText("Take it");
    StepFrames(5);
    ASSERT_EQ(ActiveNotification(), NotificationType::RerollModifierResultNotification);
    EXPECT_TRUE(FindText("Modifier rerolled!"));
    const State::Slot kept = Rules::TryGetItem(Items(), slot);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->Modifiers[0], edge) << "the first choice keeps the old modifier";
    EXPECT_TRUE(State::IsModifierLocked(*kept, 0));
    StepSeconds(1.5);
    LookAtBothSizes("upgrades_reroll_result");
    HitKey(Input::Key::Escape);
    StepFrames(3);
    EXPECT_EQ(ActiveNotification(), NotificationType::None);

    // The rerolled slot is the chosen one from now on; the other is locked and tells why.
    rare = Candidate<Root>("iron_sword");
    ASSERT_TRUE(rare);
    Tap(*rare);
    StepFrames(3);
    ASSERT_TRUE(Store()->Get<Model::RerollModifierState>()->RerollInfo);
    EXPECT_EQ(Store()->Get<Model::RerollModifierState>()->RerollInfo->LockedModifierIndex,
              std::optional<std::uint8_t>(0));
    slots = ShownModifierSlots<Root>();
    ASSERT_EQ(slots.size(), 2u);
    Tap(*slots[1]);
    StepFrames(3);
    EXPECT_TRUE(FindText("Only the slot rerolled before can be rerolled again"));

    SetGold(10);
    StepFrames(3);
    TapText("Reroll");
    StepFrames(3);
    ExpectTheGoldOffer(60);
    EXPECT_EQ(Count("crystal"), 1u);
    CloseTheOfferAndLeave();
    EXPECT_FALSE(Store()->Get<Model::RerollModifierState>()->RerollInfo);
}

// At the trader's crucible a rare sword of level 3 gives crystals for 40 gold and is gone; the window shows what it
// gave and waits its least time. With too little gold for another the offer asks for the price.
TEST_F(UpgradeRoad, TheTraderExtractsCrystalsFromARareSword) {
    GoHome();
    State::Item sword{.Id = Id("iron_sword"), .Count = 1, .Rank = 2, .Rarity = 100, .Durability = 1.0f};
    sword.Modifiers[0] = {IdOf<Core::ItemModifierId>("plus_attack_speed"), 0.5f};
    sword.Modifiers[1] = {IdOf<Core::ItemModifierId>("plus_health"), 0.5f};
    Rules::RouteToInventoryOrStorage(Items(), {sword, sword}, 0, "", "");
    StepFrame();
    SetGold(50);
    const std::uint32_t crystals = Count("crystal");
    const std::uint32_t swords = Count("iron_sword");

    OpenTheSmiths("Extract essence", "camp_trader");
    ASSERT_EQ(ActiveScreen(), ScreenType::NpcItemRarityExtraction);
    ASSERT_NO_FATAL_FAILURE(ReadTheScreensTutorial({"extraction_items"}, "rarity_extraction_tutorial"));
    EXPECT_TRUE(FindText("Extract from a weapon"));
    using Root = Client::RarityExtraction::RarityExtractionRootUIComponent;
    auto rare = Candidate<Root>("iron_sword");
    ASSERT_TRUE(rare);
    const State::SlotReference slot = rare->TargetItem().Reference;
    Tap(*rare);
    StepFrames(3);
    ASSERT_EQ(Store()->Get<Model::RarityExtractionState>()->TargetItemSlot.Reference, slot);
    EXPECT_TRUE(FindText("A higher level raises the chance and the yield"));
    EXPECT_EQ(
        ExpectRemovesLeaveLevelsReadable({TypeId<Client::RarityExtraction::RarityExtractionSourceSlotUIComponent>()}),
        1u)
        << "the chosen sword's remove button";
    LookAtBothSizes("upgrades_extraction_chosen");
    TapText("Extract");
    StepFrames(5);
    ASSERT_EQ(ActiveNotification(), NotificationType::RarityExtractionResult);
    EXPECT_EQ(Count("iron_sword"), swords - 1) << "the sword is gone";
    EXPECT_EQ(Count("gold"), 10u);
    EXPECT_GT(Count("crystal"), crystals);
    EXPECT_TRUE(FindText("Essence extracted!"));
    HitKey(Input::Key::Escape);
    StepFrames(2);
    EXPECT_EQ(ActiveNotification(), NotificationType::RarityExtractionResult) << "it shows for a while first";
    StepSeconds(2);
    LookAtBothSizes("upgrades_extraction_result");
    HitKey(Input::Key::Escape);
    StepFrames(3);
    EXPECT_EQ(ActiveNotification(), NotificationType::None);

    rare = Candidate<Root>("iron_sword");
    ASSERT_TRUE(rare);
    Tap(*rare);
    StepFrames(3);
    TapText("Extract");
    StepFrames(3);
    ExpectTheGoldOffer(40);
    EXPECT_TRUE(Rules::TryGetItem(Items(), rare->TargetItem().Reference));
    CloseTheOfferAndLeave();
    EXPECT_EQ(Store()->Get<Model::RarityExtractionState>()->TargetItemSlot, Rules::TargetItem());
}

// At the trader's loupe an amulet of level 2 is taken apart into crystals for its gold, and the items received show; a
// ring whose price is in ingots asks for two when the player has one, and one without a recipe cannot be taken apart.
TEST_F(UpgradeRoad, TheTraderTakesJewelleryApart) {
    GoHome();
    for (std::string_view name : {"amulet", "ruby_ring", "sapphire_ring"}) {
        GiveGearAt(name, 1);
    }
    Give("iron_ingot", 1);
    SetGold(30);
    const std::uint32_t crystals = Count("crystal");

    OpenTheSmiths("Take jewellery apart", "camp_trader");
    ASSERT_EQ(ActiveScreen(), ScreenType::AccessoryDisassemble);
    EXPECT_TRUE(FindText("Rings"));
    EXPECT_TRUE(FindText("Amulets"));
    using Root = Client::AccessoryDisassembly::AccessoryDisassembleRootUIComponent;
    auto amulet = Candidate<Root>("amulet");
    ASSERT_TRUE(amulet);
    Tap(*amulet);
    StepFrames(3);
    ASSERT_EQ(Store()->Get<Model::AccessoryDisassembleState>()->SelectionInfo.TargetItem.Item.Id, Id("amulet"));
    LookAtBothSizes("upgrades_disassembly_chosen");
    TapText("Take apart");
    StepFrames(5);
    EXPECT_EQ(ActiveNotification(), NotificationType::ItemReceived);
    EXPECT_EQ(Count("amulet"), 0u);
    EXPECT_EQ(Count("crystal"), crystals + 5);
    EXPECT_EQ(Count("gold"), 10u);
    EXPECT_EQ(Count("iron_ingot"), 0u);
    Store()->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::None});
    StepFrames(3);

    Give("iron_ingot", 1);
    auto ruby = Candidate<Root>("ruby_ring");
    ASSERT_TRUE(ruby);
    Tap(*ruby);
    StepFrames(3);
    ASSERT_EQ(Store()->Get<Model::AccessoryDisassembleState>()->SelectionInfo.TargetItem.Item.Id, Id("ruby_ring"));
    TapText("Take apart");
    StepSeconds(0.5);
    EXPECT_EQ(Store()->Get<Model::AccessoryDisassembleState>()->SelectionInfo.TargetItem, Rules::TargetItem());
    EXPECT_TRUE(FindText("Not enough to pay for it"));
    EXPECT_EQ(Count("ruby_ring"), 1u);
    EXPECT_EQ(Count("iron_ingot"), 1u);

    auto sapphire = Candidate<Root>("sapphire_ring");
    ASSERT_TRUE(sapphire);
    Tap(*sapphire);
    StepFrames(3);
    TapText("Take apart");
    StepUntil([] { return static_cast<bool>(FindText("This piece cannot be taken apart here")); }, 900);
    EXPECT_TRUE(FindText("This piece cannot be taken apart here")) << "after the message before it";
    EXPECT_EQ(Count("sapphire_ring"), 1u);
    HitKey(Input::Key::Escape);
    StepFrames(3);
    EXPECT_EQ(ActiveScreen(), ScreenType::None);
    EXPECT_EQ(Store()->Get<Model::AccessoryDisassembleState>()->SelectionInfo.TargetItem, Rules::TargetItem());
}

// At the trader's bench three rings fill the recipe's slots and fuse into an amulet for its gold and crystal; then the
// slots are empty, the item window has nothing to offer, and rings chosen one by one in it cost more gold than the
// player has.
TEST_F(UpgradeRoad, TheTraderFusesRingsIntoAnAmulet) {
    GoHomeWithThePass();
    for (std::string_view name : {"ruby_ring", "ruby_ring", "sapphire_ring"}) {
        GiveGearAt(name, 0);
    }
    Give("crystal", 2);
    SetGold(60);
    const std::uint32_t amulets = Count("amulet");

    OpenTheSmiths("Fuse jewellery", "camp_trader");
    ASSERT_EQ(ActiveScreen(), ScreenType::NpcFuse);
    const Model::FuseState& fuse = *Store()->Get<Model::FuseState>();
    EXPECT_EQ(fuse.SelectedRecipe, IdOf<Core::RecipeId>("fuse_rings"));
    ASSERT_EQ(fuse.SelectedItems.size(), 3u);
    for (const Rules::TargetItem& slot : fuse.SelectedItems) {
        EXPECT_NE(slot.Item.Id, Core::ItemId()) << "every slot is filled from the rings";
    }
    EXPECT_TRUE(FindText("Mira's bench"));
    LookAtBothSizes("upgrades_fuse_ready");
    TapText("Fuse");
    StepFrames(5);
    EXPECT_EQ(ActiveNotification(), NotificationType::ItemReceived);
    EXPECT_EQ(Count("amulet"), amulets + 1);
    EXPECT_EQ(Count("ruby_ring") + Count("sapphire_ring"), 0u);
    EXPECT_EQ(Count("gold"), 10u);
    EXPECT_EQ(Count("crystal"), 1u);
    Store()->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::None});
    StepFrames(3);
    EXPECT_TRUE(FindText("Three rings of one level make an amulet"));

    // The slots are empty, and the window of items has none to offer until rings come.
    using Root = Client::RecipeFuse::NpcFuseRootUIComponent;
    const auto slots =
        Scenes::FindComponent<Root>(true)->Owner().GetComponentsInChildren<Client::RecipeFuse::FuseSlotUIComponent>();
    Handle<Client::RecipeFuse::FuseSlotUIComponent> first;
    for (const auto& slot : slots) {
        if (slot->Owner().IsActiveInHierarchy()) {
            first = slot;
            break;
        }
    }
    ASSERT_TRUE(first);
    Tap(*first);
    StepFrames(3);
    ASSERT_EQ(ActiveNotification(), NotificationType::FuseItemSelection);
    EXPECT_TRUE(FindText("You hold nothing that this recipe melts"));
    TapText("Fine");
    StepFrames(3);
    EXPECT_EQ(ActiveNotification(), NotificationType::None);

    for (std::string_view name : {"ruby_ring", "ruby_ring", "ruby_ring"}) {
        GiveGearAt(name, 0);
    }
    Tap(*first);
    StepFrames(3);
    ASSERT_EQ(ActiveNotification(), NotificationType::FuseItemSelection);
    using Popup = Client::RecipeFuse::FuseItemSelectionNotificationRootUIComponent;
    std::vector<Handle<Client::RecipeFuse::FuseSelectionElementUIComponent>> offered;
    for (const auto& element : Scenes::FindComponent<Popup>(true)
                                   ->Owner()
                                   .GetComponentsInChildren<Client::RecipeFuse::FuseSelectionElementUIComponent>()) {
        if (element->Owner().IsActiveInHierarchy()) {
            offered.push_back(element);
        }
    }
    ASSERT_EQ(offered.size(), 3u);
    LookAtBothSizes("upgrades_fuse_items");
    for (const auto& element : offered) {
        Tap(*element);
        StepFrames(2);
    }
    EXPECT_EQ(Client::RecipeFuse::FuseStateUtils::FindFirstEmptySlotIndex(fuse), -1);
    TapText("Fine");
    StepFrames(3);
    TapText("Fuse");
    StepFrames(3);
    ExpectTheGoldOffer(50);
    EXPECT_EQ(Count("ruby_ring"), 3u);
    CloseTheOfferAndLeave();
    CollectThePassQuest("pass_weekly_fuse", "Weekly", "Fuse 1 piece of jewellery");
}

} // namespace
} // namespace Orvane::App
