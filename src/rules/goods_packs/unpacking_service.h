#pragma once

#include "core/declarations.h"
#include "platform/base/time/date_time.h"
#include "rules/goods_packs/unpacking_result.h"

namespace Orvane::Rules {

// Owns one kind of content that a pack can hold. The service finds every class that a module has registered with
// AddConstructible.
class IGoodsPackUnpackingComponent : public virtual Object {
public:
    // Lower runs first; equals run in the order they were registered in.
    virtual int Order() const = 0;
    // Notes what one pack holds, without touching the player.
    virtual void AddToResult(Core::GoodsPackConfigId id, GoodsPackUnpackingResult& result) = 0;
    // Gives the player what all the packs came to.
    virtual void Unpack(GoodsPackUnpackingResult& result, const GoodsPackDecorations& decorations,
                        const DateTime& currentTime) = 0;
};

// The one place where goods packs become changes of the player's stored states.
class IGoodsPackUnpackingService : public virtual Object {
public:
    // An unknown pack grants nothing. When a component throws, what was given before stays given.
    virtual GoodsPackUnpackingResult Unpack(const std::vector<Core::GoodsPackConfigId>& ids,
                                            const GoodsPackDecorations& decorations, const DateTime& currentTime) = 0;

    GoodsPackUnpackingResult Unpack(Core::GoodsPackConfigId id, const GoodsPackDecorations& decorations,
                                    const DateTime& currentTime) {
        return Unpack(std::vector{id}, decorations, currentTime);
    }

    // As Unpack, for gifts: a gift's currency is given once a player. Given again, a gift gives everything else it
    // holds, and its result holds no currency.
    virtual GoodsPackUnpackingResult UnpackGifts(const std::vector<Core::GoodsPackConfigId>& ids,
                                                 const GoodsPackDecorations& decorations,
                                                 const DateTime& currentTime) = 0;
};

class GoodsPackUnpackingService final : public IGoodsPackUnpackingService {
public:
    explicit GoodsPackUnpackingService(std::vector<Ref<IGoodsPackUnpackingComponent>> components);

    using IGoodsPackUnpackingService::Unpack;
    GoodsPackUnpackingResult Unpack(const std::vector<Core::GoodsPackConfigId>& ids,
                                    const GoodsPackDecorations& decorations, const DateTime& currentTime) override;
    GoodsPackUnpackingResult UnpackGifts(const std::vector<Core::GoodsPackConfigId>& ids,
                                         const GoodsPackDecorations& decorations, const DateTime& currentTime) override;

private:
    GoodsPackUnpackingResult UnpackInto(GoodsPackUnpackingResult result, const GoodsPackDecorations& decorations,
                                        const DateTime& currentTime);

    std::vector<Ref<IGoodsPackUnpackingComponent>> components; // by their order
};

namespace GoodsPackUnpackingServiceActivator {

// The service and all its components.
void Install(DependencyTree& tree);

} // namespace GoodsPackUnpackingServiceActivator

} // namespace Orvane::Rules
