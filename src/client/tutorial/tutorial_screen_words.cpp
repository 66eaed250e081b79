#include "client/tutorial/tutorial_screen_words.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/selectable.h"
#include "platform/canvas/text.h"
#include "platform/canvas/ui_canvas.h"
#include "platform/scene/component_visit.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "ui/core/root_ui_component.h"

namespace Orvane::Client::Tutorial {
namespace {

bool IsOnAButton(const SceneObject& object, const SceneObject& screen) {
    for (const SceneObject* at = &object; at && at != &screen; at = at->Parent().Get()) {
        if (at->GetComponent<Canvas::Button>()) {
            return true;
        }
    }
    return false;
}

// The band round the target in which a word names it, as the caption of a row of slots does.
constexpr float CaptionBand = 24;

bool IsScreenRoot(const SceneObject& object) {
    return std::ranges::any_of(object.Components(), [](const Ref<Component>& component) {
        return dynamic_cast<const UI::IRootUIComponent*>(component.Get()) != nullptr;
    });
}

// A control of the screen is kept clear of as a word is, such as an icon's button with no word on it: all but the
// target's own, those that hold the target or lie in it, and those as large as half the screen, as a dimmer that
// closes its window at a tap, which lie under everything.
void CollectControls(const SceneObject& screen, const Canvas::RectTransform& root, const Rect& target,
                     const SceneObject* skipped, float share, std::vector<TutorialUIUtils::Word>& words) {
    const Vector2 origin = root.LocalRect().Center();
    const Vector2 half = root.Size() / 2.0f;
    VisitComponentsInChildren<Canvas::Selectable>(screen, [&](const Canvas::Selectable& control) {
        if ((skipped && control.Owner().IsWithin(*skipped)) || !control.IsEnabled() ||
            !control.Owner().IsActiveInHierarchy() || Canvas::CanvasGroup::TotalAt(&control.Owner()).Alpha <= 0) {
            return;
        }
        const Canvas::RectTransform* rect = Canvas::RectTransform::Of(control.Owner());
        Rect box = rect ? rect->BoundsIn(root) : Rect{};
        if (box.IsEmpty()) {
            return;
        }
        box.X -= origin.x;
        box.Y -= origin.y;
        if (box.Contains(target.Center()) || target.Contains(box.Center()) || box.Width > half.x ||
            box.Height > half.y) {
            return;
        }
        words.push_back({.Box = box, .Weight = share, .IsControl = true});
    });
}

} // namespace

// The box of the drawn characters of a text in the space of `root` with its centre as the origin; none for a text that
// shows nothing, faded out, switched off or empty.
std::optional<Rect> InkOf(Canvas::Text& text, const Canvas::RectTransform& root) {
    if (!text.IsEnabled() || text.GetText().empty() || text.Alpha() <= 0 ||
        Canvas::CanvasGroup::TotalAt(&text.Owner()).Alpha <= 0) {
        return std::nullopt;
    }
    const Canvas::RectTransform* rect = Canvas::RectTransform::Of(text.Owner());
    const int count = std::min(text.CharacterCount(), text.VisibleCharacters());
    std::optional<Rect> ink;
    for (int index = 0; index < count; ++index) {
        const Rect box = text.CharacterBox(index);
        if (box.IsEmpty()) {
            continue;
        }
        ink = ink ? Rect::FromCorners(glm::min(ink->Min(), box.Min()), glm::max(ink->Max(), box.Max())) : box;
    }
    if (!rect || !ink) {
        return std::nullopt;
    }
    const std::optional<Vector2> low = root.ScreenToLocal(rect->LocalToScreen(ink->Min()));
    const std::optional<Vector2> high = root.ScreenToLocal(rect->LocalToScreen(ink->Max()));
    if (!low || !high) {
        return std::nullopt;
    }
    const Vector2 origin = root.LocalRect().Center();
    return Rect::FromCorners(glm::min(*low, *high) - origin, glm::max(*low, *high) - origin);
}

// The words that `screen` shows into `words`, each with what it costs to cover: the target's own words and the counts
// it shows are kept, a word that touches the target names it and costs most, a button's word more than a caption.
// The words of a screen other than the target's, which only show round it, cost half.
void CollectWords(const SceneObject& screen, const Canvas::RectTransform& root, const Canvas::RectTransform& target,
                  const SceneObject* skipped, std::vector<TutorialUIUtils::Word>& words) {
    const bool isTargetsScreen = skipped == nullptr;
    const Rect bounds = [&] {
        Rect box = target.BoundsIn(root);
        box.X -= root.LocalRect().Center().x;
        box.Y -= root.LocalRect().Center().y;
        return box;
    }();
    const Rect band = Rect::FromCorners(bounds.Min() - Vector2(CaptionBand), bounds.Max() + Vector2(CaptionBand));
    const float share = isTargetsScreen ? 1.0f : 0.5f;
    VisitComponentsInChildren<Canvas::Text>(screen, [&](Canvas::Text& text) {
        if (skipped && text.Owner().IsWithin(*skipped)) {
            return;
        }
        const std::optional<Rect> ink = InkOf(text, root);
        if (!ink) {
            return;
        }
        float weight = IsOnAButton(text.Owner(), screen) ? 2.0f : 1.0f;
        if (isTargetsScreen && (text.Owner().IsWithin(target.Owner()) || bounds.Contains(ink->Center()))) {
            weight = TutorialUIUtils::Word::Kept;
        } else if (isTargetsScreen && band.Overlaps(*ink)) {
            weight = 3;
        }
        words.push_back({.Box = *ink, .Weight = weight * share});
    });
    CollectControls(screen, root, bounds, skipped, share, words);
}

// The screens drawn under the overlay other than the target's: with no window open they show round the target's,
// and their words, such as the HUD's counters, are read as well.
void CollectWordsRound(const SceneObject& targetsScreen, const SceneObject& overlay, const Canvas::RectTransform& root,
                       const Canvas::RectTransform& target, std::vector<TutorialUIUtils::Word>& words) {
    const Canvas::UICanvas* own = Canvas::UICanvas::RootAbove(overlay);
    const int order = own ? own->SortingOrder() : 0;
    Scenes::VisitComponents<Canvas::UICanvas>([&](const Canvas::UICanvas& canvas) {
        if (&canvas == own || Canvas::UICanvas::RootAbove(canvas.Owner()) != &canvas ||
            canvas.SortingOrder() >= order) {
            return;
        }
        CollectWords(canvas.Owner(), root, target, &targetsScreen, words);
    });
}

// With a window open, the other screens under the canvas of the target's that show with it, as the class screens over
// their background with its tabs, are read as well, at the cost of those round the target. The hidden ones, such as
// the faded HUD, show no words.
void CollectWordsShownWith(const SceneObject& targetsScreen, const Canvas::RectTransform& root,
                           const Canvas::RectTransform& target, std::vector<TutorialUIUtils::Word>& words) {
    const Canvas::UICanvas* canvas = Canvas::UICanvas::RootAbove(targetsScreen);
    if (!canvas || &canvas->Owner() == &targetsScreen) {
        return;
    }
    CollectWords(canvas->Owner(), root, target, &targetsScreen, words);
}

const SceneObject& ScreenOf(const SceneObject& target, const SceneObject& overlay) {
    const SceneObject* screen = nullptr;
    const SceneObject* highest = &target;
    for (const SceneObject* object = &target; object && !overlay.IsWithin(*object); object = object->Parent().Get()) {
        highest = object;
        if (IsScreenRoot(*object)) {
            screen = object;
        }
    }
    return screen ? *screen : *highest;
}

} // namespace Orvane::Client::Tutorial
