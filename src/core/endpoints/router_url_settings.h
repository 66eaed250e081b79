#pragma once

#include <string>

#include "platform/base/types/fields.h"
#include "platform/content/asset.h"

namespace Orvane::Core {

enum class DataCenter { RU, USA, EU, ASIA };
ORVANE_ENUM(DataCenter, RU, USA, EU, ASIA)

// Where the backend is entered in each data centre.
class IRouterUrlProvider : public virtual Object {
public:
    virtual const std::string& URLForUsa() const = 0;
    virtual const std::string& URLForRu() const = 0;
    virtual const std::string& URLForEurope() const = 0;
    virtual const std::string& URLForAsia() const = 0;
};

// A setting of the build, so an asset rather than a part of the configuration packages.
class RouterUrlSettings final : public Asset, public IRouterUrlProvider {
public:
    const std::string& URLForUsa() const override { return storedUrlForUsa; }
    const std::string& URLForRu() const override { return storedUrlForRu; }
    const std::string& URLForEurope() const override { return storedUrlForEurope; }
    const std::string& URLForAsia() const override { return storedUrlForAsia; }

    // Whether the client plays locally, on the embedded services.
    bool EmbeddedServer() const { return embeddedServer; }

    const std::string& GetUrlForDc(DataCenter dataCenter) const;

private:
    std::string storedUrlForUsa;
    std::string storedUrlForRu;
    std::string storedUrlForEurope;
    std::string storedUrlForAsia;
    bool embeddedServer = false;

    ORVANE_FIELDS(storedUrlForUsa, storedUrlForRu, storedUrlForEurope, storedUrlForAsia, embeddedServer)
};

} // namespace Orvane::Core
