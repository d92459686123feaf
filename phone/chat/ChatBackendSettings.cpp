/*
 * Builds one settings object from the "chat/..." settings on every call to Read, holding no state
 * between calls. Numbers that are unusable fall back to the defaults already in the options. The
 * password comes from the environment first and from a file second, and a password file that is
 * missing or unreadable gives an empty password rather than an error.
 */
#include "phone/chat/ChatBackendSettings.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/Settings.h"

namespace {

std::string PasswordFromFile(const std::string& path) {
    if (path.empty()) return {};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::stringstream text;
    text << in.rdbuf();
    // Editors often end a file with a newline, which would otherwise become part of the password.
    // Spaces are kept.
    std::string password = text.str();
    while (!password.empty() && (password.back() == '\n' || password.back() == '\r')) password.pop_back();
    return password;
}

double Positive(const std::string& path, double fallback) {
    const double value = engine::Settings::GetNumber(path, fallback);
    return value > 0 ? value : fallback;
}

}  // namespace

ChatBackendSettings ChatBackendSettings::Read() {
    using engine::Settings;
    ChatBackendSettings s;
    s.url = Settings::GetString("chat/url");
    // The client adds the path itself.
    while (!s.url.empty() && s.url.back() == '/') s.url.pop_back();
    s.certificateFile = Settings::GetString("chat/certificateFile", "cert.pfx");
    const std::string variable = Settings::GetString("chat/passwordEnv");
    const char* fromEnvironment = variable.empty() ? nullptr : std::getenv(variable.c_str());
    // A variable that exists but is empty counts as unset, so the file is still tried.
    s.password = fromEnvironment && *fromEnvironment ? fromEnvironment
                                                     : PasswordFromFile(Settings::GetString("chat/passwordFile"));
    // A value the host would refuse (none or a negative time-out, a cap below one byte) keeps
    // the default, so a request never waits without end.
    s.options.connectTimeoutSeconds = Positive("chat/connectTimeout", s.options.connectTimeoutSeconds);
    s.options.totalTimeoutSeconds = Positive("chat/totalTimeout", s.options.totalTimeoutSeconds);
    const double cap = Settings::GetNumber("chat/maxAnswerBytes", 0);
    // Unset reads as 0 and fails the test, which leaves the default. The upper limit is 1073741824
    // bytes.
    if (cap >= 1 && cap <= 1 << 30) s.options.maxAnswerBytes = static_cast<std::size_t>(cap);
    s.options.caFile = Settings::GetString("chat/caFile");
    return s;
}
