#pragma once

#include "platform/render/gl/program.h"
#include "platform/render/gl/surface.h"
#include "platform/render/mesh.h"

// The graphics card's copies of assets, made on first use and brought up to date when the asset has changed.
// What cannot be used (a bad index, a shader with an error) throws once and is null from then on.
namespace Orvane::Render::Gl {

struct MeshBuffers final : GpuCopy {
    std::array<Name, MaxVertexStreams> Streams;
    Name Skin; // the SkinVertex of each vertex, when the mesh has bone weights
    Name Indices;
    bool IsValid = false;
};

const MeshBuffers* BuffersOf(const Mesh& mesh);
const Surface& SurfaceOf(const RenderTexture& texture);
// To the active texture unit.
void Bind(const Texture& texture);

// The programs of one pass of a shader.
class PassPrograms {
public:
    struct Keyword {
        PropertyId Id;
        bool IsTexture = false; // on while the property `Id` holds a texture
    };

    PassPrograms(const Shader& shader, const ShaderPass& pass);

    const std::vector<Keyword>& Keywords() const { return keywords; }
    Program* Find(std::uint32_t keywordBits, bool isSkinned = false);

private:
    struct Variant {
        std::uint32_t KeywordBits = 0;
        bool IsSkinned = false;
        std::unique_ptr<Program> Compiled;
    };

    const Shader& shader;
    const ShaderPass& pass;
    std::vector<Keyword> keywords;
    std::vector<Variant> variants;
};

PassPrograms& ProgramsOf(const Shader& shader, int pass);

} // namespace Orvane::Render::Gl
