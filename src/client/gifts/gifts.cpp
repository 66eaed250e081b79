/*
 * Unpacks a received gift, records what it gave and shows it in a notification window. The
 * controller dispatches the active gift before it queues the window, so the window finds its gift
 * in the store when its turn comes. The window is open only while its notification is shown and
 * the active gift has a nonzero id; it then lists the contents and, where the layout has a
 * keepsake, shows that too. Going back resets the active gift and closes the notification.
 */
#include "client/gifts/gifts.h"

#include "client/goods_packs/goods_pack_element.h"
#include "client/item_widgets/item_preview_registries.h"
#include "client/tooltips/client_info_tooltips.h"
#include "configuration/localization/localization_provider.h"
#include "core/store/store.h"
#include "model/goods_packs/client_goods_pack_service_interface.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "rules/goods_packs/goods_pack_provider.h"
#include "ui/notifications/info_tooltip_state.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Gifts {

using Rules::NotificationType;

namespace {

// Holds a reward pack for the widget, which compares its pack by identity: each gift gets a pack of its own.
struct KeptRewardPack final : Object {
    RewardPack Pack;
};

// What a gift's keepsake shows: the items it holds, or, when it holds none, the experience it gives; a gift of neither
// keeps the window's glyph.
Ref<const RewardPack> KeepsakeOf(const Rules::GoodsPackProvider& packs, Core::GoodsPackConfigId gift) {
    const Ref<KeptRewardPack> kept = MakeRef<KeptRewardPack>();
    RewardPack& pack = kept->Pack;
    for (const Rules::GoodsPackElement& element : packs.GetGoodsPackElements(gift)) {
        if (element.Type == Rules::GoodsPackElementType::Item) {
            pack.Items.push_back(element.Item);
        } else if (element.Type == Rules::GoodsPackElementType::Experience) {
            pack.Experience += element.Experience;
        }
    }
    // Items win over experience: a gift of two items and 500 experience is typed as Item. A gift
    // of currency alone is typed as Experience with no amount added, which ShowKeepsake takes as
    // nothing to show.
    pack.Type = pack.Items.empty() ? RewardType::Experience : RewardType::Item;
    // The reference points at the pack inside the holder but names the holder as its owner, so the
    // pack lives as long as the reference does.
    return Ref<const RewardPack>(&kept->Pack, kept.Get());
}

// The kinds of what a gift holds that the grant left out, as a gift given before leaves out what outlasts the keep's
// restart.
Rules::GoodsPackElementType NotGiven(const Rules::GoodsPackUnpackingResult& result) {
    // A kind is marked whenever the result has none of it, even if the gift never held any: a
    // grant of 100 currency alone marks Experience and ClassExperiencePremium. Items are not
    // tracked here.
    Rules::GoodsPackElementType kinds{};
    if (result.NewCurrency.empty()) {
        kinds = kinds | Rules::GoodsPackElementType::Currency;
    }
    if (result.ClassLevelExperience == 0) {
        kinds = kinds | Rules::GoodsPackElementType::Experience;
    }
    if (result.ClassExperiencePremiumMinutes == 0) {
        kinds = kinds | Rules::GoodsPackElementType::ClassExperiencePremium;
    }
    return kinds;
}

} // namespace

void GiftController::OnGiftReceived(const Model::GiftReceived& gift) {
    // Unpacking has to come first, since the event below takes both its storage flag and its
    // left-out kinds from the result.
    const Rules::GoodsPackUnpackingResult result =
        goodsPackService->Unpack(gift.Id, Rules::UnpackingSource::Gift, Rules::GoodsPackDecorations{});
    store->Dispatch(Model::ActiveGiftChangedEvent{
        .GoodsPackId = gift.Id, .IsEnoughSpace = !result.IsInventoryRewardSentToStorage, .NotGiven = NotGiven(result)});
    // A second gift while the first one's window is waiting or open replaces what it shows; queueing the window again
    // would leave an entry that the window's closing cannot take off.
    if (Model::UIStateQueueUtils::IsInQueue(*store->Get<Model::UIStateQueueState>(), NotificationType::Gift)) {
        return;
    }
    store->Dispatch(Model::UIStateAddedToQueueEvent{.Notification = NotificationType::Gift, .Priority = 0});
}

void GiftNotificationRootUIComponent::OnCreate() {
    CloseOnClick({backButton});
    containerUIComponent->InitState().OnItemClick = {this, &GiftNotificationRootUIComponent::OnItemClick};
    // A window that is already active by now must stay visible, so the hiding below is only for a
    // closed one.
    if (internalState.IsActive) {
        return;
    }
    toggler->ForceSetVisible(false);
    if (keepsake) {
        keepsake->Owner().SetActive(false);
    }
}

void GiftNotificationRootUIComponent::OnStateChanges() {
    // The order of the tests matters, because the id is read through GiftState, which may be
    // absent.
    const bool isActive = IsShown(currentState.NotificationState, NotificationType::Gift) && currentState.GiftState &&
                          currentState.GiftState->GoodsPackId.Value != 0;
    const Core::GoodsPackConfigId gift = isActive ? currentState.GiftState->GoodsPackId : Core::GoodsPackConfigId();
    if (isActive) {
        // Kept for OnRender, which takes the header and description from it. Closing does not
        // clear it, so OnRender checks IsActive as well.
        UpdateInternalState()->Config = &goodsPackConfigRegistry->Get(gift);
    }
    SetOpen(isActive);
    // A closed window keeps its last contents. Past this point GiftState is known to be present,
    // which the code below relies on.
    if (!isActive) {
        return;
    }
    UpdateComponent(containerUIComponent, {.Id = gift,
                                           .Snapshots = {.PlayerClassState = currentState.PlayerClassState,
                                                         .DiariesState = currentState.DiariesState,
                                                         .GlobalMapState = currentState.GlobalMapState,
                                                         .PlayerState = currentState.PlayerState},
                                           .Context = context,
                                           .LeftOut = currentState.GiftState->NotGiven});
    ShowKeepsake(gift);
}

void GiftNotificationRootUIComponent::ShowKeepsake(Core::GoodsPackConfigId gift) {
    if (!keepsake) {
        return;
    }
    // The pack is rebuilt only for another gift. State changes can come many times for one gift,
    // and a new pack each time would look like new content to a widget that compares by identity.
    if (gift != keepsakeGift || !keepsakePack) {
        keepsakeGift = gift;
        keepsakePack = KeepsakeOf(*context->GoodsPackProvider, gift);
    }
    // KeepsakeOf types a pack as Item only when it holds at least one, so only experience needs
    // its amount checked.
    const bool shown = keepsakePack->Type == RewardType::Item || keepsakePack->Experience > 0;
    keepsake->Owner().SetActive(shown);
    if (glyph) {
        glyph->SetActive(!shown);
    }
    if (!shown) {
        return;
    }
    UpdateComponent(keepsake, {.RewardPack = keepsakePack,
                               .OnClick = {this, &GiftNotificationRootUIComponent::OnKeepsakeClick},
                               .Previews = context->ItemPreviews->Preview()});
}

void GiftNotificationRootUIComponent::OnRender() {
    // This runs before the early return so that the toggler follows the window's closing as well
    // as its opening.
    ShowWhileOpen(toggler);
    if (!internalState.IsActive || !internalState.Config) {
        return;
    }
    const Configuration::ILocalizationProvider& texts = *context->LocalizationProvider;
    headerText->SetText(texts.GetLocalizedString(internalState.Config->TitleId));
    descriptionText->SetText(texts.GetLocalizedString(internalState.Config->DescriptionId));
    fullInventoryToggler->SetVisible(!currentState.GiftState->IsEnoughSpace);
}

void GiftNotificationRootUIComponent::Back() {
    // The tooltip is given the address of an element in this window, so it is hidden before the
    // window closes.
    UI::IntoTooltipUtils::HideItemInfo(*store);
    store->Dispatch(Model::ActiveGiftChangedEvent{});
    CloseNotification();
}

void GiftNotificationRootUIComponent::OnKeepsakeClick(const UI::IInfoTooltipTarget& target) {
    UI::IntoTooltipUtils::ShowItemInfo(*store, &target);
}

void GiftNotificationRootUIComponent::OnItemClick(const GoodsPacks::GoodsPackElementUIComponent& element) {
    Tooltips::ClientInfoTooltipUtils::ShowGoodsPackInfo(*store, &element);
}

} // namespace Orvane::Client::Gifts

ORVANE_DESCRIBE_HERE(Orvane::Client::Gifts::GiftController)
ORVANE_DESCRIBE_HERE(Orvane::Client::Gifts::GiftNotificationRootUIComponent)
