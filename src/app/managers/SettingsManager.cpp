/*
 * Holds the player's progress in memory and mirrors it to a key-value store. The constructor reads
 * everything once and replaces values outside their ranges; after that the getters and setters
 * work on the arrays alone. A setter does not schedule a write: the caller follows it with
 * saveState(), and update(), counting frames, later calls saveStateData(), which writes the whole
 * state. destroy() writes pending changes without waiting for the timers.
 */
#include "app/managers/SettingsManager.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "core/misc/Common.h"
#include "platform/Log.h"

namespace com::velk::quillmoor::managers {

using core::misc::IntArray;
using platform::Log;

namespace {

// Part of the stored key format: the best time of level 3 lives under "level_3_bestTime". Changing
// it would leave existing progress unread.
std::string levelPrefix(int level) {
    return "level_" + std::to_string(level) + "_";
}

// Each call makes a separate array. The slots hold shared pointers, so one common empty array
// would let a write through one slot show up in the others.
IntArray emptyArray() {
    return std::make_shared<std::vector<int>>();
}

} // namespace

// The store is kept by reference and must outlive this object, since every later save goes through
// it.
SettingsManager::SettingsManager(platform::Preferences& prefs) : preferences(prefs) {
    for (auto& level : arrStatesList) {
        for (auto& arr : level) {
            arr = emptyArray();
        }
    }
    readAll();
}

// Missing keys fall back to defaults, so an empty store yields a new game: level 1 active, sounds
// on, no language chosen. Corrected values change only the memory here; they reach the store with
// the next save, because reading does not mark anything as unsaved.
void SettingsManager::readAll() {
    for (int l = 0; l < LEVELS_COUNT; ++l) {
        const std::string p = levelPrefix(l);

        int best = getInt(p + "bestTime", 0);
        if (best < 0) {
            Log::line("Settings: " + p + "bestTime " + std::to_string(best) + " is negative, read as 0");
            best = 0;
        }
        bestTime[l] = best;

        readInventory(l);

        for (int m = 0; m < STATES_COUNT; ++m) {
            statesList[l][m] = getInt(p + "state" + std::to_string(m), 0);
        }

        for (int j = 0; j < ARR_STATES_COUNT; ++j) {
            const std::string js = std::to_string(j);
            int length = getInt(p + "arrLength" + js, 0);
            auto arr = emptyArray();
            // The bound is checked before the resize, where a negative length would turn into a
            // huge unsigned size. A length of 256 is still read, while 257 leaves the slot with
            // the empty array.
            if (length < 0 || length > MAX_ARR_LENGTH) {
                Log::line("Settings: " + p + "arrLength" + js + " " + std::to_string(length) + " is outside 0.." +
                          std::to_string(MAX_ARR_LENGTH) + ", the array state is dropped");
            } else {
                arr->resize(static_cast<std::size_t>(length));
                for (int k = 0; k < length; ++k) {
                    (*arr)[k] = getInt(p + "arrState" + js + "_" + std::to_string(k), 0);
                }
            }
            arrStatesList[l][j] = std::move(arr);
        }
    }

    // Only a stored 1 counts as true here and for soundsEnabled; another number reads as false.
    rated = getInt("gameRated", 0) == 1;
    langCode = preferences.getString("langCode", "");
    int active = getInt("activeLevel", 1);
    // Level 0 has its own slot in the arrays but cannot be the active level, so the accepted range
    // is 1..7.
    if (active < 1 || active > LEVELS_COUNT - 1) {
        Log::line("Settings: activeLevel " + std::to_string(active) + " is outside 1.." +
                  std::to_string(LEVELS_COUNT - 1) + ", read as 1");
        active = 1;
    }
    activeLevel = active;
    soundsEnabled = getInt("soundsEnabled", 1) == 1;
}

bool SettingsManager::readStoredInt(const std::string& key, int& value) const {
    if (!preferences.hasKey(key)) {
        return false;
    }
    // A key of the other kind answers each default with itself.
    value = preferences.getInt(key, 0);
    // A stored 5 answers 5 to both calls and passes. An entry of the other kind answers 0 and then
    // 1, so the test fails and value is left at 0, which the caller must not take for an id.
    return value == preferences.getInt(key, 1);
}

// Rebuilds the bar without gaps and in its stored order: with a count of 3 and only slots 0 and 2
// stored, those two ids land in places 0 and 1 and the count becomes 2.
void SettingsManager::readInventory(int l) {
    const std::string p = levelPrefix(l);
    inventoryList[l].fill(0);
    int count = getInt(p + "inventoryCount", 0);
    if (count < 0 || count > MAX_ITEMS_COUNT) {
        // Limits the loop below to the array: a count of 25 becomes 20 and -3 becomes 0.
        int clamped = std::clamp(count, 0, MAX_ITEMS_COUNT);
        Log::line("Settings: " + p + "inventoryCount " + std::to_string(count) + " is outside 0.." +
                  std::to_string(MAX_ITEMS_COUNT) + ", read as " + std::to_string(clamped));
        count = clamped;
    }
    // Only ids that are stored are held: a missing one would read as 0, which is a real item.
    int held = 0;
    int missing = 0;
    for (int i = 0; i < count; ++i) {
        int id = 0;
        if (readStoredInt(p + "inventory" + std::to_string(i), id)) {
            // held never gets ahead of i, so this write stays inside the list.
            inventoryList[l][held++] = id;
        } else {
            ++missing;
        }
    }
    if (missing > 0) {
        Log::line("Settings: " + p + "inventoryCount " + std::to_string(count) + " names " + std::to_string(missing) +
                  " item(s) that are not stored, holding " + std::to_string(held));
    }
    inventoryCount[l] = held;
}

// Guards the array accesses of the public methods. Level 0 passes, and the operation name serves
// only the log line.
bool SettingsManager::checkLevel(int level, const char* operation) {
    if (level >= 0 && level < LEVELS_COUNT) {
        return true;
    }
    Log::line(std::string("Settings: ") + operation + " with level " + std::to_string(level) + " outside 0.." +
              std::to_string(LEVELS_COUNT - 1));
    return false;
}

// The level is checked first, so a call with both numbers wrong logs one line. With a count of
// 100, id 99 passes and id 100 fails.
bool SettingsManager::checkSlot(int level, int id, int count, const char* operation) {
    if (!checkLevel(level, operation)) {
        return false;
    }
    if (id >= 0 && id < count) {
        return true;
    }
    Log::line(std::string("Settings: ") + operation + " with id " + std::to_string(id) + " outside 0.." +
              std::to_string(count - 1));
    return false;
}

// A slot outside the range answers 0, the same as a slot never set, so the caller cannot tell the
// two apart.
int SettingsManager::getState(int level, int id) const {
    return checkSlot(level, id, STATES_COUNT, "getState") ? statesList[level][id] : 0;
}

void SettingsManager::setState(int level, int id, int value) {
    if (checkSlot(level, id, STATES_COUNT, "setState")) {
        statesList[level][id] = value;
    }
}

// For a valid slot, edits made through the returned pointer change the stored state directly and
// need only saveState() to be written. For a bad slot the caller gets a detached array whose edits
// are never saved.
IntArray SettingsManager::getArrState(int level, int id) const {
    if (!checkSlot(level, id, ARR_STATES_COUNT, "getArrState")) {
        return emptyArray();
    }
    return arrStatesList[level][id];
}

void SettingsManager::setArrState(int level, int id, IntArray value) {
    if (checkSlot(level, id, ARR_STATES_COUNT, "setArrState")) {
        // A missing array is kept as an empty one so that a save never meets a null.
        arrStatesList[level][id] = value ? std::move(value) : emptyArray();
    }
}

int SettingsManager::getBestTime(int level) const {
    return checkLevel(level, "getBestTime") ? bestTime[level] : 0;
}

void SettingsManager::setBestTime(int level, int value) {
    if (!checkLevel(level, "setBestTime")) {
        return;
    }
    // 0 means "never completed": such a time would lock the following levels again.
    if (value <= 0) {
        Log::line("Settings: setBestTime ignores the time " + std::to_string(value));
        return;
    }
    // The lowest time wins, and the first one replaces the 0. After 90, a time of 120 changes
    // nothing and 75 is taken.
    if (bestTime[level] == 0 || value < bestTime[level]) {
        bestTime[level] = value;
    }
}

bool SettingsManager::isLevelUnlocked(int level) const {
    if (level == 1) {
        return true;
    }
    // Also keeps the index below within the array. Level 3, for example, opens once level 2 has a
    // best time.
    if (level < 2 || level > LEVELS_COUNT - 1) {
        return false;
    }
    return bestTime[level - 1] > 0;
}

// Either a best time or a started level, on whichever level, ends the new-player state.
bool SettingsManager::isNewPlayer() const {
    for (int l = 0; l < LEVELS_COUNT; ++l) {
        if (bestTime[l] > 0 || statesList[l][STATE_LEVEL_STARTED] > 0) {
            return false;
        }
    }
    return true;
}

// The counts are public fields, so the loops over the inventory take their limit from here and
// stay inside the list whatever value was put there.
int SettingsManager::heldCount(int level) const {
    return std::clamp(inventoryCount[level], 0, MAX_ITEMS_COUNT);
}

// An id already held is not added again. The first four items are appended; later ones are
// inserted at the position given by activePage, and the items from there on move one place along.
void SettingsManager::addInventoryItem(int level, int id, int activePage) {
    if (!checkLevel(level, "addInventoryItem") || isInventoryItemExist(level, id)) {
        return;
    }
    auto& list = inventoryList[level];
    const int c = heldCount(level);
    if (c >= MAX_ITEMS_COUNT) {
        Log::line("Settings: the inventory of level " + std::to_string(level) + " is full, item " +
                  std::to_string(id) + " is not added");
        return;
    }
    if (c <= 3) {
        list[c] = id;
    } else {
        // With 5 items and activePage 7, p is 2: the items at 2..4 move to 3..5 and the new one
        // takes place 2. The branch above has already handled an empty list, so the divisor is not
        // 0.
        const int p = core::misc::Common::mod(activePage, c);
        // Runs from the end downwards, since going upwards would copy one item over all those
        // after it. The full-list check above guarantees that place c exists.
        for (int i = c; i > p; --i) {
            list[i] = list[i - 1];
        }
        list[p] = id;
    }
    inventoryCount[level] = c + 1;
}

// The new item takes the old one's place in the bar and the count stays the same. Nothing happens
// when id is not held.
void SettingsManager::replaceInventoryItem(int level, int id, int newId) {
    if (!checkLevel(level, "replaceInventoryItem")) {
        return;
    }
    auto& list = inventoryList[level];
    const int c = heldCount(level);
    for (int i = 0; i < c; ++i) {
        if (list[i] == id) {
            list[i] = newId;
            return;
        }
    }
}

// Later items close the gap and keep their order: removing 7 from {4, 7, 9} leaves {4, 9}. The old
// last slot keeps its value but lies beyond the count, so it is no longer held.
void SettingsManager::removeInventoryItem(int level, int id) {
    if (!checkLevel(level, "removeInventoryItem")) {
        return;
    }
    auto& list = inventoryList[level];
    const int c = heldCount(level);
    for (int i = 0; i < c; ++i) {
        if (list[i] == id) {
            for (int k = i; k < c - 1; ++k) {
                list[k] = list[k + 1];
            }
            inventoryCount[level] = c - 1;
            return;
        }
    }
}

bool SettingsManager::isInventoryItemExist(int level, int id) const {
    if (!checkLevel(level, "isInventoryItemExist")) {
        return false;
    }
    const auto& list = inventoryList[level];
    // The search ends at the held count because slots beyond it contain leftovers or zeros, and 0
    // is a real item id.
    return std::find(list.begin(), list.begin() + heldCount(level), id) != list.begin() + heldCount(level);
}

// Clears the progress inside a level but keeps its best time, so the following level stays
// unlocked. No save is scheduled here; the caller has to do that.
void SettingsManager::resetLevelStatus(int level, bool fullReset) {
    if (!checkLevel(level, "resetLevelStatus")) {
        return;
    }
    inventoryCount[level] = 0;
    inventoryList[level].fill(0);
    // The number of completions is carried across the fill, which would otherwise wipe it with the
    // other states.
    const int completeTimes = statesList[level][STATE_COMPLETE_TIMES];
    statesList[level].fill(0);
    statesList[level][STATE_COMPLETE_TIMES] = completeTimes;
    // New arrays: whoever still holds an old one keeps it, but it is no longer stored.
    for (auto& arr : arrStatesList[level]) {
        arr = emptyArray();
    }
}

bool SettingsManager::resetAllowed() const {
    // Looking at level 1 is enough, as isLevelUnlocked() opens the later levels only after level 1
    // has a time.
    return bestTime[1] > 0 || statesList[1][STATE_LEVEL_STARTED] > 0;
}

void SettingsManager::resetStatus() {
    for (int l = 0; l < LEVELS_COUNT; ++l) {
        bestTime[l] = 0;
        // Must come before resetLevelStatus(), which preserves whatever completion count it finds.
        // The language and the sound switch are left as they are.
        statesList[l][STATE_COMPLETE_TIMES] = 0;
        resetLevelStatus(l, true);
    }
    rated = false;
    activeLevel = 1;
    saveState();
}

void SettingsManager::saveState() {
    unsaveDataHold = true;
    // The long timer starts with the first unsaved change and is not restarted, while the short
    // one restarts on each call. With a change every 30 frames the 60-frame timer never runs out,
    // yet the 450-frame one still forces a write.
    if (saveTimeout == 0) {
        saveTimeout = SAVE_TIMEOUT;
    }
    checkSaveTimeout = CHECK_SAVE_TIMEOUT;
}

// Meant to run once per frame, because the timeouts count calls and not time.
void SettingsManager::update() {
    if (!unsaveDataHold) {
        return;
    }
    if (saveTimeout > 0) {
        --saveTimeout;
    }
    if (checkSaveTimeout > 0) {
        --checkSaveTimeout;
    }
    if (saveTimeout == 0 || checkSaveTimeout == 0) {
        saveStateData();
    }
}

// If this write fails, the changes are only marked as pending again, and a further update() or
// save call is needed to retry.
void SettingsManager::destroy() {
    saveStateData();
}

void SettingsManager::saveStateData() {
    if (!unsaveDataHold) {
        return;
    }
    // Cleared before the writing starts, so that the saveState() call at the end of a failed save
    // can set them again without being overwritten.
    saveTimeout = 0;
    checkSaveTimeout = 0;
    unsaveDataHold = false;

    for (int l = 0; l < LEVELS_COUNT; ++l) {
        const std::string p = levelPrefix(l);
        preferences.setInt(p + "bestTime", bestTime[l]);
        const int c = heldCount(l);
        preferences.setInt(p + "inventoryCount", c);
        // No slot is left beyond the count: a later count, stale or hostile, would bring its item back.
        for (int i = 0; i < MAX_ITEMS_COUNT; ++i) {
            if (i < c) {
                preferences.setInt(p + "inventory" + std::to_string(i), inventoryList[l][i]);
            } else {
                preferences.deleteKey(p + "inventory" + std::to_string(i));
            }
        }
        for (int m = 0; m < STATES_COUNT; ++m) {
            preferences.setInt(p + "state" + std::to_string(m), statesList[l][m]);
        }
        for (int j = 0; j < ARR_STATES_COUNT; ++j) {
            const std::string js = std::to_string(j);
            const IntArray& arr = arrStatesList[l][j];
            // The arrays are public and could have been set to null, which is stored as length 0.
            int length = arr ? static_cast<int>(arr->size()) : 0;
            if (length > MAX_ARR_LENGTH) {
                // It would be dropped when read back; writing it only makes the store large.
                Log::line("Settings: " + p + "arrLength" + js + " " + std::to_string(length) + " is above " +
                          std::to_string(MAX_ARR_LENGTH) + ", the array state is stored empty");
                length = 0;
            }
            preferences.setInt(p + "arrLength" + js, length);
            for (int k = 0; k < length; ++k) {
                preferences.setInt(p + "arrState" + js + "_" + std::to_string(k), (*arr)[k]);
            }
            // The same for the array: only the slots the store may still hold beyond its length.
            int& stored = storedArrLength[l][j];
            // If an array shrinks from 100 values to 40, keys 40..99 are deleted. On the first
            // save the stored length is assumed to be 256, so leftovers from earlier runs go too.
            for (int k = length; k < stored; ++k) {
                preferences.deleteKey(p + "arrState" + js + "_" + std::to_string(k));
            }
            stored = length;
        }
    }
    preferences.setInt("activeLevel", activeLevel);
    preferences.setInt("gameRated", rated ? 1 : 0);
    preferences.setString("langCode", langCode);
    preferences.setInt("soundsEnabled", soundsEnabled ? 1 : 0);

    if (!preferences.save()) {
        // Keep the changes pending and try again after another quiet spell.
        saveState();
    }
}

// An absent key gives defValue, and so does a key holding another kind of value.
int SettingsManager::getInt(const std::string& key, int defValue) const {
    return preferences.hasKey(key) ? preferences.getInt(key, defValue) : defValue;
}

} // namespace com::velk::quillmoor::managers
