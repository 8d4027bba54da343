// TypeName.h: the short class name of a type ("GameManager"), without namespaces.
#pragma once

#include <string_view>

namespace sg {
namespace detail {

template <class T>
constexpr std::string_view ParseTypeName() {
    std::string_view name = __PRETTY_FUNCTION__;
    // GCC and Clang both print "... [with T = ns::Name; ...]" or "[T = ns::Name]".
    auto start = name.find("T = ") + 4;
    auto end = name.find_first_of(";]", start);
    name = name.substr(start, end - start);
    auto colon = name.rfind("::");
    if (colon != std::string_view::npos) name = name.substr(colon + 2);
    return name;
}

// Worked out by the compiler: a component is added thousands of times a level load, and a
// search through the function's signature on each would show.
template <class T>
inline constexpr std::string_view kTypeName = ParseTypeName<T>();

}  // namespace detail

template <class T>
constexpr std::string_view TypeName() {
    return detail::kTypeName<T>;
}

}  // namespace sg
