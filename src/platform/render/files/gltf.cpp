/*
 * Turns a parsed glTF document into a Model with meshes, a flat list of nodes, skins and clips.
 * ReadGltf parses the bytes and hands the document to a ModelReader, which is used once. The order
 * of its steps matters: nodes check their mesh against those already read, and skins and clips
 * look up nodes in placeOf, which the walk through the scene fills. Places, bind poses and keys
 * are mirrored here as they are read.
 */
#include "platform/render/files/gltf.h"

#include <algorithm>
#include <set>

#include "platform/base/text/strings.h"
#include "platform/render/files/gltf_document.h"

namespace Orvane::Render {
namespace {

using Gltf::Item;

constexpr int MaxDepth = 256;
// It is its own inverse, so Mirror * m * Mirror is the same transform expressed in the mirrored
// space.
const Matrix4 Mirror = ComposeMatrix({}, IdentityRotation, {-1, 1, 1});

// What a value of each kind is multiplied by when x is mirrored.
Vector4 MirrorSigns(ChannelTarget target) {
    // Mirroring x keeps turns about x and reverses those about y and z: a quarter turn about y,
    // (0, 0.7, 0, 0.7), becomes (0, -0.7, 0, 0.7). Scale has no side and stays. The 0 clears the
    // unused fourth number.
    switch (target) {
    case ChannelTarget::Position:
        return {-1, 1, 1, 0};
    case ChannelTarget::Rotation:
        return {1, -1, -1, 1};
    default:
        return {1, 1, 1, 0};
    }
}

// The value passed in is the default: axes that the file leaves out keep it, so a missing rotation
// stays 0, 0, 0, 1. Numbers past the fourth are ignored.
Vector4 ValueOf(const std::vector<double>& numbers, Vector4 value, ChannelTarget target) {
    for (int axis = 0; axis < 4 && axis < std::ssize(numbers); ++axis) {
        value[axis] = static_cast<float>(numbers[axis]);
    }
    return value * MirrorSigns(target);
}

void ReadPlace(const tinygltf::Node& source, ModelNode& node) {
    // A node gives its place either as a matrix of 16 numbers or as separate parts, which may each
    // be absent.
    if (source.matrix.size() != 16) {
        const Vector4 turn = ValueOf(source.rotation, {0, 0, 0, 1}, ChannelTarget::Rotation);
        node.Position = ValueOf(source.translation, Vector4(0), ChannelTarget::Position);
        node.Rotation = Normalize(QuaternionFromXyzw(turn.x, turn.y, turn.z, turn.w));
        node.Scale = ValueOf(source.scale, Vector4(1), ChannelTarget::Scale);
        return;
    }
    Matrix4 matrix;
    for (int at = 0; at < 16; ++at) {
        // The file lists the matrix column by column, and the first subscript is the column:
        // number 12 lands in [3][0], the x of the translation.
        matrix[at / 4][at % 4] = static_cast<float>(source.matrix[at]);
    }
    matrix = Mirror * matrix * Mirror;
    node.Position = matrix[3];
    node.Rotation = RotationFacing(Vector3(matrix[2]), Vector3(matrix[1]));
    // A rotation cannot hold a reflection, so the sign goes into the scale. It goes to x because
    // the rotation above is built from the z and y columns alone.
    node.Scale = {Length(matrix[0]) * (Mirrors(matrix) ? -1 : 1), Length(matrix[1]), Length(matrix[2])};
}

class ModelReader {
public:
    explicit ModelReader(const Gltf::Document& document) : document(document), placeOf(document.nodes.size(), -1) {}

    Ref<Model> Read() {
        // Has to come before the nodes, which are checked against the finished list of meshes.
        ReadMeshes();
        if (!document.scenes.empty()) {
            // The default scene is -1 when the file names none, which then means the first. Nodes
            // outside the chosen scene keep -1 in placeOf.
            for (const int root : Item(document.scenes, Max(document.defaultScene, 0), "scene").nodes) {
                ReadNode(root, -1, 0);
            }
        }
        // Waits until the whole tree is read, since a joint may be a node that the walk reaches
        // after the skinned one.
        for (std::size_t index = 0; index < document.nodes.size(); ++index) {
            if (const tinygltf::Node& source = document.nodes[index];
                placeOf[index] >= 0 && source.skin >= 0 && source.mesh >= 0) {
                ReadSkin(Item(document.skins, source.skin, "skin"), model->Nodes[placeOf[index]]);
            }
        }
        for (const tinygltf::Animation& animation : document.animations) {
            model->Clips.push_back(ReadClip(animation));
        }
        return model;
    }

private:
    void ReadMeshes() {
        const std::vector<Ref<Material>> materials = Gltf::ReadMaterials(document);
        for (const tinygltf::Mesh& source : document.meshes) {
            ModelMesh& mesh = model->Meshes.emplace_back();
            mesh.Mesh = MakeRef<Mesh>(Gltf::ReadMesh(document, source));
            mesh.Mesh->Name = source.name;
            for (const tinygltf::Primitive& primitive : source.primitives) {
                // A primitive without a material takes the last of the list, so ReadMaterials must
                // return at least one.
                mesh.Materials.push_back(primitive.material < 0 ? materials.back()
                                                                : Item(materials, primitive.material, "material"));
            }
        }
    }

    void ReadNode(int index, int parent, int depth) {
        const tinygltf::Node& source = Item(document.nodes, index, "node");
        // A place that is already set means a second visit, which catches cycles as well as shared
        // children. The depth limit bounds the recursion on a long chain.
        if (placeOf[index] >= 0 || depth > MaxDepth) {
            throw FormatException("node {0} has two parents or lies too deep", index);
        }
        ModelNode node{.Name = ReplaceAll(source.name, "/", "_"), .Parent = parent, .Mesh = source.mesh};
        if (source.mesh >= 0) {
            // Called for its range check alone; the result is not needed.
            Item(model->Meshes, source.mesh, "mesh");
        }
        // Clips find their nodes by path, so each needs its own.
        const std::string prefix = parent < 0 ? "" : model->Nodes[parent].Path + "/";
        // An empty name or a path already taken gets the node's index added until it is unique. A
        // second sibling "Arm" that is node 7 becomes "Arm_7", and a nameless node 4 becomes "_4".
        while (node.Name.empty() || !paths.insert(prefix + node.Name).second) {
            node.Name += fmt::format("_{0}", index);
        }
        node.Path = prefix + node.Name;
        ReadPlace(source, node);

        // Set before the push, while the size is still this node's index, and before the children,
        // which take it as their parent. Parents therefore always precede their children in the
        // list.
        placeOf[index] = static_cast<int>(model->Nodes.size());
        model->Nodes.push_back(std::move(node));
        for (const int child : source.children) {
            ReadNode(child, placeOf[index], depth + 1);
        }
    }

    void ReadSkin(const tinygltf::Skin& skin, ModelNode& node) {
        MeshData& data = model->Meshes[node.Mesh].Mesh->Edit();
        // The names belong to the mesh, which several nodes may share; without this a second skin
        // would append to the first.
        data.BoneNames.clear();
        for (const int joint : skin.joints) {
            // A joint outside the scene yields -1 here, and the lookup on the next line refuses
            // it.
            node.Bones.push_back(Item(placeOf, joint, "node"));
            data.BoneNames.push_back(Item(model->Nodes, node.Bones.back(), "joint in the scene,").Name);
        }
        // These stay in use when the skin gives no matrices.
        data.BindPoses.assign(skin.joints.size(), IdentityMatrix);
        if (skin.inverseBindMatrices >= 0) {
            const std::vector<Vector4> columns = Gltf::ReadVectors(document, skin.inverseBindMatrices);
            for (int column = 0; Matrix4 & pose : data.BindPoses) {
                for (int at = 0; at < 4; ++at) {
                    // ReadVectors delivers each matrix as four vectors in a row, so pose 2 takes
                    // columns 8 to 11. Too few columns are an error.
                    pose[at] = Item(columns, column++, "bind pose column");
                }
                pose = Mirror * pose * Mirror;
            }
        }
        // Vertex weights refer to joints by their position in the skin, so a vertex that names
        // joint 40 of a skin with 30 is refused here.
        for (const BoneWeight& weight : data.BoneWeights) {
            for (const int bone : weight.Bones) {
                Item(node.Bones, bone, "joint");
            }
        }
    }

    ClipData ReadClip(const tinygltf::Animation& animation) const {
        ClipData clip{.Name = animation.name, .Extras = animation.extras_json_string};
        for (const tinygltf::AnimationChannel& source : animation.channels) {
            const int place = source.target_node < 0 ? -1 : Item(placeOf, source.target_node, "node");
            const std::string& path = source.target_path;
            // Channels for anything else, or for nodes outside the scene, are skipped and do not
            // make the file fail.
            if (place < 0 || (path != "translation" && path != "rotation" && path != "scale")) {
                continue;
            }
            const auto target = path == "translation" ? ChannelTarget::Position
                                : path == "rotation"  ? ChannelTarget::Rotation
                                                      : ChannelTarget::Scale;
            ClipChannel& channel =
                clip.Channels.emplace_back(ReadKeys(Item(animation.samplers, source.sampler, "sampler"), target));
            channel.Path = model->Nodes[place].Path;
            // ReadKeys refuses a channel without keys, so there is a last time. Channels ending at
            // 0.5 and 2 give a length of 2.
            clip.Length = Max(clip.Length, channel.Times.back());
        }
        return clip;
    }

    ClipChannel ReadKeys(const tinygltf::AnimationSampler& sampler, ChannelTarget target) const {
        ClipChannel channel{.Target = target};
        channel.Mode = sampler.interpolation == "STEP"          ? Interpolation::Step
                       : sampler.interpolation == "CUBICSPLINE" ? Interpolation::Cubic
                                                                : Interpolation::Linear;
        for (const Vector4& time : Gltf::ReadVectors(document, sampler.input)) {
            channel.Times.push_back(time.x);
        }
        for (const Vector4& value : Gltf::ReadVectors(document, sampler.output)) {
            channel.Values.push_back(value * MirrorSigns(target));
        }
        // A cubic key has three values, the incoming tangent, the value and the outgoing tangent,
        // so 5 keys need 15. The signs above suit tangents too, because mirroring is linear.
        const std::size_t valuesPerKey = channel.Mode == Interpolation::Cubic ? 3 : 1;
        if (channel.Times.empty() || !std::ranges::is_sorted(channel.Times) ||
            channel.Values.size() != channel.Times.size() * valuesPerKey) {
            throw FormatException("the keys of a clip are out of order or do not match their values");
        }
        return channel;
    }

    const Gltf::Document& document;
    Ref<Model> model = MakeRef<Model>();
    std::vector<int> placeOf; // for each node of the file its index in the model, or -1
    std::set<std::string> paths;
};

} // namespace

Ref<Model> ReadGltf(std::string_view bytes, const std::filesystem::path& file) {
    try {
        // The reader only refers to the document, a temporary that lives until this whole
        // expression ends. Splitting the line would need a named document.
        return ModelReader(Gltf::Parse(bytes, file.parent_path())).Read();
    } catch (const std::exception& error) {
        throw FormatException("The model {0} is damaged: {1}", file.string(), error.what());
    }
}

} // namespace Orvane::Render
