#pragma once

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
        Source From;
        int Queue = 0;
        bool WritesStencil = false;
    };

    void Begin(const View& from);
    void Sort(bool (*isBefore)(const Item&, const Item&));
    void Draw(const DrawCall& call, int pass);
    static bool IsBeforeInWorld(const Item& first, const Item& second);
    static bool IsBeforeOnScreen(const Item& first, const Item& second);

    Gl::Device& device;
    View view;
    Source source;
    bool usesSpotShadows = false;
    SpotShadows spotShadows;
    MergedCasters mergedCasters;
    std::vector<Item> items;
    std::vector<const Item*> order;
};

} // namespace Orvane::Render
