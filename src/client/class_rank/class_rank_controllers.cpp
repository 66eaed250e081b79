/*
 * Turns class tokens into rank experience and rank experience into ranks. A used token leads to an
 * experience event; the change of progress that follows reaches PlayerClassRankController, which
 * compares each opened class with its next ranks. All gains of a pass are collected first, then
 * dispatched as one batch, and announced to the static group last. The token controller therefore
 * never raises a rank itself.
 */
#include "client/class_rank/class_rank_controllers.h"

#include "client/class_rank/class_upgrade_utils.h"
#include "configuration/localization/localization_provider.h"
#include "core/container/static_group.h"
#include "core/store/store.h"
#include "model/class_rank/class_rank_events.h"
#include "model/class_rank/class_rank_upgrade_state.h"
#include "model/class_rank/class_token_events.h"
#include "model/popups/popup_state.h"
#include "model/screens/notification_state.h"
#include "platform/base/log.h"
#include "platform/base/math/scalar.h"
#include "platform/base/text/format.h"
#include "rules/classes/class_utils.h"
#include "rules/items/player_containers.h"
#include "state/containers/container_updates.h"

namespace Orvane::Client::ClassRank {

using Rules::ClassUtils::GetClassRank;

// The class is dispatched before the notification becomes active, so the window has its class when
// it opens. When several classes rise in one pass, each call replaces the class of the call
// before.
void PlayerClassRankController::ShowRankChangeNotification(Core::ClassId classId) {
    store->Dispatch(Model::ClassRankChangeNotificationClassChangedEvent{.ClassId = classId});
    store->Dispatch(
        Model::ActiveNotificationChangedEvent{.ActiveNotification = Rules::NotificationType::ClassRankChanged});
}

// The dispatch below changes the progress again; that second pass finds no class at a threshold.
void PlayerClassRankController::OnStateChanged(const StateChanged<State::PlayerClassProgressState>& change) {
    std::vector<ClassRankChangeInfo> changes;
    for (const auto& [classId, entry] : *classConfigRegistry) {
        if (!Rules::ClassUtils::IsClassOpened(*playerClassState, classId)) {
            continue;
        }
        const int rank = GetClassRank(*playerClassState, classId);
        // A class at its maximum, or one whose next rank has no configuration, has nothing to rise
        // to; its experience stays as it is.
        if (Rules::IsMaxRank(entry, rank) || !Rules::ClassUtils::TryGetClassRankConfig(entry, rank + 1)) {
            continue;
        }
        const int experience = Rules::ClassUtils::GetClassRankExperience(*change.State, classId);
        const ClassRankWalk walk = ClassUpgradeUtils::WalkRanks(entry, rank, experience);
        if (walk.Rank > rank) {
            // If the walk takes a class from rank 2 with 250 experience to rank 4 with 30 left,
            // the entry holds a LevelDelta of 2, a NewLevel of 4 and an ExperienceDelta of 30 -
            // 250 = -220.
            changes.push_back({classId, walk.Rank - rank, walk.Rank, walk.Experience - experience});
        }
    }
    if (changes.empty()) {
        return;
    }
    StoreEvents events;
    for (const ClassRankChangeInfo& info : changes) {
        events.emplace_back(State::PlayerClassRankChangedEvent{.ClassId = info.ClassId, .LevelDelta = info.LevelDelta});
        events.emplace_back(State::PlayerClassRankExperienceChangedEvent{.ClassId = info.ClassId,
                                                                         .ExperienceDelta = info.ExperienceDelta});
        ShowRankChangeNotification(info.ClassId);
        const Rules::ClassEntry& entry = classConfigRegistry->Get(info.ClassId);
        // New skills go behind those already selected: with three selected, the first new one gets
        // index 3. The batch is not dispatched yet, so the count in the state does not grow during
        // the loop and index has to advance by itself.
        int index = static_cast<int>(Rules::ClassUtils::GetSelectedSkills(*playerClassState, info.ClassId).size());
        // Visits each rank gained, not just the last, so that no skill of a skipped rank is lost:
        // a NewLevel of 4 with a LevelDelta of 2 gives ranks 3 and 4.
        for (int rank = info.NewLevel - info.LevelDelta + 1; rank <= info.NewLevel; ++rank) {
            const Rules::ClassRankParameters* reached = Rules::ClassUtils::TryGetClassRankConfig(entry, rank);
            if (!reached) {
                continue;
            }
            for (const Core::SkillId skill : reached->UnlockSkill) {
                events.emplace_back(State::PlayerSelectedClassSkillChangedEvent{
                    .ClassId = info.ClassId, .Index = index++, .SkillId = skill});
            }
        }
    }
    store->Dispatch(std::move(events));
    // Comes after the batch, so that the ranks are dispatched before anyone is told of them.
    for (const ClassRankChangeInfo& info : changes) {
        Send<StaticGroup>(Model::PlayerClassRankUpdatedEvent::WithValues(info.ClassId, info.NewLevel));
    }
}

// The removal reaches the store when the context closes, after the experience; a slot that holds more tokens than the
// next rank needs keeps the rest.
void UseClassTokenController::OnClassTokenUsed(const Model::ClassTokenUsedEvent& used) {
    const State::SlotReference slot = used.SlotReference;
    const State::Slot token = Rules::TryGetItem(*playerItems, slot);
    if (State::IsEmpty(token)) {
        return;
    }
    const Core::ClassId classId = playerClassState->CurrentClassId;
    const int need = Rules::ClassUtils::GetExperienceToNextRank(*playerClassState, *playerClassProgressState, classId,
                                                                *classConfigRegistry);
    // Nothing has been removed yet at this point, so a class that needs no more experience leaves
    // the slot untouched.
    if (need < 1) {
        ShowMessage(localizationProvider->GetLocalizedString(maxRankMessageId));
        return;
    }
    const int one = experienceService->CalculateOneItemExperience(*token, GetClassRank(*playerClassState, classId));
    if (one < 1) {
        // A token worth nothing would be spent for nothing, and the count it takes has no bound.
        Log::Warning("Class token {0} gives no rank experience", token->Id.Value);
        return;
    }
    // Rounds up so that the last token crosses the threshold. With 250 needed and 100 per token,
    // 2.5 becomes 3: a slot of five spends three for 300 experience, while a slot of two spends
    // both for 200 and the rank is not reached.
    const auto wanted = CeilToInt<std::uint32_t>(static_cast<float>(need) / static_cast<float>(one));
    const std::uint32_t spent = std::min(token->Count, wanted);
    // The product is formed in 64 bits because int times std::uint32_t would be computed as
    // unsigned 32 bits and could wrap.
    const int experience = TruncateToInt(static_cast<float>(static_cast<std::int64_t>(one) * spent));

    const Ref<State::IStoreContainerUpdateContext> context = playerItems->GetContainer(slot.Container);
    // Locals are destroyed in reverse order, so this scope closes while the context declared above
    // it still exists.
    ClosingScope<> dispatch = context->DispatchOnClose();
    State::RemoveByIndex(*context, slot.SlotId, spent);
    // The event carries the number of tokens spent, not the number the slot held.
    Send<StaticGroup>(Model::ClassItemsDonatedEvent::WithValues(classId, {State::Copy(*token, spent)}));
    store->Dispatch(Model::ClassRankUpgradeResetEvent{});
    store->Dispatch(State::PlayerClassRankExperienceChangedEvent{.ClassId = classId, .ExperienceDelta = experience});
    if (spent == token->Count) {
        ShowMessage(FormatText(localizationProvider->GetLocalizedString(experienceAddedMessageId), experience));
    }
}

void UseClassTokenController::ShowMessage(const std::string& text) {
    store->Dispatch(
        Model::PopupMessageAddedEvent{.Message = {.Position = Model::MessagePopupPosition::Default, .Message = text}});
}

} // namespace Orvane::Client::ClassRank
