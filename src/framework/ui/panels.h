// Panels that are shown and hidden by their opacity alone.
#pragma once

#include <vector>

#include "platform/ui/canvas.h"

namespace TolkUI::Panel {

class PanelVisibleManager : public Platform::Component {
public:
    std::vector<Platform::Handle<Platform::CanvasGroup>> panels;

    void HideAll() const {
        for (const auto& panel : panels) {
            if (panel) panel->alpha = 0;
        }
    }

    // Throws for an index that names no panel, and then hides nothing.
    void Show(int index) const {
        Platform::CanvasGroup& shown = *panels.at(index);
        HideAll();
        shown.alpha = 1;
    }
};

}  // namespace TolkUI::Panel

namespace TolkUI::Modules::Panel::Components {

class AutoShowPanel : public Platform::Component {
public:
    bool autoShow = true;

private:
    void Awake() override {
        if (autoShow) Object().Get<Platform::CanvasGroup>().alpha = 1;
    }
};

}  // namespace TolkUI::Modules::Panel::Components

namespace TolkCommon::Components::UI {

// Only names a set of panels, for whatever a scene binds to them.
class ShowHideCanvasGroup : public Platform::Component {
public:
    std::vector<Platform::Handle<Platform::CanvasGroup>> Panels;
};

}  // namespace TolkCommon::Components::UI
