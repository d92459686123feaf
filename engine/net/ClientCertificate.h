#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A client certificate as a PKCS#12 bundle and the password that opens it.
struct ClientCertificate {
    std::vector<std::uint8_t> pkcs12;
    std::string password;

    // Opens the bundle with OpenSSL; answers an empty text when it yields a private key and a
    // certificate, else why not (never including the password). The same bundle and password
    // are opened once per process and the answer remembered (see CertificateChecks).
    std::string Check() const;

private:
    std::string Open() const;
};

}  // namespace engine
