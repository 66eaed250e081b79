#pragma once

#include <vector>

#include "client/class_level/class_level_screen_registries.h"
#include "client/tooltips/stat_parameter_tooltips.h"
#include "client/unit_parameters/class_parameters_utils.h"
#include "model/class_level/class_stat_upgrade_state.h"
#include "platform/canvas/declarations.h"
#include "rules/stats/player_stats_utils.h"
#include "state/declarations.h"
#include "ui/core/container_ui_component.h"
#include "ui/declarations.h"

namespace Orvane::Rules {
struct BattleParameters;
struct ClassEntry;
} // namespace Orvane::Rules

namespace Orvane::State {
struct PlayerClassStatsState;
struct PlayerInventoryState;
} // namespace Orvane::State

namespace Orvane::Client::ClassLevel {

using UnitParameters::ParameterMap;
using ParameterInfoClick = Callback<void(Ref<Tooltips::UnitParameterTooltipInfo>, Canvas::RectTransform&)>;

struct ClassLevelUpgradeStatParametersCurrentState {
    Core::ClassId SelectedClassId;
    ParameterInfoClick OnParameterClick;
    Snapshot<Model::ClassStatUpgradeState> ClassStatUpgradeState;
    Snapshot<State::PlayerClassStatsState> PlayerClassStatsState;
    Snapshot<State::PlayerInventoryState> PlayerInventoryState;
    Snapshot<State::PlayerClassState> PlayerClassState;
    Ref<ClassLevelScreenRegistries> Registries;
};

// The class's parameters with what the pending stat levels would change. Each source of a value is counted again only
// when what it depends on changed, since the screen re-renders on every change of its states.
class ClassLevelUpgradeStatParametersContainerUIComponent final
    : public UI::ContainerUIComponent<ClassLevelUpgradeStatParametersCurrentState, UI::None,
                                      Tooltips::StatParameterUIComponent> {
public:
    // What makes up a parameter's value, for its tooltip; the pending levels are not among them.
    void AddParameterSources(Tooltips::UnitParameterTooltipInfo& info, const Rules::BattleParameters& battleParameters,
                             const UnitParameters::UnitParametersProvider& provider) const;

private:
    void OnStateChanges() override;
    void RefreshMaps(const Rules::ClassEntry& entry, int rank);
    void OnRowClick(Ref<Tooltips::UnitParameterTooltipInfo> info, Canvas::RectTransform& rect);

    std::vector<Core::StatId> previewStats{Rules::PlayerStatsUtils::PreviewStatsOrder.begin(),
                                           Rules::PlayerStatsUtils::PreviewStatsOrder.end()};
    Core::UILocalizationId generalValueLabel;
    Core::UILocalizationId baseValueLabel;
    Core::UILocalizationId statValueLabel;
    Core::UILocalizationId rankValueLabel;
    Core::UILocalizationId itemsValueLabel;
    Core::UILocalizationId talentValueLabel;
    Core::UILocalizationId talentLimitLabel;

    // The inputs of the last computation, and what came of them.
    bool computed = false;
    Core::ClassId classId;
    int classRank = 0;
    std::uint64_t statsRevision = 0;
    std::uint64_t pendingRevision = 0;
    std::uint64_t inventoryRevision = 0;
    ParameterMap upgradeStatParameters;
    ParameterMap currentRankParameters;
    ParameterMap currentStatsParameters;
    ParameterMap currentItemsParameters;
    ParameterMap currentTalentParameters;
    ParameterMap currentTalentParametersLimits;
    const Rules::BattleParameters* battleParameters = nullptr;

    ORVANE_FIELDS(previewStats, generalValueLabel, baseValueLabel, statValueLabel, rankValueLabel, itemsValueLabel,
                  talentValueLabel, talentLimitLabel)
};

struct ClassLevelUpgradeParametersCurrentState {
    Core::ClassId SelectedClassId;
    const Rules::ClassEntry* ClassEntry = nullptr;
    ParameterInfoClick OnParameterClick;
    Snapshot<Model::ClassStatUpgradeState> ClassStatUpgradeState;
    Snapshot<State::PlayerClassStatsState> PlayerClassStatsState;
    Snapshot<State::PlayerClassState> PlayerClassState;
    Snapshot<State::PlayerInventoryState> PlayerInventoryState;
    Ref<ClassLevelScreenRegistries> Registries;
};

// The preview of the class's parameters beside its stats, under the category of its weapons.
class ClassLevelUpgradeParametersUIComponent final : public UI::UIComponent<ClassLevelUpgradeParametersCurrentState> {
    void OnStateChanges() override;
    void OnRender() override;
    void OnParameterClick(Ref<Tooltips::UnitParameterTooltipInfo> info, Canvas::RectTransform& rect);

    Handle<ClassLevelUpgradeStatParametersContainerUIComponent> statParametersContainer;
    Handle<SceneObject> weaponCategoryRoot;
    Handle<Canvas::Text> weaponCategoryText;
    Handle<UI::ContentImage> weaponCategoryIcon;

    ORVANE_FIELDS(statParametersContainer, weaponCategoryRoot, weaponCategoryText, weaponCategoryIcon)
};

} // namespace Orvane::Client::ClassLevel
