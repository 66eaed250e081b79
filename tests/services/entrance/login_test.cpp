/*
 * Follows a player's account across starts of the client, with one backend and one temporary
 * device under all of them. A start goes through AuthImpl, which validates a stored token and
 * keeps its user, or registers a new one when there is no token or the backend rejects it. The
 * tests tell these ways apart by the user id, IsRegister and the calls the backend has counted.
 * The last two install the entrance package into a dependency group instead, with and without a
 * connector.
 */
#include "platform/base/clock.h"
#include "platform/device/device.h"
#include "platform/device/preferences.h"
#include "services/contracts/user.auth.anonymous.pb.h"
#include "services/contracts/user.registry.token.pb.h"
#include "services/entrance/anonymous_account.h"
#include "services/entrance/entrance_activators.h"
#include "support/backend/backend_basics.h"
#include "support/backend/backend_test_fixture.h"
#include "support/device/temporary_device.h"

namespace Orvane::Services {
namespace {

constexpr auto RegisterUser = user::auth::anonymous::AnonymousRegistrar::RegisterUser;
constexpr auto ValidateToken = user::registry::token::TokenValidator::ValidateToken;

struct Login : Testing::BackendTest {
    // A new run of the client, which finds only what the last one left on the device.
    Ref<IAuth> Restart() {
        // The clock and the quick retries are set up after the reset, so that they hold for the
        // new run. The fixture's connector is replaced too, so a test that reads it later sees the
        // one of the latest start.
        ProcessState::Reset();
        Clock::Drive();
        HurryRetries();
        connector = MakeRef<ClusterConnector>(backend.Address(), 5);
        return MakeRef<AuthImpl>(MakeRef<TokenStorageGrpc>(connector),
                                 MakeRef<AnonymousRegistrarServiceGrpc>(connector));
    }

    Model::UserAuthResult Start() { return Await(Restart()->LoginOrRegisterUserAsync()); }

    Testing::TemporaryDevice device;
};

TEST_F(Login, TheFirstStartRegistersAndTheSecondComesBack) {
    const auto first = Start();
    EXPECT_TRUE(first.IsRegister);
    EXPECT_EQ(first.UserId, users.Registered.back());
    EXPECT_TRUE(backend.Calls(ValidateToken).empty());
    // Looks through every file on the device, so the token may not lie in the clear under any
    // name.
    for (const Path& file : File::ListFilesRecursively(device / "")) {
        EXPECT_THAT(File::Read(file), testing::Not(testing::HasSubstr(first.Token.SessionToken())));
    }

    const auto second = Start();
    EXPECT_FALSE(second.IsRegister);
    EXPECT_EQ(second.UserId, first.UserId);
    EXPECT_EQ(second.Token, first.Token);
    EXPECT_EQ(backend.Calls(RegisterUser).size(), 1u);
    EXPECT_FALSE(connector->GetUserToken());
}

TEST_F(Login, ARejectedTokenOrAResetGivesANewAccount) {
    const auto first = Start();
    users.RevokeTokens();
    const auto second = Start();
    EXPECT_TRUE(second.IsRegister);
    EXPECT_NE(second.UserId, first.UserId);
    // A third start proves that the new account's token has replaced the rejected one on the
    // device.
    EXPECT_EQ(Start().UserId, second.UserId);

    Await(Restart()->ResetProgressAsync());
    EXPECT_THROW(Await(MakeRef<TokenStorageGrpc>(connector)->ValidateAndGetStoredTokenAsync()),
                 TokenNotStoredException);
    EXPECT_NE(Start().UserId, second.UserId);
}

TEST_F(Login, AnUnreachableOrFailingBackendCostsNoAccount) {
    const auto first = Start();
    backend.Stop();
    EXPECT_THROW(Start(), RpcException);
    backend.Start();
    // Five failures must outlast the retries of one start and still let the next one through. An
    // error is no rejection: the token stays, and the count of registrations below is still 1.
    backend.Fail(ValidateToken, StatusCode::Internal, {}, 5);
    EXPECT_THROW(Start(), RpcException);

    EXPECT_EQ(Start().UserId, first.UserId);
    EXPECT_EQ(backend.Calls(RegisterUser).size(), 1u);
}

TEST_F(Login, ATokenStoredInTheClearStillCounts) {
    Preferences::SetString("SessionJWT", users.IssueToken(user).SessionToken());
    EXPECT_EQ(Start().UserId, user);
}

TEST_F(Login, AnAnswerWithoutAUserStoresNothing) {
    backend.Answer(RegisterUser, {});
    EXPECT_THROW(Start(), FormatException);
    EXPECT_FALSE(Preferences::HasKey("SessionJWT"));
}

TEST_F(Login, OnlineTheDeviceIsMappedOnceThePlayerIsAdmitted) {
    // The key reaches the storage as hex text: 255 becomes "#FF".
    backend.Get<Testing::BackendBasics>().DeviceKeys[Device::UniqueIdentifier()] = 255;
    DefineNew<AnonymousConnector>(connector);
    const auto storage = DefineNew<Model::UserStorage>(Model::UserAuthResult{.UserId = user});
    group->Define(connector);
    Install([&](DependencyTree& tree) { tree.Register(Add<EntrancePackageActivator>()); });

    EXPECT_EQ(group->Cast<Model::IUserIdProvider>()->GetUserId(), user);
    EXPECT_EQ(storage->DeviceMapKey, "#FF");
    EXPECT_TRUE(group->Cast<DeviceMapActivator::Completed>());
}

TEST_F(Login, LocalPlayMakesUpAPlayer) {
    DefineNew<AnonymousConnector>();
    Install([&](DependencyTree& tree) { tree.Register(Add<EntrancePackageActivator>()); });

    EXPECT_FALSE(group->Cast<Model::IUserIdProvider>()->GetUserId().IsDefault());
    EXPECT_FALSE(group->Cast<Model::UserStorage>()->DeviceMapKey);
    // Completed is defined here too, although no device was mapped, so whatever waits for it can
    // go on in local play.
    EXPECT_TRUE(group->Cast<DeviceMapActivator::Completed>());
}

} // namespace
} // namespace Orvane::Services
