// The register-form selection: both fills driven from the student rows (a
// student without a school row listed, schools, departments and fields by
// number), the fill's error box, the tick rules of both screens and the
// texts of the documents.
#include "documents/KayitFormu.h"
#include "platform/db/DbError.h"
#include "platform/grid/Grid.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/documents/BelgeFixture.h"

#include <QHash>
#include <gtest/gtest.h>

namespace documentstest {
namespace {

using namespace documents;

class KayitFormuTest : public BelgeFixture {
protected:
    // Two schools that both have a department and a field numbered 2, a
    // student whose school row is missing and one without a boarding row.
    void ornekOkullar()
    {
        okul(yil_, 1, "Atatürk Lisesi");
        okul(yil_, 2, "Fen Lisesi");
        yil_.execute("INSERT INTO BOLUMLER (LNGOKULNO, LNGBOLUMSIRA, TXTBOLUMACIKLAMA) VALUES (1, 1, 'Sözel'), "
                     "(1, 2, 'Sayısal'), (2, 2, 'Fen')", {}, db::FailOnError);
        yil_.execute("INSERT INTO ALANLAR (LNGOKULNO, LNGALANSIRA, TXTALANACIKLAMA) VALUES (1, 2, 'Bilişim'), "
                     "(2, 2, 'Matematik')", {}, db::FailOnError);
        ogrenciEkle(yil_, {30, "Zeynep", "Öz", "10-B", "B", "2", "201",
                           {{"A_Ogr_Okul_No", 2}, {"Ogr_Numarasi", 77}, {"Ogr_BolumNo", 2}, {"Ogr_AlanNo", 2},
                            {"A_Ogr_Yatak_No", "3"}, {"A_Ogr_Kat_No", "2"}}});
        ogrenciEkle(yil_, {10, "Ali", "Ak", "9-A", "A", "1", "101",
                           {{"A_Ogr_Okul_No", 1},
                            {"Ogr_Numarasi", 123},
                            {"Ogr_BolumNo", 2},
                            {"Ogr_AlanNo", 2},
                            {"Ogr_Nufus_Dogum_Yeri", "Hatay"},
                            {"Ogr_Nufus_Dogum_Tarih", "20100304"},
                            {"Ogr_Nufus_Sira_No", "45"},
                            {"Ogr_Nufus_Aile_Sira_No", "12"},
                            {"Ogr_Nufus_Cuzdan_Seri_No", "A01-123456"},
                            {"Ogr_Nufus_Verildigi_Nufus", "Antakya"},
                            {"Ogr_Nufus_Veris_Tarihi", "2010 3 4"},
                            {"Ogr_Nufus_Kan_grubu", "5"},
                            {"Ogr_Nufus_Medeni_Hali", "B"},
                            {"Ogr_Nufus_Cinsiyet", "E"},
                            {"Ogr_Kayit_Tarih", "20240916"},
                            {"Ogr_Turu", "1"},
                            {"Ogr_MernisNo", "12345678901"},
                            {"Ogr_Veli_Adi", "Veli"},
                            {"Ogr_Veli_Soyadi", "Ak"},
                            {"Ogr_Geldigi_Okul", "Merkez Ortaokulu"},
                            {"Ogr_Geldigi_Tarih", "20240601"},
                            {"Ogr_Geldigi_Sayi", "55"},
                            {"Ogr_Geldigi_Belge", "Diploma"},
                            {"Ogr_Gittigi_Okul", "Başka Lise"},
                            {"A_Ogr_Evci_Adres_1", "Evci Sk. 1"},
                            {"Ogr_Baba_Is_Adresi", "Sanayi"}}});
        ogrenciEkle(yil_, {20, "Ayşe", "Kaya", "", "", "", "", {{"A_Ogr_Okul_No", 9}, {"Ogr_BolumNo", 2}}});
        yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi) VALUES (25, 'Can', 'Tek')", {},
                     db::FailOnError);
    }
    static QStringList satir(const grid::Grid& g, int r)
    {
        QStringList s;
        for (int c = 1; c <= g.maxCols(); ++c) s << g.text(r, c);
        return s;
    }
    static QStringList kolon(const grid::Grid& g, int c)
    {
        QStringList s;
        for (int r = 1; r <= g.maxRows(); ++r) s << g.text(r, c);
        return s;
    }

    sys::ScriptedPrompter p_;
    sys::ScopedPrompter use_{sys::setPrompter, p_};
};

TEST_F(KayitFormuTest, KutukDefteriHerOgrenciyiBirKezNumaraSirasiylaListeler)
{
    ornekOkullar();
    grid::Grid g;
    KayitGridiniHazirla(g, KayitFormuTuru::KutukDefteri);
    ASSERT_TRUE(KayitListesiniDoldur(yil_, g, KayitFormuTuru::KutukDefteri));
    EXPECT_EQ(g.maxCols(), kKutukKolonSayisi);
    // The student without a school row (20) and the one without a boarding
    // row (25) are listed too; several departments give no copies.
    EXPECT_EQ(kolon(g, kKayitKonaklikNo), (QStringList{"10", "20", "25", "30"}));
    const QStringList ali = satir(g, 1);
    struct Hucre { int kolon; QString deger; };
    const Hucre beklenen[] = {
        {1, ""}, {3, "123"}, {4, "Ali"}, {7, "101"}, {9, "Ak"}, {10, "Ali"},
        {13, "Hatay 04.03.2010"},  // birth place and date
        {18, "45"}, {19, "12"},    // Ogr_Nufus_Sira_No, Ogr_Nufus_Aile_Sira_No
        {20, "Antakya"}, {23, ""}, // a malformed stored date is empty
        {24, "12345678901"}, {25, "AB(Rh+)"}, {26, "16.09.2024"}, {29, "Atatürk Lisesi"},
        {31, "9-A - 123"}, {32, "20240916"}, {33, "Atatürk Lisesi"}, {38, "1"}, {41, "A01-123456"},
    };
    for (const Hucre& h : beklenen) EXPECT_EQ(ali.at(h.kolon - 1), h.deger) << "kolon " << h.kolon;
    const QStringList ayse = satir(g, 2);
    EXPECT_EQ(ayse.at(28), "");          // no school row: empty school name
    EXPECT_EQ(ayse.at(30), "");          // no class, no school number: no separator either
    EXPECT_EQ(ayse.at(31), "0");
    EXPECT_EQ(ayse.at(12), " ");         // no birth place nor date
}

TEST_F(KayitFormuTest, KayitZarfiOkulBolumVeAlaniNumarayalaBulur)
{
    ornekOkullar();
    grid::Grid g;
    KayitGridiniHazirla(g, KayitFormuTuru::KayitZarfi);
    ASSERT_TRUE(KayitListesiniDoldur(yil_, g, KayitFormuTuru::KayitZarfi));
    EXPECT_EQ(g.maxCols(), kZarfKolonSayisi);
    EXPECT_EQ(kolon(g, kKayitKonaklikNo), (QStringList{"10", "20", "25", "30"}));
    const QStringList ali = satir(g, 1);
    struct Hucre { int kolon; QString deger; };
    const Hucre beklenen[] = {
        {9, "Atatürk Lisesi"}, {11, "123"}, {12, "16.09.2024"}, {18, "04.03.2010"}, {19, "B"},
        {20, "AB(Rh+)"}, {21, "E"}, {25, "Antakya"},  // the issuing registry office
        {27, "12"}, {28, "45"}, {29, "A01-123456"}, {32, ""}, {33, "Atatürk Lisesi"}, {34, "Veli Ak"},
        {38, "Evci Sk. 1"},  // the home-leave lines joined, the empty ones left out
        // The document of the school the student came from, not the one he left for.
        {42, "Merkez Ortaokulu"}, {43, "01.06.2024"}, {44, "55"}, {45, "Diploma"},
        {46, "12345678901"}, {47, "Bilişim"}, {48, "Atatürk Lisesi"}, {49, "Sayısal"}, {57, "Sanayi"},
    };
    for (const Hucre& h : beklenen) EXPECT_EQ(ali.at(h.kolon - 1), h.deger) << "kolon " << h.kolon;
    // The other school's department and field numbered 2.
    const QStringList zeynep = satir(g, 4);
    EXPECT_EQ(zeynep.at(46), "Matematik");
    EXPECT_EQ(zeynep.at(48), "Fen");
    EXPECT_EQ(zeynep.at(7), "3");
    EXPECT_EQ(zeynep.at(61), "2");
    EXPECT_EQ(zeynep.at(41), "");  // no document
    // A school that does not exist names no department of another school.
    EXPECT_EQ(satir(g, 2).at(48), "");
    EXPECT_EQ(satir(g, 2).at(8), "");
}

// The screens' list holds the shown columns; the records of the ticked rows,
// read afterwards, give those rows what the whole fill gives them, and the
// unticked rows stay without.
TEST_F(KayitFormuTest, ListeGorunenleriIsaretlilerTumKaydiOkur)
{
    ornekOkullar();
    for (KayitFormuTuru tur : {KayitFormuTuru::KutukDefteri, KayitFormuTuru::KayitZarfi}) {
        SCOPED_TRACE(tur == KayitFormuTuru::KutukDefteri ? "kutuk" : "zarf");
        grid::Grid tum;
        KayitGridiniHazirla(tum, tur);
        ASSERT_TRUE(KayitListesiniDoldur(yil_, tum, tur));
        QHash<QString, QStringList> beklenen;
        for (int r = 1; r <= tum.maxRows(); ++r) beklenen.insert(tum.text(r, kKayitKonaklikNo), satir(tum, r));

        grid::Grid g;
        KayitListeGridiniHazirla(g, tur);
        ASSERT_TRUE(KayitListesiniAc(yil_, g, tur));
        ASSERT_EQ(g.maxCols(), kKayitYatak);
        ASSERT_EQ(kolon(g, kKayitKonaklikNo), (QStringList{"10", "20", "25", "30"}));
        for (int r = 1; r <= g.maxRows(); ++r)
            EXPECT_EQ(satir(g, r), beklenen.value(g.text(r, kKayitKonaklikNo)).mid(0, kKayitYatak));
        // Rows in another order than the file's; 30, 25 (no boarding row)
        // and 10 ticked.
        IsaretIzgarasi isaret(g, KayitIsaretAyarlari());
        isaret.sirala(kKayitKonaklikNo);
        isaret.sirala(kKayitKonaklikNo);
        ASSERT_EQ(kolon(g, kKayitKonaklikNo), (QStringList{"30", "25", "20", "10"}));
        for (int r : {1, 2, 4}) isaret.satirTiklandi(r);
        ASSERT_TRUE(IsaretlilerinKayitlariniDoldur(yil_, g, tur));
        ASSERT_EQ(g.maxCols(), KayitKolonSayisi(tur));
        for (int r = 1; r <= g.maxRows(); ++r) {
            QStringList s = beklenen.value(g.text(r, kKayitKonaklikNo));
            s[0] = g.text(r, kKayitTik);
            if (r == 3)
                for (int c = kKayitYatak + 1; c <= s.size(); ++c) s[c - 1].clear();
            EXPECT_EQ(satir(g, r), s) << "satir " << r;
        }
    }
}

// More ticked students than one statement reads: every row gets its own
// student's record.
TEST_F(KayitFormuTest, BinlerceIsaretliOgrenciKendiKaydiniAlir)
{
    constexpr int kSayi = 1201;
    {
        db::Transaction tx(yil_);
        for (int no = 1; no <= kSayi; ++no)
            yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi, Ogr_Nufus_Cuzdan_Seri_No) "
                         "VALUES (?, 'Ad', ?, ?)",
                         {no, QStringLiteral("Soyad%1").arg(no), QStringLiteral("S%1").arg(no)}, db::FailOnError);
        tx.commit();
    }
    grid::Grid g;
    KayitListeGridiniHazirla(g, KayitFormuTuru::KutukDefteri);
    ASSERT_TRUE(KayitListesiniAc(yil_, g, KayitFormuTuru::KutukDefteri));
    ASSERT_EQ(g.maxRows(), kSayi);
    IsaretIzgarasi isaret(g, KayitIsaretAyarlari());
    isaret.tumunuDegistir();
    isaret.satirTiklandi(7);  // one left out
    ASSERT_TRUE(IsaretlilerinKayitlariniDoldur(yil_, g, KayitFormuTuru::KutukDefteri));
    for (int r = 1; r <= kSayi; ++r) {
        const QString no = g.text(r, kKayitKonaklikNo);
        ASSERT_EQ(g.text(r, 41), r == 7 ? QString() : "S" + no) << "satir " << r;
        ASSERT_EQ(g.text(r, 9), r == 7 ? QString() : "Soyad" + no) << "satir " << r;
    }
}

// Both screens show the eight columns the user works with and none of the
// working columns, which would only show empty captions.
TEST_F(KayitFormuTest, YalnizSekizKolonGorunur)
{
    for (KayitFormuTuru tur : {KayitFormuTuru::KutukDefteri, KayitFormuTuru::KayitZarfi}) {
        grid::Grid g;
        KayitGridiniHazirla(g, tur);
        for (int c = 1; c <= g.maxCols(); ++c)
            EXPECT_EQ(g.isColVisible(c), c <= 8) << "kolon " << c;
    }
}

TEST_F(KayitFormuTest, DolumHatasiKutuyuBirKezGosterirOkunanlarKalir)
{
    grid::Grid g;
    KayitGridiniHazirla(g, KayitFormuTuru::KayitZarfi);
    int cagri = 0;
    auto bozuk = [&](const KayitSatiri& ekle) {
        for (int i = 1; i <= 3; ++i) {
            ++cagri;
            if (i == 3) throw db::Error(3078, "tablo yok");
            ekle({QString::number(i), "0", "Ad"});
        }
    };
    p_.answerMessage(sys::vbOK);
    EXPECT_FALSE(KayitListesiniDoldur(g, KayitFormuTuru::KayitZarfi, bozuk));
    EXPECT_EQ(cagri, 3);
    EXPECT_EQ(p_.count(), 1);
    EXPECT_EQ(p_.last().title, "Genel HATA");
    EXPECT_EQ(kolon(g, kKayitKonaklikNo), (QStringList{"1", "2"}));

    // A year file whose tables cannot be read: one box, an empty list.
    yil_.execute("DROP TABLE Okul", {}, db::FailOnError);
    p_.answerMessage(sys::vbOK);
    EXPECT_FALSE(KayitListesiniDoldur(yil_, g, KayitFormuTuru::KutukDefteri));
    EXPECT_EQ(p_.count(), 2);
    EXPECT_EQ(g.maxRows(), 0);
}

TEST_F(KayitFormuTest, BosTablodaListeBosVeSeciliOgrenciYok)
{
    grid::Grid g;
    KayitGridiniHazirla(g, KayitFormuTuru::KutukDefteri);
    EXPECT_TRUE(KayitListesiniDoldur(yil_, g, KayitFormuTuru::KutukDefteri));
    EXPECT_EQ(g.maxRows(), 0);
    EXPECT_FALSE(SeciliOgrenciVarmi(g));
    // Tick-all on the empty grid only switches its caption.
    IsaretIzgarasi isaret(g, KayitIsaretAyarlari());
    EXPECT_EQ(isaret.dugmeYazisi(), "Tüm Öğrenciler İş&aretli");
    isaret.tumunuDegistir();
    EXPECT_EQ(isaret.dugmeYazisi(), "Tüm Öğrenciler İş&aretsiz");
}

TEST_F(KayitFormuTest, IsaretlerSatirTiklamasiVeDegisenSiralama)
{
    grid::Grid g;
    KayitGridiniHazirla(g, KayitFormuTuru::KutukDefteri);
    KayitListesiniDoldur(g, KayitFormuTuru::KutukDefteri, [](const KayitSatiri& ekle) {
        ekle({"5", "0", "Can"});
        ekle({"3", "0", "Ada"});
        ekle({"12", "0", "Ömer"});
    });
    IsaretIzgarasi isaret(g, KayitIsaretAyarlari());
    // A row click toggles; twice leaves it unticked ("0").
    isaret.satirTiklandi(2);
    EXPECT_TRUE(SeciliOgrenciVarmi(g));
    isaret.satirTiklandi(2);
    EXPECT_EQ(g.text(2, kKayitTik), "0");
    EXPECT_FALSE(SeciliOgrenciVarmi(g));
    // The tick-all button: every row, then none, caption back where it began.
    isaret.tumunuDegistir();
    EXPECT_EQ(kolon(g, kKayitTik), (QStringList{"1", "1", "1"}));
    isaret.tumunuDegistir();
    EXPECT_EQ(kolon(g, kKayitTik), (QStringList{"0", "0", "0"}));
    EXPECT_EQ(isaret.dugmeYazisi(), "Tüm Öğrenciler İş&aretli");
    // The first sort ascends, the next descends, whichever column; the tick
    // moves with its row.
    isaret.satirTiklandi(1);  // number 5
    isaret.sirala(kKayitKonaklikNo);
    EXPECT_EQ(kolon(g, kKayitKonaklikNo), (QStringList{"3", "5", "12"}));
    EXPECT_EQ(kolon(g, kKayitTik), (QStringList{"0", "1", "0"}));
    isaret.sirala(kKayitAdi);
    EXPECT_EQ(kolon(g, kKayitAdi), (QStringList{"Ömer", "Can", "Ada"}));
    isaret.sirala(kKayitAdi);
    EXPECT_EQ(kolon(g, kKayitAdi), (QStringList{"Ada", "Can", "Ömer"}));
    // The walk: only "1", in grid order.
    isaret.satirTiklandi(3);
    int sayac = 0;
    EXPECT_EQ(SonrakiIsaretliSatir(g, sayac), 2);
    EXPECT_EQ(SonrakiIsaretliSatir(g, sayac), 3);
    EXPECT_EQ(SonrakiIsaretliSatir(g, sayac), 0);
}

TEST(KayitMetinleri, KanGruplariVeKelimeler)
{
    struct Durum { QString kod, uzun, kisa; };
    const Durum durumlar[] = {
        {"1", "A (Rh+)", "A(Rh+)"},   {"2", "A (Rh-)", "A(Rh-)"}, {"3", "B (Rh+)", "B(Rh+)"},
        {"4", "B (Rh-)", "B(Rh-)"},   {"5", "AB(Rh+)", "AB(Rh+)"}, {"6", "AB(Rh-)", "AB(Rh-)"},
        {"7", "0 (Rh+)", "0(Rh+)"},   {"8", "0 (Rh-)", "0(Rh-)"}, {"0", "", ""}, {"9", "", ""}, {"", "", ""},
        {"05", "", ""}, {"x", "", ""},
    };
    for (const Durum& d : durumlar) {
        EXPECT_EQ(KanGrubuMetni(d.kod), d.uzun) << qPrintable(d.kod);
        EXPECT_EQ(KisaKanGrubuMetni(d.kod), d.kisa) << qPrintable(d.kod);
    }
    EXPECT_EQ(CinsiyetKelimesi("E"), "ERKEK");
    EXPECT_EQ(CinsiyetKelimesi("K"), "KIZ");
    EXPECT_EQ(CinsiyetKelimesi("k"), "");
    EXPECT_EQ(CinsiyetKelimesi(""), "");
    EXPECT_EQ(MedeniHalKelimesi("E"), "EVLİ");
    EXPECT_EQ(MedeniHalKelimesi("B"), "BEKAR");
    EXPECT_EQ(MedeniHalKelimesi("X"), "");
    const std::pair<QString, QString> turler[] = {{"0", "PARASIZ YATILI"}, {"1", "PARALI YATILI"}, {"2", "BURSLU"},
                                                  {"3", "GÜNDÜZLÜ"},       {"", ""},                {"7", ""}};
    for (const auto& [kod, kelime] : turler) EXPECT_EQ(OgrenciTuruKelimesi(kod), kelime) << qPrintable(kod);
}

TEST(KayitMetinleri, AdreslerKelimeSinirindaBolunur)
{
    EXPECT_EQ(EvAdresi("Gül Sk. 5", "31000", "Merkez", "Hatay"), "Gül Sk. 5 P.K:31000 Merkez Hatay");
    EXPECT_EQ(EvAdresi("Gül Sk. 5", "", "Merkez", "Hatay"), "Gül Sk. 5 Merkez Hatay");
    EXPECT_EQ(EvAdresi("Gül Sk. 5", "", "", ""), "Gül Sk. 5");

    struct Durum { QString adres, pk, satir1, satir2; };
    const QString uzunKelime(40, u'X');
    const Durum durumlar[] = {
        {"Sanayi Sitesi 4. Blok No 12", "", "Sanayi Sitesi 4. Blok No 12", ""},
        // Exactly thirty characters: the postal code goes to line 2.
        {"Atatürk Bulvarı No 125 Kat 3 A", "31000", "Atatürk Bulvarı No 125 Kat 3 A", "P.K:31000"},
        {"Cumhuriyet Mahallesi İnönü Caddesi Güneş Apt. No 7", "", "Cumhuriyet Mahallesi İnönü",
         "Caddesi Güneş Apt. No 7"},
        {"Kısa Sk. 1", "31100", "Kısa Sk. 1 P.K:31100", ""},
        {uzunKelime + " Sk.", "", QString(30, u'X'), QString(10, u'X') + " Sk."},
        {"", "", "", ""},
    };
    for (const Durum& d : durumlar) {
        const auto [s1, s2] = AdresSatirlari(d.adres, d.pk);
        EXPECT_EQ(s1, d.satir1) << qPrintable(d.adres);
        EXPECT_EQ(s2, d.satir2) << qPrintable(d.adres);
        EXPECT_LE(s1.size(), 30);
    }
}

}  // namespace
}  // namespace documentstest
