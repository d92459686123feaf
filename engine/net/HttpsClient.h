#pragma once
#include <cstdint>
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

    // Blocks until the worker has handed the main thread a completion that no earlier call
    // returned for, or until `seconds` passed; answers whether one came. For a loop that has
    // nothing to do between frames but wait for the network (a headless tool, a benchmark):
    // it waits without using the processor, then steps a frame to deliver the completion.
    bool WaitForHandOver(double seconds);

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
    std::string Prepare(Job& job);
    // Sets the options that point into a job (none: null); the others stay as they were set.
    static std::string PointAt(void* easy, Job* job);
    void Run();
    // Hands the result and the job's completion to the main thread; the job itself is the
    // caller's to drop.
    void Deliver(Job& job, HttpsResult result);

    std::shared_ptr<Core> _core;
    std::uint64_t _handOversSeen = 0;
    std::thread _worker;
};

}  // namespace engine
