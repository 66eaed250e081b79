#pragma once

#include "platform/canvas/text.h"
#include "rules/exchange/repair_utils.h"
#include "state/player/player_state.h"
#include "state/time/player_time_state.h"
#include "ui/core/ui_component.h"
#include "ui/progress/progress_ui_component.h"
#include "ui/text/timer_ui_component.h"

namespace Orvane::Client::NpcShops {

struct NpcRepairEnergyBarCurrentState {
    Rules::RepairEnergyData RepairEnergyData;
    Snapshot<State::PlayerTimeState> PlayerTimeState;
    Handle<Core::ITimeProvider> TimeProvider;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
    Snapshot<State::PlayerState> PlayerState;
};

// The repair energy of a smith: how much is left of the most, and when the next point comes back.
class NpcRepairEnergyBarUIComponent final : public UI::UIComponent<NpcRepairEnergyBarCurrentState> {
    void OnStateChanges() override;

    Handle<Canvas::Text> energyText;
    Handle<UI::TimerUIComponent> nextEnergyTimer;
    Handle<UI::ProgressUIComponent> progressBar;
    std::string mask = "{0}/{1}"; // the energy left, and the most

    ORVANE_FIELDS(energyText, nextEnergyTimer, progressBar, mask)
};

} // namespace Orvane::Client::NpcShops
