/*
 * Gathers line segments during a frame and draws them as one mesh of thin ribbons. Draw appends to
 * the list of a process-wide drawable, and Submit turns that list into geometry for the view at
 * hand. Each line carries the number of its frame, so old ones are dropped only when something
 * submits or counts.
 */
#include "platform/render/debug_lines.h"

#include <vector>

#include "platform/base/clock.h"
#include "platform/base/process_state.h"
#include "platform/render/drawable.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace Orvane::Render {
namespace {

constexpr float Width = 0.03f;

struct Line {
    Vector3 From;
    Vector3 To;
    Color Tint;
    int Frame = 0;
};

struct LineVertex {
    Vector3 Position;
    Orvane::Color Color;
};

// All lines of the frame as one mesh of ribbons.
class DebugLineDrawable final : public Drawable {
public:
    DebugLineDrawable() { Show(); }

    // A fixed, very large box stands in for the lines' real extent, so that culling does not drop
    // them.
    Placement GetPlacement() override { return {.Bounds = Bounds{{}, Vector3(1e6f)}}; }

    void Submit(DrawList& list) override {
        // Comes before the test for emptiness, or lines of an earlier frame would be drawn again.
        DropOld();
        if (!shown || lines.empty()) {
            return;
        }
        if (!material) {
            material = MakeRef<Material>("Orvane/Unlit");
        }
        // The ribbons turn towards the eye, so the mesh is built anew for each view.
        Build(list.GetView().Position);
        const int indexCount = static_cast<int>(lines.size()) * 6;
        list.Add({.Mesh = &mesh, .Range = {0, indexCount}, .Material = material.Get()});
    }

    void DropOld() {
        const int frame = Clock::FrameCount();
        std::erase_if(lines, [frame](const Line& line) { return line.Frame != frame; });
    }

    std::vector<Line> lines;
    bool shown = false;

private:
    void Build(const Vector3& eye) {
        MeshData& data = mesh.Edit();
        const int count = static_cast<int>(lines.size());
        data.DeclareVertices({{VertexAttribute::Position, 3}, {VertexAttribute::Color, 4}}, count * 4);
        auto vertex = data.Vertices<LineVertex>().begin();
        for (const Line& line : lines) {
            const Vector3 along = line.To - line.From;
            // At right angles to both the line and the direction to the eye, which turns the
            // ribbon's flat side to the viewer.
            Vector3 side = Cross(along, eye - line.From);
            const float length = Length(side);
            // Half the width goes to either side: 0.015 each for 0.03. A line without length, or
            // one pointing straight at the eye, has a cross product near 0 and collapses to no
            // width instead of dividing by 0.
            side = length > 1e-6f ? side * (Width / 2 / length) : Vector3{};
            *vertex++ = {line.From - side, line.Tint};
            *vertex++ = {line.From + side, line.Tint};
            *vertex++ = {line.To - side, line.Tint};
            *vertex++ = {line.To + side, line.Tint};
        }
        data.DeclareIndices(IndexFormat::UInt32, count * 6);
        auto index = data.Indices<int>().begin();
        for (int segment = 0; segment < count; ++segment) {
            // Corners 0 and 1 lie at the start and 2 and 3 at the end, so the two triangles share
            // the edge from 1 to 2. Segment 2 gets 8, 9, 10, 10, 9, 11.
            for (const int corner : {0, 1, 2, 2, 1, 3}) {
                *index++ = segment * 4 + corner;
            }
        }
    }

    Mesh mesh;
    Ref<Material> material;
};

DebugLineDrawable& Lines() {
    return ProcessState::Get<DebugLineDrawable>();
}

} // namespace

void DebugLines::Draw(const Vector3& from, const Vector3& to, const Color& color) {
    DebugLineDrawable& lines = Lines();
    // Nothing is stored while hidden, so lines given before SetShown(true) do not appear later in
    // that frame.
    if (!lines.shown) {
        return;
    }
    lines.lines.push_back({from, to, color, Clock::FrameCount()});
}

void DebugLines::SetShown(bool shown) {
    Lines().shown = shown;
}

bool DebugLines::IsShown() {
    return Lines().shown;
}

int DebugLines::Count() {
    DebugLineDrawable& lines = Lines();
    lines.DropOld();
    return static_cast<int>(lines.lines.size());
}

} // namespace Orvane::Render
