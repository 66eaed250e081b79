#pragma once

#include "platform/canvas/selectable.h"
#include "platform/input/input_action.h"
#include "platform/scene/scene_event.h"

namespace Orvane::Canvas {

class Button : public Selectable, public IClickHandler {
public:
    Button();

    // Raises OnClick, unless the button is switched off or not interactable.
    void Click();
    void OnPointerClick(PointerEvent& event) override;

    SceneEvent<> OnClick;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    // What a key of the shortcut does once it may: a click.
    virtual void OnShortcutPressed() { Click(); }

private:
    void OnShortcut();

    // Keys that click it, as long as a pointer could: not while it is hidden or something covers it.
    Input::InputAction shortcut;

    ORVANE_FIELDS(OnClick, shortcut)
    ORVANE_METHODS(Click)
};

// A switch that a click turns over.
class Toggle : public Selectable, public IClickHandler {
public:
    bool IsOn() const { return isOn; }
    void SetOn(bool value);
    void SetOnSilently(bool value);

    void OnPointerClick(PointerEvent& event) override;

    SceneEvent<bool> OnChanged;

protected:
    void OnEnabled() override;

private:
    bool isOn = false;
    // Objects that are active only while it is on, and only while it is off.
    Handle<SceneObject> onMark;
    Handle<SceneObject> offMark;

    ORVANE_FIELDS(isOn, onMark, offMark, OnChanged)
    ORVANE_METHODS(SetOn)
};

} // namespace Orvane::Canvas
