// The chat backend on its own: serves https://127.0.0.1:<port>/chat with the development
// certificates until interrupted.   usage: chat-backend [--port N]   (default 8443, 0 = any)
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "tools/chat-backend/ChatBackend.h"
#include "tools/chat-backend/DevCerts.h"

int main(int argc, char** argv) {
    long port = 8443;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        char* end = nullptr;
        if (arg == "--port" && i + 1 < argc) port = std::strtol(argv[++i], &end, 10);
        if (arg != "--port" || !end || *end || port < 0 || port > 65535) {
            std::fprintf(stderr, "usage: chat-backend [--port N]\n");
            return 2;
        }
    }
    if (!tools::DevCerts::Available()) {
        std::fprintf(stderr, "chat-backend: no certificates in %s; run tools/make-dev-certs.sh\n",
                     tools::DevCerts::Folder().c_str());
        return 1;
    }
    // Blocked before any thread starts, so that only sigwait below receives them.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);
    try {
        tools::ChatBackend backend(tools::DevCerts::Backend("server", static_cast<std::uint16_t>(port)));
        std::printf("chat backend on %s/chat\n", backend.BaseUrl().c_str());
        std::fflush(stdout);
        int signal = 0;
        sigwait(&stop, &signal);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
