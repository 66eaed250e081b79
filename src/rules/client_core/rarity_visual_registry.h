/*
 * Holds the look of each rarity and a provider that finds it by rarity type. The visuals are keyed
 * by RarityId, but items carry a RarityType, so RarityProvider joins the visual and the config of
 * one id and stores the pair under the type. Both public getters go through Of, so they agree on
 * when Common is used.
 */
#pragma once

#include "configuration/core/core_registries.h"
#include "configuration/registry/config_registry.h"
#include "core/container/data.h"
#include "platform/base/collections/ordered_map.h"
#include "platform/base/math/color.h"
#include "platform/base/types/described_once.h"
#include "platform/content/asset_reference.h"

namespace Orvane::Rules {

struct RarityVisualEntry {
    Core::UILocalizationId NameId;
    Core::UILocalizationId WheelOfFortuneNameId;
    // The type is written in full because the field Color hides it within this struct, for this
    // field and those after it.
    Orvane::Color Color;
    Orvane::Color BackgroundColor;
    Orvane::Color DesaturatedColor;
    Orvane::Color GlowColor;
    Orvane::Color UpgradeRarityColor;
    AssetReference Material;
    AssetReference TextIcon;
    AssetReference LootBoxResultBackground;
    Core::UILocalizationId MazeNameId;
    Core::UILocalizationId MazeDescriptionId;
    AssetReference LabyrinthBackground;
    Orvane::Color LabyrinthSelectedAbilityColor;
    Orvane::Color LabyrinthGradientColor1;
    Orvane::Color LabyrinthGradientColor2;
    Orvane::Color LabyrinthGlowColor;

    ORVANE_FIELDS(NameId, WheelOfFortuneNameId, Color, BackgroundColor, DesaturatedColor, GlowColor, UpgradeRarityColor,
                  Material, TextIcon, LootBoxResultBackground, MazeNameId, MazeDescriptionId, LabyrinthBackground,
                  LabyrinthSelectedAbilityColor, LabyrinthGradientColor1, LabyrinthGradientColor2, LabyrinthGlowColor)
};

struct RarityVisualRegistry final : Configuration::ConfigRegistry<Core::RarityId, RarityVisualEntry> {};

// The entries of the rarities by type, which is how items know their rarity. Common stands in for a type without one.
class RarityProvider final : public Data {
public:
    // Throws for a rarity without a visual, and for two of one type.
    RarityProvider(const Configuration::RarityRegistry& rarities, const RarityVisualRegistry& visuals);

    // The reference points into the provider's own map, so it must not be kept longer than the
    // provider. For a type without an entry, this and the getter below both give Common's data,
    // never a mix of two rarities.
    const RarityVisualEntry& GetVisualByTypeOrDefault(Core::RarityType type) const { return Of(type).Visual; }
    const Configuration::RarityEntry& GetConfigByTypeOrDefault(Core::RarityType type) const { return Of(type).Config; }

private:
    // Holds both entries by value, so a later change in the registries does not show here.
    struct Rarity {
        RarityVisualEntry Visual;
        Configuration::RarityEntry Config;
    };

    const Rarity& Of(Core::RarityType type) const;

    OrderedMap<Core::RarityType, Rarity> byType;
};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::RarityVisualRegistry::Entry)
