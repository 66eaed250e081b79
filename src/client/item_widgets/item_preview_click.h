#pragma once

#include "platform/base/callback.h"
#include "platform/base/object.h"

namespace Orvane::Client::ItemWidgets {

class ItemPreviewWithInfoUIComponent;

// What a tap on an item's preview with its info tells the list that holds it.
using ItemPreviewClick = Callback<void(Handle<ItemPreviewWithInfoUIComponent>)>;

} // namespace Orvane::Client::ItemWidgets
