#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/base/async/task.h"
#include "platform/base/collections/ordered_map.h"

// The analytics kits of outside parties are not on this machine. These stand-ins take the same calls, keep what they
// were told for the process, and answer as a kit without a network would.
namespace Orvane::Client::Analytics::Kits {

struct AttributionKit {
    static AttributionKit& Get();

    void Initialize(std::string devKey, std::string appId);
    void SetCustomerUserId(std::string userId) { CustomerUserId = std::move(userId); }
    void Start() { IsStarted = true; }
    const std::string& InstallationId();
    void SendEvent(std::string name, OrderedMap<std::string, std::string> values);

    std::string DevKey;
    std::string AppId;
    std::string CustomerUserId;
    bool IsStarted = false;
    std::vector<std::pair<std::string, OrderedMap<std::string, std::string>>> Events;

private:
    std::string installationId;
};

struct ProductKit {
    using Value = std::variant<std::monostate, bool, std::int64_t, double, std::string>;
    using Parameters = std::vector<std::pair<std::string, Value>>;

    static ProductKit& Get();

    void Initialize(std::string appKey, std::string userId);
    void SetUserCardProperty(const std::string& key, std::string value) { UserCard.Set(key, std::move(value)); }
    void SetUserId(std::string userId) { UserId = std::move(userId); }
    void RecordCustomEvent(std::string name, Parameters parameters);
    void SetCurrentLevel(int level) { CurrentLevel = level; }
    void RecordLevelUp(int level, OrderedMap<std::string, std::int64_t> balance);
    void RecordTutorialStep(int step) { TutorialSteps.push_back(step); }

    std::string AppKey;
    std::string UserId;
    OrderedMap<std::string, std::string> UserCard;
    int CurrentLevel = 0;
    std::vector<std::pair<std::string, Parameters>> Events;
    std::vector<std::pair<int, OrderedMap<std::string, std::int64_t>>> LevelUps;
    std::vector<int> TutorialSteps;
    // Told of each custom event as it is recorded, as the kit's debugging listener is.
    std::function<void(const std::string& name, const Parameters& parameters)> Listener;
};

struct MobileKit {
    enum class DependencyStatus { Available, UnavailableOther };
    using Parameter = std::pair<std::string, std::variant<std::string, double>>;

    static MobileKit& Get();

    // Ends in the next frame, as the real check ends later.
    Task<DependencyStatus> CheckAndFixDependenciesAsync();
    void EnableCollection() { IsCollecting = true; }
    void SetUserId(std::string userId) { UserId = std::move(userId); }
    void SetUserProperty(const std::string& name, std::string value) { UserProperties.Set(name, std::move(value)); }
    void LogEvent(std::string name, std::vector<Parameter> parameters = {});

    // What the next dependency check answers.
    DependencyStatus Status = DependencyStatus::Available;
    bool IsCollecting = false;
    std::string UserId;
    OrderedMap<std::string, std::string> UserProperties;
    std::vector<std::pair<std::string, std::vector<Parameter>>> Events;
};

} // namespace Orvane::Client::Analytics::Kits
