#pragma once

#include "core/container/injected.h"
#include "core/store/store.h"
#include "platform/base/collections/ordered_map.h"
#include "rules/global_map/node_registry.h"
#include "rules/goods_packs/config/goods_pack_registries.h"
#include "rules/goods_packs/unpacking_service.h"
#include "state/diaries/diary_events.h"
#include "state/player/customization_state.h"

namespace Orvane::Rules {

// Unlocks by id: each pack lists ids, the result gathers them, and unpacking sends one event for each. A kind says
// where its pack lists the ids, where the result gathers them, and which event each becomes.
template <class Kind>
class GoodsPackUnlockUnpackingComponent : public IGoodsPackUnpackingComponent {
public:
    int Order() const override { return 0; }

    void AddToResult(Core::GoodsPackConfigId id, GoodsPackUnpackingResult& result) override {
        const auto& listed = packs->GetOrDefault(id).*Kind::Listed;
        auto& gathered = result.*Kind::Gathered;
        gathered.insert(gathered.end(), listed.begin(), listed.end());
    }

    void Unpack(GoodsPackUnpackingResult& result, const GoodsPackDecorations&, const DateTime&) override {
        for (const auto id : result.*Kind::Gathered) {
            store->Dispatch(Kind::Event(id));
        }
    }

private:
    Need<IStore> store;
    Need<typename Kind::Registry> packs;

    ORVANE_FIELDS(store, packs)
};

// Upgrades that are only reported: whoever reads the result acts on them. A kind says where its pack lists them and
// how the result takes them.
template <class Kind>
class GoodsPackReportUnpackingComponent : public IGoodsPackUnpackingComponent {
public:
    int Order() const override { return 0; }

    void AddToResult(Core::GoodsPackConfigId id, GoodsPackUnpackingResult& result) override {
        if (const auto* entry = packs->TryGet(id)) {
            Kind::Report(entry->*Kind::Listed, result);
        }
    }

    void Unpack(GoodsPackUnpackingResult&, const GoodsPackDecorations&, const DateTime&) override {}

private:
    Need<typename Kind::Registry> packs;

    ORVANE_FIELDS(packs)
};

namespace GoodsPackKinds {

struct Customization {
    using Registry = UnpackingCustomizationConfigRegistry;
    static constexpr auto Listed = &UnpackingCustomizationConfig::CustomizationIds;
    static constexpr auto Gathered = &GoodsPackUnpackingResult::UnlockedCustomizationIds;
    static State::CustomizationUnlockedEvent Event(Core::UnitCustomizationId id) { return {.CustomizationId = id}; }
};

struct DiaryCreate {
    using Registry = UnpackingDiaryCreateConfigRegistry;
    static constexpr auto Listed = &UnpackingDiaryCreateConfig::DiaryIds;
    static constexpr auto Gathered = &GoodsPackUnpackingResult::UnlockedDiaryIds;
    static State::DiaryProgressCreatedEvent Event(Core::DiaryId id) { return {.DiaryId = id}; }
};

struct DiaryPremium {
    using Registry = UnpackingDiaryPremiumConfigRegistry;
    static constexpr auto Listed = &UnpackingDiaryPremiumConfig::DiaryIds;
    static constexpr auto Gathered = &GoodsPackUnpackingResult::DiaryPremiums;
    static State::DiaryPremiumAddedEvent Event(Core::DiaryId id) { return {.DiaryId = id}; }
};

// The last pack that lists node tiers decides them.
struct GlobalMapNodeTier {
    using Registry = UnpackingGlobalMapNodeTierRegistry;
    static constexpr auto Listed = &UnpackingGlobalMapNodeTierEntry::NodeTiers;
    static void Report(const std::vector<NodeTierConfig>& tiers, GoodsPackUnpackingResult& result) {
        result.UpgradeNodeTiers = tiers;
    }
};

// Shop upgrades and recipes are gathered once each, in the order the packs list them.
struct NpcShop {
    using Registry = UnpackingNpcShopConfigRegistry;
    static constexpr auto Listed = &UnpackingNpcShopConfigEntry::Upgrades;
    static void Report(const std::vector<NpcShopUpgrade>& upgrades, GoodsPackUnpackingResult& result);
};

struct Recipes {
    using Registry = UnpackingRecipesConfigRegistry;
    static constexpr auto Listed = &UnpackingRecipesConfig::Recipes;
    static void Report(const std::vector<Core::RecipeId>& recipes, GoodsPackUnpackingResult& result);
};

} // namespace GoodsPackKinds

class GoodsPackCustomizationUnpackingComponent final
    : public GoodsPackUnlockUnpackingComponent<GoodsPackKinds::Customization> {};
class GoodsPackDiaryCreateUnpackingComponent final
    : public GoodsPackUnlockUnpackingComponent<GoodsPackKinds::DiaryCreate> {};
class GoodsPackDiaryPremiumUnpackingComponent final
    : public GoodsPackUnlockUnpackingComponent<GoodsPackKinds::DiaryPremium> {};
class GoodsPackGlobalMapNodeTierUnpackingComponent final
    : public GoodsPackReportUnpackingComponent<GoodsPackKinds::GlobalMapNodeTier> {};
class GoodsPackNpcShopUnpackingComponent final : public GoodsPackReportUnpackingComponent<GoodsPackKinds::NpcShop> {};
class GoodsPackRecipesUnpackingComponent final : public GoodsPackReportUnpackingComponent<GoodsPackKinds::Recipes> {};

// Enables the nodes of the global map that lead to the locations.
class GoodsPackLocationsUnpackingComponent final : public IGoodsPackUnpackingComponent {
public:
    // Throws when two nodes lead to the same location.
    explicit GoodsPackLocationsUnpackingComponent(const Ref<GlobalMapNodeRegistry>& nodes);

    int Order() const override { return 0; }
    void AddToResult(Core::GoodsPackConfigId id, GoodsPackUnpackingResult& result) override;
    void Unpack(GoodsPackUnpackingResult& result, const GoodsPackDecorations& decorations,
                const DateTime& currentTime) override;

private:
    OrderedMap<Core::LocationId, Core::GlobalMapNodeId> locationToNode;
    Need<IStore> store;
    Need<UnpackingLocationsConfigRegistry> packs;

    ORVANE_FIELDS(store, packs)
};

} // namespace Orvane::Rules
