/*
 * Declares the talent preview, the row that holds previews, and the card that describes one
 * talent. The parent gives the row a list of ids and gets taps back through TalentClick, with the
 * rectangle of the tapped preview. Row and card do not know each other: the card is given its
 * talent id through its own state.
 */
#pragma once

#include "battle/render/hud/config/hud_visual_registries.h"
#include "client/item_widgets/item_category.h"
#include "configuration/localization/localization_provider.h"
#include "platform/canvas/button.h"
#include "platform/canvas/graphic_effect.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/scene/routine.h"
#include "rules/classes/class_config_registry.h"
#include "rules/classes/class_talent_config_registry.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/equatable_list.h"
#include "ui/images/content_image.h"

namespace Orvane::Client::ClassProgress {

using TalentClick = Callback<void(Canvas::RectTransform&, Core::ClassTalentId)>;

struct ClassTalentPreviewCurrentState {
    bool IsAnimated = false;
    // Id 0 stands for an unknown talent. An id without a visual entry is drawn as unknown too.
    Core::ClassTalentId TalentId;
    TalentClick OnClick;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
    Ref<Battle::ClassTalentVisualRegistry> VisualRegistry;
};

struct ClassTalentPreviewInternalState {
    Core::ClassTalentId TalentId; // the one shown last
    // Tells the first render from later ones. TalentId cannot do so, because it is 0 both before
    // anything was rendered and after an unknown talent was.
    bool IsInited = false;
};

// One talent's icon; an unknown talent shows a blank that dissolves into the icon when the talent becomes known.
class ClassTalentPreviewUIComponent final
    : public UI::UIComponent<ClassTalentPreviewCurrentState, ClassTalentPreviewInternalState> {
    void OnCreate() override;
    void OnRender() override;
    // Sets a finished look with both effects off; Reveal also ends with it.
    void ShowAtOnce(bool isKnown);
    Routine Reveal();

    Handle<SceneObject> unknownIconRoot;
    Handle<Canvas::GraphicEffect> unknownIconEffect;
    Handle<SceneObject> iconRoot;
    Handle<Canvas::GraphicEffect> iconEffect;
    // Measured in the units of Clock::DeltaTime. Zero or less makes the reveal last a single
    // frame.
    float revealDuration = 0.6f;
    Handle<UI::ContentImage> icon;
    // The name, description and button are optional and checked before use. The roots, effects and
    // icon above are used unchecked, so a layout has to provide them.
    Handle<Canvas::Text> nameText;
    Handle<Canvas::Text> descriptionText;
    Handle<Canvas::Button> button;

    // Kept as a member so that the next render can stop a reveal still in progress. It is runtime
    // state and therefore not among the ORVANE_FIELDS below.
    Routine reveal;

    ORVANE_FIELDS(unknownIconRoot, unknownIconEffect, iconRoot, iconEffect, revealDuration, icon, nameText,
                  descriptionText, button)
};

struct ClassTalentsContainerCurrentState {
    bool IsAnimated = false;
    // No list and an empty list both give a row without previews.
    std::optional<UI::EquatableList<Core::ClassTalentId>> Talents;
    TalentClick OnClick;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
    Ref<Battle::ClassTalentVisualRegistry> ClassTalentVisualRegistry;
};

// The row of a class's talents; a tap on one asks for its description beside it.
class ClassTalentsContainerUIComponent final
    : public UI::ContainerUIComponent<ClassTalentsContainerCurrentState, UI::None, ClassTalentPreviewUIComponent> {
    void OnStateChanges() override;
    // Previews are bound to this method and not to the parent's callback, so a tap uses the
    // callback held in the row's state at that moment.
    void OnTalentClick(Canvas::RectTransform& rect, Core::ClassTalentId talent) { currentState.OnClick(rect, talent); }
};

struct ClassTalentInfoCurrentState {
    // Used to find the class entry that shapes the required weapon. It may name no configured
    // class, and the talent's own weapon type then applies.
    Core::ClassId ClassId;
    Ref<Rules::ClassConfigRegistry> ClassConfigRegistry;
    Ref<Battle::ClassTalentVisualRegistry> TalentVisualRegistry;
    Ref<Rules::ClassTalentConfigRegistry> ConfigRegistry;
    Ref<Rules::ItemCategoryVisualRegistry> CategoryVisualRegistry;
    Core::ClassTalentId TalentId;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
};

struct ClassTalentInfoInternalState {
    // True exactly when Talent is not null; it says nothing about Visual, which is checked
    // separately.
    bool HasTalent = false;
    // Neither pointer is owned. Both are looked up anew on every state change, and the entries
    // must stay alive until the render that reads them.
    const Rules::ClassTalentEntry* Talent = nullptr;
    const Battle::ClassTalentVisualEntry* Visual = nullptr;
};

// What a talent does, and the kind of weapon it needs.
class ClassTalentInfoUIComponent final
    : public UI::UIComponent<ClassTalentInfoCurrentState, ClassTalentInfoInternalState> {
    void OnStateChanges() override;
    void OnRender() override;

    Handle<UI::ContentImage> icon;
    Handle<Canvas::Text> nameText;
    // When false, the name keeps the colour it already has in place of the talent's NameColor.
    bool colorableName = true;
    Handle<Canvas::Text> descriptionText;
    Handle<ItemWidgets::ItemCategoryUIComponent> itemCategory;

    ORVANE_FIELDS(icon, nameText, colorableName, descriptionText, itemCategory)
};

} // namespace Orvane::Client::ClassProgress
