/*
 * Works out which dialogues open when a character is talked to and which answers go with them.
 * Lines from scenario providers come first and shut out everything else; without them, the presets
 * whose rules hold now are used. The options then decide: with none active the locked lines are
 * shown, an option that shows a dialogue is opened at once, and otherwise the character says a
 * random line per preset, after a greeting on the first meeting, and offers the options.
 */
#include "client/npc/dialogue_creation.h"

#include "client/npc/npc_spawning.h"
#include "core/random/random_utils.h"
#include "platform/base/exception.h"

namespace Orvane::Client::Npc {

NpcDialoguePresetMessagesProvider::NpcDialoguePresetMessagesProvider(
    Ref<Core::ITimeProvider> timeProvider, Ref<Rules::IAvailabilityService> availabilityService,
    Ref<Rules::NpcDialoguePresetRegistry> npcDialoguePresetRegistry)
    : timeProvider(std::move(timeProvider)),
      availabilityService(std::move(availabilityService)),
      registry(std::move(npcDialoguePresetRegistry)) {
    // Grouped once, here. A character without presets gets no key, which is what
    // HasDialogueMessages goes by.
    for (const auto& [id, entry] : *registry) {
        // The pointer goes to the registry's own entry, so the loop must bind by reference: the
        // address of a copy would dangle after the step.
        npcToPresetMap[entry.NpcId].push_back(&entry);
    }
}

bool NpcDialoguePresetMessagesProvider::HasDialogueMessages(Core::NpcId npcId) const {
    return npcToPresetMap.Contains(npcId);
}

bool NpcDialoguePresetMessagesProvider::TryGetEntries(Core::NpcId npcId, const DateTime& currentTime,
                                                      std::vector<const Rules::NpcDialoguePresetEntry*>& result) const {
    // Cleared before the lookup, so a reused vector holds nothing stale when the answer is false.
    result.clear();
    const auto* presets = npcToPresetMap.Find(npcId);
    if (!presets) {
        return false;
    }
    for (const Rules::NpcDialoguePresetEntry* preset : *presets) {
        if (availabilityService->IsAvailable(preset->Rules, currentTime)) {
            result.push_back(preset);
        }
    }
    // False as well when the character has presets but none is available at this time.
    return !result.empty();
}

std::vector<Rules::DialogueMessages> NpcDialoguePresetMessagesProvider::GetDialogueMessages(Core::NpcId npcId) const {
    std::vector<Rules::DialogueMessages> messages;
    std::vector<const Rules::NpcDialoguePresetEntry*> entries;
    // The time is read once, so all the presets are judged at the same moment.
    if (TryGetEntries(npcId, timeProvider->Current(), entries)) {
        for (const Rules::NpcDialoguePresetEntry* entry : entries) {
            messages.push_back(entry->Messages);
        }
    }
    return messages;
}

std::vector<Rules::DialogueMessages> NpcInteractionDialogueCreateService::GetScenarioMessages(Core::NpcId npcId) const {
    std::vector<Rules::DialogueMessages> messages;
    for (const Ref<Model::IDialogueMessagesProvider>& provider : dialogueMessagesProviders) {
        // The presets' provider may be among the registered ones and is told apart by identity.
        // Were it let through, preset lines would pass for scenario lines and the options would
        // never be reached.
        if (provider.Get() == npcDialoguePresetMessagesProvider.Get() || !provider->HasDialogueMessages(npcId)) {
            continue;
        }
        // The returned vector is a temporary that lives until the loop ends, so its lines can be
        // moved out.
        for (Rules::DialogueMessages& line : provider->GetDialogueMessages(npcId)) {
            messages.push_back(std::move(line));
        }
    }
    return messages;
}

// Presets count here even while their rules do not hold. A character with one preset, unavailable
// now, and no scenario lines gives true here but false from TryGetDialogueParameters.
bool NpcInteractionDialogueCreateService::HasDialogueMessages(Core::NpcId npcId) const {
    return npcDialoguePresetMessagesProvider->HasDialogueMessages(npcId) || !GetScenarioMessages(npcId).empty();
}

bool NpcInteractionDialogueCreateService::TryGetDialogueParameters(Core::NpcId npcId,
                                                                   Model::DialogueParameters& parameters) const {
    // The caller's parameters are overwritten even when the result is false; they then hold just
    // the character's id.
    parameters = {};
    parameters.NpcId = npcId;
    const std::vector<Rules::DialogueMessages> scenarioLines = GetScenarioMessages(npcId);
    if (!scenarioLines.empty()) {
        for (const Rules::DialogueMessages& line : scenarioLines) {
            // An id of 0 means the line has no locked dialogue.
            if (line.LockedDialogueId.Value != 0) {
                parameters.DialogueIds.push_back(line.LockedDialogueId);
            }
        }
        // Having scenario lines is enough for true, even if each id was 0 and DialogueIds is
        // empty.
        return true;
    }
    const std::vector<Rules::DialogueMessages> presetLines =
        npcDialoguePresetMessagesProvider->GetDialogueMessages(npcId);
    // Without a preset line the options are not even asked for, so options alone do not start a
    // dialogue.
    if (presetLines.empty()) {
        return false;
    }
    std::vector<Ref<const Model::DialogueOption>> options;
    for (const Ref<Model::IDialogueOptionsProvider>& provider : dialogueOptionsProviders) {
        for (Ref<const Model::DialogueOption>& option : provider->GetDialogueOptions(npcId)) {
            options.push_back(std::move(option));
        }
    }
    // Also taken when there are no options at all. DialogueOptions stays unset here.
    if (!HasAnyActiveOptions(options)) {
        for (const Rules::DialogueMessages& line : presetLines) {
            if (line.LockedDialogueId.Value != 0) {
                parameters.DialogueIds.push_back(line.LockedDialogueId);
            }
        }
        return true;
    }
    // Points at an object that `options` keeps alive, so it must not be kept past this call.
    const Model::ShowDialogueDialogueOption* optionToShow = nullptr;
    if (HaveDialogueOptionToShow(options, optionToShow)) {
        // The option may name another character than the one talked to, and the way back leads to
        // that one too.
        parameters.NpcId = optionToShow->NpcId;
        parameters.DialogueIds = {optionToShow->DialogueId};
        if (optionToShow->ReturnOption) {
            const auto back = MakeRef<Model::ShowDefaultNpcDialogueOption>();
            back->NpcId = optionToShow->NpcId;
            back->Decorations = *optionToShow->ReturnOption;
            parameters.DialogueOptions.emplace({Ref<const Model::DialogueOption>(back)});
        }
        return true;
    }
    // Greetings go ahead of the random lines and do not replace them: two presets, each with a
    // greeting, give four ids at the first meeting and two later.
    if (!NpcsStateExtensions::WasNpcInteracted(*npcsState, npcId)) {
        for (const Rules::DialogueMessages& line : presetLines) {
            if (line.FirstInteractionDialogueId.Value != 0) {
                parameters.DialogueIds.push_back(line.FirstInteractionDialogueId);
            }
        }
    }
    // All lines are checked before the first draw, so an empty list throws before any random line
    // is picked.
    for (const Rules::DialogueMessages& line : presetLines) {
        if (line.ActionSelectionDialogues.empty()) {
            throw InvalidOperationException("Cannot get random element from an empty array");
        }
    }
    for (const Rules::DialogueMessages& line : presetLines) {
        parameters.DialogueIds.push_back(Core::GetRandomElement(line.ActionSelectionDialogues));
    }
    // Inactive options go along too: the check above only asked for at least one active.
    parameters.DialogueOptions = std::move(options);
    return true;
}

// One option that passes is enough; an empty list gives false.
bool NpcInteractionDialogueCreateService::HasAnyActiveOptions(
    const std::vector<Ref<const Model::DialogueOption>>& options) const {
    for (const Ref<const Model::DialogueOption>& option : options) {
        if (!tutorialRestrictionProvider->IsEnoughTutorialProgress(option->TutorialQuestChainIndexRestriction,
                                                                   *tutorialState)) {
            continue;
        }
        const std::optional<Rules::ReputationRestriction>& restriction = option->ReputationRestriction;
        // A narrative option passes whatever the reputation, but not without the tutorial progress
        // checked above.
        if (!restriction || IsNarrativeOption(*option) ||
            restrictionsProvider->IsEnoughReputation(restriction->RestrictionId, restriction->ReputationLevel)) {
            return true;
        }
    }
    return false;
}

bool NpcInteractionDialogueCreateService::HaveDialogueOptionToShow(
    const std::vector<Ref<const Model::DialogueOption>>& options,
    const Model::ShowDialogueDialogueOption*& optionToShow) const {
    optionToShow = nullptr;
    // The first match in the order of the providers wins; later ones are ignored.
    for (const Ref<const Model::DialogueOption>& option : options) {
        if (const auto* show = dynamic_cast<const Model::ShowDialogueDialogueOption*>(option.Get())) {
            optionToShow = show;
            return true;
        }
    }
    return false;
}

bool NpcInteractionDialogueCreateService::IsNarrativeOption(const Model::DialogueOption& option) {
    const Model::DialogueOptionType type = option.Type();
    return type == Model::DialogueOptionType::Dialogue || type == Model::DialogueOptionType::ItemSpendQuest;
}

void NpcInteractionDialogueCreateService::Clear() {
    for (const Ref<Model::IDialogueMessagesProvider>& provider : dialogueMessagesProviders) {
        if (provider.Get() != npcDialoguePresetMessagesProvider.Get()) {
            provider->Clear();
        }
    }
    for (const Ref<Model::IDialogueOptionsProvider>& provider : dialogueOptionsProviders) {
        provider->Clear();
    }
}

} // namespace Orvane::Client::Npc
