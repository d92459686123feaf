// 100 sequential chat requests on loopback: the engine's client against a plain libcurl easy GET
// with the same options and a new handle per request, both against the same in-process backend.
// Needs tools/make-dev-certs.sh to have run.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <cstdio>
#include <memory>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/net/HttpsClient.h"
#include "tools/chat-backend/ChatBackend.h"
#include "tools/chat-backend/DevCerts.h"

namespace {

using engine::HttpsClient;
using engine::HttpsRequest;
using tools::DevCerts;

constexpr int RequestsPerRun = 100;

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

// One request through the client, waiting for it the way the frame loop would, without frames.
bool SendAndWait(HttpsClient& client, const HttpsRequest& request) {
    auto op = client.Get(request, {}, nullptr);
    while (!op->IsDone()) {
        engine::MainThread::Drain();
        std::this_thread::yield();
    }
    return op->Result().IsOk();
}

void BM_HttpsClient(benchmark::State& state) {
    HttpsClient client;
    const auto request = ChatRequest();
    for (auto _ : state)
        for (int i = 0; i < RequestsPerRun; ++i)
            if (!SendAndWait(client, request)) state.SkipWithError("request failed");
}

// For comparison on equal terms: a new client, so a new connection and handshake, each time.
void BM_HttpsClientNewClientPerRequest(benchmark::State& state) {
    const auto request = ChatRequest();
    for (auto _ : state)
        for (int i = 0; i < RequestsPerRun; ++i) {
            HttpsClient client;
            if (!SendAndWait(client, request)) state.SkipWithError("request failed");
        }
}

void BM_CurlEasyNewHandlePerRequest(benchmark::State& state) {
    const auto request = ChatRequest();
    curl_slist* headers = nullptr;
    for (const auto& h : request.headers) headers = curl_slist_append(headers, h.c_str());
    curl_write_callback write = [](char* data, size_t size, size_t count, void* user) -> size_t {
        static_cast<std::string*>(user)->append(data, size * count);
        return size * count;
    };
    for (auto _ : state)
        for (int i = 0; i < RequestsPerRun; ++i) {
            std::string body;
            auto& cert = request.certificate;
            curl_blob blob{const_cast<std::uint8_t*>(cert.pkcs12.data()), cert.pkcs12.size(), CURL_BLOB_COPY};
            CURL* e = curl_easy_init();
            curl_easy_setopt(e, CURLOPT_URL, request.url.c_str());
            curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
            curl_easy_setopt(e, CURLOPT_HTTPHEADER, headers);
            curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "https");
            curl_easy_setopt(e, CURLOPT_PROXY, "");
            curl_easy_setopt(e, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
            curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
            curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
            curl_easy_setopt(e, CURLOPT_CAINFO, request.options.caFile.c_str());
            curl_easy_setopt(e, CURLOPT_SSLCERT_BLOB, &blob);
            curl_easy_setopt(e, CURLOPT_SSLCERTTYPE, "P12");
            curl_easy_setopt(e, CURLOPT_KEYPASSWD, cert.password.c_str());
            curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, 5000L);
            curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, 10000L);
            curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
            curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, write);
            curl_easy_setopt(e, CURLOPT_WRITEDATA, &body);
            long status = 0;
            if (curl_easy_perform(e) != CURLE_OK) state.SkipWithError("request failed");
            curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status);
            if (status != 200) state.SkipWithError("not 200");
            curl_easy_cleanup(e);
        }
    curl_slist_free_all(headers);
}

BENCHMARK(BM_HttpsClient)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HttpsClientNewClientPerRequest)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CurlEasyNewHandlePerRequest)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (!DevCerts::Available()) {
        std::fprintf(stderr, "no development certificates in %s; run tools/make-dev-certs.sh\n",
                     DevCerts::Folder().c_str());
        return 1;
    }
    engine::Log::SetConsoleLevel(engine::Log::Silent());
    engine::MainThread::BindToCurrentThread();
    benchmark::Initialize(&argc, argv);
    tools::ChatBackend server(DevCerts::Backend());
    backend = &server;
    HttpsClient warmUp;  // loads the TLS libraries before anything is timed
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
