/*
 * Checks that a GUID survives its text and byte forms and that malformed input is refused.
 */
#include <gtest/gtest.h>

#include "platform/base/exception.h"
#include "platform/base/guid.h"

namespace Orvane {
namespace {

constexpr Guid Sample = Guid::Parse("00112233-4455-6677-8899-AABBCCDDEEFF");

TEST(Guid, ReadsEveryTextForm) {
    EXPECT_EQ(Sample.ToString(), "00112233-4455-6677-8899-aabbccddeeff");
    EXPECT_EQ(Guid::Parse(Sample.ToCompactString()), Sample);
    EXPECT_EQ(Guid::Parse(fmt::format("{{{}}}", Sample)), Sample);
    // The third text has the right length but its first hyphen is one place early; the last has a
    // digit that is not hexadecimal.
    for (const auto* text : {"", "{", "0011223-34455-6677-8899-aabbccddeeff", "g0112233445566778899aabbccddeeff"}) {
        EXPECT_THROW(Guid::Parse(text), FormatException) << text;
    }
}

TEST(Guid, BytesAreMixedEndian) {
    // The first three groups are stored with their lowest byte first, so 00112233 becomes 33 22 11
    // 00; the last eight bytes keep the order of the text.
    const Guid::Bytes bytes{0x33, 0x22, 0x11, 0,    0x55, 0x44, 0x77, 0x66,
                            0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF};
    EXPECT_EQ(Sample.ToBytes(), bytes);
    EXPECT_EQ(Guid::FromBytes(Sample.ToByteString()), Sample);
    EXPECT_THROW(Guid::FromBytes("short"), ArgumentException);
}

TEST(Guid, NewOnesAreRandomVersionFour) {
    EXPECT_NE(Guid::New(), Guid::New());
    // Place 14 follows 8 + 1 + 4 + 1 characters and holds the version digit.
    EXPECT_EQ(Guid::New().ToString()[14], '4');
}

} // namespace
} // namespace Orvane
