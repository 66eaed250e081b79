/*
 * Pins the byte form of single values and the buffer rules beneath it. ExpectForm writes, compares
 * the hex and reads back through one buffer, while ReadFrom feeds handwritten bytes to a reader,
 * which reaches forms that the writers do not produce. The later tests fill, cut short or clear a
 * NetworkBuffer and check which exception comes and where position and size are left.
 */
#include <gmock/gmock.h>

#include "relay/codecs/formatters.h"
#include "support/relay/wire.h"

namespace Orvane::Relay {
namespace {

using Testing::BufferOf;
using Testing::HexOf;
using testing::StrEq;
using testing::ThrowsMessage;

template <typename Format>
void ExpectForm(const typename Format::Value& value, std::string_view hex) {
    NetworkBuffer buffer;
    Format::Write(value, buffer);
    EXPECT_EQ(HexOf(buffer), hex);
    // Works on the buffer just written because writing does not move the read position.
    EXPECT_EQ(Format::Read(buffer), value);
    EXPECT_EQ(buffer.Position(), buffer.Size());
}

template <typename Format>
auto ReadFrom(std::string_view hex) {
    NetworkBuffer buffer = BufferOf(hex);
    return Format::Read(buffer);
}

NetworkBuffer BufferWithSpaceFor(std::size_t space) {
    return NetworkBuffer(std::vector<std::uint8_t>(NetworkBuffer::Capacity - space));
}

TEST(Formatters, FixedSizeValuesAreBigEndian) {
    ExpectForm<BoolFormatter>(true, "01");
    ExpectForm<ShortFormatter>(-300, "FE D4");
    ExpectForm<IntFormatter>(-2, "FF FF FF FE");
    ExpectForm<ULongFormatter>(0x0102030405060708, "01 02 03 04 05 06 07 08");
    ExpectForm<FloatFormatter>(1.0f, "3F 80 00 00");
    ExpectForm<DoubleFormatter>(1.0, "3F F0 00 00 00 00 00 00");
    EXPECT_TRUE(ReadFrom<BoolFormatter>("02"));
}

TEST(Formatters, VariableSizeFormsChangeAtTheirOddLimits) {
    // The values sit on both sides of each limit. Up to 248 the byte is the value; FA adds its
    // byte to 249, so 503 is FA FE (249 + 254); FB to FF precede 2, 3, 4, 6 and 8 big-endian
    // bytes. FC and FE stop before their bytes run out: 16711425 is FE FF 01, and one more already
    // takes FD.
    const std::pair<std::uint64_t, const char*> forms[] = {
        {0, "00"},
        {248, "F8"},
        {249, "FA 00"},
        {503, "FA FE"},
        {504, "FB 01 F8"},
        {65535, "FB FF FF"},
        {65536, "FC 01 00 00"},
        {16711425, "FC FE FF 01"},
        {16711426, "FD 00 FE FF 02"},
        {4294967295, "FD FF FF FF FF"},
        {4294967296, "FE 00 01 00 00 00 00"},
        {279280248357375, "FE FE 00 FF FF 01 FF"},
        {279280248357376, "FF 00 00 FE 00 FF FF 02 00"},
        {~std::uint64_t{0}, "FF FF FF FF FF FF FF FF FF"},
    };
    for (const auto& [value, hex] : forms) {
        ExpectForm<VariableSizeULongFormatter>(value, hex);
    }
}

TEST(Formatters, VariableSizeReadsFormsThatAreNeverWritten) {
    EXPECT_EQ(ReadFrom<VariableSizeULongFormatter>("FA FF"), 504);
    EXPECT_EQ(ReadFrom<VariableSizeULongFormatter>("FC 00 00 05"), 5);
    // The six bytes hold 4294967303; the 32-bit reader keeps the low 32 bits, 7.
    EXPECT_EQ(ReadFrom<VariableSizeUIntFormatter>("FE 00 01 00 00 00 07"), 7);
    EXPECT_THAT([] { ReadFrom<VariableSizeULongFormatter>("F9"); },
                ThrowsMessage<Exception>(StrEq("Unknown marker 249.")));
}

TEST(Formatters, AFailingStepMovesNothing) {
    NetworkBuffer cutShort = BufferOf("FB 01");
    EXPECT_THROW(IntFormatter::Read(cutShort), NetworkBuffer::EndOfBufferException);
    EXPECT_EQ(cutShort.Position(), 0);
    EXPECT_THROW(VariableSizeULongFormatter::Read(cutShort), NetworkBuffer::EndOfBufferException);
    // Only the marker FB was consumed: marker and payload are two reads, and the failing second
    // one leaves the position after the first.
    EXPECT_EQ(cutShort.Position(), 1);

    NetworkBuffer nearlyFull = BufferWithSpaceFor(2);
    EXPECT_THROW(VariableSizeULongFormatter::Write(504, nearlyFull), ArgumentOutOfRangeException);
    // Both free bytes are still there, so the refused three-byte form did not leave its marker
    // behind.
    ShortFormatter::Write(1, nearlyFull);
    EXPECT_THROW(ByteFormatter::Write(1, nearlyFull), ArgumentOutOfRangeException);
    EXPECT_EQ(nearlyFull.Size(), NetworkBuffer::Capacity);
}

TEST(Formatters, TextIsCountedInBytesAndLimited) {
    ExpectForm<StringFormatter>("", "00");
    ExpectForm<StringFormatter>("aé", "03 61 C3 A9");

    NetworkBuffer buffer;
    EXPECT_THAT([&] { StringFormatter::Write(std::string(2049, 'x'), buffer); },
                ThrowsMessage<OverflowException>(StrEq("String value should be less than 2048 bytes")));
    EXPECT_THROW(StringFormatter::Write(static_cast<const char*>(nullptr), buffer),
                 NullValueNotSupportedInCodecException);
    StringFormatter::Write(std::string(2048, 'x'), buffer);
    // 2048 is 08 00, and the two refused writes left nothing in front of it.
    EXPECT_THAT(HexOf(buffer), testing::StartsWith("FB 08 00 78"));
    EXPECT_EQ(StringFormatter::Read(buffer).size(), 2048);
}

TEST(Formatters, ReceivedTextIsNotTrusted) {
    // The length is judged before the bytes are asked for, or this would report the end of the
    // buffer.
    EXPECT_THROW(ReadFrom<StringFormatter>("FD FF FF FF FF"), OverflowException);
    EXPECT_THROW(ReadFrom<StringFormatter>("03 61 62"), NetworkBuffer::EndOfBufferException);
    EXPECT_EQ(ReadFrom<StringFormatter>("02 FF 61"), "\uFFFDa");
}

TEST(NetworkBuffer, ClearKeepsThePosition) {
    NetworkBuffer buffer = BufferOf("0A FF 03");
    ShortFormatter::Read(buffer);
    EXPECT_EQ(buffer.ToString(), "Bytes[size = 3,pos = 2, data=(0A FF 03)]");
    buffer.Clear();
    EXPECT_EQ(buffer.ToString(), "Bytes[size = 0,pos = 2, data=()]");
    // Position 2 now lies beyond size 0, so the check for remaining bytes must not wrap around.
    EXPECT_THROW(ByteFormatter::Read(buffer), NetworkBuffer::EndOfBufferException);
}

TEST(NetworkBuffer, RefusesMoreThanItHolds) {
    EXPECT_THROW(NetworkBuffer(std::vector<std::uint8_t>(NetworkBuffer::Capacity + 1)), ArgumentOutOfRangeException);
}

} // namespace
} // namespace Orvane::Relay
