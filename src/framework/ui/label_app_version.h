#pragma once

#include "platform/scene/runtime.h"
#include "platform/ui/text.h"

namespace TolkUI::Label {

// Writes the app's version into its object's text. A debug build shows no label.
class LabelAppVersion : public Platform::Component {
private:
    void Start() override {
        if (runtime.application.isDebugBuild) {
            Object().Destroy();
        } else {
            Object().Get<Platform::Text>().text = "v" + runtime.application.version;
        }
    }
};

}  // namespace TolkUI::Label
