#pragma once

#include <emscripten/val.h>

// `zensio` with the given arguments as Node runs it: the commands that need no Qt, on the real file
// system. Returns { stdout, stderr, status } with the output as bytes (Uint8Array), exactly what
// the desktop program prints.
emscripten::val runNodeCommand(const emscripten::val& arguments);
