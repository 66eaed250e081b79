/*
 * Keeps the type-name lookup out of the id templates, which pass only their typeid.
 */
#include "core/ids/typed_id.h"

#include "platform/base/types/type.h"

namespace Orvane::Core {

std::string FormatId(const std::type_info& type, std::int64_t value) {
    return fmt::format("{0}({1})", Type(type).Name(), value);
}

} // namespace Orvane::Core
