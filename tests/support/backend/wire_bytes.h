#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <fmt/ranges.h>
#include <google/protobuf/text_format.h>
#include <google/protobuf/unknown_field_set.h>

#include "platform/base/bytes.h"
#include "platform/base/exception.h"

namespace Orvane::Testing {

// "0a 02 68 69", to compare a message with the bytes that the backend is known to speak.
inline std::string Hex(std::string_view bytes) {
    return fmt::format("{0:02x}", fmt::join(AsBytes(bytes), " "));
}

// The bytes that `Hex` writes, read back.
inline std::string FromHex(std::string_view hex) {
    std::string bytes;
    for (std::size_t at = 0; at + 1 < hex.size(); at += 3) {
        bytes.push_back(static_cast<char>(std::stoi(std::string(hex.substr(at, 2)), nullptr, 16)));
    }
    return bytes;
}

// A varint as the wire carries it, in the form of Hex: an int32 below zero takes ten bytes.
inline std::string Varint(std::int64_t value) {
    auto rest = static_cast<std::uint64_t>(value);
    std::string hex;
    do {
        const auto low = static_cast<unsigned>(rest & 0x7F);
        rest >>= 7;
        hex += fmt::format("{0}{1:02x}", hex.empty() ? "" : " ", low | (rest != 0 ? 0x80u : 0u));
    } while (rest != 0);
    return hex;
}

// From protobuf's text form: MessageFrom<DeviceMapResponse>("key: 255").
template <class Message>
Message MessageFrom(const std::string& text) {
    Message message;
    if (!google::protobuf::TextFormat::ParseFromString(text, &message)) {
        throw FormatException("Not a {0}: {1}", message.GetTypeName(), text);
    }
    return message;
}

// Calls `visit` with each field of a message, read without its contract.
template <class Visit>
void ForEachField(const std::string& bytes, Visit&& visit) {
    google::protobuf::UnknownFieldSet fields;
    if (!fields.ParseFromString(bytes)) {
        throw FormatException("Not a message: {0}", Hex(bytes));
    }
    for (int index = 0; index < fields.field_count(); ++index) {
        visit(fields.field(index));
    }
}

template <class Message>
std::string Encoded(const std::string& text) {
    return Hex(MessageFrom<Message>(text).SerializeAsString());
}

} // namespace Orvane::Testing
