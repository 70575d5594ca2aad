/*
 * Follows boarding students from the year database to the printed Jandarma pages. Room rows give
 * the buildings, one building's students fill a grid, the ticked ones are dealt six to a row into
 * a second grid, and each row of that grid becomes one page of the report. The student grid must
 * be prepared before it is filled, since its columns are addressed by constants. The report finds
 * its students again by the numbers in the page grid, and takes the address lines and a type as
 * input. The tests share the fixture's year database and put in the rows they need.
 */
#include "documents/Jandarma.h"
#include "documents/JandarmaRaporu.h"

#include "common/OnayBloklari.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/grid/Grid.h"
#include "platform/ini/IniFile.h"
#include "platform/report/Exporters.h"
#include "tests/documents/BelgeFixture.h"
#include "tests/documents/SayfaMetinleri.h"
#include "tests/platform/report/Golden.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

using namespace documents;
using namespace documents::jandarma;

namespace {

using documentstest::Metinler;
using documentstest::ResimSayisi;

// Adds schools, departments and complete students to the fixture's year database. Nothing here
// demands that a student's school or department exists, and several tests rely on that.
class JandarmaTest : public documentstest::BelgeFixture {
protected:
    void okulEkle(qint64 no, const QString& ad)
    {
        yil_.execute(QStringLiteral("INSERT INTO Okul (Okul_No, Okul_Adi) VALUES (?,?)"), {no, ad}, db::FailOnError);
    }
    // A department is known by school and number together, so two schools may both have a
    // department 3.
    void bolumEkle(qint64 okul, qint64 sira, const QString& ad)
    {
        yil_.execute(QStringLiteral("INSERT INTO BOLUMLER (LNGOKULNO, LNGBOLUMSIRA, TXTBOLUMACIKLAMA) VALUES (?,?,?)"),
                     {okul, sira, ad}, db::FailOnError);
    }
    // Student `no` of building `bina` with identity data derived from `no`.
    void tamOgrenci(qint64 no, const QString& bina, QMap<QString, QVariant> diger = {})
    {
        // Dates are stored as year, month and day without separators, and the grid shows
        // "20100315" as 15.03.2010. Student 7 gets school number 507, identity number 12345670007
        // (the number padded to four digits) and bed 7. The blanks around the home address let a
        // test see that the grid trims it.
        const QMap<QString, QVariant> temel = {
            {"Ogr_Numarasi", 500 + no},
            {"Ogr_MernisNo", QStringLiteral("1234567%1").arg(no, 4, 10, QLatin1Char('0'))},
            {"Ogr_Baba_Adi", "Hasan"},
            {"Ogr_Nufus_Dogum_Yeri", "Hatay"},
            {"Ogr_Nufus_Dogum_Tarih", "20100315"},
            {"Ogr_Nufus_Uyrugu", "T.C."},
            {"Ogr_Nufus_Ili", "Hatay"},
            {"Ogr_Nufus_Ilce", "Kırıkhan"},
            {"Ogr_Nufus_Mahalle_Koy", "Cumhuriyet"},
            {"Ogr_Nufus_Veris_Tarihi", "20200110"},
            {"Ogr_Nufus_Kayit_No", "K-77"},
            {"Ogr_Veli_Adi", "Hasan"},
            {"Ogr_Veli_Soyadi", "Yılmaz"},
            {"Ogr_Veli_Yakinlik", "Babası"},
            {"Ogr_Veli_Ev_Adresi", "  Atatürk Cad. No 5  "},
            {"A_Ogr_Okul_No", 1},
            {"A_Ogr_Yatak_No", QString::number(no % 10)},
        };
        QMap<QString, QVariant> d = temel;
        // Inserting one map into another replaces the values of keys they share, so the caller's
        // entries win over the defaults: {"A_Ogr_Okul_No", 9} takes the place of school 1.
        d.insert(diger);
        ogrenciEkle(yil_, {no, QStringLiteral("Ad%1").arg(no), QStringLiteral("Soyad%1").arg(no), "9-A", bina, "1",
                           "101", d});
    }
};

TEST_F(JandarmaTest, BuildingsAndStudentGridFromTheBoardingRows)
{
    // The quote in the building's name would end a text literal in SQL, so the queries work only
    // if the name is bound or escaped. The blank building below must not reach the list.
    oda(yil_, "A'", "1", "101");
    oda(yil_, "B", "1", "11");
    oda(yil_, " ", "1", "1");
    okulEkle(1, "Kırıkhan Anadolu Lisesi");
    bolumEkle(1, 2, "Fen");
    bolumEkle(1, 3, "Sosyal");
    tamOgrenci(7, "A'", {{"Ogr_BolumNo", 3},
                         {"Ogr_Gittigi_Okul", "Gidilen Lise"}, {"Ogr_Gittigi_Tarih", "20250101"},
                         {"Ogr_Gittigi_Sayi", "12"}, {"Ogr_Gittigi_Belge", "Belge G"},
                         {"Ogr_Geldigi_Okul", "Gelinen Lise"}, {"Ogr_Geldigi_Tarih", "20240101"},
                         {"A_Ogr_Evci_Adres_1", "Evci"}, {"A_Ogr_Evci_Adres_2", "Sok."}, {"A_Ogr_Evci_Adres_3", "3"},
                         {"Ogr_Kayit_Tarih", "20240912"}});
    // This student has only arrival data, so the transfer cells show it. Student 7 has departure
    // data as well, and there the departure wins. The blanks after the building's name must not
    // keep the student out.
    tamOgrenci(3, "A'  ", {{"A_Ogr_Okul_No", 9},   // no school row: still listed
                           {"Ogr_Geldigi_Okul", "Gelinen Lise"}, {"Ogr_Geldigi_Tarih", "20240101"},
                           {"Ogr_Geldigi_Sayi", "5"}, {"Ogr_Geldigi_Belge", "Belge A"}});
    tamOgrenci(5, "a'");  // another building: compared exactly
    tamOgrenci(4, "B");

    // The list comes from the rooms, not from the students: "a'" houses student 5 but has no room
    // and is missing here.
    EXPECT_EQ(JandarmaBinalari(yil_), (QStringList{"A'", "B"}));

    grid::Grid g;
    JandarmaGridiniHazirla(g);
    EXPECT_EQ(g.maxCols(), 52);
    EXPECT_EQ(g.headerText(KonaklikNo), "Kon. No");
    EXPECT_FALSE(g.isColVisible(OkulAdi));
    EXPECT_FALSE(g.isColVisible(CuzdanSeriNo));
    EXPECT_TRUE(g.isColVisible(VerilisNedeni));
    // Three rows and a tick are left in the grid beforehand. Filling must drop the surplus row and
    // clear the tick, or an earlier choice would pass to another student.
    g.setMaxRows(3);
    g.setText(1, Sec, "1");
    JandarmaOgrencileriniDoldur(yil_, g, QStringLiteral(" A' "));
    ASSERT_EQ(g.maxRows(), 2);
    EXPECT_EQ(g.text(1, Sec), "");
    EXPECT_EQ(g.text(1, KonaklikNo), "3");
    EXPECT_EQ(g.text(2, KonaklikNo), "7");
    // Row 1 is student 3 and row 2 is student 7: the list is in number order although 7 was stored
    // first. A school without a row leaves the school and department cells empty, and the three
    // parts of the Evci address are joined with blanks.
    const struct {
        int satir, kolon;
        const char* beklenen;
    } hucreler[] = {
        {1, OkulNo, "503"},        {1, OkulAdi, ""},           {1, NakilOkul, "Gelinen Lise"},
        {1, NakilTarihi, "01.01.2024"}, {1, NakilSayi, "5"},   {1, NakilBelge, "Belge A"},
        {1, Bolum, ""},            {2, OkulAdi, "Kırıkhan Anadolu Lisesi"}, {2, NakilOkul, "Gidilen Lise"},
        {2, NakilTarihi, "01.01.2025"}, {2, NakilBelge, "Belge G"}, {2, Bolum, "Sosyal"},
        {2, EvciAdresi, "Evci Sok. 3"}, {2, Veli, "Hasan Yılmaz"}, {2, VeliEvAdresi, "Atatürk Cad. No 5"},
        {2, KayitTarihi, "12.09.2024"}, {1, KayitTarihi, ""},  {2, DogumTarihi, "15.03.2010"},
        {2, VerisTarihi, "10.01.2020"}, {2, MernisNo, "12345670007"}, {2, Uyruk, "T.C."},
        {2, NumaraMetni, "507"},   {2, SinifMetni, "9-A"},     {2, YatakNo, "7"},
    };
    for (const auto& h : hucreler)
        EXPECT_EQ(g.text(h.satir, h.kolon), QString::fromUtf8(h.beklenen)) << h.satir << "," << h.kolon;

    EXPECT_EQ(BolumAdiGetir(yil_, 1, 2), "Fen");
    EXPECT_EQ(BolumAdiGetir(yil_, 2, 2), "");
    // A building without students must empty the grid and not leave the previous list standing.
    JandarmaOgrencileriniDoldur(yil_, g, QStringLiteral("C"));
    EXPECT_EQ(g.maxRows(), 0);
}

// The building is matched with whatever blanks surround it stripped (tabs
// and no-break spaces too), its letters exactly; the department by the
// student's school and number, as BolumAdiGetir finds it, never another
// school's of that number.
TEST_F(JandarmaTest, BuildingMatchedTrimmedAndExactDepartmentByNumber)
{
    oda(yil_, "A'", "1", "101");
    okulEkle(1, "Kırıkhan Anadolu Lisesi");
    okulEkle(2, "Fen Lisesi");
    bolumEkle(1, 3, "Sosyal");
    bolumEkle(2, 3, "Fen");
    // Students 2 to 4 carry a tab, a no-break space or a line feed around the name and still
    // belong to the building. "A' B" and "A" do not: only the outer blanks are ignored, and
    // neither a longer nor a shorter name matches.
    const struct {
        qint64 no;
        const char* bina;
        qint64 okul, bolum;
        bool listede;
        const char* bolumAdi;
    } ogrenciler[] = {
        {1, "A'", 1, 3, true, "Sosyal"},
        {2, "A'\t", 2, 3, true, "Fen"},
        {3, "\u00A0A' ", 9, 3, true, ""},  // no school row
        {4, "\nA'", 1, 4, true, ""},       // no such department
        {5, "a'", 1, 3, false, ""},
        {6, "A' B", 1, 3, false, ""},
        {7, "A", 1, 3, false, ""},
    };
    for (const auto& o : ogrenciler)
        tamOgrenci(o.no, QString::fromUtf8(o.bina), {{"A_Ogr_Okul_No", o.okul}, {"Ogr_BolumNo", o.bolum}});
    grid::Grid g;
    JandarmaGridiniHazirla(g);
    JandarmaOgrencileriniDoldur(yil_, g, QStringLiteral("A'"));
    QStringList numaralar;
    for (int r = 1; r <= g.maxRows(); ++r)
        numaralar << g.text(r, KonaklikNo);
    EXPECT_EQ(numaralar, (QStringList{"1", "2", "3", "4"}));
    for (const auto& o : ogrenciler) {
        // indexOf gives -1 for a number that is not listed, so adding 1 yields either the grid
        // row, counted from 1, or 0 for "not listed".
        const int r = int(numaralar.indexOf(QString::number(o.no))) + 1;
        EXPECT_EQ(r > 0, o.listede) << o.no;
        if (r > 0) {
            EXPECT_EQ(g.text(r, Bolum), QString::fromUtf8(o.bolumAdi)) << o.no;
            // The cell must agree with the single look-up. School 9 has no row, so the look-up is
            // asked for school 0; neither has departments and both answers are empty.
            EXPECT_EQ(g.text(r, Bolum), BolumAdiGetir(yil_, o.okul == 9 ? 0 : o.okul, o.bolum)) << o.no;
        }
    }
    // No building chosen (a year without rooms): the students without one,
    // whether it is stored empty, blank or not at all.
    tamOgrenci(8, " ");
    tamOgrenci(9, "x");
    // The helper stores the building as text, so a NULL has to be set afterwards.
    yil_.execute("UPDATE OgrenciKonaklik SET A_Ogr_Bina_No = NULL WHERE A_Ogr_Konaklik_No = 9", {}, db::FailOnError);
    tamOgrenci(10, "");
    JandarmaOgrencileriniDoldur(yil_, g, QString());
    numaralar.clear();
    for (int r = 1; r <= g.maxRows(); ++r)
        numaralar << g.text(r, KonaklikNo);
    // Text order would put "10" before "8"; the list runs by numeric value.
    EXPECT_EQ(numaralar, (QStringList{"8", "9", "10"}));
}

TEST_F(JandarmaTest, PagesHoldTheTickedNumbersSixARow)
{
    // A tick is read by value: "01" counts like "1", while "0", "x" and an empty cell do not. In
    // the last case rows 1, 4, 6 and 7 are ticked, so 101, 104, 106 and 107 move up without gaps
    // onto one page.
    const struct {
        const char* ad;
        QStringList isaretler;  // tick column of rows 1.. (boarding number 100 + row)
        QList<QStringList> sayfalar;
    } durumlar[] = {
        {"none ticked", {"0", "", "0"}, {}},
        {"empty grid", {}, {}},
        {"six exactly", QStringList(6, "1"), {{"101", "102", "103", "104", "105", "106"}}},
        {"thirteen", QStringList(13, "1"),
         {{"101", "102", "103", "104", "105", "106"}, {"107", "108", "109", "110", "111", "112"}, {"113"}}},
        {"gaps and other values", {"1", "0", "x", "1", "", "1", "01"},
         {{"101", "104", "106", "107"}}},
    };
    for (const auto& d : durumlar) {
        grid::Grid o, s;
        JandarmaGridiniHazirla(o);
        o.setMaxRows(int(d.isaretler.size()));
        for (int r = 1; r <= o.maxRows(); ++r) {
            o.setText(r, Sec, d.isaretler.at(r - 1));
            o.setText(r, KonaklikNo, QString::number(100 + r));
        }
        // These rows must be gone after the call. The loop below runs to s.maxRows() and takes the
        // expected page of each row, which exists only if old rows were dropped.
        s.setMaxRows(12);
        // The result is the number of pages: 13 ticked students make rows of 6, 6 and 1, so 3.
        EXPECT_EQ(SayfalariHazirla(o, s), d.sayfalar.size()) << d.ad;
        ASSERT_EQ(s.maxCols(), 6);
        // value() gives an empty text past the end of a page's list, so the five unused cells
        // after "113" must be empty too.
        for (int r = 1; r <= s.maxRows(); ++r)
            for (int c = 1; c <= 6; ++c)
                EXPECT_EQ(s.text(r, c), d.sayfalar.at(r - 1).value(c - 1)) << d.ad << " " << r << "," << c;
    }
}

TEST_F(JandarmaTest, AddressFileIsMadeOnceAndKeepsEightLines)
{
    const QString yol = JandarmaIniYolu();
    ASSERT_FALSE(QFile::exists(yol));
    // Reading is what creates the file: it is absent before this call and present after it,
    // holding eight empty lines.
    EXPECT_EQ(JandarmaAdresiniOku(), QStringList(8, QString()));
    ASSERT_TRUE(QFile::exists(yol));
    const auto baskalari = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    // Group and others may neither read nor write the address file.
    EXPECT_EQ(QFile::permissions(yol) & baskalari, 0);

    // An empty line in the middle and the blanks around "Çarşı" have to survive the round trip,
    // since a line's position tells which part of the address it is.
    const QStringList adres{"Hatay / Kırıkhan", "", " Çarşı ", "Okul Cad.", "No 1", "B'", "3", "0326 000"};
    ASSERT_TRUE(JandarmaAdresiniYaz(adres));
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray ham = f.readAll();
    // The literal stops right after \xc7 for a reason: the next letter is "a", which C++ would
    // read as a further hex digit of the escape.
    EXPECT_TRUE(ham.startsWith("Hatay / K\xfdr\xfdkhan\r\n\r\n \xc7"));  // Windows-1254, CR LF
    EXPECT_EQ(ham.count("\r\n"), 8);
    EXPECT_EQ(JandarmaAdresiniOku({"x"}), adres);  // an existing file is not remade

    // A short file reads as eight lines.
    ASSERT_TRUE(QFile::remove(yol));
    QFile k(yol);
    ASSERT_TRUE(k.open(QIODevice::WriteOnly));
    k.write("Il\r\nKoy\r\n");
    k.close();
    EXPECT_EQ(JandarmaAdresiniOku(), (QStringList{"Il", "Koy", "", "", "", "", "", ""}));
}

TEST_F(JandarmaTest, ThirteenStudentsOnThreePagesWithPhotosTypeAndApproval)
{
    okulEkle(1, "Kırıkhan Anadolu Lisesi");
    // Student 2 has a blank birth date and no nationality, for the checks on incomplete data
    // below.
    for (qint64 no = 1; no <= 13; ++no)
        tamOgrenci(no, "A", no == 2 ? QMap<QString, QVariant>{{"Ogr_Nufus_Dogum_Tarih", "        "},
                                                               {"Ogr_Nufus_Uyrugu", QVariant()}}
                                    : QMap<QString, QVariant>{});
    // Photos of the normal year file: 1 with a lower-case name in a folder
    // of another case, 3 a file that is no picture, the rest none. Archive
    // mode must not move the look-up to the archive's folder.
    const QFileInfo yilKlasoru(core::OgrenciFotografYolu(0, false, QString()).chopped(1));
    const QFileInfo fotograf(yilKlasoru.path());
    // Only the photo folder's own name is lowered; its parent and the year folder below it keep
    // their spelling. On a file system that respects case, the report must therefore match names
    // without regard to case.
    const QString kucuk =
        fotograf.path() + QLatin1Char('/') + fotograf.fileName().toLower() + QLatin1Char('/') + yilKlasoru.fileName();
    ASSERT_TRUE(QDir().mkpath(kucuk));
    QImage foto(60, 80, QImage::Format_RGB32);
    foto.fill(Qt::darkCyan);
    ASSERT_TRUE(foto.save(kucuk + QStringLiteral("/00000001.jpg"), "JPG"));
    QFile bozuk(kucuk + QStringLiteral("/00000003.JPG"));
    ASSERT_TRUE(bozuk.open(QIODevice::WriteOnly));
    bozuk.write("resim degil");
    bozuk.close();
    arsivModu(true);

    // The stored approval choice of one block is loaded by the run itself.
    common::BesOnay& onay = common::besOnay();
    // The approval block is shared by the whole process and may already be loaded. Marking it as
    // not ready makes the run read the values written below, so they must be in the file before
    // run().
    onay.hazir = false;
    const QString ini = common::BesOnay::iniYolu();
    // The stored text begins with "#", which is not printed: the page shows "Ahmet Demir". With
    // the choice of block 2 set, 3_ONAY and 4_ONAY appear as Onay11 and Onay12.
    ASSERT_TRUE(ini::writeValue(ini, u"ONAY_METIN", u"3_ONAY", u"#Ahmet Demir"));
    ASSERT_TRUE(ini::writeValue(ini, u"ONAY_METIN", u"4_ONAY", u"#Okul Müdürü"));
    ASSERT_TRUE(ini::writeValue(ini, u"ONAY", u"1_ONAY_1", u"0"));
    ASSERT_TRUE(ini::writeValue(ini, u"ONAY", u"2_ONAY_1", u"1"));

    grid::Grid s;
    s.setMaxCols(6);
    s.setMaxRows(3);
    // Index 12 lands in row 3, column 1, so the third page holds one student. Index 5 would be
    // student 6 and gets a number that does not exist.
    for (int i = 0; i < 13; ++i)
        s.setText(i / 6 + 1, i % 6 + 1, QString::number(i == 5 ? 99 : i + 1));  // 99: no such student
    const QStringList adres{"Hatay / Kırıkhan", "Merkez", "Çarşı", "Okul Cad.", "No 1", "B'", "3", "0326 000"};
    // The 1 puts the "X" into txtap, while the 0 of the second run below puts it into txtbagimsiz.
    // The third member is left out here, and this run loads the stored approval.
    auto r = rpt::make<JandarmaRaporu>(s, JandarmaGirdisi{adres, 1});
    r->run();
    ASSERT_EQ(r->pages().count(), 3) << qPrintable(r->lastError());
    const auto& p1 = r->pages().page(0);
    // The fourth and fifth address lines are joined with a blank.
    EXPECT_EQ(Metinler(p1, "txtakonaklik"), QStringList{"Okul Cad. No 1"});
    EXPECT_EQ(Metinler(p1, "txtap"), QStringList{"X"});
    // value(0) accepts a field that was not printed as well as one printed empty.
    EXPECT_EQ(Metinler(p1, "txtbagimsiz").value(0), "");
    EXPECT_EQ(Metinler(p1, "txtadsoyad1"), QStringList{"Soyad1 Ad1"});
    EXPECT_EQ(Metinler(p1, "txtdogumyeritarihi1"), QStringList{"Hatay 15.03.2010"});
    // Without a birth date the blank after the birthplace remains, whereas a missing nationality
    // takes its " / " with it.
    EXPECT_EQ(Metinler(p1, "txtdogumyeritarihi2"), QStringList{"Hatay "});
    EXPECT_EQ(Metinler(p1, "txtuyruguisi1"), QStringList{"T.C. / ÖĞRENCİ"});
    EXPECT_EQ(Metinler(p1, "txtuyruguisi2"), QStringList{"ÖĞRENCİ"});
    EXPECT_EQ(Metinler(p1, "txtogrencisinifno1"), QStringList{"9-A / 501"});
    EXPECT_EQ(Metinler(p1, "txtogrenciokuladi1"), QStringList{"Kırıkhan Anadolu Lisesi"});
    EXPECT_EQ(Metinler(p1, "txtpasaport1"), QStringList{"10.01.2020 K-77"});
    EXPECT_EQ(Metinler(p1, "txtEvAdresi1"), QStringList{"Atatürk Cad. No 5"});
    EXPECT_EQ(Metinler(p1, "txtTcNo6").value(0), "");  // a number with no student
    EXPECT_EQ(Metinler(p1, "Onay11").value(0).trimmed(), "Ahmet Demir");
    EXPECT_EQ(Metinler(p1, "Onay12").value(0).trimmed(), "Okul Müdürü");
    EXPECT_EQ(ResimSayisi(p1), 1);  // 1 only: 3's file is no picture
    const auto& p3 = r->pages().page(2);
    EXPECT_EQ(Metinler(p3, "txtTcNo1"), QStringList{"12345670013"});
    // The five unused places of the last page must not keep names from the page before.
    for (int k = 2; k <= 6; ++k)
        EXPECT_EQ(Metinler(p3, QStringLiteral("txtadsoyad%1").arg(k)).value(0), "") << k;
    EXPECT_EQ(ResimSayisi(p3), 0);
    EXPECT_EQ(r->toolbar().tool(21)->caption, "&Kapat");
    EXPECT_EQ(r->pageSettings().paperSize, rpt::PaperLetter);
    const QString hata = goldens::check("arjandarma.txt", r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    EXPECT_EQ(goldens::pdfToFolder(r->pages(), "KONAKLIK_GRAB_DIR", QStringLiteral("arjandarma")), "");

    // A second run starts again at page 1 and keeps a choice made on the
    // screen when told so.
    auto r2 = rpt::make<JandarmaRaporu>(s, JandarmaGirdisi{adres, 0, false});
    r2->run();
    // Three pages, not more: a fresh report starts again at the first row of the same page grid.
    EXPECT_EQ(r2->pages().count(), 3);
    EXPECT_EQ(Metinler(r2->pages().page(0), "txtbagimsiz"), QStringList{"X"});
}

}  // namespace
