// The year-grid entry screen's list and store and the yearly form's store on
// the two-file fixture: reading writes nothing, saves write only the loaded
// day-string of the loaded student in the screen's file, and the yearly
// form stores the earlier totals computed from both saved day-strings.

#include "attendance/DevamsizFormu.h"
#include "attendance/DevamsizGirisi.h"

#include "tests/attendance/YilIzgarasiFixture.h"
#include "tests/support/Sorucular.h"

using namespace attendance;

namespace {

class YilIzgarasiKayit : public attendancetest::YilIzgarasiFixture {};

QStringList Numaralar(const QList<ListeSatiri>& l)
{
    QStringList n;
    for (const ListeSatiri& s : l) n << QString::number(s.no);
    return n;
}

}  // namespace

TEST_F(YilIzgarasiKayit, ListOrdersAndRanges)
{
    ogrenci(yil_, 5, "Can", "Demir", "10-A", 30);
    ogrenci(yil_, 12, "Ayşe", "Çelik", "9-B", 10);
    ogrenci(yil_, 20, "C", "Ak", "9-B", 5);
    ogrenci(yil_, 25, "Cem", "O'Neil", "11-C", 1);
    yil_.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Evci) VALUES (12,'1')", {}, db::FailOnError);
    struct Durum {
        Siralama s;
        QString bas, bit, beklenen;
    };
    const Durum durumlar[] = {
        {Siralama::Numara, "", "", "5,25,20,12"},  // by class (as text), then school number
        {Siralama::Numara, "6", "", "25,20,12"},
        {Siralama::Numara, "", "12", "5,12"},
        {Siralama::Numara, "6", "20", "20,12"},
        {Siralama::Ad, "A", "C", "12,20"},         // "Can" and "Cem" sort after "C"
        {Siralama::Soyad, "", "", "20,12,5,25"},   // Ak, Çelik, Demir, O'Neil
        {Siralama::Soyad, "O'Neil", "O'Neil", "25"},
        {Siralama::Sinif, "9-B", "9-B", "12,20"},
    };
    for (const Durum& d : durumlar) {
        QList<ListeSatiri> l;
        QString hata;
        SCOPED_TRACE(d.bas.toStdString() + ".." + d.bit.toStdString());
        ASSERT_TRUE(OgrenciListesi(yil_, d.s, d.bas, d.bit, l, &hata)) << hata.toStdString();
        if (d.s == Siralama::Sinif) {
            QStringList n = Numaralar(l);
            n.sort();
            EXPECT_EQ(n.join(','), d.beklenen);
        } else {
            EXPECT_EQ(Numaralar(l).join(','), d.beklenen);
        }
    }
    QList<ListeSatiri> l;
    ASSERT_TRUE(OgrenciListesi(yil_, Siralama::Numara, "12", "12", l, nullptr));
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].adiSoyadi, QStringLiteral("Ayşe Çelik"));
    EXPECT_EQ(l[0].sinif, QStringLiteral("9-B"));
    EXPECT_EQ(l[0].evci, QStringLiteral("Evci"));

    QString hata;
    EXPECT_FALSE(OgrenciListesi(yil_, Siralama::Numara, "", "2x", l, &hata));
    EXPECT_TRUE(hata.startsWith(QStringLiteral("Bitiş"))) << hata.toStdString();
    EXPECT_TRUE(l.isEmpty());
}

TEST_F(YilIzgarasiKayit, GridEntryLoadsWithoutWritingAndSavesTheLoadedHalfOnly)
{
    ogrenci(yil_, 7, "Ali", "Kaya", "9-A");
    ogrenci(yil_, 8, "Veli", "Kaya", "9-A");
    devam(yil_, 8, metin({{1, u'd'}}, 372), QVariant());  // 372 long, noon Null
    DevamsizGirisVerisi v;

    // Reading never writes: no row is made, a Null noon stays Null.
    v.yukle(7, 1);
    EXPECT_EQ(v.gosterilen().metin(), QString(374, u' '));
    EXPECT_EQ(v.toplamlar(), DevamsizlikToplamlari{});
    v.yukle(8, 2);
    EXPECT_EQ(v.gosterilen().metin(), QString(374, u' '));
    EXPECT_DOUBLE_EQ(v.toplamlar().Devamsiz, 0.5);  // both halves counted
    EXPECT_EQ(satirSayisi(yil_), 1);
    EXPECT_EQ(sayi(yil_, "SELECT Count(*) FROM OgrenciDevamsizlik WHERE D_Oglen IS NULL"), 1);

    // The noon save writes D_Oglen only; "X" of an impossible date is kept.
    QString yeni = v.gosterilen().metin();
    yeni[1] = u'd';
    yeni[30] = u'X';
    ASSERT_TRUE(testsupport::Bildir(v.kaydet(GunDizisi(yeni), testsupport::SorulmamaliSorucu())));
    EXPECT_EQ(dizi(yil_, 8, "D_Sabah"), metin({{1, u'd'}}, 372));
    EXPECT_EQ(dizi(yil_, 8, "D_Oglen"), metin({{2, u'd'}, {31, u'X'}}));
    EXPECT_DOUBLE_EQ(v.toplamlar().Devamsiz, 1.0);

    // A student without a row: the save makes it.
    v.yukle(7, 1);
    ASSERT_TRUE(testsupport::Bildir(v.kaydet(GunDizisi(metin({{3, u'R'}})), testsupport::SorulmamaliSorucu())));
    EXPECT_EQ(dizi(yil_, 7, "D_Sabah"), metin({{3, u'R'}}));
}

TEST_F(YilIzgarasiKayit, GridEntryRefusalsAndItsFile)
{
    ogrenci(yil_, 7, "Ali", "Kaya", "9-A");
    ogrenci(arsiv_, 7, "Ali", "Arşiv", "9-A");
    devam(yil_, 7, metin({}), metin({}));
    devam(arsiv_, 7, metin({}), metin({}));
    arsivModu(true);  // the screen works on KONAKLIK.MDB whatever the mode
    DevamsizGirisVerisi v;
    v.yukle(7, 1);
    ASSERT_TRUE(testsupport::Bildir(v.kaydet(GunDizisi(metin({{1, u'D'}})), testsupport::SorulmamaliSorucu())));
    EXPECT_EQ(dizi(yil_, 7, "D_Sabah"), metin({{1, u'D'}}));
    EXPECT_EQ(dizi(arsiv_, 7, "D_Sabah"), metin({}));

    // Without the write right of D9 nothing is stored.
    core::oturum().YazmaYetkileri.insert(QStringLiteral("D9"), QStringLiteral("0"));
    p_.answerMessage(sys::vbOK);
    EXPECT_FALSE(testsupport::Bildir(v.kaydet(GunDizisi(metin({{1, u'E'}})), testsupport::SorulmamaliSorucu())));
    EXPECT_EQ(p_.records().back().text, QStringLiteral("Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz"));
    EXPECT_EQ(dizi(yil_, 7, "D_Sabah"), metin({{1, u'D'}}));
}

TEST_F(YilIzgarasiKayit, EarlierTotalsCountBothStringsByTheCommonRule)
{
    struct Durum {
        QString sabah, oglen;
        bool tamGun;
        double ozursuz, ozurlu;
    };
    const Durum durumlar[] = {
        {metin({{1, u'd'}}), metin({{1, u'd'}}), false, 1.0, 0},
        {metin({{1, u'd'}}), metin({{1, u'd'}}), true, 0.5, 0},   // whole day: D_Sabah alone
        {metin({{1, u'I'}, {2, u'ı'}}), "", false, 0, 1.5},       // dotless I is leave
        {metin({{1, u'Y'}, {2, u'y'}, {3, u'X'}, {4, u'G'}}), "", false, 0, 0},
        {metin({{1, u'R'}, {2, u'E'}, {3, u'e'}}), metin({{5, u'm'}}), false, 0, 3.0},
    };
    for (const Durum& d : durumlar) {
        const OncekiToplamlar t = OncekiToplamlariHesapla(d.sabah, d.oglen, d.tamGun);
        EXPECT_DOUBLE_EQ(t.ozursuz, d.ozursuz);
        EXPECT_DOUBLE_EQ(t.ozurlu, d.ozurlu);
    }
}

TEST_F(YilIzgarasiKayit, YearlyFormSavesShownStringAndEarlierTotalsTogether)
{
    ogrenci(yil_, 9, "Ece", "Su", "10-A");
    devam(yil_, 9, metin({{1, u'd'}, {2, u'I'}}), metin({{1, u'd'}}));
    yil_.execute("UPDATE OgrenciGenel SET Ogr_Onceki_Ozursuz=99, Ogr_Onceki_Ozurlu=99 WHERE Ogr_Konaklik_No=9");
    DevamsizFormVerisi v(9, QStringLiteral("G1"));
    v.yukle(1);
    EXPECT_DOUBLE_EQ(v.kayitli().Devamsiz, 1.0);
    EXPECT_DOUBLE_EQ(v.kayitli().Izinli, 0.0);  // the form's own counts skip dotless I
    QString yeni = v.gosterilen().metin();
    yeni[2] = u'D';
    yeni[3] = u'Y';
    ASSERT_TRUE(testsupport::Bildir(v.kaydet(GunDizisi(yeni), testsupport::SorulmamaliSorucu())));
    EXPECT_EQ(dizi(yil_, 9, "D_Sabah"), metin({{1, u'd'}, {2, u'I'}, {3, u'D'}, {4, u'Y'}}));
    EXPECT_EQ(dizi(yil_, 9, "D_Oglen"), metin({{1, u'd'}}));
    // d + d + D = 2.0 unexcused; I = 1.0 excused; Y nothing.
    EXPECT_EQ(alan(yil_, "SELECT Ogr_Onceki_Ozursuz FROM OgrenciGenel WHERE Ogr_Konaklik_No=9"), "2");
    EXPECT_EQ(alan(yil_, "SELECT Ogr_Onceki_Ozurlu FROM OgrenciGenel WHERE Ogr_Konaklik_No=9"), "1");

    // The noon string: the morning one stays.
    v.yukle(2);
    QString oglen = v.gosterilen().metin();
    oglen[0] = u' ';
    oglen[9] = u'r';
    ASSERT_TRUE(testsupport::Bildir(v.kaydet(GunDizisi(oglen), testsupport::SorulmamaliSorucu())));
    EXPECT_EQ(dizi(yil_, 9, "D_Sabah"), metin({{1, u'd'}, {2, u'I'}, {3, u'D'}, {4, u'Y'}}));
    EXPECT_EQ(dizi(yil_, 9, "D_Oglen"), metin({{10, u'r'}}));
    EXPECT_EQ(alan(yil_, "SELECT Ogr_Onceki_Ozursuz FROM OgrenciGenel WHERE Ogr_Konaklik_No=9"), "1.5");
    EXPECT_EQ(alan(yil_, "SELECT Ogr_Onceki_Ozurlu FROM OgrenciGenel WHERE Ogr_Konaklik_No=9"), "1.5");
}

TEST_F(YilIzgarasiKayit, YearlyFormRefusalsAndTheArchiveFile)
{
    // A number typed on the student form but never saved: nothing is made.
    DevamsizFormVerisi yok(44, QStringLiteral("G1"));
    yok.yukle(1);
    EXPECT_EQ(satirSayisi(yil_), 0);
    p_.answerMessage(sys::vbOK);
    EXPECT_FALSE(testsupport::Bildir(yok.kaydet(GunDizisi(metin({{1, u'D'}})), testsupport::SorulmamaliSorucu())));
    EXPECT_EQ(satirSayisi(yil_), 0);
    EXPECT_TRUE(p_.records().back().text.contains(QStringLiteral("44")));

    // Without the right of the node that led here nothing is stored.
    ogrenci(yil_, 9, "Ece", "Su", "10-A");
    core::oturum().YazmaYetkileri.insert(QStringLiteral("G1"), QStringLiteral("0"));
    DevamsizFormVerisi v(9, QStringLiteral("G1"));
    v.yukle(1);
    p_.answerMessage(sys::vbOK);
    EXPECT_FALSE(testsupport::Bildir(v.kaydet(GunDizisi(metin({{1, u'D'}})), testsupport::SorulmamaliSorucu())));
    EXPECT_EQ(satirSayisi(yil_), 0);
    EXPECT_EQ(alan(yil_, "SELECT Count(*) FROM OgrenciGenel WHERE Ogr_Onceki_Ozursuz IS NULL"), "1");

    // Archive mode: the archive file, and only it.
    core::oturum().YazmaYetkileri.insert(QStringLiteral("G1"), QStringLiteral("1"));
    ogrenci(arsiv_, 9, "Ece", "Arşiv", "10-A");
    arsivModu(true);
    DevamsizFormVerisi a(9, QStringLiteral("G1"));
    a.yukle(1);
    ASSERT_TRUE(testsupport::Bildir(a.kaydet(GunDizisi(metin({{1, u'D'}})), testsupport::SorulmamaliSorucu())));
    EXPECT_EQ(dizi(arsiv_, 9, "D_Sabah"), metin({{1, u'D'}}));
    EXPECT_EQ(alan(arsiv_, "SELECT Ogr_Onceki_Ozursuz FROM OgrenciGenel WHERE Ogr_Konaklik_No=9"), "1");
    EXPECT_EQ(satirSayisi(yil_), 0);
}
