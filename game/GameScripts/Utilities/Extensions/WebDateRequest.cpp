/*
 * Fetches a URL with one blocking libcurl transfer and keeps the value of the response's date
 * header. Get first checks the stop token, then runs the one-time set-up, configures a new easy
 * handle and performs the request. While it blocks, libcurl calls OnHeader, which writes straight
 * into the Response being built, DropBody, and OnProgress if a stop is possible. A failure is
 * returned as text in the Response, not thrown.
 */
#include "game/GameScripts/Utilities/Extensions/WebDateRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string_view>

#include "game/GameScripts/Utilities/Extensions/MathExtensions.h"

namespace {

void InitialiseOnce() {
    // The library's global set-up is not thread-safe, and requests may start on several threads.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// Receives one header line, which is not null-terminated, so the length must come from size times
// count. The received characters are lowered before comparing, so "Date:" and "DATE:" match too.
// Returning less than the full length would make libcurl fail the transfer.
std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    std::size_t length = size * count;
    std::string_view line(data, length);
    constexpr std::string_view name = "date:";
    if (line.size() >= name.size() &&
        std::equal(name.begin(), name.end(), line.begin(), [](char a, char b) {
            return a == std::tolower(static_cast<unsigned char>(b));
        })) {
        *static_cast<std::string*>(user) = std::string(Trim(line.substr(name.size())));
    }
    return length;
}

// Claims the whole block as handled; without a write callback libcurl would print the body to
// standard output.
std::size_t DropBody(char*, std::size_t size, std::size_t count, void*) { return size * count; }

// Called often while the request runs; a non-zero result aborts it.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::stop_token*>(user)->stop_requested() ? 1 : 0;
}

constexpr const char* Cancelled = "the request was cancelled";

}  // namespace

long WebDateRequest::TimeoutMilliseconds(float timeoutSeconds) {
    std::int32_t milliseconds = MathExtensions::ToInt32Saturated(static_cast<double>(timeoutSeconds) * 1000.0);
    // libcurl reads a time-out of 0 as no limit at all, so 0 or a negative value becomes 1 ms; 2.5
    // s gives 2500.
    return std::max(1L, static_cast<long>(milliseconds));
}

WebDateRequest::Response WebDateRequest::Get(const std::string& url, float timeoutSeconds, std::stop_token stop) {
    Response response;
    if (stop.stop_requested()) {
        response.error = Cancelled;
        return response;
    }
    Initialise();
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) {
        response.error = "the HTTP client could not be created";
        return response;
    }
    long timeoutMs = TimeoutMilliseconds(timeoutSeconds);
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_HTTPGET, 1L);
    // Makes a status of 400 or above fail the transfer, so it takes the error path below.
    curl_easy_setopt(curl.get(), CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS, timeoutMs);
    // Keeps libcurl from using signals for time-outs, which is unsuitable with several threads.
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(curl.get(), CURLOPT_HEADERDATA, &response.date);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, &DropBody);
    if (stop.stop_possible()) {
        curl_easy_setopt(curl.get(), CURLOPT_XFERINFOFUNCTION, &OnProgress);
        // The callback gets the address of this parameter, which stays valid because the transfer
        // ends before Get returns.
        curl_easy_setopt(curl.get(), CURLOPT_XFERINFODATA, &stop);
        curl_easy_setopt(curl.get(), CURLOPT_NOPROGRESS, 0L);
    }
    CURLcode code = curl_easy_perform(curl.get());
    if (code != CURLE_OK) {
        response.error = code == CURLE_ABORTED_BY_CALLBACK ? Cancelled : curl_easy_strerror(code);
        // The date header may have arrived before the failure, for example with an error status.
        response.date.clear();
        return response;
    }
    response.succeeded = true;
    return response;
}

void WebDateRequest::Initialise() { InitialiseOnce(); }
