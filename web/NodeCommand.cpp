// Linked only into the Node module: the streams it needs would weigh on the browser's module.

#include "web/NodeCommand.h"

#include "file/CommandLine.h"
#include "file/HeadlessCommands.h"

#include <emscripten/bind.h>
#include <sstream>
#include <string>
#include <vector>

namespace
{

// A copy, because a view into the module's memory dies when the memory grows.
emscripten::val bytesOf(const std::string& text)
{
    const auto view = emscripten::typed_memory_view(text.size(), reinterpret_cast<const unsigned char*>(text.data()));
    return emscripten::val::global("Uint8Array").new_(emscripten::val(view));
}

} // namespace

emscripten::val runNodeCommand(const emscripten::val& arguments)
{
    std::vector<std::string> words;
    const auto count = arguments["length"].as<unsigned>();
    words.reserve(count);
    for (unsigned i = 0; i < count; ++i)
        words.push_back(arguments[i].as<std::string>());

    std::ostringstream out;
    std::ostringstream err;
    const int status = runHeadlessCommand(CommandLine::parse(words), out, err);

    emscripten::val result = emscripten::val::object();
    result.set("stdout", bytesOf(out.str()));
    result.set("stderr", bytesOf(err.str()));
    result.set("status", status);
    return result;
}

EMSCRIPTEN_BINDINGS(zensio_node_command)
{
    emscripten::function("runCommand", &runNodeCommand);
}
