#pragma once

#include <string>

#include "platform/canvas/declarations.h"
#include "ui/core/ui_component.h"

namespace Orvane::Rules {
struct DamageParameters;
}

namespace Orvane::Client::Loadout {

namespace PresetShowcaseUtils {

// Armour with its multiplier, which counts for more by the configured factor from the configured share of the maximum
// health down. No health to divide by gives no number, and so the plain multiplier.
float CalculateArmor(float armor, float armorMultiplier, float currentHealth, float maxHealth,
                     const Rules::DamageParameters& damage);

} // namespace PresetShowcaseUtils

struct PresetShowcaseParameterCurrentState {
    float Value = 0;
    std::string FormattedValue;
};

// One number of the showcase, as its owner wrote it.
class PresetShowcaseParameterUIComponent final : public UI::UIComponent<PresetShowcaseParameterCurrentState> {
    void OnRender() override;

    Handle<Canvas::Text> valueText;

    ORVANE_FIELDS(valueText)
};

struct PresetShowcaseParametersCurrentState {
    float GearScore = 0;
    float DPS = 0;
    float Armor = 0;
    float Speed = 0;
};

// The four numbers of what the character carries: gear score, damage per second, armour and speed.
class PresetShowcaseParametersUIComponent final : public UI::UIComponent<PresetShowcaseParametersCurrentState> {
    void OnStateChanges() override;

    Handle<PresetShowcaseParameterUIComponent> powerComponent;
    Handle<PresetShowcaseParameterUIComponent> dpsComponent;
    Handle<PresetShowcaseParameterUIComponent> armorComponent;
    Handle<PresetShowcaseParameterUIComponent> speedComponent;

    ORVANE_FIELDS(powerComponent, dpsComponent, armorComponent, speedComponent)
};

struct PresetResourceCurrentState {
    float CurrentValue = 0;
    float MaxValue = 0;
};

// A value of a resource over its most.
class PresetResourceUIComponent final : public UI::UIComponent<PresetResourceCurrentState> {
    void OnRender() override;

    Handle<Canvas::Text> valueText;
    Handle<Canvas::Image> icon;
    std::string valueMask = "{0}/{1}";

    ORVANE_FIELDS(valueText, icon, valueMask)
};

} // namespace Orvane::Client::Loadout
