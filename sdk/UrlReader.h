// UrlReader.h: reads a whole file:// or http(s):// URL (blocking).
#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace sdk {

struct UrlReadResult {
    bool ok = false;
    std::string body;   // the answer, when ok
    std::string error;  // what went wrong, when not
};

/// Fails on a transport error, an HTTP status outside 200-299, an answer longer than
/// `maxBytes`, or when the whole exchange takes longer than `timeout`. Redirects are not
/// followed.
UrlReadResult ReadUrl(const std::string& url, std::chrono::milliseconds timeout,
                      std::size_t maxBytes);

/// "file://" followed by `path` made absolute, with the characters a URL cannot hold escaped.
std::string FileUrl(const std::string& path);

}  // namespace sdk
