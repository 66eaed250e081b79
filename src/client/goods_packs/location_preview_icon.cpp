/*
 * Draws a location's picture with its node icon, tier and border colours from the current state
 * alone. The first render takes a material of the illustration's own and keeps it; later renders
 * only set that material's colour and icon type. The property ids are function statics, made at
 * first use, so they do not depend on the order in which source files are initialised.
 */
#include "client/goods_packs/location_preview_icon.h"

#include "core/numbers/numbers_utils.h"
#include "platform/render/material.h"

namespace Orvane::Client::GoodsPacks {

const Render::PropertyId& NodeIconMaterial::IconTypeId() {
    static const Render::PropertyId id("_IconType");
    return id;
}

const Render::PropertyId& NodeIconMaterial::IsOnlyBorderId() {
    static const Render::PropertyId id("_IsOnlyBorder");
    return id;
}

namespace {

// Kept to this file, unlike the two ids above, which the header offers to others.
const Render::PropertyId& GradientColorId() {
    static const Render::PropertyId id("_GradientColor");
    return id;
}

bool ShowsTier(Rules::NodePreviewType type) {
    return type == Rules::NodePreviewType::Default || type == Rules::NodePreviewType::Farm;
}

} // namespace

void LocationPreviewIconUIComponent::OnRender() {
    illustration->SetReference(currentState.Illustration);
    nodeIconRoot->SetActive(currentState.IsPreviewNodeIcon);
    nodeIcon->SetReference(currentState.Icon);
    tierText->SetText(Core::NumbersUtils::ToRoman(currentState.Tier));
    // Both conditions must hold: a Farm node with IsPreviewTier set shows its tier, while a kind
    // other than Default and Farm hides it whatever the flag says.
    tierRoot->SetActive(currentState.IsPreviewTier && ShowsTier(currentState.Type));
    // Done once, as the handle is empty only before the first render; the border-only switch is
    // therefore set here and not again.
    if (!materialInstance) {
        Render::Material& copy = illustration->OwnMaterial();
        copy.SetFloat(NodeIconMaterial::IsOnlyBorderId(), 0);
        materialInstance = &copy;
    }
    const Color border = currentState.IsQuestTarget ? questTargetBorderColor : defaultBorderColor;
    tierBackground->SetColor(currentState.TierColor);
    tierBorder->SetColor(border);
    illustration->SetColor(border);
    materialInstance->SetColor(GradientColorId(), currentState.BackgroundColor);
    // The enum's number goes to the material as it is, so renumbering NodePreviewType changes
    // which icon is drawn.
    materialInstance->SetInt(NodeIconMaterial::IconTypeId(), static_cast<int>(currentState.Type));
}

} // namespace Orvane::Client::GoodsPacks
