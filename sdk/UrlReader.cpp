// UrlReader.cpp: a local file:// URL read straight from the file, anything else one libcurl
// easy transfer into memory. libcurl (and the TLS libraries it brings) is loaded on the first
// transfer, so a run that reads only local files never loads it.
#include "sdk/UrlReader.h"

#include <curl/curl.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <regex>

#include "engine/core/RuntimeLibrary.h"

namespace sdk {
namespace {

// libcurl's messages name how long a failed connection took ("... after 3 ms: ..."); the time
// varies from run to run and would make logs and traces of the same run differ, so it is cut.
std::string WithoutTiming(const std::string& message) {
    static const std::regex timing(" after [0-9]+ ms");
    return std::regex_replace(message, timing, "");
}

/// libcurl's run-time name (its ABI has kept this soname since 2006).
constexpr char kCurlLibrary[] = "libcurl.so.4";

/// The libcurl functions a transfer calls, looked up once.
struct Curl {
    CURLcode (*globalInit)(long flags) = nullptr;
    CURL* (*easyInit)() = nullptr;
    void (*easyCleanup)(CURL* curl) = nullptr;
    CURLcode (*easySetopt)(CURL* curl, CURLoption option, ...) = nullptr;
    CURLcode (*easyPerform)(CURL* curl) = nullptr;
    CURLcode (*easyGetinfo)(CURL* curl, CURLINFO info, ...) = nullptr;
    const char* (*easyStrerror)(CURLcode code) = nullptr;
    std::string error;  // why libcurl cannot be used, when it cannot
};

Curl LoadCurl() {
    Curl curl;
    void* library = sg::OpenRuntimeLibrary(kCurlLibrary, curl.error);
    auto find = [&](const char* name, auto& function) {
        return sg::FindFunction(library, kCurlLibrary, name, function, curl.error);
    };
    if (!library || !find("curl_global_init", curl.globalInit) ||
        !find("curl_easy_init", curl.easyInit) || !find("curl_easy_cleanup", curl.easyCleanup) ||
        !find("curl_easy_setopt", curl.easySetopt) ||
        !find("curl_easy_perform", curl.easyPerform) ||
        !find("curl_easy_getinfo", curl.easyGetinfo) ||
        !find("curl_easy_strerror", curl.easyStrerror))
        return curl;
    if (curl.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) curl.error = "cannot start libcurl";
    return curl;
}

const Curl& Library() {
    static const Curl curl = LoadCurl();
    return curl;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// The file a plain local file:// URL names ("file:///path" or "file://localhost/path", with
/// %XX escapes): nothing for any other URL, which libcurl reads (and explains) as it always has.
std::optional<std::string> LocalPath(const std::string& url) {
    std::string_view rest(url);
    for (std::string_view prefix : {"file:///", "file://localhost/"})
        if (rest.starts_with(prefix)) {
            rest.remove_prefix(prefix.size() - 1);
            std::string path;
            for (std::size_t i = 0; i < rest.size(); ++i) {
                if (rest[i] == '?' || rest[i] == '#') return std::nullopt;
                if (rest[i] != '%') {
                    path += rest[i];
                    continue;
                }
                const int high = i + 2 < rest.size() ? HexDigit(rest[i + 1]) : -1;
                const int low = high >= 0 ? HexDigit(rest[i + 2]) : -1;
                if (low < 0 || (high == 0 && low == 0)) return std::nullopt;
                path += static_cast<char>(high * 16 + low);
                i += 2;
            }
            return path;
        }
    return std::nullopt;
}

/// A regular file read whole, as libcurl would give it; nothing when it cannot be read, so that
/// libcurl reports why in its own words.
std::optional<UrlReadResult> ReadLocalFile(const std::string& path, std::size_t maxBytes) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    UrlReadResult result;
    result.body.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    if (result.body.size() > maxBytes) {
        result.body.clear();
        result.error = "the answer is longer than " + std::to_string(maxBytes) + " bytes";
        return result;
    }
    result.ok = true;
    return result;
}

struct Sink {
    std::string body;
    std::size_t maxBytes;
    bool tooLong = false;
};

std::size_t Write(char* data, std::size_t size, std::size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const std::size_t bytes = size * count;
    if (sink->body.size() + bytes > sink->maxBytes) {
        sink->tooLong = true;
        return 0;  // makes curl stop with a write error
    }
    sink->body.append(data, bytes);
    return bytes;
}

}  // namespace

UrlReadResult ReadUrl(const std::string& url, std::chrono::milliseconds timeout,
                      std::size_t maxBytes) {
    if (const auto path = LocalPath(url))
        if (auto local = ReadLocalFile(*path, maxBytes)) return std::move(*local);
    UrlReadResult result;
    const Curl& lib = Library();
    if (!lib.error.empty()) {
        result.error = lib.error;
        return result;
    }
    std::unique_ptr<CURL, void (*)(CURL*)> curl(lib.easyInit(), lib.easyCleanup);
    if (!curl) {
        result.error = "cannot start a transfer";
        return result;
    }
    Sink sink{{}, maxBytes};
    char message[CURL_ERROR_SIZE] = {};
    CURL* c = curl.get();
    curl_write_callback write = Write;
    lib.easySetopt(c, CURLOPT_URL, url.c_str());
    lib.easySetopt(c, CURLOPT_PROTOCOLS_STR, "file,http,https");
    lib.easySetopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    lib.easySetopt(c, CURLOPT_NOSIGNAL, 1L);  // timeouts without signals: we are a thread
    lib.easySetopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    lib.easySetopt(c, CURLOPT_WRITEFUNCTION, write);
    lib.easySetopt(c, CURLOPT_WRITEDATA, &sink);
    lib.easySetopt(c, CURLOPT_ERRORBUFFER, message);

    const CURLcode code = lib.easyPerform(c);
    if (sink.tooLong) {
        result.error = "the answer is longer than " + std::to_string(maxBytes) + " bytes";
        return result;
    }
    if (code != CURLE_OK) {
        result.error = WithoutTiming(message[0] ? message : lib.easyStrerror(code));
        return result;
    }
    long status = 0;
    lib.easyGetinfo(c, CURLINFO_RESPONSE_CODE, &status);
    // A file:// read has no status; an HTTP one must be a success.
    if (status != 0 && (status < 200 || status > 299)) {
        result.error = "HTTP status " + std::to_string(status);
        return result;
    }
    result.ok = true;
    result.body = std::move(sink.body);
    return result;
}

}  // namespace sdk
