/*
 * Declares the view of a multiclass being put together and the state its owner must give it. The
 * owner supplies two class ids, callbacks and the registries; the component passes skills and
 * talents on to child previews and reports clicks back through the callbacks. It holds no choice
 * of its own, so whoever owns the ids decides what is shown.
 */
#pragma once

#include <vector>

#include "client/multiclass/multiclass_screen_registries.h"
#include "core/ids/ids.h"
#include "platform/base/callback.h"
#include "platform/canvas/declarations.h"
#include "rules/client_core/multiclass_registries.h"
#include "ui/core/ui_component.h"
#include "ui/declarations.h"

namespace Orvane::Client::Skills {
class SkillPreviewUIComponent;
class SkillPreviewsContainerUIComponent;
} // namespace Orvane::Client::Skills

namespace Orvane::Client::ClassProgress {
class ClassTalentsContainerUIComponent;
}

namespace Orvane::Client::Multiclass {

using MulticlassSkillClick = Callback<void(Core::ClassId, Skills::SkillPreviewUIComponent&)>;
using MulticlassTalentClick = Callback<void(Canvas::RectTransform&, Core::ClassTalentId)>;

// The create screen fills this with designated initializers, which must follow the order of
// declaration, so moving a field here means changing that call as well.
struct MulticlassCombinationDetailsCurrentState {
    bool IsAnimated = false;
    Core::ClassId FirstClassId;  // 0 for none
    Core::ClassId SecondClassId; // 0 for none
    // Gets the class whose row was clicked, because the preview itself does not carry it.
    MulticlassSkillClick OnSkillClick;
    MulticlassTalentClick OnTalentClick;
    // Null until the owner's first update; OnStateChanges does nothing before then.
    Ref<MulticlassScreenRegistries> Registries;
};

struct MulticlassCombinationDetailsInternalState {
    // Null also tells OnRender that no usable state has arrived yet.
    const Rules::MulticlassVisualEntry* MulticlassVisualEntry = nullptr; // the registry's one
};

// A multiclass while it is being put together: its emblem and what multiclasses are, the icons of the two classes
// chosen with a plus while the second is missing, each one's skills, and the talents that the multiclass would have.
class MulticlassCombinationDetailsUIComponent final
    : public UI::UIComponent<MulticlassCombinationDetailsCurrentState, MulticlassCombinationDetailsInternalState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    void FillSkills(const Handle<Skills::SkillPreviewsContainerUIComponent>& previews, Core::ClassId classId);
    // Adds to the list and does not clear it, so the order of the calls is the order on screen.
    void AppendTalents(std::vector<Core::ClassTalentId>& talents, Core::ClassId classId) const;

    Handle<SceneObject> defaultIconRoot;
    Handle<UI::ContentImage> multiclassIcon;
    Handle<SceneObject> createIconRoot;
    Handle<SceneObject> plusRoot;
    Handle<SceneObject> firstIconRoot;
    Handle<Canvas::Text> nameText;
    Handle<Canvas::Text> descriptionText;
    Handle<Canvas::Text> fractionText;
    Handle<Canvas::Text> roleText;
    Handle<UI::ContentImage> roleIcon;
    Handle<UI::ContentImage> firstIcon;
    Handle<SceneObject> secondIconRoot;
    Handle<UI::ContentImage> secondIcon;
    Handle<Skills::SkillPreviewsContainerUIComponent> firstSkillsPreviews;
    Handle<Skills::SkillPreviewsContainerUIComponent> secondSkillsPreviews;
    Handle<ClassProgress::ClassTalentsContainerUIComponent> talentsPreview;

    // Filled in OnCreate and left out of the field list below, as it is a constant of the code and
    // not a bound reference.
    std::vector<Core::ClassTalentId> defaultTalents;

    ORVANE_FIELDS(defaultIconRoot, multiclassIcon, createIconRoot, plusRoot, firstIconRoot, nameText, descriptionText,
                  fractionText, roleText, roleIcon, firstIcon, secondIconRoot, secondIcon, firstSkillsPreviews,
                  secondSkillsPreviews, talentsPreview)
};

} // namespace Orvane::Client::Multiclass
