#include "engine/net/HttpsClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <strings.h>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "engine/net/PeerConditions.h"
#include "engine/net/TlsLibrary.h"
#include "engine/net/Url.h"

namespace engine {

struct HttpsClient::Job {
    // Kept until the end: a transfer that ends cleanly is kept with the settings it was made for.
    HttpsRequest request;
    std::shared_ptr<HttpsOperation> op;
    Completion onDone;
    CancellationToken token;
    std::uint64_t cancelRegistration = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    std::size_t maxBodyBytes = 0;
    bool stoppedAfterHead = false;
    bool tooLarge = false;
    // The clock's real time before which the answer is not handed over (a slow peer).
    double notBefore = 0;
    char error[CURL_ERROR_SIZE] = {};

    // The address as logs and errors show it; only a request that goes wrong needs it.
    std::string LogUrl() const { return Url::ForLog(request.url); }

    ~Job() {
        if (easy) curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }
};

namespace {

// A transfer that ended cleanly, still set up for the request it ran: a request with the same
// settings only points it at its own job, as a handle performed again would be.
struct IdleTransfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    HttpsRequest settings;
};

bool SameTransferSettings(const HttpsRequest& a, const HttpsRequest& b) {
    return a.url == b.url && a.headers == b.headers && a.certificate.pkcs12 == b.certificate.pkcs12 &&
           a.certificate.password == b.certificate.password && a.options.caFile == b.options.caFile &&
           a.options.connectTimeoutSeconds == b.options.connectTimeoutSeconds &&
           a.options.totalTimeoutSeconds == b.options.totalTimeoutSeconds;
}

}  // namespace

// What the worker shares with Get() and with cancellation callbacks, which may outlive the client.
struct HttpsClient::Core {
    std::mutex mutex;
    std::vector<std::unique_ptr<Job>> incoming;
    std::atomic<bool> stopping{false};
    // Set while the worker, with nothing in flight, sleeps on `workArrived` instead of in
    // libcurl: waking a thread there costs less than a write to the multi handle's wake-up
    // socket and its read on the other side. Guarded by `mutex`.
    bool parked = false;
    std::condition_variable workArrived;
    CURLM* multi = curl_multi_init();
    // The worker's alone: transfers done with, kept for the next requests (setting up a fresh
    // one costs more than reusing), and the last certificate that opened, so that a run of
    // requests with the same one does not even look it up.
    std::vector<IdleTransfer> idle;
    ClientCertificate lastOpened;
    // Completions posted to the main thread so far, for WaitForHandOver.
    std::mutex handOverMutex;
    std::condition_variable handedOver;
    std::uint64_t handOvers = 0;

    ~Core() {
        for (IdleTransfer& t : idle) {
            curl_easy_cleanup(t.easy);
            curl_slist_free_all(t.headers);
        }
        curl_multi_cleanup(multi);
    }

    // Gets the worker to look at its queue and its transfers, wherever it sleeps.
    void Wake() {
        bool sleepsHere = false;
        {
            std::lock_guard lock(mutex);
            sleepsHere = parked;
        }
        if (sleepsHere)
            workArrived.notify_one();
        else
            curl_multi_wakeup(multi);
    }
};

namespace {

constexpr long MaxConnectionsPerHost = 20;

struct SharedClient {
    std::mutex mutex;
    std::unique_ptr<HttpsClient> client;
};

// Made after the TLS libraries, so it is destroyed before their exit handlers tear them down.
SharedClient& SharedSlot() {
    TlsLibrary::Initialize();
    static SharedClient shared;
    return shared;
}

bool HasHeader(const std::vector<std::string>& headers, const char* name) {
    auto length = std::char_traits<char>::length(name);
    return std::any_of(headers.begin(), headers.end(), [&](const std::string& h) {
        return h.size() > length && h[length] == ':' && strncasecmp(h.c_str(), name, length) == 0;
    });
}

// Zero or less (or NaN) leaves libcurl's own limit; a year caps values too large for a long.
long Milliseconds(double seconds) {
    return seconds > 0 ? static_cast<long>(std::min(seconds, 365 * 86400.0) * 1000) : 0;
}

}  // namespace

HttpsClient::HttpsClient() {
    TlsLibrary::Initialize();
    _core = std::make_shared<Core>();
    curl_multi_setopt(_core->multi, CURLMOPT_MAX_HOST_CONNECTIONS, MaxConnectionsPerHost);
    _worker = std::thread([this] { Run(); });
}

HttpsClient::~HttpsClient() {
    {
        std::lock_guard lock(_core->mutex);
        _core->stopping = true;
    }
    _core->workArrived.notify_one();
    curl_multi_wakeup(_core->multi);
    _worker.join();
    std::lock_guard lock(_core->mutex);
    for (auto& job : _core->incoming) job->op->_cancelled = true;
    _core->incoming.clear();
}

HttpsClient& HttpsClient::Shared() {
    auto& shared = SharedSlot();
    std::lock_guard lock(shared.mutex);
    if (!shared.client) shared.client = std::make_unique<HttpsClient>();
    return *shared.client;
}

void HttpsClient::ResetShared() {
    std::unique_ptr<HttpsClient> old;
    auto& shared = SharedSlot();
    std::lock_guard lock(shared.mutex);
    old.swap(shared.client);
}

std::shared_ptr<HttpsOperation> HttpsClient::Get(HttpsRequest request, CancellationToken token,
                                                 Completion onDone) {
    auto job = std::make_unique<Job>();
    auto op = job->op = std::make_shared<HttpsOperation>();
    job->onDone = std::move(onDone);
    job->request = std::move(request);
    if (token.IsCancellationRequested()) {
        op->_cancelled = true;
        return op;
    }
    job->token = token;
    if (token.CanBeCanceled()) {
        job->cancelRegistration = token.Register([weakOp = std::weak_ptr(op), weakCore = std::weak_ptr(_core)] {
            if (auto o = weakOp.lock()) o->_cancelled = true;
            if (auto core = weakCore.lock()) core->Wake();
        });
    }
    if (std::optional<HttpsResult> failure = ApplyPeerConditions(*job)) {
        Log::Warning(failure->error);
        Deliver(*job, std::move(*failure));
        return op;
    }
    {
        std::lock_guard lock(_core->mutex);
        _core->incoming.push_back(std::move(job));
    }
    _core->Wake();
    return op;
}

std::optional<HttpsResult> HttpsClient::ApplyPeerConditions(Job& job) {
    const PeerConditions peer = PeerConditions::Current();
    if (peer.state == PeerConditions::State::Up) return std::nullopt;
    const std::string failed = "HTTPS GET " + job.LogUrl() + " failed: ";
    switch (peer.state) {
        case PeerConditions::State::Up: return std::nullopt;
        case PeerConditions::State::Down:
            return HttpsResult{HttpsOutcome::TransportFailure, 0, {}, failed + "the peer refused the connection (it is down)"};
        case PeerConditions::State::Slow: break;
    }
    const double now = Time::RealTimeExact();
    const double limit = job.request.options.totalTimeoutSeconds;
    if (limit > 0 && !(peer.slowSeconds < limit)) {
        job.notBefore = now + limit;
        return HttpsResult{HttpsOutcome::TransportFailure, 0, {}, failed + "timed out: the peer did not answer in time"};
    }
    job.notBefore = now + std::max(0.0, peer.slowSeconds);
    return std::nullopt;
}

std::string HttpsClient::Prepare(Job& job) {
    Core& core = *_core;
    const HttpsRequest& request = job.request;
    if (strncasecmp(request.url.c_str(), "https://", 8) != 0) return "only https addresses are allowed";
    // libcurl would report a certificate that does not open as a transport error, after
    // connecting; opening it here first keeps it a fault and keeps it off the wire.
    const auto& certificate = request.certificate;
    if (certificate.pkcs12 != core.lastOpened.pkcs12 || certificate.password != core.lastOpened.password) {
        if (std::string problem = certificate.Check(); !problem.empty()) return problem;
        core.lastOpened = certificate;
    }

    job.maxBodyBytes = request.options.maxAnswerBytes;
    auto same = std::find_if(core.idle.rbegin(), core.idle.rend(),
                             [&](const IdleTransfer& t) { return SameTransferSettings(t.settings, request); });
    if (same != core.idle.rend()) {
        job.easy = same->easy;
        job.headers = same->headers;
        core.idle.erase(std::next(same).base());
        return PointAt(job.easy, &job);
    }
    if (core.idle.empty()) {
        job.easy = curl_easy_init();
    } else {
        IdleTransfer& last = core.idle.back();
        job.easy = last.easy;
        curl_easy_reset(job.easy);
        curl_slist_free_all(last.headers);
        core.idle.pop_back();
    }
    CURL* e = job.easy;
    if (!e) return "cannot create a transfer";
    for (const auto& header : request.headers) job.headers = curl_slist_append(job.headers, header.c_str());
    // libcurl adds "Accept: */*" unless told otherwise; the caller's list is the whole list.
    if (!HasHeader(request.headers, "Accept")) job.headers = curl_slist_append(job.headers, "Accept:");
    if (!job.headers) return "cannot build the header list";

    const auto& cert = request.certificate;
    curl_blob blob{const_cast<std::uint8_t*>(cert.pkcs12.data()), cert.pkcs12.size(), CURL_BLOB_COPY};
    // Bytes that would pass the cap are refused before they are kept: returning less than was
    // given ends the transfer, and the body never holds more than the cap. The cap also keeps
    // each call short, which the total time-out relies on: libcurl reads its clock only between
    // calls, and growing a body of gigabytes copies all of it within one call (seconds each time
    // it doubles), so an uncapped endless answer ran far past its time-out.
    curl_write_callback onBody = [](char* data, size_t size, size_t count, void* user) -> size_t {
        auto* j = static_cast<Job*>(user);
        size_t length = size * count;
        if (length > j->maxBodyBytes - j->body.size()) {
            j->tooLarge = true;
            return 0;
        }
        j->body.append(data, length);
        return length;
    };
    // At the end of the head: an answer other than 200 is reported without its body, so the
    // transfer stops there instead of waiting for a body nobody reads; a 200 that announces more
    // than the cap stops there too, before any of its body is read.
    curl_write_callback onHeader = [](char* data, size_t size, size_t count, void* user) -> size_t {
        auto* j = static_cast<Job*>(user);
        std::string_view line(data, size * count);
        if (line == "\r\n" || line == "\n") {
            long status = 0;
            curl_easy_getinfo(j->easy, CURLINFO_RESPONSE_CODE, &status);
            if (status >= 200 && status != 200) {
                j->stoppedAfterHead = true;
                return 0;
            }
            curl_off_t announced = -1;  // -1: no Content-Length
            curl_easy_getinfo(j->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
            if (status == 200 && announced > 0 &&
                static_cast<std::uint64_t>(announced) > j->maxBodyBytes) {
                j->tooLarge = true;
                return 0;
            }
        }
        return size * count;
    };

    CURLcode rc = CURLE_OK;
    auto set = [&](CURLoption option, auto value) {
        if (rc == CURLE_OK) rc = curl_easy_setopt(e, option, value);
    };
    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_HTTPGET, 1L);
    set(CURLOPT_PROTOCOLS_STR, "https");
    set(CURLOPT_PROXY, "");  // an empty proxy also overrides https_proxy and friends
    set(CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (!request.options.caFile.empty()) set(CURLOPT_CAINFO, request.options.caFile.c_str());
    set(CURLOPT_SSLCERT_BLOB, &blob);
    set(CURLOPT_SSLCERTTYPE, "P12");
    set(CURLOPT_KEYPASSWD, cert.password.c_str());
    set(CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(request.options.connectTimeoutSeconds));
    set(CURLOPT_TIMEOUT_MS, Milliseconds(request.options.totalTimeoutSeconds));
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_WRITEFUNCTION, onBody);
    set(CURLOPT_HEADERFUNCTION, onHeader);
    set(CURLOPT_HTTPHEADER, job.headers);
    if (rc != CURLE_OK) return std::string("cannot set up the transfer: ") + curl_easy_strerror(rc);
    return PointAt(e, &job);
}

std::string HttpsClient::PointAt(CURL* easy, Job* job) {
    CURLcode rc = CURLE_OK;
    auto set = [&](CURLoption option, void* value) {
        if (rc == CURLE_OK) rc = curl_easy_setopt(easy, option, value);
    };
    set(CURLOPT_ERRORBUFFER, job ? job->error : nullptr);
    set(CURLOPT_WRITEDATA, job);
    set(CURLOPT_HEADERDATA, job);
    set(CURLOPT_PRIVATE, job);
    if (rc != CURLE_OK) return std::string("cannot set up the transfer: ") + curl_easy_strerror(rc);
    return {};
}

void HttpsClient::Run() {
    Core& core = *_core;
    std::vector<std::unique_ptr<Job>> active;
    // Swapped with the queue and emptied each time, so that neither side allocates for it again.
    std::vector<std::unique_ptr<Job>> fresh;
    while (!core.stopping) {
        {
            std::lock_guard lock(core.mutex);
            fresh.swap(core.incoming);
        }
        // Prepared here rather than in Get(): opening a .pfx costs milliseconds of key
        // derivation that the main thread should not wait for.
        for (auto& job : fresh) {
            if (job->op->IsCancelled()) continue;
            if (std::string problem = Prepare(*job); !problem.empty()) {
                std::string error = "HTTPS GET " + job->LogUrl() + " not sent: " + problem;
                Deliver(*job, {HttpsOutcome::Fault, 0, {}, std::move(error)});
                continue;
            }
            curl_multi_add_handle(core.multi, job->easy);
            active.push_back(std::move(job));
        }
        fresh.clear();
        // Removing a handle mid-transfer closes its connection; a queued one never connects.
        std::erase_if(active, [&](const std::unique_ptr<Job>& job) {
            if (!job->op->IsCancelled()) return false;
            curl_multi_remove_handle(core.multi, job->easy);
            return true;
        });

        int running = 0;
        curl_multi_perform(core.multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(core.multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            CURL* easy = msg->easy_handle;
            CURLcode code = msg->data.result;
            auto it = std::find_if(active.begin(), active.end(), [&](auto& j) { return j->easy == easy; });
            if (it == active.end()) continue;
            std::unique_ptr<Job> job = std::move(*it);
            active.erase(it);

            HttpsResult result;
            long status = 0;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            if (job->tooLarge) {
                result.outcome = HttpsOutcome::TooLarge;
                result.status = static_cast<int>(status);
                result.error = "HTTPS GET " + job->LogUrl() + " stopped: the answer is larger than " +
                               std::to_string(job->maxBodyBytes) + " bytes";
                Log::Warning(result.error);
            } else if (code == CURLE_OK || job->stoppedAfterHead) {
                result.outcome = HttpsOutcome::Response;
                result.status = static_cast<int>(status);
                if (status == 200) result.body = std::move(job->body);
            } else {
                result.outcome = HttpsOutcome::TransportFailure;
                result.error = "HTTPS GET " + job->LogUrl() + " failed: " +
                               (job->error[0] ? job->error : curl_easy_strerror(code));
                Log::Warning(result.error);
            }
            // Handed over before the handle is taken out of the multi handle and put away, so
            // that the main thread is on its way while the worker tidies up. The job stays
            // alive until then: the handle still points into it.
            Deliver(*job, std::move(result));
            curl_multi_remove_handle(core.multi, easy);
            // Only a transfer that ended cleanly leaves a handle fit for another: one that
            // failed or was stopped keeps state that a reset does not clear.
            if (code == CURLE_OK && core.idle.size() < static_cast<std::size_t>(MaxConnectionsPerHost) &&
                PointAt(easy, nullptr).empty()) {  // it pointed into the job, which goes now
                core.idle.push_back({std::exchange(job->easy, nullptr), std::exchange(job->headers, nullptr),
                                     std::move(job->request)});
            }
        }
        if (active.empty()) {
            // Nothing for libcurl to watch: sleep where Get() wakes the worker the cheapest way.
            std::unique_lock lock(core.mutex);
            core.parked = true;
            core.workArrived.wait(lock, [&] { return !core.incoming.empty() || core.stopping; });
            core.parked = false;
        } else {
            curl_multi_poll(core.multi, nullptr, 0, 1000, nullptr);
        }
    }
    for (auto& job : active) {
        job->op->_cancelled = true;
        curl_multi_remove_handle(core.multi, job->easy);
    }
}

bool HttpsClient::WaitForHandOver(double seconds) {
    Core& core = *_core;
    std::unique_lock lock(core.handOverMutex);
    const auto wait = std::chrono::duration<double>(std::max(0.0, std::min(seconds, 86400.0)));
    bool came = core.handedOver.wait_for(lock, wait, [&] { return core.handOvers > _handOversSeen; });
    if (came) ++_handOversSeen;
    return came;
}

// One answer on its way to the main thread; it waits there, a frame at a time, until its peer's
// time has come.
struct HttpsClient::Handover {
    std::shared_ptr<HttpsOperation> op;
    Completion onDone;
    HttpsResult result;
    CancellationToken token;
    std::uint64_t registration = 0;
    std::weak_ptr<Core> weakCore;
    double notBefore = 0;

    static void Post(std::shared_ptr<Handover> h) { MainThread::Post([h = std::move(h)]() mutable { Run(h); }); }

    // Checked again on the main thread: a cancel may come after the answer but before delivery.
    static void Run(std::shared_ptr<Handover>& h) {
        auto core = h->weakCore.lock();
        if (!core || core->stopping) h->op->_cancelled = true;
        if (!h->op->IsCancelled() && h->notBefore > 0 && Time::RealTimeExact() < h->notBefore) {
            Post(std::move(h));  // the main-thread queue runs it again in the next frame
            return;
        }
        // The request is over either way: its cancel callback is no longer wanted.
        h->token.Unregister(h->registration);
        if (h->op->IsCancelled()) return;
        h->op->_result = std::move(h->result);
        h->op->_done = true;
        if (h->onDone) h->onDone(h->op->_result);
    }
};

void HttpsClient::Deliver(Job& job, HttpsResult result) {
    auto h = std::make_shared<Handover>();
    h->op = job.op;
    h->onDone = std::move(job.onDone);
    h->result = std::move(result);
    h->token = job.token;
    h->registration = job.cancelRegistration;
    h->weakCore = _core;
    h->notBefore = job.notBefore;
    Handover::Post(std::move(h));
    {
        std::lock_guard lock(_core->handOverMutex);
        ++_core->handOvers;
    }
    _core->handedOver.notify_all();
}

}  // namespace engine
