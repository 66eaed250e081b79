#pragma once

#include <unordered_map>
#include <vector>

#include "platform/animation/binding.h"
#include "platform/animation/graph.h"

namespace Orvane::Animation {

// Mixes clips, layer over layer, into the objects under a root. A value that no clip drives any longer returns once to
// what it was before the first one did, and is then left to others. Only a clip that is new to it allocates.
class Pose {
public:
    // Puts back what it has moved and forgets every object.
    void Unbind();
    void Bind(SceneObject& root, const Graph& graph, const Ref<Clip>& clip);

    // The clip is bound. The weights within a layer add up to 1 at most; what they lack shows the layers below.
    void Add(const Clip& clip, float time, float weight);
    void FinishLayer(int layer, float weight);
    void Show();

private:
    struct Slot {
        BoundProperty Property;
        Vector4 Rest;
        std::uint32_t Layers = 0; // a bit for each layer whose mask lets it through

        // Of the layer being mixed, for each of the four numbers.
        Vector4 Sum{};
        Vector4 Weights{};
        // Of the layers so far.
        Vector4 Value = Rest;
        // A bit for each of the four numbers that a layer drove in this update, and in the one before.
        std::uint8_t Driven = 0;
        std::uint8_t DrivenBefore = 0;
    };

    struct BoundClip {
        Ref<Clip> Source;
        std::vector<int> Slots; // for each channel
    };

    int SlotFor(const BoundProperty& property, const Graph& graph);

    std::vector<Slot> slots;
    std::unordered_map<const Clip*, BoundClip> clips;
};

} // namespace Orvane::Animation
