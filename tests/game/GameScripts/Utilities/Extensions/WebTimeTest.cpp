/*
 * Tests reading the time from a web server's Date header, in blocking and asynchronous forms,
 * together with the request's time-out and cancellation. A small server on its own thread gives
 * each request the response the test has set, so nothing depends on an outside host. The fixture
 * points the shared DateTimeExtensions settings at that server and replaces them afterwards. A
 * failed web request falls back to the device time, while an answer with an unreadable date is an
 * error. The fallback is compared with DateTime::UtcNow, which has to stand still while real time
 * passes.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "EngineFixture.h"
#include "engine/events/Exceptions.h"
#include "engine/routines/MainThreadQueue.h"
#include "game/GameScripts/Utilities/BackgroundJobs.h"
#include "game/GameScripts/Utilities/Extensions/DateTimeExtensions.h"
#include "game/GameScripts/Utilities/Extensions/WebDateRequest.h"

namespace {

// A web server on the loopback address that answers every request with one fixed response, or, when the
// response is empty, reads the request and never answers.
class LoopbackServer {
public:
    // The socket is already listening when the constructor returns, so a client that connects
    // before the thread first polls waits in the backlog and is not refused.
    LoopbackServer() {
        listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port; getsockname reads the choice back for Url.
        address.sin_port = 0;
        bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener, 8);
        socklen_t length = sizeof address;
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        // Started in the constructor body, when every member exists: Serve uses stopping, mutex
        // and response, which are declared after worker.
        worker = std::thread([this] { Serve(); });
    }
    // The order matters. The flag lets Serve leave its loops, join waits for that, and only then
    // is the socket closed, so the thread never polls a closed descriptor.
    ~LoopbackServer() {
        stopping = true;
        worker.join();
        close(listener);
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }
    // May be called while the server thread runs, hence the lock. Requests that have already
    // copied the old response are not affected.
    void Respond(std::string value) {
        std::lock_guard lock(mutex);
        response = std::move(value);
    }
    // The content length of 2 matches the body "ok"; the empty line before it ends the headers.
    static std::string WithDate(const std::string& status, const std::string& date) {
        return "HTTP/1.1 " + status + "\r\nDate: " + date + "\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
    }
    int Requests() const { return requests; }

private:
    // Serves one connection at a time. Polling for at most 20 ms lets the loop notice stopping
    // when no client comes; a plain blocking accept would leave the destructor waiting in join.
    void Serve() {
        while (!stopping) {
            pollfd waiting{listener, POLLIN, 0};
            if (poll(&waiting, 1, 20) <= 0) continue;
            int client = accept(listener, nullptr, nullptr);
            if (client < 0) continue;
            char buffer[2048];
            (void)recv(client, buffer, sizeof buffer, 0);
            // Counted before the reply, so a test can tell that a request has arrived even if it
            // will never be answered.
            ++requests;
            std::string reply;
            {
                // The response is copied and the lock released before sending or waiting. Holding
                // it through the silent branch would block Respond until the server stops.
                std::lock_guard lock(mutex);
                reply = response;
            }
            // The silent branch keeps this thread busy until destruction, so later clients of the
            // same server are neither accepted nor counted.
            if (reply.empty()) {
                while (!stopping) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            } else {
                (void)send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
            }
            close(client);
        }
    }

    int listener = -1;
    int port = 0;
    std::thread worker;
    std::atomic<bool> stopping{false};
    std::atomic<int> requests{0};
    std::mutex mutex;
    std::string response;
};

}  // namespace

class WebTime : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // These settings are shared and outlive the fixture object, which is why TearDown sets
        // both again; otherwise later code would be left with the address of a server that is
        // gone.
        DateTimeExtensions::SetWebTimeServer(server.Url());
        DateTimeExtensions::SetWebTimeout(2.0f);
    }
    void TearDown() override {
        DateTimeExtensions::SetWebTimeServer("https://example.com/");
        DateTimeExtensions::SetWebTimeout(5.0f);
        EngineTest::TearDown();
    }
    // Steps frames until the task is done, for at most a few real seconds.
    template <class T>
    bool AwaitTask(const engine::Task<T>& task) {
        // The request takes real time on another thread, while its completion needs frames on this
        // one. The loop therefore alternates short sleeps with frames and gives up after five real
        // seconds, returning false.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!task.IsDone() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            Frames(1);
        }
        return task.IsDone();
    }

    // As a member it is constructed before SetUp asks for its address and destroyed after
    // TearDown. Each test has its own server, so its request count starts at zero.
    LoopbackServer server;
};

TEST_F(WebTime, TheDateHeaderIsReadExactly) {
    struct Case {
        const char* text;
        bool parses;
        engine::DateTime expected;
    };
    // The format is strict: a two-digit day, an exactly cased month, the literal GMT and a weekday
    // that fits the date. 29 February passes because 2024 is a leap year, while 30 February and
    // hour 24 are rejected.
    const std::vector<Case> cases = {
        {"Tue, 05 Mar 2024 14:07:09 GMT", true, engine::DateTime(2024, 3, 5, 14, 7, 9)},
        {"Thu, 29 Feb 2024 23:59:59 GMT", true, engine::DateTime(2024, 2, 29, 23, 59, 59)},
        {"Wed, 05 Mar 2024 14:07:09 GMT", false, {}},  // 5 March 2024 was a Tuesday
        {"Tue, 5 Mar 2024 14:07:09 GMT", false, {}},
        {"Tue, 05 mar 2024 14:07:09 GMT", false, {}},
        {"Tue, 05 Mar 2024 14:07:09 UTC", false, {}},
        {"Thu, 30 Feb 2024 12:00:00 GMT", false, {}},
        {"Tue, 05 Mar 2024 24:07:09 GMT", false, {}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        if (c.parses) {
            EXPECT_EQ(DateTimeExtensions::DateTimeFromHttpDate(c.text), c.expected) << c.text;
        } else {
            EXPECT_THROW(DateTimeExtensions::DateTimeFromHttpDate(c.text), engine::FormatException) << c.text;
        }
    }
}

TEST_F(WebTime, BlockingFormsReadTheServersDate) {
    server.Respond(LoopbackServer::WithDate("200 OK", "Tue, 05 Mar 2024 14:07:09 GMT"));
    EXPECT_EQ(DateTimeExtensions::GetDateTimeFromWeb(), engine::DateTime(2024, 3, 5, 14, 7, 9));
    engine::DateTime read;
    EXPECT_TRUE(DateTimeExtensions::TryToGetDateTimeFromWeb(read));
    EXPECT_EQ(read, engine::DateTime(2024, 3, 5, 14, 7, 9));
    // Two calls made two requests, so the first answer was not reused.
    EXPECT_EQ(server.Requests(), 2);

    server.Respond(LoopbackServer::WithDate("200 OK", "yesterday"));
    // The web request itself succeeded here, so the throwing form reports the bad date and does
    // not fall back to the device time. The other form returns false and replaces the date read
    // earlier with MinValue.
    EXPECT_THROW(DateTimeExtensions::GetDateTimeFromWeb(), engine::FormatException);
    EXPECT_FALSE(DateTimeExtensions::TryToGetDateTimeFromWeb(read));
    EXPECT_EQ(read, engine::DateTime::MinValue);
}

TEST_F(WebTime, WebErrorsGiveTheDeviceTimeOrFalse) {
    const engine::DateTime now = engine::DateTime::UtcNow();
    struct Case {
        const char* name;
        std::string response;
        std::string url;
    };
    // The silent case holds up the server's thread for the rest of the test, so the row after it
    // must not need an answer from that server; it uses an address of its own.
    const std::vector<Case> cases = {
        {"error status", LoopbackServer::WithDate("503 Service Unavailable", "Tue, 05 Mar 2024 14:07:09 GMT"), ""},
        {"time-out", "", ""},
        {"no connection", "", "http://127.0.0.1:1/"},
    };
    // The silent row waits out the full time-out in both calls, so it is cut from the fixture's 2
    // s.
    DateTimeExtensions::SetWebTimeout(0.3f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.Respond(c.response);
        DateTimeExtensions::SetWebTimeServer(c.url.empty() ? server.Url() : c.url);
        EXPECT_EQ(DateTimeExtensions::GetDateTimeFromWeb(), now);
        // Preset to another value, so that the MinValue found afterwards must have been written by
        // the call.
        engine::DateTime read = now;
        EXPECT_FALSE(DateTimeExtensions::TryToGetDateTimeFromWeb(read));
        EXPECT_EQ(read, engine::DateTime::MinValue);
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "could not be read"));
}

TEST_F(WebTime, AsyncFormsCompleteOnTheMainThread) {
    server.Respond(LoopbackServer::WithDate("200 OK", "Tue, 05 Mar 2024 14:07:09 GMT"));
    auto time = DateTimeExtensions::GetDateTimeFromWebAsync();
    auto attempt = DateTimeExtensions::TryToGetDateTimeFromWebAsync();
    EXPECT_FALSE(time.IsDone()) << "never done in the call that starts it";
    ASSERT_TRUE(AwaitTask(time));
    ASSERT_TRUE(AwaitTask(attempt));
    EXPECT_EQ(time.Result(), engine::DateTime(2024, 3, 5, 14, 7, 9));
    EXPECT_EQ(attempt.Result(), std::make_pair(true, engine::DateTime(2024, 3, 5, 14, 7, 9)));

    server.Respond(LoopbackServer::WithDate("200 OK", "not a date"));
    auto failing = DateTimeExtensions::GetDateTimeFromWebAsync();
    auto refused = DateTimeExtensions::TryToGetDateTimeFromWebAsync();
    // AwaitTask is also true for a failed task; whether it failed is asked separately, and the
    // error text quotes the unreadable date.
    ASSERT_TRUE(AwaitTask(failing));
    ASSERT_TRUE(AwaitTask(refused));
    EXPECT_TRUE(failing.IsFailed());
    EXPECT_NE(failing.Error().find("not a date"), std::string::npos);
    EXPECT_EQ(refused.Result(), std::make_pair(false, engine::DateTime::MinValue));

    DateTimeExtensions::SetWebTimeServer("http://127.0.0.1:1/");
    auto offline = DateTimeExtensions::GetDateTimeFromWebAsync();
    ASSERT_TRUE(AwaitTask(offline));
    // Without a connection the task does not fail but completes with the device time, as the
    // blocking form does.
    EXPECT_EQ(offline.Result(), engine::DateTime::UtcNow());
}

TEST(WebDateRequest, AnyTimeOutGivesWholeMillisecondsOfAtLeastOne) {
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    struct Case {
        float seconds;
        long milliseconds;
    };
    // Fractions are cut off: 0.0015 s is 1.5 ms and gives 1. Whatever falls below 1, and NaN too,
    // is raised to 1, while 1e9 s would be 1e12 ms and is held at the largest 32-bit value.
    const std::vector<Case> cases = {
        {2.0f, 2000},
        {0.0015f, 1},
        {0.0001f, 1},
        {0.0f, 1},
        {-3.0f, 1},
        {-Infinity, 1},
        {std::nanf(""), 1},
        {1e9f, std::numeric_limits<std::int32_t>::max()},
        {Infinity, std::numeric_limits<std::int32_t>::max()},
    };
    for (const Case& c : cases) EXPECT_EQ(WebDateRequest::TimeoutMilliseconds(c.seconds), c.milliseconds) << c.seconds;
}

TEST_F(WebTime, AnInfiniteTimeOutStillReadsTheDate) {
    server.Respond(LoopbackServer::WithDate("200 OK", "Tue, 05 Mar 2024 14:07:09 GMT"));
    DateTimeExtensions::SetWebTimeout(std::numeric_limits<float>::infinity());
    EXPECT_EQ(DateTimeExtensions::GetDateTimeFromWeb(), engine::DateTime(2024, 3, 5, 14, 7, 9));
}

TEST_F(WebTime, AStoppedRequestEndsAsAWebError) {
    std::stop_source before;
    before.request_stop();
    // The 60 s time-out is far longer than the test should take, so the end must come from the
    // stop token.
    WebDateRequest::Response response = WebDateRequest::Get(server.Url(), 60.0f, before.get_token());
    EXPECT_FALSE(response.succeeded);
    EXPECT_EQ(response.error, "the request was cancelled");
    EXPECT_EQ(server.Requests(), 0) << "nothing is sent";

    // A server that never answers: the request waits until its owner stops it.
    server.Respond("");
    std::atomic<bool> ended{false};
    // Declared outside the block because the job writes both by reference; they are read only
    // after the jobs object is destroyed.
    WebDateRequest::Response waited;
    {
        BackgroundJobs jobs;
        jobs.Start([&](std::stop_token stop) {
            waited = WebDateRequest::Get(server.Url(), 60.0f, stop);
            ended = true;
        });
        while (server.Requests() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // The server has counted the request by now, so the stop that follows meets a request
        // already under way and not one refused before sending, as above.
        EXPECT_FALSE(ended);
    }
    EXPECT_TRUE(ended) << "destroying the owner stops and joins the request";
    EXPECT_FALSE(waited.succeeded);
    EXPECT_EQ(waited.error, "the request was cancelled");
}
