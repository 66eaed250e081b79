/*
 * Fills the cards for choosing a class: a list with a card for each class, the lock panel inside a
 * card, and a separate card for the multiclass. The list turns the player's state into flags, rank
 * and level for each card. In OnStateChanges a card hands data on to its nested widgets and keeps
 * pointers to registry entries in internalState; OnRender then draws from those pointers, so it
 * has little to show until OnStateChanges has run with complete state. Clicks go the other way,
 * through callbacks that the owner puts in currentState.
 */
#include "client/class_change/class_cards.h"

#include <algorithm>
#include <string>

#include "battle/render/hud/config/hud_visual_registries.h"
#include "battle/render/hud/lookup/location/location_states.h"
#include "battle/render/hud/unit_ui/unit_class_widgets.h"
#include "battle/render/units/config/unit_visual_registries.h"
#include "battle/render/units/config/visual_registries.h"
#include "client/class_progress/class_information.h"
#include "client/class_progress/class_talents.h"
#include "client/class_rank/class_upgrade_utils.h"
#include "client/notifiers/notifiers.h"
#include "client/skills/skill_previews.h"
#include "configuration/core/item_registry.h"
#include "configuration/localization/localization_provider.h"
#include "model/class_selection/class_upgrades_state.h"
#include "model/reputation/restrictions_provider_interface.h"
#include "model/user/user_storage.h"
#include "platform/base/text/format.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/layout_element.h"
#include "platform/canvas/scroll_view.h"
#include "platform/canvas/text.h"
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
#include "rules/quests/quests_core_utils.h"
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
#include "ui/images/content_image.h"
#include "ui/images/portraits.h"
#include "ui/progress/progress_ui_component.h"
#include "ui/scroll/scroll_rect_extension.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::ClassChange {

namespace {

// A new revision only when the elements change, so that the widget below follows what it shows.
template <class T>
void SetIfChanged(UI::EquatableList<T>& list, std::vector<T> elements) {
    // The test for revision 0 lets the first call through even when nothing differs: for a class
    // without talents both sides are empty and equal, yet SetData still runs once. Order counts in
    // the comparison, so {1, 2} and {2, 1} are different lists.
    if (!std::ranges::equal(list.Elements(), elements) || list.Revision() == 0) {
        list.SetData(std::move(elements));
    }
}

} // namespace

// Shows why a class is locked. Reputation and quests can both apply, and then both blocks are
// visible, but there is one message and reputation takes it.
void ClassRestrictionPreviewUIComponent::OnRender() {
    // Set before the early return, since otherwise a panel that has become inactive would stay on
    // screen.
    root->SetActive(currentState.IsActive);
    if (!currentState.IsActive || !currentState.Context) {
        return;
    }
    const ClassCardContext& context = *currentState.Context;
    // Either lookup may come back empty, which gives four cases. With neither, only the default
    // background shows; with quests alone, the restriction background and the quest block; with
    // both, that background and both blocks.
    const std::optional<Rules::ReputationRestriction> reputation =
        context.ReputationRestrictionsProvider->TryGetRestriction(currentState.ClassId);
    const Rules::ClassQuestsRestrictionEntry* quests =
        context.ClassQuestsRestrictionRegistry->TryGet(currentState.ClassId);
    defaultRestrictionBackground->SetActive(!reputation && !quests);
    restrictionBackground->SetActive(reputation || quests);
    questRestrictionRoot->SetActive(quests != nullptr);
    reputationRoot->SetActive(reputation.has_value());
    // The quests' bar is shown whenever the class asks for quests, also beside its reputation, so it always counts
    // them.
    if (quests) {
        // Without a quests state the count is 0, so the bar still gets a valid value. With three
        // required quests of which one is completed, it shows 1 of 3.
        const int done = currentState.QuestsState
                             ? Rules::QuestsCoreUtils::GetCompletedQuestCount(
                                   *currentState.QuestsState, quests->RequiredQuests, *context.QuestRegistry)
                             : 0;
        UpdateComponent(questsProgress, {.PlayerState = currentState.PlayerState,
                                         .CurrentValue = static_cast<float>(done),
                                         .MaxValue = static_cast<float>(quests->RequiredQuests.size())});
    }
    // The text for a closed class that has neither restriction; the branches below replace it.
    Core::UILocalizationId message = defaultLockReasonId;
    if (reputation) {
        // A restriction without a visual entry leaves the icon untouched, while the level and the
        // message are set all the same.
        if (const auto* visual = context.ReputationRestrictionVisualRegistry->TryGet(reputation->RestrictionId)) {
            reputationIcon->SetReference(visual->ReputationIconReference);
        }
        requiredReputationText->SetText(std::to_string(reputation->ReputationLevel));
        message = reputationRestrictionId;
    } else if (quests) {
        message = questsRestrictionId;
    }
    messageText->SetText(context.LocalizationProvider->GetLocalizedString(message));
}

void ClassSelectionPreviewUIComponent::OnCreate() {
    // The lambda reads currentState at the moment of the click, so this one subscription stays
    // right when the card is later given another class.
    button->OnClick.Subscribe(this, [this] { currentState.OnClassClick(currentState.ClassId); });
    // The nested callbacks are bound once, here. OnStateChanges edits the same states field by
    // field and does not write OnSkillClick or OnClick.
    skillPreviews->InitState().OnSkillClick = {this, &ClassSelectionPreviewUIComponent::OnSkillClick};
    talentsContainer->InitState().OnClick = {this, &ClassSelectionPreviewUIComponent::OnTalentClick};
}

void ClassSelectionPreviewUIComponent::OnStateChanges() {
    // Both are dereferenced below. Returning here also leaves ClassEntry null on a new card, which
    // keeps OnRender from drawing.
    if (!currentState.Context || !currentState.PlayerClassState) {
        return;
    }
    const ClassCardContext& context = *currentState.Context;
    // Looked up until a parent is found and then kept, so a card has to stay under the same
    // parent. OnRender takes its height from there.
    if (!internalState.Parent && Owner().Parent()) {
        internalState.Parent = Owner().Parent()->GetComponent<Canvas::RectTransform>();
    }
    const Core::ClassId classId = currentState.ClassId;
    const Rules::ClassEntry& entry = context.ClassConfigRegistry->Get(classId);
    const Core::FractionId fraction = entry.UnitParameters.Fraction;
    // These are addresses of registry entries and not copies, and OnRender reads them later, so
    // the entries must stay in place. The fraction's visual is looked up with TryGet and may be
    // missing; the class must have both its entries.
    internalState.ClassEntry = &entry;
    internalState.ClassVisualEntry = &context.ClassVisualRegistry->Get(classId);
    internalState.FractionVisualEntry = context.FractionVisualRegistry->TryGet(fraction);
    {
        const auto edit = UpdateComponent(classPreview);
        edit->ClassId = classId;
        edit->ClassRank = currentState.Rank;
        edit->ClassLevel = currentState.Level;
        // The leaderboards may not have arrived yet; FindRank is then called with a null pointer
        // in place of the state.
        edit->LeaderboardRank = Battle::LeaderboardStateUtil::FindRank(
            currentState.LeaderboardsState ? &*currentState.LeaderboardsState : nullptr,
            context.UserIdProvider->GetUserId(), classId);
        edit->ClassVisualRegistry = context.ClassVisualRegistry;
        edit->LeaderboardVisualRegistry = context.LeaderboardVisualRegistry;
        edit->RankVisualRegistry = context.RankVisualRegistry;
    }
    // The skills depend on the player's class state, whereas the talents further down come
    // straight from the class entry and are the same for each player.
    SetIfChanged(skillIds, Rules::ClassUtils::GetPreviewSkills(*currentState.PlayerClassState, classId,
                                                               *context.ClassConfigRegistry));
    {
        const auto edit = UpdateComponent(skillPreviews);
        edit->SkillIds = skillIds;
        edit->FractionId = fraction;
        edit->LocalizationProvider = context.LocalizationProvider;
        edit->SkillVisualRegistry = context.SkillVisualRegistry;
        edit->FractionVisualRegistry = context.FractionVisualRegistry;
    }
    SetIfChanged(talentIds, entry.TalentIds);
    {
        const auto edit = UpdateComponent(talentsContainer);
        edit->Talents = talentIds;
        edit->LocalizationProvider = context.LocalizationProvider;
        edit->ClassTalentVisualRegistry = context.TalentVisualRegistry;
    }
    // The lock panel and the readyToUnlock mark in OnRender exclude each other: a closed class
    // shows the panel until it becomes unlockable and the mark from then on. An opened class shows
    // neither.
    UpdateComponent(restrictionPreview, {.IsActive = currentState.IsClosed && !currentState.IsUnlockable,
                                         .ClassId = classId,
                                         .QuestsState = currentState.QuestsState,
                                         .PlayerState = currentState.PlayerState,
                                         .Context = currentState.Context});
    {
        const auto edit = UpdateComponent(portraitPreview);
        edit->Portraits = internalState.ClassVisualEntry->Portraits;
        edit->PlayerState = currentState.PlayerState;
    }
    // A card may be built without a notifier, so this handle is checked. The other nested widgets
    // are used unchecked and have to be set.
    if (notifier) {
        UpdateComponent(notifier,
                        {.IsActive = context.NotifiersProvider->IsNotifierActive(classChangeScreenId, classId.Value)});
    }
}

void ClassSelectionPreviewUIComponent::OnRender() {
    // ClassEntry and ClassVisualEntry are set together in OnStateChanges, so testing the first
    // covers the second, which is dereferenced next.
    if (!internalState.ClassEntry || !currentState.Context) {
        return;
    }
    const Battle::ClassVisualEntry& visual = *internalState.ClassVisualEntry;
    classLabelText->SetText(currentState.Context->LocalizationProvider->GetLocalizedString(visual.NameKeyId));
    readyToUnlock->SetActive(currentState.IsUnlockable && currentState.IsClosed);
    for (const Handle<Canvas::CanvasGroup>& group : contentGroup) {
        group->SetAlpha(currentState.IsClosed ? 0.5f : 1.0f);
    }
    activeIndicator->SetActive(currentState.IsActive);
    // The height is taken from the parent and not from the card itself, so repeated renders do not
    // add up. With a parent 600 high and an additional height of 40, the active card asks for at
    // least 640 and the others for 600.
    if (layoutElement && internalState.Parent) {
        const float extra = currentState.IsActive ? activeAdditionalHeight : 0;
        layoutElement->SetMin(Canvas::Vertical, internalState.Parent->Height() + extra);
    }
    border->SetAlpha(currentState.IsActive ? 1.0f : 0.5f);
    classBackgroundIllustration->SetReference(visual.BackgroundIllustration);
    upgradableIndicator->SetActive(currentState.IsUpgradable);
    // Hides the whole talent block for a class that has no talents, so that no empty row is left.
    talentToggler->SetVisible(!internalState.ClassEntry->TalentIds.empty());
    // The label goes away once the player opens the class, even while its visual entry is still
    // marked as new.
    newClassLabel->SetActive(visual.IsNew && currentState.IsClosed);
}

// Works out what each card needs from the shared player state and passes the rest, callbacks and
// context included, through unchanged.
void ClassesContainerUIComponent::OnStateChanges() {
    if (!currentState.PlayerClassState || !currentState.Context) {
        return;
    }
    const State::PlayerClassState& classes = *currentState.PlayerClassState;
    const int count = currentState.ClassIds.Count();
    // Has to come before the loop, which indexes views from 0 to count - 1.
    GetOrCreateItemViews(count);
    for (int index = 0; index < count; ++index) {
        const Core::ClassId classId = currentState.ClassIds[index];
        const int rank = Rules::ClassUtils::GetClassRank(classes, classId);
        const bool opened = Rules::ClassUtils::IsClassOpened(classes, classId);
        // A missing upgrades state counts as not unlockable, so a closed class shows its lock
        // panel until that state arrives.
        const bool unlockable =
            currentState.ClassUpgradesState && currentState.ClassUpgradesState->ReadyToUnlockClasses.Contains(classId);
        // The check on opened comes first, so a closed class is never marked as upgradable and the
        // costlier work in CanClassUpgrade is skipped for it.
        const bool upgradable =
            opened && CanClassUpgrade(currentState.Context->ClassConfigRegistry->Get(classId), classId, rank);
        // IsActive marks the class the player has now, IsSelected the one picked on this screen.
        // They can be two different cards: with class 3 in use and class 5 picked, card 3 is
        // active and card 5 selected.
        UpdateComponent(views[index], {.IsActive = classId == classes.CurrentClassId,
                                       .IsSelected = classId == currentState.SelectedClassId,
                                       .IsClosed = !opened,
                                       .IsUnlockable = unlockable,
                                       .IsUpgradable = upgradable,
                                       .Rank = rank,
                                       .Level = Rules::ClassUtils::GetClassLevel(classes, classId),
                                       .ClassId = classId,
                                       .OnClassClick = currentState.OnClassClick,
                                       .OnSkillClick = currentState.OnSkillClick,
                                       .OnTalentClick = currentState.OnTalentClick,
                                       .NotifiersState = currentState.NotifiersState,
                                       .QuestsState = currentState.QuestsState,
                                       .PlayerClassState = currentState.PlayerClassState,
                                       .LeaderboardsState = currentState.LeaderboardsState,
                                       .PlayerState = currentState.PlayerState,
                                       .Context = currentState.Context});
    }
    if (count > 0 && currentState.FocusOnSelection && scrollRect) {
        UI::ScrollRectExtension::FocusToItem(*scrollRect, views[0].GetRect(), true,
                                             UI::ScrollRectExtension::SnapPosition::Center, 1, 0.5f);
    }
}

// Builds the list of upgrade items for the given rank and lets ClassUpgradeUtils judge it against
// the player's states. It dereferences the context and PlayerClassState without a check, so it may
// be called only after the test at the top of OnStateChanges.
bool ClassesContainerUIComponent::CanClassUpgrade(const Rules::ClassEntry& entry, Core::ClassId classId,
                                                  int rank) const {
    const ClassCardContext& context = *currentState.Context;
    // These two states are not checked by the caller. Until both are there the answer is no, and
    // the card shows no upgrade mark.
    if (!currentState.PlayerClassProgressState || !currentState.PlayerClassStatsState) {
        return false;
    }
    const std::vector<ClassUpgradeItem> items = ClassUpgradeUtils::GetUpgradeClassItems(
        *context.PlayerItems, rank, *context.ClassUpgradeExperienceRegistry, *context.ClassRankExperienceService);
    return ClassUpgradeUtils::IsClassUpgradable(
        classId, rank, entry, items, *currentState.PlayerClassState, *currentState.PlayerClassProgressState,
        *currentState.PlayerClassStatsState, *context.StatLevelUpRegistry, *context.ItemRegistry,
        *context.ClassConfigRegistry, *context.StatRegistry, false);
}

void MulticlassSelectionPreviewUIComponent::OnCreate() {
    button->OnClick.Subscribe(this, [this] { currentState.OnClick(); });
    // The multiclass card shows default skill ids that belong to no class, so the owner gets an
    // empty ClassId with the preview. A talent click reports MulticlassId instead.
    skillPreviews->InitState().OnSkillClick = {this, [this](Skills::SkillPreviewUIComponent& preview) {
                                                   currentState.OnSkillClick(Core::ClassId(), preview);
                                               }};
    talentsPreview->InitState().OnClick = {this, [this](Canvas::RectTransform& rect, Core::ClassTalentId talent) {
                                               currentState.OnTalentClick(rect, talent,
                                                                          Rules::ClassUtils::MulticlassId);
                                           }};
}

void MulticlassSelectionPreviewUIComponent::OnStateChanges() {
    const Rules::MulticlassPreviewResult& preview = currentState.MulticlassPreviewResult;
    // With type None the nested widgets keep what they had, which does not matter because OnRender
    // hides the card.
    if (preview.Type == Rules::MulticlassPreviewType::None || !currentState.Context) {
        return;
    }
    const ClassCardContext& context = *currentState.Context;
    // Three default ids give the preview three entries without a particular skill. As these
    // elements never vary, SetIfChanged stores them on the first pass only.
    SetIfChanged(skillIds, {Core::SkillId(), Core::SkillId(), Core::SkillId()});
    {
        const auto edit = UpdateComponent(skillPreviews);
        edit->SkillIds = skillIds;
        edit->FractionId = Core::FractionId();
        edit->LocalizationProvider = context.LocalizationProvider;
        edit->SkillVisualRegistry = context.SkillVisualRegistry;
        edit->FractionVisualRegistry = context.FractionVisualRegistry;
    }
    const Rules::MulticlassEntry& entry = context.MulticlassRegistry->GetSingleton();
    const Rules::MulticlassVisualEntry& visual = context.MulticlassVisualRegistry->GetSingleton();
    // Kept by address for OnRender, so the registry entries must stay in place after this method
    // returns.
    internalState.MulticlassEntry = &entry;
    internalState.MulticlassVisualEntry = &visual;
    // One configured talent and two default ids, so that this list has three entries like the
    // skills above.
    SetIfChanged(talentIds, {visual.DefaultMulticlassTalent, Core::ClassTalentId(), Core::ClassTalentId()});
    {
        const auto edit = UpdateComponent(talentsPreview);
        edit->Talents = talentIds;
        edit->LocalizationProvider = context.LocalizationProvider;
        edit->ClassTalentVisualRegistry = context.TalentVisualRegistry;
    }
    {
        const auto edit = UpdateComponent(portraitPreview);
        edit->Portraits = visual.Portraits;
        edit->PlayerState = currentState.PlayerState;
    }
    // The rest concerns the restriction panel alone. For other types it is left as it was, and
    // OnRender hides its root.
    if (preview.Type != Rules::MulticlassPreviewType::Restricted) {
        return;
    }
    // The restriction is chosen by how many multiclasses have been created, so the quest asked for
    // can change from one to the next.
    const Rules::MulticlassRestriction& restriction =
        entry.GetRestrictionByCreatedMulticlassCount(preview.CreatedMulticlassCount);
    // Stays 0 when there is no quests state or the quest is not in it, so a quest not yet begun
    // reads as 0 of its goal. With a progress of 5 and a goal of 20 the panel gets 5 and 20.
    int progress = 0;
    if (currentState.QuestsState) {
        if (const State::QuestState* quest = currentState.QuestsState->Quests.Find(restriction.QuestId)) {
            progress = quest->Progress;
        }
    }
    // Get is used without a check, so a quest named by a restriction has to be in the registry.
    // Its visual entry is optional, and without one the description stays empty while the progress
    // is still shown.
    const int goal = context.QuestRegistry->Get(restriction.QuestId).Goal;
    std::string text;
    if (const Rules::QuestVisualEntry* questVisual = context.QuestVisualRegistry->TryGet(restriction.QuestId)) {
        // The goal is passed as the argument of the localized text, so the number in the sentence
        // and the end of the bar come from the same value.
        text = FormatText(context.LocalizationProvider->GetLocalizedString(questVisual->DisplayTextId), goal);
    }
    UpdateComponent(restrictionUIComponent, {.Description = std::move(text),
                                             .CurrentProgress = progress,
                                             .MaxProgress = goal,
                                             .PlayerState = currentState.PlayerState});
}

void MulticlassSelectionPreviewUIComponent::OnRender() {
    const bool isShown = currentState.MulticlassPreviewResult.Type != Rules::MulticlassPreviewType::None;
    // Set before the return below, so that a change to None also hides a card that was visible.
    viewToggler->SetVisible(isShown);
    // The visual entry is null until OnStateChanges has run with a context and a type other than
    // None; before that there is nothing to draw from.
    if (!isShown || !internalState.MulticlassVisualEntry) {
        return;
    }
    const Rules::MulticlassVisualEntry& visual = *internalState.MulticlassVisualEntry;
    icon->SetReference(visual.Icon);
    classBackgroundIllustration->SetReference(visual.BackgroundIllustration);
    nameText->SetText(currentState.Context->LocalizationProvider->GetLocalizedString(visual.Name));
    // Matches the early return in OnStateChanges: the panel is visible for exactly the type for
    // which it is filled.
    restrictionRoot->SetActive(currentState.MulticlassPreviewResult.Type == Rules::MulticlassPreviewType::Restricted);
}

} // namespace Orvane::Client::ClassChange

// One line for each component implemented above, outside the namespace and so with full names.
ORVANE_DESCRIBE_HERE(Orvane::Client::ClassChange::ClassRestrictionPreviewUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::ClassChange::ClassSelectionPreviewUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::ClassChange::ClassesContainerUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::ClassChange::MulticlassSelectionPreviewUIComponent)
