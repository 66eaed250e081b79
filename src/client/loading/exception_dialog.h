#pragma once

#include "configuration/localization/localization_provider.h"
#include "core/container/object_component.h"
#include "core/errors/exception_data.h"
#include "core/store/store.h"

namespace Orvane::Client::Loading {

// Opens the error dialog for the first failure of the process; its only way out quits the client.
class ExceptionDiToStoreProxy final : public ObjectComponent {
public:
    void Init() override;
    void OnException(const Core::ExceptionData& exception);

private:
    std::string Localized(int id, const std::string& text) const;

    Need<IStore> store;
    Optional<Configuration::ILocalizationProvider> localizationProvider;
    // Those that came before this component.
    Optional<Core::ExceptionData, Pick::All> exceptions;
    Core::UILocalizationId exitId;
    bool isFirstExceptionShown = false;

    ORVANE_FIELDS(store, localizationProvider, exceptions, exitId)
    ORVANE_HANDLERS(OnException)
};

} // namespace Orvane::Client::Loading
