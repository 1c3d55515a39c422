#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Level3Fixture.h"
#include "app/scenes/game/level3/Level3MiniGames.h"
#include "app/scenes/game/level3/minigames/MiniGameBook.h"
#include "app/scenes/game/level3/minigames/ModelBook.h"
#include "support/LogCapture.h"

namespace com::velk::testing::level3 {
namespace {

namespace mg = l3::minigames;
using Book = mg::MiniGameBook;

class Level3Book : public Level3Fixture {
protected:
    Book* openBook() {
        level->miniGames->openGame(C::MINI_GAME_BOOK);
        return dynamic_cast<Book*>(miniGame());
    }
    // A press on one place and a release on another, as a drag of a token.
    void drag(Book& book, core::misc::Vector2 from, core::misc::Vector2 to) {
        book.hitTest(cx() + static_cast<int>(from.x), static_cast<int>(from.y), false, false);
        game->gameAction->currentPosition = {static_cast<float>(cx()) + to.x, to.y};
        h.frames(1);
        book.hitTest(cx() + static_cast<int>(to.x), static_cast<int>(to.y), true, false);
        h.frames(8);
    }
    static core::misc::Vector2 home(int token) { return Book::NUM_POSITIONS[static_cast<std::size_t>(token)]; }
    static core::misc::Vector2 place(int p) { return Book::ANSWER_POSITIONS[static_cast<std::size_t>(p)]; }
};

// Tokens dragged into the places: 15 + 11 + 3 is 29, 15 + 11 + 7 is 33 (the 3 goes home), 12 + 3 + 15
// solves it; a token dropped off the places glides home.
TEST_F(Level3Book, TokensAddUpToThirty) {
    ASSERT_TRUE(open({{C::STATE_BOOK_COMPLETED, 0}}, 2990, {{C::ARR_STATE_BOOK, {}}}));
    Book* book = openBook();
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->helpSettingsId, C::HELP_BOOK);
    auto& model = *level->modelBook;
    // Tokens: 1 3 5 7 9 11 12 15 are 0..7.
    drag(*book, home(7), place(0));
    drag(*book, home(5), place(1));
    drag(*book, home(1), place(2));
    EXPECT_EQ(model.state, (std::array<int, 3>{7, 5, 1}));
    EXPECT_FALSE(model.gameCompleted) << "29";
    drag(*book, home(3), place(2));
    EXPECT_EQ(model.state, (std::array<int, 3>{7, 5, 3}));
    EXPECT_FALSE(model.gameCompleted) << "33";
    h.frames(10);
    EXPECT_NEAR(book->tokenAt(1).x, home(1).x, 0.5f) << "the replaced token went home";

    // Off the places: home again.
    drag(*book, home(0), {0.0f, 400.0f});
    EXPECT_EQ(model.getAnswerId(0), -1);
    h.frames(10);
    EXPECT_NEAR(book->tokenAt(0).y, home(0).y, 0.5f);

    drag(*book, place(1), {0.0f, 420.0f});
    EXPECT_EQ(model.state[1], -1) << "taken out and dropped off the places";
    drag(*book, home(6), place(0));
    drag(*book, home(1), place(1));
    drag(*book, home(7), place(2));
    EXPECT_EQ(model.state, (std::array<int, 3>{6, 1, 7}));
    EXPECT_TRUE(model.gameCompleted);
    EXPECT_EQ(slot(C::STATE_BOOK_COMPLETED), 1);
    EXPECT_EQ(plays("snd_complete"), 1);
    auto stored = game->getArrState(C::ARR_STATE_BOOK);
    ASSERT_TRUE(stored);
    EXPECT_EQ(*stored, (std::vector<int>{6, 1, 7}));
}

// A tap on a filled place sends its token home; the token pressed goes on top of the others.
TEST_F(Level3Book, ATapOnAFilledPlaceSendsItsTokenHome) {
    ASSERT_TRUE(open({{C::STATE_BOOK_COMPLETED, 0}}, 2990, {{C::ARR_STATE_BOOK, {2, -1, -1}}}));
    Book* book = openBook();
    ASSERT_NE(book, nullptr);
    EXPECT_NEAR(book->tokenAt(2).x, place(0).x, 0.01f) << "shown where the model holds it";
    const int swaps = plays("snd_swap_01");
    EXPECT_TRUE(book->hitTest(cx() + static_cast<int>(place(0).x), static_cast<int>(place(0).y), true, true));
    EXPECT_EQ(plays("snd_swap_01"), swaps + 1);
    EXPECT_EQ(level->modelBook->state[0], -1);
    EXPECT_EQ(book->getDrawOrder().back(), 2);
    EXPECT_FALSE(book->hitTest(cx() - 300, 100, true, true)) << "off the book";
}

// Stored books are checked: places in -1..7 and no token twice; a skip places 7, 11 and 12 and closes
// an open book 51 frames later without a complete of its own.
TEST_F(Level3Book, StoredBooksAreCheckedAndASkipSolvesIt) {
    ASSERT_TRUE(open({{C::STATE_BOOK_COMPLETED, 0}}, 2990));
    LogCapture log;
    for (const auto& [stored, ok] : std::vector<std::pair<std::vector<int>, bool>>{
             {{9, -1, -1}, false}, {{2, 2, -1}, false}, {{1, -2, 0}, false}, {{1}, false}, {{-1, -1, 4}, true}}) {
        game->setArrState(C::ARR_STATE_BOOK, std::make_shared<std::vector<int>>(stored));
        mg::ModelBook model(game);
        EXPECT_EQ(model.state[2], ok ? 4 : -1) << ::testing::PrintToString(stored);
    }
    EXPECT_EQ(log.count("stored book"), 4);

    game->setArrState(C::ARR_STATE_BOOK, std::make_shared<std::vector<int>>());
    ASSERT_TRUE(open({{C::STATE_BOOK_COMPLETED, 0}}, 2990, {{C::ARR_STATE_BOOK, {}}}));
    ASSERT_NE(openBook(), nullptr);
    const int completes = plays("snd_complete");
    level->modelBook->setGameComplete();
    EXPECT_EQ(level->modelBook->state, (std::array<int, 3>{3, 5, 6}));
    EXPECT_EQ(slot(C::STATE_BOOK_COMPLETED), 1);
    h.frames(50);
    EXPECT_TRUE(miniGameOpen());
    h.frames(2);
    EXPECT_FALSE(miniGameOpen());
    EXPECT_EQ(plays("snd_complete"), completes);
}

} // namespace
} // namespace com::velk::testing::level3
