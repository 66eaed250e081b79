#include "services/entrance/entrance_activators.h"

#include "platform/device/device.h"
#include "services/entrance/auth.h"
#include "services/grpc/cluster_connector.h"
#include "services/user/device_mapper.h"

namespace Orvane::Services {

Task<> EntrancePackageActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    tree.Register<EntrancePackageServerSelectedActivator>();
    return {};
}

Task<> EntrancePackageServerSelectedActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    tree.Register<UserIdProviderActivator>();
    if (connector->IsLocalPlay()) {
        NoServerAuthInstaller::Install(tree);
    } else {
        tree.Register<DeviceMapActivator>();
    }
    return {};
}

void NoServerAuthInstaller::Install(DependencyTree& tree) {
    tree.Register(MakeRef<Model::UserStorage>(StubAuth::CreateLocalUser()));
    tree.Register<DeviceMapActivator::Completed>();
}

Ref<Model::IUserIdProvider> UserIdProviderActivator::Activate() {
    return MakeRef<Model::UserIdProvider>(storage->CurrentUserAuthResult.UserId);
}

Task<> DeviceMapActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    const auto mapper = MakeRef<GrpcDeviceMapper>(clusterConnector);
    const DeviceMapKey key = co_await mapper->GetOrAddAsync(Device::UniqueIdentifier());
    userStorage->DeviceMapKey = fmt::format("#{0:X}", key.Value);
    tree.Register<Completed>();
}

} // namespace Orvane::Services
