#pragma once

#include "battle/render/units/config/visual_registries.h"
#include "client/goods_packs/goods_pack_context.h"
#include "client/notifiers/notifiers.h"
#include "configuration/localization/localization_provider.h"
#include "core/container/data.h"
#include "core/container/injected.h"
#include "platform/base/types/described_once.h"
#include "rules/client_core/diary_registries.h"
#include "rules/client_core/npc_registries.h"
#include "rules/diaries/diaries_provider.h"
#include "rules/diaries/diary_registry.h"
#include "rules/goods_packs/goods_pack_provider.h"
#include "rules/quests/quest_registry.h"
#include "rules/quests/quest_visual_registry.h"

namespace Orvane::Client::Diary {

// What every diary screen, window and widget reads besides the player's states, gathered once: the roots hold it and
// hand it down, and the states of their widgets compare it by identity.
class DiaryContext final : public Data {
public:
    Need<Rules::IDiariesProvider> DiariesProvider;
    Need<Rules::DiaryRegistry> DiaryRegistry;
    Need<Rules::DiaryStageRegistry> DiaryStageRegistry;
    Need<Rules::DiaryStageVisualRegistry> DiaryStageVisualRegistry;
    Need<Rules::QuestChainRegistry> QuestChainRegistry;
    Need<Rules::QuestRegistry> QuestRegistry;
    Need<Rules::QuestVisualRegistry> QuestVisualRegistry;
    Need<Rules::QuestChainVisualRegistry> QuestChainVisualRegistry;
    Need<Battle::FractionVisualRegistry> FractionVisualRegistry;
    Need<Rules::NpcVisualRegistry> NpcVisualRegistry;
    Need<Configuration::ILocalizationProvider> LocalizationProvider;
    Need<Rules::GoodsPackProvider> GoodsPackProvider;
    Need<GoodsPacks::GoodsPackContext> GoodsPacks;

    // The visuals of the diary's fraction; those of fraction 0 for a diary of none.
    const Battle::FractionVisualEntry& FractionOf(Core::DiaryId diaryId) const {
        return FractionVisualRegistry->Get(
            DiariesProvider->TryGetFractionByDiaryId(diaryId).value_or(Core::FractionId()));
    }

    ORVANE_FIELDS(DiariesProvider, DiaryRegistry, DiaryStageRegistry, DiaryStageVisualRegistry, QuestChainRegistry,
                  QuestRegistry, QuestVisualRegistry, QuestChainVisualRegistry, FractionVisualRegistry,
                  NpcVisualRegistry, LocalizationProvider, GoodsPackProvider, GoodsPacks)
};

// The goods-pack widgets' part of a root's state, which follows these states among its own.
template <class TRootState>
GoodsPacks::GoodsPackSnapshots SnapshotsOf(const TRootState& state) {
    return {.PlayerClassState = state.PlayerClassState,
            .DiariesState = state.DiariesState,
            .GlobalMapState = state.GlobalMapState,
            .PlayerState = state.PlayerState};
}

} // namespace Orvane::Client::Diary

ORVANE_DESCRIBED_ONCE(Orvane::Client::Diary::DiaryContext)
