#include "client/tutorial/tutorial_ui_utils.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <utility>

#include "platform/base/collections/sort.h"
#include "platform/canvas/rect_transform.h"

namespace Orvane::Client::Tutorial::TutorialUIUtils {

TutorialUIParamerters GetTutorialParameters(const Canvas::RectTransform& root, const Canvas::RectTransform& target,
                                            const Vector2& descriptionSize, DescriptionPlacement placement,
                                            const Clearance& clearance) {
    // Bounds in the root's space, moved so that its centre is the origin whatever its pivot.
    Rect bounds = target.BoundsIn(root);
    const Rect rootRect = root.LocalRect();
    bounds.X -= rootRect.Center().x;
    bounds.Y -= rootRect.Center().y;
    return GetTutorialParameters(root.Size(), bounds, descriptionSize, placement, clearance);
}

namespace {

// Where the box goes: the side it stands on, the point of it that touches the target there, and where that point is.
struct DescriptionPlace {
    DescriptionAnchor Anchor = DescriptionAnchor::None;
    Vector2 Pivot{0.5f, 0.5f};
    Vector2 Position{};
};

DescriptionPlace PlaceDescription(const Vector2& rootSize, const Rect& target, const Vector2& descriptionSize,
                                  DescriptionPlacement placement, std::span<const Word> words, bool mayStandApart,
                                  bool standsApartWhereCheaper);
Rect BoxAt(const DescriptionPlace& place, const Vector2& descriptionSize);

} // namespace

TutorialUIParamerters GetTutorialParameters(const Vector2& rootSize, const Rect& target, const Vector2& descriptionSize,
                                            DescriptionPlacement placement, const Clearance& clearance) {
    const Vector2 centre = target.Center();
    const Vector2 size = target.Size();
    const DescriptionPlace place = PlaceDescription(rootSize, target, descriptionSize, placement, clearance.Words,
                                                    clearance.MayStandApart, clearance.StandsApartWhereCheaper);
    Vector2 arrowSize{};
    float arrowRotation = 0;
    const bool isArrowActive = TryGetArrowSizeAndRotation(place.Position, place.Anchor, arrowSize, arrowRotation);

    const float mirror = centre.x > 0 ? -1.0f : 1.0f;
    const float effectX = centre.x + mirror * size.x * EffectOffsetMultiplier;
    const float effectY =
        centre.y > 0 ? centre.y - size.y * EffectOffsetMultiplier : centre.y + size.y * EffectOffsetMultiplier;
    const FingerPlace finger =
        GetFingerPlace(rootSize, target, {effectX, effectY}, clearance, BoxAt(place, descriptionSize));
    return {
        .RootWidthHeight = rootSize,
        .SelectionSize = size,
        .SelectionOffset = (centre + rootSize / 2.0f) / rootSize,
        .IsArrowActive = isArrowActive,
        .ArrowAnchorMinMax = place.Pivot,
        .ArrowSizeDelta = arrowSize,
        .ArrowEulerZ = arrowRotation,
        .DescriptionPivot = place.Pivot,
        .DescriptionAnchoredPosition = place.Position,
        .EffectRootLocalScale = {mirror, finger.ScaleY, 1},
        .EffectRootAnchoredPosition = finger.Position,
        .EffectRootEulerZ = finger.EulerZ,
    };
}

void PlaceDescriptionIn(TutorialUIParamerters& parameters, const Canvas::RectTransform& root,
                        const Canvas::RectTransform& area) {
    const Rect bounds = area.BoundsIn(root);
    parameters.DescriptionPivot = {0.5f, 0.5f};
    parameters.DescriptionAnchoredPosition = bounds.Center() - root.LocalRect().Center();
    parameters.IsArrowActive = false;
    parameters.ArrowAnchorMinMax = parameters.DescriptionPivot;
    parameters.ArrowSizeDelta = {};
    parameters.ArrowEulerZ = 0;
}

float CoverCost(const Rect& box, std::span<const Word> words, bool withControls) {
    float cost = 0;
    for (const Word& word : words) {
        if (word.IsControl && !withControls) {
            continue;
        }
        const Rect covered = box.Intersection(word.Box);
        if (covered.IsEmpty()) {
            continue;
        }
        if (word.Weight == Word::Kept) {
            return Word::Kept;
        }
        // A word cut at its edge is still hard to read: covering any of it costs half, the rest by how much is hidden.
        const float area = std::max(word.Box.Width * word.Box.Height, 1.0f);
        cost += word.Weight * (0.5f + 0.5f * std::min(covered.Width * covered.Height / area, 1.0f));
    }
    return cost;
}

Cover CoverOf(const Rect& box, std::span<const Word> words) {
    Cover cover;
    for (const Word& word : words) {
        if (box.Intersection(word.Box).IsEmpty()) {
            continue;
        }
        if (word.IsFigure) {
            ++cover.Figures;
        } else if (word.Weight == Word::Kept) {
            ++cover.Kept;
        } else {
            cover.Cost += CoverCost(box, std::span<const Word>(&word, 1));
        }
    }
    return cover;
}

namespace {

// What a box keeps between itself and the screen's edges, so that its frame never runs into them.
constexpr float ScreenMargin = 16;

bool IsOnScreen(const Vector2& rootSize, const Rect& box, float keep = 0) {
    const Vector2 margin{keep, keep};
    const Rect screen = Rect::FromCorners(-rootSize / 2.0f + margin, rootSize / 2.0f - margin);
    return box.Min().x >= screen.Min().x && box.Min().y >= screen.Min().y && box.Max().x <= screen.Max().x &&
           box.Max().y <= screen.Max().y;
}

Rect BoxAt(const DescriptionPlace& place, const Vector2& descriptionSize) {
    const Vector2 low = place.Position - place.Pivot * descriptionSize;
    return Rect::FromCorners(low, low + descriptionSize);
}

DescriptionPlace FirstPlace(DescriptionAnchor anchor, const Rect& target) {
    return {anchor, GetAnchorPoint(anchor), GetDescriptionAnchoredPosition(anchor, target)};
}

// Room kept between the arrow and the end of the box's edge it stands on, so that a slid box still shows its arrow
// whole on that edge.
constexpr float ArrowEndRoom = std::max(SideArrowScale.x, SideArrowScale.y) / 2 + 16;
constexpr int SlideSteps = 16;

// The places of a box on one of the target's sides as it slides along it, its arrow staying where it touches the
// target, nearest first; each on the screen. Boxes at a corner do not slide, nor past the edge's ends where the arrow
// would not stand on the box.
void SlidPlaces(const Vector2& rootSize, const Rect& target, const Vector2& descriptionSize, DescriptionAnchor anchor,
                std::vector<DescriptionPlace>& places) {
    const DescriptionPlace first = FirstPlace(anchor, target);
    const bool alongY = anchor == DescriptionAnchor::MiddleLeft || anchor == DescriptionAnchor::MiddleRight;
    const bool alongX = anchor == DescriptionAnchor::UpperCenter || anchor == DescriptionAnchor::LowerCenter;
    const float length = alongY ? descriptionSize.y : descriptionSize.x;
    if ((!alongX && !alongY) || length <= 2 * ArrowEndRoom) {
        return;
    }
    const float end = ArrowEndRoom / length;
    for (int step = 1; step <= SlideSteps; ++step) {
        for (const float sign : {1.0f, -1.0f}) {
            const float along = 0.5f + sign * 0.5f * static_cast<float>(step) / SlideSteps;
            if (along < end || along > 1 - end) {
                continue;
            }
            DescriptionPlace place = first;
            place.Pivot = alongY ? Vector2{first.Pivot.x, along} : Vector2{along, first.Pivot.y};
            if (IsOnScreen(rootSize, BoxAt(place, descriptionSize), ScreenMargin)) {
                places.push_back(place);
            }
        }
    }
}

// A box with no side to stand on sits on the target: the places on the screen, nearest the target's middle first, as
// the only places of `places`.
void PlacesOverTheTarget(const Vector2& rootSize, const Rect& target, const Vector2& descriptionSize,
                         std::vector<DescriptionPlace>& places) {
    constexpr float Step = 24;
    const Vector2 half = descriptionSize / 2.0f + Vector2{ScreenMargin, ScreenMargin};
    const Vector2 low = -rootSize / 2.0f + half;
    const Vector2 high = rootSize / 2.0f - half;
    for (float y = low.y; y <= high.y; y += Step) {
        for (float x = low.x; x <= high.x; x += Step) {
            places.push_back({DescriptionAnchor::None, {0.5f, 0.5f}, {x, y}});
        }
    }
    const Vector2 centre = target.Center();
    StableSortBy(places, [&](const DescriptionPlace& place) { return glm::length(place.Position - centre); });
}

DescriptionPlace PlaceDescription(const Vector2& rootSize, const Rect& target, const Vector2& descriptionSize,
                                  DescriptionPlacement placement, std::span<const Word> words, bool mayStandApart,
                                  bool standsApartWhereCheaper) {
    const Vector2 c = target.Center();
    const Vector2 e = target.Size() / 2.0f;
    const float width = descriptionSize.x;
    const float height = descriptionSize.y;
    const float halfWidth = rootSize.x / 2;
    const float halfHeight = rootSize.y / 2;

    const bool above = c.y <= 0 && height < halfHeight - (c.y + e.y);
    const bool below = c.y >= 0 && height < halfHeight + (c.y - e.y);
    const bool right = c.x <= 0 && width < halfWidth - (c.x + e.x);
    const bool left = c.x >= 0 && width < halfWidth + (c.x - e.x);
    const bool corner = placement == DescriptionPlacement::Anywhere && 2 * e.x < halfWidth && 2 * e.y < halfHeight &&
                        (width >= 2 * e.x || height >= 2 * e.y);

    const std::array<std::pair<bool, DescriptionAnchor>, 8> sides{{
        {above && left && corner, DescriptionAnchor::LowerRight},
        {above && right && corner, DescriptionAnchor::LowerLeft},
        {below && left && corner, DescriptionAnchor::UpperRight},
        {below && right && corner, DescriptionAnchor::UpperLeft},
        {left, DescriptionAnchor::MiddleRight},
        {right, DescriptionAnchor::MiddleLeft},
        {above, DescriptionAnchor::LowerCenter},
        {below, DescriptionAnchor::UpperCenter},
    }};
    // In the order they are tried: the first place of each side that has room, then each side's slid places.
    std::vector<DescriptionPlace> places;
    for (const auto& [holds, anchor] : sides) {
        if (holds) {
            places.push_back(FirstPlace(anchor, target));
        }
    }
    DescriptionPlace first = places.empty() ? FirstPlace(DescriptionAnchor::None, target) : places.front();
    if (words.empty()) {
        return first;
    }
    for (const auto& [holds, anchor] : sides) {
        if (holds) {
            SlidPlaces(rootSize, target, descriptionSize, anchor, places);
        }
    }
    // A box partly off the screen covers none of its words there, and would be taken for the cheapest: only whole
    // boxes are weighed.
    std::erase_if(places, [&](const DescriptionPlace& place) {
        return !IsOnScreen(rootSize, BoxAt(place, descriptionSize), ScreenMargin);
    });
    if (places.empty()) {
        PlacesOverTheTarget(rootSize, target, descriptionSize, places);
    }
    const DescriptionPlace* best = nullptr;
    float bestCost = Word::Kept;
    // Where every place covers a kept word, as where the controls that a fight needs stand all round the attack
    // button and the interact button has come up beside them, the one that hides fewest.
    std::optional<DescriptionPlace> leastKept;
    Cover leastKeptCover{.Kept = std::numeric_limits<int>::max()};
    const auto weighKept = [&](const DescriptionPlace& place, const Rect& box) {
        if (const Cover cover = CoverOf(box, words); cover < leastKeptCover) {
            leastKept = place;
            leastKeptCover = cover;
        }
    };
    for (const DescriptionPlace& place : places) {
        const float cost = CoverCost(BoxAt(place, descriptionSize), words);
        if (cost == 0) {
            return place;
        }
        if (cost < bestCost) {
            best = &place;
            bestCost = cost;
        }
        if (cost == Word::Kept) {
            weighKept(place, BoxAt(place, descriptionSize));
        }
    }
    // Every place beside the target covers some words, as where a character's plate and call stand next to it: where
    // it may, the box stands apart from the target at the nearest place that covers none and leaves the target clear,
    // without its arrow; the finger still points at the target.
    if (!mayStandApart && best) {
        return *best;
    }
    // A box that would cover a kept word wherever it stands beside the target, as the foe that a step about a fight
    // is shown for, stands apart too, also where it may not otherwise: at the place that covers least.
    // Apart, it keeps at least the gap that a box beside the target keeps: one that came up to the target's edge
    // would lie on the frame round it and read as its label.
    std::vector<DescriptionPlace> apart;
    PlacesOverTheTarget(rootSize, target, descriptionSize, apart);
    std::optional<DescriptionPlace> cheapestApart;
    float cheapestCost = Word::Kept;
    const Rect kept =
        Rect::FromCorners(target.Min() - Vector2(DescriptionOffset), target.Max() + Vector2(DescriptionOffset));
    for (const DescriptionPlace& place : apart) {
        const Rect box = BoxAt(place, descriptionSize);
        if (box.Overlaps(kept)) {
            continue;
        }
        const float cost = CoverCost(box, words);
        if (cost == 0) {
            return place;
        }
        if (cost < cheapestCost) {
            cheapestApart = place;
            cheapestCost = cost;
        }
        if (cost == Word::Kept && !best && !cheapestApart) {
            weighKept(place, box);
        }
    }
    // Over the world, where a place apart covers less than the cheapest beside the target, as where the HUD's row of
    // buttons lies beside a button at the top and the player's bar and line under the row, the box stands apart there
    // rather than hide the row.
    if (best && !(standsApartWhereCheaper && cheapestApart && cheapestCost < bestCost)) {
        return *best;
    }
    if (cheapestApart) {
        return *cheapestApart;
    }
    return leastKept ? *leastKept : first;
}

} // namespace

DescriptionAnchor GetAnchor(const Vector2& rootSize, const Rect& target, const Vector2& descriptionSize,
                            DescriptionPlacement placement, std::span<const Word> words) {
    return PlaceDescription(rootSize, target, descriptionSize, placement, words, false, false).Anchor;
}

FingerPlace GetFingerPlace(const Vector2& rootSize, const Rect& target, const Vector2& first,
                           const Clearance& clearance, const Rect& description) {
    const Vector2 size = clearance.FingerSize;
    if (size.x <= 0 || size.y <= 0) {
        return {first, 1};
    }
    const auto square = [&](const FingerPlace& place) {
        return Rect::FromCorners(place.Position - size / 2.0f, place.Position + size / 2.0f);
    };
    // The finger points with the top of its square, turned over with its foot, or turned aside with a side: that
    // point just inside the target's edge, the square outside it, so the target's picture and words stay in sight.
    const float inset = FingerInset * size.y;
    const auto below = [&](float x) { return FingerPlace{{x, target.Min().y + inset - size.y / 2}, 1}; };
    const auto above = [&](float x) { return FingerPlace{{x, target.Max().y - inset + size.y / 2}, -1}; };
    const auto leftOf = [&](float y) { return FingerPlace{{target.Min().x + inset - size.y / 2, y}, 1, -90}; };
    const auto rightOf = [&](float y) { return FingerPlace{{target.Max().x - inset + size.y / 2, y}, 1, 90}; };
    const auto placeable = [&](const FingerPlace& place) { return IsOnScreen(rootSize, square(place)); };

    std::optional<FingerPlace> start;
    for (const FingerPlace& place : {below(first.x), above(first.x)}) {
        if (!start && placeable(place)) {
            start = place;
        }
    }
    // A target with no room under or over it, as one that fills the screen, keeps the finger on itself.
    if (!start) {
        return {first, 1};
    }
    if (clearance.Words.empty()) {
        return *start;
    }
    // The player reads the box and the controls round the target, such as the rows of a list of choices or the tab
    // under a back button: the finger lies on none of them where it can, and on the words where it must.
    const auto cover = [&](const FingerPlace& place) {
        const Rect at = square(place);
        const Vector2 margin = size * FingerMargin;
        const Rect drawn = Rect::FromCorners(at.Min() + margin, at.Max() - margin);
        Cover covered;
        covered.Kept = !description.IsEmpty() && drawn.Overlaps(description) ? 1 : 0;
        for (const Word& word : clearance.Words) {
            if (word.IsControl || word.Weight == Word::Kept) {
                covered.Kept += drawn.Intersection(word.Box).IsEmpty() ? 0 : 1;
            } else if (!at.Intersection(word.Box).IsEmpty()) {
                covered.Cost += CoverCost(at, std::span<const Word>(&word, 1));
            }
        }
        return covered;
    };
    FingerPlace best = *start;
    Cover bestCover = cover(best);
    if (bestCover == Cover{}) {
        return best;
    }
    float bestDistance = 0;
    const auto consider = [&](const FingerPlace& place) {
        if (!placeable(place)) {
            return;
        }
        const Cover covered = cover(place);
        const float distance = glm::length(place.Position - start->Position);
        if (covered < bestCover || (covered == bestCover && distance < bestDistance)) {
            best = place;
            bestCover = covered;
            bestDistance = distance;
        }
    };
    // Of the places along the target's lower and upper edges, and then beside it, that cover least, the nearest.
    constexpr std::array<float, 9> across{0.5f, 0.375f, 0.625f, 0.25f, 0.75f, 0.125f, 0.875f, 0.05f, 0.95f};
    for (const float fraction : across) {
        const float x = target.PointAt({fraction, 0}).x;
        consider(below(x));
        consider(above(x));
    }
    for (const float fraction : across) {
        const float y = target.PointAt({0, fraction}).y;
        consider(leftOf(y));
        consider(rightOf(y));
    }
    return best;
}

Vector2 GetDescriptionAnchoredPosition(DescriptionAnchor anchor, const Rect& target) {
    const Vector2 c = target.Center();
    const Vector2 e = target.Size() / 2.0f;
    const float d = DescriptionOffset;
    switch (anchor) {
    case DescriptionAnchor::UpperLeft:
        return {c.x + e.x + d, c.y - e.y - d};
    case DescriptionAnchor::UpperCenter:
        return {c.x, c.y - e.y - d};
    case DescriptionAnchor::UpperRight:
        return {c.x - e.x - d, c.y - e.y - d};
    case DescriptionAnchor::MiddleLeft:
        return {c.x + e.x + d, c.y};
    case DescriptionAnchor::MiddleRight:
        return {c.x - e.x - d, c.y};
    case DescriptionAnchor::LowerLeft:
        return {c.x + e.x + d, c.y + e.y + d};
    case DescriptionAnchor::LowerCenter:
        return {c.x, c.y + e.y + d};
    case DescriptionAnchor::LowerRight:
        return {c.x - e.x - d, c.y + e.y + d};
    case DescriptionAnchor::None:
        break;
    }
    return c;
}

Vector2 GetAnchorPoint(DescriptionAnchor anchor) {
    switch (anchor) {
    case DescriptionAnchor::UpperLeft:
        return {0, 1};
    case DescriptionAnchor::UpperCenter:
        return {0.5f, 1};
    case DescriptionAnchor::UpperRight:
        return {1, 1};
    case DescriptionAnchor::MiddleLeft:
        return {0, 0.5f};
    case DescriptionAnchor::MiddleRight:
        return {1, 0.5f};
    case DescriptionAnchor::LowerLeft:
        return {0, 0};
    case DescriptionAnchor::LowerCenter:
        return {0.5f, 0};
    case DescriptionAnchor::LowerRight:
        return {1, 0};
    case DescriptionAnchor::None:
        break;
    }
    return {0.5f, 0.5f};
}

bool TryGetArrowSizeAndRotation(const Vector2& /*position*/, DescriptionAnchor anchor, Vector2& size, float& rotation) {
    struct Arrow {
        Vector2 Size;
        float Rotation;
    };
    const auto pick = [&]() -> std::optional<Arrow> {
        switch (anchor) {
        case DescriptionAnchor::UpperLeft:
            return Arrow{CornerArrowScale, 135};
        case DescriptionAnchor::UpperCenter:
            return Arrow{SideArrowScale, 90};
        case DescriptionAnchor::UpperRight:
            return Arrow{CornerArrowScale, 45};
        case DescriptionAnchor::MiddleLeft:
            return Arrow{SideArrowScale, 180};
        case DescriptionAnchor::MiddleRight:
            return Arrow{SideArrowScale, 0};
        case DescriptionAnchor::LowerLeft:
            return Arrow{CornerArrowScale, -135};
        case DescriptionAnchor::LowerCenter:
            return Arrow{SideArrowScale, -90};
        case DescriptionAnchor::LowerRight:
            return Arrow{CornerArrowScale, -45};
        case DescriptionAnchor::None:
            break;
        }
        return std::nullopt;
    };
    const std::optional<Arrow> arrow = pick();
    size = arrow ? arrow->Size : Vector2{};
    rotation = arrow ? arrow->Rotation : 0;
    return arrow.has_value();
}

} // namespace Orvane::Client::Tutorial::TutorialUIUtils
