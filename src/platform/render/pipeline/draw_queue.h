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

    bool IsEmpty() const { return calls.empty(); }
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

    // The order of an item, three words compared in turn: the group (in the world 0 opaque, 1 opaque marking the
    // stencil, 2 see-through) and the sorting layer; the sorting order and the queue; the distance (the nearest
    // first, for see-through things the farthest) and the index of the item, so that the order they came in breaks
    // ties.
    struct SortKey {
        std::uint64_t GroupAndLayer = 0;
        std::uint64_t OrderAndQueue = 0;
        std::uint64_t DistanceAndIndex = 0;

        auto operator<=>(const SortKey&) const = default;
    };

    // What the sort and the passes read of an item, side by side, so that a pass reads no call that it leaves out.
    struct Entry {
        SortKey Key;
        int Queue = 0;
        int Layer = 0;
        int IndexCount = 0;
        std::int16_t ForwardPass = -1;
        bool IsSeen = true;
        // The call goes on from the one that came in before it and could be drawn with it as one.
        bool ContinuesPrevious = false;

        std::uint32_t Index() const { return static_cast<std::uint32_t>(Key.DistanceAndIndex); }
    };

    // A call that casts a shadow, with the pass that draws it into the shadow map.
    struct Caster {
        std::uint32_t Index = 0;
        int Pass = -1;
    };

    static SortKey MakeKey(std::uint64_t group, int sortingLayer, int sortingOrder, int queue, std::uint64_t distance,
                           std::uint32_t index);
    void Begin(const View& from);
    void Sort();
    void Draw(const DrawCall& call, int pass);
    // The calls that continue `first` are drawn with it as one, of `indexCount` indices from its first.
    void DrawRun(const DrawCall* first, int indexCount, int pass);
    static bool IsWanted(const Entry& entry, const DrawFilter& filter);

    Gl::Device& device;
    View view;
    Source source;
    bool usesSpotShadows = false;
    SpotShadows spotShadows;
    MergedCasters mergedCasters;
    bool isWorld = false;
    // Kept from frame to frame, so that a frame in the steady state allocates nothing. Each call is copied in once;
    // the sort moves only the entries.
    std::vector<DrawCall> calls;
    std::vector<Entry> entries;
    std::vector<Caster> casters;
};

} // namespace Orvane::Render
