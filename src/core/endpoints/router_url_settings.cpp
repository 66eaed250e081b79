/*
 * Picks the stored URL of a data centre and returns a reference into the asset, valid while the
 * asset lives. A number outside the enumeration, such as 7, matches no case and reaches the throw.
 */
#include "core/endpoints/router_url_settings.h"

#include "platform/base/exception.h"

namespace Orvane::Core {

const std::string& RouterUrlSettings::GetUrlForDc(DataCenter dataCenter) const {
    switch (dataCenter) {
    case DataCenter::RU:
        return storedUrlForRu;
    case DataCenter::USA:
        return storedUrlForUsa;
    case DataCenter::EU:
        return storedUrlForEurope;
    case DataCenter::ASIA:
        return storedUrlForAsia;
    }
    throw ArgumentOutOfRangeException("The parameter dataCenter is out of range: {0}", static_cast<int>(dataCenter));
}

} // namespace Orvane::Core
