#pragma once

#include <vector>

#include "platform/content/asset_reference.h"
#include "rules/battle/attack_series.h"
#include "state/player/sex.h"

namespace Orvane::Battle {

// The clip that an attack plays and the clip that brings the unit back to its stance.
struct AttackAnimationsPack {
    AssetReference AttackClipRef;
    AssetReference ReturnClipRef;

    ORVANE_FIELDS(AttackClipRef, ReturnClipRef)
};

struct AssetReferenceAttackAnimationPack {
    AttackAnimationsPack Male;
    AttackAnimationsPack Female;

    const AttackAnimationsPack& GetBySex(State::Sex sex) const { return sex == State::Sex::Female ? Female : Male; }

    ORVANE_FIELDS(Male, Female)
};

// The animations of one attack of a series.
struct AttackAnimationVariant {
    Rules::SeriesAttackType Type = Rules::SeriesAttackType::Type1;
    AssetReferenceAttackAnimationPack AnimationPacks;

    ORVANE_FIELDS(Type, AnimationPacks)
};

// One clip for each sex.
struct AssetReferenceAnimationPack {
    AssetReference MaleClip;
    AssetReference FemaleClip;

    const AssetReference& GetBySex(State::Sex sex) const { return sex == State::Sex::Female ? FemaleClip : MaleClip; }

    ORVANE_FIELDS(MaleClip, FemaleClip)
};

namespace AnimationUtils {

// The packs of the first variant of the type, or else of the first variant. An empty list throws.
const AssetReferenceAttackAnimationPack& GetAnimationPack(const std::vector<AttackAnimationVariant>& variants,
                                                          Rules::SeriesAttackType seriesAttackType);

inline const AssetReference& GetClipRef(const AssetReferenceAnimationPack& pack, State::Sex sex) {
    return pack.GetBySex(sex);
}

} // namespace AnimationUtils

} // namespace Orvane::Battle
