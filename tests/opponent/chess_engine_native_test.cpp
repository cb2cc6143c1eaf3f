/*
 * Checks the thin layer over the real engine: what it sends, logs and passes back to a registered
 * receiver. The fixture gathers the replies and stops the engine after each test.
 */
#include <gmock/gmock.h>

#include "opponent/native_engine_fixture.h"
#include "opponent/ucci_commands.h"
#include "support/log_capture.h"

namespace Sanqo::Engine {
namespace {

using testing::ElementsAre;
using NativeBinding = NativeEngineFixture;

TEST_F(NativeBinding, StartsAndStopsTheEngineOnlyWhenThatChangesSomething) {
    const Testing::LogCapture log;
    ChessEngineNative::StopEngine();
    ChessEngineNative::StartEngine();
    ChessEngineNative::StartEngine();
    ChessEngineNative::SendUcciCommand("isready");
    ChessEngineNative::SetSkillLevel(3);
    ChessEngineNative::StopEngine();
    ChessEngineNative::StopEngine();
    ChessEngineNative::StartEngine();

    // The first stop, the second start and the second stop change nothing, so they leave neither a
    // reply nor a log line. The skill level is logged but not answered.
    EXPECT_THAT(replies, ElementsAre("startok", "readyok", "stopok", "startok"));
    EXPECT_THAT(log.Infos(),
                ElementsAre("ChessEngineNative - StartEngine", "UCCI command: isready",
                            "UCCI command: setoption name Skill Level value 3",
                            "ChessEngineNative - StopEngine", "ChessEngineNative - StartEngine"));
}

TEST_F(NativeBinding, KeepsTrackOfTheEngineWithoutAReceiver) {
    ChessEngineNative::UnregisterCallback(*this);
    ChessEngineNative::StartEngine();
    ChessEngineNative::RegisterCallback(*this);
    ChessEngineNative::StopEngine();
    // "startok" came while nobody was registered and is lost, yet the stop still knows that the
    // engine runs.
    EXPECT_THAT(replies, ElementsAre("stopok"));
}

TEST(UCCICommands, TimesAreInPlainMilliseconds) {
    EXPECT_EQ(Core::UCCICommands::go(1.5f), "go movetime 1500");
    // 3,000,000,000 is beyond a signed 32-bit integer and must not turn into an exponent either.
    EXPECT_EQ(Core::UCCICommands::goTimeSecs(3'000'000), "go time 3000000000");
}

}  // namespace
}  // namespace Sanqo::Engine
