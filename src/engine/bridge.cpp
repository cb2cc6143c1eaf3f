/*
 * Forwards each entry point to one shared Interpreter, which TheEngine creates on first use and
 * which lives until the process ends. Its replies go out through whichever callback is registered
 * at that moment.
 */
#include "engine/bridge.h"

#include "engine/ucci/interpreter.h"

namespace {

EngineCallback callback = nullptr;

Sanqo::Classic::Interpreter& TheEngine() {
    // The lambda reads the global at each reply, so a callback registered later takes effect
    // without rebuilding the engine.
    static Sanqo::Classic::Interpreter engine([](const std::string& reply) {
        if (callback) callback(reply.c_str());
    });
    return engine;
}

}  // namespace

void registerEngineCallback(EngineCallback engineCallback) {
    callback = engineCallback;
}

void engineInfo() {
    TheEngine().Identify();
}

void startEngine() {
    TheEngine().Start();
}

void newGame(const char* startFen, bool useRandomMask, bool useBook) {
    TheEngine().NewGame(startFen ? startFen : "", useRandomMask, useBook);
}

void ucciCommand(const char* command) {
    if (command) TheEngine().Execute(command);
}

void stopEngine() {
    TheEngine().Stop();
}

void Sanqo::Engine::StoppableUcciCommand(std::string_view command, std::stop_token stop) {
    TheEngine().Execute(command, stop);
}

void Sanqo::Engine::FixEngineSeed(std::optional<std::uint32_t> seed) {
    TheEngine().FixSeed(seed);
}
