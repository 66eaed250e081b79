#pragma once

#include "core/container/injected.h"
#include "core/store/store.h"
#include "platform/base/collections/ordered_map.h"
#include "rules/global_map/node_registry.h"
#include "rules/goods_packs/config/goods_pack_registries.h"
#include "rules/goods_packs/unpacking_service.h"

namespace Orvane::Rules {

class GoodsPackCustomizationUnpackingComponent final : public IGoodsPackUnpackingComponent {
public:
    int Order() const override { return 0; }
    void AddToResult(Core::GoodsPackConfigId id, GoodsPackUnpackingResult& result) override;
    void Unpack(GoodsPackUnpackingResult& result, const GoodsPackDecorations& decorations,
                const DateTime& currentTime) override;

private:
    Need<IStore> store;
    Need<UnpackingCustomizationConfigRegistry> packs;

    ORVANE_FIELDS(store, packs)
};

class GoodsPackDiaryCreateUnpackingComponent final : public IGoodsPackUnpackingComponent {
public:
    int Order() const override { return 0; }
    void AddToResult(Core::GoodsPackConfigId id, GoodsPackUnpackingResult& result) override;
    void Unpack(GoodsPackUnpackingResult& result, const GoodsPackDecorations& decorations,
                const DateTime& currentTime) override;

private:
    Need<IStore> store;
    Need<UnpackingDiaryCreateConfigRegistry> packs;

    ORVANE_FIELDS(store, packs)
};

class GoodsPackDiaryPremiumUnpackingComponent final : public IGoodsPackUnpackingComponent {
public:
    int Order() const override { return 0; }
    void AddToResult(Core::GoodsPackConfigId id, GoodsPackUnpackingResult& result) override;
    void Unpack(GoodsPackUnpackingResult& result, const GoodsPackDecorations& decorations,
                const DateTime& currentTime) override;

private:
    Need<IStore> store;
    Need<UnpackingDiaryPremiumConfigRegistry> packs;

    ORVANE_FIELDS(store, packs)
};

// Node tiers, shop tiers and recipes are only reported: whoever reads the result acts on them.
class GoodsPackGlobalMapNodeTierUnpackingComponent final : public IGoodsPackUnpackingComponent {
public:
    int Order() const override { return 0; }
    void AddToResult(Core::GoodsPackConfigId id, GoodsPackUnpackingResult& result) override;
    void Unpack(GoodsPackUnpackingResult&, const GoodsPackDecorations&, const DateTime&) override {}

private:
    Need<UnpackingGlobalMapNodeTierRegistry> packs;

    ORVANE_FIELDS(packs)
};

class GoodsPackNpcShopUnpackingComponent final : public IGoodsPackUnpackingComponent {
public:
    int Order() const override { return 0; }
    void AddToResult(Core::GoodsPackConfigId id, GoodsPackUnpackingResult& result) override;
    void Unpack(GoodsPackUnpackingResult&, const GoodsPackDecorations&, const DateTime&) override {}

private:
    Need<UnpackingNpcShopConfigRegistry> packs;

    ORVANE_FIELDS(packs)
};

class GoodsPackRecipesUnpackingComponent final : public IGoodsPackUnpackingComponent {
public:
    int Order() const override { return 0; }
    void AddToResult(Core::GoodsPackConfigId id, GoodsPackUnpackingResult& result) override;
    void Unpack(GoodsPackUnpackingResult&, const GoodsPackDecorations&, const DateTime&) override {}

private:
    Need<UnpackingRecipesConfigRegistry> packs;

    ORVANE_FIELDS(packs)
};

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
