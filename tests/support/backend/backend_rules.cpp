/*
 * Runs the game's rules on the backend against a copy of one player's stored states. Registries
 * parses the configuration once and shares it between operations. Each BackendOperation builds a
 * group with its own store, clock and services, the rule dispatches into that store, and a
 * recorder notes the events that touch stored states. Commit hands those events to the
 * BackendMetaStore as one change, so until then the rule's work stays in the copy.
 */
#include "support/backend/backend_rules.h"

#include "configuration/core/core_registries.h"
#include "configuration/packages/package_root.h"
#include "configuration/registry/config_registry_factory.h"
#include "configuration/registry/config_serializer.h"
#include "configuration/registry/registration.h"
#include "core/store/bindings.h"
#include "core/store/state.h"
#include "model/geo/geo_service_interface.h"
#include "platform/scene/scene_object.h"
#include "rules/goods_packs/unpacking_service.h"
#include "rules/items/item_creation_service_activator.h"
#include "services/player_items/player_items.h"
#include "services/player_items/player_items_activator.h"
#include "services/time/time_provider.h"
#include "state/time/player_time_state.h"
#include "support/backend/backend_basics.h"
#include "support/backend/backend_meta_store.h"

namespace Orvane::Testing {

// Keeps every event that reaches a stored state, in the order of dispatch.
class BackendOperation::StoredEventRecorder final : public IEventMiddleware {
public:
    explicit StoredEventRecorder(EventSourcing::Store& store) : store(store) {}

    void Invoke(const EventView& newEvent, const Ref<StoreTaskCompletionSource>&) override {
        // The event's type leads to the state it changes; events for states that are not stored
        // stay in the operation's store and are never committed.
        if (dynamic_cast<IStoredState*>(store.Get(newEvent.GetStateType()).Get())) {
            Events.push_back(newEvent.Keep());
        }
    }

    StoreEvents Events;

private:
    EventSourcing::Store& store;
};

namespace {

// Where the backend places the player: where it tells the client it is.
class CallerCountry final : public Model::IGeoService {
public:
    explicit CallerCountry(std::string countryCode) : countryCode(std::move(countryCode)) {}

    Task<std::optional<Model::GeoInfo>> GetGeoInfoAsync() override {
        // An empty code stands for an unknown place, so the rule gets no answer instead of a blank
        // country.
        if (countryCode.empty()) {
            co_return std::nullopt;
        }
        co_return Model::GeoInfo{.CountryCode = countryCode, .Ip = "127.0.0.1"};
    }

private:
    std::string countryCode;
};

// One built instance may be what another waits for, so passes repeat until one builds nothing
// more. Activators left after that are refused with an exception, and the last check covers
// whatever could not be built.
void BuildAll(DependencyTree& tree) {
    while (tree.TryBuildInstances()) {
    }
    if (!tree.TryBuildActivators().empty()) {
        throw InvalidOperationException("The backend's rules cannot start activators");
    }
    tree.AssertFullBuild();
}

} // namespace

BackendRules::BackendRules(TestBackend& backend) : backend(backend) {}

void BackendRules::Grant(const State::ItemList& items) {
    for (const State::Item& item : items) {
        // Counts add up by id: grants of 2 and then 3 of one item leave 5. Currencies go into the
        // same map.
        Granted[item.Id] += item.Count;
    }
}

void BackendRules::Grant(const Rules::GoodsPackUnpackingResult& result) {
    Grant(result.NewItems);
    for (const Configuration::CurrencyItem& currency : result.NewCurrency) {
        Granted[currency.Id] += currency.Count;
    }
}

const std::vector<Ref<Configuration::IConfigRegistry>>& BackendRules::Registries() {
    // Parsing happens on the first call; later calls, and so all operations, share the same
    // registry objects.
    if (!registries.empty()) {
        return registries;
    }
    using namespace Configuration;
    const auto serializer = MakeRef<ConfigSerializer>(ConfigurationSerializerOptions::CreateOptions());
    const auto factory = ConfigRegistryFactoryUtils::CreateReadOnly(nullptr, serializer);
    const PackageRoot root = PackageRoot::Embedded();
    for (const std::string_view name : PackageNames()) {
        const ConfigPackage package{std::string(name)};
        const std::optional<std::vector<ConfigData>> configs = root.ReadConfigs(package);
        if (!configs) {
            throw IOException("The backend found no package {0} in {1}", name, root.GetPath(package).string());
        }
        const std::vector<Type> types = ConfigRegistryFactoryUtils::GetConfigRegistryTypes(package);
        for (Ref<IConfigRegistry>& registry :
             ConfigRegistryFactoryUtils::ParseConfigRegistries(*factory, *configs, types)) {
            registries.push_back(std::move(registry));
        }
    }
    return registries;
}

void BackendRules::RunOperation(Core::UserId user, const Installer& install,
                                const std::function<void(GroupComponent&)>& rule) {
    BackendOperation operation(*this, user, install);
    // A rule that throws skips Commit, so its events are dropped with the operation and the
    // player's stored states stay as they were.
    rule(operation.Group());
    operation.Commit();
}

BackendOperation::BackendOperation(BackendRules& rules, Core::UserId user, const BackendRules::Installer& install)
    : rules(rules),
      user(user),
      object(SceneObject::CreateDetached("Backend rules")),
      group(*object->AddComponent<GroupComponent>()),
      store(MakeRef<EventSourcing::Store>()) {
    BackendMetaStore& meta = rules.backend.Get<BackendMetaStore>();
    EventSourcingActivator::CreateMiddlewares(*store, group);
    group.Define(store);
    for (const Ref<Configuration::IConfigRegistry>& registry : rules.Registries()) {
        group.Define(registry);
    }
    for (const Type stateType : TypeRegistry::Implementations(TypeId<IStoredState>())) {
        // Each stored state type starts from a copy of the player's state, so the rule cannot
        // alter the backend's own object while it runs.
        store->Dispatch(InitializeState(Ref<IMutableState>(meta.Copy(user, stateType))));
    }
    // Added only after the states are in place. Any earlier, the initial dispatches would be
    // recorded too and committed as if the rule had made them.
    recorder = MakeRef<StoredEventRecorder>(*store);
    store->AddMiddleware(Ref<IEventMiddleware>(recorder));

    // The player's clock, as local play has it: the backend's time with the player's own offset.
    const Handle<Services::TimeProvider> time = object->AddComponent<Services::TimeProvider>();
    // Reads the TimeRegistry from the group and the PlayerTimeState from the store, so both must
    // have been put there before.
    time->InitStartTime(DateTime::UtcNow(), group.Cast<Configuration::TimeRegistry>()->GetSingleton(),
                        *store->Get<State::PlayerTimeState>());
    group.Define(time);
    group.Define(Ref<Model::IGeoService>(MakeRef<CallerCountry>(rules.backend.Get<BackendBasics>().CountryCode)));

    const auto tree = MakeRef<DependencyTree>(group);
    Rules::ItemCreationServiceActivator::Install(*tree);
    Services::PlayerItemsActivator::Install(*tree);
    Rules::GoodsPackUnpackingServiceActivator::Install(*tree);
    // The caller's installer is optional and runs after the shared ones but before the build,
    // since the tree is completed right below.
    if (install) {
        install(*tree);
    }
    BuildAll(*tree);
}

// Defaulted here, where StoredEventRecorder is a complete type.
BackendOperation::~BackendOperation() = default;

IStore& BackendOperation::Store() {
    return *store;
}

Rules::IPlayerItems& BackendOperation::Items() {
    return *group.Cast<Services::PlayerItems>();
}

void BackendOperation::Commit() {
    // A rule that changed nothing stored causes no change and is not counted in Operations. The
    // exchange empties the recorder, so a second Commit stores only what was dispatched since the
    // first.
    if (!recorder->Events.empty()) {
        rules.backend.Get<BackendMetaStore>().Change(user, std::exchange(recorder->Events, {}));
        ++rules.Operations;
    }
}

} // namespace Orvane::Testing
