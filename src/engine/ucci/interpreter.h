// One engine with its position and settings, driven by UCCI lines. Calls may come in any order: without a
// position every move is illegal, and until it is started the engine does not search.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/ucci/rc4.h"
#include "engine/ucci/settings.h"

namespace Sanqo::Classic {

class Interpreter {
public:
    using Listener = std::function<void(const std::string& reply)>;

    explicit Interpreter(Listener listener) : listener(std::move(listener)) {}

    void Identify() const;
    void Start();
    void Stop();
    void NewGame(std::string_view fen, bool useRandomMask, bool useBook);
    // Each new game seeds its random choices from the clock, unless a seed is fixed here.
    void FixSeed(std::optional<std::uint32_t> seed) { fixedSeed = seed; }
    // A search that `stop` cuts short gives no reply.
    void Execute(std::string_view line, std::stop_token stop = {});

private:
    void SetOption(std::string_view text);
    void SetPosition(std::string_view text);
    void BanMoves(std::string_view text);
    void Go(std::string_view text, std::stop_token stop);
    Move BookMove(std::stop_token stop);
    void Probe(std::string_view text) const;
    void Reply(const std::string& line) const;

    Listener listener;
    Settings settings;
    Position position{Board()};
    std::vector<Move> banned;
    std::unique_ptr<Search> search;
    Rc4 random;
    std::optional<std::uint32_t> fixedSeed;
};

}  // namespace Sanqo::Classic
