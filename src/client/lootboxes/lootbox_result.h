/*
 * Presents what a lootbox opening gave: a large cell for the page on show, a list of small cells
 * for the closing view, and a root notification that holds handles to both. The two kinds of cell
 * take the same state, so one click handler and one context type serve either. The root queues the
 * pages, keeps the running one apart from the queue, and pairs each page's item with the timelines
 * that carry it. Flags in the root record whether a tap may go on, whether the final screen is due
 * and how far a skip has come.
 */
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "client/item_widgets/item_info_cell.h"
#include "client/lootboxes/lootbox_context.h"
#include "model/rewards/reward_screen_states.h"
#include "model/screens/back_trace_state.h"
#include "model/screens/notification_state.h"
#include "platform/animation/timeline_player.h"
#include "platform/base/signal.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/declarations.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/root_ui_component.h"
#include "ui/core/shared_list.h"
#include "ui/declarations.h"
#include "ui/images/content_image.h"
#include "ui/notifications/info_tooltip_state.h"

namespace Orvane::Core {
// Forward declarations are enough here, since this header names these types only inside Need and
// Handle. A source file that calls their members has to include the full definitions itself.
class ITimeProvider;
} // namespace Orvane::Core

namespace Orvane::UI {
class PressedButton;
class BaseCooldownUIComponent;
} // namespace Orvane::UI

namespace Orvane::Client::ItemWidgets {
class ItemPreviewUIComponent;
} // namespace Orvane::Client::ItemWidgets

namespace Orvane::Client::Lootboxes {

using LootBoxResultClick = Callback<void(const UI::IInfoTooltipTarget&)>;

// Shared by the big cell and the list cell, so a field added here reaches both. Each cell carries
// its own item, click handler and context and needs nothing from its parent to answer GetItem.
struct LootBoxResultItemCurrentState {
    State::Item Item;
    LootBoxResultClick OnClick;
    Ref<LootBoxContext> Context;
};

// The item of the page, large, with its name and count.
class LootBoxResultBigItemUIComponent final
    : public ItemWidgets::ItemInfoCellUIComponent<LootBoxResultItemCurrentState> {
public:
    State::Item GetItem() const override { return currentState.Item; }

private:
    // Hands the base class the button by reference to the field, not as a new handle, so the base
    // sees whatever the field holds at the time of the call.
    const Handle<Canvas::Button>& TapArea() const override { return itemButton; }
    void OnStateChanges() override;
    void OnRender() override;

    Handle<ItemWidgets::ItemPreviewUIComponent> itemPreviewUIComponent;
    Handle<Canvas::Button> itemButton;
    // A list, because the caption may stand in more than one text element; code that writes the
    // name must cover all entries and cope with none.
    std::vector<Handle<Canvas::Text>> itemNames;
    std::string caption;

    ORVANE_FIELDS(itemPreviewUIComponent, itemButton, itemNames)
};

// One item of the final list, on the colours of its rarity.
class LootBoxResultItemUIComponent final : public ItemWidgets::ItemInfoCellUIComponent<LootBoxResultItemCurrentState> {
public:
    State::Item GetItem() const override { return currentState.Item; }

private:
    // Same role as in the big cell, but the field has another name here; each cell type has to
    // point the base at its own button.
    const Handle<Canvas::Button>& TapArea() const override { return infoButton; }
    void OnStateChanges() override;
    void OnRender() override;

    Handle<Canvas::Button> infoButton;
    Handle<ItemWidgets::ItemPreviewUIComponent> itemPreviewUIComponent;
    Handle<UI::ContentImage> background;
    // Any number of graphics can take the rarity colour, so the count must come from the vector
    // and not be assumed.
    std::vector<Handle<Canvas::Graphic>> rarityElements;
    Handle<SceneObject> legendaryGlowRoot;

    ORVANE_FIELDS(infoButton, itemPreviewUIComponent, background, rarityElements, legendaryGlowRoot)
};

// One click handler and one context stand for the whole list, whereas the item state above holds
// them per cell.
struct LootBoxResultItemsContainerCurrentState {
    UI::SharedList<State::Item> Items;
    LootBoxResultClick OnItemClick;
    Ref<LootBoxContext> Context;
};

class LootBoxResultItemsContainerUIComponent final
    : public UI::ContainerUIComponent<LootBoxResultItemsContainerCurrentState, UI::None, LootBoxResultItemUIComponent> {
    void OnStateChanges() override;
};

struct LootBoxResultNotificationCurrentState {
    Snapshot<Model::NotificationState> NotificationState;
    Snapshot<Model::LootBoxUiNotificationState> LootBoxUiNotificationState;
};

struct LootBoxResultNotificationInternalState {
    // False until told otherwise, so a newly made notification starts out inactive.
    bool IsActive = false;
};

// The items of an opening one page at a time, from the lowest rarity to the highest, then all of them together. A tap
// goes on once a page has played; a long press jumps to the first legendary item.
class LootBoxResultNotificationRootUIComponent final
    : public UI::RootUIComponent<LootBoxResultNotificationCurrentState, LootBoxResultNotificationInternalState>,
      public Model::IBackTraceTarget {
public:
    void Back() override;

    // The page that a timeline carries, with those that play beside it.
    struct PreviewElement {
        // A page has one core timeline. The ones that accompany it go in AdditionalDirectors,
        // where an empty vector means that the core plays alone.
        Handle<Animation::TimelinePlayer> CoreDirector;
        bool SkipItemChange = false; // the timeline's signal changes the big item
        std::vector<Handle<Animation::TimelinePlayer>> AdditionalDirectors;
        // The item travels with its page, so showing a page needs no index into the items list.
        State::Item Item;
    };

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    void OnEnabled() override;

    void UpdatePreviewPages();
    void PlayerNextPage();
    void PlayCurrentPage();
    void ChangeItem();
    void ShowFinalScreen();
    void UpdateSkipCooldown(double start, double end);
    void OnPointerDown();
    void OnPointerUp();
    void OnLongTapPress();
    void TrySelectLegendaryPage();
    void SkipCurrentPageAnimation();
    // Static, as it works on the timeline passed in and on no member; the same helper therefore
    // fits core and additional timelines alike.
    static void SkipTimeline(const Handle<Animation::TimelinePlayer>& timeline);
    void ResetRarityTimelines();
    // Has the signature of LootBoxResultClick, so it can serve as the handler of both the big cell
    // and the list.
    void OnItemClick(const UI::IInfoTooltipTarget& view);
    // Returns a reference, so the handle it picks must outlive the call: a field will do, a local
    // handle would dangle. The same holds for the transition getter below.
    const Handle<Animation::TimelinePlayer>& GetInitialRarityDirector(std::uint16_t rarity) const;
    const Handle<Animation::TimelinePlayer>& GetTransitionRarityDirector(std::uint16_t rarity) const;

    Need<Core::ITimeProvider> timeProvider;
    Need<LootBoxContext> context;

    Handle<UI::ViewToggler> viewToggler;
    Handle<LootBoxResultBigItemUIComponent> receivedElement;
    Handle<LootBoxResultItemsContainerUIComponent> itemReceivedContainer;
    Handle<UI::PressedButton> closeButton;
    Handle<Animation::TimelinePlayer> coreInitialTimeline;
    Handle<Animation::TimelinePlayer> coreChangeItemTimeline;
    Handle<Animation::TimelinePlayer> additionalInitialRareTimeline;
    Handle<Animation::TimelinePlayer> additionalInitialEpicTimeline;
    Handle<Animation::TimelinePlayer> additionalInitialLegendaryTimeline;
    // Transition fields exist for epic and legendary only, while the initial ones also cover rare.
    // A new rarity needs its own fields and a place in ORVANE_FIELDS.
    Handle<Animation::TimelinePlayer> additionalChangeRarityTimeline;
    Handle<Animation::TimelinePlayer> additionalTransitionToEpicTimeline;
    Handle<Animation::TimelinePlayer> additionalTransitionToLegendaryTimeline;
    Handle<Animation::TimelinePlayer> finalTimeline;
    std::string changeItemSignal = "ChangeItem";
    Handle<Animation::SignalReceiver> signalReceiver;
    float skipAnimationDelay = 0.6f;
    Handle<SceneObject> skipLabelRoot;
    Handle<SceneObject> skipCooldownRoot;
    Handle<UI::BaseCooldownUIComponent> skipCooldownUIComponent;

    bool isReadyToChange = false;
    bool isReadyToShowFinalScreen = false;
    State::ItemList items;
    // A deque gives cheap removal at the front and cheap adding at the back, which suits pages
    // played in order.
    std::deque<PreviewElement> pages;
    // Empty when no page is running, so test it before reading a timeline or an item from it.
    std::optional<PreviewElement> currentPage;
    bool isSkipAvailable = false;
    bool isSkipCooldownActive = false;
    bool isSkipActivated = false;

    // Lists the needs, the handles and the two values with defaults. The working state, from
    // isReadyToChange to isSkipActivated, stays out of it.
    ORVANE_FIELDS(timeProvider, context, viewToggler, receivedElement, itemReceivedContainer, closeButton,
                  coreInitialTimeline, coreChangeItemTimeline, additionalInitialRareTimeline,
                  additionalInitialEpicTimeline, additionalInitialLegendaryTimeline, additionalChangeRarityTimeline,
                  additionalTransitionToEpicTimeline, additionalTransitionToLegendaryTimeline, finalTimeline,
                  changeItemSignal, signalReceiver, skipAnimationDelay, skipLabelRoot, skipCooldownRoot,
                  skipCooldownUIComponent)
};

} // namespace Orvane::Client::Lootboxes

ORVANE_DESCRIBED_ONCE(Orvane::Client::Lootboxes::LootBoxResultBigItemUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Lootboxes::LootBoxResultItemUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Lootboxes::LootBoxResultItemsContainerUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Lootboxes::LootBoxResultNotificationRootUIComponent)
