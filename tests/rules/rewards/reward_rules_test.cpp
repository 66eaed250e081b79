/*
 * Checks rewards that are drawn, wished for, collected daily or bought: loot boxes and the wheel,
 * altars, enter rewards and multiclasses. The fixture defines a small set of registries and gives
 * the player 100 gold, and the tests then change state through store events or services and read
 * it back from the store and the player's items. Costs and guarantees are small enough to follow
 * by hand. In the multiclass test the steps build on each other, so their order matters.
 */
#include "rules/exchange/config/altar_load_handler.h"
#include "rules/multiclass/multiclass_service.h"
#include "rules/rewards/enter_rewards_utils.h"
#include "rules/rewards/loot_box_service.h"
#include "state/rewards/altars_state.h"
#include "state/rewards/loot_box_state.h"
#include "support/player_items/test_player.h"

namespace Orvane {
namespace {

using namespace Rules;
using namespace State;
using namespace Testing;

struct Rewards : PlayerItemsTest {
    Rewards() {
        // Box 2 shares the group of box 1 but has no loot. In box 1 the Epic category has no
        // Chance of its own, so it can only be expected through the group's guarantee after two
        // misses.
        group->Define(
            MakeRegistry<LootBoxRegistry>(R"({"2": {"LootBoxGroupId": 1}, "1": {"LootBoxGroupId": 1, "LootCategory": [
            {"Chance": 5, "Items": [{"Id": "gems", "Count": 3}]},
            {"RarityType": "Epic", "Items": [{"Id": "axe", "Count": 1, "Rarity": 200}]}]}})"));
        group->Define(MakeRegistry<LootBoxGroupRegistry>(R"({"1": {"Cost": {"Id": "gold", "Count": 16},
            "CategoryGuarantees": [{"RarityType": "Epic", "MissesToGuaranteeLoot": 2}]}})"));
        group->Define(MakeRegistry<AltarDesiresRegistry>(
            R"({"1": {"RarityType": "Epic", "FractionToItems": [{"Items": ["axe", "sword"]}]}})"));
        DefineNew<ItemCreationService>(std::vector<Ref<IItemEnchanter>>{MakeRef<Unchanged>()});
        player.Give("gold", 100);
    }

    // Leaves items as they are, so created ones can be compared exactly with the expected ones.
    // The constructor may use it before this point, because a member function's body sees the
    // whole class.
    struct Unchanged final : IItemEnchanter {
        bool IsSplitRequired(const Item&) const override { return false; }
        void Enchant(Item&) override {}
        int Order() const override { return 0; }
    };

    const Core::LootBoxId box{1};
};

TEST_F(Rewards, ALootboxKeepsItsGuaranteeAndGrantsTheWish) {
    const Core::AltarId altar(1);
    store->Dispatch(AltarTargetItemChangedEvent{.Id = altar, .TargetItem = ItemIdOf("sword")},
                    AltarChanceIncreasedEvent{.Id = altar, .Delta = 0.5f});
    // With both weapon slots taken and the pockets full, there is no room left for the sword.
    player.Put(InPreset(PresetSlot::Weapon), ItemOf("axe"));
    player.Put(InPreset(PresetSlot::Weapon2), ItemOf("axe"));
    player.FillPockets(ItemOf("ore"));

    const Item gems = ItemOf("gems", 3);
    // The wish replaces the axe that was drawn, but keeps the Rarity of 200 set in the loot entry.
    const Item wish{.Id = ItemIdOf("sword"), .Count = 1, .Rarity = 200};
    EXPECT_EQ(
        Build<LootBoxService>()->OpenLootBox(box, 4, 0, ""),
        (LootBoxOpenResult{.Rewards = {gems, gems, wish, gems}, .UsedAltars = {altar}, .HasFitInInventory = false}));
    // Four openings cost 4 * 16 = 64 of the 100 gold, and three of them give 3 gems each.
    EXPECT_EQ(std::pair(player.Count("gold"), player.Count("gems")), std::pair(36u, 9u));
    // The item that did not fit is not lost but arrives in a kit.
    EXPECT_EQ(player.Kits(), std::vector<ItemList>{{wish}});
    // Granting the wish uses up the added chance. The miss count starts again as well, and the
    // fourth opening brings it to 1.
    EXPECT_EQ(store->Get<AltarsState>()->Altars.At(altar).AdditionalChance, 0);
    EXPECT_EQ(
        store->Get<LootBoxState>()->GroupToCategoryMissCount.At(Core::LootBoxGroupId(1)).At(Core::RarityType::Epic), 1);
}

TEST_F(Rewards, ARefusedLootboxChangesNothingAndTheWheelIsFree) {
    const auto service = Build<LootBoxService>();
    const std::uint64_t revision = playerItems.Revision();
    EXPECT_EQ(service->OpenLootBox(box, 0, 0, "").Error, LootBoxOpenError::IncorrectCount);
    // 7 * 16 = 112 is more than the 100 gold at hand.
    EXPECT_EQ(service->OpenLootBox(box, 7, 0, "").Error, LootBoxOpenError::NotEnoughCurrency);
    // 2^28 * 16 is 2^32, which wraps to 0 in 32 bits; the price must not come out as free.
    EXPECT_EQ(service->OpenLootBox(box, 1 << 28, 0, "").Error, LootBoxOpenError::NotEnoughCurrency);
    // Box 2 is in the registry, but without loot it is treated as unknown.
    EXPECT_EQ(service->OpenLootBox(Core::LootBoxId(2), 1, 0, "").Error, LootBoxOpenError::UnknownLootBox);
    // An unchanged revision shows that none of the refused calls touched the player's items.
    EXPECT_EQ(playerItems.Revision(), revision);

    Build<WheelOfFortuneService>()->GetRewards(box, 0, "");
    EXPECT_EQ(std::pair(player.Count("gold"), player.Count("gems")), std::pair(100u, 3u));
}

TEST_F(Rewards, ANewPlayerWishesForTheFirstItemOfEachAltar) {
    // A new player has no altar state yet, so the handler's create events supply it, taking the
    // first entry of the item list.
    store->Dispatch(Build<AltarDesiresMetaStoreLoadHandler>()->GetCreateEvents());
    EXPECT_EQ(store->Get<AltarsState>()->Altars.At(Core::AltarId(1)), AltarState{ItemIdOf("axe")});
}

TEST_F(Rewards, ADailyRewardWaitsForTheNextGameDayOrVersion) {
    const auto collectible = [&](int day, int version, const DateTime& now) {
        // Each call records the collection anew, so a case does not depend on the one before it.
        store->Dispatch(EnterRewardCollectedEvent{.CollectedTime = {2025, 1, 6, 4, 0}, .Version = 3, .Day = day});
        return EnterRewardsUtils::TryGetCollectibleRewardIndex(*store->Get<EnterRewardsState>(), {.Version = version},
                                                               now, 5);
    };
    // The last argument, 5, is the hour at which the game day turns. A reward taken at 4:00 blocks
    // the next one at 4:59 and frees it at 5:00 on the same date.
    EXPECT_EQ(collectible(2, 3, {2025, 1, 6, 4, 59}), std::nullopt);
    EXPECT_EQ(collectible(2, 3, {2025, 1, 6, 5, 0}), 2);
    // After day 7 nothing is left in this version, however long the player waits. A new version
    // starts again at index 0 at once, without waiting for the next game day.
    EXPECT_EQ(collectible(7, 3, {2025, 2, 1}), std::nullopt);
    EXPECT_EQ(collectible(7, 4, {2025, 1, 6, 4, 1}), 0);
}

TEST_F(Rewards, AMulticlassTakesTwoLevelledClassesAQuestAndAPrice) {
    AddEntries(*player.Classes, R"({"12": {}})");
    MulticlassService service(
        store, *MakeSingletonRegistry<MulticlassRegistry>(R"({"MinClassLevel": 3, "UnlockClassLevelDelta": 4,
            "CreateCost": {"Id": "gold", "Count": 80}, "SkipQuestCost": {"Id": "gold", "Count": 30},
            "QuestsRestrictions": [{"QuestId": 1, "IsSkippable": true}]})"),
        *MakeRegistry<ClassMulticlassPairRegistry>(
            R"({"12": {"ClassReference1": 1, "ClassReference2": 2}, "13": {"ClassReference1": 1, "ClassReference2": 3}})"),
        player.Classes, store->Get<PlayerClassState>(), store->Get<QuestsState>(), store->Get<CurrencyState>());
    // The classes are given in the opposite order to the registry entry, and the pair is still
    // recognised.
    const std::array pair{Core::ClassId(2), Core::ClassId(1)};
    EXPECT_EQ(service.GetCombinationResult(pair).Type, MulticlassCombineResultType::InvalidLevel);
    for (const Core::ClassId id : pair) {
        // A delta of 2 is enough to bring both classes to the MinClassLevel of 3.
        store->Dispatch(PlayerClassLevelChangedEvent{.ClassId = id, .LevelDelta = 2});
    }
    EXPECT_EQ(service.GetCreateResult(pair).FailReason, MulticlassCreateFailReason::InvalidQuestRestriction);
    // Get methods only work out a result, and Apply methods carry it out. The skip costs 30 and
    // leaves 70 gold, which is below the CreateCost of 80.
    service.ApplyQuestSkipResult(service.GetQuestSkipResult());
    EXPECT_EQ(service.GetQuestSkipResult().FailReason, MulticlassQuestSkipFailReason::NotSkippable);
    EXPECT_EQ(service.GetCreateResult(pair).FailReason, MulticlassCreateFailReason::NotEnoughCurrency);

    // 70 + 10 is exactly the price, so the purchase succeeds and leaves nothing.
    player.Give("gold", 10);
    service.ApplyCreateResult(service.GetCreateResult(pair));
    EXPECT_EQ(store->Get<PlayerClassState>()->ClassLevels.At(Core::ClassId(12)), 5);
    EXPECT_EQ(player.Count("gold"), 0u);
    EXPECT_EQ(service.GetCombinationResult(pair).Type, MulticlassCombineResultType::ExistedCombination);
    EXPECT_EQ(service.GetPreviewResult(), (MulticlassPreviewResult{MulticlassPreviewType::NoCombinations, 3, 2, 1, 0}));
}

} // namespace
} // namespace Orvane
