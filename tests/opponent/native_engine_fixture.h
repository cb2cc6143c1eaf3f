#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "opponent/chess_engine_native.h"

namespace Sanqo::Engine {

// Receives the real engine's replies, and leaves the engine stopped for the next test.
class NativeEngineFixture : public testing::Test, public IEngineNativeCallback {
public:
    void OnEngineMessage(std::string_view message) override { replies.emplace_back(message); }

protected:
    NativeEngineFixture() { ChessEngineNative::RegisterCallback(*this); }
    ~NativeEngineFixture() override {
        ChessEngineNative::StopEngine();
        ChessEngineNative::UnregisterCallback(*this);
    }

    std::vector<std::string> replies;
};

}  // namespace Sanqo::Engine
