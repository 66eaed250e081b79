#pragma once

#include <vector>

#include "core/container/data.h"
#include "platform/render/camera.h"
#include "platform/render/texture.h"

namespace Orvane::Canvas {
class RectTransform;
}

namespace Orvane::UI {

// Keeps the camera and the stage of a 3D preview switched on while any component needs them.
class BasePreviewProvider : public Data {
public:
    BasePreviewProvider(Handle<Render::Camera> previewCamera, Handle<Transform> rootRect)
        : PreviewCamera(std::move(previewCamera)), RootRect(std::move(rootRect)) {}

    void SetPreviewTarget(bool isActive, const Handle<Component>& preview);
    void SetEnabled(bool value);

    const Handle<Render::Camera> PreviewCamera;
    const Handle<Transform> RootRect;

private:
    std::vector<Handle<Component>> previews;
};

// The one for equipment presets.
class PresetPreviewProvider final : public BasePreviewProvider {
public:
    using BasePreviewProvider::BasePreviewProvider;
};

namespace RenderTextureUtils {

// What a preview camera draws on, as large as the rectangle that shows it.
Ref<Render::RenderTexture> CreateRenderTexture(const Canvas::RectTransform& viewRect);

} // namespace RenderTextureUtils

} // namespace Orvane::UI
