#pragma once

#include "battle/render/hud/camera/main_camera.h"
#include "client/minimap/active_minimap_icons_state.h"
#include "client/minimap/minimap_projection.h"
#include "platform/base/math/bounds.h"
#include "platform/canvas/rect_transform.h"
#include "ui/core/container_ui_component.h"
#include "ui/images/content_image.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Minimap {

struct MinimapIconCurrentState {
    MinimapConfig MinimapConfig;
    Handle<Transform> Target;
    const MinimapIconEntry* IconConfig = nullptr;
    const MinimapOffMapIconEntry* OffMapIconConfig = nullptr;
    std::optional<MinimapIconReferenceConfig> ReferenceConfig;
    Handle<Canvas::RectTransform> Viewport;
    Bounds ViewportWorldBounds;
};

struct MinimapIconInternalState {
    bool HasOffMapIcon = false;
    bool IsIconOutsideOfMap = false;
};

// Where a marker of an object off the map sits, and the direction away from the map's centre.
struct OffMapPlacement {
    Vector2 Position{};
    Vector2 Direction{};
};

// One object on the minimap: placed by the projection, turned with the object or kept upright, and replaced by a marker
// on the map's edge while the object lies outside the map or close to its edge.
class MinimapIconUIComponent final : public UI::UIComponent<MinimapIconCurrentState, MinimapIconInternalState> {
public:
    static constexpr Vector2 OffMapIconSize{36, 36};
    static constexpr Vector2 OffMapIconSizeSmall{36.5f, 24};
    static constexpr Vector2 DefaultMapIconSize{33, 33};

    bool TryCalculateOffMapIconPositionAndRotation(OffMapPlacement& placement) const;

private:
    void OnStateChanges() override;
    void OnRender() override;
    void OnFrame() override;
    bool IsTargetAlive() const { return static_cast<bool>(currentState.Target); }
    void PlaceIcon();
    void TurnMovingIcon();
    void PlaceOffMapIcon(const OffMapPlacement& placement);

    Handle<UI::ViewToggler> iconToggler;
    Handle<Canvas::RectTransform> iconTransform;
    Handle<UI::ContentImage> iconImage;
    Handle<UI::ViewToggler> offMapIconToggler;
    Handle<Canvas::RectTransform> offMapIconTransform;
    Handle<UI::ContentImage> offMapIconImage;
    Handle<UI::ViewToggler> movingToggler;
    Handle<Canvas::RectTransform> movingIconRoot;
    Handle<UI::ContentImage> movingIconImage;

    ORVANE_FIELDS(iconToggler, iconTransform, iconImage, offMapIconToggler, offMapIconTransform, offMapIconImage,
                  movingToggler, movingIconRoot, movingIconImage)
};

struct MinimapIconsContainerCurrentState {
    MinimapConfig MinimapConfig;
    Handle<Battle::CameraTarget> CameraTarget;
    Snapshot<ActiveMinimapIconsState> Icons;
    Handle<Canvas::RectTransform> Viewport;
    Bounds ViewportWorldBounds;
    Ref<MinimapIconsRegistry> IconsRegistry;
    Ref<MinimapOffMapIconsRegistry> OffMapIconsRegistry;
};

// One icon view for each entry of the minimap's state, reused by position in the list.
class MinimapIconsContainerUIComponent final
    : public UI::ContainerUIComponent<MinimapIconsContainerCurrentState, UI::None, MinimapIconUIComponent> {
public:
    void UpdateView(const Handle<MinimapIconUIComponent>& view, const Handle<Transform>& target,
                    const MinimapIconReferenceConfig& config);

private:
    void OnStateChanges() override;

    Core::MinimapIconId defaultIcon;

    ORVANE_FIELDS(defaultIcon)
};

} // namespace Orvane::Client::Minimap
