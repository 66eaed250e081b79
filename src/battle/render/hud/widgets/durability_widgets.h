#pragma once

#include "battle/render/hud/config/hud_visual_registries.h"
#include "configuration/core/item_registry.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/image.h"
#include "state/inventory/player_inventory_state.h"
#include "state/player/sex.h"
#include "ui/core/ui_component.h"

namespace Orvane::Battle {

// A bar of so many segments with gaps between them, filled up to a share in its colour and empty in `emptyColor`. Its
// shader draws the segments, so it stays sharp at any size.
class SegmentedBar final : public Canvas::Graphic {
public:
    static constexpr std::string_view ShaderName = "Orvane/SegmentedBar";

    int MaxSegmentsCount() const { return maxSegmentsCount; }
    float Fill() const { return fill; }
    // Each changes the bar only when the value differs, the fill when not about equal.
    void SetMaxSegmentsCount(int value);
    void SetFill(float value);
    void SetFillColor(const Color& value);

private:
    void BuildMesh(Canvas::CanvasMesh& mesh) override;
    Render::Material* MaterialForDrawing() override;

    float segmentsSpacing = 0.03f;
    Color emptyColor = Colors::Black;
    int maxSegmentsCount = 3;
    float fill = 0.33f;

    ORVANE_FIELDS(segmentsSpacing, emptyColor)
};

struct DurabilityCurrentState {
    Configuration::ItemType ItemType{};
    int MaxDurability = 0;
    float NormalizedDurability = 0;
    Orvane::Color Color;
};

struct DurabilityInternalState {
    int MaxBarSegmentsCount = 0;
    float BarFill = 0;
};

// The durability of an item in whole segments: a partly worn segment still counts as there.
class DurabilityUIComponent final : public UI::UIComponent<DurabilityCurrentState, DurabilityInternalState> {
    void OnStateChanges() override;
    void OnRender() override;

    Handle<SegmentedBar> durabilityBar;

    ORVANE_FIELDS(durabilityBar)
};

// The four armour pieces of one body outline.
struct DurabilitySet {
    Handle<SceneObject> Root;
    Handle<Canvas::Image> HeadImage;
    Handle<Canvas::Image> BodyImage;
    Handle<Canvas::Image> LegsImage;
    Handle<Canvas::Image> BootsImage;

    bool operator==(const DurabilitySet&) const = default;

    ORVANE_FIELDS(Root, HeadImage, BodyImage, LegsImage, BootsImage)
};

struct PresetDurabilityCurrentState {
    State::Sex Sex = State::Sex::Male;
    const DurabilityVisualConfig* DurabilityVisualConfig = nullptr;
    Snapshot<State::PlayerInventoryState> PlayerInventoryState;
    Ref<Configuration::ItemRegistry> ItemRegistry;
};

// A body outline of the player's sex whose pieces take the colour of the worn armour's durability; an empty slot
// counts as worn out.
class PresetDurabilityUIComponent final : public UI::UIComponent<PresetDurabilityCurrentState> {
    void OnRender() override;
    float DurabilityOf(State::PresetSlot slot) const;
    void Paint(const Handle<Canvas::Image>& image, State::PresetSlot slot) const;

    DurabilitySet menDurabilitySet;
    DurabilitySet womenDurabilitySet;
    // Placed by the blueprint; the durability of weapons is not drawn here.
    Handle<Canvas::Image> meleeWeapon;

    ORVANE_FIELDS(menDurabilitySet, womenDurabilitySet, meleeWeapon)
};

} // namespace Orvane::Battle

ORVANE_DESCRIBED_ONCE(Orvane::Battle::SegmentedBar)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::DurabilityUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::PresetDurabilityUIComponent)
