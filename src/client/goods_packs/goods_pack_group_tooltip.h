/*
 * Declares the tooltip that lists what a whole goods pack holds, in three layers. The root
 * component takes snapshots of the tooltip, class, diary, map and player states, and keeps the
 * tooltip's data and an active flag as its own state. Below it a container takes a pack id, the
 * wanted kinds of element, the snapshots and the shared context, and is a container of row
 * components. A row has the same state type as a single pack element, so it can be described by
 * that state alone.
 */
#pragma once

#include <vector>

#include "client/goods_packs/goods_pack_element.h"
#include "client/tooltips/tooltip_data.h"
#include "platform/base/types/described_once.h"
#include "state/classes/player_class_state.h"
#include "state/diaries/diaries_state.h"
#include "state/global_map/global_map_state.h"
#include "state/player/player_state.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/root_ui_component.h"
#include "ui/notifications/info_tooltip_state.h"

namespace Orvane::Client::GoodsPacks {

// One thing of the pack: its picture, its name and what it is.
class GoodsPackGroupInfoElementUIComponent final : public UI::UIComponent<GoodsPackElementCurrentState> {
    void OnStateChanges() override;
    void OnRender() override;
    std::string Localized(Core::UILocalizationId id) const;
    // The set's name when the recipe is drawn as one, else its first result's.
    std::string RecipeName() const;

    // The row holds a whole pack element component for the picture and adds only the two texts
    // itself.
    Handle<GoodsPackElementUIComponent> goodsPack;
    Handle<Canvas::Text> nameText;
    Handle<Canvas::Text> descriptionText;
    Core::UILocalizationId recipeNameMask;
    Core::UILocalizationId recipeDescriptionMask;
    Core::UILocalizationId experienceName;
    Core::UILocalizationId experienceDescription;
    Core::UILocalizationId battlePassExperienceName;
    Core::UILocalizationId battlePassExperienceDescription;
    Core::UILocalizationId globalMapUpgradeTierDescription;

    // All ten fields of the row are named here; a field added above needs its name in this list
    // too.
    ORVANE_FIELDS(goodsPack, nameText, descriptionText, recipeNameMask, recipeDescriptionMask, experienceName,
                  experienceDescription, battlePassExperienceName, battlePassExperienceDescription,
                  globalMapUpgradeTierDescription)
};

// What the container needs to work out its rows; the value-initialised kinds start from zero, not
// from an undefined value.
struct GoodsPackGroupInfoElementsCurrentState {
    Core::GoodsPackConfigId Id;
    Rules::GoodsPackElementType ElementTypes{};
    GoodsPackSnapshots Snapshots;
    Ref<GoodsPackContext> Context;
};

// A row for each element of the pack of the given kinds, in the default order of the kinds.
class GoodsPackGroupInfoElementsContainerUIComponent final
    : public UI::ContainerUIComponent<GoodsPackGroupInfoElementsCurrentState, UI::None,
                                      GoodsPackGroupInfoElementUIComponent> {
    void OnStateChanges() override;

    // Held by value, so the list of elements belongs to the container.
    std::vector<Rules::GoodsPackElement> elements;
};

// The members bear the names of their own types, so the types are written with a namespace; the
// bare name would change its meaning inside the struct.
struct GoodsPackGroupInfoTooltipCurrentState {
    Snapshot<UI::InfoTooltipState> InfoTooltipState;
    Snapshot<State::PlayerClassState> PlayerClassState;
    Snapshot<State::DiariesState> DiariesState;
    Snapshot<State::GlobalMapState> GlobalMapState;
    Snapshot<State::PlayerState> PlayerState;
};

// Starts without data and inactive.
struct GoodsPackGroupInfoTooltipInternalState {
    Ref<Tooltips::GoodsPackGroupTooltipData> TooltipData;
    bool IsActive = false;
};

// The kind of the info tooltip that lists what a whole goods pack holds.
class GoodsPackGroupInfoTooltipNotificationRootUIComponent final
    : public UI::RootUIComponent<GoodsPackGroupInfoTooltipCurrentState, GoodsPackGroupInfoTooltipInternalState> {
    void OnStateChanges() override;
    void OnRender() override;

    Need<GoodsPackContext> context;
    Handle<SceneObject> root;
    Handle<GoodsPackGroupInfoElementsContainerUIComponent> container;

    ORVANE_FIELDS(context, root, container)
};

} // namespace Orvane::Client::GoodsPacks

ORVANE_DESCRIBED_ONCE(Orvane::Client::GoodsPacks::GoodsPackGroupInfoElementUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::GoodsPacks::GoodsPackGroupInfoElementsContainerUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::GoodsPacks::GoodsPackGroupInfoTooltipNotificationRootUIComponent)
