// Loaded into the game ahead of SDL, this keeps the text of the box that the game shows in the file that
// BOX_TEXT_FILE names, and then shows the box as SDL does. SDL sets the locale from the environment to draw
// the box: the codeset in force from then on is kept in the file that BOX_CODESET_FILE names.
#include <SDL.h>
#include <dlfcn.h>
#include <langinfo.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool showing = false;

void Keep(const char* variable, const char* text) {
    if (const char* path = std::getenv(variable)) {
        if (FILE* file = std::fopen(path, "w")) {
            std::fputs(text, file);
            std::fclose(file);
        }
    }
}

}  // namespace

extern "C" int SDL_ShowSimpleMessageBox(Uint32 flags, const char* title, const char* message,
                                        SDL_Window* window) {
    Keep("BOX_TEXT_FILE", message);
    showing = true;
    using Show = int (*)(Uint32, const char*, const char*, SDL_Window*);
    const auto show = reinterpret_cast<Show>(::dlsym(RTLD_NEXT, "SDL_ShowSimpleMessageBox"));
    return show ? show(flags, title, message, window) : -1;
}

extern "C" char* setlocale(int category, const char* locale) noexcept {
    using Set = char* (*)(int, const char*);
    const auto set = reinterpret_cast<Set>(::dlsym(RTLD_NEXT, "setlocale"));
    char* result = set ? set(category, locale) : nullptr;
    if (showing && category == LC_ALL && locale && std::strcmp(locale, "") == 0)
        Keep("BOX_CODESET_FILE", ::nl_langinfo(CODESET));
    return result;
}
