#include "client/final_chest/final_container_plate.h"

namespace Orvane::Client::FinalChest {

void FinalContainerInGameRootUIComponent::OnStateChanges() {
    Battle::UnitState owner;
    const bool isKnown = unitStates->TryGetValue(containerInfo->OwnerId, owner);
    const bool isVisible = isKnown && interactionStageProvider->Value() != Battle::InteractionStage::Disabled;
    const auto edit = UpdateInternalState();
    edit->IsVisible = isVisible;
    if (isVisible) {
        edit->OwnerName = std::string(owner.UnitName.View());
        edit->Icon = finalContainerGradeVisualRegistry->Get(containerInfo->FinalContainerGradeId).Icon;
    }
}

void FinalContainerInGameRootUIComponent::OnRender() {
    plate->SetActive(internalState.IsVisible);
    if (!internalState.IsVisible) {
        return;
    }
    // A player's name is shown as it stands.
    nameText->SetLiteral(internalState.OwnerName);
    iconImage->SetReference(internalState.Icon);
}

// A chest that is spent hides its plate in the frame after.
void FinalContainerInGameRootUIComponent::OnFrame() {
    if (internalState.IsVisible && interactionStageProvider->Value() == Battle::InteractionStage::Disabled) {
        HandleStateChange();
    }
}

void FinalContainerInGameRootUIComponent::OnLateFrame() {
    if (mainCamera && internalState.IsVisible) {
        Transform& transform = plate->GetTransform();
        Battle::CameraUtil::FaceTheCamera(transform, *mainCamera);
        // Made way across the view and up it, the plate stands as deep as at its rest.
        size.Scale(transform, transform.Position(), mainCamera->GetTransform());
    }
}

} // namespace Orvane::Client::FinalChest
