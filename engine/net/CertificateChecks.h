#pragma once
#include <functional>
#include <string>

#include "engine/net/ClientCertificate.h"

namespace engine {

// What opening each distinct client certificate with its password answered, for the whole
// process: opening a .pfx derives its key, milliseconds of work that the same bundle and password
// need only once. Entries are keyed by a salted SHA-256 of the bundle and the password, so the
// password is never kept here; the salt is random per process. Thread-safe.
class CertificateChecks {
public:
    // The remembered answer for certificate, or open()'s, remembered from now on.
    static std::string Answer(const ClientCertificate& certificate,
                              const std::function<std::string()>& open);
    // Forgets every answer (tests that count openings start from here).
    static void Forget();
    // How many times Answer has called open since the last Forget.
    static int Openings();
};

}  // namespace engine
