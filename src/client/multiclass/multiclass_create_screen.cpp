/*
 * Runs the screen on which two classes are picked for a multiclass. The root component follows the
 * store: when the screen is active it builds lookup maps once, validates the classes, filters and
 * sorts them, and hands the result to the class list, the description, the fraction tabs and the
 * role drop-down. Children send clicks back through callbacks set in OnCreate, and the handlers
 * answer with store events, so a pick or a filter takes effect on the next state pass. The picks
 * themselves live in MulticlassCreateState, which is reset on leaving.
 */
#include "client/multiclass/multiclass_create_screen.h"

#include "battle/render/hud/config/hud_visual_registries.h"
#include "battle/render/hud/unit_ui/unit_class_widgets.h"
#include "battle/render/units/config/visual_registries.h"
#include "client/class_progress/class_talents.h"
#include "client/common/tabs.h"
#include "client/multiclass/client_multiclass_service.h"
#include "client/notifiers/notifiers.h"
#include "client/skills/skill_previews.h"
#include "client/tooltips/client_info_tooltips.h"
#include "configuration/localization/localization_provider.h"
#include "model/multiclass/multiclass_create_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "platform/animation/timeline_player.h"
#include "platform/base/collections/sort.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/graphic_effect.h"
#include "platform/canvas/text.h"
#include "rules/classes/class_config_registry.h"
#include "rules/classes/class_utils.h"
#include "state/classes/player_class_state.h"
#include "state/notifiers/active_notifiers_state.h"
#include "state/player/player_state.h"
#include "ui/drop_down/drop_down_ui_component.h"
#include "ui/images/content_image.h"
#include "ui/images/portraits.h"
#include "ui/input/screen_input.h"
#include "ui/notifications/info_tooltip_state.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Multiclass {

using Rules::MulticlassCombineResultType;
using Rules::MulticlassCreateTargetValidationType;
using Rules::ScreenType;

namespace {

// A key that the order does not name comes first; keys that tie keep the order in which they were met.
template <class Key>
std::vector<Key> OrderedBy(std::vector<Key> keys, const std::vector<Key>& order) {
    // With the order 7, 4 and the keys 4, 9, 7 the positions are 1, -1 and 0, so the result is 9,
    // 7, 4.
    StableSortBy(keys, [&](const Key& key) { return IndexOf(order, key); });
    return keys;
}

} // namespace

// The handlers look up the class id when clicked. The list reuses its card views by position, so a
// card may show another class after a filter change, and a captured id would then be out of date.
void MulticlassCreateSelectionClassUIComponent::OnCreate() {
    button->OnClick.Subscribe(this, [this] { currentState.OnClassClick(currentState.ClassId); });
    skillPreviews->InitState().OnSkillClick = {this, [this](Skills::SkillPreviewUIComponent& preview) {
                                                   currentState.OnSkillClick(currentState.ClassId, preview);
                                               }};
    talentsContainer->InitState().OnClick = {this, [this](Canvas::RectTransform& rect, Core::ClassTalentId talent) {
                                                 currentState.OnTalentClick(rect, talent);
                                             }};
}

void MulticlassCreateSelectionClassUIComponent::OnStateChanges() {
    if (!currentState.Registries) {
        return;
    }
    const MulticlassScreenRegistries& registries = *currentState.Registries;
    UpdateComponent(classPreview, {.ClassId = currentState.ClassId,
                                   .ClassRank = currentState.Rank,
                                   .ClassLevel = currentState.Level,
                                   .ClassVisualRegistry = registries.ClassVisuals,
                                   .LeaderboardVisualRegistry = registries.LeaderboardVisuals,
                                   .RankVisualRegistry = registries.RankVisuals});
    // Get is used without a null test, so a card must be given a class that both the class
    // registry and the visual registry know. The ids come from the pair registry through the
    // root's maps.
    const Rules::ClassEntry& entry = registries.Classes->Get(currentState.ClassId);
    const Battle::ClassVisualEntry& visual = registries.ClassVisuals->Get(currentState.ClassId);
    UI::EquatableList<Core::SkillId> skills;
    // The class id serves as the revision, as the skills follow from the class alone. Rank or
    // level changes therefore leave the skill list as it was.
    skills.SetData(Rules::ClassUtils::GetAllSkill(entry), currentState.ClassId.Value);
    {
        const auto edit = UpdateComponent(skillPreviews);
        edit->SkillIds = std::move(skills);
        edit->FractionId = entry.UnitParameters.Fraction;
        edit->LocalizationProvider = registries.Texts;
        edit->SkillVisualRegistry = registries.SkillVisuals;
        edit->FractionVisualRegistry = registries.FractionVisuals;
    }
    UI::EquatableList<Core::ClassTalentId> talents;
    talents.SetData(entry.TalentIds, currentState.ClassId.Value);
    {
        const auto edit = UpdateComponent(talentsContainer);
        edit->Talents = std::move(talents);
        edit->LocalizationProvider = registries.Texts;
        edit->ClassTalentVisualRegistry = registries.TalentVisuals;
    }
    UpdateComponent(portraitPreview, {.Portraits = visual.Portraits, .PlayerState = currentState.PlayerState});
}

void MulticlassCreateSelectionClassUIComponent::OnRender() {
    if (!currentState.Registries) {
        return; // not given its state yet
    }
    const MulticlassScreenRegistries& registries = *currentState.Registries;
    // Whatever the reason for not being valid, the card shows the same level text and dims its
    // content to half. Nothing here blocks the click; the combination check decides later.
    const bool restricted = currentState.ValidationType != MulticlassCreateTargetValidationType::Valid;
    restrictionRoot->SetActive(restricted);
    if (restricted) {
        restrictionText->SetText(registries.Texts->GetLocalizedString(levelRestrictionId));
    }
    for (const Handle<Canvas::CanvasGroup>& group : contentGroup) {
        group->SetAlpha(restricted ? 0.5f : 1.0f);
    }
    for (const Handle<UI::ViewToggler>& indicator : selectedIndicators) {
        indicator->SetVisible(currentState.IsSelected);
    }
    // Independent of the restriction above: a restricted card that is selected has a full border
    // around dimmed content.
    borderCanvasGroup->SetAlpha(currentState.IsSelected ? 1.0f : 0.5f);
    const Battle::ClassVisualEntry& visual = registries.ClassVisuals->Get(currentState.ClassId);
    classLabelText->SetText(registries.Texts->GetLocalizedString(visual.NameKeyId));
    // Hides the talent block for a class without talents, which would otherwise stand empty.
    talentToggler->SetVisible(!registries.Classes->Get(currentState.ClassId).TalentIds.empty());
    classBackgroundIllustration->SetReference(visual.BackgroundIllustration);
}

void MulticlassCreateSelectionClassesContainerUIComponent::OnStateChanges() {
    // Must come before the loop, which indexes the views by the same position as the targets.
    GetOrCreateItemViews(currentState.Targets.Count());
    const State::PlayerClassState& classes = *currentState.PlayerClassState;
    const std::vector<Core::ClassId>& selected = currentState.MulticlassCreateState->SelectedClasses;
    for (int index = 0; index < currentState.Targets.Count(); ++index) {
        const MulticlassCreateTarget& target = currentState.Targets[index];
        // Replaces the card's whole state, callbacks included, so a callback left out here would
        // be lost to the card.
        UpdateComponent(views[index], {.ClassId = target.ClassId,
                                       .Rank = Rules::ClassUtils::GetClassRank(classes, target.ClassId),
                                       .Level = Rules::ClassUtils::GetClassLevel(classes, target.ClassId),
                                       .IsSelected = Contains(selected, target.ClassId),
                                       .ValidationType = target.ValidationType,
                                       .OnClassClick = currentState.OnClassClick,
                                       .OnSkillClick = currentState.OnSkillClick,
                                       .OnTalentClick = currentState.OnTalentClick,
                                       .PlayerState = currentState.PlayerState,
                                       .Registries = currentState.Registries});
    }
}

void MulticlassCreateDescriptionUIComponent::OnCreate() {
    applyButton->OnClick.Subscribe(this, [this] { currentState.OnApplyClick(); });
}

void MulticlassCreateDescriptionUIComponent::OnStateChanges() {
    if (!currentState.Registries) {
        return;
    }
    const std::vector<Core::ClassId>& selected = currentState.MulticlassCreateState->SelectedClasses;
    // Turns a selection of any length into two ids: an empty one gives 0 and 0, a selection of 3
    // alone gives 3 and 0, and 3 with 5 gives both. The size tests come before the indexing, which
    // would otherwise read past the end.
    UpdateComponent(combinationDetails, {.IsAnimated = true,
                                         .FirstClassId = selected.empty() ? Core::ClassId() : selected[0],
                                         .SecondClassId = selected.size() < 2 ? Core::ClassId() : selected[1],
                                         .OnSkillClick = currentState.OnSkillClick,
                                         .OnTalentClick = currentState.OnTalentClick,
                                         .Registries = currentState.Registries});
}

void MulticlassCreateDescriptionUIComponent::OnRender() {
    if (!currentState.Registries) {
        return; // not given its state yet
    }
    const MulticlassScreenRegistries& registries = *currentState.Registries;
    const MulticlassCombineResultType type = currentState.CombineResult.Type;
    const bool valid = type == MulticlassCombineResultType::Valid;
    // The button follows the combined result, not the number of picks, so two classes that do not
    // fit together leave it off.
    applyButton->SetInteractable(valid);
    Core::UILocalizationId error;
    // An impossible pair and one the player already has share one message. A result that is
    // neither valid nor named here leaves the id at 0: the button is off but no error shows.
    if (type == MulticlassCombineResultType::InvalidCombination ||
        type == MulticlassCombineResultType::ExistedCombination) {
        error = invalidCombinationErrorId;
    } else if (type == MulticlassCombineResultType::InvalidLevel) {
        error = invalidLevelErrorId;
    }
    const bool hasError = error != Core::UILocalizationId();
    errorRoot->SetActive(hasError);
    if (hasError) {
        errorMessageText->SetText(registries.Texts->GetLocalizedString(error));
    }
    // The old value has to be read before it is overwritten, since the transition plays only on a
    // difference between the two.
    const bool wasValid = internalState.IsValid;
    internalState.IsValid = valid;
    RenderTransition(valid, wasValid);
    // The multiclass id is looked up for a valid result only; on other results the icon and the
    // texts keep their last values.
    if (!valid) {
        return;
    }
    const Battle::ClassVisualEntry& visual = registries.ClassVisuals->Get(currentState.CombineResult.MulticlassId);
    resultClassIcon->SetReference(visual.IconReference);
    classNameText->SetText(registries.Texts->GetLocalizedString(visual.NameKeyId));
    classDescriptionText->SetText(registries.Texts->GetLocalizedString(visual.DescriptionKeyId));
}

// A change of validity plays from the other side; otherwise the effects rest on the side of the result.
void MulticlassCreateDescriptionUIComponent::RenderTransition(bool valid, bool wasValid) {
    // When the result turns valid, the result effect starts at 1 and the current effect at 0, and
    // the valid timeline plays from there. At rest in the valid state the rates are the reverse, 0
    // and 1. A disabled or hidden component skips the animation and goes straight to the resting
    // rates.
    if (valid != wasValid && IsEnabled() && Owner().IsActiveInHierarchy()) {
        resultTransitionEffect->SetTransitionRate(valid ? 1.0f : 0.0f);
        currentTransitionEffect->SetTransitionRate(valid ? 0.0f : 1.0f);
        const Handle<Animation::TimelinePlayer>& timeline = valid ? validResultTimeline : invalidResultTimeline;
        // Stopped first, so that a run left over from an earlier change does not carry on into
        // this one.
        timeline->Stop();
        timeline->Play();
        return;
    }
    resultTransitionEffect->SetTransitionRate(valid ? 0.0f : 1.0f);
    currentTransitionEffect->SetTransitionRate(valid ? 1.0f : 0.0f);
}

void MulticlassCreateRootUIComponent::OnCreate() {
    // The callbacks are set once, here. UpdateChildren later edits single fields of the same child
    // states and does not touch the callbacks, so a new child handler must be added here.
    tabsContainer->InitState().OnTabClick = {this, &MulticlassCreateRootUIComponent::OnTabClick};
    rolesDropDown->InitState().OnClick = {this, &MulticlassCreateRootUIComponent::OnRoleClick};
    {
        auto& list = classesContainerUIComponent->InitState();
        list.OnClassClick = {this, &MulticlassCreateRootUIComponent::OnClassClick};
        list.OnSkillClick = {this, &MulticlassCreateRootUIComponent::OnSkillClick};
        list.OnTalentClick = {this, &MulticlassCreateRootUIComponent::OnTalentClick};
    }
    auto& description = descriptionUIComponent->InitState();
    description.OnSkillClick = {this, &MulticlassCreateRootUIComponent::OnSkillClick};
    description.OnTalentClick = {this, &MulticlassCreateRootUIComponent::OnTalentClick};
    description.OnApplyClick = {this, &MulticlassCreateRootUIComponent::OnApplyClick};
    // Hides the view at creation unless a state pass has already marked the screen active.
    if (!internalState.IsActive) {
        viewToggler->ForceSetVisible(false);
    }
}

// Leaving the screen empties the choice, so that every visit starts with no filter and nothing picked.
void MulticlassCreateRootUIComponent::OnStateChanges() {
    const bool active = currentState.ScreenState->ActiveScreen == ScreenType::MultiClassCreate;
    if (active != internalState.IsActive) {
        // Registered on entering and withdrawn on leaving, so Back is offered as a target only
        // while this screen is the active one.
        Model::BackTraceTargetExtension::SetBackTraceTargetActive(this, active, *store);
        if (!active) {
            // The flag drops before the reset is sent, so a pass set off by that event finds no
            // change and does not send it again. The children are not updated on the way out.
            UpdateInternalState()->IsActive = false;
            store->Dispatch(Model::MulticlassCreateResetEvent{});
            return;
        }
        UpdateInternalState()->IsActive = true;
    }
    if (!active) {
        return;
    }
    // The steps from here on build on each other: the maps give the suitable classes, validation
    // makes targets of them, and the shown list filters those targets. Changing their order would
    // filter an empty list on the first visit.
    if (!internalState.IsMapInited) {
        BuildMaps();
    }
    // Validation depends on the player's classes, so it is repeated when their revision moves and
    // skipped on passes that concern something else.
    if (currentState.PlayerClassState.Revision != internalState.PlayerClassStateRevision) {
        const auto edit = UpdateInternalState();
        classTargets.clear();
        for (const Core::ClassId classId : suitableClassIds) {
            classTargets.push_back({classId, multiclassService->ValidateCreateTarget(classId)});
        }
        edit->PlayerClassStateRevision = currentState.PlayerClassState.Revision;
    }
    if (!internalState.IsFilterInited ||
        currentState.MulticlassCreateState.Revision != internalState.MulticlassCreateStateRevision) {
        RebuildShownList();
    }
    UpdateChildren();
}

void MulticlassCreateRootUIComponent::BuildMaps() {
    const MulticlassScreenRegistries& registries = *this->registries;
    const auto edit = UpdateInternalState();
    // Any class that stands on either side of a pair is suitable. The multiclasses, which are the
    // keys of this registry, are not added by it.
    for (const auto& [id, pair] : *registries.Pairs) {
        suitableClassIds.Add(pair.ClassReference1);
        suitableClassIds.Add(pair.ClassReference2);
    }
    for (const Core::ClassId classId : suitableClassIds) {
        // The map entries are appended to, so a second run would list the classes twice; the flag
        // set at the end keeps this to one run.
        const Rules::ClassEntry& entry = registries.Classes->Get(classId);
        fractionToClassesMap[entry.UnitParameters.Fraction].push_back(classId);
        roleToClassesMap[entry.UnitParameters.Role].push_back(classId);
    }
    roleIds = OrderedBy(roleToClassesMap.Keys(), rolesOrder);
    fractionIds = OrderedBy(fractionToClassesMap.Keys(), fractionsOrder);
    // One longer than roleIds, as the entry for no filter comes first. Position n in the drop-down
    // is therefore roleIds[n - 1], a shift that OnRoleClick and UpdateChildren both rely on.
    roleNamesIds = {defaultRoleId};
    for (const Core::RoleId role : roleIds) {
        roleNamesIds.push_back(registries.RoleVisuals->Get(role).NameKeyId);
    }
    edit->IsMapInited = true;
}

// A filter value that no class has filters nothing. The list is rebuilt after every change of the choice.
void MulticlassCreateRootUIComponent::RebuildShownList() {
    const Model::MulticlassCreateState& choice = *currentState.MulticlassCreateState;
    const auto edit = UpdateInternalState();
    std::vector<Core::ClassId> filtered = suitableClassIds.ToList();
    const auto keepOnly = [&filtered](const std::vector<Core::ClassId>* allowed) {
        // A null list means that no class has this value, and the filter passes everything
        // through. That is how an unset fraction lets the role alone decide.
        if (allowed) {
            std::erase_if(filtered, [&](Core::ClassId id) { return !Contains(*allowed, id); });
        }
    };
    // Both filters apply together. With classes 3, 5 and 8, a fraction holding 3 and 5 and a role
    // holding 5 and 8, the first step leaves 3 and 5, the second only 5.
    if (choice.SelectedFractionId != Core::FractionId() || choice.SelectedRoleId != Core::RoleId()) {
        keepOnly(fractionToClassesMap.Find(choice.SelectedFractionId));
        keepOnly(roleToClassesMap.Find(choice.SelectedRoleId));
    }
    std::vector<MulticlassCreateTarget> shown;
    for (const MulticlassCreateTarget& target : classTargets) {
        if (Contains(filtered, target.ClassId)) {
            shown.push_back(target);
        }
    }
    // Groups the classes by the numeric value of their validation type, so the order of that
    // enum's values decides the order on screen. Within a group the sort keeps the order of
    // classTargets.
    StableSortBy(shown, [](const MulticlassCreateTarget& target) { return static_cast<int>(target.ValidationType); });
    // This SelectedClasses holds the targets left by the filters, not the player's picks, which
    // are in MulticlassCreateState. The revision goes up by one at each rebuild, so the list
    // counts as new even if its length is the same.
    edit->SelectedClasses.SetData(std::move(shown), edit->SelectedClasses.Revision() + 1);
    edit->IsFilterInited = true;
    // Remembers the choice this list was made for; without it each active pass would rebuild the
    // list.
    edit->MulticlassCreateStateRevision = currentState.MulticlassCreateState.Revision;
}

void MulticlassCreateRootUIComponent::UpdateChildren() {
    const Model::MulticlassCreateState& choice = *currentState.MulticlassCreateState;
    {
        const auto edit = UpdateComponent(classesContainerUIComponent);
        edit->Targets = internalState.SelectedClasses;
        edit->PlayerClassState = currentState.PlayerClassState;
        edit->MulticlassCreateState = currentState.MulticlassCreateState;
        edit->PlayerState = currentState.PlayerState;
        edit->Registries = registries;
    }
    {
        const auto edit = UpdateComponent(descriptionUIComponent);
        // Asked afresh on each active pass, so the button and the error follow the player's
        // classes as well as the picks.
        edit->CombineResult = multiclassService->GetCombinationResult(choice.SelectedClasses);
        edit->MulticlassCreateState = currentState.MulticlassCreateState;
        edit->Registries = registries;
    }
    {
        const auto edit = UpdateComponent(tabsContainer);
        edit->FractionIds = UI::SharedList<Core::FractionId>::Within(*this, fractionIds);
        edit->FractionToSuitableIds = nullptr; // no tab is marked
        edit->SelectedFractionId = choice.SelectedFractionId;
        edit->ScreenState = currentState.ScreenState;
        edit->NotifiersState = currentState.ActiveNotifiersState;
        edit->NotifiersProvider = activeNotifiersProvider;
        edit->FractionVisualRegistry = registries->FractionVisuals;
    }
    std::vector<UI::DropDownElement> elements;
    elements.reserve(roleNamesIds.size());
    // The texts are fetched again on each pass, so a changed localization reaches the drop-down.
    for (const Core::UILocalizationId id : roleNamesIds) {
        elements.push_back({.Value = registries->Texts->GetLocalizedString(id)});
    }
    const int roleIndex = IndexOf(roleIds, choice.SelectedRoleId);
    const auto edit = UpdateComponent(rolesDropDown);
    // Hands over a new list only when a text differs; otherwise the drop-down keeps the list it
    // already has and does not see a change.
    if (!(edit->DropDownElements && std::ranges::equal(edit->DropDownElements, elements))) {
        edit->DropDownElements = UI::SharedList<UI::DropDownElement>(std::move(elements));
    }
    // An unset or unknown role is not found and selects entry 0, the one for no filter. A role at
    // position 1 of roleIds selects entry 2.
    edit->SelectedIndex = roleIndex < 0 ? 0 : roleIndex + 1;
    edit->ScreenInput = screenInput;
}

void MulticlassCreateRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
}

void MulticlassCreateRootUIComponent::OnTabClick(Core::FractionId fractionId) {
    // Nothing is changed here directly: the event alters the choice, its revision moves, and the
    // next pass rebuilds the list.
    store->Dispatch(Model::MulticlassCreateFractionChangedEvent{.FractionId = fractionId});
}

void MulticlassCreateRootUIComponent::OnRoleClick(int index) {
    // With roles 4 and 7, index 0 clears the filter, 1 gives 4 and 2 gives 7. Index 3 lies past
    // the end and also clears it, so the subscript stays within the vector.
    const Core::RoleId role =
        index <= 0 || index > CountOf(roleIds) ? Core::RoleId() : roleIds[static_cast<std::size_t>(index - 1)];
    store->Dispatch(Model::MulticlassCreateRoleChangedEvent{.RoleId = role});
}

// The first class picked stays; a third pick replaces the second.
void MulticlassCreateRootUIComponent::OnClassClick(Core::ClassId classId) {
    const std::vector<Core::ClassId>& selected = currentState.MulticlassCreateState->SelectedClasses;
    // A click on a picked class takes it back. This test comes first, so with two picks made a
    // click on either one removes it and replaces nothing.
    if (Contains(selected, classId)) {
        store->Dispatch(Model::MulticlassCreateClassTargetRemovedEvent{.ClassId = classId});
        return;
    }
    StoreEvents events;
    // With 3 and 5 picked, a click on 8 sends the removal of 5 and then the addition of 8. They go
    // in one dispatch, and the removal stands first so that the choice does not have to hold three
    // classes.
    if (selected.size() >= 2) {
        events.push_back(Model::MulticlassCreateClassTargetRemovedEvent{.ClassId = selected[1]});
    }
    events.push_back(Model::MulticlassCreateClassTargetAddedEvent{.ClassId = classId});
    store->Dispatch(std::move(events));
}

void MulticlassCreateRootUIComponent::OnSkillClick(Core::ClassId classId, Skills::SkillPreviewUIComponent& preview) {
    // Empty slots in the details report skill 0, and there is nothing to explain about them.
    if (preview.SkillId() == Core::SkillId()) {
        return;
    }
    // An unknown class does not stop the tooltip; it opens with an empty fraction.
    const Rules::ClassEntry* entry = registries->Classes->TryGet(classId);
    const Core::FractionId fraction = entry ? entry->UnitParameters.Fraction : Core::FractionId();
    Tooltips::ClientInfoTooltipUtils::ShowInfoTooltip(
        *store, MakeRef<UI::SkillTooltipData>(preview.SkillId(), fraction, classId), *preview.RootRect());
}

void MulticlassCreateRootUIComponent::OnTalentClick(Canvas::RectTransform& rect, Core::ClassTalentId talent) {
    if (talent == Core::ClassTalentId()) {
        return;
    }
    // The talent callback carries no class, so the tooltip gets the general multiclass id, both
    // for talents in the details and for those on a class card.
    Tooltips::ClientInfoTooltipUtils::ShowInfoTooltip(
        *store, MakeRef<UI::TalentTooltipData>(talent, Rules::ClassUtils::MulticlassId), rect);
}

void MulticlassCreateRootUIComponent::OnApplyClick() {
    // Asks the rules again instead of relying on the button's state, which was set at the last
    // render and may lag behind the picks.
    if (multiclassService->GetCombinationResult(currentState.MulticlassCreateState->SelectedClasses).Type !=
        MulticlassCombineResultType::Valid) {
        return;
    }
    // Only opens the confirmation; no multiclass is made and no currency is spent in this method.
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification =
                                                              Rules::NotificationType::MulticlassCreateConfirmation});
}

// Just changes the active screen. The picks and filters are emptied by OnStateChanges when it sees
// the change, so leaving by another route clears them too.
void MulticlassCreateRootUIComponent::Back() {
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::ClassChange});
}

} // namespace Orvane::Client::Multiclass
