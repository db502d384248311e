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

void ShowFatalError(const std::string& message) {
    // Offscreen and dummy drivers have nobody to show it to; standard error has it already.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::string(driver) == "offscreen" || std::string(driver) == "dummy")
        return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Quillmoor could not start", message.c_str(), nullptr);
}

} // namespace Backend
