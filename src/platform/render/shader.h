#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/object.h"
#include "platform/render/gpu_copy.h"
#include "platform/render/properties.h"
#include "platform/render/render_state.h"

namespace Orvane::Render {

// One way of drawing with a shader. The sources are GLSL ES 3.00 without the version line; docs/rendering.md lists
// what is declared for them. A uniform gets the property of its name.
struct ShaderPass {
    // "Forward" draws the picture and "ShadowCaster" the shadow; any other tag is for a custom pass. Small meshes
    // cast the shadow of their plain geometry, whatever their "ShadowCaster" pass does to it.
    std::string Tag = "Forward";
    std::string Vertex;
    std::string Fragment;
    // In "Forward", a material's "_SrcBlend", "_DstBlend", "_ZWrite" and "_Cull" hold over this.
    RenderState State{};
    // The keywords that the sources test with #ifdef. "HAS" before a property's name ("HAS_BaseMap") is on while that
    // property holds a texture. At most 32.
    std::vector<std::string> Keywords{};
    // When given, only materials with this keyword are drawn by the pass.
    std::string OnlyWith{};
};

struct ShaderDescription {
    std::string Name;
    int Queue = RenderQueue::Opaque;
    std::vector<ShaderPass> Passes{};
    PropertyBlock Defaults{}; // what a new material starts with
};

class Shader final : public virtual Object {
public:
    // Makes the shader known by its name until the process state is reset. A known name keeps its first shader.
    static Ref<Shader> Define(ShaderDescription description);
    // A shader that was defined, or a standard one (standard_shaders.h). Throws for any other name.
    static Ref<Shader> Get(std::string_view name);

    explicit Shader(ShaderDescription described);

    const std::string& Name() const { return description.Name; }
    const ShaderDescription& Description() const { return description; }
    // The index of the pass with this tag that draws a material with these keywords, or -1.
    int FindPass(PropertyId tag, std::span<const PropertyId> keywords) const;
    std::string ToString() const override { return Name(); }
    GpuSlot& Gpu() const { return gpu; }

private:
    struct PassKey {
        PropertyId Tag;
        PropertyId OnlyWith;
    };

    ShaderDescription description;
    std::vector<PassKey> passKeys;
    mutable GpuSlot gpu;
};

} // namespace Orvane::Render
