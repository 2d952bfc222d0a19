#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <list>
#include <string>
#include <thread>

namespace engine {

struct HttpResponse {
    std::string tag;  ///< The request's.
    bool succeeded = false;
    std::string data;  ///< Any bytes at all.
    std::string error;
};

/// A GET over plain HTTP.
struct HttpRequest {
    std::string host;  ///< "name" or "name:port". With none, the request fails without touching the network.
    std::string path;
    std::string tag;
    /// Runs on the frame thread. What it holds stays alive until then.
    std::function<void(const HttpResponse&)> onCompleted;
};

/// Performs requests on worker threads. It follows no redirect, and gives up on an answer that is too long or
/// too slow. Requests in flight are abandoned with the client.
class HttpClient {
public:
    static constexpr std::size_t longestAnswer = std::size_t{64} * 1024;
    static constexpr std::chrono::seconds longestWait{10};

    void send(HttpRequest request);
    /// Once a frame.
    void deliverResponses();
    /// Sleeps until the requests in flight are answered, or for `limit` at most.
    void awaitResponses(std::chrono::duration<double> limit) const;

private:
    struct Transfer {
        std::function<void(const HttpResponse&)> onCompleted;
        std::future<HttpResponse> response;
        std::jthread worker;
    };

    std::list<Transfer> transfers;
};

HttpClient& http();

}  // namespace engine
