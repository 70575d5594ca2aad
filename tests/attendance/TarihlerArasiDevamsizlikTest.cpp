/*
 * Tests the path from two date boxes to a printed list of absences: the box texts are checked and
 * turned into slot numbers, the students' day strings are scanned between those slots for the
 * chosen kinds, and the rows found are laid out as a report. Each stage is tested by itself, with
 * the report fed from hand-filled grids instead of the scan's result. A student's values stand
 * only on the first of his rows, and the scan, the grids and the report all depend on that. The
 * report tests also set the approval blocks of the shared session object and clear them first.
 */
#include "attendance/TarihlerArasiDevamsizlik.h"
#include "attendance/TarihlerArasiDevamsizlikRaporu.h"
#include "core/Tarih.h"
#include "platform/grid/Grid.h"
#include "platform/report/Exporters.h"
#include "tests/platform/report/Golden.h"
#include "tests/students/OgrenciFixture.h"

#include <QBuffer>
#include <gtest/gtest.h>

using namespace attendance;

namespace {

// A default TurSecimi has tumu set, which accepts nearly every code, so it must be switched off
// before single kinds can decide. Sec({}) therefore wants nothing at all.
TurSecimi Sec(std::initializer_list<DevamTuru> turler)
{
    TurSecimi s;
    s.tumu = false;
    for (DevamTuru t : turler)
        s.turler[t] = true;
    return s;
}

}  // namespace

TEST(Kodkontrol, TurTablosu)
{
    const TurSecimi tumu;  // "Tümü" ticked at opening
    struct Durum {
        const char* kod;
        TurSecimi secim;
        bool beklenen;
    };
    // A blank and a capital X are refused even with everything ticked. "Y" passes only under
    // "Tümü", as it matches none of the kinds tried with it. All four Turkish forms of the letter,
    // I, İ, i and ı, count as TurIzinli.
    const QList<Durum> durumlar = {
        {"", tumu, false},
        {" ", tumu, false},
        {"X", tumu, false},
        {"x", tumu, true},   // only the capital X is the "no roll-call" mark
        {"Y", tumu, true},
        {"y", tumu, true},
        {"D", tumu, true},
        {"D", Sec({TurDevamsiz}), true},
        {"d", Sec({TurDevamsiz}), true},
        {"D", Sec({TurRaporlu}), false},
        {"I", Sec({TurIzinli}), true},
        {"İ", Sec({TurIzinli}), true},
        {"i", Sec({TurIzinli}), true},
        {"ı", Sec({TurIzinli}), true},
        {"Y", Sec({TurDevamsiz, TurIzinli, TurGec}), false},
        {"g", Sec({TurGec}), true},
        {"e", Sec({TurEvci}), true},
        {"m", Sec({TurMazeret}), true},
        {"N", Sec({TurNobetci}), true},
        {"c", Sec({TurCezali}), true},
        {"S", Sec({TurSevkli}), true},
        {"f", Sec({TurFaaliyet}), true},
        {"r", Sec({TurRaporlu}), true},
        {"X", Sec({TurDevamsiz, TurEvci, TurMazeret, TurRaporlu, TurIzinli, TurNobetci, TurCezali, TurSevkli,
                   TurFaaliyet, TurGec}), false},
        {"d", Sec({}), false},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.kod);
        // İ and ı take two bytes each in UTF-8, so the text must be decoded as such to arrive as a
        // single character.
        EXPECT_EQ(Kodkontrol(QString::fromUtf8(d.kod), d.secim), d.beklenen);
    }
}

TEST(DonemSiralari, BosKutularVeTersSira)
{
    using P = std::pair<int, int>;
    // An empty box opens its side of the period. The upper end 400 lies beyond the 374 slots that
    // the test strings hold, so the scan has to stop at the end of the string by itself.
    EXPECT_EQ(DonemSiralari("__.__.____", "__.__.____"), P(1, 400));
    EXPECT_EQ(DonemSiralari("", ""), P(1, 400));
    // Each month takes 31 slots from September on, so 15 October is 31 + 15 = 46.
    EXPECT_EQ(DonemSiralari("15.10.2026", "__.__.____"), P(46, 400));
    EXPECT_EQ(DonemSiralari("15.10.2026", "01.09.2026"), P(1, 46));  // either order
    // 1 March is 6 x 31 + 1 = 187 and 28 February is 5 x 31 + 28 = 183. The slots 184 to 186
    // between them belong to days that February 2027 does not have.
    EXPECT_EQ(DonemSiralari("01.03.2027", "28.02.2027"), P(183, 187));
}

namespace {

class TarihlerArasiTest : public studenttest::OgrenciFixture {
protected:
    // The school number is 100 + no, so the two numbers of a student cannot be mistaken for each
    // other in the results.
    void ogrenci(qint64 no, const char* adi, const char* oda, const QVariant& sabah, const QVariant& oglen)
    {
        yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif) "
                     "VALUES (?, ?, ?, 'Soyad', '9-A')", {no, 100 + no, adi}, db::FailOnError);
        yil_.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Bina_No, A_Ogr_Kat_No, A_Ogr_Oda_No, "
                     "A_Ogr_Yatak_No) VALUES (?, 'A', '1', ?, '1')", {no, oda}, db::FailOnError);
        // With both strings invalid no roll-call row is written at all. With one of them valid the
        // row exists and the other string is Null, as for student 7 below.
        if (sabah.isValid() || oglen.isValid())
            yil_.execute("INSERT INTO OgrenciDevamsizlik (D_Ogr_Konaklik_No, D_Sabah, D_Oglen) VALUES (?,?,?)",
                         {no, db::Value::fromVariant(sabah), db::Value::fromVariant(oglen)}, db::FailOnError);
    }
    // A string with the codes at the given slots.
    static QString dizi(std::initializer_list<std::pair<int, QChar>> kodlar)
    {
        // The slots are 1-based, as in the scan's range arguments, hence the sira - 1 below.
        QString s(374, u' ');
        for (const auto& [sira, kod] : kodlar)
            s[sira - 1] = kod;
        return s;
    }
};

}  // namespace

TEST_F(TarihlerArasiTest, GunBasinaSatirVeYarimGun)
{
    oda(yil_, "A", "1", "101");
    oda(yil_, "A", "1", "102");
    // Student 7 (placed first by room, listed last by number).
    ogrenci(7, "Can", "101", dizi({{46, u'D'}}), QVariant());
    // The morning and noon codes overlap only in slot 46, and the two codes there are of different
    // kinds. That shows whether the scan filters each half of a day separately.
    ogrenci(3, "Ali", "102", dizi({{31, u'ı'}, {46, u'D'}, {47, u'X'}, {50, u'R'}}), dizi({{46, u'i'}, {48, u'İ'}}));
    ogrenci(5, "Eda", "102", QVariant(), QVariant());  // Null strings: no rows
    ogrenci(6, "Gül", "102", QVariant(), QVariant());  // no roll-call row at all
    rooms::ListeFiltresi f;
    const QString yil = QStringLiteral("2026-2027");

    // Student 3 has wanted codes in slots 31 (morning), 46 and 48 (both noon), which gives three
    // rows. Student 7 has only a "D" and gets none.
    auto satirlar = TarihlerArasiTara(yil_, f, Sec({TurIzinli}), 1, 400, false, yil);
    ASSERT_EQ(satirlar.size(), 3);
    EXPECT_EQ(satirlar[0].konaklikNo, "3");
    EXPECT_EQ(satirlar[0].sec, "1");
    EXPECT_EQ(satirlar[0].okulNo, "103");
    EXPECT_EQ(satirlar[0].adi, "Ali");
    EXPECT_EQ(satirlar[0].sinif, "9-A");
    EXPECT_EQ(satirlar[0].tarih, "31.09.2026");  // a slot of no real day prints its day and month
    EXPECT_EQ(satirlar[0].sabah, "ı");
    EXPECT_EQ(satirlar[1].tarih, "15.10.2026");
    EXPECT_EQ(satirlar[1].sabah, "");             // the morning "D" is not wanted
    EXPECT_EQ(satirlar[1].oglen, "i");
    EXPECT_EQ(satirlar[1].konaklikNo, "");        // later rows carry no student values
    EXPECT_EQ(satirlar[1].sec, "");
    EXPECT_EQ(satirlar[2].oglen, "İ");

    // Whole-day mode: the noon string is not read.
    satirlar = TarihlerArasiTara(yil_, f, Sec({TurIzinli}), 1, 400, true, yil);
    // Slot 31 is the only one with a wanted morning code; the rows of slots 46 and 48 came from
    // noon.
    ASSERT_EQ(satirlar.size(), 1);
    EXPECT_EQ(satirlar[0].tarih, "31.09.2026");

    // "Tümü" over slot 46 to 50: both students by number, "X" left out.
    satirlar = TarihlerArasiTara(yil_, f, TurSecimi{}, 46, 50, false, yil);
    // Student 3 gives the slots 46, 48 and 50, and student 7 gives slot 46. Slot 31 lies before
    // the period.
    ASSERT_EQ(satirlar.size(), 4);
    EXPECT_EQ(satirlar[0].konaklikNo, "3");
    EXPECT_EQ(satirlar[0].sabah, "D");
    EXPECT_EQ(satirlar[0].oglen, "i");
    // Slot 48 is 48 - 31 = 17 October; in the same way slot 50 below is the 19th.
    EXPECT_EQ(satirlar[1].tarih, "17.10.2026");
    EXPECT_EQ(satirlar[2].tarih, "19.10.2026");
    EXPECT_EQ(satirlar[3].konaklikNo, "7");

    // A room and a number range narrow the students.
    f.oda = QStringLiteral("101");
    EXPECT_EQ(TarihlerArasiTara(yil_, f, TurSecimi{}, 1, 400, false, yil).size(), 1);
    // The room is cleared so that the number range works alone.
    f = {};
    f.baslangic = 4;
    f.bitis = 7;
    satirlar = TarihlerArasiTara(yil_, f, TurSecimi{}, 1, 400, false, yil);
    // The range applies to konaklikNo, not to the school number, which is 107 for this student.
    // Students 5 and 6 fall inside it too but have no codes, so only student 7 gives a row.
    ASSERT_EQ(satirlar.size(), 1);
    EXPECT_EQ(satirlar[0].konaklikNo, "7");
}

TEST(DonemKutusuHatasi, OkulYiliVeYarimTarih)
{
    const QString yil = QStringLiteral("2026-2027");
    struct Durum {
        const char* kutu;
        bool ilk;
        const char* metin;  // start of the message; "" none
    };
    // Both ends of the school year are tried: 31.08.2027 is still accepted, while 15.08.2026 and
    // 15.09.2027 are refused as months outside it. 15.10.2025 gets another message because its
    // year is wrong altogether. The wording also depends on which box is checked.
    const QList<Durum> durumlar = {
        {"__.__.____", true, ""},
        {"", false, ""},
        {"15.10.2026", true, ""},
        {"31.08.2027", false, ""},
        {"15.10.20__", true, "Tarihi yanlış girdiniz."},  // half typed: refused, never slot 0
        {"31.02.2027", false, "Tarihi yanlış girdiniz."},
        {"15.10.2025", true, "Eğitim Yilı ile Listenin"},
        {"15.10.2025", false, "Eğitim Yılı İle Listenin"},
        {"15.08.2026", true, "Listenin Alınacağı Ayı Eylül 2026 ile Ağustos 2027 Ayları Arasında Seçiniz .."},
        {"15.09.2027", false, "Devamsızlığı Kaydetmek İstediğiniz Ayı Eylül 2026"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.kutu);
        const DonemHatasi h = DonemKutusuHatasi(QString::fromUtf8(d.kutu), d.ilk, yil);
        // The empty case needs its own branch, since every text starts with an empty one and
        // startsWith would accept any message.
        if (*d.metin == 0) {
            EXPECT_TRUE(h.metin.isEmpty()) << h.metin.toStdString();
        } else {
            EXPECT_TRUE(h.metin.startsWith(QString::fromUtf8(d.metin))) << h.metin.toStdString();
        }
    }
}

// Two kinds of "nothing" are kept apart: an empty text is a valid answer for a blank box, while an
// empty optional means the input was refused.
TEST(ListeTarihiDuzenle, GercekTarihYaDaBos)
{
    struct Durum {
        const char* kutu;
        const char* sonuc;  // nullptr: refused
    };
    const Durum durumlar[] = {
        {"", ""},
        {"   ", ""},
        {"20.03.2027", "20.03.2027"},
        {"20032027", "20.03.2027"},    // eight digits come back with the separators
        {"20/03/2027", "20.03.2027"},
        {" 20032027 ", "20.03.2027"},
        {"29022028", "29.02.2028"},
        {"31022027", nullptr},         // no such day
        {"31.02.2027", nullptr},
        {"2003", nullptr},             // half typed
        {"1.3.2027", nullptr},
        {"bugün", nullptr},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.kutu);
        const std::optional<QString> t = ListeTarihiDuzenle(QString::fromUtf8(d.kutu));
        if (!d.sonuc) {
            // The message is evaluated only when the check fails, and then t does hold a value, so
            // reading it there is valid.
            EXPECT_FALSE(t.has_value()) << t->toStdString();
        } else {
            EXPECT_EQ(t, std::optional<QString>(QString::fromUtf8(d.sonuc)));
        }
    }
}

namespace {

// Collects the texts of one field in the order of the page's items, skipping items of other types.
// Wrapped lines are joined, so a text of two lines still counts as one entry and the sizes can be
// used as line counts.
QStringList Metinler(const rpt::page::Page& p, const QString& ad)
{
    QStringList l;
    for (const auto& item : p.items)
        if (const auto* t = std::get_if<rpt::page::Text>(&item); t && t->name == ad)
            l << t->lines.join(u' ');
    return l;
}

// The screen's grid: 26 students of 2 days each; student 2 unticked.
void GridDoldur(grid::Grid& g)
{
    g.setMaxCols(9);
    g.setMaxRows(0);
    for (int o = 1; o <= 26; ++o) {
        for (int gun = 0; gun < 2; ++gun) {
            const int r = g.maxRows() + 1;
            g.setMaxRows(r);
            // The second day's row leaves the tick, number, name and class empty, as
            // TarihlerArasiTara does for later rows. The report therefore has to carry the tick of
            // the first row over to the second.
            if (gun == 0) {
                g.setText(r, 1, o == 2 ? "0" : "1");
                g.setText(r, 2, QString::number(o));
                g.setText(r, 3, QString::number(100 + o));
                g.setText(r, 4, QStringLiteral("Ad%1 ").arg(o));
                g.setText(r, 5, QStringLiteral("Soyadı"));
                g.setText(r, 9, QStringLiteral("9-A"));
            }
            g.setText(r, 6, QStringLiteral("%1.10.2026").arg(14 + gun));
            g.setText(r, 7, gun == 0 ? "D" : "");
            g.setText(r, 8, gun == 0 ? "" : "İ");
        }
    }
}

}  // namespace

TEST_F(TarihlerArasiTest, RaporYalnizSeciliOgrencilerVeSayfalar)
{
    core::Oturum& o = core::oturum();
    // The session object outlives a single test, so leftover approval blocks are cleared before
    // block 1 is set.
    for (auto& blok : o.OnayBloklari)
        blok.fill(QString());
    o.OnayBloklari[1] = {QStringLiteral("Belletmen Öğretmen"), QStringLiteral("Hasan Yılmaz"), QString()};
    grid::Grid g;
    GridDoldur(g);
    auto r = rpt::make<TarihlerArasiDevamsizlikRaporu>(g, QStringLiteral("14.10.2026"), QStringLiteral("__.__.____"),
                                                       QStringLiteral("2026-2027"), QStringLiteral("20.10.2026"),
                                                       false);
    r->run();
    ASSERT_GE(r->pages().count(), 2) << qPrintable(r->lastError());
    EXPECT_EQ(r->pages().page(0).paperSize, 1);
    QStringList siralar, numaralar;
    for (int p = 0; p < r->pages().count(); ++p) {
        const auto& sayfa = r->pages().page(p);
        siralar += Metinler(sayfa, "s1");
        numaralar += Metinler(sayfa, "s2");
        // Exactly one page number per page, counted from 1, while p counts from 0.
        EXPECT_EQ(Metinler(sayfa, "f7"), QStringList{QString::number(p + 1)});
        EXPECT_EQ(Metinler(sayfa, "Field6"), QStringList{"Sabah"});
        // A student's lines stay on one page: each page begins with a line
        // carrying the number and the name, never with a later, nameless one.
        EXPECT_FALSE(Metinler(sayfa, "s2").value(0).isEmpty()) << "sayfa " << p + 1;
        EXPECT_FALSE(Metinler(sayfa, "s3").value(0).trimmed().isEmpty()) << "sayfa " << p + 1;
        EXPECT_EQ(Metinler(sayfa, "Field7"), QStringList{"Öğlen"});
        EXPECT_EQ(Metinler(sayfa, "Onay11"), QStringList{"Belletmen Öğretmen"});
        EXPECT_EQ(Metinler(sayfa, "Label1"),
                  QStringList{"14.10.2026 TARİHLERİ ARASINDA DEVAMSIZLIK KAYDI BULUNAN ÖĞRENCİLER"});
    }
    // 25 ticked students of two days each; the unticked one's rows are left out.
    ASSERT_EQ(siralar.size(), 50);
    EXPECT_EQ(siralar.first().trimmed(), "1");
    EXPECT_EQ(siralar.last().trimmed(), "50");
    // contains compares whole entries, so "12" or "20" does not count as a match.
    EXPECT_FALSE(numaralar.contains("2"));
    // The half-day headings stand over their columns, edge to edge.
    auto kutu = [&](const char* ad) {
        // Returns the box of the first text with this name on the first page, so a heading is
        // compared with the topmost cell of its column.
        for (const auto& item : r->pages().page(0).items)
            if (const auto* t = std::get_if<rpt::page::Text>(&item); t && t->name == QLatin1String(ad)) return t->box;
        return QRectF();
    };
    for (auto [baslik, kolon] : {std::pair{"Field6", "s6"}, std::pair{"Field7", "s7"}}) {
        EXPECT_DOUBLE_EQ(kutu(baslik).left(), kutu(kolon).left()) << baslik;
        EXPECT_DOUBLE_EQ(kutu(baslik).width(), kutu(kolon).width()) << baslik;
    }
    const QString hata = goldens::check("ar_tarihler_arasi_devamsizlik.txt", r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    EXPECT_EQ(goldens::pdf(r->pages(), &b), "");
    EXPECT_EQ(goldens::pdfToFolder(r->pages(), "KONAKLIK_ATTENDANCE_PDF", QStringLiteral("ar_tarihler_arasi_devamsizlik")), "");

    // Whole-day mode: one code column, headed "Tamgün", 1800 wide; no noon.
    auto t = rpt::make<TarihlerArasiDevamsizlikRaporu>(g, QStringLiteral("14.10.2026"), QStringLiteral("15.10.2026"),
                                                       QStringLiteral("2026-2027"), QString(), true);
    t->run();
    ASSERT_GE(t->pages().count(), 1);
    const auto& ilk = t->pages().page(0);
    EXPECT_EQ(Metinler(ilk, "Field6"), QStringList{"Tamgün"});
    EXPECT_TRUE(Metinler(ilk, "Field7").isEmpty());
    EXPECT_TRUE(Metinler(ilk, "s7").isEmpty());
}

// A full dormitory over a month: 70 students of 1 to 8 days each, in both
// day modes. Every page begins with a named student's first line and
// carries its header and approval lines, every line prints once; the page
// check passes on every page.
TEST_F(TarihlerArasiTest, TamYurtHerIkiGunKipindeSayfalaraYayilir)
{
    core::Oturum& o = core::oturum();
    for (auto& blok : o.OnayBloklari)
        blok.fill(QString());
    o.OnayBloklari[1] = {QStringLiteral("Belletmen Öğretmen"), QStringLiteral("Hasan Yılmaz"), QString()};
    grid::Grid g;
    g.setMaxCols(9);
    g.setMaxRows(0);
    // The number of days is 1 + (3n mod 8): 4 for student 1, 8 for student 5 and 1 for student 8.
    // Blocks of changing length make the page ends fall at different places within a student.
    for (int n = 1; n <= 70; ++n)
        for (int gun = 0; gun < 1 + (n * 3) % 8; ++gun) {
            const int r = g.maxRows() + 1;
            g.setMaxRows(r);
            // Here every row is ticked, not just the first of each student.
            g.setText(r, 1, "1");
            if (gun == 0) {
                g.setText(r, 2, QString::number(n));
                g.setText(r, 3, QString::number(100 + n));
                g.setText(r, 4, QStringLiteral("Mehmet Ali %1 ").arg(n));
                g.setText(r, 5, QStringLiteral("Karadenizli"));
                g.setText(r, 9, QStringLiteral("10-B"));
            }
            g.setText(r, 6, QStringLiteral("%1.10.2026").arg(1 + gun * 3, 2, 10, QLatin1Char('0')));
            // Every third combination has an empty morning, while the noon cell below is filled in
            // each row.
            g.setText(r, 7, (n + gun) % 3 ? "D" : "");
            g.setText(r, 8, (n + gun) % 2 ? "İ" : "R");
        }
    for (bool tamGun : {false, true}) {
        SCOPED_TRACE(tamGun);
        auto r = rpt::make<TarihlerArasiDevamsizlikRaporu>(g, QStringLiteral("01.10.2026"),
                                                           QStringLiteral("31.10.2026"), QStringLiteral("2026-2027"),
                                                           QStringLiteral("20.10.2026"), tamGun);
        r->run();
        ASSERT_GE(r->pages().count(), 3) << qPrintable(r->lastError());
        int satirlar = 0;
        for (int p = 0; p < r->pages().count(); ++p) {
            const auto& sayfa = r->pages().page(p);
            // Only a student's first row has a number, so an empty first entry would mean that a
            // student was split across two pages.
            EXPECT_FALSE(Metinler(sayfa, "s2").value(0).isEmpty()) << "sayfa " << p + 1;
            EXPECT_EQ(Metinler(sayfa, "f7"), QStringList{QString::number(p + 1)});
            EXPECT_EQ(Metinler(sayfa, "Onay11"), QStringList{"Belletmen Öğretmen"});
            satirlar += int(Metinler(sayfa, "s1").size());
        }
        // The grid has 317 rows, and all of them must print in both modes. In whole-day mode this
        // includes the rows with an empty morning, since the report does not filter by code.
        EXPECT_EQ(satirlar, g.maxRows());
        const QString hata = goldens::layoutFaults(QStringLiteral("ar_tarihler_arasi_devamsizlik"), r->pages());
        EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    }
}
