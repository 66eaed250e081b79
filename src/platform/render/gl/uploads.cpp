/*
 * Brings meshes, textures, render targets and shaders to OpenGL when they are first needed. Each
 * resource holds a slot for its GPU copy, which `CopyIn` fills for the current context; for meshes
 * and plain textures a revision then tells whether the contents are out of date. Programs are
 * compiled one variant at a time, when `PassPrograms::Find` is first asked for them.
 */
#include "platform/render/gl/uploads.h"

#include "platform/base/exception.h"
#include "platform/render/skinning.h"

namespace Orvane::Render::Gl {
namespace {

struct TextureCopy final : GpuCopy {
    Name Texture{Kind::Texture};
};

struct SurfaceCopy final : GpuCopy {
    Gl::Surface Surface;
};

struct ShaderCopy final : GpuCopy {
    std::vector<PassPrograms> Passes;
};

// The cast is unchecked, so a slot must be asked for with the same `Copy` type each time. A copy
// from another context is dropped whole, and its names then delete nothing.
template <class Copy>
Copy& CopyIn(GpuSlot& slot) {
    if (!slot || slot->Context != CurrentContext()) {
        slot = std::make_unique<Copy>();
        slot->Context = CurrentContext();
    }
    return static_cast<Copy&>(*slot);
}

void Upload(Name& buffer, GLenum target, std::span<const std::byte> bytes, GLenum usage) {
    // Nothing to upload makes no buffer, so the name stays 0 unless it was filled before.
    if (bytes.empty()) {
        return;
    }
    if (buffer.Get() == 0) {
        buffer = Name(Kind::Buffer);
    }
    glBindBuffer(target, buffer.Get());
    glBufferData(target, std::ssize(bytes), bytes.data(), usage);
}

// A mesh that has lost its bone weights keeps a buffer that nothing reads.
void UploadSkin(Name& buffer, const MeshData& data, GLenum usage) {
    if (data.BoneWeights.empty()) {
        return;
    }
    std::vector<SkinVertex> skin(static_cast<std::size_t>(data.VertexCount()));
    PrepareSkinVertices(data, skin);
    Upload(buffer, GL_ARRAY_BUFFER, std::as_bytes(std::span(skin)), usage);
}

void Upload(const Bitmap& pixels, const Sampling& sampling) {
    const bool isAlpha = pixels.Format() == PixelFormat::Alpha;
    // Alpha rows take one byte a pixel: 5 pixels are 5 bytes, where the default alignment of 4
    // would step 8 bytes to the next row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, isAlpha ? GL_R8 : GL_RGBA8, pixels.Width(), pixels.Height(), 0,
                 isAlpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, pixels.Bytes().data());
    // Shaders see an alpha bitmap as white with the stored byte as its alpha. The plain order is
    // set as well, because the texture object may have held pixels of the other format before.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, isAlpha ? GL_ONE : GL_RED);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, isAlpha ? GL_ONE : GL_GREEN);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, isAlpha ? GL_ONE : GL_BLUE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, isAlpha ? GL_RED : GL_ALPHA);

    const GLint filter = sampling.Smooth ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = sampling.Repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // `Mipmaps` decides the shrinking filter whatever `Smooth` says; enlarging follows `Smooth`
    // alone.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.Mipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    if (sampling.Mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

} // namespace

const MeshBuffers* BuffersOf(const Mesh& mesh) {
    auto& buffers = CopyIn<MeshBuffers>(mesh.Gpu());
    if (buffers.Revision != mesh.Revision()) {
        const GLenum usage = buffers.Revision < 0 ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
        // Noted before the check, so a mesh that fails it throws once, and later calls return null
        // until its revision changes.
        buffers.Revision = mesh.Revision();
        buffers.IsValid = false;
        try {
            mesh.Data().Validate();
        } catch (const Exception& error) {
            throw InvalidOperationException("The mesh \"{0}\" cannot be drawn: {1}", mesh.Name, error.Message());
        }
        for (int stream = 0; stream < MaxVertexStreams; ++stream) {
            Upload(buffers.Streams[stream], GL_ARRAY_BUFFER, mesh.Data().StreamBytes(stream), usage);
        }
        UploadSkin(buffers.Skin, mesh.Data(), usage);
        Upload(buffers.Indices, GL_ELEMENT_ARRAY_BUFFER, mesh.Data().IndexBytes(), usage);
        buffers.IsValid = true;
    }
    return buffers.IsValid ? &buffers : nullptr;
}

const Surface& SurfaceOf(const RenderTexture& texture) {
    Surface& surface = CopyIn<SurfaceCopy>(texture.Gpu()).Surface;
    surface.Prepare(texture.Kind(), texture.Width(), texture.Height());
    return surface;
}

void Bind(const Texture& texture) {
    // Render textures are told apart first, since their slot holds a `SurfaceCopy` and not a
    // `TextureCopy`. `SurfaceOf` may bind a new texture while it makes the buffers, but it runs
    // before the bind here, which therefore holds.
    if (const auto* drawn = dynamic_cast<const RenderTexture*>(&texture)) {
        glBindTexture(GL_TEXTURE_2D, SurfaceOf(*drawn).TextureName());
        return;
    }
    auto& copy = CopyIn<TextureCopy>(texture.Gpu());
    glBindTexture(GL_TEXTURE_2D, copy.Texture.Get());
    // `exchange` stores the new revision and gives back the old one: 3 against 4 uploads, and the
    // next call compares 4 with 4 and does not.
    if (std::exchange(copy.Revision, texture.Revision()) != texture.Revision()) {
        Upload(texture.Pixels(), texture.GetSampling());
    }
}

PassPrograms::PassPrograms(const Shader& shader, const ShaderPass& pass) : shader(shader), pass(pass) {
    constexpr std::string_view texturePrefix = "HAS";
    for (const std::string_view keyword : pass.Keywords) {
        const bool isTexture = keyword.starts_with("HAS_");
        // The test includes the underscore but the cut does not, so "HAS_Glow" becomes "_Glow".
        // `pass.Keywords` keeps the full word for the define.
        keywords.push_back({keyword.substr(isTexture ? texturePrefix.size() : 0), isTexture});
    }
}

Program* PassPrograms::Find(std::uint32_t keywordBits, bool isSkinned) {
    for (const Variant& variant : variants) {
        if (variant.KeywordBits == keywordBits && variant.IsSkinned == isSkinned) {
            return variant.Compiled.get();
        }
    }
    // Added before compiling, so a variant that fails throws once and is found as null from then
    // on. When `variants` grows, the programs themselves stay where they are, which `MaterialPass`
    // needs as it looks its sources up by `Program*`.
    auto& program = variants.emplace_back(keywordBits, isSkinned, nullptr).Compiled;
    program = std::make_unique<Program>(shader.Name(), pass, keywordBits, isSkinned);
    return program.get();
}

PassPrograms& ProgramsOf(const Shader& shader, int pass) {
    auto& passes = CopyIn<ShaderCopy>(shader.Gpu()).Passes;
    // All passes are added together, with nothing compiled yet, because `MaterialPass` keeps a
    // pointer to one of them and later growth could move it.
    if (passes.empty()) {
        for (const ShaderPass& description : shader.Description().Passes) {
            passes.emplace_back(shader, description);
        }
    }
    return passes.at(static_cast<std::size_t>(pass));
}

} // namespace Orvane::Render::Gl
