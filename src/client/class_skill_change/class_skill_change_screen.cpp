/*
 * Lets the player rearrange the skills of the selected class and store the result. Opening the
 * screen copies the stored or preview skills into an edit state in the store; taps on a skill or a
 * slot change only that edit state, and Apply turns the difference from the stored list into
 * events. The root drives a list of the class's skills and a settings panel with three slots, both
 * of which redraw from the same edit state. GetSelectedSkillsChangeEvents is shared by the Apply
 * button's look and its click, so the two agree on whether there is anything to store.
 */
#include "client/class_skill_change/class_skill_change_screen.h"

#include <algorithm>
#include <vector>

#include "battle/render/units/config/unit_visual_registries.h"
#include "battle/render/units/config/visual_registries.h"
#include "client/skills/skill_view.h"
#include "configuration/localization/localization_provider.h"
#include "core/container/static_group.h"
#include "model/class_rank/class_rank_upgrade_state.h"
#include "model/multiclass/multiclass_events.h"
#include "platform/base/collections/list.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "platform/scene/scene_object.h"
#include "rules/classes/class_config_registry.h"
#include "rules/classes/class_utils.h"
#include "rules/client_core/item_visual_registry.h"
#include "state/classes/player_class_state.h"
#include "state/classes/player_class_stats_state.h"
#include "state/inventory/player_inventory_state.h"
#include "ui/images/content_image.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::ClassSkillChange {

namespace {

// Must match slot1 to slot3 of the settings panel; it limits how many places are written for a
// class with nothing stored.
constexpr int SlotCount = 3;

Skills::SkillCurrentState SkillLook(const Battle::SkillVisualRegistry& skills,
                                    const Battle::FractionVisualRegistry& fractions, Core::SkillId skillId,
                                    Core::FractionId fractionId) {
    // TryGet on both sides, so an empty place or a skill without a look needs no special case in
    // the callers.
    return {.SkillVisualConfig = skills.TryGet(skillId), .FractionEntry = fractions.TryGet(fractionId)};
}

// What is stored for the class, else the skills it would show.
std::vector<Core::SkillId> GetSelectedSkills(const State::PlayerClassState& classes,
                                             const Rules::ClassConfigRegistry& registry, Core::ClassId classId) {
    // A stored list is returned as it is, even when it is empty or has fewer than three skills;
    // only a missing entry leads to the preview skills.
    if (const std::vector<Core::SkillId>* stored = classes.ClassToSelectedSkills.Find(classId)) {
        return *stored;
    }
    return Rules::ClassUtils::GetPreviewSkills(classes, classId, registry);
}

Core::SkillId SkillAt(const std::vector<Core::SkillId>& skills, int index) {
    // For the list 5, 7 index 1 gives 7 and index 2 gives the empty id. This lets callers walk
    // three places over a shorter list; the index must not be negative.
    return index < CountOf(skills) ? At(skills, index) : Core::SkillId();
}

// The rank that the skill still waits for, or 0 once the class's rank has opened it.
int LockedUntilRank(const Rules::ClassEntry& entry, int classRank, Core::SkillId skillId) {
    // An empty place has no skill to look up a rank for, and it is never shown as locked.
    if (skillId == Core::SkillId()) {
        return 0;
    }
    const int required = Rules::ClassUtils::GerRequiredClassRank(entry, skillId);
    // A skill that needs rank 4 gives 4 for a class at rank 2, and 0 from rank 4 on. The result
    // serves both as the lock test and as the number for the badge.
    return required > classRank ? required : 0;
}

// The lock over a cell whose skill the class's rank has not reached yet.
template <class CellState>
void ShowRankLock(const Handle<UI::ViewToggler>& root, const Handle<ClassProgress::ClassRankLockUIComponent>& badge,
                  const CellState& cell) {
    // Works for list cells and for slots because both states use the same field names. A renamed
    // field in either state breaks the build here.
    const ClassProgress::ClassRankLockCurrentState look{.ClassId = cell.ClassId,
                                                        .RequiredClassRank = cell.LockedUntilRank,
                                                        .ClassVisualRegistry = cell.ClassVisualRegistry,
                                                        .LeaderboardVisualRegistry = cell.LeaderboardVisualRegistry,
                                                        .RankVisualRegistry = cell.RankVisualRegistry};
    // Root and badge are each optional. When the skill is open only the root is hidden; the badge
    // keeps its last look, which cannot mislead while its root is out of sight.
    if (root) {
        root->SetVisible(look.RequiredClassRank > 0);
    }
    if (badge && look.RequiredClassRank > 0) {
        UI::UpdateComponent(badge, look);
    }
}

// The positions that the edit changed, a place that holds nothing counting as skill 0. A class with nothing stored yet
// gets its three places written in full: the stored event appends past the end of the list, so writing only the
// changed places would store them in the wrong ones.
std::vector<State::PlayerSelectedClassSkillChangedEvent>
GetSelectedSkillsChangeEvents(const State::PlayerClassState& classes, const Rules::ClassConfigRegistry& registry,
                              Core::ClassId classId, const std::vector<Core::SkillId>& edited) {
    std::vector<State::PlayerSelectedClassSkillChangedEvent> events;
    const std::vector<Core::SkillId> stored = GetSelectedSkills(classes, registry, classId);
    // Asked separately, because GetSelectedSkills hides whether its list was stored or is only a
    // preview.
    const bool isStored = classes.ClassToSelectedSkills.Find(classId) != nullptr;
    // Preview skills that were left alone are not a change, so opening the screen does not by
    // itself enable Apply.
    if (!isStored && stored == edited) {
        return events;
    }
    const int placed = std::min(SlotCount, CountOf(edited));
    // A stored list longer than the edited one is walked to its end, so that removed skills are
    // noticed: stored 5, 7, 9 against edited 5, 7 gives one event that puts skill 0 at index 2.
    const int count = isStored ? std::max(CountOf(stored), placed) : placed;
    for (int index = 0; index < count; ++index) {
        const Core::SkillId skill = SkillAt(edited, index);
        // Stored 5, 7, 9 and edited 7, 5, 9 give two events, index 0 with 7 and index 1 with 5;
        // index 2 is skipped. With nothing stored the test is passed over and unchanged places are
        // written too.
        if (isStored && SkillAt(stored, index) == skill) {
            continue;
        }
        events.push_back({.ClassId = classId, .Index = index, .SkillId = skill});
    }
    return events;
}

} // namespace

void ClassSkillChangeSelectionUIComponent::OnCreate() {
    button->OnClick.Subscribe(this, [this] {
        // The skill id is read at the tap, so a cell that has since been given another skill
        // reports the new one.
        if (currentState.OnSkillSelectClick) {
            currentState.OnSkillSelectClick(currentState.SkillId);
        }
    });
}

void ClassSkillChangeSelectionUIComponent::OnStateChanges() {
    const ClassSkillChangeSelectionCurrentState& state = currentState;
    UpdateComponent(skillView, SkillLook(*state.SkillVisualRegistry, *state.FractionVisualRegistry, state.SkillId,
                                         state.FractionId));
    const Battle::SkillVisualEntry* visual = state.SkillVisualRegistry->TryGet(state.SkillId);
    // A skill without a look clears the text; otherwise a reused cell would keep the name of its
    // former skill.
    skillNameText->SetText(visual ? state.LocalizationProvider->GetLocalizedString(visual->NameKeyId) : "");
    ShowRankLock(rankLockRoot, rankLock, state);
}

void ClassSkillChangeSelectionUIComponent::OnRender() {
    // Active means that the skill is in the loadout, selected that it is the one being looked at.
    // The two are independent, so a cell can show both, either or neither.
    activeRoot->SetActive(currentState.IsActive);
    inactiveRoot->SetActive(!currentState.IsActive);
    selectionRoot->SetVisible(currentState.IsSelected);
}

void ClassSkillChangeSelectionsContainerUIComponent::OnStateChanges() {
    const ClassSkillChangeSelectionsContainerCurrentState& state = currentState;
    const Rules::ClassEntry& entry = state.ClassConfigRegistry->Get(state.ClassId);
    // Skills whose rank has not been reached are listed as well; they get a lock and are not
    // filtered out.
    const std::vector<Core::SkillId> skills = Rules::ClassUtils::GetAllSkill(entry);
    const Model::ClassSkillChangeState& edit = *state.ClassSkillChangeState;
    // Has to come before the loop, which uses the same index for skills and views.
    GetOrCreateItemViews(CountOf(skills));
    for (int index = 0; index < CountOf(skills); ++index) {
        const Core::SkillId skill = At(skills, index);
        UpdateComponent(views[index],
                        {.IsActive = std::ranges::find(edit.ActiveSkillIds, skill) != edit.ActiveSkillIds.end(),
                         .IsSelected = skill == edit.SelectedSkillId,
                         .ClassId = state.ClassId,
                         .FractionId = entry.UnitParameters.Fraction,
                         .SkillId = skill,
                         .LockedUntilRank = LockedUntilRank(entry, state.ClassRank, skill),
                         .OnSkillSelectClick = {this, &ClassSkillChangeSelectionsContainerUIComponent::OnSkillClick},
                         .LocalizationProvider = state.LocalizationProvider,
                         .SkillVisualRegistry = state.SkillVisualRegistry,
                         .FractionVisualRegistry = state.FractionVisualRegistry,
                         .ClassVisualRegistry = state.ClassVisualRegistry,
                         .LeaderboardVisualRegistry = state.LeaderboardVisualRegistry,
                         .RankVisualRegistry = state.RankVisualRegistry});
    }
}

// The cells hold this method instead of the outer callback, so the outer one is looked up at each
// tap and may be empty.
void ClassSkillChangeSelectionsContainerUIComponent::OnSkillClick(Core::SkillId skillId) {
    if (currentState.OnSkillSelectClick) {
        currentState.OnSkillSelectClick(skillId);
    }
}

void ClassSkillChangeSlotUIComponent::OnCreate() {
    button->OnClick.Subscribe(this, [this] {
        if (currentState.OnClick) {
            // The slot reports its place, not its skill; the root decides what goes there.
            currentState.OnClick(currentState.SlotIndex);
        }
    });
}

void ClassSkillChangeSlotUIComponent::OnStateChanges() {
    const ClassSkillChangeSlotCurrentState& state = currentState;
    const Model::ClassSkillChangeState& edit = *state.ClassSkillChangeState;
    const Core::SkillId skill = SkillAt(edit.ActiveSkillIds, state.SlotIndex);
    // Two empty ids are equal as well, so an empty place counts as holding the selection when no
    // skill is selected.
    const bool holdsSelected = skill == edit.SelectedSkillId;
    selectedRoot->SetVisible(holdsSelected);
    // Placing a skill where it already lies would change nothing, so that slot takes no tap.
    button->SetInteractable(!holdsSelected);
    UpdateComponent(skillView,
                    SkillLook(*state.SkillVisualRegistry, *state.FractionVisualRegistry, skill, state.FractionId));
    ShowRankLock(rankLockRoot, rankLock, state);
}

void ClassSkillChangeSlotUIComponent::OnRender() {
    // Places count from 0 in the code and from 1 on the screen.
    slotNumberText->SetText(std::to_string(currentState.SlotIndex + 1));
}

void ClassSkillChangeSettingsUIComponent::OnCreate() {
    int index = 0;
    // The order of this list defines the places: slot1 gets 0, slot2 gets 1 and slot3 gets 2.
    // SlotIndex is set only here, and later updates rely on it staying put.
    for (const Handle<ClassSkillChangeSlotUIComponent>& slot : {slot1, slot2, slot3}) {
        auto& state = slot->InitState();
        state.SlotIndex = index++;
        state.OnClick = {this, &ClassSkillChangeSettingsUIComponent::OnSlotClick};
    }
}

void ClassSkillChangeSettingsUIComponent::OnSlotClick(int slotIndex) {
    if (currentState.OnSlotClick) {
        currentState.OnSlotClick(slotIndex);
    }
}

// The selected skill must have a look: its name and description come from there.
void ClassSkillChangeSettingsUIComponent::OnStateChanges() {
    const ClassSkillChangeSettingsCurrentState& state = currentState;
    const Model::ClassSkillChangeState& edit = *state.ClassSkillChangeState;
    const Rules::ClassEntry& entry = state.ClassConfigRegistry->Get(state.ClassId);
    const Core::FractionId fraction = entry.UnitParameters.Fraction;
    UpdateComponent(skillView, SkillLook(*state.SkillVisualRegistry, *state.FractionVisualRegistry,
                                         edit.SelectedSkillId, fraction));
    int index = 0;
    for (const Handle<ClassSkillChangeSlotUIComponent>& slot : {slot1, slot2, slot3}) {
        const auto update = UpdateComponent(slot);
        update->ClassId = state.ClassId;
        update->FractionId = fraction;
        // The index advances with the slots and must follow the order used in OnCreate, or a slot
        // would show the lock of its neighbour's skill. A place past the end of the loadout yields
        // 0 and so no lock.
        update->LockedUntilRank = LockedUntilRank(entry, state.ClassRank, SkillAt(edit.ActiveSkillIds, index++));
        update->ClassVisualRegistry = state.ClassVisualRegistry;
        update->LeaderboardVisualRegistry = state.LeaderboardVisualRegistry;
        update->RankVisualRegistry = state.RankVisualRegistry;
        update->ScreenState = state.ScreenState;
        update->ClassSkillChangeState = state.ClassSkillChangeState;
        update->SkillVisualRegistry = state.SkillVisualRegistry;
        update->FractionVisualRegistry = state.FractionVisualRegistry;
    }
    const Battle::SkillVisualEntry& visual = state.SkillVisualRegistry->Get(edit.SelectedSkillId);
    skillNameText->SetText(state.LocalizationProvider->GetLocalizedString(visual.NameKeyId));
    skillDescriptionText->SetText(state.LocalizationProvider->GetLocalizedString(visual.DescriptionKeyId));
    // Marks the selected skill as part of the edited loadout, whether or not that loadout has been
    // applied.
    activeRoot->SetActive(std::ranges::find(edit.ActiveSkillIds, edit.SelectedSkillId) != edit.ActiveSkillIds.end());
}

void ClassSkillChangeRootUIComponent::OnCreate() {
    skillsSelection->InitState().OnSkillSelectClick = {this, &ClassSkillChangeRootUIComponent::OnSkillSelectionClick};
    slotSettings->InitState().OnSlotClick = {this, &ClassSkillChangeRootUIComponent::OnSlotClick};
    applyButton->OnClick.Subscribe(this, [this] { OnApplyClick(); });
    // Hides the view at creation instead of leaving it to the first OnRender, unless the internal
    // state is active already.
    if (!internalState.IsActive) {
        viewToggler->ForceSetVisible(false);
    }
}

void ClassSkillChangeRootUIComponent::OnStateChanges() {
    // Taken before the internal state is edited below. Read afterwards, it would equal isActive,
    // and the opening could no longer be told from a later update.
    const bool wasActive = internalState.IsActive;
    const bool isActive = currentState.ScreenState->ActiveScreen == Rules::ScreenType::ClassSkillChange;
    if (isActive != wasActive) {
        UpdateInternalState()->IsActive = isActive;
    }
    if (!isActive) {
        return;
    }
    const Core::ClassId classId = currentState.ClassUpgradesState->SelectedClass;
    // With no class selected there is no entry to look up, so the children keep what they last
    // showed.
    if (classId == Core::ClassId()) {
        return;
    }
    // Runs only on the change from closed to open. On each update it would throw away the player's
    // edits, since every edit changes the state that leads back here.
    if (!wasActive) {
        InitViewState(classId);
    }
    // Worked out once and given to both children, so the list and the slots judge locks by the
    // same rank.
    const int classRank = Rules::ClassUtils::GetClassRank(*currentState.PlayerClassState, classId);
    {
        const auto update = UpdateComponent(skillsSelection);
        update->ClassId = classId;
        update->ClassRank = classRank;
        update->ClassVisualRegistry = classVisualRegistry;
        update->LeaderboardVisualRegistry = leaderboardVisualRegistry;
        update->RankVisualRegistry = rankVisualRegistry;
        update->ScreenState = currentState.ScreenState;
        update->ClassSkillChangeState = currentState.ClassSkillChangeState;
        update->ClassConfigRegistry = classConfigRegistry;
        update->LocalizationProvider = localizationProvider;
        update->SkillVisualRegistry = skillVisualRegistry;
        update->FractionVisualRegistry = fractionVisualRegistry;
    }
    {
        const auto update = UpdateComponent(slotSettings);
        update->ClassId = classId;
        update->ClassRank = classRank;
        update->ClassVisualRegistry = classVisualRegistry;
        update->LeaderboardVisualRegistry = leaderboardVisualRegistry;
        update->RankVisualRegistry = rankVisualRegistry;
        update->ScreenState = currentState.ScreenState;
        update->ClassSkillChangeState = currentState.ClassSkillChangeState;
        update->LocalizationProvider = localizationProvider;
        update->ClassConfigRegistry = classConfigRegistry;
        update->SkillVisualRegistry = skillVisualRegistry;
        update->FractionVisualRegistry = fractionVisualRegistry;
    }
    const Rules::ClassEntry& entry = classConfigRegistry->Get(classId);
    const Rules::ItemCategoryVisualEntry* category = itemCategoryVisualRegistry->TryGet(entry.WeaponCategory);
    // A weapon category without a look hides the whole block, so its old text and icon are not
    // seen.
    weaponCategoryRoot->SetActive(category != nullptr);
    if (category) {
        weaponCategoryText->SetText(localizationProvider->GetLocalizedString(category->NameKeyId));
        weaponCategoryIcon->SetReference(category->Icon);
    }
}

void ClassSkillChangeRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
    // The button needs no upkeep while the screen is closed, and the comparison below is spared.
    if (!internalState.IsActive) {
        return;
    }
    const Core::ClassId classId = currentState.ClassUpgradesState->SelectedClass;
    // Enabled only if the click would store something. Moving a skill and then moving it back
    // turns the button off again, because the lists are compared and not the taps counted.
    applyButton->SetInteractable(classId != Core::ClassId() &&
                                 !GetSelectedSkillsChangeEvents(*currentState.PlayerClassState, *classConfigRegistry,
                                                                classId,
                                                                currentState.ClassSkillChangeState->ActiveSkillIds)
                                      .empty());
}

// Each opening starts from what is stored, so that changes left unapplied are dropped.
void ClassSkillChangeRootUIComponent::InitViewState(Core::ClassId classId) {
    std::vector<Core::SkillId> selected =
        GetSelectedSkills(*currentState.PlayerClassState, *classConfigRegistry, classId);
    // Read before the list is moved into the event. An empty list gives the empty id, so nothing
    // is selected then.
    const Core::SkillId first = SkillAt(selected, 0);
    store->Dispatch(Model::ClassSkillChangeActiveSkillsChangedEvent{.ActiveSkillIds = std::move(selected)});
    OnSkillSelectionClick(first);
}

void ClassSkillChangeRootUIComponent::OnSkillSelectionClick(Core::SkillId skillId) {
    store->Dispatch(Model::ClassSkillChangeSelectionChangedEvent{.SkillId = skillId});
}

// The selected skill goes to the place; one that is in the loadout already swaps places with the skill that was there.
void ClassSkillChangeRootUIComponent::OnSlotClick(int slotIndex) {
    // Taps work from the store's present edit state, not from the snapshot of the last update. The
    // loadout below is a copy, and the changed copy is dispatched as a whole.
    const Model::ClassSkillChangeState& edit = *store->Get<Model::ClassSkillChangeState>();
    const Core::SkillId skill = edit.SelectedSkillId;
    std::vector<Core::SkillId> loadout = edit.ActiveSkillIds;
    // A negative index means that the skill is not in the loadout yet.
    const int index = IndexOf(loadout, skill);
    if (index == slotIndex) {
        return;
    }
    // A class whose ranks have not filled every place yet has empty ones at the end.
    if (CountOf(loadout) <= slotIndex) {
        // The new places hold empty ids: 5, 7 and a tap on slot index 2 give 5, 7, 0. This must
        // come before the swap, which reads the place at slotIndex.
        loadout.resize(static_cast<std::size_t>(slotIndex) + 1);
    }
    // With 5, 7, 9 and skill 9 selected, a tap on index 0 first moves 5 to index 2 and then writes
    // 9, giving 9, 7, 5. The occupant has to move first, or it would be overwritten. A skill from
    // outside, say 4 put at index 1, gives 5, 4, 9 and drops 7.
    if (index >= 0) {
        At(loadout, index) = At(loadout, slotIndex);
    }
    At(loadout, slotIndex) = skill;
    store->Dispatch(Model::ClassSkillChangeActiveSkillsChangedEvent{.ActiveSkillIds = std::move(loadout)});
}

void ClassSkillChangeRootUIComponent::OnApplyClick() {
    const Core::ClassId classId = store->Get<Model::ClassUpgradesState>()->SelectedClass;
    if (classId == Core::ClassId()) {
        return;
    }
    // Compared afresh with the store's present state, so the click does not depend on how the
    // button was last drawn.
    const std::vector<State::PlayerSelectedClassSkillChangedEvent> events =
        GetSelectedSkillsChangeEvents(*store->Get<State::PlayerClassState>(), *classConfigRegistry, classId,
                                      store->Get<Model::ClassSkillChangeState>()->ActiveSkillIds);
    // Besides sparing an empty dispatch, this guards front() below, which needs at least one
    // event.
    if (events.empty()) {
        return;
    }
    store->Dispatch(events);
    // Sent once for the whole change and after the dispatch. The events share one class id, so the
    // first stands for them all.
    Send<StaticGroup>(Model::MulticlassSelectedSkillChangedEvent::WithValue(events.front().ClassId));
}

} // namespace Orvane::Client::ClassSkillChange

// Stands outside the namespace, so the type is named in full.
ORVANE_DESCRIBE_HERE(Orvane::Client::ClassSkillChange::ClassSkillChangeRootUIComponent)
