/*
 * Turns the queued loot messages into indicators that fly off and fade. The root reads the message
 * at the front of the queue, takes an indicator from its pool for each item, writes that
 * indicator's state and then dispatches the dequeue. The indicator renders from the state it was
 * given, starts its tween, and when the tween ends hands itself back through the pool handle set
 * in Show.
 */
#include "client/loot_popup/unit_loot_indicators.h"

#include <fmt/format.h>

#include "platform/base/random/random.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/content/instantiate.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/items/player_containers.h"
#include "ui/images/content_image.h"

namespace Orvane::Client::LootPopup {

// A released indicator is only deactivated, so the next Get can use it again; its object is
// destroyed only when the pool itself drops it.
void UnitLootIndicatorsRootUIComponent::OnCreate() {
    using View = Handle<UnitLootIndicatorUIComponent>;
    indicators = ObjectPool<View>({.Create = [this] { return Instantiate(*template_, rootTransform); },
                                   .OnGet = [](View& view) { view->Owner().SetActive(true); },
                                   .OnRelease = [](View& view) { view->Owner().SetActive(false); },
                                   .OnDestroy = [](View& view) { view->Owner().Destroy(); }});
}

// Handles one message per pass. With two messages queued, the first is shown and dequeued now and
// the second is read on the next frame; an empty queue ends the chain until the state changes
// again.
void UnitLootIndicatorsRootUIComponent::OnStateChanges() {
    const auto& queue = currentState.LootPopupState->LootMessageQueue;
    if (queue.empty()) {
        return;
    }
    // A copy: the message goes from the queue below, and the indicators may be fed inside a dispatch.
    const State::ItemList items = queue.front().Items;
    for (const State::Item& item : items) {
        Show(item);
    }
    store->Dispatch(Model::LootPopupMessageDequeuedEvent{});
    // The next message, one frame later.
    ReadAgainNextFrame();
}

void UnitLootIndicatorsRootUIComponent::Show(const State::Item& item) {
    // Only the height varies: with a maxSpread of 25 the start lies between -25 and 25, so that
    // the items of one message do not all start at the same point.
    const Vector2 start(0, Random::Shared().NextFloat(-maxSpread, maxSpread));
    const Handle<UnitLootIndicatorUIComponent> indicator = indicators.Get();
    // Set before the state is written, because the indicator can return to the pool only through
    // this handle.
    indicator->SetPool(this);
    Transform& place = indicator->GetTransform();
    place.SetPositionAndRotation(rootTransform->Position(), rootTransform->Rotation());

    const Rules::ItemVisualEntry* visual = itemVisualRegistry->TryGet(item.Id);
    // An item without a visual entry gets an empty reference and still shows its two texts.
    AssetReference icon = visual ? visual->GetByRank(item.Rank).Icon : AssetReference();
    *indicator->UpdateCurrentState() = {.TakeValue = fmt::format("+{0}", item.Count),
                                        .ItemCount = fmt::format("({0})", CarriedCount(item.Id)),
                                        .ItemIcon = std::move(icon),
                                        .StartPosition = start};
}

// Sums the item over all its stacks in the pockets and the preset: stacks of 3 and 5 give 8, shown
// as "(8)". Empty slots are skipped, and an item found in neither place gives 0.
int UnitLootIndicatorsRootUIComponent::CarriedCount(Core::ItemId id) const {
    int count = 0;
    for (const State::SlotList* slots : {&Rules::GetPocketsItems(*playerItems), &Rules::GetPresetItems(*playerItems)}) {
        for (const State::Slot& slot : *slots) {
            if (slot && slot->Id == id) {
                count += static_cast<int>(slot->Count);
            }
        }
    }
    return count;
}

void UnitLootIndicatorUIComponent::OnRender() {
    valueText->SetText(currentState.TakeValue);
    countText->SetText(currentState.ItemCount);
    itemIcon->SetReference(currentState.ItemIcon);
    root->SetAnchoredPosition(currentState.StartPosition);
    Owner().SetActive(true);
    // Must come before the target is computed below, since the target is measured from moveRoot,
    // which a previous flight has left elsewhere.
    Reset();

    const Battle::IndicatorAnimationParameters& flight = indicatorAnimationParameters;
    Random& random = Random::Shared();
    const float dx = random.NextFloat(flight.MinFlyDirectionX, flight.MaxFlyDirectionX);
    const float dy = random.NextFloat(flight.MinFlyDirectionY, flight.MaxFlyDirectionY);
    // The offset is in moveRoot's own space, and the 1 in the last place makes the matrix apply
    // its translation too. A dx of 0.5 with a FlyMagnitude of 100 aims 50 local units to the side.
    const Vector3 target =
        Vector3(moveRoot->LocalToWorld() * Vector4(dx * flight.FlyMagnitude, dy * flight.FlyMagnitude, 0, 1));
    animationSequence =
        Animation::Tween::Position(moveRoot, target, flight.Duration)
            .With(Animation::Tween::Alpha(canvasGroup, flight.OutAlpha, flight.Duration).From(flight.InAlpha))
            .With(Animation::Tween::Scale(contentRoot, flight.OutScaleModificator, flight.Duration, flyCurve)
                      .From(flight.InScaleModificator))
            .Call({this, &UnitLootIndicatorUIComponent::Release});
}

void UnitLootIndicatorUIComponent::Reset() {
    moveRoot->SetAnchoredPosition({});
    canvasGroup->SetAlpha(0);
    contentRoot->SetLocalScale(Vector3(1));
    animationSequence.Stop();
    moveRoot->SetLocalPosition({});
}

// The icon is let go with the indicator, so that a pooled one holds no load of its own.
void UnitLootIndicatorUIComponent::Release() {
    moveRoot->SetLocalPosition({});
    itemIcon->SetReference({});
    // An indicator that was never given a pool just stays where it is.
    if (pool) {
        pool->Release(this);
    }
}

} // namespace Orvane::Client::LootPopup
