#pragma once

namespace com::velk::quillmoor {

class GameManager;

// The camera's component: hands the camera's post-render callback to the entry component.
class CameraManager {
public:
    void onPostRender();

    GameManager* gameManager = nullptr;
};

} // namespace com::velk::quillmoor
