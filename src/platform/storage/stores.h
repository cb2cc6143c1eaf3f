// What survives a restart: the preference store and the typed save-data store, one JSON file each in a
// folder held open (see Base::Folder).
//
// Neither ever throws. A missing key or a value of the wrong type reads as the default. A value of a type
// that neither holds (an object, an array, a fraction, a number past an int, null), such as a later version
// may store, stays in the file as its very text, through every save, until its key is set or deleted: it
// costs its own size and nothing for its depth. What a save writes, the next start reads whole: a file that
// its indented form would take past the limit of 1 MiB is written compact, and one that would be over it even
// so is not written. A damaged file, one read whole and found wrong, or anything but a regular file of at
// most 1 MiB (a link, a FIFO, a device), is set aside as "<name>.damaged" and the store starts empty, with
// the reason in the log; reading one never waits. A file that could not be read (a disk's error, after a few
// tries, or a mode that bars this user) is no damage: it stays where it is, untouched for the whole run,
// which starts empty and says so once as an error. A failed save is a warning, and the values stay in memory,
// to be written by the next save or at the end of the run. A save is atomic and durable; whatever else than a
// regular file stands at its draft's name is set aside on the way.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "base/files.h"

namespace Platform {

class KeyValueFile {
public:
    using Value = std::variant<bool, int, std::string>;

    KeyValueFile(Base::Folder folder, std::string name);

    template <class T>
    T Get(std::string_view key, T fallback) const {
        const auto entry = values.find(key);
        const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
        return value ? *value : fallback;
    }

    void Set(std::string_view key, Value value);
    void Erase(std::string_view key);
    // Writes the file when anything has changed since it was last written.
    void Flush();

private:
    // A value of no type of ours: its JSON text as it stood in the file, to be written back as it was.
    struct Foreign {
        std::string text;
        bool operator==(const Foreign&) const = default;
    };
    using Stored = std::variant<bool, int, std::string, Foreign>;

    static Stored AsStored(Value value);

    void Read();
    void SetAside(std::string_view reason) const;
    // The file's text, with each member on a line of its own or all on one.
    std::string Text(bool indented) const;

    Base::Folder folder;
    std::string name;
    std::map<std::string, Stored, std::less<>> values;
    bool changed = false;
    // The file could not be read, and so is never written over.
    bool unread = false;
};

// Changes reach the disk on Save, and when the app ends.
class Preferences {
public:
    Preferences(Base::Folder folder, std::string name) : file(std::move(folder), std::move(name)) {}

    int GetInt(std::string_view key, int fallback = 0) const { return file.Get(key, fallback); }
    void SetInt(std::string_view key, int value) { file.Set(key, value); }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const {
        return file.Get(key, std::string(fallback));
    }
    void SetString(std::string_view key, std::string_view value) { file.Set(key, std::string(value)); }

    void DeleteKey(std::string_view key) { file.Erase(key); }
    void Save() { file.Flush(); }

private:
    KeyValueFile file;
};

// Holds bools, ints and enums; every Save reaches the disk at once, with any that the disk refused before.
// An enum is stored as its number and may come back as any number.
class SaveData {
public:
    SaveData(Base::Folder folder, std::string name) : file(std::move(folder), std::move(name)) {}

    template <class T>
    T Load(std::string_view key, T fallback) const {
        return static_cast<T>(file.Get(key, static_cast<Stored<T>>(fallback)));
    }

    template <class T>
    void Save(std::string_view key, T value) {
        file.Set(key, static_cast<Stored<T>>(value));
        file.Flush();
    }
    // Writes what the disk refused, for the end of the run.
    void Flush() { file.Flush(); }

private:
    template <class T>
    using Stored = std::conditional_t<std::is_enum_v<T>, int, T>;

    KeyValueFile file;
};

}  // namespace Platform
