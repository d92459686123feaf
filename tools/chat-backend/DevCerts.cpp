/*
 * Finds the development certificates and turns them into paths, a password and backend settings.
 * Each path is built from the folder looked up at that moment, so a change to the environment
 * variable takes effect on the next call.
 */
#include "tools/chat-backend/DevCerts.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace tools {

std::string DevCerts::Folder() {
    const char* env = std::getenv("RINGLET_DEV_CERTS");
    // A variable that is set but empty counts as unset.
    return env && *env ? env : RINGLET_DEV_CERTS_DIR;
}

std::string DevCerts::Path(std::string_view name) { return Folder() + "/" + std::string(name); }

bool DevCerts::Available() {
    // Tests only that each file opens; the contents are not checked.
    for (auto name : {"ca.pem", "server.pem", "server.key", "cert.pfx", "cert-legacy.pfx",
                      "wrongname-server.pem", "untrusted-server.pem"})
        if (!std::ifstream(Path(name))) return false;
    return true;
}

std::string DevCerts::Password() {
    if (const char* env = std::getenv("RINGLET_CERT_PASSWORD"); env && *env) return env;
    // Throws when the password file cannot be read. Line ends at its end are dropped below, as
    // they would otherwise become part of the password.
    auto bytes = ReadBytes(Path("cert-password"));
    std::string password(bytes.begin(), bytes.end());
    while (!password.empty() && (password.back() == '\n' || password.back() == '\r')) password.pop_back();
    return password;
}

ChatBackend::Settings DevCerts::Backend(std::string_view server, std::uint16_t port) {
    std::string name(server);
    return {Path(name + ".pem"), Path(name + ".key"), Path("ca.pem"), port};
}

std::vector<std::uint8_t> DevCerts::ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace tools
