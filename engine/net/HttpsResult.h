#pragma once
#include <string>

namespace engine {

enum class HttpsOutcome {
    // Nothing was sent: the request could not be built (a client certificate that does not
    // open, a wrong password, an address that is not https).
    Fault,
    // Sent, but no HTTP answer came: refused, TLS handshake failed, reset, timed out.
    TransportFailure,
    // The server answered with a status.
    Response,
    // The answer's body was larger than the request allowed (HttpsOptions::maxAnswerBytes); the
    // transfer was stopped and nothing of the body is kept.
    TooLarge,
};

struct HttpsResult {
    HttpsOutcome outcome = HttpsOutcome::Fault;
    int status = 0;
    // Only a 200 answer's body is read; for any other status the transfer stops after the head.
    std::string body;
    // Why a fault, a transport failure or a too large answer happened; holds the address without
    // its query, never the certificate password.
    std::string error;

    bool IsOk() const { return outcome == HttpsOutcome::Response && status == 200; }
};

}  // namespace engine
