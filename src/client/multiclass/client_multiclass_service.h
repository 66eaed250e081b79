#pragma once

#include <vector>

#include "core/container/injected.h"
#include "platform/base/async/task.h"
#include "rules/multiclass/multiclass_service.h"

namespace Orvane::Rules {
class IPlayerItems;
}

namespace Orvane::Services {
class IGoodsPackPlayerServiceApi;
class IMetaStoreTransactionOrchestrator;
} // namespace Orvane::Services

namespace Orvane::Client::Multiclass {

// What the multiclass screens ask of the shared rules, and the two requests of the feature: make a multiclass of two
// classes, and skip the quest that stands before the next one. A refusal comes back as the result's reason, never as
// an exception; while a tutorial makes the screen free, a lack of currency opens the class or skips the quest here,
// without the backend.
class ClientMulticlassService final : public virtual Object {
public:
    Rules::MulticlassPreviewResult GetPreviewResult() const { return multiclassService->GetPreviewResult(); }
    Rules::MulticlassCombinationResult GetCombinationResult(std::span<const Core::ClassId> classIds) const {
        return multiclassService->GetCombinationResult(classIds);
    }
    Rules::MulticlassCreateTargetValidationType ValidateCreateTarget(Core::ClassId classId) const {
        return multiclassService->ValidateCreateTarget(classId);
    }
    Rules::MulticlassQuestSkipResult GetSkipResult() const { return multiclassService->GetQuestSkipResult(); }

    // The two classes in the order chosen.
    Task<Rules::MulticlassCreateResult> CreateAsync(std::vector<Core::ClassId> classIds);
    // The quest follows from how many multiclasses the player has.
    Task<Rules::MulticlassQuestSkipResult> SkipQuestAsync();

private:
    Need<Rules::MulticlassService> multiclassService;
    Need<Rules::IPlayerItems> playerItems;
    Need<Services::IGoodsPackPlayerServiceApi> goodsPackApi;
    Need<Services::IMetaStoreTransactionOrchestrator> metaStoreTransactionOrchestrator;

    ORVANE_FIELDS(multiclassService, playerItems, goodsPackApi, metaStoreTransactionOrchestrator)
};

} // namespace Orvane::Client::Multiclass
