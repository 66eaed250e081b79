#pragma once

#include <string>

#include "battle/client/final_chest/final_container_record.h"
#include "battle/client/interaction/interaction_providers.h"
#include "battle/render/hud/camera/main_camera.h"
#include "battle/render/hud/lookup/units/unit_states.h"
#include "battle/render/hud/unit_ui/own_widget_scale.h"
#include "battle/render/units/config/visual_registries.h"
#include "platform/canvas/text.h"
#include "platform/content/asset_reference.h"
#include "ui/core/root_ui_component.h"
#include "ui/images/content_image.h"

namespace Orvane::Client::FinalChest {

// The unit states are read again whenever they change, so that an owner whose state comes after the chest still gets
// a plate.
struct FinalContainerPlateCurrentState {
    Snapshot<Battle::UnitStates> Units;
};

struct FinalContainerPlateInternalState {
    bool IsVisible = false;
    std::string OwnerName;
    AssetReference Icon;

    bool operator==(const FinalContainerPlateInternalState&) const = default;
};

// The name plate over a final chest, every member's: its owner's name and the icon of its grade, while the owner's unit
// is known and the chest is not spent. It faces the camera and looks no larger than the player's own widget.
class FinalContainerInGameRootUIComponent final
    : public UI::RootUIComponent<FinalContainerPlateCurrentState, FinalContainerPlateInternalState> {
    void OnStateChanges() override;
    void OnRender() override;
    void OnFrame() override;
    void OnLateFrame() override;

    Need<Battle::UnitStates> unitStates;
    Need<Battle::FinalContainerGradeVisualRegistry> finalContainerGradeVisualRegistry;
    Need<Battle::FinalContainer> containerInfo;
    Need<Battle::IInteractionStageProvider> interactionStageProvider;
    // Turns the plate to the camera; there is none where nothing is drawn.
    Optional<Battle::MainCamera> mainCamera;
    Handle<SceneObject> plate;
    Handle<Canvas::Text> nameText;
    Handle<UI::ContentImage> iconImage;
    Battle::LooksAsLargeAsTheOwnWidget size{true};

    ORVANE_FIELDS(unitStates, finalContainerGradeVisualRegistry, containerInfo, interactionStageProvider, mainCamera,
                  plate, nameText, iconImage)
};

} // namespace Orvane::Client::FinalChest
