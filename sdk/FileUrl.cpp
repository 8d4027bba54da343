// FileUrl.cpp: a local file's path written as a file:// URL.
#include "sdk/UrlReader.h"

#include <cctype>
#include <filesystem>

namespace sdk {

std::string FileUrl(const std::string& path) {
    const std::string absolute = std::filesystem::absolute(path).lexically_normal().string();
    static const char* hex = "0123456789ABCDEF";
    std::string url = "file://";
    for (unsigned char c : absolute) {
        const bool plain =
            std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            url += static_cast<char>(c);
        } else {
            url += '%';
            // High four bits first, then the low four: a space is 32, giving 2 and 0. The unsigned
            // type keeps bytes above 127 positive, so the index stays within 0 to 15.
            url += hex[c >> 4];
            url += hex[c & 15];
        }
    }
    return url;
}

}  // namespace sdk
