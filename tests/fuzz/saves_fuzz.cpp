// Any bytes in a save file: the store opens, and what is saved next comes back.
#include <cstdint>
#include <cstdlib>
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

    const Platform::Preferences reopened(Base::Folder(folder.Path()), "preferences.json");
    if (reopened.GetInt("a") != number || reopened.GetString("b") != text) std::abort();
    return 0;
}
