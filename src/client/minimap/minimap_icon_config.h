#pragma once

#include "configuration/registry/config_registry.h"
#include "core/ids/ids.h"
#include "platform/base/math/color.h"
#include "platform/base/types/described_once.h"
#include "platform/base/types/fields.h"
#include "platform/content/asset_reference.h"

namespace Orvane::Client::Minimap {

// How an icon turns with its object.
enum class UpdateMode {
    Static = 0,
    Dynamic = 1,
    Once = 2,
};
ORVANE_ENUM(UpdateMode, Static, Dynamic, Once)

// How one object looks on the minimap in one of its conditions. Set per object in the scene.
struct MinimapIconReferenceConfig {
    bool IsHidden = false;
    // Placed when the icon changes, not every frame.
    bool StaticPosition = false;
    UpdateMode RotationUpdateMode = UpdateMode::Static;
    Core::MinimapIconId IconId;
    // Above 0: drawn with a diameter of 2 x Scale world units; else at the default pixel size.
    float Scale = 0;

    bool operator==(const MinimapIconReferenceConfig&) const = default;

    ORVANE_FIELDS(IsHidden, StaticPosition, RotationUpdateMode, IconId, Scale)
};

struct MinimapIconEntry {
    AssetReference Icon;
    Color IconColor{1, 1, 1, 1};
    float Scale = 1;
    bool HasMovingIcon = false;
    AssetReference MovingIcon;
    Color MovingIconColor{1, 1, 1, 1};
    float MovingIconScale = 1;
    // Pixels from the icon's centre.
    float MovingIconOffset = 0;
    bool ShowAboveOthers = false;

    ORVANE_FIELDS(Icon, IconColor, Scale, HasMovingIcon, MovingIcon, MovingIconColor, MovingIconScale, MovingIconOffset,
                  ShowAboveOthers)
};

struct MinimapOffMapIconEntry {
    AssetReference Icon;
    bool DefaultIconSize = false;
    bool DynamicRotation = false;
    // The distance kept from the edge of the map, as a share of the marker's width.
    float OffMapOffset = 0;

    ORVANE_FIELDS(Icon, DefaultIconSize, DynamicRotation, OffMapOffset)
};

struct MinimapEntry {
    float RadiusMultiplier = 1.3f;

    ORVANE_FIELDS(RadiusMultiplier)
};

struct MinimapIconsRegistry final : Configuration::ConfigRegistry<Core::MinimapIconId, MinimapIconEntry> {};
// The same section as MinimapIconsRegistry; an icon may have no entry here.
struct MinimapOffMapIconsRegistry final : Configuration::ConfigRegistry<Core::MinimapIconId, MinimapOffMapIconEntry> {};
struct MinimapRegistry final : Configuration::ConfigRegistry<Core::ConfigId, MinimapEntry> {};

} // namespace Orvane::Client::Minimap

ORVANE_DESCRIBED_ONCE(Orvane::Client::Minimap::MinimapIconsRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Minimap::MinimapOffMapIconsRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Minimap::MinimapRegistry::Entry)
