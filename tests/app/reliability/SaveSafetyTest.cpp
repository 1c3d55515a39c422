// The real executable killed while it saves, and started on a broken store or a broken data pack.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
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
#include "app/misc/MainControls.h"
#include "support/harness/GameHarness.h"

extern char** environ;

namespace fs = std::filesystem;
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
    bool killed = false;
    int exitCode = -1;
    std::string log;
};

// Runs the game; kills it with SIGKILL after killAfterMs when that is not negative.
Launch runGame(const std::vector<std::string>& options, const fs::path& logFile, int killAfterMs) {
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
    // In the sanitizer build the window system's and GL driver's libraries leak at exit; the game's
    // own code is checked for leaks headless, by the monkey test.
    const char* given = std::getenv("ASAN_OPTIONS");
    const std::optional<std::string> asan = given != nullptr ? std::optional<std::string>(given) : std::nullopt;
    setenv("ASAN_OPTIONS", (asan.value_or("") + ":detect_leaks=0").c_str(), 1);
    pid_t pid = 0;
    Launch result;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    if (asan) {
        setenv("ASAN_OPTIONS", asan->c_str(), 1);
    } else {
        unsetenv("ASAN_OPTIONS");
    }
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        result.log = "cannot start " + args[0];
        return result;
    }
    if (killAfterMs >= 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs));
        result.killed = kill(pid, SIGKILL) == 0;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status)) {
        result.exitCode = WEXITSTATUS(status);
        result.killed = false;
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

std::string fillerStore() {
    nlohmann::ordered_json store = nlohmann::ordered_json::object();
    store["soundsEnabled"] = 1;
    for (int i = 0; i < FILLER_KEYS; ++i) {
        store["filler" + std::to_string(i)] = fillerValue(i);
    }
    return store.dump();
}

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

void killWhileSaving(int kills, unsigned seed) {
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
    Launch whole = runGame(options, dir.path / "log.txt", -1);
    ASSERT_EQ(whole.exitCode, 0) << whole.log;
    ASSERT_EQ(checkWhole(prefs), "") << whole.log;
    ASSERT_EQ(nlohmann::json::parse(readAll(prefs / "prefs.json"))["soundsEnabled"], 0)
        << "the script did not reach the sound switch; log:\n" << whole.log;

    // Killed at random moments among the saves, each run starting on what the last one left.
    std::mt19937 random(seed);
    const int fromMs = static_cast<int>(script.firstSaveFrame * FRAME_MS);
    const int toMs = static_cast<int>(script.lastFrame * FRAME_MS);
    std::uniform_int_distribution<int> moment(fromMs, toMs);
    for (int i = 0; i < kills; ++i) {
        const int at = moment(random);
        SCOPED_TRACE("kill " + std::to_string(i) + " after " + std::to_string(at) + " ms");
        Launch run = runGame(options, dir.path / "log.txt", at);
        ASSERT_TRUE(run.killed || run.exitCode == 0) << run.log;
        ASSERT_EQ(checkWhole(prefs), "") << run.log;
    }
}

} // namespace

TEST(SaveSafety, TheStoreReadsBackWholeAfterAKillDuringSaves) {
    killWhileSaving(3, 26u);
}

// The long form: ctest -L monkey-long.
TEST(SaveSafety, DISABLED_TheStoreReadsBackWholeAfterManyKillsDuringSaves) {
    killWhileSaving(40, 2026u);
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

// A broken store is reported in one line, kept aside for inspection and replaced by defaults.
TEST(SaveSafety, ABrokenStoreIsMovedAsideAndTheGameStartsFromDefaults) {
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
        Launch run = runGame(gameOptions(prefs, QM_DATA_DIR, 90), dir.path / "log.txt", -1);
        EXPECT_EQ(run.exitCode, 0) << run.log;
        EXPECT_EQ(countLinesWith(run.log, "prefs.json"), 1) << run.log;
        // What was there is kept, byte for byte.
        EXPECT_EQ(readAll(prefs / "prefs.json.broken"), c.store);
    }
}

// A data pack with a missing or broken file: one line names the file, and the game keeps running.
TEST(SaveSafety, AMissingOrBrokenPackFileIsReportedAndTheGameCarriesOn) {
    if (!hasDisplay()) {
        GTEST_SKIP() << "needs a display (./test provides one)";
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    struct Case {
        const char* what;
        const char* file;
        bool remove;
        std::string contents;
    };
    const Case cases[] = {
        {"missing atlas", "Images/introLogo/images.json", true, ""},
        {"broken atlas", "Images/introLogo/images.json", false, "{\"frames\": {\"bg\": {\"frame\": 7"},
        {"broken texts", "Texts/en.json", false, "{\"texts\": [1, 2"},
        {"broken picture", "Images/introLogo/images.png", false, "\x89PNG not really"},
        {"broken sounds list", "Sounds/common.json", false, "{\"sounds\": 3}"},
        {"broken armature", "Animations/logoCat_ske.json", false, "{\"armature\": [{\"bone\": 5}]}"},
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
        const fs::path prefs = dir.path / "prefs";
        fs::create_directories(prefs);
        Launch run = runGame(gameOptions(prefs, pack, 150), dir.path / "log.txt", -1);
        EXPECT_EQ(run.exitCode, 0) << run.log;
        EXPECT_GE(countLinesWith(run.log, c.file), 1) << run.log;
        EXPECT_EQ(countLinesWith(run.log, "Sanitizer"), 0) << run.log;
    }
}
