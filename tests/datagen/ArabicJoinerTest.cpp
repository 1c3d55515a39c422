#include <gtest/gtest.h>

#include "ArabicJoiner.h"
#include "DevanagariOrder.h"

using datagen::ArabicJoiner;
using datagen::DevanagariOrder;

TEST(ArabicJoiner, WordsTakeTheirJoinedShapes) {
    struct Case {
        std::u32string logical;
        std::u32string joined;
    };
    const Case cases[] = {
        // kitab: initial kaf, medial teh, final alef, then beh alone because alef does not join forward
        {U"\u0643\u062A\u0627\u0628", U"\uFEDB\uFE98\uFE8E\uFE8F"},
        // marhaba: reh only joins backwards, so hah starts again with its initial shape
        {U"\u0645\u0631\u062D\u0628\u0627", U"\uFEE3\uFEAE\uFEA3\uFE92\uFE8E"},
        // salam: lam and alef become one final ligature
        {U"\u0633\u0644\u0627\u0645", U"\uFEB3\uFEFC\uFEE1"},
        // la alone: the isolated ligature
        {U"\u0644\u0627", U"\uFEFB"},
        // lam with hamza-on-alef after a joining letter
        {U"\u0628\u0644\u0623", U"\uFE91\uFEF8"},
        // a space breaks the joins; Latin and digits pass unchanged
        {U"\u0628 \u0628 A1", U"\uFE8F \uFE8F A1"},
        // final yeh, and a lone hamza has only its isolated shape
        {U"\u0641\u064A \u0621", U"\uFED3\uFEF2 \uFE80"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ArabicJoiner::join(c.logical), c.joined);
    }
}

TEST(ArabicJoiner, MarksDoNotBreakAJoin) {
    // beh, fatha, teh: the fatha sits between them but beh still joins forward
    EXPECT_EQ(ArabicJoiner::join(U"\u0628\u064E\u062A"), U"\uFE91\u064E\uFE96");
}

TEST(DevanagariOrder, ANuktaJoinsItsLetterAndLowersTheSignBelowIt) {
    struct Case {
        std::u32string logical;
        std::u32string visual;
    };
    const Case cases[] = {
        {U"\u091C\u093C\u0941\u0935\u0941", U"\u095B\uE030\u0935\u0941"}, // zuvu: only the u under the dot moves
        {U"\u0921\u093C\u093E", U"\u095C\u093E"},                         // a sign beside the letter stays
        {U"\u091C\u093C\u0942", U"\u095B\uE031"},                         // the uu sign too
        {U"\u0932\u093C\u0941", U"\u0932\u093C\u0941"},                   // no letter with the dot: as written
        {U"\u093C\u0915", U"\u093C\u0915"},                                 // a dot with nothing before it
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DevanagariOrder::visualOrder(c.logical), c.visual);
    }
}

TEST(DevanagariOrder, ShortISignMovesInFrontOfItsCluster) {
    struct Case {
        std::u32string logical;
        std::u32string visual;
    };
    const Case cases[] = {
        {U"\u0915\u093F", U"\u093F\u0915"},                                // ki
        {U"\u0915\u094D\u0924\u093F", U"\u093F\u0915\u094D\u0924"},        // kti: the whole conjunct
        {U"\u091C\u093C\u093F", U"\u093F\u095B"},                          // the dot joins its consonant first
        {U"\u092E\u093F\u0920\u093E\u0908", U"\u093F\u092E\u0920\u093E\u0908"}, // only the consonant before it
        {U"\u093F\u0915", U"\u093F\u0915"},                                // nothing to move behind
        {U"\u0905\u093F", U"\u0905\u093F"},                                // a vowel letter is no cluster
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DevanagariOrder::visualOrder(c.logical), c.visual);
    }
}
