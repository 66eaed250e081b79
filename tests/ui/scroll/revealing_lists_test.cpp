#include "platform/canvas/canvas_group.h"
#include "support/ui/ui_test_fixture.h"
#include "support/ui_gallery/gallery.h"
#include "ui/scroll/dynamic_scroll_rect.h"
#include "ui/scroll/revealing_dynamic_scroll.h"

namespace Orvane::Testing {
namespace {

struct FadingCardsCurrentState {
    int Count = 0;
};

// Fades its cards in at every change, as a tab of a screen does when it is entered.
class FadingCards final
    : public UI::RevealingDynamicScrollContainerUIComponent<FadingCardsCurrentState, UI::None, Gallery::GalleryCard> {
    void OnStateChanges() override {
        UpdateViews(currentState.Count, 0, true);
        RevealActiveViews();
    }
    void UpdateView(int index, Gallery::GalleryCard& view) override { view.Label->SetText(fmt::format("#{0}", index)); }
};

// Five cards in sight, each fading in over 0.2 s, 0.1 s after the one before.
struct RevealingLists : UITest {
    RevealingLists() {
        Gallery::Prepare();
        Register<FadingCards>();
    }

    Handle<FadingCards> ShowList(bool shown = true) {
        const Handle<SceneObject> screen = Show(R"(<Object name="Tab">
            <FadingCards name="List" size="300 360" with="DynamicScrollRect" dynamicScrollRect="." forceExpand="true"
                         template="@gallery/card" rootRect="Content" revealDuration="0.2" revealDelay="0.1"
                         revealCurve="linear">
              <Mask name="Viewport"><VerticalGroup name="Content" spacing="8"/></Mask>
            </FadingCards></Object>)");
        Named("Tab").SetActive(shown);
        return Named("List").GetComponent<FadingCards>();
    }

    static std::vector<float> Alphas(const FadingCards& list) {
        std::vector<float> alphas;
        for (const auto& card : list.GetComponentsInChildren<Gallery::GalleryCard>()) {
            if (card->Owner().IsActiveInHierarchy() && card->ViewGroup().IsInteractable()) {
                alphas.push_back(card->ViewGroup().Alpha());
            }
        }
        return alphas;
    }
};

TEST_F(RevealingLists, CardsInSightFadeInOneAfterAnother) {
    const auto list = ShowList();
    UpdateComponent(list)->Count = 20;
    StepSeconds(0.15);
    const std::vector<float> early = Alphas(*list);
    ASSERT_GE(early.size(), 5u);
    EXPECT_GT(early[0], 0.5f);
    EXPECT_LT(early[0], 1);
    EXPECT_GT(early[1], 0);
    EXPECT_LT(early[1], early[0]);
    EXPECT_EQ(early[2], 0) << "the third card came before its turn";

    StepSeconds(1);
    for (const float alpha : Alphas(*list)) {
        EXPECT_EQ(alpha, 1);
    }
}

// A list filled while its tab is hidden fades its cards in when the tab shows, and does not leave them faded out.
TEST_F(RevealingLists, AListEnteredWhileHiddenFadesInAsItShows) {
    const auto list = ShowList(false);
    UpdateComponent(list)->Count = 20;
    StepSeconds(1);
    Named("Tab").SetActive(true);
    StepFrame();
    const std::vector<float> first = Alphas(*list);
    ASSERT_GE(first.size(), 5u);
    EXPECT_LT(first[0], 0.5f);
    StepSeconds(1);
    for (const float alpha : Alphas(*list)) {
        EXPECT_EQ(alpha, 1);
    }
}

} // namespace
} // namespace Orvane::Testing
