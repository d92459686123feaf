/*
 * Finds out whether a PKCS#12 bundle opens with its password by parsing it with OpenSSL and
 * discarding the result, with repeated questions answered from the process-wide cache instead of
 * parsing again.
 */
#include "engine/net/ClientCertificate.h"

#include <openssl/err.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

#include "engine/net/CertificateChecks.h"
#include "engine/net/TlsLibrary.h"

namespace engine {

std::string ClientCertificate::Check() const {
    TlsLibrary::Initialize();
    if (pkcs12.empty()) return "client certificate is empty";
    return CertificateChecks::Answer(*this, [this] { return Open(); });
}

std::string ClientCertificate::Open() const {
    // OpenSSL keeps errors in a per-thread queue; one left by an earlier call would otherwise be
    // appended to this problem's text.
    ERR_clear_error();
    const unsigned char* data = pkcs12.data();
    PKCS12* p12 = d2i_PKCS12(nullptr, &data, static_cast<long>(pkcs12.size()));
    std::string problem;
    if (!p12) {
        problem = "client certificate is not PKCS#12";
    } else {
        EVP_PKEY* key = nullptr;
        X509* cert = nullptr;
        if (!PKCS12_parse(p12, password.c_str(), &key, &cert, nullptr)) {
            problem = "client certificate cannot be opened (wrong password or unsupported encryption)";
        } else if (!key || !cert) {
            problem = "client certificate holds no private key and certificate";
        }
        // Either pointer may still be null here, which both free functions accept.
        EVP_PKEY_free(key);
        X509_free(cert);
        PKCS12_free(p12);
    }
    if (unsigned long e = ERR_peek_last_error(); e != 0 && !problem.empty()) {
        char text[256];
        ERR_error_string_n(e, text, sizeof text);
        problem += std::string(": ") + text;
    }
    ERR_clear_error();
    return problem;
}

}  // namespace engine
