// The classic engine at the level of its own commands, beneath turns and strengths.
#pragma once

#include <string_view>

namespace Sanqo::Engine {

class IUCCIEngine {
public:
    virtual void EngineInfo() = 0;
    virtual void StartEngine() = 0;
    virtual void IsReady() = 0;
    virtual void NewGame(std::string_view startPosFen, bool useRandomMask, bool useBook) = 0;
    virtual void GoDepth(int depth) = 0;
    virtual void GoTimeLimit(int seconds) = 0;
    virtual void MakeMove(std::string_view move) = 0;
    virtual void StopEngine() = 0;

protected:
    ~IUCCIEngine() = default;
};

}  // namespace Sanqo::Engine
