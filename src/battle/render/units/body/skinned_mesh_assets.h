#pragma once

#include <cstdint>
#include <vector>

#include "battle/render/units/body/unit_body_events.h"
#include "core/container/object_component.h"
#include "platform/content/asset.h"
#include "platform/content/asset_reference.h"
#include "platform/scene/transform.h"

namespace Orvane::Battle {

enum class CharacterPartType : std::uint16_t {
    Helmet = 0,
    Boots = 1,
    Pants = 2,
    Body = 3,
    Gloves = 4,
    Beard = 5,
    Mustache = 6,
    Hair = 7,
    Head = 8,
    Underwear = 9,
    Belt = 10,
};
ORVANE_ENUM(CharacterPartType, Helmet, Boots, Pants, Body, Gloves, Beard, Mustache, Hair, Head, Underwear, Belt)

// A piece of a body that is merged into a unit's one skinned mesh. Its blueprint holds one skinned renderer whose
// bones carry their number in the whole part of their local x scale.
class MergableSkin final : public Asset {
public:
    AssetReference SkinVisualObject;
    CharacterPartType PartType = CharacterPartType::Body;
    // In a part of two submeshes the skin-coloured one comes first.
    bool IsBodySubmeshFirst = false;

    ORVANE_FIELDS(SkinVisualObject, PartType, IsBodySubmeshFirst)
};

// What a body is made of where nothing else is asked for, and the materials of its bare skin.
class SkinnedMeshPack final : public Asset {
public:
    UnitSkinnedMeshParts parts;
    Rules::SkinnedMeshPartConfig headMaterial;
    Rules::SkinnedMeshPartConfig bodyMaterial;

    ORVANE_FIELDS(parts, headMaterial, bodyMaterial)
};

// The skeleton that merged bodies are bent by. Its numbers come with the content: the bones in the order that the
// renderer uses, which bone numbers it has, and where each number stands among the bones.
class SkinnedMeshAvatar final : public Component {
public:
    std::vector<Handle<Orvane::Transform>> bones;
    std::uint64_t hasBoneMask = 0;
    std::vector<std::int32_t> nameIdToBoneIndexMap;

    ORVANE_FIELDS(bones, hasBoneMask, nameIdToBoneIndexMap)
};

} // namespace Orvane::Battle
