/*
 * Pins down how the columns of the OgrenciKonaklik table are saved from and shown on the student
 * form, with GoogleTest. The column table from KonaklikKolonlari() is checked first for its order,
 * then its save and show functions are run against records built in memory, with expected results
 * listed case by case. Some columns are not shown alone: named steps take a whole row and fill
 * several controls, and the fixtures call them by name just as they call the columns. The later
 * fixtures add rooms, placed students and schools to the year database, because placement and
 * school display depend on lists read from it. There the lists have to be filled before a stored
 * value can be selected in them.
 */
#include "students/BosYerler.h"
#include "students/KolonTablosu.h"
#include "students/OkulSecimi.h"
#include "tests/students/OgrenciFixture.h"

#include "core/VeriDosyalari.h"

#include <gtest/gtest.h>
#include <variant>

using namespace students;

namespace studenttest {

namespace {


// Looks a column up by name and throws when it is absent, so a misspelt name in a test ends that
// test with the name in the message instead of dereferencing a null pointer.
const KolonTanimi& kolon(const char* sutun)
{
    const KolonTanimi* k = KonaklikKolonlari().kolon(QString::fromUtf8(sutun));
    if (!k)
        throw std::runtime_error(std::string("no column ") + sutun);
    return *k;
}

// The fixed lists of the form whose positions are stored.
void listeleriDoldur(OgrenciKaydi& r)
{
    // The order of these entries matters, because the stored value is the index: 0 is the empty
    // entry, 3 is "Merkezi Sınavla Öğretmen Çocuğu" and 7 is the last valid position. The show
    // tests use 9 as a position past the end.
    r["cmbDPYHakKazanmaSekli"].ogeler = {"",
                                         "Merkezi Sınavla Okul Yok",
                                         "Merkezi Sınavla Diğer Çocuk",
                                         "Merkezi Sınavla Öğretmen Çocuğu",
                                         "Mahalli Sınavla",
                                         "YİBO",
                                         "Nakil",
                                         "Orta Okul Devamı"};
    r["Cmb_EvciCikis"].ogeler = {"", "Cuma", "Cumartesi"};
    r["Cmb_EvciDonus"].ogeler = {"", "Pazar", "Pazartesi"};
    // Each list starts on its empty entry, so a test that wants no selection at all has to ask for
    // position -1 itself.
    for (const char* l : {"cmbDPYHakKazanmaSekli", "Cmb_EvciCikis", "Cmb_EvciDonus"})
        r[l].sec(0);
}

}  // namespace

TEST(KonaklikKolonlari, ColumnsInSaveOrderAndShowSteps)
{
    const KolonTablosu& t = KonaklikKolonlari();
    EXPECT_EQ(t.tablo, "OgrenciKonaklik");
    EXPECT_EQ(t.anahtar, "A_Ogr_Konaklik_No");
    QStringList sutunlar;
    // Each column must name at least one control and have a save function. A show function is not
    // demanded here, since some columns are shown by a step instead.
    for (const KolonTanimi& k : t.kolonlar) {
        sutunlar << k.sutun;
        EXPECT_FALSE(k.kontroller.isEmpty()) << k.sutun.toStdString();
        EXPECT_TRUE(bool(k.yaz)) << k.sutun.toStdString();
    }
    // QStringList comparison is sensitive to order, so moving a column in the table fails here
    // even when the set of names is unchanged.
    const QStringList beklenen = {
        "A_Ogr_Dershane", "A_Ogr_Evci", "A_Ogr_Yardim", "A_Ogr_Bina_No", "A_Ogr_Kat_No", "A_Ogr_Oda_No",
        "A_Ogr_Yatak_No", "A_Ogr_Dolap_No", "A_Ogr_Gittigi_Dershane", "A_Ogr_Evci_Adres_1", "A_Ogr_Evci_Adres_2",
        "A_Ogr_Evci_Adres_3", "A_Ogr_Yardim_Miktari", "A_Ogr_Harclik", "A_ogr_donembir", "A_ogr_donemiki",
        "A_ogr_donemuc", "A_ogr_donemdort", "A_ogr_yatak_no2", "A_Ogr_Ogrenim_Harci", "A_Ogr_Burs",
        "A_Ogr_Beslenme_Gideri", "A_Ogr_Kitap_Kirtasiye_Gideri", "A_Ogr_Diger_Giderler",
        // second group
        "A_Ogr_Ilgi_Alanlari", "A_Ogr_Okul_No", "A_Ogr_Aldigi_Yardim", "A_Ogr_Kaldigi_Yil", "A_Ogr_Boyu",
        "A_Ogr_Kilosu", "A_Ogr_Lens", "A_Ogr_Protez", "A_Ogr_Gozluk_No", "A_Ogr_Gorme_Durumu", "A_Ogr_Penisilin",
        "A_Ogr_IsitmeDurumu", "A_Ogr_Bedensel_Ozur", "A_Ogr_Hastalik_Aciklama", "A_Ogr_Yasak_Ilaclar",
        "A_Ogr_Saglik_Aciklama", "A_Ogr_Ayrilma_Tarihi", "A_Ogr_Ayrilma_Nedeni", "A_DPYHAKTIPI",
        "A_EVCIAKRABALIKDERECE", "A_Ogr_EvciCikis", "A_Ogr_EvciDonus"};
    EXPECT_EQ(sutunlar, beklenen);

    // The show: flags, years stayed into the transfer panel, placement, the
    // rest in save order, department and field after the free-boarding right.
    const QStringList& g = t.gosterim;
    ASSERT_GE(g.size(), 8);
    EXPECT_EQ(g.mid(0, 6), (QStringList{"A_Ogr_Dershane", "A_Ogr_Evci", "A_Ogr_Yardim", "KaldigiYilAktarim",
                                        "Yerlesim", "A_Ogr_Gittigi_Dershane"}));
    EXPECT_EQ(g.mid(g.indexOf("A_DPYHAKTIPI"), 5),
              (QStringList{"A_DPYHAKTIPI", "BolumAlan", "A_EVCIAKRABALIKDERECE", "A_Ogr_EvciCikis", "A_Ogr_EvciDonus"}));
    EXPECT_LT(g.indexOf("A_Ogr_Diger_Giderler"), g.indexOf("A_Ogr_Ilgi_Alanlari"));
    EXPECT_LT(g.indexOf("A_Ogr_Ilgi_Alanlari"), g.indexOf("A_Ogr_Okul_No"));
    // An entry of the show list is either the name of a step or a column that has its own show
    // function. A name that is neither would have nothing to run.
    for (const QString& s : g)
        EXPECT_TRUE(t.adimlar.contains(s) || (t.kolon(s) && t.kolon(s)->goster)) << s.toStdString();
    // Building and bed are displayed by the "Yerlesim" step together with the other placement
    // levels, so they must not appear a second time as single columns.
    for (const char* s : {"A_Ogr_Bina_No", "A_Ogr_Yatak_No"})
        EXPECT_FALSE(g.contains(QString::fromLatin1(s)));
}

// Gives the tests short calls for the three kinds of function in the column table: save one
// column, show one column, run a named step. Each call builds its own context on the year
// database, so nothing carries over between calls except what is in the record.
class KonaklikKolon : public OgrenciFixture {
protected:
    KolonYazimi yaz(const char* sutun, const OgrenciKaydi& r)
    {
        KolonBaglami b{yil_, false, QStringLiteral("N")};
        return kolon(sutun).yaz(r, b);
    }
    void goster(const char* sutun, const db::Value& d, OgrenciKaydi& r)
    {
        KolonBaglami b{yil_, false, QStringLiteral("N")};
        kolon(sutun).goster(d, r, b);
    }
    // Unlike a column's show function, a step receives the whole row, so it can combine several
    // columns or ignore the row entirely.
    void adim(const char* ad, const Satir& s, OgrenciKaydi& r)
    {
        KolonBaglami b{yil_, false, QStringLiteral("N")};
        KonaklikKolonlari().adimlar.value(QString::fromUtf8(ad))(s, r, b);
    }
};

// Typed value → what the save answers for the column.
TEST_F(KonaklikKolon, SaveRules)
{
    struct Durum {
        const char* sutun;
        const char* kontrol;
        std::variant<QString, bool, int> giris;  // text, check state, list position
        // The type of the expected value picks the check. A bare S("...") means the save must be
        // refused with a message containing that text, while db::Value(S("...")) means that text
        // is what gets stored. Forgetting the wrapper turns a value case into an error case.
        std::variant<std::monostate, db::Value, QString> beklenen;  // do not touch / value / message part
    };
    using S = QString;
    // Check boxes are saved as the texts "1" and "0", not as numbers; the isText comparison below
    // depends on this.
    const db::Value bir = S("1"), sifir = S("0");
    // Amounts accept comma or point, so "12,5" and "12.5" both give 12.5, and an empty box gives
    // 0. Whole-number columns refuse "1,5", "2.0", negatives and 99999999999, although the last
    // would fit a qint64. The school number is the exception for blanks: it leaves the column
    // untouched where the others store 0. Free text keeps its spaces, but the leaving reason and
    // the relative are trimmed. An empty leaving date becomes the blank mask. List positions are
    // stored as a number for A_DPYHAKTIPI and as text for the two home-leave days; position -1
    // leaves the column untouched.
    const std::vector<Durum> durumlar = {
        {"A_Ogr_Dershane", "Chk_Dersane", true, bir},
        {"A_Ogr_Evci", "Chk_Evci", false, sifir},
        {"A_Ogr_Yardim", "Chk_Yardim", true, bir},
        {"A_Ogr_Gittigi_Dershane", "cmb_dershane", S("  Fen Dershanesi "), db::Value(S("  Fen Dershanesi "))},
        {"A_Ogr_Evci_Adres_1", "txtKonaklik(6)", S("   "), db::Value(S("   "))},
        {"A_Ogr_Evci_Adres_3", "txtKonaklik(8)", S(""), db::Value(S(""))},
        {"A_Ogr_Yardim_Miktari", "txtKonaklik(9)", S("12,5"), db::Value(12.5)},
        {"A_Ogr_Yardim_Miktari", "txtKonaklik(9)", S("12.5"), db::Value(12.5)},
        {"A_Ogr_Yardim_Miktari", "txtKonaklik(9)", S(""), db::Value(0.0)},
        {"A_Ogr_Yardim_Miktari", "txtKonaklik(9)", S("1.2.3"), S("Yardım Miktarı alanına geçerli bir sayı giriniz.")},
        {"A_Ogr_Yardim_Miktari", "txtKonaklik(9)", S("-5"), S("Yardım Miktarı")},
        {"A_Ogr_Harclik", "txtKonaklik(13)", S("1500"), db::Value(qint64(1500))},
        {"A_Ogr_Harclik", "txtKonaklik(13)", S(""), db::Value(qint64(0))},
        {"A_Ogr_Harclik", "txtKonaklik(13)", S("12.5"), S("Harçlık alanına geçerli bir tam sayı giriniz.")},
        {"A_Ogr_Harclik", "txtKonaklik(13)", S("1,5"), S("Harçlık")},
        {"A_Ogr_Harclik", "txtKonaklik(13)", S("-5"), S("Harçlık")},
        {"A_Ogr_Harclik", "txtKonaklik(13)", S("99999999999"), S("Harçlık")},
        {"A_ogr_donembir", "txtbirincidonem", S("250"), db::Value(qint64(250))},
        {"A_ogr_donemiki", "txtikincidonem", S("a"), S("2.Dönem Depozito")},
        {"A_ogr_donemuc", "txtucuncudonem", S(""), db::Value(qint64(0))},
        {"A_ogr_donemdort", "txtdorduncudonem", S("4"), db::Value(qint64(4))},
        {"A_ogr_yatak_no2", "txtyatak2", S(" 7 "), db::Value(qint64(7))},
        {"A_ogr_yatak_no2", "txtyatak2", S("7a"), S("Alternatif Yatak No")},
        {"A_Ogr_Ogrenim_Harci", "txtKonaklik(14)", S("100"), db::Value(qint64(100))},
        {"A_Ogr_Burs", "txtKonaklik(15)", S("x"), S("Burs alanına")},
        {"A_Ogr_Beslenme_Gideri", "txtKonaklik(16)", S("3"), db::Value(qint64(3))},
        {"A_Ogr_Kitap_Kirtasiye_Gideri", "txtKonaklik(17)", S("2.0"), S("Kitap Kırtasiye Gideri")},
        {"A_Ogr_Diger_Giderler", "txtKonaklik(18)", S("0"), db::Value(qint64(0))},
        {"A_Ogr_Ilgi_Alanlari", "txtKonaklik(10)", S(" satranç "), db::Value(S(" satranç "))},
        {"A_Ogr_Okul_No", "txtOgr_Okul_No", S(""), std::monostate{}},
        {"A_Ogr_Okul_No", "txtOgr_Okul_No", S("  "), std::monostate{}},
        {"A_Ogr_Okul_No", "txtOgr_Okul_No", S("5"), db::Value(qint64(5))},
        {"A_Ogr_Okul_No", "txtOgr_Okul_No", S("5x"), S("Okul Numarası")},
        {"A_Ogr_Aldigi_Yardim", "txtKonaklik(11)", S("Kitap"), db::Value(S("Kitap"))},
        {"A_Ogr_Kaldigi_Yil", "txtKonaklik(12)", S(""), db::Value(qint64(0))},
        {"A_Ogr_Kaldigi_Yil", "txtKonaklik(12)", S("2"), db::Value(qint64(2))},
        {"A_Ogr_Kaldigi_Yil", "txtKonaklik(12)", S("iki"), S("Konaklıkta Kaldığı Yıl alanına geçerli bir tam sayı giriniz.")},
        {"A_Ogr_Boyu", "txtSaglik(0)", S("170"), db::Value(S("170"))},
        {"A_Ogr_Saglik_Aciklama", "txtSaglik(11)", S(" not "), db::Value(S(" not "))},
        {"A_Ogr_Ayrilma_Tarihi", "txtAyrilmaTarihi", S("__.__.____"), db::Value(S("__.__.____"))},
        {"A_Ogr_Ayrilma_Tarihi", "txtAyrilmaTarihi", S("01.02.2027"), db::Value(S("01.02.2027"))},
        {"A_Ogr_Ayrilma_Tarihi", "txtAyrilmaTarihi", S("1_.0_.____"), db::Value(S("1_.0_.____"))},
        {"A_Ogr_Ayrilma_Tarihi", "txtAyrilmaTarihi", S(""), db::Value(S("__.__.____"))},
        {"A_Ogr_Ayrilma_Nedeni", "txtAyrilmaNedeni", S("  Nakil  "), db::Value(S("Nakil"))},
        {"A_EVCIAKRABALIKDERECE", "txtAkrabalikDerecesi", S(" Amcası "), db::Value(S("Amcası"))},
        {"A_DPYHAKTIPI", "cmbDPYHakKazanmaSekli", 3, db::Value(3)},
        {"A_DPYHAKTIPI", "cmbDPYHakKazanmaSekli", 0, db::Value(0)},
        {"A_DPYHAKTIPI", "cmbDPYHakKazanmaSekli", -1, std::monostate{}},
        {"A_Ogr_EvciCikis", "Cmb_EvciCikis", 2, db::Value(S("2"))},
        {"A_Ogr_EvciDonus", "Cmb_EvciDonus", 0, db::Value(S("0"))},
        {"A_Ogr_EvciDonus", "Cmb_EvciDonus", -1, std::monostate{}},
    };
    // A new record per case keeps one case's input from reaching the next.
    for (const Durum& d : durumlar) {
        OgrenciKaydi r;
        listeleriDoldur(r);
        KontrolDegeri& c = r[QString::fromUtf8(d.kontrol)];
        // The type held by the input decides which part of the control is set: text, check state
        // or list position.
        if (auto* s = std::get_if<QString>(&d.giris))
            c.metin = *s;
        else if (auto* b = std::get_if<bool>(&d.giris))
            c.isaret = *b;
        else
            c.sec(std::get<int>(d.giris));
        const KolonYazimi y = yaz(d.sutun, r);
        const std::string ad = std::string(d.sutun) + " <- " + c.metin.toStdString();
        if (std::holds_alternative<std::monostate>(d.beklenen)) {
            EXPECT_EQ(y.tur, KolonYazimi::Dokunma) << ad;
        } else if (auto* v = std::get_if<db::Value>(&d.beklenen)) {
            // The assertion comes before the value is read, because a refused save has no value to
            // compare. It also ends the whole test, so the cases after a failing one are not run.
            ASSERT_EQ(y.tur, KolonYazimi::Yaz) << ad << " " << y.mesaj.toStdString();
            EXPECT_EQ(y.deger.asString(), v->asString()) << ad;
            // Comparing as strings alone would not tell the number 2 from the text "2". This
            // second check keeps A_DPYHAKTIPI numeric and A_Ogr_EvciCikis textual.
            EXPECT_EQ(y.deger.isText(), v->isText()) << ad;
        } else {
            ASSERT_EQ(y.tur, KolonYazimi::Hata) << ad;
            // Only a part of the message has to match, so a case can give just the field's label,
            // such as "Harçlık", or the full sentence where the wording matters.
            EXPECT_TRUE(y.mesaj.contains(std::get<QString>(d.beklenen))) << ad << ": " << y.mesaj.toStdString();
        }
    }

    // The placement lists give their selected item's text, "" with none.
    OgrenciKaydi r;
    // Nothing is selected yet, so the save gives "". After position 1 is chosen it gives "3", the
    // item's text and not its position.
    r[YerListesi(3)].ogeler = {"1", "3"};
    EXPECT_EQ(yaz("A_Ogr_Yatak_No", r).deger.asString(), "");
    r[YerListesi(3)].sec(1);
    EXPECT_EQ(yaz("A_Ogr_Yatak_No", r).deger.asString(), "3");
}

// Stored value → what the control shows; `once` is what it held before.
TEST_F(KonaklikKolon, ShowRules)
{
    struct Durum {
        const char* sutun;
        db::Value deger;
        const char* kontrol;
        QString once;     // text before (or "1"/"0" for a check box, a position for a list)
        QString sonra;
    };
    using S = QString;
    // A null, blank or unknown flag leaves the check box as it was, and blank free text or a null
    // number leaves the old text. The leaving reason and the relative differ: null clears them. A
    // date needs its separators and a real month, so "01022027" and "01.13.2027" leave the mask in
    // the box. For lists, null gives the empty entry 0, while a number outside the list, such as 9
    // or "5", gives -1. In the text-stored day columns "1.5" also gives -1, but "x", which is no
    // number, gives 0.
    const std::vector<Durum> durumlar = {
        {"A_Ogr_Dershane", S("1"), "Chk_Dersane", "0", "1"},
        {"A_Ogr_Dershane", S("0"), "Chk_Dersane", "1", "0"},
        {"A_Ogr_Evci", db::Value(), "Chk_Evci", "1", "1"},
        {"A_Ogr_Evci", S(" "), "Chk_Evci", "1", "1"},
        {"A_Ogr_Yardim", S("x"), "Chk_Yardim", "1", "1"},
        {"A_Ogr_Gittigi_Dershane", S(" Fen "), "cmb_dershane", "", " Fen "},
        {"A_Ogr_Evci_Adres_1", S("   "), "txtKonaklik(6)", "önce", "önce"},
        {"A_Ogr_Evci_Adres_2", S("  Ev  "), "txtKonaklik(7)", "", "  Ev  "},
        {"A_Ogr_Yardim_Miktari", 12.5, "txtKonaklik(9)", "", "12.5"},
        {"A_Ogr_Yardim_Miktari", 0.0, "txtKonaklik(9)", "", "0"},
        {"A_Ogr_Yardim_Miktari", db::Value(), "txtKonaklik(9)", "önce", "önce"},
        {"A_Ogr_Harclik", qint64(1500), "txtKonaklik(13)", "", "1500"},
        {"A_Ogr_Harclik", qint64(0), "txtKonaklik(13)", "", "0"},
        {"A_ogr_yatak_no2", qint64(0), "txtyatak2", "", "0"},
        {"A_Ogr_Kaldigi_Yil", qint64(2), "txtKonaklik(12)", "", "2"},
        {"A_Ogr_Kaldigi_Yil", db::Value(), "txtKonaklik(12)", "önce", "önce"},
        {"A_Ogr_Lens", S(" var "), "txtSaglik(2)", "", " var "},
        {"A_Ogr_Ayrilma_Tarihi", S("01.02.2027"), "txtAyrilmaTarihi", "__.__.____", "01.02.2027"},
        {"A_Ogr_Ayrilma_Tarihi", S("01/02/2027"), "txtAyrilmaTarihi", "__.__.____", "01/02/2027"},
        {"A_Ogr_Ayrilma_Tarihi", S("__.__.____"), "txtAyrilmaTarihi", "__.__.____", "__.__.____"},
        {"A_Ogr_Ayrilma_Tarihi", S("01022027"), "txtAyrilmaTarihi", "__.__.____", "__.__.____"},
        {"A_Ogr_Ayrilma_Tarihi", S("01.13.2027"), "txtAyrilmaTarihi", "__.__.____", "__.__.____"},
        {"A_Ogr_Ayrilma_Tarihi", S("1_.02.2027"), "txtAyrilmaTarihi", "__.__.____", "__.__.____"},
        {"A_Ogr_Ayrilma_Tarihi", db::Value(), "txtAyrilmaTarihi", "__.__.____", "__.__.____"},
        {"A_Ogr_Ayrilma_Nedeni", S("  Nakil "), "txtAyrilmaNedeni", "", "Nakil"},
        {"A_Ogr_Ayrilma_Nedeni", db::Value(), "txtAyrilmaNedeni", "eski", ""},
        {"A_EVCIAKRABALIKDERECE", db::Value(), "txtAkrabalikDerecesi", "eski", ""},
        {"A_EVCIAKRABALIKDERECE", S(" Dayısı "), "txtAkrabalikDerecesi", "", "Dayısı"},
        {"A_DPYHAKTIPI", db::Value(), "cmbDPYHakKazanmaSekli", "2", "0"},
        {"A_DPYHAKTIPI", 3, "cmbDPYHakKazanmaSekli", "0", "3"},
        {"A_DPYHAKTIPI", 9, "cmbDPYHakKazanmaSekli", "2", "-1"},
        {"A_Ogr_EvciCikis", S("1"), "Cmb_EvciCikis", "0", "1"},
        {"A_Ogr_EvciCikis", S(""), "Cmb_EvciCikis", "2", "0"},
        {"A_Ogr_EvciCikis", db::Value(), "Cmb_EvciCikis", "2", "0"},
        {"A_Ogr_EvciDonus", S("5"), "Cmb_EvciDonus", "2", "-1"},
        {"A_Ogr_EvciDonus", S("1.5"), "Cmb_EvciDonus", "2", "-1"},
        {"A_Ogr_EvciDonus", S("x"), "Cmb_EvciDonus", "2", "0"},
        {"A_Ogr_EvciDonus", S("2"), "Cmb_EvciDonus", "0", "2"},
    };
    for (const Durum& d : durumlar) {
        OgrenciKaydi r;
        listeleriDoldur(r);
        KontrolDegeri& c = r[QString::fromUtf8(d.kontrol)];
        // The kind of control is worked out from the record: a control with items is a list, a
        // name starting with "Chk_" is a check box, and the rest is text. cmb_dershane therefore
        // counts as text here, because listeleriDoldur gives it no items.
        const bool liste = !c.ogeler.isEmpty();
        const bool isaret = QByteArray(d.kontrol).startsWith("Chk_");
        if (liste)
            c.sec(d.once.toInt());
        else if (isaret)
            c.isaret = d.once == "1";
        else
            c.metin = d.once;
        goster(d.sutun, d.deger, r);
        const KontrolDegeri& s = r[QString::fromUtf8(d.kontrol)];
        // All three kinds are reduced to one string so they can be compared with the expected
        // column, for example position 3 with "3" or a set box with "1".
        const QString sonuc = liste ? QString::number(s.konum) : isaret ? QString(s.isaret ? "1" : "0") : s.metin;
        EXPECT_EQ(sonuc, d.sonra) << d.sutun << " <- " << d.deger.asString().toStdString();
    }

    // The reason goes to the archive panel's default too.
    OgrenciKaydi r;
    r.aktifAyrilmaNedeni = "eski";
    goster("A_Ogr_Ayrilma_Nedeni", QString(" Mezun "), r);
    EXPECT_EQ(r.aktifAyrilmaNedeni, "Mezun");

    // The years stayed always reach the transfer panel, 0 when blank.
    for (const auto& [d, beklenen] : std::vector<std::pair<db::Value, QString>>{
             {db::Value(), "0"}, {qint64(3), "3"}, {QString("x"), "0"}}) {
        Satir s;
        s.koy("A_Ogr_Kaldigi_Yil", d);
        OgrenciKaydi k;
        // The old text proves that the step overwrites. The column's own show function leaves its
        // box alone on null, whereas this step writes "0" for null and for text that is no number.
        k["txt(7)"].metin = "önce";
        adim("KaldigiYilAktarim", s, k);
        EXPECT_EQ(k.metin("txt(7)"), beklenen);
    }
}

// hazirla moves a home-leave list from its empty entry to the first day, but only when Chk_Evci is
// set. The two lists are handled independently.
TEST_F(KonaklikKolon, HomeLeaveDefaultDays)
{
    struct Durum {
        bool evci;
        int cikis, donus;
        int cikisSonra, donusSonra;
    };
    // With the box set, (2, 0) becomes (2, 1): the chosen Cumartesi stays and only the empty
    // return day is filled. With the box clear, (0, 0) stays as it is. Position -1 is no selection
    // rather than the empty entry, so it is not replaced.
    const Durum durumlar[] = {
        {true, 0, 0, 1, 1}, {true, 2, 0, 2, 1}, {true, 0, 2, 1, 2}, {false, 0, 0, 0, 0}, {true, -1, -1, -1, -1},
    };
    for (const Durum& d : durumlar) {
        OgrenciKaydi r;
        listeleriDoldur(r);
        r["Chk_Evci"].isaret = d.evci;
        r["Cmb_EvciCikis"].sec(d.cikis);
        r["Cmb_EvciDonus"].sec(d.donus);
        KonaklikKolonlari().hazirla(r);
        EXPECT_EQ(r["Cmb_EvciCikis"].konum, d.cikisSonra);
        EXPECT_EQ(r["Cmb_EvciDonus"].konum, d.donusSonra);
        // The text is checked beside the position, since both must follow when the default day is
        // chosen.
        if (d.cikisSonra == 1) {
            EXPECT_EQ(r.metin("Cmb_EvciCikis"), "Cuma");
        }
        if (d.donusSonra == 1) {
            EXPECT_EQ(r.metin("Cmb_EvciDonus"), "Pazar");
        }
    }
}

// Adds rooms and placed students, so the placement step has real lists to select in. Its
// one-argument goster hides the inherited one for tests of this class.
class Yerlesim : public KonaklikKolon {
protected:
    void SetUp() override
    {
        KonaklikKolon::SetUp();
        // Room 21 has four beds and three lockers. The three students below take beds 1, 2 and 3
        // and lockers 1, 3 and 2, which leaves bed 4 free and no locker. BB is there to catch a
        // match on the beginning of a name, and İ to catch wrong case conversion.
        oda(yil_, "B", "2", "21", "Y", 4, 3);
        oda(yil_, "B", "2", "22", "Y", 2, 2);
        oda(yil_, "B", "3", "31", "Y", 2, 2);
        oda(yil_, "BB", "1", "11", "Y", 2, 2);
        oda(yil_, "İ", "1", "11", "Y", 2, 2);
        oda(yil_, "E1", "1", "1", "E", 2, 2);  // study room: not offered
        yerlestir(1, "B", "2", "21", "1", "1");
        yerlestir(2, "B", "2", "21", "2", "3");
        yerlestir(3, "B", "2", "21", "3", "2");
    }
    // Writes only the key and the five placement columns; FailOnError keeps a failed insert from
    // passing as an empty room.
    void yerlestir(qint64 no, const QString& b, const QString& k, const QString& o, const QString& y, const QString& d)
    {
        yil_.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Bina_No, A_Ogr_Kat_No, A_Ogr_Oda_No, "
                     "A_Ogr_Yatak_No, A_Ogr_Dolap_No) VALUES (?,?,?,?,?,?)",
                     {no, b, k, o, y, d}, db::FailOnError);
    }
    // Repeats what the form does for a stored place: fill the lists first, then run the step that
    // selects in them. The other order would leave the step without entries to match.
    OgrenciKaydi goster(const QStringList& yer)
    {
        OgrenciKaydi r;
        BinaKatOdaDoldur(yil_, r, 0, SerbestDolapAtamasi());  // the form's load
        Satir s;
        const char* kolonlar[] = {"A_Ogr_Bina_No", "A_Ogr_Kat_No", "A_Ogr_Oda_No", "A_Ogr_Yatak_No", "A_Ogr_Dolap_No"};
        // A level missing from the end of the list arrives as a null value, while "" arrives as
        // empty text, because QString("") is not null.
        for (int i = 0; i < 5; ++i)
            s.koy(kolonlar[i], yer.value(i).isNull() ? db::Value() : db::Value(yer.value(i)));
        adim("Yerlesim", s, r);
        return r;
    }
    // Reads the selected texts in the order building, floor, room, bed, locker, the same order in
    // which goster takes them.
    static QStringList secim(const OgrenciKaydi& r)
    {
        QStringList out;
        for (int i = 0; i < 5; ++i)
            out << r.metin(YerListesi(i));
        return out;
    }
};

TEST_F(Yerlesim, StoredPlaceIsSelectedAndAbsentBedAndLockerAppended)
{
    const OgrenciKaydi r = goster({"B", "2", "21", "3", "2"});
    EXPECT_EQ(secim(r), (QStringList{"B", "2", "21", "3", "2"}));
    // Floor and room lists begin with an empty entry, but the building, bed and locker lists do
    // not. Room 21 is therefore at position 1, although it is the first room.
    EXPECT_EQ(r.kontrol(YerListesi(1)).ogeler, (QStringList{"", "2", "3"}));
    EXPECT_EQ(r.kontrol(YerListesi(2)).ogeler, (QStringList{"", "21", "22"}));
    EXPECT_EQ(r.kontrol(YerListesi(3)).ogeler, (QStringList{"4", "3"}));  // free beds, then his own
    EXPECT_EQ(r.kontrol(YerListesi(3)).konum, 1);
    EXPECT_EQ(r.kontrol(YerListesi(4)).ogeler, (QStringList{"2"}));  // no locker free: his own appended
    // Picking the room again rebuilds the lists without his own places.
    OgrenciKaydi yeniden = r;
    // Works on a copy, as the original record is still checked below. Choosing the room at its
    // current position rebuilds beds and lockers from what is free, so bed 3 and locker 2, which
    // had only been appended for this student, disappear.
    YerSec(yil_, yeniden, 2, r.kontrol(YerListesi(2)).konum, false);
    EXPECT_EQ(yeniden.kontrol(YerListesi(3)).ogeler, QStringList{"4"});
    EXPECT_TRUE(yeniden.kontrol(YerListesi(4)).ogeler.isEmpty());
    EXPECT_EQ(r.metin("txt(4)"), "B");
    EXPECT_EQ(r.metin("txt(5)"), "2");
    EXPECT_EQ(r.metin("txt(6)"), "21");

    // With free lockers every locker is offered: his is selected in place.
    db::Database s = core::SabitVeritabaniAc();
    // goster asks for this setting anew on each call, so the row affects the next call without any
    // other preparation.
    s.execute("INSERT INTO SabitBilgiler (Sb_Yil, SB_SerbestDolapAtama) VALUES ('2026-2027', -1)", {}, db::FailOnError);
    const OgrenciKaydi f = goster({"B", "2", "21", "3", "2"});
    // All three lockers are occupied, yet all are listed. Locker 2 is found at position 1 and
    // nothing is appended, so the list has no duplicate.
    EXPECT_EQ(f.kontrol(YerListesi(4)).ogeler, (QStringList{"1", "2", "3"}));
    EXPECT_EQ(f.kontrol(YerListesi(4)).konum, 1);
}

TEST_F(Yerlesim, BuildingFloorAndRoomMatchWholeTextsNeverPrefixes)
{
    // The stored and selected lists hold the five levels in the same order, with "" for a level
    // that has no value or no selection.
    struct Durum {
        QStringList saklanan;
        QStringList secilen;
        QStringList binalar;  // the building list afterwards
    };
    // Room "2" on floor 2 of B is the prefix case for rooms: "21" and "22" both begin with it, and
    // neither may be selected in its place.
    const Durum durumlar[] = {
        // Turkish case rules: "b" is "B", "i" is "İ".
        {{"b", "2", "21", "", ""}, {"B", "2", "21", "", ""}, {"B", "BB", "İ"}},
        {{"i", "1", "11", "", ""}, {"İ", "1", "11", "", ""}, {"B", "BB", "İ"}},
        // A building the list only offers as the beginning of another, or
        // not at all (deleted, not a dormitory), is appended and selected,
        // and so are its floor and room.
        {{"BBB", "1", "11", "", ""}, {"BBB", "1", "11", "", ""}, {"B", "BB", "İ", "BBB"}},
        {{"E1", "1", "1", "1", ""}, {"E1", "1", "1", "1", ""}, {"B", "BB", "İ", "E1"}},
        {{"B", "2", "2", "", ""}, {"B", "2", "2", "", ""}, {"B", "BB", "İ"}},
        // Blank levels stay without a selection; a bed alone is appended.
        {{"", "", "", "4", ""}, {"", "", "", "4", ""}, {"B", "BB", "İ"}},
        {{"B", "", "", "", ""}, {"B", "", "", "", ""}, {"B", "BB", "İ"}},
    };
    for (const Durum& d : durumlar) {
        // The lists are loaded afresh for each case, so a building appended for one, such as BBB,
        // is not in the list of the next.
        const OgrenciKaydi r = goster(d.saklanan);
        EXPECT_EQ(secim(r), d.secilen) << d.saklanan.join('/').toStdString();
        EXPECT_EQ(r.kontrol(YerListesi(0)).ogeler, d.binalar) << d.saklanan.join('/').toStdString();
        // The text box keeps the stored spelling even where the list matched another: for "b" the
        // list shows "B" while txt(4) still reads "b".
        EXPECT_EQ(r.metin("txt(4)"), d.saklanan[0]);
    }
    // A room of a floor that exists keeps the free lists of that room.
    const OgrenciKaydi r = goster({"B", "2", "22", "", ""});
    // Room 22 has two beds and nobody in it, and the stored bed is blank, so both beds are listed
    // and nothing is appended.
    EXPECT_EQ(r.kontrol(YerListesi(3)).ogeler, (QStringList{"1", "2"}));
}

// Sets up two schools with different departments and fields. The test framework builds a new
// fixture for each test, so changes to the shared record stay within one test.
class Okul : public KonaklikKolon {
protected:
    void SetUp() override
    {
        KonaklikKolon::SetUp();
        okul(yil_, 5, "Atatürk Lisesi");
        okul(yil_, 7, "Fen Lisesi");
        for (const auto& [no, ad] : std::vector<std::pair<int, QString>>{{1, "Sayısal"}, {2, "Sözel"}})
            yil_.execute("INSERT INTO BOLUMLER (LNGOKULNO, LNGBOLUMSIRA, TXTBOLUMACIKLAMA) VALUES (7,?,?)", {no, ad},
                         db::FailOnError);
        // Field 4 has a blank name. It is there to show that such rows are left out of the list
        // the student chooses from.
        for (const auto& [no, ad] : std::vector<std::pair<int, QString>>{{3, "Bilişim"}, {4, " "}})
            yil_.execute("INSERT INTO ALANLAR (LNGOKULNO, LNGALANSIRA, TXTALANACIKLAMA) VALUES (7,?,?)", {no, ad},
                         db::FailOnError);
        // School 5 gets one department and no fields, so a switch to it must also empty the field
        // list.
        yil_.execute("INSERT INTO BOLUMLER (LNGOKULNO, LNGBOLUMSIRA, TXTBOLUMACIKLAMA) VALUES (5,1,'Genel')", {},
                     db::FailOnError);
        // The stored school number is turned into a name and looked up in this list, so the names
        // must match the school rows above.
        r["Cmb_Okul"].ogeler = {"Atatürk Lisesi", "Fen Lisesi"};
    }
    OgrenciKaydi r;
};

TEST_F(Okul, StoredSchoolIsChosenAndItsDepartmentsAndFieldsListed)
{
    // The saved department and field numbers are put in the record beforehand. Showing the school
    // number only fills the two lists; the "BolumAlan" step later uses these numbers to select.
    r.kayitliBolumNo = 2;
    r.kayitliAlanNo = 9;  // not among the fields: stays on the empty entry
    goster("A_Ogr_Okul_No", qint64(7), r);
    EXPECT_EQ(r.metin("txtOgr_Okul_No"), "7");
    EXPECT_EQ(r.aktifOkulNo, 7);
    EXPECT_EQ(r.kontrol("Cmb_Okul").konum, 1);
    EXPECT_EQ(r.kontrol("w_ogr_bolumu").ogeler, (QStringList{"", "Sayısal", "Sözel"}));
    EXPECT_EQ(r.kontrol("w_ogr_alani").ogeler, (QStringList{"", "Bilişim"}));
    // Still on the empty entry, which shows that the step has to run after the school's lists are
    // filled.
    EXPECT_EQ(r.kontrol("w_ogr_bolumu").konum, 0);
    // An empty row is enough, because the step takes the numbers from the record.
    adim("BolumAlan", Satir(), r);
    EXPECT_EQ(r.metin("w_ogr_bolumu"), "Sözel");
    EXPECT_EQ(r.kontrol("w_ogr_bolumu").seciliOgeNo(), 2);
    EXPECT_EQ(r.kontrol("w_ogr_alani").konum, 0);
    // Field number 3 is at position 1, after the empty entry, so this succeeds only if the
    // selection goes by the number attached to the item and not by its position.
    r.kayitliAlanNo = 3;
    adim("BolumAlan", Satir(), r);
    EXPECT_EQ(r.metin("w_ogr_alani"), "Bilişim");

    // Choosing another school writes its number and refills both lists.
    r["Cmb_Okul"].sec(0);
    // OkulSec works from the combo's current selection, so that has to be set first.
    OkulSec(yil_, r);
    EXPECT_EQ(r.metin("txtOgr_Okul_No"), "5");
    EXPECT_EQ(r.kontrol("w_ogr_bolumu").ogeler, (QStringList{"", "Genel"}));
    // Bilişim belonged to school 7 and is gone; only the empty entry remains.
    EXPECT_EQ(r.kontrol("w_ogr_alani").ogeler, QStringList{""});
    EXPECT_EQ(r.kontrol("w_ogr_bolumu").konum, 0);
}

TEST_F(Okul, SchoolWithoutARowOrABlankColumn)
{
    // A number the school table does not hold: box and archive value take
    // it, the combo stays as it was.
    r["Cmb_Okul"].sec(0);
    goster("A_Ogr_Okul_No", qint64(99), r);
    EXPECT_EQ(r.metin("txtOgr_Okul_No"), "99");
    EXPECT_EQ(r.aktifOkulNo, 99);
    EXPECT_EQ(r.kontrol("Cmb_Okul").konum, 0);

    // Blank: nothing changes.
    OgrenciKaydi b;
    b["txtOgr_Okul_No"].metin = "5";
    b.aktifOkulNo = 5;
    goster("A_Ogr_Okul_No", db::Value(), b);
    EXPECT_EQ(b.metin("txtOgr_Okul_No"), "5");
    EXPECT_EQ(b.aktifOkulNo, 5);

    // A school name the list lacks: the box keeps the stored number.
    OgrenciKaydi c;
    c["Cmb_Okul"].ogeler = {"Başka Okul"};
    goster("A_Ogr_Okul_No", qint64(5), c);
    EXPECT_EQ(c.metin("txtOgr_Okul_No"), "5");
    // The school exists but its name is not in the combo, so the selection is cleared. That
    // differs from number 99 above, where no school row was found and the combo kept its position.
    EXPECT_EQ(c.kontrol("Cmb_Okul").konum, -1);
}

}  // namespace studenttest
