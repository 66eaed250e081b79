/*
 * Shows the storage popup and sends its collect requests. State flows down: the root passes store
 * snapshots to the footer and the kits container, which gives each kit a view, and each kit fills
 * a main tile and a list of item tiles. Clicks travel back up through callbacks, gaining the slot
 * index and the kit id on the way, until the root calls the storage service. Callbacks between
 * fixed parts are set once in OnCreate, while those of repeated views are set again with each
 * state change. The root alone keeps the set of unfolded kits.
 */
#include "client/storage/storage_kits.h"

#include "client/item_widgets/item_preview.h"
#include "client/item_widgets/item_preview_registries.h"
#include "client/notifiers/notifiers.h"
#include "configuration/localization/localization_provider.h"
#include "core/numbers/numbers_utils.h"
#include "model/popups/popup_state.h"
#include "model/screens/notification_state.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "rules/client_core/item_visual_registry.h"
#include "services/exchange/client_player_storage_service.h"
#include "state/notifiers/active_notifiers_state.h"
#include "ui/images/content_image.h"
#include "ui/notifications/info_tooltip_state.h"
#include "ui/notifications/loading_notification.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Storage {

using Rules::NotificationType;

namespace PlayerStorageUIUtils {

std::string GetLabel(const State::PlayerStorageElement& kit, const Configuration::ILocalizationProvider& localization) {
    if (!kit.LabelKey.empty()) {
        return kit.LabelKey;
    }
    return localization.GetLocalizedString(Core::UILocalizationId(kit.LabelId));
}

} // namespace PlayerStorageUIUtils

void PlayerStorageKitElementUIComponent::OnCreate() {
    // The handlers read currentState when clicked, so one subscription stays right when the tile
    // is later given another item.
    collectButton->OnClick.Subscribe(this, [this] { currentState.OnCollectClick(); });
    itemInfoButton->OnClick.Subscribe(this, [this] { currentState.OnItemClick(infoRoot, currentState.Item); });
}

void PlayerStorageKitElementUIComponent::OnStateChanges() {
    if (!currentState.Item) {
        return;
    }
    const State::Item& item = *currentState.Item;
    // The id is stored only together with the lookup. A tile that gets its item before the
    // registry therefore tries again at the next change, and an unchanged id costs no second
    // lookup.
    if (item.Id != internalState.ItemId && currentState.Preview.ItemVisualRegistry) {
        const auto edit = UpdateInternalState();
        edit->ItemId = item.Id;
        edit->ItemVisualParameters = &currentState.Preview.ItemVisualRegistry->Get(item.Id).GetByRank(item.Rank);
    }
    if (notifier) {
        UpdateComponent(notifier)->IsActive = currentState.HasNotifier;
    }
    if (!currentState.IsGroup) {
        // The shared preview state is copied first and the item set after it; the other way round
        // the copy would overwrite the item.
        const auto edit = UpdateComponent(previewUIComponent);
        *edit = currentState.Preview;
        edit->Item = item;
        edit->IsCreatedItem = true;
    }
}

void PlayerStorageKitElementUIComponent::OnRender() {
    if (!currentState.Item) {
        return;
    }
    const Rules::ItemVisualParameters* visual = internalState.ItemVisualParameters;
    // A custom label wins over the item's own name. With neither a label nor a visual and a
    // localization provider, the text stays as it was.
    if (!currentState.CustomLabelText.empty()) {
        labelText->SetText(currentState.CustomLabelText);
    } else if (visual && currentState.Preview.LocalizationProvider) {
        labelText->SetText(currentState.Preview.LocalizationProvider->GetLocalizedString(visual->NameStringId));
    }
    const bool isGroup = currentState.IsGroup;
    // The custom icon and the item preview exclude each other: a group shows the icon, a single
    // item the preview. The rest of the method therefore matters to groups only.
    customIcon->Owner().SetActive(isGroup);
    if (groupIndicatorRoot) {
        groupIndicatorRoot->SetActive(isGroup);
    }
    previewUIComponent->Owner().SetActive(!isGroup);
    if (!isGroup) {
        return;
    }
    // The kit's own icon comes first; without one the group borrows the icon of its first item.
    if (!currentState.IconGuid.empty()) {
        customIcon->SetReference(AssetReference::Parse(currentState.IconGuid));
    } else if (visual) {
        customIcon->SetReference(visual->Icon);
    }
}

void PlayerStorageKitElementsContainerUIComponent::OnStateChanges() {
    if (!currentState.Element) {
        // Without a kit the list is brought down to no views, so tiles of an earlier kit do not
        // stay.
        GetOrCreateItemViews(0);
        return;
    }
    const State::PlayerStorageElement& kit = *currentState.Element;
    int count = 0;
    // Only filled slots get a view, so the occupied ones are counted before the views are
    // requested.
    for (const State::Slot& slot : kit.Items) {
        count += slot.has_value();
    }
    GetOrCreateItemViews(count);
    int view = 0;
    for (std::size_t index = 0; index < kit.Items.size(); ++index) {
        if (!kit.Items[index]) {
            continue;
        }
        // The view number and the slot index part ways at the first gap. With slots {A, empty, B},
        // B sits in view 1 but must be collected as slot 2, so the lambda captures the slot index
        // by value.
        const int slotIndex = static_cast<int>(index);
        const auto edit = UpdateComponent(views[view++]);
        edit->Item = kit.Items[index];
        edit->Preview = currentState.Preview;
        edit->OnCollectClick = {this, [this, slotIndex] { currentState.OnCollectClick(slotIndex); }};
        edit->OnItemClick = {this, [this](const Handle<Canvas::RectTransform>& rect, const State::Slot& item) {
                                 // The kit is optional and is read at the time of the click, so it
                                 // is checked again here.
                                 if (currentState.Element) {
                                     currentState.OnItemClick(rect, item, *currentState.Element);
                                 }
                             }};
    }
}

void PlayerStorageKitUIComponent::OnCreate() {
    // These callbacks are set once and look up the kit's id when called. OnStateChanges leaves
    // them alone, so a view that is given another kit acts on the new one.
    showHideButton->OnClick.Subscribe(this, [this] { currentState.OnShowHideContent(currentState.Element.Id); });
    {
        PlayerStorageKitElementCurrentState& main = mainPreview->InitState();
        main.OnCollectClick = {this, [this] { currentState.OnCollectKitClick(currentState.Element.Id); }};
        main.OnItemClick = {this, [this](const Handle<Canvas::RectTransform>& rect, const State::Slot& item) {
                                currentState.OnItemClick(rect, item, currentState.Element);
                            }};
    }
    PlayerStorageKitElementsContainerCurrentState& items = container->InitState();
    items.OnCollectClick = {
        this, [this](int slotIndex) { currentState.OnCollectItemClick(currentState.Element.Id, slotIndex); }};
    items.OnItemClick = {this,
                         [this](const Handle<Canvas::RectTransform>& rect, const State::Slot& item,
                                const State::PlayerStorageElement& kit) { currentState.OnItemClick(rect, item, kit); }};
}

void PlayerStorageKitUIComponent::OnStateChanges() {
    const State::PlayerStorageElement& kit = currentState.Element;
    // The first filled slot stands for the whole kit. If every slot is empty, this stays empty and
    // the main tile returns early, keeping what it showed before.
    State::Slot first;
    for (const State::Slot& slot : kit.Items) {
        if (slot) {
            first = slot;
            break;
        }
    }
    {
        const auto edit = UpdateComponent(mainPreview);
        edit->Item = first;
        // Slots count here, not items: a kit of three slots with one item left is still drawn as a
        // group. The fold-out indicator in OnRender uses the same test.
        edit->IsGroup = kit.Items.size() > 1;
        // The label is worked out here because the tile sees only an item and not the kit. Without
        // a localization provider just the kit's own text can be used.
        edit->CustomLabelText = currentState.Preview.LocalizationProvider
                                    ? PlayerStorageUIUtils::GetLabel(kit, *currentState.Preview.LocalizationProvider)
                                    : kit.LabelKey;
        edit->IconGuid = kit.IconGuid;
        edit->HasNotifier = currentState.HasNotifier;
        edit->Preview = currentState.Preview;
    }
    const auto edit = UpdateComponent(container);
    edit->Element = kit;
    edit->Revision = currentState.Revision;
    edit->Preview = currentState.Preview;
}

void PlayerStorageKitUIComponent::OnRender() {
    foldOutRoot->SetActive(currentState.IsOpened);
    if (foldOutIndicator) {
        foldOutIndicator->SetActive(currentState.Element.Items.size() > 1);
    }
    if (foldedIcon) {
        foldedIcon->SetActive(!currentState.IsOpened);
    }
    if (unfoldedIcon) {
        unfoldedIcon->SetActive(currentState.IsOpened);
    }
}

// Kits change in place, so the storage's revision is what makes each kit read its own again.
void PlayerStorageKitsContainerUIComponent::OnStateChanges() {
    const auto& storage = currentState.PlayerStorageState;
    if (!storage) {
        return;
    }
    // Views are matched to kits by their position in the iteration and not by id, so a view may
    // show another kit after a change. That is why each field, callbacks included, is written
    // again below.
    GetOrCreateItemViews(CountOf(storage->Elements));
    int index = 0;
    for (const auto& [kitId, kit] : storage->Elements) {
        const auto edit = UpdateComponent(views[index++]);
        edit->IsOpened = currentState.OpenedElements.contains(kitId);
        edit->Element = kit;
        // This section has to match the root's storageElementId: the badge is looked up under one
        // and removed under the other.
        edit->HasNotifier =
            currentState.NotifiersProvider && currentState.NotifiersProvider->IsNotifierActive(storageSection, kitId);
        edit->Revision = storage.Revision;
        edit->OnShowHideContent = currentState.OnShowHideContent;
        edit->OnCollectKitClick = currentState.OnCollectKitClick;
        edit->OnCollectItemClick = currentState.OnCollectItemClick;
        edit->OnItemClick = currentState.OnItemClick;
        edit->Preview = currentState.Preview;
    }
}

void PlayerStorageFooterUIComponent::OnCreate() {
    collectButton->OnClick.Subscribe(this, [this] { currentState.OnCollect(); });
}

// A missing storage counts as zero kits, which hides the footer.
void PlayerStorageFooterUIComponent::OnRender() {
    const int count = currentState.StorageState ? CountOf(currentState.StorageState->Elements) : 0;
    root->SetActive(count > 0);
    // The mask is a field and is parsed at run time. It may refer to one argument only, {0}; a
    // placeholder for a second one makes fmt throw.
    kitsCountText->SetText(fmt::format(fmt::runtime(kitsMask), Core::NumbersUtils::WithLimit(count, 999)));
}

void PlayerStorageNotificationRootUIComponent::OnCreate() {
    closeButton->OnClick.Subscribe(this, &PlayerStorageNotificationRootUIComponent::Back);
    backgroundButton->OnClick.Subscribe(this, &PlayerStorageNotificationRootUIComponent::Back);
    // The root fills in the children's callbacks here, and OnStateChanges later sets only their
    // data.
    footer->InitState().OnCollect = {this, &PlayerStorageNotificationRootUIComponent::CollectAll};
    PlayerStorageKitsContainerCurrentState& kits = kitsContainer->InitState();
    kits.OnShowHideContent = {this, &PlayerStorageNotificationRootUIComponent::OnShowHideContent};
    kits.OnCollectKitClick = {this, &PlayerStorageNotificationRootUIComponent::CollectKit};
    kits.OnCollectItemClick = {this, &PlayerStorageNotificationRootUIComponent::CollectItem};
    kits.OnItemClick = {this, &PlayerStorageNotificationRootUIComponent::OnItemClick};
}

void PlayerStorageNotificationRootUIComponent::OnStateChanges() {
    const bool active = currentState.NotificationState &&
                        currentState.NotificationState->ActiveNotification == NotificationType::PlayerStorage;
    // The children are updated only while the popup is the active notification; when closed they
    // keep their last state until it opens again.
    if (active) {
        UpdateComponent(footer)->StorageState = currentState.PlayerStorageState;
        const auto edit = UpdateComponent(kitsContainer);
        edit->OpenedElements = internalState.OpenedElements.Value;
        edit->PlayerStorageState = currentState.PlayerStorageState;
        edit->NotificationState = currentState.NotificationState;
        edit->ActiveNotifiersState = currentState.ActiveNotifiersState;
        edit->NotifiersProvider = activeNotifiersProvider;
        edit->Preview = itemPreviewRegistries->Preview();
    }
    // What follows belongs to the moment of opening or closing. Without this return, each change
    // of the storage would set the back target again.
    if (internalState.IsActive == active) {
        return;
    }
    internalState.IsActive = active;
    Model::BackTraceTargetExtension::SetBackTraceTargetActive(this, active, *store);
    if (!active) {
        // Closing forgets the unfolded kits, so the popup opens with all of them folded next time.
        internalState.OpenedElements.Value.clear();
    }
}

void PlayerStorageNotificationRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
    emptyRoot->SetActive(!currentState.PlayerStorageState || currentState.PlayerStorageState->Elements.Count() < 1);
}

// The popup does not hide itself: the event changes the store, and OnStateChanges then sees that
// another notification type is active and closes it.
void PlayerStorageNotificationRootUIComponent::Back() {
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::None});
}

void PlayerStorageNotificationRootUIComponent::CollectAll() {
    std::vector<State::ContainerReference> references;
    // The references are collected into a vector of their own, which the coroutine takes by value,
    // so the request does not depend on the storage state while it is awaited.
    for (const auto& [kitId, kit] : currentState.PlayerStorageState->Elements) {
        references.push_back(State::ContainerReference::StorageElement(kitId));
    }
    MoveItemsToInventoryAsync(std::move(references));
}

void PlayerStorageNotificationRootUIComponent::CollectKit(std::int64_t kitId) {
    MoveItemsToInventoryAsync({State::ContainerReference::StorageElement(kitId)});
}

// The index is the slot's position in the kit, gaps included, as passed up by the tile's callback.
void PlayerStorageNotificationRootUIComponent::CollectItem(std::int64_t kitId, int slotIndex) {
    MoveItemToInventoryAsync({State::ContainerReference::StorageElement(kitId), static_cast<std::uint16_t>(slotIndex)});
}

// A collect while anything loads is dropped: the overlay is the guard against two at once.
Task<>
PlayerStorageNotificationRootUIComponent::MoveItemsToInventoryAsync(std::vector<State::ContainerReference> references) {
    if (UI::LoadingNotificationScope::IsActive(store)) {
        co_return;
    }
    // Created after the check, which would otherwise find this very scope. It lives in the
    // coroutine's frame, so it lasts through the await and the message, and ends as well if the
    // service throws.
    UI::LoadingNotificationScope loading(store);
    const bool isFullyCollected = co_await playerStorageService->MoveItemsToInventoryOrCurrencyAsync(references);
    ShowMessage(isFullyCollected);
}

Task<> PlayerStorageNotificationRootUIComponent::MoveItemToInventoryAsync(State::SlotReference reference) {
    if (UI::LoadingNotificationScope::IsActive(store)) {
        co_return;
    }
    // The same guard as for whole kits, so a single item and a kit cannot be collected at the same
    // time.
    UI::LoadingNotificationScope loading(store);
    const bool isFullyCollected = co_await playerStorageService->MoveItemToInventoryOrCurrencyAsync(reference);
    ShowMessage(isFullyCollected);
}

void PlayerStorageNotificationRootUIComponent::ShowMessage(bool isFullyCollected) {
    // There are two outcomes only: anything short of a full collection is reported as a lack of
    // space.
    const Core::UILocalizationId message = isFullyCollected ? movedToInventoryId : notEnoughSpaceInInventoryId;
    store->Dispatch(
        Model::PopupMessageAddedEvent{.Message = {.Position = Model::MessagePopupPosition::Default,
                                                  .Message = localizationProvider->GetLocalizedString(message)}});
}

void PlayerStorageNotificationRootUIComponent::RemoveKitNotifier(std::int64_t kitId) {
    // Without a snapshot of the notifiers there is nothing to remove from, and the call does
    // nothing.
    if (currentState.ActiveNotifiersState) {
        Notifiers::NotifiersUtil::RemoveNotifier(*store, *currentState.ActiveNotifiersState, storageElementId, kitId);
    }
}

void PlayerStorageNotificationRootUIComponent::OnShowHideContent(std::int64_t kitId) {
    KitIds& opened = internalState.OpenedElements.Value;
    // erase returns how many ids it removed, which makes this a toggle. With {7} open, a tap on 7
    // removes it and returns 1; the next tap returns 0 and inserts it again.
    if (!opened.erase(kitId)) {
        opened.insert(kitId);
    }
    RemoveKitNotifier(kitId);
    // Must come after the set has changed: the kits container gets a copy of it in OnStateChanges,
    // not a reference.
    HandleStateChange();
}

void PlayerStorageNotificationRootUIComponent::OnItemClick(const Handle<Canvas::RectTransform>& rect,
                                                           const State::Slot& item,
                                                           const State::PlayerStorageElement& kit) {
    // Both are dereferenced below, so an empty slot or a vanished rectangle ends the click here,
    // and the kit keeps its notifier.
    if (State::IsEmpty(item) || !rect) {
        return;
    }
    UI::IntoTooltipUtils::ShowItemInfo(*store, *rect, *item, {}, false);
    RemoveKitNotifier(kit.Id);
}

} // namespace Orvane::Client::Storage
