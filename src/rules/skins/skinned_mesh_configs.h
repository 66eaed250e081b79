#pragma once

#include "platform/content/asset_reference.h"
#include "state/player/sex.h"

namespace Orvane::Rules {

// The parts of the head that stay visible under a helmet.
enum class ShowHeadFlags : std::uint16_t { None = 0, Head = 1, Beard = 2, Mustache = 4, Hair = 8 };
ORVANE_FLAGS(ShowHeadFlags, None, Head, Beard, Mustache, Hair)

// One part of a character's mesh.
struct SkinnedMeshPartConfig {
    AssetReference MergableSkinReference;
    // Worn when these pants are shown without a body part.
    AssetReference BeltReference;
    AssetReference MaterialReference;
    // The gloves that come with this body part.
    AssetReference GlovesReference;
    AssetReference GlovesMaterialReference;
    // The underwear is still drawn beneath it.
    bool UsesDefaultBody = false;
    Rules::ShowHeadFlags ShowHeadFlags = Rules::ShowHeadFlags::None;

    ORVANE_FIELDS((MergableSkinReference, "mergableSkinReference"), (BeltReference, "beltReference"),
                  (MaterialReference, "materialReference"), (GlovesReference, "glovesReference"),
                  (GlovesMaterialReference, "glovesMaterialReference"), (UsesDefaultBody, "usesDefaultBody"),
                  (ShowHeadFlags, "showHeadFlags"))
};

struct SkinnedMeshConfigs {
    const SkinnedMeshPartConfig& GetBySex(State::Sex sex) const { return sex == State::Sex::Male ? Male : Female; }

    SkinnedMeshPartConfig Male;
    SkinnedMeshPartConfig Female;

    ORVANE_FIELDS(Male, Female)
};

} // namespace Orvane::Rules
