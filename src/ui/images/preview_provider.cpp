/*
 * Switches a 3D preview's camera and stage on with the first component that needs them and off
 * with the last, and makes the texture that such a camera draws on.
 */
#include "ui/images/preview_provider.h"

#include "platform/base/collections/list.h"
#include "platform/canvas/rect_transform.h"

namespace Orvane::UI {

void BasePreviewProvider::SetPreviewTarget(bool isActive, const Handle<Component>& preview) {
    // A repeated request changes nothing, so a preview is listed at most once and one removal is
    // enough.
    if (Contains(previews, preview) == isActive) {
        return;
    }
    if (isActive) {
        previews.push_back(preview);
    } else {
        RemoveFirst(previews, preview);
    }
    // One that was destroyed without a word must not keep the camera on.
    std::erase(previews, nullptr);
    SetEnabled(!previews.empty());
}

void BasePreviewProvider::SetEnabled(bool value) {
    if (PreviewCamera && RootRect) {
        PreviewCamera->SetEnabled(value);
        RootRect->Owner().SetActive(value);
    }
}

Ref<Render::RenderTexture> RenderTextureUtils::CreateRenderTexture(const Canvas::RectTransform& viewRect) {
    // Rounded up to whole pixels: a width of 100.2 gives 101.
    auto texture = MakeRef<Render::RenderTexture>(CeilToInt(viewRect.Width()), CeilToInt(viewRect.Height()));
    texture->Name = "Unit3DUI_RenderTexture";
    return texture;
}

} // namespace Orvane::UI
