#include "support/ui/ui_test_fixture.h"
#include "ui/screens/back_trace_target.h"

namespace Orvane::UI {
namespace {

class Closer final : public BackTraceTargetWhileShown {
public:
    void Back() override {}
};

// Something a control waits for, which may come while its panel is hidden.
struct Key final : Data {};

class KeyedCloser final : public BackTraceTargetWhileShown {
public:
    void Back() override {}

private:
    Need<Key> key;

    ORVANE_FIELDS(key)
};

using Targets = std::vector<Handle<Model::IBackTraceTarget>>;

struct BackTraceTargets : Testing::UITest {
    BackTraceTargets() { Register<Closer, KeyedCloser>(); }

    Targets Trace() const { return store->Get<Model::BackTraceState>()->BackTrace; }
    template <class T = Closer>
    Handle<Model::IBackTraceTarget> Target(std::string_view name) const {
        return Handle<Model::IBackTraceTarget>(Named(name).GetComponent<T>());
    }
};

// A control on a hidden panel joins the trace when the panel shows, after what was open before it, and leaves it when
// the panel hides again.
TEST_F(BackTraceTargets, StandInTheTraceExactlyWhileTheirObjectShows) {
    Show(R"(<Object name="Screen">
              <Object name="Open" with="Closer"/>
              <Object name="Panel" active="false"><Object name="PanelBack" with="Closer"/></Object>
            </Object>)");
    EXPECT_EQ(Trace(), Targets{Target("Open")});

    Named("Panel").SetActive(true);
    EXPECT_EQ(Trace(), (Targets{Target("Open"), Target("PanelBack")}));

    Named("Panel").SetActive(false);
    Named("Open").SetActive(false);
    EXPECT_TRUE(Trace().empty());
    Named("Open").SetActive(true);
    EXPECT_EQ(Trace(), Targets{Target("Open")});
}

// A control whose inputs come while its panel is hidden starts there, and stays out of the trace until it shows.
TEST_F(BackTraceTargets, OneStartedWhileHiddenJoinsWhenItShows) {
    Show(R"(<Object name="Panel"><Object name="PanelBack" with="KeyedCloser"/></Object>)");
    Named("Panel").SetActive(false);
    group->Define(MakeRef<Key>());
    StepFrame();
    ASSERT_TRUE(Named("PanelBack").GetComponent<KeyedCloser>()->Inited());
    EXPECT_TRUE(Trace().empty());

    Named("Panel").SetActive(true);
    EXPECT_EQ(Trace(), Targets{Target<KeyedCloser>("PanelBack")});
}

} // namespace
} // namespace Orvane::UI
