/*
 * Holds the asset references of a portrait, chooses between them by type and sex, and supplies
 * equality and a hash so that portraits can be keys in hashed containers.
 */
#pragma once

#include "platform/content/asset_reference.h"
#include "state/player/sex.h"

namespace Orvane::Rules {

enum class PortraitType { Sprite = 0, Skeleton = 1 };
ORVANE_ENUM(PortraitType, Sprite, Skeleton)

// The portrait of a character or a class: a still picture, or the blueprint of an animated one.
struct AssetReferencePortraits {
    bool IsAnimated() const { return PortraitType == Rules::PortraitType::Skeleton && Skeleton.IsSet(); }

    // For a sprite, either variant is enough, so a valid portrait may still have an unset Sprite.
    bool IsValid() const {
        return PortraitType == Rules::PortraitType::Skeleton ? Skeleton.IsSet()
                                                             : Sprite.IsSet() || SpriteFemaleVariant.IsSet();
    }

    // A female without her own variant gets the common Sprite. The reference points into this
    // object and must not outlive it.
    const AssetReference& GetBySex(State::Sex sex) const {
        return sex == State::Sex::Female && SpriteFemaleVariant.IsSet() ? SpriteFemaleVariant : Sprite;
    }

    // The type takes no part.
    bool operator==(const AssetReferencePortraits& other) const {
        return Sprite == other.Sprite && Skeleton == other.Skeleton && SpriteFemaleVariant == other.SpriteFemaleVariant;
    }

    // Leaves out the type just as equality does, since equal portraits must have equal hashes.
    std::size_t Hash() const { return (Sprite.Hash() * 31 + Skeleton.Hash()) * 31 + SpriteFemaleVariant.Hash(); }

    Rules::PortraitType PortraitType = Rules::PortraitType::Sprite;
    AssetReference Sprite;
    AssetReference Skeleton;
    AssetReference SpriteFemaleVariant;

    ORVANE_FIELDS(PortraitType, Sprite, Skeleton, SpriteFemaleVariant)
};

} // namespace Orvane::Rules

template <>
struct std::hash<Orvane::Rules::AssetReferencePortraits> {
    std::size_t operator()(const Orvane::Rules::AssetReferencePortraits& portraits) const { return portraits.Hash(); }
};
