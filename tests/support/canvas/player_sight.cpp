#include <ranges>

#include "platform/base/text/unicode.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/canvas_list.h"
#include "platform/canvas/layout.h"
#include "platform/canvas/mask.h"
#include "platform/canvas/ui_canvas.h"
#include "platform/render/screen.h"
#include "support/canvas/player.h"

namespace Orvane::Testing::Player {
namespace {

using namespace Canvas;

// A line is higher than its letters, so this much of the font size may stick out or overlap unseen.
constexpr float Slack = 0.2f;

Rect OnScreen(const RectTransform& space, const Rect& local) {
    const Vector2 first = space.LocalToScreen(local.Min());
    const Vector2 second = space.LocalToScreen(local.Max());
    return Rect::FromCorners(Min(first, second), Max(first, second));
}

Rect ScreenArea() {
    return Rect::FromCorners({}, Render::Screen::Size());
}

bool Encloses(const Rect& outer, const Rect& inner) {
    return NearlyEqual(Vector2(outer.Intersection(inner).Size() / inner.Size()), Vector2(1)) || inner.IsEmpty();
}

// Around the lines of the page that is shown, in local space.
Rect InkOf(Text& text) {
    const TextLayout& layout = text.GetLayout();
    Vector2 min(Infinity);
    Vector2 max(-Infinity);
    for (const TextLine& line : layout.Lines()) {
        if (line.Page == text.Page() - 1) {
            min = Min(min, line.Origin - Vector2(0, TextLayout::Descent * layout.FontSize()));
            max = Max(max, line.Origin + Vector2(line.Width - line.Indent, TextLayout::Ascent * layout.FontSize()));
        }
    }
    const Vector2 slack = Vector2(0.1f, 1) * Slack * layout.FontSize();
    return Rect::FromCorners(min + slack, max - slack);
}

// The part of it that masks and canvases let through, on the screen or off it.
Rect ShownPartOf(Text& text) {
    Rect shown = OnScreen(text.GetRect(), InkOf(text));
    for (const SceneObject* object = &text.Owner(); object; object = object->Parent().Get()) {
        const RectTransform* rect = RectTransform::Of(*object);
        if (rect && rect->GetRoles().Canvas && !rect->GetRoles().Canvas->IsSwitchedOn()) {
            return {};
        }
        if (const Mask* mask = rect ? SwitchedOn(rect->GetRoles().Mask) : nullptr) {
            shown = shown.Intersection(OnScreen(*rect, mask->Area()));
        }
    }
    return shown;
}

bool IsVisible(Text& text) {
    return text.IsSwitchedOn() && text.CharacterCount() > 0 && text.GetColor().a * text.CurrentTint().a > 0 &&
           CanvasGroup::TotalAt(&text.Owner()).Alpha > 0 && ShownPartOf(text).Overlaps(ScreenArea());
}

} // namespace

std::vector<Handle<Text>> VisibleTexts() {
    Layout::Flush();
    std::vector<Handle<Text>> texts;
    for (const Handle<UICanvas>& canvas : CanvasList::FrontToBack() | std::views::reverse) {
        for (const Handle<Text>& text : canvas->GetComponentsInChildren<Text>()) {
            if (IsVisible(*text)) {
                std::erase(texts, text);
                texts.push_back(text);
            }
        }
    }
    return texts;
}

Handle<Text> FindText(std::string_view shown) {
    Handle<Text> found;
    RichText read;
    for (const Handle<Text>& text : VisibleTexts()) {
        read.Parse(text->GetText());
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

std::vector<std::string> FindCoverings(std::span<const Ref<SceneObject>> front,
                                       std::span<const Ref<SceneObject>> back) {
    std::vector<std::string> coverings;
    for (const Ref<SceneObject>& over : front) {
        for (const Ref<SceneObject>& under : back) {
            if (IsSeen(*over) && IsSeen(*under) && ScreenRectOf(*over).Overlaps(ScreenRectOf(*under))) {
                coverings.push_back(fmt::format("{0} covers {1}", over->Path(), under->Path()));
            }
        }
    }
    return coverings;
}

std::vector<std::string> FindTextFaults(const SceneObject& root) {
    auto texts = VisibleTexts();
    std::erase_if(texts, [&](const Handle<Text>& text) { return !text->Owner().IsWithin(root); });
    const auto describe = [](const Text& text) {
        return fmt::format("\"{0}\" ({1})", text.GetText(), text.Owner().Path());
    };

    std::vector<std::string> faults;
    for (auto text = texts.begin(); text != texts.end(); ++text) {
        const Rect shown = ShownPartOf(**text);
        if (!Encloses((*text)->GetRect().LocalRect(), InkOf(**text))) {
            faults.push_back(describe(**text) + " spills out of its rectangle");
        } else if (!Encloses(ScreenArea(), shown)) {
            faults.push_back(describe(**text) + " leaves the screen");
        }
        for (auto earlier = texts.begin(); earlier != text; ++earlier) {
            if (ShownPartOf(**earlier).Overlaps(shown)) {
                faults.push_back(describe(**text) + " overlaps " + describe(**earlier));
            }
        }
    }
    return faults;
}

} // namespace Orvane::Testing::Player
