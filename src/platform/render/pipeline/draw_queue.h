#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/frustum.h"
#include "platform/render/gl/device.h"
#include "platform/render/pipeline/merged_casters.h"
#include "platform/render/pipeline/spot_shadows.h"
#include "platform/render/render_pass.h"

namespace Orvane::Render {

// The calls of one view: collected from the drawables that it sees, sorted, and drawn pass by pass.
class DrawQueue final : public DrawList, public PassContext {
public:
    explicit DrawQueue(Gl::Device& device) : device(device) {}

    // With `sunlit`, the part of the world that the shadow map covers, it also takes what only casts a shadow.
    void CollectWorld(const View& from, int layerMask, const std::optional<Frustum>& sunlit);
    void CollectScreen(const View& from);

    bool IsEmpty() const { return items.empty(); }
    void DrawRenderers(const DrawFilter& filter) override;
    void DrawShadowCasters();

    const View& GetView() const override { return view; }
    void Add(const DrawCall& call) override;
    void AddSpotShadow(const Vector3& center, float radius) override;

private:
    // What the calls of one drawable have in common.
    struct Source {
        Render::Placement Placement;
        float Distance = 0;
        bool IsSeen = true;
    };

    struct Item {
        DrawCall Call;
        int ShadowPass = -1; // of one that casts a shadow
    };

    // What the sort and the passes read of an item, side by side, so that a pass reads no call that it leaves out.
    struct Entry {
        int Group = 0; // in the world: 0 opaque, 1 opaque marking the stencil, 2 see-through
        int SortingLayer = 0;
        int SortingOrder = 0;
        int Queue = 0;
        float Distance = 0;      // the nearest first; for see-through things, the farthest
        std::uint32_t Index = 0; // of the item: the order they came in breaks ties
        int Layer = 0;
        int ForwardPass = -1;
        bool IsSeen = true;
    };

    void Begin(const View& from);
    void Sort();
    void Draw(const DrawCall& call, int pass);
    static bool IsWanted(const Entry& entry, const DrawFilter& filter);

    Gl::Device& device;
    View view;
    Source source;
    bool usesSpotShadows = false;
    SpotShadows spotShadows;
    MergedCasters mergedCasters;
    bool isWorld = false;
    std::vector<Item> items;
    std::vector<Entry> entries;
};

} // namespace Orvane::Render
