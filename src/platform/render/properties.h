#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math/color.h"
#include "platform/base/math/vector.h"
#include "platform/base/object.h"

namespace Orvane::Render {

class Texture;

// The name of a shader property or keyword as a number. Making one looks the name up, so keep those used every frame:
//     const PropertyId FlashColor("_FlashColor");
class PropertyId {
public:
    PropertyId() = default;
    PropertyId(std::string_view name);
    PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

    std::string_view Name() const;
    bool IsSet() const { return value != 0; }
    bool operator==(const PropertyId&) const = default;

private:
    int value = 0;
};

// Named values for a shader. Floats, vectors and colours are the same four numbers, and may be read as one another.
// A value that was never set reads as zero.
class PropertyBlock {
public:
    void SetFloat(PropertyId id, float value) { SetVector(id, {value, 0, 0, 0}); }
    void SetInt(PropertyId id, int value) { SetFloat(id, static_cast<float>(value)); }
    void SetColor(PropertyId id, const Color& value);
    void SetVector(PropertyId id, const Vector4& value);
    void SetTexture(PropertyId id, Ref<Texture> texture);

    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    int GetInt(PropertyId id) const;
    Color GetColor(PropertyId id) const;
    Vector4 GetVector(PropertyId id) const;
    Ref<Texture> GetTexture(PropertyId id) const;

    bool HasProperty(PropertyId id) const;
    bool IsEmpty() const { return vectors.empty() && textures.empty(); }
    void Clear();

    // Null when the block has no such value.
    const Vector4* FindVector(PropertyId id) const;
    const Texture* FindTexture(PropertyId id) const;

    // Changes with every change of the block, and is never the same for two blocks that differ: a number given out
    // process-wide, which a copy keeps. What was worked out of a block holds while this stays.
    std::uint64_t Revision() const { return revision; }

    bool operator==(const PropertyBlock& other) const { return vectors == other.vectors && textures == other.textures; }

protected:
    void NoteChange() { revision = ++revisions; }

private:
    template <class T>
    struct Entry {
        PropertyId Id;
        T Value;

        bool operator==(const Entry&) const = default;
    };

    std::vector<Entry<Vector4>> vectors;
    std::vector<Entry<Ref<Texture>>> textures;
    std::uint64_t revision = 0;
    inline static std::uint64_t revisions = 0;
};

} // namespace Orvane::Render
