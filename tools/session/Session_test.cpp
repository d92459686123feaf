#include "tools/session/Session.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "tools/chat-backend/ChatBackend.h"
#include "tools/chat-backend/DevCerts.h"

// The short form of the seeded session: the whole app through the host program, a few seeds that
// together cover an hour of app time in frames, each with a kill and a restart or more.
namespace session {
namespace {

// Twenty minutes of app time a seed; the three together an hour.
constexpr double kAppSecondsPerSeed = 20 * 60;

class SessionTest : public ::testing::TestWithParam<std::uint64_t> {
protected:
    static void SetUpTestSuite() {
        if (tools::DevCerts::Available()) backend = std::make_unique<tools::ChatBackend>(tools::DevCerts::Backend());
    }
    static void TearDownTestSuite() { backend.reset(); }
    static std::unique_ptr<tools::ChatBackend> backend;
};
std::unique_ptr<tools::ChatBackend> SessionTest::backend;

TEST_P(SessionTest, RunsWithoutAFaultAndKeepsTheUsersProgress) {
    ASSERT_TRUE(backend) << "no development certificates in " << tools::DevCerts::Folder() << "; run tools/make-dev-certs.sh";
    // Kept when the session fails, for its scripts and transcripts; removed when it passes.
    const auto folder = std::filesystem::temp_directory_path() /
                        ("ringlet-session-test-" + std::to_string(::getpid()) + "-seed-" + std::to_string(GetParam()));
    std::filesystem::remove_all(folder);
    SessionOptions o;
    o.host = RINGLET_HOST;
    o.seed = GetParam();
    o.appSeconds = kAppSecondsPerSeed;
    o.folder = folder;
    o.chatUrl = backend->BaseUrl();
    // Short enough that every seed's run sees at least one kill and restart.
    o.killEveryLeast = 20;
    o.killEveryMost = 40;
    SessionResult r = Session::Run(o);
    EXPECT_TRUE(r.ok) << r.failure;
    EXPECT_GE(r.appSeconds, kAppSecondsPerSeed);
    EXPECT_GE(r.kills, 1);
    if (r.ok) std::filesystem::remove_all(folder);
    std::printf("seed %llu: %d steps, %.2f app h, %.1f days jumped, %d host runs, %d kills, %.0f s wall, peak %ld MiB, "
                "at most %lld objects and %d routines\n",
                static_cast<unsigned long long>(o.seed), r.steps, r.appSeconds / 3600, r.jumpedSeconds / 86400,
                r.hostRuns, r.kills, r.wallSeconds, r.peakKilobytes / 1024, static_cast<long long>(r.peakObjects),
                r.peakRoutines);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SessionTest, ::testing::Values(1u, 2u, 3u));

}  // namespace
}  // namespace session
