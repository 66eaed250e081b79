#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/base/types/fields.h"

namespace Orvane::Audio {

// The 16 bytes of a GUID as four little-endian integers.
struct EventGuid {
    bool operator==(const EventGuid&) const = default;

    std::int32_t Data1 = 0;
    std::int32_t Data2 = 0;
    std::int32_t Data3 = 0;
    std::int32_t Data4 = 0;

    ORVANE_FIELDS(Data1, Data2, Data3, Data4)
};

// Names a sound event of some bank. The default one names none.
struct EventReference {
    // A GUID; a whole number, which is the GUID with that Data1 and nothing else; or the name of an event that has no
    // id in its bank, from which its GUID is made. An empty text names no event.
    static EventReference Parse(std::string_view text);
    std::string ToString() const;

    bool IsNull() const { return Guid == EventGuid(); }
    bool operator==(const EventReference&) const = default;

    EventGuid Guid;

    ORVANE_FIELDS(Guid)
};

} // namespace Orvane::Audio

template <>
struct std::hash<Orvane::Audio::EventReference> {
    std::size_t operator()(const Orvane::Audio::EventReference& event) const {
        const auto& guid = event.Guid;
        return static_cast<std::uint32_t>(guid.Data1 ^ guid.Data2 ^ guid.Data3 ^ guid.Data4);
    }
};
