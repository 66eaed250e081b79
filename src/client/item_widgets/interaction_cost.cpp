/*
 * Shows what an interaction costs and whether the player can pay it. The root component creates
 * the view from its asset, then passes it the stage, the cost, the player's items and the preview
 * registries whenever its state is handled. The view fills the item preview in OnStateChanges and
 * sets visibility, colour and count in OnRender. On late frames the root turns the canvas to the
 * camera.
 */
#include "client/item_widgets/interaction_cost.h"

#include <fmt/format.h>

#include "client/item_widgets/item_preview.h"
#include "platform/canvas/ui_canvas.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "platform/scene/scene_object.h"
#include "rules/items/player_items_index.h"

namespace Orvane::Client::ItemWidgets {

namespace {

bool IsPaid(const Battle::InteractionCostData& cost) {
    return cost.InteractionCostType == Rules::InteractionCostType::Item;
}

} // namespace

void InteractionCostUIComponent::OnStateChanges() {
    // Wider than the visibility test in OnRender: the preview is filled for any stage but
    // Disabled, while the view shows at First alone.
    const bool isActive =
        currentState.Stage != Battle::InteractionStage::Disabled && IsPaid(currentState.InteractionCostData);
    UpdateInternalState()->IsActive = isActive;
    if (!isActive || !currentState.Previews) {
        return;
    }
    ItemPreviewCurrentState preview = currentState.Previews->Preview();
    const Configuration::ItemPrice& price = currentState.InteractionCostData.CostItem;
    preview.Item = State::Item{.Id = price.Id, .Count = price.Count};
    UI::UpdateComponent(itemPreview, preview);
}

void InteractionCostUIComponent::OnRender() {
    const Battle::InteractionCostData& cost = currentState.InteractionCostData;
    const bool isVisible = currentState.Stage == Battle::InteractionStage::First && IsPaid(cost);
    viewToggler->SetVisible(isVisible);
    // Without the player's items the view still shows, but its colours and text stay as they were.
    if (!isVisible || !currentState.PlayerItems.Value) {
        return;
    }
    Rules::IPlayerItems& items = *currentState.PlayerItems.Value;
    const bool isEnough = Rules::IsEnoughItems(items, cost.CostItem);
    for (const Handle<Canvas::Graphic>& graphic : coloredElements) {
        graphic->SetColor(isEnough ? enoughColor : notEnoughColor);
    }
    const std::uint32_t held = Rules::GetItemCount(items, cost.CostItem.Id);
    // Holding 3 of 5 gives "3/5" with the default masks. The masks are fields, not constants, so
    // fmt has to parse them at run time.
    progressText->SetLiteral(
        fmt::format(fmt::runtime(isEnough ? enoughMask : notEnoughMask), held, cost.CostItem.Count));
}

void InteractionCostRootUIComponent::OnDefined() {
    // A canvas already set means the view exists, so a repeated call makes no second one. Without
    // a camera or a view asset nothing is made, and the other methods do nothing.
    if (canvas || !mainCamera || !view.IsSet()) {
        return;
    }
    const Handle<SceneObject> made = Orvane::Instantiate(*Content::Load<SceneObject>(view), SceneParent(Owner()));
    // The canvas turns to the camera inside the view's holder, which may move it out of the way of the HUD.
    const Handle<Canvas::UICanvas> turned = made->GetComponentInChildren<Canvas::UICanvas>(true);
    // A view without a canvas of its own is turned as a whole.
    canvas = Handle<Transform>(turned ? &turned->Owner().GetTransform() : &made->GetTransform());
    costView = made->GetComponentInChildren<InteractionCostUIComponent>(true);
    // OnStateChanges ignores changes while costView is null, so the new view gets its first values
    // through this call.
    HandleStateChange();
}

void InteractionCostRootUIComponent::OnStateChanges() {
    if (!costView) {
        return;
    }
    UI::UpdateComponent(costView, {.Stage = interactionStageProvider->Value(),
                                   .InteractionCostData = interactionProvider->InteractionCostData(),
                                   .PlayerItems = Rules::EquatablePlayerItems(Ref<Rules::IPlayerItems>(playerItems)),
                                   .Previews = Ref<ItemPreviewRegistries>(previews)});
}

void InteractionCostRootUIComponent::OnLateFrame() {
    if (mainCamera && canvas) {
        Battle::CameraUtil::FaceTheCamera(*canvas, *mainCamera);
    }
}

} // namespace Orvane::Client::ItemWidgets
