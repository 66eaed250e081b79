#pragma once

#include <cstdint>

#include "platform/canvas/rect_transform.h"

namespace Orvane::Canvas {

// What something asks of a layout along one axis. A negative value is no wish.
struct SizeWish {
    float Min = -1;
    float Preferred = -1;
    // Its share of the room that is left over.
    float Flexible = -1;
};

// A component that lives on a rectangle. A subclass that overrides a hook calls that of its base.
class Element : public Component {
public:
    RectTransform& GetRect() const { return static_cast<RectTransform&>(GetTransform()); }

    // Asked while it is switched on: for the width first, and for the height once the width is set.
    virtual SizeWish Measure(LayoutAxis /*axis*/) { return {}; }
    // Among the elements of an object, the wish with the highest priority holds, and the largest among equals.
    virtual int LayoutPriority() const { return 0; }

    // Whether a pointer at this local point hits its object.
    virtual bool CatchesPointer(const Vector2& /*point*/) const { return false; }

    void OnFieldsWritten() override { MarkLayoutDirty(); }

protected:
    void MarkLayoutDirty() const;

    void OnEnabled() override { MarkLayoutDirty(); }
    void OnDisabled() override { MarkLayoutDirty(); }
    // These two are called while it is switched on.
    virtual void OnResized() {}
    // A canvas group at or above it has changed whether it is interactable.
    virtual void OnGroupChanged() {}

    Type RequiredTransform() const override;

private:
    friend class CanvasGroup;
    friend class RectTransform;

    virtual void TakeRole(Roles& /*roles*/) {}
};

// Grows whenever a canvas group or a mask changes how what lies below it is drawn: it is switched, a group's alpha or a
// mask's fields change. What was found of them is good until then.
std::uint64_t DrawingRoleChanges();
void NoteDrawingRoleChange();

// The component if it is there and switched on; otherwise null.
template <class T>
T* SwitchedOn(const Handle<T>& component) {
    return component && component->IsSwitchedOn() ? component.Get() : nullptr;
}

// Visits the switched-on elements of a rectangle. The visitor may add components or destroy the object.
void ForEachElement(const RectTransform& rect, auto visit) {
    for (std::size_t index = 0; rect.IsAlive() && index < rect.GetRoles().Elements.size(); ++index) {
        if (Element* element = SwitchedOn(rect.GetRoles().Elements[index])) {
            visit(*element);
        }
    }
}

// Stores a value and tells whether it is a new one, for setters that have something to mark as dirty.
template <class T, class Value>
bool Change(T& field, Value&& value) {
    if (field == value) {
        return false;
    }
    field = std::forward<Value>(value);
    return true;
}

} // namespace Orvane::Canvas
