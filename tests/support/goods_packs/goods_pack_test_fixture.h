#pragma once

#include "core/ids/id_of_name.h"
#include "rules/goods_packs/config/goods_pack_registries.h"
#include "rules/goods_packs/unpacking_service.h"
#include "support/configuration/registries.h"
#include "support/player_items/test_player.h"

namespace Orvane::Testing {

// A TestPlayer, with all that the unpacking components need. The goods-pack registries start empty.
class GoodsPackTest : public PlayerItemsTest {
public:
    template <class... States>
    void DefineStates() {
        (store->Dispatch(InitializeState(store->Get<States>())), ...);
    }

    static Core::GoodsPackConfigId Pack(std::string_view name) { return Core::IdOf<Core::GoodsPackConfigId>(name); }

protected:
    GoodsPackTest();
};

} // namespace Orvane::Testing
