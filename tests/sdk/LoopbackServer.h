// LoopbackServer.h: a tiny HTTP server on 127.0.0.1 for tests; it stops itself within 30 s.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace sdktest {

/// Answers every request with one fixed reply (or never, so the client times out) and counts
/// the requests.
class LoopbackServer {
  public:
    // Tests fill this by position, as in {200, "", true}, so the order of the fields matters.
    struct Reply {
        int status = 200;
        std::string body;
        bool silent = false;  // read the request, never answer
    };

    // Binding to port 0 lets the system pick a free port, which getsockname can report only after
    // bind. The thread starts last, when the socket and port are ready; a client connecting before
    // the first accept waits in the listen queue.
    explicit LoopbackServer(Reply reply) : reply_(std::move(reply)) {
        listen_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;  // any free port
        bind(listen_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listen_, 4);
        socklen_t length = sizeof address;
        getsockname(listen_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    // The thread is joined before the socket is closed, because it may still be polling that
    // descriptor. Its waits last at most 20 ms, so it soon notices stop_.
    ~LoopbackServer() {
        stop_ = true;
        thread_.join();
        close(listen_);
    }
    // The running thread holds this pointer and the object owns a socket, so a copy is ruled out.
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/config"; }
    int Requests() const { return requests_; }

  private:
    // Waits in 20 ms slices so that the calling loops keep checking Expired. True also covers a
    // closed connection, which the read that follows then reports.
    bool Wait(int fd) const {
        pollfd p{fd, POLLIN, 0};
        return poll(&p, 1, 20) > 0;
    }
    bool Expired() const {
        return stop_ || std::chrono::steady_clock::now() - born_ > std::chrono::seconds(30);
    }
    // Handles one client at a time, on the server's own thread.
    void Serve() {
        while (!Expired()) {
            if (!Wait(listen_)) continue;
            const int client = accept(listen_, nullptr, nullptr);
            if (client < 0) continue;
            std::string request;
            char buffer[1024];
            // Reads up to the blank line that ends the headers, with a cap of 8192 bytes; a
            // request body is not waited for.
            while (!Expired() && request.find("\r\n\r\n") == std::string::npos &&
                   request.size() < 8192) {
                if (!Wait(client)) continue;
                const ssize_t n = read(client, buffer, sizeof buffer);
                if (n <= 0) break;
                request.append(buffer, static_cast<size_t>(n));
            }
            // Counted before the reply is sent, so a client that has its answer finds itself
            // already in Requests().
            ++requests_;
            if (reply_.silent) {
                // The connection stays open until the server stops, so the client runs into its
                // timeout rather than seeing the connection close.
                while (!Expired())
                    Wait(client);
            } else {
                const std::string answer =
                    "HTTP/1.1 " + std::to_string(reply_.status) +
                    " Reply\r\nContent-Length: " + std::to_string(reply_.body.size()) +
                    "\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n" + reply_.body;
                [[maybe_unused]] ssize_t sent = write(client, answer.data(), answer.size());
            }
            close(client);
        }
    }

    Reply reply_;
    int listen_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    const std::chrono::steady_clock::time_point born_ = std::chrono::steady_clock::now();
    std::thread thread_;
};

}  // namespace sdktest
