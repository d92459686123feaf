#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/chat-backend/ChatBackend.h"

namespace tools {

// The development certificates that tools/make-dev-certs.sh makes: where they are, the
// password of the client's .pfx, and backend settings built from them.
class DevCerts {
public:
    // RINGLET_DEV_CERTS if set, else tools/dev-certs in the source tree.
    static std::string Folder();
    static std::string Path(std::string_view name);
    // True when the script has run (the files the tests and the host need are there).
    static bool Available();
    // RINGLET_CERT_PASSWORD if set, else the password the script generated and stored.
    static std::string Password();
    // A backend serving `server` (.pem/.key in the folder) that trusts clients of the dev CA.
    static ChatBackend::Settings Backend(std::string_view server = "server", std::uint16_t port = 0);
    // A file's bytes; throws std::runtime_error when it cannot be read.
    static std::vector<std::uint8_t> ReadBytes(const std::string& path);
};

}  // namespace tools
