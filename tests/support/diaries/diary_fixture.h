#pragma once

#include <vector>

#include "model/goods_packs/client_goods_pack_service_interface.h"
#include "rules/goods_packs/unpacking_result.h"
#include "support/container/container_test_fixture.h"

namespace Orvane::Testing {

// Two diaries of the registries that the diaries read, with quests of goal 1 and a pack for every reward:
//   diary 1 (fraction 1, order 0): stage 10 of chains 100 (quests 1, 2) and 101 (quest 3), stage 20 of chain 200
//                                  (quest 4);
//   diary 2 (fraction 2, order 1): stage 30 of chain 300 (quest 5).
// Packs: "stage" + stage id for the free reward of a stage, "premium" + id for its premium reward, "complete" + id for
// its complete reward; "chain" + chain id and "chain_premium" + chain id for a chain.
void ConfigureDiaries(ContainerTest& test);

// The client's side of a diary collection: keeps every result it is told of, and unpacks nothing itself.
class RegisteredDiaryResults final : public Model::IClientGoodsPackService {
public:
    using IClientGoodsPackService::Unpack;
    Rules::GoodsPackUnpackingResult Unpack(const std::vector<Core::GoodsPackConfigId>&, Rules::UnpackingSource,
                                           const Rules::GoodsPackDecorations&) override {
        return {};
    }
    void RegisterUnpackResult(const Rules::GoodsPackUnpackingResult& result, Rules::UnpackingSource source) override {
        Results.push_back(result);
        Sources.push_back(source);
    }

    std::vector<Rules::GoodsPackUnpackingResult> Results;
    std::vector<Rules::UnpackingSource> Sources;
};

} // namespace Orvane::Testing
