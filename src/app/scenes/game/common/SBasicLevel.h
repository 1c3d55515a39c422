#pragma once

#include <memory>
#include <string>

#include "app/scenes/game/common/ILevel.h"
#include "core/misc/Event.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::managers {
class GameSounds;
}
namespace com::velk::quillmoor::scenes::game {
class Game;
}

namespace com::velk::quillmoor::scenes::game::common {

class BasicLevelResources;
class ElementsList;
class SLevelHelp;

// A level that keeps the level protocol with nothing of its own art: its start offset, length and
// music, a flat backdrop, the elements its subclass adds and a help without steps. Levels whose
// data is not in the pack yet are built on it.
class SBasicLevel : public ILevel {
public:
    struct Settings {
        int startOffset;
        int totalLength;
        // The "main" layer's track in the sounds table.
        const std::string managers::GameSounds::*musicTrack;
        core::misc::Color background;
    };

    SBasicLevel(Game* game, Settings settings);
    ~SBasicLevel() override;

    void playMusic() override;
    bool touchElements(int x, int y) override;
    void update() override;
    core::misc::Vector2 getElementPosition(int elementId, const std::string& positionId) override;
    void redraw(core::graphics::GameCanvas& canvas) override;
    void destroy() override;

    Game* getGame() const { return game; }
    ElementsList* getElements() const { return elements.get(); }
    const Settings& getSettings() const { return settings; }

protected:
    // The level protocol once the resources are in: the elements, the length, the help, and
    // Game::onLevelInitialized last.
    virtual void onResourcesLoaded();
    virtual std::unique_ptr<ElementsList> createElementsList();
    virtual void addElements(ElementsList& list);
    virtual std::unique_ptr<SLevelHelp> createHelp();
    // Behind every layer.
    virtual void drawBackground(core::graphics::GameCanvas& canvas);
    // Between the back layer and the element bodies.
    virtual void drawGround(core::graphics::GameCanvas& canvas);

    Game* game;
    Settings settings;
    std::unique_ptr<BasicLevelResources> resources;
    std::unique_ptr<ElementsList> elements;

private:
    core::misc::Event<>::Handle resourcesHandle = 0;
};

} // namespace com::velk::quillmoor::scenes::game::common
