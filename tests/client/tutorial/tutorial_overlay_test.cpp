#include <algorithm>
#include <cmath>
#include <span>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "client/screens/back_navigation.h"
#include "client/tutorial/active_tutorial_interaction_areas_controller.h"
#include "client/tutorial/module.h"
#include "client/tutorial/tutorial_interaction_area_provider.h"
#include "client/tutorial/tutorial_overlay.h"
#include "client/tutorial/tutorial_ui_utils.h"
#include "core/ids/id_of_name.h"
#include "model/tutorial/tutorial_utils.h"
#include "platform/base/types/registry.h"
#include "platform/canvas/button.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/render/screen.h"
#include "state/tutorial/tutorial_state.h"
#include "support/built_assets/built_assets.h"
#include "support/configuration/texts.h"
#include "support/ui/ui_test_fixture.h"

namespace Orvane::Client::Tutorial {
namespace {

using Core::IdOf;
using TutorialUIUtils::GetTutorialParameters;

Core::TutorialStepId Step(std::string_view name) {
    return IdOf<Core::TutorialStepId>(name);
}

TEST(TutorialLayout, TheDescriptionGoesWhereThereIsRoomAndTheFingerTowardsTheMiddle) {
    const Vector2 root{1920, 1080};
    // A small target in the lower left quarter.
    const Rect target{-650, -350, 100, 100};
    const TutorialUIParamerters aboveRight = GetTutorialParameters(root, target, {300, 100});
    EXPECT_EQ(TutorialUIUtils::GetAnchor(root, target, {300, 100}), DescriptionAnchor::LowerLeft);
    EXPECT_EQ(aboveRight.DescriptionAnchoredPosition, Vector2(-525, -225));
    EXPECT_EQ(aboveRight.DescriptionPivot, Vector2(0, 0));
    EXPECT_TRUE(aboveRight.IsArrowActive);
    EXPECT_EQ(aboveRight.ArrowEulerZ, -135);
    EXPECT_EQ(aboveRight.ArrowSizeDelta, TutorialUIUtils::CornerArrowScale);
    EXPECT_EQ(aboveRight.SelectionSize, Vector2(100, 100));
    EXPECT_NEAR(aboveRight.SelectionOffset.x, 360.0f / 1920, 1e-6f);
    EXPECT_NEAR(aboveRight.SelectionOffset.y, 240.0f / 1080, 1e-6f);
    EXPECT_EQ(aboveRight.EffectRootLocalScale, Vector3(1, 1, 1));
    EXPECT_EQ(aboveRight.EffectRootAnchoredPosition, Vector2(-575, -275));

    // A description narrower and lower than the target goes beside it.
    const TutorialUIParamerters beside = GetTutorialParameters(root, target, {80, 80});
    EXPECT_EQ(TutorialUIUtils::GetAnchor(root, target, {80, 80}), DescriptionAnchor::MiddleLeft);
    EXPECT_EQ(beside.ArrowEulerZ, 180);
    EXPECT_EQ(beside.ArrowSizeDelta, TutorialUIUtils::SideArrowScale);

    // Wider than half the root: never at a corner.
    EXPECT_EQ(TutorialUIUtils::GetAnchor(root, {-500, -400, 1000, 100}, {300, 100}), DescriptionAnchor::MiddleRight);
    EXPECT_EQ(TutorialUIUtils::GetAnchor(root, {-500, -400, 1000, 100}, {600, 100}), DescriptionAnchor::LowerCenter);

    // Kept beside the target, a box of the lower right corner goes to its left along the edge, never towards the
    // middle: at 20:9 as at 16:9.
    for (const Vector2& wide : {root, Vector2{2400, 1080}}) {
        const Rect attack{wide.x / 2 - 310, -467, 200, 200};
        EXPECT_EQ(TutorialUIUtils::GetAnchor(wide, attack, {560, 150}), DescriptionAnchor::LowerRight);
        EXPECT_EQ(TutorialUIUtils::GetAnchor(wide, attack, {560, 150}, TutorialUIUtils::DescriptionPlacement::Beside),
                  DescriptionAnchor::MiddleRight);
    }
    EXPECT_EQ(TutorialUIUtils::GetAnchor(root, {-500, -400, 1000, 100}, {600, 100},
                                         TutorialUIUtils::DescriptionPlacement::Beside),
              DescriptionAnchor::LowerCenter);

    // On the right the finger is mirrored.
    const TutorialUIParamerters right = GetTutorialParameters(root, {500, 200, 100, 100}, {300, 100});
    EXPECT_EQ(right.EffectRootLocalScale, Vector3(-1, 1, 1));
    EXPECT_EQ(right.EffectRootAnchoredPosition, Vector2(525, 225));

    // A target that fills the root leaves no room: the box sits on it, without an arrow.
    const Rect whole{-960, -540, 1920, 1080};
    const TutorialUIParamerters filled = GetTutorialParameters(root, whole, {300, 100});
    EXPECT_EQ(TutorialUIUtils::GetAnchor(root, whole, {300, 100}), DescriptionAnchor::None);
    EXPECT_EQ(filled.DescriptionAnchoredPosition, Vector2(0, 0));
    EXPECT_EQ(filled.DescriptionPivot, Vector2(0.5f, 0.5f));
    EXPECT_FALSE(filled.IsArrowActive);
    EXPECT_EQ(filled.ArrowSizeDelta, Vector2(0, 0));
}

// The finger hangs under its target, or stands over it turned over where the screen ends under it: its tip just
// inside the target, its square clear of the target's middle, where the glyph of a button or the picture of a cell is.
TEST(TutorialLayout, TheFingerPointsAtItsTargetAndLeavesItsMiddleInSight) {
    const Vector2 finger{120, 120};
    for (const float width : {1920.0f, 2400.0f}) {
        SCOPED_TRACE(width);
        const float half = width / 2;
        struct Case {
            const char* Name;
            Rect Target;
            float ScaleY;
        };
        const std::array<Case, 5> cases{{
            {"a back button at the top left", {-half + 64, 388, 84, 84}, 1},
            {"a cell of a list", {-half + 215, 62, 128, 128}, 1},
            {"a wide button in the lower half", {-half + 1240, -300, 420, 100}, 1},
            {"a wide button near the foot", {-half + 1240, -465, 420, 100}, -1},
            {"a button at the foot of the screen", {half - 310, -520, 200, 200}, -1},
        }};
        for (const Case& each : cases) {
            SCOPED_TRACE(each.Name);
            const TutorialUIParamerters layout =
                GetTutorialParameters({width, 1080}, each.Target, {560, 160},
                                      TutorialUIUtils::DescriptionPlacement::Anywhere, {.FingerSize = finger});
            const Vector2 centre = layout.EffectRootAnchoredPosition;
            const Rect square = Rect::FromCorners(centre - finger / 2.0f, centre + finger / 2.0f);
            const Rect middle =
                Rect::FromCorners(each.Target.PointAt({0.25f, 0.25f}), each.Target.PointAt({0.75f, 0.75f}));
            EXPECT_FALSE(square.Overlaps(middle)) << "the finger hides its target";
            EXPECT_EQ(layout.EffectRootLocalScale.y, each.ScaleY);
            const Vector2 tip = centre + Vector2(0, each.ScaleY * finger.y / 2);
            EXPECT_TRUE(
                Rect::FromCorners(each.Target.Min() - Vector2(0, 1), each.Target.Max() + Vector2(0, 1)).Contains(tip))
                << "the finger does not point into its target";
            EXPECT_LE(square.Max().x, half);
            EXPECT_GE(square.Min().y, -540.0f);
        }
    }
}

// A menu's line, wide, with its word on its left half, as the storage's line of the side menu; the box has room on
// several sides and the finger more than one place in the line.
TEST(TutorialLayout, TheBoxAndTheFingerKeepOffTheWordsOfTheScreen) {
    const Vector2 root{1920, 1080};
    const Rect line{380, 80, 520, 60};
    const Rect word{460, 90, 160, 40};
    const Rect below{0, -40, 300, 40}; // a word under the box's first side
    const Vector2 size{560, 160};
    const std::array<TutorialUIUtils::Word, 2> labels{{{word}, {below}}};
    const TutorialUIUtils::Clearance clearance{.Words = labels, .FingerSize = {120, 120}};
    const auto square = [](const TutorialUIParamerters& layout) {
        return Rect::FromCorners(layout.EffectRootAnchoredPosition - Vector2(60, 60),
                                 layout.EffectRootAnchoredPosition + Vector2(60, 60));
    };

    const TutorialUIParamerters first = GetTutorialParameters(root, line, size);
    ASSERT_EQ(TutorialUIUtils::GetAnchor(root, line, size), DescriptionAnchor::UpperRight);
    ASSERT_TRUE(square(first).Overlaps(word)) << "the case does not put the finger on the word";

    const TutorialUIParamerters clear =
        GetTutorialParameters(root, line, size, TutorialUIUtils::DescriptionPlacement::Anywhere, clearance);
    EXPECT_EQ(TutorialUIUtils::GetAnchor(root, line, size, TutorialUIUtils::DescriptionPlacement::Anywhere, labels),
              DescriptionAnchor::MiddleRight)
        << "the box stays on the word";
    const Vector2 low = clear.DescriptionAnchoredPosition - clear.DescriptionPivot * size;
    const Rect box = Rect::FromCorners(low, low + size);
    EXPECT_FALSE(box.Overlaps(word) || box.Overlaps(below));
    EXPECT_FALSE(square(clear).Overlaps(word) || square(clear).Overlaps(below)) << "the finger covers a word";
    const Vector2 tip = clear.EffectRootAnchoredPosition + Vector2(0, 60);
    EXPECT_TRUE(line.Contains(tip)) << "the finger no longer points into the line";
    EXPECT_EQ(clear.EffectRootLocalScale, first.EffectRootLocalScale);

    // Where every side and every place covers a word, each keeps its first: the finger its place under the target.
    const std::array<TutorialUIUtils::Word, 1> everywhere{
        {{Rect{-960, -540, 1920, 1080}, TutorialUIUtils::Word::Kept}}};
    const TutorialUIParamerters covered =
        GetTutorialParameters(root, line, size, TutorialUIUtils::DescriptionPlacement::Anywhere,
                              {.Words = everywhere, .FingerSize = {120, 120}});
    EXPECT_EQ(covered, GetTutorialParameters(root, line, size, TutorialUIUtils::DescriptionPlacement::Anywhere,
                                             {.FingerSize = {120, 120}}));
    // With no finger shown, only the box moves.
    const TutorialUIParamerters noFinger =
        GetTutorialParameters(root, line, size, TutorialUIUtils::DescriptionPlacement::Anywhere, {.Words = labels});
    EXPECT_EQ(noFinger.EffectRootAnchoredPosition, first.EffectRootAnchoredPosition);
    EXPECT_EQ(noFinger.DescriptionAnchoredPosition, clear.DescriptionAnchoredPosition);
}

TEST(TutorialLayout, ABoxWithNoClearSideSlidesAlongOneWithItsArrowStillOnTheTarget) {
    const Vector2 root{1920, 1080};
    const Rect button{-60, 300, 120, 80}; // at the top, in the middle
    const Vector2 size{560, 160};
    // Every side's first place covers a word: the two corners below, the two sides and the place straight below.
    const std::array<TutorialUIUtils::Word, 4> labels{
        {{Rect{-300, 150, 200, 40}}, {Rect{500, 200, 140, 30}}, {Rect{-700, 330, 500, 30}}, {Rect{200, 330, 500, 30}}}};
    const auto boxOf = [&](const TutorialUIParamerters& layout) {
        const Vector2 low = layout.DescriptionAnchoredPosition - layout.DescriptionPivot * size;
        return Rect::FromCorners(low, low + size);
    };
    const auto coversAny = [&](const Rect& box) {
        return std::ranges::any_of(labels, [&](const TutorialUIUtils::Word& label) { return box.Overlaps(label.Box); });
    };
    const TutorialUIParamerters first = GetTutorialParameters(root, button, size);
    ASSERT_EQ(TutorialUIUtils::GetAnchor(root, button, size), DescriptionAnchor::UpperRight);
    ASSERT_TRUE(coversAny(boxOf(first)));

    const TutorialUIParamerters slid =
        GetTutorialParameters(root, button, size, TutorialUIUtils::DescriptionPlacement::Anywhere, {.Words = labels});
    EXPECT_EQ(TutorialUIUtils::GetAnchor(root, button, size, TutorialUIUtils::DescriptionPlacement::Anywhere, labels),
              DescriptionAnchor::UpperCenter);
    const Rect box = boxOf(slid);
    EXPECT_FALSE(coversAny(box)) << "the box still covers a word";
    EXPECT_GE(box.Min().x, -960);
    EXPECT_LE(box.Max().x, 960);
    // The arrow moves with the box's point that touches the target: still below the button's middle, pointing up.
    EXPECT_EQ(slid.ArrowAnchorMinMax, slid.DescriptionPivot);
    EXPECT_TRUE(slid.IsArrowActive);
    EXPECT_EQ(slid.ArrowEulerZ, 90);
    const Vector2 arrow = box.Min() + slid.ArrowAnchorMinMax * size;
    EXPECT_FLOAT_EQ(arrow.x, button.Center().x);
    EXPECT_FLOAT_EQ(arrow.y, button.Min().y - TutorialUIUtils::DescriptionOffset);
    // It stands on the box's edge with room for the whole arrow.
    EXPECT_GT(slid.DescriptionPivot.x * size.x, TutorialUIUtils::SideArrowScale.y / 2);
    EXPECT_GT((1 - slid.DescriptionPivot.x) * size.x, TutorialUIUtils::SideArrowScale.y / 2);

    // Where every place along every side would cover a word, a box that may not stand apart keeps beside its target,
    // with its arrow; one that may, as with a character's plate and call beside the button, stands apart at the
    // nearest place that covers none, under the words, without its arrow. Kept words there move even the first.
    const std::array<TutorialUIUtils::Word, 2> everywhere{
        {{Rect{-700, 100, 1400, 40}, 1}, {Rect{-700, 330, 1400, 30}, 1}}};
    EXPECT_TRUE(GetTutorialParameters(root, button, size, TutorialUIUtils::DescriptionPlacement::Anywhere,
                                      {.Words = everywhere})
                    .IsArrowActive);
    std::array<TutorialUIUtils::Word, 2> kept = everywhere;
    for (TutorialUIUtils::Word& word : kept) {
        word.Weight = TutorialUIUtils::Word::Kept;
    }
    for (const auto& [words, mayStandApart] : {std::pair{std::span<const TutorialUIUtils::Word>(everywhere), true},
                                               std::pair{std::span<const TutorialUIUtils::Word>(kept), false}}) {
        const TutorialUIParamerters apart =
            GetTutorialParameters(root, button, size, TutorialUIUtils::DescriptionPlacement::Anywhere,
                                  {.Words = words, .MayStandApart = mayStandApart});
        const Rect apartBox = boxOf(apart);
        EXPECT_FALSE(std::ranges::any_of(words, [&](const auto& word) { return apartBox.Overlaps(word.Box); }));
        EXPECT_FALSE(apartBox.Overlaps(button));
        EXPECT_FALSE(apart.IsArrowActive);
        EXPECT_LE(apartBox.Max().y, 100.0f);
        EXPECT_GT(apartBox.Max().y, 100.0f - 24) << "not the nearest free place";
    }
    // With a word over the whole screen there is no such place: the first side's place is kept.
    const std::array<TutorialUIUtils::Word, 1> wholeScreen{
        {{Rect{-960, -540, 1920, 1080}, TutorialUIUtils::Word::Kept}}};
    EXPECT_EQ(GetTutorialParameters(root, button, size, TutorialUIUtils::DescriptionPlacement::Anywhere,
                                    {.Words = wholeScreen, .MayStandApart = true}),
              first);
}

// The words of a screen as the overlay weighs them, moved right by `shift` for a wider screen whose content keeps to
// its middle.
std::vector<TutorialUIUtils::Word> Shifted(std::span<const TutorialUIUtils::Word> words, float shift) {
    std::vector<TutorialUIUtils::Word> moved(words.begin(), words.end());
    for (TutorialUIUtils::Word& word : moved) {
        word.Box.X += shift;
    }
    return moved;
}

Rect BoxOf(const TutorialUIParamerters& layout, const Vector2& size) {
    const Vector2 low = layout.DescriptionAnchoredPosition - layout.DescriptionPivot * size;
    return Rect::FromCorners(low, low + size);
}

// The tip of the finger's glyph, which points up, turned over or aside by the layout.
Vector2 TipOf(const TutorialUIParamerters& layout, const Vector2& finger) {
    const float angle = glm::radians(layout.EffectRootEulerZ);
    const Vector2 up{-std::sin(angle), std::cos(angle)};
    return layout.EffectRootAnchoredPosition + up * layout.EffectRootLocalScale.y * (finger.y / 2);
}

// The attack button at the lower right of a wide screen, kept beside: the box to its left lies on a skill's key, and
// the box above it, centred on the button, would run off the screen's edge, where it covers nothing. The box stays
// whole on the screen, clear of the key.
TEST(TutorialLayout, ABoxThatWouldRunOffTheScreenIsNotTakenForOneThatCoversNothing) {
    const Vector2 wide{2400, 1080};
    const Rect attack{wide.x / 2 - 310, -467, 200, 200};
    const Vector2 size{560, 150};
    const std::array<TutorialUIUtils::Word, 1> key{{{{600, -380, 40, 32}, 1}}};
    ASSERT_TRUE(BoxOf(GetTutorialParameters(wide, attack, size, TutorialUIUtils::DescriptionPlacement::Beside), size)
                    .Overlaps(key[0].Box))
        << "the case does not put the first box on the key";
    const TutorialUIParamerters layout =
        GetTutorialParameters(wide, attack, size, TutorialUIUtils::DescriptionPlacement::Beside, {.Words = key});
    const Rect box = BoxOf(layout, size);
    EXPECT_GE(box.Min().x, -wide.x / 2);
    EXPECT_LE(box.Max().x, wide.x / 2) << "the box runs off the screen's right edge";
    EXPECT_GE(box.Min().y, -wide.y / 2);
    EXPECT_LE(box.Max().y, wide.y / 2);
    EXPECT_FALSE(box.Overlaps(key[0].Box));
    EXPECT_TRUE(layout.IsArrowActive);
}

// The strike's step points at the attack button at the lower right, kept beside it, and its foe, kept, stands by the
// player: up and to the right, where the box first stands above the button, or on the left, at either width. The box
// covers no part of it, and where both sides of the button lie on the foe it stands apart from both.
TEST(TutorialLayout, ABoxAboutAFoeNeverCoversIt) {
    constexpr float Kept = TutorialUIUtils::Word::Kept;
    const Vector2 size{440, 190};
    for (const float width : {1920.0f, 2400.0f}) {
        SCOPED_TRACE(width);
        const Vector2 root{width, 1080};
        const Rect attack{width / 2 - 290, -500, 200, 200};
        const Rect first =
            BoxOf(GetTutorialParameters(root, attack, size, TutorialUIUtils::DescriptionPlacement::Beside), size);
        const Rect right{first.Center().x - 80, first.Center().y - 100, 160, 260};
        const Rect left{attack.Min().x - 330, attack.Center().y - 40, 160, 260};
        const Rect both = Rect::FromCorners(left.Min(), right.Max());
        for (const auto& [foe, where] : {std::pair{right, "right"}, std::pair{left, "left"}, std::pair{both, "both"}}) {
            SCOPED_TRACE(where);
            const std::array<TutorialUIUtils::Word, 1> words{{{foe, Kept}}};
            const TutorialUIParamerters layout =
                GetTutorialParameters(root, attack, size, TutorialUIUtils::DescriptionPlacement::Beside,
                                      {.Words = words, .MayStandApart = true});
            const Rect box = BoxOf(layout, size);
            EXPECT_FALSE(box.Overlaps(foe)) << "the box covers the foe";
            EXPECT_FALSE(box.Overlaps(attack)) << "the box covers the attack button";
            EXPECT_GE(box.Min().x, -width / 2);
            EXPECT_LE(box.Max().x, width / 2);
        }
    }
}

// The strike's step over the HUD as measured at 16:9: the attack button at the lower right among the skills, the
// weapon's slot and the pockets, the stick and the chat at the lower left, the menu's buttons and the quest's card. A
// step about a fight keeps every one of these, with the foe and the player: wherever the foe stands round the player,
// the box covers none of them, whole on the screen, at 20:9 too, where the corners' controls move out with the
// corners.
TEST(TutorialLayout, AStrikesBoxKeepsOffTheControlsTheFoeAndThePlayer) {
    constexpr float Kept = TutorialUIUtils::Word::Kept;
    const std::array<Rect, 20> controls{{
        {-908, 378, 110, 110},  {588, 168, 340, 340},  {-928, -508, 520, 420}, {522, -488, 136, 136},
        {542, -318, 136, 136},  {682, -208, 136, 136}, {386, -448, 112, 112},  {406, -278, 112, 112},
        {240, -500, 120, 120},  {400, 30, 120, 120},   {536, 30, 120, 120},    {672, 30, 120, 120},
        {808, 30, 120, 120},    {108, 332, 104, 104},  {348, 332, 104, 104},   {468, 332, 104, 104},
        {-928, -350, 104, 104}, {-928, -56, 560, 96},  {-960, 420, 640, 120},  {-800, -40, 315, 65},
    }};
    const Rect player{8, -12, 130, 197};
    const Rect bar{-80, 161, 324, 63};
    const Vector2 size{440, 190};
    for (const float width : {1920.0f, 2400.0f}) {
        SCOPED_TRACE(width);
        const float shift = (width - 1920) / 2;
        const Vector2 root{width, 1080};
        const Rect attack{688 + shift, -468, 200, 200};
        std::vector<TutorialUIUtils::Word> words;
        for (Rect control : controls) {
            control.X += control.Center().x > 0 ? shift : -shift;
            words.push_back({.Box = control, .Weight = Kept, .IsControl = true});
        }
        words.push_back({.Box = player, .Weight = Kept});
        words.push_back({.Box = bar, .Weight = Kept});
        for (const auto& [foe, where] :
             {std::pair{Rect{300, -140, 180, 180}, "right"}, std::pair{Rect{-330, -140, 180, 180}, "left"},
              std::pair{Rect{120, -420, 180, 180}, "below"}, std::pair{Rect{160, 120, 180, 180}, "above"}}) {
            SCOPED_TRACE(where);
            std::vector<TutorialUIUtils::Word> withFoe = words;
            withFoe.push_back({.Box = foe, .Weight = Kept});
            const TutorialUIParamerters layout = GetTutorialParameters(
                root, attack, size, TutorialUIUtils::DescriptionPlacement::Beside, {.Words = withFoe});
            const Rect box = BoxOf(layout, size);
            for (const TutorialUIUtils::Word& word : withFoe) {
                EXPECT_FALSE(box.Overlaps(word.Box))
                    << "the box covers " << word.Box.X << " " << word.Box.Y << " " << word.Box.Width;
            }
            EXPECT_FALSE(box.Overlaps(attack)) << "the box covers the attack button";
            EXPECT_GE(box.Min().x, -width / 2);
            EXPECT_LE(box.Max().x, width / 2);
            EXPECT_GE(box.Min().y, -540);
            EXPECT_LE(box.Max().y, 540);
        }
    }
}

// Where every place on the screen covers something the box keeps off, as once the interact button has come up beside
// the controls round the attack button, the box takes a place that hides the fewest of them: here thin posts stand
// closer than the box is wide, so that every place hides one and the first beside the target hides two.
TEST(TutorialLayout, WhereEveryPlaceCoversAKeptWordTheBoxHidesTheFewest) {
    constexpr float Kept = TutorialUIUtils::Word::Kept;
    const Vector2 root{1000, 600};
    const Rect target{-50, -50, 100, 100};
    const Vector2 size{300, 100};
    std::vector<TutorialUIUtils::Word> posts;
    for (const float x : {-480.0f, -320.0f, -160.0f, 140.0f, 300.0f, 460.0f}) {
        posts.push_back({.Box = {x, -300, 10, 600}, .Weight = Kept, .IsControl = true});
    }
    for (const auto placement :
         {TutorialUIUtils::DescriptionPlacement::Anywhere, TutorialUIUtils::DescriptionPlacement::Beside}) {
        const Rect box = BoxOf(GetTutorialParameters(root, target, size, placement, {.Words = posts}), size);
        EXPECT_EQ(TutorialUIUtils::CoverOf(box, posts).Kept, 1)
            << "the box at " << box.X << "," << box.Y << " hides more posts than it must";
        EXPECT_FALSE(box.Overlaps(target));
    }
}

// A button in the HUD's row at the top, over the world: the row's buttons lie to either side of it and the player's
// bar and line under the row, so every place beside it covers some, and the world below shows only a faint caption.
// A box that may stand apart and is over the world stands apart there, without its arrow, where that hides less than
// every place beside; it keeps beside where it may not stand apart, where it is in a window, or where the place apart
// would hide more.
TEST(TutorialLayout, OverTheWorldABoxStandsApartWhereThatHidesLessThanEveryPlaceBeside) {
    const Vector2 root{1920, 1080};
    const Rect button{-50, 400, 100, 100};
    const Vector2 size{400, 120};
    const auto screen = [](float worldWeight) {
        return std::vector<TutorialUIUtils::Word>{
            {.Box = {-960, 380, 1920, 160}, .Weight = 3, .IsControl = true},
            {.Box = {-960, 200, 1920, 170}, .Weight = 2},
            {.Box = {-960, -540, 1920, 740}, .Weight = worldWeight},
        };
    };
    struct Case {
        const char* Name;
        bool MayStandApart;
        bool StandsApartWhereCheaper;
        float WorldWeight;
        bool IsApart;
    };
    for (const Case& each : {
             Case{"over the world", true, true, 0.5f, true},
             Case{"in a window", true, false, 0.5f, false},
             Case{"where it may not stand apart", false, true, 0.5f, false},
             Case{"where the world hides more", true, true, 4.0f, false},
         }) {
        SCOPED_TRACE(each.Name);
        const std::vector<TutorialUIUtils::Word> words = screen(each.WorldWeight);
        const TutorialUIParamerters layout =
            GetTutorialParameters(root, button, size, TutorialUIUtils::DescriptionPlacement::Anywhere,
                                  {.Words = words,
                                   .MayStandApart = each.MayStandApart,
                                   .StandsApartWhereCheaper = each.StandsApartWhereCheaper});
        const Rect box = BoxOf(layout, size);
        EXPECT_FALSE(box.Overlaps(button));
        EXPECT_EQ(layout.IsArrowActive, !each.IsApart);
        if (each.IsApart) {
            EXPECT_FALSE(box.Overlaps(words[0].Box) || box.Overlaps(words[1].Box))
                << "the box at " << box.X << "," << box.Y << " hides the row or the player's bar";
        } else {
            EXPECT_TRUE(box.Overlaps(words[0].Box) || box.Overlaps(words[1].Box))
                << "the box at " << box.X << "," << box.Y << " left its button's side";
        }
    }
}

// The extraction's list fills the left of the screen at 16:9 under its tabs, and the words of the other panel lie
// beside its middle:
// the box that stands apart keeps from the list the gap of a box beside it, and does not lean on the list's frame.
TEST(TutorialLayout, ABoxApartKeepsTheGapOfABoxBeside) {
    const Vector2 root{1920, 1080};
    const Rect list{-900, -480, 845, 740};
    const Vector2 size{600, 200};
    const std::vector<TutorialUIUtils::Word> words{
        {.Box = {-900, 280, 845, 240}, .Weight = 2},
        {.Box = {50, -80, 800, 260}, .Weight = 2},
        {.Box = {280, -455, 415, 95}, .Weight = 3, .IsControl = true},
    };
    const TutorialUIParamerters layout = GetTutorialParameters(
        root, list, size, TutorialUIUtils::DescriptionPlacement::Anywhere, {.Words = words, .MayStandApart = true});
    const Rect box = BoxOf(layout, size);
    EXPECT_FALSE(layout.IsArrowActive) << "no place beside the list is free of words";
    const Rect kept = Rect::FromCorners(list.Min() - Vector2(TutorialUIUtils::DescriptionOffset - 0.5f),
                                        list.Max() + Vector2(TutorialUIUtils::DescriptionOffset - 0.5f));
    EXPECT_FALSE(box.Overlaps(kept)) << "the box at " << box.X << "," << box.Y << " leans on the list";
    for (const TutorialUIUtils::Word& word : words) {
        EXPECT_FALSE(box.Overlaps(word.Box)) << "the box at " << box.X << "," << box.Y << " hides a word";
    }
}

// The skills' screen: the list of skills on the left, the chosen one's name and description, the slots that the step
// points at with their caption, and the apply button; measured at 16:9. Every place beside the slots lies over some
// word: the box covers the description, read on the step before, and none of the list's names, the slots' caption,
// the slots' numbers or the apply button.
TEST(TutorialLayout, WhereEveryPlaceCoversAWordTheBoxCoversTheLeastAndNeverTheTargetsOwn) {
    constexpr float Kept = TutorialUIUtils::Word::Kept;
    const std::array<TutorialUIUtils::Word, 15> screen{{
        {{-576, 232, 96, 32}, 1},
        {{-452, 134, 164, 40}, 2},
        {{-452, 6, 119, 40}, 2},
        {{-452, -122, 133, 40}, 2},
        {{-452, -250, 167, 40}, 2},
        {{-452, -378, 114, 40}, 2},
        {{204, 195, 206, 50}, 1},
        {{204, 62, 561, 40}, 1},
        {{63, 64, 75, 32}, 1},
        {{28, -104, 150, 32}, 3},
        {{301, -290, 15, 32}, Kept},
        {{509, -290, 15, 32}, Kept},
        {{717, -290, 15, 32}, Kept},
        {{100, -406, 81, 32}, 1},
        {{653, -408, 102, 45}, 2},
    }};
    constexpr std::size_t Description = 7;
    const Vector2 size{600, 180};
    for (const auto& [width, shift] : {std::pair{1920.0f, 0.0f}, std::pair{2400.0f, 240.0f}}) {
        SCOPED_TRACE(width);
        const std::vector<TutorialUIUtils::Word> words = Shifted(screen, shift);
        const Rect slots{28 + shift, -294, 836, 176};
        const Rect first = BoxOf(GetTutorialParameters({width, 1080}, slots, size), size);
        ASSERT_TRUE(first.Overlaps(words[3].Box)) << "the case does not put the box on a skill's name";
        const TutorialUIParamerters layout = GetTutorialParameters(
            {width, 1080}, slots, size, TutorialUIUtils::DescriptionPlacement::Anywhere, {.Words = words});
        const Rect box = BoxOf(layout, size);
        for (std::size_t index = 0; index < words.size(); ++index) {
            EXPECT_EQ(box.Overlaps(words[index].Box), index == Description) << "word " << index;
        }
        EXPECT_TRUE(layout.IsArrowActive);
        EXPECT_LT(TutorialUIUtils::CoverCost(box, words), TutorialUIUtils::CoverCost(first, words));
    }
}

// The class cards' row fills the screen, so that the box has no side to stand on, and the cards' names and counts
// are the target's own: the box moves off its middle, where it would lie on a name, to the nearest place on the
// cards' pictures, with no arrow. At 20:9 the row is wider and its cards keep to the left.
TEST(TutorialLayout, ABoxWithNoSideToStandOnMovesFromTheMiddleOfItsTargetOffItsWords) {
    constexpr float Kept = TutorialUIUtils::Word::Kept;
    const std::array<TutorialUIUtils::Word, 12> screen{{
        {{-873, -27, 247, 50}, Kept},
        {{-688, 244, 72, 40}, Kept},
        {{-844, -362, 240, 31}, Kept},
        {{-770, -482, 39, 32}, Kept},
        {{-471, -27, 155, 50}, Kept},
        {{-474, -484, 159, 40}, Kept},
        {{-103, -27, 130, 50}, Kept},
        {{-132, -361, 240, 30}, Kept},
        {{246, -27, 144, 50}, Kept},
        {{224, -361, 240, 30}, Kept},
        {{647, -19, 202, 50}, Kept},
        {{592, -438, 312, 39}, Kept},
    }};
    const Vector2 size{640, 200};
    for (const auto& [width, shift] : {std::pair{1920.0f, 0.0f}, std::pair{2400.0f, -240.0f}}) {
        SCOPED_TRACE(width);
        const std::vector<TutorialUIUtils::Word> words = Shifted(screen, shift);
        const Rect row{-width / 2 + 32, -500, width - 64, 864};
        const TutorialUIParamerters centred = GetTutorialParameters({width, 1080}, row, size);
        ASSERT_EQ(TutorialUIUtils::CoverCost(BoxOf(centred, size), words), Kept)
            << "the case puts no word under the box";
        const TutorialUIParamerters layout = GetTutorialParameters(
            {width, 1080}, row, size, TutorialUIUtils::DescriptionPlacement::Anywhere, {.Words = words});
        EXPECT_EQ(TutorialUIUtils::GetAnchor({width, 1080}, row, size, TutorialUIUtils::DescriptionPlacement::Anywhere,
                                             words),
                  DescriptionAnchor::None);
        EXPECT_EQ(TutorialUIUtils::CoverCost(BoxOf(layout, size), words), 0) << "the box lies on the cards' words";
        EXPECT_FALSE(layout.IsArrowActive);
        EXPECT_LE(glm::length(layout.DescriptionAnchoredPosition - row.Center()), 200) << "the box strays from the row";
    }
}

// The bag's back button stands over the helmet's slot, whose level touches it: every place from which the finger
// points into the button lies over that level, and the finger takes the one that hides least of it, none of the
// button's own words and none of the title beside it.
TEST(TutorialLayout, AFingerThatMustCoverAWordHidesTheLeastOfIt) {
    const std::array<TutorialUIUtils::Word, 3> screen{{
        {{-104, 413, 231, 70}, 1}, // the screen's title
        {{-222, 364, 43, 28}, 3},  // the helmet's level, touching the button
        {{-138, 364, 9, 28}, 3},   // and its tier
    }};
    const Vector2 finger{120, 120};
    for (const auto& [width, shift] : {std::pair{1920.0f, 0.0f}, std::pair{2400.0f, 240.0f}}) {
        SCOPED_TRACE(width);
        const std::vector<TutorialUIUtils::Word> words = Shifted(screen, shift);
        const Rect back{-232 + shift, 388, 104, 104};
        const TutorialUIParamerters first = GetTutorialParameters(
            {width, 1080}, back, {416, 264}, TutorialUIUtils::DescriptionPlacement::Anywhere, {.FingerSize = finger});
        const TutorialUIParamerters layout =
            GetTutorialParameters({width, 1080}, back, {416, 264}, TutorialUIUtils::DescriptionPlacement::Anywhere,
                                  {.Words = words, .FingerSize = finger});
        const auto square = [&](const TutorialUIParamerters& at) {
            return Rect::FromCorners(at.EffectRootAnchoredPosition - finger / 2.0f,
                                     at.EffectRootAnchoredPosition + finger / 2.0f);
        };
        EXPECT_LE(TutorialUIUtils::CoverCost(square(layout), words), TutorialUIUtils::CoverCost(square(first), words));
        EXPECT_FALSE(square(layout).Overlaps(words[0].Box)) << "the finger covers the title";
        EXPECT_FALSE(square(layout).Overlaps(words[2].Box)) << "the finger covers the tier";
        EXPECT_TRUE(back.Contains(TipOf(layout, finger))) << "the finger no longer points into the button";
    }
}

// The smith's choices as measured at 16:9, a column of lines at the right over the world with the box above them, and
// the anvil's panel of items to give with the raise button under it: the finger points into its line or panel from
// the side or from above, turned to point across or down, and lies on none of the other lines, the button or the box.
TEST(TutorialLayout, TheFingerKeepsOffTheControlsRoundItsTargetAndTheBox) {
    const Vector2 finger{120, 120};
    struct Case {
        const char* Name;
        Rect Target;
        std::vector<Rect> Controls;
        Vector2 Description;
    };
    const std::array<Case, 2> cases{{
        {"the smith's third choice",
         {370, 40, 560, 84},
         {{370, 240, 560, 84}, {370, 140, 560, 84}, {370, -60, 560, 84}, {370, -160, 560, 84}, {-60, -510, 120, 120}},
         {560, 160}},
        {"the anvil's items to give",
         {75, -344, 824, 209},
         {{280, -465, 415, 98}, {-860, 130, 128, 128}, {-730, 130, 128, 128}},
         {600, 196}},
    }};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Name);
        std::vector<TutorialUIUtils::Word> words;
        words.reserve(each.Controls.size());
        for (const Rect& control : each.Controls) {
            words.push_back({.Box = control, .IsControl = true});
        }
        const TutorialUIParamerters layout = GetTutorialParameters({1920, 1080}, each.Target, each.Description,
                                                                   TutorialUIUtils::DescriptionPlacement::Anywhere,
                                                                   {.Words = words, .FingerSize = finger});
        const Vector2 centre = layout.EffectRootAnchoredPosition;
        const Vector2 drawn = finger * (0.5f - TutorialUIUtils::FingerMargin);
        const Rect square = Rect::FromCorners(centre - drawn, centre + drawn);
        for (const Rect& control : each.Controls) {
            EXPECT_FALSE(square.Overlaps(control))
                << "the finger lies on the control at " << control.X << "," << control.Y;
        }
        EXPECT_FALSE(square.Overlaps(BoxOf(layout, each.Description))) << "the finger lies on the box";
        const Vector2 tip = TipOf(layout, finger);
        EXPECT_TRUE(Rect::FromCorners(each.Target.Min() - Vector2(1), each.Target.Max() + Vector2(1)).Contains(tip))
            << "the finger does not point into its target from " << centre.x << "," << centre.y;
    }
}

// Counts the presses of a button.
class Pressed final : public Component {
public:
    int Count = 0;

private:
    void OnInstantiated() override {
        subscription = GetComponent<Canvas::Button>()->OnClick.Subscribe(this, [this] { ++Count; });
    }

    ScopedSubscription subscription;
};

// The overlay over a screen with a target in its lower left and another button at its upper right.
struct TutorialOverlay : Testing::UITest {
    TutorialOverlay() {
        Testing::MountBuiltAssets();
        TypeRegistry::AddModule("orvane.client.tutorial", &RegisterTutorialTypes);
        store->Dispatch(InitializeState::Of<Model::ActiveTutorialStepsState>(),
                        InitializeState::Of<Model::ActiveTutorialInteractionAreasState>(),
                        InitializeState::Of<Model::ScreenState>(), InitializeState::Of<Model::NotificationState>());
        Configure<Rules::TutorialStepRegistry>(R"({
            "block": {"InteractiveArea": "MenuButton", "BlockScreen": true, "ShowInteractionAreaBorder": true,
                      "DescriptionTextKeyId": "tip", "DescriptionWidth": 300, "DescriptionHeight": 100},
            "skip": {"InteractiveArea": "MenuButton", "BlockScreen": true, "Skippable": true},
            "action": {"InteractiveArea": "MenuButton", "BlockScreen": true, "CustomAction": true},
            "late": {"InteractiveArea": "MenuButton", "StartDelay": 2},
            "aside": {"InteractiveArea": "BackButton"},
            "small": {"InteractiveArea": "MenuButton", "DescriptionTextKeyId": "tip", "DescriptionWidth": 100,
                      "DescriptionHeight": 60}})");
        Testing::DefineTexts(*group, {{IdOf<Core::UILocalizationId>("tip"), "Open the menu"},
                                      {IdOf<Core::UILocalizationId>("tutorial.continue"), "Tap anywhere to go on"}});
        Add<ActiveTutorialInteractionAreasController>();
        Show(
            R"(<Button name="Target" anchor="BottomLeft" size="120 80" at="100 100" with="TutorialInteractionAreaProvider"
                        TutorialInteractionAreaProvider.areaType="MenuButton"
                        TutorialInteractionAreaProvider.completeButton="."/>)");
        Show(R"(<Button name="Other" anchor="TopRight" size="120 80" at="-100 -100"/>)");
        target = Named("Target").AddComponent<Pressed>();
        other = Named("Other").AddComponent<Pressed>();
        Show(R"(<Use from="ui/tutorial/tutorial_overlay"/>)");
    }

    void Activate(std::string_view step, Action action = {}) {
        store->Dispatch(Model::TutorialStepActivatedEvent{.StepId = Step(step), .CustomAction = std::move(action)});
        StepSeconds(0.5);
    }
    bool IsActive(std::string_view step) const {
        return Model::TutorialUtils::HasActiveStep(*store->Get<Model::ActiveTutorialStepsState>(), Step(step));
    }
    static void TapAt(const Rect& rect) { Testing::Player::Tap(rect.Center()); }

    Handle<Pressed> target;
    Handle<Pressed> other;
};

// The arrow of a box stands in the gap between the box and its target, at a corner as at a side: from the box's edge
// it points at the target and stops short of it, so that it is not read as a mark of the target's frame.
TEST_F(TutorialOverlay, TheArrowStandsInTheGapBetweenTheBoxAndItsTarget) {
    for (const std::string_view step : {"block", "small"}) {
        Activate(step);
        const Canvas::RectTransform& root = *Canvas::RectTransform::Of(Named("Step"));
        const Canvas::RectTransform& arrow = *Canvas::RectTransform::Of(Named("Arrow"));
        ASSERT_TRUE(Named("Arrow").IsActiveInHierarchy()) << step;
        const Rect box = Canvas::RectTransform::Of(Named("Box"))->BoundsIn(root);
        const Rect target = Canvas::RectTransform::Of(Named("Target"))->BoundsIn(root);
        const Rect drawn = arrow.LocalRect();
        const auto inRoot = [&](const Vector2& point) {
            return Vector2(root.PointToLocal(arrow.PointToWorld({drawn.PointAt(point), 0})));
        };
        const Vector2 tip = inRoot({1, 0.5f});
        const Vector2 middle = inRoot({0.5f, 0.5f});
        EXPECT_FALSE(target.Contains(tip)) << step << ": the arrow reaches into its target";
        EXPECT_FALSE(box.Contains(tip)) << step << ": the arrow points into its own box";
        EXPECT_TRUE(Rect::FromCorners(box.Min() - Vector2(1), box.Max() + Vector2(1)).Contains(middle))
            << step << ": the arrow stands off its box";
        store->Dispatch(Model::TutorialStepDeactivatedEvent{.StepId = Step(step)});
        StepFrame();
    }
}

TEST_F(TutorialOverlay, ABlockingStepLetsOnlyItsTargetBePressedAndThatEndsIt) {
    Activate("block");
    EXPECT_TRUE(IsShown("Shown"));
    EXPECT_EQ(Named("Box").FindChild("Text")->GetComponent<Canvas::Text>()->GetText(), "Open the menu");
    EXPECT_FALSE(IsShown("Continue"));
    TapAt(ScreenRectOf("Other"));
    EXPECT_EQ(other->Count, 0);
    EXPECT_TRUE(IsActive("block"));

    TapAt(ScreenRectOf("Target"));
    EXPECT_EQ(target->Count, 1);
    EXPECT_FALSE(IsActive("block"));
    StepFrame();
    EXPECT_FALSE(IsShown("Shown"));
    TapAt(ScreenRectOf("Other"));
    EXPECT_EQ(other->Count, 1);
}

// A wider window while the step is shown: the step is laid out again, so its box stays beside the target in the
// corner and the control that moved with the far edge is still held off.
TEST_F(TutorialOverlay, AStepShownWhenTheWindowWidensIsLaidOutAgain) {
    Activate("block");
    const Rect before = ScreenRectOf("Box");
    Render::Screen::SetSize(2400, 1080);
    StepSeconds(0.5);
    const Rect after = ScreenRectOf("Box");
    Render::Screen::SetSize(1920, 1080);
    EXPECT_NEAR(after.X, before.X, 1) << "the box was left where the narrower window had it";
    EXPECT_TRUE(IsShown("Shown"));
    TapAt(ScreenRectOf("Other"));
    EXPECT_EQ(other->Count, 0);
}

// A target that its screen moves after the step is shown, as a menu laid out a few frames after it opens moves its
// lines: the way through the overlay follows it, and the place it left is held off.
TEST_F(TutorialOverlay, ABlockingStepLetsItsTargetBePressedWhereItHasMovedTo) {
    Activate("block");
    const Rect before = ScreenRectOf("Target");
    Canvas::RectTransform::Of(Named("Target"))->SetAnchoredPosition({400, 300});
    StepSeconds(0.5);
    ASSERT_NE(ScreenRectOf("Target").X, before.X);
    TapAt(before);
    EXPECT_EQ(target->Count, 0) << "the place the target left still lets taps through";
    TapAt(ScreenRectOf("Target"));
    EXPECT_EQ(target->Count, 1) << "the moved target cannot be pressed";
    EXPECT_FALSE(IsActive("block"));
}

// A target greyed out, as a Mend button for want of gold: the step holds no one, neither taps nor the back key, and
// comes back over its target once that can be pressed again. Greyed for a moment while the step shows, as while its
// request is out, it is only busy and the step stays; greyed for good, the step lets the player go again.
TEST_F(TutorialOverlay, ABlockingStepWaitsUnshownWhileItsTargetIsOffButNotWhileItIsBusy) {
    store->Dispatch(InitializeState::Of<Model::BackTraceState>());
    Add<Client::Screens::BackActionAvailableController>();
    const auto backAvailable = [&] { return store->Get<Model::BackTraceState>()->BackActionAvailable; };
    const Handle<Canvas::Button> button = Named("Target").GetComponent<Canvas::Button>();
    button->SetInteractable(false);
    store->Dispatch(Model::TutorialStepActivatedEvent{.StepId = Step("block")});
    for (int frame = 0; frame < 20; ++frame) {
        StepFrame();
        ASSERT_FALSE(IsShown("Shown")) << "the step frames a control that cannot be pressed, at frame " << frame;
    }
    EXPECT_TRUE(backAvailable()) << "the back key is held by a step that cannot end";
    TapAt(ScreenRectOf("Other"));
    EXPECT_EQ(other->Count, 1) << "taps elsewhere are held by a step that cannot end";
    EXPECT_TRUE(IsActive("block"));

    button->SetInteractable(true);
    StepSeconds(0.5);
    EXPECT_TRUE(IsShown("Shown"));
    EXPECT_FALSE(backAvailable());
    button->SetInteractable(false);
    StepSeconds(0.3);
    EXPECT_TRUE(IsShown("Shown")) << "a target busy for a moment let its step go";
    EXPECT_FALSE(backAvailable());
    TapAt(ScreenRectOf("Other"));
    EXPECT_EQ(other->Count, 1) << "a target busy for a moment let taps through";
    button->SetInteractable(true);
    StepSeconds(0.5);
    button->SetInteractable(false);
    StepSeconds(1);
    EXPECT_FALSE(IsShown("Shown")) << "a target off for good holds its step";
    EXPECT_TRUE(backAvailable());

    button->SetInteractable(true);
    StepSeconds(0.5);
    TapAt(ScreenRectOf("Target"));
    EXPECT_EQ(target->Count, 1);
    EXPECT_FALSE(IsActive("block"));
}

// A step that a tap anywhere ends, or whose action the overlay runs, holds no one whatever its target shows: it stays
// over a greyed target, as the diary's tip over the Track button of the diary already followed.
TEST_F(TutorialOverlay, AStepThatATapEndsShowsOverAGreyedTarget) {
    Named("Target").GetComponent<Canvas::Button>()->SetInteractable(false);
    int runs = 0;
    const auto owner = MakeRef<Data>();
    Activate("action", {owner, [&] { ++runs; }});
    StepSeconds(1);
    EXPECT_TRUE(IsShown("Shown")) << "a step whose action the overlay runs waits on its target's button";
    TapAt(ScreenRectOf("Target"));
    EXPECT_EQ(runs, 1);
    store->Dispatch(Model::TutorialStepDeactivatedEvent{.StepId = Step("action")});

    Activate("skip");
    StepSeconds(1);
    EXPECT_TRUE(IsShown("Continue")) << "a step that a tap ends waits on its target's button";
    TapAt(ScreenRectOf("Other"));
    EXPECT_EQ(other->Count, 0);
    EXPECT_FALSE(IsActive("skip"));
}

// A target that comes a moment after its step, while other steps come and go, is no error: only a step still without
// its target once the grace has passed is one.
TEST_F(TutorialOverlay, ATargetThatComesWithinTheGraceIsNoErrorWhateverElseChanges) {
    Show(R"(<Button name="Back" anchor="TopLeft" size="120 80" at="100 -100" with="TutorialInteractionAreaProvider"
                    TutorialInteractionAreaProvider.areaType="BackButton"/>)");
    store->Dispatch(Model::TutorialStepActivatedEvent{.StepId = Step("aside"), .Priority = -1});
    StepSeconds(0.5);
    Named("Target").SetActive(false);
    store->Dispatch(Model::TutorialStepActivatedEvent{.StepId = Step("block")});
    StepFrame();
    store->Dispatch(Model::TutorialInteractionAreaDeactivated{.StepId = Step("skip")});
    StepFrame();
    Named("Target").SetActive(true);
    StepSeconds(0.5);
    EXPECT_TRUE(IsShown("Shown"));
}

TEST_F(TutorialOverlay, ASkippableStepEndsAtATapAnywhere) {
    Activate("skip");
    EXPECT_TRUE(IsShown("Continue"));
    TapAt(ScreenRectOf("Other"));
    EXPECT_EQ(other->Count, 0);
    EXPECT_FALSE(IsActive("skip"));
}

// Over a control that ends it when pressed, as the way into a raid, a tip that a tap ends lets the tap on that control
// press it, and ends; over the same control greyed, the tap there only ends the tip.
TEST_F(TutorialOverlay, ASkippableStepLetsTheControlThatEndsItBePressed) {
    Activate("skip");
    TapAt(ScreenRectOf("Target"));
    EXPECT_EQ(target->Count, 1) << "the tip took the tap on its target";
    EXPECT_FALSE(IsActive("skip"));
    StepFrame();

    Named("Target").GetComponent<Canvas::Button>()->SetInteractable(false);
    Activate("skip");
    StepSeconds(1);
    ASSERT_TRUE(IsShown("Continue"));
    TapAt(ScreenRectOf("Target"));
    EXPECT_FALSE(IsActive("skip")) << "a tap on the greyed target does not end the tip";
}

TEST_F(TutorialOverlay, AStepWithAnActionRunsItAtATapOnTheTargetInPlaceOfTheControl) {
    int runs = 0;
    const auto owner = MakeRef<Data>();
    Activate("action", {owner, [&] { ++runs; }});
    TapAt(ScreenRectOf("Other"));
    EXPECT_EQ(runs, 0);
    TapAt(ScreenRectOf("Target"));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(target->Count, 0);
    EXPECT_TRUE(IsActive("action"));
}

TEST_F(TutorialOverlay, AStepShowsOnlyAfterItsDelayAndAnyChangeOfTheStepsPlaysItAgain) {
    store->Dispatch(Model::TutorialStepActivatedEvent{.StepId = Step("late")});
    StepSeconds(1.9);
    EXPECT_FALSE(IsShown("Shown"));
    StepSeconds(0.3);
    EXPECT_TRUE(IsShown("Shown"));
    // Nothing blocks for a step without BlockScreen.
    TapAt(ScreenRectOf("Other"));
    EXPECT_EQ(other->Count, 1);

    store->Dispatch(Model::TutorialStepActivatedEvent{.StepId = Step("skip"), .Priority = -1});
    StepFrame();
    EXPECT_FALSE(IsShown("Shown"));
}

// A menu button held back until the elder has been spoken to, a hidden badge, and a button that ends the "block" step.
struct LockedElements : TutorialOverlay {
    LockedElements() {
        store->Dispatch(InitializeState::Of<State::TutorialState>());
        Show(R"(<Object name="Locked" with="RectTransform" anchor="Center" size="300 300">
                  <Button name="Menu" size="120 80" at="-80 0" with="LockedTutorialButton"
                          LockedTutorialButton.stepToUnlock="TalkWithElder"/>
                  <HiddenTutorialUIElement name="Badge" size="40 40" at="80 0" toggler="Shown"
                                           stepToUnlock="TalkWithElder">
                    <VisualObjectToggler name="Shown" anchor="Stretch"/>
                  </HiddenTutorialUIElement>
                  <Button name="Done" size="120 80" at="0 -100" with="TutorialStepCompletionButton"
                          TutorialStepCompletionButton.completeStep="block"/>
                </Object>)");
    }
};

TEST_F(LockedElements, AControlWaitsForItsStoredStepAndAButtonEndsItsStepOnlyWhileThatIsShown) {
    EXPECT_FALSE(Get<Canvas::Button>("Menu").IsInteractable());
    EXPECT_FALSE(Named("Badge").FindChild("Shown")->IsActiveSelf());
    store->Dispatch(State::TutorialStepCompletedEvent{.Step = State::TutorialStep::TalkWithElder});
    StepFrame();
    EXPECT_TRUE(Get<Canvas::Button>("Menu").IsInteractable());
    EXPECT_TRUE(Named("Badge").FindChild("Shown")->IsActiveSelf());

    // Another step of higher priority is the one shown.
    store->Dispatch(Model::TutorialStepActivatedEvent{.StepId = Step("block")},
                    Model::TutorialStepActivatedEvent{.StepId = Step("late"), .Priority = 1});
    Get<Canvas::Button>("Done").Click();
    EXPECT_TRUE(IsActive("block"));
    store->Dispatch(Model::TutorialStepDeactivatedEvent{.StepId = Step("late")});
    Get<Canvas::Button>("Done").Click();
    EXPECT_FALSE(IsActive("block"));
}

// The button's own action may run first and take the step off the screen, as a close button's does: the step that was
// shown when the player pressed the button still ends. One that was not shown then stays.
TEST_F(LockedElements, AButtonEndsTheStepItWasPressedUnderThoughItsOwnActionHidItFirst) {
    store->Dispatch(Model::TutorialStepActivatedEvent{.StepId = Step("block")});
    StepFrame();
    store->Dispatch(Model::TutorialStepActivatedEvent{.StepId = Step("late"), .Priority = 1});
    Get<Canvas::Button>("Done").Click();
    EXPECT_FALSE(IsActive("block"));

    store->Dispatch(Model::TutorialStepActivatedEvent{.StepId = Step("block")});
    StepFrame();
    Get<Canvas::Button>("Done").Click();
    EXPECT_TRUE(IsActive("block")) << "the step behind the one shown ended";
}

} // namespace
} // namespace Orvane::Client::Tutorial
