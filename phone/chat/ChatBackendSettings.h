#pragma once
#include <string>

#include "engine/net/HttpsRequest.h"

// The chat backend's settings as the host hands them over (the "chat/..." settings): the
// backend's address (scheme and host), the packed certificate's file name, the certificate
// password, and the connection options. The password is read from the environment variable that
// "chat/passwordEnv" names, else from the file "chat/passwordFile"; it is kept only in memory and
// never written to a log.
struct ChatBackendSettings {
    std::string url;
    std::string certificateFile;
    std::string password;
    engine::HttpsOptions options;

    // The settings now; anything unset keeps the defaults of engine::HttpsOptions, and the
    // certificate file is "cert.pfx" unless a setting names another.
    static ChatBackendSettings Read();
};
