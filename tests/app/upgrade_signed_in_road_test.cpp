#include <cstdint>
#include <random>
#include <string_view>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/map_road.h"
#include "app/modifier_slots.h"
#include "client/accessory_disassembly/accessory_disassembly_screen.h"
#include "client/battle_hud/hud_root.h"
#include "client/enter_rewards/enter_rewards_screens.h"
#include "client/inventory/inventory_root.h"
#include "client/inventory/inventory_slot.h"
#include "client/item_leveling/typed_item_pickers.h"
#include "client/item_rarity_extraction/rarity_extraction_screen.h"
#include "client/item_rarity_upgrade/change_modifier_popup.h"
#include "client/item_rarity_upgrade/item_rarity_upgrade_screen.h"
#include "client/item_rarity_upgrade/modifier_choice_slots.h"
#include "client/item_reroll/reroll_modifier_screen.h"
#include "client/loadout/customization_screen.h"
#include "client/loadout/customization_widgets.h"
#include "client/loadout/preset_root.h"
#include "client/recipe_fuse/fuse_screen.h"
#include "core/ids/id_of_name.h"
#include "model/item_upgrades/fuse_state.h"
#include "model/item_upgrades/item_modifier_change_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "platform/scene/component_search.h"
#include "platform/scene/scene.h"
#include "rules/items/player_items_index.h"
#include "rules/items/player_items_transfers.h"
#include "services/contracts/meta.exchange.public.pb.h"
#include "services/player_items/player_items.h"
#include "state/inventory/currency_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/player/customization_state.h"
#include "state/player/player_presentation_state.h"
#include "support/backend/backend_battle_pass.h"
#include "support/backend/backend_holdings.h"
#include "support/backend/backend_meta_store.h"
#include "support/backend/backend_rules.h"
#include "support/backend/backend_shop.h"
#include "support/backend/backend_upgrades.h"
#include "support/backend/test_backend.h"
#include "support/canvas/player.h"
#include "support/render/picture.h"

// Each test of this file is a CTest entry of its own

namespace Orvane::App {
namespace {

using Core::IdOf;
using Rules::NotificationType;
using Rules::ScreenType;
using Testing::Player::HitKey;
using Testing::Player::Tap;
using Testing::Player::TapText;

constexpr std::uint16_t Rare = 100;

// A warden signed in to a backend that carries out the item upgrades by the game's own rules, home in Lantern Camp
// past the tutorial, with gear and goods that the backend gave.
struct SignedInUpgradeRoad : MapRoad {
    SignedInUpgradeRoad() {
        ServeTheClient(backend);
        backend.Get<Testing::BackendShop>();
        backend.Get<Testing::BackendBattlePass>();
        backend.Get<Testing::BackendUpgrades>();
    }

    static NotificationType Active() { return Store()->Get<Model::NotificationState>()->ActiveNotification; }
    static Core::ItemId Id(std::string_view name) { return IdOf<Core::ItemId>(name); }
    static Services::PlayerItems& Items() { return *Find<Services::PlayerItems>(); }

    void ComeHome() {
        user = ComeHomeSignedIn(backend);
        CloseWhatTheArrivalOpens();
    }

    // What a goods pack would give, put in the player's bags by the backend: a sword of level 2 for the whetstone, a
    // rare sword of level 3 for the crucible, crystals and gold.
    void Supply() {
        Testing::BackendOperation working(backend.Get<Testing::BackendRules>(), user);
        State::Item rare{.Id = Id("iron_sword"), .Count = 1, .Rank = 2, .Rarity = Rare, .Durability = 1.0f};
        rare.Modifiers[0] = {IdOf<Core::ItemModifierId>("plus_attack_speed"), 0.5f};
        rare.Modifiers[1] = {IdOf<Core::ItemModifierId>("plus_health"), 0.5f};
        const State::Item levelled{.Id = Id("iron_sword"), .Count = 1, .Rank = 1, .Durability = 1.0f};
        Rules::RouteToInventoryOrStorage(working.Items(), {levelled, rare, {.Id = Id("crystal"), .Count = 3}}, 0, "",
                                         "");
        const int gold = static_cast<int>(working.Get<State::CurrencyState>().Currency.GetOrDefault(Id("gold")));
        working.Store().Dispatch(State::PlayerCurrencyChangedEvent{.Id = Id("gold"), .Delta = 200 - gold});
        working.Commit();
        StepWithBackendUntil([&] { return Held() == Stored(); });
    }

    // For the trader's three benches: a rare sword to reroll, an amulet of level 2 to take apart with the ingot its
    // recipe asks, three rings to fuse, crystals and gold.
    void SupplyTheTrader() {
        Testing::BackendOperation working(backend.Get<Testing::BackendRules>(), user);
        State::Item rare{.Id = Id("iron_sword"), .Count = 1, .Rarity = Rare, .Durability = 1.0f};
        rare.Modifiers[0] = {IdOf<Core::ItemModifierId>("plus_attack_speed"), 0.5f};
        rare.Modifiers[1] = {IdOf<Core::ItemModifierId>("plus_health"), 0.5f};
        const auto gear = [](std::string_view name, std::uint16_t rank) {
            return State::Item{.Id = Id(name), .Count = 1, .Rank = rank, .Durability = 1.0f};
        };
        Rules::RouteToInventoryOrStorage(working.Items(),
                                         {rare,
                                          gear("amulet", 1),
                                          gear("ruby_ring", 0),
                                          gear("ruby_ring", 0),
                                          gear("sapphire_ring", 0),
                                          {.Id = Id("crystal"), .Count = 2},
                                          {.Id = Id("iron_ingot"), .Count = 1}},
                                         0, "", "");
        const int gold = static_cast<int>(working.Get<State::CurrencyState>().Currency.GetOrDefault(Id("gold")));
        working.Store().Dispatch(State::PlayerCurrencyChangedEvent{.Id = Id("gold"), .Delta = 200 - gold});
        working.Commit();
        StepWithBackendUntil([&] { return Held() == Stored(); });
    }

    Testing::Holdings Stored() { return Testing::HoldingsOf(backend.Get<Testing::BackendMetaStore>(), user); }
    static Testing::Holdings Held() { return Testing::HoldingsOf(*Find<IClientSideStore>()); }
    static std::int64_t Of(const Testing::Holdings& holdings, std::string_view name) {
        const auto found = holdings.find(Id(name));
        return found == holdings.end() ? 0 : found->second;
    }

    // The iron swords of this rarity or above, as (level, first modifier), in the order of their slots.
    static std::vector<std::pair<std::uint16_t, State::Modifier>> Swords(Rules::IPlayerItems& items) {
        std::vector<std::pair<std::uint16_t, State::Modifier>> swords;
        for (const State::Slot& sword : RareSwords(items)) {
            swords.emplace_back(sword->Rank, sword->Modifiers[0]);
        }
        return swords;
    }
    static std::vector<State::Slot> RareSwords(Rules::IPlayerItems& items) {
        std::vector<State::Slot> swords;
        const Rules::PlayerItemIndex* index = Rules::TryFindItem(items, Id("iron_sword"));
        for (const State::SlotReference slot : index ? index->References : std::vector<State::SlotReference>()) {
            if (const State::Slot sword = Rules::TryGetItem(items, slot); sword && sword->Rarity >= Rare) {
                swords.push_back(sword);
            }
        }
        return swords;
    }
    std::vector<std::pair<std::uint16_t, State::Modifier>> StoredSwords() {
        Testing::BackendOperation reading(backend.Get<Testing::BackendRules>(), user);
        return Swords(reading.Items());
    }
    // Whether the one rare sword that the backend holds has its first modifier locked, as a reroll leaves it.
    bool StoredSwordLocked() {
        Testing::BackendOperation reading(backend.Get<Testing::BackendRules>(), user);
        const std::vector<State::Slot> swords = RareSwords(reading.Items());
        return swords.size() == 1 && State::IsModifierLocked(*swords.front(), 0);
    }

    // The candidate of the screen's picker that shows this item at this level.
    template <class Screen>
    static Handle<Client::ItemLeveling::ItemTypedFuseSourceElementUIComponent> ItemAt(std::string_view name,
                                                                                      std::uint16_t rank) {
        for (const auto& element :
             Scenes::FindComponent<Screen>(true)
                 ->Owner()
                 .template GetComponentsInChildren<Client::ItemLeveling::ItemTypedFuseSourceElementUIComponent>()) {
            if (element->Owner().IsActiveInHierarchy() && element->TargetItem().Item.Id == Id(name) &&
                element->TargetItem().Item.Rank == rank) {
                return element;
            }
        }
        return {};
    }
    template <class Screen>
    static Handle<Client::ItemLeveling::ItemTypedFuseSourceElementUIComponent> SwordAt(std::uint16_t rank) {
        return ItemAt<Screen>("iron_sword", rank);
    }

    // The window that offers the modifiers to choose from, after the call that rolled them: the one at `choice` is
    // taken; what was offered.
    std::vector<State::Modifier> TakeTheOfferedModifier(std::size_t choice) {
        StepWithBackendUntil([] { return Active() == NotificationType::ItemChangeModifierNotification; });
        WaitForTheCall();
        std::vector<State::Modifier> offered = Store()->Get<Model::ItemModifierChangeState>()->Modifiers;
        EXPECT_GT(offered.size(), choice);
        StepSeconds(1);
        const auto slots = ShownModifierSlots<Client::ItemRarityUpgrade::ChangeModifierNotificationRootUIComponent>();
        EXPECT_EQ(slots.size(), offered.size());
        if (slots.size() <= choice) {
            return {};
        }
        Tap(*slots[choice]);
        StepFrames(3);
        TapText("Take it");
        return offered;
    }

    // The window of the items received, after the call that gave them, closed by a tap beside it.
    static void CloseTheItemsReceived() {
        StepWithBackendUntil([] { return Active() == NotificationType::ItemReceived; });
        WaitForTheCall();
        StepSeconds(1);
        Tap(Testing::Player::Spot(200, 200));
        StepFrames(3);
        EXPECT_EQ(Active(), NotificationType::None);
    }

    static void Leave() {
        HitKey(Input::Key::Escape);
        StepFrames(3);
        ASSERT_EQ(ActiveScreen(), ScreenType::None);
    }

    // A result window that shows for its least time, then closed.
    static void CloseTheResult(NotificationType result) {
        StepWithBackendUntil([&] { return Active() == result; });
        StepSeconds(2.5);
        HitKey(Input::Key::Escape);
        StepFrames(3);
        EXPECT_EQ(Active(), NotificationType::None);
    }

    Testing::TestBackend backend;
    Core::UserId user;
};

// Signed in, the smith raises a sword's rarity and its edge is chosen, and the trader extracts crystals from a rare
// sword, each by the backend and paid from what the backend holds. A start on the same device finds the raised sword
// with the chosen edge, the extracted one gone, and the gold and crystals as the backend holds them.
TEST_F(SignedInUpgradeRoad, ARaisedRarityAndAnExtractionAreTheBackendsAndARestartKeepsThem) {
    ComeHome();
    Supply();
    ASSERT_EQ(Of(Held(), "gold"), 200);
    const std::int64_t crystals = Of(Held(), "crystal");
    const std::int64_t swords = Of(Held(), "iron_sword");

    Answer("camp_smith", "Raise rarity");
    ASSERT_EQ(ActiveScreen(), ScreenType::NpcItemRarityUpgrade);
    TapAwayTheTutorialStep("rarity_items");
    TapAwayTheTutorialStep("rarity_result");
    const auto levelled = SwordAt<Client::ItemRarityUpgrade::RarityUpgradeRootUIComponent>(1);
    ASSERT_TRUE(levelled);
    Tap(*levelled);
    StepFrames(3);
    TapText("Raise");
    const std::vector<State::Modifier> offered = TakeTheOfferedModifier(1);
    ASSERT_GE(offered.size(), 2u);
    EXPECT_EQ(backend.Calls(meta::exchange::public_::ItemUpgradeService::UpgradeItemRarity).size(), 1u);
    ASSERT_NO_FATAL_FAILURE(CloseTheResult(NotificationType::ItemRarityUpgradeNotification));
    ASSERT_NO_FATAL_FAILURE(Leave());

    Answer("camp_trader", "Extract essence");
    ASSERT_EQ(ActiveScreen(), ScreenType::NpcItemRarityExtraction);
    TapAwayTheTutorialStep("extraction_items");
    const auto rare = SwordAt<Client::RarityExtraction::RarityExtractionRootUIComponent>(2);
    ASSERT_TRUE(rare);
    Tap(*rare);
    StepFrames(3);
    TapText("Extract");
    ASSERT_NO_FATAL_FAILURE(CloseTheResult(NotificationType::RarityExtractionResult));
    EXPECT_EQ(backend.Calls(meta::exchange::public_::RarityExtractionService::ExtractRarity).size(), 1u);
    ASSERT_NO_FATAL_FAILURE(Leave());

    // The backend's: 150 gold and 2 crystals for the raise, 40 gold for the extraction, which gave crystals back.
    const Testing::Holdings stored = Stored();
    EXPECT_EQ(Of(stored, "gold"), 10);
    EXPECT_EQ(Of(stored, "iron_sword"), swords - 1) << "the extracted sword is still held";
    EXPECT_GT(Of(stored, "crystal"), crystals - 2) << "the extraction gave no crystals";
    const std::vector<std::pair<std::uint16_t, State::Modifier>> raised{{0, offered[1]}};
    EXPECT_EQ(StoredSwords(), raised) << "the backend does not hold the raised sword with the chosen edge";
    StepWithBackendUntil([&] { return Held() == Stored(); });

    StartAgainInTheCamp(backend);
    CloseWhatTheArrivalOpens();
    EXPECT_EQ(Held(), stored) << "the restart does not find what the backend holds";
    EXPECT_EQ(Swords(Items()), raised) << "the restart forgot the raised sword";
    EXPECT_EQ(Of(Held(), "gold"), 10);
}

// Signed in, the trader rerolls a rare sword's first modifier and the new one is chosen, takes an amulet apart into
// crystals, and fuses three rings into an amulet, each by the backend and paid from what the backend holds. A start on
// the same device finds the sword with the chosen modifier, locked to its slot, and the goods as the backend holds
// them.
TEST_F(SignedInUpgradeRoad, ARerollADisassemblyAndAFuseAreTheBackendsAndARestartKeepsThem) {
    namespace Wire = meta::exchange::public_;
    ComeHome();
    SupplyTheTrader();
    const Testing::Holdings supplied = Held();
    ASSERT_EQ(Of(supplied, "gold"), 200);
    ASSERT_EQ(RareSwords(Items()).size(), 1u);

    Answer("camp_trader", "Reroll a modifier");
    ASSERT_EQ(ActiveScreen(), ScreenType::NpcItemReroll);
    TapAwayTheTutorialStep("reroll_items");
    using RerollRoot = Client::ItemReroll::RerollModifierRootUIComponent;
    const auto rare = SwordAt<RerollRoot>(0);
    ASSERT_TRUE(rare);
    Tap(*rare);
    StepFrames(3);
    const auto edges = ShownModifierSlots<RerollRoot>();
    ASSERT_EQ(edges.size(), 2u);
    Tap(*edges[0]);
    StepFrames(3);
    TapText("Reroll");
    const std::vector<State::Modifier> offered = TakeTheOfferedModifier(1);
    ASSERT_GE(offered.size(), 2u);
    EXPECT_EQ(backend.Calls(Wire::RerollModifierService::RerollModifier).size(), 1u);
    ASSERT_NO_FATAL_FAILURE(CloseTheResult(NotificationType::RerollModifierResultNotification));
    ASSERT_NO_FATAL_FAILURE(Leave());

    Answer("camp_trader", "Take jewellery apart");
    ASSERT_EQ(ActiveScreen(), ScreenType::AccessoryDisassemble);
    const auto amulet = ItemAt<Client::AccessoryDisassembly::AccessoryDisassembleRootUIComponent>("amulet", 1);
    ASSERT_TRUE(amulet);
    Tap(*amulet);
    StepFrames(3);
    TapText("Take apart");
    ASSERT_NO_FATAL_FAILURE(CloseTheItemsReceived());
    EXPECT_EQ(backend.Calls(Wire::AccessoryDisassembleService::DisassembleAccessory).size(), 1u);
    ASSERT_NO_FATAL_FAILURE(Leave());

    Answer("camp_trader", "Fuse jewellery");
    ASSERT_EQ(ActiveScreen(), ScreenType::NpcFuse);
    for (const Rules::TargetItem& slot : Store()->Get<Model::FuseState>()->SelectedItems) {
        EXPECT_NE(slot.Item.Id, Core::ItemId()) << "a slot of the recipe is not filled from the rings";
    }
    TapText("Fuse");
    ASSERT_NO_FATAL_FAILURE(CloseTheItemsReceived());
    EXPECT_EQ(backend.Calls(Wire::FuseService::FuseItems).size(), 1u);
    ASSERT_NO_FATAL_FAILURE(Leave());

    // The backend's: 60 gold and a crystal for the reroll; 20 gold and the ingot for the amulet, which gave 5
    // crystals; 50 gold and a crystal for the rings, which gave an amulet.
    const Testing::Holdings stored = Stored();
    EXPECT_EQ(Of(stored, "gold"), 70);
    EXPECT_EQ(Of(stored, "crystal"), Of(supplied, "crystal") + 3);
    EXPECT_EQ(Of(stored, "iron_ingot"), Of(supplied, "iron_ingot") - 1);
    EXPECT_EQ(Of(stored, "amulet"), Of(supplied, "amulet")) << "one taken apart, one fused";
    EXPECT_EQ(Of(stored, "ruby_ring") + Of(stored, "sapphire_ring"),
              Of(supplied, "ruby_ring") + Of(supplied, "sapphire_ring") - 3);
    const std::vector<std::pair<std::uint16_t, State::Modifier>> rerolled{{0, offered[1]}};
    EXPECT_EQ(StoredSwords(), rerolled) << "the backend does not hold the sword with the chosen modifier";
    EXPECT_TRUE(StoredSwordLocked()) << "the rerolled slot is not locked at the backend";
    StepWithBackendUntil([&] { return Held() == Stored(); });

    StartAgainInTheCamp(backend);
    CloseWhatTheArrivalOpens();
    EXPECT_EQ(Held(), stored) << "the restart does not find what the backend holds";
    EXPECT_EQ(Swords(Items()), rerolled) << "the restart forgot the rerolled modifier";
    const std::vector<State::Slot> swords = RareSwords(Items());
    ASSERT_EQ(swords.size(), 1u);
    EXPECT_TRUE(State::IsModifierLocked(*swords.front(), 0)) << "the restart forgot the reroll's lock";
}

// Signed in, a bag of many kinds and stacks is played with by touch: forty seeded drags, double taps, splits and sorts
// in the pockets and the backpack, after each of which every piece is held exactly once. The backend comes to hold the
// same, and a start on the same device finds the pockets as they were left.
TEST_F(SignedInUpgradeRoad, RandomMovesSplitsAndSortsOfAFullBagKeepEveryPieceAndARestartFindsThem) {
    ComeHome();
    std::mt19937 random(29);
    {
        const char* kinds[] = {"health_potion", "wood",       "iron_ore",  "bread",
                               "herb",          "iron_sword", "ruby_ring", "leather_hood"};
        State::ItemList goods;
        for (int piece = 0; piece < 16; ++piece) {
            const std::string_view kind = kinds[random() % std::size(kinds)];
            const bool stacks =
                kind == "health_potion" || kind == "wood" || kind == "iron_ore" || kind == "bread" || kind == "herb";
            goods.push_back(
                {.Id = Id(kind), .Count = stacks ? 2 + static_cast<std::uint32_t>(random() % 4) : 1, .Durability = 1});
        }
        Testing::BackendOperation working(backend.Get<Testing::BackendRules>(), user);
        Rules::RouteToInventoryOrStorage(working.Items(), goods, 0, "", "");
        working.Commit();
    }
    StepWithBackendUntil([&] { return Held() == Stored(); });
    const Testing::Holdings held = Held();

    // The bag's first-opening tip, if it is still to come, is ended by the back button.
    using Client::Inventory::InventoryRootUIComponent;
    for (int opening = 0; opening < 2; ++opening) {
        Tap(In<Client::HUD::HUDRootUIComponent>("Root/Buttons/Preset"));
        StepFrames(30);
        if (opening == 0) {
            Tap(In<Client::Loadout::PresetRootUIComponent>("View/Panel/Back/Group/Back"));
            StepFrames(30);
        }
    }
    ASSERT_EQ(ActiveScreen(), ScreenType::Preset);
    const auto pocket = [](int slot) -> SceneObject& {
        SceneObject& groups = In<InventoryRootUIComponent>("View/Panel/Groups");
        return *groups.Children()[slot < 10 ? 0 : 1]
                    ->FindChild("Slots")
                    ->Children()[static_cast<std::size_t>(slot % 10)];
    };
    const auto pockets = [] { return Store()->Get<State::PlayerInventoryState>()->Pockets.Items; };
    int changes = 0;
    for (int step = 0; step < 40; ++step) {
        SCOPED_TRACE(fmt::format("step {0}", step));
        const int from = static_cast<int>(random() % 20);
        const int to = static_cast<int>(random() % 20);
        const State::SlotList before = pockets();
        const std::size_t index = static_cast<std::size_t>(from);
        const bool splits = index < before.size() && before[index] && before[index]->Count > 1;
        switch (random() % 4) {
        case 0:
            Testing::Player::Press(pocket(from));
            StepFrames(5);
            Testing::Player::Move(pocket(to), 20);
            StepFrames(25);
            Testing::Player::Release();
            break;
        case 1:
            Tap(pocket(from));
            Tap(pocket(from));
            break;
        case 2:
            if (splits) {
                Tap(pocket(from));
                StepFrames(5);
                TapText("Split");
                break;
            }
            [[fallthrough]];
        default:
            Tap(In<InventoryRootUIComponent>("View/Panel/Bar/Sort"));
            break;
        }
        StepFrames(10);
        ASSERT_EQ(Held(), held) << Testing::ToString(Held());
        changes += pockets() != before ? 1 : 0;
    }
    EXPECT_GE(changes, 20) << "most of the touches left the pockets as they were";
    StepWithBackendUntil([&] { return Held() == Stored(); });
    const State::SlotList left = pockets();
    Leave();

    StartAgainInTheCamp(backend);
    CloseWhatTheArrivalOpens();
    EXPECT_EQ(Held(), held) << "the restart does not find every piece";
    EXPECT_EQ(pockets(), left) << "the restart does not find the pockets as they were left";
}

// Signed in, the loadout is changed as a player changes it: the bow taken off through its tooltip, the backpack hidden
// on the figure, and an owned head chosen on the appearance screen, stored as it is left. A start on the same device
// finds all three as they were left, and the loadout shows them.
TEST_F(SignedInUpgradeRoad, ALoadoutChangedIsFoundAsItWasLeftAfterARestart) {
    ComeHome();
    const auto head = IdOf<Core::UnitCustomizationId>("head_ember");
    backend.Get<Testing::BackendMetaStore>().Change(user, {State::CustomizationUnlockedEvent{.CustomizationId = head}});
    StepWithBackendUntil(
        [&] { return Store()->Get<State::CustomizationState>()->UnlockedCustomizations.Contains(head); });
    const auto openTheLoadout = [] {
        Tap(In<Client::HUD::HUDRootUIComponent>("Root/Buttons/Preset"));
        StepFrames(30);
    };
    openTheLoadout();
    Tap(In<Client::Loadout::PresetRootUIComponent>("View/Panel/Back/Group/Back"));
    StepFrames(30);
    openTheLoadout();
    ASSERT_EQ(ActiveScreen(), ScreenType::Preset);
    const auto bow = [](const State::PlayerInventoryState& inventory) {
        return State::GetPresetSlot(inventory, State::PresetSlot::Weapon2);
    };
    ASSERT_FALSE(State::IsEmpty(bow(*Store()->Get<State::PlayerInventoryState>()))) << "the warden carries no bow";

    Tap(In<Client::Loadout::PresetRootUIComponent>("View/Panel/Slots/Gear/Weapon2"));
    StepFrames(5);
    TapText("Take off");
    StepFrames(5);
    Tap(In<Client::Loadout::PresetRootUIComponent>("View/Panel/Side/Buttons/Backpack"));
    StepFrames(5);
    Tap(In<Client::Loadout::PresetRootUIComponent>("View/Panel/Side/Buttons/Appearance"));
    StepFrames(30);
    ASSERT_EQ(ActiveScreen(), ScreenType::Customization);
    Tap(In<Client::Loadout::CustomizationRootUIComponent>("View")
            .GetComponentInChildren<Client::Loadout::CustomizationSlotsContainerUIComponent>()
            ->Slots()[0]);
    StepFrames(5);
    Tap(In<Client::Loadout::CustomizationRootUIComponent>("View/BackButton/Group/Back"));
    StepFrames(30);
    ASSERT_EQ(ActiveScreen(), ScreenType::Preset) << "leaving the appearance did not return to the loadout";

    Testing::BackendMetaStore& stored = backend.Get<Testing::BackendMetaStore>();
    StepWithBackendUntil([&] {
        return State::IsEmpty(bow(*stored.Get<State::PlayerInventoryState>(user))) &&
               stored.Get<State::PlayerPresentationState>(user)->IsBackpackHidden &&
               stored.Get<State::CustomizationState>(user)->HeadId == head;
    });
    const State::SlotList pockets = Store()->Get<State::PlayerInventoryState>()->Pockets.Items;
    Leave();

    StartAgainInTheCamp(backend);
    CloseWhatTheArrivalOpens();
    EXPECT_TRUE(State::IsEmpty(bow(*Store()->Get<State::PlayerInventoryState>()))) << "the bow is worn again";
    EXPECT_EQ(Store()->Get<State::PlayerInventoryState>()->Pockets.Items, pockets) << "the pockets are not as left";
    EXPECT_TRUE(Store()->Get<State::PlayerPresentationState>()->IsBackpackHidden) << "the backpack shows again";
    EXPECT_EQ(Store()->Get<State::CustomizationState>()->HeadId, head) << "the head chosen is not worn";
    openTheLoadout();
    ASSERT_EQ(ActiveScreen(), ScreenType::Preset);
    const SceneObject& slot = In<Client::Loadout::PresetRootUIComponent>("View/Panel/Slots/Gear/Weapon2");
    EXPECT_FALSE(slot.GetComponent<Client::Inventory::InventorySlotUIComponent>()->Item().has_value())
        << "the loadout shows the bow in its slot";
    Testing::Picture::Take("signed_in_loadout_after_restart");
}

} // namespace
} // namespace Orvane::App
