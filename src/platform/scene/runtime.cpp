#include "platform/scene/runtime.h"

#include <stdexcept>

namespace Platform {
namespace {

Runtime* current = nullptr;

}  // namespace

Runtime::Runtime(RuntimeOptions options)
    : application(std::move(options.application)),
      random(options.seed),
      preferences(application.dataFolder, "preferences.json"),
      saveData(application.dataFolder, "save.json"),
      localization(application.assetFolder / "locales", options.locale) {
    if (current) throw std::logic_error("another runtime is still running");
    current = this;
}

Runtime::~Runtime() {
    scene.Clear();
    Retire();
    routines.Sweep();
    while (!shared.empty()) {
        // Out of the list first: its destructor may look up the others.
        const SharedEntry last = std::move(shared.back());
        shared.pop_back();
    }
    routines.Sweep();
    // Whatever the disk refused during the run has its last chance.
    preferences.Save();
    saveData.Flush();
    current = nullptr;
}

Runtime& Runtime::Current() {
    if (!current) throw std::logic_error("no runtime is running");
    return *current;
}

void Runtime::Step(float seconds, const InputFrame& frame) {
    clock.Advance(seconds);
    input.Advance(frame);
    ui.BeginFrame();

    scene.StartPending();
    ui.RoutePointer();
    scene.Update();
    routines.Step();
    tweens.Step();

    scene.RemoveDestroyed();
    routines.Sweep();
    scenes.Step();
    // What this frame made starts now, so that nothing is drawn before it has started.
    scene.StartPending();
    ui.LayOut();
}

void* Runtime::FindShared(std::type_index type) const {
    for (const SharedEntry& entry : shared) {
        if (entry.type == type) return entry.value.get();
    }
    return nullptr;
}

}  // namespace Platform
