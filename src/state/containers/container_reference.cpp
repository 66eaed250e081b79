/*
 * Builds the texts from the inside out: a slot prints its container through the container's own
 * ToString, then adds its number.
 */
#include "state/containers/container_reference.h"

#include "platform/base/types/scalars.h"
#include "platform/base/types/type_of.h"

namespace Orvane::State {

std::string ContainerReference::ToString() const {
    return fmt::format("{0}#{1}", EnumToString(ContainerType), Id);
}

std::string SlotReference::ToString() const {
    return fmt::format("{0}->{1}", Container, SlotId);
}

} // namespace Orvane::State
