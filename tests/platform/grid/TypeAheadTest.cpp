// Typing into a list cell: the text typed chooses the item that begins with
// it; a text no item begins with chooses nothing.

#include "platform/grid/TypeAhead.h"

#include <gtest/gtest.h>

using namespace grid;

namespace {

const QStringList kOdalar = {"101", "102", "110", "1010"};
const QStringList kTurkce = {"  ", "IŞIK", "İNCE", "ılık", "inci", "DİĞER", "Çınar", "Parasız Yatılı", "Paralı Yatılı"};

}  // namespace

TEST(TypeAheadMatch, ChoosesTheItemTheTypedTextBegins)
{
    struct Durum {
        QStringList ogeler;
        const char16_t* yazilan;
        int secilen;
    };
    const Durum tablo[] = {
        {kOdalar, u"1", 0},
        {kOdalar, u"10", 0},
        {kOdalar, u"101", 0},
        {kOdalar, u"102", 1},
        {kOdalar, u"11", 2},
        {kOdalar, u"1010", 3},
        {kOdalar, u"2", -1},
        {kOdalar, u"109", -1},
        {kOdalar, u"10101", -1},
        // The whole text wins over an item before it that only begins with it.
        {{"1010", "101"}, u"101", 1},
        {{"10", "1"}, u"1", 1},
        // Turkish letter case: I/ı and İ/i are pairs, I and i are not.
        {kTurkce, u"ı", 1},
        {kTurkce, u"ıl", 3},
        {kTurkce, u"i", 2},
        {kTurkce, u"İnc", 2},
        {kTurkce, u"inci", 4},
        {kTurkce, u"INCE", -1},
        {kTurkce, u"diğ", 5},
        {kTurkce, u"DIĞ", -1},
        {kTurkce, u"ç", 6},
        {kTurkce, u"c", -1},
        {kTurkce, u"paral", 8},
        {kTurkce, u"parasız y", 7},
        {kTurkce, u"", -1},
        {{}, u"1", -1},
    };
    for (const Durum& d : tablo) {
        const QString yazilan = QString::fromUtf16(d.yazilan);
        EXPECT_EQ(typeAheadMatch(d.ogeler, yazilan), d.secilen) << yazilan.toStdString();
    }
}

// Every item of a list is chosen by its whole text typed.
TEST(TypeAheadMatch, EveryItemsWholeTextChoosesIt)
{
    for (const QStringList& l : {kOdalar, kTurkce, QStringList{"9-A", "9-B", "10-A", "10", "1"}}) {
        for (int i = 0; i < l.size(); ++i) {
            if (l.at(i).trimmed().isEmpty()) continue;
            EXPECT_EQ(typeAheadMatch(l, l.at(i)), i) << l.at(i).toStdString();
        }
    }
}

// What the cell shows after the typed text: the rest of the item chosen.
TEST(TypeAheadMatch, TheChosenItemCompletesTheTypedText)
{
    struct Durum {
        QStringList ogeler;
        const char16_t* yazilan;
        const char16_t* kalan;
    };
    const Durum tablo[] = {
        {kOdalar, u"1", u"01"},     {kOdalar, u"10", u"1"},    {kOdalar, u"101", u""},
        {kOdalar, u"11", u"0"},     {kOdalar, u"105", u""},    {kTurkce, u"diğ", u"ER"},
        {kTurkce, u"ı", u"ŞIK"},    {kTurkce, u"paral", u"ı Yatılı"},
        {{" 9-A "}, u"9", u"-A"},  // blanks around an item are not shown
    };
    for (const Durum& d : tablo) {
        const QString yazilan = QString::fromUtf16(d.yazilan);
        EXPECT_EQ(typeAheadCompletion(d.ogeler, yazilan), QString::fromUtf16(d.kalan)) << yazilan.toStdString();
    }
}

// The typed text is every key typed into the cell, those no item begins
// with too, until it is taken back: no time is asked for, so a clerk who
// types one digit a second gets what he typed. Backspace takes back the
// last key, a refused one as well ("1 0 5 ⌫ 2" is 102, not 101).
TEST(TypeAhead, TheTypedTextIsEveryKeyUntilTakenBack)
{
    struct Durum {
        const char16_t* tuslar;  // \b: Backspace
        const char16_t* metin;
        int secilen;  // in kOdalar
    };
    const Durum tablo[] = {
        {u"102", u"102", 1},
        {u"105\b2", u"102", 1},
        {u"100\b1", u"101", 0},
        {u"1019", u"1019", -1},
        {u"10190\b\b", u"101", 0},
        {u"11", u"11", 2},
        {u"1\b\b\b", u"", -1},
        {u"  1", u"1", 0},  // blanks before anything typed are not taken
        {u"x\b1010", u"1010", 3},
    };
    for (const Durum& d : tablo) {
        TypeAhead t;
        for (const QChar ch : QString::fromUtf16(d.tuslar)) {
            if (ch == u'\b')
                t.back();
            else
                t.type(1, 1, ch);
        }
        EXPECT_EQ(t.text(), QString::fromUtf16(d.metin)) << QString::fromUtf16(d.tuslar).toStdString();
        EXPECT_EQ(typeAheadMatch(kOdalar, t.text()), d.secilen) << QString::fromUtf16(d.tuslar).toStdString();
    }
}

TEST(TypeAhead, AnotherCellStartsItsOwnText)
{
    TypeAhead t;
    EXPECT_FALSE(t.back());  // nothing typed: the grid's own Backspace
    EXPECT_FALSE(t.type(1, 1, u' '));
    t.type(1, 1, u'1');
    t.type(1, 1, u'0');
    EXPECT_TRUE(t.pending(1, 1));
    EXPECT_FALSE(t.pending(2, 1));
    t.type(2, 1, u'2');
    EXPECT_EQ(t.text(), "2");
    EXPECT_FALSE(t.pending(1, 1));
    t.reset();
    EXPECT_FALSE(t.pending());
}

TEST(TypeAhead, TheWordsNameWhatWasTypedAndWhatTheCellKept)
{
    EXPECT_EQ(typeAheadRefusedText("109"), QString::fromUtf16(u"Listede \"109\" ile başlayan seçenek yok."));
    EXPECT_EQ(typeAheadKeptText("109", "101 "),
              QString::fromUtf16(u"Listede \"109\" ile başlayan seçenek yok. Hücrede \"101\" kaldı."));
    EXPECT_EQ(typeAheadKeptText("109", "  "),
              QString::fromUtf16(u"Listede \"109\" ile başlayan seçenek yok. Hücre boş bırakıldı."));
}
