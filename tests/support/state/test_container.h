#pragma once

#include <ostream>

#include "platform/base/exception.h"
#include "state/containers/container_update_context.h"

namespace Orvane::State {
inline void PrintTo(const Item& item, std::ostream* stream) {
    *stream << item.ToString();
}
} // namespace Orvane::State

namespace Orvane::Testing {

constexpr State::Item Stack(int id, std::uint32_t count, std::uint16_t rank = 0) {
    return {.Id = Core::ItemId(id), .Count = count, .Rank = rank};
}

// A container with stored slots of its own, whose every slot takes ten of anything unless Capacity says otherwise.
class TestContainer final : public State::IContainerUpdateContext {
public:
    explicit TestContainer(State::SlotList slots) : stored{slots}, working(std::move(slots)) {}

    State::SlotList& TemporaryContainer() override { return working; }
    bool CanSetItem() const override { return true; }
    State::ContainerEvents* UpdateEvents() override { return &events; }
    std::uint32_t GetSlotCapacity(std::uint16_t slotId, Core::ItemId id) const override { return Capacity(slotId, id); }
    std::uint16_t MaxSlots() const override { return static_cast<std::uint16_t>(stored.Items.size()); }
    void ResetTemporaryContainer() override { working = stored.Items; }

    // In short: "0:+2 1=7x3" is two more in slot 0, then three of item 7 placed in slot 1.
    std::string Recorded() const;
    // Applies what was recorded to the stored slots, starts afresh from them and gives them.
    const State::SlotList& Commit();

    std::function<std::uint32_t(int slotId, Core::ItemId id)> Capacity = [](int, Core::ItemId) { return 10; };

private:
    State::ContainerState stored;
    State::SlotList working;
    State::ContainerEvents events;
};

} // namespace Orvane::Testing
