/*
 * Shows a reward pack as either its experience or its first item. A state change picks that item
 * and hands it to the preview; rendering then shows one of the two roots by the pack's type.
 */
#include "client/gifts/reward_pack.h"

#include "client/item_widgets/item_preview.h"
#include "platform/canvas/button.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"

namespace Orvane::Client::Gifts {

void RewardPackUIComponent::OnStateChanges() {
    const RewardPack* pack = currentState.RewardPack.Get();
    const auto edit = UpdateInternalState();
    // Without a pack or items this resets to a default item, so GetItem does not return one from
    // an earlier pack.
    edit->PreviewItem = pack && !pack->Items.empty() ? pack->Items.front() : State::Item{};
    if (pack && !pack->Items.empty() && itemPreviewUIComponent) {
        // Previews comes without an item, so a copy is completed here.
        ItemWidgets::ItemPreviewCurrentState preview = currentState.Previews;
        preview.Item = pack->Items.front();
        UpdateComponent(itemPreviewUIComponent, preview);
    }
}

void RewardPackUIComponent::OnRender() {
    const RewardPack* pack = currentState.RewardPack.Get();
    // The fallback type shows nothing by itself: both roots also require a pack.
    const RewardType type = pack ? pack->Type : RewardType::Experience;
    if (itemPreviewUIComponent) {
        itemPreviewUIComponent->Owner().SetActive(pack && type == RewardType::Item);
    }
    if (experienceRoot) {
        experienceRoot->SetActive(pack && type == RewardType::Experience);
    }
    if (experienceCountText && pack) {
        experienceCountText->SetText(std::to_string(pack->Experience));
    }
}

} // namespace Orvane::Client::Gifts

ORVANE_DESCRIBE_HERE(Orvane::Client::Gifts::RewardPackUIComponent)
