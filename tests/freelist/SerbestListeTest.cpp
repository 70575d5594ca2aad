// The free list designer without windows: the lists file (made, found
// whatever its letter case, widened), the stored-list round trip, the field
// catalogue from the query's field descriptions, the query text with bound
// values, the result grid (department by each row's own school), the sort
// keys and both exports.

#include "core/Sema.h"
#include "freelist/AlanKatalogu.h"
#include "freelist/ListeSorgusu.h"
#include "freelist/SerbestListeCiktisi.h"
#include "freelist/SerbestListeDeposu.h"
#include "platform/grid/Grid.h"
#include "platform/text/Cp1254.h"
#include "tests/students/OgrenciFixture.h"
#include "tests/students/OgrenciUretici.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "tests/freelist/ListeYazimi.h"
#include "tests/support/BaskaKopya.h"
#include "tests/support/YenidenYapilanKayit.h"

using namespace freelist;

namespace {

class SerbestListeTest : public studenttest::OgrenciFixture {
protected:
    QString kok() const { return dir_.path(); }
};

SecilenAlan sec(const QString& kolon, const QString& ilk = {}, const QString& son = {}, bool isaretli = false)
{
    SecilenAlan a;
    a.adi = AlanBasligi(kolon);
    a.alan = kolon;
    a.ilk = ilk;
    a.son = son;
    a.isaretli = isaretli;
    a.baslik = Dogru_Isim(a.adi);
    return a;
}

SecilenAlan turlu(SecilenAlan a, int tur)
{
    a.tur = tur;
    a.tipi = TurKelimesi(tur);
    return a;
}

}  // namespace

TEST_F(SerbestListeTest, FileIsMadeOnceFoundWhateverItsCaseAndWidenedWhenOlder)
{
    {
        db::Database d = SerbestListelerAc();
        EXPECT_EQ(QFileInfo(d.path()).fileName(), QStringLiteral("SerbestListeler.mdb"));
        EXPECT_TRUE(d.tableExists(u"SerbestListeler"));
        EXPECT_TRUE(d.tableExists(u"DokumOzellikleri"));
        EXPECT_EQ(d.schema().field(u"SerbestListeler", u"Meb_Listeler_Sutun_Baslik").size, 22);
        EXPECT_EQ(QFile::permissions(d.path()) & 0077, 0);
        EXPECT_TRUE(ListeAdlari(d).isEmpty());
        freelisttest::ListeYaz(d, QStringLiteral("Eski"), {{QStringLiteral("Ogr_Adi"), {}, {}, QStringLiteral("Adı"), false}});
    }
    db::Engine::closeAll();
    // The spelling of the existence test names the same file.
    ASSERT_TRUE(QFile::rename(kok() + "/SerbestListeler.mdb", kok() + "/Serbestlisteler.mdb"));
    {
        db::Database d = SerbestListelerAc();
        EXPECT_EQ(ListeAdlari(d), QStringList{"Eski"});
        EXPECT_FALSE(QFileInfo::exists(kok() + "/SerbestListeler.mdb"));
        // A file of the older layout: titles of 20 characters.
        d.schema().alterField(u"SerbestListeler", u"Meb_Listeler_Sutun_Baslik",
                              db::FieldDef::text(QStringLiteral("Meb_Listeler_Sutun_Baslik"), 20));
    }
    db::Engine::closeAll();
    db::Database d = SerbestListelerAc();
    EXPECT_EQ(d.schema().field(u"SerbestListeler", u"Meb_Listeler_Sutun_Baslik").size, 22);
    ASSERT_EQ(ListeOku(d, QStringLiteral("eski")).size(), 1);  // names compare without regard to case
    EXPECT_EQ(ListeOku(d, QStringLiteral("Eski")).first().baslik, QStringLiteral("Adı"));
}

TEST_F(SerbestListeTest, StoredListRoundTripReplacesOnlyItsOwnRows)
{
    db::Database d = SerbestListelerAc();
    const QString ad = QStringLiteral("Ali'nin Listesi");
    const QString uzunBaslik = AlanBasligi(QStringLiteral("Ogr_Veli_IsAdres_PostaKodu"));
    ASSERT_EQ(uzunBaslik.size(), 22);
    const QList<KayitliAlan> uc = {
        {QStringLiteral("Ogr_Veli_IsAdres_PostaKodu"), QStringLiteral("06"), QStringLiteral("07"), uzunBaslik, false},
        {QStringLiteral("Ogr_Sinif"), QStringLiteral("9'A"), QStringLiteral("9'C"), QStringLiteral("Sınıf"), true},
        {QStringLiteral("Ogr_Adi"), {}, {}, QStringLiteral("Adı"), false},
    };
    ASSERT_EQ(ListeKontrol(ad, uc), QString());
    freelisttest::ListeYaz(d, ad, uc);
    freelisttest::ListeYaz(d, QStringLiteral("Başka"), {uc[2]});
    EXPECT_EQ(ListeOku(d, ad), uc);
    EXPECT_EQ(ListeAdlari(d), (QStringList{"Ali'nin Listesi", "Başka"}));
    EXPECT_EQ(d.scalar("SELECT MAX(Meb_Listeler_Sira_No) FROM SerbestListeler WHERE Meb_Listeler_Liste_Adi=?", {ad})
                  .asInt(),
              3);

    // Saving again after a move: numbered anew, the other list untouched.
    const QList<KayitliAlan> iki = {uc[2], uc[0]};
    freelisttest::ListeYaz(d, ad, iki);
    EXPECT_EQ(ListeOku(d, ad), iki);
    EXPECT_EQ(d.scalar("SELECT COUNT(*) FROM SerbestListeler WHERE Meb_Listeler_Sira_No=2").asInt(), 1);
    EXPECT_EQ(ListeOku(d, QStringLiteral("Başka")).size(), 1);

    // A save that fails half way leaves the stored list as it was.
    QList<KayitliAlan> bozuk = iki;
    bozuk << KayitliAlan{QString(), {}, {}, {}, false};  // a field without a name is refused by the file
    EXPECT_THROW(freelisttest::ListeYaz(d, ad, bozuk), db::Error);
    EXPECT_EQ(ListeOku(d, ad), iki);

    ListeHafizasi h;
    const ListeSilmeSonucu silme = ListeSil(d, ad, h, {});
    EXPECT_TRUE(silme.bildirim.kaydedildi);
    EXPECT_EQ(silme.bildirim.tur, core::KayitTuru::Kaydedildi);
    EXPECT_TRUE(silme.bildirim.metin.isEmpty()) << qPrintable(silme.bildirim.metin);
    EXPECT_EQ(silme.kalanAlan, 0);
    EXPECT_EQ(ListeAdlari(d), QStringList{"Başka"});
}

// Copy A shows a list, copy B (a separate process) stores, copy A changes
// the title of the first field and saves: only that title is written; what B
// changed elsewhere in the list stays, the same title is asked about, a list
// B deleted is not made again and a field B added is kept.
TEST_F(SerbestListeTest, AnotherCopysChangesToTheListSurvive)
{
    db::Database d = SerbestListelerAc();
    const QString ad = QStringLiteral("Sınıf Listesi");
    const QList<KayitliAlan> uc = {
        {QStringLiteral("Ogr_Adi"), {}, {}, QStringLiteral("Adı"), false},
        {QStringLiteral("Ogr_Sinif"), {}, {}, QStringLiteral("Sınıfı"), true},
        {QStringLiteral("Ogr_Soyadi"), {}, {}, QStringLiteral("Soyadı"), false},
    };
    const QString kosul = QStringLiteral(" WHERE Meb_Listeler_Liste_Adi='Sınıf Listesi' AND Meb_Listeler_Sira_No=");
    struct Durum {
        const char* ad;
        QString arkadan;
        int cevap;          // -1: no question, 0 "Hayır", 1 "Evet"
        core::KayitSonucu::Tur tur;
        const char* sonra;  // "field/title/first value" of each stored place
        QString yenidenYapilan = {};    // B deletes these places and makes them again as they were
    };
    const Durum durumlar[] = {
        {"other field", "UPDATE SerbestListeler SET Meb_Listeler_Ilk_Deger='9'" + kosul + "2", -1,
         core::KayitSonucu::Kaydedildi, "Ogr_Adi/Ad/ Ogr_Sinif/Sınıfı/9 Ogr_Soyadi/Soyadı/"},
        {"same title, Hayır", "UPDATE SerbestListeler SET Meb_Listeler_Sutun_Baslik='İsim'" + kosul + "1", 0,
         core::KayitSonucu::Degismedi, "Ogr_Adi/İsim/ Ogr_Sinif/Sınıfı/ Ogr_Soyadi/Soyadı/"},
        {"same title, Evet", "UPDATE SerbestListeler SET Meb_Listeler_Sutun_Baslik='İsim'" + kosul + "1", 1,
         core::KayitSonucu::Kaydedildi, "Ogr_Adi/Ad/ Ogr_Sinif/Sınıfı/ Ogr_Soyadi/Soyadı/"},
        // The place the clerk changed is gone: not put back, and named.
        {"list deleted", QStringLiteral("DELETE FROM SerbestListeler"), -1, core::KayitSonucu::Degismedi, ""},
        // ... the same when only that place went: nothing else was the clerk's.
        {"the place the clerk changed removed", "DELETE FROM SerbestListeler" + kosul + "1", -1,
         core::KayitSonucu::Degismedi, "Ogr_Sinif/Sınıfı/ Ogr_Soyadi/Soyadı/"},
        // ... and when B made it again as it was: that is another place.
        {"the place the clerk changed removed and made again", {}, -1, core::KayitSonucu::Degismedi,
         "Ogr_Adi/Adı/ Ogr_Sinif/Sınıfı/ Ogr_Soyadi/Soyadı/", kosul.mid(7) + "1"},
        // A place the clerk left as loaded is not his: B's removal stands,
        // and holds nothing of the clerk's back.
        {"a place the clerk left removed", "DELETE FROM SerbestListeler" + kosul + "3", -1,
         core::KayitSonucu::Kaydedildi, "Ogr_Adi/Ad/ Ogr_Sinif/Sınıfı/"},
        {"field added",
         QStringLiteral("INSERT INTO SerbestListeler (Meb_Listeler_Liste_Adi, Meb_Listeler_Tablo_Adi, "
                        "Meb_Listeler_Alan_Adi, Meb_Listeler_Sutun_Baslik, Meb_Listeler_Sira_No, "
                        "Meb_Listeler_Sayfa_Sutunu) VALUES ('Sınıf Listesi', 'PERSONEL', 'Ogr_Tel', 'Tel', 4, 0)"),
         -1, core::KayitSonucu::Kaydedildi, "Ogr_Adi/Ad/ Ogr_Sinif/Sınıfı/ Ogr_Soyadi/Soyadı/ Ogr_Tel/Tel/"},
    };
    for (const Durum& durum : durumlar) {
        SCOPED_TRACE(durum.ad);
        d.execute(QStringLiteral("DELETE FROM SerbestListeler"));
        freelisttest::ListeYaz(d, ad, uc);
        ListeHafizasi h;
        QList<KayitliAlan> ekran = ListeOku(d, ad, &h);
        ASSERT_EQ(ekran, uc);
        ekran[0].baslik = QStringLiteral("Ad");
        if (durum.yenidenYapilan.isEmpty()) {
            ASSERT_TRUE(testsupport::BaskaKopyaYazar(d.path(), durum.arkadan));
        } else {
            ASSERT_TRUE(testsupport::BaskaKopyaYenidenYapar(d.path(), QStringLiteral("SerbestListeler"),
                                                            durum.yenidenYapilan));
        }

        int soruldu = 0;
        const ListeKayitSonucu s = ListeKaydet(d, ad, ekran, h, [&](const QList<core::DegisenAlan>& a) {
            ++soruldu;
            EXPECT_FALSE(d.inTransaction());
            EXPECT_EQ(a.size(), 1);
            EXPECT_EQ(a.value(0).kayitli, QStringLiteral("İsim"));
            return durum.cevap == 1;
        });
        const QString& mesaj = s.bildirim.metin;
        EXPECT_EQ(s.bildirim.tur, durum.tur);
        // Every case here ends as a save: what the clerk changed that is
        // gone is named, the rest is stored.
        EXPECT_TRUE(s.bildirim.kaydedildi);
        EXPECT_EQ(s.hayirIleKalan, durum.cevap == 0 ? 1 : 0);
        EXPECT_EQ(soruldu, durum.cevap < 0 ? 0 : 1);
        QStringList yerler;
        db::Recordset rs = d.query(QStringLiteral("SELECT * FROM SerbestListeler ORDER BY Meb_Listeler_Sira_No"));
        for (; !rs.eof(); rs.moveNext())
            yerler << rs[u"Meb_Listeler_Alan_Adi"].asString() + u'/' + rs[u"Meb_Listeler_Sutun_Baslik"].asString() + u'/'
                          + rs[u"Meb_Listeler_Ilk_Deger"].asString();
        EXPECT_EQ(yerler.join(u' '), QString::fromUtf8(durum.sonra));
        if (QString::fromUtf8(durum.ad).contains(QStringLiteral("deleted"))
            || QString::fromUtf8(durum.ad).contains(QStringLiteral("changed removed"))) {
            EXPECT_TRUE(mesaj.contains(QStringLiteral("\"Sınıf Listesi\" listesinin 1. alanı, ekrana getirildikten "
                                                      "sonra başka bir yerden silinmiş; geri eklenmedi.")))
                << mesaj.toStdString();
        }
    }
}

// Copy A shows a list (or only picks its name) and deletes it; copy B, a
// separate process, stores first or while A's clerk reads the question. A
// deletes only the fields as it read them: one B changed is asked about
// ("Hayır" keeps it), one B added stays, another list is not touched.
TEST_F(SerbestListeTest, DeletingAListComparesWithWhatWasRead)
{
    db::Database d = SerbestListelerAc();
    const QString ad = QStringLiteral("Sınıf Listesi");
    const QList<KayitliAlan> uc = {
        {QStringLiteral("Ogr_Adi"), {}, {}, QStringLiteral("Adı"), false},
        {QStringLiteral("Ogr_Sinif"), {}, {}, QStringLiteral("Sınıfı"), true},
        {QStringLiteral("Ogr_Soyadi"), {}, {}, QStringLiteral("Soyadı"), false},
    };
    const QString kosul = QStringLiteral(" WHERE Meb_Listeler_Liste_Adi='Sınıf Listesi' AND Meb_Listeler_Sira_No=");
    const QString degistir = "UPDATE SerbestListeler SET Meb_Listeler_Sutun_Baslik='Yeni'" + kosul + "2";
    const QString ekle = QStringLiteral(
        "INSERT INTO SerbestListeler (Meb_Listeler_Liste_Adi, Meb_Listeler_Tablo_Adi, Meb_Listeler_Alan_Adi, "
        "Meb_Listeler_Sutun_Baslik, Meb_Listeler_Sira_No, Meb_Listeler_Sayfa_Sutunu) "
        "VALUES ('Sınıf Listesi', 'PERSONEL', 'Ogr_Tel', 'Tel', 4, 0)");
    struct Durum {
        const char* ad;
        bool gosterildi;        // A loaded the list's fields (else only its name)
        QString arkadan;        // B before the delete
        QString soruSirasinda;  // B while the question is open
        int cevap;              // -1: no question, 0 "Hayır", 1 "Evet"
        const char* sonra;      // "field/title" of each place left of the list
        QString yenidenYapilan = {};    // B deletes these places and makes them again as they were
    };
    const Durum durumlar[] = {
        {"nobody else", true, "", "", -1, ""},
        {"another list changed", true, "UPDATE SerbestListeler SET Meb_Listeler_Sutun_Baslik='B' WHERE "
                                       "Meb_Listeler_Liste_Adi='Başka'", "", -1, ""},
        {"same field, Hayır", true, degistir, "", 0, "Ogr_Sinif/Yeni"},
        {"same field, Evet", true, degistir, "", 1, ""},
        {"list deleted", true, "DELETE FROM SerbestListeler WHERE Meb_Listeler_Liste_Adi='Sınıf Listesi'", "", -1, ""},
        {"field added", true, ekle, "", -1, "Ogr_Tel/Tel"},
        {"field added during the question", true, degistir, ekle, 1, "Ogr_Tel/Tel"},
        {"changed during the question", true, degistir,
         "UPDATE SerbestListeler SET Meb_Listeler_Sutun_Baslik='Ad2'" + kosul + "1", 0, "Ogr_Adi/Ad2 Ogr_Sinif/Yeni"},
        {"name only, changed while the clerk confirms", false, "", "", -1, ""},
        // A place made again as it was is another place: not the clerk's to delete.
        {"a field deleted and made again", true, "", "", -1, "Ogr_Sinif/Sınıfı", kosul.mid(7) + "2"},
    };
    for (const Durum& durum : durumlar) {
        SCOPED_TRACE(durum.ad);
        d.execute(QStringLiteral("DELETE FROM SerbestListeler"));
        freelisttest::ListeYaz(d, ad, uc);
        freelisttest::ListeYaz(d, QStringLiteral("Başka"), {uc[0]});
        ListeHafizasi h;
        if (durum.gosterildi) {
            ASSERT_EQ(ListeOku(d, ad, &h), uc);
        }
        if (!durum.arkadan.isEmpty()) {
            ASSERT_TRUE(testsupport::BaskaKopyaYazar(d.path(), durum.arkadan));
        }
        if (!durum.yenidenYapilan.isEmpty()) {
            ASSERT_TRUE(testsupport::BaskaKopyaYenidenYapar(d.path(), QStringLiteral("SerbestListeler"),
                                                            durum.yenidenYapilan));
        }

        int soruldu = 0;
        const ListeSilmeSonucu s = ListeSil(d, ad, h, [&](const QList<core::DegisenAlan>& a) {
            EXPECT_FALSE(d.inTransaction());
            for (const core::DegisenAlan& alan : a) EXPECT_EQ(alan.ekrandaki, "(silinecek)");
            if (soruldu++ == 0 && !durum.soruSirasinda.isEmpty()) {
                EXPECT_TRUE(testsupport::BaskaKopyaYazar(d.path(), durum.soruSirasinda));
            }
            return durum.cevap == 1;
        });
        const QString& kalan = s.bildirim.metin;
        EXPECT_TRUE(s.bildirim.kaydedildi);
        EXPECT_EQ(soruldu > 0, durum.cevap >= 0);
        QStringList yerler;
        for (const KayitliAlan& a : ListeOku(d, ad)) yerler << a.alanAdi + u'/' + a.baslik;
        EXPECT_EQ(yerler.join(u' '), QString::fromUtf8(durum.sonra));
        EXPECT_EQ(s.kalanAlan, yerler.size());
        if (!yerler.isEmpty()) {
            EXPECT_TRUE(kalan.contains(QStringLiteral("\"Sınıf Listesi\" listesinin başka bir yerden değiştirilen ya "
                                                      "da eklenen %1 alanı silinmedi")
                                           .arg(yerler.size())))
                << qPrintable(kalan);
        } else if (durum.arkadan.startsWith(QStringLiteral("DELETE"))) {
            // Deleted first by the other copy: what the clerk wanted is so, and told.
            EXPECT_EQ(kalan, core::ZatenSilinmisMesaji(QStringLiteral("\"Sınıf Listesi\" listesi")));
        } else {
            EXPECT_TRUE(kalan.isEmpty()) << qPrintable(kalan);
        }
        EXPECT_EQ(ListeOku(d, QStringLiteral("Başka")).size(), 1);   // never touched
    }
}

TEST_F(SerbestListeTest, ListCheckNamesTheField)
{
    const KayitliAlan adi{QStringLiteral("Ogr_Adi"), {}, {}, QStringLiteral("Adı"), false};
    struct Durum {
        QString ad;
        QList<KayitliAlan> alanlar;
        QString beklenen;  // a part of the message; empty: accepted
    } durumlar[] = {
        {QStringLiteral("Liste"), {adi}, {}},
        {QStringLiteral("   "), {adi}, QStringLiteral("Geçerli Bir İsim")},
        {QString(51, u'x'), {adi}, QStringLiteral("en fazla 50")},
        {QStringLiteral("Liste"), {}, QStringLiteral("En Azından Bir Başlık Sütunu")},
        {QStringLiteral("Liste"), {{QStringLiteral("Ogr_Adi"), {}, {}, QString(23, u'B'), false}},
         QStringLiteral("1. satırdaki Ogr_Adi alanının \"Başlık\" değeri en fazla 22")},
        {QStringLiteral("Liste"), {adi, {QStringLiteral("Ogr_Sinif"), QString(51, u'9'), {}, {}, false}},
         QStringLiteral("2. satırdaki Ogr_Sinif alanının \"Başlangıç\"")},
    };
    for (const Durum& d : durumlar) {
        const QString m = ListeKontrol(d.ad, d.alanlar);
        if (d.beklenen.isEmpty()) {
            EXPECT_EQ(m, QString());
        } else {
            EXPECT_TRUE(m.contains(d.beklenen)) << qPrintable(m);
        }
    }
}

TEST_F(SerbestListeTest, CatalogueComesFromTheQueryFieldDescriptions)
{
    const QList<AlanTanimi> k = AlanKatalogu(yil_);
    ASSERT_EQ(k.size(), 121);
    ASSERT_EQ(KaynakKolonlari().size(), 121);
    QHash<QString, AlanTanimi> bul;
    for (const AlanTanimi& a : k) bul.insert(a.alan.toUpper(), a);
    struct Satir {
        const char* kolon;
        const char* baslik;
    } satirlar[] = {
        {"OGR_VELI_SOYADI", "VELI_SOYADI"},   {"A_OGR_DOLAP_NO", "DOLAP_NO"},
        {"A_OGR_KONAKLIK_NO", "Konaklik Numarası"}, {"OGR_BOLUMNO", "Bölüm Adı"},
        {"OGR_ADRES_POSTAKODU", "ADRES_POSTAKODU"}, {"OKUL_ADI", "OKUL_ADI"},
        {"OGR_MERNISNO", "Öğrenci TC Numarası"},  {"OGR_ANNE_MERNISNO", "Anne TC Numarası"},
    };
    for (const Satir& s : satirlar) {
        ASSERT_TRUE(bul.contains(QString::fromUtf8(s.kolon))) << s.kolon;
        EXPECT_EQ(bul[QString::fromUtf8(s.kolon)].baslik, QString::fromUtf8(s.baslik)) << s.kolon;
    }
    EXPECT_EQ(k.last().alan, QStringLiteral("Okul_Adi"));  // no table prefix
    int yirmiIki = 0;
    for (const AlanTanimi& a : k) yirmiIki += a.baslik.size() == 22;
    EXPECT_EQ(yirmiIki, 6);
    EXPECT_EQ(bul["A_OGR_YATAK_NO2"].tur, 3);
    EXPECT_EQ(TurKelimesi(bul["A_OGR_YATAK_NO2"].tur), QStringLiteral("Tamsayı"));
    EXPECT_EQ(bul["OGR_ADI"].tur, 10);
    EXPECT_EQ(bul["A_OGR_KONAKLIK_NO"].tur, 4);
    EXPECT_EQ(bul["A_OGR_KONAKLIK_NO"].boyut, 4);
    EXPECT_GT(bul["OGR_ADI"].boyut, 0);
    EXPECT_DOUBLE_EQ(SonucGenisligi(50), 25);
    EXPECT_DOUBLE_EQ(SonucGenisligi(0), 5);
    EXPECT_EQ(TurKelimesi(12), QString());
    EXPECT_EQ(Dogru_Isim(Dogru_Isim(QStringLiteral("SOYADI"))), QStringLiteral("Soyadı"));
}

TEST_F(SerbestListeTest, FilterValuesInStoredForm)
{
    struct {
        const char* alan;
        const char* deger;
        const char* kayitli;
    } satirlar[] = {
        {"Ogr_Nufus_Kan_grubu", "AB (Rh-)", "6"}, {"ogr_nakildurumu", "Kayıtlı Öğrenci", "1"},
        {"Ogr_Turu", "Burslu", "2"},              {"Ogr_Turu", "Parasız Yatılı", "0"},
        {"OGR_NUFUS_MEDENI_HALI", "EVLİ", "E"},  {"Ogr_Nufus_Cinsiyet", "KIZ", "K"},
        {"Ogr_Nufus_Cinsiyet", "ERKEK", "E"},    {"Ogr_Yemek", "HAYIR", "0"},
        {"Ogr_Servis", "EVET", "1"},              {"Ogr_Nufus_Dini", "bilinmez", ""},
        {"Ogr_Kayit_Tarih", "01.09.2026", "20260901"}, {"Ogr_Kayit_Tarih", "2026", "2026"},
        {"Ogr_Sinif", "9-A", "9-A"},
    };
    for (const auto& s : satirlar)
        EXPECT_EQ(FieldValueChange(QString::fromUtf8(s.alan), QString::fromUtf8(s.deger)), QString::fromUtf8(s.kayitli))
            << s.alan << " " << s.deger;
    EXPECT_EQ(KodluSecenekler(QStringLiteral("ogr_yemek")), (QStringList{"EVET", "HAYIR"}));
    EXPECT_TRUE(KodluSecenekler(QStringLiteral("Ogr_Adi")).isEmpty());
}

TEST_F(SerbestListeTest, QueryTextBindsEveryTypedValue)
{
    const QString kaynak = QStringLiteral(" FROM ") + KaynakTablolari();
    const SecilenAlan adi = turlu(sec("Ogr_Adi"), 10);
    const SecilenAlan sinif = turlu(sec("Ogr_Sinif", "9", "9", true), 10);
    const SecilenAlan evci = turlu(sec("A_Ogr_Evci", "1", "1"), 1);
    struct Durum {
        QList<SecilenAlan> alanlar;
        QString sql;
        db::Params degerler;
    } durumlar[] = {
        {{adi, sinif, evci},
         "SELECT OGR_ADI, OGR_SINIF, A_OGR_EVCI, P.A_Ogr_Okul_No" + kaynak +
             " WHERE OGR_SINIF >= ? AND OGR_SINIF <= ? AND A_OGR_EVCI = ? ORDER BY OGR_SINIF",
         {QStringLiteral("9"), QStringLiteral("9"), true}},
        // A yes/no field just added (unticked, ticked) filters nothing; both unticked: FALSE.
        {{turlu(sec("A_Ogr_Evci", "0", "1"), 1)}, "SELECT A_OGR_EVCI, P.A_Ogr_Okul_No" + kaynak, {}},
        {{turlu(sec("A_Ogr_Evci", "", "0"), 1)}, "SELECT A_OGR_EVCI, P.A_Ogr_Okul_No" + kaynak + " WHERE A_OGR_EVCI = ?",
         {false}},
        // A quote in a class range is a value like any other.
        {{turlu(sec("Ogr_Sinif", "", "9'B"), 10)}, "SELECT OGR_SINIF, P.A_Ogr_Okul_No" + kaynak + " WHERE OGR_SINIF <= ?",
         {QStringLiteral("9'B")}},
        {{turlu(sec("Ogr_Nufus_Cinsiyet", "KIZ", "KIZ"), 10)},
         "SELECT OGR_NUFUS_CINSIYET, P.A_Ogr_Okul_No" + kaynak + " WHERE OGR_NUFUS_CINSIYET >= ? AND OGR_NUFUS_CINSIYET <= ?",
         {QStringLiteral("K"), QStringLiteral("K")}},
        {{turlu(sec("A_Ogr_Kat_No", "", "", true), 10), turlu(sec("A_Ogr_Boyu", "150", "1.85"), 7)},
         "SELECT A_OGR_KAT_NO, A_OGR_BOYU, P.A_Ogr_Okul_No" + kaynak +
             " WHERE A_OGR_BOYU >= ? AND A_OGR_BOYU <= ? ORDER BY A_OGR_KAT_NO",
         {150.0, 1.85}},
        // Dates filter nothing; a name outside the catalogue never reaches the text.
        {{turlu(sec("Ogr_Adi", "", "", true), 8), turlu(sec("Ad; DROP TABLE Okul"), 10)},
         "SELECT OGR_ADI, P.A_Ogr_Okul_No" + kaynak + " ORDER BY OGR_ADI", {}},
    };
    for (const Durum& d : durumlar) {
        const ListeSorgusu s = SorguKur(d.alanlar);
        EXPECT_EQ(s.hata, QString());
        EXPECT_EQ(s.sql, d.sql);
        ASSERT_EQ(s.degerler.size(), d.degerler.size()) << qPrintable(s.sql);
        for (size_t i = 0; i < d.degerler.size(); ++i)
            EXPECT_EQ(s.degerler[i].asString(), d.degerler[i].asString()) << qPrintable(s.sql);
    }
    // Letters in a number box: a message naming the field and the box.
    const ListeSorgusu s = SorguKur({turlu(sec("Ogr_Numarasi", "abc", ""), 4)});
    EXPECT_EQ(s.hata, QStringLiteral("\"Okul Numarası\" alanının \"Başlangıç\" değeri bir sayı olmalıdır: abc"));
}

TEST_F(SerbestListeTest, ResultGridShowsDepartmentsByEachRowsOwnSchool)
{
    studenttest::ReferanslariUret(yil_);
    studenttest::UretimSecenekleri u;
    u.sayi = 6;
    u.fotografGenislik = 0;
    u.devamsizlik = 0;
    u.zimmet = 0;
    QString hata;
    ASSERT_EQ(studenttest::OgrencileriUret(yil_, u, &hata).size(), 6) << qPrintable(hata);
    // A boarding row without a general row still gives a result row.
    yil_.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Okul_No) VALUES (99, 2)", {}, db::FailOnError);

    const QList<AlanTanimi> k = AlanKatalogu(yil_);
    auto secilen = [&](const QString& kolon, const QString& ilk = {}, const QString& son = {}, bool isaretli = false) {
        for (const AlanTanimi& a : k)
            if (a.alan.compare(kolon, Qt::CaseInsensitive) == 0) {
                SecilenAlan s = turlu(sec(a.alan, ilk, son, isaretli), a.tur);
                s.genislik = a.boyut;
                return s;
            }
        ADD_FAILURE() << qPrintable(kolon);
        return SecilenAlan();
    };
    // The department left of the boarding number.
    // A yes/no field (the home-leave flag, read as one) shows "Var" or "Yok".
    const SecilenAlan evci = turlu(secilen("A_Ogr_Evci", "0", "1"), 1);
    const QList<SecilenAlan> tasarim = {secilen("Ogr_BolumNo"), secilen("A_Ogr_Konaklik_No", "", "", true),
                                        secilen("Ogr_Turu"), evci, secilen("Okul_Adi")};
    grid::Grid g;
    ASSERT_EQ(ListeAl(yil_, tasarim, g), QString());
    ASSERT_EQ(g.maxRows(), 7);
    ASSERT_EQ(g.maxCols(), 5);
    EXPECT_EQ(g.headerText(1), QStringLiteral("Bölüm Adı"));
    EXPECT_EQ(g.headerText(2), QStringLiteral("Konaklik Numarası"));
    EXPECT_DOUBLE_EQ(g.colWidth(2), SonucGenisligi(4));
    for (int r = 1; r <= 6; ++r) {
        EXPECT_EQ(g.text(r, 2), QString::number(r));
        // Odd boarding numbers are at school 1 ("Sayısal"), even ones at school 2 ("Fen").
        EXPECT_EQ(g.text(r, 1), r % 2 ? QStringLiteral("Sayısal") : QStringLiteral("Fen")) << r;
        EXPECT_EQ(g.text(r, 5), r % 2 ? QStringLiteral("Atatürk Anadolu Lisesi") : QStringLiteral("Cumhuriyet Fen Lisesi"));
        EXPECT_EQ(g.text(r, 4), (r - 1) % 3 == 0 ? QStringLiteral("Var") : QStringLiteral("Yok")) << r;
    }
    EXPECT_EQ(g.text(1, 3), QStringLiteral("Parasız Yatılı"));
    EXPECT_EQ(g.text(3, 3), QStringLiteral("Burslu"));
    EXPECT_EQ(g.text(7, 2), QStringLiteral("99"));
    EXPECT_EQ(g.text(7, 1), QString());  // no general row: empty
    EXPECT_EQ(g.text(7, 5), QStringLiteral("Cumhuriyet Fen Lisesi"));

    // A quote in a class range finds nothing and breaks nothing.
    ASSERT_EQ(ListeAl(yil_, {secilen("Ogr_Sinif", "9'A", "9'A"), secilen("Ogr_Adi")}, g), QString());
    EXPECT_EQ(g.maxRows(), 0);
    EXPECT_EQ(g.headerText(1), QStringLiteral("Sınıf"));
    ASSERT_EQ(ListeAl(yil_, {secilen("Ogr_Sinif", "10-A", "10-B"), secilen("Ogr_Adi")}, g), QString());
    EXPECT_EQ(g.maxRows(), 1);
    EXPECT_EQ(g.text(1, 1), QStringLiteral("10-B"));
    // Letters in a number box: nothing listed, the titles stay.
    EXPECT_TRUE(ListeAl(yil_, {secilen("A_Ogr_Konaklik_No", "x1")}, g).contains(QStringLiteral("bir sayı olmalıdır")));
    EXPECT_EQ(g.maxRows(), 0);
    EXPECT_EQ(g.maxCols(), 1);
}

// The sort lists stand for the design's rows: a field whose caption begins
// another's ("IL", "ILGI_ALANLARI") sorts by its own column in every list.
TEST_F(SerbestListeTest, SortKeysFollowTheRowsChosenInTheLists)
{
    grid::Grid s;
    s.setMaxCols(kSecAlan);
    const QStringList basliklar = {"Adı", "ILGI_ALANLARI", "IL", "Sınıf"};
    s.setMaxRows(int(basliklar.size()));
    for (int r = 1; r <= s.maxRows(); ++r) s.setText(r, kSecAdi, basliklar[r - 1]);
    struct Durum {
        QList<int> secimler;
        QList<bool> artan;
        QList<grid::SortKey> beklenen;
    } durumlar[] = {
        {{3, 0, 0}, {true, true, true}, {{3, 1}}},
        {{0, 3, 0}, {false, true, true}, {{3, 2}}},            // the first pair's direction
        {{4, 3, 0}, {true, false, true}, {{4, 1}, {3, 2}}},    // "IL", not the interests column
        {{0, 0, 3}, {true, true, true}, {{3, 1}}},
        {{9, 1, 0}, {true, true, false}, {{1, 1}}},            // a row gone keeps its position
        {{0, 0, 0}, {true, true, true}, {}},
    };
    for (const Durum& d : durumlar) {
        QStringList iz;
        for (int r : d.secimler) iz << QString::number(r);
        EXPECT_EQ(SiralamaAnahtarlari(s, d.secimler, d.artan), d.beklenen) << qPrintable(iz.join('|'));
    }
}

TEST_F(SerbestListeTest, ExportsWriteTheGridAsItStandsAndSayWhenTheyFail)
{
    grid::Grid g;
    g.setMaxCols(2);
    g.setMaxRows(2);
    g.setHeaderText(1, QStringLiteral("Adı"));
    g.setHeaderText(2, QStringLiteral("Soyadı"));
    g.setText(1, 1, QStringLiteral("Şükrü"));
    g.setText(1, 2, QStringLiteral(" Işık "));
    g.setText(2, 1, QStringLiteral("a,b"));
    g.setText(2, 2, QStringLiteral("%u& \"x\""));
    const QByteArray csv = CsvMetni(g);
    EXPECT_EQ(text::fromCp1254(csv),
              QStringLiteral("\"Adı\",\"Soyadı\"\r\n\"Şükrü\",\"Işık\"\r\n\"a,b\",\"%u& \"x\"\"\r\n"));
    EXPECT_TRUE(csv.contains("\xDE\xFC\x6B\x72\xFC"));  // Şükrü in Windows-1254

    const QString csvYolu = kok() + QStringLiteral("/Adsiz.Txt");
    EXPECT_EQ(CsvYaz(g, csvYolu), QString());
    EXPECT_EQ(QFile(csvYolu).size(), csv.size());
    EXPECT_EQ(CsvTamamMetni(csvYolu), csvYolu + QStringLiteral(" dosyasına yazım işlemi tamamlandı."));

    const QString xlsx = kok() + QStringLiteral("/Serbest_Rapor.xlsx");
    EXPECT_EQ(XlsxYaz(g, xlsx), QString());
    EXPECT_GT(QFileInfo(xlsx).size(), 0);

    const QString yok = kok() + QStringLiteral("/yok/klasor/Serbest_Rapor.xlsx");
    EXPECT_EQ(XlsxYaz(g, yok), yok + QStringLiteral(" dosyasına yazılamadı."));
    EXPECT_EQ(CsvYaz(g, kok() + "/yok/Adsiz.Txt"), kok() + QStringLiteral("/yok/Adsiz.Txt dosyasına yazılamadı."));
}

TEST_F(SerbestListeTest, PrintCopyAndOptions)
{
    grid::Grid sonuc, kopya;
    sonuc.setMaxCols(2);
    sonuc.setMaxRows(1);
    sonuc.setHeaderText(1, QStringLiteral("Adı"));
    sonuc.setColWidth(1, 12.5);
    sonuc.setColHidden(2, true);
    sonuc.setText(1, 1, QStringLiteral("Ayşe"));
    YaziciKopyasiDoldur(sonuc, kopya);
    EXPECT_EQ(kopya.maxRows(), 1);
    EXPECT_EQ(kopya.maxCols(), 2);
    EXPECT_EQ(kopya.text(1, 1), QStringLiteral("Ayşe"));
    EXPECT_DOUBLE_EQ(kopya.colWidth(1), 12.5);
    EXPECT_FALSE(kopya.isColHidden(2));
    EXPECT_TRUE(kopya.effectiveStyle(0, 1).font.value_or(grid::FontSpec()).bold);

    // A text longer than its column prints on lines broken at words, its
    // row grown to hold them; a short one stays on its line.
    const QString adres =
        QStringLiteral("Organize Sanayi Bölgesi 3. Caddesi Karaağaç İş Merkezi B Blok Kat 2 Daire 4 Kırıkhan Hatay");
    sonuc.setMaxRows(2);
    sonuc.setColWidth(2, SonucGenisligi(90));
    sonuc.setText(1, 2, adres);
    sonuc.setText(2, 2, QStringLiteral("Gül Sokak No 4"));
    YaziciKopyasiDoldur(sonuc, kopya);
    const QStringList satirlar = kopya.text(1, 2).split(u'\n');
    EXPECT_GE(satirlar.size(), 2);
    EXPECT_EQ(satirlar.join(u' '), adres);
    EXPECT_EQ(kopya.text(2, 2), QStringLiteral("Gül Sokak No 4"));
    const grid::GridUnits birim;
    EXPECT_GE(birim.rowTwips(kopya, 1), satirlar.size() * 180.0);
    EXPECT_EQ(birim.rowTwips(kopya, 2), birim.defaultRowTwips);
    EXPECT_EQ(sonuc.text(1, 2), adres);  // the result, and so the exports, keep the text

    YaziciAyarlari a;
    a.sol = QStringLiteral("15");
    a.ust = QStringLiteral("abc");
    a.baslik = false;
    const grid::PrintOptions o = YaziciSecenekleri(a);
    EXPECT_DOUBLE_EQ(o.marginLeft, 850.5);
    EXPECT_DOUBLE_EQ(o.marginTop, 0);
    EXPECT_DOUBLE_EQ(o.marginRight, 567);
    EXPECT_FALSE(o.colHeaders);
    EXPECT_TRUE(o.rowHeaders);
    EXPECT_FALSE(o.shadows);
    EXPECT_TRUE(o.repeatLeadingCols);
    EXPECT_TRUE(o.pageNumbers);  // "Sayfa Numarası Eklensin" starts ticked, "Üst" chosen
    EXPECT_TRUE(o.pageNumberAtTop);
    EXPECT_EQ(o.header, QString());

    // The headings and the page number the screen offers reach the print.
    a.ustBaslik = QStringLiteral(" 9-A SINIFI VELİ LİSTESİ ");
    a.altBaslik = QStringLiteral("Belletmen");
    a.sayfaNoUstte = false;
    const grid::PrintOptions b = YaziciSecenekleri(a);
    EXPECT_EQ(b.header, QStringLiteral("9-A SINIFI VELİ LİSTESİ"));
    EXPECT_EQ(b.footer, QStringLiteral("Belletmen"));
    EXPECT_FALSE(b.pageNumberAtTop);
    a.sayfaNo = false;
    EXPECT_FALSE(YaziciSecenekleri(a).pageNumbers);
}
