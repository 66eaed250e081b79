/*
 * Registers the component types of the canvas, and its font type, with the module it is given,
 * then defines the standard canvas shaders.
 */
#include "platform/canvas/module.h"

#include "platform/base/types/registry.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/drawing/canvas_shader.h"
#include "platform/canvas/graphic_effect.h"
#include "platform/canvas/grid_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/input_field.h"
#include "platform/canvas/layout_element.h"
#include "platform/canvas/mask.h"
#include "platform/canvas/polygon_graphic.h"
#include "platform/canvas/scroll_view.h"
#include "platform/canvas/slider.h"
#include "platform/canvas/ui_canvas.h"

namespace Orvane::Canvas {

void RegisterCanvasTypes(Module& module) {
    module.Add<RectTransform, UICanvas, CanvasGroup, Mask, ImageMask>();
    module.Add<Image, RawImage, Text, WorldText, PolygonGraphic, HitArea, GraphicEffect, EffectTweener>();
    module.Add<Selectable, Button, Toggle, Slider, InputField, ScrollView>();
    // LayoutGroup is abstract and LineGroup has a protected constructor, so neither is listed; the
    // concrete groups built on them are.
    module.Add<HorizontalGroup, VerticalGroup, GridGroup, LayoutElement, SizeFitter>();
    module.Add<Font>();
    CanvasShader::DefineStandard();
}

} // namespace Orvane::Canvas
