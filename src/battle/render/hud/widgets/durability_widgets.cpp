/*
 * Shows durability in two ways, as a bar of whole segments and as a body outline with tinted
 * pieces. For the bar, OnStateChanges works out a segment count and a share, OnRender hands them
 * to SegmentedBar, and BuildMesh writes them into the vertices, from which the shader cuts the
 * segments. The outline keeps no such derived state: its OnRender looks up the durability of each
 * slot and colours the image at once.
 */
#include "battle/render/hud/widgets/durability_widgets.h"

#include <cmath>
#include <limits>

#include "platform/base/process_state.h"
#include "platform/base/types/type_of.h"
#include "platform/canvas/drawing/canvas_shader.h"
#include "rules/items/item_durability_utils.h"

namespace Orvane::Battle {

namespace {

// channel1: the empty colour. channel2: the gap as a share of the bar, the segment count and the fill.
constexpr const char* SegmentedBarShader = R"(
vec4 Shade() {
    float count = max(channel2.y, 1.0);
    float gap = channel2.x;
    float width = (1.0 - gap * (count - 1.0)) / count;
    float pitch = width + gap;
    float segment = floor(uv.x / pitch);
    float within = uv.x - segment * pitch;
    float pixel = max(fwidth(uv.x), 0.00001);
    float body = clamp((width - within) / pixel + 0.5, 0.0, 1.0);
    bool isFilled = segment + 0.5 < channel2.z * count;
    vec4 shade = isFilled ? color : vec4(channel1.rgb, channel1.a * color.a);
    return vec4(shade.rgb, shade.a * body);
}
)";

// Bars without a material of their own can share this one, as what differs between them travels in
// the vertices.
struct SegmentedBarMaterial {
    Ref<Render::Material> Value =
        MakeRef<Render::Material>(Canvas::CanvasShader::Define(SegmentedBar::ShaderName, SegmentedBarShader));
};

// The tolerance is relative, about 5e-7 near 0.5. Its tiny floor lets 0 equal 0, which the strict
// comparison would otherwise deny.
bool AboutEqual(float x, float y) {
    const float tolerance = Max(1e-6f * Max(std::fabs(x), std::fabs(y)), std::numeric_limits<float>::denorm_min() * 8);
    return std::fabs(x - y) < tolerance;
}

} // namespace

void SegmentedBar::SetMaxSegmentsCount(int value) {
    Set(maxSegmentsCount, value);
}

void SegmentedBar::SetFill(float value) {
    if (!AboutEqual(fill, value)) {
        fill = value;
        MarkMeshDirty();
    }
}

// This is the graphic's own colour, so its alpha fades the empty segments too.
void SegmentedBar::SetFillColor(const Color& value) {
    SetColor(value);
}

void SegmentedBar::BuildMesh(Canvas::CanvasMesh& mesh) {
    const Rect rect = GetRect().LocalRect();
    if (rect.IsEmpty()) {
        return;
    }
    for (Canvas::Vertex& vertex : mesh.AddQuad(rect, GetColor())) {
        // Every corner gets the same values, so interpolation keeps them constant over the bar.
        // With 3 segments and a fill of 0.33, the shader compares segment + 0.5 with 0.99: the
        // first, at 0.5, is filled, the second, at 1.5, is not.
        vertex.Channels = {emptyColor.ToVector(),
                           Vector4(segmentsSpacing, static_cast<float>(maxSegmentsCount), fill, 0), Vector4(0)};
    }
}

Render::Material* SegmentedBar::MaterialForDrawing() {
    return GetMaterial() ? GetMaterial().Get() : ProcessState::Get<SegmentedBarMaterial>().Value.Get();
}

void DurabilityUIComponent::OnStateChanges() {
    const int segments = currentState.MaxDurability;
    internalState.MaxBarSegmentsCount = segments;
    // 2 of 3 segments give about 0.667, which the shader multiplies back to about 2; its
    // half-segment margin absorbs the rounding. A count of 0 gives 0 without dividing.
    internalState.BarFill =
        segments > 0 ? static_cast<float>(Rules::CalculateSegments(currentState.NormalizedDurability, segments)) /
                           static_cast<float>(segments)
                     : 0;
}

void DurabilityUIComponent::OnRender() {
    if (!durabilityBar) {
        return;
    }
    durabilityBar->SetMaxSegmentsCount(internalState.MaxBarSegmentsCount);
    durabilityBar->SetFill(internalState.BarFill);
    durabilityBar->SetFillColor(currentState.Color);
}

float PresetDurabilityUIComponent::DurabilityOf(State::PresetSlot slot) const {
    if (!currentState.PlayerInventoryState || !currentState.ItemRegistry) {
        return 0;
    }
    const State::Slot item = State::GetPresetSlot(*currentState.PlayerInventoryState, slot);
    // An item with the default id counts as an empty slot and is not looked up in the registry.
    if (!item || item->Id == Core::ItemId()) {
        return 0;
    }
    return Rules::CalculateDurability(*item, currentState.ItemRegistry->Get(item->Id));
}

// Dereferences the config, so OnRender checks it before calling.
void PresetDurabilityUIComponent::Paint(const Handle<Canvas::Image>& image, State::PresetSlot slot) const {
    if (image) {
        image->SetColor(DurabilityToColor(*currentState.DurabilityVisualConfig, DurabilityOf(slot)));
    }
}

void PresetDurabilityUIComponent::OnRender() {
    const DurabilityVisualConfig* config = currentState.DurabilityVisualConfig;
    // Without colours to choose from, both outlines stay as they were, shown or hidden.
    if (!config || config->DurabilityToColor.empty()) {
        return;
    }
    const bool isMale = currentState.Sex == State::Sex::Male;
    if (menDurabilitySet.Root) {
        menDurabilitySet.Root->SetActive(isMale);
    }
    if (womenDurabilitySet.Root) {
        womenDurabilitySet.Root->SetActive(!isMale);
    }
    // Only the outline in view is painted; the other keeps its old colours until a render for its
    // sex.
    const DurabilitySet& painted = isMale ? menDurabilitySet : womenDurabilitySet;
    Paint(painted.HeadImage, State::PresetSlot::Head);
    Paint(painted.BodyImage, State::PresetSlot::Body);
    Paint(painted.LegsImage, State::PresetSlot::Pants);
    Paint(painted.BootsImage, State::PresetSlot::Boots);
}

} // namespace Orvane::Battle

ORVANE_DESCRIBE_HERE(Orvane::Battle::SegmentedBar)
ORVANE_DESCRIBE_HERE(Orvane::Battle::DurabilityUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Battle::PresetDurabilityUIComponent)
