#pragma once

#include "core/container/data.h"
#include "rules/goods_packs/unpacking_result.h"

namespace Orvane::Model {

// Unpacks what the client opens by itself, and announces what anyone has unpacked.
class IClientGoodsPackService : public virtual Object {
public:
    virtual Rules::GoodsPackUnpackingResult Unpack(const std::vector<Core::GoodsPackConfigId>& ids,
                                                   Rules::UnpackingSource source,
                                                   const Rules::GoodsPackDecorations& decorations) = 0;
    virtual void RegisterUnpackResult(const Rules::GoodsPackUnpackingResult& result, Rules::UnpackingSource source) = 0;

    Rules::GoodsPackUnpackingResult Unpack(Core::GoodsPackConfigId id, Rules::UnpackingSource source,
                                           const Rules::GoodsPackDecorations& decorations = {}) {
        return Unpack(std::vector{id}, source, decorations);
    }
};

// Sent for each pack of a successful unpacking.
struct GoodsPackUnpackedEvent : Event {
    Core::GoodsPackConfigId Id;
    Rules::UnpackingSource Source{};
};

} // namespace Orvane::Model
