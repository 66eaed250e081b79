/*
 * Draws received goods: each element's picture, name and decorations, and the timeline that plays
 * a page in. State flows downwards: the container hands each view its element with the shared
 * click handler, snapshots and context, and the element view passes its whole state on to its
 * decorations. Every decoration receives every kind of element and hides itself when the kind is
 * not its own. The animator works beside them, choosing a timeline by the number of elements and
 * reporting through OnComplete when it ends.
 */
#include "client/items_received/items_received_popup.h"

#include <algorithm>

#include "client/item_widgets/item_preview.h"
#include "client/item_widgets/item_preview_registries.h"
#include "client/tooltips/client_info_tooltips.h"
#include "configuration/core/item_registry.h"
#include "core/store/store.h"
#include "model/class_selection/class_unlock_state.h"
#include "model/popups/popup_state.h"
#include "platform/animation/particles/particle_system.h"
#include "platform/animation/timeline_player.h"
#include "platform/base/collections/sort.h"
#include "platform/canvas/button.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/text.h"
#include "rules/client_core/rarity_visual_registry.h"
#include "rules/goods_packs/goods_pack_provider.h"
#include "state/classes/player_class_state.h"
#include "ui/text/timer_ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::ItemsReceived {

using Rules::GoodsPackElement;
using Rules::GoodsPackElementType;

namespace {

// Accepts an unset handle, so a decoration can leave out effects it does not have.
void Show(const Handle<SceneObject>& object, bool isVisible) {
    if (object) {
        object->SetActive(isVisible);
    }
}

} // namespace

void ItemReceivedDecorationUIComponent::OnRender() {
    const GoodsPackElement& element = currentState.Element;
    if (element.Type != GoodsPackElementType::Item || !currentState.Context) {
        // Hiding the root is enough here; the effects below keep their last state until an item is
        // shown again.
        Show(itemDetailsRoot, false);
        return;
    }
    Show(itemDetailsRoot, true);
    ItemWidgets::ItemPreviewCurrentState preview = currentState.Context->ItemPreviews->Preview();
    preview.Item = element.Item;
    ItemWidgets::ItemPreviewInternalState entries;
    // Fills entries from the preview, so the item must be set in it first. The type and element
    // checks below read the result.
    ItemWidgets::CacheItemEntries(preview, entries);
    Show(ringVFX, entries.ItemEntry.Type == Configuration::ItemType::Ring);
    Show(amuletVFX, entries.ItemEntry.Type == Configuration::ItemType::Amulet);
    if (tierBackground) {
        // A copy, so that taking the item out for the background leaves the preview itself whole.
        ItemWidgets::ItemPreviewCurrentState background = preview;
        // An elemental item gets its background without the item in the state.
        if (entries.ElementalType != Rules::ElementalType::None) {
            background.Item.reset();
        }
        UpdateComponent(tierBackground, background);
    }
    // Both must hold: the item carries a nonzero rarity, and its configuration entry counts as one
    // with rarity.
    const bool isRarity = element.Item.Rarity != 0 && entries.ItemEntry.IsRarity;
    Show(rarityVFX, isRarity);
    if (isRarity) {
        const Color glow =
            preview.RarityProvider->GetVisualByTypeOrDefault(static_cast<Core::RarityType>(element.Item.Rarity))
                .GlowColor;
        for (const Handle<Canvas::Graphic>& graphic : rarityElements) {
            graphic->SetColor(glow);
        }
        if (rarityParticles) {
            // The colour is set before Play, so the particles emitted from then on start with this
            // item's glow.
            rarityParticles->SetStartColor(glow);
            rarityParticles->Play();
        }
    }
    const Rules::ElementalType elemental = entries.ElementalType;
    Show(elementalVFX, elemental != Rules::ElementalType::None);
    if (elemental != Rules::ElementalType::None) {
        // Set only for an elemental item, as elementalVFX is hidden otherwise. An element other
        // than these three shows the common effect with all three switched off.
        Show(heatVFX, elemental == Rules::ElementalType::Heat);
        Show(coldVFX, elemental == Rules::ElementalType::Cold);
        Show(poisonVFX, elemental == Rules::ElementalType::Poison);
    }
}

void ClassExperiencePremiumReceivedDecorationsUIComponent::OnRender() {
    const bool isPremium = currentState.Element.Type == GoodsPackElementType::ClassExperiencePremium;
    // Visibility is set before the early return, so a view that is reused for another kind of
    // element loses its glow and timer.
    Show(vfxRoot, isPremium);
    if (timerViewToggle) {
        timerViewToggle->SetVisible(isPremium);
    }
    if (!isPremium || !timerUIComponent || !currentState.Context) {
        return;
    }
    const auto& classes = currentState.Snapshots.PlayerClassState;
    // Without a class snapshot the end time is a default DateTime.
    UpdateComponent(timerUIComponent, {.IsActive = true,
                                       .TimeProvider = currentState.Context->TimeProvider.Get(),
                                       .EndTime = classes ? classes->ExperiencePremiumEndTime : DateTime(),
                                       .LocalizationProvider = currentState.Context->LocalizationProvider});
}

void ItemReceivedElementUIComponent::OnCreate() {
    if (goodsPackElement) {
        // Wired once, on creation. The lambda reads currentState when the press comes, so a
        // handler that arrives with a later state is used without wiring again.
        goodsPackElement->InitState().OnClick = {
            this, [this](const GoodsPacks::GoodsPackElementUIComponent& widget) { currentState.OnClick(widget); }};
    }
}

void ItemReceivedElementUIComponent::OnStateChanges() {
    if (goodsPackElement) {
        UpdateComponent(
            goodsPackElement,
            {.Element = currentState.Element, .Snapshots = currentState.Snapshots, .Context = currentState.Context});
    }
    for (const Handle<BaseItemReceivedElementDecorationUIComponent>& decoration : decorations) {
        UpdateComponent(decoration, currentState);
    }
}

void ItemReceivedElementUIComponent::OnRender() {
    if (!nameText) {
        return;
    }
    // The context is part of the condition because GetName is given a dereferenced context;
    // without one the name is hidden.
    const bool isNamed = !disableName && currentState.Element.Type != GoodsPackElementType::ClassExperiencePremium &&
                         currentState.Context;
    nameText->Owner().SetActive(isNamed);
    if (isNamed) {
        nameText->SetText(GoodsPacks::GoodsPackElementUtils::GetName(currentState.Element, *currentState.Context));
    }
}

void ItemReceivedElementsContainerUIComponent::OnStateChanges() {
    // Must run before the loop, which goes over the views but indexes Elements with the same
    // number, and so relies on there being no more views than elements.
    GetOrCreateItemViews(currentState.Elements.Count());
    for (int index = 0; index < views.Count(); ++index) {
        UpdateComponent(views[index], {.Element = currentState.Elements[index],
                                       .OnClick = currentState.OnClick,
                                       .Snapshots = currentState.Snapshots,
                                       .Context = currentState.Context});
    }
}

// Starts a page afresh: the old subscription and the hint go first, so nothing of the previous
// page can complete this one.
void ItemReceivedAnimatorUIComponent::OnStateChanges() {
    for (const Handle<SceneObject>& hidden : elementsToDisable) {
        Show(hidden, false);
    }
    stopped.Unsubscribe();
    isHintShown = false;
    // Timelines are listed by element count from one: three elements play timelines[2]. An empty
    // page gives -1 and, like a count beyond the list or an unset timeline, completes at once.
    const int index = currentState.ElementsCount - 1;
    if (index < 0 || index >= CountOf(timelines) || !timelines[index]) {
        internalState.Playing = {};
        OnStopped();
        return;
    }
    const Handle<Animation::TimelinePlayer>& timeline = timelines[index];
    UpdateInternalState()->Playing = timeline;
    // Stopping a run that plays ends it with its own Stopped, which is not this page's.
    timeline->Stop();
    // Subscribed after Stop and before Play, so the old run's end is missed and this run's end is
    // heard even if it comes at once.
    stopped = timeline->Stopped.Subscribe(this, &ItemReceivedAnimatorUIComponent::OnStopped);
    timeline->Play();
}

// Reached when the timeline ends, or directly when there is none to play. Dropping the
// subscription first keeps one page from completing twice.
void ItemReceivedAnimatorUIComponent::OnStopped() {
    stopped.Unsubscribe();
    internalState.Playing = {};
    isHintShown = true;
    if (tapToContinueRoot) {
        // Shown here directly as well as in OnRender, so the hint does not wait for the next
        // render.
        tapToContinueRoot->SetVisible(true);
    }
    // Called last, so the animator's own fields are settled if the callback moves on to another
    // page.
    currentState.OnComplete();
}

void ItemReceivedAnimatorUIComponent::OnRender() {
    if (tapToContinueRoot) {
        tapToContinueRoot->SetVisible(isHintShown);
    }
}

} // namespace Orvane::Client::ItemsReceived

// Each type listed here is also named in an ORVANE_DESCRIBED_ONCE line at the end of the header.
ORVANE_DESCRIBE_HERE(Orvane::Client::ItemsReceived::ItemReceivedDecorationUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::ItemsReceived::ClassExperiencePremiumReceivedDecorationsUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::ItemsReceived::ItemReceivedElementUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::ItemsReceived::ItemReceivedElementsContainerUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::ItemsReceived::ItemReceivedAnimatorUIComponent)
