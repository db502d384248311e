// Quillmoor on the desktop: opens the window and runs the game until the player closes it.

#include "app/GameHost.h"

#include "backend/Paths.h"
#include "engine/core/Log.h"
#include "infrastructure/states/BootstrapState.h"

#include <CLI/CLI.hpp>

#include <cstdio>

// Exit codes: 0 after a normal run, 1 when the game could not start, 2 for an unusable --size.
int main(int argc, char** argv) {
    CLI::App cli{"Quillmoor: a tower-defence game about a dating network under attack"};
    Quillmoor::HostOptions options;
    std::string size = "1280x720";
    std::string save, data;
    cli.add_option("--save", save, "Folder for the saved progress (default: the user's data folder)");
    cli.add_option("--data", data, "Another data folder");
    cli.add_option("--size", size, "Window size, WxH")->default_str("1280x720");
    cli.add_option("--language", options.language, "Language code (default: the system's)");
    cli.add_option("--scene", options.bootScene,
                   "The scene to start in (the development scene, or a level such as Level_1)")
        ->default_str(options.bootScene);
    // This macro returns from main by itself after a parse error or --help, so nothing below runs
    // then.
    CLI11_PARSE(cli, argc, argv);

    int w = 0, h = 0;
    // Both numbers must be read: "1280x720" gives 2 matches, while "1280" gives 1 and is refused.
    if (std::sscanf(size.c_str(), "%dx%d", &w, &h) != 2 || w < 320 || h < 240) {
        std::fprintf(stderr, "quillmoor: --size wants WxH, at least 320x240\n");
        return 2;
    }
    options.size = {w, h};
    options.saveDirectory = save;
    options.dataDirectory = data;

    Quillmoor::GameHost host;
    std::string error;
    if (!host.Start(options, error)) {
        std::fprintf(stderr, "quillmoor: %s\n", error.c_str());
        Backend::ShowFatalError(error);
        return 1;
    }
    while (host.Frame()) {
    }
    // A failure during the boot states comes after Start has returned true, so it is looked up
    // once the loop has ended. It is shown before Stop closes the window.
    const std::string startupError = Quillmoor::BootstrapState::StartupError();
    if (!startupError.empty()) {
        std::fprintf(stderr, "quillmoor: could not start: %s\n", startupError.c_str());
        Backend::ShowFatalError(startupError);
    }
    host.Stop();
    if (!startupError.empty())
        return 1;
    return 0;
}
