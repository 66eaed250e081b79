/*
 * Turns the materials of a parsed document into materials of the renderer, in the order of the
 * file. ReadMaterials passes one list of texture slots along, and ReadMaterial fills a slot when a
 * material first asks for it, so materials that name the same texture share it. The alpha mode is
 * applied last, on a material that already has its shader and so its queue.
 */
#include "platform/render/files/gltf_document.h"
#include "platform/render/standard_shaders.h"
#include "platform/render/texture.h"

namespace Orvane::Render::Gltf {
namespace {

// Channels that `numbers` lacks keep what `linear` came with: three emissive numbers over
// Vector4(0) leave the fourth at 0.
Color FactorOf(const std::vector<double>& numbers, Vector4 linear) {
    for (int channel = 0; channel < 4 && channel < std::ssize(numbers); ++channel) {
        linear[channel] = static_cast<float>(numbers[channel]);
    }
    return ToSrgb(linear);
}

Ref<Texture> ReadTexture(const Document& document, const tinygltf::Texture& source) {
    Sampling sampling{.Repeats = true, .Mipmaps = true};
    if (source.sampler >= 0) {
        const tinygltf::Sampler& sampler = Item(document.samplers, source.sampler, "sampler");
        // Only an explicit NEAREST gives hard pixels, and it turns mipmaps off too. A sampler that
        // names no filter counts as smooth.
        sampling.Smooth = sampler.magFilter != TINYGLTF_TEXTURE_FILTER_NEAREST;
        sampling.Mipmaps = sampling.Smooth;
        // The horizontal wrap decides for both directions, and mirrored repeat counts as plain
        // repeat.
        sampling.Repeats = sampler.wrapS != TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE;
    }
    const tinygltf::Image& image = Item(document.images, source.source, "image");
    const std::string name = image.uri.empty() ? fmt::format("number {0}", source.source) : image.uri;
    return MakeRef<Texture>(Bitmap::Decode(image.image, name), sampling);
}

void ApplyAlphaMode(const tinygltf::Material& source, Material& material) {
    if (source.alphaMode == "MASK") {
        material.SetKeyword("_ALPHATEST_ON", true);
        material.SetFloat("_Cutoff", static_cast<float>(source.alphaCutoff));
        material.SetQueue(RenderQueue::Cutout);
    } else if (source.alphaMode == "BLEND" && material.Queue() <= RenderQueue::LastOpaque) {
        material.SetInt("_SrcBlend", static_cast<int>(BlendFactor::SourceAlpha));
        material.SetInt("_DstBlend", static_cast<int>(BlendFactor::OneMinusSourceAlpha));
        material.SetInt("_ZWrite", 0);
        material.SetPassEnabled("ShadowCaster", false);
        material.SetQueue(RenderQueue::Transparent);
    }
}

Ref<Material> ReadMaterial(const Document& document, const tinygltf::Material& source,
                           std::vector<Ref<Texture>>& textures) {
    // One skin in the document is enough to give the character shader to all of its materials,
    // unless a material names another in its extras.
    std::string_view shader = document.skins.empty() ? StandardShaders::SimpleLit : StandardShaders::Character;
    if (source.extras.Has("shader") && source.extras.Get("shader").IsString()) {
        shader = source.extras.Get("shader").Get<std::string>();
    }
    const auto material = MakeRef<Material>(shader);
    material->Name = source.name;
    material->SetColor("_BaseColor", FactorOf(source.pbrMetallicRoughness.baseColorFactor, Vector4(1)));

    if (const int index = source.pbrMetallicRoughness.baseColorTexture.index; index >= 0) {
        // Item also proves the index good for document.textures, as both lists have the same
        // length.
        if (!Item(textures, index, "texture")) {
            textures[index] = ReadTexture(document, document.textures[index]);
        }
        material->SetTexture("_BaseMap", textures[index]);
    }
    // The shaders have no emission map. The factor that goes with one is mostly white, and would drown the whole model.
    const Color emission = FactorOf(source.emissiveFactor, Vector4(0));
    if (emission != Colors::Transparent && source.emissiveTexture.index < 0) {
        material->SetColor("_EmissionColor", emission);
        material->SetKeyword("_EMISSION", true);
    }
    if (source.doubleSided) {
        material->SetInt("_Cull", static_cast<int>(CullMode::Off));
    }
    ApplyAlphaMode(source, *material);
    return material;
}

} // namespace

std::vector<Ref<Material>> ReadMaterials(const Document& document) {
    std::vector<Ref<Texture>> textures(document.textures.size());
    std::vector<Ref<Material>> materials;
    for (const tinygltf::Material& source : document.materials) {
        materials.push_back(ReadMaterial(document, source, textures));
    }
    // A default source gives the material for primitives that name none. It sits at index
    // document.materials.size(), so the list is never empty.
    materials.push_back(ReadMaterial(document, {}, textures));
    return materials;
}

} // namespace Orvane::Render::Gltf
