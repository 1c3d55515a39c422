#pragma once

#include <array>
#include <string>

#include "core/misc/Types.h"
#include "platform/Preferences.h"

namespace com::velk::quillmoor::managers {

// Everything the game remembers between runs: per level its best time, inventory, state slots and
// array states; globally the active level, language, sound switch and rating. Read once from the store
// at construction, kept in memory, and written back as a whole by a deferred save.
class SettingsManager {
public:
    static constexpr int LEVELS_COUNT = 8;
    static constexpr int MAX_ITEMS_COUNT = 20;
    static constexpr int STATES_COUNT = 100;
    static constexpr int ARR_STATES_COUNT = 15;

    static constexpr int STATE_LEVEL_STARTED = 0;
    static constexpr int STATE_LEVEL_X = 1;
    static constexpr int STATE_GAME_TIME = 2;
    static constexpr int STATE_COMPLETE_TIMES = 3;

    static constexpr std::array<int, 7> LEVELS_ORDER_MAPPING = {1, 2, 3, 4, 5, 6, 7};
    // -1 marks a chapter that is only announced.
    static constexpr std::array<int, LEVELS_COUNT> LEVEL_PRICE = {0, 0, 0, 0, 0, 0, 0, -1};
    // The month the announced chapter's card names; -1 for the plain coming-soon text.
    static inline int NEXT_LEVEL_MONTH = -1;

    // Frames of the deferred save: after the last change, and at most after the first unsaved one.
    static constexpr int CHECK_SAVE_TIMEOUT = 60;
    static constexpr int SAVE_TIMEOUT = 450;
    // The largest board any level stores is a 10 x 10 field (100 values); a stored length beyond this
    // bound is a broken store, and keeping it would make every save slow and the store large.
    static constexpr int MAX_ARR_LENGTH = 256;

    explicit SettingsManager(platform::Preferences& preferences);

    int getState(int level, int id) const;
    void setState(int level, int id, int value);
    // The array itself, shared with the caller (empty when never set).
    core::misc::IntArray getArrState(int level, int id) const;
    // Keeps the caller's array without a copy: its later changes are what the next save writes.
    void setArrState(int level, int id, core::misc::IntArray value);

    int getBestTime(int level) const;
    void setBestTime(int level, int value);
    bool isLevelUnlocked(int level) const;
    bool isNewPlayer() const;

    void addInventoryItem(int level, int id, int activePage);
    void replaceInventoryItem(int level, int id, int newId);
    void removeInventoryItem(int level, int id);
    bool isInventoryItemExist(int level, int id) const;

    void resetLevelStatus(int level, bool fullReset);
    bool resetAllowed() const;
    void resetStatus();

    void saveState();
    void update();
    void destroy();
    void saveStateData();
    // Writes any unsaved change at once (the app is leaving the foreground).
    void saveNow() { saveStateData(); }

    int getInt(const std::string& key, int defValue) const;

    bool hasUnsavedChanges() const { return unsaveDataHold; }

    std::array<int, LEVELS_COUNT> bestTime{};
    // Only the first inventoryCount ids of a level are held, in bar order.
    std::array<std::array<int, MAX_ITEMS_COUNT>, LEVELS_COUNT> inventoryList{};
    std::array<int, LEVELS_COUNT> inventoryCount{};
    std::array<std::array<int, STATES_COUNT>, LEVELS_COUNT> statesList{};
    std::array<std::array<core::misc::IntArray, ARR_STATES_COUNT>, LEVELS_COUNT> arrStatesList{};

    int activeLevel = 1;
    // Empty when no language has been chosen.
    std::string langCode;
    bool soundsEnabled = true;
    bool rated = false;

    // Shared by the scenes, not stored.
    int aboutCloseScene = 0;
    int menuAdsCounter = 0;

private:
    void readAll();
    void readInventory(int level);
    // Whether the store holds an int under key, and which.
    bool readStoredInt(const std::string& key, int& value) const;
    int heldCount(int level) const;
    static bool checkLevel(int level, const char* operation);
    static bool checkSlot(int level, int id, int count, const char* operation);

    platform::Preferences& preferences;
    // Per array state, the slots the store may hold (any up to the bound, until the first save).
    std::array<std::array<int, ARR_STATES_COUNT>, LEVELS_COUNT> storedArrLength = [] {
        std::array<std::array<int, ARR_STATES_COUNT>, LEVELS_COUNT> all{};
        for (auto& level : all) {
            level.fill(MAX_ARR_LENGTH);
        }
        return all;
    }();
    bool unsaveDataHold = false;
    int saveTimeout = 0;
    int checkSaveTimeout = 0;
};

} // namespace com::velk::quillmoor::managers
