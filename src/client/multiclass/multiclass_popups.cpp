#include "client/multiclass/multiclass_popups.h"

#include "battle/render/units/config/visual_registries.h"
#include "client/class_progress/class_description.h"
#include "client/class_progress/class_information.h"
#include "client/common/currency_buttons.h"
#include "client/multiclass/client_multiclass_service.h"
#include "client/shop_purchase/shop_screen_utils.h"
#include "client/shop_screens/currency_item_container.h"
#include "client/skills/skill_previews.h"
#include "client/tooltips/client_info_tooltips.h"
#include "configuration/localization/localization_provider.h"
#include "core/container/static_group.h"
#include "model/class_selection/class_change_state.h"
#include "model/class_selection/class_unlock_state.h"
#include "model/multiclass/multiclass_create_state.h"
#include "model/multiclass/multiclass_events.h"
#include "model/popups/popup_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "platform/animation/particles/particle_system.h"
#include "platform/animation/timeline_player.h"
#include "platform/base/text/format.h"
#include "platform/canvas/button.h"
#include "platform/canvas/graphic_effect.h"
#include "platform/canvas/text.h"
#include "rules/classes/class_config_registry.h"
#include "rules/classes/class_utils.h"
#include "rules/containers/player_items_interface.h"
#include "rules/items/player_items_index.h"
#include "rules/quests/quest_registry.h"
#include "rules/quests/quest_visual_registry.h"
#include "state/classes/player_class_state.h"
#include "state/inventory/currency_state.h"
#include "state/player/player_state.h"
#include "state/quests/quests_state.h"
#include "ui/images/content_image.h"
#include "ui/images/portraits.h"
#include "ui/notifications/info_tooltip_state.h"
#include "ui/notifications/loading_notification.h"
#include "ui/notifications/notification_root.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Multiclass {

using Rules::MulticlassPreviewType;
using Rules::NotificationType;
using Rules::ScreenType;

namespace {

void ShowPopupMessage(IStore& store, const Configuration::ILocalizationProvider& texts, Core::UILocalizationId id) {
    store.Dispatch(Model::PopupMessageAddedEvent{
        .Message = {.Position = Model::MessagePopupPosition::Default, .Message = texts.GetLocalizedString(id)}});
}

} // namespace

void MulticlassCreateDetailsUIComponent::OnCreate() {
    skipButton->InitState().OnClick = {this, [this] { currentState.OnSkipClick(); }};
    createButton->OnClick.Subscribe(this, [this] { currentState.OnCreateClick(); });
}

// Only a restricted preview changes what the widget remembers.
void MulticlassCreateDetailsUIComponent::OnStateChanges() {
    if (!currentState.Registries || currentState.MulticlassPreviewResult.Type != MulticlassPreviewType::Restricted) {
        return;
    }
    const MulticlassScreenRegistries& registries = *currentState.Registries;
    const Rules::MulticlassEntry& entry = registries.Multiclasses->GetSingleton();
    const Rules::MulticlassRestriction& restriction =
        entry.GetRestrictionByCreatedMulticlassCount(currentState.MulticlassPreviewResult.CreatedMulticlassCount);
    const State::QuestState* quest = currentState.QuestsState->Quests.Find(restriction.QuestId);
    {
        const auto edit = UpdateInternalState();
        edit->MulticlassRestriction = &restriction;
        edit->QuestState = quest ? std::optional(*quest) : std::nullopt;
    }
    UpdateComponent(skipButton,
                    {.CurrencyItem = entry.SkipQuestCost,
                     .IsFree = currentState.PlayerItems->IsFree(ScreenType::MultiClassCreate),
                     .IsEnoughItems = Rules::IsEnoughCurrency(*currentState.PlayerItems, entry.SkipQuestCost),
                     .OnClick = {this, [this] { currentState.OnSkipClick(); }},
                     .ItemVisualRegistry = registries.ItemVisuals});
    const int goal = registries.Quests->Get(restriction.QuestId).Goal;
    const std::string format =
        registries.Texts->GetLocalizedString(registries.QuestVisuals->Get(restriction.QuestId).DisplayTextId);
    UpdateComponent(restrictionUIComponent, {.Description = FormatText(format, goal),
                                             .CurrentProgress = quest ? quest->Progress : 0,
                                             .MaxProgress = goal,
                                             .PlayerState = currentState.PlayerState});
}

void MulticlassCreateDetailsUIComponent::OnRender() {
    const MulticlassPreviewType type = currentState.MulticlassPreviewResult.Type;
    const bool restricted = type == MulticlassPreviewType::Restricted;
    const bool skippable =
        restricted && internalState.MulticlassRestriction && internalState.MulticlassRestriction->IsSkippable;
    restrictedRoot->SetActive(restricted);
    skipRoot->SetActive(skippable);
    createRoot->SetActive(!skippable);
    createReadyVfx->SetActive(type == MulticlassPreviewType::Available);
    createButton->SetInteractable(type == MulticlassPreviewType::NoCombinations ||
                                  type == MulticlassPreviewType::Available);
}

void MulticlassDetailsNotificationRootUIComponent::OnDefined() {
    const auto edit = UpdateInternalState();
    edit->MulticlassEntry = &registries->Multiclasses->GetSingleton();
    edit->MulticlassVisualEntry = &registries->MulticlassVisuals->GetSingleton();
    UI::EquatableList<Core::ItemId> ids;
    ids.SetData({edit->MulticlassEntry->SkipQuestCost.Id});
    UpdateComponent(currencyContainer)->Ids = std::move(ids);
}

void MulticlassDetailsNotificationRootUIComponent::OnCreate() {
    closeButton->OnClick.Subscribe(this, &MulticlassDetailsNotificationRootUIComponent::Back);
    {
        auto& details = createDetails->InitState();
        details.OnSkipClick = {this, [this] { SkipAsync(); }};
        details.OnCreateClick = {this, &MulticlassDetailsNotificationRootUIComponent::OnCreateMulticlass};
    }
    description->InitState().OnTalentClick = {this, &MulticlassDetailsNotificationRootUIComponent::OnTalentClick};
    currencyContainer->InitState().OnClick = {this, &MulticlassDetailsNotificationRootUIComponent::OnCurrencyClick};
    if (!internalState.IsActive) {
        viewToggler->ForceSetVisible(false);
    }
}

void MulticlassDetailsNotificationRootUIComponent::OnStateChanges() {
    UpdateInternalState()->IsActive =
        UI::NotificationRoot::Follow(this, currentState.NotificationState, NotificationType::MulticlassDetails, *store);
    if (!internalState.IsActive) {
        return;
    }
    UpdateInternalState()->PreviewResult = multiclassService->GetPreviewResult();
    UpdateComponent(description)->Registries = registries;
    UpdateComponent(portraitPreview, {.Portraits = internalState.MulticlassVisualEntry->Portraits,
                                      .PlayerState = currentState.PlayerState});
    {
        const auto edit = UpdateComponent(currencyContainer);
        edit->Currency = currentState.CurrencyState;
        edit->ItemVisualRegistry = registries->ItemVisuals;
    }
    const auto edit = UpdateComponent(createDetails);
    edit->MulticlassPreviewResult = internalState.PreviewResult;
    edit->PlayerItems = playerItems;
    edit->QuestsState = currentState.QuestsState;
    edit->PlayerState = currentState.PlayerState;
    edit->Registries = registries;
}

void MulticlassDetailsNotificationRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
    if (!internalState.IsActive) {
        return;
    }
    const Rules::MulticlassVisualEntry& visual = *internalState.MulticlassVisualEntry;
    classBackgroundIllustration->SetReference(visual.BackgroundIllustration);
    const bool restricted = internalState.PreviewResult.Type == MulticlassPreviewType::Restricted;
    const Rules::MulticlassRestriction& restriction =
        internalState.MulticlassEntry->GetRestrictionByCreatedMulticlassCount(
            internalState.PreviewResult.CreatedMulticlassCount);
    currencyContainerRoot->SetActive(restricted && restriction.IsSkippable);
    lockRoot->SetActive(restricted);
    bonusesText->SetText(registries->Texts->GetLocalizedString(visual.Bonuses));
}

void MulticlassDetailsNotificationRootUIComponent::Back() {
    UI::NotificationRoot::Show(*store, NotificationType::None);
}

void MulticlassDetailsNotificationRootUIComponent::OnCreateMulticlass() {
    Back();
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::MultiClassCreate});
}

void MulticlassDetailsNotificationRootUIComponent::OnTalentClick(Canvas::RectTransform& rect,
                                                                 Core::ClassTalentId talent) {
    if (talent == Core::ClassTalentId()) {
        return;
    }
    Tooltips::ClientInfoTooltipUtils::ShowInfoTooltip(
        *store, MakeRef<UI::TalentTooltipData>(talent, Rules::ClassUtils::MulticlassId), rect);
}

void MulticlassDetailsNotificationRootUIComponent::OnCurrencyClick(const UI::IInfoTooltipTarget& target) {
    ShopScreenUtils::ShowNotEnoughCurrencyPopup(*store, Group(), {.Id = target.GetItem().Id, .Count = 0},
                                                "MulticlassDetails");
}

Task<> MulticlassDetailsNotificationRootUIComponent::SkipAsync() {
    if (UI::LoadingNotificationScope::IsActive(store)) {
        co_return;
    }
    const UI::LoadingNotificationScope loading(store);
    const Rules::MulticlassQuestSkipResult result = co_await multiclassService->SkipQuestAsync();
    switch (result.FailReason) {
    case Rules::MulticlassQuestSkipFailReason::None:
        Send<StaticGroup>(Model::MulticlassUnlockSlotEvent::WithValue(result.SkipCost));
        unlockTimeline->Stop();
        unlockTimeline->Play();
        break;
    case Rules::MulticlassQuestSkipFailReason::NotEnoughCurrency:
        ShopScreenUtils::ShowNotEnoughCurrencyPopup(*store, Group(), result.SkipCost, "MulticlassDetails");
        ShowPopupMessage(*store, *registries->Texts, notEnoughCurrencyId);
        break;
    case Rules::MulticlassQuestSkipFailReason::NotSkippable:
        ShowPopupMessage(*store, *registries->Texts, notSkippableId);
        break;
    }
}

void MulticlassCreateConfirmNotificationRootUIComponent::OnDefined() {
    UpdateInternalState()->MulticlassEntry = &registries->Multiclasses->GetSingleton();
    UI::EquatableList<Core::ItemId> ids;
    ids.SetData({internalState.MulticlassEntry->CreateCost.Id});
    UpdateComponent(currencyContainer)->Ids = std::move(ids);
}

void MulticlassCreateConfirmNotificationRootUIComponent::OnCreate() {
    closeButton->OnClick.Subscribe(this, &MulticlassCreateConfirmNotificationRootUIComponent::Back);
    backgroundButton->OnClick.Subscribe(this, &MulticlassCreateConfirmNotificationRootUIComponent::Back);
    {
        auto& description = classDescriptionUIComponent->InitState();
        description.OnSkillClick = {this, &MulticlassCreateConfirmNotificationRootUIComponent::OnSkillPreviewClick};
        description.OnTalentClick = {this, &MulticlassCreateConfirmNotificationRootUIComponent::OnTalentClick};
    }
    createButton->InitState().OnClick = {this, [this] { CreateAsync(); }};
    currencyContainer->InitState().OnClick = {this,
                                              &MulticlassCreateConfirmNotificationRootUIComponent::OnCurrencyClick};
    if (!internalState.IsActive) {
        viewToggler->ForceSetVisible(false);
    }
}

void MulticlassCreateConfirmNotificationRootUIComponent::OnStateChanges() {
    UpdateInternalState()->IsActive = UI::NotificationRoot::Follow(
        this, currentState.NotificationState, NotificationType::MulticlassCreateConfirmation, *store);
    if (!internalState.IsActive) {
        return;
    }
    const MulticlassScreenRegistries& registries = *this->registries;
    const Rules::MulticlassCombinationResult combination =
        multiclassService->GetCombinationResult(currentState.MulticlassCreateState->SelectedClasses);
    const Core::ClassId classId = combination.MulticlassId;
    const Battle::ClassVisualEntry* visual = &registries.ClassVisuals->Get(classId);
    const Rules::MulticlassEntry& entry = *internalState.MulticlassEntry;
    UpdateComponent(classDescriptionUIComponent,
                    {.ClassId = classId,
                     .ClassLevel = entry.UnlockClassLevelDelta + 1,
                     .ClassRank = 1,
                     .OnTalentClick = {this, &MulticlassCreateConfirmNotificationRootUIComponent::OnTalentClick},
                     .OnSkillClick = {this, &MulticlassCreateConfirmNotificationRootUIComponent::OnSkillPreviewClick},
                     .PlayerClassState = currentState.PlayerClassState,
                     .ClassConfigRegistry = registries.Classes,
                     .ClassVisualRegistry = registries.ClassVisuals,
                     .FractionVisualRegistry = registries.FractionVisuals,
                     .RoleVisualRegistry = registries.RoleVisuals,
                     .TalentVisualRegistry = registries.TalentVisuals,
                     .ConfigRegistry = registries.TalentConfigs,
                     .CategoryVisualRegistry = registries.ItemCategoryVisuals,
                     .SkillVisualRegistry = registries.SkillVisuals,
                     .LeaderboardVisualRegistry = registries.LeaderboardVisuals,
                     .RankVisualRegistry = registries.RankVisuals,
                     .LocalizationProvider = registries.Texts});
    UpdateComponent(portratitPreview, {.Portraits = visual->Portraits, .PlayerState = currentState.PlayerState});
    {
        const auto edit = UpdateComponent(currencyContainer);
        edit->Currency = currentState.CurrencyState;
        edit->ItemVisualRegistry = registries.ItemVisuals;
    }
    UpdateComponent(createButton, {.CurrencyItem = entry.CreateCost,
                                   .IsFree = playerItems->IsFree(ScreenType::MultiClassCreate),
                                   .IsEnoughItems = Rules::IsEnoughCurrency(*playerItems, entry.CreateCost),
                                   .OnClick = {this, [this] { CreateAsync(); }},
                                   .ItemVisualRegistry = registries.ItemVisuals});
    const auto edit = UpdateInternalState();
    edit->ClassVisualEntry = visual;
    edit->TargetClass = classId;
    edit->MulticlassPreviewResult = multiclassService->GetPreviewResult();
}

void MulticlassCreateConfirmNotificationRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
    if (!internalState.IsActive || !internalState.ClassVisualEntry) {
        return;
    }
    const MulticlassScreenRegistries& registries = *this->registries;
    const Rules::ClassMulticlassPairEntry& pair = registries.Pairs->Get(internalState.TargetClass);
    classBackground->SetReference(internalState.ClassVisualEntry->BackgroundIllustration);
    const auto fractionColor = [&](Core::ClassId classId) {
        return registries.FractionVisuals->Get(registries.Classes->Get(classId).UnitParameters.Fraction).AltarNameColor;
    };
    const Color first = fractionColor(pair.ClassReference1);
    const Color second = fractionColor(pair.ClassReference2);
    backgroundGradient->SetGradationColors(first, second);
    backgroundParticleSystem->SetStartColor({first, second});
}

void MulticlassCreateConfirmNotificationRootUIComponent::Back() {
    UI::NotificationRoot::Show(*store, NotificationType::None);
}

void MulticlassCreateConfirmNotificationRootUIComponent::OnCurrencyClick(const UI::IInfoTooltipTarget& target) {
    ShopScreenUtils::ShowNotEnoughCurrencyPopup(*store, Group(), {.Id = target.GetItem().Id, .Count = 0},
                                                "MulticlassCreateConfirmation");
}

void MulticlassCreateConfirmNotificationRootUIComponent::OnTalentClick(Canvas::RectTransform& rect,
                                                                       Core::ClassTalentId talent) {
    if (talent == Core::ClassTalentId()) {
        return;
    }
    Tooltips::ClientInfoTooltipUtils::ShowInfoTooltip(
        *store, MakeRef<UI::TalentTooltipData>(talent, internalState.TargetClass), rect);
}

void MulticlassCreateConfirmNotificationRootUIComponent::OnSkillPreviewClick(Skills::SkillPreviewUIComponent& preview) {
    const Rules::ClassEntry* entry = registries->Classes->TryGet(internalState.TargetClass);
    const Core::FractionId fraction = entry ? entry->UnitParameters.Fraction : Core::FractionId();
    Tooltips::ClientInfoTooltipUtils::ShowInfoTooltip(
        *store, MakeRef<UI::SkillTooltipData>(preview.SkillId(), fraction, internalState.TargetClass),
        *preview.RootRect());
}

Task<> MulticlassCreateConfirmNotificationRootUIComponent::CreateAsync() {
    if (UI::LoadingNotificationScope::IsActive(store)) {
        co_return;
    }
    const UI::LoadingNotificationScope loading(store);
    const Rules::MulticlassCreateResult result =
        co_await multiclassService->CreateAsync(currentState.MulticlassCreateState->SelectedClasses);
    switch (result.FailReason) {
    case Rules::MulticlassCreateFailReason::None:
        ShowUnlockNotification(result.MulticlassId);
        Send<StaticGroup>(Model::MulticlassCreatedEvent::WithValue(result.MulticlassId));
        break;
    case Rules::MulticlassCreateFailReason::InvalidQuestRestriction:
        ShowMessage(invalidQuestRestrictionId);
        break;
    case Rules::MulticlassCreateFailReason::NotEnoughCurrency:
        ShopScreenUtils::ShowNotEnoughCurrencyPopup(*store, Group(), result.CreateCost, "MulticlassCreateConfirmation");
        ShowMessage(notEnoughCurrencyId);
        break;
    case Rules::MulticlassCreateFailReason::InvalidCombination:
        ShowMessage(invalidCombinationId);
        break;
    }
}

// The class change screen selects the new multiclass, and the unlock window presents it.
void MulticlassCreateConfirmNotificationRootUIComponent::ShowUnlockNotification(Core::ClassId classId) {
    const std::uint16_t levels = registries->Multiclasses->GetSingleton().UnlockClassLevelDelta;
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::ClassChange});
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::ClassUnlock});
    store->Dispatch(Model::ClassChangeSelectedClassChangedEvent{.ClassId = classId});
    store->Dispatch(Model::ClassUnlockClassesChangedEvent{.Classes = {{.ClassId = classId, .ClassLevel = levels}}});
}

void MulticlassCreateConfirmNotificationRootUIComponent::ShowMessage(Core::UILocalizationId id) {
    ShowPopupMessage(*store, *registries->Texts, id);
}

} // namespace Orvane::Client::Multiclass
