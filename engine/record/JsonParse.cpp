// JsonParse.cpp: the ordered JSON type built from the library's event parser, object by object.
#include "engine/record/JsonParse.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace sg {
namespace {

/// Receives the parser's events; an object or array stays open on the stack until it ends.
class Builder {
  public:
    // Each scalar event goes straight to Add. Returning true, as every handler but parse_error
    // does, tells the parser to carry on.
    bool null() { return Add(Json(nullptr)); }
    bool boolean(bool value) { return Add(Json(value)); }
    bool number_integer(Json::number_integer_t value) { return Add(Json(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return Add(Json(value)); }
    bool number_float(Json::number_float_t value, const Json::string_t&) {
        return Add(Json(value));
    }
    bool string(Json::string_t& value) { return Add(Json(std::move(value))); }
    bool binary(Json::binary_t& value) { return Add(Json(std::move(value))); }
    bool start_object(std::size_t) {
        open_.push_back(Open{true, {}, {}, {}});
        return true;
    }
    // The key waits in the innermost open object until Add pairs it with its value. A nested
    // object pushes an entry of its own, so the outer key survives until that object ends.
    bool key(Json::string_t& key) {
        open_.back().key = std::move(key);
        return true;
    }
    bool end_object() {
        Open done = std::move(open_.back());
        // Popped before Add, so the finished object lands in its parent and not in itself.
        open_.pop_back();
        Json object(Json::value_t::object);
        auto& members = object.get_ref<Json::object_t&>();
        // The count includes repeated keys, so it is an upper bound and the list never grows while
        // being filled.
        members.reserve(done.members.size());
        for (auto& [key, value] : done.members) {
            const std::string& name = key;
            // For {"a":1,"b":2,"a":3} the second "a" finds the first and overwrites its value,
            // giving a=3, b=2.
            auto same = std::find_if(members.begin(), members.end(),
                                     [&name](const auto& member) { return member.first == name; });
            if (same != members.end())
                same->second = std::move(value);
            else
                members.emplace_back(std::move(key), std::move(value));
        }
        return Add(std::move(object));
    }
    bool start_array(std::size_t) {
        open_.push_back(Open{false, {}, {}, Json(Json::value_t::array)});
        return true;
    }
    bool end_array() {
        Json array = std::move(open_.back().array);
        open_.pop_back();
        return Add(std::move(array));
    }
    // Returning false stops the parse and makes sax_parse return false, so ParseJson gives a
    // discarded value and drops whatever was built.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
        return false;
    }

    Json Result() { return std::move(result_); }

  private:
    struct Open {
        bool object;
        std::string key;                                    // an object's member being read
        std::vector<std::pair<std::string, Json>> members;  // an object's members so far
        Json array;                                         // an array's items so far
    };

    // Puts a finished value where it belongs: the innermost open container or, with none open, the
    // result itself.
    bool Add(Json value) {
        if (open_.empty()) {
            result_ = std::move(value);
        } else if (Open& top = open_.back(); top.object) {
            // The key is left moved-from; the next key event assigns it anew before another value
            // arrives.
            top.members.emplace_back(std::move(top.key), std::move(value));
        } else {
            top.array.push_back(std::move(value));
        }
        return true;
    }

    std::vector<Open> open_;
    Json result_;
};

}  // namespace

Json ParseJson(std::string_view text) {
    Builder builder;
    if (!Json::sax_parse(text.begin(), text.end(), &builder)) return Json(Json::value_t::discarded);
    return builder.Result();
}

}  // namespace sg
