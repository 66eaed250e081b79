/*
 * Drives the class change screen: it decides which classes are visible, sorts them, filters them
 * by the chosen fraction and role, and feeds the tabs, the role list, the class cards and the
 * multiclass card. Clicks do not change the list directly; they dispatch events to the store, and
 * the changed state comes back through the state handler. There the sorted view is rebuilt first,
 * when the player's classes have a new revision, and the filtered list is derived from it second.
 * The comparer must be given the player's class state before each sort.
 */
#include "client/class_change/class_change_screen.h"

#include <algorithm>

#include "battle/render/hud/config/hud_visual_registries.h"
#include "battle/render/hud/lookup/location/location_states.h"
#include "battle/render/units/config/unit_visual_registries.h"
#include "battle/render/units/config/visual_registries.h"
#include "client/common/tabs.h"
#include "client/notifiers/notifiers.h"
#include "client/skills/skill_previews.h"
#include "configuration/core/item_registry.h"
#include "configuration/localization/localization_provider.h"
#include "model/class_selection/class_upgrades_state.h"
#include "model/reputation/restrictions_provider_interface.h"
#include "model/screens/notification_state.h"
#include "model/user/user_storage.h"
#include "platform/base/collections/list.h"
#include "platform/base/collections/sort.h"
#include "platform/canvas/rect_transform.h"
#include "rules/class_rank/class_rank_experience_service.h"
#include "rules/class_rank/experience_modifier_registries.h"
#include "rules/classes/class_config_registry.h"
#include "rules/classes/class_experience_registries.h"
#include "rules/classes/class_quests_restriction_registry.h"
#include "rules/classes/class_utils.h"
#include "rules/client_core/multiclass_registries.h"
#include "rules/containers/player_items_interface.h"
#include "rules/quests/quest_registry.h"
#include "rules/quests/quest_visual_registry.h"
#include "rules/ranks/rank_visual_registry.h"
#include "rules/stats/stat_level_up_registry.h"
#include "rules/stats/stat_registry.h"
#include "state/classes/player_class_progress_state.h"
#include "state/classes/player_class_state.h"
#include "state/classes/player_class_stats_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/notifiers/active_notifiers_state.h"
#include "state/player/player_state.h"
#include "state/quests/quests_state.h"
#include "ui/drop_down/drop_down_ui_component.h"
#include "ui/notifications/info_tooltip_state.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::ClassChange {

using Rules::ScreenType;

namespace {

// Gives -1 for a value that is not in the list, and callers rely on that number. With the higher
// position first, as in the comparer, an unlisted value ends up last; with the lower position
// first, as for the tabs and the role list, it ends up first.
template <class T>
int PositionIn(const std::vector<T>& order, T value) {
    const auto found = std::ranges::find(order, value);
    return found == order.end() ? -1 : static_cast<int>(found - order.begin());
}

// Negative when x comes first: true before false.
int TrueFirst(bool x, bool y) {
    // With x true and y false this is 0 - 1 = -1, so x leads. Equal flags give 0, which lets the
    // caller go on to its next criterion.
    return static_cast<int>(y) - static_cast<int>(x);
}

// Negative when x comes first: the higher first.
int HigherFirst(int x, int y) {
    // Compares instead of subtracting, so that no pair of values can overflow. For 7 and 4 the
    // result is -1 and 7 leads.
    return x > y ? -1 : (x < y ? 1 : 0);
}

Ref<UI::InfoTooltipTarget> TargetOf(const Canvas::RectTransform& rect) {
    return UI::InfoTooltipTarget::Beside(rect);
}

} // namespace

// The two order lists are taken by value, so later edits to the screen's own lists do not reach a
// comparer that already exists. The player's class state is not among the arguments and has to be
// supplied before the first comparison.
ClassesComparer::ClassesComparer(std::vector<Core::FractionId> fractionIdsOrder, std::vector<Core::RoleId> roleIdsOrder,
                                 Ref<Model::IReputationRestrictionsProvider> reputation,
                                 Ref<Rules::ClassQuestsRestrictionRegistry> questRestrictions,
                                 Ref<Battle::ClassVisualRegistry> classVisuals,
                                 Ref<Configuration::ILocalizationProvider> localization)
    : fractionIdsOrder(std::move(fractionIdsOrder)),
      roleIdsOrder(std::move(roleIdsOrder)),
      reputation(std::move(reputation)),
      questRestrictions(std::move(questRestrictions)),
      classVisuals(std::move(classVisuals)),
      localization(std::move(localization)) {}

// Goes through the criteria from strongest to weakest and returns at the first that differs, so
// moving a block changes the order on screen. A negative result puts x first.
int ClassesComparer::Compare(Core::ClassId x, const Rules::ClassEntry& xEntry, Core::ClassId y,
                             const Rules::ClassEntry& yEntry) const {
    if (x == y) {
        return 0;
    }
    // Dereferenced without a check: the player's state must have been set on the comparer
    // beforehand.
    const State::PlayerClassState& classes = *playerClassState;
    const Battle::ClassVisualEntry& xVisual = classVisuals->Get(x);
    const Battle::ClassVisualEntry& yVisual = classVisuals->Get(y);
    const bool xOpened = Rules::ClassUtils::IsClassOpened(classes, x);
    const bool yOpened = Rules::ClassUtils::IsClassOpened(classes, y);
    // Being new counts only while the class is still closed. Such a class leads even the player's
    // current one, and once opened it falls back to the criteria below.
    if (const int order = TrueFirst(xVisual.IsNew && !xOpened, yVisual.IsNew && !yOpened)) {
        return order;
    }
    if (const int order = TrueFirst(x == classes.CurrentClassId, y == classes.CurrentClassId)) {
        return order;
    }
    if (const int order = TrueFirst(xOpened, yOpened)) {
        return order;
    }
    // Level outweighs rank. A class at level 12 and rank 3 comes before one at level 10 and rank
    // 9, because rank is looked at only when the levels are equal.
    if (const int order =
            HigherFirst(Rules::ClassUtils::GetClassLevel(classes, x), Rules::ClassUtils::GetClassLevel(classes, y))) {
        return order;
    }
    if (const int order =
            HigherFirst(Rules::ClassUtils::GetClassRank(classes, x), Rules::ClassUtils::GetClassRank(classes, y))) {
        return order;
    }
    const auto xReputation = reputation->TryGetRestriction(x);
    const auto yReputation = reputation->TryGetRestriction(y);
    // When just one of the two has a restriction, the first test inside returns. Past it both are
    // present, which is what makes reading both levels valid, so the two tests must stay in this
    // order.
    if (xReputation || yReputation) {
        if (const int order = TrueFirst(xReputation.has_value(), yReputation.has_value())) {
            return order;
        }
        // The class that asks for the higher reputation level comes first.
        if (const int order = HigherFirst(xReputation->ReputationLevel, yReputation->ReputationLevel)) {
            return order;
        }
    }
    // Only the presence of a quest restriction counts here, not how far the player has got with
    // it.
    if (const int order = TrueFirst(questRestrictions->TryGet(x) != nullptr, questRestrictions->TryGet(y) != nullptr)) {
        return order;
    }
    if (const int order = CompareFractions(xEntry.UnitParameters.Fraction, yEntry.UnitParameters.Fraction)) {
        return order;
    }
    if (const int order = CompareRoles(xEntry.UnitParameters.Role, yEntry.UnitParameters.Role)) {
        return order;
    }
    // The last resort is the displayed name, so the order of otherwise equal classes can change
    // with the language. Two classes with the same name compare as equal, and the stable sort then
    // keeps them in registry order.
    return localization->GetLocalizedString(xVisual.NameKeyId)
        .compare(localization->GetLocalizedString(yVisual.NameKeyId));
}

// The later in the order comes first; one that is not in it comes last.
int ClassesComparer::CompareFractions(Core::FractionId x, Core::FractionId y) const {
    // With the order A, B the positions are 0 and 1 and an unlisted fraction has -1, so the result
    // is B, A, unlisted.
    return HigherFirst(PositionIn(fractionIdsOrder, x), PositionIn(fractionIdsOrder, y));
}

// The same rule as for fractions: the later in the order leads and an unlisted role comes last.
int ClassesComparer::CompareRoles(Core::RoleId x, Core::RoleId y) const {
    return HigherFirst(PositionIn(roleIdsOrder, x), PositionIn(roleIdsOrder, y));
}

void ClassChangeRootUIComponent::OnDefined() {
    // The comparer is created once and kept if this runs again, whereas the context below is made
    // anew each time.
    if (!classesComparer) {
        classesComparer.emplace(fractionsOrder, rolesOrder, reputationRestrictionsProvider,
                                classQuestsRestrictionRegistry, classVisualRegistry, localizationProvider);
    }
    auto shared = MakeRef<ClassCardContext>();
    shared->LocalizationProvider = localizationProvider;
    shared->ReputationRestrictionsProvider = reputationRestrictionsProvider;
    shared->NotifiersProvider = activeNotifiersProvider;
    shared->UserIdProvider = userIdProvider;
    shared->PlayerItems = playerItems;
    shared->ClassRankExperienceService = classRankExperienceService;
    // Takes the address of the registry's own entry, so the context borrows it and the registry
    // must keep it in place.
    shared->ClassUpgradeModifierEntry = &classUpgradeModifiersPresetRegistry->GetSingleton();
    shared->ClassConfigRegistry = classConfigRegistry;
    shared->ClassVisualRegistry = classVisualRegistry;
    shared->ItemRegistry = itemRegistry;
    shared->SkillVisualRegistry = skillVisualRegistry;
    shared->FractionVisualRegistry = fractionVisualRegistry;
    shared->TalentVisualRegistry = talentVisualRegistry;
    shared->ClassQuestsRestrictionRegistry = classQuestsRestrictionRegistry;
    shared->ClassUpgradeExperienceRegistry = classUpgradeExperienceRegistry;
    shared->ReputationRestrictionVisualRegistry = reputationRestrictionVisualRegistry;
    shared->QuestRegistry = questRegistry;
    shared->QuestVisualRegistry = questVisualRegistry;
    shared->StatRegistry = statRegistry;
    shared->StatLevelUpRegistry = statLevelUpRegistry;
    shared->LeaderboardVisualRegistry = leaderboardVisualRegistry;
    shared->RankVisualRegistry = rankVisualRegistry;
    shared->MulticlassRegistry = multiclassRegistry;
    shared->MulticlassVisualRegistry = multiclassVisualRegistry;
    // Stored only after it has been filled, so no card is handed a context with gaps from a
    // half-finished setup.
    context = std::move(shared);
    rolesDropDown->InitState().ScreenInput = screenInput;
}

void ClassChangeRootUIComponent::OnCreate() {
    {
        auto& tabs = tabsContainer->InitState();
        tabs.OnTabClick = {this, &ClassChangeRootUIComponent::OnTabClick};
        tabs.CurrentSection = classChangeScreenId;
    }
    {
        // The handlers are bound here once. The per-change update of the list further down passes
        // data only and does not name them.
        auto& cards = classesContainerUIComponent->InitState();
        cards.OnClassClick = {this, &ClassChangeRootUIComponent::OnClassClick};
        cards.OnSkillClick = {this, &ClassChangeRootUIComponent::OnSkillClick};
        cards.OnTalentClick = {this, &ClassChangeRootUIComponent::OnTalentClick};
    }
    rolesDropDown->InitState().OnClick = {this, &ClassChangeRootUIComponent::OnRoleClick};
    {
        auto& multiclass = multiclassPreview->InitState();
        multiclass.OnClick = {this, &ClassChangeRootUIComponent::OpenMulticlass};
        multiclass.OnSkillClick = {this, &ClassChangeRootUIComponent::OnSkillClick};
        multiclass.OnTalentClick = {this, &ClassChangeRootUIComponent::OnTalentClick};
    }
    // Reads the margin as laid out in the scene, before rendering can overwrite it. An offset of
    // -320 is remembered as 320 and negated again when it is applied.
    scrollRightMarginBesideCard = -scroll->OffsetMax().x;
    // This flag is what forces the first build. The revision alone would not do, since a state
    // whose revision is 0 would look as if it had been built already.
    isViewBuilt = false;
    internalState.PlayerClassStateRevision = 0;
    if (!internalState.IsActive) {
        viewToggler->ForceSetVisible(false);
    }
}

void ClassChangeRootUIComponent::OnStateChanges() {
    const bool isWanted = currentState.ScreenState->ActiveScreen == ScreenType::ClassChange;
    // While another screen is active nothing below is refreshed. The work is caught up when this
    // screen becomes the wanted one, because the view still remembers the revision it was built
    // from.
    if (isWanted) {
        // The rebuild stands on the left so that it runs even when the screen is just opening; the
        // other way round, the short circuit would skip it and the list would be filtered from old
        // data. Opening counts as a reason to filter again although no selection changed.
        const bool force = TryUpdateViewData() || !internalState.IsActive;
        const bool moved = TryUpdateSelectedClasses(force);
        const Model::ClassChangeState& selection = *currentState.ClassChangeState;
        UpdateComponent(classesContainerUIComponent, {.ClassIds = internalState.SelectedClasses,
                                                      .SelectedClassId = selection.SelectedClass,
                                                      .FocusOnSelection = moved,
                                                      .PlayerClassStatsState = currentState.PlayerClassStatsState,
                                                      .PlayerState = currentState.PlayerState,
                                                      .PlayerClassState = currentState.PlayerClassState,
                                                      .PlayerClassProgressState = currentState.PlayerClassProgressState,
                                                      .NotifiersState = currentState.NotifiersState,
                                                      .QuestsState = currentState.QuestsState,
                                                      .ClassUpgradesState = currentState.ClassUpgradesState,
                                                      .PlayerInventoryState = currentState.PlayerInventoryState,
                                                      .LeaderboardsState = currentState.LeaderboardsState,
                                                      .Context = context});
        {
            const auto edit = UpdateComponent(tabsContainer);
            edit->FractionIds = fractionIds;
            edit->FractionToSuitableIds = fractionToSuitableIds;
            edit->SelectedFractionId = selection.SelectedFraction;
            edit->ScreenState = currentState.ScreenState;
            edit->NotifiersState = currentState.NotifiersState;
            edit->NotifiersProvider = Handle<Notifiers::ActiveNotifiersProvider>(activeNotifiersProvider);
            edit->FractionVisualRegistry = fractionVisualRegistry;
        }
        {
            const auto edit = UpdateComponent(rolesDropDown);
            edit->DropDownElements = roleNames;
            edit->SelectedIndex = internalState.SelectedRoleIndex;
        }
        {
            const auto edit = UpdateComponent(multiclassPreview);
            edit->MulticlassPreviewResult = multiclassService->GetPreviewResult();
            edit->QuestsState = currentState.QuestsState;
            edit->PlayerState = currentState.PlayerState;
            edit->Context = context;
        }
        const bool isMulticlassShown = multiclassService->GetPreviewResult().Type != Rules::MulticlassPreviewType::None;
        // The internal state is opened for writing only when the value differs, so an unchanged
        // multiclass causes no update.
        if (internalState.IsMulticlassShown != isMulticlassShown) {
            UpdateInternalState()->IsMulticlassShown = isMulticlassShown;
        }
    }
    // Comes after the block above, which still needs the old value to notice that the screen is
    // opening. Registration as a back target also follows only real changes, once on opening and
    // once on closing.
    if (internalState.IsActive != isWanted) {
        UpdateInternalState()->IsActive = isWanted;
        Model::BackTraceTargetExtension::SetBackTraceTargetActive(this, isWanted, *store);
    }
}

void ClassChangeRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
    // Beside the multiclass card the list gets back the margin it had in the scene; without the
    // card it uses the separate setting.
    const float right = internalState.IsMulticlassShown ? scrollRightMarginBesideCard : scrollRightMarginAlone;
    // Only the right edge is moved, and only when it differs, so the layout is not touched on each
    // render.
    if (scroll->OffsetMax().x != -right) {
        scroll->SetOffsets(scroll->OffsetMin(), {-right, scroll->OffsetMax().y});
    }
}

bool ClassChangeRootUIComponent::IsVisibleClass(Core::ClassId classId, const Rules::ClassEntry& entry) const {
    // Being disabled outweighs everything else: such a class is hidden even if the player has
    // already opened it.
    if (entry.IsDisabled) {
        return false;
    }
    // A class found in the pair registry stays hidden until the player has opened it, whereas
    // other closed classes are listed.
    if (classMulticlassPairRegistry->TryGet(classId)) {
        return Rules::ClassUtils::IsClassOpened(*currentState.PlayerClassState, classId);
    }
    return true;
}

// True if the class is open or has at least one stated way to open, by reputation or by quests. It
// does not ask whether those conditions are met, so a closed class with unfinished quests still
// counts.
bool ClassChangeRootUIComponent::IsClassOpenable(Core::ClassId classId) const {
    return Rules::ClassUtils::IsClassOpened(*currentState.PlayerClassState, classId) ||
           reputationRestrictionsProvider->TryGetRestriction(classId).has_value() ||
           classQuestsRestrictionRegistry->TryGet(classId) != nullptr;
}

// Rebuilt only when the player's classes moved on since the last build; the maps start afresh each time.
bool ClassChangeRootUIComponent::TryUpdateViewData() {
    const Snapshot<State::PlayerClassState>& classes = currentState.PlayerClassState;
    if (isViewBuilt && classes.Revision == internalState.PlayerClassStateRevision) {
        return false;
    }
    // Holds pointers to the registry's entries to avoid copying them. They are used only within
    // this call.
    std::vector<std::pair<Core::ClassId, const Rules::ClassEntry*>> visible;
    for (const auto& [classId, entry] : *classConfigRegistry) {
        if (IsVisibleClass(classId, entry)) {
            visible.emplace_back(classId, &entry);
        }
    }
    // Must come before the sort, since the comparison reads the player's classes through the
    // comparer.
    classesComparer->Init(*classes);
    StableSort(visible, [this](const auto& x, const auto& y) {
        return classesComparer->Compare(x.first, *x.second, y.first, *y.second) < 0;
    });
    fractionToClassesMap.Clear();
    roleToClassesMap.Clear();
    classIds.clear();
    // The classes are visited in sorted order, so the list of each fraction and each role comes
    // out sorted as well.
    for (const auto& [classId, entry] : visible) {
        fractionToClassesMap[entry->UnitParameters.Fraction].push_back(classId);
        roleToClassesMap[entry->UnitParameters.Role].push_back(classId);
        classIds.push_back(classId);
    }
    // Taken from the map's keys, so a role appears only if at least one visible class has it.
    roleIds.clear();
    for (const auto& [role, list] : roleToClassesMap) {
        roleIds.push_back(role);
    }
    StableSort(roleIds, [this](Core::RoleId x, Core::RoleId y) {
        return PositionIn(rolesOrder, x) < PositionIn(rolesOrder, y);
    });
    // The default entry, which stands for no role filter, comes first. Each name therefore sits
    // one place after its role: the role at position 2 has its name at position 3, and the click
    // handler subtracts that one again.
    std::vector<UI::DropDownElement> names{{.Value = localizationProvider->GetLocalizedString(defaultRoleId)}};
    for (const Core::RoleId role : roleIds) {
        names.push_back({.Value = localizationProvider->GetLocalizedString(roleVisualRegistry->Get(role).NameKeyId)});
    }
    roleNames = UI::SharedList<UI::DropDownElement>(std::move(names));
    std::vector<Core::FractionId> fractions;
    // A new map is made for each build rather than changing the one already handed to the tabs,
    // which may still hold it.
    auto suitable = std::make_shared<std::unordered_map<Core::FractionId, OrderedSet<std::int64_t>>>();
    for (const auto& [fraction, list] : fractionToClassesMap) {
        fractions.push_back(fraction);
        OrderedSet<std::int64_t>& ids = (*suitable)[fraction];
        for (const Core::ClassId classId : list) {
            ids.Add(classId.Value);
        }
    }
    StableSort(fractions, [this](Core::FractionId x, Core::FractionId y) {
        return PositionIn(fractionsOrder, x) < PositionIn(fractionsOrder, y);
    });
    fractionIds = UI::SharedList<Core::FractionId>(std::move(fractions));
    fractionToSuitableIds = std::move(suitable);
    // Recorded once everything has been built, so the remembered revision matches the lists above.
    internalState.PlayerClassStateRevision = classes.Revision;
    isViewBuilt = true;
    return true;
}

// Returns whether the list was computed again, which the caller passes on as the request to focus
// the selection. Without force and with the same fraction and role it leaves the list alone.
bool ClassChangeRootUIComponent::TryUpdateSelectedClasses(bool forceUpdate) {
    const Model::ClassChangeState& selection = *currentState.ClassChangeState;
    bool isFractionChanged = false;
    // The fraction is recorded before the role is tested, so when both change at once both are
    // remembered and the list is filtered once.
    if (internalState.SelectedFractionId != selection.SelectedFraction) {
        internalState.SelectedFractionId = selection.SelectedFraction;
        isFractionChanged = true;
    }
    if (internalState.SelectedRoleId != selection.SelectedRole) {
        internalState.SelectedRoleId = selection.SelectedRole;
    } else if (!forceUpdate && !isFractionChanged) {
        return false;
    }
    // Starts from a copy of the full sorted list and only removes entries, so the order survives
    // the filtering.
    std::vector<Core::ClassId> shown = classIds;
    const auto keepOnly = [&shown](const std::vector<Core::ClassId>& allowed) {
        std::erase_if(shown, [&allowed](Core::ClassId id) { return std::ranges::find(allowed, id) == allowed.end(); });
    };
    // Both filters apply together. From 7, 1, 4, 9 with the fraction's list 1, 4, 7 and the role's
    // list 4, 7, 9, the first step leaves 7, 1, 4 and the second 7, 4. A selection for which the
    // map has no list skips its step.
    if (internalState.SelectedFractionId != Core::FractionId() || internalState.SelectedRoleId != Core::RoleId()) {
        if (const auto* list = fractionToClassesMap.Find(internalState.SelectedFractionId)) {
            keepOnly(*list);
        }
        if (const auto* list = roleToClassesMap.Find(internalState.SelectedRoleId)) {
            keepOnly(*list);
        }
    }
    internalState.SelectedClasses.SetData(std::move(shown));
    return true;
}

// Only reports the choice. The list follows when the changed selection arrives with the next state
// update.
void ClassChangeRootUIComponent::OnTabClick(Core::FractionId fraction) {
    store->Dispatch(Model::ClassChangeSelectedFractionChangedEvent{.FractionId = fraction});
}

void ClassChangeRootUIComponent::OnRoleClick(int index) {
    // Index 0 is the default entry and gives the empty role; index 3 gives the role at position 2.
    // This holds only while names and roles come from the same build.
    const Core::RoleId role = index == 0 ? Core::RoleId() : At(roleIds, index - 1);
    // The index is kept by the screen itself because the store knows the role, not its place in
    // the drop-down.
    UpdateInternalState()->SelectedRoleIndex = index;
    store->Dispatch(Model::ClassChangeSelectedRoleChangedEvent{.RoleId = role});
}

// A class that is neither open nor opens by anything has no details to show.
void ClassChangeRootUIComponent::OnClassClick(Core::ClassId classId) {
    if (!IsClassOpenable(classId)) {
        return;
    }
    // The selected class and the request to show its details go out in one dispatch, with the
    // class first, so that the details have their class.
    store->Dispatch(
        Model::ClassChangeSelectedClassChangedEvent{.ClassId = classId},
        Model::ActiveNotificationChangedEvent{.ActiveNotification = Rules::NotificationType::ClassChangeDetails});
}

// The multiclass card shows empty places for the skills that its classes bring, which have no tooltip.
void ClassChangeRootUIComponent::OnSkillClick(Core::ClassId classId, Skills::SkillPreviewUIComponent& preview) {
    if (preview.SkillId() == Core::SkillId()) {
        return;
    }
    const Rules::ClassEntry* entry = classConfigRegistry->TryGet(classId);
    // An id that is not in the registry does not stop the tooltip; it is then built with the
    // default fraction.
    const Core::FractionId fraction = entry ? entry->UnitParameters.Fraction : Core::FractionId();
    // The tooltip is placed beside this rectangle, so without one there is nowhere to show it and
    // nothing is sent.
    if (!preview.RootRect()) {
        return;
    }
    store->Dispatch(UI::InfoTooltipDataChangedEvent(
        TargetOf(*preview.RootRect()), MakeRef<UI::SkillTooltipData>(preview.SkillId(), fraction, classId)));
}

void ClassChangeRootUIComponent::OnTalentClick(Canvas::RectTransform& rect, Core::ClassTalentId talent,
                                               Core::ClassId classId) {
    // An empty talent place has no tooltip, the same rule as for skills.
    if (talent == Core::ClassTalentId()) {
        return;
    }
    store->Dispatch(UI::InfoTooltipDataChangedEvent(TargetOf(rect), MakeRef<UI::TalentTooltipData>(talent, classId)));
}

void ClassChangeRootUIComponent::OpenMulticlass() {
    store->Dispatch(
        Model::ActiveNotificationChangedEvent{.ActiveNotification = Rules::NotificationType::MulticlassDetails});
}

void ClassChangeRootUIComponent::Back() {
    // Leaves the screen first and clears the selection second.
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::None});
    ResetData();
}

void ClassChangeRootUIComponent::ResetData() {
    // The index and the stored role have to be reset together. Otherwise the drop-down would still
    // name a role after the reset event has cleared the selection.
    UpdateInternalState()->SelectedRoleIndex = 0;
    store->Dispatch(Model::ClassChangeStateResetEvent{});
}

} // namespace Orvane::Client::ClassChange

// Stands outside the namespace, hence the full name.
ORVANE_DESCRIBE_HERE(Orvane::Client::ClassChange::ClassChangeRootUIComponent)
