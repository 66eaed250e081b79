/*
 * Turns a sculpture, a list of bones with painted faces, into the bytes of a binary glTF file.
 * Faces are cut into triangles, sorted by whether they glow, and appended with their attributes to
 * one shared buffer that accessors describe. Nodes are made first, at the same indices as the
 * bones, because the mesh steps attach to them by index. A rigid model gets a mesh for each bone
 * that has faces; other models get one skinned mesh.
 */
#include "asset_build/model/gltf_writer.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <sstream>

#include <tiny_gltf.h>

#include "platform/base/exception.h"
#include "platform/render/standard_shaders.h"

namespace Orvane::AssetBuild {

namespace {

// glTF is right-handed, and its colours are linear.
Vector3 Mirrored(const Vector3& point) {
    // Flipping one axis changes the handedness but also turns every face inside out, which the
    // corner order in Triangles makes up for.
    return {-point.x, point.y, point.z};
}

// Undoes the sRGB curve for each channel, so 0.5 becomes about 0.21, while 0 and 1 stay. Alpha is
// not a colour and passes unchanged.
Vector4 Linear(const Color& color) {
    const auto channel = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return {channel(color.r), channel(color.g), channel(color.b), color.a};
}

std::vector<double> Numbers(const Vector3& vector) {
    return {vector.x, vector.y, vector.z};
}

// Returns the index of the new item, which is how glTF objects refer to each other.
template <class T>
int Append(std::vector<T>& list, T item) {
    list.push_back(std::move(item));
    return static_cast<int>(list.size()) - 1;
}

// Three parallel lists with one entry for each vertex. They must stay equally long, since the
// accessors made from them are read side by side.
struct Triangles {
    void Add(const PaintedFace& face, const Vector3& origin, int joint) {
        // Cuts the face into a fan around its first corner, which suits convex faces. Four corners
        // give 0, 2, 1 and 0, 3, 2: the last two are swapped to undo the turn made by mirroring.
        // Fewer than three corners give nothing.
        for (std::size_t corner = 2; corner < face.Corners.size(); ++corner) {
            for (const std::size_t index : {std::size_t{0}, corner, corner - 1}) {
                Positions.push_back(Mirrored(origin + face.Corners[index]));
                Colors.push_back(Linear(face.Paint));
                // One byte holds the joint, so it must lie between 0 and 255. The other three
                // slots are unused and get no weight.
                Joints.push_back({static_cast<std::uint8_t>(joint), 0, 0, 0});
            }
        }
    }

    std::vector<Vector3> Positions;
    std::vector<Vector4> Colors;
    std::vector<std::array<std::uint8_t, 4>> Joints;
};

// What is only painted, then what glows; the materials have the same order.
using Surfaces = std::array<Triangles, 2>;

// Builds up one model as it goes, so a writer is good for a single call of Write.
class Writer {
public:
    explicit Writer(const Sculpture& sculpture)
        : bones(sculpture.Bones), rig(sculpture.Rig), drawnAsFigure(sculpture.DrawnAsFigure) {}

    std::string Write() {
        // Every accessor appends to this buffer by its index 0, so it must exist before any mesh
        // is made.
        model.buffers.emplace_back();
        model.materials.resize(2);
        model.materials[0].name = "Paint";
        model.materials[1].name = "Glow";
        model.materials[1].emissiveFactor = {0.16, 0.16, 0.16};
        if (drawnAsFigure) {
            for (tinygltf::Material& material : model.materials) {
                material.extras = tinygltf::Value(tinygltf::Value::Object{
                    {"shader", tinygltf::Value(std::string(Render::StandardShaders::Character))}});
            }
        }
        // AddNodes puts the top nodes into scene 0, so the scene has to come first.
        model.defaultScene = Append(model.scenes, {});

        AddNodes();
        if (rig == Rigging::Rigid) {
            AddRigidMeshes();
        } else {
            AddSkinnedMesh();
        }

        std::ostringstream bytes;
        // The last two arguments turn off pretty printing and choose the binary form, which
        // carries the buffer inside the file.
        if (!tinygltf::TinyGLTF().WriteGltfSceneToStream(&model, bytes, false, true)) {
            throw IOException("Cannot write the model {0}", bones.front().Name);
        }
        return bytes.str();
    }

private:
    // A node for each bone, at the same index. The first holds the model's own faces and has no children, so that the
    // other bones are right under whatever object the model is put on.
    void AddNodes() {
        for (const Bone& bone : bones) {
            tinygltf::Node node;
            // The first bone has no parent and carries the name of the model, so its node gets a
            // fixed name instead.
            node.name = bone.Parent < 0 ? "Shape" : bone.Name;
            node.translation = Numbers(Mirrored(bone.Offset));
            if (rig == Rigging::Part && bone.Parent >= 0) {
                // The size before the append is the index of this node, so node 1 gets 0.5 along x
                // and node 2 gets 1.5: no two of these bones share a value.
                node.scale = {static_cast<double>(model.nodes.size()) - 0.5, 1, 1};
            }
            // A child of bone 0 goes to the scene and not under node 0. Deeper bones need their
            // parent's node already made, so parents must come before children in the list.
            const int index = Append(model.nodes, std::move(node));
            (bone.Parent > 0 ? model.nodes[bone.Parent].children : model.scenes[0].nodes).push_back(index);
        }
    }

    void AddRigidMeshes() {
        for (std::size_t index = 0; index < bones.size(); ++index) {
            Surfaces surfaces;
            for (const PaintedFace& face : bones[index].Faces) {
                // The flag serves as an index: false picks the painted triangles, true the glowing
                // ones. The origin is zero because the bone's own node already moves its faces.
                surfaces[face.Glows].Add(face, Vector3(0), 0);
            }
            if (!bones[index].Faces.empty()) {
                model.nodes[index].mesh = AddMesh(model.nodes[index].name, surfaces);
            }
        }
    }

    void AddSkinnedMesh() {
        // Bone 0 is not among the joints, so faces on it would have nothing to follow.
        if (!bones.front().Faces.empty()) {
            throw FormatException("Every shape of the skinned model {0} must be on a bone", bones.front().Name);
        }
        Surfaces surfaces;
        tinygltf::Skin skin;
        std::vector<Vector3> origins(bones.size());
        std::vector<Matrix4> bindPoses;
        for (std::size_t index = 1; index < bones.size(); ++index) {
            // Adds up the offsets from the root, which relies on the parent's origin being known
            // already. Offsets of 2 and then 1 along y give 3.
            origins[index] = origins[bones[index].Parent] + bones[index].Offset;
            // The vertices are stored in model space, so the inverse bind pose only moves them
            // back by the bone's origin; bones have no rotation to undo.
            bindPoses.push_back(ComposeMatrix(-Mirrored(origins[index]), IdentityRotation, Vector3(1)));
            // Joints start at bone 1, so bone 3 is joint 2. The bind poses are added in the same
            // order, as glTF pairs the two lists by position.
            const int joint = Append(skin.joints, static_cast<int>(index));
            for (const PaintedFace& face : bones[index].Faces) {
                surfaces[face.Glows].Add(face, origins[index], joint);
            }
        }
        skin.inverseBindMatrices = AddAccessor(bindPoses, TINYGLTF_TYPE_MAT4);
        model.nodes[0].skin = Append(model.skins, std::move(skin));
        model.nodes[0].mesh = AddMesh(model.nodes[0].name, surfaces);
    }

    int AddMesh(const std::string& name, const Surfaces& surfaces) {
        tinygltf::Mesh mesh;
        mesh.name = name;
        for (std::size_t material = 0; material < surfaces.size(); ++material) {
            // A surface without triangles is left out, since AddPositions reads the first position
            // and needs at least one.
            if (!surfaces[material].Positions.empty()) {
                mesh.primitives.push_back(MakePrimitive(surfaces[material]));
                mesh.primitives.back().material = static_cast<int>(material);
            }
        }
        return Append(model.meshes, std::move(mesh));
    }

    tinygltf::Primitive MakePrimitive(const Triangles& triangles) {
        tinygltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.attributes["POSITION"] = AddPositions(triangles.Positions);
        primitive.attributes["COLOR_0"] = AddAccessor(triangles.Colors, TINYGLTF_TYPE_VEC4);
        if (rig != Rigging::Rigid) {
            // The full weight lies on the first slot, so each vertex follows exactly one bone.
            const std::vector weights(triangles.Joints.size(), Vector4(1, 0, 0, 0));
            primitive.attributes["WEIGHTS_0"] = AddAccessor(weights, TINYGLTF_TYPE_VEC4);
            primitive.attributes["JOINTS_0"] =
                AddAccessor(triangles.Joints, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE);
        }
        return primitive;
    }

    // glTF requires the bounds of positions to be stated, so they are gathered here and set on the
    // finished accessor.
    int AddPositions(const std::vector<Vector3>& positions) {
        Vector3 least = positions.front();
        Vector3 most = least;
        for (const Vector3& position : positions) {
            least = glm::min(least, position);
            most = glm::max(most, position);
        }
        const int index = AddAccessor(positions, TINYGLTF_TYPE_VEC3);
        model.accessors[index].minValues = Numbers(least);
        model.accessors[index].maxValues = Numbers(most);
        return index;
    }

    // Copies the values to the end of the shared buffer and describes them with a view and an
    // accessor. The type and component type must match the layout of T. After 3 positions of 12
    // bytes, the next view starts at 36; the element types used here are multiples of 4 bytes,
    // which keeps the offsets aligned.
    template <class T>
    int AddAccessor(const std::vector<T>& values, int type, int componentType = TINYGLTF_COMPONENT_TYPE_FLOAT) {
        std::vector<unsigned char>& data = model.buffers[0].data;
        tinygltf::BufferView view;
        view.buffer = 0;
        view.byteOffset = data.size();
        view.byteLength = values.size() * sizeof(T);
        const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
        data.insert(data.end(), bytes, bytes + view.byteLength);

        tinygltf::Accessor accessor;
        accessor.bufferView = Append(model.bufferViews, std::move(view));
        accessor.type = type;
        accessor.componentType = componentType;
        accessor.count = values.size();
        return Append(model.accessors, std::move(accessor));
    }

    // Refers to the bones of the sculpture without copying them, so the sculpture must outlive the
    // writer, as it does in WriteGlb.
    const std::vector<Bone>& bones;
    Rigging rig;
    bool drawnAsFigure;
    tinygltf::Model model;
};

} // namespace

std::string WriteGlb(const Sculpture& sculpture) {
    return Writer(sculpture).Write();
}

} // namespace Orvane::AssetBuild
