#include "platform/render/pipeline/draw_queue.h"

#include <algorithm>
#include <tuple>

#include "platform/base/log.h"
#include "platform/render/layers.h"

namespace Orvane::Render {
namespace {

const PropertyId Forward("Forward");
const PropertyId ShadowCaster("ShadowCaster");

// The drawables, the items and their materials lie apart in memory, so each is asked for this many ahead of the one at
// hand.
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
    isWorld = true;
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
    Sort();
}

void DrawQueue::CollectScreen(const View& from) {
    Begin(from);
    isWorld = false;
    for (Drawable* drawable : Drawable::Shown(DrawSpace::Screen)) {
        Log::Guarded([&] {
            source.Placement = drawable->GetPlacement();
            drawable->Submit(*this);
        });
    }
    Sort();
}

void DrawQueue::DrawRenderers(const DrawFilter& filter) {
    DrawCall pending;
    int pendingPass = -1;
    const bool isForward = filter.Tag == Forward;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const Entry& entry = entries[index];
        // The item some way ahead, and the material of one nearer, whose item has come in by then.
        if (index + DrawablesAhead < entries.size() && IsWanted(entries[index + DrawablesAhead], filter)) {
            __builtin_prefetch(&items[entries[index + DrawablesAhead].Index]);
        }
        if (index + DrawablesAhead / 2 < entries.size() && IsWanted(entries[index + DrawablesAhead / 2], filter)) {
            __builtin_prefetch(items[entries[index + DrawablesAhead / 2].Index].Call.Material);
        }
        if (!IsWanted(entry, filter)) {
            continue;
        }
        const DrawCall& call = items[entry.Index].Call;
        const int pass = isForward ? entry.ForwardPass : call.Material->FindPass(filter.Tag);
        if (pass < 0) {
            continue;
        }
        if (Continues(pending, call)) {
            pending.Range.IndexCount += call.Range.IndexCount;
            continue;
        }
        Draw(pending, pendingPass);
        pending = call;
        pendingPass = pass;
    }
    Draw(pending, pendingPass);
}

void DrawQueue::DrawShadowCasters() {
    mergedCasters.Clear();
    for (const Item& item : items) {
        if (item.ShadowPass >= 0 && !mergedCasters.TryAdd(item.Call)) {
            Draw(item.Call, item.ShadowPass);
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
    const Placement& placement = source.Placement;
    Entry entry{.Queue = call.Material->Queue(),
                .Index = static_cast<std::uint32_t>(items.size()),
                .Layer = placement.Layer,
                .ForwardPass = pass,
                .IsSeen = source.IsSeen};
    if (!isWorld) {
        entry.SortingLayer = placement.SortingLayer;
        entry.SortingOrder = placement.SortingOrder;
    } else if (entry.Queue > RenderQueue::LastOpaque) {
        entry.Group = 2;
        entry.SortingLayer = placement.SortingLayer;
        entry.SortingOrder = placement.SortingOrder;
        entry.Distance = -source.Distance;
    } else {
        // What marks the stencil comes last, so that the mark is left only where it stays in sight.
        entry.Group = writesStencil ? 1 : 0;
        entry.Distance = source.Distance;
    }
    items.push_back({call, placement.CastsShadows ? call.Material->FindPass(ShadowCaster) : -1});
    entries.push_back(entry);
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
    entries.clear();
}

// In screen space only the sorting layer and order count; see-through calls of one queue and the calls on the screen
// keep the order they came in.
void DrawQueue::Sort() {
    if (isWorld) {
        std::ranges::sort(entries, [](const Entry& first, const Entry& second) {
            return std::tie(first.Group, first.SortingLayer, first.SortingOrder, first.Queue, first.Distance,
                            first.Index) < std::tie(second.Group, second.SortingLayer, second.SortingOrder,
                                                    second.Queue, second.Distance, second.Index);
        });
    } else {
        std::ranges::sort(entries, [](const Entry& first, const Entry& second) {
            return std::tie(first.SortingLayer, first.SortingOrder, first.Index) <
                   std::tie(second.SortingLayer, second.SortingOrder, second.Index);
        });
    }
}

// Does nothing without a pass.
void DrawQueue::Draw(const DrawCall& call, int pass) {
    if (pass >= 0) {
        Log::Guarded([&] { device.Draw(call, pass); });
    }
}

bool DrawQueue::IsWanted(const Entry& entry, const DrawFilter& filter) {
    return entry.IsSeen && entry.Queue >= filter.MinQueue && entry.Queue <= filter.MaxQueue &&
           HasLayer(filter.LayerMask, entry.Layer);
}

} // namespace Orvane::Render
