/*
 * Declares lookup tables from game ids to presentation data, among them unit types, elements,
 * location modifiers, fractions and classes. Tiers and leaderboard wreaths differ: each has a
 * single entry that holds a list, read through GetSingleton by GetColorByTier and GetSpriteByRank.
 * The registries add no state of their own to their base. Icons and texts are held as references
 * and ids, colours as values.
 */
#pragma once

#include <optional>
#include <vector>

#include "configuration/registry/config_registry.h"
#include "core/numbers/numbers_utils.h"
#include "model/sound/unit_size_sound_type.h"
#include "platform/base/math/color.h"
#include "platform/base/types/described_once.h"
#include "rules/classes/start_preset_configuration.h"
#include "rules/portraits/asset_reference_portraits.h"

namespace Orvane::Battle {

// Small registries that give game ids their icons, colours, texts and blueprints, for screens and the battle alike.

enum class FresnelType : std::uint8_t { Standard = 0, RimLight = 1 };
ORVANE_ENUM(FresnelType, Standard, RimLight)

// The glow at the edges of a unit of a type.
struct FresnelSettings {
    // Off until set, and the numbers below start at 0 too, so a default entry has its glow
    // disabled.
    bool IsEnabled = false;
    FresnelType Type = FresnelType::Standard;
    float Strength = 0;
    float BaseColorStrength = 0;
    float AlphaStrength = 0;
    Color OuterColor;
    Color InnerColor;
    float RimLightOffset = 0;
    float RimLightYDirectionMultiplier = 0;
    float RimLightZDirectionMultiplier = 0;

    ORVANE_FIELDS(IsEnabled, Type, Strength, BaseColorStrength, AlphaStrength, OuterColor, InnerColor, RimLightOffset,
                  RimLightYDirectionMultiplier, RimLightZDirectionMultiplier)
};

struct UnitTypeVisualEntry {
    // The type is written with its namespace because the field bears the same name and hides it
    // inside the struct.
    Battle::FresnelSettings FresnelSettings;
    // Placed under the unit.
    AssetReference Marker;
    // Big sounds at 0 dB, Medium at -3 dB, Small at -5 dB.
    Model::UnitSizeSoundType SoundType = Model::UnitSizeSoundType::Big;

    ORVANE_FIELDS(FresnelSettings, Marker, SoundType)
};

struct UnitTypeVisualRegistry final : Configuration::ConfigRegistry<Core::UnitTypeId, UnitTypeVisualEntry> {};

// The index in Colors is the tier itself, from 0, so inserting or removing a colour shifts every
// tier after it.
struct TierVisualEntry {
    // By tier.
    std::vector<Color> Colors;

    ORVANE_FIELDS(Colors)
};

// One entry.
struct TierVisualRegistry final : Configuration::ConfigRegistry<Core::ConfigId, TierVisualEntry> {
    // Transparent black for a tier without a colour.
    Color GetColorByTier(int tier) const;
};

struct ElementalVisualEntry {
    AssetReference IconReference;
    AssetReference BackgroundReference;
    Color IconColor;
    Core::UILocalizationId NameId;

    ORVANE_FIELDS(IconReference, BackgroundReference, IconColor, NameId)
};

// Keyed by the id type of UnitVisualEntry::ElementalWeakness, so a unit's weakness leads straight
// to its icon and name here.
struct ElementalVisualRegistry final : Configuration::ConfigRegistry<Core::ElementalId, ElementalVisualEntry> {};

// How an active modifier shows in the battle's HUD.
struct LocationModifierHudElement {
    AssetReference Icon;
    Orvane::Color Color;
    Core::UILocalizationId Title;
    Core::UILocalizationId Description;

    ORVANE_FIELDS(Icon, Color, Title, Description)
};

// How a modifier shows in the preview of a location.
struct LocationModifierPreviewFormat {
    AssetReference Icon;
    Color IconColor;
    Core::UILocalizationId Title;
    Core::UILocalizationId Description;
    Core::UILocalizationId RangeDescription;
    // The braces value-initialise it, so that a default entry holds a defined value even if the
    // type is a plain enum.
    Core::NumberFormatType ValueFormat{};

    ORVANE_FIELDS(Icon, IconColor, Title, Description, RangeDescription, ValueFormat)
};

// Both sides sit under one modifier id but share nothing: icon, title and description are set
// twice, so a change for the HUD leaves the preview as it was.
struct LocationModifierVisualEntry {
    LocationModifierHudElement HudElement;
    LocationModifierPreviewFormat PreviewFormat;

    ORVANE_FIELDS(HudElement, PreviewFormat)
};

struct LocationModifierVisualRegistry final
    : Configuration::ConfigRegistry<Core::LocationModifierId, LocationModifierVisualEntry> {};

// Places count from 1; both ends belong to the range.
struct WreathVisualEntry {
    AssetReference Icon;
    // A wreath left at 0 to 0 matches no rank, since GetSpriteByRank tests places from 1 up. A
    // wreath for a single place repeats it: 1 and 1 for rank 0 alone.
    int StartPlace = 0;
    int EndPlace = 0;

    ORVANE_FIELDS(Icon, StartPlace, EndPlace)
};

struct LeaderboardVisualEntry {
    // Order counts where ranges overlap, as the first match wins: with 1 to 3 before 1 to 10,
    // place 2 takes the first and place 5 the second; the other way round the narrow one is never
    // reached.
    std::vector<WreathVisualEntry> WreathVisuals;

    ORVANE_FIELDS(WreathVisuals)
};

// One entry.
struct LeaderboardVisualRegistry final : Configuration::ConfigRegistry<Core::ConfigId, LeaderboardVisualEntry> {};

namespace LeaderboardUtils {

// The wreath of a rank counted from 0; none for no rank, a negative one, or a place that no wreath covers.
std::optional<AssetReference> GetSpriteByRank(const LeaderboardVisualRegistry& registry, std::optional<int> rank);

} // namespace LeaderboardUtils

struct FractionVisualEntry {
    Core::UILocalizationId NameKeyId;
    Core::UILocalizationId ReputationLabelId;
    Core::NpcId NpcId;
    AssetReference IconReference;
    AssetReference IconWithBorderReference;
    AssetReference ReputationIconReference;
    AssetReference ReputationIconWithPremiumReference;
    AssetReference ReputationIconWithPremiumGlowReference;
    AssetReference ReputationIconWithPremiumBorderReference;
    AssetReference LockIcon;
    AssetReference ReputationBackgroundReference;
    AssetReference ReputationBackgroundWithLogoReference;
    AssetReference ReputationBackgroundWithLogoDesaturatedReference;
    AssetReference FractionBackgroundIllustration;
    AssetReference FractionBackground;
    AssetReference AltarBackgroundIllustration;
    Core::ItemId Currency;
    // Once this field is declared, the bare name Color inside the struct means the field, so the
    // colour fields after it need the namespace as well.
    Orvane::Color Color;
    Orvane::Color TierColor;
    Orvane::Color SkillBorderColor;
    Orvane::Color LockedColor;
    Orvane::Color AltarNameColor;

    ORVANE_FIELDS(NameKeyId, ReputationLabelId, NpcId, IconReference, IconWithBorderReference, ReputationIconReference,
                  ReputationIconWithPremiumReference, ReputationIconWithPremiumGlowReference,
                  ReputationIconWithPremiumBorderReference, LockIcon, ReputationBackgroundReference,
                  ReputationBackgroundWithLogoReference, ReputationBackgroundWithLogoDesaturatedReference,
                  FractionBackgroundIllustration, FractionBackground, AltarBackgroundIllustration, Currency, Color,
                  TierColor, SkillBorderColor, LockedColor, AltarNameColor)
};

struct FractionVisualRegistry final : Configuration::ConfigRegistry<Core::FractionId, FractionVisualEntry> {};

// Repeats a part of FractionVisualEntry under an id of its own, so a restriction takes nothing
// from a fraction's entry, and a look that both share is set in both. SortingOrder is the one
// field that a fraction doesn't have.
struct ReputationRestrictionVisualEntry {
    Core::UILocalizationId NameKeyId;
    AssetReference IconReference;
    AssetReference ReputationIconReference;
    AssetReference ReputationBackgroundReference;
    Core::ItemId Currency;
    Orvane::Color Color;
    Orvane::Color TierColor;
    Orvane::Color SkillBorderColor;
    Orvane::Color LockedColor;
    int SortingOrder = 0;

    ORVANE_FIELDS(NameKeyId, IconReference, ReputationIconReference, ReputationBackgroundReference, Currency, Color,
                  TierColor, SkillBorderColor, LockedColor, SortingOrder)
};

struct ReputationRestrictionVisualRegistry final
    : Configuration::ConfigRegistry<Core::ReputationRestrictionId, ReputationRestrictionVisualEntry> {};

struct FinalContainerGradeVisualEntry {
    AssetReference ContainerBlueprint;
    AssetReference Icon;

    ORVANE_FIELDS(ContainerBlueprint, Icon)
};

struct FinalContainerGradeVisualRegistry final
    : Configuration::ConfigRegistry<Core::FinalContainerGradeId, FinalContainerGradeVisualEntry> {};

// The rating bars of a class and the gear that its preview wears.
struct ClassPresentationParameters {
    // Plain integers that start at 0. Nothing here limits them, so the scale is an agreement
    // between the data and whatever draws the bars.
    int Damage = 0;
    int Support = 0;
    int SurvivalRate = 0;
    int Mobility = 0;
    int Control = 0;
    Rules::ArmorSlots ArmorPreset;
    Rules::WeaponPreset WeaponPreset;
    // An id for BackpackVisualRegistry, not a backpack look from BackpackCustomizationRegistry,
    // which has another id type.
    Core::BackpackId Backpack;

    ORVANE_FIELDS(Damage, Support, SurvivalRate, Mobility, Control, ArmorPreset, WeaponPreset, Backpack)
};

struct ClassVisualEntry {
    bool IsNew = false;
    Core::UILocalizationId NameKeyId;
    Core::UILocalizationId DescriptionKeyId;
    AssetReference IconReference;
    Rules::AssetReferencePortraits Portraits;
    AssetReference BackgroundIllustration;
    AssetReference PreviewVFX;
    ClassPresentationParameters PresentationParameters;
    std::vector<Core::StatId> RecommendedStats;

    ORVANE_FIELDS(IsNew, NameKeyId, DescriptionKeyId, IconReference, Portraits, BackgroundIllustration, PreviewVFX,
                  PresentationParameters, RecommendedStats)
};

struct ClassVisualRegistry final : Configuration::ConfigRegistry<Core::ClassId, ClassVisualEntry> {};

} // namespace Orvane::Battle

// These lines stand outside the namespace, hence the full names. Entry isn't declared by the
// registries above and comes from their ConfigRegistry base. Each line has its
// ORVANE_DESCRIBE_HERE partner in the .cpp, so a new registry takes a line in both.
ORVANE_DESCRIBED_ONCE(Orvane::Battle::ClassVisualRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::ElementalVisualRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::FinalContainerGradeVisualRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::FractionVisualRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::LeaderboardVisualRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::LocationModifierVisualRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::ReputationRestrictionVisualRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::TierVisualRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::UnitTypeVisualRegistry::Entry)
