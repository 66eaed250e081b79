#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>

#include "platform/base/types/registry.h"
#include "services/player_items/player_items.h"
#include "support/ui/ui_test_fixture.h"

namespace Orvane::Testing {

// A screen of the sample game over a warden's own items: the built content with its registries and English texts at
// 1920x1080, the common and item widgets beside the screen's modules, the states that every screen of items reads,
// and the real PlayerItems over the pockets, the gear and the storage. A test adds its own states and services, then
// shows its blueprint.
class ItemScreenTest : public UITest {
protected:
    using ModuleList = std::initializer_list<std::pair<std::string_view, RegisterFunction>>;

    explicit ItemScreenTest(ModuleList modules);

    // Into the pockets, as a delivery of the backend puts it.
    void Carry(std::string_view name, std::uint32_t count) const;

    Ref<Rules::PlayerInventoryUpdateContexts> inventory;
    Ref<Rules::EquipmentContainerUpdateContexts> equipment;
    Ref<Rules::PlayerStorageUpdateContexts> storage;
    Ref<Services::PlayerItems> playerItems;
};

} // namespace Orvane::Testing
