// Loaded into the game ahead of SDL, this keeps the text of the box that the game shows in the file that
// BOX_TEXT_FILE names, and then shows the box as SDL does.
#include <SDL.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

extern "C" int SDL_ShowSimpleMessageBox(Uint32 flags, const char* title, const char* message,
                                        SDL_Window* window) {
    if (const char* path = std::getenv("BOX_TEXT_FILE")) {
        if (FILE* file = std::fopen(path, "w")) {
            std::fputs(message, file);
            std::fclose(file);
        }
    }
    using Show = int (*)(Uint32, const char*, const char*, SDL_Window*);
    const auto show = reinterpret_cast<Show>(::dlsym(RTLD_NEXT, "SDL_ShowSimpleMessageBox"));
    return show ? show(flags, title, message, window) : -1;
}
