/*
 * Describes the configured shape of diaries: a diary lists its stages by id, and a stage holds its
 * chains with their rewards. Diaries and stages sit in separate registries, so going from a diary
 * to its chains takes a second lookup by stage id.
 */
#pragma once

#include <optional>

#include "configuration/registry/config_registry.h"
#include "platform/base/types/described_once.h"

namespace Orvane::Rules {

// The reputation track of one fraction: stages of chains of quests.
struct DiaryEntry {
    // The order matters: ActiveStageIndex counts into this list, and an index equal to its size
    // means a finished diary.
    std::vector<Core::DiaryStageId> Stages;
    Core::ShopOfferConfigId PremiumOfferConfigId;
    Core::NotifierSectionId NotifierSectionId;
    Core::FractionId FractionId;
    int Order = 0;

    ORVANE_FIELDS(Stages, PremiumOfferConfigId, NotifierSectionId, FractionId, Order)
};

struct DiaryQuestChain {
    Core::QuestChainId QuestChainId;
    Core::GoodsPackConfigId RewardId;
    // Collected in addition to RewardId, not in its place.
    Core::GoodsPackConfigId PremiumRewardId;

    ORVANE_FIELDS(QuestChainId, RewardId, PremiumRewardId)

    bool operator==(const DiaryQuestChain&) const = default;
};

struct DiaryStageEntry {
    // ActiveChainIndex counts into this list.
    std::vector<DiaryQuestChain> QuestChains;
    Core::GoodsPackConfigId RewardId;
    Core::GoodsPackConfigId PremiumRewardId;
    Core::GoodsPackConfigId CompleteRewardId; // comes with the last of the stage's other rewards
    bool IsMilestone = false;

    ORVANE_FIELDS(QuestChains, RewardId, PremiumRewardId, CompleteRewardId, IsMilestone)
};

struct DiaryRegistry final : Configuration::ConfigRegistry<Core::DiaryId, DiaryEntry> {};
struct DiaryStageRegistry final : Configuration::ConfigRegistry<Core::DiaryStageId, DiaryStageEntry> {};

// The first diary that names the fraction.
inline std::optional<Core::DiaryId> TryGetDiaryOfFraction(const DiaryRegistry& diaries, Core::FractionId fractionId) {
    for (const auto& [id, diary] : diaries) {
        if (diary.FractionId == fractionId) {
            return id;
        }
    }
    return std::nullopt;
}

} // namespace Orvane::Rules

// This line and the next pair with the ORVANE_DESCRIBE_HERE lines in module.cpp.
ORVANE_DESCRIBED_ONCE(Orvane::Rules::DiaryRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::DiaryStageRegistry::Entry)
