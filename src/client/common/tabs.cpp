/*
 * Turns lists of fractions or item types into rows of tab buttons and draws each button. A
 * container's OnStateChanges asks for enough views, then writes one state per tab; the button
 * copies that state onto its scene objects. A press goes the other way: the button calls OnClick
 * from its state, and the container's lambda there calls OnTabClick with the tab's value. When
 * hasDefault is set, view 0 is the default tab and the list's entries start at view 1.
 */
#include "client/common/tabs.h"

#include "platform/scene/scene_object.h"

namespace Orvane::Client::Tabs {

void TabButtonUIComponent::OnCreate() {
    // Subscribed once: the lambda reads OnClick from the state at the time of the press, not from
    // the state at creation.
    button->OnClick.Subscribe(this, [this] { currentState.OnClick(); });
}

void TabButtonUIComponent::OnStateChanges() {
    // The notifier, the indicator, the shadow and the icon may be left unset on a button, so each
    // is tested; the button itself must be there.
    if (notifier) {
        UpdateComponent(notifier)->IsActive = currentState.HasNotifier;
    }
}

void TabButtonUIComponent::OnRender() {
    if (selectionIndicator) {
        selectionIndicator->SetActive(currentState.IsSelected);
    }
    if (shadow) {
        shadow->SetEnabled(!currentState.IsSelected);
    }
    button->SetInteractable(!currentState.IsSelected);
    // Without a custom icon the image keeps the reference it already has.
    if (currentState.IsCustomIcon && icon) {
        icon->SetReference(currentState.CustomIcon);
    }
}

void TabRectUIComponent::OnCreate() {
    button->OnClick.Subscribe(this, [this] { currentState.OnClick(rectTransform); });
}

void FractionTabsContainerUIComponent::OnStateChanges() {
    // Without a list no view is touched, the default tab's included.
    if (!currentState.FractionIds) {
        return;
    }
    const int count = currentState.FractionIds.Count();
    const int offset = hasDefault ? 1 : 0;
    // With a default tab and three fractions this asks for four views, and fractions 0 to 2 go to
    // views 1 to 3.
    GetOrCreateItemViews(count + offset);
    for (int index = 0; index < count; ++index) {
        // Copied into the lambda below by value, as the press comes after the loop has ended.
        const Core::FractionId fraction = currentState.FractionIds[index];
        bool hasNotifier = false;
        // The mark needs the map, the provider and an entry for this fraction; a fraction missing
        // from the map simply gets no mark.
        if (currentState.FractionToSuitableIds && currentState.NotifiersProvider) {
            const auto suitable = currentState.FractionToSuitableIds->find(fraction);
            hasNotifier =
                suitable != currentState.FractionToSuitableIds->end() &&
                currentState.NotifiersProvider->IsAnyNotifierActive(currentState.CurrentSection, suitable->second);
        }
        // The press reads the callback then, so a new one needs no rebuild.
        UpdateComponent(views[index + offset],
                        {.IsSelected = fraction == currentState.SelectedFractionId,
                         .IsCustomIcon = true,
                         .HasNotifier = hasNotifier,
                         .CustomIcon = currentState.FractionVisualRegistry->Get(fraction).IconReference,
                         .OnClick = {this, [this, fraction] { currentState.OnTabClick(fraction); }}});
    }
    if (hasDefault) {
        const auto edit = UpdateComponent(views[0]);
        // A selected id of 0 stands for no fraction.
        edit->IsSelected = currentState.SelectedFractionId.Value == 0;
        edit->IsCustomIcon = true;
        edit->CustomIcon = defaultIcon;
        edit->OnClick = {this, [this] { currentState.OnTabClick(Core::FractionId{}); }};
    }
}

const AssetReference& ItemTypeTabsContainerUIComponent::IconOf(Configuration::ItemType type) const {
    using enum Configuration::ItemType;
    switch (type) {
    case Resource:
        return resourceIcon;
    case Weapon:
        return weaponIcon;
    case Armor:
        return armorIcon;
    case Backpack:
        return backpackIcon;
    case Belt:
        return beltIcon;
    // Types without a case of their own share the default tab's icon.
    default:
        return defaultIcon;
    }
}

void ItemTypeTabsContainerUIComponent::OnStateChanges() {
    const int count = currentState.ItemTypes.Count();
    const int offset = hasDefault ? 1 : 0;
    GetOrCreateItemViews(count + offset);
    if (hasDefault) {
        // A newly made state selects this tab, as SelectedItemType{} and ItemType() are both the
        // enum's zero value.
        UpdateComponent(views[0], {.IsSelected = currentState.SelectedItemType == Configuration::ItemType(),
                                   .IsCustomIcon = true,
                                   .CustomIcon = defaultIcon,
                                   .OnClick = {this, [this] { currentState.OnTabClick(Configuration::ItemType()); }}});
    }
    for (int index = 0; index < count; ++index) {
        const Configuration::ItemType type = currentState.ItemTypes[index];
        // HasNotifier is not named, so it is false in the state given to these tabs.
        UpdateComponent(views[index + offset], {.IsSelected = type == currentState.SelectedItemType,
                                                .IsCustomIcon = true,
                                                .CustomIcon = IconOf(type),
                                                .OnClick = {this, [this, type] { currentState.OnTabClick(type); }}});
    }
}

} // namespace Orvane::Client::Tabs
