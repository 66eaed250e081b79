#pragma once

#include <vector>

#include "battle/render/hud/effects/effect_ui_utils.h"
#include "battle/render/hud/lookup/units/unit_effects_state.h"
#include "battle/render/hud/widgets/pvp_message_popup.h"
#include "battle/render/units/config/visual_registries.h"
#include "battle/render/vfx/effects/effect_visual_config_registry.h"
#include "configuration/localization/localization_provider.h"
#include "core/time/time_provider_interface.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "ui/core/container_ui_component.h"
#include "ui/images/content_image.h"
#include "ui/progress/cooldown_ui_component.h"

namespace Orvane::Battle {

struct UnitEffectCurrentState {
    AssetReference Icon;
    Orvane::Color Color;
    int StackCount = 0;
    CooldownState Lifetime;
    Handle<Core::ITimeProvider> TimeProvider;
};

// One effect on a unit: its icon on its colour, its stack and the time it has left.
class UnitEffectUIComponent final : public UI::UIComponent<UnitEffectCurrentState> {
    void OnStateChanges() override;
    void OnRender() override;

    Handle<UI::ContentImage> effectIcon;
    Handle<UI::ContentImage> effectIconBG;
    Handle<Canvas::Image> effectBG;
    Handle<SceneObject> stackRoot;
    Handle<Canvas::Text> stackText;
    Handle<UI::BaseCooldownUIComponent> cooldownComponent;
    bool hideCooldownText = true;

    ORVANE_FIELDS(effectIcon, effectIconBG, effectBG, stackRoot, stackText, cooldownComponent, hideCooldownText)
};

struct UnitEffectContainerCurrentState {
    UnitEffectsState Effects;
    Ref<EffectVisualConfigRegistry> EffectVisualConfigRegistry;
    Handle<Core::ITimeProvider> TimeProvider;
};

// The row of effects on a unit, in the order of their visual entries.
class UnitEffectContainerUIComponent final
    : public UI::ContainerUIComponent<UnitEffectContainerCurrentState, UI::None, UnitEffectUIComponent> {
    void OnCreate() override;
    void OnStateChanges() override;

    std::vector<EffectInfo> effects;
};

struct UnitUIEffectCurrentState {
    AssetReference Icon;
    Orvane::Color Color;
    int StackCount = 0;
};

// An effect icon for screens that fill it themselves, with its stack as "x3".
class UnitUIEffectUIComponent final : public UI::UIComponent<UnitUIEffectCurrentState> {
    void OnRender() override;

    Handle<UI::ContentImage> effectIcon;
    Handle<Canvas::Image> effectBG;
    Handle<SceneObject> stackBG;
    Handle<Canvas::Text> stackText;
    std::string stackMask = "x{0}";

    ORVANE_FIELDS(effectIcon, effectBG, stackBG, stackText, stackMask)
};

struct UnitPvPModeCurrentState {
    bool IsActive = false;
    bool IsLocked = false;
    int UnlockLevel = 0;
    Core::FractionId UnlockFractionId;
    // Left out of the comparison: a new callback alone draws nothing.
    Action OnClick;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
    Ref<FractionVisualRegistry> FractionVisualRegistry;
};

// The PvP switch. A locked one says at which level, and with whose favour, it opens.
class UnitPvPModeUIComponent final : public UI::UIComponent<UnitPvPModeCurrentState> {
    void OnCreate() override;
    void OnRender() override;
    void OnClicked();

    Handle<SceneObject> activeIndicator;
    Handle<SceneObject> lockRoot;
    Handle<Canvas::Button> pvpButton;
    Handle<PVPMessagePopupUIComponent> messagePopupUIComponent;
    Core::UILocalizationId pvpLockMessage;
    Handle<Canvas::Text> messageText;
    Handle<UI::ContentImage> fractionIcon;

    ORVANE_FIELDS(activeIndicator, lockRoot, pvpButton, messagePopupUIComponent, pvpLockMessage, messageText,
                  fractionIcon)
};

} // namespace Orvane::Battle

ORVANE_DESCRIBED_ONCE(Orvane::Battle::UnitEffectUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::UnitEffectContainerUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::UnitUIEffectUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::UnitPvPModeUIComponent)
