#pragma once

#include <algorithm>
#include <cstddef>
#include <emscripten/val.h>

// A property name made into a JavaScript string once: making the name anew for every property
// would cost more than setting the property. Use as value.set(key<"passed">(), true).
template <std::size_t N> struct PropertyName {
    char text[N];

    constexpr PropertyName(const char (&name)[N]) { std::copy_n(name, N, text); }
};

template <PropertyName Name> const emscripten::val& key()
{
    static const emscripten::val name(Name.text);
    return name;
}
