// Chat requests on loopback, one at a time: the engine's client against a bare libcurl easy
// handle with the same options, both against the same in-process backend, in two pairs:
// - a new connection each time: a new client per request against a new easy handle per request;
// - a kept-alive connection: one client against one easy handle, each warmed by a first request.
// Our side's time runs from the request to its completion delivered on the main thread by a frame:
// the main thread sleeps until the worker hands an answer over, then steps frames back to back,
// unpaced, until the completion has run. Each iteration is one request; each benchmark repeats so
// that the ratio is one of medians. Run with --benchmark_enable_random_interleaving=true so that
// the machine's drift hits both sides of a pair alike. Needs tools/make-dev-certs.sh to have run.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <cstdio>
#include <memory>

#include "bench/store/PairedMedians.h"
#include "engine/core/Log.h"
#include "engine/loop/Engine.h"
#include "engine/net/HttpsClient.h"
#include "tools/chat-backend/ChatBackend.h"
#include "tools/chat-backend/DevCerts.h"

namespace {

using engine::HttpsClient;
using engine::HttpsRequest;
using tools::DevCerts;

constexpr int Repetitions = 9;

tools::ChatBackend* backend = nullptr;

HttpsRequest ChatRequest() {
    HttpsRequest r;
    r.url = backend->BaseUrl() + "/chat?prompt=hello&level=2&user=bench";
    r.headers = {"Cache-Control: no-cache", "Accept: application/json", "Content-Type: application/json"};
    r.certificate = {DevCerts::ReadBytes(DevCerts::Path("cert.pfx")), DevCerts::Password()};
    r.options.connectTimeoutSeconds = 5;
    r.options.totalTimeoutSeconds = 10;
    r.options.caFile = DevCerts::Path("ca.pem");
    return r;
}

// One request through the client, answered when its completion has run in a frame.
bool SendAndDeliver(HttpsClient& client, const HttpsRequest& request) {
    bool done = false, ok = false;
    client.Get(request, {}, [&](const engine::HttpsResult& r) {
        done = true;
        ok = r.IsOk();
    });
    while (!done) {
        if (!client.WaitForHandOver(10)) return false;
        engine::Engine::Step();  // the hand-over is queued by now, so this frame delivers it
    }
    return ok;
}

void BM_HttpsClientKeptAlive(benchmark::State& state) {
    HttpsClient client;
    const auto request = ChatRequest();
    if (!SendAndDeliver(client, request)) state.SkipWithError("warm-up request failed");
    for (auto _ : state)
        if (!SendAndDeliver(client, request)) state.SkipWithError("request failed");
}

void BM_HttpsClientNewConnection(benchmark::State& state) {
    const auto request = ChatRequest();
    for (auto _ : state) {
        HttpsClient client;
        if (!SendAndDeliver(client, request)) state.SkipWithError("request failed");
    }
}

// The bare handle, set up with the options the client gives each of its transfers.
class CurlHandle {
public:
    explicit CurlHandle(const HttpsRequest& request) : _request(request) {
        for (const auto& h : request.headers) _headers = curl_slist_append(_headers, h.c_str());
        _e = curl_easy_init();
        const auto& cert = _request.certificate;
        curl_blob blob{const_cast<std::uint8_t*>(cert.pkcs12.data()), cert.pkcs12.size(), CURL_BLOB_COPY};
        curl_write_callback write = [](char* data, size_t size, size_t count, void* user) -> size_t {
            static_cast<std::string*>(user)->append(data, size * count);
            return size * count;
        };
        curl_easy_setopt(_e, CURLOPT_URL, _request.url.c_str());
        curl_easy_setopt(_e, CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(_e, CURLOPT_HTTPHEADER, _headers);
        curl_easy_setopt(_e, CURLOPT_PROTOCOLS_STR, "https");
        curl_easy_setopt(_e, CURLOPT_PROXY, "");
        curl_easy_setopt(_e, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
        curl_easy_setopt(_e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(_e, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(_e, CURLOPT_CAINFO, _request.options.caFile.c_str());
        curl_easy_setopt(_e, CURLOPT_SSLCERT_BLOB, &blob);
        curl_easy_setopt(_e, CURLOPT_SSLCERTTYPE, "P12");
        curl_easy_setopt(_e, CURLOPT_KEYPASSWD, cert.password.c_str());
        curl_easy_setopt(_e, CURLOPT_CONNECTTIMEOUT_MS, 5000L);
        curl_easy_setopt(_e, CURLOPT_TIMEOUT_MS, 10000L);
        curl_easy_setopt(_e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(_e, CURLOPT_WRITEFUNCTION, write);
        curl_easy_setopt(_e, CURLOPT_WRITEDATA, &_body);
    }
    ~CurlHandle() {
        curl_easy_cleanup(_e);
        curl_slist_free_all(_headers);
    }
    CurlHandle(const CurlHandle&) = delete;
    CurlHandle& operator=(const CurlHandle&) = delete;

    bool Perform() {
        _body.clear();
        long status = 0;
        if (curl_easy_perform(_e) != CURLE_OK) return false;
        curl_easy_getinfo(_e, CURLINFO_RESPONSE_CODE, &status);
        benchmark::DoNotOptimize(_body.data());
        return status == 200 && !_body.empty();
    }

private:
    const HttpsRequest& _request;
    curl_slist* _headers = nullptr;
    CURL* _e = nullptr;
    std::string _body;
};

void BM_CurlEasyKeptAlive(benchmark::State& state) {
    const auto request = ChatRequest();
    CurlHandle handle(request);
    if (!handle.Perform()) state.SkipWithError("warm-up request failed");
    for (auto _ : state)
        if (!handle.Perform()) state.SkipWithError("request failed");
}

void BM_CurlEasyNewHandle(benchmark::State& state) {
    const auto request = ChatRequest();
    for (auto _ : state) {
        CurlHandle handle(request);
        if (!handle.Perform()) state.SkipWithError("request failed");
    }
}

void Register() {
    for (auto [name, fn] : {std::pair{"BM_HttpsClientKeptAlive", &BM_HttpsClientKeptAlive},
                            std::pair{"BM_CurlEasyKeptAlive", &BM_CurlEasyKeptAlive},
                            std::pair{"BM_HttpsClientNewConnection", &BM_HttpsClientNewConnection},
                            std::pair{"BM_CurlEasyNewHandle", &BM_CurlEasyNewHandle}})
        bench::Spread(benchmark::RegisterBenchmark(name, fn))
            ->Repetitions(Repetitions)
            ->MinTime(0.2)
            ->ReportAggregatesOnly(true)
            ->UseRealTime()
            ->Unit(benchmark::kMicrosecond);
}

}  // namespace

int main(int argc, char** argv) {
    if (!DevCerts::Available()) {
        std::fprintf(stderr, "no development certificates in %s; run tools/make-dev-certs.sh\n",
                     DevCerts::Folder().c_str());
        return 1;
    }
    engine::Log::SetConsoleLevel(engine::Log::Silent());
    engine::Engine::Boot();
    tools::ChatBackend server(DevCerts::Backend());
    backend = &server;
    {
        HttpsClient warmUp;  // loads the TLS libraries before anything is timed
    }
    Register();
    return bench::RunPaired(argc, argv, {{"BM_HttpsClientKeptAlive", "BM_CurlEasyKeptAlive"},
                                         {"BM_HttpsClientNewConnection", "BM_CurlEasyNewHandle"}});
}
