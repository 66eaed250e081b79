/*
 * Checks how a failure becomes the text a player sees. ClientExceptionService turns an exception
 * into a header and a message and logs it; a fatal one travels on through ExceptionDiToStoreProxy
 * into the dialog's state in the store, so the dialog tests add both. The build tests run
 * GroupBuilder with a single step that leads to a failure and count the error lines, because the
 * same exception passes through several hands on its way to the dialog.
 */
#include <gtest/gtest.h>

#include "client/loading/client_exception_service.h"
#include "client/loading/exception_dialog.h"
#include "client/loading/module.h"
#include "core/container/exceptions.h"
#include "core/container/group_builder.h"
#include "model/dialogs/yes_no_notification.h"
#include "platform/content/catalog.h"
#include "platform/content/content.h"
#include "platform/device/application.h"
#include "services/grpc/rpc_exception.h"
#include "services/meta_store/server_state.h"
#include "state/inventory/currency_state.h"
#include "support/container/container_test_fixture.h"
#include "support/expected_log.h"

namespace Orvane::Client::Loading {
namespace {

using Services::StatusCode;

// The step itself completes without error; the tests wrap it in an ActivatorException by hand and
// need it only for its type name, which appears in "Could not execute FailingStep".
class FailingStep final : public IDependencyActivator {
public:
    Task<> ActivateAsync(DependencyTree&, CancellationTokenSource) override { co_return; }
};

// Opens a screen whose blueprint names a file that is not there, as a start-up step that reads a broken download would.
class OpensABrokenScreen final : public IDependencyActivator {
public:
    Task<> ActivateAsync(DependencyTree&, CancellationTokenSource) override {
        co_await Content::LoadAsync<SceneObject>("ui/broken_screen");
    }
};

struct Quarry final : virtual Object {};

struct Kiln final : virtual Object {
    // The constructor's parameter is the dependency, and it is what the error names: "Could not
    // build Kiln: missing Quarry".
    explicit Kiln(const Ref<Quarry>&) {}
};

struct CrackedKiln final : virtual Object {
    CrackedKiln() { throw IOException("the kiln cracked"); }
};

// Asks for a T: a kiln needs a quarry that nobody provides, so the build's final check finds it left over; a cracked
// one fails the build pass that makes it.
template <class T>
class Builds final : public IDependencyActivator {
public:
    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource) override {
        // Only registers the type, so the step succeeds and the failure comes later from the build
        // itself. That is why the dialog then speaks of the whole game and not of a step.
        tree.Register<T>();
        co_return;
    }
};

// Copies the error by its static type, so it must be passed as the type it really is; through a
// reference to a base class the derived part would be lost and the service would see another kind.
template <class T>
std::exception_ptr Error(const T& error) {
    return std::make_exception_ptr(error);
}

// Processes an error while expecting an error line that contains the fragment. The expectation has
// to exist before the call and lasts until the notification has been made.
ErrorNotification Logged(const std::exception_ptr& error, const std::string& fragment) {
    const Testing::ExpectedLog expected(LogLevel::Error, fragment);
    return ClientExceptionService::ProcessException(error);
}

TEST(ClientExceptionServiceTest, NamesEachKindOfFailure) {
    const auto unavailable = Logged(Error(Services::RpcException(StatusCode::Unavailable, "gone")), "gone");
    EXPECT_EQ(unavailable.Header, "Connection error");
    EXPECT_EQ(unavailable.Message, "Failed to connect. Check your internet connection and try again");

    // Unlike Unavailable, this status gets no advice about the connection: the player sees the
    // exception's own message under the general header.
    const Services::RpcException internal(StatusCode::Internal, "broken");
    const auto serverFault = Logged(Error(internal), "broken");
    EXPECT_EQ(serverFault.Header, "Unhandled Exception");
    EXPECT_EQ(serverFault.Message, internal.Message());

    const auto build = Logged(Error(DependencyTreeValidationException("no shop")), "no shop");
    EXPECT_EQ(build.Header, "Initialization Failed");
    EXPECT_EQ(build.Message, "Could not fully initialize the game\nno shop");

    // The log line and the dialog differ here: the log says that the revision could not be set,
    // the dialog names the state by its type without the namespace.
    const auto revision =
        Logged(Error(Services::StateRevisionException(TypeId<State::CurrencyState>(), 3)), "Could not set revision");
    EXPECT_EQ(revision.Header, "Sent Event Failed");
    EXPECT_EQ(revision.Message,
              "Failed while sending event for CurrencyState. Check your internet connection and try again");

    // The braces must come through untouched, so the message may not be used as a format string on
    // its way.
    const auto other = ClientExceptionService::ProcessException(Error(ArgumentException("odd {0}")));
    EXPECT_EQ(other.Header, "Unhandled Exception");
    EXPECT_EQ(other.Message, "odd {0}");
}

TEST(ClientExceptionServiceTest, NamesTheStepThatFailedAndWhy) {
    const auto step = MakeRef<FailingStep>();
    // The wrapped error decides the second line of the message but not the header: an unavailable
    // server inside a step gives "Initialization Failed" with the connection advice, not
    // "Connection error".
    const auto offline = Error(ActivatorException(*step, Error(Services::RpcException(StatusCode::Unavailable, "x"))));
    const auto notification = Logged(offline, "x");
    EXPECT_EQ(notification.Header, "Initialization Failed");
    EXPECT_EQ(notification.Message,
              "Could not execute FailingStep\nFailed to connect. Check your internet connection and try again");

    const Services::RpcException internal(StatusCode::Internal, "broken");
    EXPECT_EQ(Logged(Error(ActivatorException(*step, Error(internal))), "broken").Message,
              "Could not execute FailingStep\n" + internal.Message());

    // An error with no text of its own in the service adds its message as the second line.
    const auto broken = Error(ActivatorException(*step, Error(InvalidOperationException("no config"))));
    EXPECT_EQ(Logged(broken, "no config").Message, "Could not execute FailingStep\nno config");
}

TEST(ClientExceptionServiceTest, NamesTheRejectedChange) {
    const auto known = Logged(Error(Services::GrpcValidationException("4000")), "4000");
    EXPECT_EQ(known.Header, "Validation Failed");
    EXPECT_EQ(known.Message, "State change is not valid: RevisionMismatch (code 4000)");
    // A code without a known name leaves the name empty, so two spaces remain between the colon
    // and the bracket. The code is still shown as it came, even when it is not a number.
    EXPECT_EQ(Logged(Error(Services::GrpcValidationException("abc")), "abc").Message,
              "State change is not valid:  (code abc)");
    EXPECT_EQ(ClientExceptionService::GetErrorCodeName("9999"), "");
}

struct ExceptionDialogTest : Testing::ContainerTest {
    // Returns a reference into the state the store holds now, so call it after the frame that is
    // expected to change the dialog.
    const Model::YesNoNotificationState& Dialog() const { return *store->Get<Model::YesNoNotificationState>(); }
};

TEST_F(ExceptionDialogTest, ShowsTheFirstFailureOfTheFrameWithOnlyAWayOut) {
    const auto service = Add<ClientExceptionService>();
    Add<ExceptionDiToStoreProxy>();
    {
        const Testing::ExpectedLog expected(LogLevel::Error, "first");
        // Both failures arrive before a frame is stepped. The first one decides the header and the
        // text; the second must not replace it.
        service->OnFatalException(Error(DependencyTreeValidationException("first")));
        service->OnFatalException(Error(InvalidOperationException("second")));
        StepFrame();
    }
    ASSERT_TRUE(Dialog().IsActive);
    const auto& dialog = Dialog().Parameters;
    EXPECT_EQ(dialog.HeaderValue, "Initialization Failed");
    EXPECT_EQ(dialog.DescriptionValue, "Could not fully initialize the game\nfirst");
    EXPECT_EQ(dialog.ApplyButtonText, "QUIT");
    // Neither cancelling nor closing is offered, since the game cannot go on behind this dialog;
    // the back button stays enabled because it leads out as well.
    EXPECT_FALSE(dialog.IsCancelButtonEnable);
    EXPECT_FALSE(dialog.IsCloseButtonEnable);
    EXPECT_TRUE(dialog.IsBackButtonEnable);

    // Calls the handler directly, as no dialog is on the canvas in this fixture, and expects it to
    // request the end of the application.
    dialog.OnBackClick();
    EXPECT_TRUE(Application::IsQuitRequested());
}

// The failed load is written to the log where it fails; the step that awaited it, its task that the build drops and
// the service that shows it hand on the same error, and none writes it again.
TEST_F(ExceptionDialogTest, AStepsFailedLoadIsLoggedOnceAndShownWithTheStep) {
    // The screen's own file exists and only the panel it uses is absent, so the load fails inside
    // the blueprint and the log names the panel, not the screen.
    Catalog::Get().AddFile("ui/broken_screen.blueprint", R"(<Object><Use from="ui/absent_panel"/></Object>)");
    TypeRegistry::AddModule("orvane.client.loading", &RegisterLoadingTypes);
    const Handle<ClientExceptionService> service = Add<ClientExceptionService>();
    group->Define(Ref<ClientExceptionService>(service.Get())); // as the start-up's first step registers it
    Add<ExceptionDiToStoreProxy>();
    const Testing::ExpectedLog logged(LogLevel::Error, "There is no .blueprint file 'ui/absent_panel'");
    const CancellationTokenSource cancellation;
    // The task is held here so that the test can see that the build has ended; the token source
    // must outlive the frames below.
    const Task<> build = GroupBuilder::BuildAsync(
        *group, std::array<Ref<IDependencyActivator>, 1>{MakeRef<OpensABrokenScreen>()}, cancellation);
    StepFrames(4);
    EXPECT_TRUE(build.IsCompleted());
    EXPECT_EQ(logged.Count(), 1);
    ASSERT_TRUE(Dialog().IsActive);
    EXPECT_EQ(Dialog().Parameters.HeaderValue, "Initialization Failed");
    // Only the first line is fixed by this test; the text of the load error follows it.
    EXPECT_TRUE(Dialog().Parameters.DescriptionValue.starts_with("Could not execute OpensABrokenScreen\n"))
        << Dialog().Parameters.DescriptionValue;
}

// A build's failure goes to the service, which writes it as it shows it; the build's task, which ends with the same
// failure and which the start-up drops as it starts it, writes nothing.
struct FailedBuildDialogTest : ExceptionDialogTest {
    // Runs a build of one step, lets its task go and checks the dialog. The failure is both the
    // fragment looked for in the log and the exact second line of the description; lines is how
    // many error entries may contain it, so a task that logged on being dropped would raise the
    // count and fail the test.
    void BuildAndDropTheTask(const Ref<IDependencyActivator>& step, const std::string& failure, int lines = 1) {
        TypeRegistry::AddModule("orvane.client.loading", &RegisterLoadingTypes);
        const Handle<ClientExceptionService> service = Add<ClientExceptionService>();
        group->Define(Ref<ClientExceptionService>(service.Get()));
        Add<ExceptionDiToStoreProxy>();
        const Testing::ExpectedLog logged(LogLevel::Error, failure);
        const CancellationTokenSource cancellation;
        GroupBuilder::BuildAsync(*group, std::array<Ref<IDependencyActivator>, 1>{step}, cancellation);
        StepFrames(4);
        EXPECT_EQ(logged.Count(), lines);
        // This ends only the helper and not the calling test, so nothing that relies on the dialog
        // should follow the call.
        ASSERT_TRUE(Dialog().IsActive);
        EXPECT_EQ(Dialog().Parameters.HeaderValue, "Initialization Failed");
        EXPECT_EQ(Dialog().Parameters.DescriptionValue, "Could not fully initialize the game\n" + failure);
    }
};

TEST_F(FailedBuildDialogTest, AFailedFinalCheckIsLoggedOnceAndShown) {
    BuildAndDropTheTask(MakeRef<Builds<Kiln>>(), "Could not build Kiln: missing Quarry");
}

// A constructor that throws is written with its stack where it failed, and the service writes what it shows.
TEST_F(FailedBuildDialogTest, AFailedBuildPassIsLoggedWhereItFailedAndByTheServiceOnly) {
    // Two lines: one from the build pass where the constructor threw and one from the service.
    BuildAndDropTheTask(MakeRef<Builds<CrackedKiln>>(), "the kiln cracked", 2);
}

TEST_F(ExceptionDialogTest, ShowsAFailureThatCameBeforeIt) {
    // Raised while no proxy exists, so the notification has to be kept until one is added. The
    // test steps no frame afterwards: adding the proxy must be enough to fill the dialog.
    Core::ExceptionUtil::ShowNotification("Early", "before the screens");
    Add<ExceptionDiToStoreProxy>();
    EXPECT_EQ(Dialog().Parameters.HeaderValue, "Early");
    EXPECT_EQ(Dialog().Parameters.DescriptionValue, "before the screens");
}

} // namespace
} // namespace Orvane::Client::Loading
