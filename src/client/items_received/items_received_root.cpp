/*
 * Shows what the player has received, one page of elements at a time, while the store names this
 * as the active notification. OnStateChanges builds the pages once on activation and hands the
 * current one to the element, container and animator views. The animator reports its end to
 * OnAnimationComplete, which unlocks input; Back then turns the page or, on the last one,
 * dispatches the events that leave this notification. The pages, the page index and the two press
 * flags live in the internal state these methods share.
 */
#include "client/items_received/items_received_popup.h"
#include "client/tooltips/client_info_tooltips.h"
#include "configuration/core/item_registry.h"
#include "core/store/store.h"
#include "model/class_selection/class_unlock_state.h"
#include "model/popups/popup_state.h"
#include "platform/base/collections/sort.h"
#include "platform/canvas/button.h"
#include "rules/goods_packs/goods_pack_provider.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::ItemsReceived {

using Rules::GoodsPackElement;
using Rules::GoodsPackElementType;
using Rules::NotificationType;
namespace BackTrace = Model::BackTraceTargetExtension;

namespace {

// Stacks of these become one line.
bool IsMergedItemType(Configuration::ItemType type) {
    using enum Configuration::ItemType;
    return type == Resource || type == Consumable || type == Currency;
}

} // namespace

void ItemReceivedNotificationRootUIComponent::OnCreate() {
    if (closeButton) {
        closeButton->OnClick.Subscribe(this, &ItemReceivedNotificationRootUIComponent::Back);
    }
    const GoodsPacks::GoodsPackElementClick onClick{this, &ItemReceivedNotificationRootUIComponent::OnClick};
    if (receivedElement) {
        receivedElement->InitState().OnClick = onClick;
    }
    if (itemReceivedContainer) {
        itemReceivedContainer->InitState().OnClick = onClick;
    }
    if (animator) {
        animator->InitState().OnComplete = {this, &ItemReceivedNotificationRootUIComponent::OnAnimationComplete};
    }
    using enum GoodsPackElementType;
    // Packs are asked for all types but these four. Items and currencies that the notification
    // lists itself still appear, since CollectGoodsPackPages adds them without this mask.
    typesFilter = static_cast<GoodsPackElementType>(static_cast<int>(Rules::GoodsPackElementTypeUtils::AllTypes) &
                                                    ~(static_cast<int>(Item) | static_cast<int>(ClassOpen) |
                                                      static_cast<int>(DiaryOpen) | static_cast<int>(Currency)));
    internalState.Pages = {};
    typeToGroup.clear();
    const int ownGroups = CountOf(groups);
    // Maps each of the 16 single-bit types to a page group. A type listed in groups takes the
    // index of that entry, the last one if several list it; an unlisted type gets a group of its
    // own past the end. With 2 configured groups, an unlisted type at bit 3 gets 2 + 3 = 5, which
    // cannot clash with 0 or 1.
    for (int bit = 0; bit < 16; ++bit) {
        const auto type = static_cast<GoodsPackElementType>(1 << bit);
        int group = ownGroups + bit;
        for (int index = 0; index < ownGroups; ++index) {
            if (std::ranges::find(groups[index].Types, type) != groups[index].Types.end()) {
                group = index;
            }
        }
        typeToGroup[type] = group;
    }
    if (viewToggler && !internalState.IsActive) {
        viewToggler->ForceSetVisible(false);
    }
}

void ItemReceivedNotificationRootUIComponent::OnStateChanges() {
    // Read before the flag is overwritten: the old and new values together tell opening, closing
    // and a plain refresh apart.
    const bool wasActive = internalState.IsActive;
    const bool isActive = currentState.NotificationState &&
                          currentState.NotificationState->ActiveNotification == NotificationType::ItemReceived;
    const auto edit = UpdateInternalState();
    edit->IsActive = isActive;
    if (!isActive) {
        edit->IsPressKept = false;
        if (wasActive) {
            BackTrace::TryUnregisterAsBackTraceTarget(this, *store);
        }
        return;
    }
    // Pages are built only on the step from inactive to active. A later state change, or the call
    // from Back, keeps them and the page index, so the player is not thrown back to the first
    // page.
    if (!wasActive) {
        UpdatePreviewPages();
        edit->CanPressButtons = false;
        edit->IsPressKept = false;
        if (!internalState.Pages.IsEmpty()) {
            BackTrace::TryRegisterAsBackTraceTarget(this, *store);
        }
    }
    // With no received state, or packs that yield no element, there is no page to index. The
    // notification is closed at once, or the store would go on naming one that has nothing to
    // show.
    if (internalState.Pages.IsEmpty()) {
        edit->IsActive = false;
        BackTrace::TryUnregisterAsBackTraceTarget(this, *store);
        store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::None});
        return;
    }
    const ItemReceivedPage& page = internalState.Pages[internalState.PageIndex];
    const GoodsPacks::GoodsPackSnapshots snapshots = Snapshots();
    if (receivedElement && !page.IsEmpty()) {
        UpdateComponent(receivedElement, {.Element = page[0], .Snapshots = snapshots, .Context = context});
    }
    if (itemReceivedContainer) {
        UpdateComponent(itemReceivedContainer, {.Elements = page, .Snapshots = snapshots, .Context = context});
    }
    // Two pages may hold equally many elements, so the revision goes along to tell them apart.
    if (animator) {
        UpdateComponent(animator, {.ElementsCount = page.Count(), .Revision = page.Revision()});
    }
}

void ItemReceivedNotificationRootUIComponent::OnRender() {
    if (viewToggler) {
        viewToggler->SetVisible(internalState.IsActive);
    }
}

void ItemReceivedNotificationRootUIComponent::Back() {
    // While the animation runs, a press is only remembered. The flag is a bool, so three early
    // presses count as one, which OnAnimationComplete replays through this method.
    if (!internalState.CanPressButtons) {
        if (internalState.IsActive) {
            UpdateInternalState()->IsPressKept = true;
        }
        return;
    }
    UpdateInternalState()->CanPressButtons = false;
    // With 3 pages, indexes 0 and 1 move on and index 2 falls through to closing. OnStateChanges
    // is called directly, as turning a page dispatches nothing to the store.
    if (internalState.PageIndex < internalState.Pages.Count() - 1) {
        UpdateInternalState()->PageIndex = internalState.PageIndex + 1;
        OnStateChanges();
        return;
    }
    const Model::ItemReceivedNotificationState* received = currentState.ItemReceivedState.State.Get();
    if (received && !received->UnlockClasses.empty()) {
        // The classes are dispatched before the switch, so they are already sent when the class
        // unlock notification becomes active.
        store->Dispatch(Model::ClassUnlockClassesChangedEvent{.Classes = received->UnlockClasses});
        store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::ClassUnlock});
        return;
    }
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::None});
    if (received && !received->Message.empty()) {
        store->Dispatch(Model::PopupMessageAddedEvent{
            .Message = {.Position = Model::MessagePopupPosition::Default, .Message = received->Message}});
    }
}

void ItemReceivedNotificationRootUIComponent::OnClick(const GoodsPacks::GoodsPackElementUIComponent& element) {
    // Unlike a press on Back, a click that comes during the animation is dropped, not kept.
    if (internalState.CanPressButtons) {
        Tooltips::ClientInfoTooltipUtils::ShowGoodsPackInfo(*store, &element);
    }
}

void ItemReceivedNotificationRootUIComponent::OnAnimationComplete() {
    const bool isPressKept = internalState.IsPressKept;
    {
        // Input is unlocked before the replay; otherwise Back would see the lock and merely keep
        // the press again. The inner scope ends this edit before Back starts its own.
        const auto edit = UpdateInternalState();
        edit->CanPressButtons = true;
        edit->IsPressKept = false;
    }
    if (isPressKept) {
        Back();
    }
}

void ItemReceivedNotificationRootUIComponent::UpdatePreviewPages() {
    const auto edit = UpdateInternalState();
    edit->Pages = UI::SharedList<ItemReceivedPage>(CollectGoodsPackPages());
    // An index left over from a longer list could lie past the end of the new one.
    edit->PageIndex = 0;
}

std::vector<ItemReceivedPage> ItemReceivedNotificationRootUIComponent::CollectGoodsPackPages() {
    std::vector<GoodsPackElement> elements;
    if (const Model::ItemReceivedNotificationState* received = currentState.ItemReceivedState.State.Get()) {
        for (const State::Item& item : received->Items) {
            elements.push_back({.Type = GoodsPackElementType::Item, .Item = item});
        }
        for (const Configuration::CurrencyItem& currency : received->Currency) {
            elements.push_back(
                {.Type = GoodsPackElementType::Currency, .Item = {.Id = currency.Id, .Count = currency.Count}});
        }
        for (const Core::GoodsPackConfigId pack : received->GoodsPackConfigIds) {
            std::vector<GoodsPackElement> contents =
                context->GoodsPackProvider->GetGoodsPackElements(pack, {.Mask = typesFilter}, priorityTypes);
            elements.insert(elements.end(), contents.begin(), contents.end());
        }
    }
    // Merging comes before paging, so the page limit counts merged lines and not single stacks.
    elements = CompressElements(elements);
    // Types missing from priorityTypes get -1 and so come before the listed ones. With {Item,
    // Experience}, a Customization element (-1) precedes items (0) and experience (1). The sort is
    // stable, so elements of equal position keep the order that CompressElements gave them.
    const auto positionOf = [this](GoodsPackElementType type) {
        const auto found = std::ranges::find(priorityTypes, type);
        return found == priorityTypes.end() ? -1 : static_cast<int>(found - priorityTypes.begin());
    };
    StableSort(elements, [&](const GoodsPackElement& first, const GoodsPackElement& second) {
        return positionOf(first.Type) < positionOf(second.Type);
    });
    // Groups follow the order in which their first element appears after sorting. For elements of
    // groups 0, 1, 0 the order is 0, 1, and both elements of group 0 are paged before group 1.
    // Each group is paged on its own, so two groups do not share a page.
    std::vector<int> groupOrder;
    for (const GoodsPackElement& element : elements) {
        const int group = GetGroup(element.Type);
        if (std::ranges::find(groupOrder, group) == groupOrder.end()) {
            groupOrder.push_back(group);
        }
    }
    std::vector<ItemReceivedPage> pages;
    for (const int group : groupOrder) {
        std::vector<GoodsPackElement> ofGroup;
        std::ranges::copy_if(elements, std::back_inserter(ofGroup),
                             [&](const GoodsPackElement& element) { return GetGroup(element.Type) == group; });
        CollectPagesFromElements(ofGroup, pages);
    }
    return pages;
}

std::vector<GoodsPackElement>
ItemReceivedNotificationRootUIComponent::CompressElements(const std::vector<GoodsPackElement>& elements) const {
    // Joins stacks by item id and sums experience: two stacks of one resource, 5 and 7, become a
    // single 12. The result holds the untouched elements first, then the merged stacks by first
    // appearance, then experience if its sum is above zero.
    std::vector<GoodsPackElement> unchanged;
    std::vector<GoodsPackElement> merged;
    int experience = 0;
    const Configuration::ItemRegistry& items = *context->ItemRegistry;
    for (const GoodsPackElement& element : elements) {
        if (element.Type == GoodsPackElementType::Experience) {
            experience += element.Experience;
            continue;
        }
        const bool isItem =
            element.Type == GoodsPackElementType::Item || element.Type == GoodsPackElementType::Currency;
        // The type test comes first, so the registry is asked only about elements that carry an
        // item id.
        if (!isItem || !IsMergedItemType(items.Get(element.Item.Id).Type)) {
            unchanged.push_back(element);
            continue;
        }
        const auto same = std::ranges::find_if(
            merged, [&](const GoodsPackElement& other) { return other.Item.Id == element.Item.Id; });
        if (same == merged.end()) {
            merged.push_back(element);
        } else {
            // Only ids are compared, so the first element met keeps its type and place and takes
            // up the later counts.
            same->Item.Count += element.Item.Count;
        }
    }
    unchanged.insert(unchanged.end(), merged.begin(), merged.end());
    if (experience > 0) {
        unchanged.push_back({.Type = GoodsPackElementType::Experience, .Experience = experience});
    }
    return unchanged;
}

void ItemReceivedNotificationRootUIComponent::CollectPagesFromElements(const std::vector<GoodsPackElement>& elements,
                                                                       std::vector<ItemReceivedPage>& pages) {
    // Cuts one group into pages of at most maxElementsOnPage. With a limit of 4, 10 elements give
    // pages of 4, 4 and 2; starting at revision 7 these carry 7, 8 and 9, and the counter ends at
    // 10 for the next group.
    std::vector<GoodsPackElement> page;
    const auto close = [&] {
        ItemReceivedPage made;
        made.SetData(std::move(page), internalState.Revision);
        pages.push_back(std::move(made));
        // The content of a moved-from vector is unspecified, so it is emptied before the next page
        // is filled.
        page.clear();
    };
    for (const GoodsPackElement& element : elements) {
        page.push_back(element);
        if (CountOf(page) >= maxElementsOnPage) {
            close();
            ++internalState.Revision;
        }
    }
    if (!page.empty()) {
        close();
    }
    ++internalState.Revision;
}

int ItemReceivedNotificationRootUIComponent::GetGroup(GoodsPackElementType type) const {
    const auto found = typeToGroup.find(type);
    // Types outside the 16 mapped bits share group -1, so their elements are paged together and
    // not lost.
    return found == typeToGroup.end() ? -1 : found->second;
}

GoodsPacks::GoodsPackSnapshots ItemReceivedNotificationRootUIComponent::Snapshots() const {
    return {.PlayerClassState = currentState.PlayerClassState,
            .DiariesState = currentState.DiariesState,
            .GlobalMapState = currentState.GlobalMapState,
            .PlayerState = currentState.PlayerState};
}

} // namespace Orvane::Client::ItemsReceived

ORVANE_DESCRIBE_HERE(Orvane::Client::ItemsReceived::ItemReceivedNotificationRootUIComponent)
