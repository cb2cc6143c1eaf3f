// Things that code asks for by name: templates ("Prefabs/FpsCounter") and settings assets ("AdSettings").
#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace Platform {

class Resources {
public:
    template <class T>
    T& Add(std::string name, T resource) {
        return entries[std::move(name)].emplace<T>(std::move(resource));
    }

    // Null when there is no such name, or the resource is of another type.
    template <class T>
    T* Find(std::string_view name) {
        const auto entry = entries.find(name);
        return entry == entries.end() ? nullptr : std::any_cast<T>(&entry->second);
    }

private:
    std::map<std::string, std::any, std::less<>> entries;
};

}  // namespace Platform
