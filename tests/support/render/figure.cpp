/*
 * Builds a small skinned figure out of boxes, writes it as glTF JSON with a binary buffer beside
 * it, and loads it back as a model. Tables give the joints and the boxes; Primitive, Clip and
 * WriteFigure turn them into vertex, animation and skin data. These go into one shared Buffer,
 * which hands back accessor numbers for the JSON to refer to. So the buffer must be complete
 * before its bytes are written and its views are listed.
 */
#include "support/render/figure.h"

#include <fmt/ranges.h>

#include "support/files/temporary_directory.h"
#include "support/render/stage.h"

// Everything here is in the file's right-handed space, where the figure's right is -x.
namespace Orvane::Testing {
namespace {

using Render::VertexAttribute;

// The values serve as indices into Joints, as node numbers in the file and as joint numbers in the
// vertices. These agree because Nodes writes the bones first and the skin lists its joints as 0 to
// 6. A new bone therefore also changes the table, the skin's list and the scene's node 7.
enum Bone { Hips, Chest, Head, LeftArm, RightArm, LeftLeg, RightLeg, BoneCount };

struct Joint {
    const char* Name;
    Bone Parent;
    Vector3 Position; // in the figure's space
};

// In the order of Bone. Hips names itself as its parent, so Nodes has to treat it apart as the
// root.
const Joint Joints[BoneCount] = {
    {"Hips", Hips, {0, 0.85f, 0}},           {"Chest", Hips, {0, 0.95f, 0}},
    {"Head", Chest, {0, 1.45f, 0}},          {"LeftArm", Chest, {0.36f, 1.38f, 0}},
    {"RightArm", Chest, {-0.36f, 1.38f, 0}}, {"LeftLeg", Hips, {0.14f, 0.85f, 0}},
    {"RightLeg", Hips, {-0.14f, 0.85f, 0}},
};

struct Block {
    Bone MovedBy;
    Vector3 Center;
    Vector3 Size;
    // glTF reads vertex colours as linear values, not as sRGB.
    Color Linear;
};

constexpr Color Coat{0.05f, 0.2f, 0.55f};
constexpr Color Skin{0.85f, 0.5f, 0.33f};
constexpr Color Leather{0.12f, 0.06f, 0.03f};

// Centres are in the figure's space, not relative to the joint. The leg boxes start at y = 0.41 -
// 0.82 / 2 = 0, so the figure's origin is on the ground between its feet.
const Block Blocks[] = {
    {Hips, {0, 0.88f, 0}, {0.5f, 0.16f, 0.3f}, Leather},
    {Chest, {0, 1.2f, 0}, {0.54f, 0.5f, 0.32f}, Coat},
    {Head, {0, 1.62f, 0}, {0.32f, 0.32f, 0.32f}, Skin},
    {Head, {0, 1.74f, -0.03f}, {0.36f, 0.14f, 0.34f}, Leather},
    {LeftArm, {0.36f, 1.18f, 0}, {0.16f, 0.5f, 0.18f}, Coat},
    {LeftArm, {0.36f, 0.84f, 0}, {0.18f, 0.18f, 0.18f}, Skin},
    {RightArm, {-0.36f, 1.18f, 0}, {0.16f, 0.5f, 0.18f}, Coat},
    {RightArm, {-0.36f, 0.84f, 0}, {0.18f, 0.18f, 0.18f}, Colors::Red},
    {LeftLeg, {0.14f, 0.41f, 0}, {0.21f, 0.82f, 0.24f}, Leather},
    {RightLeg, {-0.14f, 0.41f, 0}, {0.21f, 0.82f, 0.24f}, Leather},
};

using Texts = std::vector<std::string>;

// The one buffer of the file, with a view for each accessor.
struct Buffer {
    // Appends the values and returns the number of their accessor. The bytes are copied as they
    // are, so T must be laid out just as the type and component type say. The default component
    // type fits lists of floats; others have to pass their own.
    template <class T>
    std::size_t Add(const std::vector<T>& values, std::string_view type, int componentType = 5126) {
        const std::size_t size = values.size() * sizeof(T);
        Views.push_back(fmt::format(R"({{"buffer":0,"byteOffset":{},"byteLength":{}}})", Bytes.size(), size));
        // Views and accessors grow in step, so the number of accessors so far is also the index of
        // the view just added.
        Accessors.push_back(fmt::format(R"({{"bufferView":{},"componentType":{},"count":{},"type":"{}"}})",
                                        Accessors.size(), componentType, values.size(), type));
        Bytes.append(reinterpret_cast<const char*>(values.data()), size);
        return Accessors.size() - 1;
    }

    std::string Bytes;
    Texts Views;
    Texts Accessors;
};

// Joins the boxes into one mesh and returns its JSON. Each vertex follows a single bone with full
// weight, so the boxes turn rigidly and do not bend at the joints.
std::string Primitive(Buffer& buffer) {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Color> colors;
    std::vector<std::array<std::uint8_t, 4>> joints;
    std::vector<int> indices;
    for (const Block& block : Blocks) {
        const Render::MeshData box = BoxMesh(Bounds::FromSize(block.Center, block.Size));
        // The indices go first, while positions.size() is still the number of this box's first
        // vertex. With 24 vertices to a box, the second box's index 0 becomes 24.
        for (int at = 0; at < box.IndexCount(); ++at) {
            indices.push_back(static_cast<int>(positions.size()) + box.Index(at));
        }
        for (int vertex = 0; vertex < box.VertexCount(); ++vertex) {
            positions.push_back(box.Position(vertex));
            normals.emplace_back(box.Get(VertexAttribute::Normal, vertex));
            colors.push_back(block.Linear);
            // The three joint numbers left out become 0, which does no harm as their weights are
            // 0.
            joints.push_back({static_cast<std::uint8_t>(block.MovedBy)});
        }
    }
    const std::vector weights(positions.size(), Vector4(1, 0, 0, 0));
    // C++ does not fix the order in which these Add calls run. Any order gives a valid file, as
    // each call returns the number of its own accessor.
    return fmt::format(
        R"({{"attributes":{{"POSITION":{},"NORMAL":{},"COLOR_0":{},"JOINTS_0":{},"WEIGHTS_0":{}}},"indices":{}}})",
        buffer.Add(positions, "VEC3"), buffer.Add(normals, "VEC3"), buffer.Add(colors, "VEC4"),
        buffer.Add(joints, "VEC4", 5121), buffer.Add(weights, "VEC4"), buffer.Add(indices, "SCALAR", 5125));
}

Texts Nodes() {
    Texts nodes;
    for (int bone = 0; bone < BoneCount; ++bone) {
        std::vector<int> children;
        // Starts past Hips, which would otherwise become its own child.
        for (int child = 1; child < BoneCount; ++child) {
            if (Joints[child].Parent == bone) {
                children.push_back(child);
            }
        }
        const Joint& joint = Joints[bone];
        // A node's translation is relative to its parent. LeftArm gets (0.36, 1.38, 0) - (0, 0.95,
        // 0) = (0.36, 0.43, 0).
        const Vector3 offset = joint.Position - (bone == Hips ? Vector3() : Joints[joint.Parent].Position);
        nodes.push_back(fmt::format(R"({{"name":"{}","translation":[{},{},{}],"children":[{}]}})", joint.Name, offset.x,
                                    offset.y, offset.z, fmt::join(children, ",")));
    }
    // Comes after the seven bones and so is node 7, which the scene names beside the root bone 0.
    nodes.emplace_back(R"({"name":"Body","mesh":0,"skin":0})");
    return nodes;
}

// Each bone swings forward by its angle, back through the middle and behind.
std::string Clip(Buffer& buffer, std::string_view name, float length,
                 const std::vector<std::pair<Bone, float>>& swings) {
    // One list of times serves each sampler of the clip. The turns below have to match its five
    // keys, and the first and last are equal so that the clip can repeat without a jump.
    const std::size_t times = buffer.Add(std::vector{0.0f, length / 4, length / 2, length * 3 / 4, length}, "SCALAR");
    Texts samplers;
    Texts channels;
    for (const auto& [bone, degrees] : swings) {
        std::vector<Vector4> turns;
        for (const float share : {0, 1, 0, -1, 0}) {
            // A quaternion about x holds the sine and cosine of half the angle. The minus sign
            // brings a limb that hangs down towards +z: 60 degrees gives half = -30 degrees and
            // the turn (-0.5, 0, 0, 0.87).
            const float half = ToRadians(-degrees * share) / 2;
            turns.emplace_back(std::sin(half), 0, 0, std::cos(half));
        }
        // Written before its sampler is added, so samplers.size() is the index which that sampler
        // will get.
        channels.push_back(
            fmt::format(R"({{"sampler":{},"target":{{"node":{},"path":"rotation"}}}})", samplers.size(), int{bone}));
        samplers.push_back(fmt::format(R"({{"input":{},"output":{}}})", times, buffer.Add(turns, "VEC4")));
    }
    return fmt::format(R"({{"name":"{}","samplers":[{}],"channels":[{}]}})", name, fmt::join(samplers, ","),
                       fmt::join(channels, ","));
}

} // namespace

void WriteFigure(const Path& file) {
    Buffer buffer;
    const std::string primitive = Primitive(buffer);
    std::vector<Matrix4> bindPoses;
    for (const Joint& joint : Joints) {
        // The inverse of a joint's rest pose. Moving by the negated position is enough because the
        // joints rest without rotation or scale.
        bindPoses.push_back(ComposeMatrix(-joint.Position, IdentityRotation, Vector3(1)));
    }
    const std::size_t poses = buffer.Add(bindPoses, "MAT4");
    const std::string idle = Clip(buffer, "Idle", 2, {{Chest, 2}, {LeftArm, 3}, {RightArm, 3}});
    const std::string run = Clip(buffer, "Run", 0.8f, {{RightArm, 60}, {LeftArm, -60}, {RightLeg, -45}, {LeftLeg, 45}});

    const Path bufferFile = Path(file).replace_extension(".bin");
    File::Write(bufferFile, buffer.Bytes);
    // The JSON names the buffer by its file name alone, so both files must stay in the same
    // folder. The parts that add to the buffer were made above, so its size and lists are final
    // here.
    File::Write(file, fmt::format(R"({{"asset":{{"version":"2.0"}},"scene":0,"scenes":[{{"nodes":[0,7]}}],"nodes":[{}],
"meshes":[{{"name":"Body","primitives":[{}]}}],"skins":[{{"joints":[0,1,2,3,4,5,6],"inverseBindMatrices":{}}}],
"animations":[{},{}],"buffers":[{{"uri":"{}","byteLength":{}}}],"bufferViews":[{}],"accessors":[{}]}})",
                                  fmt::join(Nodes(), ","), primitive, poses, idle, run, bufferFile.filename().string(),
                                  buffer.Bytes.size(), fmt::join(buffer.Views, ","), fmt::join(buffer.Accessors, ",")));
}

Ref<Render::Model> LoadFigure() {
    // Must outlive the call to Load, which reads both files from it.
    const TemporaryDirectory folder;
    WriteFigure(folder / "figure.gltf");
    return Render::Model::Load(folder / "figure.gltf");
}

Handle<SceneObject> AddFigure(const Render::Model& figure, const Vector3& position, float yaw) {
    const auto object = SceneObject::Create("Figure");
    object->GetTransform().SetPositionAndRotation(position, RotationAround(Axis::Up, yaw));
    figure.InstantiateUnder(*object);
    return object;
}

} // namespace Orvane::Testing
