// BrowserStore.cpp: the game's key-value store in the browser's persistent storage
// (localStorage), one entry per key; each value carries its type in its first letter.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>

#include "app/session/SessionStore.h"

extern "C" {
char* sg_store_get(const char* key);
int sg_store_set(const char* key, const char* value);
int sg_store_delete(const char* key);
char* sg_store_keys();
}

namespace slidegate {
namespace {

/// Text the browser handed over, freed when it goes.
std::string Take(char* text) {
    if (!text) return {};
    std::string out(text);
    std::free(text);
    return out;
}

std::string Encode(const sg::StoredValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return "s" + *text;
    if (const auto* number = std::get_if<std::int32_t>(&value))
        return "i" + std::to_string(*number);
    // Nine significant digits read back as the same float.
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.9g", static_cast<double>(std::get<float>(value)));
    return std::string("f") + digits;
}

class BrowserStore final : public sg::KeyValueStore {
  public:
    std::optional<sg::StoredValue> Get(std::string_view key) const override {
        char* raw = sg_store_get(std::string(key).c_str());
        if (!raw) return std::nullopt;
        const std::string entry = Take(raw);
        const std::string body = entry.empty() ? "" : entry.substr(1);
        const char type = entry.empty() ? 's' : entry[0];
        if (type == 'i') {
            std::int32_t number = 0;
            const auto [end, error] =
                std::from_chars(body.data(), body.data() + body.size(), number);
            if (error == std::errc() && end == body.data() + body.size()) return number;
        } else if (type == 'f') {
            char* end = nullptr;
            const float number = std::strtof(body.c_str(), &end);
            if (!body.empty() && end == body.c_str() + body.size()) return number;
        } else if (type == 's') {
            return body;
        }
        // An entry changed by hand in the browser reads as an error, never as another value.
        throw sg::StoreError("the browser's storage holds a damaged value for " + std::string(key));
    }

    void Set(std::string_view key, const sg::StoredValue& value) override {
        if (!sg_store_set(std::string(key).c_str(), Encode(value).c_str()))
            throw sg::StoreError("the browser's storage refused to keep " + std::string(key) +
                                 " (full, or storage is off for this page)");
    }

    bool Delete(std::string_view key) override { return sg_store_delete(std::string(key).c_str()); }

    std::vector<std::string> Keys() const override {
        std::vector<std::string> keys;
        std::istringstream lines(Take(sg_store_keys()));
        for (std::string line; std::getline(lines, line);)
            if (!line.empty()) keys.push_back(line);
        std::sort(keys.begin(), keys.end());
        return keys;
    }

    // Every write reaches the browser's storage as it returns.
    void Flush() override {}
};

}  // namespace

std::unique_ptr<sg::KeyValueStore> OpenSessionStore(const std::filesystem::path&, bool) {
    return std::make_unique<BrowserStore>();
}

}  // namespace slidegate
