/*
 * Checks how a student record's lists are filled and how the record is cleared, without any
 * window. FormYukle fills an OgrenciKaydi from the year file, and the tests read back the items,
 * position, text or tick of controls by their names. Rows that should appear in a list must be in
 * the file before that call. KayitTemizle then works on a loaded record, emptying some controls,
 * resetting others to a fixed position and leaving the rest alone. Every test has its own record.
 */
#include "students/FormListeleri.h"

#include "tests/students/OgrenciFixture.h"

#include <gtest/gtest.h>

using namespace students;

namespace studenttest {

using FormListeleri = OgrenciFixture;

// The fixed lists: an entry's position is the code stored for it.
TEST_F(FormListeleri, YuklemeSabitListeleriDoldurur)
{
    OgrenciKaydi k;
    FormYukle(k, yil_);
    // secili is the position after loading: -1 means nothing is chosen, 0 the first entry, which
    // is the empty one in some lists and a real answer such as "Evet" in others. Because the
    // position is the code, a leading empty entry moves the rest up by one: "Mezun" is 6.
    // Inserting or reordering entries would change the meaning of codes already stored.
    struct Durum {
        const char* ad;
        QStringList ogeler;
        int secili;
    } durumlar[] = {
        {"Cmb_OgrenciTuru", {"Parasız Yatılı", "Paralı Yatılı", "Burslu", "Gündüzlü"}, -1},
        {"w_ogr_nakildurumu",
         {"", "Kayıtlı Öğrenci", "Naklen Gelen", "Naklen Giden", "Tasdik Name", "Belge Alan", "Mezun"}, 0},
        {"Cmb_EvciCikis", {"", "Cuma", "Cumartesi"}, -1},
        {"Cmb_EvciDonus", {"", "Pazar", "Pazartesi"}, -1},
        {"cmbDPYHakKazanmaSekli",
         {"", "Merkezi Sınavla Okul Yok", "Merkezi Sınavla Diğer Çocuk", "Merkezi Sınavla Öğretmen Çocuğu",
          "Mahalli Sınavla", "YİBO", "Nakil", "Orta Okul Devamı"},
         0},
        {"w_ogr_nufus_Dini", {"", "İslam", "Hristiyan", "Musevi", "Diğer"}, 0},
        {"w_ogr_nufus_kangrubu",
         {"", "A (Rh+)", "A (Rh-)", "B (Rh+)", "B (Rh-)", "AB(Rh+)", "AB(Rh-)", "0 (Rh+)", "0 (Rh-)"}, 0},
        {"cmbBabaSag", {"Evet", "Hayır"}, 0},
        {"cmbAnneSag", {"Evet", "Hayır"}, 0},
        {"cmbMaddiDurum", {"", "İyi", "Orta", "Kötü"}, 0},
        {"txtVeli_Bilgisi8", {"Annesi", "Babası", "Dedesi", "Dayısı", "Amcası", "Teyzesi", "Halası", "Abisi"}, 0},
        {"txtVerilisNedeni", {"DOĞUM", "YENİLEME", "KAYIP"}, -1},
    };
    for (const Durum& d : durumlar) {
        const KontrolDegeri c = k.kontrol(QString::fromLatin1(d.ad));
        EXPECT_EQ(c.ogeler, d.ogeler) << d.ad;
        EXPECT_EQ(c.konum, d.secili) << d.ad;
    }
    // The text has to follow the preselected position 0, not only the number.
    EXPECT_EQ(k.metin(QStringLiteral("txtVeli_Bilgisi8")), QStringLiteral("Annesi"));
    // No student has been shown yet, and -1 stands for that.
    EXPECT_EQ(k.aktifKonaklikNo, -1);
}

TEST_F(FormListeleri, OneriVeOkulListeleriDosyadan)
{
    okul(yil_, 9, QStringLiteral("Zafer Lisesi"));
    okul(yil_, 2, QStringLiteral("Atatürk Lisesi"));
    // Student 1 gives both values, student 2 repeats the language with a blank postal code, and
    // student 3 has a blank language with another code. One language and two codes must remain, so
    // repeats and blanks are both covered.
    for (const auto& [no, dil, kod] : {std::tuple{1, "İngilizce", "06100"}, std::tuple{2, "İngilizce", "  "},
                                       std::tuple{3, "  ", "06200"}})
        yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_YabanciDil, Ogr_Anne_EvAdres_PostaKodu) "
                     "VALUES (?,?,?)",
                     {no, QString::fromUtf8(dil), QString::fromLatin1(kod)}, db::FailOnError);
    // The course suggestions come from the boarding table, unlike the language and the postal
    // codes, which are read from the general one.
    yil_.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Gittigi_Dershane) VALUES (1, 'Final')", {},
                 db::FailOnError);
    OgrenciKaydi k;
    FormYukle(k, yil_);
    EXPECT_EQ(k.kontrol(QStringLiteral("w_ogr_yabancidil")).ogeler, (QStringList{"", "İngilizce"}));
    QStringList kodlar = k.kontrol(QStringLiteral("wanne_evpostakodu")).ogeler;
    // takeFirst below needs at least one entry, so an empty list has to end the test here.
    ASSERT_FALSE(kodlar.isEmpty());
    EXPECT_EQ(kodlar.takeFirst(), QString());   // the empty entry first, blanks left out
    // Sorted before comparing, so the test does not fix the order of the codes, only that the
    // empty entry leads them.
    kodlar.sort();
    EXPECT_EQ(kodlar, (QStringList{"06100", "06200"}));
    // Only the mother's code was stored, so the father's list keeps just its empty entry: the two
    // are not gathered together.
    EXPECT_EQ(k.kontrol(QStringLiteral("wbaba_evpostakodu")).ogeler, QStringList{""});
    EXPECT_EQ(k.kontrol(QStringLiteral("cmb_dershane")).ogeler, (QStringList{"", "Final"}));
    const KontrolDegeri okullar = k.kontrol(QStringLiteral("Cmb_Okul"));
    EXPECT_EQ(okullar.ogeler.size(), 2);
    EXPECT_TRUE(okullar.ogeler.contains(QStringLiteral("Atatürk Lisesi")));
    EXPECT_EQ(okullar.konum, -1);
    // The placement lists start with the building level filled.
    EXPECT_TRUE(k.kontroller.contains(QStringLiteral("Cmb_Oda_Bilgileri(0)")));
}

TEST_F(FormListeleri, TemizlemeOgrenciyiSilerBazilariniTutar)
{
    OgrenciKaydi k;
    FormYukle(k, yil_);
    // Filled alike, although three of them, both numbers and txtNufus(13), are expected to survive
    // the clearing.
    for (const char* ad : {"txtKonaklik_No", "txtOkul_No", "w_ogr_adi", "txtKonaklik(9)", "txtSaglik(11)", "txtNufus(16)",
                           "txtVeli_Bilgisi(15)", "txtBaba_Bilgisi(13)", "txtEvciTelNo", "w_ogr_gittigi_sayi",
                           "wanne_evpostakodu", "txtAyrilmaNedeni", "txtNufus(13)"})
        k[QString::fromLatin1(ad)].metin = QStringLiteral("dolu");
    for (const char* ad : {"Chk_Dersane", "Chk_Evci", "Chk_Yardim", "w_ogr_servis", "w_ogr_yemek",
                           "w_ogr_nufus_cinsiyetk", "w_ogr_nufus_medeni_halie"})
        k[QString::fromLatin1(ad)].isaret = true;
    // Position 2 exists in each of these lists once FormYukle has filled them, and it differs from
    // the positions that clearing sets, so a reset and a kept choice can be told apart.
    for (const char* ad : {"Cmb_OgrenciTuru", "cmbMaddiDurum", "cmbDPYHakKazanmaSekli", "txtVerilisNedeni",
                           "txtVeli_Bilgisi8", "w_ogr_nufus_Dini"})
        k[QString::fromLatin1(ad)].sec(2);
    k[QStringLiteral("Cmb_Okul")].ogeler = {QStringLiteral("A")};
    k[QStringLiteral("Cmb_Okul")].sec(0);
    k.fotograf = QImage(4, 4, QImage::Format_RGB32);
    k.fotografYeni = true;

    KayitTemizle(k);
    for (const char* ad : {"w_ogr_adi", "txtKonaklik(9)", "txtSaglik(11)", "txtNufus(16)", "txtVeli_Bilgisi(15)",
                           "txtBaba_Bilgisi(13)", "txtEvciTelNo", "w_ogr_gittigi_sayi", "wanne_evpostakodu",
                           "txtAyrilmaNedeni"})
        EXPECT_TRUE(k.metin(QString::fromLatin1(ad)).isEmpty()) << ad;
    // txtNufus(13) stays while txtNufus(16) is emptied, so this group of boxes must not be cleared
    // as a whole.
    for (const char* ad : {"txtKonaklik_No", "txtOkul_No", "txtNufus(13)"})
        EXPECT_EQ(k.metin(QString::fromLatin1(ad)), QStringLiteral("dolu")) << ad;
    // The leaving date goes back to its unfilled mask and not to an empty text.
    EXPECT_EQ(k.metin(QStringLiteral("txtAyrilmaTarihi")), QStringLiteral("__.__.____"));
    for (const char* ad : {"Chk_Dersane", "Chk_Evci", "Chk_Yardim", "w_ogr_servis", "w_ogr_yemek"})
        EXPECT_FALSE(k.kontrol(QString::fromLatin1(ad)).isaret) << ad;
    // The gender and marital status options keep their ticks, unlike the check boxes above.
    for (const char* ad : {"w_ogr_nufus_cinsiyetk", "w_ogr_nufus_medeni_halie"})
        EXPECT_TRUE(k.kontrol(QString::fromLatin1(ad)).isaret) << ad;
    // Clearing chooses the first entry here, while loading leaves this list at -1, so a cleared
    // record is not the same as a freshly loaded one.
    EXPECT_EQ(k.kontrol(QStringLiteral("Cmb_OgrenciTuru")).konum, 0);
    EXPECT_EQ(k.metin(QStringLiteral("Cmb_OgrenciTuru")), QStringLiteral("Parasız Yatılı"));
    EXPECT_EQ(k.kontrol(QStringLiteral("cmbMaddiDurum")).konum, 0);
    // Religion returns to position 1, its first real entry, and not to the empty one at 0.
    EXPECT_EQ(k.metin(QStringLiteral("w_ogr_nufus_Dini")), QStringLiteral("İslam"));
    // These three lists keep the choice made above: position 2 of the relation list is "Dedesi".
    EXPECT_EQ(k.kontrol(QStringLiteral("cmbDPYHakKazanmaSekli")).konum, 2);
    EXPECT_EQ(k.kontrol(QStringLiteral("txtVerilisNedeni")).konum, 2);
    EXPECT_EQ(k.metin(QStringLiteral("txtVeli_Bilgisi8")), QStringLiteral("Dedesi"));
    EXPECT_EQ(k.kontrol(QStringLiteral("Cmb_Okul")).konum, -1);
    // Picture and mark go together: a mark left set would announce a new photograph where there is
    // none.
    EXPECT_TRUE(k.fotograf.isNull());
    EXPECT_FALSE(k.fotografYeni);
}

}  // namespace studenttest
