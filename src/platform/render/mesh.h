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
        return data;
    }

    int Revision() const { return revision; }
    GpuSlot& Gpu() const { return gpu; }
    std::string ToString() const override { return Name; }

    std::string Name;

private:
    MeshData data;
    int revision = 0;
    mutable GpuSlot gpu;
};

} // namespace Orvane::Render
