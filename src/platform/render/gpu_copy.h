#pragma once

#include <memory>

namespace Orvane::Render {

// What the graphics card holds of an asset. The drawing code makes it on first use and the asset owns it, so assets
// work without a display and need no graphics header.
class GpuCopy {
public:
    virtual ~GpuCopy() = default;

    int Context = 0;   // the number of the context it was made in
    int Revision = -1; // the revision of the asset that it holds
};

using GpuSlot = std::unique_ptr<GpuCopy>;

} // namespace Orvane::Render
