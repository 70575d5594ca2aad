// The boarding student information form without windows: the schools' figures
// (free boarders by gender, paying boarders, beds used, the house's
// capacities), the students of the ticked schools one row each, the texts
// of the free-boarding right, the title and notes files and the layout's
// page groups.

#include "documents/OgrenciBilgiFormu.h"
#include "documents/OgrenciBilgiFormuRaporu.h"
#include "platform/grid/Grid.h"
#include "platform/report/Document.h"
#include "platform/text/Cp1254.h"
#include "tests/documents/BelgeFixture.h"
#include "tests/documents/YilAyariYaz.h"
#include "tests/platform/report/Golden.h"
#include "tests/support/CizgiPayi.h"

#include <QFile>
#include <gtest/gtest.h>

namespace documentstest {
namespace {

using namespace documents;

// Fixture for the tests that need stored data. Its helpers write straight into `yil_`, the year
// database of BelgeFixture, and the tests read it back through the form's own functions. The
// expected lists and the stored page are worked out from the rows of ornekOkullar, so a change to
// one row there shifts the results of several tests.
class OgrenciBilgiFormuTest : public BelgeFixture {
protected:
    // The district is filled only together with a province; with the default `il` both stay empty.
    // E-mail and telephone are built from the school number, so they differ between schools.
    void okulEkle(qint64 no, const QString& adi, const QString& il = QString())
    {
        yil_.execute("INSERT INTO Okul (Okul_No, Okul_Adi, Okul_Il, Okul_Ilce, E_Posta, Telefon) VALUES (?,?,?,?,?,?)",
                     {no, adi, il, il.isEmpty() ? QString() : QStringLiteral("Merkez"),
                      QStringLiteral("okul%1@meb.gov.tr").arg(no), QStringLiteral("0312 000 00 0%1").arg(no)},
                     db::FailOnError);
    }
    // A boarder of a school with gender, type, right, birth and department.
    void bilgiOgr(qint64 no, const QString& adi, const QString& soyadi, qint64 okul, const QVariant& cinsiyet,
                  const QString& tur, const QVariant& hak = 0, const QString& dogumYeri = QStringLiteral("Sivas"),
                  const QString& dogum = QStringLiteral("20100315"), qint64 bolum = 0)
    {
        ogrenciEkle(yil_, {no, adi, soyadi, "10-A", "", "", "",
                           {{"A_Ogr_Okul_No", okul}, {"Ogr_Nufus_Cinsiyet", cinsiyet}, {"Ogr_Turu", tur},
                            {"Ogr_Nufus_Dogum_Yeri", dogumYeri}, {"Ogr_Nufus_Dogum_Tarih", dogum},
                            {"Ogr_BolumNo", bolum}, {"Ogr_Baba_Adi", "Hasan"}}});
        // The right goes in by a second statement, which needs the OgrenciKonaklik row to exist
        // already. An UPDATE that matches no row is no SQL error, so with the order reversed the
        // right would be lost without a failure.
        yil_.execute("UPDATE OgrenciKonaklik SET A_DPYHakTipi = ? WHERE A_Ogr_Konaklik_No = ?",
                     {db::Value::fromVariant(hak), no}, db::FailOnError);
    }
    // std::nullopt stores the capacity as not set, which is a different case from a stored 0,
    // although FizikiKapasiteOku gives 0 for both.
    static void kapasite(const std::optional<qint32>& kiz, const std::optional<qint32>& erkek)
    {
        YilAyariYaz([&](settings::YilAyarlari& a) {
            a.barinKiz = kiz;
            a.barinErkek = erkek;
        });
    }
    // Three schools (two sharing department number 1, one without
    // students, one with a quote in its name) and a boarder whose school
    // row is missing.
    void ornekOkullar()
    {
        okulEkle(1, "Atatürk Anadolu Lisesi", "Sivas");
        okulEkle(2, "Cumhuriyet Fen Lisesi", "Sivas");
        okulEkle(3, "Hacı'nın Okulu");
        yil_.execute("INSERT INTO BOLUMLER (LNGOKULNO, LNGBOLUMSIRA, TXTBOLUMACIKLAMA) VALUES "
                     "(1, 1, 'Bilişim Teknolojileri Alanı Bölümü'), (2, 1, 'Fen'), (2, 2, 'Matematik')",
                     {}, db::FailOnError);
        // After the school come gender, boarding type and right. Type "0" counts as a free boarder
        // and "1" as a paying one; any other type takes a bed but enters neither figure.
        bilgiOgr(10, "Ayşe", "Kaya", 1, "K", "0", 1);
        bilgiOgr(11, "Ayşe", "Kaya", 1, "K", "0", 1);  // the same data, another student
        bilgiOgr(12, "Mehmet", "Öz", 1, "E", "0", 4, "Tokat", "", 1);
        bilgiOgr(13, "Zeynep", "Ak", 1, "K", "1", 0, "", "20091201");
        // Type "2" and right 9 lie outside the counted types and the named rights: Can uses a
        // boy's bed at school 1, is neither free nor paying, and has an empty right text.
        bilgiOgr(14, "Can", "Er", 1, "E", "2", 9);
        bilgiOgr(15, "Deniz", "Su", 1, QVariant(), "0", 7);  // no gender
        // The birth date has seven digits instead of eight, so no year can be taken from it and
        // the birth cell shows only "Ordu".
        bilgiOgr(20, "Ali", "Tan", 2, "E", "1", 3, "Ordu", "2010031", 1);
        bilgiOgr(21, "Büşra", "Çelik", 2, "K", "0", 5, "Ordu", "20100101", 2);
        // No Okul row has number 9, so this boarder belongs to no listed school and must not turn
        // up in any figure or student list.
        bilgiOgr(30, "Okulsuz", "Öğrenci", 9, "E", "0");
    }
    static QStringList kolon(const grid::Grid& g, int c)
    {
        // Data rows count from 1 to maxRows() inclusive, so a grid without rows gives an empty
        // list.
        QStringList out;
        for (int r = 1; r <= g.maxRows(); ++r) out << g.text(r, c);
        return out;
    }
};

TEST(OgrenciBilgiMetinleri, HakTipiCinsiyetDogumVeSayilar)
{
    // Only codes 1 to 7 have a text. Zero, an empty code, a negative one and numbers above 7 all
    // give an empty text rather than an error.
    const std::pair<const char*, const char*> haklar[] = {
        {"0", ""},          {"1", "Merkezi Sınavla Okul Yok"}, {"2", "Merkezi Sınavla Diğer Çocuk"},
        {"3", "Merkezi Sınavla Öğretmen Çocuğu"}, {"4", "Mahalli Sınavla"}, {"5", "YİBO"},
        {"6", "Nakil"},     {"7", "Orta Okul Devamı"},         {"8", ""}, {"", ""}, {"12", ""}, {"-1", ""},
    };
    for (const auto& [kod, yazi] : haklar) EXPECT_EQ(HakTipiMetni(kod), QString::fromUtf8(yazi)) << kod;
    EXPECT_EQ(BilgiCinsiyetMetni("E"), "Erkek");
    EXPECT_EQ(BilgiCinsiyetMetni("K"), "Kız");
    EXPECT_EQ(BilgiCinsiyetMetni(""), "");
    EXPECT_EQ(BilgiCinsiyetMetni("X"), "");
    // Place and year are joined by a hyphen only when both exist. "20101332" names month 13 and
    // day 32, so the year is dropped although its four digits are readable; a date of blanks
    // counts as no date.
    const std::tuple<const char*, const char*, const char*> dogum[] = {
        {"Sivas", "20100315", "Sivas-2010"}, {"Sivas", "", "Sivas"}, {"Sivas", "20101332", "Sivas"},
        {"", "20091201", "2009"},            {"", "        ", ""},
    };
    for (const auto& [yer, tarih, beklenen] : dogum)
        EXPECT_EQ(DogumYeriYili(yer, tarih), QString::fromUtf8(beklenen)) << tarih;
    // A zero prints as nothing, also with blanks around it, while the zero inside "10" stays
    // because the whole number is compared.
    EXPECT_EQ(SifirsizSayi("0"), "");
    EXPECT_EQ(SifirsizSayi(" 0 "), "");
    EXPECT_EQ(SifirsizSayi("10"), "10");
    EXPECT_EQ(SifirsizSayi(""), "");
}

TEST_F(OgrenciBilgiFormuTest, OkullarVeSayilari)
{
    EXPECT_TRUE(BilgiOkullari(yil_).isEmpty());  // an empty table: no school, no error
    ornekOkullar();
    const QList<BilgiOkulu> o = BilgiOkullari(yil_);
    // Stops the test here if the size is wrong, since the lines below index three entries. The
    // boarder of school 9 must not add a fourth.
    ASSERT_EQ(o.size(), 3);
    EXPECT_EQ(o[2].adi, "Hacı'nın Okulu");
    // {beds girls, boys, free girls, boys, paying girls, boys}
    const int beklenen[3][6] = {{3, 2, 2, 1, 1, 0}, {1, 1, 1, 0, 0, 1}, {0, 0, 0, 0, 0, 0}};
    // School 1 traced: girls' beds 3 are the two Ayşe and Zeynep, boys' beds 2 are Mehmet and Can.
    // Deniz has no gender and is counted nowhere. Free girls are 2, free boys 1 (Mehmet), paying
    // girls 1 (Zeynep). The order of `gercek` must match the columns of `beklenen`.
    for (int i = 0; i < 3; ++i) {
        const int gercek[6] = {o[i].yatakKiz, o[i].yatakErkek, o[i].dpyKiz, o[i].dpyErkek, o[i].paraliKiz,
                               o[i].paraliErkek};
        for (int k = 0; k < 6; ++k) EXPECT_EQ(gercek[k], beklenen[i][k]) << "okul " << i + 1 << " sayı " << k;
    }

    kapasite(120, 150);
    const FizikiKapasite k = FizikiKapasiteOku();
    EXPECT_EQ(k.kiz, 120);
    EXPECT_EQ(k.erkek, 150);
    grid::Grid g;
    BilgiOkulGridiniHazirla(g);
    // The capacity belongs to the house, not to a school, so the same 120 is written on each row,
    // also for school 3 without students.
    BilgiOkullariniYaz(g, o, k);
    EXPECT_EQ(kolon(g, bilgiokul::KapasiteKiz), (QStringList{"120", "120", "120"}));
    EXPECT_EQ(kolon(g, bilgiokul::DpyKiz), (QStringList{"2", "1", "0"}));
    EXPECT_EQ(kolon(g, bilgiokul::No), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(kolon(g, bilgiokul::Tik), (QStringList{"0", "0", "0"}));
    // A capacity not set reads as 0 and leaves the other one alone.
    kapasite(std::nullopt, 40);
    EXPECT_EQ(FizikiKapasiteOku().kiz, 0);
    EXPECT_EQ(FizikiKapasiteOku().erkek, 40);
}

TEST_F(OgrenciBilgiFormuTest, IsaretliOkullarinOgrencileri)
{
    ornekOkullar();
    grid::Grid okullar, ogr;
    BilgiOkulGridiniHazirla(okullar);
    BilgiOkullariniYaz(okullar, BilgiOkullari(yil_), {});
    BilgiOgrenciGridiniHazirla(ogr);
    BilgiOgrencileriniTopla(yil_, okullar, ogr, false);
    EXPECT_EQ(ogr.maxRows(), 0);  // no school ticked

    // Ticked in the order 2, 1 while the result below begins with school 1: the grid's row order
    // decides, not the order of ticking.
    okullar.setText(2, bilgiokul::Tik, "1");
    okullar.setText(1, bilgiokul::Tik, "1");
    BilgiOgrencileriniTopla(yil_, okullar, ogr, false);
    // School by school in grid order, by name within a school; two students
    // with equal data stay two rows.
    EXPECT_EQ(kolon(ogr, bilgiogr::AdiSoyadi), (QStringList{"Ayşe Kaya", "Ayşe Kaya", "Can Er", "Deniz Su",
                                                           "Mehmet Öz", "Zeynep Ak", "Ali Tan", "Büşra Çelik"}));
    // This column holds the row of the school in the school grid, not its number; the two happen
    // to be equal here. SonrakiOkulSatiri and SonrakiOgrenciSatiri link the two grids through it.
    EXPECT_EQ(kolon(ogr, bilgiogr::OkulSatiri), (QStringList{"1", "1", "1", "1", "1", "1", "2", "2"}));
    EXPECT_EQ(kolon(ogr, bilgiogr::Cinsiyeti), (QStringList{"Kız", "Kız", "Erkek", "", "Erkek", "Kız", "Erkek", "Kız"}));
    EXPECT_EQ(kolon(ogr, bilgiogr::Aciklama),
              (QStringList{"Merkezi Sınavla Okul Yok", "Merkezi Sınavla Okul Yok", "", "Orta Okul Devamı",
                           "Mahalli Sınavla", "", "Merkezi Sınavla Öğretmen Çocuğu", "YİBO"}));
    // The department by the school and its number: number 1 names another
    // department in each school.
    EXPECT_EQ(kolon(ogr, bilgiogr::Bolumu),
              (QStringList{"", "", "", "", "Bilişim Teknolojileri Alanı Bölümü", "", "Fen", "Matematik"}));
    // Mehmet has no birth date and keeps the place alone, Zeynep has no place and keeps the year
    // alone, and Ali's seven-digit date gives no year.
    EXPECT_EQ(kolon(ogr, bilgiogr::Dogum),
              (QStringList{"Sivas-2010", "Sivas-2010", "Sivas-2010", "Sivas-2010", "Tokat", "2009", "Ordu",
                           "Ordu-2010"}));
    EXPECT_EQ(kolon(ogr, bilgiogr::Tik), QStringList(8, "0"));
    EXPECT_EQ(ogr.text(1, bilgiogr::BabaAdi), "Hasan");
    EXPECT_FALSE(IsaretliOgrenciVarmi(ogr));

    // Paying boarders left out: Zeynep and Ali.
    BilgiOgrencileriniTopla(yil_, okullar, ogr, true);
    // The refill replaces the earlier eight rows, and eight less two leaves six. Can's type "2" is
    // not a paying one, so he stays.
    EXPECT_EQ(ogr.maxRows(), 6);
    EXPECT_FALSE(kolon(ogr, bilgiogr::AdiSoyadi).contains("Zeynep Ak"));
    EXPECT_FALSE(kolon(ogr, bilgiogr::AdiSoyadi).contains("Ali Tan"));
}

// The walk needs nothing but the two grids, so they are filled by hand without a database.
TEST(OgrenciBilgiYuruyus, IsaretliOgrencisiOlmayanOkulAtlanir)
{
    grid::Grid okullar, ogr;
    BilgiOkulGridiniHazirla(okullar);
    BilgiOgrenciGridiniHazirla(ogr);
    okullar.setMaxRows(4);
    ogr.setMaxRows(6);
    // school row -> ticked; student rows: {school row, tick}
    const char* okulTik[] = {"1", "1", "0", "1"};
    for (int r = 1; r <= 4; ++r) okullar.setText(r, bilgiokul::Tik, okulTik[r - 1]);
    // The rows of school 1 are rows 1, 3 and 5, with other schools between them: the walk has to
    // search the whole student grid and cannot stop at the first row of another school.
    const std::pair<int, const char*> o[] = {{1, "1"}, {2, "0"}, {1, "0"}, {4, "1"}, {1, "1"}, {3, "1"}};
    for (int r = 1; r <= 6; ++r) {
        ogr.setText(r, bilgiogr::OkulSatiri, QString::number(o[r - 1].first));
        ogr.setText(r, bilgiogr::Tik, o[r - 1].second);
    }
    // Both walks take the last row handled and return the next one. Passing 0 starts from the top,
    // and a result of 0 means there is none left.
    EXPECT_EQ(SonrakiOkulSatiri(okullar, ogr, 0), 1);
    EXPECT_EQ(SonrakiOkulSatiri(okullar, ogr, 1), 4);  // 2 has no ticked student, 3 is not ticked
    EXPECT_EQ(SonrakiOkulSatiri(okullar, ogr, 4), 0);
    // For school 1 the walk gives row 1, passes row 3 because it is not ticked, gives row 5 and
    // then ends with 0.
    EXPECT_EQ(SonrakiOgrenciSatiri(ogr, 1, 0), 1);
    EXPECT_EQ(SonrakiOgrenciSatiri(ogr, 1, 1), 5);
    EXPECT_EQ(SonrakiOgrenciSatiri(ogr, 1, 5), 0);
}

TEST_F(OgrenciBilgiFormuTest, BaslikDosyasiKisaDaOlsaOkunur)
{
    EXPECT_EQ(BaslikOku(), (QStringList{"", ""}));  // no file
    // The result has two entries whatever the file holds: missing lines become empty texts, a last
    // line needs no line end, and the third line is ignored.
    const std::pair<QByteArray, QStringList> durumlar[] = {
        {QByteArray(), {"", ""}},
        {text::toCp1254(QStringLiteral("YATILI ÖĞRENCİ BİLGİ FORMU")), {"YATILI ÖĞRENCİ BİLGİ FORMU", ""}},
        {text::toCp1254(QStringLiteral("Bir\r\nİki\r\nÜç\r\n")), {"Bir", "İki"}},
    };
    for (const auto& [icerik, beklenen] : durumlar) {
        QFile f(BaslikDosyasi());
        // Truncate removes the text of the case before, which would otherwise remain behind a
        // shorter one.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(icerik);
        // Closing writes the buffered bytes out before BaslikOku opens the same file by itself.
        f.close();
        EXPECT_EQ(BaslikOku(), beklenen) << icerik.toStdString();
    }
    // Blanks at both ends are cut when saving, the one inside "ŞUBAT Ç" stays.
    ASSERT_TRUE(BaslikKaydet("  ŞUBAT Ç ", " ğ "));
    QFile f(BaslikDosyasi());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Compares raw bytes, which fixes the code page and the CR LF after each line, the last one
    // included.
    EXPECT_EQ(f.readAll(), text::toCp1254(QStringLiteral("ŞUBAT Ç\r\nğ\r\n")));
}

TEST_F(OgrenciBilgiFormuTest, NotlarKendiDosyasindaKalir)
{
    grid::Grid g;
    AltBaslikGridiniHazirla(g);
    EXPECT_EQ(AltBaslikSatirlari(g), VarsayilanAltBaslik());
    // The blank at the end here and the nine blanks at the start of the fifth text belong to the
    // wording's layout; trimming the notes would fail these checks.
    EXPECT_TRUE(VarsayilanAltBaslik().at(0).endsWith(u"Bakanlıkta "));
    EXPECT_TRUE(VarsayilanAltBaslik().at(4).startsWith(QString(9, u' ') + QStringLiteral("parasız")));
    EXPECT_FALSE(AltBaslikOku(g));  // none stored
    g.setText(3, 1, QStringLiteral("2- Sınıf sırasına göre yazılacaktır."));
    ASSERT_TRUE(AltBaslikKaydet(g));
    // The notes file must give no read or write right to group or others. The execute bits are not
    // looked at.
    const QFile::Permissions baskalari = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    EXPECT_EQ(QFile::permissions(AltBaslikDosyasi()) & baskalari, QFile::Permissions());
    grid::Grid y;
    AltBaslikGridiniHazirla(y);
    // `y` starts with the default texts, so the changed third row can only have come from the
    // file.
    ASSERT_TRUE(AltBaslikOku(y));
    EXPECT_EQ(AltBaslikSatirlari(y), AltBaslikSatirlari(g));

    // A grid file of the old Windows program is not read: the defaults stay.
    QFile f(AltBaslikDosyasi());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The length is given because the data contains zero bytes; without it QByteArray would end at
    // the first of them.
    f.write(QByteArray("\x01\x00\x53\x53\x00\x02\xff\xfe", 8));
    f.close();
    grid::Grid e;
    AltBaslikGridiniHazirla(e);
    EXPECT_FALSE(AltBaslikOku(e));
    EXPECT_EQ(AltBaslikSatirlari(e), VarsayilanAltBaslik());
}

// Two schools with ticked students and one ticked school without: a page
// group each (the school's figures at the head, numbers from 1), the
// approval block centred as the dialog says.
TEST_F(OgrenciBilgiFormuTest, RaporAltinSayfa)
{
    ornekOkullar();
    kapasite(120, 0);
    grid::Grid okullar, ogr;
    BilgiOkulGridiniHazirla(okullar);
    BilgiOkullariniYaz(okullar, BilgiOkullari(yil_), FizikiKapasiteOku());
    BilgiOgrenciGridiniHazirla(ogr);
    for (int r = 1; r <= 3; ++r) okullar.setText(r, bilgiokul::Tik, "1");
    BilgiOgrencileriniTopla(yil_, okullar, ogr, false);
    // Row 3 is Can Er by the name order within school 1. Left unticked, he must be missing from
    // the page, leaving five students for school 1 and two for school 2.
    for (int r = 1; r <= ogr.maxRows(); ++r) ogr.setText(r, bilgiogr::Tik, r == 3 ? "0" : "1");
    // Set in the grid after collecting: the report prints the grid's texts and does not read the
    // department from the database again.
    ogr.setText(1, bilgiogr::Bolumu, QStringLiteral("Elektrik-Elektronik Teknolojisi Alanı"));
    // The approval block comes from the session shared by the whole program, so it is set before
    // the report runs.
    core::Oturum& o = core::oturum();
    o.OnayBloklari[1] = {QStringLiteral("Ahmet YILMAZ"), QStringLiteral("Okul Müdürü"), QString()};
    o.OnayOrtala = true;
    auto r = rpt::make<OgrenciBilgiFormuRaporu>(okullar, ogr, QStringLiteral("T.C. SİVAS VALİLİĞİ"),
                                                QString(), VarsayilanAltBaslik());
    r->run();
    ASSERT_EQ(r->pages().count(), 2);
    // A department longer than its column prints whole on two lines.
    EXPECT_TRUE(rpt::dump(r->pages()).contains(QStringLiteral("\"Elektrik-Elektronik\" \"Teknolojisi Alanı\"")))
        << "the whole department, broken between its words";
    EXPECT_EQ(r->text(u"ONAY1")->align, rpt::HAlign::Center);
    // goldens::check returns the difference as text; an empty one means the pages match the stored
    // file.
    const QString hata = goldens::check("Act_OgrenciBilgiFormu.txt", r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    // The letters keep the engine's room from their lines.
    {
        const QString yakin = testsupport::cizgiyeYakinMetinler(r->pages());
        EXPECT_TRUE(yakin.isEmpty()) << qPrintable(yakin);
    }
}

// A school whose rows fill several pages repeats its header on each; the
// next school starts on a page of its own, numbered from 1 again.
TEST_F(OgrenciBilgiFormuTest, UzunOkulBasliginiTekrarlar)
{
    grid::Grid okullar, ogr;
    BilgiOkulGridiniHazirla(okullar);
    BilgiOgrenciGridiniHazirla(ogr);
    okullar.setMaxRows(2);
    for (int r = 1; r <= 2; ++r) {
        okullar.setText(r, bilgiokul::Tik, "1");
        okullar.setText(r, bilgiokul::Adi, QStringLiteral("Okul %1").arg(r));
    }
    ogr.setMaxRows(70);
    for (int r = 1; r <= 70; ++r) {
        ogr.setText(r, bilgiogr::Tik, "1");
        ogr.setText(r, bilgiogr::AdiSoyadi, QStringLiteral("Öğrenci %1").arg(r));
        // Sixty students go to the first school and ten to the second, so the first school alone
        // has to run over a page end.
        ogr.setText(r, bilgiogr::OkulSatiri, r <= 60 ? "1" : "2");
    }
    auto r = rpt::make<OgrenciBilgiFormuRaporu>(okullar, ogr, QString(), QString(), VarsayilanAltBaslik());
    r->run();
    const QString d = rpt::dump(r->pages());
    const int sayfa = r->pages().count();
    // At least two pages for school 1 and one for school 2. Fewer would leave the repeated header
    // untested.
    ASSERT_GE(sayfa, 3) << qPrintable(r->lastError());
    // The name stands once in each page header, so it is counted on all pages but the last, which
    // belongs to school 2.
    EXPECT_EQ(d.count(QStringLiteral("Okul 1")), sayfa - 1);
    EXPECT_EQ(d.count(QStringLiteral("Okul 2")), 1);
    // Student 61 is the first one of the second school, so finding the name shows that the walk
    // went on past the first group.
    EXPECT_TRUE(d.contains(QStringLiteral("Öğrenci 61")));
}

}  // namespace
}  // namespace documentstest
