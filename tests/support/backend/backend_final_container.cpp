#include "support/backend/backend_final_container.h"

#include "client/energy_keys/final_container_energy_services.h"
#include "core/ids/id_of_name.h"
#include "platform/content/asset_reference.h"
#include "rules/inventory/item_comparer.h"
#include "rules/locations/final_container/final_container_generator.h"
#include "services/contracts/meta.keys.public.pb.h"
#include "services/goods_packs/wire/converter.h"
#include "support/backend/backend_astral_tide.h"
#include "support/backend/backend_party.h"
#include "support/backend/backend_rules.h"
#include "support/backend/backend_users.h"

namespace Orvane::Testing {

namespace Wire = meta::goodspack::public_;
using Rules::FinalContainerOpenError;
using Rules::OpenResult;

namespace {

using Open = Task<OpenResult> (Model::IFinalContainerEnergyService::*)(Core::LocationId, std::uint8_t, std::uint16_t);

// The storage element of a chest's rewards, labelled and pictured as the sample game's chest labels its own.
constexpr std::string_view StorageLabel = "final_chest.storage_label";
constexpr std::string_view StorageIcon = "icons/items/chest";

// Where an opening's rewards go: the premium ones to the storage, which the backend fills with the price it takes.
enum class Rewards { IntoTheChest, IntoTheStorage };

void ServeOpening(
    TestBackend& backend, BackendFinalContainer& chests,
    const Services::UnaryMethod<Wire::FinalContainerOpenRequest, Wire::FinalContainerOpenResponse>& method, Open open,
    Rewards rewards) {
    backend.Serve(method, [&backend, &chests, open, rewards](const Wire::FinalContainerOpenRequest& request,
                                                             const BackendCall& call) {
        const Core::UserId user = backend.Get<BackendUsers>().UserOf(call);
        Wire::FinalContainerOpenResponse response;
        // Out of the range of a location's tier and rank, no location gives a chest.
        if (request.tier() < 0 || request.tier() > 0xff || request.rank() < 0 || request.rank() > 0xffff) {
            response.set_errorcode(static_cast<std::int32_t>(FinalContainerOpenError::UnknownLocation));
            return response;
        }
        // In a party's match that the backend computes, a player's chest opens once: a client that asks again, as one
        // started again after its opening was answered but before its room was told, is told that it is open.
        const BackendParty* party = backend.Find<BackendParty>();
        const auto match = party ? party->MatchOf(user) : std::nullopt;
        const auto opened = match ? std::optional(std::tuple{user, match->first, match->second}) : std::nullopt;
        if (opened && chests.OpenedInMatches.contains(*opened)) {
            response.set_errorcode(static_cast<std::int32_t>(FinalContainerOpenError::AlreadyOpened));
            chests.Opens.push_back(OpenResult(FinalContainerOpenError::AlreadyOpened));
            return response;
        }
        BackendRules& rules = backend.Get<BackendRules>();
        // The price and the rewards in one operation: a kill of the client after the answer loses neither.
        const OpenResult result = rules.Run<OpenResult>(
            user,
            [&](DependencyTree& tree) {
                backend.Get<BackendAstralTide>().InstallLocationModifiers(tree);
                tree.Register<Rules::FinalContainerGenerator>();
                tree.Register<Rules::ItemComparer>();
                tree.Register<Client::EnergyKeys::StubFinalContainerEnergyService>();
            },
            [&](GroupComponent& group) {
                const Ref<Model::IFinalContainerEnergyService> service =
                    group.Cast<Model::IFinalContainerEnergyService>();
                const Task<OpenResult> task = ((*service).*open)(Core::LocationId(request.locationid()),
                                                                 static_cast<std::uint8_t>(request.tier()),
                                                                 static_cast<std::uint16_t>(request.rank()));
                OpenResult opened = task.Result();
                if (opened.Error == FinalContainerOpenError::None && rewards == Rewards::IntoTheStorage) {
                    group.Cast<Rules::IItemComparer>()->SortItems(opened.Rewards, false);
                    group.Cast<Rules::IPlayerItems>()->CreateStorageElement(
                        opened.Rewards, Core::IdOf<Core::UILocalizationId>(StorageLabel).Value, "",
                        AssetReference::GuidOfPath(StorageIcon));
                }
                return opened;
            });
        response.set_errorcode(static_cast<std::int32_t>(result.Error));
        response.set_keyscost(result.EnergyKeysCost);
        *response.mutable_spendprice() = Services::Converter::Convert(result.SpendPrice);
        for (const State::Item& item : result.Rewards) {
            *response.add_newitems() = Services::Converter::Convert(item);
        }
        if (result.Error == FinalContainerOpenError::None) {
            rules.Grant(result.Rewards);
            if (opened) {
                chests.OpenedInMatches.insert(*opened);
            }
        }
        chests.Opens.push_back(result);
        return response;
    });
}

} // namespace

BackendFinalContainer::BackendFinalContainer(TestBackend& backend) {
    using Service = Wire::FinalContainerEnergyPublicService;
    using Api = Model::IFinalContainerEnergyService;
    ServeOpening(backend, *this, Service::OpenDefault, &Api::OpenDefaultAsync, Rewards::IntoTheChest);
    ServeOpening(backend, *this, Service::OpenPremiumWithKeys, &Api::OpenPremiumWithKeysAsync, Rewards::IntoTheStorage);
    ServeOpening(backend, *this, Service::OpenPremium, &Api::OpenPremiumAsync, Rewards::IntoTheStorage);
    ServeOpening(backend, *this, Service::OpenWithAds, &Api::OpenWithAdsAsync, Rewards::IntoTheChest);
}

} // namespace Orvane::Testing
