// The classic engine as the game sees it: six entry points with C linkage, over one engine for the whole
// process. There is no lock, so at most one call may run at a time; only engineInfo and "isready", which
// change nothing, may overlap a search. Each call runs to its end on the calling thread, and has replied
// through the callback by the time it returns.
#pragma once

#include <cstdint>
#include <optional>
#include <stop_token>
#include <string_view>

extern "C" {

// Receives one reply line, which is valid during the call only. It must not call the engine in turn.
using EngineCallback = void (*)(const char* message);

// Replaces the callback. Without one, replies are dropped.
void registerEngineCallback(EngineCallback engineCallback);
// Replies with the engine's name and version.
void engineInfo();
// Allocates the transposition table and replies "startok".
void startEngine();
// Sets up `startFen`, or the start position if that is null or empty, and replies "newgameok". `useBook`
// also switches the transposition table, null-move pruning and the positional evaluation.
void newGame(const char* startFen, bool useRandomMask, bool useBook);
// Carries out one UCCI line. A "go" line returns when its search is over.
void ucciCommand(const char* command);
// Releases the transposition table and replies "stopok".
void stopEngine();
}

namespace Sanqo::Engine {

// As ucciCommand, but a search ends within a few milliseconds of a request through `stop`, made from any
// thread before or during the call, and then gives no reply.
void StoppableUcciCommand(std::string_view command, std::stop_token stop);

// Makes the random choices of every later game repeatable. Without a seed they follow the clock again.
void FixEngineSeed(std::optional<std::uint32_t> seed);

}  // namespace Sanqo::Engine
