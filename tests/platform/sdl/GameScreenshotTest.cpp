#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "GlTestWindow.h"
#include "app/AppComponents.h"
#include "app/managers/SettingsManager.h"
#include "app/scenes/SScene.h"
#include "app/scenes/ScenesCodes.h"
#include "app/scenes/ScenesManager.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/MiniGameManager.h"
#include "app/scenes/game/common/SElement.h"
#include "app/scenes/game/level1/Level1.h"
#include "app/scenes/game/level1/Level1Constants.h"
#include "app/scenes/game/level1/Level1MiniGames.h"
#include "app/scenes/game/level2/Level2.h"
#include "app/scenes/game/level2/Level2Constants.h"
#include "app/scenes/game/level2/Level2MiniGames.h"
#include "app/scenes/game/level3/Level3.h"
#include "app/scenes/game/level3/Level3Constants.h"
#include "app/scenes/game/level3/Level3MiniGames.h"
#include "app/scenes/game/level3/minigames/ModelBook.h"
#include "app/scenes/game/level4/Level4.h"
#include "app/scenes/game/level4/Level4Constants.h"
#include "app/scenes/game/level4/Level4Elements.h"
#include "app/scenes/game/level4/Level4MiniGames.h"
#include "app/scenes/game/level4/elements/ElementRex.h"
#include "app/scenes/game/level5/Level5.h"
#include "app/scenes/game/level5/Level5Constants.h"
#include "app/scenes/game/level5/Level5MiniGames.h"
#include "app/scenes/game/level6/Level6.h"
#include "app/scenes/game/level6/Level6Constants.h"
#include "app/scenes/game/level6/Level6Elements.h"
#include "app/scenes/game/level6/Level6MiniGames.h"
#include "app/scenes/game/level6/minigames/ModelBottle.h"
#include "app/scenes/game/level6/minigames/ModelSkullsPuzzle.h"
#include "app/scenes/game/level7/Level7.h"
#include "app/scenes/game/level7/Level7Constants.h"
#include "app/scenes/game/level7/Level7Elements.h"
#include "app/scenes/game/level7/Level7MiniGames.h"
#include "app/scenes/game/level7/elements/ElementHand.h"
#include "app/scenes/game/level7/minigames/ModelRip.h"
#include "platform/PngImage.h"
#include "platform/sdl/GlesRenderDevice.h"
#include "platform/sdl/SdlHost.h"

using com::velk::platform::PngImage;
using com::velk::platform::sdl::EngineOptions;
using com::velk::platform::sdl::GlesRenderDevice;
using com::velk::platform::sdl::SdlHost;
using com::velk::quillmoor::AppComponents;
using com::velk::quillmoor::scenes::SScene;
using com::velk::quillmoor::scenes::ScenesCodes;
using com::velk::quillmoor::scenes::game::Game;
namespace l1 = com::velk::quillmoor::scenes::game::level1;

namespace {

// The real game in a real window, led from scene to scene; once a scene has settled, its frame is saved
// under build/screenshots/ for a person to look at.
class Tour : public com::velk::platform::HostListener {
public:
    struct Stop {
        std::string name;
        std::function<void(AppComponents&)> go; // what leads there (may be empty)
        std::function<bool(AppComponents&)> ready;
        int settleFrames; // frames to wait once ready, so that fades and falls are over
    };

    Tour(SdlHost& host, std::string folder, std::vector<Stop> stops)
        : host(host), game(host), folder(std::move(folder)), stops(std::move(stops)) {}

    void onLaunch() override { game.onLaunch(); }
    void onTeardown() override { game.onTeardown(); }
    void onPause() override { game.onPause(); }

    void onFrame() override {
        game.onFrame();
        if (index >= stops.size()) {
            host.services().quit();
            return;
        }
        Stop& stop = stops[index];
        if (!started) {
            started = true;
            waited = 0;
            settled = 0;
            if (stop.go) {
                stop.go(game);
            }
            return;
        }
        if (++waited > MAX_WAIT) {
            problems.push_back(stop.name + ": never ready");
            next();
            return;
        }
        if (stop.ready(game) && ++settled >= stop.settleFrames) {
            shotDue = true;
        }
    }

    void onPostRender() override {
        game.onPostRender();
        if (!shotDue) {
            return;
        }
        shotDue = false;
        auto* device = dynamic_cast<GlesRenderDevice*>(&host.renderDevice());
        const int w = host.services().screenWidth(), h = host.services().screenHeight();
        const std::string file = folder + "/" + stops[index].name + ".png";
        if (device == nullptr || !PngImage::write(file.c_str(), w, h, device->readFramebuffer(w, h).data())) {
            problems.push_back(stops[index].name + ": no screenshot");
        } else {
            saved.push_back(file);
        }
        next();
    }

    std::vector<std::string> problems;
    std::vector<std::string> saved;

private:
    static constexpr int MAX_WAIT = 900;

    void next() {
        ++index;
        started = false;
    }

    SdlHost& host;
    AppComponents game;
    std::string folder;
    std::vector<Stop> stops;
    std::size_t index = 0;
    bool started = false;
    bool shotDue = false;
    int waited = 0;
    int settled = 0;
};

com::velk::quillmoor::scenes::ScenesManager* scenesOf(AppComponents& g) {
    return g.gameManager.scenesManager.get();
}

// The scene `code` is on and takes touches.
bool settledOn(AppComponents& g, int code) {
    auto* scenes = scenesOf(g);
    if (scenes == nullptr || scenes->getSceneCode() != code) {
        return false;
    }
    auto* scene = scenes->sceneAs<SScene>();
    return scene != nullptr && scene->isInitialized() && !scene->isAnimated();
}

Game* level1Game(AppComponents& g) {
    if (!settledOn(g, ScenesCodes::SCENE_GAME)) {
        return nullptr;
    }
    Game* game = scenesOf(g)->sceneAs<Game>();
    return game != nullptr && game->isLevelReady() ? game : nullptr;
}

// The settled game scene's level as the level class L, or null.
template <typename L>
L* levelAs(AppComponents& g) {
    Game* game = level1Game(g);
    return game != nullptr ? dynamic_cast<L*>(game->getLevel()) : nullptr;
}

// Steps that the level tours share. Leaving for the chapter menu stores where the level stood; the
// next opening then finds its own place.
void toMenu(AppComponents& g) {
    scenesOf(g)->setScene(ScenesCodes::SCENE_MENU_CHAPTERS);
}

bool onMenu(AppComponents& g) {
    return settledOn(g, ScenesCodes::SCENE_MENU_CHAPTERS);
}

void closePuzzle(AppComponents& g) {
    level1Game(g)->closeMiniGame();
}

template <typename L>
bool puzzleOpenIn(AppComponents& g) {
    return levelAs<L>(g) != nullptr && level1Game(g)->getMiniGameManager()->isActive();
}

template <typename L>
bool puzzleClosedIn(AppComponents& g) {
    return levelAs<L>(g) != nullptr && !level1Game(g)->getMiniGameManager()->isActive();
}

void goTo(AppComponents& g, int code) {
    if (g.gameManager.settingsManager) {
        g.gameManager.settingsManager->activeLevel = 1;
    }
    scenesOf(g)->setScene(code);
}

std::optional<PngImage> readPng(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return PngImage::decode(bytes.data(), bytes.size());
}

// Runs the tour in a window width x 640 on a store of its own (removed first), leaving each stop's
// picture in dir; returns the stops' names and adds a failure for each problem.
std::vector<std::string> runTour(const std::string& dir, const std::string& prefsName, int width,
                                 std::vector<Tour::Stop> stops) {
    std::filesystem::create_directories(dir);
    std::filesystem::remove_all(dir + "/" + prefsName);
    std::vector<std::string> stopNames;
    for (const Tour::Stop& stop : stops) {
        stopNames.push_back(stop.name);
        std::filesystem::remove(dir + "/" + stop.name + ".png");
    }
    EngineOptions options;
    options.windowWidth = width;
    options.windowHeight = 640;
    options.dataDir = QM_DATA_DIR;
    options.prefsDir = dir + "/" + prefsName;
    options.frames = 6000; // a stop that never comes is reported, not waited for
    SdlHost host(options);
    if (!host.open()) {
        ADD_FAILURE() << "no window";
        return {};
    }
    Tour tour(host, dir, std::move(stops));
    EXPECT_EQ(host.run(tour), 0);
    for (const std::string& p : tour.problems) {
        ADD_FAILURE() << p;
    }
    return stopNames;
}

// How many distinct colours (4 bits a channel) a sample of every seventh pixel holds.
std::size_t colourCount(const PngImage& image) {
    std::set<int> colours;
    for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4 * 7) {
        colours.insert((image.rgba[i] >> 4) << 8 | (image.rgba[i + 1] >> 4) << 4 | (image.rgba[i + 2] >> 4));
    }
    return colours.size();
}

// Each stop's picture was saved and is a picture (many colours), not an empty or black frame.
void expectPictures(const std::string& dir, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const std::optional<PngImage> image = readPng(dir + "/" + name + ".png");
        ASSERT_TRUE(image);
        EXPECT_GT(colourCount(*image), 60u) << "a flat or empty frame";
    }
}

} // namespace

// Leaves build/screenshots/game_*.png: the title, the chapter menu, a story frame, level 1 at rest, with
// five things in the inventory and with a puzzle open. Each must be a picture (many colours), not an empty
// or black frame, and each differs from the one before.
TEST(GameScreenshot, TitleChaptersStoryAndLevel1) {
    QM_REQUIRE_DISPLAY();
    const std::string dir = std::string(QM_DATA_DIR) + "/../screenshots";
    std::vector<Tour::Stop> stops = {
        {"game_1_title", nullptr, [](AppComponents& g) { return settledOn(g, ScenesCodes::SCENE_INTRO_MAIN); }, 45},
        {"game_2_chapters", [](AppComponents& g) { goTo(g, ScenesCodes::SCENE_MENU_CHAPTERS); },
         [](AppComponents& g) { return settledOn(g, ScenesCodes::SCENE_MENU_CHAPTERS); }, 30},
        {"game_3_story", [](AppComponents& g) { goTo(g, ScenesCodes::SCENE_INTRO_WELCOME); },
         [](AppComponents& g) { return settledOn(g, ScenesCodes::SCENE_INTRO_WELCOME); }, 30},
        {"game_4_level1", [](AppComponents& g) { goTo(g, ScenesCodes::SCENE_GAME); },
         [](AppComponents& g) { return level1Game(g) != nullptr; }, 60},
        {"game_5_level1_inventory",
         [](AppComponents& g) {
             Game* game = level1Game(g);
             for (int id : {l1::Level1Constants::INVENTORY_KEY_FISH, l1::Level1Constants::INVENTORY_CHEESE,
                            l1::Level1Constants::INVENTORY_HAMMER, l1::Level1Constants::INVENTORY_SCISSORS,
                            l1::Level1Constants::INVENTORY_SPRAY}) {
                 game->inventory->addItem(id);
             }
         },
         [](AppComponents& g) { return level1Game(g) != nullptr; }, 30},
        {"game_6_level1_puzzle",
         [](AppComponents& g) {
             auto* level = dynamic_cast<l1::Level1*>(level1Game(g)->getLevel());
             level->miniGames->openGame(l1::Level1Constants::MINI_GAME_FISHING);
         },
         [](AppComponents& g) {
             Game* game = level1Game(g);
             return game != nullptr && game->getMiniGameManager()->isActive();
         },
         40},
    };
    const std::vector<std::string> names = runTour(dir, "game_prefs", 1137, std::move(stops));
    std::vector<std::uint8_t> previous;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const std::optional<PngImage> image = readPng(dir + "/" + name + ".png");
        ASSERT_TRUE(image);
        EXPECT_GT(colourCount(*image), 60u) << "a flat or empty frame";
        EXPECT_NE(image->rgba, previous) << "the same frame as the stop before";
        previous = image->rgba;
    }
}

namespace {

// A level opened at a level x in the middle of the screen.
void openLevelAt(AppComponents& g, int level, int levelX, int canvasWidth) {
    auto& s = *g.gameManager.settingsManager;
    s.activeLevel = level;
    s.setState(level, com::velk::quillmoor::managers::SettingsManager::STATE_LEVEL_X, levelX - canvasWidth / 2);
    scenesOf(g)->setScene(ScenesCodes::SCENE_GAME);
}

// The graveyard opened at a level x in the middle of the screen (the chapter menu does not open it).
void openGraveyardAt(AppComponents& g, int levelX, int canvasWidth) {
    openLevelAt(g, 7, levelX, canvasWidth);
}

Game* graveyardGame(AppComponents& g) {
    Game* game = level1Game(g);
    return game != nullptr && dynamic_cast<com::velk::quillmoor::scenes::game::level7::Level7*>(game->getLevel())
               ? game
               : nullptr;
}

} // namespace

// Leaves build/screenshots/level7_*.png: the trap in the graveyard, the dining room with its table,
// lantern ghosts and chandelier, the trap switch, tic-tac-toe and knight puzzles open, the pipes, the
// little ghosts and the hand risen from a grave.
TEST(GameScreenshot, GraveyardTrapAndDiningRoom) {
    QM_REQUIRE_DISPLAY();
    namespace l7 = com::velk::quillmoor::scenes::game::level7;
    const std::string dir = std::string(QM_DATA_DIR) + "/../screenshots";
    constexpr int WIDTH = 1137;
    auto puzzle = [](int id) {
        return [id](AppComponents& g) {
            dynamic_cast<l7::Level7*>(graveyardGame(g)->getLevel())->miniGames->openGame(id);
        };
    };
    auto puzzleOpen = [](AppComponents& g) {
        Game* game = graveyardGame(g);
        return game != nullptr && game->getMiniGameManager()->isActive();
    };
    std::vector<Tour::Stop> stops = {
        // The settings exist once the title is up.
        {"level7_0_title", nullptr, [](AppComponents& g) { return settledOn(g, ScenesCodes::SCENE_INTRO_MAIN); }, 5},
        {"level7_1_trap", [](AppComponents& g) { openGraveyardAt(g, 828, WIDTH); },
         [](AppComponents& g) { return graveyardGame(g) != nullptr; }, 60},
        {"level7_2_switch", puzzle(l7::Level7Constants::MINI_GAME_TRAP_SWITCH), puzzleOpen, 20},
        {"level7_2_menu", toMenu, onMenu, 5},
        {"level7_3_dining_room", [](AppComponents& g) { openGraveyardAt(g, 5173, WIDTH); },
         [](AppComponents& g) { return graveyardGame(g) != nullptr; }, 60},
        {"level7_4_tic_tac_toe", puzzle(l7::Level7Constants::MINI_GAME_TTT), puzzleOpen, 20},
        {"level7_4_menu", toMenu, onMenu, 5},
        {"level7_5_entrance", [](AppComponents& g) { openGraveyardAt(g, 2360, WIDTH); },
         [](AppComponents& g) { return graveyardGame(g) != nullptr; }, 60},
        {"level7_6_knight", puzzle(l7::Level7Constants::MINI_GAME_HORSE), puzzleOpen, 20},
        {"level7_6_menu", toMenu, onMenu, 5},
        {"level7_7_chandelier", [](AppComponents& g) { openGraveyardAt(g, 4700, WIDTH); },
         [](AppComponents& g) { return graveyardGame(g) != nullptr; }, 60},
        {"level7_7_menu", toMenu, onMenu, 5},
        {"level7_8_pipe_and_crane", [](AppComponents& g) { openGraveyardAt(g, 3800, WIDTH); },
         [](AppComponents& g) { return graveyardGame(g) != nullptr; }, 60},
        {"level7_8_menu", toMenu, onMenu, 5},
        {"level7_9_pipe_and_ghost", [](AppComponents& g) { openGraveyardAt(g, 6250, WIDTH); },
         [](AppComponents& g) { return graveyardGame(g) != nullptr; }, 60},
        {"level7_9_menu", toMenu, onMenu, 5},
        // The hand risen from the second grave (kept there), taken by the mouse and pulled up until its
        // arm shows. The window's pixels are canvas units here.
        {"level7_10_hand", [](AppComponents& g) { openGraveyardAt(g, 400, WIDTH); },
         [finger = std::make_shared<std::optional<com::velk::core::misc::Vector2>>()](AppComponents& g) {
             Game* game = graveyardGame(g);
             auto* level = game != nullptr ? dynamic_cast<l7::Level7*>(game->getLevel()) : nullptr;
             if (level == nullptr || level->modelRip == nullptr) {
                 return false;
             }
             level->modelRip->currentRipId = 1;
             auto* hand = dynamic_cast<l7::elements::ElementHand*>(
                 level->elementsList->findElement(l7::Level7Elements::KIND_HAND));
             if (hand == nullptr || (!finger->has_value() && hand->getHandY() > -60)) {
                 return false;
             }
             SDL_Event e{};
             if (!finger->has_value()) {
                 const com::velk::core::misc::Vector2 at = hand->getPosition("HIT_HAND");
                 *finger = com::velk::core::misc::Vector2{static_cast<float>(game->getDrawX(static_cast<int>(at.x))), at.y};
                 e.type = SDL_MOUSEBUTTONDOWN;
                 e.button.button = SDL_BUTTON_LEFT;
                 e.button.x = static_cast<int>((*finger)->x);
                 e.button.y = static_cast<int>((*finger)->y);
                 SDL_PushEvent(&e);
                 return false;
             }
             if (hand->getHandY() > -300) {
                 (*finger)->y -= 12.0f;
                 e.type = SDL_MOUSEMOTION;
                 e.motion.x = static_cast<int>((*finger)->x);
                 e.motion.y = static_cast<int>((*finger)->y);
                 SDL_PushEvent(&e);
                 return false;
             }
             return hand->isDragged();
         },
         1},
    };
    const std::vector<std::string> names = runTour(dir, "level7_prefs", WIDTH, std::move(stops));
    expectPictures(dir, names);
}

namespace {

namespace l6 = com::velk::quillmoor::scenes::game::level6;

// The beach opened at a level x in the middle of the screen.
void openBeachAt(AppComponents& g, int levelX, int canvasWidth) {
    openLevelAt(g, 6, levelX, canvasWidth);
}

l6::Level6* beach(AppComponents& g) {
    return levelAs<l6::Level6>(g);
}

} // namespace

// Leaves build/screenshots/level6_*.png: the bottle and the boat with the monkey, the bottle, colour
// balls and code paper close-ups, the beacon, the octopus, the ship's window with its light, the
// sea mine beside the whale, the dug-up chest beside palm 1, and the disc lock, keypad and skulls
// close-ups (the skulls also solved).
TEST(GameScreenshot, BeachNearTheSea) {
    QM_REQUIRE_DISPLAY();
    const std::string dir = std::string(QM_DATA_DIR) + "/../screenshots";
    constexpr int WIDTH = 1137;
    auto puzzle = [](int id) {
        return [id](AppComponents& g) { beach(g)->miniGames->openGame(id); };
    };
    auto puzzleOpen = &puzzleOpenIn<l6::Level6>;
    auto puzzleClosed = &puzzleClosedIn<l6::Level6>;
    auto onBeach = [](AppComponents& g) { return beach(g) != nullptr; };
    std::vector<Tour::Stop> stops = {
        {"level6_0_title", nullptr, [](AppComponents& g) { return settledOn(g, ScenesCodes::SCENE_INTRO_MAIN); }, 5},
        {"level6_1_bottle_and_boat", [](AppComponents& g) { openBeachAt(g, 2930, WIDTH); }, onBeach, 60},
        {"level6_2_bottle", puzzle(l6::Level6Constants::MINI_GAME_BOTTLE), puzzleOpen, 20},
        {"level6_2_closed", closePuzzle, puzzleClosed, 5},
        {"level6_3_colour_balls", puzzle(l6::Level6Constants::MINI_GAME_COLOR_BALLS), puzzleOpen, 20},
        {"level6_3_closed", closePuzzle, puzzleClosed, 5},
        // The bottle emptied by the help's skip: the paper floats beside it and shows its code.
        {"level6_4_paper_out", [](AppComponents& g) { beach(g)->modelBottle->setGameComplete(); }, onBeach, 60},
        {"level6_5_code", puzzle(l6::Level6Constants::MINI_GAME_BOTTLE_PAPER), puzzleOpen, 20},
        {"level6_5_menu", toMenu, onMenu, 5},
        {"level6_5_beacon", [](AppComponents& g) { openBeachAt(g, 3836, WIDTH); }, onBeach, 60},
        {"level6_5_beacon_menu", toMenu, onMenu, 5},
        {"level6_6_octopus", [](AppComponents& g) { openBeachAt(g, 4454, WIDTH); }, onBeach, 200},
        {"level6_6_menu", toMenu, onMenu, 5},
        {"level6_6_skeleton", [](AppComponents& g) { openBeachAt(g, 5184, WIDTH); }, onBeach, 60},
        {"level6_6_skeleton_menu", toMenu, onMenu, 5},
        {"level6_7_ship", [](AppComponents& g) { openBeachAt(g, 6800, WIDTH); }, onBeach, 60},
        // The three caps tapped open, each showing its digit above the sea.
        {"level6_7_caps_open",
         [](AppComponents& g) {
             Game* game = level1Game(g);
             auto* ship = beach(g)->elementsList->findElement(l6::Level6Elements::KIND_SHIP);
             for (const char* cap : {"HIT_CAP1", "HIT_CAP2", "HIT_CAP3"}) {
                 const com::velk::core::misc::Vector2 at = ship->getPosition(cap);
                 ship->hitTest(game->getDrawX(static_cast<int>(at.x)), static_cast<int>(at.y));
             }
         },
         onBeach, 12},
        {"level6_7_ship_menu", toMenu, onMenu, 5},
        {"level6_8_mine", [](AppComponents& g) { openBeachAt(g, 7300, WIDTH); }, onBeach, 60},
        {"level6_8_mine_menu", toMenu, onMenu, 5},
        // The chest dug up beside palm 1, with its locks, and the sand strip's first patch edge.
        {"level6_9_chest",
         [](AppComponents& g) {
             g.gameManager.settingsManager->setState(6, l6::Level6Constants::STATE_TREASURE_SEARCHED, 1);
             openBeachAt(g, 760, WIDTH);
         },
         onBeach, 60},
        {"level6_9_elock12", puzzle(l6::Level6Constants::MINI_GAME_ELOCK_12), puzzleOpen, 20},
        {"level6_9_closed", closePuzzle, puzzleClosed, 5},
        {"level6_10_lock10", puzzle(l6::Level6Constants::MINI_GAME_CODE_LOCK_10), puzzleOpen, 20},
        {"level6_10_closed", closePuzzle, puzzleClosed, 5},
        {"level6_11_lock11", puzzle(l6::Level6Constants::MINI_GAME_LOCK_11), puzzleOpen, 20},
        {"level6_11_closed", closePuzzle, puzzleClosed, 5},
        {"level6_12_skulls", puzzle(l6::Level6Constants::MINI_GAME_SKULLS_PUZZLE), puzzleOpen, 20},
        {"level6_12_closed", closePuzzle, puzzleClosed, 5},
        // Solved by the help's skip: three whole skulls.
        {"level6_13_skulls_solved",
         [](AppComponents& g) {
             beach(g)->modelSkullsPuzzle->setGameComplete();
             beach(g)->miniGames->openGame(l6::Level6Constants::MINI_GAME_SKULLS_PUZZLE);
         },
         puzzleOpen, 5},
    };
    const std::vector<std::string> names = runTour(dir, "level6_prefs", WIDTH, std::move(stops));
    expectPictures(dir, names);
}

namespace {

namespace l3 = com::velk::quillmoor::scenes::game::level3;

l3::Level3* hall(AppComponents& g) {
    return levelAs<l3::Level3>(g);
}

} // namespace

// Leaves build/screenshots/level3_*.png: the rope and the door, the stone held over the lever, the
// tilting maze, the third vase and the mummy, the chess board and the code lock up close, and the table
// with its book lit.
TEST(GameScreenshot, EgyptianHall) {
    QM_REQUIRE_DISPLAY();
    const std::string dir = std::string(QM_DATA_DIR) + "/../screenshots";
    constexpr int WIDTH = 1137;
    auto at = [](int levelX) { return [levelX](AppComponents& g) { openLevelAt(g, 3, levelX, WIDTH); }; };
    auto puzzle = [](int id) {
        return [id](AppComponents& g) { hall(g)->miniGames->openGame(id); };
    };
    auto puzzleOpen = &puzzleOpenIn<l3::Level3>;
    auto puzzleClosed = &puzzleClosedIn<l3::Level3>;
    auto inHall = [](AppComponents& g) { return hall(g) != nullptr; };
    std::vector<Tour::Stop> stops = {
        {"level3_0_title", nullptr, [](AppComponents& g) { return settledOn(g, ScenesCodes::SCENE_INTRO_MAIN); }, 5},
        {"level3_1_rope_and_door", at(420), inHall, 60},
        {"level3_1_menu", toMenu, onMenu, 5},
        {"level3_2_lever", at(1760), inHall, 60},
        {"level3_2_menu", toMenu, onMenu, 5},
        {"level3_3_maze", at(2390), inHall, 60},
        {"level3_3_menu", toMenu, onMenu, 5},
        {"level3_4_vase_and_mummy", at(4110), inHall, 60},
        {"level3_5_chess", puzzle(l3::Level3Constants::MINI_GAME_CHESS), puzzleOpen, 20},
        {"level3_5_closed", closePuzzle, puzzleClosed, 5},
        {"level3_6_code_lock", puzzle(l3::Level3Constants::MINI_GAME_CODE_LOCK_11), puzzleOpen, 20},
        {"level3_6_menu", toMenu, onMenu, 5},
        // The book solved by the help's skip: its light and key float over the table beside brick 4.
        {"level3_7_table", at(2930), inHall, 30},
        {"level3_8_book_lit", [](AppComponents& g) { hall(g)->modelBook->setGameComplete(); }, inHall, 60},
    };
    const std::vector<std::string> names = runTour(dir, "level3_prefs", WIDTH, std::move(stops));
    expectPictures(dir, names);
}

// Leaves build/screenshots/gate_*.png: the lock gates of levels 2, 4 and 6 (the chest dug out), each
// with the keys of its first locks in the inventory bar, so that keys and locks can be matched by eye.
TEST(GameScreenshot, LockGatesAndTheirKeys) {
    QM_REQUIRE_DISPLAY();
    const std::string dir = std::string(QM_DATA_DIR) + "/../screenshots";
    constexpr int WIDTH = 1137;
    auto inLevel = [](int level) {
        return [level](AppComponents& g) {
            return level1Game(g) != nullptr && g.gameManager.settingsManager->activeLevel == level;
        };
    };
    // The keys of a gate's first locks, ids 0 to 4 in every level.
    auto withKeys = [](AppComponents& g) {
        for (int id = 0; id < 5; ++id) {
            level1Game(g)->inventory->addItem(id);
        }
    };
    std::vector<Tour::Stop> stops = {
        {"gate_0_title", nullptr, [](AppComponents& g) { return settledOn(g, ScenesCodes::SCENE_INTRO_MAIN); }, 5},
        {"gate_2_cage", [](AppComponents& g) { openLevelAt(g, 2, 520, WIDTH); }, inLevel(2), 60},
        {"gate_2_keys", withKeys, inLevel(2), 20},
        {"gate_2_menu", toMenu, onMenu, 5},
        {"gate_4_cave", [](AppComponents& g) { openLevelAt(g, 4, 550, WIDTH); }, inLevel(4), 60},
        {"gate_4_keys", withKeys, inLevel(4), 20},
        {"gate_4_menu", toMenu, onMenu, 5},
        {"gate_6_beach", [](AppComponents& g) { openBeachAt(g, 802, WIDTH); }, inLevel(6), 30},
        {"gate_6_menu",
         [](AppComponents& g) {
             level1Game(g)->setState(l6::Level6Constants::STATE_TREASURE_SEARCHED, 1);
             level1Game(g)->saveState(true);
             scenesOf(g)->setScene(ScenesCodes::SCENE_MENU_CHAPTERS);
         },
         onMenu, 5},
        {"gate_6_chest", [](AppComponents& g) { openBeachAt(g, 802, WIDTH); }, inLevel(6), 60},
        {"gate_6_keys", withKeys, inLevel(6), 20},
    };
    const std::vector<std::string> names = runTour(dir, "gate_prefs", WIDTH, std::move(stops));
    expectPictures(dir, names);
}

namespace {

namespace l4 = com::velk::quillmoor::scenes::game::level4;

// The valley opened at a level x in the middle of the screen, with the slots given.
void openValleyAt(AppComponents& g, int levelX, int canvasWidth, const std::vector<std::pair<int, int>>& slots = {}) {
    for (const auto& [id, value] : slots) {
        g.gameManager.settingsManager->setState(4, id, value);
    }
    openLevelAt(g, 4, levelX, canvasWidth);
}

l4::Level4* valley(AppComponents& g) {
    return levelAs<l4::Level4>(g);
}

// The valley's views a player must read without words, at one canvas width.
std::vector<Tour::Stop> valleyStops(int width) {
    using C = l4::Level4Constants;
    const std::string w = std::to_string(width);
    auto onValley = [](AppComponents& g) { return valley(g) != nullptr; };
    auto at = [width](int levelX, std::vector<std::pair<int, int>> slots = {}) {
        return [width, levelX, slots](AppComponents& g) { openValleyAt(g, levelX, width, slots); };
    };
    // The rex holding its baby out, the moment it can be taken.
    auto babyHeldOut = [](AppComponents& g) {
        auto* l = valley(g);
        auto* rex = l == nullptr ? nullptr
                                 : dynamic_cast<l4::elements::ElementRex*>(
                                       l->elementsList->findElement(l4::Level4Elements::KIND_REX));
        return rex != nullptr && rex->getKidPosition().x < l4::elements::ElementRex::KID_REACH_X - 20.0f;
    };
    return {
        {"level4_" + w + "_0_title", nullptr, [](AppComponents& g) { return settledOn(g, ScenesCodes::SCENE_INTRO_MAIN); }, 5},
        {"level4_" + w + "_1_rex", at(4470), babyHeldOut, 1},
        {"level4_" + w + "_1_menu", toMenu, onMenu, 5},
        // Six items held: the bar spans the canvas above the razor tree's diamond.
        {"level4_" + w + "_2_razor_tree_empty_bar", at(4976), onValley, 5},
        {"level4_" + w + "_2_razor_tree",
         [](AppComponents& g) {
             for (int id : {C::INVENTORY_STONE, C::INVENTORY_TORCH, C::INVENTORY_FLY, C::INVENTORY_FOAM,
                            C::INVENTORY_KID1, C::INVENTORY_KID3}) {
                 level1Game(g)->inventory->addItem(id);
             }
         },
         onValley, 30},
        {"level4_" + w + "_2_menu", toMenu, onMenu, 5},
        {"level4_" + w + "_3_code_stone", at(3040, {{C::STATE_BUSH1_CLICKS, 3}, {C::STATE_BUSH2_CLICKS, 3}}), onValley,
         30},
        {"level4_" + w + "_3_menu", toMenu, onMenu, 5},
        {"level4_" + w + "_4_radish_and_dino", at(2700), onValley, 30},
        {"level4_" + w + "_4_menu", toMenu, onMenu, 5},
        {"level4_" + w + "_5_dino", at(3400), onValley, 30},
        {"level4_" + w + "_5_menu", toMenu, onMenu, 5},
        {"level4_" + w + "_6_volcano", at(6400), onValley, 30},
        {"level4_" + w + "_6_box",
         [](AppComponents& g) { valley(g)->miniGames->openGame(C::MINI_GAME_BOXCAVE); },
         [](AppComponents& g) { return valley(g) != nullptr && level1Game(g)->getMiniGameManager()->isActive(); },
         20},
    };
}

} // namespace

// Leaves build/screenshots/level4_<width>_*.png at widths 800 and 1137: the rex holding its baby out
// with the diamond in its jaw, the razor tree's diamond below a full inventory bar, the code stone
// with its bushes aside, the radish and the long-neck dino, the volcano, and the cave box's puzzle.
TEST(GameScreenshot, ValleyAsAPlayerReadsIt) {
    QM_REQUIRE_DISPLAY();
    const std::string dir = std::string(QM_DATA_DIR) + "/../screenshots";
    for (int width : {800, 1137}) {
        expectPictures(dir, runTour(dir, "level4_prefs_" + std::to_string(width), width, valleyStops(width)));
    }
}

namespace {

namespace l5 = com::velk::quillmoor::scenes::game::level5;

// The shop opened from the given slots and cart with a level x in the middle of the screen.
void openShopAt(AppComponents& g, int levelX, int canvasWidth, const std::vector<std::pair<int, int>>& slots,
                const std::vector<int>& cart) {
    auto& s = *g.gameManager.settingsManager;
    s.activeLevel = 5;
    for (const auto& [id, value] : slots) {
        s.setState(5, id, value);
    }
    s.setArrState(5, l5::Level5Constants::ARR_STATE_CART, std::make_shared<std::vector<int>>(cart));
    s.setState(5, com::velk::quillmoor::managers::SettingsManager::STATE_LEVEL_X, levelX - canvasWidth / 2);
    scenesOf(g)->setScene(ScenesCodes::SCENE_GAME);
}

l5::Level5* shop(AppComponents& g) {
    return levelAs<l5::Level5>(g);
}

} // namespace

// Leaves build/screenshots/level5_*.png: the fridge corner with the whole egg on the floor beside a
// full cart, the shopping list half ticked, the claw game, the clothes rack and the open sport box.
TEST(GameScreenshot, ShopCartListClawAndSportBox) {
    QM_REQUIRE_DISPLAY();
    using C = l5::Level5Constants;
    const std::string dir = std::string(QM_DATA_DIR) + "/../screenshots";
    constexpr int WIDTH = 1137;
    auto puzzle = [](int id) {
        return [id](AppComponents& g) { shop(g)->miniGames->openGame(id); };
    };
    auto puzzleOpen = &puzzleOpenIn<l5::Level5>;
    auto puzzleClosed = &puzzleClosedIn<l5::Level5>;
    auto onShop = [](AppComponents& g) { return shop(g) != nullptr; };
    const std::vector<int> full = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const std::vector<int> half = {1, 3, 5, 6, 9, 12, 0, 0, 0, 0, 0, 0};
    std::vector<Tour::Stop> stops = {
        {"level5_0_title", nullptr, [](AppComponents& g) { return settledOn(g, ScenesCodes::SCENE_INTRO_MAIN); }, 5},
        {"level5_1_fridge_and_cart",
         [full](AppComponents& g) {
             openShopAt(g, 1700, WIDTH,
                        {{C::STATE_CART_POSITION, 1900}, {C::STATE_EGGS_DROPPED, 5}, {C::STATE_EGG_TAKEN, 0},
                         {C::STATE_DRESS_TSHIRT1_TAKEN, 0}},
                        full);
         },
         onShop, 60},
        {"level5_1_menu", toMenu, onMenu, 5},
        {"level5_2_list", [half](AppComponents& g) { openShopAt(g, 1700, WIDTH, {}, half); }, onShop, 30},
        {"level5_2_list_open", puzzle(C::MINI_GAME_PAPER), puzzleOpen, 20},
        {"level5_2_closed", closePuzzle, puzzleClosed, 5},
        {"level5_3_claw", puzzle(C::MINI_GAME_CATCHER), puzzleOpen, 90},
        {"level5_3_menu", toMenu, onMenu, 5},
        {"level5_4_sport_box",
         [half](AppComponents& g) { openShopAt(g, 3500, WIDTH, {{C::STATE_SPORT_DOOR_OPENED, 1}}, half); }, onShop,
         60},
    };
    const std::vector<std::string> names = runTour(dir, "level5_prefs", WIDTH, std::move(stops));
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const std::optional<PngImage> image = readPng(dir + "/" + name + ".png");
        ASSERT_TRUE(image);
        EXPECT_GT(colourCount(*image), 60u) << "a flat or empty frame";
    }
}

namespace {

namespace l2 = com::velk::quillmoor::scenes::game::level2;

// The circus opened with the given slots and items, a level x in the middle of the screen.
void openCircusAt(AppComponents& g, int levelX, int canvasWidth, const std::vector<std::pair<int, int>>& slots,
                  const std::vector<int>& items) {
    auto& s = *g.gameManager.settingsManager;
    for (const auto& [id, value] : slots) {
        s.setState(2, id, value);
    }
    for (int item : items) {
        s.addInventoryItem(2, item, 4);
    }
    openLevelAt(g, 2, levelX, canvasWidth);
}

l2::Level2* circus(AppComponents& g) {
    return levelAs<l2::Level2>(g);
}

// Leaves build/screenshots/level2_<width>_*.png: what a player must take with the inventory full (the
// balloon's key, the screwdriver on the cage, the top monkey's key), the darts, the cannon's fuse, the
// balloon face, and the ticket machine, box 1 and elephant close-ups.
void circusTour(int width) {
    using C = l2::Level2Constants;
    const std::string dir = std::string(QM_DATA_DIR) + "/../screenshots";
    const std::string w = "level2_" + std::to_string(width) + "_";
    const std::vector<int> fullBar = {C::INVENTORY_KEY_BALANCE, C::INVENTORY_KEY_GUN, C::INVENTORY_STONE,
                                      C::INVENTORY_KEY_CLOWN, C::INVENTORY_PUMP};
    auto at = [width, fullBar](int levelX, std::vector<std::pair<int, int>> slots) {
        return [=](AppComponents& g) { openCircusAt(g, levelX, width, slots, fullBar); };
    };
    auto puzzle = [](int id) {
        return [id](AppComponents& g) { circus(g)->miniGames->openGame(id); };
    };
    auto puzzleOpen = &puzzleOpenIn<l2::Level2>;
    auto puzzleClosed = &puzzleClosedIn<l2::Level2>;
    auto inCircus = [](AppComponents& g) { return circus(g) != nullptr; };
    std::vector<Tour::Stop> stops = {
        {w + "0_title", nullptr, [](AppComponents& g) { return settledOn(g, ScenesCodes::SCENE_INTRO_MAIN); }, 5},
        {w + "1_balloon_key",
         at(5290, {{C::STATE_AEROSTAT_BAG1_PLACED, 1}, {C::STATE_AEROSTAT_BAG2_PLACED, 1},
                   {C::STATE_AEROSTAT_BAG3_PLACED, 1}}),
         inCircus, 90},
        {w + "1_menu", toMenu, onMenu, 5},
        {w + "2_screwdriver", at(520, {}), inCircus, 30},
        {w + "2_menu", toMenu, onMenu, 5},
        {w + "3_monkey_key", at(4660, {{C::STATE_SWING_STONE_PLACED, 1}}), inCircus, 60},
        {w + "3_menu", toMenu, onMenu, 5},
        {w + "4_darts", at(4230, {}), inCircus, 30},
        {w + "4_menu", toMenu, onMenu, 5},
        {w + "5_fuse", at(5080, {}), inCircus, 30},
        {w + "5_menu", toMenu, onMenu, 5},
        {w + "6_balloon_face", at(2650, {}), inCircus, 30},
        {w + "7_ticket", puzzle(C::MINI_GAME_TICKET), puzzleOpen, 20},
        {w + "7_closed", closePuzzle, puzzleClosed, 5},
        {w + "8_box1", puzzle(C::MINI_GAME_BOX1), puzzleOpen, 20},
        {w + "8_closed", closePuzzle, puzzleClosed, 5},
        {w + "9_elephant", puzzle(C::MINI_GAME_ELEPHANT), puzzleOpen, 150},
    };
    const std::vector<std::string> names = runTour(dir, "level2_prefs", width, std::move(stops));
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const std::optional<PngImage> image = readPng(dir + "/" + name + ".png");
        ASSERT_TRUE(image);
        EXPECT_GT(colourCount(*image), 60u) << "a flat or empty frame";
    }
}

} // namespace

TEST(GameScreenshot, CircusAsAPlayerSeesIt) {
    QM_REQUIRE_DISPLAY();
    for (int width : {800, 1137}) {
        SCOPED_TRACE(width);
        circusTour(width);
    }
}

namespace {

namespace sg = com::velk::quillmoor::scenes::game;

// A level opened from its start, one of its puzzles opened there, and back to the chapter menu.
template <typename Level>
std::vector<Tour::Stop> puzzleStops(const std::string& name, int level, int puzzle) {
    auto levelOf = [](AppComponents& g) -> Level* {
        Game* game = level1Game(g);
        return game != nullptr ? dynamic_cast<Level*>(game->getLevel()) : nullptr;
    };
    return {
        {name + "_level",
         [level](AppComponents& g) {
             g.gameManager.settingsManager->activeLevel = level;
             scenesOf(g)->setScene(ScenesCodes::SCENE_GAME);
         },
         [levelOf](AppComponents& g) { return levelOf(g) != nullptr; }, 60},
        {name + "_puzzle", [levelOf, puzzle](AppComponents& g) { levelOf(g)->miniGames->openGame(puzzle); },
         [levelOf](AppComponents& g) {
             return levelOf(g) != nullptr && level1Game(g)->getMiniGameManager()->isActive();
         },
         30},
        {name + "_menu", [](AppComponents& g) { scenesOf(g)->setScene(ScenesCodes::SCENE_MENU_CHAPTERS); },
         [](AppComponents& g) { return settledOn(g, ScenesCodes::SCENE_MENU_CHAPTERS); }, 5},
    };
}

} // namespace

// Leaves build/screenshots/menus_*.png and levels_*.png: the settings menu, and levels 2 to 5 each with a
// puzzle open, at the narrow canvas of an 800-wide window.
TEST(GameScreenshot, SettingsAndAPuzzleOfEachLevel) {
    QM_REQUIRE_DISPLAY();
    const std::string dir = std::string(QM_DATA_DIR) + "/../screenshots";
    std::vector<Tour::Stop> stops = {
        {"menus_0_title", nullptr, [](AppComponents& g) { return settledOn(g, ScenesCodes::SCENE_INTRO_MAIN); }, 5},
        {"menus_1_settings", [](AppComponents& g) { scenesOf(g)->setScene(ScenesCodes::SCENE_MENU_SETTINGS); },
         [](AppComponents& g) { return settledOn(g, ScenesCodes::SCENE_MENU_SETTINGS); }, 30},
    };
    for (auto&& more : {puzzleStops<sg::level2::Level2>("levels_2", 2, sg::level2::Level2Constants::MINI_GAME_BALL),
                        puzzleStops<sg::level3::Level3>("levels_3", 3, sg::level3::Level3Constants::MINI_GAME_ABACUS),
                        puzzleStops<sg::level4::Level4>("levels_4", 4, sg::level4::Level4Constants::MINI_GAME_REVERSE),
                        puzzleStops<sg::level5::Level5>("levels_5", 5, sg::level5::Level5Constants::MINI_GAME_CATCHER)}) {
        stops.insert(stops.end(), more.begin(), more.end());
    }
    const std::vector<std::string> names = runTour(dir, "levels_prefs", 800, std::move(stops));
    std::vector<std::uint8_t> previous;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const std::optional<PngImage> image = readPng(dir + "/" + name + ".png");
        ASSERT_TRUE(image);
        EXPECT_GT(colourCount(*image), 60u) << "a flat or empty frame";
        EXPECT_NE(image->rgba, previous) << "the same frame as the stop before";
        previous = image->rgba;
    }
}
