/*
 * Passes an entry's state down to its text and decorations and its button's clicks up to the
 * owner; a decoration then draws itself from that same state.
 */
#include "ui/drop_down/drop_down_element.h"

#include "platform/base/text/unicode.h"
#include "platform/base/types/type_of.h"

namespace Orvane::UI {

void DropDownElementUIComponent::OnCreate() {
    // Reads OnClick at the time of the click, so this one subscription also serves later states.
    button->OnClick.Subscribe(this, [this] { currentState.OnClick(); });
}

void DropDownElementUIComponent::OnRender() {
    valueText->SetText(currentState.DropDownElement.Value);
    for (const auto& decoration : decorationComponents) {
        UpdateComponent(decoration, currentState);
    }
}

void DropDownElementIconDecorationUIComponent::OnRender() {
    const AssetReference& reference = currentState.DropDownElement.Icon;
    icon->Owner().SetActive(reference.IsSet());
    icon->SetReference(reference);
}

void DropDownElementIconOrLatterDecorationUIComponent::OnRender() {
    DropDownElementIconDecorationUIComponent::OnRender();
    const DropDownElement& element = currentState.DropDownElement;
    background->SetColor(element.IconColor);
    // The letter shows exactly when the icon, handled by the base call above, does not.
    letterText->Owner().SetActive(!element.Icon.IsSet());
    // Cuts by code point, not by byte: "Émile" gives a whole "É", and an empty Value gives an
    // empty letter.
    letterText->SetLiteral(ToUtf8(ToUtf32(element.Value).substr(0, 1)));
}

} // namespace Orvane::UI

ORVANE_DESCRIBE_HERE(Orvane::UI::DropDownElementUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::UI::DropDownElementIconDecorationUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::UI::DropDownElementIconOrLatterDecorationUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::UI::DropDownElementLastElementDecorationUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::UI::DropDownElementSelectionDecorationUIComponent)
