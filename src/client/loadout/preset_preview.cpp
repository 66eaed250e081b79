/*
 * Shows the player's character in 3D and keeps its body, equipment and looks in step with the
 * state. OnDefined puts a preview provider into the static group, with an emission provider if
 * none was injected, and both are taken out again on destruction. Each render on a fitting screen
 * picks the male or the female figure and dresses it, either at once or through a routine that
 * waits until the figure is active. One such routine is kept at a time.
 */
#include "client/loadout/preset_preview.h"

#include "battle/core/units/unit_root.h"
#include "client/common/preview_unit_utils.h"
#include "platform/base/async/waits.h"
#include "ui/images/preview_provider.h"

namespace Orvane::Client::Loadout {

using Rules::ScreenType;

std::optional<Rules::LocationEmissionConfig>
PresetPreviewEmissionConfigProvider::TryGetEmissionConfig(Rules::EmissionObjectType type) const {
    for (const Rules::LocationEmissionConfig& config : configs) {
        if (config.Type == type) {
            return config;
        }
    }
    return std::nullopt;
}

void PresetPreviewRootUIComponent::OnDefined() {
    // Takes out what an earlier definition left, so that a repeated call replaces the providers
    // instead of adding a second pair.
    UndefineProviders();
    definedPreviewProvider = MakeRef<UI::PresetPreviewProvider>(previewCamera, previewRoot);
    Define<StaticGroup>(definedPreviewProvider);
    if (!previewEmissionConfigProvider) {
        definedEmissionProvider = MakeRef<PresetPreviewEmissionConfigProvider>(emissionConfigs);
        Define<StaticGroup>(definedEmissionProvider);
    }
}

void PresetPreviewRootUIComponent::OnDestroyed() {
    UndefineProviders();
    UI::RootUIComponentBase::OnDestroyed();
}

void PresetPreviewRootUIComponent::UndefineProviders() {
    if (definedPreviewProvider) {
        Undefine<StaticGroup>(definedPreviewProvider, false);
        // An empty Ref marks the provider as taken out, so a second call does nothing.
        definedPreviewProvider = nullptr;
    }
    if (definedEmissionProvider) {
        Undefine<StaticGroup>(definedEmissionProvider, false);
        definedEmissionProvider = nullptr;
    }
}

void PresetPreviewRootUIComponent::OnRender() {
    // A figure that stood shown before this change is dressed at once; one that comes on now waits for the next frame.
    const auto isShownNow = [](const Handle<Battle::UnitGroup>& figure) {
        return figure && figure->Owner().IsActiveInHierarchy();
    };
    // Both are read before root and the figures are switched below; read later, a figure just
    // turned on would pass for one already standing there.
    const bool wasMaleShown = isShownNow(maleGroup);
    const bool wasFemaleShown = isShownNow(femaleGroup);
    const ScreenType screen = currentState.ScreenState ? currentState.ScreenState->ActiveScreen : ScreenType::None;
    const bool isShown = screen == ScreenType::Preset || screen == ScreenType::Customization;
    if (root) {
        root->SetActive(isShown);
    }
    if (!isShown || !currentState.UnitItems || !currentState.PlayerInGame || !currentState.PlayerState) {
        return;
    }
    Battle::UnitItemsState items;
    // Until the player's items are known, the figures stay as they were.
    if (!currentState.UnitItems->TryGetValue(currentState.PlayerInGame->Id, items)) {
        return;
    }
    const State::Sex sex = currentState.PlayerState->Sex;
    if (maleGroup) {
        maleGroup->Owner().SetActive(sex == State::Sex::Male);
    }
    if (femaleGroup) {
        femaleGroup->Owner().SetActive(sex == State::Sex::Female);
    }
    const Handle<Battle::UnitGroup>& group = sex != State::Sex::Male ? femaleGroup : maleGroup;
    if (!group) {
        return;
    }
    const bool isChoosing = screen == ScreenType::Customization && currentState.PreviewCustomizationUIState;
    const Rules::CustomizationPreset customization =
        isChoosing ? currentState.PreviewCustomizationUIState->CustomizationPreset : items.CustomizationPreset;
    // A routine still waiting would otherwise put its older looks on over the new ones.
    dressing.Stop();
    // When the player goes from Male to Female, wasFemaleShown is false although a figure was on
    // show, so the female one takes the deferred way.
    if (sex != State::Sex::Male ? wasFemaleShown : wasMaleShown) {
        Dress(*group, items, customization, sex);
        return;
    }
    dressing = DressWhenShownAsync(group, customization, sex);
}

Routine PresetPreviewRootUIComponent::DressWhenShownAsync(Handle<Battle::UnitGroup> group,
                                                          Rules::CustomizationPreset customization, State::Sex sex) {
    // At least one frame passes even if the figure is already active, and the wait also ends when
    // the figure is gone.
    do {
        co_await NextFrame();
    } while (group && !group->Owner().IsActiveInHierarchy());
    // The items are read again because they may have changed during the wait. The looks and the
    // sex came by value, since the routine outlives the caller's locals.
    Battle::UnitItemsState items;
    if (!group || !currentState.UnitItems || !currentState.PlayerInGame ||
        !currentState.UnitItems->TryGetValue(currentState.PlayerInGame->Id, items)) {
        co_return;
    }
    Dress(*group, items, customization, sex);
}

void PresetPreviewRootUIComponent::Dress(Battle::UnitGroup& group, const Battle::UnitItemsState& items,
                                         const Rules::CustomizationPreset& customization, State::Sex sex) const {
    Common::PreviewUnitUtils::UpdatePreviewUnit(group, items.Armor, items.WeaponPreset, items.Backpack, customization,
                                                *armorSetRegistry, *armorRegistry, *weaponRegistry,
                                                *backpackVisualRegistry, *unitCustomizationProvider, sex);
}

} // namespace Orvane::Client::Loadout
