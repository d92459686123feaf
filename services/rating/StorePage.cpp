/*
 * Joins a configured page address and the device's identifier into one link on each call, and
 * opens it only when both are set.
 */
#include "services/rating/StorePage.h"

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/device/AppEnvironment.h"
#include "engine/net/Url.h"

std::string StorePage::Address() {
    const std::string page = engine::Settings::GetString("storeUrl");
    const std::string id = engine::AppEnvironment::Identifier();
    if (page.empty() || id.empty()) {
        engine::Log::Warning("The store page cannot be opened: the setting \"storeUrl\" or the package identifier is not set");
        return {};
    }
    // A page that already has a query is extended: "p?a=1" becomes "p?a=1&id=..." and plain "p"
    // becomes "p?id=...".
    const char separator = page.find('?') == std::string::npos ? '?' : '&';
    return page + separator + "id=" + engine::Url::Escape(id);
}

void StorePage::Open() {
    const std::string address = Address();
    if (!address.empty()) engine::AppEnvironment::OpenAddress(address);
}
