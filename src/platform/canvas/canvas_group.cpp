/*
 * Holds the alpha and switches of a group and passes changes on by two paths. Alpha is noted as a
 * change of drawing roles, while a change in locking is announced to the elements at and below the
 * owner.
 */
#include "platform/canvas/canvas_group.h"

#include "platform/base/log.h"

namespace Orvane::Canvas {

void CanvasGroup::SetAlpha(float value) {
    if (Change(alpha, Clamp01(value))) {
        NoteDrawingRoleChange();
    }
}

void CanvasGroup::OnFieldsWritten() {
    NoteDrawingRoleChange();
    AnnounceIfChanged();
}

void CanvasGroup::OnEnabled() {
    NoteDrawingRoleChange();
    AnnounceIfChanged();
}

void CanvasGroup::OnDisabled() {
    NoteDrawingRoleChange();
    AnnounceIfChanged();
}

void CanvasGroup::SetInteractable(bool value) {
    interactable = value;
    AnnounceIfChanged();
}

// Climbs from the object through its parents: alphas multiply, so 0.5 inside 0.5 gives 0.25, and
// one group that refuses decides for the whole chain. Null gives the defaults.
CanvasGroup::Total CanvasGroup::TotalAt(const SceneObject* object) {
    Total total;
    for (; object; object = object->Parent().Get()) {
        const RectTransform* rect = RectTransform::Of(*object);
        if (const CanvasGroup* group = rect ? SwitchedOn(rect->GetRoles().Group) : nullptr) {
            total.Alpha *= group->alpha;
            total.IsInteractable &= group->interactable;
            total.BlocksPointer &= group->blocksPointer;
        }
    }
    return total;
}

void CanvasGroup::AnnounceIfChanged() {
    // isLocking is what the elements were last told. Enabling a group that is interactable
    // therefore announces nothing, and one that locks announces once.
    if (Change(isLocking, IsSwitchedOn() && !interactable)) {
        Announce(Owner());
    }
}

void CanvasGroup::Announce(const SceneObject& object) {
    // An inactive object ends the descent, so nothing below it is told.
    if (!object.IsActiveInHierarchy()) {
        return;
    }
    if (const RectTransform* rect = RectTransform::Of(object)) {
        ForEachElement(*rect, [](Element& element) { Log::Guarded([&] { element.OnGroupChanged(); }); });
    }
    for (int index = 0; index < object.ChildCount(); ++index) {
        Announce(object.Child(index));
    }
}

} // namespace Orvane::Canvas
