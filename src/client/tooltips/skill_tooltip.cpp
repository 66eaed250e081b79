/*
 * Turns the skill, class and fraction ids of the tooltip data into registry entries, feeds them to
 * the child components and writes the texts. OnStateChanges does the lookups and keeps the skill's
 * entries in the internal state; OnRender reads them from there for the name, description and
 * cooldown. Without skill data the tooltip is marked inactive and both methods stop early.
 */
#include "client/tooltips/skill_tooltip.h"

#include "battle/render/units/config/visual_registries.h"
#include "client/item_widgets/item_category.h"
#include "client/skills/skill_block_utils.h"
#include "client/skills/skill_view.h"
#include "client/tooltips/info_tooltip_notification_utils.h"
#include "client/tooltips/item_detailed_info.h"
#include "platform/base/text/number_format.h"
#include "platform/canvas/text.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Tooltips {

void SkillTooltipRootUIComponent::OnCreate() {
    internalState.Parameters = {};
}

void SkillTooltipRootUIComponent::OnStateChanges() {
    const Ref<UI::SkillTooltipData> data =
        InfoTooltipNotificationUtils::GetTooltipData<UI::SkillTooltipData>(*currentState.InfoTooltipState);
    const auto edit = UpdateInternalState();
    edit->TooltipData = data;
    edit->IsActive = static_cast<bool>(data);
    // Leaves the two entry pointers and LastSkill as the previous skill set them; OnRender does
    // not touch the pointers while IsActive is false.
    if (!data) {
        return;
    }
    const Rules::SkillEntry& skill = skillRegistry->GetOrDefault(data->SkillId);
    const Battle::SkillVisualEntry& visual = skillVisualRegistry->GetOrDefault(data->SkillId);
    edit->SkillEntry = &skill;
    edit->SkillVisualEntry = &visual;
    // The list is never filled: a new skill only gives it a revision of its own.
    if (edit->LastSkill != data->SkillId) {
        edit->Parameters.Clear();
        edit->Parameters.SetRevision(data->SkillId.Value);
    }
    edit->LastSkill = data->SkillId;
    // The class comes from the tooltip data, not from the player's class state, so the weapon mask
    // and the item category derived from it follow the class named there.
    const Rules::WeaponType weapons =
        Rules::SkillUtils::GetRequiredWeaponMask(skill, classConfigRegistry->Get(data->ClassId));
    UpdateComponent(itemCategory, {.CategoryId = Skills::SkillBlockUtils::GetItemCategory(weapons),
                                   .LocalizationProvider = localizationProvider,
                                   .CategoryVisualRegistry = itemCategoryVisualRegistry});
    UpdateComponent(parametersUIComponent,
                    {.Parameters = edit->Parameters, .LocalizationProvider = localizationProvider});
    UpdateComponent(skillComponent, {.SkillVisualConfig = &visual,
                                     .FractionEntry = &fractionVisualRegistry->GetOrDefault(data->FractionId)});
    UpdateComponent(damageTypeUIComponent, {.DamageType = skill.DamageType,
                                            .LocalizationProvider = localizationProvider,
                                            .DamageTypeVisualRegistry = damageTypeVisualRegistry});
}

void SkillTooltipRootUIComponent::OnRender() {
    // Switched before the check, so that a tooltip without data is hidden and not left on screen
    // with its old texts.
    root->SetActive(internalState.IsActive);
    if (!internalState.IsActive) {
        return;
    }
    nameText->SetText(localizationProvider->GetLocalizedString(internalState.SkillVisualEntry->NameKeyId));
    descriptionText->SetText(
        localizationProvider->GetLocalizedString(internalState.SkillVisualEntry->DescriptionKeyId));
    const float cooldown = internalState.SkillEntry->SkillParameters.Cooldown;
    // A cooldown of 0 hides this block and one of 8 shows it; the text is written in both cases.
    cooldownToggler->SetVisible(cooldown > 0);
    skillCooldown->SetText(FormatNumber(cooldown, cooldownMask));
}

} // namespace Orvane::Client::Tooltips
