// What happens behind the menu's panels.
#pragma once

#include "platform/ui/canvas.h"

namespace App::Components {

// Lifts the curtain when the home panel first shows, and from then on dims the scene whenever it does not.
class MenuStage : public Platform::Component {
public:
    Platform::Handle<Platform::CanvasGroup> home;
    Platform::Handle<Platform::CanvasGroup> backdrop;
    Platform::Handle<Platform::CanvasGroup> curtain;

private:
    void Update() override;

    bool isOpen = false;
};

// Sways its object, which has the camera, slowly round the origin, and keeps the origin clear of the home
// panel: to the right of it on a wide screen, and between its title and its buttons on a tall one.
class MenuCamera : public Platform::Component {
public:
    // The sway stops while this is hidden, which spares the renderer a scene that is only seen blurred.
    Platform::Handle<Platform::CanvasGroup> home;

private:
    void Start() override { Update(); }
    void Update() override;

    float turns = 0;
};

}  // namespace App::Components
