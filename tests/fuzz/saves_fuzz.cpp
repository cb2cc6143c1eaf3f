// Any bytes in a save file: the store opens, and what is saved next comes back whole, nothing set aside.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "base/log.h"
#include "platform/storage/stores.h"
#include "support/temp_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Base::SetLogEnabled(false);
    const Testing::TempFolder folder;
    std::ofstream(folder.Path() / "preferences.json")
        << std::string_view(reinterpret_cast<const char*>(data), size);

    Platform::Preferences store(Base::Folder(folder.Path()), "preferences.json");
    const int number = store.GetInt("a");
    const std::string text = store.GetString("b") + "007,";
    store.SetString("b", text);
    store.Save();

    const auto damaged = [&](const char* name) { return std::filesystem::exists(folder.Path() / name); };
    const bool setAsideAtFirst = damaged("preferences.json.damaged");
    const Platform::Preferences reopened(Base::Folder(folder.Path()), "preferences.json");
    if (reopened.GetInt("a") != number || reopened.GetString("b") != text) std::abort();
    // The bytes may have been set aside at the first opening; what the save wrote never is.
    if (damaged("preferences.json.damaged") != setAsideAtFirst || damaged("preferences.json.damaged-2"))
        std::abort();
    return 0;
}
