#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

namespace Orvane::Render {

// A vertex shader reads these as inPosition, inNormal, inColor, inUv0 ... inUv3. One that the mesh lacks reads as
// white for the colour, up for the normal and zero otherwise.
enum class VertexAttribute : std::uint8_t { Position, Normal, Color, Uv0, Uv1, Uv2, Uv3 };

constexpr int VertexAttributeCount = 7;
constexpr int MaxVertexStreams = VertexAttributeCount;

enum class VertexFormat : std::uint8_t {
    Float,
    NormalizedByte, // 0 to 255 stand for 0 to 1
};

struct VertexElement {
    VertexAttribute Attribute = VertexAttribute::Position;
    int Dimension = 0; // 1 to 4; 0 in a layout that lacks the attribute
    VertexFormat Format = VertexFormat::Float;
    int Stream = 0;
    int Offset = 0; // filled in by the layout

    bool operator==(const VertexElement&) const = default;
};

// Where each attribute lies in a mesh's streams. The elements of one stream are packed in the order of declaration.
class VertexLayout {
public:
    VertexLayout() = default;
    VertexLayout(std::initializer_list<VertexElement> declared);

    void Add(VertexElement element);

    bool Has(VertexAttribute attribute) const { return (*this)[attribute].Dimension > 0; }
    const VertexElement& operator[](VertexAttribute attribute) const {
        return elements[static_cast<std::size_t>(attribute)];
    }
    // Bytes per vertex; 0 for a stream that is not in use.
    int Stride(int stream) const;

    bool operator==(const VertexLayout&) const = default;

private:
    std::array<VertexElement, VertexAttributeCount> elements{};
    std::array<int, MaxVertexStreams> strides{};
};

} // namespace Orvane::Render
