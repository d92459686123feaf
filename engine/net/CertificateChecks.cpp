#include "engine/net/CertificateChecks.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <stdexcept>

namespace engine {
namespace {

using Digest = std::array<unsigned char, 32>;

// A process keeps a handful of certificates; the bound only stops a caller that makes up new
// ones from growing the cache without end.
constexpr std::size_t kMaxEntries = 64;

struct Cache {
    std::mutex mutex;
    std::array<unsigned char, 32> salt{};
    std::map<Digest, std::string> answers;
    int openings = 0;

    Cache() {
        if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1)
            throw std::runtime_error("no random bytes for the certificate cache");
    }
};

Cache& C() {
    static Cache cache;
    return cache;
}

Digest KeyOf(const std::array<unsigned char, 32>& salt, const ClientCertificate& certificate) {
    // The lengths go in first, so that no other split of the same bytes into bundle and password
    // gives the same key.
    const std::uint64_t lengths[2] = {certificate.pkcs12.size(), certificate.password.size()};
    Digest digest{};
    unsigned int size = 0;
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    bool ok =
        ctx && EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr) == 1 &&
        EVP_DigestUpdate(ctx, salt.data(), salt.size()) == 1 &&
        EVP_DigestUpdate(ctx, lengths, sizeof lengths) == 1 &&
        EVP_DigestUpdate(ctx, certificate.pkcs12.data(), certificate.pkcs12.size()) == 1 &&
        EVP_DigestUpdate(ctx, certificate.password.data(), certificate.password.size()) == 1 &&
        EVP_DigestFinal_ex(ctx, digest.data(), &size) == 1 && size == digest.size();
    EVP_MD_CTX_free(ctx);
    if (!ok) throw std::runtime_error("cannot hash the client certificate");
    return digest;
}

}  // namespace

std::string CertificateChecks::Answer(const ClientCertificate& certificate,
                                      const std::function<std::string()>& open) {
    auto& c = C();
    Digest key;
    {
        std::lock_guard lock(c.mutex);
        key = KeyOf(c.salt, certificate);
        if (auto it = c.answers.find(key); it != c.answers.end()) return it->second;
        ++c.openings;
    }
    // Opened outside the lock: two threads opening the same bundle at once both answer alike.
    std::string answer = open();
    std::lock_guard lock(c.mutex);
    if (c.answers.size() >= kMaxEntries) c.answers.clear();
    c.answers.emplace(key, answer);
    return answer;
}

void CertificateChecks::Forget() {
    auto& c = C();
    std::lock_guard lock(c.mutex);
    c.answers.clear();
    c.openings = 0;
}

int CertificateChecks::Openings() {
    auto& c = C();
    std::lock_guard lock(c.mutex);
    return c.openings;
}

}  // namespace engine
