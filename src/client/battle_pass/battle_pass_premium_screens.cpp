/*
 * Drives the premium side of the battle pass: a notification that previews premium rewards and
 * leads to the offer, and the parts of the offer itself, with its rewards, changing illustrations,
 * texts and customization button. On a state change these components look up the entry of the
 * current pass, keep what they need in their internal state and hand the rest to child components.
 * Visibility and texts are then drawn from the internal state in OnRender. Clicks leave as store
 * events, while closing the notification also starts a collect request to the service.
 */
#include "client/battle_pass/battle_pass_premium_screens.h"

#include "client/tooltips/client_info_tooltips.h"
#include "configuration/localization/localization_provider.h"
#include "core/container/static_group.h"
#include "model/battle_pass/battle_pass_events.h"
#include "model/items/preview_customization_state.h"
#include "model/screens/screen_state.h"
#include "model/screens/ui_state_queue_state.h"
#include "model/shop/shop_screen_states.h"
#include "platform/base/clock.h"
#include "platform/base/collections/list.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "rules/battle_pass/battle_pass_registries.h"
#include "services/battle_pass/client_battle_pass_service.h"
#include "ui/images/content_image.h"
#include "ui/notifications/notification_root.h"
#include "ui/progress/indicators.h"
#include "ui/togglers/togglers.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::BattlePass {

using Rules::NotificationType;

namespace {

// Shared by both reward previews, so a click on a reward gives the same tooltip in the
// notification and in the offer. The element is passed on by address.
void ShowGoodsPackInfo(IStore& store, const GoodsPacks::GoodsPackElementUIComponent& element) {
    Tooltips::ClientInfoTooltipUtils::ShowGoodsPackInfo(store, &element);
}

} // namespace

void BattlePassPremiumRewardsNotificationRootUIComponent::OnCreate() {
    // The callback is set once here. OnStateChanges later edits the other fields one by one and
    // leaves this one alone, so it must not be changed to assign a whole new state without the
    // callback.
    rewardsPreview->InitState().OnItemClick = {this,
                                               &BattlePassPremiumRewardsNotificationRootUIComponent::OnRewardClick};
    applyButton->OnClick.Subscribe(this, &BattlePassPremiumRewardsNotificationRootUIComponent::OnShowPremiumOffer);
    // The close button and the background both run Back, so either way of closing also collects
    // the rewards.
    closeButton->OnClick.Subscribe(this, &BattlePassPremiumRewardsNotificationRootUIComponent::Back);
    backgroundButton->OnClick.Subscribe(this, &BattlePassPremiumRewardsNotificationRootUIComponent::Back);
}

void BattlePassPremiumRewardsNotificationRootUIComponent::OnStateChanges() {
    const bool active = UI::NotificationRoot::Follow(this, currentState.NotificationState,
                                                     NotificationType::BattlePassPremiumRewards, *store);
    UpdateInternalState()->IsActive = active;
    // When inactive, the offer entry and the preview keep their last values. OnRender reads only
    // IsActive, which is enough to hide them.
    if (!active) {
        return;
    }
    const State::BattlePassState& pass = *currentState.BattlePassState;
    UpdateInternalState()->BattlePassPremiumOfferEntry = widgets->PremiumOffers->TryGet(pass.CurrentBattlePassId);
    const auto edit = UI::UpdateComponent(rewardsPreview);
    edit->IsActive = true;
    edit->BattlePassId = pass.CurrentBattlePassId;
    // The preview is given the current level here, while the offer below gives the number of
    // levels. At level 12 of a pass with 50, that is 12 here and 50 there.
    edit->LevelIndex = pass.Level;
    edit->Snapshots = {currentState.PlayerClassState, currentState.DiariesState, currentState.GlobalMapState,
                       currentState.PlayerState};
    edit->Widgets = widgets;
}

void BattlePassPremiumRewardsNotificationRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
}

void BattlePassPremiumRewardsNotificationRootUIComponent::OnShowPremiumOffer() {
    const Rules::BattlePassPremiumOfferEntry* offer = internalState.BattlePassPremiumOfferEntry;
    // Without an offer for this pass the click does nothing and the notification stays open.
    if (!offer) {
        return;
    }
    Send<StaticGroup>(Model::BattlePassPremiumOfferOpened{.FromTakeAllNotification = true});
    // The pack is selected before ShopOffer becomes the active notification, so the selection is
    // already dispatched when the offer opens. Nothing is collected on this path, unlike in Back.
    store->Dispatch(Model::ShopNotificationSelectedPackChangedEvent{
        .SelectedId = offer->PremiumOfferId, .OpeningSource = Model::ShopNotificationSource::BattlePassTakeAll});
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::ShopOffer});
}

void BattlePassPremiumRewardsNotificationRootUIComponent::Back() {
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::None});
    // The Task is not awaited, so the notification is told to close without waiting for the
    // service to answer.
    CollectAllBattlePassRewardsAsync();
}

Task<> BattlePassPremiumRewardsNotificationRootUIComponent::CollectAllBattlePassRewardsAsync() {
    const Ref<Services::ClientBattlePassService> service = widgets->Service;
    // The lambda captures the service itself and not this component, so the request does not reach
    // back through widgets while it runs.
    co_await CollectWithLoadingAsync(store, {service, [service] { return service->CollectAllOpenedRewardsAsync(); }});
}

void BattlePassPremiumRewardsNotificationRootUIComponent::OnRewardClick(
    const GoodsPacks::GoodsPackElementUIComponent& element) {
    ShowGoodsPackInfo(*store, element);
}

void BattlePassPremiumOfferAllRewardsRootUIComponent::OnStateChanges() {
    const Core::BattlePassId id = currentState.BattlePassState->CurrentBattlePassId;
    // The preview is filled once for each pass: no pass, or one already shown, ends here.
    if (id.Value == 0 || id == internalState.BattlePassId) {
        return;
    }
    UpdateInternalState()->BattlePassId = id;
    const Rules::BattlePassLevelsEntry* levels = widgets->Levels->TryGet(id);
    UI::UpdateComponent(rewardsPreview,
                        {.IsActive = true,
                         .BattlePassId = id,
                         .LevelIndex = levels ? CountOf(levels->Levels) : 0,
                         .OnItemClick = {this, &BattlePassPremiumOfferAllRewardsRootUIComponent::OnRewardClick},
                         .Snapshots = {currentState.PlayerClassState, currentState.DiariesState,
                                       currentState.GlobalMapState, currentState.PlayerState},
                         .Widgets = widgets});
}

void BattlePassPremiumOfferAllRewardsRootUIComponent::OnRewardClick(
    const GoodsPacks::GoodsPackElementUIComponent& element) {
    ShowGoodsPackInfo(*store, element);
}

void BattlePassPremiumOfferIllustrationsUIComponent::OnCreate() {
    // The button is optional. Without it the illustrations still move on by the delay in
    // OnLateFrame.
    if (changeButton) {
        changeButton->OnClick.Subscribe(this, &BattlePassPremiumOfferIllustrationsUIComponent::OnChangeIllustration);
    }
}

void BattlePassPremiumOfferIllustrationsUIComponent::OnStateChanges() {
    const Rules::BattlePassPremiumOfferEntry* entry =
        currentState.Widgets->PremiumOffers->TryGet(currentState.BattlePassId);
    // Illustrations and the customization button exclude each other: the same flag that turns the
    // button on turns these off. An empty list counts as inactive, so index 0 exists whenever the
    // code below runs.
    const bool active = entry && !entry->PreviewIllustrations.empty() && !entry->IsCustomizationButtonActive;
    {
        // The edit has a block of its own, so it has ended before UpdateIllustration reads the
        // entry from internalState.
        const auto internal = UpdateInternalState();
        internal->BattlePassPremiumOfferEntry = entry;
        internal->IsActive = active;
    }
    if (!active) {
        return;
    }
    // A state change of an active offer starts again at the first picture. Clearing isChanging and
    // forcing the toggler visible drops a change that was halfway.
    activeIndex = 0;
    activeIllustrationsCount = CountOf(entry->PreviewIllustrations);
    isChanging = false;
    illustrationToggler->ForceSetVisible(true);
    UpdateIllustration();
}

void BattlePassPremiumOfferIllustrationsUIComponent::OnRender() {
    root->SetActive(internalState.IsActive);
}

void BattlePassPremiumOfferIllustrationsUIComponent::UpdateIllustration() {
    // Needs a valid entry and an index within its list, so callers get here only while IsActive is
    // true.
    illustration->SetReference(At(internalState.BattlePassPremiumOfferEntry->PreviewIllustrations, activeIndex));
    // The delay starts again with each picture shown, so one chosen by a click gets its full time
    // too.
    lastChangeTime = Clock::Time();
    UI::UpdateComponent(positionsContainer, {.ActiveIndicators = activeIndex,
                                             .MaxIndicators = activeIllustrationsCount,
                                             .IsActive = true,
                                             .OnlyActive = true});
}

void BattlePassPremiumOfferIllustrationsUIComponent::OnChangeIllustration() {
    if (!internalState.IsActive) {
        return;
    }
    // Wraps at the end: with 3 pictures the index goes 0, 1, 2, 0. A single picture stays at 0 but
    // is still hidden and shown again.
    activeIndex = activeIndex + 1 >= activeIllustrationsCount ? 0 : activeIndex + 1;
    isChanging = true;
    // This only starts the hiding. The picture is replaced in OnLateFrame, once the toggler is no
    // longer visible.
    illustrationToggler->SetVisible(false);
}

void BattlePassPremiumOfferIllustrationsUIComponent::OnLateFrame() {
    if (!internalState.IsActive) {
        return;
    }
    if (isChanging) {
        // Waits for the old picture to be gone, so that the swap is not seen.
        if (illustrationToggler->IsVisible()) {
            return;
        }
        isChanging = false;
        UpdateIllustration();
        illustrationToggler->SetVisible(true);
        return;
    }
    // The time counts from the last picture set, so hiding comes on top: with a delay of 5 and 0.5
    // to hide, pictures are about 5.5 apart.
    if (Clock::Time() - lastChangeTime >= changeIllustrationDelay) {
        OnChangeIllustration();
    }
}

void BattlePassPremiumOfferCustomizationButtonUIComponent::OnCreate() {
    button->OnClick.Subscribe(this, [this] {
        // The entry is read at the time of the click, so one subscription serves every later pass.
        // Without an entry the click is ignored.
        if (internalState.BattlePassPremiumOfferEntry) {
            currentState.OnClick(internalState.BattlePassPremiumOfferEntry->Parameters);
        }
    });
}

void BattlePassPremiumOfferCustomizationButtonUIComponent::OnStateChanges() {
    const Rules::BattlePassPremiumOfferEntry* entry =
        currentState.Widgets->PremiumOffers->TryGet(currentState.BattlePassId);
    const auto internal = UpdateInternalState();
    internal->BattlePassPremiumOfferEntry = entry;
    // IsActive implies an entry, which is why OnRender reads the label id without a null test of
    // its own.
    internal->IsActive = entry && entry->IsCustomizationButtonActive;
}

void BattlePassPremiumOfferCustomizationButtonUIComponent::OnRender() {
    root->SetActive(internalState.IsActive);
    if (internalState.IsActive) {
        labelText->SetText(currentState.Widgets->Localization->GetLocalizedString(
            internalState.BattlePassPremiumOfferEntry->CustomizationButtonId));
    }
}

void BattlePassPremiumOfferDecorationsRootUIComponent::OnCreate() {
    customizationButton->InitState().OnClick = {
        this, &BattlePassPremiumOfferDecorationsRootUIComponent::OnCustomizationClick};
}

void BattlePassPremiumOfferDecorationsRootUIComponent::OnStateChanges() {
    const Core::BattlePassId id = currentState.BattlePassState->CurrentBattlePassId;
    // The lookup and both children depend on the pass id alone, so nothing is updated while it
    // stays the same.
    if (id == internalState.BattlePassId) {
        return;
    }
    {
        const auto internal = UpdateInternalState();
        internal->BattlePassId = id;
        internal->BattlePassPremiumOfferEntry = widgets->PremiumOffers->TryGet(id);
    }
    UI::UpdateComponent(illustrations, {.BattlePassId = id, .Widgets = widgets});
    // The button is edited field by field, unlike the illustrations above, because its OnClick was
    // set in OnCreate and has to survive.
    const auto edit = UI::UpdateComponent(customizationButton);
    edit->BattlePassId = id;
    edit->Widgets = widgets;
}

void BattlePassPremiumOfferDecorationsRootUIComponent::OnRender() {
    const Rules::BattlePassPremiumOfferEntry* entry = internalState.BattlePassPremiumOfferEntry;
    // Without a pass or an offer the description and the background are left as they were.
    if (internalState.BattlePassId.Value == 0 || !entry) {
        return;
    }
    descriptionText->SetText(widgets->Localization->GetLocalizedString(entry->DescriptionId));
    backgroundIllustration->SetReference(entry->BackgroundIllustration);
}

void BattlePassPremiumOfferDecorationsRootUIComponent::OnCustomizationClick(const Rules::CustomizationPreset& preset) {
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::None});
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::Customization});
    store->Dispatch(
        Model::PreviewCustomizationSelectedTypeChangedEvent{.SelectedType = Rules::CustomizationType::None});
    // The parts of the preset are dispatched after the screen change and the reset of the selected
    // type, so they are the later word on what is previewed.
    store->Dispatch(Model::PreviewCustomizationHeadSelectedEvent{{.Id = preset.HeadId}});
    store->Dispatch(Model::PreviewCustomizationSuitSelectedEvent{{.Id = preset.SuitId}});
    store->Dispatch(Model::PreviewCustomizationBackpackSelectedEvent{{.Id = preset.BackpackId}});
    store->Dispatch(Model::PreviewCustomizationReturnToPresetChangedEvent{.IsReturnToPreset = false});
    // The active notification was set to None at the top, so the offer is put in the queue here,
    // with priority 0.
    store->Dispatch(Model::UIStateAddedToQueueEvent{.Notification = NotificationType::ShopOffer, .Priority = 0});
}

} // namespace Orvane::Client::BattlePass

// Each of the five components above has its own line here, and a new one needs a line as well.
ORVANE_DESCRIBE_HERE(Orvane::Client::BattlePass::BattlePassPremiumRewardsNotificationRootUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::BattlePass::BattlePassPremiumOfferAllRewardsRootUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::BattlePass::BattlePassPremiumOfferIllustrationsUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::BattlePass::BattlePassPremiumOfferCustomizationButtonUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::BattlePass::BattlePassPremiumOfferDecorationsRootUIComponent)
