/*
 * Feeds small JSON fragments to the client-side registries and checks what their lookups give when
 * a class, rank, tier or rarity has no entry of its own. Single entries are read without a
 * container, while the rarity part goes through a provider built from two registries that share
 * their ids. Lists mostly fall back to their last element or a default, but an unknown quest or an
 * empty restriction list throws.
 */
#include <gmock/gmock.h>

#include "configuration/registry/config_serializer.h"
#include "rules/client_core/equipment_utils.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/client_core/location_visual_registries.h"
#include "rules/client_core/multiclass_registries.h"
#include "rules/client_core/rarity_visual_registry.h"
#include "rules/client_core/start_tutorial_registry.h"
#include "rules/items/equipment_item_registry.h"
#include "support/configuration/registries.h"
#include "support/container/container_test_fixture.h"

namespace Orvane::Rules {
namespace {

using Core::GoodsPackConfigId;
using Core::RarityType;
using testing::ElementsAre;
using Testing::MakeRegistry;
using Testing::ReadEntry;

TEST(ClientCoreConfig, TutorialRewardsEndWithTheCommonOne) {
    const auto tutorial =
        ReadEntry<StartTutorialEntry>(R"({"QuestSequence": [{"QuestId": 4}, {"QuestId": 7, "RewardId": 9,
        "RewardsByClasses": [{"ClassId": 1, "GoodsPackId": 5}, {"ClassId": 2}, {"ClassId": 1, "GoodsPackId": 6}]}]})");
    EXPECT_EQ(tutorial.GetQuestIndex(Core::QuestId(7)), 1);
    const TutorialQuestConfig& quest = tutorial.GetTutorialQuest(Core::QuestId(7));
    // Both entries of class 1 count, in the order they are listed, and the quest's own RewardId
    // closes the list: 5, 6, then 9. Class 3 has no entry and still gets 9.
    EXPECT_THAT(quest.GetAllRewardsForClass(Core::ClassId(1)),
                ElementsAre(GoodsPackConfigId(5), GoodsPackConfigId(6), GoodsPackConfigId(9)));
    EXPECT_THAT(quest.GetAllRewardsForClass(Core::ClassId(3)), ElementsAre(GoodsPackConfigId(9)));
    EXPECT_THAT([&] { tutorial.GetTutorialQuest(Core::QuestId(8)); },
                testing::ThrowsMessage<KeyNotFoundException>(
                    testing::StrEq("Tutorial quest is not found. QuestId=QuestId(8)")));
}

TEST(ClientCoreConfig, BeyondTheEndOfAList) {
    const auto multiclass = ReadEntry<MulticlassEntry>(R"({"QuestsRestrictions": [{"QuestId": 1}, {"QuestId": 2}]})");
    // The count of classes made so far is the index, and it is held to the last entry: 0 gives
    // quest 1, while 5 gives index 1, quest 2. With no entries there is nothing to hold it to,
    // hence the throw below.
    EXPECT_EQ(multiclass.GetRestrictionByCreatedMulticlassCount(0).QuestId.Value, 1);
    EXPECT_EQ(multiclass.GetRestrictionByCreatedMulticlassCount(5).QuestId.Value, 2);
    EXPECT_THROW(MulticlassEntry().GetRestrictionByCreatedMulticlassCount(0), ArgumentOutOfRangeException);

    auto visual = ReadEntry<ItemVisualEntry>(R"({"LevelParameters": [{}, {}, {}]})");
    // Addresses are compared, so a lookup that returned an equal copy would fail. Rank 0 means the
    // base parameters and not LevelParameters[0]; rank 7 of three levels ends at index 2.
    EXPECT_EQ(&visual.GetByRank(0), &visual.VisualParameters);
    EXPECT_EQ(&visual.GetByRank(1), &visual.LevelParameters[1]);
    EXPECT_EQ(&visual.GetByRank(7), &visual.LevelParameters[2]);
    visual.LevelParameters.clear();
    EXPECT_EQ(&visual.GetByRank(7), &visual.VisualParameters);

    const auto station = ReadEntry<EquipmentItemEntry>(R"({"TierConfigs": [{"SlotsConfigId": 3}]})");
    EXPECT_EQ(EquipmentUtils::GetSlotConfig(station, 0).Value, 3);
    EXPECT_EQ(EquipmentUtils::GetSlotConfig(station, 1), EquipmentUtils::DefaultEmptyContainerConfig);
}

TEST(ClientCoreConfig, AnAssetThatIsNotSetIsWrittenAsNull) {
    auto options = Configuration::ConfigurationSerializerOptions::CreateOptions();
    // The whole text is compared, so member order counts too, and members the input leaves out are
    // written with their defaults, such as OpenScreen as 4.
    EXPECT_EQ(ToJson(FromJson<GlobalMapNodeVisualEntry>(R"({"Icon": "abc_sword_2", "SmallIllustration": ""})", options),
                     options),
              R"({"NameId":0,"PreviewType":0,"Icon":"abc_sword_2","SmallIllustration":null,"OpenScreen":4})");
}

struct Rarities : Testing::ContainerTest {};

TEST_F(Rarities, CommonStandsInForATypeWithoutAnEntry) {
    // Entry 1 names no type and so counts as Common. Epic leads to id 2 and its visual, name 20;
    // Legendary has no entry and falls back to id 1, name 10.
    const auto rarities = MakeRegistry<Configuration::RarityRegistry>(R"({"1": {}, "2": {"RarityType": "Epic"}})");
    const auto visuals = MakeRegistry<RarityVisualRegistry>(R"({"1": {"NameId": 10}, "2": {"NameId": 20}, "3": {}})");
    const auto provider = Build<RarityProvider>(rarities, visuals);
    EXPECT_EQ(provider->GetVisualByTypeOrDefault(RarityType::Epic).NameId.Value, 20);
    EXPECT_EQ(provider->GetVisualByTypeOrDefault(RarityType::Legendary).NameId.Value, 10);
    EXPECT_EQ(provider->GetConfigByTypeOrDefault(RarityType::Legendary).RarityType, RarityType::Common);

    // Id 3 already has a visual, so what the constructor refuses is the second Epic: a type may
    // belong to one rarity id.
    rarities->Add(Core::RarityId(3), {RarityType::Epic});
    EXPECT_THROW(MakeRef<RarityProvider>(*rarities, *visuals), ArgumentException);
}

} // namespace
} // namespace Orvane::Rules
