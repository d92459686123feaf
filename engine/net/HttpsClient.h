#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "engine/core/Cancellation.h"
#include "engine/net/HttpsOperation.h"
#include "engine/net/HttpsRequest.h"

namespace engine {

// HTTPS GETs with a client certificate, run by libcurl's multi interface on one worker thread.
// Several requests may be in flight (at most 20 connections to one host, reused between requests
// with the same settings); each completion runs on the main thread, in the order the answers
// arrived. Always TLS 1.2 or later, the server's chain and host name verified, no proxy whatever
// the environment says, no header but Host and the request's own. PeerConditions can make every
// peer slow or down.
class HttpsClient {
public:
    using Completion = std::function<void(const HttpsResult&)>;

    HttpsClient();
    // Drops every request still open or not yet delivered; none of them calls back.
    ~HttpsClient();
    HttpsClient(const HttpsClient&) = delete;
    HttpsClient& operator=(const HttpsClient&) = delete;

    // Queues the request and returns at once. The worker opens the certificate first: if it
    // cannot, nothing is sent and the result is a fault. Once the token is cancelled, at whatever stage,
    // onDone never runs. onDone may be empty when the caller only watches the operation.
    std::shared_ptr<HttpsOperation> Get(HttpsRequest request, CancellationToken token, Completion onDone);

    // The process's client, made on first use. Do not keep the reference past ResetShared().
    static HttpsClient& Shared();
    static void ResetShared();

private:
    struct Job;
    struct Core;
    struct Handover;
    // What the peer conditions do to a request made now: a failure to deliver instead of
    // sending, or none (the request goes out, its answer held back while the peer is slow).
    static std::optional<HttpsResult> ApplyPeerConditions(Job& job);
    static std::string Prepare(Job& job);
    void Run();
    void Deliver(std::unique_ptr<Job> job, HttpsResult result);

    std::shared_ptr<Core> _core;
    std::thread _worker;
};

}  // namespace engine
