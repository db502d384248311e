#include "backend/Paths.h"

#include <SDL2/SDL.h>

namespace Backend {

std::filesystem::path UserDataFolder() {
    char* path = SDL_GetPrefPath("Quillmoor", "Quillmoor");
    if (!path)
        return std::filesystem::current_path();
    std::filesystem::path result(path);
    SDL_free(path);
    return result;
}

} // namespace Backend
