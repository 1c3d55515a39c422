/*
 * Passes the post-render callback on, or ignores it while gameManager is null.
 */
#include "app/CameraManager.h"

#include "app/GameManager.h"

namespace com::velk::quillmoor {

void CameraManager::onPostRender() {
    if (gameManager != nullptr) {
        gameManager->onPostRender();
    }
}

} // namespace com::velk::quillmoor
