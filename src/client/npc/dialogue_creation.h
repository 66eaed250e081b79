#pragma once

#include <vector>

#include "core/container/data.h"
#include "core/container/injected.h"
#include "core/container/object_component.h"
#include "core/time/time_provider_interface.h"
#include "model/npcs/dialogue_options.h"
#include "model/npcs/dialogue_service_interface.h"
#include "model/reputation/restrictions_provider_interface.h"
#include "platform/base/collections/ordered_map.h"
#include "rules/availability/availability_service.h"
#include "rules/client_core/npc_registries.h"
#include "rules/quests/tutorial_quest_chain_restrictions.h"
#include "state/npcs/npcs_state.h"
#include "state/tutorial/tutorial_state.h"

namespace Orvane::Client::Npc {

// What a character says by its dialogue presets, while their rules hold.
class NpcDialoguePresetMessagesProvider final : public Data, public Model::IDialogueMessagesProvider {
public:
    NpcDialoguePresetMessagesProvider(Ref<Core::ITimeProvider> timeProvider,
                                      Ref<Rules::IAvailabilityService> availabilityService,
                                      Ref<Rules::NpcDialoguePresetRegistry> npcDialoguePresetRegistry);

    // Whatever the rules say.
    bool HasDialogueMessages(Core::NpcId npcId) const override;
    std::vector<Rules::DialogueMessages> GetDialogueMessages(Core::NpcId npcId) const override;
    bool TryGetEntries(Core::NpcId npcId, const DateTime& currentTime,
                       std::vector<const Rules::NpcDialoguePresetEntry*>& result) const;
    // The presets are configuration: nothing to forget.
    void Clear() override {}

private:
    Ref<Core::ITimeProvider> timeProvider;
    Ref<Rules::IAvailabilityService> availabilityService;
    Ref<Rules::NpcDialoguePresetRegistry> registry; // holds the entries of the map
    OrderedMap<Core::NpcId, std::vector<const Rules::NpcDialoguePresetEntry*>> npcToPresetMap;
};

// Decides what a character says when the player talks to it: the lines, and the answers under the last of them. It
// follows the providers as they come and go, so it is a component of the group that holds them.
class NpcInteractionDialogueCreateService final : public ObjectComponent {
public:
    bool HasDialogueMessages(Core::NpcId npcId) const;
    bool TryGetDialogueParameters(Core::NpcId npcId, Model::DialogueParameters& parameters) const;
    bool HasAnyActiveOptions(const std::vector<Ref<const Model::DialogueOption>>& options) const;
    bool HaveDialogueOptionToShow(const std::vector<Ref<const Model::DialogueOption>>& options,
                                  const Model::ShowDialogueDialogueOption*& optionToShow) const;
    static bool IsNarrativeOption(const Model::DialogueOption& option);
    void Clear();

private:
    // Every line provider but the presets' own: those of the scenarios.
    std::vector<Rules::DialogueMessages> GetScenarioMessages(Core::NpcId npcId) const;

    Need<Model::IReputationRestrictionsProvider> restrictionsProvider;
    Need<Rules::ITutorialQuestChainRestrictionProvider> tutorialRestrictionProvider;
    // In the order they were registered, which is the order of the answers on screen.
    Need<Model::IDialogueOptionsProvider, Pick::All> dialogueOptionsProviders;
    Need<NpcDialoguePresetMessagesProvider> npcDialoguePresetMessagesProvider;
    Need<Model::IDialogueMessagesProvider, Pick::All> dialogueMessagesProviders;
    Need<State::NpcsState> npcsState;
    Need<State::TutorialState> tutorialState;

    ORVANE_FIELDS(restrictionsProvider, tutorialRestrictionProvider, dialogueOptionsProviders,
                  npcDialoguePresetMessagesProvider, dialogueMessagesProviders, npcsState, tutorialState)
};

} // namespace Orvane::Client::Npc
