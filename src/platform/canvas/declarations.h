#pragma once

// The canvas classes that headers elsewhere hold by handle, reference or pointer, declared once for all of them (in the
// manner of <iosfwd>). A header that needs one of them only by name includes this instead of declaring it again.

namespace Orvane::Canvas {
class Button;
class CanvasGroup;
class Font;
class Graphic;
class GraphicEffect;
class Image;
class RectTransform;
class ScrollView;
class Slider;
class Text;
class Toggle;
class UICanvas;
} // namespace Orvane::Canvas
