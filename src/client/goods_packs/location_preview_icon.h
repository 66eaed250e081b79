#pragma once

#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/render/properties.h"
#include "rules/client_core/location_visual_registries.h"
#include "ui/core/ui_component.h"
#include "ui/images/content_image.h"

namespace Orvane::Client::GoodsPacks {

// The properties of the node icon's material, which the location previews and the map's nodes both draw with: the
// kind of node it shows, and whether it draws its border alone.
namespace NodeIconMaterial {
const Render::PropertyId& IconTypeId();
const Render::PropertyId& IsOnlyBorderId();
} // namespace NodeIconMaterial

struct LocationPreviewIconCurrentState {
    Rules::NodePreviewType Type = Rules::NodePreviewType::Default;
    bool IsPreviewNodeIcon = false;
    bool IsPreviewTier = false;
    AssetReference Illustration;
    AssetReference Icon;
    int Tier = 0;
    Color BackgroundColor;
    Color TierColor;
    bool IsQuestTarget = false;
};

// The picture of a location with the icon of its node and its tier. Its material, a copy of its own, is told the
// kind of node and the background colour.
class LocationPreviewIconUIComponent final : public UI::UIComponent<LocationPreviewIconCurrentState> {
    void OnRender() override;

    Handle<SceneObject> nodeIconRoot;
    Handle<UI::ContentImage> nodeIcon;
    Handle<UI::ContentImage> illustration;
    Handle<SceneObject> tierRoot;
    Handle<Canvas::Image> tierBackground;
    Handle<Canvas::Image> tierBorder;
    Handle<Canvas::Text> tierText;
    Color defaultBorderColor = Colors::White;
    Color questTargetBorderColor{1, 0.88f, 0.54f};
    Handle<Render::Material> materialInstance;

    ORVANE_FIELDS(nodeIconRoot, nodeIcon, illustration, tierRoot, tierBackground, tierBorder, tierText,
                  defaultBorderColor, questTargetBorderColor)
};

} // namespace Orvane::Client::GoodsPacks
