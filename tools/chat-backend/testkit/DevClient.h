/*
 * Performs one blocking GET per call and returns the outcome as a value. Transport failures land
 * in `code` rather than being thrown, so a caller checks that before trusting `status`. Reading
 * the certificate files can still throw, before any curl handle exists.
 */
#pragma once
#include <curl/curl.h>

#include <string>

#include "tools/chat-backend/DevCerts.h"

namespace tools {

// A plain libcurl client against a backend on 127.0.0.1 (real TLS, bounded time-outs), with the
// development client certificate when asked.
struct Reply {
    CURLcode code = CURLE_OK;
    long status = 0;
    std::string body;
    curl_off_t announcedLength = -1;     // -1: no Content-Length (chunked)
    size_t maxBody = std::string::npos;  // the client hangs up once the body would pass this
};

inline Reply Fetch(const std::string& url, bool withCertificate,
                   size_t maxBody = std::string::npos) {
    Reply reply;
    reply.maxBody = maxBody;
    auto pfx = DevCerts::ReadBytes(DevCerts::Path("cert.pfx"));
    auto password = DevCerts::Password();
    auto ca = DevCerts::Path("ca.pem");
    // CURL_BLOB_COPY makes libcurl keep its own copy of the bytes when the option is set.
    curl_blob blob{pfx.data(), pfx.size(), CURL_BLOB_COPY};
    CURL* e = curl_easy_init();
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_CAINFO, ca.c_str());
    // An empty proxy string overrides proxy environment variables, so the request goes directly to
    // the backend.
    curl_easy_setopt(e, CURLOPT_PROXY, "");
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, 5000L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    if (withCertificate) {
        curl_easy_setopt(e, CURLOPT_SSLCERT_BLOB, &blob);
        curl_easy_setopt(e, CURLOPT_SSLCERTTYPE, "P12");
        curl_easy_setopt(e, CURLOPT_KEYPASSWD, password.c_str());
    }
    // A lambda without captures converts to the plain function pointer libcurl calls; the reply
    // reaches it through `user`.
    curl_write_callback write = [](char* data, size_t size, size_t count, void* user) -> size_t {
        auto* r = static_cast<Reply*>(user);
        // Returning less than was offered makes libcurl abort with CURLE_WRITE_ERROR. With maxBody
        // 10 and 8 bytes held, a piece of 4 is refused whole and the body stays at 8.
        if (r->body.size() + size * count > r->maxBody) return 0;
        r->body.append(data, size * count);
        return size * count;
    };
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, write);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &reply);
    reply.code = curl_easy_perform(e);
    curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &reply.status);
    curl_easy_getinfo(e, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &reply.announcedLength);
    curl_easy_cleanup(e);
    return reply;
}

}  // namespace tools
