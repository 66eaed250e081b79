#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "battle/render/hud/unit_ui/unit_widget_spread.h"
#include "client/tutorial/tutorial_interaction_area_provider.h"
#include "client/tutorial/tutorial_overlay.h"
#include "client/tutorial/tutorial_screen_words.h"
#include "platform/base/clock.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/insets.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/canvas/ui_canvas.h"
#include "platform/render/sprite.h"
#include "platform/scene/component_visit.h"
#include "platform/scene/scene_object.h"
#include "ui/layout/label_keep_out.h"
#include "ui/togglers/view_toggler.h"

// Where the overlay's pieces stand around the step's target: the step's box with its arrow and the finger, and the
// invitation to tap on at the foot of the screen, each kept off the words, controls and figures they would hide.

namespace Orvane::Client::Tutorial {
namespace {

// How far the invitation to tap on keeps from a control's edge.
constexpr float ControlMargin = 8;

} // namespace

// The step's layout over `area` for the words its screen shows now, measured into `measured`.
TutorialUIParamerters TutorialStepUIComponent::LayOut(const Rules::TutorialStepEntry& entry,
                                                      const Canvas::RectTransform& area,
                                                      std::vector<TutorialUIUtils::Word>& measured) const {
    Measure(entry, area, measured);
    return LayOutOver(entry, area, measured);
}

// The words, controls and figures that the step's box keeps off now, into `measured`.
void TutorialStepUIComponent::Measure(const Rules::TutorialStepEntry& entry, const Canvas::RectTransform& area,
                                      std::vector<TutorialUIUtils::Word>& measured) const {
    measured.clear();
    const SceneObject& screen = ScreenOf(area.Owner(), Owner());
    CollectWords(screen, *rootRect, area, nullptr, measured);
    if (isWindowOpen) {
        CollectWordsShownWith(screen, *rootRect, area, measured);
    } else {
        CollectWordsRound(screen, Owner(), *rootRect, area, measured);
    }
    // A step about a fight is shown while its foe is in reach, and the box that points at the attack button leaves
    // the fight to be seen: the foe, the player with its bar, and every control round the button, the skills, the
    // pockets and the stick, which the player reaches for as soon as the step ends. It takes another side of the
    // button, or above or below it, and stands apart only where every place beside the button lies on one of them.
    // Other steps keep off the player and its bar too, and stand apart where every place beside their target covers
    // words or controls.
    if (entry.Conditions.HasAttackTarget) {
        for (TutorialUIUtils::Word& word : measured) {
            if (word.IsControl) {
                word.Weight = TutorialUIUtils::Word::Kept;
            }
        }
    }
    std::size_t own = 0;
    FiguresInRoot(entry, area, measuredFigures, &own);
    for (std::size_t index = 0; index < measuredFigures.size(); ++index) {
        measured.push_back(
            {.Box = measuredFigures[index], .Weight = TutorialUIUtils::Word::Kept, .IsFigure = index < own});
    }
}

TutorialUIParamerters TutorialStepUIComponent::LayOutOver(const Rules::TutorialStepEntry& entry,
                                                          const Canvas::RectTransform& area,
                                                          std::span<const TutorialUIUtils::Word> measured) const {
    const TutorialUIUtils::DescriptionPlacement placement = entry.Conditions.HasAttackTarget
                                                                ? TutorialUIUtils::DescriptionPlacement::Beside
                                                                : TutorialUIUtils::DescriptionPlacement::Anywhere;
    const Vector2 finger = entry.EffectType != Rules::TutorialEffectType::None ? effects->FingerSize() : Vector2{};
    TutorialUIParamerters layout = TutorialUIUtils::GetTutorialParameters(
        *rootRect, area, {entry.DescriptionWidth, entry.DescriptionHeight}, placement,
        {.Words = measured,
         .FingerSize = finger,
         .MayStandApart = !entry.Conditions.HasAttackTarget,
         .StandsApartWhereCheaper = !entry.Conditions.HasAttackTarget && !isWindowOpen});
    if (const auto& wrapper = currentState.InteractionAreaProviderWrapper; wrapper && wrapper->Provider) {
        if (const Handle<Canvas::RectTransform>& place = wrapper->Provider->DescriptionArea()) {
            TutorialUIUtils::PlaceDescriptionIn(layout, *rootRect, *place);
        }
    }
    return layout;
}

void TutorialStepUIComponent::FiguresInRoot(const Rules::TutorialStepEntry& entry, const Canvas::RectTransform& area,
                                            std::vector<Rect>& figures, std::size_t* own) const {
    figures.clear();
    // An open window hides the world only under its panels: a figure that lies wholly under one of them is not seen
    // and the box may lie over it, but one that the window leaves in view, between its panels or above them, is kept
    // off as with no window open.
    windowPanels.clear();
    if (isWindowOpen) {
        if (const Canvas::UICanvas* canvas = Canvas::UICanvas::RootAbove(ScreenOf(area.Owner(), Owner()))) {
            VisitComponentsInChildren<Canvas::Image>(canvas->Owner(), [&](const Canvas::Image& image) {
                // A dimmer that the world shows through hides nothing.
                constexpr float Opaque = 0.9f;
                if (!image.IsEnabled() || !image.Owner().IsActiveInHierarchy() ||
                    image.GetColor().a * Canvas::CanvasGroup::TotalAt(&image.Owner()).Alpha < Opaque) {
                    return;
                }
                const Canvas::RectTransform* rect = Canvas::RectTransform::Of(image.Owner());
                if (!rect) {
                    return;
                }
                const Vector2 first = rect->LocalToScreen(rect->LocalRect().Min());
                const Vector2 second = rect->LocalToScreen(rect->LocalRect().Max());
                windowPanels.push_back(Rect::FromCorners(glm::min(first, second), glm::max(first, second)));
            });
        }
    }
    const auto hidden = [&](const Rect& seen) {
        return std::ranges::any_of(
            windowPanels, [&](const Rect& panel) { return panel.Contains(seen.Min()) && panel.Contains(seen.Max()); });
    };
    const Vector2 origin = rootRect->LocalRect().Center();
    // A box that comes up to a figure's edge would seem to lean on it.
    constexpr float Room = 12;
    const auto inRoot = [&](const Rect& seen) -> std::optional<Rect> {
        const std::optional<Vector2> low = rootRect->ScreenToLocal(seen.Min());
        const std::optional<Vector2> high = rootRect->ScreenToLocal(seen.Max());
        if (seen.IsEmpty() || !low || !high) {
            return std::nullopt;
        }
        return Rect::FromCorners(glm::min(*low, *high) - origin, glm::max(*low, *high) - origin);
    };
    const auto add = [&](const Rect& seen) {
        if (hidden(seen)) {
            return;
        }
        if (const std::optional<Rect> box = inRoot(seen)) {
            figures.push_back(Rect::FromCorners(box->Min() - Vector2(Room), box->Max() + Vector2(Room)));
        }
    };
    if (root && entry.Conditions.HasAttackTarget) {
        if (const std::optional<Rect> foe = root->StepFoeOnScreen()) {
            add(*foe);
        }
    }
    // A step about what the interact button offers, as the lever by the player, points at the button and leaves the
    // thing itself to be seen: at 20:9 the lever's box lay on the lever.
    if (root && !entry.Conditions.Interactions.empty()) {
        if (const std::optional<Rect> offered = root->InteractionTargetOnScreen()) {
            add(*offered);
        }
    }
    add(Battle::ShownOwnUnitFigureBox());
    add(Battle::ShownOwnUnitBarBox());
    if (own) {
        *own = figures.size();
    }
    // Under a window, the HUD's panels are hidden with the screens round the target's.
    if (isWindowOpen) {
        return;
    }
    // The HUD's panels, such as the player's own name and health at the top, are as much the player's as its figure:
    // a tip over the world keeps off them all but the one it points into.
    Rect target = area.BoundsIn(*rootRect);
    target.X -= origin.x;
    target.Y -= origin.y;
    panels.clear();
    if (const Canvas::UICanvas* overlay = Canvas::UICanvas::RootAbove(Owner())) {
        UI::LabelKeepOut::ShownRectsOutside(overlay->Owner(), panels);
    }
    for (const Rect& panel : panels) {
        const std::optional<Rect> box = inRoot(panel);
        if (box && !box->Overlaps(target)) {
            add(panel);
        }
    }
}

TutorialUIUtils::Cover TutorialStepUIComponent::BoxCover(const TutorialUIParamerters& layout,
                                                         std::span<const TutorialUIUtils::Word> measured) const {
    const Vector2 size{currentStepEntry->DescriptionWidth, currentStepEntry->DescriptionHeight};
    const Vector2 low = layout.DescriptionAnchoredPosition - layout.DescriptionPivot * size;
    return TutorialUIUtils::CoverOf(Rect::FromCorners(low, low + size), measured);
}

TutorialUIUtils::Cover TutorialStepUIComponent::FingerCover(const TutorialUIParamerters& layout,
                                                            std::span<const TutorialUIUtils::Word> measured) const {
    const Vector2 size = effects ? effects->FingerSize() : Vector2{};
    if (currentStepEntry->EffectType == Rules::TutorialEffectType::None || size.x <= 0 || size.y <= 0) {
        return {};
    }
    const Vector2 margin = size * TutorialUIUtils::FingerMargin;
    const Rect drawn = Rect::FromCorners(layout.EffectRootAnchoredPosition - size / 2.0f + margin,
                                         layout.EffectRootAnchoredPosition + size / 2.0f - margin);
    TutorialUIUtils::Cover cover;
    for (const TutorialUIUtils::Word& word : measured) {
        if (drawn.Intersection(word.Box).IsEmpty()) {
            continue;
        }
        if (word.IsFigure) {
            ++cover.Figures;
        } else if (word.IsControl || word.Weight == TutorialUIUtils::Word::Kept) {
            ++cover.Kept;
        } else {
            cover.Cost += TutorialUIUtils::CoverCost(drawn, std::span<const TutorialUIUtils::Word>(&word, 1));
        }
    }
    return cover;
}

// A screen can fill in after its step was laid out, as a list whose rows come a moment later, and a control can come
// up while the step stands, as the interact button when the player walks up to a lever: the words are measured again
// now and then, and where the box now hides a word or a control that it did not hide before, or one that it keeps off,
// it is laid out again, and moves where the new place hides fewer of the words that it keeps off, and of those less of
// the rest. A foe walks on, and the player closes in on it or walks on under a tip: the box moves whenever one of them
// comes under it. For the first seconds it moves also where a place comes free that hides less. The finger, placed
// while the things that a chest gave slid in over the place above its target, lay on the sort button beside it once
// they had come to rest: while it lies on a control or a word, it moves where the box hides no more and it less.
void TutorialStepUIComponent::KeepOffNewWords() {
    const float now = Clock::UnscaledTime();
    if (!currentStepEntry || !laidOutArea || now - wordsMeasuredAt < WordsCheckInterval) {
        return;
    }
    const bool settled = now - laidOutAt > WordsSettleTime;
    wordsMeasuredAt = now;
    Measure(*currentStepEntry, *laidOutArea, freshWords);
    const TutorialUIUtils::Cover covered = BoxCover(currentParameters, freshWords);
    const TutorialUIUtils::Cover fingerCovered = FingerCover(currentParameters, freshWords);
    if (settled && covered.Figures == 0 && covered.Kept == 0 && covered <= BoxCover(currentParameters, words) &&
        fingerCovered == TutorialUIUtils::Cover{}) {
        return;
    }
    const TutorialUIParamerters fresh = LayOutOver(*currentStepEntry, *laidOutArea, freshWords);
    std::swap(words, freshWords);
    const TutorialUIUtils::Cover freshCovered = BoxCover(fresh, words);
    if (fresh != currentParameters &&
        (freshCovered < covered || (freshCovered == covered && FingerCover(fresh, words) < fingerCovered))) {
        currentParameters = fresh;
        UpdateComponents(true);
    }
}
// The controls that the target's screen shows into `controls`, and the framed panels that are not controls into
// `frames`, in the space of `own` with its centre as the origin: the invitation to tap on, read at the foot of the
// screen, keeps off their edges, by a margin, as well as off their words. A control or panel that it lies wholly
// inside, as a backdrop that closes the screen, has no edge there.
void TutorialInteractiveAreaUIComponent::CollectControls(const Canvas::RectTransform& own) {
    controls.clear();
    frames.clear();
    const Handle<Canvas::RectTransform> area = ProviderArea();
    if (!area) {
        return;
    }
    const SceneObject& screen = ScreenOf(area->Owner(), Owner());
    const Vector2 origin = own.LocalRect().Center();
    const auto boxOf = [&](const SceneObject& owner) {
        const Canvas::RectTransform* rect = Canvas::RectTransform::Of(owner);
        Rect box = rect ? rect->BoundsIn(own) : Rect{};
        if (box.IsEmpty()) {
            return box;
        }
        box.X -= origin.x + ControlMargin;
        box.Y -= origin.y + ControlMargin;
        box.Width += 2 * ControlMargin;
        box.Height += 2 * ControlMargin;
        return box;
    };
    for (const Handle<Canvas::Button>& button : screen.GetComponentsInChildren<Canvas::Button>()) {
        if (!button->IsEnabled() || Canvas::CanvasGroup::TotalAt(&button->Owner()).Alpha <= 0) {
            continue;
        }
        if (const Rect box = boxOf(button->Owner()); !box.IsEmpty()) {
            controls.push_back(box);
        }
    }
    // A panel is drawn with a sliced frame; an icon, whose picture is stretched whole, has no edge to cut.
    for (const Handle<Canvas::Image>& image : screen.GetComponentsInChildren<Canvas::Image>()) {
        const Ref<Render::Sprite>& sprite = image->GetSprite();
        if (!sprite || sprite->Border == Vector4{} || !image->IsEnabled() || image->GetColor().a <= 0 ||
            image->Owner().GetComponent<Canvas::Button>() || Canvas::CanvasGroup::TotalAt(&image->Owner()).Alpha <= 0) {
            continue;
        }
        if (const Rect box = boxOf(image->Owner()); !box.IsEmpty()) {
            frames.push_back(box);
        }
    }
}

// The invitation to tap on stands at the foot of the screen. Where the step's box, a word or a control of the screen
// lies there, it moves along the foot, or under the box, or over it, to the first place clear of the box that covers
// nothing, and with none to the one that covers least.
void TutorialInteractiveAreaUIComponent::KeepTheInvitationOffTheBox(const Rules::TutorialStepEntry& entry) {
    Canvas::RectTransform* invitation = Canvas::RectTransform::Of(continueTextToggler->Owner());
    const Canvas::RectTransform* own = Canvas::RectTransform::Of(Owner());
    if (!invitation || !own) {
        return;
    }
    if (!invitationPlace) {
        invitationPlace = invitation->AnchoredPosition();
    }
    invitation->SetAnchoredPosition(*invitationPlace);
    if (!continueTextToggler->Owner().IsActiveInHierarchy()) {
        return;
    }
    const TutorialUIParamerters& layout = currentState.Parameters;
    const Vector2 size{entry.DescriptionWidth, entry.DescriptionHeight};
    const Vector2 low = layout.DescriptionAnchoredPosition - layout.DescriptionPivot * size;
    const Rect box = Rect::FromCorners(low, low + size);
    const Handle<Canvas::Text> text = continueTextToggler->Owner().GetComponentInChildren<Canvas::Text>();
    const std::optional<Rect> ink = text ? InkOf(*text, *own) : std::nullopt;
    if (!ink) {
        return;
    }
    const std::span<const TutorialUIUtils::Word> words =
        wordsKeptOff ? std::span<const TutorialUIUtils::Word>(*wordsKeptOff) : std::span<const TutorialUIUtils::Word>();
    CollectControls(*own);
    const Vector2 half = own->Size() / 2.0f;
    const auto cost = [&](const Vector2& shift) {
        const Rect moved{ink->X + shift.x, ink->Y + shift.y, ink->Width, ink->Height};
        const bool onScreen =
            moved.Min().x >= -half.x && moved.Max().x <= half.x && moved.Min().y >= -half.y && moved.Max().y <= half.y;
        if (!onScreen || moved.Overlaps(box)) {
            return TutorialUIUtils::Word::Kept;
        }
        // Cutting through the invitation, a control's edge costs as much as covering a button's word, and a panel's
        // a little, so that it only chooses between places that cover no word. Inside a control or panel, the
        // invitation keeps the margin from its edge too. A frame hardly taller than the invitation, as an empty bar,
        // would read as holding it: lying on one costs as much as covering a word.
        const auto cuts = [&](const Rect& edge) {
            constexpr float Edge = 2 * ControlMargin;
            const Rect inside = Canvas::Insets{.Left = Edge, .Top = Edge, .Right = Edge, .Bottom = Edge}.Shrink(edge);
            return edge.Overlaps(moved) && !(inside.Contains(moved.Min()) && inside.Contains(moved.Max()));
        };
        const auto holds = [&](const Rect& frame) {
            return frame.Overlaps(moved) && frame.Height - 2 * ControlMargin < 2 * moved.Height;
        };
        return TutorialUIUtils::CoverCost(moved, words, false) +
               2.0f * static_cast<float>(std::ranges::count_if(controls, cuts)) +
               0.1f * static_cast<float>(std::ranges::count_if(frames, cuts)) +
               static_cast<float>(std::ranges::count_if(frames, holds));
    };
    constexpr float Gap = 8;
    constexpr float Step = 60;
    constexpr int Steps = 16;
    std::array<Vector2, 2 * Steps + 3> shifts{};
    std::size_t count = 0;
    shifts[count++] = {};
    for (int step = 1; step <= Steps; ++step) {
        shifts[count++] = {Step * static_cast<float>(step), 0};
        shifts[count++] = {-Step * static_cast<float>(step), 0};
    }
    const float x = box.Center().x - ink->Center().x;
    shifts[count++] = {x, box.Min().y - Gap - ink->Max().y};
    shifts[count++] = {x, box.Max().y + Gap - ink->Min().y};
    Vector2 best{};
    float bestCost = cost(best);
    const auto consider = [&](const Vector2& shift) {
        if (const float placed = cost(shift); placed < bestCost) {
            best = shift;
            bestCost = placed;
        }
    };
    for (std::size_t index = 1; index < count && bestCost != 0; ++index) {
        consider(shifts[index]);
    }
    // Where neither the foot nor the box's sides have a free place, as beside a row of cards that fills the screen,
    // the invitation may stand in the middle of a control or panel wide enough to hold it, raised from the foot.
    for (const std::vector<Rect>* holders : {&controls, &frames}) {
        for (const Rect& holder : *holders) {
            if (holder.Width < ink->Width + 4 * ControlMargin) {
                continue;
            }
            const float middle = holder.Center().x - ink->Center().x;
            for (int step = 0; step <= Steps / 2 && bestCost != 0; ++step) {
                consider({middle, Step * static_cast<float>(step)});
            }
        }
    }
    invitation->SetAnchoredPosition(*invitationPlace + best);
}
} // namespace Orvane::Client::Tutorial
