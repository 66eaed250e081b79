/*
 * Declares the values and texts that describe a location modifier, and the UI components that show
 * them. State flows down from LocationModifiersUIComponent through the container to the single
 * views, each level with its own state struct, and clicks flow up through LocationModifierClick
 * callbacks. The tooltip root stands apart: it is driven by the info tooltip state and by
 * registries it requests itself, and it shares with the icons just the modifier id inside
 * LocationModifierTooltipData.
 */
#pragma once

#include <string>
#include <vector>

#include "battle/render/hud/lookup/location/location_states.h"
#include "battle/render/units/config/visual_registries.h"
#include "configuration/localization/localization_provider.h"
#include "model/locations/current_location_data.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "rules/locations/location_modifier_registries.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/root_ui_component.h"
#include "ui/core/shared_list.h"
#include "ui/images/content_image.h"
#include "ui/notifications/info_tooltip_state.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::LocationState {

// Chooses which icon and colour of the visual entry a view shows. A further value has to be added
// to the macro below too, and needs its own case in the view's OnRender.
enum class LocationModifierPreviewSource { Hud, Preview };
ORVANE_ENUM(LocationModifierPreviewSource, Hud, Preview)

// What the info tooltip of a location modifier is asked to show.
struct LocationModifierTooltipData final : UI::ITooltipData {
    explicit LocationModifierTooltipData(Core::LocationModifierId id) : LocationModifierId(id) {}

    // The id alone is carried; texts and values are worked out when the tooltip is rendered, with
    // the rank known at that time.
    Core::LocationModifierId LocationModifierId;
};

struct LocationModifierValues {
    float CurrentValue = 0;
    float MinValue = 0;
    float MaxValue = 0;

    bool operator==(const LocationModifierValues&) const = default;
};

// A finished description for display. The texts are already localized and filled with numbers, so
// they must be built again when the rank or the language changes.
struct LocationModifierInfo {
    Core::LocationModifierId LocationModifierId;
    Rules::LocationModifierType Type{};
    AssetReference Icon;
    Color IconColor;
    LocationModifierValues Values;
    std::string LabelText;
    // Holds the value at the requested rank, while RangeDescriptionText holds the minimum and the
    // maximum over the ranks.
    std::string DescriptionText;
    std::string RangeDescriptionText;
};

// What a modifier does at a rank, as numbers and as texts.
namespace LocationModifierUtils {

// The ranks over which the least and the most of a modifier are taken.
inline constexpr int MaxLocationRank = 10;

// Zero for a type without a rule of values, and for an entry without parameters.
LocationModifierValues GetValues(const Rules::LocationModifierEntry& entry, std::uint16_t locationRank);

// The id must be known to both registries, since the rules entry gives the numbers and the visual
// entry gives the icon and the texts.
LocationModifierInfo GetLocationModifierInfo(Core::LocationModifierId id, std::uint16_t rank,
                                             const Rules::LocationModifierRegistry& modifiers,
                                             const Battle::LocationModifierVisualRegistry& visuals,
                                             const Configuration::ILocalizationProvider& localization);
std::vector<LocationModifierInfo> GetLocationModifiersInfo(const std::vector<Core::LocationModifierId>& ids,
                                                           std::uint16_t rank,
                                                           const Rules::LocationModifierRegistry& modifiers,
                                                           const Battle::LocationModifierVisualRegistry& visuals,
                                                           const Configuration::ILocalizationProvider& localization);

} // namespace LocationModifierUtils

using LocationModifierClick =
    Callback<void(const Ref<LocationModifierTooltipData>&, const Handle<Canvas::RectTransform>&)>;

// Filled by the container for each view. The registry may still be empty, in which case the view
// leaves its icon unchanged.
struct LocationModifierViewCurrentState {
    Core::LocationModifierId ModifierId;
    LocationModifierPreviewSource LocationModifierPreviewSource = LocationModifierPreviewSource::Hud;
    LocationModifierClick OnClick;
    Ref<Battle::LocationModifierVisualRegistry> LocationModifierVisualRegistry;
};

// The icon of one modifier; a tap asks for its tooltip.
class LocationModifierViewUIComponent final : public UI::UIComponent<LocationModifierViewCurrentState> {
public:
    // Subscribed to the button in OnCreate. It makes new tooltip data for each click and sends
    // rootRect along with it.
    void OnClick();

private:
    void OnCreate() override;
    void OnRender() override;

    Handle<Canvas::RectTransform> rootRect;
    Handle<UI::ContentImage> icon;
    // May be left unset for an icon that does not react to clicks.
    Handle<Canvas::Button> button;

    ORVANE_FIELDS(rootRect, icon, button)
};

struct LocationModifierContainerCurrentState {
    UI::SharedList<Core::LocationModifierId> Modifiers; // none keeps no icons
    LocationModifierClick OnModifierClick;
    Ref<Battle::LocationModifierVisualRegistry> LocationModifierVisualRegistry;
};

// Keeps one view per modifier, matched by position in the list. Its click handler passes the call
// on unchanged.
class LocationModifierContainerUIComponent final
    : public UI::ContainerUIComponent<LocationModifierContainerCurrentState, UI::None,
                                      LocationModifierViewUIComponent> {
    void OnStateChanges() override;
    void HandleModifierClick(const Ref<LocationModifierTooltipData>& data, const Handle<Canvas::RectTransform>& rect);

    // Belongs to the component and not to its state, so one container uses one source for all its
    // views, whatever list it is given.
    LocationModifierPreviewSource locationModifierPreviewSource = LocationModifierPreviewSource::Hud;

    ORVANE_FIELDS(locationModifierPreviewSource)
};

struct LocationModifiersCurrentState {
    LocationModifierClick OnModifierClick;
    // The source of the active ids; they are read from it on each state change and copied into the
    // list for the container.
    Snapshot<Battle::LocationModifierEffectsState> LocationModifierEffects;
    Ref<Battle::LocationModifierVisualRegistry> LocationModifierVisualRegistry;
};

// Keeps whether there was a modifier at the last state change, so that an edit is made only when
// this differs.
struct LocationModifiersInternalState {
    bool IsActive = false;
};

// The icons of the modifiers that are active in the location, on the battle HUD.
class LocationModifiersUIComponent final
    : public UI::UIComponent<LocationModifiersCurrentState, LocationModifiersInternalState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    void HandleModifierClick(const Ref<LocationModifierTooltipData>& data, const Handle<Canvas::RectTransform>& rect);

    Handle<UI::ViewToggler> viewToggler;
    Handle<LocationModifierContainerUIComponent> modifierContainer;

    ORVANE_FIELDS(viewToggler, modifierContainer)
};

struct LocationModifierInfoTooltipCurrentState {
    Snapshot<UI::InfoTooltipState> InfoTooltip;
};

// IsActive is true exactly when TooltipData is set, as both are written together in
// OnStateChanges.
struct LocationModifierInfoTooltipInternalState {
    bool IsActive = false;
    Ref<LocationModifierTooltipData> TooltipData;
};

// The tooltip of a location modifier: its icon, its name and what it does at the location's rank.
class LocationModifierInfoTooltipNotificationRootUIComponent final
    : public UI::RootUIComponent<LocationModifierInfoTooltipCurrentState, LocationModifierInfoTooltipInternalState> {
    void OnStateChanges() override;
    void OnRender() override;

    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Battle::LocationModifierVisualRegistry> locationModifierVisualRegistry;
    Need<Rules::LocationModifierRegistry> locationModifierRegistry;
    // The one optional dependency: where it is absent, the tooltip falls back to rank 0. The three
    // above are used without a check.
    Optional<Model::ILocationDataProvider> locationDataProvider;
    Handle<SceneObject> root;
    Handle<UI::ContentImage> icon;
    Handle<Canvas::Text> titleText;
    Handle<Canvas::Text> descriptionText;

    ORVANE_FIELDS(localizationProvider, locationModifierVisualRegistry, locationModifierRegistry, locationDataProvider,
                  root, icon, titleText, descriptionText)
};

} // namespace Orvane::Client::LocationState
