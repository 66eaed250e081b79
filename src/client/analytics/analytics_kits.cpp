/*
 * Keeps the three kits as process-wide objects, so every caller of a Get() works on the same
 * state. The event lists only grow here: each send appends to them, and none of the sending
 * methods checks that Initialize came first.
 */
#include "client/analytics/analytics_kits.h"

#include "platform/base/async/waits.h"
#include "platform/base/guid.h"
#include "platform/base/process_state.h"

namespace Orvane::Client::Analytics::Kits {

AttributionKit& AttributionKit::Get() {
    return ProcessState::Get<AttributionKit>();
}

void AttributionKit::Initialize(std::string devKey, std::string appId) {
    DevKey = std::move(devKey);
    AppId = std::move(appId);
}

const std::string& AttributionKit::InstallationId() {
    // Made at the first request and then kept, so that later calls return the same id.
    if (installationId.empty()) {
        installationId = Guid::New().ToString();
    }
    return installationId;
}

void AttributionKit::SendEvent(std::string name, OrderedMap<std::string, std::string> values) {
    Events.emplace_back(std::move(name), std::move(values));
}

ProductKit& ProductKit::Get() {
    return ProcessState::Get<ProductKit>();
}

void ProductKit::Initialize(std::string appKey, std::string userId) {
    AppKey = std::move(appKey);
    UserId = std::move(userId);
}

void ProductKit::RecordCustomEvent(std::string name, Parameters parameters) {
    // Runs before the moves below, while name and parameters still hold their contents. An empty
    // std::function would throw when called, hence the test.
    if (Listener) {
        Listener(name, parameters);
    }
    Events.emplace_back(std::move(name), std::move(parameters));
}

void ProductKit::RecordLevelUp(int level, OrderedMap<std::string, std::int64_t> balance) {
    LevelUps.emplace_back(level, std::move(balance));
}

MobileKit& MobileKit::Get() {
    return ProcessState::Get<MobileKit>();
}

namespace {

Task<MobileKit::DependencyStatus> AnswerLater(MobileKit::DependencyStatus status) {
    co_await NextFrame();
    co_return status;
}

} // namespace

Task<MobileKit::DependencyStatus> MobileKit::CheckAndFixDependenciesAsync() {
    // Status is copied at the call, so a change during the one-frame wait does not alter this
    // answer.
    return AnswerLater(Status);
}

void MobileKit::LogEvent(std::string name, std::vector<Parameter> parameters) {
    Events.emplace_back(std::move(name), std::move(parameters));
}

} // namespace Orvane::Client::Analytics::Kits
