/*
 * Reads the laid-out canvases the way a player would see them and reports what looks wrong as
 * plain sentences. Text is measured by its lines on the shown page, cut by masks and canvases and
 * set against the screen, and the searches, overlap checks and empty-band checks build on that.
 * Layout is flushed before measuring, because rectangles and lines are only current after it; the
 * helpers in the unnamed namespace leave that to their callers. The list of visible texts runs
 * from the back canvas to the front one, and the text searches rely on that order.
 */
#include <algorithm>
#include <ranges>

#include "platform/base/text/unicode.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/canvas_list.h"
#include "platform/canvas/image.h"
#include "platform/canvas/layout.h"
#include "platform/canvas/mask.h"
#include "platform/canvas/ui_canvas.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "support/canvas/player.h"

namespace Orvane::Testing::Player {
namespace {

using namespace Canvas;

// A line is higher than its letters, so this much of the font size may stick out or overlap unseen.
constexpr float Slack = 0.2f;

// Min and Max sort the two mapped corners again, so a transform that mirrors an axis still gives a
// rectangle with its low corner first.
Rect OnScreen(const RectTransform& space, const Rect& local) {
    const Vector2 first = space.LocalToScreen(local.Min());
    const Vector2 second = space.LocalToScreen(local.Max());
    return Rect::FromCorners(Min(first, second), Max(first, second));
}

Rect ScreenArea() {
    return Rect::FromCorners({}, Render::Screen::Size());
}

// Compares sizes as a ratio, so the tolerance grows with the inner rectangle: 90 of 100 pixels
// inside gives 0.9 on that axis and fails. An empty inner rectangle counts as enclosed.
bool Encloses(const Rect& outer, const Rect& inner) {
    return NearlyEqual(Vector2(outer.Intersection(inner).Size() / inner.Size()), Vector2(1)) || inner.IsEmpty();
}

// Around the lines of the page that is shown, in local space.
Rect InkOf(Text& text) {
    const TextLayout& layout = text.GetLayout();
    // Starting from reversed infinities lets the first line of the page set both corners.
    Vector2 min(Infinity);
    Vector2 max(-Infinity);
    for (const TextLine& line : layout.Lines()) {
        // The text counts its pages from 1 and the lines count theirs from 0, so page 1 takes the
        // lines with Page 0.
        if (line.Page == text.Page() - 1) {
            min = Min(min, line.Origin - Vector2(0, TextLayout::Descent * layout.FontSize()));
            max = Max(max, line.Origin + Vector2(line.Width - line.Indent, TextLayout::Ascent * layout.FontSize()));
        }
    }
    // Pulls in every side, ten times less across than up and down: at font size 40 that is 0.8 on
    // the left and right and 8 at the top and bottom.
    const Vector2 slack = Vector2(0.1f, 1) * Slack * layout.FontSize();
    return Rect::FromCorners(min + slack, max - slack);
}

// The part of it that masks and canvases let through, on the screen or off it.
Rect ShownPartOf(Text& text) {
    Rect shown = OnScreen(text.GetRect(), InkOf(text));
    // The walk starts at the text's own object, so a canvas or mask sitting beside the text counts
    // as well as those above it. One switched-off canvas anywhere on the way empties the result,
    // while masks can only narrow it.
    for (const SceneObject* object = &text.Owner(); object; object = object->Parent().Get()) {
        const RectTransform* rect = RectTransform::Of(*object);
        if (rect && rect->GetRoles().Canvas && !rect->GetRoles().Canvas->IsSwitchedOn()) {
            return {};
        }
        // A mask's area is in the mask's own space, so it goes through that object's transform
        // before the two are intersected on the screen.
        if (const Mask* mask = rect ? SwitchedOn(rect->GetRoles().Mask) : nullptr) {
            shown = shown.Intersection(OnScreen(*rect, mask->Area()));
        }
    }
    return shown;
}

// The alphas of colour and tint are multiplied, so either at zero hides the text. The measuring
// comes last and is skipped for a text without characters. Overlapping the screen is enough; a
// text half beyond its edge is still visible.
bool IsVisible(Text& text) {
    return text.IsSwitchedOn() && text.CharacterCount() > 0 && text.GetColor().a * text.CurrentTint().a > 0 &&
           CanvasGroup::TotalAt(&text.Owner()).Alpha > 0 && ShownPartOf(text).Overlaps(ScreenArea());
}

// What a player sees of a graphic: the letters of a text, the whole rectangle of anything else; empty when nothing.
Rect DrawnPartOf(Graphic& graphic) {
    if (auto* text = dynamic_cast<Text*>(&graphic)) {
        return IsVisible(*text) ? ShownPartOf(*text) : Rect();
    }
    if (!graphic.IsSwitchedOn() || graphic.GetColor().a * graphic.CurrentTint().a <= 0 ||
        CanvasGroup::TotalAt(&graphic.Owner()).Alpha <= 0) {
        return {};
    }
    // Masks do not cut this rectangle, nor does the edge of the screen, unlike the part of a text.
    return OnScreen(graphic.GetRect(), graphic.GetRect().LocalRect());
}

// Tells a box from a plain picture by its sprite: a border on at least one side makes it a frame,
// and an image without a sprite never is one.
bool IsFrame(const Graphic& graphic) {
    const auto* image = dynamic_cast<const Image*>(&graphic);
    return image && image->GetSprite() && image->GetSprite()->Border != Vector4{};
}

struct Span {
    float Low;
    float High;
};

// Says each stretch of [low, high] higher than `most` that the spans leave uncovered; the stretches before the first
// span and after the last only when `edges` counts.
void SayEmptyBands(std::vector<std::string>& bands, const std::string& where, Span whole, std::vector<Span> spans,
                   bool edges, float most) {
    // Sorted by their lower ends, the spans can be swept once, with `covered` as the highest point
    // reached so far.
    std::ranges::sort(spans, {}, &Span::Low);
    if (spans.empty() && !edges) {
        return;
    }
    float covered = edges || spans.empty() ? whole.Low : spans.front().Low;
    const auto say = [&](float from, float to) {
        // Overlapping spans give a negative difference here, which drops out together with the
        // small gaps.
        if (to - from > most) {
            bands.push_back(fmt::format("{0} is empty over {1:.0f} pixels from {2:.0f}", where, to - from, from));
        }
    };
    for (const Span& span : spans) {
        say(covered, span.Low);
        // Max keeps a span lying inside an earlier one from pulling the mark back. With spans
        // 0-50, 10-20 and 80-100 and `most` at 20, the mark stays at 50 and 30 empty pixels from
        // 50 are reported.
        covered = Max(covered, span.High);
    }
    if (edges) {
        say(covered, whole.High);
    }
}

} // namespace

// Checks the column as a whole first, then each framed box in it against what lies inside that
// box. Both use the one list of drawn parts, so a hidden graphic neither fills a gap nor counts as
// a box.
std::vector<std::string> FindEmptyBands(const SceneObject& column, float most) {
    Layout::Flush();
    std::vector<std::pair<Handle<Graphic>, Rect>> drawn;
    for (const Handle<Graphic>& graphic : column.GetComponentsInChildren<Graphic>()) {
        const Rect part = DrawnPartOf(*graphic);
        if (!part.IsEmpty()) {
            drawn.emplace_back(graphic, part);
        }
    }
    const Rect area = ScreenRectOf(column);
    std::vector<Span> all;
    all.reserve(drawn.size());
    for (const auto& [graphic, part] : drawn) {
        all.push_back({part.Y, part.Max().y});
    }
    std::vector<std::string> bands;
    // With `edges` off, the space above the first graphic and below the last is not reported.
    SayEmptyBands(bands, column.Path(), {area.Y, area.Max().y}, all, false, most);
    for (const auto& [frame, box] : drawn) {
        if (!IsFrame(*frame)) {
            continue;
        }
        std::vector<Span> held;
        for (const auto& [graphic, part] : drawn) {
            // The second Encloses leaves out a graphic as large as the box itself, such as a
            // second background, which would otherwise cover the whole height and hide every gap.
            if (graphic != frame && Encloses(box, part) && !Encloses(part, box)) {
                held.push_back({part.Y, part.Max().y});
            }
        }
        // Here the margins inside the box count, and a box that holds nothing is reported over its
        // full height if that exceeds `most`.
        SayEmptyBands(bands, "the box " + frame->Owner().Path(), {box.Y, box.Max().y}, held, true, most);
    }
    return bands;
}

std::vector<Handle<Text>> VisibleTexts() {
    Layout::Flush();
    std::vector<Handle<Text>> texts;
    for (const Handle<UICanvas>& canvas : CanvasList::FrontToBack() | std::views::reverse) {
        for (const Handle<Text>& text : canvas->GetComponentsInChildren<Text>()) {
            if (IsVisible(*text)) {
                // A text under nested canvases turns up once for each of them. Erasing the earlier
                // entry keeps it listed once, at the place of the canvas nearest the front.
                std::erase(texts, text);
                texts.push_back(text);
            }
        }
    }
    return texts;
}

// Compares the whole text with its markup taken out, so `shown` is what the player reads and not
// the tagged source. The handle is null when nothing matches.
Handle<Text> FindText(std::string_view shown) {
    Handle<Text> found;
    RichText read;
    for (const Handle<Text>& text : VisibleTexts()) {
        read.Parse(text->GetText());
        // A later match replaces an earlier one, so among equal texts the one nearest the front
        // wins.
        found = ToUtf8(read.Characters) == shown ? text : found;
    }
    return found;
}

Handle<Text> FindTextBeginning(std::string_view start) {
    Handle<Text> found;
    RichText read;
    for (const Handle<Text>& text : VisibleTexts()) {
        read.Parse(text->GetText());
        found = ToUtf8(read.Characters).starts_with(start) ? text : found;
    }
    return found;
}

// Asks only for activity and group alpha; where the object stands, and whether it lies on the
// screen, is left to the caller.
bool IsSeen(const SceneObject& object) {
    return object.IsActiveInHierarchy() && CanvasGroup::TotalAt(&object).Alpha > 0;
}

Rect ScreenRectOf(const SceneObject& object) {
    Layout::Flush();
    const RectTransform* rect = RectTransform::Of(object);
    return rect ? OnScreen(*rect, rect->LocalRect()) : Rect();
}

Rect ScreenInkOf(Text& text) {
    Layout::Flush();
    return ShownPartOf(text);
}

// Works on whole rectangles and takes the caller's word for which objects are in front; the
// drawing order is not looked up.
std::vector<std::string> FindCoverings(std::span<const Ref<SceneObject>> front,
                                       std::span<const Ref<SceneObject>> back) {
    std::vector<std::string> coverings;
    for (const Ref<SceneObject>& over : front) {
        for (const Ref<SceneObject>& under : back) {
            // Off the screen nothing is seen to cover anything, as two labels standing at rest beyond its edge.
            const Rect shown = ScreenRectOf(*over).Intersection(ScreenArea());
            if (IsSeen(*over) && IsSeen(*under) && shown.Overlaps(ScreenRectOf(*under))) {
                coverings.push_back(fmt::format("{0} covers {1}", over->Path(), under->Path()));
            }
        }
    }
    return coverings;
}

// Looks only at visible texts under `root`; VisibleTexts has already flushed the layout that the
// measuring below needs.
std::vector<std::string> FindTextFaults(const SceneObject& root) {
    auto texts = VisibleTexts();
    std::erase_if(texts, [&](const Handle<Text>& text) { return !text->Owner().IsWithin(root); });
    const auto describe = [](const Text& text) {
        return fmt::format("\"{0}\" ({1})", text.GetText(), text.Owner().Path());
    };

    std::vector<std::string> faults;
    for (auto text = texts.begin(); text != texts.end(); ++text) {
        const Rect shown = ShownPartOf(**text);
        // Measured in the text's local space and before masking, so a mask that hides the overflow
        // does not hide the fault. A text that spills is not also reported for leaving the screen.
        if (!Encloses((*text)->GetRect().LocalRect(), InkOf(**text))) {
            faults.push_back(describe(**text) + " spills out of its rectangle");
        } else if (!Encloses(ScreenArea(), shown)) {
            faults.push_back(describe(**text) + " leaves the screen");
        }
        // Looking only at earlier texts takes each pair once: the third text is compared with the
        // first and the second.
        for (auto earlier = texts.begin(); earlier != text; ++earlier) {
            if (ShownPartOf(**earlier).Overlaps(shown)) {
                faults.push_back(describe(**text) + " overlaps " + describe(**earlier));
            }
        }
    }
    return faults;
}

} // namespace Orvane::Testing::Player
