/*
 * Declares the client's goods pack service, which wraps the unpacking rules with notifications,
 * and the function that installs it. The service keeps no state of its own between calls; its
 * collaborators are injected.
 */
#pragma once

#include "configuration/localization/localization_provider.h"
#include "core/container/dependency_tree.h"
#include "core/container/injected.h"
#include "core/store/store.h"
#include "core/time/time_provider_interface.h"
#include "model/goods_packs/client_goods_pack_service_interface.h"
#include "rules/goods_packs/unpacking_service.h"

namespace Orvane::Services {

class ClientGoodsPackService final : public Model::IClientGoodsPackService {
public:
    static constexpr Core::UILocalizationId NotEnoughSpaceMovedToStorageId{1083261254};

    using IClientGoodsPackService::Unpack;
    // Declaring this override would hide other forms of Unpack inherited from the interface, so
    // the using declaration above keeps them callable on this class.
    Rules::GoodsPackUnpackingResult Unpack(const std::vector<Core::GoodsPackConfigId>& ids,
                                           Rules::UnpackingSource source,
                                           const Rules::GoodsPackDecorations& decorations) override;
    // Does nothing for a failure.
    void RegisterUnpackResult(const Rules::GoodsPackUnpackingResult& result, Rules::UnpackingSource source) override;

private:
    // Takes the popup about rewards moved to storage; the other notifications go through
    // groupComponent.
    Need<IStore> store;
    // Its time is the one handed to the unpacking service.
    Need<Core::ITimeProvider> timeProvider;
    Need<Rules::IGoodsPackUnpackingService> unpackingService;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<GroupComponent> groupComponent;

    ORVANE_FIELDS(store, timeProvider, unpackingService, localizationProvider, groupComponent)
};

namespace ClientGoodsPackActivator {

// The previews of goods packs, and the client's service.
void Install(DependencyTree& tree);

} // namespace ClientGoodsPackActivator
} // namespace Orvane::Services
