// UrlReader.cpp: in the browser a URL is read with the page's fetch, from the SDK's background
// thread (a blocking read is allowed there, never on the page's own thread).
#include "sdk/UrlReader.h"

#include <emscripten/fetch.h>

#include <cstring>

namespace sdk {

UrlReadResult ReadUrl(const std::string& url, std::chrono::milliseconds timeout,
                      std::size_t maxBytes) {
    UrlReadResult result;
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY | EMSCRIPTEN_FETCH_SYNCHRONOUS;
    attr.timeoutMSecs = static_cast<unsigned long>(timeout.count());
    emscripten_fetch_t* fetch = emscripten_fetch(&attr, url.c_str());
    if (!fetch) {
        result.error = "cannot start a transfer";
        return result;
    }
    if (fetch->status == 0) {
        result.error = "no answer from " + url;
    } else if (fetch->status < 200 || fetch->status > 299) {
        result.error = "HTTP status " + std::to_string(fetch->status);
    } else if (fetch->numBytes > maxBytes) {
        result.error = "the answer is longer than " + std::to_string(maxBytes) + " bytes";
    } else {
        result.ok = true;
        result.body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
    }
    emscripten_fetch_close(fetch);
    return result;
}

}  // namespace sdk
