/*
 * Runs a small HTTPS server on threads: one accepts connections, and each connection gets its own
 * thread that reads request heads, records them and writes answers. An answer comes from the first
 * queued script that fits the request, else from the chat rules or a 404. Scripts, recorded
 * requests, the connection list and the stop flag are shared under _mutex, and _changed wakes both
 * the waiting callers and the pauses inside answers. Stopping sets the flag, shuts the sockets
 * down to wake blocked threads, joins them all and only then frees the TLS context they use.
 */
#include "tools/chat-backend/ChatBackend.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "tools/chat-backend/ChatRules.h"

namespace tools {
namespace {

// Checked before each read of up to 16 KiB, so a head that ends within that last read may be
// somewhat longer.
constexpr size_t MaxHead = 64 * 1024;

// Reports the oldest entry of this thread's OpenSSL error queue and drops the rest, so a later
// message does not show an old failure. An empty queue gives "unknown error".
std::string OpenSslError(const std::string& what) {
    char text[256] = "unknown error";
    if (unsigned long e = ERR_get_error()) ERR_error_string_n(e, text, sizeof text);
    ERR_clear_error();
    return what + ": " + text;
}

const char* Reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 400: return "Bad Request";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        case 503: return "Service Unavailable";
        default: return "Status";
    }
}

bool WriteAll(SSL* ssl, std::string_view data) {
    while (!data.empty()) {
        // SSL_write takes its length as an int, so one call gets at most 1 MiB; the loop sends the
        // rest.
        int n = SSL_write(ssl, data.data(), static_cast<int>(std::min<size_t>(data.size(), 1 << 20)));
        if (n <= 0) return false;
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// One chunk of chunked transfer coding; none for no data, as a zero-size chunk ends the body.
std::string ChunkOf(std::string_view data) {
    if (data.empty()) return {};
    char size[32];
    // The size is in hexadecimal: 1000 bytes are announced as "3e8", and "ab" becomes
    // "2\r\nab\r\n".
    std::snprintf(size, sizeof size, "%zx\r\n", data.size());
    return size + std::string(data) + "\r\n";
}

// Pass header and token in lower case, since only the received line is lowered. The colon must
// follow the name directly, while the token may stand anywhere after it, as in "Connection:
// Keep-Alive, Close".
bool HasToken(const ChatRequest& request, std::string_view header, std::string_view token) {
    for (const auto& line : request.headerLines) {
        std::string lower(line);
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        if (lower.starts_with(header) && lower.size() > header.size() && lower[header.size()] == ':' &&
            lower.find(token, header.size()) != std::string::npos)
            return true;
    }
    return false;
}

}  // namespace

ChatBackend::ChatBackend(const Settings& settings) {
    // A client that hangs up while an answer is written must not kill the process.
    signal(SIGPIPE, SIG_IGN);
    _ctx = SSL_CTX_new(TLS_server_method());
    if (!_ctx) throw std::runtime_error(OpenSslError("chat backend: no TLS context"));
    SSL_CTX_set_min_proto_version(_ctx, TLS1_2_VERSION);
    // A constructor that throws gets no destructor call, so the context and socket are released
    // here.
    auto fail = [this](const std::string& what) {
        auto message = OpenSslError("chat backend: " + what);
        SSL_CTX_free(_ctx);
        if (_listenFd >= 0) close(_listenFd);
        throw std::runtime_error(message);
    };
    if (SSL_CTX_use_certificate_chain_file(_ctx, settings.certFile.c_str()) != 1)
        fail("cannot load " + settings.certFile);
    if (SSL_CTX_use_PrivateKey_file(_ctx, settings.keyFile.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_check_private_key(_ctx) != 1)
        fail("cannot load " + settings.keyFile);
    if (SSL_CTX_load_verify_locations(_ctx, settings.clientCaFile.c_str(), nullptr) != 1)
        fail("cannot load " + settings.clientCaFile);
    // This list only tells clients which CAs are accepted; the check itself uses the CA file
    // loaded above.
    SSL_CTX_set_client_CA_list(_ctx, SSL_load_client_CA_file(settings.clientCaFile.c_str()));
    // Without the second flag, a client that sends no certificate at all would pass the handshake.
    SSL_CTX_set_verify(_ctx, SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT, nullptr);

    _listenFd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int yes = 1;
    setsockopt(_listenFd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(settings.port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof addr;
    if (_listenFd < 0 || bind(_listenFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        listen(_listenFd, 64) != 0 || getsockname(_listenFd, reinterpret_cast<sockaddr*>(&addr), &length) != 0)
        fail("cannot listen on 127.0.0.1:" + std::to_string(settings.port));
    // For port 0 the system picks one at bind, and getsockname has written it back into addr.
    _port = ntohs(addr.sin_port);
    // Started last, because a throw after this point would destroy a running thread object, which
    // ends the process.
    _acceptor = std::thread([this] { Accept(); });
}

ChatBackend::~ChatBackend() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
        // Wakes accept() and every blocked read; the threads then see _stopping and end.
        shutdown(_listenFd, SHUT_RDWR);
        for (auto& c : _connections) shutdown(c->fd, SHUT_RDWR);
    }
    _changed.notify_all();
    _acceptor.join();
    // Runs without the lock: the acceptor, which alone changes the list, has ended, and the
    // connection threads need _mutex themselves to finish.
    for (auto& c : _connections) c->thread.join();
    close(_listenFd);
    SSL_CTX_free(_ctx);
}

std::string ChatBackend::BaseUrl() const { return "https://127.0.0.1:" + std::to_string(_port); }

void ChatBackend::Script(ChatScript script) {
    std::lock_guard lock(_mutex);
    _scripts.push_back(std::move(script));
}

std::vector<ChatRequest> ChatBackend::Requests() const {
    std::lock_guard lock(_mutex);
    return _requests;
}

bool ChatBackend::WaitForRequests(size_t count, std::chrono::milliseconds wait) const {
    std::unique_lock lock(_mutex);
    return _changed.wait_for(lock, wait, [&] { return _requests.size() >= count; });
}

bool ChatBackend::WaitForAnswersCutShort(int count, std::chrono::milliseconds wait) const {
    std::unique_lock lock(_mutex);
    return _changed.wait_for(lock, wait, [&] { return _answersCutShort >= count; });
}

// Returns true when the whole wait has passed and false as soon as the backend stops. A zero wait
// still checks _stopping.
bool ChatBackend::Pause(std::chrono::milliseconds wait) {
    std::unique_lock lock(_mutex);
    return !_changed.wait_for(lock, wait, [&] { return _stopping; });
}

void ChatBackend::Accept() {
    for (;;) {
        int fd = accept4(_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        std::lock_guard lock(_mutex);
        // Read under the lock that the destructor sets it under, so a new connection is either in
        // the list when the sockets are shut down or closed here.
        if (_stopping) {
            if (fd >= 0) close(fd);
            return;
        }
        if (fd < 0) continue;
        // Answers go out in small writes; without this each waits for the client's delayed ACK.
        int one = 1;
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        ++_accepted;
        _mostOpen = std::max(_mostOpen.load(), ++_open);
        // Finished connections are joined here, so a long run does not pile up threads.
        _connections.remove_if([](const std::unique_ptr<Connection>& c) {
            if (!c->finished) return false;
            c->thread.join();
            return true;
        });
        // The list holds pointers, and an entry goes only after its thread is joined, so the
        // reference given to Serve stays valid.
        auto& c = *_connections.emplace_back(std::make_unique<Connection>());
        c.fd = fd;
        c.thread = std::thread([this, &c] { Serve(c); });
    }
}

void ChatBackend::Serve(Connection& connection) {
    SSL* ssl = SSL_new(_ctx);
    SSL_set_fd(ssl, connection.fd);
    const bool handshook = SSL_accept(ssl) == 1;
    if (!handshook) ++_handshakeFailures;
    bool open = handshook;
    ERR_clear_error();
    std::string buffer;
    char chunk[16 * 1024];
    while (open) {
        auto end = buffer.find("\r\n\r\n");
        if (end == std::string::npos) {
            if (buffer.size() > MaxHead) break;
            int n = SSL_read(ssl, chunk, sizeof chunk);
            if (n <= 0) break;
            buffer.append(chunk, static_cast<size_t>(n));
            continue;
        }
        ChatRequest request;
        std::string_view head = std::string_view(buffer).substr(0, end);
        // For "GET /chat HTTP/1.1\r\nHost: x" the first line ends at 18 and the next starts at 20.
        // The last line has no line break, so eol becomes the head's size, 27, and pos 29 ends the
        // loop.
        for (size_t pos = 0; pos <= head.size();) {
            auto eol = std::min(head.find("\r\n", pos), head.size());
            std::string line(head.substr(pos, eol - pos));
            if (pos == 0) request.requestLine = std::move(line);
            else request.headerLines.push_back(std::move(line));
            pos = eol + 2;
        }
        // The lines are copies, so the buffer may change now. Bytes after the blank line stay as
        // the start of the next request.
        buffer.erase(0, end + 4);
        {
            std::lock_guard lock(_mutex);
            // Recorded before it is answered, so WaitForRequests can return while the answer is
            // still on its way.
            _requests.push_back(request);
        }
        _changed.notify_all();
        open = Answer(ssl, request) && !HasToken(request, "connection", "close");
    }
    if (handshook) SSL_shutdown(ssl);
    SSL_free(ssl);
    ERR_clear_error();
    {
        std::lock_guard lock(_mutex);
        // Closed under the lock and set to -1, so the destructor cannot shut down a descriptor
        // number that the system has since given to something else.
        close(connection.fd);
        connection.fd = -1;
    }
    --_open;
    // Comes last, since Accept may then join this thread and destroy the connection.
    connection.finished = true;
}

bool ChatBackend::Answer(SSL* ssl, const ChatRequest& request) {
    ChatScript reply;
    bool scripted = false;
    {
        std::lock_guard lock(_mutex);
        auto target = request.Target();
        // Entries that do not fit are passed over and stay queued. The match is sought in the
        // target as sent, with its percent escapes.
        auto it = std::find_if(_scripts.begin(), _scripts.end(), [&](const ChatScript& s) {
            return s.match.empty() || target.find(s.match) != std::string::npos;
        });
        if (it != _scripts.end()) {
            reply = std::move(*it);
            _scripts.erase(it);
            scripted = true;
        }
    }
    if (!scripted) {
        if (request.Method() != "GET" || request.Path() != "/chat") {
            reply.status = 404;
            reply.body = R"({"error":"not found"})";
        } else {
            reply.body = nlohmann::json{{"text", ChatRules::Reply(request.Query("prompt").value_or(""))}}.dump();
        }
    }
    // A script with close set uses up its delay and then drops the connection without a byte of
    // answer.
    if (!Pause(reply.delay) || reply.close) return false;
    // Zero repeats mean an endless body, which has no length to announce.
    const bool chunked = reply.chunked || reply.bodyRepeats == 0;
    std::string out =
        "HTTP/1.1 " + std::to_string(reply.status) + " " + Reason(reply.status) +
        "\r\nContent-Type: " + reply.contentType +
        (chunked ? std::string("\r\nTransfer-Encoding: chunked")
                 : "\r\nContent-Length: " + std::to_string(reply.body.size() * reply.bodyRepeats)) +
        "\r\n\r\n";
    // Sends the head alone, so the client has the status before the body's pause begins.
    if (reply.bodyDelay.count() > 0) {
        if (!Send(ssl, out) || !Pause(reply.bodyDelay)) return false;
        out.clear();
    }
    const std::string copy = chunked ? ChunkOf(reply.body) : reply.body;
    for (std::size_t sent = 0; reply.bodyRepeats == 0 || sent < reply.bodyRepeats; ++sent) {
        // Also what ends an endless answer when the backend stops, even with a zero repeatDelay.
        if (sent > 0 && !Pause(reply.repeatDelay)) return false;
        // The head goes out with the first copy: one write, so no delayed ACK between them.
        out += copy;
        if (!Send(ssl, out)) return false;
        if (copy.empty()) break;  // nothing to repeat; an endless empty body would only spin
        out.clear();
    }
    return !chunked || Send(ssl, "0\r\n\r\n");
}

// On false, Answer and Serve give up the connection, as nothing can follow a half-written answer
// on it.
bool ChatBackend::Send(SSL* ssl, std::string_view data) {
    if (WriteAll(ssl, data)) return true;
    {
        std::lock_guard lock(_mutex);  // so a waiter cannot miss the change
        ++_answersCutShort;
    }
    _changed.notify_all();
    return false;
}

}  // namespace tools
