/*
 * Writes configs into a temporary directory through the writer and reads them back with the
 * filesystem loader, both built on one serializer and one root. The fixture is made anew for each
 * test, so no test meets another's tree. The tests follow the round trip by package, the input
 * that is refused, and the choice of an id the tree does not hold yet.
 */
#include <gmock/gmock.h>

#include "configuration/core/time_entry.h"
#include "configuration/source/config_id_generator.h"
#include "configuration/source/configuration_loader_from_filesystem.h"
#include "configuration/source/configuration_writer.h"
#include "support/files/temporary_directory.h"

namespace Orvane::Configuration {
namespace {

struct SourceTree : testing::Test {
    // Members are initialised in declaration order, so the directory and the serializer must stay
    // above the writer and the loader made from them.
    Testing::TemporaryDirectory root;
    Ref<ConfigSerializer> serializer = MakeRef<ConfigSerializer>(JsonOptions());
    ConfigurationWriter writer{serializer, root.Root()};
    Ref<ConfigurationLoaderFromFilesystem> loader = MakeRef<ConfigurationLoaderFromFilesystem>(serializer, root.Root());
    ConfigLocation sabre{7, "items", "swords/Sabre"};
};

TEST_F(SourceTree, WhatIsWrittenIsReadBackByPackage) {
    const ConfigEntryLocation weapon{sabre, {"battle.core"}, {"Weapon"}};
    const ConfigEntryLocation visual{sabre, {"sound"}, {"WeaponSound"}};
    writer.CreateConfig(sabre);
    writer.WriteEntry(weapon, TimeEntry{3});
    writer.WriteEntry(visual, TimeEntry{4});

    const auto& packages = loader->GetAllConfigs();
    ASSERT_EQ(packages.Count(), 2);
    EXPECT_EQ(packages.At({"battle.core"}).at(0).Location, weapon);
    EXPECT_EQ(packages.At({"sound"}).at(0).Location, visual);
    EXPECT_EQ(weapon.ToString(), "ConfigLocation: Id: 7, Category: items, Name: swords/Sabre EntryName: Weapon");
    const ConfigData data = loader->GetConfigurationFiles({"sound"}).Result().at(0);
    EXPECT_EQ(data.Id.Value, 7);
    EXPECT_EQ(serializer->Deserialize<TimeEntry>(data.Data).DayStartOffset, 4);

    writer.DeleteEntry(visual);
    // Cleared between the deletion and the next read, so that the answer cannot rest on what was
    // loaded above.
    loader->Clear();
    EXPECT_TRUE(loader->GetConfigurationFiles({"sound"}).Result().empty());
}

TEST_F(SourceTree, RefusesNestedAndRepeatedConfigsAndBadIds) {
    writer.CreateConfig(sabre);
    EXPECT_THROW(writer.CreateConfig(sabre), InvalidOperationException);
    // Id 8 is new, so the path alone is at fault: it lies two levels below an existing config, not
    // directly under it.
    EXPECT_THROW(writer.CreateConfig({8, "items", "swords/Sabre/old/Rusty"}), InvalidOperationException);

    const Path idFile = writer.GetFullConfigRootPath(sabre) / "id.json";
    // A bare word is not valid JSON, and the error has to lead with the file's path.
    File::Write(idFile, "seven");
    EXPECT_THAT([&] { loader->GetAllConfigs(); }, testing::ThrowsMessage<JsonException>(testing::StartsWith(
                                                      "File:  " + idFile.string() + ", message: ")));
}

TEST_F(SourceTree, ANewIdAvoidsThoseInTheTree) {
    sabre.Id = ConfigIdGenerator::GenerateUniqueId("items/Sabre", {});
    EXPECT_EQ(sabre.Id, ConfigIdGenerator::GenerateId("items/Sabre"));
    writer.CreateConfig(sabre);
    // The same name now finds its plain id taken on disk and must get another.
    EXPECT_NE(ConfigIdGenerator::GenerateUniqueId("items/Sabre", ConfigIdGenerator::GetAllIds(root.Root())), sabre.Id);
    EXPECT_EQ(ConfigEntryPaths::NormalizeToInGamePath(" \\swords\\Sabre/ "), "swords/Sabre");
}

} // namespace
} // namespace Orvane::Configuration
