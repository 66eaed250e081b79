#pragma once

#include <array>
#include <cstdint>

#include "platform/base/math/bounds.h"
#include "platform/base/math/color.h"
#include "platform/base/math/vector.h"
#include "platform/base/types/fields.h"
#include "platform/render/declarations.h"

// Ground shapes of effects, generated from a few numbers so that one blueprint serves any radius and opening. All lie
// in the effect's horizontal plane; sectors are centred on +z.
namespace Orvane::Battle {

struct Vertex {
    Vector3 position{};
    Vector3 normal{};
    Vector4 color{};
    Vector2 uv0{};

    bool operator==(const Vertex&) const = default;
};

// The shape inputs that an effect hands to all of its generated elements.
struct CommonMeshParameters {
    float MinDistance = 0;
    float MaxDistance = 1;
    // Degrees; 360 is a full ring.
    float AngleWidth = 360;
    float Width = 1;
    int ResolutionX = 32;
    int ResolutionY = 1;

    bool operator==(const CommonMeshParameters&) const = default;
    ORVANE_FIELDS(MinDistance, MaxDistance, AngleWidth, Width, ResolutionX, ResolutionY)
};

struct TriangleUInt16 {
    std::uint16_t a = 0;
    std::uint16_t b = 0;
    std::uint16_t c = 0;

    TriangleUInt16() = default;
    // Each keeps its low 16 bits.
    TriangleUInt16(const Vector3Int& triangle)
        : a(static_cast<std::uint16_t>(triangle.x)),
          b(static_cast<std::uint16_t>(triangle.y)),
          c(static_cast<std::uint16_t>(triangle.z)) {}
    operator Vector3Int() const { return {a, b, c}; }
    bool operator==(const TriangleUInt16&) const = default;
};

// Where a generator writes. Triangle indexes count triangles, not index entries.
class IMeshStreams {
public:
    virtual void Setup(Render::MeshData& data, const Bounds& bounds, int vertexCount, int indexCount) = 0;
    virtual void GetStreams(Render::MeshData& data) = 0;
    virtual void SetVertex(int index, const Vertex& vertex) = 0;
    virtual void SetTriangle(int index, const Vector3Int& triangle) = 0;
    virtual Vertex GetVertex(int index) const = 0;
    virtual TriangleUInt16 GetTriangle(int index) const = 0;
    virtual int VertexCount() const = 0;
    virtual int TriangleCount() const = 0;

protected:
    ~IMeshStreams() = default;
};

// Position, normal, colour and uv in four streams of floats.
class MultiStream final : public IMeshStreams {
public:
    void Setup(Render::MeshData& data, const Bounds& bounds, int vertexCount, int indexCount) override;
    void GetStreams(Render::MeshData& data) override;
    void SetVertex(int index, const Vertex& vertex) override;
    void SetTriangle(int index, const Vector3Int& triangle) override;
    Vertex GetVertex(int index) const override;
    TriangleUInt16 GetTriangle(int index) const override;
    int VertexCount() const override { return static_cast<int>(posStream0.size()); }
    int TriangleCount() const override { return static_cast<int>(triangles.size()); }
    // Reads `from` through `source` and writes everything that fits into these streams.
    void CopyFrom(Render::MeshData& from, IMeshStreams& source);

private:
    std::span<Vector3> posStream0;
    std::span<Vector3> normalStream1;
    std::span<Vector4> colorStream2;
    std::span<Vector2> uv0Stream3;
    std::span<TriangleUInt16> triangles;
};

// One interleaved stream with the colour in bytes: the layout of the meshes that the deformer bends.
class SingleStream final : public IMeshStreams {
public:
    struct Stream0 {
        Vector3 position;
        Vector3 normal;
        std::array<std::uint8_t, 4> color;
        Vector2 uv0;
    };

    void Setup(Render::MeshData& data, const Bounds& bounds, int vertexCount, int indexCount) override;
    void GetStreams(Render::MeshData& data) override;
    void SetVertex(int index, const Vertex& vertex) override;
    void SetTriangle(int index, const Vector3Int& triangle) override;
    Vertex GetVertex(int index) const override;
    TriangleUInt16 GetTriangle(int index) const override;
    int VertexCount() const override { return static_cast<int>(stream0.size()); }
    int TriangleCount() const override { return static_cast<int>(triangles.size()); }

private:
    std::span<Stream0> stream0;
    std::span<TriangleUInt16> triangles;
};

class IMeshGenerator {
public:
    virtual void Execute(int index, IMeshStreams& streams) const = 0;
    virtual void Prepare(IMeshStreams& streams) = 0;
    // Clamps what the editor allows but the shape does not.
    virtual void Validate() = 0;
    virtual int VertexCount() const = 0;
    virtual int IndexCount() const = 0;
    virtual int JobLength() const = 0;
    virtual Bounds GetBounds() const = 0;
    virtual const Battle::CommonMeshParameters& GetCommonMeshParameters() const = 0;
    virtual void SetCommonMeshParameters(const Battle::CommonMeshParameters& value) = 0;

protected:
    ~IMeshGenerator() = default;
};

// Shared by the radial shapes: the angle of a share t of the sector, and a point at a radius and angle.
float SectorAngle(float angleWidth, float t);
Vector3 PointOnSector(float radius, float angle);
// Three stops: x at 0, y at 0.5, z at 1.
float Lerp3(const Vector3& stops, float s);

// A filled sector or ring whose opacity follows the radius and the angle, with an optional soft rim.
struct RadialAreaMesh final : IMeshGenerator {
    Battle::CommonMeshParameters commonMeshParameters;
    Vector3 VerticalAlpha{1, 1, 1};
    float VerticalAlphaPower = 1;
    Vector3 HorisontalAlpha{1, 1, 1};
    float HorisontalAlphaPower = 1;
    float UVPower = 1;
    float SmoothBorderSize = 0;

    void Execute(int index, IMeshStreams& streams) const override;
    void Prepare(IMeshStreams&) override {}
    void Validate() override;
    int VertexCount() const override { return BodyVertexCount() + SmoothBorderVertexCount(); }
    int IndexCount() const override;
    int JobLength() const override;
    Bounds GetBounds() const override;
    const Battle::CommonMeshParameters& GetCommonMeshParameters() const override { return commonMeshParameters; }
    void SetCommonMeshParameters(const Battle::CommonMeshParameters& value) override { commonMeshParameters = value; }

    int BodyVertexCount() const;
    int SmoothBorderVertexCount() const;
    int SmoothBorderSegments() const;

    ORVANE_FIELDS(commonMeshParameters, VerticalAlpha, VerticalAlphaPower, HorisontalAlpha, HorisontalAlphaPower,
                  UVPower, SmoothBorderSize)

private:
    void BuildRow(int row, IMeshStreams& streams) const;
    void BuildRim(IMeshStreams& streams) const;
};

// A soft line along the outer arc and, for an open sector, along both straight edges.
struct RadialBorderMesh final : IMeshGenerator {
    Battle::CommonMeshParameters commonMeshParameters;
    float BorderWidth = 0.1f;
    Vector3 VerticalAlpha{1, 1, 1};
    float VerticalAlphaPower = 1;
    Vector3 HorisontalAlpha{1, 1, 1};
    float HorisontalAlphaPower = 1;
    float UVPower = 1;

    void Execute(int index, IMeshStreams& streams) const override;
    void Prepare(IMeshStreams&) override {}
    void Validate() override;
    int VertexCount() const override { return OutterBorderVertexCount() + RadialBorderVertexCount(); }
    int IndexCount() const override { return OutterBorderIndexCount() + RadialBorderIndexCount(); }
    int JobLength() const override { return IsFullRing() ? 1 : 3; }
    Bounds GetBounds() const override;
    const Battle::CommonMeshParameters& GetCommonMeshParameters() const override { return commonMeshParameters; }
    void SetCommonMeshParameters(const Battle::CommonMeshParameters& value) override { commonMeshParameters = value; }

    int OutterBorderVertexCount() const { return 3 * commonMeshParameters.ResolutionX + 3; }
    int RadialBorderVertexCount() const { return IsFullRing() ? 0 : 6 * commonMeshParameters.ResolutionY + 6; }
    int OutterBorderIndexCount() const { return 12 * commonMeshParameters.ResolutionX; }
    int RadialBorderIndexCount() const { return IsFullRing() ? 0 : 24 * commonMeshParameters.ResolutionY; }
    int TotalSegments() const { return commonMeshParameters.ResolutionX; }
    bool IsFullRing() const { return commonMeshParameters.AngleWidth == 360.0f; }
    // How far the texture runs along an edge, so that it continues around the arc.
    float EdgeUvLength() const;

    ORVANE_FIELDS(commonMeshParameters, BorderWidth, VerticalAlpha, VerticalAlphaPower, HorisontalAlpha,
                  HorisontalAlphaPower, UVPower)

private:
    void BuildArc(IMeshStreams& streams) const;
    void BuildEdge(IMeshStreams& streams, float angle, int firstVertex, int firstTriangle) const;
};

// What a radial deformer bends: a flat rectangle, or a ring.
enum class MeshType : std::uint8_t { Rect = 0, Circullar = 1 };
ORVANE_ENUM(MeshType, Rect, Circullar)

// Bends an artist's mesh onto the sector. The source is one interleaved stream in the layout of SingleStream.
struct RadialMeshDeformer final : IMeshGenerator {
    static constexpr float SOURCE_RADIAL_MIN_RADIUS = 0.25f;

    Battle::CommonMeshParameters commonMeshParameters;
    // Set by the element before each generation.
    Render::MeshData* sourceMesh = nullptr;
    MeshType SourceMeshType = MeshType::Rect;

    void Execute(int index, IMeshStreams& streams) const override;
    void Prepare(IMeshStreams& streams) override;
    void Validate() override {}
    int VertexCount() const override;
    int IndexCount() const override;
    int JobLength() const override { return VertexCount() / 64 + 1; }
    Bounds GetBounds() const override;
    const Battle::CommonMeshParameters& GetCommonMeshParameters() const override { return commonMeshParameters; }
    void SetCommonMeshParameters(const Battle::CommonMeshParameters& value) override { commonMeshParameters = value; }

    Vector3 Deform(const Vector3& position) const;
    // (radius, height, angle from +x) of a point, and back to a point with the angle measured from +z.
    static Vector3 CartesianToPolar(const Vector3& point);
    static Vector3 PolarToCartesian(const Vector3& polar);

    ORVANE_FIELDS(commonMeshParameters, SourceMeshType)
};

// A unit square of Resolution x Resolution separate quads.
struct SquareGrid final : IMeshGenerator {
    Battle::CommonMeshParameters commonMeshParameters;
    int Resolution = 1;

    void Execute(int index, IMeshStreams& streams) const override;
    void Prepare(IMeshStreams&) override {}
    void Validate() override {}
    int VertexCount() const override { return 4 * Resolution * Resolution; }
    int IndexCount() const override { return 6 * Resolution * Resolution; }
    int JobLength() const override { return Resolution; }
    Bounds GetBounds() const override { return {{}, {0.5f, 0, 0.5f}}; }
    const Battle::CommonMeshParameters& GetCommonMeshParameters() const override { return commonMeshParameters; }
    void SetCommonMeshParameters(const Battle::CommonMeshParameters& value) override { commonMeshParameters = value; }

    ORVANE_FIELDS(commonMeshParameters, Resolution)
};

// Held by elements that build their mesh themselves.
struct DummyMeshGenerator final : IMeshGenerator {
    Battle::CommonMeshParameters CommonMeshParameters;

    void Execute(int, IMeshStreams&) const override {}
    void Prepare(IMeshStreams&) override {}
    void Validate() override {}
    int VertexCount() const override { return 0; }
    int IndexCount() const override { return 0; }
    int JobLength() const override { return 0; }
    Bounds GetBounds() const override { return {}; }
    const Battle::CommonMeshParameters& GetCommonMeshParameters() const override { return CommonMeshParameters; }
    void SetCommonMeshParameters(const Battle::CommonMeshParameters& value) override { CommonMeshParameters = value; }

    ORVANE_FIELDS(CommonMeshParameters)
};

// Fills the mesh from the generator: the bounds, the streams, Prepare, then every job index in turn.
void GenerateMesh(Render::MeshData& data, IMeshGenerator& generator, IMeshStreams& streams);

} // namespace Orvane::Battle
