/*
 * Turns presets into the answers that a character's dialogue can offer: one for each shop named by
 * a preset that holds, and one for each preset that offers a diary. Both providers group their
 * presets by character once, in the constructor, and judge availability anew on each request.
 * Answers follow the order of the presets, and a character without presets gets an empty list.
 */
#include "client/npc/dialogue_option_providers.h"

namespace Orvane::Client::Npc {

NpcShopPresetDialogueOptionsProvider::NpcShopPresetDialogueOptionsProvider(
    Ref<Core::ITimeProvider> timeProvider, Ref<Rules::IAvailabilityService> availabilityService,
    Ref<Model::IReputationRestrictionsProvider> restrictionsProvider,
    const Rules::NpcShopPresetRegistry& npcShopPresetRegistry, Ref<Rules::NpcShopVisualRegistry> npcShopVisualRegistry,
    Ref<Rules::ITutorialQuestChainRestrictionProvider> tutorialRestrictionProvider)
    : timeProvider(std::move(timeProvider)),
      availabilityService(std::move(availabilityService)),
      restrictionsProvider(std::move(restrictionsProvider)),
      npcShopVisualRegistry(std::move(npcShopVisualRegistry)),
      tutorialRestrictionProvider(std::move(tutorialRestrictionProvider)) {
    // The entries are copied into the map, so the registry is not needed after construction, and a
    // preset added to it later would not be seen here.
    for (const auto& [id, entry] : npcShopPresetRegistry) {
        npcToPresetMap[entry.NpcId].push_back(entry);
    }
}

bool NpcShopPresetDialogueOptionsProvider::TryGetNpcShopIds(Core::NpcId npcId,
                                                            std::vector<Core::NpcShopId>& result) const {
    // Cleared first, so that a false return leaves the list empty whatever the caller passed in.
    result.clear();
    const auto* presets = npcToPresetMap.Find(npcId);
    if (!presets) {
        return false;
    }
    // The clock is read once, so that all presets of the character are judged at the same moment.
    const DateTime now = timeProvider->Current();
    for (const Rules::NpcShopPresetEntry& preset : *presets) {
        // If two presets name shops 1, 2 and 2, 3 and both hold, the result is 1, 2, 2, 3; if only
        // the second holds, it is 2, 3.
        if (availabilityService->IsAvailable(preset.Rules, now)) {
            result.insert(result.end(), preset.NpcShopIds.begin(), preset.NpcShopIds.end());
        }
    }
    // False covers three cases: no presets, none that holds now, and presets that hold but name no
    // shop.
    return !result.empty();
}

std::vector<Ref<const Model::DialogueOption>>
NpcShopPresetDialogueOptionsProvider::GetDialogueOptions(Core::NpcId npcId) const {
    std::vector<Ref<const Model::DialogueOption>> options;
    std::vector<Core::NpcShopId> shopIds;
    if (!TryGetNpcShopIds(npcId, shopIds)) {
        return options;
    }
    for (const Core::NpcShopId shopId : shopIds) {
        const auto option = MakeRef<Model::ShowNpcShopDialogueOption>();
        option->NpcShopId = shopId;
        option->Decorations = npcShopVisualRegistry->Get(shopId).OptionDecorations;
        // Restrictions are attached to the answer and do not filter it: a locked shop still gets
        // its answer, with the restriction on it.
        option->ReputationRestriction = restrictionsProvider->TryGetLockNpcShopRestriction(shopId);
        option->TutorialQuestChainIndexRestriction =
            tutorialRestrictionProvider->GetTutorialQuestChainIndexRestriction(shopId);
        options.emplace_back(option);
    }
    return options;
}

NpcDiaryDialogueOptionsProvider::NpcDiaryDialogueOptionsProvider(
    Ref<Rules::DiaryRegistry> diaryRegistry, Ref<Battle::FractionVisualRegistry> fractionVisualRegistry,
    const Rules::NpcDialoguePresetRegistry& npcDialoguePresetRegistry, Ref<Core::ITimeProvider> timeProvider,
    Ref<Rules::IAvailabilityService> availabilityService)
    : diaryRegistry(std::move(diaryRegistry)),
      fractionVisualRegistry(std::move(fractionVisualRegistry)),
      timeProvider(std::move(timeProvider)),
      availabilityService(std::move(availabilityService)) {
    for (const auto& [id, entry] : npcDialoguePresetRegistry) {
        npcToPresetMap[entry.NpcId].push_back(entry);
    }
}

std::vector<Ref<const Model::DialogueOption>>
NpcDiaryDialogueOptionsProvider::GetDialogueOptions(Core::NpcId npcId) const {
    std::vector<Ref<const Model::DialogueOption>> options;
    const auto* presets = npcToPresetMap.Find(npcId);
    if (!presets) {
        return options;
    }
    const DateTime now = timeProvider->Current();
    for (const Rules::NpcDialoguePresetEntry& preset : *presets) {
        // The preset's own switch is tested first, so availability is asked only for presets that
        // offer a diary.
        if (!preset.EnableDiaryOption || !availabilityService->IsAvailable(preset.Rules, now)) {
            continue;
        }
        // A preset that names a diary absent from the registry is skipped, and the presets after
        // it are still tried.
        const Rules::DiaryEntry* diary = diaryRegistry->TryGet(preset.DiaryId);
        if (!diary) {
            continue;
        }
        const auto option = MakeRef<Model::ShowDiaryDialogueOption>();
        option->DiaryId = preset.DiaryId;
        option->Decorations.LabelId = LabelId;
        // The icon comes from the fraction of the diary. Without a visual entry for that fraction
        // the answer is still offered, with the icon left at its default.
        if (const Battle::FractionVisualEntry* fraction = fractionVisualRegistry->TryGet(diary->FractionId)) {
            option->Decorations.Icon = fraction->ReputationIconReference;
        }
        option->Decorations.IsCustomColor = true;
        options.emplace_back(option);
    }
    return options;
}

} // namespace Orvane::Client::Npc
