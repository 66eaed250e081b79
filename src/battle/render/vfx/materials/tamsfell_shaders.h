#pragma once

#include "platform/render/declarations.h"
#include "platform/render/properties.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace Orvane::Battle {

// The properties, keywords and surface modes of the game's shaders.
namespace TamsfellShaders {

inline const Render::PropertyId AMBIENT_COLOR_SHADER_PROPERTY{"_AmbientColor"};
inline constexpr const char* HIDE_FRONTOFPLAYER_KEYWORD = "HIDE_FRONTOFPLAYER";
inline constexpr const char* DITHERING = "DITHERING";
inline constexpr const char* ALPHATEST_ON = "_ALPHATEST_ON";
inline const Render::PropertyId shadowWorldMask{"_ShadowWorldMask"};
inline const Render::PropertyId shadowWorldLookUpTex{"_ShadowWorldLookUpTex"};
inline const Render::PropertyId shadowWorldColor{"_ShadowWorldColor"};

// Stored in a material as the float "_Mode".
enum class SurfaceType { Opaque = 0, Cutout = 1, Transparent = 2 };

void UpdateMaterialBySurfaceType(Render::Material& material, bool keepRenderQueue, bool overrideZWrite);
void SetMaterialAsOpaque(Render::Material& material);
void SetMaterialAsCutout(Render::Material& material);
void SetMaterialAsTransparent(Render::Material& material);
bool isTransparent(const Render::Material& material);
bool isCutout(const Render::Material& material);
bool isDecal(const Render::Material& material);
bool isHideFrontOfPlayer(const Render::Material& material);
bool hasTamsfellDiffuseShader(const Render::Material& material);
void SetHideFrontOfPlayer(Render::Material& material, bool isOn);

} // namespace TamsfellShaders

// Turns about the vertical axis to face the main camera, once there is one.
class Face2Camera final : public Component {
    void OnEnabled() override;
    void OnFrame() override;
    Routine WaitForCamera();

    Handle<Transform> mainCamera;
};

// A copy of an object's meshes in the highlight material, made once.
class HighlightedObject final : public Component {
public:
    bool TryGenerate();
    void SetMaterial(const Ref<Render::Material>& material) { highlightMaterial = material; }

private:
    void OnFirstFrame() override { TryGenerate(); }
    void OnDestroyed() override;

    Handle<SceneObject> highlight;
    Ref<Render::Material> highlightMaterial;

    ORVANE_FIELDS(highlight, highlightMaterial)
};

} // namespace Orvane::Battle
