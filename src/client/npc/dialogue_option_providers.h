/*
 * Declares two sources of dialogue answers, one for shops and one for diaries, built to the same
 * plan. The constructor sorts presets by character, and each request then asks the clock and the
 * availability service which of them hold. Nothing is remembered from one request to the next, so
 * a preset that starts or stops holding shows in the next request.
 */
#pragma once

#include <vector>

#include "battle/render/units/config/visual_registries.h"
#include "core/container/data.h"
#include "core/time/time_provider_interface.h"
#include "model/npcs/dialogue_options.h"
#include "model/npcs/dialogue_service_interface.h"
#include "model/reputation/restrictions_provider_interface.h"
#include "platform/base/collections/ordered_map.h"
#include "rules/availability/availability_service.h"
#include "rules/client_core/npc_registries.h"
#include "rules/diaries/diary_registry.h"
#include "rules/quests/tutorial_quest_chain_restrictions.h"

namespace Orvane::Client::Npc {

// The shops of a character whose presets hold now, each as an answer of its dialogues.
class NpcShopPresetDialogueOptionsProvider final : public Data, public Model::IDialogueOptionsProvider {
public:
    // The preset registry is only read during construction, hence the plain reference; the other
    // services are kept because each request uses them.
    NpcShopPresetDialogueOptionsProvider(
        Ref<Core::ITimeProvider> timeProvider, Ref<Rules::IAvailabilityService> availabilityService,
        Ref<Model::IReputationRestrictionsProvider> restrictionsProvider,
        const Rules::NpcShopPresetRegistry& npcShopPresetRegistry,
        Ref<Rules::NpcShopVisualRegistry> npcShopVisualRegistry,
        Ref<Rules::ITutorialQuestChainRestrictionProvider> tutorialRestrictionProvider);

    // In the order of the presets; a shop that two presets name comes twice.
    bool TryGetNpcShopIds(Core::NpcId npcId, std::vector<Core::NpcShopId>& result) const;
    // Makes new answer objects on each call, so decorations and restrictions are as current as the
    // call itself.
    std::vector<Ref<const Model::DialogueOption>> GetDialogueOptions(Core::NpcId npcId) const override;
    // There is no state of a single dialogue to drop. The preset map must survive, since only the
    // constructor fills it.
    void Clear() override {}

private:
    Ref<Core::ITimeProvider> timeProvider;
    Ref<Rules::IAvailabilityService> availabilityService;
    Ref<Model::IReputationRestrictionsProvider> restrictionsProvider;
    Ref<Rules::NpcShopVisualRegistry> npcShopVisualRegistry;
    Ref<Rules::ITutorialQuestChainRestrictionProvider> tutorialRestrictionProvider;
    // Each list keeps the order in which the registry was walked, and that order carries through
    // to the answers.
    OrderedMap<Core::NpcId, std::vector<Rules::NpcShopPresetEntry>> npcToPresetMap;
};

// The diary of a character whose dialogue presets offer it now.
class NpcDiaryDialogueOptionsProvider final : public Data, public Model::IDialogueOptionsProvider {
public:
    // Shared by all diary answers; what sets them apart on screen is the icon.
    static constexpr Core::UILocalizationId LabelId{1815206292};

    NpcDiaryDialogueOptionsProvider(Ref<Rules::DiaryRegistry> diaryRegistry,
                                    Ref<Battle::FractionVisualRegistry> fractionVisualRegistry,
                                    const Rules::NpcDialoguePresetRegistry& npcDialoguePresetRegistry,
                                    Ref<Core::ITimeProvider> timeProvider,
                                    Ref<Rules::IAvailabilityService> availabilityService);

    // Gives at most one answer for each preset. Two presets that hold and name the same diary give
    // two answers.
    std::vector<Ref<const Model::DialogueOption>> GetDialogueOptions(Core::NpcId npcId) const override;
    // Empty for the same reason as in the shop provider: the map is built once and nothing else is
    // kept.
    void Clear() override {}

private:
    Ref<Rules::DiaryRegistry> diaryRegistry;
    Ref<Battle::FractionVisualRegistry> fractionVisualRegistry;
    Ref<Core::ITimeProvider> timeProvider;
    Ref<Rules::IAvailabilityService> availabilityService;
    // Holds all dialogue presets, also those that offer no diary; they are sorted out on each
    // request.
    OrderedMap<Core::NpcId, std::vector<Rules::NpcDialoguePresetEntry>> npcToPresetMap;
};

} // namespace Orvane::Client::Npc
