/*
 * Checks the binary form of configuration packages and versions: the exact bytes, the way back,
 * and the treatment of damaged files. A file of the other kind gives an empty optional, while a
 * broken one throws FormatException.
 */
#include <gtest/gtest.h>

#include "configuration/packages/package_file.h"
#include "platform/base/bytes.h"
#include "platform/base/exception.h"
#include "support/configuration/memory_loader.h"

namespace Orvane::Configuration {
namespace {

using namespace std::string_literals;

// Covers the edges of the fields: a negative and a large id, empty strings, one of 200 characters,
// and a name outside ASCII.
const std::vector<ConfigData> Configs{
    Testing::MakeConfig(-7, "items", "Item", R"({"Tier": 1})"),
    Testing::MakeConfig(0, "", "", ""),
    Testing::MakeConfig(1 << 30, std::string(200, 's'), "Ёж", "{}"),
};

TEST(PackageFile, AVersionIsTheseRecords) {
    const std::string header = "\0\1\0\0\0\xff\xff\xff\xff\1\0\0\0\0\0\0\0"s;
    const std::string library = "\x0c\2\0\0\0\x14orvane.configuration"s;
    // The byte before a text is its length, 0x31 being 49 characters. The version is stored low
    // byte first: 345 is 0x59 + 1 * 256.
    const std::string root =
        "\5\1\0\0\0\x31Orvane.EmbeddedConfigurationLoader+ConfigsVersion\1\0\0\0\5value\0\x08\2\0\0\0\x59\1\0\0"s;
    EXPECT_EQ(AsText(SerializeVersion(345)), header + library + root + "\x0b");
    EXPECT_EQ(DeserializeVersion(SerializeVersion(-2)), -2);
}

TEST(PackageFile, ReadsBackAndTellsTheKindsApart) {
    EXPECT_EQ(DeserializePackage(SerializePackage(Configs)), Configs);
    EXPECT_EQ(DeserializePackage(SerializePackage({})), std::vector<ConfigData>());
    EXPECT_FALSE(DeserializePackage(SerializeVersion(1)));
    EXPECT_FALSE(DeserializeVersion(SerializePackage(Configs)));
}

TEST(PackageFile, AListMayHaveSpareCapacity) {
    std::string file(AsText(SerializePackage({})));
    const std::string lengthAndElementClass = "\0\0\0\0\4\x11Orvane.ConfigData"s;
    // The array now claims 0x7fffffff places while the list stays empty, so the number of items
    // must not be taken from the array's length.
    file.replace(file.rfind(lengthAndElementClass), 4, "\xff\xff\xff\x7f");
    file.insert(file.size() - 1, "\x0a\x0d\x02\x0e\xfc\xff\xff\x7f");
    EXPECT_EQ(DeserializePackage(AsBytes(file)), std::vector<ConfigData>());
}

TEST(PackageFile, NoCutOrChangedByteGetsPastTheChecks) {
    const std::vector<std::uint8_t> file = SerializePackage(Configs);
    for (std::size_t place = 0; place < file.size(); ++place) {
        EXPECT_THROW(DeserializePackage({file.data(), place}), FormatException) << place;

        std::vector<std::uint8_t> changed = file;
        // Flipping seven bits makes the byte differ from before in every case. A FormatException,
        // an empty optional or the unchanged list passes; a different list fails.
        changed[place] ^= 0x7f;
        try {
            EXPECT_EQ(DeserializePackage(changed).value_or(Configs), Configs) << place;
        } catch (const FormatException&) {
            continue;
        }
    }
}

} // namespace
} // namespace Orvane::Configuration
