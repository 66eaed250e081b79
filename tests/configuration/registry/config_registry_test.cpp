/*
 * Checks the registries that hold configuration entries by id, and the factory that fills them
 * from a package. The first tests work on a single registry: its order, the fixed addresses of its
 * entries and the errors it reports. The factory tests pass raw entries through Parse, which
 * returns the registries of the core section, and look at where an entry ended up or how a bad one
 * fails.
 */
#include <gmock/gmock.h>

#include "configuration/core/core_registries.h"
#include "configuration/core/generator_registries.h"
#include "configuration/core/item_registry.h"
#include "configuration/core/module.h"
#include "configuration/registry/config_registry_factory.h"
#include "configuration/registry/config_serializer.h"
#include "platform/base/collections/hash.h"
#include "support/configuration/memory_loader.h"
#include "support/configuration/registries.h"

namespace Orvane::Configuration {
namespace {

using Core::ItemId;
using testing::ElementsAre;
using Testing::MakeConfig;
using testing::StrEq;
using testing::ThrowsMessage;

std::vector<int> IdsOf(const ItemRegistry& items) {
    std::vector<int> ids;
    for (const auto& [id, entry] : items) {
        // Iterating and looking up must lead to the same object, not to equal copies.
        EXPECT_EQ(&entry, &items.Get(id));
        ids.push_back(id.Value);
    }
    return ids;
}

TEST(ConfigRegistry, KeepsOrderAndAddressesThroughChanges) {
    const auto items = Testing::MakeRegistry<ItemRegistry>(R"({"9": {"Tier": 3}, "-2": {}, "5": {"Type": "Ring"}})");
    // Taken before the changes and compared at the end, so this entry may not move while others
    // are replaced, removed or added by the hundred.
    const ItemEntry* first = items->TryGet(ItemId(9));
    EXPECT_THAT(IdsOf(*items), ElementsAre(9, -2, 5));

    // Replacing a known id keeps its place and an unknown one is added at the end, so 9, -2, 5
    // becomes 9, -2, 1 once 5 is removed.
    items->Replace(Core::ConfigId(-2), Value::Of(ItemEntry{.Tier = 7}));
    items->Replace(Core::ConfigId(1), Value::Of(ItemEntry{}));
    items->Remove(Core::ConfigId(5));
    EXPECT_THAT(IdsOf(*items), ElementsAre(9, -2, 1));
    EXPECT_EQ(items->Get(ItemId(-2)).Tier, 7);
    EXPECT_FALSE(items->ContainsKey(ItemId(5)));
    EXPECT_EQ(items->GetOrDefault(ItemId(5)).Tier, 0);

    for (int id = 100; id < 400; ++id) {
        items->Add(ItemId(id), {});
    }
    EXPECT_EQ(&items->GetOrDefault(ItemId(9)), first);
}

TEST(ConfigRegistry, SaysWhatIsWrong) {
    const auto items = Testing::MakeRegistry<ItemRegistry>(R"({"1": {"Tier": 3}, "2": {}})");
    EXPECT_THAT([&] { items->Get(ItemId(3)); },
                ThrowsMessage<KeyNotFoundException>(StrEq("Item with id=ItemId(3) not found in ItemRegistry")));
    EXPECT_THAT([&] { items->GetSingleton(); },
                ThrowsMessage<InvalidOperationException>(
                    StrEq("Trying to get singleton config from ItemRegistry with 2 entries")));
    EXPECT_THAT([&] { items->Add(ItemId(1), {}); },
                ThrowsMessage<ArgumentException>(StrEq("ItemRegistry: entry with id '1' already exist")));
    // An entry of the wrong type is refused before anything changes: id 1 keeps its Tier of 3.
    EXPECT_THROW(items->Replace(Core::ConfigId(1), Value::Of(TimeEntry{})), InvalidCastException);
    EXPECT_EQ(items->Get(ItemId(1)).Tier, 3);
}

TEST(ConfigRegistry, ItemEntriesCompareWithoutFractionAndSubtype) {
    const auto plain = Testing::ReadEntry<ItemEntry>(R"({"Tier": 2})");
    const auto tagged = Testing::ReadEntry<ItemEntry>(R"({"Tier": 2, "Fraction": "wardens", "SubType": 4})");
    EXPECT_EQ(tagged.Fraction, Core::IdOf<Core::FractionId>("wardens"));
    EXPECT_EQ(plain, tagged);
    // Equal entries must have equal hashes, or a hash table could hold both, so the hash has to
    // leave out the same two fields.
    EXPECT_EQ(HashOf(plain), HashOf(tagged));
    EXPECT_NE(plain, ItemEntry{});
}

struct RegistryFactory : testing::Test {
    RegistryFactory() { TypeRegistry::AddModule("orvane.configuration.core", &RegisterCoreConfigurationTypes); }

    std::vector<Ref<IConfigRegistry>> Parse(const std::vector<ConfigData>& configs) {
        const auto factory = ConfigRegistryFactoryUtils::CreateReadOnly(
            nullptr, MakeRef<ConfigSerializer>(ConfigurationSerializerOptions::CreateOptions()));
        const auto types = ConfigRegistryFactoryUtils::GetConfigRegistryTypes({"core"});
        return ConfigRegistryFactoryUtils::ParseConfigRegistries(*factory, configs, types);
    }
};

TEST_F(RegistryFactory, GivesEachRegistryTheEntriesOfItsSectionAndName) {
    // The three entries with id 7 do not clash, because section and name decide the registry. The
    // ItemVisual text belongs to none of these registries and is not parsed, or it would throw.
    // The comment and the unknown Glow are passed over.
    const auto registries = Parse({
        MakeConfig(7, "items", "Item", R"({"Tier": 2, /* of a newer server */ "Glow": true})"),
        MakeConfig(7, "items", "ItemVisual", "not even JSON"),
        MakeConfig(7, "generators", "ItemGenerator", R"({"Items": [{"Id": {"value": 7}}]})"),
        MakeConfig(3, "items", "Item", "{}"),
    });
    ASSERT_EQ(registries.size(), 7U);
    // A registry is made even when no entry belongs to it.
    EXPECT_TRUE(registries[0]->Entries().empty());
    EXPECT_EQ(registries[2]->Category(), "items");
    EXPECT_THAT(IdsOf(dynamic_cast<ItemRegistry&>(*registries[2])), ElementsAre(7, 3));

    const ItemGenerator& generator = dynamic_cast<GeneratorConfigRegistry&>(*registries[3]).GetSingleton();
    // Neither CanBeNested nor Weight is in the JSON, so both values come from the defaults of
    // their types.
    EXPECT_TRUE(generator.CanBeNested);
    EXPECT_EQ(generator.Items.at(0).Id, ItemId(7));
    EXPECT_EQ(generator.Items.at(0).Weight, 1);
    EXPECT_TRUE(ConfigRegistryFactoryUtils::GetConfigRegistryTypes({"battle.core"}).empty());
}

TEST_F(RegistryFactory, ABadEntryFailsThePackage) {
    EXPECT_THAT([&] { Parse({MakeConfig(7, "items", "Item", R"({"Tier": "x"})")}); },
                ThrowsMessage<Exception>(StrEq("Error Deserialize ConfigId(7)\n{\"Tier\": \"x\"}")));
    // The text null is valid JSON but not an entry, and a repeated id fails the whole package
    // instead of replacing the first.
    EXPECT_THROW(Parse({MakeConfig(7, "items", "Item", "null")}), InvalidCastException);
    EXPECT_THROW(Parse({MakeConfig(7, "items", "Item", "{}"), MakeConfig(7, "items", "Item", "{}")}),
                 ArgumentException);
}

} // namespace
} // namespace Orvane::Configuration
