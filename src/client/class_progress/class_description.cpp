/*
 * Fills a class description panel from a class id and a set of registries. A change of class looks
 * up the config and visual entries once and keeps pointers to them; each state change then passes
 * fresh data to the nested icon, talents and skills, and rendering writes the texts and icons from
 * the kept entries. Most widgets are optional, so that layouts can leave them out, but the name
 * and description texts are used without a check and must be bound.
 */
#include "client/class_progress/class_description.h"

#include "rules/classes/class_utils.h"

namespace Orvane::Client::ClassProgress {

// The click callbacks are set once here; the later updates of these children assign other fields
// and leave them alone.
void ClassDescriptionUIComponent::OnCreate() {
    if (skillPreviews) {
        skillPreviews->InitState().OnSkillClick = {this, &ClassDescriptionUIComponent::OnSkillClick};
    }
    if (talents) {
        talents->InitState().OnClick = {this, &ClassDescriptionUIComponent::OnTalentClick};
    }
}

void ClassDescriptionUIComponent::OnStateChanges() {
    // All five fields change together, so the entries kept always belong to the same class.
    // Fraction and role are not given by the owner but taken from the class config.
    if (internalState.ClassId != currentState.ClassId) {
        const Rules::ClassEntry& entry = currentState.ClassConfigRegistry->Get(currentState.ClassId);
        const auto edit = UpdateInternalState();
        edit->ClassId = currentState.ClassId;
        edit->ClassEntry = &entry;
        edit->ClassVisualEntry = &currentState.ClassVisualRegistry->Get(currentState.ClassId);
        edit->FractionVisualEntry = &currentState.FractionVisualRegistry->Get(entry.UnitParameters.Fraction);
        edit->RoleVisualEntry = &currentState.RoleVisualRegistry->Get(entry.UnitParameters.Role);
    }
    const Rules::ClassEntry& entry = *internalState.ClassEntry;
    // Updated outside the class check above, because rank and level can change while the class
    // stays the same.
    if (classIcon) {
        const auto edit = UpdateComponent(classIcon);
        edit->ClassId = currentState.ClassId;
        edit->ClassRank = currentState.ClassRank;
        edit->ClassLevel = currentState.ClassLevel;
        edit->ClassVisualRegistry = currentState.ClassVisualRegistry;
        edit->LeaderboardVisualRegistry = currentState.LeaderboardVisualRegistry;
        edit->RankVisualRegistry = currentState.RankVisualRegistry;
    }
    if (talents) {
        UI::EquatableList<Core::ClassTalentId> talentIds;
        // The list is compared by its revision: the class's id keeps another class's talents apart.
        talentIds.SetData(entry.TalentIds, currentState.ClassId.Value);
        const auto edit = UpdateComponent(talents);
        edit->Talents = std::move(talentIds);
        edit->LocalizationProvider = currentState.LocalizationProvider;
        edit->ClassTalentVisualRegistry = currentState.TalentVisualRegistry;
    }
    if (!skillPreviews) {
        return;
    }
    UI::EquatableList<Core::SkillId> skills;
    skills.SetData(Rules::ClassUtils::GetAllSkill(entry));
    // Stays unset when there is no player class state or when GetDisabledSkills gives no list,
    // which keeps "nothing to say" apart from a list that is empty.
    std::optional<UI::EquatableList<Core::SkillId>> disabled;
    if (currentState.PlayerClassState) {
        if (auto list = Rules::ClassUtils::GetDisabledSkills(*currentState.PlayerClassState, currentState.ClassId,
                                                             *currentState.ClassConfigRegistry)) {
            disabled.emplace().SetData(std::move(*list));
        }
    }
    const auto edit = UpdateComponent(skillPreviews);
    edit->SkillIds = std::move(skills);
    edit->DisabledSkillIds = std::move(disabled);
    edit->FractionId = entry.UnitParameters.Fraction;
    edit->LocalizationProvider = currentState.LocalizationProvider;
    edit->SkillVisualRegistry = currentState.SkillVisualRegistry;
    edit->FractionVisualRegistry = currentState.FractionVisualRegistry;
}

void ClassDescriptionUIComponent::OnRender() {
    // One check covers the visual entries as well, since they are set along with ClassEntry.
    if (!internalState.ClassEntry) {
        return;
    }
    const Configuration::ILocalizationProvider& texts = *currentState.LocalizationProvider;
    const Battle::ClassVisualEntry& visual = *internalState.ClassVisualEntry;
    const Battle::FractionVisualEntry& fraction = *internalState.FractionVisualEntry;
    nameText->SetText(texts.GetLocalizedString(visual.NameKeyId));
    descriptionText->SetText(texts.GetLocalizedString(visual.DescriptionKeyId));
    if (fractionText) {
        fractionText->SetText(texts.GetLocalizedString(fraction.NameKeyId));
        fractionText->SetColor(fraction.Color);
    }
    const Battle::RoleVisualEntry& role = *internalState.RoleVisualEntry;
    if (roleText) {
        roleText->SetText(texts.GetLocalizedString(role.NameKeyId));
    }
    if (roleIcon) {
        roleIcon->SetReference(role.MiniIconReference);
        // The role icon takes the fraction's colour, as the fraction's name does, so both follow
        // the class and not the role.
        roleIcon->SetColor(fraction.Color);
    }
    if (talentsToggler) {
        // A class with no talents hides the whole block, not just the items in it.
        talentsToggler->SetVisible(!internalState.ClassEntry->TalentIds.empty());
    }
    if (itemCategoryIcon) {
        const Rules::ItemCategoryVisualEntry& category =
            currentState.CategoryVisualRegistry->Get(internalState.ClassEntry->WeaponCategory);
        itemCategoryIcon->SetReference(category.Icon);
        // The label is filled only in layouts that also have the icon, as both come from the one
        // category lookup.
        if (itemCategoryText) {
            itemCategoryText->SetText(texts.GetLocalizedString(category.NameKeyId));
        }
    }
}

} // namespace Orvane::Client::ClassProgress
