/*
 * Averages the frame rate over short spans and shows it as a coloured number.
 */
#include "framework/debug/fps_counter.h"

#include "platform/scene/runtime.h"

namespace TolkCommon::Components::Debugs {

void FpsCounter::Update() {
    // Unscaled time keeps the rate true when the game is slowed or paused.
    m_deltaTime += runtime.clock.DeltaTime(Platform::TimeBase::Unscaled);
    ++m_frameCount;
    // At 3 updates a second, waits until more than a third of a second has gathered.
    if (m_deltaTime * static_cast<float>(m_updateRate) <= 1) return;

    m_fps = static_cast<float>(std::exchange(m_frameCount, 0)) / std::exchange(m_deltaTime, 0.0f);
    const auto exceeds = [this](int threshold) { return m_fps > static_cast<float>(threshold); };
    txtFps->text = std::to_string(Base::RoundToEven(m_fps));
    // The tests are strict: 21 frames in 0.35 seconds make 60, which gets the caution colour by
    // default.
    txtFps->color = exceeds(m_goodFpsThreshold)      ? m_goodFpsColor
                    : exceeds(m_cautionFpsThreshold) ? m_cautionFpsColor
                                                     : m_criticalFpsColor;
}

}  // namespace TolkCommon::Components::Debugs
