/*
 * Checks that a canvas which keeps the shape of its tree still shows each change at once. The
 * tests let the canvas settle until it no longer walks its tree, make a change, and take a picture
 * or a grid of hit tests. They then force a fresh walk by toggling an object that draws nothing,
 * and both results must agree. Other tests read the canvas's own flags, to make sure that a result
 * really came from what was kept and not from a walk that would be right anyway.
 */
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/drawing/canvas_shader.h"
#include "platform/canvas/image.h"
#include "platform/canvas/mask.h"
#include "platform/canvas/pointers.h"
#include "support/canvas/canvas_test_fixture.h"
#include "support/render/picture.h"

namespace Orvane::Canvas {
namespace {

using Testing::Picture;

// A canvas keeps the shape of its tree between frames. Each change below must show at once, and as a walk made afresh
// shows it.
class CanvasKeptWalk : public Testing::CanvasTest {
protected:
    // The tests find these objects by name and tell some of them apart by colour. Clipped is
    // larger than Window and turned, so the mask has something to cut. Lifted and Inner each carry
    // a canvas of their own, and Spare has no graphic at all.
    CanvasKeptWalk() {
        Show(R"(<RectTransform>
                  <CanvasGroup name="Group" anchor="0 0" size="600 400" at="320 220">
                    <Image name="Back" color="#224"/>
                    <Image name="Stretched" color="#f00" margin="20"><Image name="Corner" color="#ff0" anchor="1 1" size="40" at="-30 -30"/></Image>
                    <Mask name="Window" anchor="0 0" size="200 200" at="150 150"><Image name="Clipped" color="#0f0" size="300" rotation="10"/></Mask>
                    <Image name="Front" color="#00f" anchor="0 0" size="80" at="480 100"/>
                    <Image name="Lifted" color="#f0f" anchor="0 0" size="60" at="480 300" UICanvas.order="0"/>
                    <Image name="Inner" color="#0ff" anchor="0 0" size="60" at="400 300" with="UICanvas"/>
                  </CanvasGroup>
                  <RectTransform name="Spare" size="1"/>
                </RectTransform>)");
        StepFrame();
    }

    // Draws until the canvas lists what it kept; false if it never does.
    bool Settle() {
        // Four tries are just enough: after a change of the tree three pictures still walk it and
        // the fourth uses what was kept, as the first test below pins down.
        for (int frame = 0; frame < 4; ++frame) {
            Picture::Take();
            if (!canvas->HasWalked()) {
                return true;
            }
        }
        return false;
    }

    // The picture as it is drawn now, and as a walk made afresh draws it.
    std::pair<Picture, Picture> KeptAndWalked() {
        StepFrame();
        Picture kept = Picture::Take();
        ChangeTheTree();
        // The same step as before the first picture, so that the toggled object is the only
        // difference between the two.
        StepFrame();
        Picture walked = Picture::Take();
        return {std::move(kept), std::move(walked)};
    }

    // Toggles an object that nothing draws: the tree has changed, so the next frame and hit test walk it afresh.
    void ChangeTheTree() {
        SceneObject& spare = Named("Spare");
        // Switches the other way in each call, so every call is a real change and none sets the
        // state already there.
        spare.SetActive(!spare.IsActiveSelf());
    }

    using Changes = std::vector<std::pair<std::string_view, std::function<void()>>>;

    static Ref<Render::Material> Glowing() {
        // A copy, as colouring the default material itself would change every graphic that uses
        // it.
        auto glowing = MakeRef<Render::Material>(*CanvasShader::DefaultMaterial());
        glowing->SetColor("_EmissionColor", Colors::Magenta);
        return glowing;
    }

    // The changes build on one another and have to run in this order on one scene: what is
    // switched off is mostly switched on again by a later entry, Back is recoloured and reordered
    // before its graphic is removed, and Corner is moved before it is destroyed. Objects are
    // looked up when a change runs, not when the list is made, so an entry finds the scene as the
    // earlier ones left it.
    Changes EveryKindOfChange() {
        return {
            {"a move", [&] { Get<RectTransform>("Front").SetAnchoredPosition({500, 60}); }},
            {"a turn", [&] { Named("Front").GetTransform().SetLocalRotation(RotationFromEuler({0, 0, 30})); }},
            {"a parent resized", [&] { Get<RectTransform>("Group").SetSize({500, 300}); }},
            {"a group's alpha", [&] { Get<CanvasGroup>("Group").SetAlpha(0.5f); }},
            {"a mask switched off", [&] { Get<Mask>("Window").SetEnabled(false); }},
            {"a mask switched on", [&] { Get<Mask>("Window").SetEnabled(true); }},
            {"a colour", [&] { Get<Image>("Back").SetColor(Colors::Gray); }},
            {"a graphic switched off", [&] { Get<Image>("Front").SetEnabled(false); }},
            {"a graphic switched on", [&] { Get<Image>("Front").SetEnabled(true); }},
            {"an object deactivated", [&] { Named("Stretched").SetActive(false); }},
            {"an object activated", [&] { Named("Stretched").SetActive(true); }},
            {"an order among siblings", [&] { Named("Back").MoveToLastSibling(); }},
            {"a canvas of its own switched off", [&] { Get<UICanvas>("Lifted").SetEnabled(false); }},
            {"a canvas within switched off", [&] { Get<UICanvas>("Inner").SetEnabled(false); }},
            {"a canvas within switched on", [&] { Get<UICanvas>("Inner").SetEnabled(true); }},
            {"a move deep below", [&] { Get<RectTransform>("Corner").SetAnchoredPosition({-60, -50}); }},
            {"a scale", [&] { Named("Clipped").GetTransform().SetLocalScale({0.5f, 0.5f, 1}); }},
            {"a scale to nothing", [&] { Named("Clipped").GetTransform().SetLocalScale({0, 0, 1}); }},
            {"a scale from nothing", [&] { Named("Clipped").GetTransform().SetLocalScale({1, 1, 1}); }},
            {"a mask moved", [&] { Get<RectTransform>("Window").SetAnchoredPosition({170, 130}); }},
            {"a graphic removed", [&] { Get<Image>("Back").DestroyComponent(); }},
            {"a mask resized", [&] { Get<RectTransform>("Window").SetSize({120, 120}); }},
            {"a tint faded at once", [&] { Get<Image>("Front").FadeTint(Colors::Red, 0); }},
            {"a material given", [&] { Get<Image>("Front").SetMaterial(Glowing()); }},
            {"a canvas within moved", [&] { Get<RectTransform>("Inner").SetAnchoredPosition({300, 200}); }},
            {"an object moved to another parent", [&] { Named("Front").SetParent(Named("Stretched")); }},
            {"a child added", [&] { Show(R"(<Image color="#0ff" anchor="0 0" size="50" at="60 60"/>)"); }},
            {"an object destroyed", [&] { Named("Corner").Destroy(); }},
        };
    }

    // What the pointer hits at points every 20 units across the group and a little beyond, by name from the front.
    static std::vector<std::vector<std::string>> HitsAcross() {
        std::vector<std::vector<std::string>> found;
        std::vector<Handle<SceneObject>> hits;
        // 23 rows of 33 points make 759 lists. A point that hits nothing keeps its empty list, so
        // two results can be compared point by point.
        for (float y = 200; y <= 640; y += 20) {
            for (float x = 300; x <= 940; x += 20) {
                Pointers::Raycast({x, y}, hits);
                std::vector<std::string>& names = found.emplace_back();
                for (const Handle<SceneObject>& hit : hits) {
                    // Names are copied out, so the result does not depend on the objects once they
                    // change or are destroyed.
                    names.push_back(hit->Name());
                }
            }
        }
        return found;
    }
};

TEST_F(CanvasKeptWalk, OnlyAChangeOfTheTreeReadsItsShapeAgainAndItIsKeptOnceItStays) {
    ASSERT_TRUE(Settle());
    // A colour, a place and an alpha leave the shape of the tree alone, so none of the three may
    // cause a walk.
    Get<Image>("Front").SetColor(Colors::White);
    Get<RectTransform>("Front").SetAnchoredPosition({470, 100});
    Get<CanvasGroup>("Group").SetAlpha(0.8f);
    Picture::Take();
    EXPECT_FALSE(canvas->HasWalked());
    Named("Front").SetActive(false);
    // The tree counts as settled only after it has stayed the same for a while: the change costs
    // three walks, and the fourth picture is the first to use what was kept.
    for (int frame = 0; frame < 3; ++frame) {
        Picture::Take();
        EXPECT_TRUE(canvas->HasWalked());
    }
    Picture::Take();
    EXPECT_FALSE(canvas->HasWalked());
}

TEST_F(CanvasKeptWalk, AStillCanvasDrawsWhatItKeptUntilSomethingBelowItMoves) {
    ASSERT_TRUE(Settle());
    // One more picture after settling, so that the canvas has already drawn from its kept tree
    // before the flag is read.
    Picture::Take();
    EXPECT_TRUE(canvas->HasDrawnAsKept());
    Get<Image>("Front").SetColor(Colors::White);
    Picture::Take();
    EXPECT_TRUE(canvas->HasDrawnAsKept()) << "a graphic is read in every frame";
    Get<RectTransform>("Corner").SetAnchoredPosition({-40, -40});
    Picture::Take();
    EXPECT_FALSE(canvas->HasDrawnAsKept());
    EXPECT_TRUE(canvas->HasPlacedWhatMoved()) << "only what lies below the moved rectangle's parent is placed anew";
    Picture::Take();
    EXPECT_TRUE(canvas->HasDrawnAsKept());
    // Changes how everything in the group looks without moving any of it, so placing again only
    // what moved is not enough.
    Get<CanvasGroup>("Group").SetAlpha(0.5f);
    Picture::Take();
    EXPECT_FALSE(canvas->HasDrawnAsKept());
    EXPECT_FALSE(canvas->HasPlacedWhatMoved());
    // Lets the alpha change pass, so that the next picture answers for the scale alone.
    Picture::Take();
    Named("Clipped").GetTransform().SetLocalScale({0, 0, 1});
    Picture::Take();
    EXPECT_FALSE(canvas->HasPlacedWhatMoved()) << "what was drawn is no longer: everything is placed again";
}

TEST_F(CanvasKeptWalk, EveryChangeShowsAsAFreshWalkShowsIt) {
    // Every change runs in the same scene, one on top of the other, and the trace names the one
    // that fails.
    for (const auto& [name, change] : EveryKindOfChange()) {
        SCOPED_TRACE(name);
        StepFrame();
        // The fresh walk of the previous round has left the canvas walking. Without settling again
        // the change would meet a walk and not a kept tree, and the comparison would prove
        // nothing.
        ASSERT_TRUE(Settle());
        const Picture before = Picture::Take();
        change();
        const auto [kept, walked] = KeptAndWalked();
        // The change has to be visible at all, or two pictures that both miss it would agree just
        // as well.
        EXPECT_GT(kept.CountDifferences(before), 0);
        EXPECT_EQ(kept.CountDifferences(walked), 0);
    }
}

// The pointer reads a kept tree instead of the objects: after each change it finds what a fresh walk finds, at once and
// after the change is drawn.
TEST_F(CanvasKeptWalk, EveryChangeIsHitAsAFreshWalkHitsIt) {
    // The two added changes affect only the pointer. They cannot stand in the shared list, as the
    // picture test expects each entry there to change the picture.
    Changes changes = EveryKindOfChange();
    changes.emplace_back("a group that lets the pointer through",
                         [&] { Get<CanvasGroup>("Group").SetBlocksPointer(false); });
    changes.emplace_back("a group that stops it again", [&] { Get<CanvasGroup>("Group").SetBlocksPointer(true); });
    std::size_t deepHits = 0;
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        StepFrame();
        ASSERT_TRUE(Settle());
        change();
        // Read before anything is drawn after the change, so the pointer cannot rely on a picture
        // to have brought the kept tree up to date.
        const auto atOnce = HitsAcross();
        Picture::Take();
        const auto drawn = HitsAcross();
        // The hit test walks a changed tree itself, so no picture is needed in between.
        ChangeTheTree();
        const auto walked = HitsAcross();
        EXPECT_EQ(atOnce, walked);
        EXPECT_EQ(drawn, walked);
        // Counts the points where the pointer finds more than one object, one behind the other.
        deepHits += std::ranges::count_if(walked, [](const auto& names) { return names.size() > 1; });
    }
    // Guards against empty results, which would agree as well: the 30 changes must give more than
    // 3000 such points, over 100 of 759 on average.
    EXPECT_GT(deepHits, changes.size() * 100) << "the points reach too little below the canvas";
}

// What nothing reads between two changes must show too: a transform that is not read stays stale, and is changed again.
TEST_F(CanvasKeptWalk, ChangesInFramesInARowEachShow) {
    ASSERT_TRUE(Settle());
    // The canvas settles only once, before the loop, so the second and third steps meet it shortly
    // after a change of its tree. Corner goes to -50, -70 and -90 while the alpha falls to 0.8,
    // 0.6 and 0.4.
    for (int step = 1; step <= 3; ++step) {
        SCOPED_TRACE(step);
        Get<RectTransform>("Corner").SetAnchoredPosition({-30.0f - 20.0f * static_cast<float>(step), -30});
        Get<CanvasGroup>("Group").SetAlpha(1 - 0.2f * static_cast<float>(step));
        const auto [kept, walked] = KeptAndWalked();
        EXPECT_EQ(kept.CountDifferences(walked), 0);
    }
}

// Moves at several depths in a frame, each placed anew below its own parent, and below a mask, nothing else changed.
TEST_F(CanvasKeptWalk, MovesInFramesInARowEachShow) {
    ASSERT_TRUE(Settle());
    for (int step = 1; step <= 4; ++step) {
        SCOPED_TRACE(step);
        const float by = 10.0f * static_cast<float>(step);
        // Odd steps move Corner and turn Clipped behind its mask, even ones move Front and Inner.
        // Step 1 puts Corner at -40 and Clipped at 20 degrees, step 2 Front at 120 and Inner at
        // 380.
        if (step % 2 == 1) {
            Get<RectTransform>("Corner").SetAnchoredPosition({-30.0f - by, -30});
            Named("Clipped").GetTransform().SetLocalRotation(RotationFromEuler({0, 0, 10 + by}));
        } else {
            Get<RectTransform>("Front").SetAnchoredPosition({480, 100 + by});
            Get<RectTransform>("Inner").SetAnchoredPosition({400 - by, 300});
        }
        StepFrame();
        const Picture kept = Picture::Take();
        // Read before the tree is toggled, as it speaks of the picture just taken.
        EXPECT_TRUE(canvas->HasPlacedWhatMoved());
        ChangeTheTree();
        StepFrame();
        EXPECT_EQ(kept.CountDifferences(Picture::Take()), 0);
        // The next step expects only the moved parts to be placed anew, and for that the tree must
        // be kept again.
        ASSERT_TRUE(Settle());
    }
}

// A canvas of its own inside the group takes the group's alpha and the switches above it as they change, and loses
// them when it leaves.
TEST_F(CanvasKeptWalk, ACanvasOfItsOwnFollowsWhatIsAboveIt) {
    // The colour of Lifted, which no other object in the scene has, so counting pixels near it
    // tells whether that canvas is shown.
    const Color lifted = Colors::Magenta;
    ASSERT_TRUE(Settle());
    ASSERT_GT(Picture::Take().CountNear(lifted), 0);
    // Each step keeps what the earlier ones set: the group's alpha stays 0 from the first step to
    // the last. Spare can take the canvas in because it is still active; nothing in this test
    // toggles it.
    const std::vector<std::pair<std::string_view, std::function<void()>>> steps = {
        {"the group faded out", [&] { Get<CanvasGroup>("Group").SetAlpha(0); }},
        {"the group switched off", [&] { Get<CanvasGroup>("Group").SetEnabled(false); }},
        {"the group switched on", [&] { Get<CanvasGroup>("Group").SetEnabled(true); }},
        {"the canvas moved out of the group", [&] { Named("Lifted").SetParent(Named("Spare")); }},
        {"the canvas moved back", [&] { Named("Lifted").SetParent(Named("Group")); }},
        {"the group faded in", [&] { Get<CanvasGroup>("Group").SetAlpha(1); }},
    };
    // One entry per step. With the alpha at 0, Lifted shows only while the group is switched off
    // or while it stands outside the group, and then again once the alpha is back at 1.
    const std::vector<bool> isShown = {false, true, false, true, false, true};
    for (std::size_t step = 0; step < steps.size(); ++step) {
        SCOPED_TRACE(steps[step].first);
        steps[step].second();
        StepFrame();
        EXPECT_EQ(Picture::Take().CountNear(lifted) > 0, isShown[step]);
    }
}

// A still canvas reads none of its graphics: it draws again what it built until one of them tells of a change, and a
// fade is told of in each frame until it ends.
TEST_F(CanvasKeptWalk, AStillCanvasDrawsAgainWhatItBuiltUntilAGraphicChanges) {
    ASSERT_TRUE(Settle());
    // Taken twice: the first picture may still build what the second one draws again.
    Picture::Take();
    const Picture still = Picture::Take();
    EXPECT_TRUE(canvas->HasDrawnAsBefore());
    Get<Image>("Front").SetColor(Colors::White);
    const Picture changed = Picture::Take();
    EXPECT_FALSE(canvas->HasDrawnAsBefore());
    EXPECT_GT(changed.CountDifferences(still), 0);
    // The change is built once; the picture after it has to repeat it exactly, from what was
    // built.
    EXPECT_EQ(Picture::Take().CountDifferences(changed), 0);
    EXPECT_TRUE(canvas->HasDrawnAsBefore());
    Get<Image>("Front").SetEnabled(false);
    EXPECT_GT(Picture::Take().CountDifferences(changed), 0);
    EXPECT_FALSE(canvas->HasDrawnAsBefore());
}

TEST_F(CanvasKeptWalk, AFadeShowsInEachFrameUntilItEnds) {
    ASSERT_TRUE(Settle());
    Picture::Take();
    // Fades to nothing in one second. The steps below take 0.25 seconds each, so the last of them
    // sees the fade at 0.75 and still under way.
    Get<Image>("Front").FadeAlpha(0, 1);
    Picture previous = Picture::Take();
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        StepSeconds(0.25);
        Picture later = Picture::Take();
        // Checked together with the difference below: the canvas must both build anew and show a
        // further stage of the fade.
        EXPECT_FALSE(canvas->HasDrawnAsBefore());
        EXPECT_GT(later.CountDifferences(previous), 0);
        previous = std::move(later);
    }
    // Brings the time to 1.05 seconds, just past the end of the fade.
    StepSeconds(0.3);
    Picture::Take();
    const auto [kept, walked] = KeptAndWalked();
    EXPECT_EQ(kept.CountDifferences(walked), 0);
    // Front is the only blue object, so no blue may be left once its alpha has reached 0.
    EXPECT_EQ(kept.CountNear(Colors::Blue), 0);
    // KeptAndWalked has toggled the tree, so the canvas has to settle before it can draw again
    // what it built.
    ASSERT_TRUE(Settle());
    Picture::Take();
    Picture::Take();
    EXPECT_TRUE(canvas->HasDrawnAsBefore()) << "the fade has ended";
}

} // namespace
} // namespace Orvane::Canvas
