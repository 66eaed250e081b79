#pragma once

#include <string>

#include "core/declarations.h"
#include "core/ids/ids.h"
#include "ui/notifications/info_tooltip_state.h"

namespace Orvane {
inline namespace Tessark {
class ObjectComponent;
}
namespace Canvas {
class RectTransform;
}
namespace Configuration {
class ILocalizationProvider;
}
} // namespace Orvane

namespace Orvane::Client::Tooltips::InfoTooltipNotificationUtils {

using UI::InfoTooltipNotificationUtils::GetTooltipData;

// How far below a widget its short message stands, beyond the widget's lower edge.
inline constexpr int NotImplementedFeatureOffset = 18;

// Clears the inventory's selection, then closes the tooltip. Every close of the tooltip frame goes through here.
void CloseInfoTooltip(IStore& store);

// A short message below the widget instead of a tooltip, over the owner's screen when it belongs to one.
void ShowTooltip(IStore& store, const ObjectComponent& owner, const Canvas::RectTransform& rect,
                 Core::UILocalizationId messageId, const Configuration::ILocalizationProvider& localization);

// A message that shows over any screen for a few seconds.
void ShowHint(IStore& store, Core::UILocalizationId messageId,
              const Configuration::ILocalizationProvider& localization);
void ShowHint(IStore& store, std::string text);

} // namespace Orvane::Client::Tooltips::InfoTooltipNotificationUtils
