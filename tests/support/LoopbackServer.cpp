/*
 * Runs a small HTTP server on its own thread, for code that needs a real connection. The
 * constructor listens before it returns, `serve` takes callers one at a time, and the destructor
 * stops the thread and then frees the socket.
 */
#include "tests/support/LoopbackServer.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <system_error>

namespace {

std::string readRequestLine(int connection) {
    std::string head;
    // Reading also stops if the caller hangs up or fails, and then whatever arrived counts as the
    // request.
    for (char byte = 0; !head.ends_with("\r\n\r\n") && recv(connection, &byte, 1, 0) == 1;) head += byte;
    return head.substr(0, head.find('\r'));
}

}  // namespace

LoopbackServer::LoopbackServer(std::optional<std::string> reply)
    : reply(std::move(reply)), listener(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto* name = reinterpret_cast<sockaddr*>(&local);
    socklen_t length = sizeof local;
    // The port is left at 0, so the system picks a free one and `getsockname` reads it back.
    if (bind(listener, name, length) != 0 || listen(listener, SOMAXCONN) != 0 ||
        getsockname(listener, name, &length) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot listen on loopback");
    }
    address = "127.0.0.1:" + std::to_string(ntohs(local.sin_port));
    thread = std::thread(&LoopbackServer::serve, this);
}

LoopbackServer::~LoopbackServer() {
    shutdown(listener, SHUT_RDWR);  // Wakes the thread from accept.
    // The socket is closed only after the thread has ended, or its number could be reused while
    // `accept` still has it.
    thread.join();
    close(listener);
}

std::string LoopbackServer::httpReply(const std::string& body, const std::string& status) {
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

std::vector<std::string> LoopbackServer::requests() const {
    const std::scoped_lock lock(mutex);
    return requestLines;
}

void LoopbackServer::serve() {
    std::vector<int> connections;
    for (int connection = 0; (connection = accept(listener, nullptr, nullptr)) >= 0;) {
        connections.push_back(connection);
        const std::string line = readRequestLine(connection);
        {
            // Recorded before replying, so a caller that has its reply finds its request in the
            // list.
            const std::scoped_lock lock(mutex);
            requestLines.push_back(line);
        }
        // The connection stays open, so the caller sees neither data nor an end.
        if (!reply) continue;
        // If the caller has already gone, the flag makes this fail quietly instead of raising
        // SIGPIPE.
        send(connection, reply->data(), reply->size(), MSG_NOSIGNAL);
        shutdown(connection, SHUT_WR);
    }
    for (const int connection : connections) close(connection);
}
