#pragma once

#include <map>
#include <vector>

#include "client/goods_packs/goods_pack_context.h"
#include "core/ids/id_of_name.h"
#include "rules/goods_packs/goods_pack_element.h"
#include "support/ui/ui_test_fixture.h"

namespace Orvane::Testing {

class TestTime;

// The widgets of goods packs on the sample game's blueprints, over small registries: a backpack of 12 and a belt of
// 4, a sword, gold, a recipe of bread, the keep (a Default node of the wardens at tier 2) and the camp (their Home),
// the wardens' shop, the warden, a look and the wardens' diary. A pack holds whatever a test puts into `Contents`.
class GoodsPackWidgetTest : public UITest {
public:
    static Core::GoodsPackConfigId Pack(std::string_view name) { return Core::IdOf<Core::GoodsPackConfigId>(name); }

    // The object at this path of names below the root, each name looked for at any depth below the one before.
    static SceneObject& At(const SceneObject& root, std::string_view path);

    // The player's states as a root would pass them on.
    Client::GoodsPacks::GoodsPackSnapshots Snapshots() const;

    std::map<Core::GoodsPackConfigId, std::vector<Rules::GoodsPackElement>> Contents;
    Ref<Client::GoodsPacks::GoodsPackContext> Context;
    Ref<TestTime> Time;

protected:
    GoodsPackWidgetTest();
};

} // namespace Orvane::Testing
