#pragma once

#include "platform/base/math/rect.h"
#include "platform/base/math/vector.h"
#include "platform/canvas/declarations.h"
#include "platform/scene/routine.h"
#include "ui/notifications/info_tooltip_state.h"

namespace Orvane::Client::Inventory::TooltipPositionUtils {

// Where a view off screen waits for its layout before it is placed.
inline constexpr Vector2 ParkedPosition{-4000, -4000};
// Between the target and a view beside it.
inline constexpr float HorizontalGap = 6;
// Kept free between the view and the top and bottom edges of the root.
inline constexpr float VerticalMargin = 25;
// Kept free between the view and the left and right edges of the root.
inline constexpr float HorizontalMargin = 25;

// Places the view beside the target, on the owner: in its first frame the view is parked off screen while its layout
// settles, and in the next one it goes where the target's anchor says. An anchor that is not known throws there.
Routine SetTooltipPosition(Component& owner, Ref<UI::InfoTooltipTarget> target, Handle<Canvas::RectTransform> view,
                           Handle<Canvas::RectTransform> root);

// The anchored position of a view centred on its pivot, in the root's space: on the side of the target that faces the
// root's centre, level with the target's lower edge in the lower half and with its upper edge in the upper one, and
// kept the margins inside the root. A target wider than the room beside it, such as a row across a window, gets the
// view over its own far end rather than off the screen. The world position is the target's centre and the rect its
// extent in the world about it (`UI::InfoTooltipTarget::Beside`).
Vector2 CalculateAutoAnchoredPosition(const Canvas::RectTransform& view, const Canvas::RectTransform& root,
                                      const Vector3& worldPosition, const Orvane::Rect& targetRect);

} // namespace Orvane::Client::Inventory::TooltipPositionUtils
