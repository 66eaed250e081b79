/*
 * Switches the images of a reel's view between two blur strengths through one material that they
 * share.
 */
#include "ui/scroll/slot_machine_element.h"

#include "platform/base/types/type_of.h"
#include "platform/canvas/drawing/canvas_shader.h"

namespace Orvane::UI {

void SlotMachineElement::SetBlurValue(SlotMachineScrollState state, bool isHorizontal) {
    if (!materialInstance) {
        // Made on first use as a copy, so that changing the blur of this view leaves
        // `targetMaterial` and other views as they are.
        materialInstance = targetMaterial ? MakeRef<Render::Material>(*targetMaterial)
                                          : MakeRef<Render::Material>(Canvas::CanvasShader::BlurName);
        for (const auto& image : images) {
            image->SetMaterial(materialInstance);
        }
    }
    materialInstance->SetFloat("_BlurAmount", state == SlotMachineScrollState::Scroll ? scrollValue : defaultValue);
    materialInstance->SetFloat("_IsHorizontal", isHorizontal ? 1 : 0);
}

} // namespace Orvane::UI

ORVANE_DESCRIBE_HERE(Orvane::UI::SlotMachineElement)
