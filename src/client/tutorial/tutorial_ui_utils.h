#pragma once

#include <cstdint>
#include <limits>
#include <span>

#include "platform/base/math/rect.h"
#include "platform/base/math/vector.h"
#include "platform/base/types/fields.h"

namespace Orvane::Canvas {
class RectTransform;
}

namespace Orvane::Client::Tutorial {

// The point of the description box that touches the target's side: UpperLeft puts the box below and right of it.
enum class DescriptionAnchor : std::int32_t {
    None = -1,
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleRight = 4,
    LowerLeft = 5,
    LowerCenter = 6,
    LowerRight = 7,
};
ORVANE_ENUM(DescriptionAnchor, None, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleRight, LowerLeft,
            LowerCenter, LowerRight)

// The layout of one step over the overlay's root: positions relative to the root's centre, the selection's centre as a
// share of the root from its lower left corner.
struct TutorialUIParamerters {
    Vector2 RootWidthHeight{};
    Vector2 SelectionSize{};
    Vector2 SelectionOffset{};
    bool IsArrowActive = false;
    Vector2 ArrowAnchorMinMax{};
    Vector2 ArrowSizeDelta{};
    float ArrowEulerZ = 0;
    Vector2 DescriptionPivot{};
    Vector2 DescriptionAnchoredPosition{};
    Vector3 EffectRootLocalScale{1, 1, 1};
    Vector2 EffectRootAnchoredPosition{};
    // The finger's turn about the view axis, in degrees, where it points into the target from its side.
    float EffectRootEulerZ = 0;

    bool operator==(const TutorialUIParamerters&) const = default;
};

// Where the description, its arrow and the finger go around a target.
namespace TutorialUIUtils {

inline constexpr float DescriptionOffset = 25;
inline constexpr float EffectOffsetMultiplier = 0.25f;
inline constexpr Vector2 SideArrowScale{46, 72};
inline constexpr Vector2 CornerArrowScale{46, 30};

// Which placements a step's box may take. A step shown while a foe is in the player's reach keeps its box beside its
// target, along the edge of the screen: a corner of the target leans the box towards the middle, where the player
// stands with the foe that the step asks to strike.
enum class DescriptionPlacement : std::uint8_t {
    Anywhere,
    Beside,
};

// A word of the screen, in the root's space with its centre as the origin, and what it costs to cover it where the box
// or the finger must cover something: a button's word costs more than a caption, a word of another screen that shows
// through less. The target's own words, and the counts it shows, are never covered.
struct Word {
    static constexpr float Kept = std::numeric_limits<float>::infinity();

    Rect Box;
    float Weight = 1;
    // A control that shows no word, as an icon's button: the box keeps off it as off a word, while the invitation to
    // tap on, which weighs their edges, does not.
    bool IsControl = false;
    // The player's own figure or bar, or the foe that a step asks to strike: where every place covers something kept,
    // the box lies on any of the rest before it lies on one of these.
    bool IsFigure = false;
};

// What the box and the finger keep off: the words of the screen and the size of the finger's square. Of the sides
// that have room, the box takes the first that covers none of the words, or with none the first along which it can
// slide, its arrow still on the target, to a place that covers none; a box with no side to stand on moves from the
// middle of the target to the nearest place on the screen that covers none. The finger moves from its place to the
// nearest from which it still points into the target and covers none. Where no place is clear, each takes the one
// whose covered words cost least, and keeps its first where every place would cover a kept word.
struct Clearance {
    std::span<const Word> Words;
    Vector2 FingerSize{};
    // Where every place beside the target covers some words or controls, as the plates and calls of the characters
    // that stand round it, or a window's buttons and descriptions: the box may stand apart, at the nearest place that
    // covers none, or with none at the one that covers least and no kept word. Where every place beside it covers a
    // kept word, it stands apart so even when it may not otherwise.
    bool MayStandApart = false;
    // Over the world, with no window open, a box that may stand apart does so also where a place apart covers less
    // than every place beside the target; in a window it would lie on the window's own words.
    bool StandsApartWhereCheaper = false;
};

// What a box, or the finger's square, at `box` costs for the words it covers: nothing when it covers none, Word::Kept
// when it covers one that is kept.
float CoverCost(const Rect& box, std::span<const Word> words, bool withControls = true);

// How many of the player's figures and of the other kept words a box at `box` covers, and what the others it covers
// cost: where every place covers a kept word, the box takes the one that hides fewest figures, then fewest kept words,
// and of those the one that hides least of the rest.
struct Cover {
    int Figures = 0;
    int Kept = 0;
    float Cost = 0;

    auto operator<=>(const Cover&) const = default;
};
Cover CoverOf(const Rect& box, std::span<const Word> words);

TutorialUIParamerters GetTutorialParameters(const Canvas::RectTransform& root, const Canvas::RectTransform& target,
                                            const Vector2& descriptionSize,
                                            DescriptionPlacement placement = DescriptionPlacement::Anywhere,
                                            const Clearance& clearance = {});
// The same, from the root's size and the target's bounds in the root's space, whose origin is the root's centre.
TutorialUIParamerters GetTutorialParameters(const Vector2& rootSize, const Rect& target, const Vector2& descriptionSize,
                                            DescriptionPlacement placement = DescriptionPlacement::Anywhere,
                                            const Clearance& clearance = {});
// Moves the description into the centre of that area, with no arrow: the target keeps its highlight and finger.
void PlaceDescriptionIn(TutorialUIParamerters& parameters, const Canvas::RectTransform& root,
                        const Canvas::RectTransform& area);
DescriptionAnchor GetAnchor(const Vector2& rootSize, const Rect& target, const Vector2& descriptionSize,
                            DescriptionPlacement placement = DescriptionPlacement::Anywhere,
                            std::span<const Word> words = {});
// Where the centre of the finger's square goes, whether it stands on its head, and how far it is turned: `first`, the
// place by the target's size, where the finger's size is not known; otherwise under the target pointing up into it,
// or over it pointing down where there is no room under it. Where that covers the step's box, a control of the
// screen other than the target, or a word, the finger moves along the target's edges, or to its left or right side
// turned to point across into it, to the nearest place that covers none of the box and the controls, and of those
// the one that hides least of the words.
struct FingerPlace {
    Vector2 Position{};
    float ScaleY = 1;
    // Degrees about the view axis: 90 points the finger to the left, -90 to the right.
    float EulerZ = 0;
};
// How far into the target the finger's square reaches, as a share of its height: the tip of its picture just inside.
inline constexpr float FingerInset = 0.15f;
// The share of the finger's square that its picture leaves clear at each side: the pointer is drawn in the middle three
// quarters, so that the finger may stand between two controls closer than its square is wide.
inline constexpr float FingerMargin = 0.125f;
FingerPlace GetFingerPlace(const Vector2& rootSize, const Rect& target, const Vector2& first,
                           const Clearance& clearance, const Rect& description = {});
Vector2 GetDescriptionAnchoredPosition(DescriptionAnchor anchor, const Rect& target);
Vector2 GetAnchorPoint(DescriptionAnchor anchor);
// False, with no size and no turn, where the box sits on the target.
bool TryGetArrowSizeAndRotation(const Vector2& position, DescriptionAnchor anchor, Vector2& size, float& rotation);

} // namespace TutorialUIUtils

} // namespace Orvane::Client::Tutorial
