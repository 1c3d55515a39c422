/*
 * Checks SettingsManager against an in-memory store: loading, edits in memory, and the timing and
 * content of saves. A test builds the store first and the manager on top of it, makes changes,
 * then gets them written by saveState() followed by enough update() calls or by destroy(). What
 * was written is read back as raw keys, or through reloadFromStored() and a second manager, which
 * stands for a restart. A LogCapture is created just before the steps whose messages it should
 * count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/managers/SettingsManager.h"
#include "app/scenes/game/Game.h"
#include "platform/headless/MemoryPreferences.h"
#include "support/LogCapture.h"

using com::velk::core::misc::IntArray;
using com::velk::platform::headless::MemoryPreferences;
using com::velk::quillmoor::managers::SettingsManager;
using com::velk::testing::LogCapture;

namespace {

// Gives the ids a level really holds: just the first inventoryCount slots, since later slots may
// keep old ids. The count has to lie within the list, because the iterator arithmetic checks
// nothing.
std::vector<int> held(const SettingsManager& s, int level) {
    const auto& list = s.inventoryList[level];
    return {list.begin(), list.begin() + s.inventoryCount[level]};
}

// Sets the list directly: from four items on, an added id never goes to the end.
void fillInventory(SettingsManager& s, int level, const std::vector<int>& ids) {
    // Clearing the whole list first keeps ids of an earlier fill from staying behind the new
    // count.
    s.inventoryList[level].fill(0);
    std::copy(ids.begin(), ids.end(), s.inventoryList[level].begin());
    s.inventoryCount[level] = static_cast<int>(ids.size());
}

// Looks in what the store has saved, so a change still pending in the manager does not show. A
// missing key and one that holds text both fail the test here, with the key in the message.
int storedInt(const MemoryPreferences& prefs, const std::string& key) {
    auto it = prefs.stored().find(key);
    if (it == prefs.stored().end() || !std::holds_alternative<int>(it->second)) {
        ADD_FAILURE() << "no stored int " << key;
        // ADD_FAILURE records the failure and carries on, so something must be returned. No test
        // expects this number, so the caller's comparison fails as well.
        return -12345;
    }
    return std::get<int>(it->second);
}

// A store whose save can be made to fail, as a full disk would.
class FlakyPreferences : public MemoryPreferences {
public:
    // The attempt is counted before its outcome is chosen, so failed saves count too. While
    // failing is set the base class is not reached, and its saved values stay as they were.
    bool save() override {
        ++attempts;
        return failing ? false : MemoryPreferences::save();
    }
    bool failing = false;
    int attempts = 0;
};

} // namespace

// Loading from an empty store must give usable defaults: level 1, sound on, and an empty array
// rather than a null pointer in each array slot.
TEST(SettingsManager, FreshStoreStartsFromDefaults) {
    MemoryPreferences prefs;
    LogCapture log;
    SettingsManager s(prefs);
    EXPECT_TRUE(s.isNewPlayer());
    EXPECT_FALSE(s.resetAllowed());
    EXPECT_EQ(s.activeLevel, 1);
    EXPECT_TRUE(s.soundsEnabled);
    EXPECT_FALSE(s.rated);
    EXPECT_EQ(s.langCode, "");
    for (int l = 0; l < SettingsManager::LEVELS_COUNT; ++l) {
        EXPECT_EQ(s.getBestTime(l), 0);
        EXPECT_EQ(s.inventoryCount[l], 0);
        for (int m = 0; m < SettingsManager::STATES_COUNT; ++m) {
            ASSERT_EQ(s.getState(l, m), 0) << l << "/" << m;
        }
        for (int j = 0; j < SettingsManager::ARR_STATES_COUNT; ++j) {
            ASSERT_NE(s.getArrState(l, j), nullptr);
            EXPECT_TRUE(s.getArrState(l, j)->empty());
        }
    }
    EXPECT_TRUE(log.lines.empty());
    // Reading writes nothing.
    EXPECT_EQ(prefs.saveCount(), 0);
}

// A lower time is better, and a level opens once the one before it has a time other than zero. Of
// 900, 1200 and 600 on level 2, the 1200 is dropped and the 600 replaces the 900.
TEST(SettingsManager, BestTimeKeepsTheBetterTimeAndUnlocksTheNextLevel) {
    MemoryPreferences prefs;
    SettingsManager s(prefs);
    EXPECT_TRUE(s.isLevelUnlocked(1));
    EXPECT_FALSE(s.isLevelUnlocked(3));

    s.setBestTime(2, 900);
    s.setBestTime(2, 1200);
    EXPECT_EQ(s.getBestTime(2), 900);
    s.setBestTime(2, 600);
    EXPECT_EQ(s.getBestTime(2), 600);
    EXPECT_TRUE(s.isLevelUnlocked(3));
    // Level 4 depends on level 3, which is open but has no time yet.
    EXPECT_FALSE(s.isLevelUnlocked(4));
    EXPECT_FALSE(s.isNewPlayer());

    // A time of zero would mean "never completed" and lock level 3 again.
    LogCapture log;
    s.setBestTime(2, 0);
    EXPECT_EQ(s.getBestTime(2), 600);
    EXPECT_EQ(log.lines.size(), 1u);

    // Outside the chapters nothing is unlocked and nothing is read out of range.
    EXPECT_FALSE(s.isLevelUnlocked(0));
    EXPECT_FALSE(s.isLevelUnlocked(8));
    EXPECT_FALSE(s.isLevelUnlocked(-3));
}

// With level 5 marked as started the player is no longer new, yet a reset stays refused until
// level 1 is marked too.
TEST(SettingsManager, StartedLevelMakesAReturningPlayer) {
    MemoryPreferences prefs;
    SettingsManager s(prefs);
    s.setState(5, SettingsManager::STATE_LEVEL_STARTED, 2);
    EXPECT_FALSE(s.isNewPlayer());
    EXPECT_FALSE(s.resetAllowed());
    s.setState(1, SettingsManager::STATE_LEVEL_STARTED, 1);
    EXPECT_TRUE(s.resetAllowed());
}

// Covers the three outcomes of an add: the id goes to the end of a short list, goes in at an index
// worked out from page, or is left out because the level already holds it.
TEST(SettingsManager, AddInventoryItemPlacesTheNewId) {
    struct Case {
        std::vector<int> before;
        int id;
        int page;
        std::vector<int> after;
    };
    // With four or more items the index is page modulo the count before the add: page 7 with five
    // items gives 2, so 9 lands in front of 3, and page 4 with four items gives 0. Up to three
    // items, page makes no difference.
    const Case cases[] = {
        {{}, 7, 4, {7}},
        {{1, 2, 3}, 4, 0, {1, 2, 3, 4}},
        {{1, 2, 3}, 4, 9, {1, 2, 3, 4}},
        {{1, 2, 3, 4}, 9, 4, {9, 1, 2, 3, 4}},
        {{1, 2, 3, 4, 5}, 9, 4, {1, 2, 3, 4, 9, 5}},
        {{1, 2, 3, 4, 5}, 9, 7, {1, 2, 9, 3, 4, 5}},
        // A negative page wraps like every other index: mod(-1, 5) = 4.
        {{1, 2, 3, 4, 5}, 9, -1, {1, 2, 3, 4, 9, 5}},
        {{1, 2, 3, 4, 5}, 9, -5, {9, 1, 2, 3, 4, 5}},
        // An id already held changes nothing.
        {{1, 2, 3, 4, 5}, 3, 4, {1, 2, 3, 4, 5}},
        {{1, 2}, 1, 0, {1, 2}},
    };
    for (const auto& c : cases) {
        MemoryPreferences prefs;
        SettingsManager s(prefs);
        fillInventory(s, 2, c.before);
        s.addInventoryItem(2, c.id, c.page);
        EXPECT_EQ(held(s, 2), c.after) << "adding " << c.id << " with page " << c.page;
        // An insert shifts items, so the lists on either side of level 2 are checked to be still
        // empty.
        EXPECT_EQ(s.inventoryCount[1], 0);
        EXPECT_EQ(s.inventoryCount[3], 0);
    }
}

// At MAX_ITEMS_COUNT an add drops the new id and logs it instead of pushing out an item.
TEST(SettingsManager, FullInventoryAddsNothing) {
    MemoryPreferences prefs;
    SettingsManager s(prefs);
    std::vector<int> ids;
    for (int i = 0; i < SettingsManager::MAX_ITEMS_COUNT; ++i) {
        // The ids start at 100, so the 7 added later is refused for lack of room and not as a
        // duplicate.
        ids.push_back(100 + i);
    }
    fillInventory(s, 4, ids);
    LogCapture log;
    s.addInventoryItem(4, 7, 4);
    EXPECT_EQ(held(s, 4), ids);
    EXPECT_FALSE(s.isInventoryItemExist(4, 7));
    EXPECT_EQ(log.count("full"), 1);
}

// Removing closes the gap and keeps the order of the rest; replacing keeps the position. An id the
// level does not hold leaves the list as it was.
TEST(SettingsManager, RemoveAndReplaceInventoryItems) {
    struct Case {
        const char* what;
        std::function<void(SettingsManager&)> act;
        std::vector<int> after;
    };
    const Case cases[] = {
        {"remove middle", [](SettingsManager& s) { s.removeInventoryItem(1, 2); }, {1, 3}},
        {"remove first", [](SettingsManager& s) { s.removeInventoryItem(1, 1); }, {2, 3}},
        {"remove last", [](SettingsManager& s) { s.removeInventoryItem(1, 3); }, {1, 2}},
        {"remove absent", [](SettingsManager& s) { s.removeInventoryItem(1, 9); }, {1, 2, 3}},
        {"remove from another level", [](SettingsManager& s) { s.removeInventoryItem(2, 2); }, {1, 2, 3}},
        {"replace", [](SettingsManager& s) { s.replaceInventoryItem(1, 2, 8); }, {1, 8, 3}},
        {"replace absent", [](SettingsManager& s) { s.replaceInventoryItem(1, 9, 8); }, {1, 2, 3}},
        {"remove all", [](SettingsManager& s) {
             for (int id : {3, 1, 2}) s.removeInventoryItem(1, id);
         }, {}},
    };
    for (const auto& c : cases) {
        MemoryPreferences prefs;
        SettingsManager s(prefs);
        fillInventory(s, 1, {1, 2, 3});
        c.act(s);
        EXPECT_EQ(held(s, 1), c.after) << c.what;
        // Asks for the starting ids, the replacement 8 and the absent 9, so the lookup is held to
        // the same answer as the list.
        for (int id : {1, 2, 3, 8, 9}) {
            bool expected = std::find(c.after.begin(), c.after.end(), id) != c.after.end();
            EXPECT_EQ(s.isInventoryItemExist(1, id), expected) << c.what << ", id " << id;
        }
    }
}

// The count alone decides what a level holds, so lookups, replacements and duplicate checks must
// ignore what a removal leaves in the slots behind it.
TEST(SettingsManager, IdsAfterTheCountAreNotHeld) {
    MemoryPreferences prefs;
    SettingsManager s(prefs);
    fillInventory(s, 1, {1, 2, 3});
    s.removeInventoryItem(1, 3);
    // The slot still holds 3 but lies past the count.
    EXPECT_FALSE(s.isInventoryItemExist(1, 3));
    // A search over the whole list would find the old 3 and put 5 in a slot that is not held.
    s.replaceInventoryItem(1, 3, 5);
    EXPECT_EQ(held(s, 1), (std::vector<int>{1, 2}));
    // If the leftover 3 counted as a duplicate, this add would be lost.
    s.addInventoryItem(1, 3, 0);
    EXPECT_EQ(held(s, 1), (std::vector<int>{1, 2, 3}));
}

// With false as second argument the reset clears the level's inventory, arrays and other states,
// but leaves the best time, so the level after it stays unlocked.
TEST(SettingsManager, ResetLevelStatusKeepsBestTimeAndCompletions) {
    MemoryPreferences prefs;
    SettingsManager s(prefs);
    // Both levels get the same content, so level 2 shows whether the reset of level 3 reaches
    // further. The best times differ, 1002 and 1003.
    for (int l : {2, 3}) {
        s.setBestTime(l, 1000 + l);
        fillInventory(s, l, {4, 5, 6});
        s.setState(l, SettingsManager::STATE_LEVEL_STARTED, 2);
        s.setState(l, SettingsManager::STATE_COMPLETE_TIMES, 3);
        s.setState(l, 40, 9);
        s.setArrState(l, 6, std::make_shared<std::vector<int>>(std::vector<int>{1, 2}));
    }
    s.resetLevelStatus(3, false);

    EXPECT_EQ(s.getBestTime(3), 1003);
    EXPECT_EQ(s.getState(3, SettingsManager::STATE_COMPLETE_TIMES), 3);
    EXPECT_EQ(s.getState(3, SettingsManager::STATE_LEVEL_STARTED), 0);
    EXPECT_EQ(s.getState(3, 40), 0);
    EXPECT_TRUE(held(s, 3).empty());
    EXPECT_FALSE(s.isInventoryItemExist(3, 4));
    EXPECT_TRUE(s.getArrState(3, 6)->empty());
    // The neighbour is untouched.
    EXPECT_EQ(held(s, 2), (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(s.getState(2, 40), 9);
    EXPECT_EQ(s.getArrState(2, 6)->size(), 2u);
}

// A full reset also drops what resetLevelStatus() keeps with false, the best times and completion
// counts, and returns rated and activeLevel to their defaults.
TEST(SettingsManager, ResetStatusClearsProgressButNotLanguageOrSound) {
    MemoryPreferences prefs;
    SettingsManager s(prefs);
    s.setBestTime(1, 500);
    s.setState(1, SettingsManager::STATE_COMPLETE_TIMES, 2);
    s.setState(4, 10, 7);
    s.rated = true;
    s.activeLevel = 4;
    s.langCode = "vi";
    s.soundsEnabled = false;
    s.resetStatus();

    EXPECT_EQ(s.getBestTime(1), 0);
    EXPECT_EQ(s.getState(1, SettingsManager::STATE_COMPLETE_TIMES), 0);
    EXPECT_EQ(s.getState(4, 10), 0);
    EXPECT_FALSE(s.rated);
    EXPECT_EQ(s.activeLevel, 1);
    EXPECT_EQ(s.langCode, "vi");
    EXPECT_FALSE(s.soundsEnabled);
    EXPECT_TRUE(s.isNewPlayer());
    // The reset is stored by the deferred save.
    for (int f = 0; f < SettingsManager::CHECK_SAVE_TIMEOUT; ++f) {
        // No saveState() is called here: resetStatus() has to request the write itself, which
        // falls due after CHECK_SAVE_TIMEOUT quiet frames.
        s.update();
    }
    EXPECT_EQ(prefs.saveCount(), 1);
    EXPECT_EQ(storedInt(prefs, "level_1_bestTime"), 0);
}

// A requested save waits for 60 frames without a new request, so a burst of changes costs one
// write. Requests that keep coming restart that wait, so a second limit forces the write at frame
// 450.
TEST(SettingsManager, DeferredSaveFrames) {
    struct Case {
        const char* what;
        int changeEvery; // frames between further changes; 0 for a single change
        int firstSaveFrame;
    };
    const Case cases[] = {
        {"one change, then quiet", 0, 60},
        {"a change every 30 frames", 30, 450},
        {"a change every 59 frames", 59, 450},
        {"a change every 61 frames", 61, 60},
        {"a change every frame", 1, 450},
    };
    for (const auto& c : cases) {
        MemoryPreferences prefs;
        SettingsManager s(prefs);
        s.setState(2, 10, 1);
        s.saveState();
        int savedAt = 0;
        // Stops at the first write. 1000 frames are well past the 450 limit, and savedAt stays 0
        // if nothing was written.
        for (int frame = 1; frame <= 1000 && savedAt == 0; ++frame) {
            s.update();
            if (prefs.saveCount() > 0) {
                savedAt = frame;
            }
            // The change follows the update of the same frame, so one made on frame 450 comes too
            // late for that frame's write.
            if (c.changeEvery > 0 && frame % c.changeEvery == 0) {
                s.setState(2, 10, frame);
                s.saveState();
            }
        }
        EXPECT_EQ(savedAt, c.firstSaveFrame) << c.what;
        EXPECT_EQ(prefs.saveCount(), 1) << c.what;
        // The write holds the last change made before it (1 is the first one).
        int lastChange = c.changeEvery == 0 ? 0 : (savedAt - 1) - (savedAt - 1) % c.changeEvery;
        // lastChange counts back from the frame before the write: every 30 frames gives 449 - 449
        // % 30 = 420, every 59 frames gives 413. Every 61 frames gives 59 - 59 % 61 = 0, so no
        // later change came in time and the store holds the first value, 1.
        EXPECT_EQ(storedInt(prefs, "level_2_state10"), lastChange == 0 ? 1 : lastChange) << c.what;
    }
}

// setState() changes memory and asks for no write; that takes saveState(). Without a request
// neither a long run of frames nor destroy() saves anything.
TEST(SettingsManager, NothingIsWrittenWithoutAChange) {
    MemoryPreferences prefs;
    SettingsManager s(prefs);
    s.setState(1, 5, 3); // a change nobody asked to save
    for (int frame = 0; frame < 1000; ++frame) {
        s.update();
    }
    s.destroy();
    EXPECT_EQ(prefs.saveCount(), 0);

    // The earlier value was kept in memory, so this late request still writes it.
    s.saveState();
    for (int frame = 0; frame < 1000; ++frame) {
        s.update();
    }
    EXPECT_EQ(prefs.saveCount(), 1);
    EXPECT_EQ(storedInt(prefs, "level_1_state5"), 3);
}

// Leaving before the quiet time is over must not lose changes, so destroy() writes at once what is
// still waiting. Ten frames are too few for the deferred save to have done it.
TEST(SettingsManager, TeardownWritesPendingChangesOnce) {
    MemoryPreferences prefs;
    SettingsManager s(prefs);
    s.setState(6, 20, 4);
    s.saveState();
    for (int frame = 0; frame < 10; ++frame) {
        s.update();
    }
    EXPECT_EQ(prefs.saveCount(), 0);
    s.destroy();
    EXPECT_EQ(prefs.saveCount(), 1);
    EXPECT_EQ(storedInt(prefs, "level_6_state20"), 4);
    // The timer was cleared by that write.
    for (int frame = 0; frame < 1000; ++frame) {
        s.update();
    }
    s.destroy();
    EXPECT_EQ(prefs.saveCount(), 1);
}

// A save that returns false keeps the changes marked as unsaved and starts the wait over. The
// first attempt comes on update 60, the second on update 120.
TEST(SettingsManager, FailedSaveIsRetriedAtTheNextDeferredSave) {
    FlakyPreferences prefs;
    SettingsManager s(prefs);
    prefs.failing = true;
    s.setState(3, 12, 5);
    s.saveState();
    for (int frame = 0; frame < 60; ++frame) {
        s.update();
    }
    EXPECT_EQ(prefs.attempts, 1);
    EXPECT_TRUE(s.hasUnsavedChanges());
    // Not retried every frame: the next attempt waits for another quiet spell.
    for (int frame = 0; frame < 59; ++frame) {
        s.update();
    }
    EXPECT_EQ(prefs.attempts, 1);

    prefs.failing = false;
    // This is the 60th update since the failure. It writes the old change without another
    // saveState().
    s.update();
    EXPECT_EQ(prefs.attempts, 2);
    EXPECT_FALSE(s.hasUnsavedChanges());
    EXPECT_EQ(storedInt(prefs, "level_3_state12"), 5);

    // A failed write at teardown leaves the changes pending.
    prefs.failing = true;
    s.saveState();
    s.destroy();
    EXPECT_TRUE(s.hasUnsavedChanges());
}

// Pins the key names and value forms of the store, since older saves can be read back only while
// these stay the same. Flags are stored as the ints 1 and 0, the language as text.
TEST(SettingsManager, WritesEveryKeyOfTheStore) {
    MemoryPreferences prefs;
    SettingsManager s(prefs);
    s.setBestTime(3, 1500);
    fillInventory(s, 3, {11, 12});
    s.setState(3, 12, 42);
    s.setArrState(3, 5, std::make_shared<std::vector<int>>(std::vector<int>{7, 8, 9}));
    s.activeLevel = 3;
    s.rated = true;
    s.soundsEnabled = false;
    s.langCode = "ar";
    s.saveState();
    s.destroy();

    EXPECT_EQ(storedInt(prefs, "level_3_bestTime"), 1500);
    EXPECT_EQ(storedInt(prefs, "level_3_inventoryCount"), 2);
    EXPECT_EQ(storedInt(prefs, "level_3_inventory0"), 11);
    EXPECT_EQ(storedInt(prefs, "level_3_inventory1"), 12);
    // Inventory slots past the count are not written, so two items leave no third key.
    EXPECT_EQ(prefs.stored().count("level_3_inventory2"), 0u);
    EXPECT_EQ(storedInt(prefs, "level_3_state12"), 42);
    // States are written even when zero, and so is level 0. The keys here include the last state,
    // 99, and the last array, 14.
    EXPECT_EQ(storedInt(prefs, "level_3_state99"), 0);
    EXPECT_EQ(storedInt(prefs, "level_0_state0"), 0);
    EXPECT_EQ(storedInt(prefs, "level_7_arrLength14"), 0);
    EXPECT_EQ(storedInt(prefs, "level_3_arrLength5"), 3);
    EXPECT_EQ(storedInt(prefs, "level_3_arrState5_2"), 9);
    EXPECT_EQ(storedInt(prefs, "activeLevel"), 3);
    EXPECT_EQ(storedInt(prefs, "gameRated"), 1);
    EXPECT_EQ(storedInt(prefs, "soundsEnabled"), 0);
    ASSERT_EQ(prefs.stored().count("langCode"), 1u);
    EXPECT_EQ(std::get<std::string>(prefs.stored().at("langCode")), "ar");

    // Drops anything not saved, so the new manager sees just what destroy() wrote.
    prefs.reloadFromStored();
    SettingsManager again(prefs);
    EXPECT_EQ(again.getBestTime(3), 1500);
    EXPECT_EQ(held(again, 3), (std::vector<int>{11, 12}));
    EXPECT_EQ(again.getState(3, 12), 42);
    EXPECT_EQ(*again.getArrState(3, 5), (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(again.activeLevel, 3);
    EXPECT_TRUE(again.rated);
    EXPECT_FALSE(again.soundsEnabled);
    EXPECT_EQ(again.langCode, "ar");
}

// A list that shrank leaves no slot beyond its count, so a later count above it (a stale or hostile
// store) brings back nothing that was used up.
TEST(SettingsManager, ShorterListsLeaveNoSlotBeyondTheirCount) {
    MemoryPreferences prefs;
    SettingsManager s(prefs);
    auto arr = std::make_shared<std::vector<int>>(std::vector<int>{1, 2, 3, 4});
    s.setArrState(2, 0, arr);
    fillInventory(s, 2, {5, 6, 7});
    s.saveState();
    s.destroy();

    // Shortens the array the manager holds too, as both share it. The next save has to remove the
    // keys of the dropped entries, not just write a smaller length.
    arr->resize(1);
    s.removeInventoryItem(2, 6);
    s.removeInventoryItem(2, 7);
    s.saveState();
    s.destroy();
    EXPECT_EQ(prefs.stored().count("level_2_arrState0_3"), 0u);
    EXPECT_EQ(prefs.stored().count("level_2_inventory2"), 0u);

    // Raises both counts over what is stored: three items where slot 0 alone exists, and a length
    // of 4 with one entry.
    prefs.setInt("level_2_inventoryCount", 3);
    prefs.setInt("level_2_arrLength0", 4);
    // Without this save, reloadFromStored() would discard the raised counts.
    prefs.save();
    prefs.reloadFromStored();
    SettingsManager again(prefs);
    EXPECT_EQ(held(again, 2), (std::vector<int>{5}));
    // Missing array entries read as 0, which keeps the stored length, while missing inventory
    // slots are skipped.
    EXPECT_EQ(*again.getArrState(2, 0), (std::vector<int>{1, 0, 0, 0}));
}

// The manager keeps the shared pointer and not a copy of the array, so holder and manager see each
// other's edits until a reset parts them.
TEST(SettingsManager, ArrayStatesAreSharedWithTheirHolder) {
    MemoryPreferences prefs;
    SettingsManager s(prefs);
    IntArray field = std::make_shared<std::vector<int>>(std::vector<int>{0, 0, 0});
    s.setArrState(3, 5, field);
    EXPECT_EQ(s.getArrState(3, 5), field);

    // The holder edits its array in place after handing it over; the save writes the edit.
    (*field)[2] = 6;
    // The length is taken when saving, so the fourth entry is stored without a second
    // setArrState().
    field->push_back(8);
    s.saveState();
    s.destroy();
    EXPECT_EQ(storedInt(prefs, "level_3_arrLength5"), 4);
    EXPECT_EQ(storedInt(prefs, "level_3_arrState5_2"), 6);
    EXPECT_EQ(storedInt(prefs, "level_3_arrState5_3"), 8);

    // After a reset the old array lives on with its holder but is no longer what gets stored.
    s.resetLevelStatus(3, false);
    (*field)[0] = 5;
    // The reset puts a new array in the slot. Clearing the old one in place would empty it under
    // its holder too.
    EXPECT_NE(s.getArrState(3, 5), field);
    EXPECT_TRUE(s.getArrState(3, 5)->empty());
    s.saveState();
    s.destroy();
    EXPECT_EQ(storedInt(prefs, "level_3_arrLength5"), 0);
    EXPECT_EQ(field->at(0), 5);

    // A null array is kept as an empty one.
    s.setArrState(3, 6, nullptr);
    ASSERT_NE(s.getArrState(3, 6), nullptr);
    s.saveState();
    s.destroy();
    EXPECT_EQ(storedInt(prefs, "level_3_arrLength6"), 0);
}

// The ranges are 0 to 7 for levels, 0 to 99 for states and 0 to 14 for arrays. A write outside
// them changes nothing and logs; a read outside them gives 0, false or an empty array.
TEST(SettingsManager, OutOfRangeSlotsAreRefused) {
    MemoryPreferences prefs;
    SettingsManager s(prefs);
    LogCapture log;
    s.setState(8, 0, 1);
    s.setState(-1, 0, 1);
    s.setState(1, 100, 1);
    s.setState(1, -1, 1);
    s.setArrState(1, 15, std::make_shared<std::vector<int>>(3, 1));
    s.addInventoryItem(8, 1, 0);
    s.setBestTime(9, 100);
    // One line for each of the seven calls above, counted before the reads below.
    EXPECT_EQ(log.lines.size(), 7u);
    EXPECT_EQ(s.getState(8, 0), 0);
    EXPECT_EQ(s.getState(1, 100), 0);
    ASSERT_NE(s.getArrState(1, 15), nullptr);
    EXPECT_TRUE(s.getArrState(1, 15)->empty());
    EXPECT_FALSE(s.isInventoryItemExist(8, 1));
    EXPECT_EQ(s.getBestTime(9), 0);
    EXPECT_TRUE(s.isNewPlayer());
}

// Each case puts broken entries in the store and loads it. A bad value is cut to its limit,
// dropped or replaced by the default, while the valid entries beside it load as usual.
TEST(SettingsManager, CorruptStoreKeepsWhatIsValid) {
    struct Case {
        const char* what;
        std::function<void(MemoryPreferences&)> store;
        std::function<void(const SettingsManager&)> check;
        const char* logged; // the key the one log line names; nullptr for none
    };
    const Case cases[] = {
        {"inventory count 25",
         [](MemoryPreferences& p) {
             p.setInt("level_2_inventoryCount", 25);
             // The ids run from 100 to 124, so cutting the count to 20 leaves 119 as the last one
             // held.
             for (int i = 0; i < 25; ++i) p.setInt("level_2_inventory" + std::to_string(i), 100 + i);
         },
         [](const SettingsManager& s) {
             ASSERT_EQ(s.inventoryCount[2], 20);
             EXPECT_EQ(s.inventoryList[2][0], 100);
             EXPECT_EQ(s.inventoryList[2][19], 119);
         },
         "level_2_inventoryCount"},
        {"inventory count -1",
         [](MemoryPreferences& p) {
             p.setInt("level_2_inventoryCount", -1);
             p.setInt("level_2_inventory0", 5);
         },
         [](const SettingsManager& s) {
             EXPECT_EQ(s.inventoryCount[2], 0);
             EXPECT_FALSE(s.isInventoryItemExist(2, 5));
         },
         "level_2_inventoryCount"},
        {"array length -5",
         [](MemoryPreferences& p) { p.setInt("level_4_arrLength3", -5); },
         [](const SettingsManager& s) { EXPECT_TRUE(s.getArrState(4, 3)->empty()); },
         "level_4_arrLength3"},
        {"array length 10^9",
         [](MemoryPreferences& p) {
             // A length over the limit empties the whole array instead of cutting it, unlike the
             // inventory count, so the valid entry 0 is not kept either.
             p.setInt("level_4_arrLength3", 1000000000);
             p.setInt("level_4_arrState3_0", 1);
         },
         [](const SettingsManager& s) { EXPECT_TRUE(s.getArrState(4, 3)->empty()); },
         "level_4_arrLength3"},
        {"array length 10000, allowed before but far above any board",
         [](MemoryPreferences& p) {
             p.setInt("level_4_arrLength3", 10000);
             for (int k = 0; k < 10000; ++k) p.setInt("level_4_arrState3_" + std::to_string(k), 1);
         },
         [](const SettingsManager& s) { EXPECT_TRUE(s.getArrState(4, 3)->empty()); },
         "level_4_arrLength3"},
        {"inventory count above the stored items",
         [](MemoryPreferences& p) {
             // Five are promised, but slot 1 holds text and slots 2 and 4 are missing. The usable
             // ids move together, giving {7, 9} and a count of 2.
             p.setInt("level_2_inventoryCount", 5);
             p.setInt("level_2_inventory0", 7);
             p.setString("level_2_inventory1", "8");
             p.setInt("level_2_inventory3", 9);
         },
         [](const SettingsManager& s) {
             EXPECT_EQ(held(s, 2), (std::vector<int>{7, 9}));
             // A missing slot is not item 0 (a real item).
             EXPECT_FALSE(s.isInventoryItemExist(2, 0));
         },
         "level_2_inventoryCount"},
        {"active level 0",
         [](MemoryPreferences& p) { p.setInt("activeLevel", 0); },
         [](const SettingsManager& s) { EXPECT_EQ(s.activeLevel, 1); },
         "activeLevel"},
        {"active level 9",
         [](MemoryPreferences& p) { p.setInt("activeLevel", 9); },
         [](const SettingsManager& s) { EXPECT_EQ(s.activeLevel, 1); },
         "activeLevel"},
        {"negative best time",
         [](MemoryPreferences& p) { p.setInt("level_1_bestTime", -30); },
         [](const SettingsManager& s) {
             EXPECT_EQ(s.getBestTime(1), 0);
             EXPECT_FALSE(s.isLevelUnlocked(2));
         },
         "level_1_bestTime"},
        {"text where a number belongs",
         [](MemoryPreferences& p) {
             p.setString("level_1_state4", "x");
             // Text is not converted even when it looks like a number: "3" leaves activeLevel at
             // its default of 1, and nothing is logged.
             p.setString("activeLevel", "3");
         },
         [](const SettingsManager& s) {
             EXPECT_EQ(s.getState(1, 4), 0);
             EXPECT_EQ(s.activeLevel, 1);
         },
         nullptr},
        {"rated 2 and sound 0",
         [](MemoryPreferences& p) {
             // A 2 is not taken as true. Sound is on by default, so the stored 0 has to be read
             // for it to come out off.
             p.setInt("gameRated", 2);
             p.setInt("soundsEnabled", 0);
         },
         [](const SettingsManager& s) {
             EXPECT_FALSE(s.rated);
             EXPECT_FALSE(s.soundsEnabled);
         },
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryPreferences prefs;
        // Valid neighbours that must survive every broken entry.
        prefs.setInt("level_2_state7", 5);
        prefs.setInt("level_4_arrLength2", 2);
        prefs.setInt("level_4_arrState2_0", 3);
        prefs.setInt("level_4_arrState2_1", 4);
        prefs.setInt("level_5_bestTime", 800);
        c.store(prefs);
        LogCapture log;
        SettingsManager s(prefs);
        c.check(s);
        EXPECT_EQ(s.getState(2, 7), 5);
        EXPECT_EQ(*s.getArrState(4, 2), (std::vector<int>{3, 4}));
        EXPECT_EQ(s.getBestTime(5), 800);
        if (c.logged != nullptr) {
            // One line for the whole entry, even if several of its slots are bad, as with the
            // count of 5.
            EXPECT_EQ(log.lines.size(), 1u);
            EXPECT_EQ(log.count(c.logged), 1);
        } else {
            EXPECT_TRUE(log.lines.empty());
        }
    }
}

// A corrected value replaces the bad one at the next save, so the same complaint does not return
// at each start.
TEST(SettingsManager, MendedValuesAreWrittenBack) {
    MemoryPreferences prefs;
    prefs.setInt("level_2_inventoryCount", 25);
    prefs.setInt("level_4_arrLength3", -5);
    prefs.setInt("activeLevel", 9);
    LogCapture log;
    SettingsManager s(prefs);
    s.saveState();
    s.destroy();
    // No item was stored, so none is held.
    EXPECT_EQ(storedInt(prefs, "level_2_inventoryCount"), 0);
    EXPECT_EQ(storedInt(prefs, "level_4_arrLength3"), 0);
    EXPECT_EQ(storedInt(prefs, "activeLevel"), 1);
}

// The bound is inclusive: a length of MAX_ARR_LENGTH loads and one more does not. Saving applies
// the same bound.
TEST(SettingsManager, TheLargestBoardIsKeptAndLongerArraysAreNeitherReadNorWritten) {
    // The 10 x 10 colour field is the largest board a level stores.
    ASSERT_GE(SettingsManager::MAX_ARR_LENGTH, 100);
    MemoryPreferences prefs;
    // Slot 0 gets the largest board, slot 1 the exact bound and slot 2 one entry too many.
    const int lengths[] = {100, SettingsManager::MAX_ARR_LENGTH, SettingsManager::MAX_ARR_LENGTH + 1};
    for (int j = 0; j < 3; ++j) {
        prefs.setInt("level_5_arrLength" + std::to_string(j), lengths[j]);
        for (int k = 0; k < lengths[j]; ++k) {
            prefs.setInt("level_5_arrState" + std::to_string(j) + "_" + std::to_string(k), k % 7);
        }
    }
    LogCapture log;
    SettingsManager s(prefs);
    EXPECT_EQ(s.getArrState(5, 0)->size(), 100u);
    EXPECT_EQ(s.getArrState(5, 0)->at(99), 99 % 7);
    EXPECT_EQ(s.getArrState(5, 1)->size(), static_cast<std::size_t>(SettingsManager::MAX_ARR_LENGTH));
    EXPECT_TRUE(s.getArrState(5, 2)->empty());
    EXPECT_EQ(log.count("level_5_arrLength2"), 1);

    // An array that grew past the bound in memory is stored empty, with one line.
    s.getArrState(5, 0)->resize(SettingsManager::MAX_ARR_LENGTH + 50, 1);
    s.saveState();
    s.destroy();
    // Loading accepted this array at length 100, so the one line naming it comes from the save.
    EXPECT_EQ(log.count("level_5_arrLength0"), 1);
    EXPECT_EQ(storedInt(prefs, "level_5_arrLength0"), 0);
    EXPECT_EQ(storedInt(prefs, "level_5_arrLength1"), SettingsManager::MAX_ARR_LENGTH);
}

// Runs each value through load, check, save, restart and the same check again. A value past its
// bound is corrected and logged on the first load; the corrected value must then load without a
// line.
TEST(SettingsManager, ValuesAtAndJustPastEachBoundSurviveASaveAndARestart) {
    using SM = SettingsManager;
    const int timeCap = com::velk::quillmoor::scenes::game::Game::MAX_GAME_TIME;
    struct Case {
        const char* what;
        std::function<void(MemoryPreferences&)> store;
        std::function<void(const SettingsManager&)> check;
        int logLines; // lines the first read writes
    };
    // Ids start at 40, so with one item too many 40 to 59 are kept and 60 is dropped.
    auto storeItems = [](MemoryPreferences& p, int count) {
        p.setInt("level_3_inventoryCount", count);
        for (int i = 0; i < count; ++i) p.setInt("level_3_inventory" + std::to_string(i), 40 + i);
    };
    // Entries run through 1 to 5 and are not 0, so a missing one cannot pass for a stored one.
    auto storeArray = [](MemoryPreferences& p, int length) {
        p.setInt("level_6_arrLength4", length);
        for (int k = 0; k < length; ++k) p.setInt("level_6_arrState4_" + std::to_string(k), k % 5 + 1);
    };
    const Case cases[] = {
        {"active level 1", [](MemoryPreferences& p) { p.setInt("activeLevel", 1); },
         [](const SettingsManager& s) { EXPECT_EQ(s.activeLevel, 1); }, 0},
        {"active level 7, the last chapter", [](MemoryPreferences& p) { p.setInt("activeLevel", 7); },
         [](const SettingsManager& s) { EXPECT_EQ(s.activeLevel, 7); }, 0},
        {"active level 8", [](MemoryPreferences& p) { p.setInt("activeLevel", 8); },
         [](const SettingsManager& s) { EXPECT_EQ(s.activeLevel, 1); }, 1},
        {"array length at the bound", [&](MemoryPreferences& p) { storeArray(p, SM::MAX_ARR_LENGTH); },
         [](const SettingsManager& s) {
             const auto& arr = *s.getArrState(6, 4);
             ASSERT_EQ(arr.size(), static_cast<std::size_t>(SM::MAX_ARR_LENGTH));
             for (int k = 0; k < SM::MAX_ARR_LENGTH; ++k) ASSERT_EQ(arr[k], k % 5 + 1) << "entry " << k;
         },
         0},
        {"array length one past the bound", [&](MemoryPreferences& p) { storeArray(p, SM::MAX_ARR_LENGTH + 1); },
         [](const SettingsManager& s) { EXPECT_TRUE(s.getArrState(6, 4)->empty()); }, 1},
        {"full inventory", [&](MemoryPreferences& p) { storeItems(p, SM::MAX_ITEMS_COUNT); },
         [](const SettingsManager& s) {
             std::vector<int> want;
             for (int i = 0; i < SM::MAX_ITEMS_COUNT; ++i) want.push_back(40 + i);
             EXPECT_EQ(held(s, 3), want);
         },
         0},
        {"one item past a full inventory", [&](MemoryPreferences& p) { storeItems(p, SM::MAX_ITEMS_COUNT + 1); },
         [](const SettingsManager& s) {
             std::vector<int> want;
             for (int i = 0; i < SM::MAX_ITEMS_COUNT; ++i) want.push_back(40 + i);
             EXPECT_EQ(held(s, 3), want);
         },
         1},
        {"play time at its cap",
         [=](MemoryPreferences& p) {
             p.setInt("level_2_state" + std::to_string(SM::STATE_GAME_TIME), timeCap);
         },
         [=](const SettingsManager& s) { EXPECT_EQ(s.getState(2, SM::STATE_GAME_TIME), timeCap); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryPreferences prefs;
        c.store(prefs);
        {
            // The block ends this capture and the first manager before the restart, so the second
            // load is counted on its own.
            LogCapture log;
            SettingsManager first(prefs);
            EXPECT_EQ(static_cast<int>(log.lines.size()), c.logLines);
            c.check(first);
            // A change elsewhere makes the store be written whole.
            first.setState(1, 50, 1);
            first.saveState();
            first.destroy();
        }
        // A restart: only what was saved is there, and it reads back the same without a word.
        prefs.reloadFromStored();
        LogCapture log;
        SettingsManager again(prefs);
        c.check(again);
        EXPECT_TRUE(log.lines.empty());
    }
}
