#pragma once

#include <vector>

#include "client/global_map/ranks/location_rank_bonuses.h"
#include "client/global_map/ranks/rank_bonus_widgets.h"
#include "core/container/data.h"
#include "model/screens/back_trace_state.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "rules/shop/config/ads_registries.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/root_ui_component.h"
#include "ui/core/shared_list.h"
#include "ui/core/ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::FinalChest {

using BonusList = UI::SharedList<GlobalMap::LocationRankBonus>;

struct FinalContainerRankBonusesCurrentState {
    std::uint64_t Revision = 0;
    BonusList LocationRankBonuses;
    GlobalMap::RankBonusClick OnBonusClick;
    Ref<GlobalMap::LocationRankBonusesProvider> LocationRankBonusesProvider;
    Ref<GlobalMap::RankBonusVisuals> Visuals;
};

// The bonus lines of one way to open the final chest.
class FinalContainerRankBonusesTooltipsContainerUIComponent final
    : public UI::ContainerUIComponent<FinalContainerRankBonusesCurrentState, UI::None,
                                      GlobalMap::GlobalMapNodeRankBonusTooltipUIComponent> {
    void OnStateChanges() override;
    void OnBonusClick(const GlobalMap::GlobalMapNodeRankBonusTooltipUIComponent& line);
};

struct FinalContainerAstralTideDescriptionCurrentState {
    bool IsActive = false;
};

// Tells of the astral tide while it reaches the location: some objects give way to others.
class FinalContainerAstralTideDescriptionUIComponent final
    : public UI::UIComponent<FinalContainerAstralTideDescriptionCurrentState> {
    void OnRender() override;

    std::vector<Handle<SceneObject>> disableTargets;
    std::vector<Handle<SceneObject>> enableTargets;

    ORVANE_FIELDS(disableTargets, enableTargets)
};

struct FinalContainerOpenPreviewCurrentState {
    bool IsActive = false;
    bool IsAstralTideActive = false;
    std::uint64_t Revision = 0;
    BonusList LocationRankBonuses;
    Action OnClick;
    GlobalMap::RankBonusClick OnBonusClick;
    Ref<GlobalMap::LocationRankBonusesProvider> LocationRankBonusesProvider;
    Ref<GlobalMap::RankBonusVisuals> Visuals;
};

// One way to open the final chest: what its reward carries, and the button that takes it.
class FinalContainerOpenPreviewUIComponent final : public UI::UIComponent<FinalContainerOpenPreviewCurrentState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<UI::ViewToggler> viewToggler;
    Handle<SceneObject> bonusesRoot;
    // Shown in the bonuses' place while there are none, so that no card stands with a blank middle.
    Handle<SceneObject> noBonusesRoot;
    Handle<FinalContainerRankBonusesTooltipsContainerUIComponent> bonusesContainer;
    Handle<FinalContainerAstralTideDescriptionUIComponent> astralTideDescription;
    Handle<Canvas::Button> button;

    ORVANE_FIELDS(viewToggler, bonusesRoot, noBonusesRoot, bonusesContainer, astralTideDescription, button)
};

} // namespace Orvane::Client::FinalChest
