#include "engine/net/TlsLibrary.h"

#include <curl/curl.h>
#include <openssl/crypto.h>
#include <openssl/provider.h>

#include <cstdlib>
#include <mutex>

#include "engine/core/Log.h"

namespace engine {
namespace {

OSSL_PROVIDER* legacyProvider = nullptr;
OSSL_PROVIDER* defaultProvider = nullptr;

}  // namespace

void TlsLibrary::Initialize() {
    static std::once_flag once;
    std::call_once(once, [] {
        // OpenSSL's own exit handler must be in place first: exit handlers run in reverse, so
        // the providers are given back before OpenSSL tears down (otherwise the legacy
        // provider's state is lost rather than freed).
        OPENSSL_init_crypto(0, nullptr);
        // Loading one provider explicitly stops OpenSSL from loading "default" by itself, so
        // both are loaded; they stay until the process exits.
        legacyProvider = OSSL_PROVIDER_load(nullptr, "legacy");
        if (!legacyProvider) Log::Warning("OpenSSL legacy provider not available; older .pfx files will not open");
        defaultProvider = OSSL_PROVIDER_load(nullptr, "default");
        if (!defaultProvider) Log::Error("OpenSSL default provider not available");
        curl_global_init(CURL_GLOBAL_DEFAULT);
        std::atexit([] {
            if (legacyProvider) OSSL_PROVIDER_unload(legacyProvider);
            if (defaultProvider) OSSL_PROVIDER_unload(defaultProvider);
        });
    });
}

}  // namespace engine
