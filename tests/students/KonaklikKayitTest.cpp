// The boarding row through the student save and show: what is typed, what
// the row holds afterwards, what a later show puts back; untouched columns
// surviving a save byte for byte.
#include "students/BosYerler.h"
#include "students/FormListeleri.h"
#include "students/OgrenciServisi.h"
#include "students/OkulSecimi.h"
#include "tests/students/OgrenciFixture.h"

#include "core/Oturum.h"

#include <gtest/gtest.h>

using namespace students;

namespace studenttest {

namespace {


}  // namespace

// Drives the student form through save and show against a seeded year database and checks the
// OgrenciKonaklik row column by column. SetUp seeds rooms, schools and one boarder; bosForm builds
// a fresh form, goster loads a stored student into such a form, and satir takes a snapshot of the
// stored row. The tests share the pattern of filling or showing a form, calling OgrenciKaydet,
// then comparing the row and the controls. Besides the database they share the session's selected
// number, which goster sets after each show.
class KonaklikKaydi : public OgrenciFixture {
protected:
    void SetUp() override
    {
        // gtest runs just the most derived SetUp, so without this call the preparation in
        // OgrenciFixture would be skipped.
        OgrenciFixture::SetUp();
        // Room 21 has four beds and three lockers. With bed 1 and locker 1 taken by student 1
        // below, beds 2, 3, 4 and lockers 2, 3 stay free, which the placement checks count on.
        oda(yil_, "B", "2", "21", "Y", 4, 3);
        oda(yil_, "B", "2", "22", "Y", 2, 2);
        okul(yil_, 5, "Atatürk Lisesi");
        okul(yil_, 7, "Fen Lisesi");
        // Departments are stored for school 7 alone, so their lists depend on which school was
        // chosen.
        yil_.execute("INSERT INTO BOLUMLER (LNGOKULNO, LNGBOLUMSIRA, TXTBOLUMACIKLAMA) VALUES (7, 1, 'Sayısal'), "
                     "(7, 2, 'Sözel')", {}, db::FailOnError);
        // The field is number 3 but the first one of its school, so a mix-up of stored number and
        // list position would show in the test that picks it.
        yil_.execute("INSERT INTO ALANLAR (LNGOKULNO, LNGALANSIRA, TXTALANACIKLAMA) VALUES (7, 3, 'Bilişim')", {},
                     db::FailOnError);
        yil_.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Bina_No, A_Ogr_Kat_No, A_Ogr_Oda_No, "
                     "A_Ogr_Yatak_No, A_Ogr_Dolap_No) VALUES (1, 'B', '2', '21', '1', '1')",
                     {}, db::FailOnError);
    }
    // The form as it stands when a new number has been typed.
    OgrenciKaydi bosForm(const QString& no)
    {
        OgrenciKaydi k;
        FormYukle(k, yil_);
        BinaKatOdaDoldur(yil_, k, 0, SerbestDolapAtamasi());
        KayitTemizle(k, yil_);
        // The numbers go in after KayitTemizle, so clearing the form cannot take them away again.
        k["txtKonaklik_No"].metin = no;
        k["txtOkul_No"].metin = QStringLiteral("100");
        return k;
    }
    OgrenciKaydi goster(qint64 no)
    {
        OgrenciKaydi k = bosForm(QString::number(no));
        QString hata;
        // EXPECT rather than ASSERT, because a fatal gtest assertion returns void and this helper
        // has to return a form. After a failed show the test therefore goes on with whatever k
        // holds.
        EXPECT_TRUE(OgrenciGoster(k, no, &hata)) << hata.toStdString();
        core::oturum().SecilenKonaklikNo = qint32(no);  // as the general show leaves it
        return k;
    }
    // Every column of the boarding row of `no`, with the kind of its value.
    QStringList satir(qint64 no)
    {
        QStringList out;
        db::Recordset rs = yil_.query("SELECT * FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=?", {no});
        // An absent row gives an empty list, so a row that disappeared differs from a snapshot
        // taken while it existed.
        if (rs.eof())
            return out;
        for (int i = 0; i < rs.fieldCount(); ++i) {
            const db::Value d = rs.fields(i).value();
            // The kind goes in front of the text so that Null and an empty string, or a number and
            // the same digits as text, do not compare equal.
            out << rs.fieldInfo(i).name + u'=' + QString::number(int(d.kind())) + u':' + d.asString();
        }
        return out;
    }
};

// Fills one form from a table, saves it as the new student 10, then checks the row and a fresh
// show against the same table. The table also fixes the conversions: "12,5" is stored as 12.5, an
// empty amount as 0, and the leaving reason loses its outer blanks while " satranç " keeps them.
TEST_F(KonaklikKaydi, EveryColumnTypedStoredAndShownBack)
{
    struct Durum {
        const char* kontrol;
        const char* yazilan;    // typed text; "1"/"0" for a check box; "#n" picks list position n
        const char* sutun;
        const char* saklanan;   // the column as text afterwards
        const char* gosterilen; // the control after a show (text, "1"/"0", or "#n")
    };
    const Durum durumlar[] = {
        {"Chk_Dersane", "1", "A_Ogr_Dershane", "1", "1"},
        {"Chk_Evci", "1", "A_Ogr_Evci", "1", "1"},
        {"Chk_Yardim", "0", "A_Ogr_Yardim", "0", "0"},
        {"cmb_dershane", " Fen Dershanesi ", "A_Ogr_Gittigi_Dershane", " Fen Dershanesi ", " Fen Dershanesi "},
        {"txtKonaklik(6)", "Cumhuriyet Mah.", "A_Ogr_Evci_Adres_1", "Cumhuriyet Mah.", "Cumhuriyet Mah."},
        {"txtKonaklik(7)", "   ", "A_Ogr_Evci_Adres_2", "   ", ""},   // blanks are stored, not shown
        {"txtKonaklik(8)", "", "A_Ogr_Evci_Adres_3", "", ""},
        {"txtKonaklik(9)", "12,5", "A_Ogr_Yardim_Miktari", "12.5", "12.5"},
        {"txtKonaklik(13)", "", "A_Ogr_Harclik", "0", "0"},
        {"txtbirincidonem", "250", "A_ogr_donembir", "250", "250"},
        {"txtikincidonem", " 300 ", "A_ogr_donemiki", "300", "300"},
        {"txtucuncudonem", "", "A_ogr_donemuc", "0", "0"},
        {"txtdorduncudonem", "0", "A_ogr_donemdort", "0", "0"},
        {"txtyatak2", "", "A_ogr_yatak_no2", "0", "0"},
        {"txtKonaklik(14)", "1500", "A_Ogr_Ogrenim_Harci", "1500", "1500"},
        {"txtKonaklik(15)", "20", "A_Ogr_Burs", "20", "20"},
        {"txtKonaklik(16)", "30", "A_Ogr_Beslenme_Gideri", "30", "30"},
        {"txtKonaklik(17)", "40", "A_Ogr_Kitap_Kirtasiye_Gideri", "40", "40"},
        {"txtKonaklik(18)", "50", "A_Ogr_Diger_Giderler", "50", "50"},
        {"txtKonaklik(10)", " satranç ", "A_Ogr_Ilgi_Alanlari", " satranç ", " satranç "},
        {"txtKonaklik(11)", "Kitap", "A_Ogr_Aldigi_Yardim", "Kitap", "Kitap"},
        {"txtKonaklik(12)", "2", "A_Ogr_Kaldigi_Yil", "2", "2"},
        {"txtSaglik(0)", "170", "A_Ogr_Boyu", "170", "170"},
        {"txtSaglik(1)", "60", "A_Ogr_Kilosu", "60", "60"},
        {"txtSaglik(2)", "Yok", "A_Ogr_Lens", "Yok", "Yok"},
        {"txtSaglik(3)", "Yok", "A_Ogr_Protez", "Yok", "Yok"},
        {"txtSaglik(4)", "-1.25", "A_Ogr_Gozluk_No", "-1.25", "-1.25"},
        {"txtSaglik(5)", "İyi", "A_Ogr_Gorme_Durumu", "İyi", "İyi"},
        {"txtSaglik(6)", "Alerji var", "A_Ogr_Penisilin", "Alerji var", "Alerji var"},
        {"txtSaglik(7)", "İyi", "A_Ogr_IsitmeDurumu", "İyi", "İyi"},
        {"txtSaglik(8)", "", "A_Ogr_Bedensel_Ozur", "", ""},
        {"txtSaglik(9)", "Astım", "A_Ogr_Hastalik_Aciklama", "Astım", "Astım"},
        {"txtSaglik(10)", "Aspirin", "A_Ogr_Yasak_Ilaclar", "Aspirin", "Aspirin"},
        {"txtSaglik(11)", " not ", "A_Ogr_Saglik_Aciklama", " not ", " not "},
        {"txtAyrilmaTarihi", "01.02.2027", "A_Ogr_Ayrilma_Tarihi", "01.02.2027", "01.02.2027"},
        {"txtAyrilmaNedeni", "  Nakil  ", "A_Ogr_Ayrilma_Nedeni", "Nakil", "Nakil"},
        {"cmbDPYHakKazanmaSekli", "#5", "A_DPYHAKTIPI", "5", "#5"},
        {"txtAkrabalikDerecesi", " Amcası ", "A_EVCIAKRABALIKDERECE", "Amcası", "Amcası"},
        // Home leave ticked with the days left empty: the first days.
        {"Cmb_EvciCikis", "#0", "A_Ogr_EvciCikis", "1", "#1"},
        {"Cmb_EvciDonus", "#0", "A_Ogr_EvciDonus", "1", "#1"},
    };
    OgrenciKaydi k = bosForm("10");
    // Writes one table entry into a control: "#5" selects list position 5, a check box is ticked
    // for "1" and unticked for other text, and the rest is taken as typed text. The "#" test comes
    // first, so a text entry in the table cannot begin with that sign.
    const auto koy = [](KontrolDegeri& c, const QString& d, bool isaret) {
        if (d.startsWith(u'#'))
            c.sec(d.mid(1).toInt());
        else if (isaret)
            c.isaret = d == "1";
        else
            c.metin = d;
    };
    for (const Durum& d : durumlar)
        koy(k[d.kontrol], QString::fromUtf8(d.yazilan), QByteArray(d.kontrol).startsWith("Chk_"));
    // Placement from the free lists, the school by its name.
    YerSec(yil_, k, 0, int(k[YerListesi(0)].ogeler.indexOf("B")), false);
    // The five levels run building, floor, room, bed, locker and must be picked in that order,
    // since each choice narrows the lists after it.
    YerSec(yil_, k, 1, int(k[YerListesi(1)].ogeler.indexOf("2")), false);
    YerSec(yil_, k, 2, int(k[YerListesi(2)].ogeler.indexOf("21")), false);
    // Bed 1 is missing because student 1 holds it. The check is fatal since the next pick goes by
    // position and would mean another bed if the list differed.
    ASSERT_EQ(k[YerListesi(3)].ogeler, (QStringList{"2", "3", "4"}));
    // Position 1 of 2, 3, 4 is bed 3. The locker pick below likewise takes position 1 of the free
    // 2 and 3, so the row ends as B/2/21/3/3.
    YerSec(yil_, k, 3, 1, false);
    YerSec(yil_, k, 4, 1, false);
    k["Cmb_Okul"].sec(int(k["Cmb_Okul"].ogeler.indexOf("Fen Lisesi")));
    // Selecting the name only moves the list; OkulSec turns it into the school number, 7 here. It
    // has to run before the department and field are picked, as those belong to the school.
    OkulSec(yil_, k);
    ASSERT_EQ(k.metin("txtOgr_Okul_No"), "7");
    // Positions count from 0 and the first department stands at 1, so 2 is Sözel and, on the next
    // line, 1 is Bilişim.
    k["w_ogr_bolumu"].sec(2);
    k["w_ogr_alani"].sec(1);

    const core::KayitBildirimi s = OgrenciKaydet(k).bildirim;
    ASSERT_TRUE(s.kaydedildi) << s.metin.toStdString();
    // The default days show on the form after the save.
    EXPECT_EQ(k.metin("Cmb_EvciCikis"), "Cuma");
    // Both days were left at position 0 with Chk_Evci ticked, so the save itself moved them to
    // position 1 and wrote the result back into k.
    EXPECT_EQ(k.metin("Cmb_EvciDonus"), "Pazar");

    const auto deger = [&](const char* sutun) {
        // The column name is put into the text because a placeholder can bind a value but not an
        // identifier; the names come from literals in this test.
        return yil_.scalar(QStringLiteral("SELECT %1 FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=10").arg(sutun))
            .asString();
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(deger(d.sutun), QString::fromUtf8(d.saklanan)) << d.sutun;
    EXPECT_EQ(deger("A_Ogr_Bina_No") + '/' + deger("A_Ogr_Kat_No") + '/' + deger("A_Ogr_Oda_No") + '/' +
                  deger("A_Ogr_Yatak_No") + '/' + deger("A_Ogr_Dolap_No"),
              "B/2/21/3/3");
    EXPECT_EQ(deger("A_Ogr_Okul_No"), "7");

    const OgrenciKaydi g = goster(10);
    for (const Durum& d : durumlar) {
        const KontrolDegeri c = g.kontrol(d.kontrol);
        const QString beklenen = QString::fromUtf8(d.gosterilen);
        // The expected text decides what is compared: a leading "#" means the list position, a
        // Chk_ control its tick, otherwise the text. The home leave days go in as "#0" and must
        // come back as "#1".
        const QString gercek = beklenen.startsWith(u'#')              ? u'#' + QString::number(c.konum)
                               : QByteArray(d.kontrol).startsWith("Chk_") ? QString(c.isaret ? "1" : "0")
                                                                        : c.metin;
        EXPECT_EQ(gercek, beklenen) << d.kontrol;
    }
    QStringList yer;
    for (int i = 0; i < 5; ++i)
        yer << g.metin(YerListesi(i));
    EXPECT_EQ(yer, (QStringList{"B", "2", "21", "3", "3"}));
    EXPECT_EQ(g.kontrol(YerListesi(3)).ogeler, (QStringList{"2", "4", "3"}));  // his bed appended to the free ones
    EXPECT_EQ(g.metin("txt(7)"), "2");
    EXPECT_EQ(g.metin("txt(4)") + g.metin("txt(5)") + g.metin("txt(6)"), "B221");
    EXPECT_EQ(g.metin("Cmb_Okul"), "Fen Lisesi");
    EXPECT_EQ(g.aktifOkulNo, 7);
    EXPECT_EQ(g.aktifAyrilmaNedeni, "Nakil");
    // The department and field of the general row, chosen after the school.
    EXPECT_EQ(g.metin("w_ogr_bolumu"), "Sözel");
    EXPECT_EQ(g.metin("w_ogr_alani"), "Bilişim");
}

// Takes a snapshot of an odd row, shows and saves it unedited, and expects the same kinds and
// texts. Then it makes a single edit and repeats the round trip from a fresh show.
TEST_F(KonaklikKaydi, UntouchedColumnsSurviveASaveByteForByteWithHomeLeaveTicked)
{
    // Values no control can show: a leaving date that is no date, a
    // free-boarding code and a day outside the lists, a flag that is no
    // flag, Null relationship and amounts, a placement the lists do not
    // offer, a school that is not stored.
    yil_.execute(
        "INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Dershane, A_Ogr_Evci, A_Ogr_Bina_No, A_Ogr_Kat_No, "
        "A_Ogr_Oda_No, A_Ogr_Yatak_No, A_Ogr_Dolap_No, A_Ogr_Evci_Adres_1, A_Ogr_Yardim_Miktari, A_Ogr_Harclik, "
        "A_Ogr_Okul_No, A_Ogr_Kaldigi_Yil, A_Ogr_Ayrilma_Tarihi, A_Ogr_Ayrilma_Nedeni, A_DPYHAKTIPI, "
        "A_EVCIAKRABALIKDERECE, A_Ogr_EvciCikis, A_Ogr_EvciDonus, A_Ogr_Boyu) VALUES "
        "(20, 'x', '1', 'z', '9', '99', '07', 'Null', '   ', NULL, NULL, 99, NULL, '31.02.2027', NULL, 9, NULL, '7', "
        "'2', 'uzun')",
        {}, db::FailOnError);
    yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi) VALUES (20, 100, 'Ali')", {},
                 db::FailOnError);
    // Taken before the first show, so a change made by the show would be noticed as well as one
    // made by the save.
    const QStringList once = satir(20);

    OgrenciKaydi k = goster(20);
    // February has no 31st, so the control shows the empty mask. The row comparison below proves
    // that the mask does not replace the stored text.
    EXPECT_EQ(k.metin("txtAyrilmaTarihi"), "__.__.____");
    // The unknown building is appended to the offered ones so that it can be selected and shown.
    EXPECT_EQ(k.kontrol(YerListesi(0)).ogeler, (QStringList{"B", "z"}));
    // The parts are z, 9, 99, 07 and Null. The last is the four-letter text stored as the locker,
    // not a database Null, and the bed keeps its leading zero.
    EXPECT_EQ(k.metin(YerListesi(0)) + k.metin(YerListesi(1)) + k.metin(YerListesi(2)) + k.metin(YerListesi(3)) + k.metin(YerListesi(4)), "z99907Null");
    EXPECT_EQ(k.metin("txtOgr_Okul_No"), "99");
    // Positions the lists lack select nothing: kept, and no default day.
    EXPECT_EQ(k.kontrol("cmbDPYHakKazanmaSekli").konum, -1);
    // Day 7 is outside the list, giving -1, which the save must tell apart from position 0: the
    // latter becomes the first day when home leave is ticked, the former leaves the stored 7
    // alone.
    EXPECT_EQ(k.kontrol("Cmb_EvciCikis").konum, -1);
    EXPECT_EQ(k.kontrol("Cmb_EvciDonus").konum, 2);
    ASSERT_TRUE(OgrenciKaydet(k).bildirim.kaydedildi);
    EXPECT_EQ(satir(20), once);

    // One edit writes its own column only.
    k["txtSaglik(0)"].metin = QStringLiteral("180");
    // Saves the same form a second time, without a show in between, so the first save must leave
    // it fit for another.
    ASSERT_TRUE(OgrenciKaydet(k).bildirim.kaydedildi);
    QStringList beklenen = once;
    for (QString& s : beklenen)
        if (s.startsWith("A_Ogr_Boyu="))
            s = s.section(u':', 0, 0) + ":180";
    EXPECT_EQ(satir(20), beklenen);

    // A show, a save and a show again leave the same controls.
    OgrenciKaydi tekrar = goster(20);
    ASSERT_TRUE(OgrenciKaydet(tekrar).bildirim.kaydedildi);
    EXPECT_EQ(satir(20), beklenen);
}

// Pairs a valid edit with one bad value in the same form and expects the whole save to be refused,
// leaving row 1 as it was.
TEST_F(KonaklikKaydi, RefusedValuesWriteNothingAndKeepTheEdits)
{
    const QStringList once = satir(1);
    yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi) VALUES (1, 100, 'Ali')", {},
                 db::FailOnError);
    struct Durum {
        const char* kontrol;
        const char* yazilan;
        const char* mesaj;
    };
    // The bad values lie close to accepted ones: "12,5" passes as an amount but "1,2,3" does not,
    // and an empty alternative bed becomes 0 while -1 is refused.
    const Durum durumlar[] = {
        {"txtKonaklik(13)", "12.5", "Harçlık alanına geçerli bir tam sayı giriniz."},
        {"txtKonaklik(9)", "1,2,3", "Yardım Miktarı alanına geçerli bir sayı giriniz."},
        {"txtKonaklik(12)", "iki", "Konaklıkta Kaldığı Yıl alanına geçerli bir tam sayı giriniz."},
        {"txtyatak2", "-1", "Alternatif Yatak No alanına geçerli bir tam sayı giriniz."},
    };
    for (const Durum& d : durumlar) {
        // A fresh show in each round keeps the previous bad value from causing the next refusal.
        OgrenciKaydi k = goster(1);
        // This height is valid by itself, so finding it in the row would mean that part of a
        // refused save had been written.
        k["txtSaglik(0)"].metin = QStringLiteral("170");
        k[d.kontrol].metin = QString::fromUtf8(d.yazilan);
        const core::KayitBildirimi s = OgrenciKaydet(k).bildirim;
        EXPECT_FALSE(s.kaydedildi) << d.kontrol;
        EXPECT_EQ(s.metin, QString::fromUtf8(d.mesaj));
        // The rejected text stays in the control, so the user can correct it instead of typing it
        // again.
        EXPECT_EQ(k.metin(d.kontrol), QString::fromUtf8(d.yazilan));
        EXPECT_EQ(satir(1), once);
    }
}

}  // namespace studenttest
