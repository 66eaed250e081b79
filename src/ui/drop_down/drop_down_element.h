#pragma once

#include "platform/base/types/described_once.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "ui/core/ui_component.h"
#include "ui/images/content_image.h"

namespace Orvane::UI {

struct DropDownElement {
    std::string Value;
    AssetReference Icon;
    Color IconColor;

    bool operator==(const DropDownElement&) const = default;
};

struct DropDownElementCurrentState {
    bool IsLast = false;
    bool IsSelected = false;
    UI::DropDownElement DropDownElement;
    Action OnClick;
};

// Something that follows the state of an entry.
class DropDownElementDecorationUIComponent : public UIComponent<DropDownElementCurrentState> {};

// One entry of a drop-down.
class DropDownElementUIComponent final : public UIComponent<DropDownElementCurrentState> {
    void OnCreate() override;
    void OnRender() override;

    Handle<Canvas::Text> valueText;
    Handle<Canvas::Button> button;
    std::vector<Handle<DropDownElementDecorationUIComponent>> decorationComponents;

    ORVANE_FIELDS(valueText, button, decorationComponents)
};

// The icon of an entry that has one.
class DropDownElementIconDecorationUIComponent : public DropDownElementDecorationUIComponent {
protected:
    void OnRender() override;

private:
    Handle<ContentImage> icon;

    ORVANE_FIELDS(icon)
};

// A badge in the colour of the entry, with its icon or else its first letter.
class DropDownElementIconOrLatterDecorationUIComponent final : public DropDownElementIconDecorationUIComponent {
    void OnRender() override;

    Handle<Canvas::Image> background;
    Handle<Canvas::Text> letterText;

    ORVANE_FIELDS(background, letterText)
};

// A separator after every entry but the last.
class DropDownElementLastElementDecorationUIComponent final : public DropDownElementDecorationUIComponent {
    void OnRender() override { separator->SetActive(!currentState.IsLast); }

    Handle<SceneObject> separator;

    ORVANE_FIELDS(separator)
};

// Another colour for the selected entry.
class DropDownElementSelectionDecorationUIComponent final : public DropDownElementDecorationUIComponent {
    void OnRender() override { graphic->SetColor(currentState.IsSelected ? selectedColor : defaultColor); }

    Color selectedColor = Colors::White;
    Color defaultColor = Colors::White;
    Handle<Canvas::Graphic> graphic;

    ORVANE_FIELDS(selectedColor, defaultColor, graphic)
};

} // namespace Orvane::UI

ORVANE_DESCRIBED_ONCE(Orvane::UI::DropDownElementUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::UI::DropDownElementIconDecorationUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::UI::DropDownElementIconOrLatterDecorationUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::UI::DropDownElementLastElementDecorationUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::UI::DropDownElementSelectionDecorationUIComponent)
