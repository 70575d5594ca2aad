// The petition and course-permission lists, the petition's filled text and
// district line, and the two layouts (pages per ticked row, marks, photos,
// golden dumps).

#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "leave/DersaneIzinRaporu.h"
#include "leave/DilekceRaporu.h"
#include "leave/IzinFormlari.h"
#include "platform/grid/Grid.h"
#include "platform/report/Exporters.h"
#include "students/AdresPaketi.h"
#include "tests/platform/report/Golden.h"
#include "tests/students/OgrenciFixture.h"
#include "tests/support/SayfaMetinleri.h"

#include <QBuffer>
#include <QDir>
#include <QImage>

namespace {

using namespace leave;

using testsupport::metinler;

// Counts the page items whose variant holds an Image, which shows whether a photo was printed.
int resimSayisi(const rpt::page::Page& p)
{
    int n = 0;
    for (const auto& item : p.items)
        if (std::holds_alternative<rpt::page::Image>(item)) ++n;
    return n;
}

class IzinFormlariTest : public studenttest::OgrenciFixture {
protected:
    // A boarding student with both rows; `genel` overrides general fields.
    void ogrenci(db::Database& v, qint64 no, const QString& bina, const QString& kat, const QString& oda,
                 const QVariant& dershane, const QVariant& adi = QStringLiteral("Ad"), const QVariant& sinif = QStringLiteral("9-A"))
    {
        // dershane is passed as a QVariant so that a test can store "1", "0" or Null. That field
        // decides whether the student belongs in the course list; the course name is filled in
        // either way.
        v.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Bina_No, A_Ogr_Kat_No, A_Ogr_Oda_No, "
                  "A_Ogr_Dershane, A_Ogr_gittigi_Dershane) VALUES (?,?,?,?,?,?)",
                  {no, bina, kat, oda, db::Value::fromVariant(dershane), QStringLiteral("Işık Dershanesi")},
                  db::FailOnError);
        // Most values are derived from the boarding number, so expected rows can be worked out by
        // hand: 10 gives school number 1010, surname Soyad10 and identity number 123456789010. The
        // apostrophe in O'Kan makes each petition row carry a quote through the query.
        v.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, "
                  "Ogr_Veli_Adi, Ogr_Veli_Soyadi, Ogr_Veli_Ev_Adresi, Ogr_Nufus_Baba_Adi, Ogr_Baba_Ev_Telefon, "
                  "Ogr_Mernis_No) VALUES (?,?,?,?,?,?,?,?,?,?,?)",
                  {no, no + 1000, db::Value::fromVariant(adi), QStringLiteral("Soyad%1").arg(no),
                   db::Value::fromVariant(sinif), QStringLiteral("Veli"), QStringLiteral("O'Kan"),
                   QStringLiteral("Cumhuriyet Mah. No:%1").arg(no), QStringLiteral("Baba"),
                   QStringLiteral("0326 111"), QStringLiteral("1234567890%1").arg(no)},
                  db::FailOnError);
    }
    // Takes the first cell of each row, the boarding number, and keeps the order, so comparing the
    // result checks sorting as well as filtering.
    static QStringList numaralar(const std::vector<IzinSatiri>& s)
    {
        QStringList l;
        for (const auto& r : s) l << r.value(0);
        return l;
    }
};

TEST(DilekceMetni, YerTutucularVeTarih)
{
    struct Durum {
        const char* metin;
        const char* beklenen;
    };
    // The date goes at the end after one blank, even when the text is empty, which is why the last
    // case expects " 05.10.2026" with a leading blank. Line breaks inside the text stay, and a
    // placeholder used twice is filled twice.
    const Durum durumlar[] = {
        {"-NUMARA- no'lu -ADSOYAD- (-SINIF-)", "12 no'lu Ali Veli (9-A) 05.10.2026"},
        {"A\n\nB -NUMARA- -NUMARA-", "A\n\nB 12 12 05.10.2026"},
        // An inserted value is not searched again.
        {"-ADSOYAD-", "-SINIF- Kaya 05.10.2026"},
        {"", " 05.10.2026"},
    };
    for (const Durum& d : durumlar) {
        // One case needs a name that itself looks like a placeholder. If the values were replaced
        // one after another, name before class, "-SINIF- Kaya" would turn into "9-A Kaya".
        const QString ad = QString::fromUtf8(d.metin) == QLatin1String("-ADSOYAD-") ? QStringLiteral("-SINIF- Kaya")
                                                                                    : QStringLiteral("Ali Veli");
        EXPECT_EQ(DilekceMetniDoldur(QString::fromUtf8(d.metin), QStringLiteral("9-A"), ad, QStringLiteral("12"),
                                     QStringLiteral("05.10.2026")),
                  QString::fromUtf8(d.beklenen))
            << d.metin;
    }
    const QString dolu = DilekceMetniDoldur(StandartDilekceMetni(), QStringLiteral("9-A"), QStringLiteral("Ali Veli"),
                                            QStringLiteral("12"), QStringLiteral("05.10.2026"));
    EXPECT_TRUE(dolu.contains(QStringLiteral("Konaklığınızın  yatılı öğrencilerinden 12 no'lu Ali Veli 'ın")));
    EXPECT_TRUE(dolu.endsWith(QStringLiteral("rica ederim.  05.10.2026")));
}

TEST(DilekceMetni, IlceVeSehir)
{
    struct Durum {
        const char* ilce;
        const char* sehir;
        const char* beklenen;
    };
    // The district keeps its first letter as typed and the rest is lowered by Turkish rules, so
    // KIRIKHAN gives Kırıkhan with dotless letters, while "iğdır" is not capitalised. The city is
    // raised by the same rules, izmir to İZMİR. The " / " appears only when both parts are
    // present.
    const Durum durumlar[] = {
        {"KIRIKHAN", "Hatay", "Kırıkhan / HATAY"},
        {"MERKEZ", "Samsun", "Merkez / SAMSUN"},
        {"İSKENDERUN", "hatay", "İskenderun / HATAY"},
        {"ÇİFTLİKKÖY", "yalova", "Çiftlikköy / YALOVA"},
        {"iğdır", "izmir", "iğdır / İZMİR"},
        {"", "Van", "VAN"},
        {"MERKEZ", "", "Merkez"},
        {"", "", ""},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(SehirSatiri(QString::fromUtf8(d.ilce), QString::fromUtf8(d.sehir)), QString::fromUtf8(d.beklenen))
            << d.ilce;
}

TEST_F(IzinFormlariTest, DilekceListesiSiraVeSartlar)
{
    // Students go in out of order so that the sorted result proves the query orders them. Their
    // course fields are "1", Null and "0", and all four must be listed, because the petition does
    // not depend on that field.
    ogrenci(yil_, 30, "1", "2", "5", "1");
    ogrenci(yil_, 10, "1", "1", "3", QVariant());
    ogrenci(yil_, 20, "2", "1", "3", "0");
    ogrenci(yil_, 40, "1", "1", "4", "1", QVariant(), QVariant());  // Null name and class
    EXPECT_EQ(numaralar(IzinOgrencileri(yil_, IzinListesi::Dilekce, {})), QStringList({"10", "20", "30", "40"}));
    // The filter reads building, floor, room, first number, last number. Empty texts and zeros set
    // no limit, so {} lists everyone.
    EXPECT_EQ(numaralar(IzinOgrencileri(yil_, IzinListesi::Dilekce, {"1", "1", "", 0, 0})), QStringList({"10", "40"}));
    // A room given alone is looked for in every building: room 3 finds student 10 in building 1
    // and student 20 in building 2.
    EXPECT_EQ(numaralar(IzinOgrencileri(yil_, IzinListesi::Dilekce, {"", "", "3", 0, 0})), QStringList({"10", "20"}));
    // The number range includes its ends: 15 to 30 keeps student 30.
    EXPECT_EQ(numaralar(IzinOgrencileri(yil_, IzinListesi::Dilekce, {"", "", "", 15, 30})), QStringList({"20", "30"}));
    // A quote in the building name must simply match nothing; the result is an empty list.
    EXPECT_EQ(numaralar(IzinOgrencileri(yil_, IzinListesi::Dilekce, {"1'", "", "", 0, 0})), QStringList());
    const auto satirlar = IzinOgrencileri(yil_, IzinListesi::Dilekce, {"", "", "", 40, 40});
    ASSERT_EQ(satirlar.size(), 1u);
    // The Null class and name come back as empty texts in the third and fourth cells, so the later
    // cells keep their places. The guardian's two names are joined by a blank.
    EXPECT_EQ(satirlar[0], QStringList({"40", "1040", "", "", "Soyad40", "Veli O'Kan", "Cumhuriyet Mah. No:40"}));
}

TEST_F(IzinFormlariTest, DersaneListesiSartiVeSirasi)
{
    // Student 30 has "0" in the course field and must stay out of every list below. Students 20
    // and 40 share a floor but their rooms run the other way, 7 and 2, so the order 20, 40 shows
    // that the room plays no part in sorting when no room is asked for.
    ogrenci(yil_, 10, "1", "3", "9", "1");
    ogrenci(yil_, 20, "1", "1", "7", "1");
    ogrenci(yil_, 30, "1", "2", "2", "0");
    ogrenci(yil_, 40, "1", "1", "2", "1");
    // By floor, then boarding number; with a room, by room.
    EXPECT_EQ(numaralar(IzinOgrencileri(yil_, IzinListesi::Dersane, {})), QStringList({"20", "40", "10"}));
    EXPECT_EQ(numaralar(IzinOgrencileri(yil_, IzinListesi::Dersane, {"1", "1", "", 0, 0})), QStringList({"20", "40"}));
    const auto s = IzinOgrencileri(yil_, IzinListesi::Dersane, {"", "", "9", 0, 0});
    ASSERT_EQ(s.size(), 1u);
    // A course row has eleven cells, which with the tick column make the twelve of the course
    // grid. The fifth and the last two are empty for this student.
    EXPECT_EQ(s[0], QStringList({"10", "1010", "Ad", "Soyad10", "", "Işık Dershanesi", "Baba", "0326 111",
                                 "123456789010", "", ""}));
}

TEST_F(IzinFormlariTest, NumaraIleAramaKendiSorgusuyla)
{
    ogrenci(yil_, 10, "1", "1", "1", "1");
    ogrenci(yil_, 20, "1", "1", "1", "0");
    ogrenci(arsiv_, 30, "1", "1", "1", "1");
    // The course forms keep their condition; the petition finds any boarder.
    EXPECT_TRUE(IzinOgrencisiBul(yil_, IzinListesi::Dersane, 10).has_value());
    EXPECT_FALSE(IzinOgrencisiBul(yil_, IzinListesi::Dersane, 20).has_value());
    // The first value() opens the optional and throws if no student was found; the second takes
    // the boarding number from the row.
    EXPECT_EQ(IzinOgrencisiBul(yil_, IzinListesi::Dilekce, 20).value().value(0), "20");
    // Student 30 exists only in the archive, so the search must look in the database it is handed
    // and nowhere else.
    EXPECT_FALSE(IzinOgrencisiBul(yil_, IzinListesi::Dilekce, 30).has_value());
    EXPECT_TRUE(IzinOgrencisiBul(arsiv_, IzinListesi::Dilekce, 30).has_value());
}

TEST_F(IzinFormlariTest, GrideYazmaBaslangicTiki)
{
    grid::Grid g;
    IzinGridiniHazirla(g, IzinListesi::Dilekce);
    EXPECT_EQ(g.maxCols(), 8);
    // The second row has a single cell, so writing must cope with a row shorter than the grid.
    IzinSatirlariniYaz(g, IzinListesi::Dilekce, {{"1", "2", "3", "4", "5", "6", "7"}, {"8"}});
    EXPECT_EQ(g.maxRows(), 2);
    // Column 1 is the tick, and petition rows start ticked. The data therefore moves one column
    // right: the seventh cell lands in column 8.
    EXPECT_EQ(g.text(1, 1), "1");
    EXPECT_EQ(g.text(1, 8), "7");
    IzinGridiniHazirla(g, IzinListesi::Dersane);
    EXPECT_EQ(g.maxCols(), 12);
    // Preparing the grid again for the other list must also drop the two petition rows, or old
    // students would stay under the new columns.
    EXPECT_EQ(g.maxRows(), 0);
    IzinSatirlariniYaz(g, IzinListesi::Dersane, {{"5"}});
    // Course rows start unticked, the opposite of the petition.
    EXPECT_EQ(g.text(1, 1), "0");
}

// A grid as the petition screen fills it: five rows, three ticked.
void dilekceGridi(grid::Grid& g)
{
    IzinGridiniHazirla(g, IzinListesi::Dilekce);
    IzinSatirlariniYaz(g, IzinListesi::Dilekce,
                       {{"101", "501", "9-A", "Ayşe", "Çelik", "Fatma Çelik", "Atatürk Cad. No:5 Kırıkhan"},
                        {"102", "502", "9-B", "Mehmet", "Işık", "Ali Işık", ""},
                        {"103", "503", "10-A", "Zeynep", "Öztürk", "Hasan Öztürk", "Köy Yolu 3"},
                        {"104", "504", "10-B", "Can", "Ünal", "Selim Ünal", "Merkez"},
                        {"105", "505", "11-A", "Ece", "Şahin", "Nur Şahin", "Yeni Mah."}});
    // Rows arrive ticked, so two are cleared here, one with "0" and one with an empty text. Both
    // must count as unticked, leaving students 101, 103 and 105.
    g.setText(2, 1, QStringLiteral("0"));
    g.setText(4, 1, QString());
}

TEST_F(IzinFormlariTest, DilekceSayfalariVeIsaretler)
{
    core::Oturum& o = core::oturum();
    // The report takes the district line from the shared session, so these fields are set before
    // the run.
    o.Ilce = QStringLiteral("KIRIKHAN");
    o.Sehir = QStringLiteral("Hatay");
    o.ResmiBaslik1 = QStringLiteral("T.C.");
    o.ResmiBaslik2 = QStringLiteral("KIRIKHAN KAYMAKAMLIĞI");
    o.ResmiBaslik3 = QStringLiteral("Kırıkhan Anadolu Lisesi Müdürlüğüne");
    grid::Grid g;
    dilekceGridi(g);
    DilekceSecenekleri s;
    s.metin = QStringLiteral("Velisi bulunduğum -SINIF- sınıfı -NUMARA- no'lu -ADSOYAD- için\n\nizin istiyorum.");
    s.tarih = QStringLiteral("12.10.2026");
    // The five flags follow the order of the marks checked below, herhafta first and diger last.
    // The second and fourth are on, so ikihaftadabir and aydabir show an X.
    s.siklik = {false, true, false, true, false};
    auto r = rpt::make<DilekceRaporu>(g, s);
    r->run();
    ASSERT_EQ(r->pages().count(), 3) << qPrintable(r->lastError());
    const auto& p1 = r->pages().page(0);
    // The empty line in the petition text comes back from metinler as two blanks, between "için"
    // and "izin".
    EXPECT_EQ(metinler(p1, "txtDilekce").value(0),
              "Velisi bulunduğum 9-A sınıfı 101 no'lu Ayşe Çelik için  izin istiyorum. 12.10.2026");
    EXPECT_EQ(metinler(p1, "sehir"), QStringList{"Kırıkhan / HATAY"});
    EXPECT_EQ(metinler(p1, "Label31"), QStringList{"Atatürk Cad. No:5 Kırıkhan"});
    // The unticked marks differ in width, three blanks here and four in uchaftadabir and diger, so
    // the strings must match exactly.
    EXPECT_EQ(metinler(p1, "herhafta"), QStringList{"(   )"});
    EXPECT_EQ(metinler(p1, "ikihaftadabir"), QStringList{"( X )"});
    EXPECT_EQ(metinler(p1, "uchaftadabir"), QStringList{"(    )"});
    EXPECT_EQ(metinler(p1, "aydabir"), QStringList{"( X )"});
    EXPECT_EQ(metinler(p1, "diger"), QStringList{"(    )"});
    EXPECT_TRUE(metinler(r->pages().page(1), "txtDilekce").value(0).contains("103 no'lu Zeynep Öztürk"));
    EXPECT_TRUE(metinler(r->pages().page(2), "txtDilekce").value(0).contains("11-A sınıfı 105"));
    // check returns an empty text when the pages match the reference dump, and otherwise a message
    // for the failure output.
    const QString hata = goldens::check("Ar_Dilekce.txt", r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);

    // A second run prints the same rows; no tick prints nothing.
    r->run();
    EXPECT_EQ(r->pages().count(), 3);
    // The same report object is run again after the ticks change, so it must read the grid at each
    // run and not keep the rows of the first. The grid therefore has to live as long as the
    // report.
    for (int i = 1; i <= 5; ++i) g.setText(i, 1, QStringLiteral("0"));
    r->run();
    // Whether an empty run leaves a blank page or none is left open; only petition text is ruled
    // out.
    for (int p = 0; p < r->pages().count(); ++p)
        EXPECT_TRUE(metinler(r->pages().page(p), "txtDilekce").isEmpty());
}

// The course grid: four rows, rows 1 and 3 ticked; `no` boarding numbers.
void dersaneGridi(grid::Grid& g)
{
    IzinGridiniHazirla(g, IzinListesi::Dersane);
    auto satir = [](const char* no, const char* ad) {
        return IzinSatiri{QString::fromUtf8(no), "9", QString::fromUtf8(ad), "Yılmaz", "", "Işık Dershanesi",
                          "Hüseyin", "0326 555 44 33", "12345678901", "", ""};
    };
    IzinSatirlariniYaz(g, IzinListesi::Dersane, {satir("7", "Ali"), satir("8", "Veli"), satir("9", "Ayşe"),
                                                 satir("10", "Can")});
    // Course rows start with "0", so the two that should print, boarding numbers 7 and 9, are
    // ticked by hand.
    g.setText(1, 1, QStringLiteral("1"));
    g.setText(3, 1, QStringLiteral("1"));
}

TEST_F(IzinFormlariTest, DersaneFormuSayfalariVeFotograf)
{
    core::Oturum& o = core::oturum();
    o.OkulMuduru = QStringLiteral("Ahmet Demir");
    o.MudurYardimcisi = QStringLiteral("Elif Kara");
    o.ResmiBaslik1 = QStringLiteral("T.C.");
    // Student 9's photo in a folder spelled in another case, with a lower-
    // case extension; student 7 has none.
    const QString klasor = core::OgrenciFotografYolu(0);
    // The folder path ends in a separator. chopped(1) removes it, since QFileInfo would otherwise
    // give an empty file name and the folder could not be split into parent and name.
    QDir ust(QFileInfo(klasor.chopped(1)).path());
    const QString ad = QFileInfo(klasor.chopped(1)).fileName();
    QDir().mkpath(ust.filePath(ad.toLower()));
    QImage foto(40, 50, QImage::Format_RGB32);
    foto.fill(Qt::darkCyan);
    // The file name is the boarding number padded with zeros to eight digits, so 9 becomes
    // 00000009. Nothing below makes sense without the file, hence the ASSERT.
    ASSERT_TRUE(foto.save(ust.filePath(ad.toLower()) + QStringLiteral("/00000009.jpg"), "JPG"));

    grid::Grid g;
    dersaneGridi(g);
    // Both settings run on the same grid. Student 9 has a photo on disk each time, so the count on
    // the second page must follow the flag: 0 without photos, 1 with them. Student 7 has no file
    // and gets no picture either way.
    for (const bool fotografli : {false, true}) {
        auto r = rpt::make<DersaneIzinRaporu>(g, fotografli);
        r->run();
        ASSERT_EQ(r->pages().count(), 2) << qPrintable(r->lastError());
        EXPECT_EQ(metinler(r->pages().page(0), "fldAdSoyad"), QStringList{"Ali Yılmaz"});
        EXPECT_EQ(metinler(r->pages().page(1), "fldAdSoyad"), QStringList{"Ayşe Yılmaz"});
        EXPECT_EQ(metinler(r->pages().page(1), "txtMudur"), QStringList{"Ahmet Demir"});
        EXPECT_EQ(resimSayisi(r->pages().page(0)), 0);
        EXPECT_EQ(resimSayisi(r->pages().page(1)), fotografli ? 1 : 0);
        EXPECT_EQ(r->toolbar().tool(21)->tooltip, "Önizlemeden çık");
        if (fotografli) {
            const QString hata = goldens::check("Act_Dersane_izin_Lst2.txt", r->pages());
            EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
        }
    }
}

// The guardian's address prints on the petition as every page prints it:
// the form's lines of 30 without their padding, a full line keeping its
// blank before the next, an imported whole address as given.
TEST_F(IzinFormlariTest, DilekcedeVeliAdresiTekBicimde)
{
    auto form = [](const QStringList& satirlar) { return students::AdresPaketle(satirlar); };
    // Student 10 has lines shorter than 30, whose padding must shrink to one blank. For 20 the
    // first line is exactly 30 characters, so no padding separates it from the next. For 30 the
    // address was never packed, and cutting it at 30 would split "Cadde". For 40 the padding after
    // the last line has been trimmed off.
    const struct {
        qint64 no;
        QString saklanan;
        const char* basilan;
    } durumlar[] = {
        {10, form({"İSMAİL ŞAHİN İŞ MERKEZİ", "KAT 4 DAİRE 12", "KIRIKHAN"}),
         "İSMAİL ŞAHİN İŞ MERKEZİ KAT 4 DAİRE 12 KIRIKHAN"},
        {20, form({"Organize Sanayi Bölgesi 3. Cd.", "Karaağaç Sokak No 45", ""}),
         "Organize Sanayi Bölgesi 3. Cd. Karaağaç Sokak No 45"},
        {30, QStringLiteral("Organize Sanayi Bölgesi 3. Cadde No 45 Karaağaç Kırıkhan"),
         "Organize Sanayi Bölgesi 3. Cadde No 45 Karaağaç Kırıkhan"},
        {40, form({"İSMAİL ŞAHİN İŞ MERKEZİ", "KAT 4 DAİRE 12", "KIRIKHAN"}).trimmed(),
         "İSMAİL ŞAHİN İŞ MERKEZİ KAT 4 DAİRE 12 KIRIKHAN"},
    };
    for (const auto& d : durumlar) {
        ogrenci(yil_, d.no, "A", "1", "1", "0");
        // ogrenci stores an address of its own, so the one under test replaces it afterwards.
        yil_.execute("UPDATE OgrenciGenel SET Ogr_Veli_Ev_Adresi = ? WHERE Ogr_Konaklik_No = ?", {d.saklanan, d.no},
                     db::FailOnError);
    }
    grid::Grid g;
    IzinGridiniHazirla(g, IzinListesi::Dilekce);
    // The address travels the full way here, from the table through the list query and the grid to
    // the printed page.
    IzinSatirlariniYaz(g, IzinListesi::Dilekce, IzinOgrencileri(yil_, IzinListesi::Dilekce, {}));
    ASSERT_EQ(g.maxRows(), 4);
    for (int r = 1; r <= 4; ++r) g.setText(r, 1, QStringLiteral("1"));
    DilekceSecenekleri s;
    s.metin = QStringLiteral("-ADSOYAD- için izin istiyorum.");
    s.tarih = QStringLiteral("12.10.2026");
    auto r = rpt::make<DilekceRaporu>(g, s);
    r->run();
    ASSERT_EQ(r->pages().count(), 4) << qPrintable(r->lastError());
    // Page i can be compared with case i because the cases are in rising boarding number, the
    // order in which the petition list returns them.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(metinler(r->pages().page(i), "Label31"), QStringList{QString::fromUtf8(durumlar[i].basilan)}) << i + 1;
    const QString hata = goldens::layoutFaults(r->name(), r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
}

}  // namespace
