// The general row through the save and the show: what the form typed comes
// back as the form shows it, and what the user did not touch survives a
// re-save byte for byte, however odd the stored value.
#include "core/Oturum.h"
#include "students/FormListeleri.h"
#include "students/GenelKolonlari.h"
#include "students/OgrenciFotografi.h"
#include "students/OgrenciServisi.h"
#include "tests/students/OgrenciFixture.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace students;

namespace studenttest {
namespace {

// Follows the student's general row in both directions. yeniKayit builds a form record keyed by
// control name, OgrenciKaydet writes it to OgrenciGenel, genelSatir reads the raw columns back,
// and goster shows the student in a fresh record. Checking the stored row and the shown form
// separately keeps an error in the save from being hidden by an opposite one in the show. The
// tests work on the inherited year database yil_, and a record has to be loaded and cleared before
// anything is typed into it.
class GenelKayitTest : public OgrenciFixture {
protected:
    // A form as cleared, with the numbers typed.
    OgrenciKaydi yeniKayit(qint64 no)
    {
        OgrenciKaydi k;
        FormYukle(k, yil_);
        // Clearing comes before the typing; done afterwards it would wipe the numbers and names
        // set below.
        KayitTemizle(k, yil_);
        k[QStringLiteral("txtKonaklik_No")].metin = QString::number(no);
        k[QStringLiteral("txtOkul_No")].metin = QStringLiteral("845");
        k[QStringLiteral("w_ogr_adi")].metin = QStringLiteral("Ali");
        k[QStringLiteral("w_ogr_soyadi")].metin = QStringLiteral("Yılmaz");
        return k;
    }
    // The general row as stored: column (lower case) → value.
    QMap<QString, db::Value> genelSatir(qint64 no)
    {
        QMap<QString, db::Value> m;
        db::Recordset rs = yil_.query("SELECT * FROM OgrenciGenel WHERE Ogr_Konaklik_No=?", {no});
        // An empty map means that there is no such row, which the refused save relies on.
        // Otherwise the values stay db::Value, so that Null remains distinct from an empty text
        // when two rows are compared.
        if (rs.eof()) return m;
        for (int i = 0; i < rs.fieldCount(); ++i) m.insert(rs.fieldInfo(i).name.toLower(), rs.fields(i).value());
        return m;
    }
    // The form loaded and cleared, then the student shown.
    OgrenciKaydi goster(qint64 no)
    {
        OgrenciKaydi k;
        FormYukle(k, yil_);
        KayitTemizle(k, yil_);
        QString hata;
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. After a failure the caller still gets the record as far as it was
        // filled.
        EXPECT_TRUE(OgrenciGoster(k, no, &hata)) << hata.toStdString();
        return k;
    }
};

TEST_F(GenelKayitTest, YazilanGosterilenOlarakGeriGelir)
{
    OgrenciKaydi k = yeniKayit(123);
    k[QStringLiteral("w_ogr_soyadi")].metin = QStringLiteral(" Yılmaz ");
    // This box and txtNufus(16) go to two columns whose names differ by one underscore,
    // Ogr_Mernis_No and Ogr_MernisNo. The two different numbers would reveal a swap.
    k[QStringLiteral("txttckimlikno")].metin = QStringLiteral(" 12345678901 ");
    k[QStringLiteral("txtNufus(16)")].metin = QStringLiteral("10987654321");
    k[QStringLiteral("w_ogr_kayit_tarih")].metin = QStringLiteral("05.09.2026");
    k[QStringLiteral("txtNufus(4)")].metin = QString();
    // 35 characters for a line of 30: the cut falls right after the blank behind "2134.", so
    // "Sokak" is lost. The second line is padded with 23 blanks to 30, which makes 60 stored
    // characters.
    k[QStringLiteral("txtOgr_Adres(0)")].metin = QStringLiteral("Mustafa Kemal Mahallesi 2134. Sokak");
    k[QStringLiteral("txtOgr_Adres(1)")].metin = QStringLiteral("Çankaya");
    // Only the second of three address lines is typed. It must keep its place, so 30 blanks go
    // before it, and its 15 characters are followed by 15 blanks of padding and 30 for the empty
    // third line: 90 in all.
    k[QStringLiteral("txtBaba_Bilgisi(3)")].metin = QStringLiteral("Organize Sanayi");
    // The leading blanks go first and the cut to 30 comes after, so the stored text ends with the
    // blank behind "Kodlama". Cutting first would lose the last letter of that word.
    k[QStringLiteral("w_ogr_egitsel_kol")].metin = QStringLiteral("  Bilgisayar ve Robotik Kodlama Kulübü");
    k[QStringLiteral("wogr_postakodu")].metin = QStringLiteral("0612345678");
    k[QStringLiteral("Cmb_OgrenciTuru")].sec(2);
    k[QStringLiteral("w_ogr_nakildurumu")].sec(6);
    // Each option button is a flag of its own in the record and nothing clears its partner, so
    // both halves of a pair are set here.
    k[QStringLiteral("w_ogr_nufus_cinsiyete")].isaret = false;
    k[QStringLiteral("w_ogr_nufus_cinsiyetk")].isaret = true;
    k[QStringLiteral("w_ogr_nufus_medeni_halib")].isaret = false;
    k[QStringLiteral("w_ogr_nufus_medeni_halie")].isaret = true;
    // Lists are stored in different ways: this one as its text KAYIP, cmbAnneSag as the letter H,
    // cmbMaddiDurum as the number 2 and Cmb_OgrenciTuru as the digit "2".
    k[QStringLiteral("txtVerilisNedeni")].sec(2);
    k[QStringLiteral("cmbAnneSag")].sec(1);
    k[QStringLiteral("cmbMaddiDurum")].sec(2);
    OnayDurumuKoy(k[QStringLiteral("w_ogr_yemek")], 2);
    const core::KayitBildirimi s = OgrenciKaydet(k).bildirim;
    ASSERT_TRUE(s.kaydedildi) << s.metin.toStdString();

    const auto satir = genelSatir(123);
    EXPECT_EQ(satir.value("ogr_soyadi").asString(), QStringLiteral("Yılmaz"));
    EXPECT_EQ(satir.value("ogr_mernis_no").asString(), QStringLiteral("12345678901"));
    EXPECT_EQ(satir.value("ogr_mernisno").asString(), QStringLiteral("10987654321"));
    EXPECT_EQ(satir.value("ogr_numarasi").asInt(), 845);
    EXPECT_EQ(satir.value("ogr_kayit_tarih").asString(), QStringLiteral("20260905"));
    // A date left empty is stored as eight blanks, the width of a yyyymmdd date, and has to show
    // as empty again.
    EXPECT_EQ(satir.value("ogr_nufus_dogum_tarih").asString(), QString(8, u' '));
    EXPECT_EQ(satir.value("ogr_adres").asString(),
              QStringLiteral("Mustafa Kemal Mahallesi 2134. Çankaya") + QString(23, u' '));
    EXPECT_EQ(satir.value("ogr_baba_is_adresi").asString(),
              QString(30, u' ') + QStringLiteral("Organize Sanayi") + QString(45, u' '));
    EXPECT_EQ(satir.value("ogr_veli_ev_adresi").asString(), QString(90, u' '));
    EXPECT_EQ(satir.value("ogr_egitsel_kol").asString(), QStringLiteral("Bilgisayar ve Robotik Kodlama "));
    EXPECT_EQ(satir.value("ogr_adres_postakodu").asString(), QStringLiteral("06123456"));
    EXPECT_EQ(satir.value("ogr_turu").asString(), QStringLiteral("2"));
    EXPECT_EQ(satir.value("ogr_nakildurumu").asString(), QStringLiteral("6"));
    EXPECT_EQ(satir.value("ogr_nufus_cinsiyet").asString(), QStringLiteral("K"));
    EXPECT_EQ(satir.value("ogr_nufus_medeni_hali").asString(), QStringLiteral("E"));
    EXPECT_EQ(satir.value("ogr_nufus_verilis_nedeni").asString(), QStringLiteral("KAYIP"));
    EXPECT_EQ(satir.value("ogr_anne_sag").asString(), QStringLiteral("H"));
    EXPECT_EQ(satir.value("ogr_baba_sag").asString(), QStringLiteral("E"));
    EXPECT_EQ(satir.value("ogr_babamaddidurum").asInt(), 2);
    EXPECT_EQ(satir.value("ogr_yemek").asString(), QStringLiteral("1"));
    EXPECT_EQ(satir.value("ogr_servis").asString(), QStringLiteral("0"));

    // Reset so that the 123 expected below can only have been set by showing the student.
    core::oturum().SecilenKonaklikNo = 0;
    const OgrenciKaydi g = goster(123);
    EXPECT_EQ(core::oturum().SecilenKonaklikNo, 123);
    EXPECT_EQ(g.metin("txtKonaklik_No"), QStringLiteral("123"));
    EXPECT_EQ(g.metin("txtOkul_No"), QStringLiteral("845"));
    // The surname was typed into w_ogr_soyadi but is read here from another control that the show
    // fills.
    EXPECT_EQ(g.metin("E_Ogr_Soyad"), QStringLiteral("Yılmaz"));
    EXPECT_EQ(g.metin("w_ogr_kayit_tarih"), QStringLiteral("05.09.2026"));
    EXPECT_EQ(g.metin("txtNufus(4)"), QString());
    // The blank that the cut left at the end of the stored line does not show.
    EXPECT_EQ(g.metin("txtOgr_Adres(0)"), QStringLiteral("Mustafa Kemal Mahallesi 2134."));
    EXPECT_EQ(g.metin("txtOgr_Adres(1)"), QStringLiteral("Çankaya"));
    EXPECT_EQ(g.metin("txtBaba_Bilgisi(2)"), QString());
    EXPECT_EQ(g.metin("txtBaba_Bilgisi(3)"), QStringLiteral("Organize Sanayi"));
    EXPECT_EQ(g.metin("Cmb_OgrenciTuru"), QStringLiteral("Burslu"));
    EXPECT_EQ(g.metin("w_ogr_nakildurumu"), QStringLiteral("Mezun"));
    EXPECT_TRUE(g.kontrol("w_ogr_nufus_cinsiyetk").isaret);
    EXPECT_FALSE(g.kontrol("w_ogr_nufus_cinsiyete").isaret);
    EXPECT_TRUE(g.kontrol("w_ogr_nufus_medeni_halie").isaret);
    EXPECT_EQ(g.metin("txtVerilisNedeni"), QStringLiteral("KAYIP"));
    EXPECT_EQ(g.metin("cmbAnneSag"), QStringLiteral("Hayır"));
    EXPECT_EQ(g.metin("cmbMaddiDurum"), QStringLiteral("Orta"));
    EXPECT_EQ(OnayDurumu(g.kontrol("w_ogr_yemek")), 1);  // a greyed box is stored as ticked
    EXPECT_EQ(OnayDurumu(g.kontrol("w_ogr_servis")), 0);
}

// Values the form cannot show, or shows otherwise than stored, come back
// from a save of another field exactly as they were.
TEST_F(GenelKayitTest, DokunulmayanDegerlerAynenKalir)
{
    OgrenciKaydi k = yeniKayit(200);
    ASSERT_TRUE(OgrenciKaydet(k).bildirim.kaydedildi);
    // 40 characters without line padding. A cut at 30 would split "Bulvarı", so the show breaks
    // after "Gazi", at 23 characters, and leaves 16 for the second box.
    const QString kirk = QStringLiteral("Cumhuriyet Meydanı Gazi Bulvarı No:12345");
    // The bound values follow the question marks, not the column list, since columns set to NULL
    // or to a number take none: the third value, "h", belongs to Ogr_Baba_Sag. A column added here
    // needs its value at the matching place.
    yil_.execute("UPDATE OgrenciGenel SET Ogr_Kayit_Tarih=?, Ogr_Nufus_Dogum_Tarih=?, Ogr_Nufus_Cinsiyet=NULL, "
                 "Ogr_Nufus_Medeni_Hali=NULL, Ogr_Anne_Sag=NULL, Ogr_Baba_Sag=?, Ogr_Turu=?, Ogr_Nakildurumu=?, "
                 "Ogr_Adres=?, Ogr_Veli_Is_Adresi=?, Ogr_Nufus_Verilis_Nedeni=?, Ogr_BabaMaddiDurum=4, Ogr_Yemek=?, "
                 "Ogr_Servis=NULL, Ogr_Nufus_Dini=?, Ogr_Nufus_Uyrugu=NULL, Ogr_Veli_Yakinlik=NULL, Ogr_Bolumu=?, "
                 "Ogr_BolumNo=99, Ogr_AlanNo=NULL, Ogr_Soyadi=?, Ogr_Gittigi_Tarih=NULL, Ogr_Mernis_No=NULL "
                 "WHERE Ogr_Konaklik_No=200",
                 {QStringLiteral("20261305"), QStringLiteral("abc"), QStringLiteral("h"), QStringLiteral("7"),
                  QStringLiteral("9"), kirk, QString(30, u'a') + QStringLiteral("bbbbbbbbbbbbbbb"), QStringLiteral("KAY"),
                  QStringLiteral("2"), QStringLiteral("x"), QStringLiteral("Kapanan Bölüm"), QStringLiteral("  Yılmaz ")},
                 db::FailOnError);
    const auto once = genelSatir(200);

    OgrenciKaydi g = goster(200);
    // Stored whole, it shows broken at words into the boxes.
    EXPECT_EQ(g.metin("txtOgr_Adres(0)"), QStringLiteral("Cumhuriyet Meydanı Gazi"));
    EXPECT_EQ(g.metin("txtOgr_Adres(1)"), QStringLiteral("Bulvarı No:12345"));
    // Month 13 is no date, so the box is empty. The save must not take that for a date the user
    // cleared.
    EXPECT_EQ(g.metin("w_ogr_kayit_tarih"), QString());
    EXPECT_EQ(g.kontrol("Cmb_OgrenciTuru").konum, 0);  // as cleared
    EXPECT_EQ(g.kayitliBolumNo, 99);

    // saved unchanged: not a byte moves
    ASSERT_TRUE(OgrenciKaydet(g).bildirim.kaydedildi);
    EXPECT_EQ(genelSatir(200), once);

    // another field changed: only its column moves
    g[QStringLiteral("w_ogr_sinif")].metin = QStringLiteral("10-B");
    // g is saved again without being shown anew, so a record must remain a valid starting point
    // after its own save.
    ASSERT_TRUE(OgrenciKaydet(g).bildirim.kaydedildi);
    auto sonra = genelSatir(200);
    // take also removes the column from the map. With the same key removed from the copy of the
    // old row, one comparison covers all the other columns.
    EXPECT_EQ(sonra.take("ogr_sinif").asString(), QStringLiteral("10-B"));
    auto beklenen = once;
    beklenen.remove("ogr_sinif");
    EXPECT_EQ(sonra, beklenen);

    // the gender chosen now is written, the other Null flags stay Null
    g = goster(200);
    g[QStringLiteral("w_ogr_nufus_cinsiyete")].isaret = false;
    g[QStringLiteral("w_ogr_nufus_cinsiyetk")].isaret = true;
    ASSERT_TRUE(OgrenciKaydet(g).bildirim.kaydedildi);
    sonra = genelSatir(200);
    EXPECT_EQ(sonra.value("ogr_nufus_cinsiyet").asString(), QStringLiteral("K"));
    EXPECT_TRUE(sonra.value("ogr_nufus_medeni_hali").isNull());
    EXPECT_TRUE(sonra.value("ogr_anne_sag").isNull());
    EXPECT_EQ(sonra.value("ogr_adres"), once.value("ogr_adres"));

    // a changed address line rewrites the whole address in lines of 30
    g = goster(200);
    g[QStringLiteral("txtOgr_Adres(1)")].metin = QStringLiteral("Kızılay");
    ASSERT_TRUE(OgrenciKaydet(g).bildirim.kaydedildi);
    // The untouched first line is rewritten too: its 23 characters are padded to 30, and so are
    // the 7 of "Kızılay". The unpadded form of 40 characters survives only while neither box
    // changes.
    EXPECT_EQ(genelSatir(200).value("ogr_adres").asString(),
              QStringLiteral("Cumhuriyet Meydanı Gazi").leftJustified(30, u' ') +
                  QStringLiteral("Kızılay").leftJustified(30, u' '));
}

// A number that does not parse refuses the save and writes nothing.
TEST_F(GenelKayitTest, SayiOlmayanOkulNumarasiReddedilir)
{
    OgrenciKaydi k = yeniKayit(300);
    // "84a" must not be read as 84. The message names the box, and no row may exist for 300
    // although that number itself is valid.
    k[QStringLiteral("txtOkul_No")].metin = QStringLiteral("84a");
    const core::KayitBildirimi s = OgrenciKaydet(k).bildirim;
    EXPECT_FALSE(s.kaydedildi);
    EXPECT_TRUE(s.metin.contains(QStringLiteral("Okul Numarası"))) << s.metin.toStdString();
    EXPECT_TRUE(genelSatir(300).isEmpty());
}

// The photo step: a photo file of the number loads and hides the photo
// buttons; without one the buttons show and the box stays as it was.
TEST_F(GenelKayitTest, FotografGosterilir)
{
    OgrenciKaydi k = yeniKayit(123);
    // The student is saved first because goster expects to find the row.
    ASSERT_TRUE(OgrenciKaydet(k).bildirim.kaydedildi);
    OgrenciKaydi g = goster(123);
    EXPECT_TRUE(g.fotograf.isNull());
    EXPECT_TRUE(g.fotografDugmeleriGorunur);

    QImage resim(64, 48, QImage::Format_RGB32);
    resim.fill(Qt::darkCyan);
    ASSERT_TRUE(FotografYaz(123, resim));
    // The photo is looked up while the student is shown, so the earlier record does not change and
    // a new one is needed.
    g = goster(123);
    EXPECT_FALSE(g.fotograf.isNull());
    EXPECT_EQ(g.fotograf.size(), resim.size());
    EXPECT_FALSE(g.fotografDugmeleriGorunur);
    // A photo that came from its file does not count as a new one.
    EXPECT_FALSE(g.fotografYeni);
}

}  // namespace
}  // namespace studenttest
