// Feeds the engine one command for each line of the input.
#include <future>
#include <sstream>

#include "engine/ucci/interpreter.h"
#include "engine/ucci/words.h"

using namespace Sanqo::Classic;

namespace {

// A search may rightly take for ever, so it is stopped after a moment.
void SearchBriefly(Interpreter& engine, const std::string& line) {
    std::stop_source stop;
    const auto search = std::async(std::launch::async, [&] { engine.Execute(line, stop.get_token()); });
    search.wait_for(std::chrono::milliseconds(10));
    stop.request_stop();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Interpreter engine = [] {
        Interpreter started([](const std::string&) {});
        started.Start();
        return started;
    }();
    engine.NewGame("", true, true);
    std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
    for (std::string line; std::getline(lines, line);) {
        // A gigabyte of table would count as running out of memory.
        if (std::string_view text = line; Consume(text, "go "))
            SearchBriefly(engine, line);
        else if (!Consume(text, "setoption hashsize "))
            engine.Execute(line);
    }
    return 0;
}
