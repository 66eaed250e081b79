#pragma once

#include <limits>

#include "platform/base/signal.h"
#include "platform/render/layers.h"
#include "platform/render/properties.h"
#include "platform/render/render_state.h"

namespace Orvane::Render {

// Which of the things that a camera sees are drawn, and with which pass of their shaders.
struct DrawFilter {
    PropertyId Tag;
    int MinQueue = 0;
    int MaxQueue = std::numeric_limits<int>::max();
    int LayerMask = AllLayers;
};

// What a custom pass can do to the picture of one camera.
class PassContext {
public:
    virtual void DrawRenderers(const DrawFilter& filter) = 0;

protected:
    ~PassContext() = default;
};

// Raised for each camera, between its opaque and its see-through things. A custom pass is a listener:
//
//     AfterOpaques().Subscribe([](PassContext& context) {
//         context.DrawRenderers({.Tag = "Highlight", .MaxQueue = RenderQueue::LastOpaque});
//     });
Signal<PassContext&>& AfterOpaques();

} // namespace Orvane::Render
