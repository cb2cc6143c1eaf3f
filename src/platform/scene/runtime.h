// One run of the app: everything that lives from launch to exit, and the frame that moves it on. It needs
// no window, GPU or wall clock. There is one at a time; a new one on the same data folder is a restart.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "base/random.h"
#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/localization/localization.h"
#include "platform/motion/tween.h"
#include "platform/scene/application.h"
#include "platform/scene/clock.h"
#include "platform/scene/resources.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_loader.h"
#include "platform/storage/stores.h"
#include "platform/ui/interface.h"

namespace Platform {

struct RuntimeOptions {
    Application application;
    std::string locale = "en";
    std::uint64_t seed = 1;
};

class Runtime : public Owner {
public:
    explicit Runtime(RuntimeOptions options);
    ~Runtime();

    // For static facades and scene builders; components have their `runtime`. Throws when there is none.
    static Runtime& Current();

    // One frame, `seconds` after the last. Its order is described in docs/architecture.md.
    void Step(float seconds, const InputFrame& frame = {});

    // The run's one T, made on first use: a settings asset, or the state behind a static facade. These
    // outlive every scene object and go in the reverse order of their making.
    template <class T>
    T& Shared() {
        if (void* found = FindShared(typeid(T))) return *static_cast<T*>(found);
        auto made = std::make_shared<T>();
        shared.push_back({typeid(T), made});
        return *made;
    }

    Application application;
    Screen screen;
    Clock clock;
    Input input;
    Base::Random random;
    Preferences preferences;
    SaveData saveData;
    Localization localization;
    Audio audio;
    Resources resources;
    Scheduler routines{clock};
    Tweens tweens{clock};
    Interface ui{screen, input};
    Scene scene{routines};
    SceneLoader scenes{scene};

private:
    struct SharedEntry {
        std::type_index type;
        std::shared_ptr<void> value;
    };

    void* FindShared(std::type_index type) const;

    std::vector<SharedEntry> shared;
};

}  // namespace Platform
