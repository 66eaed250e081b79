/*
 * Works out and draws the rank bar, the parameter rows and the unlock panel from the state handed
 * to them. Each starts in OnStateChanges, which returns early while the registries are absent and
 * so leaves the last view standing. The bar alone splits its work: the sums go to internal state,
 * and OnRender turns them into text, so bar and caption share the same clamped numbers. The rows
 * and the panel feed their child views directly. Class entries come from the class registry by id,
 * and an unknown class gives an empty bar, untouched rows and a hidden panel.
 */
#include "client/class_rank/rank_upgrade_widgets.h"

#include "battle/render/hud/unit_ui/unit_class_widgets.h"
#include "battle/render/units/config/unit_visual_registries.h"
#include "battle/render/units/config/visual_registries.h"
#include "client/skills/skill_previews.h"
#include "client/unit_parameters/class_parameters_utils.h"
#include "platform/base/collections/list.h"
#include "platform/base/math/scalar.h"
#include "platform/base/text/format.h"
#include "platform/canvas/text.h"
#include "rules/classes/class_config_registry.h"
#include "rules/classes/class_utils.h"
#include "rules/items/item_modifier_registries.h"
#include "rules/items/item_stat_enchant_registry.h"
#include "rules/ranks/rank_visual_registry.h"
#include "rules/stats/player_stats_utils.h"
#include "rules/stats/stats_to_parameters_utils.h"
#include "state/classes/player_class_stats_state.h"
#include "state/inventory/player_inventory_state.h"
#include "ui/images/content_image.h"
#include "ui/progress/progress_ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::ClassRank {

namespace {

// One recipe for the badges of the bar and of the unlock panel, so that they differ only in class,
// rank and level.
Battle::UnitClassCurrentState Badge(const ClassRankScreenRegistries& registries, Core::ClassId classId, int rank,
                                    int level) {
    return {.ClassId = classId,
            .ClassRank = rank,
            .ClassLevel = level,
            .ClassVisualRegistry = registries.ClassVisuals,
            .LeaderboardVisualRegistry = registries.LeaderboardVisuals,
            .RankVisualRegistry = registries.RankVisuals};
}

} // namespace

// At the highest rank the bar shows the last rank's requirement, full.
void ClassRankUpgradeProgressUIComponent::OnStateChanges() {
    const ClassRankUpgradeProgressCurrentState& state = currentState;
    if (!state.Registries) {
        return;
    }
    const auto edit = UpdateInternalState();
    // The registry is asked again only when the class changes; a change of rank or experience
    // reuses the entry kept in internal state. A null entry is kept too, and is handled below.
    if (edit->ClassId != state.ClassId) {
        edit->ClassId = state.ClassId;
        edit->ClassEntry = state.Registries->Classes->TryGet(state.ClassId);
    }
    edit->NextRank = state.ClassRank + 1;
    // Below the highest rank the requirement is that of the next one: at rank 3 the entry of rank
    // 4 is read. At the highest rank the class's own rank is read, since nothing follows it.
    const Rules::ClassRankParameters* shownRank =
        edit->ClassEntry ? Rules::ClassUtils::TryGetClassRankConfig(*edit->ClassEntry,
                                                                    state.IsMaxRank ? state.ClassRank : edit->NextRank)
                         : nullptr;
    // Without an entry the maximum is 0, and both clamps below then give 0.
    edit->NextLevelExperience = shownRank ? shownRank->RequiredExperienceCount : 0;
    const int maximum = edit->NextLevelExperience;
    // With a requirement of 200, a stored 260 shows as 200. At the highest rank the stored
    // experience is ignored and the bar is given the whole 200.
    edit->ShownExperience = Clamp(state.IsMaxRank ? maximum : state.CurrentExperience, 0, maximum);
    UpdateComponent(currentExperienceProgress, {.PlayerState = state.PlayerState,
                                                .CurrentValue = static_cast<float>(edit->ShownExperience),
                                                .MaxValue = static_cast<float>(maximum)});
    // The picks move only the second bar, and never past the requirement: 150 of 200 with 80
    // picked gives 200, not 230.
    const int reached = Clamp(state.CurrentExperience + state.ExperienceDelta, 0, maximum);
    UpdateComponent(newExperienceProgress, {.PlayerState = state.PlayerState,
                                            .CurrentValue = static_cast<float>(reached),
                                            .MaxValue = static_cast<float>(maximum)});
    // The two badges are left as they were, because OnRender hides activeRankRoot at the highest
    // rank and there is no next rank to name.
    if (state.IsMaxRank) {
        return;
    }
    UpdateComponent(currentClassRank, Badge(*state.Registries, state.ClassId, state.ClassRank, state.ClassLevel));
    UpdateComponent(nextClassRank, Badge(*state.Registries, state.ClassId, edit->NextRank, state.ClassLevel));
}

void ClassRankUpgradeProgressUIComponent::OnRender() {
    maxLabelRoot->SetActive(currentState.IsMaxRank);
    activeRankRoot->SetActive(!currentState.IsMaxRank);
    // Uses the clamped pair, so the caption agrees with the bar: "200/200" even when more has been
    // gathered.
    currentExperienceText->SetText(
        FormatText(currentExperienceMask, internalState.ShownExperience, internalState.NextLevelExperience));
    experienceDeltaRoot->SetActive(currentState.ExperienceDelta >= 1 && !currentState.IsMaxRank);
    // The raw sum of the picks, not clamped like the bar: with room for 50 and 80 picked it reads
    // "+80".
    experienceDeltaText->SetText(FormatText(experienceDeltaMask, currentState.ExperienceDelta));
}

void ClassUpgradeParameterInfoUIComponent::OnRender() {
    const UnitParameters::UnitInfoParameter& parameter = currentState.Parameter;
    labelText->SetText(parameter.Label);
    valueText->SetText(parameter.ValueText);
    nextValueText->SetText(parameter.NextValueText);
    icon->SetReference(parameter.Icon);
    // The line divides a row from the one after it, so the last row goes without.
    separator->SetActive(!currentState.IsLast);
}

// Goes from stat ids to stat values, from those to battle parameters, and from those to display
// rows. Each step takes the result of the one before, so the order is fixed. If the registries, a
// snapshot or the class entry is absent, the existing rows stay.
void ClassRankUpgradeParametersContainerUIComponent::OnStateChanges() {
    const ClassRankUpgradeParametersCurrentState& state = currentState;
    if (!state.Registries || !state.PlayerClassStatsState || !state.PlayerInventoryState) {
        return;
    }
    const ClassRankScreenRegistries& registries = *state.Registries;
    const Rules::ClassEntry* entry = registries.Classes->TryGet(state.ClassId);
    if (!entry) {
        return;
    }
    // Filled on the first pass that has everything it needs and reused by later ones, so stats
    // added to the registry afterwards would not appear in the rows.
    if (previewStats.empty()) {
        for (const auto& [statId, stat] : *registries.Stats) {
            previewStats.push_back(statId);
        }
    }
    const auto stats = Rules::PlayerStatsUtils::GetStatsStates(
        *state.PlayerClassStatsState, *state.PlayerInventoryState, state.ClassId, previewStats, *registries.Classes,
        *registries.ItemStats, *registries.ItemStatEnchants, *registries.ItemModifierStats);
    const auto statParameters =
        Rules::StatsToParametersUtils::ConvertStatsToParameters(stats, entry->BattleParameters, *registries.Stats);
    const std::vector<UnitParameters::UnitInfoParameter> rows =
        UnitParameters::ClassParametersUtils::CollectClassRankUpgradeParameters(
            *entry, state.ClassRank, statParameters, *registries.UnitParameters, *registries.Texts);
    // The views must match the rows one for one before the loop, which runs over the views and
    // uses their index to read the rows. Of three rows, index 2 is marked last.
    GetOrCreateItemViews(CountOf(rows));
    for (int index = 0; index < views.Count(); ++index) {
        UpdateComponent(views[index], {.Parameter = At(rows, index), .IsLast = index + 1 == views.Count()});
    }
}

// The entry at the position of ClassRank in a list that begins at rank 2 is that of the rank after it.
void ClassRankUpgradeUnlockUIComponent::OnStateChanges() {
    const ClassRankUpgradeUnlockCurrentState& state = currentState;
    if (!state.Registries) {
        return;
    }
    const ClassRankScreenRegistries& registries = *state.Registries;
    const Rules::ClassEntry* entry = registries.Classes->TryGet(state.ClassId);
    // At rank 3 index 2 is read, which holds rank 4. A null result counts as unlocking nothing and
    // hides the whole panel.
    const Rules::ClassRankParameters* next =
        entry ? TryGetAtIndex(entry->ClassRanksParameters, state.ClassRank - 1) : nullptr;
    const bool unlocksSkill = next && !next->UnlockSkill.empty();
    const bool unlocksSlot = next && !next->UnlockPresetSlots.empty();
    rootToggler->SetVisible(unlocksSkill || unlocksSlot);
    if (!unlocksSkill && !unlocksSlot) {
        return;
    }
    skillToggler->SetVisible(unlocksSkill);
    // A skill takes precedence: when a rank brings both a skill and slots, only the skill is
    // shown.
    slotToggler->SetVisible(!unlocksSkill);
    if (unlocksSkill) {
        // Only the first skill of the list is previewed, even if the rank unlocks several.
        const Core::SkillId skill = next->UnlockSkill.front();
        UpdateComponent(skillPreview, {.SkillId = skill,
                                       .FractionId = entry->UnitParameters.Fraction,
                                       .LocalizationProvider = registries.Texts,
                                       .SkillVisualRegistry = registries.SkillVisuals,
                                       .FractionVisualRegistry = registries.FractionVisuals});
        const Battle::SkillVisualEntry* visual = registries.SkillVisuals->TryGet(skill);
        // A skill without a visual entry clears the text, so the description of the skill shown
        // before does not stay.
        descriptionText->SetText(visual ? registries.Texts->GetLocalizedString(visual->DescriptionKeyId) : "");
        return;
    }
    // The badge carries the rank that brings the slots, with level 0 in place of the class's own
    // level.
    UpdateComponent(classComponent, Badge(registries, state.ClassId, next->Rank, 0));
    descriptionText->SetText(registries.Texts->GetLocalizedString(slotDescriptionId));
}

} // namespace Orvane::Client::ClassRank
