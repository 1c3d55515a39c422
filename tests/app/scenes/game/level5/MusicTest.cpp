/*
 * Plays the music shelf by tapping its places with an instrument selected, and checks the element,
 * the inventory, the save slots and the sounds after the taps. Places are counted from 0, and that
 * index ties together the tap point, the right instrument and the save slot. Filling the last
 * place releases the guitar, which needs frames to slide down after a live placement but none when
 * a full shelf is loaded.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "Level5Fixture.h"
#include "app/scenes/game/level5/elements/ElementMusic.h"

namespace com::velk::testing::level5 {
namespace {

using l5::elements::ElementMusic;

// A point inside each place's circles only, and the instrument each place takes.
constexpr std::array<std::pair<int, int>, ElementMusic::PLACES> PLACE_AT = {
    {{-75, 238}, {-2, 263}, {78, 263}, {38, 157}, {66, 200}}};
// Must stay in the same order as PLACE_AT and as the slots counted up from
// STATE_MUSIC_ITEM1_PLACED, since one index is used for all three.
constexpr std::array<int, ElementMusic::PLACES> INSTRUMENT = {C::INVENTORY_TRUMPET, C::INVENTORY_BUBEN,
                                                              C::INVENTORY_XYLOPHONE, C::INVENTORY_FLUTE,
                                                              C::INVENTORY_DRUM_STICK};

class ShopMusic : public Level5Fixture {
protected:
    // Opens the shop with an empty shelf and the guitar not taken, except where the given slots
    // say otherwise. Returns false if the menu, the shop or the music element is not reached.
    bool openMusic(const std::map<int, int>& slots = {}) {
        if (game != nullptr) {
            h.scenes().setScene(ScenesCodes::SCENE_MENU_CHAPTERS);
            if (!h.runUntilScene(ScenesCodes::SCENE_MENU_CHAPTERS, 300)) {
                return false;
            }
        }
        std::map<int, int> all = slots;
        for (int p = 0; p < ElementMusic::PLACES; ++p) {
            // insert leaves an existing key alone, so a value passed by the test wins over this 0.
            all.insert({C::STATE_MUSIC_ITEM1_PLACED + p, 0});
        }
        all.insert({C::STATE_GUITAR_TAKEN, 0});
        if (!openShop(all, {}, 4290)) {
            return false;
        }
        music = element<ElementMusic>(E::KIND_MUSIC);
        return music != nullptr;
    }
    // Set by openMusic and looked up again at each opening; do not keep a copy across a reopen.
    ElementMusic* music = nullptr;
};

// Each place takes only its own instrument; anything else, anywhere, is not taken and stays selected.
TEST_F(ShopMusic, EachPlaceTakesItsOwnInstrument) {
    ASSERT_TRUE(openMusic());
    for (int item : {C::INVENTORY_TRUMPET, C::INVENTORY_BUBEN, C::INVENTORY_XYLOPHONE, C::INVENTORY_FLUTE,
                     C::INVENTORY_DRUM_STICK, C::INVENTORY_COIN, -1}) {
        for (int p = 0; p < ElementMusic::PLACES; ++p) {
            // Skips the five right pairs, leaving 30 refused taps. The coin and -1, nothing
            // selected, fit no place and are tried on all five.
            if (item == INSTRUMENT[static_cast<std::size_t>(p)]) {
                continue;
            }
            select(item);
            const auto [lx, ly] = PLACE_AT[static_cast<std::size_t>(p)];
            EXPECT_FALSE(tapElement(*music, lx, ly)) << "item " << item << " on place " << p + 1;
            EXPECT_FALSE(music->isPlaced(p));
            EXPECT_EQ(game->inventory->activeItem, item);
        }
    }
    EXPECT_FALSE(music->isGuitarDown());
}

// The fifth instrument, in any order, brings the guitar down with one complete sound; it slides 100
// units in 10 frames and is taken once. A reopened full shelf shows it down at once.
TEST_F(ShopMusic, TheFifthInstrumentBringsTheGuitar) {
    for (int first = 0; first < ElementMusic::PLACES; ++first) {
        SCOPED_TRACE("starting with place " + std::to_string(first + 1));
        ASSERT_TRUE(openMusic());
        // Read after opening and compared as a difference, because the sounds of earlier passes
        // are counted too.
        const int completes = plays("snd_complete");
        for (int n = 0; n < ElementMusic::PLACES; ++n) {
            // Goes round from the starting place: first = 3 gives 3, 4, 0, 1, 2, so each place is
            // the last one filled in one of the passes.
            const int p = (first + n) % ElementMusic::PLACES;
            select(INSTRUMENT[static_cast<std::size_t>(p)]);
            const auto [lx, ly] = PLACE_AT[static_cast<std::size_t>(p)];
            ASSERT_TRUE(tapElement(*music, lx, ly));
            EXPECT_TRUE(music->isPlaced(p));
            EXPECT_EQ(slot(C::STATE_MUSIC_ITEM1_PLACED + p), 1);
            EXPECT_FALSE(game->inventory->isInventoryItemExist(INSTRUMENT[static_cast<std::size_t>(p)]));
            EXPECT_EQ(music->isGuitarDown(), n == ElementMusic::PLACES - 1);
        }
        EXPECT_EQ(plays("snd_complete"), completes + 1);
        EXPECT_FLOAT_EQ(music->getGuitarY(), ElementMusic::GUITAR_UP);
        h.frames(5);
        // Ten units a frame: five frames from -100 give -50. The ten frames that follow are five
        // more than needed, which shows that it stops at 0.
        EXPECT_FLOAT_EQ(music->getGuitarY(), -50.0f);
        h.frames(10);
        EXPECT_FLOAT_EQ(music->getGuitarY(), 0.0f);
    }
    // Uses the shop left by the last pass, with the guitar already down.
    ASSERT_TRUE(tapElement(*music, -77, 421));
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_GUITAR));
    EXPECT_EQ(slot(C::STATE_GUITAR_TAKEN), 1);
    EXPECT_FALSE(tapElement(*music, -77, 421));

    std::map<int, int> full;
    for (int p = 0; p < ElementMusic::PLACES; ++p) {
        full[C::STATE_MUSIC_ITEM1_PLACED + p] = 1;
    }
    // The guitar was stored as taken just above; openMusic resets that slot to 0, so the full
    // shelf shows it again.
    ASSERT_TRUE(openMusic(full));
    EXPECT_TRUE(music->isGuitarDown());
    EXPECT_FLOAT_EQ(music->getGuitarY(), 0.0f);
    EXPECT_FALSE(music->isGuitarTaken());
}

} // namespace
} // namespace com::velk::testing::level5
