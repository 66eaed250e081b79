/*
 * Turns what goods packs hold for the battle pass into store events, in two steps. AddToResult
 * gathers the grants of one pack after another in a shared GoodsPackUnpackingResult, and Unpack
 * then dispatches the gathered amount. Levels and premium have order 0 and experience has order 1,
 * because experience is counted from the state that the level event leaves behind.
 */
#include "rules/battle_pass/unpacking_components.h"

#include "core/container/constructor.h"
#include "core/container/injected.h"
#include "core/store/store.h"
#include "rules/battle_pass/battle_pass_operations.h"
#include "rules/goods_packs/unpacking_service.h"

namespace Orvane::Rules {
namespace {

using Core::GoodsPackConfigId;
using namespace State;

class GoodsPackBattlePassLevelUnpackingComponent final : public IGoodsPackUnpackingComponent {
    int Order() const override { return 0; }

    void AddToResult(GoodsPackConfigId id, GoodsPackUnpackingResult& result) override {
        // Adds to what earlier packs left: packs of 2 and 3 levels make 5, which Unpack sends as
        // one event.
        result.BattlePassLevels += registry->GetOrDefault(id).Level;
    }

    void Unpack(GoodsPackUnpackingResult& result, const GoodsPackDecorations&, const DateTime&) override {
        if (result.BattlePassLevels > 0) {
            store->Dispatch(BattlePassLevelChangedEvent{.LevelDelta = result.BattlePassLevels});
        }
    }

    Need<IStore> store;
    Need<UnpackingBattlePassLevelConfigRegistry> registry;

    ORVANE_FIELDS(store, registry)
};

class GoodsPackBattlePassPremiumUnpackingComponent final : public IGoodsPackUnpackingComponent {
    int Order() const override { return 0; }

    void AddToResult(GoodsPackConfigId id, GoodsPackUnpackingResult& result) override {
        // Having an entry is the grant, and its content is not read. The |= keeps a true that an
        // earlier pack has set.
        result.BattlePassPremium |= registry->ContainsKey(id);
    }

    void Unpack(GoodsPackUnpackingResult& result, const GoodsPackDecorations&, const DateTime&) override {
        if (result.BattlePassPremium) {
            store->Dispatch(BattlePassPremiumChangedEvent{.HasPremium = true});
        }
    }

    Need<IStore> store;
    Need<UnpackingBattlePassPremiumConfigRegistry> registry;

    ORVANE_FIELDS(store, registry)
};

// Counts from the levels that came with it. Without a pass, or at its highest level, the experience is lost.
class GoodsPackBattlePassExperienceUnpackingComponent final : public IGoodsPackUnpackingComponent {
    // Must stay above the order of the level component, or Unpack would count from the old level.
    int Order() const override { return 1; }

    void AddToResult(GoodsPackConfigId id, GoodsPackUnpackingResult& result) override {
        result.BattlePassExperience += registry->GetOrDefault(id).Experience;
    }

    void Unpack(GoodsPackUnpackingResult& result, const GoodsPackDecorations&, const DateTime&) override {
        // The state is read here and not earlier, so that it includes the levels just dispatched.
        // The experience of all gathered packs is converted in one go, and an empty result
        // dispatches nothing.
        const auto deltas = BattlePassLevelOperations::TryGetLevelAndExperienceDeltas(
            *store->Get<BattlePassState>(), result.BattlePassExperience, *levels);
        if (deltas && deltas->LevelDelta != 0) {
            store->Dispatch(BattlePassLevelChangedEvent{.LevelDelta = deltas->LevelDelta});
        }
        // Tested against 0 and not for being positive, so a negative delta is dispatched too. The
        // level event goes first.
        if (deltas && deltas->ExperienceDelta != 0) {
            store->Dispatch(BattlePassExperienceChangedEvent{.ExperienceDelta = deltas->ExperienceDelta});
        }
    }

    Need<IStore> store;
    Need<UnpackingBattlePassExperienceConfigRegistry> registry;
    Need<BattlePassLevelsRegistry> levels;

    ORVANE_FIELDS(store, registry, levels)
};

} // namespace

void AddBattlePassUnpackingComponents(Module& module) {
    AddConstructible<GoodsPackBattlePassLevelUnpackingComponent, GoodsPackBattlePassPremiumUnpackingComponent,
                     GoodsPackBattlePassExperienceUnpackingComponent>(module);
}

} // namespace Orvane::Rules
