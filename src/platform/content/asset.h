#pragma once

#include <string>
#include <string_view>

#include "platform/base/object.h"

namespace Orvane {

// Something that comes from the content and is shared by all who use it: a texture, a sound, a table of settings.
// Hold it by Ref; it is unloaded with the last one. A copy of a blueprint shares the assets of the original.
class Asset : public virtual Object {
public:
    // Its place in the catalog, as "ui/icons" or "ui/icons#sword". Empty for one that was made at run time.
    const std::string& AssetPath() const { return assetPath; }

    // A part with a name of its own, such as one sprite of a sheet; empty when there is none.
    virtual Ref<Object> FindSubAsset(std::string_view /*name*/) { return nullptr; }

protected:
    // Runs once the loader has filled it in. What it throws fails the load.
    virtual void OnLoaded() {}

private:
    friend class Content;

    std::string assetPath;
};

} // namespace Orvane
