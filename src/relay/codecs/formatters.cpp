/*
 * Encodes unsigned numbers in a variable number of bytes, and texts as such a number followed by
 * their bytes. The 32-bit form and the text lengths both go through the 64-bit formatter, so the
 * table of marked forms decides the layout for all of them. Sizes are checked before the unchecked
 * buffer calls and before a text is allocated.
 */
#include "relay/codecs/formatters.h"

#include <algorithm>
#include <array>
#include <limits>

#include "platform/base/text/unicode.h"

namespace Orvane::Relay {
namespace {

// 249 lies between this and the first marker and starts no form, so Read rejects it.
constexpr std::uint8_t LargestBareValue = 248;

struct MarkedForm {
    std::uint8_t Marker;
    std::size_t Size;      // of what follows the marker
    std::uint64_t Offset;  // the value that zero stands for
    std::uint64_t Largest; // that is written in this form
};

// Three forms are left before they are full. Peers choose the same way, so the odd limits stay.
constexpr std::array<MarkedForm, 6> MarkedForms{{
    {250, 1, 249, 503},
    {251, 2, 0, 0xFFFF},
    {252, 3, 0, 0xFE'FF01},
    {253, 4, 0, 0xFFFF'FFFF},
    {254, 6, 0, 0xFE00'FFFF'01FF},
    {255, 8, 0, std::numeric_limits<std::uint64_t>::max()},
}};

void CheckTextSize(std::size_t size) {
    if (size > StringFormatter::MaxBytes) {
        throw OverflowException("String value should be less than {0} bytes", StringFormatter::MaxBytes);
    }
}

} // namespace

std::uint64_t VariableSizeULongFormatter::Read(NetworkBuffer& buffer) {
    const std::uint8_t marker = ByteFormatter::Read(buffer);
    if (marker <= LargestBareValue) {
        return marker;
    }
    const auto form = std::ranges::find(MarkedForms, marker, &MarkedForm::Marker);
    if (form == MarkedForms.end()) {
        throw Exception("Unknown marker {0}.", marker);
    }
    buffer.AssertEnoughData(form->Size);
    return form->Offset + UncheckedReadBigEndian(buffer, form->Size);
}

void VariableSizeULongFormatter::Write(std::uint64_t value, NetworkBuffer& buffer) {
    if (value <= LargestBareValue) {
        ByteFormatter::Write(static_cast<std::uint8_t>(value), buffer);
        return;
    }
    // Finds the first form whose Largest is not below the value, which needs the table in
    // ascending order. The last limit is the greatest 64-bit number, so there is always a match.
    // 300 becomes 250, 51, and 504 is the first to take marker 251.
    const MarkedForm& form = *std::ranges::lower_bound(MarkedForms, value, {}, &MarkedForm::Largest);
    buffer.AssertFreeSpace(1 + form.Size);
    buffer.UncheckedAppend(form.Marker);
    UncheckedWriteBigEndian(value - form.Offset, form.Size, buffer);
}

std::uint32_t VariableSizeUIntFormatter::Read(NetworkBuffer& buffer) {
    return static_cast<std::uint32_t>(VariableSizeULongFormatter::Read(buffer));
}

void VariableSizeUIntFormatter::Write(std::uint32_t value, NetworkBuffer& buffer) {
    // Even the greatest 32-bit value fits marker 253, so this writes at most 5 bytes.
    VariableSizeULongFormatter::Write(value, buffer);
}

std::string StringFormatter::Read(NetworkBuffer& buffer) {
    const std::size_t size = VariableSizeUIntFormatter::Read(buffer);
    // Comes before the allocation, so a received length cannot claim more than MaxBytes.
    CheckTextSize(size);
    std::string text(size, '\0');
    ByteFormatter::ReadFixedArray(buffer, {reinterpret_cast<std::uint8_t*>(text.data()), size});
    return IsValidUtf8(text) ? text : ToUtf8(ToUtf32(text));
}

void StringFormatter::Write(std::string_view text, NetworkBuffer& buffer) {
    // Checked before anything is appended, so a text that is too long leaves the buffer as it was,
    // and the cast below loses nothing.
    CheckTextSize(text.size());
    VariableSizeUIntFormatter::Write(static_cast<std::uint32_t>(text.size()), buffer);
    ByteFormatter::WriteFixedArray({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, buffer);
}

void StringFormatter::Write(const char* text, NetworkBuffer& buffer) {
    // A string_view cannot be made from a null pointer, so this has to come first.
    if (!text) {
        throw NullValueNotSupportedInCodecException();
    }
    Write(std::string_view(text), buffer);
}

} // namespace Orvane::Relay
