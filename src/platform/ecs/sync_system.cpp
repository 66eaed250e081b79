/*
 * Hands out command buffers in a queue and, at each update, seals them all and plays them in that
 * order, after which the same buffers serve again.
 */
#include "platform/ecs/sync_system.h"

namespace Orvane::Ecs {

std::string_view SyncSystem::NameAt(Sync playback) {
    static constexpr std::string_view Names[] = {"BeginOfInitialization", "EndOfInitialization", "BeginOfSimulation",
                                                 "EndOfFixedStep", "EndOfSimulation"};
    return Names[static_cast<int>(playback)];
}

CommandBuffer& SyncSystem::Shared() {
    if (!shared) {
        shared = &Dedicated();
    }
    return *shared;
}

CommandBuffer& SyncSystem::Dedicated() {
    if (handedOut == buffers.size()) {
        buffers.push_back(std::make_unique<CommandBuffer>());
    }
    // Makes the next Shared call open a buffer behind this one: Shared, Dedicated, Shared take
    // positions 0, 1 and 2.
    shared = nullptr;
    return *buffers[handedOut++];
}

void SyncSystem::OnUpdate() {
    for (const auto& buffer : buffers) {
        buffer->Seal();
    }
    // Reset before playback, so a request made during it starts again at the first buffer.
    handedOut = 0;
    shared = nullptr;
    // By position: a disposed component may ask for a buffer while the others are being played.
    for (std::size_t position = 0; position < buffers.size(); ++position) {
        buffers[position]->PlaySealed(*this);
    }
}

void SyncSystem::OnDestroy() {
    for (const auto& buffer : buffers) {
        buffer->Discard();
    }
}

} // namespace Orvane::Ecs
