// Every way a student comes to stand under a boarding number, against the
// three states of that number: free, held by another student of the year
// file, held by a student of the archive. Whatever the way, a number ends in
// one file of the year only: the student is placed when it was free, and
// otherwise refused with the reason said and nothing written.

#include "import/OgrenciAktarim.h"
#include "import/OgrenciExcelAktarim.h"

#include "core/VeriDosyalari.h"
#include "students/ArsivTasima.h"
#include "students/HizliKayit.h"
#include "students/NumaraDegistirme.h"
#include "students/OgrenciKaydi.h"
#include "students/OgrenciServisi.h"
#include "students/UstYilaAktarma.h"
#include "tests/import/TamExcelSatiri.h"
#include "tests/import/OkulKlasoru.h"
#include "tests/students/OgrenciFixture.h"
#include "tests/support/BaskaKopya.h"

#include <gtest/gtest.h>
#include <functional>
#include <optional>

using namespace students;

namespace {

const QString kSonrakiYil = QStringLiteral("2027-2028");

// How one registration ended.
struct Sonuc {
    bool yerlesti = false;
    QString mesaj;   // what the clerk is told; "" when placed without remark
};

enum class Durum { Bos, YilDosyasinda, Arsivde };

class KayitYollariNumara : public studenttest::OgrenciFixture {
protected:
    void SetUp() override
    {
        OgrenciFixture::SetUp();
        okulKlasoru_ = std::make_unique<importtest::OkulKlasoru>(dir_.path() + QStringLiteral("/okulprogrami"));
        okulKlasoru_->ogr.close();
        okul(yil_, 1, QStringLiteral("Merkez Lisesi"));
        oda(yil_, "1", "2", "3", "Y", 40, 40);
        sonrakiYil_ = core::YilVeritabaniAc(QString(), kSonrakiYil);
        sonrakiArsiv_ = core::YilVeritabaniAc(QStringLiteral("A"), kSonrakiYil);
    }
    void TearDown() override
    {
        sonrakiYil_.close();
        sonrakiArsiv_.close();
        okulKlasoru_.reset();
        OgrenciFixture::TearDown();
    }

    // A student with both rows, under `no`, named `adi`.
    static void ogrenci(db::Database& v, qint64 no, const QString& adi)
    {
        v.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Okul_No) VALUES (?, 1)", {no}, db::FailOnError);
        v.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi) VALUES (?,?,?,?)",
                  {no, no + 5000, adi, QStringLiteral("Kaya")}, db::FailOnError);
    }
    qint64 konaklikSayisi(db::Database& v, qint64 no)
    {
        return sayi(v, "SELECT COUNT(*) FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=?", {no});
    }
    QString adi(db::Database& v, qint64 no)
    {
        return alan(v, "SELECT Ogr_Adi FROM OgrenciGenel WHERE Ogr_Konaklik_No=?", {no});
    }

    // One way of registering: `hazirla` puts the student the way works on
    // (when it moves one) under `kaynak`; `kaydet` registers him under `no`.
    // `yil` and `arsiv` are the two files of the year the number lands in,
    // `hedef` the one of them it lands in when free. What the clerk is told
    // when the year file holds the number, or the archive, holds the parts
    // given.
    struct Yol {
        const char* ad;
        std::function<void(qint64 kaynak)> hazirla;
        std::function<Sonuc(qint64 kaynak, qint64 no)> kaydet;
        db::Database* yil;
        db::Database* arsiv;
        db::Database* hedef;
        QStringList yildaMesaj;
        QStringList arsivdeMesaj;
    };
    // Every way, against this fixture's files.
    std::vector<Yol> yollar()
    {
        const QString arsivde = ArsivdeNumaraVarMesaji();
        const QString yilda = NormalArsivdeNumaraVarMesaji();
        const auto hic = [](qint64) {};
        return {
            {"the student form",
             hic,
             [](qint64, qint64 no) {
                 OgrenciKaydi k;
                 k[QStringLiteral("txtKonaklik_No")].metin = QString::number(no);
                 k[QStringLiteral("txtOkul_No")].metin = QStringLiteral("5");
                 const core::KayitBildirimi b = OgrenciKaydet(k).bildirim;
                 return Sonuc{b.kaydedildi, b.metin};
             },
             &yil_, &arsiv_, &yil_, {yilda}, {arsivde}},
            {"quick registration",
             hic,
             [](qint64, qint64 no) {
                 HizliSatir s;
                 s.konaklikNo = QString::number(no);
                 s.okulNo = QString::number(no + 7000);
                 s.adi = QStringLiteral("Yeni");
                 s.soyadi = QStringLiteral("Öğrenci");
                 s.okul = QStringLiteral("Merkez Lisesi");
                 const HizliKayitSonucu r = HizliKayitKaydet({s});
                 return Sonuc{!r.kaydedilen.isEmpty(),
                              !r.hata.isEmpty() ? r.hata : r.reddedilen.isEmpty() ? QString() : r.reddedilen[0].mesaj};
             },
             &yil_, &arsiv_, &yil_, {QStringLiteral("kayıtlı bir öğrencide")}, {arsivde}},
            {"the workbook import",
             hic,
             [&](qint64, qint64 no) {
                 aktarim::ExcelSatiri s =
                     importtest::TamExcelSatiri(QString::number(no), QStringLiteral("Yeni"), QStringLiteral("Öğrenci"));
                 s.yatak = s.dolap = QString::number(++yatak_);
                 const aktarim::ExcelKayitSonucu r = aktarim::ExcelOgrencileriniKaydet({s});
                 return Sonuc{!r.kaydedilen.isEmpty(), r.mesaj()};
             },
             &yil_, &arsiv_, &yil_, {QStringLiteral("1. satır (Konaklik No %1): bu numarada kayıtlı öğrenci Başka Kaya")},
             {QStringLiteral("1. satır (Konaklik No %1): ") + arsivde}},
            {"the school-program import",
             hic,
             [&](qint64, qint64 no) {
                 aktarim::AdaySatiri s;
                 s.sec = QStringLiteral("1");
                 s.ogrNo = QString::number(no);
                 s.konaklikNo = QString::number(no);
                 s.adi = QStringLiteral("Yeni");
                 s.soyadi = QStringLiteral("Öğrenci");
                 s.cinsiyet = QStringLiteral("E");
                 QVector<aktarim::AdaySatiri> l{s};
                 const aktarim::AktarimSonucu r =
                     aktarim::OgrencileriAktar(yil_, l, {okulKlasoru_->yilKlasoru, aktarim::Surum::Sadeli, {}}, {});
                 return Sonuc{!r.yazilan.isEmpty(), r.mesaj()};
             },
             &yil_, &arsiv_, &yil_, {QStringLiteral("1. satır (%1 Yeni Öğrenci): %1 numarası ile kayıtlı bir öğrenci var")},
             {QStringLiteral("1. satır (%1 Yeni Öğrenci): ") + arsivde}},
            {"sending to the archive under a new number",
             [&](qint64 kaynak) { ogrenci(yil_, kaynak, QStringLiteral("Giden")); },
             [](qint64 kaynak, qint64 no) {
                 const ArsivSonucu r = OgrenciArsivTasi(ArsivYonu::Arsive, {kaynak, no, "01.06.2027", "Mezun", true});
                 return Sonuc{r.tasindi, r.mesaj};
             },
             &yil_, &arsiv_, &arsiv_, {QStringLiteral("%1 konaklik numarası KONAKLIK.MDB dosyasında başka bir öğrencide")},
             {arsivde}},
            {"taking back from the archive under a new number",
             [&](qint64 kaynak) { ogrenci(arsiv_, kaynak, QStringLiteral("Giden")); },
             [](qint64 kaynak, qint64 no) {
                 const ArsivSonucu r = OgrenciArsivTasi(ArsivYonu::ArsivdenGeri, {kaynak, no, "__.__.____", "", true});
                 return Sonuc{r.tasindi, r.mesaj};
             },
             &yil_, &arsiv_, &yil_, {yilda}, {QStringLiteral("%1 konaklik numarası ARSIV.MDB dosyasında başka bir öğrencide")}},
            {"the number change",
             [&](qint64 kaynak) { ogrenci(yil_, kaynak, QStringLiteral("Giden")); },
             [](qint64 kaynak, qint64 no) {
                 const DegistirmeSonucu r = Ogrenci_TumBilgileri_Degistir(
                     kaynak, {QString::number(no), QString::number(kaynak + 5000), QStringLiteral("Giden"), QStringLiteral("Kaya")});
                 return Sonuc{r.bildirim.kaydedildi, r.bildirim.metin};
             },
             &yil_, &arsiv_, &yil_, {NumaraKullaniliyorMesaji()}, {arsivde}},
            {"the carry into the next year",
             [&](qint64 kaynak) { ogrenci(yil_, kaynak, QStringLiteral("Giden")); },
             [](qint64 kaynak, qint64) {
                 const QString m = OgrenciAktar(kaynak, kSonrakiYil);
                 return Sonuc{m.isEmpty(), m};
             },
             &sonrakiYil_, &sonrakiArsiv_, &sonrakiYil_,
             {QStringLiteral("2027-2028 yılında %1 konaklik numarası başka bir öğrencide (Başka Kaya) bulunuyor")},
             {QStringLiteral("2027-2028 yılının arşivinde (ARSIV.MDB) %1 konaklik numaralı bir öğrenci bulunuyor")}},
        };
    }

    // Another copy holding the write lock of `dosya` (one of this fixture's
    // files) until it ends. This copy's files are closed while it starts,
    // so that it inherits none.
    std::unique_ptr<testsupport::BekleyenKopya> yazmaKilidiTutan(db::Database& dosya)
    {
        const QString yol = dosya.path();
        for (db::Database* d : {&yil_, &arsiv_, &sonrakiYil_, &sonrakiArsiv_}) d->close();
        core::CalismaAlaniKapat();
        db::Engine::closeAll();
        std::optional<db::Database> v;
        std::optional<db::Transaction> tx;
        auto kopya = std::make_unique<testsupport::BekleyenKopya>(
            [&](int) {
                tx.emplace(*v);
                return true;
            },
            [&] { v.emplace(db::Database::open(yol)); });
        EXPECT_TRUE(kopya->hazir());
        yil_ = core::YilVeritabaniAc(QString());
        arsiv_ = core::YilVeritabaniAc(QStringLiteral("A"));
        sonrakiYil_ = core::YilVeritabaniAc(QString(), kSonrakiYil);
        sonrakiArsiv_ = core::YilVeritabaniAc(QStringLiteral("A"), kSonrakiYil);
        EXPECT_TRUE(kopya->yap(1));
        return kopya;
    }

    std::unique_ptr<importtest::OkulKlasoru> okulKlasoru_;
    db::Database sonrakiYil_, sonrakiArsiv_;
    int yatak_ = 0;
};

TEST_F(KayitYollariNumara, HerYolHerDurumdaNumarayiTekDosyadaBirakir)
{
    const std::vector<Yol> yollar = this->yollar();
    qint64 no = 100;
    for (const Yol& y : yollar) {
        for (const Durum d : {Durum::Bos, Durum::YilDosyasinda, Durum::Arsivde}) {
            no += 10;
            // The carry keeps the student's number: the next year's files
            // hold it, or not.
            const bool tasima = y.yil == &sonrakiYil_;
            const qint64 kaynak = tasima ? no : no + 1;
            SCOPED_TRACE(QStringLiteral("%1, %2").arg(QString::fromUtf8(y.ad)).arg(int(d)).toStdString());
            y.hazirla(kaynak);
            if (d == Durum::YilDosyasinda) ogrenci(*y.yil, no, QStringLiteral("Başka"));
            if (d == Durum::Arsivde) ogrenci(*y.arsiv, no, QStringLiteral("Başka"));

            const Sonuc s = y.kaydet(kaynak, no);

            EXPECT_EQ(s.yerlesti, d == Durum::Bos) << qPrintable(s.mesaj);
            // The number is in one file of the year, once.
            EXPECT_EQ(konaklikSayisi(*y.yil, no) + konaklikSayisi(*y.arsiv, no), 1);
            if (d == Durum::Bos) {
                EXPECT_EQ(konaklikSayisi(*y.hedef, no), 1);
                continue;
            }
            // Refused: the holder is as he was, and the clerk is told why.
            EXPECT_EQ(adi(d == Durum::YilDosyasinda ? *y.yil : *y.arsiv, no), QStringLiteral("Başka"));
            for (const QString& parca : d == Durum::YilDosyasinda ? y.yildaMesaj : y.arsivdeMesaj)
                EXPECT_TRUE(s.mesaj.contains(parca.contains(u'%') ? parca.arg(no) : parca)) << qPrintable(s.mesaj);
        }
    }
}

// Another copy holds the archive of the year the number lands in (its write
// lock, past the wait) while each way registers: each refuses with nothing
// written, names ARSIV.MDB (not the year file it writes) and says to try
// again.
TEST_F(KayitYollariNumara, ArsivBaskaKopyadaTutulurkenHerYolOnuAdlandirir)
{
    qint64 no = 300;
    for (const Yol& y : yollar()) {
        no += 10;
        const qint64 kaynak = y.yil == &sonrakiYil_ ? no : no + 1;
        SCOPED_TRACE(y.ad);
        y.hazirla(kaynak);
        Sonuc s;
        {
            const auto tutan = yazmaKilidiTutan(*y.arsiv);
            s = y.kaydet(kaynak, no);
            EXPECT_TRUE(tutan->bitir());
        }
        EXPECT_FALSE(s.yerlesti);
        EXPECT_TRUE(s.mesaj.contains(QStringLiteral("ARSIV.MDB")) &&
                    s.mesaj.contains(QStringLiteral("dosyası şu anda başka bir yerden kullanıl")))
            << qPrintable(s.mesaj);
        EXPECT_FALSE(s.mesaj.contains(QStringLiteral("KONAKLIK.MDB"))) << qPrintable(s.mesaj);
        EXPECT_TRUE(s.mesaj.contains(QStringLiteral("biraz sonra yeniden"))) << qPrintable(s.mesaj);
        EXPECT_EQ(konaklikSayisi(*y.yil, no) + konaklikSayisi(*y.arsiv, no), 0);
    }
}

}  // namespace
