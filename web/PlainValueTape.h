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
    // A text that never changes, such as a rule message; like a property name, it is recognised by
    // the address of its characters and made into a JavaScript string only once.
    void constantText(const char* value);
    void null();

    emscripten::val take();

private:
    // The literal's number, and whether JavaScript has not been told its text yet.
    void literal(std::int32_t knownOp, std::int32_t newOp, const char* text);

    std::vector<std::int32_t> m_ops;
    std::vector<double> m_numbers;
    std::string m_texts;
};
