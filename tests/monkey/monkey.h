// A player with no plan and no patience, who drives the whole app through real input while its outside
// services fail and dawdle. All that it does follows from one seed.
#pragma once

#include <cstdint>
#include <deque>

#include "app_harness/app_test.h"

namespace Testing {

class Monkey : public AppTest {
protected:
    // What a run has reached, to show that it got about.
    struct Tally {
        int moves = 0;
        int gamesBegun = 0;
        int gamesEnded = 0;
        int restsChecked = 0;
    };

    // A first launch of the app and so many actions. It stops at the first failure.
    void RunSpell(std::uint64_t seed, int actions);

    Tally tally;

private:
    void Launch(std::uint64_t seed);
    void StartRandomGame();
    void AfterStep() override;

    // --- The actions, in monkey_actions.cpp.
    void Act();
    void PressAnyButton();
    void MakeLegalMove();
    void PokeSquare();
    void PokeAnywhere();
    void DragMouse();
    void DragFingers();
    void Resize();
    void Idle();
    void Poke(glm::vec2 at);
    void UnevenStep();
    glm::vec2 AnyPoint();

    // --- What must hold, in monkey_checks.cpp.
    void CheckLog();
    void CheckGame();
    void CheckWayForward();
    void CheckSettledGame();

    Base::Random random{0};
    std::deque<std::string> recentLog;
    bool usesOnDeviceServices = false;
    bool isGameOver = false;  // Won, lost or drawn.
};

}  // namespace Testing
