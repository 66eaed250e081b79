#include "platform/animation/pose.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace Orvane::Animation {

namespace {

// The nearest named bone above the object decides.
bool LetsThrough(const Layer& layer, const SceneObject* object) {
    for (; object; object = object->Parent().Get()) {
        if (std::ranges::count(layer.ExcludedBones, object->Name()) > 0) {
            return false;
        }
        if (std::ranges::count(layer.IncludedBones, object->Name()) > 0) {
            return true;
        }
    }
    return layer.IncludedBones.empty();
}

// A bit for each of the four numbers that is not 0. The weights are never below 0, so a sum of them is 0 only where
// each was.
std::uint8_t BitsOf(const Vector4& weights) {
    std::uint8_t bits = 0;
    for (glm::length_t axis = 0; axis < 4; ++axis) {
        bits |= weights[axis] != 0 ? 1u << axis : 0u;
    }
    return bits;
}

Vector4 MaskOf(std::uint8_t bits) {
    Vector4 mask(0);
    for (glm::length_t axis = 0; axis < 4; ++axis) {
        mask[axis] = (bits >> axis) & 1u ? 1.0f : 0.0f;
    }
    return mask;
}

// A quaternion and its negative are one rotation; mixing takes the one on the near side.
Vector4 NearSide(const Vector4& rotation, const Vector4& other) {
    return Dot(rotation, other) < 0 ? -rotation : rotation;
}

} // namespace

void Pose::Unbind() {
    clips.clear();
    for (const Slot& slot : std::exchange(slots, {})) {
        slot.Property.Write(slot.Rest, MaskOf(slot.DrivenBefore));
    }
}

void Pose::Bind(SceneObject& root, const Graph& graph, const Ref<Clip>& clip) {
    if (clips.contains(clip.Get())) {
        return;
    }
    BoundClip& bound = clips[clip.Get()];
    bound.Source = clip;
    for (const Channel& channel : clip->Channels()) {
        std::optional<BoundProperty> property;
        Log::Guarded([&] { property = BoundProperty::Find(root, channel); });
        bound.Slots.push_back(property ? SlotFor(*property, graph) : None);
    }
}

int Pose::SlotFor(const BoundProperty& property, const Graph& graph) {
    const auto found = std::ranges::find(slots, property, &Slot::Property);
    if (found != slots.end()) {
        return static_cast<int>(found - slots.begin());
    }
    Slot& slot = slots.emplace_back(Slot{property, property.Read()});
    for (std::size_t layer = 0; layer < graph.Layers.size(); ++layer) {
        slot.Layers |= LetsThrough(graph.Layers[layer], property.Owner().Get()) ? 1u << layer : 0;
    }
    return static_cast<int>(slots.size()) - 1;
}

void Pose::Add(const Clip& clip, float time, float weight) {
    const std::vector<int>& targets = clips.at(&clip).Slots;
    for (std::size_t index = 0; index < targets.size(); ++index) {
        if (targets[index] == None) {
            continue;
        }
        Slot& slot = slots[targets[index]];
        const Channel& channel = clip.Channels()[index];
        const Vector4 value = channel.Sample(time);
        slot.Sum += (slot.Property.IsRotation() ? NearSide(value, slot.Sum) : value) * channel.Mask * weight;
        slot.Weights += channel.Mask * weight;
    }
}

void Pose::FinishLayer(int layer, float weight) {
    for (Slot& slot : slots) {
        if (slot.Weights == Vector4(0)) {
            continue;
        }
        if (slot.Layers & (1u << layer)) {
            const Vector4 sum = slot.Property.IsRotation() ? NearSide(slot.Sum, slot.Value) : slot.Sum;
            // Above 1 only where a clip drives a value twice.
            const Vector4 scale = weight / Max(slot.Weights, Vector4(1));
            slot.Value = slot.Value * (1.0f - slot.Weights * scale) + sum * scale;
            slot.Driven |= BitsOf(slot.Weights);
        }
        slot.Sum = slot.Weights = Vector4(0);
    }
}

void Pose::Show() {
    // What the slots drive lies apart in memory: the record of its life is asked for some slots ahead, and its values a
    // few slots later, once that may have come in.
    constexpr std::size_t livesAhead = 8;
    constexpr std::size_t valuesAhead = 4;
    // By index, and each slot is done with before it is written: switching an object runs hooks that may come back
    // here.
    for (std::size_t index = 0; index < slots.size(); ++index) {
        if (index + livesAhead < slots.size()) {
            slots[index + livesAhead].Property.PrefetchLife();
        }
        if (index + valuesAhead < slots.size()) {
            slots[index + valuesAhead].Property.PrefetchValues();
        }
        Slot& slot = slots[index];
        const Vector4 value = std::exchange(slot.Value, slot.Rest);
        const std::uint8_t driven = slot.Driven | slot.DrivenBefore;
        slot.DrivenBefore = std::exchange(slot.Driven, 0);
        if (driven != 0) {
            slot.Property.Write(value, MaskOf(driven));
        }
    }
}

} // namespace Orvane::Animation
