#pragma once
// One blocking HTTP GET that keeps only the response's "date" header; safe to run on any thread. The response
// body is read and dropped, and the connection is always closed.
#include <stop_token>
#include <string>

class WebDateRequest {
public:
    struct Response {
        // False for any web error: no connection, an error status, a time-out.
        bool succeeded = false;
        std::string error;
        // The header's value without surrounding blanks; empty when the server sent none.
        std::string date;
    };

    // A stop requested before the request or while it waits (noticed within about a second) ends it as a web
    // error.
    static Response Get(const std::string& url, float timeoutSeconds, std::stop_token stop = {});
    // The HTTP library's one-time set-up, which Get does too. Called on the main thread before the first
    // background request, so the library's own exit-time clean-up runs after the background jobs are joined.
    static void Initialise();
    // The time-out in whole milliseconds, at least 1: any float is taken, a huge or infinite one saturates.
    static long TimeoutMilliseconds(float timeoutSeconds);
};
