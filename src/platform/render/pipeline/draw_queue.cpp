#include "platform/render/pipeline/draw_queue.h"

#include <algorithm>
#include <tuple>

#include "platform/base/log.h"
#include "platform/render/layers.h"

namespace Orvane::Render {
namespace {

const PropertyId Forward("Forward");
const PropertyId ShadowCaster("ShadowCaster");

// The drawables and their materials lie apart in memory, so each is asked for this many ahead of the one at hand.
constexpr std::size_t DrawablesAhead = 4;

// A figure that was combined from parts has a submesh and a material for each, and they mostly look alike.
bool Continues(const DrawCall& call, const DrawCall& next) {
    return next.Mesh == call.Mesh && next.Range.FirstIndex == call.Range.FirstIndex + call.Range.IndexCount &&
           next.Pose == call.Pose && next.Bones.data() == call.Bones.data() && next.ToWorld == call.ToWorld &&
           next.Properties == call.Properties && next.BaseMap == call.BaseMap && next.Scissor == call.Scissor &&
           next.Stencil == call.Stencil && next.ColorWrite == call.ColorWrite && next.DepthTest == call.DepthTest &&
           next.Material->LooksLike(*call.Material);
}

} // namespace

void DrawQueue::CollectWorld(const View& from, int layerMask, const std::optional<Frustum>& sunlit) {
    Begin(from);
    usesSpotShadows = !sunlit;
    const Frustum seen(view.ViewProjection);
    const std::span<Drawable* const> shown = Drawable::Shown(DrawSpace::World);
    for (std::size_t index = 0; index < shown.size(); ++index) {
        Drawable* drawable = shown[index];
        if (index + DrawablesAhead < shown.size()) {
            __builtin_prefetch(shown[index + DrawablesAhead]);
        }
        Log::Guarded([&] {
            source.Placement = drawable->GetPlacement();
            Placement& placement = source.Placement;
            if (!HasLayer(layerMask, placement.Layer)) {
                return;
            }
            source.IsSeen = seen.Touches(placement.Bounds);
            placement.CastsShadows = placement.CastsShadows && sunlit && sunlit->Touches(placement.Bounds);
            if (source.IsSeen || placement.CastsShadows) {
                const float distance = DistanceSq(view.Position, placement.Bounds.Center);
                source.Distance = std::isnan(distance) ? 0 : distance;
                drawable->Submit(*this);
            }
        });
    }
    source = {};
    spotShadows.Submit(*this);
    Sort(IsBeforeInWorld);
}

void DrawQueue::CollectScreen(const View& from) {
    Begin(from);
    for (Drawable* drawable : Drawable::Shown(DrawSpace::Screen)) {
        Log::Guarded([&] {
            source.Placement = drawable->GetPlacement();
            drawable->Submit(*this);
        });
    }
    Sort(IsBeforeOnScreen);
}

void DrawQueue::DrawRenderers(const DrawFilter& filter) {
    DrawCall pending;
    int pendingPass = -1;
    for (std::size_t index = 0; index < order.size(); ++index) {
        const Item* item = order[index];
        if (index + DrawablesAhead < order.size()) {
            __builtin_prefetch(order[index + DrawablesAhead]->Call.Material);
        }
        const bool isWanted = item->From.IsSeen && item->Queue >= filter.MinQueue && item->Queue <= filter.MaxQueue &&
                              HasLayer(filter.LayerMask, item->From.Placement.Layer);
        const int pass = isWanted ? item->Call.Material->FindPass(filter.Tag) : -1;
        if (pass < 0) {
            continue;
        }
        if (Continues(pending, item->Call)) {
            pending.Range.IndexCount += item->Call.Range.IndexCount;
            continue;
        }
        Draw(pending, pendingPass);
        pending = item->Call;
        pendingPass = pass;
    }
    Draw(pending, pendingPass);
}

void DrawQueue::DrawShadowCasters() {
    mergedCasters.Clear();
    for (const Item& item : items) {
        const int pass = item.From.Placement.CastsShadows ? item.Call.Material->FindPass(ShadowCaster) : -1;
        if (pass >= 0 && !mergedCasters.TryAdd(item.Call)) {
            Draw(item.Call, pass);
        }
    }
    const DrawCall merged = mergedCasters.Finish();
    Draw(merged, merged.Material->FindPass(ShadowCaster));
}

void DrawQueue::Add(const DrawCall& call) {
    if (!call.Mesh || !call.Material) {
        return;
    }
    const int pass = call.Material->FindPass(Forward);
    const auto& passes = call.Material->GetShader()->Description().Passes;
    const bool writesStencil = pass >= 0 && passes[pass].State.Stencil.Write != StencilWrite::Keep;
    items.push_back({call, source, call.Material->Queue(), writesStencil});
}

void DrawQueue::AddSpotShadow(const Vector3& center, float radius) {
    if (usesSpotShadows) {
        spotShadows.Add(center, radius);
    }
}

void DrawQueue::Begin(const View& from) {
    view = from;
    source = {};
    usesSpotShadows = false;
    spotShadows.Clear();
    items.clear();
    order.clear();
}

// The items lie in the order they came, so their addresses break ties without the memory a stable sort would take.
void DrawQueue::Sort(bool (*isBefore)(const Item&, const Item&)) {
    for (const Item& item : items) {
        order.push_back(&item);
    }
    std::ranges::sort(order, [isBefore](const Item* first, const Item* second) {
        return isBefore(*first, *second) || (!isBefore(*second, *first) && first < second);
    });
}

// Does nothing without a pass.
void DrawQueue::Draw(const DrawCall& call, int pass) {
    if (pass >= 0) {
        Log::Guarded([&] { device.Draw(call, pass); });
    }
}

bool DrawQueue::IsBeforeInWorld(const Item& first, const Item& second) {
    const auto key = [](const Item& item) {
        const Source& from = item.From;
        if (item.Queue > RenderQueue::LastOpaque) {
            return std::tuple(2, from.Placement.SortingLayer, from.Placement.SortingOrder, item.Queue, -from.Distance);
        }
        // What marks the stencil comes last, so that the mark is left only where it stays in sight.
        return std::tuple(item.WritesStencil ? 1 : 0, 0, 0, item.Queue, from.Distance);
    };
    return key(first) < key(second);
}

bool DrawQueue::IsBeforeOnScreen(const Item& first, const Item& second) {
    const auto key = [](const Placement& placement) {
        return std::pair(placement.SortingLayer, placement.SortingOrder);
    };
    return key(first.From.Placement) < key(second.From.Placement);
}

} // namespace Orvane::Render
