// The game's only door to the classic engine. There is one engine in the process, with one state and no lock,
// so nothing but EngineInfo and "isready" may be sent while a search runs. Each call runs to its end and has
// replied, on the calling thread, by the time it returns.
#pragma once

#include <stop_token>
#include <string_view>

namespace Sanqo::Engine {

class IEngineNativeCallback {
public:
    // One reply line, on whichever thread called the engine. It must not call the engine in turn.
    virtual void OnEngineMessage(std::string_view message) = 0;

protected:
    ~IEngineNativeCallback() = default;
};

class ChessEngineNative {
public:
    static constexpr std::string_view LOG_TAG = "ChessEngineNative";
    // The entry points are linked into the program itself.
    static constexpr std::string_view LIBRARY_NAME = "__Internal";

    // Replaces the receiver of the replies. Without one they are dropped.
    static void RegisterCallback(IEngineNativeCallback& engineNativeCallback);
    // For a receiver that is going away; does nothing if another has taken its place.
    static void UnregisterCallback(IEngineNativeCallback& engineNativeCallback);

    static void EngineInfo();
    // These two do nothing when the engine is in that state already.
    static void StartEngine();
    static void StopEngine();

    static void NewGame(std::string_view startFen, bool useRandomMask, bool useBook);
    // A search that the command starts is cut short when `stop` asks for it.
    static void SendUcciCommand(std::string_view command, std::stop_token stop = {});
    static void SetSkillLevel(int level);

private:
    static void EngineCallbackInvoker(const char* message);
};

}  // namespace Sanqo::Engine
