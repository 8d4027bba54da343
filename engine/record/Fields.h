// Fields.h: the field-visitor mechanism. A record, a level piece or a panel template lists
// its saved fields once, in declaration order:
//
//   template <class V> void Fields(V& v) { v("mapLevel", mapLevel); v("coin", coin); }
//
// and the visitors below turn it into JSON (members in that order) and back.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace sg {

using Json = nlohmann::ordered_json;

template <class T, class = void>
struct HasFields : std::false_type {};
template <class T>
struct HasFields<T, std::void_t<decltype(std::declval<T&>().Fields(std::declval<int&>()))>>
    : std::true_type {};

/// Writes each visited field as a member of a JSON object.
class JsonWriter {
  public:
    template <class T>
    void operator()(const char* name, const T& value) {
        // Appended without a look-up: a visitor names each field once, and finding a name in an
        // object kept in order walks every member before it (n² compares for n fields).
        out_.get_ref<Json::object_t&>().emplace_back(name, Write(value));
    }
    Json Take() { return std::move(out_); }

    template <class T>
    static Json Write(const T& value) {
        if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T> ||
                      std::is_same_v<T, std::string> || std::is_same_v<T, Json>) {
            return value;
        } else if constexpr (std::is_enum_v<T>) {
            return static_cast<std::underlying_type_t<T>>(value);
        } else if constexpr (requires {
                                 value.begin();
                                 value.end();
                             }) {
            Json array = Json::array();
            for (const auto& item : value)
                array.push_back(Write(item));
            return array;
        } else {
            JsonWriter nested;
            const_cast<T&>(value).Fields(nested);
            return nested.Take();
        }
    }

  private:
    Json out_ = Json::object();
};

/// Reads each visited field from a JSON object. A member that is present and of the right
/// type sets its field; a missing member leaves the field as it is; a member of the wrong
/// type is reported and leaves the field as it is. Members with no field are ignored.
/// `J` is the ordered kind (as JsonWriter writes) or the sorted one, whose parse of an object
/// with many members is not quadratic in their number.
template <class J>
class BasicJsonReader {
  public:
    explicit BasicJsonReader(const J& in) : in_(in) {}
    BasicJsonReader(J&&) = delete;  // it reads from `in` as it visits: keep it alive

    template <class T>
    void operator()(const char* name, T& value) {
        if (!in_.is_object()) return;
        auto it = in_.find(name);
        if (it == in_.end()) return;
        if (!Read(*it, value)) bad_.emplace_back(name);
    }
    /// Names of the members that were present but could not be read.
    const std::vector<std::string>& BadMembers() const { return bad_; }

    template <class T>
    static bool Read(const J& j, T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!j.is_boolean()) return false;
            value = j.template get<bool>();
        } else if constexpr (std::is_integral_v<T>) {
            if (!j.is_number_integer()) return false;
            if (j.is_number_unsigned()) {
                auto v = j.template get<std::uint64_t>();
                if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return false;
                value = static_cast<T>(v);
            } else {
                auto v = j.template get<std::int64_t>();
                if (v < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
                    v > static_cast<std::int64_t>(std::numeric_limits<T>::max()))
                    return false;
                value = static_cast<T>(v);
            }
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!j.is_number()) return false;
            value = j.template get<T>();
        } else if constexpr (std::is_enum_v<T>) {
            std::underlying_type_t<T> raw{};
            if (!Read(j, raw)) return false;
            value = static_cast<T>(raw);
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!j.is_string()) return false;
            value = j.template get<std::string>();
        } else if constexpr (std::is_same_v<T, Json>) {
            value = Json(j);  // kept as written, e.g. a node tree a component copies later
        } else if constexpr (requires { value.push_back(typename T::value_type{}); }) {
            if (!j.is_array()) return false;
            T items;
            for (const auto& element : j) {
                typename T::value_type item{};
                if (!Read(element, item)) return false;
                items.push_back(std::move(item));
            }
            value = std::move(items);
        } else {
            if (!j.is_object()) return false;
            BasicJsonReader nested(j);
            value.Fields(nested);
            return nested.BadMembers().empty();
        }
        return true;
    }

  private:
    const J& in_;
    std::vector<std::string> bad_;
};

using JsonReader = BasicJsonReader<Json>;
/// Reads outside text of any size: stored records.
using SortedJsonReader = BasicJsonReader<nlohmann::json>;

/// The saved form of a record: its fields as a JSON object, in declaration order.
template <class R>
Json ToJson(R& record) {
    JsonWriter writer;
    record.Fields(writer);
    return writer.Take();
}

}  // namespace sg
