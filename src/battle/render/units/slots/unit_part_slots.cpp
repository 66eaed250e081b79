#include "battle/render/units/slots/unit_part_slots.h"

#include "platform/scene/scene_object.h"

namespace Orvane::Battle {

void UnitPartSlot::OnPartAdded(Core::RarityType) {
    renderers = GetComponentsInChildren<Render::Renderer>(true);
}

void UnitPartSlot::OnPartRemoved() {
    renderers.clear();
}

void UnitPartSlot::SetLayer(int layer) {
    for (const Handle<Render::Renderer>& renderer : renderers) {
        if (renderer) {
            renderer->Owner().SetLayer(layer);
        }
    }
}

void UnitPartSlot::SetVisible(bool visible) {
    for (const Handle<Render::Renderer>& renderer : renderers) {
        if (renderer) {
            renderer->SetEnabled(visible);
        }
    }
}

} // namespace Orvane::Battle
