/*
 * Builds flat sector, border and grid meshes, and bends a source mesh into a sector, writing
 * straight into vertex and index buffers. GenerateMesh drives it: it sizes the buffers from the
 * generator's counts, lets the generator prepare, then runs its jobs in turn. Generators write
 * through IMeshStreams, so they need not know whether attributes lie in separate buffers or
 * interleaved, except that the deformer's preparation works only with MultiStream. A job works out
 * its vertex and triangle slots from its index alone, so the count methods and the offsets in the
 * build methods must change together.
 */
#include "battle/render/vfx/meshes/mesh_generators.h"

#include <cmath>
#include <numbers>

#include "platform/base/math/scalar.h"
#include "platform/render/mesh_data.h"

namespace Orvane::Battle {

namespace {

using Render::IndexFormat;
using Render::MeshData;
using Render::VertexAttribute;
using Render::VertexFormat;

constexpr float Pi = std::numbers::pi_v<float>;
constexpr Vector3 Up{0, 1, 0};

float Power(float value, float exponent) {
    return static_cast<float>(std::pow(static_cast<double>(value), static_cast<double>(exponent)));
}

Vector4 White(float alpha) {
    return {1, 1, 1, alpha};
}

// Centred on the origin and sized from MaxDistance alone, so the angle width plays no part.
Bounds SectorBounds(const CommonMeshParameters& parameters) {
    return {{}, {parameters.MaxDistance, 0, parameters.MaxDistance}};
}

// The stops end up as the base in Power, where a negative value with a fractional exponent would
// give NaN.
void ClampNegativeToZero(Vector3& stops) {
    stops = glm::max(stops, Vector3(0));
}

} // namespace

// Takes the width in degrees and returns radians, centred on Pi. A width of 90 runs from 135
// degrees at t = 0 through 180 at t = 0.5 to 225 at t = 1.
float SectorAngle(float angleWidth, float t) {
    return angleWidth / 360.0f * (t * 2.0f * Pi) + Pi + angleWidth * -0.5f * (Pi / 180.0f);
}

// Angle 0 lies along -z and Pi along +z, so the middle of a sector from SectorAngle points along
// +z, and its t = 0 side lies towards +x for widths below 360.
Vector3 PointOnSector(float radius, float angle) {
    const auto sine = static_cast<float>(std::sin(static_cast<double>(angle)));
    const auto cosine = static_cast<float>(std::cos(static_cast<double>(angle)));
    return {radius * sine, 0, -radius * cosine};
}

// Piecewise linear through stops at s = 0, 0.5 and 1: stops (0, 1, 0) give 0.5 at both 0.25 and
// 0.75. There is no clamp, so s outside 0 to 1 extrapolates.
float Lerp3(const Vector3& stops, float s) {
    if (s < 0.5f) {
        return stops.x + 2.0f * s * (stops.y - stops.x);
    }
    return stops.y + 2.0f * (s - 0.5f) * (stops.z - stops.y);
}

void MultiStream::Setup(MeshData& data, const Bounds& bounds, int vertexCount, int indexCount) {
    data.Clear();
    data.DeclareVertices({{.Attribute = VertexAttribute::Position, .Dimension = 3, .Stream = 0},
                          {.Attribute = VertexAttribute::Normal, .Dimension = 3, .Stream = 1},
                          {.Attribute = VertexAttribute::Color, .Dimension = 4, .Stream = 2},
                          {.Attribute = VertexAttribute::Uv0, .Dimension = 2, .Stream = 3}},
                         vertexCount);
    // Sixteen-bit indices can address at most 65536 vertices, which limits the resolutions a
    // generator can use.
    data.DeclareIndices(IndexFormat::UInt16, indexCount);
    data.Bounds = bounds;
    // Comes last because the views are taken from the layout and sizes declared above.
    GetStreams(data);
}

// The element types and stream numbers must match the declaration in Setup. CopyFrom also calls
// this method on its source, to read a mesh that already exists.
void MultiStream::GetStreams(MeshData& data) {
    posStream0 = data.Vertices<Vector3>(0);
    normalStream1 = data.Vertices<Vector3>(1);
    colorStream2 = data.Vertices<Vector4>(2);
    uv0Stream3 = data.Vertices<Vector2>(3);
    triangles = data.Indices<TriangleUInt16>();
}

void MultiStream::SetVertex(int index, const Vertex& vertex) {
    const auto at = static_cast<std::size_t>(index);
    posStream0[at] = vertex.position;
    normalStream1[at] = vertex.normal;
    colorStream2[at] = vertex.color;
    uv0Stream3[at] = vertex.uv0;
}

// The index counts triangles, not single indices: slot 2 covers indices 6 to 8.
void MultiStream::SetTriangle(int index, const Vector3Int& triangle) {
    triangles[static_cast<std::size_t>(index)] = triangle;
}

Vertex MultiStream::GetVertex(int index) const {
    const auto at = static_cast<std::size_t>(index);
    return {posStream0[at], normalStream1[at], colorStream2[at], uv0Stream3[at]};
}

TriangleUInt16 MultiStream::GetTriangle(int index) const {
    return triangles[static_cast<std::size_t>(index)];
}

// The mesh being read must have the layout that the source streams expect, and this object must
// already be set up. Copying stops at the shorter of the two, so extra slots here are not written.
void MultiStream::CopyFrom(MeshData& from, IMeshStreams& source) {
    source.GetStreams(from);
    for (int index = 0; index < VertexCount() && index < source.VertexCount(); ++index) {
        SetVertex(index, source.GetVertex(index));
    }
    for (int index = 0; index < TriangleCount() && index < source.TriangleCount(); ++index) {
        SetTriangle(index, source.GetTriangle(index));
    }
}

void SingleStream::Setup(MeshData& data, const Bounds& bounds, int vertexCount, int indexCount) {
    // One interleaved stream: the order and formats of these attributes must match the fields of
    // Stream0, which GetStreams lays over the same bytes.
    data.Clear();
    data.DeclareVertices({{.Attribute = VertexAttribute::Position, .Dimension = 3},
                          {.Attribute = VertexAttribute::Normal, .Dimension = 3},
                          {.Attribute = VertexAttribute::Color, .Dimension = 4, .Format = VertexFormat::NormalizedByte},
                          {.Attribute = VertexAttribute::Uv0, .Dimension = 2}},
                         vertexCount);
    data.DeclareIndices(IndexFormat::UInt16, indexCount);
    data.Bounds = bounds;
    GetStreams(data);
}

void SingleStream::GetStreams(MeshData& data) {
    stream0 = data.Vertices<Stream0>(0);
    triangles = data.Indices<TriangleUInt16>();
}

void SingleStream::SetVertex(int index, const Vertex& vertex) {
    Stream0& target = stream0[static_cast<std::size_t>(index)];
    target.position = vertex.position;
    target.normal = vertex.normal;
    for (int channel = 0; channel < 4; ++channel) {
        // Truncates and keeps the low byte, so channels outside 0 to 1 wrap instead of saturating:
        // 0.5 gives 127, 2 gives 510 and then 254, and -1 gives -255 and then 1.
        const int scaled = TruncateWrapping<int>(vertex.color[channel] * 255.0f);
        target.color[static_cast<std::size_t>(channel)] = static_cast<std::uint8_t>(scaled & 0xff);
    }
    target.uv0 = vertex.uv0;
}

void SingleStream::SetTriangle(int index, const Vector3Int& triangle) {
    triangles[static_cast<std::size_t>(index)] = triangle;
}

Vertex SingleStream::GetVertex(int index) const {
    const Stream0& source = stream0[static_cast<std::size_t>(index)];
    Vector4 color;
    for (int channel = 0; channel < 4; ++channel) {
        // Reverses the scaling but not the truncation, so 0.5 stored as 127 reads back as about
        // 0.498.
        color[channel] = static_cast<float>(source.color[static_cast<std::size_t>(channel)]) / 255.0f;
    }
    return {source.position, source.normal, color, source.uv0};
}

TriangleUInt16 SingleStream::GetTriangle(int index) const {
    return triangles[static_cast<std::size_t>(index)];
}

// The area

int RadialAreaMesh::BodyVertexCount() const {
    // Each row has its own outer and inner arc of ResolutionX + 1 vertices, so neighbouring rows
    // share none. Resolutions of 10 and 4 give 22 * 4 = 88.
    return (2 * commonMeshParameters.ResolutionX + 2) * commonMeshParameters.ResolutionY;
}

int RadialAreaMesh::SmoothBorderVertexCount() const {
    if (SmoothBorderSize <= 0) {
        return 0;
    }
    // Two arcs and two sides: resolutions of 10 and 4 give 22 + 10 = 32 vertices, placed after
    // those of the body.
    return 2 * (commonMeshParameters.ResolutionX + 1) + 2 * (commonMeshParameters.ResolutionY + 1);
}

int RadialAreaMesh::SmoothBorderSegments() const {
    return SmoothBorderSize > 0 ? 2 * (commonMeshParameters.ResolutionX + commonMeshParameters.ResolutionY) : 0;
}

int RadialAreaMesh::IndexCount() const {
    const int rx = commonMeshParameters.ResolutionX;
    const int ry = commonMeshParameters.ResolutionY;
    // Six indices for a body cell and six for a rim segment: resolutions of 10 and 4 give 240,
    // plus 12 * 14 = 168 with the rim.
    return 6 * rx * ry + (SmoothBorderSize > 0 ? 12 * (rx + ry) : 0);
}

int RadialAreaMesh::JobLength() const {
    // One job for each row, and a last one for the whole rim when there is a border.
    return commonMeshParameters.ResolutionY + (SmoothBorderSize > 0 ? 1 : 0);
}

Bounds RadialAreaMesh::GetBounds() const {
    return SectorBounds(commonMeshParameters);
}

void RadialAreaMesh::Validate() {
    ClampNegativeToZero(HorisontalAlpha);
    ClampNegativeToZero(VerticalAlpha);
}

void RadialAreaMesh::Execute(int index, IMeshStreams& streams) const {
    if (index < commonMeshParameters.ResolutionY) {
        BuildRow(index, streams);
    } else if (SmoothBorderSize > 0) {
        BuildRim(streams);
    }
}

void RadialAreaMesh::BuildRow(int row, IMeshStreams& streams) const {
    const int rx = commonMeshParameters.ResolutionX;
    const auto ry = static_cast<float>(commonMeshParameters.ResolutionY);
    const float min = commonMeshParameters.MinDistance;
    const float max = commonMeshParameters.MaxDistance;
    // With distances 1 to 5 and four rows, row 1 spans radius 2 to 3.
    const float inner = min + static_cast<float>(row) / ry * (max - min);
    const float outer = min + static_cast<float>(row + 1) / ry * (max - min);
    // Taken at the row's outer edge and used for both of its arcs, so alpha along the radius
    // changes in steps from row to row instead of blending within one.
    const float vertical = Power(Lerp3(VerticalAlpha, static_cast<float>(row + 1) / ry), VerticalAlphaPower);
    const float outerV = Power(static_cast<float>(row + 1) / ry, UVPower);
    const float innerV = Power(static_cast<float>(row) / ry, UVPower);
    // Depends on the row alone, so rows can be built in any order without overlapping.
    const int first = 2 * row * (rx + 1);
    for (int column = 0; column <= rx; ++column) {
        const float u = static_cast<float>(column) / static_cast<float>(rx);
        const float alpha = vertical * Power(Lerp3(HorisontalAlpha, u), HorisontalAlphaPower);
        const float angle = SectorAngle(commonMeshParameters.AngleWidth, u);
        // Even slots hold the outer arc and odd slots the inner one. The triangles below and those
        // in BuildRim rely on this.
        streams.SetVertex(first + 2 * column, {PointOnSector(outer, angle), Up, White(alpha), {u, outerV}});
        streams.SetVertex(first + 2 * column + 1, {PointOnSector(inner, angle), Up, White(alpha), {u, innerV}});
    }
    for (int column = 0; column < rx; ++column) {
        const int corner = first + 2 * column;
        const int triangle = 2 * (row * rx + column);
        // The corners are outer, inner, next outer and next inner; both triangles of the cell wind
        // the same way.
        streams.SetTriangle(triangle, {corner, corner + 1, corner + 2});
        streams.SetTriangle(triangle + 1, {corner + 2, corner + 1, corner + 3});
    }
}

// Surrounds the body with a band that fades out: the new vertices have zero alpha, while the
// triangles join them to existing body vertices that carry the visible alpha.
void RadialAreaMesh::BuildRim(IMeshStreams& streams) const {
    const int rx = commonMeshParameters.ResolutionX;
    const int ry = commonMeshParameters.ResolutionY;
    const float min = commonMeshParameters.MinDistance;
    const float max = commonMeshParameters.MaxDistance;
    const float border = SmoothBorderSize;
    const float angleWidth = commonMeshParameters.AngleWidth;
    const int body = BodyVertexCount();
    // The vertices of the two sides follow those of the two arcs: with resolutions of 10 and 4 the
    // arcs start at 88 and the sides at 110.
    const int edges = body + 2 * (rx + 1);

    for (int column = 0; column <= rx; ++column) {
        const float u = static_cast<float>(column) / static_cast<float>(rx);
        const float angle = SectorAngle(angleWidth, u);
        // The texture coordinate continues past the body's 0 to 1 range: a border of 0.5 at
        // MaxDistance 5 gives 1.1 outside and -0.1 inside.
        streams.SetVertex(body + 2 * column, {PointOnSector(max + border, angle), Up, White(0), {u, 1 + border / max}});
        streams.SetVertex(body + 2 * column + 1,
                          {PointOnSector(min - border, angle), Up, White(0), {u, -border / max}});
    }
    for (int step = 0; step <= ry; ++step) {
        const float q = static_cast<float>(step) / static_cast<float>(ry);
        const float radius = min + q * (max - min);
        // Here the border size acts as degrees, weighted from 1.5 at the inner end to 0.5 at the
        // outer: a border of 2 widens the sector by 3 degrees inside and 1 degree outside.
        const float widening = ((1 - q) + 0.5f) * border * (Pi / 180.0f);
        const float v = Power(q, UVPower);
        const Vector3 start = PointOnSector(radius, SectorAngle(angleWidth, 0) - widening);
        const Vector3 end = PointOnSector(radius, SectorAngle(angleWidth, 1) + widening);
        streams.SetVertex(edges + 2 * step, {start, Up, White(0), {0, v}});
        streams.SetVertex(edges + 2 * step + 1, {end, Up, White(0), {1, v}});
    }

    // The body takes two triangles per cell, so the rim's triangles begin after them: slot 80 for
    // resolutions of 10 and 4.
    const int rimStart = 2 * rx * ry;
    const int lastRow = 2 * (ry - 1) * (rx + 1);
    for (int j = 0; j < rx; ++j) {
        const int b = body + 2 * j;
        // The inner band joins the odd vertices of row 0 to the odd rim vertices; the outer band,
        // further down, joins the even vertices of the last row to the even ones.
        streams.SetTriangle(rimStart + 2 * j, {b + 3, 2 * j + 1, b + 1});
        streams.SetTriangle(rimStart + 2 * j + 1, {2 * j + 3, 2 * j + 1, b + 3});
        streams.SetTriangle(rimStart + 2 * rx + 2 * j, {b + 2, b, lastRow + 2 * j});
        streams.SetTriangle(rimStart + 2 * rx + 2 * j + 1, {b + 2, lastRow + 2 * j, lastRow + 2 * j + 2});
    }
    // The two bands have used 4 * rx slots. The two sides take 2 * ry each, which ends exactly at
    // the total that IndexCount gives.
    const int sidesStart = rimStart + 4 * rx;
    for (int k = 0; k < ry; ++k) {
        const int rowStart = 2 * k * (rx + 1);
        const int e = edges + 2 * k;
        // The first pair closes the side at t = 0 with the row's first two vertices and even edge
        // vertices; the second closes the side at t = 1 with the row's last two and odd ones.
        streams.SetTriangle(sidesStart + 2 * k, {e, rowStart + 1, rowStart});
        streams.SetTriangle(sidesStart + 2 * k + 1, {e + 2, e, rowStart});
        streams.SetTriangle(sidesStart + 2 * ry + 2 * k, {rowStart + 2 * rx, rowStart + 2 * rx + 1, e + 1});
        streams.SetTriangle(sidesStart + 2 * ry + 2 * k + 1, {e + 3, rowStart + 2 * rx, e + 1});
    }
}

// The border

Bounds RadialBorderMesh::GetBounds() const {
    return SectorBounds(commonMeshParameters);
}

void RadialBorderMesh::Validate() {
    ClampNegativeToZero(HorisontalAlpha);
    ClampNegativeToZero(VerticalAlpha);
}

float RadialBorderMesh::EdgeUvLength() const {
    const float max = commonMeshParameters.MaxDistance;
    // MaxDistance cancels out, leaving 1 / (2 * Pi) over half the sector's share of a circle: 90
    // degrees gives 0.159 / 0.125, about 1.27. MaxDistance and AngleWidth must not be zero.
    return max / (max * 2 * Pi) / (commonMeshParameters.AngleWidth / 360.0f * 0.5f);
}

void RadialBorderMesh::Execute(int index, IMeshStreams& streams) const {
    const int rx = commonMeshParameters.ResolutionX;
    const int ry = commonMeshParameters.ResolutionY;
    const float angleWidth = commonMeshParameters.AngleWidth;
    // The arc takes three vertices a step, so with ResolutionX 10 the first edge starts at vertex
    // 33. With ResolutionY 4 the second follows at 48, and their triangles start at 40 and 56.
    // BuildArc counts by TotalSegments, which has to agree with ResolutionX wherever edges are
    // built.
    const int firstEdge = 3 * rx + 3;
    switch (index) {
    case 0:
        BuildArc(streams);
        break;
    case 1:
        BuildEdge(streams, SectorAngle(angleWidth, 0), firstEdge, 4 * rx);
        break;
    case 2:
        BuildEdge(streams, SectorAngle(angleWidth, 1), firstEdge + 3 * ry + 3, 4 * (rx + ry));
        break;
    default:
        break;
    }
}

namespace {

// Three vertices a step (the middle, one side, the other) and four triangles a segment.
void SetStripSegment(IMeshStreams& streams, int s, int firstTriangle) {
    // Vertices s to s + 2 belong to this step and s + 3 to s + 5 to the next. The first two
    // triangles fill the half towards s + 1 and the last two the half towards s + 2, so the colour
    // blends from the middle line to either side.
    streams.SetTriangle(firstTriangle, {s + 1, s + 4, s});
    streams.SetTriangle(firstTriangle + 1, {s, s + 4, s + 3});
    streams.SetTriangle(firstTriangle + 2, {s + 2, s, s + 3});
    streams.SetTriangle(firstTriangle + 3, {s + 2, s + 3, s + 5});
}

} // namespace

void RadialBorderMesh::BuildArc(IMeshStreams& streams) const {
    const int rx = TotalSegments();
    const float max = commonMeshParameters.MaxDistance;
    const float halfWidth = BorderWidth * 0.5f;
    const float edgeLength = EdgeUvLength();
    for (int step = 0; step <= rx; ++step) {
        const float u = static_cast<float>(step) / static_cast<float>(rx);
        const float angle = SectorAngle(commonMeshParameters.AngleWidth, u);
        // On an open sector this continues from the value where the side edges end and mirrors
        // about the middle: for 90 degrees it runs from 1.27 up to 1.77 and back. A full ring
        // simply runs from 0 to 1.
        const float U = IsFullRing() ? u : edgeLength + std::min(u, 1 - u);
        const float alpha = Power(Lerp3(HorisontalAlpha, u), HorisontalAlphaPower);
        // Only the middle line carries alpha; both sides are at zero, which gives the border soft
        // edges across its width.
        streams.SetVertex(3 * step, {PointOnSector(max, angle), Up, White(alpha), {U, 0.5f}});
        streams.SetVertex(3 * step + 1, {PointOnSector(max - halfWidth, angle), Up, White(0), {U, 0}});
        streams.SetVertex(3 * step + 2, {PointOnSector(max + halfWidth, angle), Up, White(0), {U, 1}});
    }
    for (int segment = 0; segment < rx; ++segment) {
        SetStripSegment(streams, 3 * segment, 4 * segment);
    }
}

void RadialBorderMesh::BuildEdge(IMeshStreams& streams, float angle, int firstVertex, int firstTriangle) const {
    const int ry = commonMeshParameters.ResolutionY;
    const float min = commonMeshParameters.MinDistance;
    const float max = commonMeshParameters.MaxDistance;
    const float halfWidth = BorderWidth * 0.5f;
    const float edgeLength = EdgeUvLength();
    for (int step = 0; step <= ry; ++step) {
        const float q = static_cast<float>(step) / static_cast<float>(ry);
        const float radius = min + q * (max - min);
        const Vector3 point = PointOnSector(radius, angle);
        // One unit further out, so that the direction is still defined at radius 0, where the
        // point itself is the origin.
        const Vector3 outward = PointOnSector(radius + 1, angle);
        const float length = glm::length(outward);
        // Crossing the outward direction with up gives a horizontal unit vector across the edge,
        // so BorderWidth is the strip's full width.
        const Vector3 side = length <= 1e-30f ? Vector3{0, 0, 1} : glm::cross(outward / length, Up);
        const int at = firstVertex + 3 * step;
        // The middle line has full alpha along the whole edge; the alpha stops act on the arc
        // alone.
        streams.SetVertex(at, {point, {}, White(1), {edgeLength * q, 0.5f}});
        streams.SetVertex(at + 1, {point + halfWidth * side, {}, White(0), {edgeLength * q, 0}});
        streams.SetVertex(at + 2, {point - halfWidth * side, {}, White(0), {edgeLength * q, 1}});
    }
    for (int segment = 0; segment < ry; ++segment) {
        SetStripSegment(streams, firstVertex + 3 * segment, firstTriangle + 4 * segment);
    }
}

// The deformer

int RadialMeshDeformer::VertexCount() const {
    // Without a source mesh both counts are zero, and the result is an empty mesh.
    return sourceMesh ? sourceMesh->VertexCount() : 0;
}

int RadialMeshDeformer::IndexCount() const {
    return sourceMesh ? sourceMesh->IndexCount() : 0;
}

Bounds RadialMeshDeformer::GetBounds() const {
    return SectorBounds(commonMeshParameters);
}

void RadialMeshDeformer::Prepare(IMeshStreams& streams) {
    if (!sourceMesh) {
        return;
    }
    SingleStream source;
    // Execute reads its input back from the output buffers, so the source has to be copied there
    // first. The source is read in the SingleStream layout and written out to separate streams;
    // for other stream types nothing is copied.
    if (auto* multi = dynamic_cast<MultiStream*>(&streams)) {
        multi->CopyFrom(*sourceMesh, source);
    }
}

Vector3 RadialMeshDeformer::Deform(const Vector3& position) const {
    const float min = commonMeshParameters.MinDistance;
    const float max = commonMeshParameters.MaxDistance;
    // Height scales with the size of the sector: a source height of 0.2 at MaxDistance 10 becomes
    // 1.
    const float height = position.y * max * 0.5f;
    if (SourceMeshType == MeshType::Rect) {
        // Source x from -1 to 1 spans the whole width, so at 90 degrees x = 1 turns by 45. Source
        // z from 0 to 1 runs from MinDistance to MaxDistance.
        const float angle = position.x * (commonMeshParameters.AngleWidth * 0.5f) * (Pi / 180.0f);
        const Quaternion turn = glm::angleAxis(angle, Up);
        const float radius = min + (max - min) * position.z;
        // The unit quaternion about up turns +z by the angle, which is (sin, 0, cos) in a left-handed frame.
        const Vector3 direction = turn * Vector3{0, 0, 1};
        return {radius * direction.x, height, radius * direction.z};
    }
    // The two conversions are not each other's inverse: the angle from +x comes back measured from +z.
    Vector3 polar = CartesianToPolar(position);
    // A source radius of SOURCE_RADIAL_MIN_RADIUS lands on MinDistance and one 0.8 larger on
    // MaxDistance, since 0.8 * 1.25 = 1. The angle is kept, so AngleWidth has no effect on this
    // branch.
    polar.x = min + (max - min) * ((polar.x - SOURCE_RADIAL_MIN_RADIUS) * 1.25f);
    polar.y = height;
    // A source point along +x has angle 0 and so ends up along +z.
    return PolarToCartesian(polar);
}

// Returns the radius in x, the unchanged height in y and the angle in radians in z.
Vector3 RadialMeshDeformer::CartesianToPolar(const Vector3& point) {
    const float radius = std::sqrt(point.x * point.x + point.z * point.z);
    const auto angle = static_cast<float>(std::atan2(static_cast<double>(point.z), static_cast<double>(point.x)));
    return {radius, point.y, angle};
}

Vector3 RadialMeshDeformer::PolarToCartesian(const Vector3& polar) {
    return {polar.x * std::sin(polar.z), polar.y, polar.x * std::cos(polar.z)};
}

void RadialMeshDeformer::Execute(int index, IMeshStreams& streams) const {
    // Jobs take 64 vertices and the last one takes the rest: with 150 vertices, job 2 covers 128
    // to 149.
    const int end = std::min(64 * index + 64, VertexCount());
    for (int vertex = 64 * index; vertex < end; ++vertex) {
        Vertex value = streams.GetVertex(vertex);
        // Deforms in place, so a vertex must be processed exactly once; a second run would bend it
        // again. The triangles stay as Prepare copied them.
        value.position = Deform(value.position);
        streams.SetVertex(vertex, value);
    }
}

// The grid

void SquareGrid::Execute(int index, IMeshStreams& streams) const {
    // Keeps the divisions below from dividing by zero.
    if (Resolution < 1) {
        return;
    }
    const auto resolution = static_cast<float>(Resolution);
    // The grid is a unit square centred on the origin: at Resolution 4, row 0 spans -0.5 to -0.25.
    const float z0 = static_cast<float>(index) / resolution - 0.5f;
    const float z1 = static_cast<float>(index + 1) / resolution - 0.5f;
    const Vector4 color{1, 0, 0, -1};
    for (int column = 0; column < Resolution; ++column) {
        // Cells do not share vertices, so that each can have its own 0 to 1 texture square. At
        // Resolution 4, row 1 and column 2 start at vertex 24 and triangle 12.
        const int v = 4 * (Resolution * index + column);
        const int t = 2 * (Resolution * index + column);
        const float x0 = static_cast<float>(column) / resolution - 0.5f;
        const float x1 = static_cast<float>(column + 1) / resolution - 0.5f;
        streams.SetVertex(v, {{x0, 0, z0}, Up, color, {0, 0}});
        streams.SetVertex(v + 1, {{x1, 0, z0}, Up, color, {1, 0}});
        streams.SetVertex(v + 2, {{x0, 0, z1}, Up, color, {0, 1}});
        streams.SetVertex(v + 3, {{x1, 0, z1}, Up, color, {1, 1}});
        streams.SetTriangle(t, {v, v + 2, v + 1});
        streams.SetTriangle(t + 1, {v + 1, v + 2, v + 3});
    }
}

void GenerateMesh(MeshData& data, IMeshGenerator& generator, IMeshStreams& streams) {
    // Setup must come first, since Prepare and the jobs write into the buffers it declares. The
    // generator's settings must not change until the last job ends, or slots would no longer match
    // these counts.
    streams.Setup(data, generator.GetBounds(), generator.VertexCount(), generator.IndexCount());
    generator.Prepare(streams);
    for (int index = 0; index < generator.JobLength(); ++index) {
        generator.Execute(index, streams);
    }
}

} // namespace Orvane::Battle
