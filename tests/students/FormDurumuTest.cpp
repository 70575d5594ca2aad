// The student form's state without a window: the change mark and the current
// student across the form's events, the save command's checks in order, the
// date rewrite, the address copy and the school chosen by its number.

#include "students/FormDurumu.h"

#include "students/FormListeleri.h"
#include "students/OgrenciKaydi.h"
#include "students/OgrenciServisi.h"
#include "tests/students/OgrenciFixture.h"

#include <gtest/gtest.h>

using namespace students;

namespace {

// Each value stands for one call that uygula makes on FormDurumu, except KodKoyar, which wraps an
// edit in a guard object. Goster and GosterBulunamadi lead to the same method and differ only in
// the found flag passed to it.
enum class Olay { Yukle, Goster, GosterBulunamadi, KodKoyar, Duzenle, Kaydet, Temizle, NumaraYaz };

// One event and the state expected right after it. The number is 0 where the event takes none, and
// GosterBulunamadi reads it too. The box's text is not part of the event: the test passes it to
// gecerliNo afterwards.
struct Adim {
    Olay olay;
    qint64 no;         // Goster / Kaydet: the number
    QString kutu;      // the boarding box's text afterwards
    bool degisti;      // expected change mark
    qint64 gecerli;    // expected current student
};

// The switch has no default, so a new Olay value without a case here would leave the state
// untouched and its row would test nothing.
void uygula(FormDurumu& d, const Adim& a)
{
    switch (a.olay) {
    case Olay::Yukle: d.yuklendi(); break;
    case Olay::Goster: d.gosterildi(a.no, true); break;
    case Olay::GosterBulunamadi: d.gosterildi(a.no, false); break;
    case Olay::KodKoyar: {
        // The guard lives until the closing brace, so the edit below is raised while it exists and
        // must not set the change mark. Without the named variable the guard would end at once and
        // the edit would count as the user's. The case needs its own braces because of this local
        // object.
        FormDurumu::KodKoyuyor kod(d);
        d.duzenlendi();  // a change signal raised while the form sets its controls
        break;
    }
    case Olay::Duzenle: d.duzenlendi(); break;
    case Olay::Kaydet: d.kaydedildi(a.no); break;
    case Olay::Temizle: d.temizlendi(); break;
    case Olay::NumaraYaz: d.numaraDegisti(); break;
    }
}

}  // namespace

TEST(FormDurumu, ChangeMarkAndCurrentStudentAcrossTheFormsEvents)
{
    // The rows form one story, so their order matters: each expectation depends on the events
    // before it. After the failed lookup of 123 the box reads 123, yet the current student stays 0
    // until Kaydet with 123. After Temizle the box still reads 7, but the student is no longer
    // current and the mark is gone.
    const Adim adimlar[] = {
        {Olay::Yukle, 0, "", false, 0},
        {Olay::KodKoyar, 0, "", false, 0},
        {Olay::Goster, 12, "12", false, 12},
        {Olay::KodKoyar, 0, "12", false, 12},
        {Olay::Duzenle, 0, "12", true, 12},
        {Olay::Kaydet, 12, "12", false, 12},
        // The box is typed into: the student on the form is no longer 12.
        {Olay::NumaraYaz, 0, "123", false, 0},
        {Olay::GosterBulunamadi, 123, "123", false, 0},
        {Olay::Duzenle, 0, "123", true, 0},
        // A new student becomes the current one by his first save.
        {Olay::Kaydet, 123, "123", false, 123},
        {Olay::Goster, 7, "7", false, 7},
        {Olay::Duzenle, 0, "7", true, 7},
        {Olay::Temizle, 0, "7", false, 0},
        {Olay::Goster, 7, "7", false, 7},
    };
    // A single object is carried through all rows; a fresh one per row would lose the history that
    // the expectations rest on.
    FormDurumu d;
    int i = 0;
    for (const Adim& a : adimlar) {
        uygula(d, a);
        EXPECT_EQ(d.degisti(), a.degisti) << "step " << i;
        // Asked with the box's text as it stands after the event, so a number left in the box is
        // not enough by itself to name a current student.
        EXPECT_EQ(d.gecerliNo(a.kutu), a.gecerli) << "step " << i;
        ++i;
    }
}

TEST(FormDurumu, CurrentStudentOnlyWhileTheBoxHoldsHisNumber)
{
    FormDurumu d;
    d.gosterildi(45, true);
    // The student shown is 45 throughout. The comparison is by value and not by text: "045" and "
    // 45 " still mean 45, while "046" is another number, "4" is only its beginning, and "45a" is
    // no number at all. Each of those gives 0.
    const std::pair<const char*, qint64> kutular[] = {
        {"45", 45}, {" 45 ", 45}, {"046", 0}, {"45a", 0}, {"", 0}, {"4", 0}, {"045", 45}};
    for (const auto& [kutu, beklenen] : kutular) EXPECT_EQ(d.gecerliNo(QString::fromLatin1(kutu)), beklenen) << kutu;
}

TEST(FormDurumu, NumberBoxesTakeDigitsOnly)
{
    // Blanks around the digits are accepted, but a sign, a decimal point or an exponent is
    // refused, so "12.6" is not rounded to 13 and "1e2" does not become 100. The eleven digits of
    // the last row would fit a qint64 and are refused all the same, so the accepted range is
    // narrower than the type.
    const std::tuple<const char*, bool, qint64> durumlar[] = {
        {"12", true, 12}, {" 12 ", true, 12}, {"12.6", false, 0}, {"1e2", false, 0}, {"-3", false, 0},
        {"", false, 0}, {"  ", false, 0}, {"12a", false, 0}, {"99999999999", false, 0}};
    for (const auto& [metin, gecerli, sayi] : durumlar) {
        // Starts at a value that no row expects, so an accepted text that failed to write its
        // number would be noticed.
        qint64 no = -1;
        EXPECT_EQ(NumaraKutusuOku(QString::fromLatin1(metin), no), gecerli) << metin;
        // For a refused text only the return value is fixed; what the number then holds is left
        // open.
        if (gecerli) {
            EXPECT_EQ(no, sayi) << metin;
        }
    }
}

namespace {

// A record that passes every check of the save command. The cases below each spoil a copy of it,
// so a message can come only from what the case changed. A newly required field has to be filled
// here too, or the passing cases fail.
OgrenciKaydi tamKayit()
{
    OgrenciKaydi k;
    k["txtKonaklik_No"].metin = "12";
    k["txtOkul_No"].metin = "345";
    k["w_ogr_adi"].metin = "Ayşe";
    k["w_ogr_soyadi"].metin = "O'Neil";
    k["w_ogr_sinif"].metin = "9-A";
    // The items must be there before sec(0), which chooses by position in them.
    k["Cmb_Okul"].ogeler = QStringList{"Atatürk Lisesi"};
    k["Cmb_Okul"].sec(0);
    // A single blank here and the unfilled mask in the next line both count as a date left empty,
    // so neither raises a date message.
    k["w_ogr_kayit_tarih"].metin = " ";
    k["txtAyrilmaTarihi"].metin = "__.__.____";
    return k;
}

}  // namespace

TEST(FormDurumu, SaveChecksInOrderWithTheirMessages)
{
    const QString numara = "Konaklik Ve Okul No Bilgilerini Tamsayı Giriniz .";
    const QString adSoyad = "Öğrencinin ad soyad bilgilerini eksiksiz giriniz.";
    const QString sinif = "Öğrencinin okudugu sınıf bilgisini giriniz.";
    const QString okul = "Okul Bilgisini giriniz.";
    // bozar changes the record in place before the check, arsiv is the archive mode handed to the
    // check, and mesaj is the complete text expected, empty when saving may go on.
    struct Durum {
        const char* ad;
        std::function<void(OgrenciKaydi&)> bozar;
        bool arsiv;
        QString mesaj;
    };
    // Rows with more than one fault pin the order: the numbers come before everything else, the
    // name before the class, and the school before the dates. The bad dates "31.12.01" and
    // "1..1..2001" are what TarihGirisiDuzelt makes of "311201" and "1.1.2001", so a date
    // rewritten into an unusable form is stopped here.
    const Durum durumlar[] = {
        {"complete", [](OgrenciKaydi&) {}, false, ""},
        {"everything empty: the numbers first", [](OgrenciKaydi& k) { k = OgrenciKaydi(); }, false, numara},
        {"empty boarding number", [](OgrenciKaydi& k) { k["txtKonaklik_No"].metin = ""; }, false, numara},
        {"school number with letters", [](OgrenciKaydi& k) { k["txtOkul_No"].metin = "34a"; }, false, numara},
        {"decimal number not rounded", [](OgrenciKaydi& k) { k["txtKonaklik_No"].metin = "12.6"; }, false, numara},
        {"blank first name", [](OgrenciKaydi& k) { k["w_ogr_adi"].metin = "   "; }, false, adSoyad},
        {"no surname, no class: the name first",
         [](OgrenciKaydi& k) { k["w_ogr_soyadi"].metin = ""; k["w_ogr_sinif"].metin = ""; }, false, adSoyad},
        {"no class", [](OgrenciKaydi& k) { k["w_ogr_sinif"].metin = " "; }, false, sinif},
        {"no school chosen", [](OgrenciKaydi& k) { k["Cmb_Okul"].sec(-1); }, false, okul},
        {"no school and a bad date: the school first",
         [](OgrenciKaydi& k) { k["Cmb_Okul"].sec(-1); k["txtNufus(4)"].metin = "31.02.2005"; }, false, okul},
        {"birth date not a date", [](OgrenciKaydi& k) { k["txtNufus(4)"].metin = "31.02.2005"; }, false,
         "Doğum Tarihi alanına geçerli bir tarih giriniz (gg.aa.yyyy) ya da alanı boş bırakınız."},
        {"six-digit date as rewritten", [](OgrenciKaydi& k) { k["w_ogr_kayit_tarih"].metin = "31.12.01"; }, false,
         "Kayıt Tarihi alanına geçerli bir tarih giriniz (gg.aa.yyyy) ya da alanı boş bırakınız."},
        {"next school date", [](OgrenciKaydi& k) { k["w_ogr_gittigi_tarih"].metin = "1..1..2001"; }, false,
         "Gittiği Okul Tarihi alanına geçerli bir tarih giriniz (gg.aa.yyyy) ya da alanı boş bırakınız."},
        {"real dates pass",
         [](OgrenciKaydi& k) {
             // 2008 is a leap year, so this day exists, unlike 31.02.2005 in the rows above. The
             // third date shows that slashes are accepted as separators as well.
             k["txtNufus(4)"].metin = "29.02.2008";
             k["txtNufus(15)"].metin = "01.09.2020";
             k["w_ogr_geldigi_tarih"].metin = "15/06/2024";
         },
         false, ""},
        {"leaving date counts in archive mode only",
         [](OgrenciKaydi& k) { k["txtAyrilmaTarihi"].metin = "31.02.2005"; }, false, ""},
        {"leaving date in archive mode", [](OgrenciKaydi& k) { k["txtAyrilmaTarihi"].metin = "31.02.2005"; }, true,
         "Ayrılma Tarihi alanına geçerli bir tarih giriniz (gg.aa.yyyy) ya da alanı boş bırakınız."},
        {"empty leaving date in archive mode", [](OgrenciKaydi&) {}, true, ""},
    };
    for (const Durum& d : durumlar) {
        // Built anew for each row, so that the damage done by one case does not reach the next.
        OgrenciKaydi k = tamKayit();
        d.bozar(k);
        EXPECT_EQ(KayitKomutuDenetle(k, d.arsiv), d.mesaj) << d.ad;
    }
}

TEST(FormDurumu, TypedDatesAreCutAfterTheSecondAndFourthCharacter)
{
    // A dot goes in after the second and the fourth character whatever they are: "31122001" is cut
    // into 31, 12 and 2001, while "1.1.2001" is cut into "1.", "1." and "2001" and gains doubled
    // dots. A short text still gets both dots, so "3" becomes "3..". Empty or blank text and the
    // ten-character texts stay as they are, which keeps a finished date from being cut a second
    // time.
    const std::pair<const char*, const char*> durumlar[] = {
        {"31122001", "31.12.2001"}, {"311201", "31.12.01"}, {"3112", "31.12."}, {"3", "3.."},
        {"1.1.2001", "1..1..2001"}, {"31.12.01", "31..1.2.01"}, {"31.12.2001", "31.12.2001"},
        {"", ""}, {" ", " "}, {"3112200112", "3112200112"}};
    for (const auto& [girdi, cikti] : durumlar)
        EXPECT_EQ(TarihGirisiDuzelt(QString::fromLatin1(girdi)), QString::fromLatin1(cikti)) << girdi;
}

TEST(FormDurumu, AddressCopyFillsTheHomeAddressOfEachPerson)
{
    // dizi is the common part of the person's box names and ilk the index of the first home
    // address box. The copy fills four boxes from there on: two address lines, district with city,
    // and the phone. The guardian's begin at 10, the parents' at 9. posta names the separate
    // postal code box.
    struct Durum {
        AdresKisi kisi;
        const char* dizi;
        int ilk;
        const char* posta;
    };
    const Durum kisiler[] = {{AdresKisi::Anne, "txtAnne_Bilgisi", 9, "wanne_evpostakodu"},
                             {AdresKisi::Baba, "txtBaba_Bilgisi", 9, "wbaba_evpostakodu"},
                             {AdresKisi::Veli, "txtVeli_Bilgisi", 10, "wveli_evpostakodu"}};
    // District, city and the joined third line. The separator appears only when the district is
    // not empty, and a single blank counts as not empty, which gives the odd looking last result.
    const std::tuple<const char*, const char*, const char*> ilceSehir[] = {
        {"Çankaya", "Ankara", "Çankaya / Ankara"}, {"", "Ankara", "Ankara"}, {"", "", ""}, {" ", "İzmir", "  / İzmir"}};
    for (const Durum& d : kisiler)
        for (const auto& [ilce, sehir, satir3] : ilceSehir) {
            OgrenciKaydi k;
            // Reads the target box at an offset from the person's first one; for the guardian h(3)
            // is txtVeli_Bilgisi(13).
            const auto h = [&](int i) { return k.metin(QStringLiteral("%1(%2)").arg(QLatin1String(d.dizi)).arg(d.ilk + i)); };
            // An old phone is put in the target so that the copy of the student's empty phone,
            // txtOgr_Adres(4), can be seen to wipe it.
            k[QStringLiteral("%1(%2)").arg(QLatin1String(d.dizi)).arg(d.ilk + 3)].metin = "eski telefon";
            k["txtOgr_Adres(0)"].metin = "Gül Sokak No: 5";
            k["txtOgr_Adres(1)"].metin = "";
            k["txtOgr_Adres(2)"].metin = QString::fromUtf8(ilce);
            k["txtOgr_Adres(3)"].metin = QString::fromUtf8(sehir);
            k["txtOgr_Adres(4)"].metin = "";
            // A marker in a box that is not copied; the loop at the end looks for it in the
            // person's boxes 0 to 15.
            k["txtOgr_Adres(5)"].metin = "0555";
            k["wogr_postakodu"].metin = "06100";
            AdresKopyala(k, d.kisi);
            EXPECT_EQ(h(0), "Gül Sokak No: 5");
            EXPECT_EQ(h(1), "");
            EXPECT_EQ(h(2), QString::fromUtf8(satir3));
            EXPECT_EQ(h(3), "") << "the phone is overwritten, also with nothing";
            EXPECT_EQ(k.metin(QString::fromLatin1(d.posta)), "06100");
            for (int i = 0; i < 16; ++i)
                EXPECT_NE(k.metin(QStringLiteral("%1(%2)").arg(QLatin1String(d.dizi)).arg(i)), "0555");
        }
}

// Adds nothing to the fixture; it gives the school tests a suite name of their own beside the
// plain TEST cases above.
class OkulSecimiFormu : public studenttest::OgrenciFixture {};

TEST_F(OkulSecimiFormu, TheSchoolIsTakenByItsNumberEvenWhenTwoShareAName)
{
    // Numbers 3 and 8 share a name, and only 8 gets a department. The department list therefore
    // shows which of the two was really taken, which the name alone cannot.
    okul(yil_, 3, "Fen Lisesi");
    okul(yil_, 8, "Fen Lisesi");
    okul(yil_, 5, "Ticaret Lisesi");
    yil_.execute("INSERT INTO BOLUMLER (LNGOKULNO, LNGBOLUMSIRA, TXTBOLUMACIKLAMA) VALUES (8, 2, 'Sayısal')", {},
                 db::FailOnError);
    OgrenciKaydi k;
    OkulListesiDoldur(k, yil_);
    // Both equal names must stay in the list. Merging them would shift the positions and make one
    // of the schools impossible to choose.
    EXPECT_EQ(k["Cmb_Okul"].ogeler, (QStringList{"Fen Lisesi", "Fen Lisesi", "Ticaret Lisesi"}));
    EXPECT_EQ(k["Cmb_Okul"].konum, -1);
    OkulSecildi(yil_, k, 1);
    EXPECT_EQ(k.metin("txtOgr_Okul_No"), "8");
    EXPECT_EQ(k.metin("Cmb_Okul"), "Fen Lisesi");
    EXPECT_EQ(k["w_ogr_bolumu"].ogeler, (QStringList{"", "Sayısal"}));
    // Going back to school 3 has to replace the department list: "Sayısal" belongs to 8 and must
    // not linger.
    OkulSecildi(yil_, k, 0);
    EXPECT_EQ(k.metin("txtOgr_Okul_No"), "3");
    EXPECT_EQ(k["w_ogr_bolumu"].ogeler, (QStringList{""}));
    OkulSecildi(yil_, k, 2);
    EXPECT_EQ(k.metin("txtOgr_Okul_No"), "5");
}

TEST_F(OkulSecimiFormu, AShownStudentKeepsHisSchoolWhenAnotherSharesItsName)
{
    okul(yil_, 3, "Fen Lisesi");
    okul(yil_, 8, "Fen Lisesi");
    yil_.execute("INSERT INTO BOLUMLER (LNGOKULNO, LNGBOLUMSIRA, TXTBOLUMACIKLAMA) VALUES (8, 2, 'Sayısal')", {},
                 db::FailOnError);
    // Department 2 has a meaning only together with school 8, whose number is stored in the
    // boarding row below.
    yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, Ogr_BolumNo) "
                 "VALUES (50, 550, 'Ece', 'Tan', '9-A', 2)", {}, db::FailOnError);
    yil_.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Okul_No) VALUES (50, 8)", {}, db::FailOnError);
    OgrenciKaydi k;
    FormYukle(k, yil_);
    OkulListesiDoldur(k, yil_);
    ASSERT_TRUE(OgrenciGoster(k, 50));
    // Shown by number after the student has been read, since aktifOkulNo is taken from the record
    // then. A search by name would stop at position 0, which is school 3.
    OkulNumarasiylaGoster(yil_, k, k.aktifOkulNo);
    EXPECT_EQ(k.metin("txtOgr_Okul_No"), "8");
    EXPECT_EQ(k["Cmb_Okul"].konum, 1);
    EXPECT_EQ(k.metin("w_ogr_bolumu"), "Sayısal");
    // Stops the test before the dereference below if no shown state was kept. That state must
    // carry the school number as well, not just the live record.
    ASSERT_TRUE(k.gosterilen);
    EXPECT_EQ(k.gosterilen->value("txtOgr_Okul_No").metin, "8");
    // Saved untouched, the school stays.
    ASSERT_TRUE(OgrenciKaydet(k).bildirim.kaydedildi);
    // Read back from the file: the school from the boarding row and the department from the
    // general row, since the two are stored in different tables.
    EXPECT_EQ(sayi(yil_, "SELECT A_Ogr_Okul_No FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=50"), 8);
    EXPECT_EQ(sayi(yil_, "SELECT Ogr_BolumNo FROM OgrenciGenel WHERE Ogr_Konaklik_No=50"), 2);
    // A number the list does not hold changes nothing.
    OkulNumarasiylaGoster(yil_, k, 99);
    EXPECT_EQ(k.metin("txtOgr_Okul_No"), "8");
}
