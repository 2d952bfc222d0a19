#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

/// A real server on a free port of this machine, which gives every request the same reply.
class LoopbackServer {
public:
    /// The bytes to send before hanging up. With none, it keeps the caller waiting for ever.
    explicit LoopbackServer(std::optional<std::string> reply);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    static std::string httpReply(const std::string& body, const std::string& status = "200 OK");

    /// "127.0.0.1:port"
    const std::string& host() const { return address; }
    /// The first line of each request so far.
    std::vector<std::string> requests() const;

private:
    void serve();

    std::optional<std::string> reply;
    int listener;
    std::string address;
    mutable std::mutex mutex;
    std::vector<std::string> requestLines;
    std::thread thread;
};
