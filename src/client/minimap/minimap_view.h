#pragma once

#include "battle/declarations.h"
#include "client/minimap/minimap_projection.h"
#include "model/declarations.h"
#include "platform/base/callback.h"
#include "platform/base/math/bounds.h"
#include "platform/base/math/rect.h"
#include "platform/base/math/vector.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/declarations.h"
#include "platform/content/asset_reference.h"
#include "platform/content/load_handle.h"
#include "rules/declarations.h"
#include "state/declarations.h"
#include "ui/core/ui_component.h"

// The minimap holds its parts by handle and its states and registries by snapshot and reference, so that what includes
// it (the HUD's root, the minimap's module) needs their classes declared only; minimap_view.cpp knows them in full.

namespace Orvane::Render {
class Sprite;
} // namespace Orvane::Render

namespace Orvane::Canvas {
class RawImage;
} // namespace Orvane::Canvas

namespace Orvane::Rules {
struct LocationMinimapEntry;
} // namespace Orvane::Rules

namespace Orvane::Client::Common {
class MinimapPlayerCountUIComponent;
} // namespace Orvane::Client::Common

namespace Orvane::Client::Minimap {
struct ActiveMinimapIconsState;
class LocationTooltipMinimapUIComponent;
class MinimapIconsContainerUIComponent;
struct MinimapIconsRegistry;
struct MinimapOffMapIconsRegistry;
struct MinimapRegistry;
} // namespace Orvane::Client::Minimap

namespace Orvane::Client::Minimap {

struct MinimapTerrainCurrentState {
    bool HasMap = false;
    float Radius = 0;
    const Rules::LocationMinimapEntry* MinimapEntry = nullptr;
    Handle<Battle::MainCamera> MainCamera;
    Handle<Battle::CameraTarget> CameraTarget;
    Ref<MinimapRegistry> MinimapRegistry;
};

struct MinimapTerrainInternalState {
    AssetReference MinimapReference;
    Bounds Bounds;
    float RadarRadius = 0;
    float Width = 0;
    float Height = 0;
};

// The location's picture from above, cut to the square around the followed player that the map shows.
class MinimapTerrainUIComponent final
    : public UI::UIComponent<MinimapTerrainCurrentState, MinimapTerrainInternalState> {
    void OnStateChanges() override;
    void OnRender() override;
    void OnFrame() override { UpdateMinimapRectView(); }
    void UpdateMinimapRectView();
    void ShowWindow(const Rect& window);

    // The picture, within the window of imageRectTransform.
    Handle<Canvas::RawImage> image;
    Handle<Canvas::RectTransform> mask;
    Handle<Canvas::RectTransform> imageRectTransform;
    LoadHandle<Render::Sprite> load;
    // Where the loaded picture lies on its texture.
    Rect pictureUv{0, 0, 1, 1};

    ORVANE_FIELDS(image, mask, imageRectTransform)
};

struct MinimapCurrentState {
    bool IsActive = false;
    const Rules::QuestEntry* CurrentQuest = nullptr;
    Action OnClick;
    Snapshot<State::DiariesState> DiariesState;
    Snapshot<State::PlayerLocationState> PlayerLocationState;
    Snapshot<Model::LocationProgressState> LocationProgress;
    Snapshot<Model::LocationExitBlockState> LocationExitBlockState;
    Snapshot<ActiveMinimapIconsState> Icons;
    Snapshot<Model::RuntimeLocationState> RuntimeLocationState;
    Ref<MinimapRegistry> MinimapRegistry;
    Ref<Rules::LocationMinimapRegistry> LocationMinimapRegistry;
    Ref<MinimapIconsRegistry> MinimapIconsRegistry;
    Ref<MinimapOffMapIconsRegistry> MinimapOffMapIconsRegistry;
    Ref<Rules::GlobalMapNodeRegistry> GlobalMapNodeRegistry;
    Ref<Rules::LocationRegistry> LocationRegistry;
    Ref<Rules::GlobalMapProvider> GlobalMapProvider;
    Handle<Battle::CameraTarget> Target;
    Handle<Battle::MainCamera> Camera;
    Ref<Model::IReputationRestrictionsProvider> ReputationRestrictionsProvider;
};

struct MinimapInternalState {
    MinimapConfig MinimapConfig;
    float Radius = 0;
    float Fov = 0;
    Vector3 LastPosition{};
    Bounds ViewportWorldBounds;
};

// The map in the HUD's corner: a window of the location's picture around the followed player, turned so that the
// camera looks up the map, with the icons of the objects around. Tapping it runs OnClick.
class MinimapUIComponent final : public UI::UIComponent<MinimapCurrentState, MinimapInternalState> {
public:
    static Bounds CalculateWorldBounds(const Canvas::RectTransform& rectangle);

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    void OnFrame() override;
    bool IsCameraOnTarget() const;
    bool IsProjectionDue() const;
    void UpdateProjection();
    void UpdateMinimapPosition();

    Handle<Canvas::Button> toGlobalMapButton;
    Handle<MinimapIconsContainerUIComponent> minimapIcons;
    Handle<Canvas::RectTransform> minimapViewport;
    Handle<Canvas::RectTransform> minimapViewportRoot;
    Handle<Canvas::RectTransform> minimapIconsRoot;
    Handle<LocationTooltipMinimapUIComponent> locationTooltip;
    Handle<MinimapTerrainUIComponent> minimapTerrain;
    Handle<Common::MinimapPlayerCountUIComponent> minimapPlayerCount;
    Handle<SceneObject> visual;

    ORVANE_FIELDS(toGlobalMapButton, minimapIcons, minimapViewport, minimapViewportRoot, minimapIconsRoot,
                  locationTooltip, minimapTerrain, minimapPlayerCount, visual)
};

} // namespace Orvane::Client::Minimap

ORVANE_DESCRIBED_ONCE(Orvane::Client::Minimap::MinimapTerrainUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Minimap::MinimapUIComponent)
