#pragma once

#include <optional>
#include <vector>

#include "platform/base/math/rect.h"
#include "platform/base/math/vector.h"
#include "platform/canvas/ui_canvas.h"
#include "platform/scene/component.h"

namespace Orvane::Client::Npc {

// Keeps a character's name plate and speech bubble readable beside the screen's panels (UI::LabelKeepOut) while the
// character is in view, or while they would stand partly on the screen: while they would lie under a panel or beyond
// the screen's top or side edges, the canvas that holds them slides the shortest way down or sideways in, and comes
// back to its place over the character once nothing is in its way.
class NpcPlateClearance final : public Component {
    void OnLateFrame() override;
    // The box on the screen around the parts that are shown; empty when none is.
    Rect ShownBox() const;
    // Whether the character's feet are in view; a label of one out of view stays where it is, unless it would stand
    // partly on the screen at its place.
    bool IsOnTheScreen() const;
    static bool IsPartlyOnTheScreen(const Rect& resting);
    // In pixels, how far the box at rest must move to lie under no panel.
    Vector2 Clearance(const Rect& resting);

    Handle<Canvas::UICanvas> canvas;
    std::vector<Handle<SceneObject>> parts;
    float gap = 8;

    std::optional<Vector3> rest;
    // Metres of the world that the canvas stands beside its own place, across the view and up.
    Vector2 shift{};
    std::vector<Rect> panels;
    std::vector<Vector2> ways;

    ORVANE_FIELDS(canvas, parts, gap)
};

} // namespace Orvane::Client::Npc
