#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "tools/chat-backend/ChatRequest.h"
#include "tools/chat-backend/ChatScript.h"

typedef struct ssl_ctx_st SSL_CTX;
typedef struct ssl_st SSL;

namespace tools {

// An HTTPS chat backend on 127.0.0.1 that only talks to clients whose certificate its CA signed.
// GET /chat?prompt=&level=&user= answers {"text": reply} by ChatRules, unless a script entry
// takes the request. Every request is recorded as received. One thread per connection;
// connections stay open between requests (keep-alive).
class ChatBackend {
public:
    struct Settings {
        std::string certFile;      // PEM server certificate (chain)
        std::string keyFile;       // its PEM private key
        std::string clientCaFile;  // PEM CA that client certificates must lead to
        std::uint16_t port = 0;    // 0: any free port
    };

    // Listens at once; throws std::runtime_error when the certificates or the port fail.
    explicit ChatBackend(const Settings& settings);
    ~ChatBackend();
    ChatBackend(const ChatBackend&) = delete;
    ChatBackend& operator=(const ChatBackend&) = delete;

    std::uint16_t Port() const { return _port; }
    std::string BaseUrl() const;  // "https://127.0.0.1:<port>"

    // Queues a scripted answer; entries are taken in the order queued, each by one request.
    void Script(ChatScript script);

    std::vector<ChatRequest> Requests() const;
    int AcceptedConnections() const { return _accepted; }  // TCP connections, handshake or not
    int HandshakeFailures() const { return _handshakeFailures; }
    int MostOpenConnections() const { return _mostOpen; }
    // Answers whose writing failed before they were whole: the client went away (or the backend
    // stopped while writing).
    int AnswersCutShort() const { return _answersCutShort; }

    // Blocks until `count` answers were cut short or the wait is over (real time).
    bool WaitForAnswersCutShort(int count, std::chrono::milliseconds wait) const;

    // Blocks until the backend has recorded `count` requests or the wait is over (real time).
    bool WaitForRequests(size_t count, std::chrono::milliseconds wait) const;

private:
    struct Connection {
        std::thread thread;
        int fd = -1;
        std::atomic<bool> finished{false};
    };

    void Accept();
    void Serve(Connection& connection);
    bool Answer(SSL* ssl, const ChatRequest& request);
    bool Send(SSL* ssl, std::string_view data);
    bool Pause(std::chrono::milliseconds wait);

    SSL_CTX* _ctx = nullptr;
    int _listenFd = -1;
    std::uint16_t _port = 0;
    std::thread _acceptor;

    mutable std::mutex _mutex;
    mutable std::condition_variable _changed;
    bool _stopping = false;
    std::deque<ChatScript> _scripts;
    std::vector<ChatRequest> _requests;
    std::list<std::unique_ptr<Connection>> _connections;

    std::atomic<int> _accepted{0};
    std::atomic<int> _handshakeFailures{0};
    std::atomic<int> _open{0};
    std::atomic<int> _mostOpen{0};
    std::atomic<int> _answersCutShort{0};
};

}  // namespace tools
