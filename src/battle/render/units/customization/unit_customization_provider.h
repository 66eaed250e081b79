#pragma once

#include <vector>

#include "battle/render/units/config/customization_registries.h"
#include "core/container/data.h"
#include "platform/base/collections/ordered_map.h"
#include "rules/skins/customization_type.h"

namespace Orvane::Battle {

using Rules::CustomizationType;

// Indexes the three customization registries. Screens find it in the container; battle systems as a singleton of the
// world.
class UnitCustomizationProvider final : public Data {
public:
    // Throws when one id stands in two of the registries.
    UnitCustomizationProvider(Ref<HeadCustomizationRegistry> heads, Ref<SuitCustomizationRegistry> suits,
                              Ref<BackpackCustomizationRegistry> backpacks);

    // These throw for an id that the registry does not have.
    const Rules::SkinnedMeshPartConfig& GetHeadPart(Core::UnitCustomizationId id, State::Sex sex) const;
    const Rules::SkinnedMeshPartConfig& GetHairPart(Core::UnitCustomizationId id, State::Sex sex) const;
    const Rules::SkinnedMeshPartConfig& GetBodyPart(Core::UnitCustomizationId id, State::Sex sex) const;
    const Rules::SkinnedMeshPartConfig& GetPantsPart(Core::UnitCustomizationId id, State::Sex sex) const;
    const Rules::SkinnedMeshPartConfig& GetBootsPart(Core::UnitCustomizationId id, State::Sex sex) const;
    const AssetReference& GetBackpackPart(Core::UnitCustomizationId id) const;

    const std::vector<Core::UnitCustomizationId>& GetIdsByType(CustomizationType type) const;
    CustomizationType GetTypeById(Core::UnitCustomizationId id) const;

    const HeadCustomizationRegistry& Heads() const { return *heads; }
    const SuitCustomizationRegistry& Suits() const { return *suits; }

private:
    Ref<HeadCustomizationRegistry> heads;
    Ref<SuitCustomizationRegistry> suits;
    Ref<BackpackCustomizationRegistry> backpacks;
    OrderedMap<CustomizationType, std::vector<Core::UnitCustomizationId>> typeToIds;
    OrderedMap<Core::UnitCustomizationId, CustomizationType> idToType;
};

} // namespace Orvane::Battle
