#pragma once

#include <cstdint>
#include <emscripten/val.h>
#include <string>
#include <string_view>
#include <vector>

// A plain JavaScript value written into the engine's memory and built by JavaScript in one call.
// Building it property by property through emscripten::val crosses into JavaScript several times
// per property; an evaluation has a few hundred of them, which would cost more than evaluating.
//
//   PlainValueTape tape;
//   tape.beginObject();
//   tape.key("passed");
//   tape.boolean(true);
//   tape.end();
//   emscripten::val value = tape.take();
class PlainValueTape
{
public:
    void beginObject();
    void beginArray();
    void end();
    // The name of the next property; a string literal, since it is recognised by its address.
    void key(const char* name);
    void integer(int value);
    void number(double value);
    void boolean(bool value);
    void text(std::string_view value);
    void null();

    emscripten::val take();

private:
    std::vector<std::int32_t> m_ops;
    std::vector<double> m_numbers;
    std::string m_texts;
};
