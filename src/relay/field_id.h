#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/relay/records/field_type.h"

namespace Orvane::Relay {

// Names a field of a network object. Operations take the typed forms, so a number cannot be used as the wrong kind:
//     inline constexpr FieldId::Double Health{4};
struct FieldId {
    template <FieldType Kind>
    struct Typed {
        constexpr Typed() = default;
        constexpr explicit Typed(std::uint16_t id) : Id(id) {}

        constexpr FieldId Value() const { return {Id, Kind}; }
        constexpr operator FieldId() const { return Value(); }
        constexpr bool operator==(const Typed&) const = default;

        std::uint16_t Id = 0;
    };

    using Long = Typed<FieldType::Long>;
    using Double = Typed<FieldType::Double>;
    using Structure = Typed<FieldType::Structure>;
    using Event = Typed<FieldType::Event>;
    using Items = Typed<FieldType::Items>;

    constexpr bool operator==(const FieldId&) const = default;
    std::string ToString() const;

    std::uint16_t Id = 0;
    FieldType Type = FieldType::Long;
};

} // namespace Orvane::Relay

template <>
struct std::hash<Orvane::Relay::FieldId> {
    std::size_t operator()(const Orvane::Relay::FieldId& field) const noexcept {
        return field.Id * 397u ^ static_cast<unsigned>(field.Type);
    }
};
