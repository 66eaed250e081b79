#pragma once

#include "battle/render/hud/unit_ui/unit_ui_creation.h"
#include "client/tooltips/player_tooltip_data.h"
#include "configuration/localization/localization_provider.h"
#include "core/store/store.h"
#include "platform/base/async/task.h"
#include "services/moderation/moderation_services.h"
#include "state/classes/player_class_state.h"

// What the buttons of another player's card do that concerns moderation. The card closes itself afterwards.
namespace Orvane::Client::Moderation::PlayerCardActions {

// The block button, shown only to moderators: the moderation panel opens on the card's player.
void OpenModerationPanel(IStore& store, const Ref<Tooltips::PlayerTooltipData>& data);

struct ReportTexts {
    Core::UILocalizationId ReportMinLevelNotReachedId; // takes {0}, the lowest level
    Core::UILocalizationId PlayerReportCannotReportByTimeId;
    Core::UILocalizationId PlayerReportSomethingWentWrongId;
};

// Whether the player's best class has come to the level that reports ask for.
bool IsReportAvailable(const Battle::UIGeneralEntry& uiGeneral, const State::PlayerClassState* ownClasses);

// The report button: a player who may not report yet is told the level that reports ask for; otherwise the backend is
// asked whether this report may be made, and the report panel opens on the card's player when it may. Nothing happens
// while the loading overlay is up. True when the panel opened.
Task<bool> TryOpenReportPanelAsync(Ref<IStore> store, Ref<Services::IUserReportsService> reports,
                                   Ref<Battle::UIGeneralRegistry> uiGeneral, bool isReportAvailable,
                                   Core::UserId target, Ref<Configuration::ILocalizationProvider> localization,
                                   ReportTexts texts);

} // namespace Orvane::Client::Moderation::PlayerCardActions
