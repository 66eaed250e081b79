#pragma once

#include <memory>
#include <vector>

#include "core/container/object_component.h"
#include "platform/base/callback.h"

namespace Orvane::Client::Common {

// Callbacks once a frame, while it is on. Handlers may come and go from any thread.
class FrameTickController final : public AutoDefineComponent {
public:
    using Handler = std::shared_ptr<const Action>;

    void AddTick(const Handler& handler);
    void RemoveTick(const Handler& handler);

private:
    using Handlers = std::vector<Handler>;

    void OnFrame() override;

    std::shared_ptr<const Handlers> handlers = std::make_shared<Handlers>();
};

} // namespace Orvane::Client::Common
