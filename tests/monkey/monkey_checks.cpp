/*
 * Checks what must hold while the monkey plays and when it stops. CheckLog turns the log into
 * tallies and isGameOver and then empties it; CheckGame and CheckWayForward rely on both.
 * CheckWayForward closes whatever is in the way until the app has been usable for a while, and
 * then has CheckSettledGame look at a game that has come to rest.
 */
#include <gmock/gmock.h>

#include "content/set/dimensions.h"
#include "monkey/monkey.h"
#include "platform/ui/controls.h"
#include "platform/ui/rect_transform.h"

namespace Testing {
namespace {

using namespace Platform;
using testing::IsEmpty;

constexpr float PATIENCE = 40;  // Seconds, for an ad, a load and a move one after the other.
constexpr std::size_t LINES_KEPT = 30;
constexpr float LONG_FRAME = 0.2f;
constexpr float LONGEST_ANIMATION = 3;

// The buttons that lead from a popup or a card back to the game.
constexpr std::string_view WAYS_BACK[] = {"resume", "no", "close", "consent_accept"};

bool CanPressAnything(const Interface& ui) {
    return std::ranges::any_of(ui.Elements(), [&ui](const Interface::Element& element) {
        // The hit may be another element that covers this one, or a part inside a button, so the
        // button is looked for from the hit upwards.
        const RectTransform* hit = element.stopsPointer ? ui.Raycast(element.bounds.Center()) : nullptr;
        return hit && hit->placement.interactable && hit->Object().FindInParents<Button>();
    });
}

}  // namespace

void Monkey::CheckLog() {
    // Taking the exceptions out keeps one failure from being reported again by the next call.
    EXPECT_THAT(std::exchange(exceptions, {}), IsEmpty());
    for (const std::string& line : log.Errors()) {
        EXPECT_THAT(line,
                    testing::ContainsRegex("LogEvent error|analytics are down|no fill|no screen|TolkAdmob"));
    }
    // The engine refused a move that the board had made.
    EXPECT_EQ(log.Count("Move illegal!") + log.Count("Move in-check!"), 0);

    const int begun = log.Count("newGame with startColor");
    const int ended = log.Count("ON GAME END") + log.Count("Move draw!");
    // A new game wins over an end in the same batch of lines, and a batch with neither leaves the
    // flag as it was.
    isGameOver = (isGameOver || ended > 0) && begun == 0;
    tally.gamesBegun += begun;
    tally.gamesEnded += ended;
    tally.moves += log.Count("OnMoveMade");
    for (std::string& line : log.Infos()) {
        // The lines are moved out, so this has to follow the counts. A line that repeats the last
        // one is skipped, lest it push out the others.
        if (recentLog.empty() || line != recentLog.back()) recentLog.push_back(std::move(line));
    }
    while (recentLog.size() > LINES_KEPT) recentLog.pop_front();
    // The next call must count new lines alone, or the tallies would grow twice for one event.
    log.Clear();
    sounds.clear();
}

void Monkey::CheckGame() {
    const glm::vec3 eye = GameCamera().Object().WorldPosition();
    EXPECT_LE(glm::length(eye), Content::CAMERA_MAX_DISTANCE);
    // The height of the normalized eye is the sine of its pitch: an eye at (0, 3, 4) gives 0.6,
    // about 37 degrees.
    EXPECT_GE(glm::normalize(eye).y, std::sin(glm::radians(Content::CAMERA_MIN_PITCH)));
    EXPECT_GE(State().helpMoveCount, 0);
    EXPECT_GE(State().moveNumber, 1);

    int outlined = 0;
    for (const auto& piece : Board().PieceComponents()) {
        if (!piece->OutlineHighlight->highlighted) continue;
        // A second outlined piece raises the count to 2 and fails here.
        EXPECT_EQ(++outlined, 1);
        EXPECT_TRUE(Manager().CanStartMove() && piece->Color() == Engine().GetActiveColor());
    }
    if (Manager().CanStartMove() || isGameOver) {
        ++tally.restsChecked;
        EXPECT_EQ(Disagreement(), "");
    }
}

// A patient player, who only closes what is in the way, soon has a menu or a game to use again.
void Monkey::CheckWayForward() {
    float calm = 0;
    for (float waited = 0; waited < PATIENCE; waited += LONG_FRAME) {
        // Compared after the step with a tally that CheckLog raises, so a game that began
        // meanwhile starts the calm anew.
        const int gamesBefore = tally.gamesBegun;  // A restart may still be waiting for its ad to fail.
        Outside().CloseAd();
        for (const std::string_view way : WAYS_BACK) {
            // Asked for each button in turn, since the press before may have closed its popup.
            if (CanPress(way)) Press(way);
        }
        Step(LONG_FRAME);

        const bool usable = IsInGame() ? (Manager().CanStartMove() || isGameOver) && CanPress("pause")
                                       : CanPressAnything(runtime->ui);
        // One bad round sets the calm back to zero. At 0.2 seconds a round it takes about 15 good
        // ones in a row to reach 3 seconds, out of about 200 in all.
        calm = usable && tally.gamesBegun == gamesBefore && runtime->clock.timeScale == 1 ? calm + LONG_FRAME
                                                                                          : 0;
        if (calm < LONGEST_ANIMATION) continue;
        if (IsInGame()) CheckSettledGame();
        return;
    }
    ADD_FAILURE() << "no way forward; the screen shows " << testing::PrintToString(VisibleTexts());
}

// Holds only after the calm that CheckWayForward waits for; in the midst of an animation the
// scales, overlays and heights may differ.
void Monkey::CheckSettledGame() {
    EXPECT_EQ(GameCamera().IsLocked(), State().cameraLock);
    EXPECT_EQ(Root().FindInChildren<Toggle>()->isOn, State().cameraLock);
    EXPECT_FALSE(IsShown("Thinking"));
    EXPECT_FALSE(IsShown("Backdrop"));
    EXPECT_EQ(Outside().visibleBanners, 0);
    for (const auto& piece : Board().PieceComponents()) {
        EXPECT_FLOAT_EQ(piece->Object().local.scale.x, Content::PIECE_SCALE);
        EXPECT_EQ(piece->OutlineHighlight->overlay, 0);
        // The height is checked just for pieces whose BoardPos has a mean; scale and overlay are
        // checked for every piece.
        if (piece->BoardPos.HasMean()) {
            EXPECT_EQ(piece->Body->local.position.y, 0);
        }
    }
}

}  // namespace Testing
