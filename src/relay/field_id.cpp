/*
 * Writes a field as text, taking the name of its type from a table.
 */
#include "relay/field_id.h"

#include <array>

#include <fmt/format.h>

namespace Orvane::Relay {

std::string FieldId::ToString() const {
    // Indexed by the enumerator's value, so the order must follow `FieldType`.
    static constexpr std::array TypeNames{"Long", "Double", "Structure", "Event", "Items"};
    return fmt::format("Id: {0}, Type: {1}", Id, TypeNames.at(static_cast<std::size_t>(Type)));
}

} // namespace Orvane::Relay
