#pragma once

#include "platform/base/types/described_once.h"
#include "platform/canvas/image.h"

namespace Orvane::UI {

enum class SlotMachineScrollState { Start = 0, Scroll = 1, End = 2, Idle = 3 };

// On a view of a reel: blurs its images while that spins at full speed.
class SlotMachineElement final : public Canvas::Element {
public:
    // Its own unless another is set.
    Canvas::RectTransform& Root() const { return root ? *root : GetRect(); }

    void SetBlurValue(SlotMachineScrollState state, bool isHorizontal);

private:
    Handle<Canvas::RectTransform> root;
    std::vector<Handle<Canvas::Image>> images;
    // One with the properties "_BlurAmount" and "_IsHorizontal". By default it is of the canvas's blur shader.
    Ref<Render::Material> targetMaterial;
    float scrollValue = 0.2f;
    float defaultValue = 0;

    Ref<Render::Material> materialInstance;

    ORVANE_FIELDS(root, images, targetMaterial, scrollValue, defaultValue)
};

} // namespace Orvane::UI

ORVANE_DESCRIBED_ONCE(Orvane::UI::SlotMachineElement)
