#pragma once

// The widgets and screen types that headers elsewhere hold by handle, reference or pointer, declared once for all of
// them (in the manner of <iosfwd>). A header that needs one of them only by name includes this instead of declaring it
// again.

namespace Orvane::UI {
class BaseCooldownUIComponent;
class ContentImage;
struct DragAndDropState;
class DragCellUIComponent;
class DropCellUIComponent;
class IInfoTooltipTarget;
class ImageTextButton;
class PressedButton;
class ProgressUIComponent;
class RankPreviewContainerUIComponent;
class UIScreensLoaded;
class ViewToggler;
} // namespace Orvane::UI
