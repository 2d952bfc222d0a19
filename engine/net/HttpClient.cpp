/*
 * Performs each GET on a thread of its own and hands the answer back on the thread that calls
 * deliverResponses(). send() starts a worker that runs fetch(), which lets perform() drive the
 * transfer and then fills in the response; a promise carries it across. The worker uses only what
 * was moved into it. The list of transfers has no lock, so all calls on a client must come from
 * one thread.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <array>

#include "engine/core/Ref.h"

namespace engine {
namespace {

// Returning less than `count` makes curl end the transfer with CURLE_WRITE_ERROR, which fetch()
// reports as too long an answer. With 65000 bytes held, a chunk of 536 still fits and one of 537
// doesn't.
std::size_t receive(const char* bytes, std::size_t, std::size_t count, void* destination) {
    auto& data = *static_cast<std::string*>(destination);
    if (data.size() + count > HttpClient::longestAnswer) return 0;
    data.append(bytes, count);
    return count;
}

// Drives the transfer by hand, so that a stop request ends it at once instead of at the next timeout.
CURLcode perform(CURL* transfer, const std::stop_token& stop) {
    const Owned<CURLM, curl_multi_cleanup> driver(curl_multi_init());
    // Runs on the thread that requests the stop and interrupts the poll below. Declared after the
    // driver, it is unregistered before the driver is cleaned up.
    const std::stop_callback wake(stop, [&driver] { curl_multi_wakeup(driver.get()); });
    curl_multi_add_handle(driver.get(), transfer);
    int active = 0;
    while (curl_multi_perform(driver.get(), &active) == CURLM_OK && active > 0 && !stop.stop_requested()) {
        curl_multi_poll(driver.get(), nullptr, 0, 1000, nullptr);
    }
    const CURLMsg* outcome = curl_multi_info_read(driver.get(), &active);
    // No message means that the transfer hadn't finished, as after a stop. The result is copied
    // out before the handle is removed, because the message doesn't outlive that.
    const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(driver.get(), transfer);
    return result;
}

void fetch(const std::string& url, HttpResponse& response, const std::stop_token& stop) {
    // Declared before the transfer, which holds a pointer to it until it is cleaned up.
    std::array<char, CURL_ERROR_SIZE> problem{};
    const Owned<CURL, curl_easy_cleanup> transfer(curl_easy_init());
    const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(transfer.get(), option, value); };
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_PROXY, "");  // The host is often this machine, which a proxy could not reach.
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_TIMEOUT, static_cast<long>(HttpClient::longestWait.count()));
    set(CURLOPT_WRITEFUNCTION, receive);
    set(CURLOPT_WRITEDATA, &response.data);
    set(CURLOPT_ERRORBUFFER, problem.data());
#if LIBCURL_VERSION_NUM >= 0x075700
    set(CURLOPT_QUICK_EXIT, 1L);  // Don't wait for a name lookup that hangs.
#endif

    const CURLcode result = perform(transfer.get(), stop);
    long status = 0;
    curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
    // Integer division lets 200 to 299 pass, but not 304 or 404.
    response.succeeded = result == CURLE_OK && status / 100 == 2;
    if (result == CURLE_WRITE_ERROR) {
        response.error = "the answer is too long";
    } else if (result != CURLE_OK) {
        response.error = problem[0] != 0 ? problem.data() : curl_easy_strerror(result);
    } else if (!response.succeeded) {
        response.error = "HTTP status " + std::to_string(status);
    }
}

}  // namespace

// A request without a host gets an entry and a ready answer too, so its callback also runs from
// deliverResponses() and not inside send().
void HttpClient::send(HttpRequest request) {
    std::promise<HttpResponse> promise;
    Transfer& transfer =
        transfers.emplace_back(Transfer{std::move(request.onCompleted), promise.get_future(), {}});
    HttpResponse response;
    response.tag = std::move(request.tag);
    if (request.host.empty()) {
        response.error = "no host is set";
        promise.set_value(std::move(response));
        return;
    }
    // A static local is initialised once, here before the first worker starts.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_NOTHING);
    transfer.worker =
        std::jthread([url = "http://" + request.host + request.path, response = std::move(response),
                      promise = std::move(promise)](const std::stop_token& stop) mutable {
            fetch(url, response, stop);
            promise.set_value(std::move(response));
        });
}

void HttpClient::deliverResponses() {
    for (auto transfer = transfers.begin(); transfer != transfers.end();) {
        if (transfer->response.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++transfer;
            continue;
        }
        // The callback may call send(): a list's iterators survive the insertion, and the new
        // entry is looked at in this same pass.
        transfer->onCompleted(transfer->response.get());
        // Erasing joins the worker, which has little left to do once its promise is set.
        transfer = transfers.erase(transfer);
    }
}

void HttpClient::awaitResponses(std::chrono::duration<double> limit) const {
    if (transfers.empty()) return;
    // One deadline for all, so that the waits don't add up: with a limit of 2 seconds, ten slow
    // requests hold the caller for 2 seconds, not 20.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (const Transfer& transfer : transfers) transfer.response.wait_until(deadline);
}

}  // namespace engine
