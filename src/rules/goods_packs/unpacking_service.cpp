/*
 * Turns goods pack ids into one result in two passes. First, components add what the ids hold to a
 * shared result; then each one applies the finished sum to the player. The two public entry points
 * differ only in the IsGift flag they start the result with.
 */
#include "rules/goods_packs/unpacking_service.h"

#include "core/container/assembly_type_collector.h"
#include "core/container/dependency_tree.h"
#include "platform/base/collections/sort.h"

namespace Orvane::Rules {

GoodsPackUnpackingService::GoodsPackUnpackingService(std::vector<Ref<IGoodsPackUnpackingComponent>> components)
    : components(std::move(components)) {
    // The parameter hides the field of the same name and has already been moved from, so `this->`
    // is needed. Both passes rely on this order.
    StableSortBy(this->components, [](const auto& component) { return component->Order(); });
}

GoodsPackUnpackingResult GoodsPackUnpackingService::Unpack(const std::vector<Core::GoodsPackConfigId>& ids,
                                                           const GoodsPackDecorations& decorations,
                                                           const DateTime& currentTime) {
    return UnpackInto({.Status = GoodsPackUnpackStatus::Success, .UnpackedIds = ids}, decorations, currentTime);
}

GoodsPackUnpackingResult GoodsPackUnpackingService::UnpackGifts(const std::vector<Core::GoodsPackConfigId>& ids,
                                                                const GoodsPackDecorations& decorations,
                                                                const DateTime& currentTime) {
    // The flag is set before the first pass, so components can read it in AddToResult as well as
    // in Unpack.
    return UnpackInto({.Status = GoodsPackUnpackStatus::Success, .UnpackedIds = ids, .IsGift = true}, decorations,
                      currentTime);
}

GoodsPackUnpackingResult GoodsPackUnpackingService::UnpackInto(GoodsPackUnpackingResult result,
                                                               const GoodsPackDecorations& decorations,
                                                               const DateTime& currentTime) {
    // An id listed twice is added twice. Components must leave UnpackedIds alone here, since
    // changing it would invalidate the running loop.
    for (const Core::GoodsPackConfigId id : result.UnpackedIds) {
        for (const auto& component : components) {
            component->AddToResult(id, result);
        }
    }
    // Starts only once all ids are counted, so each component gives totals. It may also change the
    // result for those after it.
    for (const auto& component : components) {
        component->Unpack(result, decorations, currentTime);
    }
    return result;
}

void GoodsPackUnpackingServiceActivator::Install(DependencyTree& tree) {
    tree.RegisterMultiple<IGoodsPackUnpackingComponent>(
        AssemblyTypeCollector().CollectTypes<IGoodsPackUnpackingComponent>());
    tree.Register<GoodsPackUnpackingService>();
}

} // namespace Orvane::Rules
