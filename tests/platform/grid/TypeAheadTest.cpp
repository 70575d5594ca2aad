// Typing into a list cell: the keys typed one after another choose the item
// that begins with them; a text no item begins with chooses nothing.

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

TEST(TypeAhead, KeysAccumulateUntilAPauseOrAnotherCell)
{
    using O = TypeAhead::Outcome;
    const int aralik = 400;
    struct Tus {
        int satir, sutun;
        QChar ch;
        qint64 zaman;
        O sonuc;
        int secilen;
        const char* metin;
    };
    const Tus tuslar[] = {
        {1, 1, u'1', 0, O::Chosen, 0, "1"},
        {1, 1, u'0', 100, O::Chosen, 0, "10"},
        {1, 1, u'2', 450, O::Chosen, 1, "102"},     // the pause is counted from the last key
        {1, 1, u'1', 900, O::Chosen, 0, "1"},       // a pause over the interval starts anew
        {1, 1, u'1', 1000, O::Chosen, 2, "11"},
        {1, 1, u'9', 1100, O::Refused, -1, "119"},  // refused: the text stays "11"
        {1, 1, u'0', 1200, O::Chosen, 2, "110"},
        {2, 1, u'1', 1250, O::Chosen, 0, "1"},      // another cell starts anew
        {2, 1, u'x', 1300, O::Refused, -1, "1x"},
        {2, 1, u'x', 2000, O::Refused, -1, "x"},
        {2, 1, u' ', 2100, O::Ignored, -1, ""},     // a blank before anything typed
        {2, 1, u'1', 2200, O::Chosen, 0, "1"},
        {2, 1, u'0', 2200 + aralik, O::Chosen, 0, "10"},  // exactly the interval still goes on
    };
    TypeAhead t;
    for (const Tus& k : tuslar) {
        const TypeAhead::Result s = t.type(kOdalar, k.satir, k.sutun, k.ch, k.zaman, aralik);
        EXPECT_EQ(s.outcome, k.sonuc) << k.metin;
        EXPECT_EQ(s.index, k.secilen) << k.metin;
        EXPECT_EQ(s.text, QString::fromLatin1(k.metin)) << k.metin;
    }
    t.reset();
    EXPECT_EQ(t.type(kOdalar, 2, 1, u'0', 2700, aralik).outcome, O::Refused);  // "0", not "100"
}

TEST(TypeAhead, BackspaceTakesBackTheLastKeyTypedJustNow)
{
    using O = TypeAhead::Outcome;
    TypeAhead t;
    EXPECT_EQ(t.back(kOdalar, 1, 1, 0, 400).outcome, O::Ignored);  // nothing typed
    t.type(kOdalar, 1, 1, u'1', 0, 400);
    t.type(kOdalar, 1, 1, u'0', 10, 400);
    t.type(kOdalar, 1, 1, u'2', 20, 400);
    TypeAhead::Result s = t.back(kOdalar, 1, 1, 30, 400);
    EXPECT_EQ(s.outcome, O::Chosen);
    EXPECT_EQ(s.text, "10");
    EXPECT_EQ(s.index, 0);
    s = t.type(kOdalar, 1, 1, u'1', 40, 400);
    EXPECT_EQ(s.text, "101");
    EXPECT_EQ(s.index, 0);
    t.back(kOdalar, 1, 1, 50, 400);
    t.back(kOdalar, 1, 1, 60, 400);
    s = t.back(kOdalar, 1, 1, 70, 400);
    EXPECT_EQ(s.outcome, O::Kept);  // all taken back: the cell keeps its item
    EXPECT_EQ(t.back(kOdalar, 1, 1, 80, 400).outcome, O::Ignored);
    // After a pause Backspace is not the search's.
    t.type(kOdalar, 1, 1, u'1', 100, 400);
    EXPECT_EQ(t.back(kOdalar, 1, 1, 600, 400).outcome, O::Ignored);
}

TEST(TypeAhead, TheRefusalNamesWhatWasTyped)
{
    EXPECT_EQ(typeAheadRefusedText("109"), QString::fromUtf16(u"Listede \"109\" ile başlayan seçenek yok."));
}
