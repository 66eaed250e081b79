/*
 * Declares three small widgets that are each fed a state struct from outside and show or hide
 * themselves by one flag in it. The interaction widget also keeps a derived internal state, worked
 * out on each state change and read when rendering.
 */
#pragma once

#include "battle/render/hud/lookup/units/unit_states.h"
#include "battle/render/presentation/presentation_registries.h"
#include "platform/base/types/described_once.h"
#include "ui/core/ui_component.h"
#include "ui/images/content_image.h"
#include "ui/progress/cooldown_ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Battle {

struct UnitInteractionCurrentState {
    // Set from the unit's IsInteraction by the root widget, so it is true for any interaction, not
    // just looting; LootingTime likewise carries that interaction's time.
    bool IsLooting = false;
    Core::InteractionId InteractionId;
    CooldownState LootingTime;
    // May be null, in which case the widget stays hidden.
    Ref<InteractionVisualConfigRegistry> InteractionVisualRegistry;
    Handle<Core::ITimeProvider> TimeProvider;
};

// IsActive implies that InteractionVisual is not null. The pointer is borrowed from the registry
// and not owned here.
struct UnitInteractionInternalState {
    bool IsActive = false;
    const InteractionVisualConfigEntry* InteractionVisual = nullptr;
};

// How far a unit has got with what it is doing, such as looting, with the interaction's icon.
class UnitInteractionUIComponent final
    : public UI::UIComponent<UnitInteractionCurrentState, UnitInteractionInternalState> {
    void OnStateChanges() override;
    void OnRender() override;

    Handle<UI::ViewToggler> root;
    Handle<UI::BaseCooldownUIComponent> cooldownComponent;
    Handle<UI::ContentImage> interactionIcon;
    Handle<UI::ContentImage> interactionBackground;
    // These two are passed unchanged to the cooldown component with each active update; the
    // knockdown widget has no such choice and always hides its text.
    bool hideCooldownText = true;
    bool invertCooldownBar = false;

    ORVANE_FIELDS(root, cooldownComponent, interactionIcon, interactionBackground, hideCooldownText, invertCooldownBar)
};

struct UnitKnockdownCurrentState {
    bool IsKnockdown = false;
    // Its time and pause flag reach the countdown only while IsKnockdown is true.
    UnitKnockdownState KnockdownState;
    Handle<Core::ITimeProvider> TimeProvider;
};

// The time a knocked-down player has left, which stands still while a mate resurrects them.
class UnitKnockdownUIComponent final : public UI::UIComponent<UnitKnockdownCurrentState> {
    void OnStateChanges() override;
    void OnRender() override;

    Handle<UI::ViewToggler> knockdownRoot;
    Handle<UI::BaseCooldownUIComponent> cooldownComponent;

    ORVANE_FIELDS(knockdownRoot, cooldownComponent)
};

struct UnitPVPIconCurrentState {
    bool IsPVPActive = false;
};

class UnitPVPIconUIComponent final : public UI::UIComponent<UnitPVPIconCurrentState> {
    void OnRender() override;

    Handle<SceneObject> pvpIcon;

    ORVANE_FIELDS(pvpIcon)
};

} // namespace Orvane::Battle

ORVANE_DESCRIBED_ONCE(Orvane::Battle::UnitInteractionUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::UnitKnockdownUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::UnitPVPIconUIComponent)
