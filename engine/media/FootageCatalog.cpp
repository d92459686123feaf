/*
 * Decides what streaming an address yields, from a table of listed clips shared by the whole
 * program. Resolve first rejects addresses that aren't https, then looks for the exact address,
 * and last applies the mode for unknown ones. A static reset empties the table and restores the
 * error mode and the default footage.
 */
#include "engine/media/FootageCatalog.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/core/StaticReset.h"

namespace engine {
namespace {

struct CatalogState {
    std::map<std::string, Footage> entries;
    FootageCatalog::UnknownAddresses unknown = FootageCatalog::UnknownAddresses::Error;
    Footage fallback;
    CatalogState() {
        StaticReset::Register([this] {
            entries.clear();
            unknown = FootageCatalog::UnknownAddresses::Error;
            fallback = Footage{};
        });
    }
};

CatalogState& S() {
    static CatalogState s;
    return s;
}

// Gives the lower-cased text before the first colon, or an empty string when there is no colon or
// nothing before it.
std::string Scheme(const std::string& url) {
    auto colon = url.find(':');
    if (colon == std::string::npos || colon == 0) return {};
    std::string scheme = url.substr(0, colon);
    for (char& ch : scheme) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return scheme;
}

}  // namespace

void FootageCatalog::Add(const std::string& url, const Footage& footage) { S().entries[url] = footage; }
void FootageCatalog::Remove(const std::string& url) { S().entries.erase(url); }
void FootageCatalog::Clear() { S().entries.clear(); }

// The pointer refers to the stored entry and is valid until that entry is removed or the table
// cleared.
const Footage* FootageCatalog::Find(const std::string& url) {
    auto it = S().entries.find(url);
    return it == S().entries.end() ? nullptr : &it->second;
}

void FootageCatalog::SetUnknownAddresses(UnknownAddresses mode) { S().unknown = mode; }
FootageCatalog::UnknownAddresses FootageCatalog::GetUnknownAddresses() { return S().unknown; }
void FootageCatalog::SetDefaultFootage(const Footage& footage) { S().fallback = footage; }
const Footage& FootageCatalog::DefaultFootage() { return S().fallback; }

FootageCatalog::Answer FootageCatalog::Resolve(const std::string& url) {
    Answer a;
    std::string scheme = Scheme(url);
    if (scheme != "https" || url.size() <= 8 || url.compare(5, 3, "://") != 0) {
        a.error = "Cannot stream " + url + ": only https addresses are streamed";
        return a;
    }
    if (const Footage* f = Find(url)) {
        a.ok = true;
        // Copied, so the answer outlives later changes to the table.
        a.footage = *f;
    } else if (S().unknown == UnknownAddresses::PlayDefault) {
        a.ok = true;
        a.footage = S().fallback;
    } else {
        a.error = "No footage at " + url;
    }
    return a;
}

}  // namespace engine
