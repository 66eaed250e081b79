/*
 * Checks the gate that holds up the start until the player has accepted the configured versions of
 * three documents. Start brings up the online store, defines the configuration and the user id,
 * and only then installs the activator, whose progress shows in the group: a
 * PrivacyAcceptanceRequest when the player is asked, a Completed mark when the gate is passed.
 * What the player accepted earlier is put on the server before the start, so that it arrives with
 * the load.
 */
#include <gmock/gmock.h>

#include "client/privacy/privacy_accept_check.h"
#include "model/user/user_storage.h"
#include "platform/base/exception.h"
#include "services/contracts/meta.store.pb.h"
#include "state/player/module.h"
#include "support/backend/online_store_test_fixture.h"

namespace Orvane::Client::Privacy {
namespace {

using State::PrivacyVersionUpdatedEvent;
using State::StoredPrivacyState;

// The arguments run license, privacy, game rules, while the fields are filled policy first; a call
// has to follow the parameter order.
Rules::PrivacyConfigEntry Versions(int license, int privacy, int gameRules) {
    return {.PrivacyPolicy = {.Version = privacy},
            .LicenseAgreement = {.Version = license},
            .GameRules = {.Version = gameRules}};
}

struct PrivacyGate : Testing::OnlineStoreTest {
    PrivacyGate() { TypeRegistry::AddModule("orvane.state.player", &State::RegisterPlayerStateTypes); }

    void Start(const Rules::PrivacyConfigEntry& versions) {
        const auto config = MakeRef<Rules::PrivacyConfigRegistry>();
        config->Add(Core::ConfigId(1), versions);
        StartOnline();
        group->Define(config);
        group->Define(MakeRef<Model::UserIdProvider>(user));
        // The task is kept and not awaited, because a gate that waits for the player would not
        // finish here. Half a second of stepped time lets the load run.
        gate = BeginInstall([](DependencyTree& tree) { tree.Register<PrivacyAcceptCheckActivator>(); });
        StepSeconds(0.5);
    }

    bool IsWaiting() const { return static_cast<bool>(group->Cast<PrivacyAcceptanceRequest>()); }
    bool IsPassed() const { return static_cast<bool>(group->Cast<PrivacyAcceptCheckActivator::Completed>()); }

    Task<> gate;
};

TEST_F(PrivacyGate, LetsThroughAPlayerWhoAcceptedTheseVersionsOrLaterOnes) {
    Server().Change(
        user,
        {PrivacyVersionUpdatedEvent{.PrivacyPolicyVersion = 3, .LicenseAgreementVersion = 2, .GameRulesVersion = 2}},
        Testing::BackendMetaStore::Notice::Withheld);
    Start(Versions(2, 2, 2));
    EXPECT_TRUE(IsPassed());
    EXPECT_FALSE(IsWaiting());
}

TEST_F(PrivacyGate, WaitsForTheAcceptanceOfARaisedVersion) {
    Server().Change(
        user,
        {PrivacyVersionUpdatedEvent{.PrivacyPolicyVersion = 1, .LicenseAgreementVersion = 1, .GameRulesVersion = 1}},
        Testing::BackendMetaStore::Notice::Withheld);
    Start(Versions(1, 1, 2));
    EXPECT_TRUE(IsWaiting());
    EXPECT_FALSE(IsPassed());

    // Accepting game rules 2 meets the last open version, so the task can now be awaited.
    store->Dispatch(
        PrivacyVersionUpdatedEvent{.PrivacyPolicyVersion = 1, .LicenseAgreementVersion = 1, .GameRulesVersion = 2});
    Await(gate);
    EXPECT_TRUE(IsPassed());
    Settle();
    EXPECT_EQ(Server().Get<StoredPrivacyState>(user)->GameRulesVersion, 2);
}

TEST_F(PrivacyGate, AsksANewPlayerEvenWhenNothingIsVersionedYet) {
    // With every version at 0 the request is defined and the gate completes too, without an
    // acceptance being dispatched.
    Start(Versions(0, 0, 0));
    EXPECT_TRUE(IsWaiting());
    EXPECT_TRUE(IsPassed());
}

// The failure goes to the exception service, which writes it as it shows it.
TEST_F(PrivacyGate, StopsTheStartWhenTheStateCannotBeLoaded) {
    // The steps of Start are spelled out because the failure must be set after the store is online
    // and before the gate loads from it.
    StartOnline();
    backend.Fail(meta::store::MetaStore::Load, Services::StatusCode::Unavailable, "down");
    const auto config = MakeRef<Rules::PrivacyConfigRegistry>();
    config->Add(Core::ConfigId(1), Versions(1, 1, 1));
    group->Define(config);
    group->Define(MakeRef<Model::UserIdProvider>(user));
    gate = BeginInstall([](DependencyTree& tree) { tree.Register<PrivacyAcceptCheckActivator>(); });
    StepUntil([&] { return !fatalErrors->Reported.empty(); });
    EXPECT_THAT(MessageOf(fatalErrors->Reported.front()), testing::HasSubstr("down"));
    EXPECT_FALSE(IsWaiting());
    EXPECT_FALSE(IsPassed());
}

} // namespace
} // namespace Orvane::Client::Privacy
