// Loaded into the game ahead of SDL, this fails its start from deep inside, long after the command line was
// read, with the kind of exception that a bad command line raises too.
#include <SDL.h>

#include <stdexcept>

extern "C" SDL_Window* SDL_CreateWindow(const char* /*title*/, int /*x*/, int /*y*/, int /*w*/, int /*h*/,
                                        Uint32 /*flags*/) {
    throw std::invalid_argument("this window is refused");
}
