// The long form of the seeded session: many seeds, each for hours of app time, against one
// loopback chat backend; prints progress, then the seeds that failed and the run's figures.
//   usage: ringlet-session [--seeds FIRST-LAST] [--app-hours H] [--jobs N] [--out DIR]
//                          [--host PROGRAM] [--hang SECONDS]
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tools/chat-backend/ChatBackend.h"
#include "tools/chat-backend/DevCerts.h"
#include "tools/session/Session.h"

namespace {

// Returns 2, the status for a run that could not be carried out; 1 means that seeds failed and 0
// that all passed.
int Usage() {
    std::fprintf(stderr,
                 "usage: ringlet-session [--seeds FIRST-LAST] [--app-hours H] [--jobs N] [--out DIR]\n"
                 "                       [--host PROGRAM] [--hang SECONDS]\n");
    return 2;
}

// Accepts text only if strtod consumes all of it and the result is not negative: "1.5" passes,
// while "12x", "-1" and an empty string fail. NaN fails too, as it compares false with 0. The out
// value is overwritten even when the result is false.
bool Number(const char* text, double& out) {
    char* end = nullptr;
    out = std::strtod(text, &end);
    return end != text && *end == 0 && out >= 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::uint64_t first = 1, last = 8;
    double hours = 24, hang = 5, jobs = 1;
    std::filesystem::path out = std::filesystem::temp_directory_path() / "ringlet-session";
    std::string host = RINGLET_HOST;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
        // Every option takes a value, so a last argument standing alone is an error whatever its
        // name.
        if (!v) return Usage();
        ++i;
        if (a == "--seeds") {
            unsigned long long from = 0, to = 0;
            // A single number is refused, as both ends are required; one seed is written as 5-5.
            if (std::sscanf(v, "%llu-%llu", &from, &to) != 2 || to < from) return Usage();
            first = from;
            last = to;
        } else if (a == "--app-hours") {
            if (!Number(v, hours)) return Usage();
        } else if (a == "--jobs") {
            if (!Number(v, jobs) || jobs < 1) return Usage();
        } else if (a == "--hang") {
            if (!Number(v, hang)) return Usage();
        } else if (a == "--out") {
            out = v;
        } else if (a == "--host") {
            host = v;
        } else {
            return Usage();
        }
    }
    if (!tools::DevCerts::Available()) {
        std::fprintf(stderr, "ringlet-session: no certificates in %s; run tools/make-dev-certs.sh\n",
                     tools::DevCerts::Folder().c_str());
        return 2;
    }
    try {
        // Shared by all sessions. It is declared before the threads and they are joined inside
        // this block, so it outlives every session that uses its URL.
        tools::ChatBackend backend(tools::DevCerts::Backend());
        std::mutex printing;
        std::atomic<std::uint64_t> next{first};
        // One slot per seed, both ends included: seeds 5-7 give three slots, and seed 6 goes to
        // slot 1.
        std::vector<session::SessionResult> results(static_cast<std::size_t>(last - first + 1));
        const auto started = std::chrono::steady_clock::now();
        auto worker = [&] {
            // The atomic increment hands each seed to exactly one worker, so a slow seed holds up
            // just its own thread. A worker stops when it draws a number past the last seed.
            for (std::uint64_t seed; (seed = next++) <= last;) {
                session::SessionOptions o;
                o.host = host;
                o.seed = seed;
                o.appSeconds = hours * 3600;
                o.hangSeconds = hang;
                o.chatUrl = backend.BaseUrl();
                o.folder = out / ("seed-" + std::to_string(seed));
                // Clears what an earlier run left for this seed, so it must come before the
                // session starts. Each seed has its own folder, which keeps parallel sessions
                // apart.
                std::filesystem::remove_all(o.folder);
                o.progress = [&](const std::string& line) {
                    std::lock_guard lock(printing);
                    std::printf("%s\n", line.c_str());
                    std::fflush(stdout);
                };
                auto r = session::Session::Run(o);
                // Taken only after Run has returned, because the progress callback locks the same
                // mutex during the run. Holding it from here keeps the result line and its failure
                // text together.
                std::lock_guard lock(printing);
                std::printf("seed %llu: %s (%d steps, %.2f app h, %.1f jumped days, %d kills, %.0f s wall, peak %ld MiB)\n",
                            static_cast<unsigned long long>(seed), r.ok ? "passed" : "FAILED", r.steps,
                            r.appSeconds / 3600, r.jumpedSeconds / 86400, r.kills, r.wallSeconds,
                            r.peakKilobytes / 1024);
                if (!r.ok) std::printf("  %s\n", r.failure.c_str());
                std::fflush(stdout);
                // The move comes last, since the printing above still reads r.
                results[seed - first] = std::move(r);
            }
        };
        std::vector<std::thread> threads;
        // The cast drops any fraction, so 2.5 jobs start two threads; the check for at least 1
        // ensures there is a worker. Threads beyond the number of seeds find nothing to draw and
        // end at once.
        for (int j = 0; j < static_cast<int>(jobs); ++j) threads.emplace_back(worker);
        // All results must be in before the totals below read them without the lock.
        for (auto& t : threads) t.join();

        double app = 0, jumped = 0;
        long peak = 0;
        std::vector<std::uint64_t> failed;
        for (std::size_t i = 0; i < results.size(); ++i) {
            app += results[i].appSeconds;
            jumped += results[i].jumpedSeconds;
            // Times are summed over the seeds, but memory is the highest peak of any single
            // session, not what parallel sessions used together.
            peak = std::max(peak, results[i].peakKilobytes);
            // Turns the slot back into its seed: with first 5, slot 2 is seed 7. The list
            // therefore comes out in seed order, whatever order the sessions finished in.
            if (!results[i].ok) failed.push_back(first + i);
        }
        // Elapsed time of the whole run, so with several jobs it can be well below the sum of the
        // sessions' own wall times.
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::printf("%zu seeds, %.2f app days in frames, %.1f days jumped, %.0f s wall, peak memory %ld MiB\n",
                    results.size(), app / 86400, jumped / 86400, wall, peak / 1024);
        if (failed.empty()) {
            std::printf("every seed passed\n");
            return 0;
        }
        std::printf("failed seeds:");
        for (auto s : failed) std::printf(" %llu", static_cast<unsigned long long>(s));
        std::printf("\n");
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ringlet-session: %s\n", e.what());
        return 2;
    }
}
