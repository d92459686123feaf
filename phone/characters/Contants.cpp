/*
 * Returns the setting as it stands, adding no slash, and when it is empty logs a warning at each
 * call and still returns it.
 */
#include "phone/characters/Contants.h"

#include "engine/core/Log.h"
#include "engine/core/Settings.h"

std::string Contants::RootUrl() {
    std::string url = engine::Settings::GetString(kRootUrlSetting);
    if (url.empty())
        engine::Log::Warning(std::string("Contants: the setting \"") + kRootUrlSetting +
                             "\" is not set; clip addresses hold only their file names");
    return url;
}
