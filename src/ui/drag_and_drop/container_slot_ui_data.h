#pragma once

#include "core/ids/ids.h"
#include "state/containers/container_reference.h"

namespace Orvane::Configuration {
struct ItemEntry;
}

namespace Orvane::UI {

// Which slot a cell shows, and what is in it.
struct ContainerSlotUIData {
    State::SlotReference Reference;
    Core::ItemId ItemId;
    const Configuration::ItemEntry* Entry = nullptr;

    // The entry follows from the id.
    bool operator==(const ContainerSlotUIData& other) const {
        return Reference == other.Reference && ItemId == other.ItemId;
    }

    std::size_t Hash() const {
        const auto container = static_cast<std::size_t>(Reference.Container.Id) * 31 +
                               static_cast<std::size_t>(Reference.Container.ContainerType);
        return (container * 31 + Reference.SlotId) * 31 + static_cast<std::size_t>(ItemId.Value);
    }
};

} // namespace Orvane::UI
