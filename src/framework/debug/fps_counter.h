#pragma once

#include "platform/ui/text.h"

namespace TolkCommon::Components::Debugs {

// Shows the frame rate, coloured by how good it is. It outlasts scene loads and counts through a freeze.
class FpsCounter : public Platform::Component {
public:
    Platform::Handle<Platform::Text> txtFps;
    Base::Color m_goodFpsColor = Base::Rgb(0x76D43A);
    int m_goodFpsThreshold = 60;
    Base::Color m_cautionFpsColor = Base::Rgb(0xF3E800);
    int m_cautionFpsThreshold = 30;
    Base::Color m_criticalFpsColor{0};
    int m_updateRate = 3;  // Times a second.
    Platform::Event<> OnClickEvent;

    void OnClicked() { OnClickEvent.Raise(); }

private:
    void Awake() override { Object().KeepAcrossLoads(); }
    void Update() override;

    int m_frameCount = 0;
    float m_deltaTime = 0;
    float m_fps = 0;
};

}  // namespace TolkCommon::Components::Debugs
