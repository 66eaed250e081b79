#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/ecs/system.h"

namespace Orvane::Ecs {

// Plays back the command buffers of one moment of the frame, in the order in which they were handed out.
class SyncSystem final : public System {
public:
    static std::string_view NameAt(Sync playback);

    // The buffer at the end of the queue, which anybody may record into.
    CommandBuffer& Shared();
    // A buffer that keeps its place in the queue, ahead of whatever is asked for later.
    CommandBuffer& Dedicated();

private:
    void OnUpdate() override;
    void OnDestroy() override;

    // Buffers are used again and never freed, so a reference that is kept too long still records for the next playback.
    std::vector<std::unique_ptr<CommandBuffer>> buffers;
    std::size_t handedOut = 0;
    CommandBuffer* shared = nullptr;
};

} // namespace Orvane::Ecs
