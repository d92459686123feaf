#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/net/ClientCertificate.h"

namespace engine {

struct HttpsOptions {
    // Seconds (fractions allowed; zero leaves libcurl's default); a time-out ends the request as a
    // transport failure.
    double connectTimeoutSeconds = 10;
    double totalTimeoutSeconds = 30;
    // The most body bytes one answer may bring; the transfer stops as soon as an answer is known
    // to be larger (an announced Content-Length, or the bytes arriving) and ends as too large.
    // The default holds any chat answer many times over.
    std::size_t maxAnswerBytes = 1 << 20;
    // PEM file of the CAs the server's chain must lead to; empty: the system's trust store.
    // Either way the chain and the host name are checked.
    std::string caFile;
};

struct HttpsRequest {
    std::string url;  // https only
    // Sent exactly as given and in this order ("Name: value"); nothing else is added but Host.
    std::vector<std::string> headers;
    ClientCertificate certificate;
    HttpsOptions options;
};

}  // namespace engine
