#pragma once

#include "platform/content/asset.h"
#include "platform/render/gpu_copy.h"
#include "platform/render/mesh_data.h"

namespace Orvane::Render {

// Geometry that can be shared and drawn.
class Mesh final : public Asset {
public:
    Mesh() = default;
    explicit Mesh(MeshData data) : data(std::move(data)) {}

    const MeshData& Data() const { return data; }
    // What is written through the result before the next frame is drawn shows in it.
    MeshData& Edit() {
        ++revision;
        watchedEdits += isWatched ? 1 : 0;
        return data;
    }

    int Revision() const { return revision; }
    // Once watched, every edit counts in WatchedEdits, which one who keeps what it derived from many meshes compares.
    void Watch() { isWatched = true; }
    static std::uint64_t WatchedEdits() { return watchedEdits; }
    GpuSlot& Gpu() const { return gpu; }
    std::string ToString() const override { return Name; }

    std::string Name;

private:
    MeshData data;
    int revision = 0;
    bool isWatched = false;
    inline static std::uint64_t watchedEdits = 0;
    mutable GpuSlot gpu;
};

} // namespace Orvane::Render
