#pragma once

#include <string>

#include "client/tooltips/tooltip_data.h"
#include "configuration/localization/localization_provider.h"
#include "core/time/time_provider_interface.h"
#include "platform/canvas/declarations.h"
#include "rules/classes/class_config_registry.h"
#include "rules/classes/class_experience_registries.h"
#include "rules/locations/final_container_registries.h"
#include "rules/stats/stat_level_up_registry.h"
#include "state/classes/player_class_progress_state.h"
#include "state/classes/player_class_state.h"
#include "state/energy/energy_state.h"
#include "state/time/player_time_state.h"
#include "ui/core/root_ui_component.h"

namespace Orvane::UI {
class TimerUIComponent;
}

namespace Orvane::Client::Tooltips {

struct ClassLevelInfoTooltipCurrentState {
    Snapshot<State::PlayerClassState> PlayerClassState;
    Snapshot<State::PlayerClassProgressState> PlayerClassProgressState;
    Snapshot<UI::InfoTooltipState> InfoTooltipState;
};

struct ClassLevelInfoTooltipInternalState {
    Ref<ClassLevelTooltipData> TooltipData;
    bool IsActive = false;
};

// The experience of a class toward its next level, as current over needed, and the stat points that level grants.
class ClassLevelInfoTooltipNotificationRootUIComponent final
    : public UI::RootUIComponent<ClassLevelInfoTooltipCurrentState, ClassLevelInfoTooltipInternalState> {
    void OnStateChanges() override;
    void OnRender() override;

    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Rules::ClassConfigRegistry> classConfigRegistry;
    Need<Rules::ClassLevelExperienceRegistry> classLevelExperienceRegistry;
    Need<Rules::StatLevelUpRegistry> statLevelUpRegistry;

    Handle<SceneObject> root;
    Handle<Canvas::Text> experienceText;
    std::string experienceMask = "{0}/{1}";
    Handle<Canvas::Text> statPointsText;

    ORVANE_FIELDS(localizationProvider, classConfigRegistry, classLevelExperienceRegistry, statLevelUpRegistry, root,
                  experienceText, experienceMask, statPointsText)
};

struct EnergyKeysInfoTooltipCurrentState {
    Snapshot<State::EnergyState> EnergyState;
    Snapshot<State::PlayerTimeState> PlayerTimeState;
    Snapshot<UI::InfoTooltipState> InfoTooltipState;
};

struct EnergyKeysInfoTooltipInternalState {
    Ref<EnergyKeysTooltipData> TooltipData;
    bool IsActive = false;
};

// The energy keys: that they are all there, or the time to the next one and to all of them. The end times are fixed
// when the tooltip opens or a snapshot changes, and the timers count down to them by themselves.
class EnergyKeysInfoTooltipNotificationRootUIComponent final
    : public UI::RootUIComponent<EnergyKeysInfoTooltipCurrentState, EnergyKeysInfoTooltipInternalState> {
    void OnStateChanges() override;
    void OnRender() override;

    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Core::ITimeProvider> timeProvider;
    Need<Rules::EnergyKeysRegistry> energyKeysRegistry;

    Handle<SceneObject> root;
    Handle<SceneObject> maxKeysRoot;
    Handle<SceneObject> timersRoot;
    Handle<UI::TimerUIComponent> timerToNextKey;
    Handle<UI::TimerUIComponent> timerToAllKeys;

    ORVANE_FIELDS(localizationProvider, timeProvider, energyKeysRegistry, root, maxKeysRoot, timersRoot, timerToNextKey,
                  timerToAllKeys)
};

} // namespace Orvane::Client::Tooltips
