// The yearly attendance sheets: pages per class on both papers, the page
// header's class, the cells, totals, carried-over absences and warning dates
// of a sheet, and that printing leaves the year file as it was.

#include "attendance/DevamDefteriRaporu.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/report/Exporters.h"
#include "tests/platform/report/Golden.h"
#include "tests/students/OgrenciFixture.h"
#include "tests/support/SayfaMetinleri.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>

#include <gtest/gtest.h>

using namespace attendance;

namespace {

// Ten months, in the order of the month numbers in the field names: entry 0 is month 1 (fld_ay_1),
// entry 4 is month 5, January, where the printed year moves from 2026 to 2027.
const QStringList kAylar = {"Eylül", "Ekim", "Kasım", "Aralık", "Ocak", "Şubat", "Mart", "Nisan", "Mayıs", "Haziran"};

using testsupport::metinler;

// Keeps the two inputs of the report in step: the database rows, and the list of students that the
// screen would hand over. Call ogrenci and devam first, then adjust ogrenciler_ if needed, then
// calistir.
class DevamDefteriTest : public studenttest::OgrenciFixture {
protected:
    // Adds the student to both the year file and ogrenciler_, ticked for printing. The order of
    // the calls is the order in the list, so ogrenciler_[0] is the first one added.
    void ogrenci(qint64 no, const QString& sinif, const QVariant& ozursuz = QVariant(),
                 const QVariant& ozurlu = QVariant(), const QString& tarih1 = QString())
    {
        yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, Ogr_Onceki_Ozursuz, "
                     "Ogr_Onceki_Ozurlu, Ogr_Tarama_Tarih1) VALUES (?,?,?,?,?,?,?)",
                     {no, QStringLiteral("Ad%1").arg(no), "Soyad", sinif, db::Value::fromVariant(ozursuz),
                      db::Value::fromVariant(ozurlu), tarih1},
                     db::FailOnError);
        ogrenciler_.push_back({true, no, QStringLiteral("Ad%1").arg(no), QStringLiteral("Soyad"), sinif});
    }
    // Separate from ogrenci so that a test can leave a student without a roll-call row, which the
    // report must print as a blank year.
    void devam(qint64 no, const QVariant& sabah, const QVariant& oglen = QVariant())
    {
        yil_.execute("INSERT INTO OgrenciDevamsizlik (D_Ogr_Konaklik_No, D_Sabah, D_Oglen) VALUES (?,?,?)",
                     {no, db::Value::fromVariant(sabah), db::Value::fromVariant(oglen)}, db::FailOnError);
    }
    // Hashes the whole file, so a change to any table shows up, not just to the ones the report
    // reads.
    QByteArray dosyaOzeti()
    {
        QFile f(core::YilDbYolu(QString()));
        f.open(QIODevice::ReadOnly);
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1);
    }
    // The print date is fixed because it appears on the page, and the pages are compared with
    // stored text. The report is returned after its run, with its pages ready to read.
    std::unique_ptr<DevamDefteriRaporu> calistir(bool a4)
    {
        auto r = rpt::make<DevamDefteriRaporu>(yil_, ogrenciler_, a4, kAylar, QStringLiteral("01.06.2027"));
        r->run();
        return r;
    }
    // Tests change secili, ad and soyad here directly; the database row keeps its old values,
    // which shows what the report takes from the list.
    std::vector<DefterOgrencisi> ogrenciler_;
};

// Slot of a day of the school year (1 September = 1, 31 a month).
using testsupport::dizi;

}  // namespace

TEST(DevamDefteriSayfalari, SinifBasinaSayfa)
{
    // Numbers start again at 1 in each class, so the page split has to rest on the class and not
    // on the student number.
    auto liste = [](std::initializer_list<std::pair<const char*, int>> siniflar) {
        std::vector<DefterOgrencisi> v;
        for (const auto& [s, n] : siniflar)
            for (int i = 0; i < n; ++i) v.push_back({true, i + 1, "A", "B", QString::fromUtf8(s)});
        return v;
    };
    // Pages are rounded up per class and never shared between classes. With 4 sheets a page, 4, 5
    // and 9 students need 1, 2 and 3 pages.
    EXPECT_EQ(DevamDefteriRaporu::SayfaSiniflari(liste({{"9-A", 4}, {"9-B", 5}, {"10-A", 9}}), 4),
              QStringList({"9-A", "9-B", "9-B", "10-A", "10-A", "10-A"}));
    // With 3 sheets a page the same classes need 2, 2 and 3 pages.
    EXPECT_EQ(DevamDefteriRaporu::SayfaSiniflari(liste({{"9-A", 4}, {"9-B", 5}, {"10-A", 9}}), 3),
              QStringList({"9-A", "9-A", "9-B", "9-B", "10-A", "10-A", "10-A"}));
    auto v = liste({{"9-A", 2}, {"9-B", 1}});
    v[2].secili = false;  // a class without ticked students gets no page
    EXPECT_EQ(DevamDefteriRaporu::SayfaSiniflari(v, 4), QStringList({"9-A"}));
    EXPECT_TRUE(DevamDefteriRaporu::SayfaSiniflari({}, 4).isEmpty());
}

TEST_F(DevamDefteriTest, SayfalarSiniflarVeSayfaBasliklari)
{
    core::oturum().TamGun = false;
    core::oturum().OkulIsmi = QStringLiteral("Atatürk Anadolu Lisesi");
    qint64 no = 0;
    // Gives 18 students numbered 1 to 18, so students 1 and 2 are the first two sheets of the
    // first 9-A page on either paper.
    for (const auto& [sinif, n] : {std::pair{"9-A", 4}, {"9-B", 5}, {"10-A", 9}})
        for (int i = 0; i < n; ++i) ogrenci(++no, QString::fromUtf8(sinif));
    // Student 1: D/d on 1 September, g on 31 September, e/e on 2 October,
    // Y and İ/i in January; July is stored but never printed.
    devam(1, dizi({{1, u'D'}, {31, u'g'}, {33, u'e'}, {125, u'Y'}, {126, u'İ'}, {320, u'D'}}),
          dizi({{1, u'd'}, {33, u'e'}, {126, u'i'}}));
    // Student 2: no roll-call row, 3 earlier unexcused days, a warning date.
    yil_.execute("UPDATE OgrenciGenel SET Ogr_Onceki_Ozursuz = 3, Ogr_Tarama_Tarih1 = '05112026' "
                 "WHERE Ogr_Konaklik_No = 2", {}, db::FailOnError);
    // Taken after the last setup write, so that only the printing can make the two hashes differ.
    const QByteArray once = dosyaOzeti();

    for (const bool a4 : {false, true}) {
        SCOPED_TRACE(a4 ? "A4" : "wide");
        auto r = calistir(a4);
        // Wide paper holds 4 sheets a page and A4 holds 3, hence 6 and 7 pages for the same 18
        // students.
        const QStringList beklenen = a4 ? QStringList{"9-A", "9-A", "9-B", "9-B", "10-A", "10-A", "10-A"}
                                        : QStringList{"9-A", "9-B", "9-B", "10-A", "10-A", "10-A"};
        ASSERT_EQ(r->pages().count(), beklenen.size()) << qPrintable(r->lastError());
        int sayfalar = 0;
        for (int p = 0; p < r->pages().count(); ++p) {
            const auto& sayfa = r->pages().page(p);
            EXPECT_EQ(metinler(sayfa, "fld_sinif"), QStringList{beklenen[p]}) << p;
            // fld_ad_2 is printed once on each sheet, so counting it counts sheets. The sum must
            // be 18 on both papers: nobody lost or doubled at a page break.
            sayfalar += int(metinler(sayfa, "fld_ad_2").size());
            EXPECT_EQ(metinler(sayfa, "lbl_liste_ad"), QStringList{"DEVAM - DEVAMSIZLIK DEFTERİ"});
        }
        EXPECT_EQ(sayfalar, 18);
        const auto& ilk = r->pages().page(0);
        // A slot is (month - 1) * 31 + day. Slot 33 is therefore month 2, day 2 (fld_2gun2), slot
        // 125 is month 5, day 1, and slot 320 falls in month 11, past the last printed month.
        EXPECT_EQ(metinler(ilk, "fld_1gun1").value(0), "D/d");
        EXPECT_EQ(metinler(ilk, "fld_1gun31").value(0), "g");
        EXPECT_EQ(metinler(ilk, "fld_gec_1").value(0), "0.5");
        // D in the morning is 1 and d at noon is 0.5. The late mark g has its own column and is
        // not added to the month's total.
        EXPECT_EQ(metinler(ilk, "fld_ozursuz_1").value(0), "1.5");
        EXPECT_EQ(metinler(ilk, "fld_toplam_1").value(0), "1.5");
        EXPECT_EQ(metinler(ilk, "fld_2gun2").value(0), "e/e");
        // The code e is shown in its cell but counts as no absence, and a total of zero prints as
        // empty text.
        EXPECT_EQ(metinler(ilk, "fld_ozursuz_2").value(0), "");
        EXPECT_EQ(metinler(ilk, "fld_5gun1").value(0), "Y");
        // İ counts 1 and i counts 0.5. The Y of the day before goes to the unexcused days instead.
        EXPECT_EQ(metinler(ilk, "fld_izinli_5").value(0), "1.5");
        EXPECT_EQ(metinler(ilk, "fld_ay_5").value(0), "2027 Ocak");
        EXPECT_EQ(metinler(ilk, "fld_ay_1").value(0), "2026 Eylül");
        // 1.5 from September and 0.5 for the single Y in January. The D stored in July would make
        // it 3 if it were counted.
        EXPECT_EQ(metinler(ilk, "fld_ad_8").value(0), "Özürsüz : 2");
        EXPECT_EQ(metinler(ilk, "fld_ad_9").value(0), "Özürlü  : 1.5");
        // 2 unexcused and 1.5 excused; the late 0.5 is left out here too.
        EXPECT_EQ(metinler(ilk, "fld_ad_10").value(0), "Toplam  : 3.5");
        // The second sheet: no row, carried-over days and a warning date.
        EXPECT_EQ(metinler(ilk, "fld_ad_8").value(1), "Özürsüz : 3");
        EXPECT_EQ(metinler(ilk, "fld_ad_9").value(1), "Özürlü  : ");
        // Days carried over from before count in the year's total, even with no roll-call row at
        // all.
        EXPECT_EQ(metinler(ilk, "fld_ad_10").value(1), "Toplam  : 3");
        EXPECT_EQ(metinler(ilk, "fld_dusunce_2").value(1), "Önceki Özürsüz : 3");
        EXPECT_EQ(metinler(ilk, "fld_dusunce_8").value(1), "Uyarı Tarihleri");
        // The date is stored as eight digits, 05112026, and gets its dots when printed.
        EXPECT_EQ(metinler(ilk, "fld_dusunce_9").value(1), "05.11.2026");
        EXPECT_EQ(metinler(ilk, "fld_dusunce_2").value(2), "");  // the next sheet has none
        EXPECT_EQ(metinler(ilk, "fld_dusunce_8").value(2), "");
        EXPECT_EQ(metinler(ilk, "fld_1gun1").value(1), "");
        EXPECT_EQ(metinler(ilk, "fld_tarih"), QStringList{"01.06.2027"});
        EXPECT_EQ(metinler(ilk, "fld_yil"), QStringList{"2026-2027"});
        // Each paper has its own stored text, since the page breaks differ.
        const QString ad = a4 ? "ardevamsizA4" : "ardevamsiz";
        const QString hata = goldens::check(ad + ".txt", r->pages());
        EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        // The PDF step returns an error text, so empty means that the pages could be drawn.
        EXPECT_EQ(goldens::pdf(r->pages(), &b), "");
        EXPECT_EQ(goldens::pdfToFolder(r->pages(), "KONAKLIK_ATTENDANCE_PDF", ad), "");
    }
    EXPECT_EQ(dosyaOzeti(), once);  // printing writes nothing
}

TEST_F(DevamDefteriTest, TamGunSabahiSayarVeIsaretsizBasilmaz)
{
    core::oturum().TamGun = true;
    ogrenci(1, "9-A");
    ogrenci(2, "9-A");
    // The same D and d give 1.5 in morning-and-noon mode. In whole-day mode the noon string is
    // ignored, so the cell shows D alone and the total is 1.
    devam(1, dizi({{1, u'D'}}), dizi({{1, u'd'}}));
    // Student 2 stays in the class and in the database but is not ticked, so the class page must
    // hold one sheet.
    ogrenciler_[1].secili = false;
    auto r = calistir(false);
    ASSERT_EQ(r->pages().count(), 1);
    const auto& p = r->pages().page(0);
    EXPECT_EQ(metinler(p, "fld_ad_2"), QStringList{"Öğ. No : 1"});
    EXPECT_EQ(metinler(p, "fld_1gun1"), QStringList{"D"});
    EXPECT_EQ(metinler(p, "fld_ozursuz_1"), QStringList{"1"});

    ogrenciler_[0].secili = false;
    auto bos = calistir(false);
    // With nobody ticked, a run may give no pages or a page without sheets; both pass, and only a
    // printed sheet fails.
    for (int i = 0; i < bos->pages().count(); ++i)
        EXPECT_TRUE(metinler(bos->pages().page(i), "fld_ad_2").isEmpty());  // no sheet
}

// A whole class of 30 runs to eight wide and ten A4 pages: each page names
// the class, holds its paper's number of sheets (the last what is left), and
// every page passes the page check, with Turkish capitals in the names and
// codes in the cells.
TEST_F(DevamDefteriTest, BirSinifBirdenCokSayfayaSayfaDenetimindenGecer)
{
    core::oturum().TamGun = false;
    core::oturum().OkulIsmi = QStringLiteral("Şehit Ömer Halisdemir Çok Programlı Anadolu Lisesi");
    for (qint64 no = 1; no <= 30; ++no) {
        ogrenci(no, QStringLiteral("11-B"));
        // Changed in the list only, while the database still says Ad1, Ad2 and so on. The name
        // check further down thus proves that the printed name comes from the list.
        ogrenciler_.back().ad = no % 2 ? QStringLiteral("Gülşen İpek") : QStringLiteral("Ömer Çağrı");
        ogrenciler_.back().soyad = no % 3 ? QStringLiteral("Öztürkoğlu") : QStringLiteral("Işıkçı");
        // The offsets spread the codes over several months: student 1 has slots 1, 41 and 101 (1
        // September, 10 October, 8 December), and student 30 has 30, 70 and 130 (30 September, 8
        // November, 6 January).
        devam(no, dizi({{int(no), u'D'}, {int(no) + 40, u'İ'}, {int(no) + 100, u'Y'}}), dizi({{int(no), u'd'}}));
    }
    for (const bool a4 : {false, true}) {
        SCOPED_TRACE(a4 ? "A4" : "wide");
        auto r = calistir(a4);
        const int basina = DevamDefteriRaporu::sayfaBasinaSayfa(a4);
        // Integer division rounded up: (30 + 3) / 4 = 8 pages and (30 + 2) / 3 = 10.
        ASSERT_EQ(r->pages().count(), (30 + basina - 1) / basina) << qPrintable(r->lastError());
        for (int p = 0; p < r->pages().count(); ++p) {
            const auto& sayfa = r->pages().page(p);
            EXPECT_EQ(metinler(sayfa, "fld_sinif"), QStringList{"11-B"}) << p;
            // Only the last page can be short: on wide paper page index 7 has 30 - 28 = 2 sheets,
            // while the last A4 page is full with 3.
            EXPECT_EQ(metinler(sayfa, "fld_ad_2").size(), size_t(std::min(basina, 30 - p * basina))) << p;
        }
        EXPECT_EQ(metinler(r->pages().page(0), "fld_ad_4").value(0), "Gülşen İpek");
        const QString hata = goldens::layoutFaults(a4 ? "ardevamsizA4" : "ardevamsiz", r->pages());
        EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    }
}
