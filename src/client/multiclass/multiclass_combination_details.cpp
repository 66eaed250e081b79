/*
 * Shows a multiclass in the making from two class ids, either of which may be 0. OnStateChanges
 * looks the classes up and passes skills and talents to the child previews; OnRender fills the
 * texts, icons and roots that belong to this component itself. Both depend on the registries,
 * which may come later than creation, and OnRender waits for the visual entry that OnStateChanges
 * stores. Clicks in the previews go out through the callbacks of the current state.
 */
#include "client/multiclass/multiclass_combination_details.h"

#include "battle/render/hud/config/hud_visual_registries.h"
#include "battle/render/units/config/visual_registries.h"
#include "client/class_progress/class_talents.h"
#include "client/skills/skill_previews.h"
#include "configuration/localization/localization_provider.h"
#include "platform/canvas/text.h"
#include "rules/classes/class_config_registry.h"
#include "rules/classes/class_utils.h"
#include "ui/images/content_image.h"

namespace Orvane::Client::Multiclass {

void MulticlassCombinationDetailsUIComponent::OnCreate() {
    // The handlers read the class id at the time of the click, not of creation, so they stay right
    // when the player picks another class. Two separate handlers are needed because a preview does
    // not say which of the two classes it belongs to.
    firstSkillsPreviews->InitState().OnSkillClick = {this, [this](Skills::SkillPreviewUIComponent& preview) {
                                                         currentState.OnSkillClick(currentState.FirstClassId, preview);
                                                     }};
    secondSkillsPreviews->InitState().OnSkillClick = {this, [this](Skills::SkillPreviewUIComponent& preview) {
                                                          currentState.OnSkillClick(currentState.SecondClassId,
                                                                                    preview);
                                                      }};
    talentsPreview->InitState().OnClick = {this, [this](Canvas::RectTransform& rect, Core::ClassTalentId talent) {
                                               currentState.OnTalentClick(rect, talent);
                                           }};
    // One empty id stands for the talents of a class that is not chosen, so its place in the row
    // remains visible.
    defaultTalents = {Core::ClassTalentId()};
}

void MulticlassCombinationDetailsUIComponent::OnStateChanges() {
    if (!currentState.Registries) {
        return;
    }
    const MulticlassScreenRegistries& registries = *currentState.Registries;
    // Keeps a pointer into the registry, so the entry must outlive this component's use of it.
    UpdateInternalState()->MulticlassVisualEntry = &registries.MulticlassVisuals->GetSingleton();
    FillSkills(firstSkillsPreviews, currentState.FirstClassId);
    FillSkills(secondSkillsPreviews, currentState.SecondClassId);
    // The talent that multiclasses share comes first, then the first class's, then the second's.
    // With talents 4 and 6 for the first class and no second class, the row is the shared one, 4,
    // 6 and an empty slot.
    std::vector<Core::ClassTalentId> talents{internalState.MulticlassVisualEntry->DefaultMulticlassTalent};
    AppendTalents(talents, currentState.FirstClassId);
    AppendTalents(talents, currentState.SecondClassId);
    // The order of the pair counts in the revision: classes 3 and 5 give 3 * 31 + 5 = 98, classes
    // 5 and 3 give 158, so a swap also refreshes the row.
    UI::EquatableList<Core::ClassTalentId> talentList;
    // Compared by revision: the two classes keep one pair's talents apart from another's.
    talentList.SetData(std::move(talents), static_cast<std::int64_t>(currentState.FirstClassId.Value) * 31 +
                                               currentState.SecondClassId.Value);
    const auto edit = UpdateComponent(talentsPreview);
    edit->IsAnimated = currentState.IsAnimated;
    edit->Talents = std::move(talentList);
    edit->LocalizationProvider = registries.Texts;
    edit->ClassTalentVisualRegistry = registries.TalentVisuals;
}

// A class that is not chosen shows two empty slots.
void MulticlassCombinationDetailsUIComponent::FillSkills(
    const Handle<Skills::SkillPreviewsContainerUIComponent>& previews, Core::ClassId classId) {
    const MulticlassScreenRegistries& registries = *currentState.Registries;
    // TryGet rather than Get, since id 0 is an ordinary input here and must lead to the empty
    // slots.
    const Rules::ClassEntry* entry = registries.Classes->TryGet(classId);
    UI::EquatableList<Core::SkillId> skills;
    skills.SetData(entry ? Rules::ClassUtils::GetAllSkill(*entry) : std::vector<Core::SkillId>(2), classId.Value);
    const auto edit = UpdateComponent(previews);
    edit->SkillIds = std::move(skills);
    edit->FractionId = entry ? entry->UnitParameters.Fraction : Core::FractionId();
    edit->LocalizationProvider = registries.Texts;
    edit->SkillVisualRegistry = registries.SkillVisuals;
    edit->FractionVisualRegistry = registries.FractionVisuals;
}

void MulticlassCombinationDetailsUIComponent::AppendTalents(std::vector<Core::ClassTalentId>& talents,
                                                            Core::ClassId classId) const {
    const Rules::ClassEntry* entry = currentState.Registries->Classes->TryGet(classId);
    // Both branches are lvalues of the same const type, so the reference binds to the existing
    // list without a copy.
    const std::vector<Core::ClassTalentId>& added = entry ? entry->TalentIds : defaultTalents;
    talents.insert(talents.end(), added.begin(), added.end());
}

void MulticlassCombinationDetailsUIComponent::OnRender() {
    if (!internalState.MulticlassVisualEntry) {
        return;
    }
    const MulticlassScreenRegistries& registries = *currentState.Registries;
    const Configuration::ILocalizationProvider& texts = *registries.Texts;
    const Rules::MulticlassVisualEntry& visual = *internalState.MulticlassVisualEntry;
    nameText->SetText(texts.GetLocalizedString(visual.Name));
    descriptionText->SetText(texts.GetLocalizedString(visual.Description));
    const Battle::FractionVisualEntry& fraction = registries.FractionVisuals->Get(visual.FractionId);
    const Battle::RoleVisualEntry& role = registries.RoleVisuals->Get(visual.DefaultMulticlassRole);
    roleText->SetText(texts.GetLocalizedString(role.NameKeyId));
    fractionText->SetText(texts.GetLocalizedString(fraction.NameKeyId));
    fractionText->SetColor(fraction.Color);
    roleIcon->SetReference(role.MiniIconReference);
    roleIcon->SetColor(fraction.Color);
    // The first id alone chooses between the default emblem and the pair of icons. For ids 3 and 0
    // the pair's root shows with the plus and one icon; for 3 and 5 the plus gives way to the
    // second icon.
    const bool hasFirst = currentState.FirstClassId != Core::ClassId();
    defaultIconRoot->SetActive(!hasFirst);
    createIconRoot->SetActive(hasFirst);
    multiclassIcon->SetReference(visual.Icon);
    // Stops before the visual lookup below, which uses Get and expects a real class id.
    if (!hasFirst) {
        return;
    }
    const bool hasSecond = currentState.SecondClassId != Core::ClassId();
    plusRoot->SetActive(!hasSecond);
    firstIconRoot->SetActive(true);
    firstIcon->SetReference(registries.ClassVisuals->Get(currentState.FirstClassId).IconReference);
    secondIconRoot->SetActive(hasSecond);
    if (hasSecond) {
        secondIcon->SetReference(registries.ClassVisuals->Get(currentState.SecondClassId).IconReference);
    }
}

} // namespace Orvane::Client::Multiclass
