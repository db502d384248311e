// synth: renders one sound recipe or score into a WAV file. The build runs it for every file of
// data/sounds/ and data/music/; Synth.h describes the formats.
#include "Synth.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdio>

int main(int argc, char** argv) {
    CLI::App app{"Renders a sound recipe or a score of the game into a WAV file"};
    std::string input, output;
    app.add_option("recipe", input, "the recipe or score (JSON)")->required()->check(CLI::ExistingFile);
    app.add_option("-o,--output", output, "the WAV file to write")->required();
    CLI11_PARSE(app, argc, argv);
    try {
        const auto sound = Synth::RenderFile(input);
        Synth::WriteWav(sound, output);
    } catch (const std::exception& e) {
        fmt::print(stderr, "synth: {}\n", e.what());
        return 1;
    }
    return 0;
}
