/*
 * Describes a row of skill previews: a container that fills them from a list of ids, the preview
 * itself, and decorations that add a name or a description. One state struct serves both the
 * preview and its decorations, so a new decoration only has to derive from their common base and
 * be put in a preview's list. The registries and the localization come in through the container's
 * state.
 */
#pragma once

#include <vector>

#include "client/skills/skill_view.h"
#include "configuration/localization/localization_provider.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/equatable_list.h"

namespace Orvane::Client::Skills {

// Declared ahead because the state's OnClick takes the component, which is itself built on that
// state.
class SkillPreviewUIComponent;

struct SkillPreviewCurrentState {
    Core::SkillId SkillId;
    Core::FractionId FractionId;
    int Level = 0;
    bool IsDisabled = false;
    // Receives the preview itself, so the receiver can read its SkillId and place things by its
    // RootRect.
    Callback<void(SkillPreviewUIComponent&)> OnClick;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
    Ref<Battle::SkillVisualRegistry> SkillVisualRegistry;
    Ref<Battle::FractionVisualRegistry> FractionVisualRegistry;
};

// Something shown beside a skill's icon in a preview; it gets the preview's whole state.
class SkillPreviewDecorationUIComponent : public UI::UIComponent<SkillPreviewCurrentState> {};

class SkillPreviewNameDecorationUIComponent final : public SkillPreviewDecorationUIComponent {
    void OnRender() override;

    Handle<Canvas::Text> nameText;

    ORVANE_FIELDS(nameText)
};

class SkillPreviewDescriptionDecoration final : public SkillPreviewDecorationUIComponent {
    void OnRender() override;

    Handle<Canvas::Text> descriptionText;

    ORVANE_FIELDS(descriptionText)
};

// One skill of a class, greyed while the player cannot use it; a tap asks for its tooltip beside it.
class SkillPreviewUIComponent final : public UI::UIComponent<SkillPreviewCurrentState> {
public:
    Core::SkillId SkillId() const { return currentState.SkillId; }
    const Handle<Canvas::RectTransform>& RootRect() const { return rootRect; }

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<Canvas::RectTransform> rootRect;
    Handle<SkillUIComponent> skillView;
    // May be absent, and a disabled preview is then not dimmed.
    Handle<Canvas::CanvasGroup> canvasGroup;
    // May be absent, and the preview then answers no taps.
    Handle<Canvas::Button> button;
    std::vector<Handle<SkillPreviewDecorationUIComponent>> decorations;

    ORVANE_FIELDS(rootRect, skillView, canvasGroup, button, decorations)
};

struct SkillPreviewsContainerCurrentState {
    UI::EquatableList<Core::SkillId> SkillIds;
    // An absent list and an empty one both leave the whole row enabled.
    std::optional<UI::EquatableList<Core::SkillId>> DisabledSkillIds;
    Core::FractionId FractionId;
    Callback<void(SkillPreviewUIComponent&)> OnSkillClick;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
    Ref<Battle::SkillVisualRegistry> SkillVisualRegistry;
    Ref<Battle::FractionVisualRegistry> FractionVisualRegistry;
};

// The row of a class's skills.
class SkillPreviewsContainerUIComponent final
    : public UI::ContainerUIComponent<SkillPreviewsContainerCurrentState, UI::None, SkillPreviewUIComponent> {
    void OnStateChanges() override;
    // The previews are bound to this method and not to OnSkillClick itself, so a tap uses the
    // callback that the container's state holds at that moment.
    void OnPreviewClick(SkillPreviewUIComponent& preview) { currentState.OnSkillClick(preview); }
};

} // namespace Orvane::Client::Skills
