#pragma once
// Where the desktop keeps a user's files (the save folder that the settings store lives in), and how it tells the
// player that the game could not start.

#include <filesystem>
#include <string>

namespace Backend {

/// The user's data folder for the game (made if missing); the current folder if the system has none.
std::filesystem::path UserDataFolder();

/// Tells the player why the game cannot go on, in a message box when there is a display to show one on.
void ShowFatalError(const std::string& message);

} // namespace Backend
