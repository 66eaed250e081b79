/*
 * Serves the meshes and blueprints of looks from three registries and tells which slot an id
 * belongs to. The constructor builds two indexes once, slot to ids and id to slot, while the part
 * getters go to the registries at each call. The indexes are not refreshed, so the registries need
 * to be filled before the provider is made.
 */
#include "battle/render/units/customization/unit_customization_provider.h"

namespace Orvane::Battle {

namespace {

// Copies the ids in the registry's own iteration order; an empty registry gives an empty list.
template <class TRegistry>
std::vector<Core::UnitCustomizationId> KeysOf(const TRegistry& registry) {
    std::vector<Core::UnitCustomizationId> keys;
    for (const auto& [id, entry] : registry) {
        keys.push_back(id);
    }
    return keys;
}

} // namespace

UnitCustomizationProvider::UnitCustomizationProvider(Ref<HeadCustomizationRegistry> heads,
                                                     Ref<SuitCustomizationRegistry> suits,
                                                     Ref<BackpackCustomizationRegistry> backpacks)
    : heads(std::move(heads)), suits(std::move(suits)), backpacks(std::move(backpacks)) {
    // The parameters hide the fields of the same name and have been moved from by now, so this->
    // is needed to reach the fields.
    typeToIds.Add(CustomizationType::Head, KeysOf(*this->heads));
    typeToIds.Add(CustomizationType::Suit, KeysOf(*this->suits));
    typeToIds.Add(CustomizationType::Backpack, KeysOf(*this->backpacks));
    // Runs after the three lists are in, being built from them. The reverse index relies on no id
    // standing in two registries, as GetTypeById can give only one type.
    for (const auto& [type, ids] : typeToIds) {
        for (const Core::UnitCustomizationId id : ids) {
            idToType.Add(id, type);
        }
    }
}

// The id must be that of a head look: a suit's id has the same type and compiles here, but is
// looked up among the heads.
const Rules::SkinnedMeshPartConfig& UnitCustomizationProvider::GetHeadPart(Core::UnitCustomizationId id,
                                                                           State::Sex sex) const {
    return heads->Get(id).Head.GetBySex(sex);
}

const Rules::SkinnedMeshPartConfig& UnitCustomizationProvider::GetHairPart(Core::UnitCustomizationId id,
                                                                           State::Sex sex) const {
    return heads->Get(id).Hair.GetBySex(sex);
}

const Rules::SkinnedMeshPartConfig& UnitCustomizationProvider::GetBodyPart(Core::UnitCustomizationId id,
                                                                           State::Sex sex) const {
    return suits->Get(id).Body.GetBySex(sex);
}

const Rules::SkinnedMeshPartConfig& UnitCustomizationProvider::GetPantsPart(Core::UnitCustomizationId id,
                                                                            State::Sex sex) const {
    return suits->Get(id).Pants.GetBySex(sex);
}

const Rules::SkinnedMeshPartConfig& UnitCustomizationProvider::GetBootsPart(Core::UnitCustomizationId id,
                                                                            State::Sex sex) const {
    return suits->Get(id).Boots.GetBySex(sex);
}

const AssetReference& UnitCustomizationProvider::GetBackpackPart(Core::UnitCustomizationId id) const {
    return backpacks->Get(id).BackpackBlueprint;
}

// A slot whose registry is empty still has a list, an empty one. None has no list, as the
// constructor adds only the three slots.
const std::vector<Core::UnitCustomizationId>& UnitCustomizationProvider::GetIdsByType(CustomizationType type) const {
    return typeToIds.At(type);
}

CustomizationType UnitCustomizationProvider::GetTypeById(Core::UnitCustomizationId id) const {
    return idToType.At(id);
}

} // namespace Orvane::Battle
