#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "battle/render/units/animation/animation_packs.h"
#include "battle/render/units/config/unit_visual_registries.h"
#include "configuration/registry/config_registry.h"
#include "core/ids/ids.h"
#include "platform/base/math/color.h"
#include "platform/base/types/described_once.h"
#include "platform/content/asset_reference.h"

namespace Orvane::Battle {

// Where an effect's visual appears.
enum class SpawnPosition : std::uint8_t { Target = 0, ChainPosition = 1, StartPosition = 2, SourcePosition = 3 };
ORVANE_ENUM(SpawnPosition, Target, ChainPosition, StartPosition, SourcePosition)

enum class VFXRotationParameter : std::int32_t {
    None = 0,
    AttackerRotation = 1,
    InvertAttackerRotation = 2,
    RandomRotation = 3,
};
ORVANE_ENUM(VFXRotationParameter, None, AttackerRotation, InvertAttackerRotation, RandomRotation)

enum class VFXPlayMode : std::int32_t { PlayAll = 0, PlayRandom = 1 };
ORVANE_ENUM(VFXPlayMode, PlayAll, PlayRandom)

struct VFXParameter {
    VFXAssetReferencePack VFXPack;
    VFXRotationParameter Rotation = VFXRotationParameter::None;

    ORVANE_FIELDS(VFXPack, Rotation)
};

struct EffectVisualTickParameters {
    std::vector<VFXParameter> TickVFXPaths;
    VFXPlayMode PlayMode = VFXPlayMode::PlayAll;

    ORVANE_FIELDS(TickVFXPaths, PlayMode)
};

struct EffectDescription {
    Core::UILocalizationId LabelId;
    Core::UILocalizationId ValueMaskId;

    ORVANE_FIELDS(LabelId, ValueMaskId)
};

// How a battle effect looks: its start and tick visuals, where they spawn, the owner's animation, and what the screens
// show of it.
struct EffectVisualEntry {
    AssetReference Icon;
    Orvane::Color Color;
    bool ShowOnUI = false;
    bool HideAsParameter = false;
    std::int32_t SortingOrder = 0;
    std::string EffectTitle;
    // One start visual for each unit and blueprint, shared by all effects that use it.
    bool SingleInstanceVFX = false;
    bool RestartOnApplyVfx = false;
    Orvane::Color VFXColor;
    VFXAssetReferencePack StartVFX;
    // The start visual ends when the effect's chain hits the local player.
    bool DisableVFXOnApply = false;
    std::optional<EffectVisualTickParameters> VFXTickParameters;
    bool DisableByDistance = false;
    float CloseDistance = 0;
    bool ApplyToSource = false;
    Battle::SpawnPosition SpawnPosition = Battle::SpawnPosition::Target;
    std::optional<AssetReferenceAnimationPack> AnimationsPack;
    bool CycleAnimation = false;
    float AnimationAdditionlTime = 0;
    std::vector<EffectDescription> EffectDescriptions;

    ORVANE_FIELDS(Icon, Color, ShowOnUI, HideAsParameter, SortingOrder, EffectTitle, SingleInstanceVFX,
                  RestartOnApplyVfx, VFXColor, StartVFX, DisableVFXOnApply, VFXTickParameters, DisableByDistance,
                  CloseDistance, ApplyToSource, SpawnPosition, AnimationsPack, CycleAnimation, AnimationAdditionlTime,
                  EffectDescriptions)
};

struct EffectVisualConfigRegistry final : Configuration::ConfigRegistry<Core::EffectId, EffectVisualEntry> {
    // The effects that unit widgets list.
    const std::unordered_set<Core::EffectId>& ShowOnUIEffects() const;

private:
    void OnEntryChanged(Core::ConfigId id, const void* entry) override;

    mutable std::optional<std::unordered_set<Core::EffectId>> showOnUIEffects;
};

} // namespace Orvane::Battle

ORVANE_DESCRIBED_ONCE(Orvane::Battle::EffectVisualEntry)
