// bench: the game's speed. Launch to the title screen; Level_12's busiest wave with every node built, stepped
// without drawing, and again with ten times the spawns; the same wave drawn at 1280x720 with the effects off
// and on, beside the floor (a clear and one textured pass over the screen) and an empty frame on the same
// rasteriser. The figures are for reading, not for passing: nothing here fails on a slow machine, only on a game
// that does not run.

#include "BusiestWave.h"
#include "Driver.h"

#include "app/GameHost.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

extern char** environ;

namespace Playtest {
// The driver asks for these; the benchmarks do not count allocations.
size_t AllocationCount() {
    return 0;
}
bool CountsAllocations() {
    return false;
}
} // namespace Playtest

namespace {

using Clock = std::chrono::steady_clock;
using Bench::BusiestWave;

std::unique_ptr<Playtest::Driver> driver;
bool driverDraws = false;
bool failed = false;
double steppedFrameMs = 0; // the wave's frame at its own spawns, to compare ten times the spawns with

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

std::filesystem::path TemporaryFolder() {
    char pattern[] = "/tmp/quillmoor-bench-XXXXXX";
    if (!mkdtemp(pattern))
        throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}

/// The driver the benchmarks share. The stepped ones run on a game with no window and no renderer, so that what
/// they hold is the game's own; the drawn ones on a windowed one, made once the first has stopped.
Playtest::Driver& TheDriver(bool drawn) {
    if (driver && driverDraws != drawn)
        driver.reset();
    if (!driver) {
        Playtest::DriverOptions options;
        options.host.fps = BusiestWave::Fps;
        options.host.size = {1280, 720};
        options.host.seed = 1;
        options.host.language = "en";
        options.host.saveDirectory = TemporaryFolder();
        options.host.headless = !drawn;
        driver = std::make_unique<Playtest::Driver>(options);
        driverDraws = drawn;
        // Every tower and grade bought, so that every node takes the highest grade of its family.
        driver->Run(Playtest::ParseLine("fill"));
    }
    return *driver;
}

void Fail(benchmark::State& state, const std::string& why) {
    failed = true;
    state.SkipWithError(why.c_str());
}

/// Keeps the calling thread on the core it runs on while it lives: the game runs on one thread, and so the
/// figure is what one core does.
class OneCore {
public:
    OneCore() {
        sched_getaffinity(0, sizeof(_saved), &_saved);
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(sched_getcpu(), &one);
        sched_setaffinity(0, sizeof(one), &one);
    }
    ~OneCore() { sched_setaffinity(0, sizeof(_saved), &_saved); }
    OneCore(const OneCore&) = delete;
    OneCore& operator=(const OneCore&) = delete;

private:
    cpu_set_t _saved;
};

/// The busiest wave played out without drawing, from its call to the end of its battle.
void SteppedWave(benchmark::State& state, int spawnFactor) {
    constexpr long maxFrames = 30L * 60 * BusiestWave::Fps; // half an hour of play: a wave that never ends
    BusiestWave wave(TheDriver(false));
    long frames = 0;
    double wall = 0;
    size_t peak = 0;
    for (auto _ : state) {
        try {
            wave.Start(spawnFactor);
        } catch (const std::exception& e) {
            Fail(state, e.what());
            return;
        }
        OneCore pinned;
        long n = 0;
        const auto start = Clock::now();
        for (bool battle = true; battle && n < maxFrames; ++n) {
            battle = wave.Step();
            peak = std::max(peak, wave.Enemies());
        }
        const double seconds = Seconds(Clock::now() - start);
        state.SetIterationTime(seconds);
        frames += n;
        wall += seconds;
        if (n >= maxFrames) {
            Fail(state, "the wave did not end");
            return;
        }
    }
    const double frameMs = wall * 1000.0 / double(std::max(1L, frames));
    if (spawnFactor == 1)
        steppedFrameMs = frameMs;
    state.counters["frameMs"] = frameMs;
    state.counters["timesRealTime"] = double(frames) / BusiestWave::Fps / wall;
    state.counters["gameSeconds"] = double(frames) / BusiestWave::Fps / double(state.iterations());
    state.counters["peakEnemies"] = double(peak);
    state.counters["towers"] = double(wave.Towers());
    state.counters["residentMB"] = Bench::ResidentMegabytes();
    state.counters["peakResidentMB"] = Bench::PeakResidentMegabytes();
    state.counters["heapMB"] = Bench::HeapInUseMegabytes();
    if (spawnFactor != 1 && steppedFrameMs > 0)
        state.counters["frameRatio"] = frameMs / steppedFrameMs;
}

/// A clear and a present at the screen's size, waited for: an empty frame, the cheapest a window can show.
double EmptyFrameMs(Quillmoor::GameHost& host) {
    constexpr int frames = 60;
    host.DrawEmpty();
    host.Present();
    host.Finish();
    const auto start = Clock::now();
    for (int i = 0; i < frames; ++i) {
        host.DrawEmpty();
        host.Present();
        host.Finish();
    }
    return Seconds(Clock::now() - start) * 1000.0 / frames;
}

/// The busiest wave drawn frame by frame once its enemies are on the road: the step, the gathering, the drawing
/// and the present, waited for until the rasteriser is done.
void DrawnWave(benchmark::State& state, bool effects) {
    constexpr int leadFrames = 12 * BusiestWave::Fps; // into the wave: enemies on the road, the towers at work
    BusiestWave wave(TheDriver(true));
    try {
        wave.Start(1);
    } catch (const std::exception& e) {
        Fail(state, e.what());
        return;
    }
    wave.SetEffects(effects);
    for (int i = 0; i < leadFrames && wave.Step(); ++i) {
    }
    Quillmoor::GameHost& host = wave.Host();
    double stepSeconds = 0, drawSeconds = 0;
    int drawCalls = 0;
    size_t triangles = 0, enemies = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        host.Frame();
        const auto stepped = Clock::now();
        host.Draw();
        host.Present();
        host.Finish();
        const auto drawn = Clock::now();
        state.SetIterationTime(Seconds(drawn - start));
        stepSeconds += Seconds(stepped - start);
        drawSeconds += Seconds(drawn - stepped);
        drawCalls = std::max(drawCalls, host.LastDrawCalls());
        triangles = std::max(triangles, host.LastTriangles());
        enemies = std::max(enemies, wave.Enemies());
    }
    const double frames = double(std::max<int64_t>(1, state.iterations()));
    // The floor is playtest's: a clear and one textured pass over the whole screen, timed in the same run. The empty
    // frame, without the pass but with the present, is given beside it.
    const double floorMs = host.MeasureFloor();
    const double emptyMs = EmptyFrameMs(host);
    const double frameMs = (stepSeconds + drawSeconds) * 1000.0 / frames;
    state.counters["stepMs"] = stepSeconds * 1000.0 / frames;
    state.counters["drawMs"] = drawSeconds * 1000.0 / frames;
    state.counters["floorMs"] = floorMs;
    state.counters["timesFloor"] = frameMs / floorMs;
    state.counters["emptyFrameMs"] = emptyMs;
    state.counters["timesEmptyFrame"] = frameMs / emptyMs;
    state.counters["drawCalls"] = drawCalls;
    state.counters["triangles"] = double(triangles);
    state.counters["enemies"] = double(enemies);
    state.counters["stillInBattle"] = wave.InBattle() ? 1 : 0;
}

/// The game started as a player starts it, in a process of its own with a new save folder, until the title
/// screen's first frame is drawn. The child says so through a pipe; its shutdown is not timed.
void Launch(benchmark::State& state) {
    for (auto _ : state) {
        const std::filesystem::path save = TemporaryFolder();
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) {
            Fail(state, "no pipe");
            return;
        }
        fcntl(pipeEnds[0], F_SETFD, FD_CLOEXEC);
        std::string fd = std::to_string(pipeEnds[1]), folder = save.string();
        char self[] = "bench", flag[] = "--launch-child";
        char* args[] = {self, flag, folder.data(), fd.data(), nullptr};
        const auto start = Clock::now();
        pid_t child = 0;
        const int spawned = posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, args, environ);
        close(pipeEnds[1]);
        char signal = 0;
        const bool drawn = spawned == 0 && read(pipeEnds[0], &signal, 1) == 1;
        const auto end = Clock::now();
        close(pipeEnds[0]);
        int status = 0;
        if (spawned == 0)
            waitpid(child, &status, 0);
        std::error_code ignored;
        std::filesystem::remove_all(save, ignored);
        if (!drawn || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            Fail(state, "the game did not reach its title screen");
            return;
        }
        state.SetIterationTime(Seconds(end - start));
    }
}

/// The child of Launch: boots the way the game's own main does and writes a byte once the menu is drawn.
int LaunchChild(const char* save, int fd) {
    Quillmoor::HostOptions options;
    options.saveDirectory = save;
    Quillmoor::GameHost host;
    std::string error;
    if (!host.Start(options, error)) {
        std::fprintf(stderr, "bench: the game did not start: %s\n", error.c_str());
        return 1;
    }
    const auto giveUp = Clock::now() + std::chrono::seconds(60);
    bool drawn = false;
    while (!drawn && Clock::now() < giveUp && host.Frame())
        if (host.World().SceneName() == "MainMenu" && !host.Loading()) {
            host.Finish();
            drawn = write(fd, "1", 1) == 1;
        }
    host.Stop();
    return drawn && Engine::Log::ErrorCount() == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    // No window system and no speakers: drawn offscreen on the software rasteriser, mixed into nothing.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    if (argc == 4 && std::strcmp(argv[1], "--launch-child") == 0)
        return LaunchChild(argv[2], std::atoi(argv[3]));

    using benchmark::kMillisecond;
    benchmark::RegisterBenchmark("Launch/toTitleScreen", Launch)->UseManualTime()->Unit(kMillisecond);
    benchmark::RegisterBenchmark("Level12BusiestWave/stepped", SteppedWave, 1)->UseManualTime()->Unit(kMillisecond);
    benchmark::RegisterBenchmark("Level12BusiestWave/stepped/tenTimesSpawns", SteppedWave, 10)
        ->UseManualTime()
        ->Unit(kMillisecond);
    benchmark::RegisterBenchmark("Level12BusiestWave/drawn/effectsOff", DrawnWave, false)
        ->UseManualTime()
        ->Unit(kMillisecond);
    benchmark::RegisterBenchmark("Level12BusiestWave/drawn/effectsOn", DrawnWave, true)
        ->UseManualTime()
        ->Unit(kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    benchmark::AddCustomContext("cores", std::to_string(std::thread::hardware_concurrency()));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    driver.reset();
    if (Engine::Log::ErrorCount() > 0)
        std::fprintf(stderr, "bench: the game logged %d error(s)\n", Engine::Log::ErrorCount());
    return failed || Engine::Log::ErrorCount() > 0 ? 1 : 0;
}
