/*
 * Declares a component that swaps materials by rarity, and the interface through which callers
 * pass the rarity without knowing what it changes.
 */
#pragma once

#include <vector>

#include "core/container/object_component.h"
#include "core/ids/rarity_type.h"
#include "platform/render/declarations.h"

namespace Orvane::Battle {

class IRarityEffectController : public virtual Object {
public:
    virtual void SetRarity(Core::RarityType rarity) = 0;
};

// One row of the table that the controller searches; the rarity is Common unless set.
struct RarityToMaterial {
    Core::RarityType RarityType = Core::RarityType::Common;
    Ref<Render::Material> Material;

    ORVANE_FIELDS(RarityType, Material)
};

// Gives a weapon's or armour's renderers the rim of the item's rarity.
class RarityMaterialOverrideController final : public ObjectComponent, public IRarityEffectController {
public:
    void SetRarity(Core::RarityType rarity) override;

private:
    // Empty handles in this list and the next are skipped.
    std::vector<Handle<Render::MeshRenderer>> meshRenderers;
    std::vector<Handle<Render::SkinnedMeshRenderer>> skinnedMeshRenderers;
    std::vector<RarityToMaterial> rarityToOverrideMaterials;
    Core::RarityType currentRarityType = Core::RarityType::Common;

    ORVANE_FIELDS(meshRenderers, skinnedMeshRenderers, rarityToOverrideMaterials)
};

} // namespace Orvane::Battle
