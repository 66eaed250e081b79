/*
 * Collects the items picked for the selected class and trades them for rank experience. The picks
 * live in the store; the service keeps only the delta last computed from them, which is refreshed
 * before a pick or an upgrade is judged. A pick may pass through the amount window before it is
 * added. An upgrade checks the picks, announces the donation, removes the items, clears the picks
 * and dispatches the experience; the rank itself is raised by PlayerClassRankController.
 */
#include "client/class_rank/class_rank_upgrade_service.h"

#include "configuration/localization/localization_provider.h"
#include "core/container/group_component.h"
#include "model/class_rank/class_rank_events.h"
#include "model/class_selection/class_upgrades_state.h"
#include "model/popups/popup_state.h"
#include "model/screens/notification_state.h"
#include "rules/classes/class_utils.h"
#include "rules/items/player_items_transfers.h"

namespace Orvane::Client::ClassRank {

using Rules::NotificationType;
using Rules::TargetItem;

Core::ClassId ClassRankUpgradeService::SelectedClass() {
    return store->Get<Model::ClassUpgradesState>()->SelectedClass;
}

// The result is a snapshot for LastDelta as well: a pick added or removed afterwards does not show
// in it until the next SelectFuseItem or UpgradeClassRank.
void ClassRankUpgradeService::RefreshDelta() {
    delta = ClassUpgradeUtils::CalculateClassRankUpgradeDelta(store->Get<Model::ClassRankUpgradeState>().Get(),
                                                              SelectedClass(), *playerClassState,
                                                              *playerClassProgressState, *experience, *classes);
}

void ClassRankUpgradeService::SelectFuseItem(const TargetItem& target) {
    RefreshDelta();
    if (State::IsLocked(target.Item)) {
        ShowMessage(messages.LockedItemCannotBeSelected);
        return;
    }
    if (target.IsEquipped()) {
        ShowMessage(messages.EquippedItemCannotBeSelected);
        return;
    }
    // Picking an item a second time takes it back. This comes before the limits on rank and
    // number, so that a pick can still be withdrawn when either limit has been reached.
    const auto selection = store->Get<Model::ClassRankUpgradeState>();
    for (std::size_t index = 0; index < selection->IgniteItems.size(); ++index) {
        if (selection->IgniteItems[index].IsSameReference(target)) {
            RemoveIgniteSlotByIndex(static_cast<int>(index));
            return;
        }
    }
    const Core::ClassId classId = SelectedClass();
    const int rank = Rules::ClassUtils::GetClassRank(*playerClassState, classId);
    // Refuses when the class already has its maximum rank, and also when the delta computed from
    // the picks so far reports the maximum, since a further item would add nothing.
    if (Rules::IsMaxRank(classes->Get(classId), rank) || delta.IsMaxRank) {
        ShowMessage(messages.MaxRank);
        return;
    }
    if (selection->IgniteItems.size() >= MaxPicks) {
        ShowMessage(messages.MaxIgniteSlotsSelected);
        return;
    }
    // True means that the amount window has been opened instead, so nothing is added yet.
    if (!TrySelectStack(target)) {
        store->Dispatch(Model::ClassRankUpgradeIgniteItemAddedEvent{.Item = target});
    }
}

// The amount window picks the stack again with the amount chosen, while it is still open.
bool ClassRankUpgradeService::TrySelectStack(const TargetItem& target) {
    if (store->Get<Model::NotificationState>()->ActiveNotification == NotificationType::ClassRankUpgradeSelection ||
        target.Item.Count < 2) {
        // A single item has no amount to choose, and a target that comes while the window is open
        // already carries its amount; both are added as they are.
        return false;
    }
    // The target is dispatched first, so that the window has its stack when it becomes active.
    store->Dispatch(Model::ClassRankUpgradeSelectionNotificationChangedEvent{.TargetItem = target});
    store->Dispatch(
        Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::ClassRankUpgradeSelection});
    return true;
}

void ClassRankUpgradeService::RemoveIgniteSlotByIndex(int index) {
    const auto selection = store->Get<Model::ClassRankUpgradeState>();
    // With three picks, 0 to 2 are valid; other values are ignored. The negative case is tested as
    // well because the index is signed.
    if (index < 0 || index >= static_cast<int>(selection->IgniteItems.size())) {
        return;
    }
    store->Dispatch(Model::ClassRankUpgradeIgniteItemRemovedEvent{.Index = index});
}

void ClassRankUpgradeService::ResetState() {
    store->Dispatch(Model::ClassRankUpgradeResetEvent{});
}

bool ClassRankUpgradeService::ArePicksHeld(const Model::ClassRankUpgradeState& selection) {
    for (const TargetItem& pick : selection.IgniteItems) {
        // A stack is matched by item id and total count, so it may have moved to another slot
        // since it was picked. Five picked with four held fails.
        if (pick.IsStack()) {
            if (Rules::GetItemCount(*playerItems, pick.Item.Id) < pick.Item.Count) {
                return false;
            }
            continue;
        }
        const State::Slot held = Rules::TryGetItem(*playerItems, pick.Reference);
        // The slot may be empty by now or hold another item, so the reference alone proves
        // nothing; the id and the count must match too.
        if (!held || held->Id != pick.Item.Id || held->Count < pick.Item.Count) {
            return false;
        }
    }
    return true;
}

// The items leave the containers only when every pick is still there as it was picked: the experience was counted
// from the picks, and a pick that has gone meanwhile must not be paid for.
void ClassRankUpgradeService::UpgradeClassRank() {
    RefreshDelta();
    if (delta.ExperienceDelta < 1) {
        ShowMessage(messages.NotEnoughResources);
        return;
    }
    // Uses the class stored in the delta, so that the check, the donation and the experience all
    // concern the class the delta was computed for.
    if (Rules::ClassUtils::GetClassRank(*playerClassState, delta.ClassId) >= delta.MaxRank) {
        ShowMessage(messages.MaxRank);
        return;
    }
    const auto selection = store->Get<Model::ClassRankUpgradeState>();
    if (!ArePicksHeld(*selection)) {
        ResetState();
        ShowMessage(messages.NotEnoughResources);
        return;
    }
    // A copy of its own, so that the loops below do not depend on the state in the store while
    // events are sent and items removed.
    const std::vector<TargetItem> picks = selection->IgniteItems;
    State::ItemList spent;
    spent.reserve(picks.size());
    for (const TargetItem& pick : picks) {
        spent.push_back(pick.Item);
    }
    // Sent while the items are still in the containers; the event carries its own list of them.
    group->Send(Model::ClassItemsDonatedEvent::WithValues(delta.ClassId, std::move(spent)));
    for (const TargetItem& pick : picks) {
        if (pick.IsStack()) {
            // Spends by id and count, as ArePicksHeld counted it, whereas a single item is removed
            // from exactly the slot that was picked.
            Rules::SpendItem(*playerItems, *playerItems, pick.Item.Id, pick.Item.Count);
        } else {
            Rules::RemoveByReference(*playerItems, pick.Reference);
        }
    }
    // Clearing the picks leaves delta alone, since it is a member and not part of the store, so
    // the experience below is still the amount computed at the start.
    ResetState();
    store->Dispatch(State::PlayerClassRankExperienceChangedEvent{.ClassId = delta.ClassId,
                                                                 .ExperienceDelta = delta.ExperienceDelta});
}

void ClassRankUpgradeService::ShowMessage(Core::UILocalizationId id) {
    store->Dispatch(
        Model::PopupMessageAddedEvent{.Message = {.Position = Model::MessagePopupPosition::Default,
                                                  .Message = localizationProvider->GetLocalizedString(id)}});
}

} // namespace Orvane::Client::ClassRank
