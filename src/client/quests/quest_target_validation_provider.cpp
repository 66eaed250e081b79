/*
 * Decides which quest is active here and keeps the list of things in the location that suit it.
 * State changes choose the quest: the tracked one first, then the one the location progress
 * offers. A timed refresh then judges the location's targets against that quest, switches them on
 * or off, picks the closest to the player and sends a signal. The two halves meet only in the
 * active quest fields, so a new quest reaches the target list at the next refresh.
 */
#include "client/quests/quest_target_validation_provider.h"

#include <algorithm>
#include <limits>

#include "battle/client/player/player_entity.h"
#include "battle/core/world/ecs_world.h"
#include "client/location_state/location_progress.h"
#include "client/quests/quest_validation.h"
#include "model/locations/current_location_data.h"
#include "model/locations/current_location_id.h"
#include "platform/base/clock.h"
#include "platform/base/types/type_of.h"
#include "platform/ecs/local_transform.h"
#include "rules/quests/quest_validation_utils.h"
#include "rules/quests/world_quest_parameters.h"

namespace Orvane::Client::Quests {

Model::QuestTrackingData QuestTargetValidationProvider::GetQuestData() const {
    return {isLocationValid, activeQuestId, activeQuestConfig, activeTrackingConfig};
}

std::span<const Handle<Model::IQuestTarget>> QuestTargetValidationProvider::TargetsToMark() const {
    if (!activeTrackingConfig.ShowOnlyClosestTarget) {
        return validQuestTargets;
    }
    // Without this check the span below would hold one empty handle instead of being empty.
    if (!closestQuestTarget) {
        return {};
    }
    return {&closestQuestTarget, 1};
}

// On success the old targets are left in place: the next refresh judges them against the new quest
// and switches off those that no longer suit. Only when neither quest can be done here are they
// dropped at once.
void QuestTargetValidationProvider::RefreshActiveQuest() {
    if (TryActivateQuest(Model::QuestTrackingUtils::GetCurrentTrackingQuest(*questTrackingRuntimeState))) {
        return;
    }
    Core::QuestId chestQuest;
    if (locationProgressQuestProvider->TryGetQuestForTracking(chestQuest) && TryActivateQuest(chestQuest)) {
        return;
    }
    ResetAllCurrentTargets();
    Send(Model::QuestTargetsRefreshed::Instance());
}

bool QuestTargetValidationProvider::TryActivateQuest(Core::QuestId questId) {
    // A quest that is already active answers with what its location check found, so that the final chest's quest can
    // still take over from one that does not fit here; quest 0 never counts as activated.
    if (questId == activeQuestId) {
        return activeQuestId.Value != 0 && isLocationValid;
    }
    // The quest is stored before its location is checked, so one that does not fit stays the
    // active one, with `isLocationValid` false, unless the chest's quest replaces it.
    activeQuestId = questId;
    activeQuestConfig = questRegistry->TryGet(questId);
    activeTrackingConfig = questTrackingConfigRegistry->GetOrDefault(questId);
    if (questId.Value == 0) {
        return false;
    }
    isLocationValid = ValidateLocation();
    return isLocationValid;
}

bool QuestTargetValidationProvider::ValidateLocation() const {
    if (!activeQuestConfig) {
        return false;
    }
    Rules::LocationRestriction restriction;
    // A quest with no restriction, or an empty one, fits every location; the id and tier are
    // compared only when there is something to compare.
    if (!Rules::QuestValidationUtils::IsLocationRestrictedQuest(*activeQuestConfig, restriction) ||
        restriction.IsEmpty()) {
        return true;
    }
    return Rules::QuestValidationUtils::IsLocationValidForQuest(restriction, currentLocationId->Value,
                                                                locationDataProvider->Tier);
}

void QuestTargetValidationProvider::OnLateFrame() {
    timer += Clock::DeltaTime();
    // With frames of 0.1 s the refresh runs on the fourth, at 0.4 s; the excess over the interval
    // is not carried over.
    if (timer < RefreshInterval) {
        return;
    }
    timer = 0;
    RefreshTargets();
}

void QuestTargetValidationProvider::RefreshTargets() {
    // The lists are kept between refreshes for their room only: the targets are let go at once.
    questTargets.CopyTo(targets);
    // Comes before the early return below, so that the terminals stay current even while no quest
    // fits the location.
    RefreshUsableTerminals(targets);
    if (!isLocationValid || !activeQuestConfig) {
        targets.clear();
        // The signal goes out only when there was something to drop, else it would be sent at
        // every refresh without a fitting quest.
        if (!validQuestTargets.empty()) {
            ResetAllCurrentTargets();
            Send(Model::QuestTargetsRefreshed::Instance());
        }
        return;
    }
    // Handles whose target is gone are removed first; the rest keep their order, and new targets
    // join at the end.
    std::erase_if(validQuestTargets, [](const Handle<Model::IQuestTarget>& target) { return !target; });
    for (const Ref<Model::IQuestTarget>& target : targets) {
        if (ValidateQuestTarget(target, *activeQuestConfig)) {
            validQuestTargets.push_back(target);
        }
    }
    targets.clear();
    // Chosen after the list is settled and before the signal, so that listeners read a closest
    // target that matches the list.
    closestQuestTarget = GetClosestTargetOrDefault();
    // Every refresh, so that a target that was made anew learns it too; a copy, for a target told so may change them.
    activating = validQuestTargets;
    for (const Handle<Model::IQuestTarget>& target : activating) {
        if (target) {
            target->SetTargetActive(true);
        }
    }
    activating.clear();
    Send(Model::QuestTargetsRefreshed::Instance());
}

// A terminal that a quest for any terminal would take: one whose stage is not yet Disabled.
void QuestTargetValidationProvider::RefreshUsableTerminals(const std::vector<Ref<Model::IQuestTarget>>& targets) {
    // Parameters made by default name no terminal, which `TerminalQuestTarget` takes as any. They
    // never change, so one static copy serves every call.
    static const AnyOf<Rules::IQuestParameters> anyTerminal = Rules::InteractTerminalQuestParameters{};
    usableTerminals.clear();
    for (const Ref<Model::IQuestTarget>& target : targets) {
        if (target && target->IsTargetExists() && target->QuestType() == Rules::QuestType::InteractTerminal &&
            target->IsSuitableFor(anyTerminal)) {
            usableTerminals.emplace_back(target);
        }
    }
}

// True means that the target must be added, not merely that it suits: a suitable target already
// listed gives false and stays, which keeps duplicates out. A listed one that no longer suits is
// removed and switched off here.
bool QuestTargetValidationProvider::ValidateQuestTarget(const Ref<Model::IQuestTarget>& target,
                                                        const Rules::QuestEntry& entry) {
    if (!target || !target->IsTargetExists()) {
        return false;
    }
    const bool suitable = QuestValidationUtils::IsTargetSuitableForQuest(*target, &entry);
    const auto known = std::ranges::find(validQuestTargets, Handle<Model::IQuestTarget>(target));
    const bool isKnown = known != validQuestTargets.end();
    if (suitable) {
        return !isKnown;
    }
    if (isKnown) {
        validQuestTargets.erase(known);
        target->SetTargetActive(false);
    }
    return false;
}

Handle<Model::IQuestTarget> QuestTargetValidationProvider::GetClosestTargetOrDefault() const {
    // The player's position comes from the entity world, which may not be created yet or may hold
    // no transform for the player; then there is no closest target, even if valid ones are listed.
    const auto* transform = world->IsCreated() ? world->Value().Find<Ecs::LocalTransform>(player->Value) : nullptr;
    if (!transform) {
        return {};
    }
    const Vector3 from = transform->Position;
    Handle<Model::IQuestTarget> closest;
    float closestDistance = std::numeric_limits<float>::infinity();
    for (const Handle<Model::IQuestTarget>& target : validQuestTargets) {
        if (!target || !target->IsTargetExists()) {
            continue;
        }
        const Vector3 offset = target->Position() - from;
        const float distance = glm::dot(offset, offset);
        // Squared lengths are enough for ranking. Starting from infinity, the first existing
        // target wins, and of two equally near the earlier in the list stays.
        if (distance < closestDistance) {
            closestDistance = distance;
            closest = target;
        }
    }
    return closest;
}

void QuestTargetValidationProvider::ResetAllCurrentTargets() {
    // The list is emptied before any target is told, so that a target that reacts by changing or
    // reading it finds it empty and cannot upset the loop. Telling listeners is left to the
    // callers.
    const std::vector<Handle<Model::IQuestTarget>> previous = std::exchange(validQuestTargets, {});
    closestQuestTarget = {};
    for (const Handle<Model::IQuestTarget>& target : previous) {
        if (target) {
            target->SetTargetActive(false);
        }
    }
}

} // namespace Orvane::Client::Quests
