/*
 * Draws the elements of one reward pack, each with the same collected, locked and ready marks.
 * State flows down: the container asks the provider for the pack's elements, matches its views to
 * them and hands each view its element with the flags, snapshots and context, and the view passes
 * the element on to the pack widget it wraps. Clicks run the other way through callbacks, from the
 * wrapped widget to the view, the container and the container's owner.
 */
#include "client/diary/diary_reward_widgets.h"

#include "platform/canvas/canvas_group.h"
#include "platform/scene/scene_object.h"
#include "ui/core/ui_component_core.h"

namespace Orvane::Client::Diary {

void DiaryRewardUIComponent::OnCreate() {
    rewardUIComponent->InitState().OnClick = {this, &DiaryRewardUIComponent::OnElementClick};
}

void DiaryRewardUIComponent::OnStateChanges() {
    if (!currentState.Context) {
        return;
    }
    const auto element = UI::UpdateComponent(rewardUIComponent);
    element->Element = currentState.Element;
    element->Snapshots = currentState.Snapshots;
    element->Context = currentState.Context->GoodsPacks;
}

void DiaryRewardUIComponent::OnRender() {
    // Full alpha goes to a reward that is ready, even a locked one; one that is not ready,
    // collected or not, drops to defaultAlpha.
    canvasGroup->SetAlpha(currentState.IsReadyToCollect ? 1.0f : defaultAlpha);
    lockRoot->SetActive(currentState.IsLocked);
    checkRoot->SetActive(currentState.IsCollected);
    readyRoot->SetActive(currentState.IsReadyToCollect);
    collectableRoot->SetActive(currentState.IsReadyToCollect && !currentState.IsLocked);
}

void DiaryRewardUIComponent::OnElementClick(const GoodsPacks::GoodsPackElementUIComponent& element) {
    currentState.OnClick(element);
}

void DiaryRewardsContainerUIComponent::OnStateChanges() {
    if (!currentState.Context) {
        return;
    }
    elements = currentState.Context->GoodsPackProvider->GetGoodsPackElements(
        currentState.Id, {.Mask = Rules::GoodsPackElementTypeUtils::AllTypes, .IsSkipArmorRecipe = true});
    // The loop reads elements by view index, so the views are brought to the element count first.
    GetOrCreateItemViews(static_cast<int>(elements.size()));
    for (int index = 0; index < views.Count(); ++index) {
        UI::UpdateComponent(views[index], {.Element = elements[index],
                                           .IsCollected = currentState.IsCollected,
                                           .IsLocked = currentState.IsLocked,
                                           .IsReadyToCollect = currentState.IsReadyToCollect,
                                           .OnClick = {this, &DiaryRewardsContainerUIComponent::OnItemClick},
                                           .Snapshots = currentState.Snapshots,
                                           .Context = currentState.Context});
    }
}

void DiaryRewardsContainerUIComponent::OnItemClick(const GoodsPacks::GoodsPackElementUIComponent& element) {
    currentState.OnItemClick(element);
}

} // namespace Orvane::Client::Diary
