#pragma once

#include "platform/content/asset.h"
#include "platform/render/shader.h"

namespace Orvane::Render {

// A shader with values for its properties. It starts with the shader's defaults and stores any other name too.
// A copy is a new material that looks the same: `MakeRef<Material>(*original)`.
class Material final : public Asset, public PropertyBlock {
public:
    explicit Material(Ref<Shader> shader);
    explicit Material(std::string_view shaderName) : Material(Shader::Get(shaderName)) {}
    Material(const Material& other);

    const Ref<Shader>& GetShader() const { return shader; }

    void SetKeyword(PropertyId keyword, bool isOn);
    bool HasKeyword(PropertyId keyword) const;

    void SetPassEnabled(PropertyId tag, bool isEnabled);
    bool IsPassEnabled(PropertyId tag) const;
    // The index of the shader's pass that draws this material under the tag, or -1.
    int FindPass(PropertyId tag) const;
    // The pass's state with what the material's properties change in it.
    RenderState StateOf(int pass) const;

    // Free-form notes such as "RenderType". One that is not set reads as empty.
    void SetTag(PropertyId tag, std::string_view value);
    std::string_view GetTag(PropertyId tag) const;

    int Queue() const { return queue == RenderQueue::FromShader ? shader->Description().Queue : queue; }
    void SetQueue(int value) { queueChanges += std::exchange(queue, value) != value ? 1 : 0; }
    // Grows with every change of any material's queue.
    static std::uint64_t QueueChanges() { return queueChanges; }

    // Whether geometry of the two can be drawn in one call.
    bool LooksLike(const Material& other) const;
    std::string ToString() const override { return Name; }
    // What the drawing code works out of the material, made on first use. It holds while `Revision()` stays.
    GpuSlot& Gpu() const { return gpu; }

    std::string Name;

private:
    Ref<Shader> shader;
    int queue = RenderQueue::FromShader;
    inline static std::uint64_t queueChanges = 0;
    std::vector<PropertyId> keywords;
    std::vector<PropertyId> disabledPasses;
    std::vector<std::pair<PropertyId, std::string>> tags;
    mutable GpuSlot gpu;
};

} // namespace Orvane::Render
