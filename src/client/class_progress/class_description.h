/*
 * Declares the panel that presents one class, together with the data it is given and the data it
 * keeps. The owner supplies the class, its level and rank, the click callbacks and the registries;
 * the component derives the entries of that class and stores them as its internal state. Children
 * report clicks to the component, which hands them on to the owner.
 */
#pragma once

#include "battle/render/hud/config/hud_visual_registries.h"
#include "battle/render/hud/unit_ui/unit_class_widgets.h"
#include "battle/render/units/config/unit_visual_registries.h"
#include "battle/render/units/config/visual_registries.h"
#include "client/class_progress/class_talents.h"
#include "client/skills/skill_previews.h"
#include "configuration/localization/localization_provider.h"
#include "core/store/state.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "rules/classes/class_config_registry.h"
#include "rules/client_core/item_visual_registry.h"
#include "state/classes/player_class_state.h"
#include "ui/core/ui_component.h"
#include "ui/images/content_image.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::ClassProgress {

// ClassId selects everything that is looked up, while level and rank go only to the class icon.
struct ClassDescriptionCurrentState {
    Core::ClassId ClassId;
    int ClassLevel = 0;
    int ClassRank = 0;
    Callback<void(Canvas::RectTransform&, Core::ClassTalentId)> OnTalentClick;
    Callback<void(Skills::SkillPreviewUIComponent&)> OnSkillClick;
    // May be absent: it is used only to find the disabled skills, and without it none are passed
    // on.
    Snapshot<State::PlayerClassState> PlayerClassState;
    Ref<Rules::ClassConfigRegistry> ClassConfigRegistry;
    Ref<Battle::ClassVisualRegistry> ClassVisualRegistry;
    Ref<Battle::FractionVisualRegistry> FractionVisualRegistry;
    Ref<Battle::RoleVisualRegistry> RoleVisualRegistry;
    Ref<Battle::ClassTalentVisualRegistry> TalentVisualRegistry;
    Ref<Rules::ClassTalentConfigRegistry> ConfigRegistry;
    Ref<Rules::ItemCategoryVisualRegistry> CategoryVisualRegistry;
    Ref<Battle::SkillVisualRegistry> SkillVisualRegistry;
    Ref<Battle::LeaderboardVisualRegistry> LeaderboardVisualRegistry;
    Ref<Rules::RankVisualRegistry> RankVisualRegistry;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
};

// Entries found for ClassId, kept so that rendering needs no repeated lookups. The pointers do not
// own anything: they refer to entries inside the registries and are null until a first class has
// been looked up.
struct ClassDescriptionInternalState {
    Core::ClassId ClassId;
    const Rules::ClassEntry* ClassEntry = nullptr;
    const Battle::ClassVisualEntry* ClassVisualEntry = nullptr;
    const Battle::FractionVisualEntry* FractionVisualEntry = nullptr;
    const Battle::RoleVisualEntry* RoleVisualEntry = nullptr;
};

// A class as its screens present it: its emblem, name, what it is like, its fraction and role, its skills and talents,
// and the kind of weapon it fights with.
class ClassDescriptionUIComponent final
    : public UI::UIComponent<ClassDescriptionCurrentState, ClassDescriptionInternalState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    // Reads the owner's callback at the time of the click, so the owner can replace it without the
    // skill previews being wired again.
    void OnSkillClick(Skills::SkillPreviewUIComponent& preview) { currentState.OnSkillClick(preview); }
    void OnTalentClick(Canvas::RectTransform& rect, Core::ClassTalentId talent) {
        currentState.OnTalentClick(rect, talent);
    }

    // The handles other than nameText and descriptionText are checked for null before use, so a
    // layout may omit them.
    Handle<Battle::UnitClassUIComponent> classIcon;
    Handle<Canvas::Text> nameText;
    Handle<Canvas::Text> descriptionText;
    Handle<Canvas::Text> fractionText;
    Handle<Canvas::Text> roleText;
    Handle<UI::ContentImage> roleIcon;
    Handle<Skills::SkillPreviewsContainerUIComponent> skillPreviews;
    // Shows or hides the talents block as a whole; the container below it fills the items.
    Handle<UI::ViewToggler> talentsToggler;
    Handle<ClassTalentsContainerUIComponent> talents;
    Handle<Canvas::Text> itemCategoryText;
    Handle<UI::ContentImage> itemCategoryIcon;

    ORVANE_FIELDS(classIcon, nameText, descriptionText, fractionText, roleText, roleIcon, skillPreviews, talentsToggler,
                  talents, itemCategoryText, itemCategoryIcon)
};

} // namespace Orvane::Client::ClassProgress
