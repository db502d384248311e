// playtest: drives the real game on a simulated clock from a script or standard input, one command a line, and
// answers each with one line of JSON. The exit status is 0 only if every command was ok and the game logged no
// error.

#include "Driver.h"
#include "Script.h"

#include "engine/core/Log.h"

#include <CLI/CLI.hpp>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <new>

namespace {
std::atomic<size_t> allocations{0};
}

namespace Playtest {
size_t AllocationCount() {
    return allocations.load(std::memory_order_relaxed);
}
bool CountsAllocations() {
    return QUILLMOOR_COUNT_ALLOCATIONS;
}
} // namespace Playtest

#if QUILLMOOR_COUNT_ALLOCATIONS
// Counting every allocation is how `measure` reports allocations a frame. The sanitizers keep their own books.
void* operator new(size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void* operator new[](size_t size) {
    return operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, size_t) noexcept {
    std::free(p);
}
#endif

int main(int argc, char** argv) {
    CLI::App cli{"Drives Quillmoor from a script of commands"};
    Playtest::DriverOptions options;
    std::string script, save, data, size = "1280x720", language = "en";
    uint64_t seed = 1;
    cli.add_option("SCRIPT", script, "Commands, one a line (default: standard input)");
    cli.add_option("--save", save, "Where the settings store lives (default: a new temporary folder)");
    cli.add_option("--data", data, "Another data folder");
    cli.add_option("--seed", seed, "Random seed")->default_val(1);
    cli.add_option("--fps", options.host.fps, "Frames per simulated second")->default_val(60);
    cli.add_option("--size", size, "Screen size, WxH")->default_str("1280x720");
    cli.add_option("--language", language, "The system's language")->default_str("en");
    cli.add_flag("--touch", options.host.touch, "A touch screen in place of mouse and keys");
    cli.add_flag("--offline", options.host.offline, "The device reports no internet");
    cli.add_flag("--render", options.render, "Draw every frame offscreen");
    cli.add_flag("--realtime", options.realtime, "Play at the speed of the wall clock (for listening to the sound)");
    cli.add_option("--scene", options.host.bootScene, "The scene to start in")->default_str(options.host.bootScene);
    CLI11_PARSE(cli, argc, argv);

    int w = 0, h = 0;
    if (std::sscanf(size.c_str(), "%dx%d", &w, &h) != 2 || w < 64 || h < 64) {
        std::fprintf(stderr, "playtest: --size wants WxH\n");
        return 2;
    }
    if (options.host.fps < 1 || options.host.fps > 1000) {
        std::fprintf(stderr, "playtest: --fps wants 1 to 1000\n");
        return 2;
    }
    options.host.size = {w, h};
    options.host.seed = seed == 0 ? 1 : seed;
    options.host.language = language;
    options.host.dataDirectory = data;
    if (save.empty()) {
        char pattern[] = "/tmp/quillmoor-playtest-XXXXXX";
        if (!mkdtemp(pattern)) {
            std::fprintf(stderr, "playtest: cannot make a save folder\n");
            return 2;
        }
        save = pattern;
    }
    options.host.saveDirectory = save;

    // No window system and no speakers needed: draw offscreen, mix into nothing.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    std::ifstream file;
    std::istream* in = &std::cin;
    if (!script.empty()) {
        file.open(script);
        if (!file) {
            std::fprintf(stderr, "playtest: cannot read %s\n", script.c_str());
            return 2;
        }
        in = &file;
        options.scriptFolder = std::filesystem::path(script).parent_path().string();
    }

    Playtest::Driver driver(options);
    std::string text;
    int line = 0;
    while (std::getline(*in, text)) {
        auto command = Playtest::ParseLine(text, ++line);
        if (command.name.empty())
            continue;
        std::cout << driver.Run(command).dump() << std::endl;
    }
    if (!driver.Booted()) {
        // A script of only set and get still starts the game once, so that a broken start is caught.
        auto answer = driver.Run(Playtest::ParseLine("state"));
        if (!answer.value("ok", false))
            std::cout << answer.dump() << std::endl;
    }
    const bool ok = driver.AllOk();
    if (Engine::Log::ErrorCount() > 0)
        std::fprintf(stderr, "playtest: the game logged %d error(s)\n", Engine::Log::ErrorCount());
    return ok ? 0 : 1;
}
