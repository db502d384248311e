#pragma once
// Where the desktop keeps a user's files: the save folder that the settings store lives in.

#include <filesystem>

namespace Backend {

/// The user's data folder for the game (made if missing); the current folder if the system has none.
std::filesystem::path UserDataFolder();

} // namespace Backend
