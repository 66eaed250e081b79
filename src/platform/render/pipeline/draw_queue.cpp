#include "platform/render/pipeline/draw_queue.h"

#include <algorithm>
#include <bit>

#include "platform/base/log.h"
#include "platform/render/layers.h"

namespace Orvane::Render {
namespace {

const PropertyId Forward("Forward");
const PropertyId ShadowCaster("ShadowCaster");

// The drawables, the calls and their materials lie apart in memory, so each is asked for this many ahead of the one at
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

// A signed number as an unsigned one in the same order.
std::uint64_t Ordered(int value) {
    return static_cast<std::uint32_t>(value) ^ 0x80000000u;
}

// A distance is zero or more, so its bits lie in its order; turned over, they put the farthest first.
std::uint64_t OrderedDistance(float distance, bool isFarthestFirst) {
    const auto bits = std::bit_cast<std::uint32_t>(distance);
    return isFarthestFirst ? ~bits : bits;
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

// A call that went on from the one before it is drawn with it, and is not read again.
void DrawQueue::DrawRenderers(const DrawFilter& filter) {
    const DrawCall* run = nullptr;
    std::uint32_t runEnd = 0; // the index after the run's last call
    int runPass = -1;
    int runIndices = 0;
    const bool isForward = filter.Tag == Forward;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const Entry& entry = entries[index];
        // The call some way ahead, and the material of one nearer, whose call has come in by then.
        if (index + DrawablesAhead < entries.size() && IsWanted(entries[index + DrawablesAhead], filter)) {
            __builtin_prefetch(&calls[entries[index + DrawablesAhead].Index()]);
        }
        if (index + DrawablesAhead / 2 < entries.size() && IsWanted(entries[index + DrawablesAhead / 2], filter)) {
            __builtin_prefetch(calls[entries[index + DrawablesAhead / 2].Index()].Material);
        }
        if (!IsWanted(entry, filter)) {
            continue;
        }
        if (run && entry.ContinuesPrevious && entry.Index() == runEnd && (!isForward || entry.ForwardPass == runPass)) {
            runIndices += entry.IndexCount;
            ++runEnd;
            continue;
        }
        const DrawCall& call = calls[entry.Index()];
        const int pass = isForward ? entry.ForwardPass : call.Material->FindPass(filter.Tag);
        if (pass < 0) {
            continue;
        }
        DrawRun(run, runIndices, runPass);
        run = &call;
        runEnd = entry.Index() + 1;
        runPass = pass;
        runIndices = entry.IndexCount;
    }
    DrawRun(run, runIndices, runPass);
}

void DrawQueue::DrawShadowCasters() {
    mergedCasters.Clear();
    for (const Caster& caster : casters) {
        const DrawCall& call = calls[caster.Index];
        if (!mergedCasters.TryAdd(call)) {
            Draw(call, caster.Pass);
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
    const int queue = call.Material->Queue();
    const auto index = static_cast<std::uint32_t>(calls.size());
    Entry entry{.Queue = queue,
                .Layer = placement.Layer,
                .IndexCount = call.Range.IndexCount,
                .ForwardPass = static_cast<std::int16_t>(pass),
                .IsSeen = source.IsSeen,
                .ContinuesPrevious = !calls.empty() && Continues(calls.back(), call)};
    if (!isWorld) {
        entry.Key = MakeKey(0, placement.SortingLayer, placement.SortingOrder, 0, 0, index);
    } else if (queue > RenderQueue::LastOpaque) {
        entry.Key = MakeKey(2, placement.SortingLayer, placement.SortingOrder, queue,
                            OrderedDistance(source.Distance, true), index);
    } else {
        // What marks the stencil comes last, so that the mark is left only where it stays in sight.
        entry.Key = MakeKey(writesStencil ? 1 : 0, 0, 0, queue, OrderedDistance(source.Distance, false), index);
    }
    entries.push_back(entry);
    calls.push_back(call);
    if (placement.CastsShadows) {
        if (const int shadowPass = call.Material->FindPass(ShadowCaster); shadowPass >= 0) {
            casters.push_back({index, shadowPass});
        }
    }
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
    calls.clear();
    entries.clear();
    casters.clear();
}

// In screen space only the sorting layer and order count; see-through calls of one queue and the calls on the screen
// keep the order they came in. Every key differs by its index, so the sort needs to be stable in nothing else.
void DrawQueue::Sort() {
    std::ranges::sort(entries, {}, &Entry::Key);
}

DrawQueue::SortKey DrawQueue::MakeKey(std::uint64_t group, int sortingLayer, int sortingOrder, int queue,
                                      std::uint64_t distance, std::uint32_t index) {
    return {.GroupAndLayer = group << 32 | Ordered(sortingLayer),
            .OrderAndQueue = Ordered(sortingOrder) << 32 | Ordered(queue),
            .DistanceAndIndex = distance << 32 | index};
}

// Does nothing without a pass.
void DrawQueue::Draw(const DrawCall& call, int pass) {
    if (pass >= 0) {
        Log::Guarded([&] { device.Draw(call, pass); });
    }
}

void DrawQueue::DrawRun(const DrawCall* first, int indexCount, int pass) {
    if (first && pass >= 0) {
        Log::Guarded([&] { device.Draw(*first, pass, {first->Range.FirstIndex, indexCount}); });
    }
}

bool DrawQueue::IsWanted(const Entry& entry, const DrawFilter& filter) {
    return entry.IsSeen && entry.Queue >= filter.MinQueue && entry.Queue <= filter.MaxQueue &&
           HasLayer(filter.LayerMask, entry.Layer);
}

} // namespace Orvane::Render
