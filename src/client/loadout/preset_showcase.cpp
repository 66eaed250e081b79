/*
 * Works out the armour shown for the character and turns the showcase's raw numbers into text,
 * which the parent formats as its state changes and the children put on the canvas as they render.
 */
#include "client/loadout/preset_showcase.h"

#include "core/numbers/numbers_utils.h"
#include "platform/base/text/format.h"
#include "platform/canvas/text.h"
#include "rules/battle/battle_config_registry.h"

namespace Orvane::Client::Loadout {

using Core::NumberFormatType;

float PresetShowcaseUtils::CalculateArmor(float armor, float armorMultiplier, float currentHealth, float maxHealth,
                                          const Rules::DamageParameters& damage) {
    const float healthFraction = currentHealth / maxHealth;
    // The threshold itself counts as low health. With armour 100, multiplier 0.5, threshold 0.25
    // and factor 2, health 25 of 100 gives 200, while 50 of 100 gives 150.
    const float factor =
        healthFraction <= damage.LowHealthArmorMultiplierHealthThreshold ? damage.LowHealthArmorMultiplier : 1.0f;
    return armor + armor * armorMultiplier * factor;
}

void PresetShowcaseParameterUIComponent::OnRender() {
    valueText->SetText(currentState.FormattedValue);
}

// Only FormattedValue is written, as the child renders nothing else; its Value is left alone.
void PresetShowcaseParametersUIComponent::OnStateChanges() {
    UpdateComponent(powerComponent)->FormattedValue =
        Core::NumbersUtils::ToFormatted(currentState.GearScore, NumberFormatType::IntOnly);
    UpdateComponent(dpsComponent)->FormattedValue =
        Core::NumbersUtils::ToFormatted(currentState.DPS, NumberFormatType::IntOnly);
    UpdateComponent(armorComponent)->FormattedValue =
        Core::NumbersUtils::ToFormatted(currentState.Armor, NumberFormatType::MultiplyTen);
    UpdateComponent(speedComponent)->FormattedValue =
        Core::NumbersUtils::ToFormatted(currentState.Speed, NumberFormatType::Float);
}

void PresetResourceUIComponent::OnRender() {
    valueText->SetText(FormatText(valueMask, currentState.CurrentValue, currentState.MaxValue));
}

} // namespace Orvane::Client::Loadout
