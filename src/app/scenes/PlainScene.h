#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/scenes/SScene.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::misc {
class MainControls;
}

namespace com::velk::quillmoor::scenes {

// A plain screen of labelled tap targets over a flat background, with the corner button bar. Scenes
// whose own pictures are not in the data pack yet are built on it; it keeps the shell's touch rules
// (nothing acts during a transition, a release counts only within touch distance).
class PlainScene : public SScene {
public:
    struct Target {
        int id;
        std::string label;
        float x, y, width, height; // top-left corner and size
    };

    PlainScene(ScenesManager* scenesManager, std::string title, core::misc::Color background);
    ~PlainScene() override;

    void makeAction(core::misc::GameAction& action) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas) override;

    const std::vector<Target>& getTargets() const { return targets; }
    misc::MainControls* getControls() const { return controls.get(); }
    int getFramesSinceInit() const { return framesSinceInit; }

protected:
    // Builds the button bar over the common button sheet.
    void setButtons(std::vector<int> codes);
    virtual void onTarget(int id) {}
    virtual void onButton(int code) {}
    virtual void onTapElsewhere() {}
    virtual void onBack() {}
    virtual void drawContent(core::graphics::GameCanvas& canvas) {}
    void drawText(core::graphics::GameCanvas& canvas, float x, float y, const std::string& text, float scale) const;

    std::string title;
    std::string subtitle;
    core::misc::Color background;
    std::vector<Target> targets;
    std::unique_ptr<misc::MainControls> controls;
    int framesSinceInit = 0;
};

} // namespace com::velk::quillmoor::scenes
