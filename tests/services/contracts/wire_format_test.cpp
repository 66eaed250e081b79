// The test backend is built from the client's own contracts, so a mistake in one would pass every other test. These
// paths and bytes are written out by hand.
#include <gtest/gtest.h>

#include "services/contracts/meta.store.pb.h"
#include "services/contracts/system.compatibility.pb.h"
#include "services/contracts/system.geo.public.pb.h"
#include "services/contracts/system.notification.public.pb.h"
#include "services/contracts/user.auth.anonymous.pb.h"
#include "services/contracts/user.auth.apple.pb.h"
#include "services/contracts/user.auth.google.pb.h"
#include "services/contracts/user.auth.huawei.pb.h"
#include "services/contracts/user.device.pb.h"
#include "services/contracts/user.online.public.pb.h"
#include "services/contracts/user.reassign.pb.h"
#include "services/contracts/user.registry.token.pb.h"
#include "services/contracts/user.time.public.pb.h"
#include "support/backend/wire_bytes.h"

namespace Orvane::Services {
namespace {

using Testing::Encoded;
namespace auth = user::auth;
namespace notification = system_::notification::public_;

// A path is a slash, the contract's package, a dot, the service, a slash and the method. The
// underscores of the C++ namespaces system_ and public_ do not belong to it: system_::geo::public_
// is system.geo.public on the wire. Renaming a package, a service or a method in a contract
// changes the path and shows up here, although the client and the test backend would still agree
// with each other.
TEST(WireFormat, MethodPaths) {
    // The typed method constants differ in their request and response types, so the table keeps
    // them as plain RpcMethod values, which is enough to compare paths.
    const std::pair<RpcMethod, std::string_view> paths[]{
        {user::registry::token::TokenValidator::ValidateToken, "/user.registry.token.TokenValidator/ValidateToken"},
        {auth::anonymous::AnonymousRegistrar::RegisterUser, "/user.auth.anonymous.AnonymousRegistrar/RegisterUser"},
        {auth::anonymous::AnonymousRegistrar::GetToken, "/user.auth.anonymous.AnonymousRegistrar/GetToken"},
        {auth::google::GoogleRegistrar::LoginOrRegisterUser, "/user.auth.google.GoogleRegistrar/LoginOrRegisterUser"},
        {auth::google::GoogleRegistrar::GetUser, "/user.auth.google.GoogleRegistrar/GetUser"},
        {auth::google::GoogleRegistrar::Link, "/user.auth.google.GoogleRegistrar/Link"},
        {auth::google::GoogleRegistrar::DeleteUserLink, "/user.auth.google.GoogleRegistrar/DeleteUserLink"},
        {auth::apple::AppleRegistrar::LoginOrRegisterUser, "/user.auth.apple.AppleRegistrar/LoginOrRegisterUser"},
        {auth::apple::AppleRegistrar::GetUser, "/user.auth.apple.AppleRegistrar/GetUser"},
        {auth::apple::AppleRegistrar::Link, "/user.auth.apple.AppleRegistrar/Link"},
        {auth::apple::AppleRegistrar::DeleteUserLink, "/user.auth.apple.AppleRegistrar/DeleteUserLink"},
        {auth::huawei::HuaweiRegistrar::LoginOrRegisterUser, "/user.auth.huawei.HuaweiRegistrar/LoginOrRegisterUser"},
        {auth::huawei::HuaweiRegistrar::GetUser, "/user.auth.huawei.HuaweiRegistrar/GetUser"},
        {auth::huawei::HuaweiRegistrar::Link, "/user.auth.huawei.HuaweiRegistrar/Link"},
        {auth::huawei::HuaweiRegistrar::DeleteUserLink, "/user.auth.huawei.HuaweiRegistrar/DeleteUserLink"},
        {user::reassign::ReassignCodes::CreateCode, "/user.reassign.ReassignCodes/CreateCode"},
        {user::reassign::ReassignCodes::ApplyCode, "/user.reassign.ReassignCodes/ApplyCode"},
        {user::device::DeviceMapper::GetOrAdd, "/user.device.DeviceMapper/GetOrAdd"},
        {user::online::public_::OnlinePublicService::UpdateOnline,
         "/user.online.public.OnlinePublicService/UpdateOnline"},
        {user::time::public_::TimeService::GetTime, "/user.time.public.TimeService/GetTime"},
        {system_::compatibility::Compatibility::CanEnter, "/system.compatibility.Compatibility/CanEnter"},
        {system_::compatibility::Compatibility::IsCompatible, "/system.compatibility.Compatibility/IsCompatible"},
        {system_::geo::public_::GeoPublicService::GetGeoInfo, "/system.geo.public.GeoPublicService/GetGeoInfo"},
        {notification::NotificationPublicService::GetNotifications,
         "/system.notification.public.NotificationPublicService/GetNotifications"},
        {notification::NotificationPublicService::SendTestNotification,
         "/system.notification.public.NotificationPublicService/SendTestNotification"},
        {meta::store::MetaStore::Migrate, "/meta.store.MetaStore/Migrate"},
        {meta::store::MetaStore::Load, "/meta.store.MetaStore/Load"},
        {meta::store::MetaStore::Store, "/meta.store.MetaStore/Store"},
        {meta::store::MetaStore::Subscribe, "/meta.store.MetaStore/Subscribe"},
        {meta::store::MetaStore::Unsubscribe, "/meta.store.MetaStore/Unsubscribe"}};
    for (const auto& [method, path] : paths) {
        // The expected side is a string_view, so the characters are compared and not the addresses
        // of two literals. A wrong row does not stop the loop, and one run reports all of them.
        EXPECT_EQ(method.Path, path);
    }
    // A message has no path. Its full name is the package and the type, with no leading slash and
    // no service in between. Reading it takes a descriptor, which protobuf's lite runtime does not
    // generate.
    EXPECT_EQ(notification::Notification::descriptor()->full_name(), "system.notification.public.Notification");
}

// Each message is filled from protobuf text, which goes by field names, and compared as hex, which
// shows field numbers and wire types. A renamed field fails to parse, and a renumbered or retyped
// one changes the bytes. A tag is the field number times 8 plus the wire type, 0 for a varint and
// 2 for anything with a length: 1a is 26, field 3 with a length.
TEST(WireFormat, MessageBytes) {
    // Four registrars declare a JWTTokenResponse of their own, and the shared text holds them all
    // to the same numbers: 1 for the session token and 2 for the user id. One-letter values keep a
    // string at three bytes: tag, length 01 and the letter, 61 for 'a'.
    const std::string token = "session_token: 'a' user_id: 'b'";
    // Login, link and unlink carry the same Google proof under the same two field numbers, in
    // three separate message types.
    const std::string googleProof = "auth_code: 'a' google_user_id: 'b'";
    // Numbers above 127 take more than one byte, the low seven bits first: 300 is ac 02, as 44 + 2
    // * 128, and 255 is ff 01. A nested message is a tag, its length and its own fields, so 0a 06
    // is followed by six bytes that belong to field 1. Zeros are written where the field tracks
    // its presence: TEMPORARILY_UNAVAILABLE and current: false both come out as 10 00. A plain
    // proto3 field would drop them, and the reader could not tell them from unset.
    const std::pair<std::string, std::string_view> messages[]{
        {Encoded<user::registry::token::ValidateTokenResponse>("valid: true user_id: 'a'"), "08 01 12 01 61"},
        {Encoded<auth::anonymous::JWTTokenResponse>(token), "0a 01 61 12 01 62"},
        {Encoded<auth::google::JWTTokenResponse>(token), "0a 01 61 12 01 62"},
        {Encoded<auth::apple::JWTTokenResponse>(token), "0a 01 61 12 01 62"},
        {Encoded<auth::huawei::JWTTokenResponse>(token), "0a 01 61 12 01 62"},
        {Encoded<auth::google::GoogleAuthRequest>(googleProof), "0a 01 61 12 01 62"},
        {Encoded<auth::google::LinkRequest>(googleProof), "0a 01 61 12 01 62"},
        {Encoded<auth::google::DeleteUserLinkRequest>(googleProof), "0a 01 61 12 01 62"},
        {Encoded<auth::google::LinkResponse>("success: true"), "08 01"},
        {Encoded<auth::apple::AppleAuthRequest>(
             "signature: 'a' salt: 'b' public_key_url: 'c' timestamp: 300 team_player_id: 'd' game_player_id: 'e'"),
         "0a 01 61 12 01 62 1a 01 63 20 ac 02 2a 01 64 32 01 65"},
        {Encoded<auth::huawei::HuaweiAuthRequest>("auth_code: 'a'"), "0a 01 61"},
        {Encoded<user::reassign::CreateCodeResponse>("error: TEMPORARILY_UNAVAILABLE"), "10 00"},
        {Encoded<user::reassign::ApplyCodeResponse>("result: NOT_FOUND"), "08 02"},
        {Encoded<user::device::DeviceMapResponse>("key: 255"), "08 ff 01"},
        {Encoded<user::online::public_::PreviousSessionGrpc>("value { guid: 'a' }"), "0a 03 0a 01 61"},
        {Encoded<system_::compatibility::VersionRequest>("version: 'a' platform: 'b' installer_name: 'c'"),
         "0a 01 61 12 01 62 1a 01 63"},
        {Encoded<system_::compatibility::CompatibleStatus>("compatible: true update_url: 'a' store_link: 'b'"),
         "08 01 12 01 61 1a 01 62"},
        {Encoded<system_::geo::public_::GetGeoInfoResponse>(
             "hasValue: true countryCode: 'a' allowGroupMM: true ip: 'b'"),
         "08 01 12 01 61 18 01 22 01 62"},
        {Encoded<notification::GetNotificationsResponse>("notifications { typeGuid: 'a' body: 'b' }"),
         "0a 06 0a 01 61 12 01 62"},
        {Encoded<meta::store::common::MigrationResult>("stateVersion: 7"), "08 07"},
        {Encoded<meta::store::common::Snapshots>(
             "values { stateTypeGuid: 'a' userGuid: 'b' revision: 3 state: 'c' readOnly: true }"),
         "0a 0d 0a 01 61 12 01 62 18 03 22 01 63 28 01"},
        {Encoded<meta::store::LoadStatesRequest>("values { stateTypeGuid: 'a' userGuid: 'b' } stateVersion: 7"),
         "0a 06 0a 01 61 1a 01 62 10 07"},
        {Encoded<meta::store::StoreTasks>(
             "values { stateKey { current: false } revision: 3 events { type: 'a' json: 'b' } }"),
         "0a 0e 0a 02 10 00 10 03 1a 06 0a 01 61 12 01 62"},
        {Encoded<meta::store::SubscribeRequest>("sessionGuid: 'a' states { userGuid: 'b' typeGuid: 'c' }"),
         "0a 01 61 12 06 0a 01 62 12 01 63"},
        {Encoded<meta::store::UnsubscribeRequest>("currentUserSessionGuid: 'a' targetUserGuid: 'b' typeGuids: 'c'"),
         "0a 01 61 12 01 62 1a 01 63"}};
    // The hex is compared as text, so a new row needs lower-case pairs with one space between
    // them. Within each message the fields stand in the order of their numbers, whatever order the
    // text gives.
    for (const auto& [encoded, bytes] : messages) {
        EXPECT_EQ(encoded, bytes);
    }
}

} // namespace
} // namespace Orvane::Services
