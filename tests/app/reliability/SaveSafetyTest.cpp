// The real executable killed while it saves, and started on a broken store or a broken data pack.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/scenes/ScenesCodes.h"
#include "app/scenes/SScene.h"
#include "app/scenes/ScenesManager.h"
#include "app/scenes/introMain/IntroMain.h"
#include "app/scenes/menuChapters/MenuChapters.h"
#include "app/scenes/menuChapters/RestartMenu.h"
#include "app/GameManager.h"
#include "app/managers/SettingsManager.h"
#include "app/scenes/game/Game.h"
#include "app/misc/MainControls.h"
#include "platform/sdl/FilePreferences.h"
#include "support/Environment.h"
#include "support/LogCapture.h"
#include "support/harness/GameHarness.h"

extern char** environ;

namespace fs = std::filesystem;
using com::velk::platform::sdl::FilePreferences;
using com::velk::quillmoor::misc::MainControls;
using com::velk::quillmoor::scenes::SScene;
using com::velk::quillmoor::scenes::ScenesCodes;
using com::velk::quillmoor::scenes::introMain::IntroMain;
using com::velk::testing::GameHarness;

namespace {

// 800 x 640 pixels: one pixel a canvas unit, the same canvas the headless probe uses.
constexpr int WINDOW_WIDTH = 800;
constexpr int WINDOW_HEIGHT = 640;
constexpr float SOUND_BUTTON_X = 210.0f;
constexpr float SOUND_BUTTON_Y = 320.0f;
// More than the settings' quiet spell before a save, so every toggle is written.
constexpr int TOGGLE_FRAMES = 70;
constexpr int TOGGLES = 3;
constexpr int FILLER_KEYS = 4000;
constexpr double FRAME_MS = 1000.0 / 30.0;

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

void writeAll(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

std::string fillerValue(int i) { return "filler value " + std::to_string(i) + std::string(80, 'x'); }

// A temporary folder removed with the test.
struct TempDir {
    fs::path path;
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "qm-save-XXXXXX").string();
        path = mkdtemp(pattern.data()) != nullptr ? fs::path(pattern) : fs::path();
    }
    ~TempDir() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

struct Launch {
    // Ended by our SIGKILL (the wait status says so: a crash before the kill is not a kill).
    bool killed = false;
    // How many times the temporary store was created while watched.
    int writes = 0;
    // The temporary store was still there after the kill: the kill landed inside a write.
    bool killedInsideWrite = false;
    int exitCode = -1;
    int signal = 0;
    std::string log;
};

// When to kill a run: on the moment the game creates its temporary store for the nth time, after a
// pause of pauseMicros (so that kills land at different points of the write).
struct KillPlan {
    int onWrite = 0; // 0: never kill; -1: only count the writes
    int pauseMicros = 0;
};

// Waits for the nth creation of the temporary store in prefsDir (or for the child to end, or for the
// time to run out); true when it appeared. seen counts the creations.
bool waitForWrite(int inotifyFd, int nth, pid_t child, int timeoutMs, int& seen) {
    seen = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    const std::string temp = std::string(FilePreferences::FILE_NAME) + FilePreferences::TEMP_SUFFIX;
    alignas(inotify_event) char buffer[4096];
    // Reads what has arrived; true once the nth creation is among it.
    auto drain = [&] {
        for (ssize_t got; (got = read(inotifyFd, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && temp == event->name && ++seen == nth) {
                    return true;
                }
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return false;
    };
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd p{inotifyFd, POLLIN, 0};
        if (poll(&p, 1, 20) > 0 && drain()) {
            return true;
        }
        siginfo_t info{};
        if (waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == child) {
            drain();
            return false; // ended by itself; the caller reaps it
        }
    }
    return false;
}

// Runs the game; kills it with SIGKILL as the plan says.
Launch runGame(const std::vector<std::string>& options, const fs::path& logFile, const KillPlan& plan = {},
               const fs::path& prefsDir = {}, int timeoutMs = 0) {
    std::vector<std::string> args{QM_GAME_EXE};
    args.insert(args.end(), options.begin(), options.end());
    std::vector<char*> argv;
    for (auto& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    Launch result;
    // Watching starts before the game does, so that no write is missed.
    int watch = -1;
    if (plan.onWrite != 0) {
        watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (watch < 0 || inotify_add_watch(watch, prefsDir.c_str(), IN_CREATE) < 0) {
            result.log = "cannot watch " + prefsDir.string();
            if (watch >= 0) {
                close(watch);
            }
            posix_spawn_file_actions_destroy(&actions);
            return result;
        }
    }
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        result.log = "cannot start " + args[0];
        if (watch >= 0) {
            close(watch);
        }
        return result;
    }
    bool sent = false;
    if (watch >= 0) {
        if (waitForWrite(watch, plan.onWrite, pid, timeoutMs, result.writes)) {
            if (plan.pauseMicros > 0) {
                std::this_thread::sleep_for(std::chrono::microseconds(plan.pauseMicros));
            }
            sent = kill(pid, SIGKILL) == 0;
        }
        close(watch);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status)) {
        result.exitCode = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        result.signal = WTERMSIG(status);
        result.killed = sent && result.signal == SIGKILL;
    }
    if (result.killed) {
        std::error_code ec;
        result.killedInsideWrite =
            fs::exists(prefsDir / (std::string(FilePreferences::FILE_NAME) + FilePreferences::TEMP_SUFFIX), ec);
    }
    result.log = readAll(logFile);
    return result;
}

bool hasDisplay() {
    const char* display = std::getenv("DISPLAY");
    return display != nullptr && *display != '\0';
}

// Where the settings button of the title sits, and the frame by which the title takes touches,
// found by running the same game headless on the same canvas.
struct TitleProbe {
    bool found = false;
    float settingsX = 0;
    float settingsY = 0;
    int readyFrame = 0;
};

TitleProbe probeTitle() {
    TitleProbe probe;
    GameHarness game(WINDOW_WIDTH, WINDOW_HEIGHT);
    game.start();
    int frames = 0;
    const bool ready = game.runUntil(
        [&] {
            ++frames;
            auto* title = game.scenes().sceneAs<IntroMain>();
            return title != nullptr && title->isInitialized() && !title->isAnimated();
        },
        1200);
    if (!ready) {
        return probe;
    }
    auto* title = game.scenes().sceneAs<IntroMain>();
    const auto at = title->getMainControls()->getButtonPosition(1);
    probe = {true, at.x, at.y, frames};
    return probe;
}

// Opens the settings from the title, then switches the sound TOGGLES times, each followed by its save.
struct SaveScript {
    std::string text;
    int firstSaveFrame = 0;
    int lastFrame = 0;
};

SaveScript makeScript(const TitleProbe& probe) {
    SaveScript script;
    std::ostringstream out;
    // A generous margin: the real loop reads files at its own pace.
    const int settingsFrame = probe.readyFrame + 45;
    out << settingsFrame << " down " << probe.settingsX << " " << probe.settingsY << "\n";
    out << settingsFrame + 1 << " up " << probe.settingsX << " " << probe.settingsY << "\n";
    const int firstToggle = settingsFrame + 60;
    for (int i = 0; i < TOGGLES; ++i) {
        const int frame = firstToggle + i * TOGGLE_FRAMES;
        out << frame << " down " << SOUND_BUTTON_X << " " << SOUND_BUTTON_Y << "\n";
        out << frame + 1 << " up " << SOUND_BUTTON_X << " " << SOUND_BUTTON_Y << "\n";
    }
    script.text = out.str();
    script.firstSaveFrame = firstToggle + 55;
    script.lastFrame = firstToggle + TOGGLES * TOGGLE_FRAMES + 10;
    return script;
}

nlohmann::ordered_json fillerJson() {
    nlohmann::ordered_json store = nlohmann::ordered_json::object();
    store["soundsEnabled"] = 1;
    for (int i = 0; i < FILLER_KEYS; ++i) {
        store["filler" + std::to_string(i)] = fillerValue(i);
    }
    return store;
}

std::string fillerStore() { return fillerJson().dump(); }

// Empty when the store reads back whole: valid, with every filler key and a sound setting of 0 or 1.
std::string checkWhole(const fs::path& prefsDir) {
    if (fs::exists(prefsDir / "prefs.json.broken")) {
        return "the store was found broken and moved aside";
    }
    const std::string text = readAll(prefsDir / "prefs.json");
    const auto store = nlohmann::ordered_json::parse(text, nullptr, false);
    if (store.is_discarded() || !store.is_object()) {
        return "the store is not a JSON object (" + std::to_string(text.size()) + " bytes)";
    }
    for (int i = 0; i < FILLER_KEYS; ++i) {
        const auto it = store.find("filler" + std::to_string(i));
        if (it == store.end() || !it->is_string() || it->get<std::string>() != fillerValue(i)) {
            return "filler" + std::to_string(i) + " is lost or changed";
        }
    }
    const auto sound = store.find("soundsEnabled");
    if (sound == store.end() || !sound->is_number_integer() || (*sound != 0 && *sound != 1)) {
        return "soundsEnabled is lost or out of range";
    }
    return {};
}

std::vector<std::string> gameOptions(const fs::path& prefs, const fs::path& data, int frames) {
    return {"--window", std::to_string(WINDOW_WIDTH) + "x" + std::to_string(WINDOW_HEIGHT), "--data", data.string(),
            "--prefs", prefs.string(), "--frames", std::to_string(frames)};
}

// requireShare: whether enough kills must land inside a write. How many do depends on the machine's
// speed, so the short run only records the share and the long run, with enough kills to be fair, asks it.
void killWhileSaving(int kills, unsigned seed, bool requireShare) {
    if (!hasDisplay()) {
        GTEST_SKIP() << "needs a display (./test provides one)";
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const TitleProbe probe = probeTitle();
    ASSERT_TRUE(probe.found) << "the headless game never reached the title";
    const SaveScript script = makeScript(probe);
    TempDir dir;
    ASSERT_FALSE(dir.path.empty());
    const fs::path prefs = dir.path / "prefs";
    fs::create_directories(prefs);
    writeAll(dir.path / "input.txt", script.text);
    const std::vector<std::string> input{"--input", (dir.path / "input.txt").string()};

    // Uninterrupted, the script really saves: an odd number of toggles leaves the sound off.
    writeAll(prefs / "prefs.json", fillerStore());
    auto options = gameOptions(prefs, QM_DATA_DIR, script.lastFrame + 30);
    options.insert(options.end(), input.begin(), input.end());
    Launch whole = runGame(options, dir.path / "log.txt", {-1, 0}, prefs, static_cast<int>(script.lastFrame * FRAME_MS) + 60000);
    ASSERT_EQ(whole.exitCode, 0) << whole.log;
    ASSERT_EQ(checkWhole(prefs), "") << whole.log;
    ASSERT_EQ(nlohmann::json::parse(readAll(prefs / "prefs.json"))["soundsEnabled"], 0)
        << "the script did not reach the sound switch; log:\n" << whole.log;
    ASSERT_GE(whole.writes, TOGGLES) << "the script saved fewer times than it switched the sound";

    // Killed on the moment one of the saves creates its temporary store, after a pause of up to 3 ms
    // (a save of this store takes a few), each run starting on what the last one left.
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> whichSave(1, whole.writes);
    std::uniform_int_distribution<int> pause(0, 3000);
    const int runMs = static_cast<int>(script.lastFrame * FRAME_MS) + 60000;
    int killed = 0;
    int insideWrites = 0;
    for (int i = 0; i < kills; ++i) {
        const KillPlan plan{whichSave(random), pause(random)};
        SCOPED_TRACE("kill " + std::to_string(i) + " on save " + std::to_string(plan.onWrite) + " after " +
                     std::to_string(plan.pauseMicros) + " us");
        Launch run = runGame(options, dir.path / "log.txt", plan, prefs, runMs);
        // A crash is a failure: only our SIGKILL, or a clean end on a slow machine that saved less
        // often than the plan expected, count.
        ASSERT_TRUE(run.killed || (run.exitCode == 0 && run.signal == 0))
            << "exit code " << run.exitCode << ", signal " << run.signal << "\n" << run.log;
        killed += run.killed ? 1 : 0;
        insideWrites += run.killedInsideWrite ? 1 : 0;
        ASSERT_EQ(checkWhole(prefs), "") << run.log;
    }
    std::printf("%d runs, %d killed, %d of the kills inside a write\n", kills, killed, insideWrites);
    ::testing::Test::RecordProperty("kills", killed);
    ::testing::Test::RecordProperty("killsInsideWrites", insideWrites);
    if (!requireShare) {
        return;
    }
    // Kills between writes prove only that a finished store is whole.
    EXPECT_GE(killed * 2, kills) << "only " << killed << " of " << kills << " runs were killed";
    EXPECT_GE(insideWrites * 2, killed) << insideWrites << " of " << killed << " kills landed inside a write";
}

} // namespace

TEST(SaveSafety, TheStoreReadsBackWholeAfterAKillDuringSaves) {
    killWhileSaving(3, 26u, false);
}

// The long form: ctest -L monkey-long (40 runs; QM_KILL_RUNS sets another number).
TEST(SaveSafety, DISABLED_TheStoreReadsBackWholeAfterManyKillsDuringSaves) {
    killWhileSaving(com::velk::testing::positiveFromEnvironment("QM_KILL_RUNS", 40), 2026u, true);
}

namespace {

// The data pack as links to the real files, so that one file can be broken or left out.
void linkPack(const fs::path& from, const fs::path& to) {
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        const fs::path target = to / fs::relative(entry.path(), from);
        if (entry.is_directory()) {
            fs::create_directories(target);
        } else {
            fs::create_symlink(entry.path(), target);
        }
    }
}

int countLinesWith(const std::string& log, const std::string& part) {
    int count = 0;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        count += line.find(part) != std::string::npos ? 1 : 0;
    }
    return count;
}

} // namespace

// A broken store is reported in one line and kept aside for inspection; the game goes on from what
// could be read of it, or from defaults.
TEST(SaveSafety, ABrokenStoreIsMovedAsideInOneLine) {
    if (!hasDisplay()) {
        GTEST_SKIP() << "needs a display (./test provides one)";
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string good = fillerStore();
    struct Case {
        const char* what;
        std::string store;
    };
    const Case cases[] = {
        {"truncated", good.substr(0, good.size() / 2)},
        {"garbage", std::string("\x89PNG\0\xff\xfe garbage", 16)},
        {"not an object", "[1, 2, 3]"},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const fs::path prefs = dir.path / "prefs";
        fs::create_directories(prefs);
        writeAll(prefs / "prefs.json", c.store);
        Launch run = runGame(gameOptions(prefs, QM_DATA_DIR, 90), dir.path / "log.txt");
        EXPECT_EQ(run.exitCode, 0) << run.log;
        EXPECT_EQ(countLinesWith(run.log, "prefs.json"), 1) << run.log;
        // What was there is kept, byte for byte.
        EXPECT_EQ(readAll(prefs / "prefs.json.broken"), c.store);
    }
}

namespace {

// Whether the game on this pack comes up into the title and level 1, or ends; the lines it logged.
struct PackRun {
    bool title = false;
    bool level1 = false;
    bool ended = false;
    std::string log;
};

PackRun playPack(const fs::path& pack) {
    PackRun result;
    com::velk::testing::LogCapture log;
    {
        GameHarness game(WINDOW_WIDTH, WINDOW_HEIGHT, pack.string());
        game.start();
        result.title = game.runUntilScene(ScenesCodes::SCENE_INTRO_MAIN, 1200);
        if (result.title) {
            // Level 1 through the game scene, as the chapter menu opens it.
            game.game().settingsManager->activeLevel = 1;
            game.scenes().setScene(ScenesCodes::SCENE_GAME);
            result.level1 = game.runUntil(
                [&] {
                    auto* level = game.scenes().sceneAs<com::velk::quillmoor::scenes::game::Game>();
                    return level != nullptr && level->isLevelReady();
                },
                600);
        }
        if (!result.level1) {
            game.runUntil([&] { return !game.host.running(); }, 600);
        }
        result.ended = !game.host.running();
    }
    for (const auto& line : log.lines) {
        result.log += line + "\n";
    }
    return result;
}

} // namespace

// A data pack with a missing or broken file: one line names the file, and either the scene that needs
// it comes up without it (the title and level 1 both come up) or, when nothing can be drawn without
// it, the game ends with one line saying so. The real executable on the same pack never crashes, and
// where it meets such a file in its first seconds it ends by itself with a failure status.
TEST(SaveSafety, AMissingOrBrokenPackFileIsReportedAndTheGameCarriesOnOrEnds) {
    if (!hasDisplay()) {
        GTEST_SKIP() << "needs a display (./test provides one)";
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    struct Case {
        const char* what;
        const char* file;
        bool remove;
        std::string contents;
        bool ends; // false: the title and level 1 come up
        bool endsAtStart = false; // the real executable ends failed within its first seconds
    };
    const Case cases[] = {
        {"missing logo atlas", "Images/introLogo/images.json", true, "", true, true},
        {"broken logo atlas", "Images/introLogo/images.json", false, "{\"frames\": {\"bg\": {\"frame\": 7", true, true},
        {"broken logo picture", "Images/introLogo/images.png", false, "\x89PNG not really", true, true},
        {"broken common atlas", "Images/common/images.json", false, "{\"frames\": [", true, true},
        {"broken font picture", "Images/fonts/images.png", false, "\x89PNG not really", true, true},
        {"missing level atlas", "Images/level1_0/images.json", true, "", true},
        {"broken texts", "Texts/en.json", false, "{\"texts\": [1, 2", false},
        {"broken sounds list", "Sounds/common.json", false, "{\"sounds\": 3}", false},
        {"missing level sounds list", "Sounds/level1.json", true, "", false},
        {"broken level sounds list", "Sounds/level1.json", false, "{\"sounds\": {\"a\"", false},
        {"broken logo armature", "Animations/logoCat_ske.json", false, "{\"armature\": [{\"bone\": 5}]}", false},
        {"truncated title armature", "Animations/introVarod_ske.json", false, "{\"frameRate\": 24, \"arm", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const fs::path pack = dir.path / "data";
        linkPack(QM_DATA_DIR, pack);
        ASSERT_TRUE(fs::is_symlink(pack / c.file)) << c.file << " is not in the data pack";
        fs::remove(pack / c.file);
        if (!c.remove) {
            writeAll(pack / c.file, c.contents);
        }

        const PackRun played = playPack(pack);
        EXPECT_GE(countLinesWith(played.log, c.file), 1) << played.log;
        if (c.ends) {
            EXPECT_TRUE(played.ended) << played.log;
            EXPECT_FALSE(played.level1);
            EXPECT_EQ(countLinesWith(played.log, "the game cannot go on"), 1) << played.log;
        } else {
            EXPECT_TRUE(played.title) << played.log;
            EXPECT_TRUE(played.level1) << played.log;
            EXPECT_FALSE(played.ended) << played.log;
            EXPECT_EQ(countLinesWith(played.log, "cannot go on"), 0) << played.log;
        }

        const fs::path prefs = dir.path / "prefs";
        fs::create_directories(prefs);
        // The real executable's first seconds on the same pack (the files of the title and level 1 are
        // not read yet, but start-up's and the logo's are): an end by itself, never a crash.
        Launch run = runGame(gameOptions(prefs, pack, c.endsAtStart ? 600 : 150), dir.path / "log.txt");
        EXPECT_EQ(run.exitCode, c.endsAtStart ? 1 : 0) << run.log;
        EXPECT_EQ(countLinesWith(run.log, "Sanitizer"), 0) << run.log;
        if (c.endsAtStart) {
            EXPECT_EQ(countLinesWith(run.log, "cannot go on"), 1) << run.log;
            EXPECT_GE(countLinesWith(run.log, c.file), 1) << run.log;
        }
    }
}

// Without its data pack the executable says so in one line naming the folder, and fails.
TEST(SaveSafety, WithoutItsDataPackTheGameSaysSoAndFails) {
    if (!hasDisplay()) {
        GTEST_SKIP() << "needs a display (./test provides one)";
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    TempDir dir;
    const fs::path prefs = dir.path / "prefs";
    fs::create_directories(prefs);
    const fs::path pack = dir.path / "data";
    Launch run = runGame(gameOptions(prefs, pack, 150), dir.path / "log.txt");
    EXPECT_NE(run.exitCode, 0) << run.log;
    EXPECT_EQ(run.signal, 0) << run.log;
    EXPECT_EQ(countLinesWith(run.log, "The data pack is missing: there is no folder " + pack.string()), 1) << run.log;
}

namespace {

using com::velk::quillmoor::managers::SettingsManager;
using com::velk::quillmoor::scenes::game::Game;
using com::velk::quillmoor::scenes::menuChapters::MenuChapters;
using com::velk::quillmoor::scenes::menuChapters::RestartMenu;

constexpr float CENTRE_X = WINDOW_WIDTH / 2.0f;
constexpr float CENTRE_Y = WINDOW_HEIGHT / 2.0f;
// The inventory row: a drag there moves the panorama and starts no element's own drag.
constexpr float SWEEP_Y = 60.0f;
constexpr int SWEEP_STEPS = 10;
constexpr int LEVEL_CYCLES = 3;
// Frames by which the real loop may lag the headless one at each stage: its files load on workers, in
// wall time, so a busy machine takes more frames for them.
constexpr int STAGE_MARGIN = 120;
// After the last back key: the settings' quiet spell before their save, and some.
constexpr int SAVE_WAIT = 120;

std::string levelKey(int level, int slot) {
    return "level_" + std::to_string(level) + "_state" + std::to_string(slot);
}

// A started level, open because the one before it was finished, the chapter menu on it.
std::vector<std::pair<std::string, int>> levelKeys(int level) {
    std::vector<std::pair<std::string, int>> keys{{"activeLevel", level},
                                                  {levelKey(level, SettingsManager::STATE_LEVEL_STARTED), 2}};
    if (level > 1) {
        keys.emplace_back("level_" + std::to_string(level - 1) + "_bestTime", 600);
    }
    return keys;
}

// The level's keys and the filler that makes each save take a while.
nlohmann::ordered_json levelStore(int level) {
    nlohmann::ordered_json store = fillerJson();
    for (const auto& [key, value] : levelKeys(level)) {
        store[key] = value;
    }
    return store;
}

// Playing a level from the title: a tap on the title, on the chapter card, on the dialog's continue
// button; then, cycle after cycle, a sweep of the panorama and the back key, which leaves the level and
// saves its time and offset. The frames each stage takes and the button's place are found headless on
// the same canvas and store.
struct LevelProbe {
    std::string why; // empty when every stage came up
    float continueX = 0;
    float continueY = 0;
    int titleReady = 0;     // frames from the launch
    int chaptersReady = 0;  // frames after the title's tap
    int dialogReady = 0;    // after the card's tap
    int levelReady = 0;     // after the continue button's tap
    int backInChapters = 0; // after the back key
};

LevelProbe probeLevel(int level) {
    LevelProbe probe;
    GameHarness h(WINDOW_WIDTH, WINDOW_HEIGHT);
    for (const auto& [key, value] : levelKeys(level)) {
        h.host.prefs.setInt(key, value);
    }
    h.start();
    auto up = [&](int code) {
        auto* scene = h.scenes().sceneAs<SScene>();
        return h.sceneCode() == code && scene != nullptr && scene->isInitialized() && !scene->isAnimated();
    };
    auto until = [&](const std::function<bool()>& ready, int& frames, const char* stage) {
        for (frames = 1; frames <= 1500; ++frames) {
            h.frames(1);
            if (ready()) {
                return true;
            }
        }
        probe.why = std::string("headless, ") + stage + " never came";
        return false;
    };
    auto dialog = [&] {
        auto* menu = h.scenes().sceneAs<MenuChapters>();
        return menu != nullptr && menu->getRestartMenu() != nullptr && menu->getRestartMenu()->isActive();
    };
    auto levelUp = [&] {
        auto* game = h.scenes().sceneAs<Game>();
        return game != nullptr && game->isLevelReady() && !game->isAnimated();
    };
    if (!until([&] { return up(ScenesCodes::SCENE_INTRO_MAIN); }, probe.titleReady, "the title")) {
        return probe;
    }
    h.tap(CENTRE_X, CENTRE_Y);
    if (!until([&] { return up(ScenesCodes::SCENE_MENU_CHAPTERS); }, probe.chaptersReady, "the chapter menu")) {
        return probe;
    }
    h.tap(CENTRE_X, CENTRE_Y);
    if (!until(dialog, probe.dialogReady, "the continue dialog")) {
        return probe;
    }
    // The continue button's middle: the middle of the canvas points it takes.
    const RestartMenu& menu = *h.scenes().sceneAs<MenuChapters>()->getRestartMenu();
    float sumX = 0;
    float sumY = 0;
    int hits = 0;
    for (int y = 0; y < WINDOW_HEIGHT; y += 4) {
        for (int x = 0; x < WINDOW_WIDTH; x += 4) {
            if (menu.checkButtonCollision(RestartMenu::BUTTON_CONTINUE, static_cast<float>(x), static_cast<float>(y))) {
                sumX += static_cast<float>(x);
                sumY += static_cast<float>(y);
                ++hits;
            }
        }
    }
    if (hits == 0) {
        probe.why = "headless, the continue button takes no point";
        return probe;
    }
    probe.continueX = sumX / static_cast<float>(hits);
    probe.continueY = sumY / static_cast<float>(hits);
    h.tap(probe.continueX, probe.continueY);
    if (!until(levelUp, probe.levelReady, "the level")) {
        return probe;
    }
    h.back();
    until([&] { return up(ScenesCodes::SCENE_MENU_CHAPTERS); }, probe.backInChapters, "the chapter menu after the level");
    return probe;
}

struct LevelScript {
    std::string text;
    int lastFrame = 0;
};

LevelScript makeLevelScript(const LevelProbe& probe) {
    std::ostringstream out;
    int f = 0;
    auto tap = [&](float x, float y) {
        out << f << " down " << x << " " << y << "\n" << f + 1 << " up " << x << " " << y << "\n";
        f += 2;
    };
    auto enter = [&] {
        tap(CENTRE_X, CENTRE_Y);
        f += probe.dialogReady + STAGE_MARGIN;
        tap(probe.continueX, probe.continueY);
        f += probe.levelReady + STAGE_MARGIN;
    };
    f = probe.titleReady + STAGE_MARGIN;
    tap(CENTRE_X, CENTRE_Y);
    f += probe.chaptersReady + STAGE_MARGIN;
    enter();
    for (int cycle = 0; cycle < LEVEL_CYCLES; ++cycle) {
        // Across the panorama and back a little: a new offset to store.
        out << f << " down 600 " << SWEEP_Y << "\n";
        for (int i = 1; i <= SWEEP_STEPS; ++i) {
            out << f + i << " move " << 600 - 40 * i << " " << SWEEP_Y << "\n";
        }
        out << f + SWEEP_STEPS + 1 << " up 200 " << SWEEP_Y << "\n";
        f += SWEEP_STEPS + 30;
        out << f << " back\n";
        f += 1 + probe.backInChapters + STAGE_MARGIN;
        if (cycle + 1 < LEVEL_CYCLES) {
            enter();
        }
    }
    LevelScript script;
    script.text = out.str();
    script.lastFrame = f + SAVE_WAIT;
    return script;
}

// The level's stored play time, or -1 when the store is not readable.
int storedPlayTime(const fs::path& prefsDir, int level) {
    const auto store = nlohmann::ordered_json::parse(readAll(prefsDir / "prefs.json"), nullptr, false);
    const auto it = store.is_object() ? store.find(levelKey(level, SettingsManager::STATE_GAME_TIME)) : store.end();
    if (it == store.end()) {
        return store.is_object() ? 0 : -1;
    }
    return it->is_number_integer() ? it->get<int>() : -1;
}

// Plays the level on the real executable, killed on random saves; after each kill the store reads back
// whole and holds at least the play time that the earlier runs' finished saves left.
void killWhilePlaying(int level, int kills, unsigned seed) {
    if (!hasDisplay()) {
        GTEST_SKIP() << "needs a display (./test provides one)";
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const LevelProbe probe = probeLevel(level);
    ASSERT_EQ(probe.why, "");
    const LevelScript script = makeLevelScript(probe);
    TempDir dir;
    ASSERT_FALSE(dir.path.empty());
    const fs::path prefs = dir.path / "prefs";
    fs::create_directories(prefs);
    writeAll(dir.path / "input.txt", script.text);
    auto options = gameOptions(prefs, QM_DATA_DIR, script.lastFrame + 30);
    options.insert(options.end(), {"--input", (dir.path / "input.txt").string()});
    const int runMs = static_cast<int>(script.lastFrame * FRAME_MS) + 60000;

    // Uninterrupted, the script enters the level every cycle, and each visit's time is saved.
    writeAll(prefs / "prefs.json", levelStore(level).dump());
    Launch whole = runGame(options, dir.path / "log.txt", {-1, 0}, prefs, runMs);
    ASSERT_EQ(whole.exitCode, 0) << whole.log;
    ASSERT_EQ(checkWhole(prefs), "") << whole.log;
    const int played = storedPlayTime(prefs, level);
    // The level was played and its time saved. On a busy machine a visit may start late and be cut
    // short by the back key, so only that some play reached the store is certain.
    ASSERT_GT(played, 0) << "the script never played the level; log:\n" << whole.log;
    ASSERT_GE(whole.writes, 1) << "the visits were never saved; log:\n" << whole.log;

    std::mt19937 random(seed);
    // A busy machine may save fewer times in a later run: a single kill lands on the first save, which
    // every run reaches; many kills spread over all of them.
    std::uniform_int_distribution<int> whichSave(1, kills == 1 ? 1 : whole.writes);
    std::uniform_int_distribution<int> pause(0, 3000);
    int killed = 0;
    for (int i = 0; i < kills; ++i) {
        const KillPlan plan{whichSave(random), pause(random)};
        SCOPED_TRACE("level " + std::to_string(level) + ", kill " + std::to_string(i) + " on save " +
                     std::to_string(plan.onWrite) + " after " + std::to_string(plan.pauseMicros) + " us");
        const int before = storedPlayTime(prefs, level);
        Launch run = runGame(options, dir.path / "log.txt", plan, prefs, runMs);
        ASSERT_TRUE(run.killed || (run.exitCode == 0 && run.signal == 0))
            << "exit code " << run.exitCode << ", signal " << run.signal << "\n" << run.log;
        killed += run.killed ? 1 : 0;
        ASSERT_EQ(checkWhole(prefs), "") << run.log;
        EXPECT_GE(storedPlayTime(prefs, level), before) << "a finished save's progress was lost\n" << run.log;
    }
    std::printf("level %d: %d runs, %d killed\n", level, kills, killed);
    ::testing::Test::RecordProperty("kills", killed);
    EXPECT_GE(killed * 2, kills) << "only " << killed << " of " << kills << " runs were killed";
}

class SaveSafetyInLevel : public ::testing::TestWithParam<int> {};

} // namespace

TEST_P(SaveSafetyInLevel, TheStoreAndTheLevelsProgressSurviveAKillWhilePlaying) {
    killWhilePlaying(GetParam(), 1, 100u + static_cast<unsigned>(GetParam()));
}

// The long form: ctest -L monkey-long (30 runs in each level; QM_LEVEL_KILL_RUNS sets another number).
TEST_P(SaveSafetyInLevel, DISABLED_TheStoreAndTheLevelsProgressSurviveManyKillsWhilePlaying) {
    killWhilePlaying(GetParam(), com::velk::testing::positiveFromEnvironment("QM_LEVEL_KILL_RUNS", 30),
                     2000u + static_cast<unsigned>(GetParam()));
}

// Level 7's chapter card only announces it: a player cannot open it from the menu.
INSTANTIATE_TEST_SUITE_P(EveryOpenLevel, SaveSafetyInLevel, ::testing::Range(1, 7));
