// The photo sheets without their window: the photo list from the copies
// (students without a usable photo drop out), the paging of the miniature
// preview, the page grid the layouts read, sorting and searching.

#include "photos/FotografBasimi.h"

#include "photos/FotografTarama.h"
#include "tests/support/FifoYazici.h"
#include "tests/documents/BelgeFixture.h"
#include "tests/support/BaskaKopya.h"

#include "platform/sys/ByteLock.h"
#include "tests/support/TestSupport.h"

#include <QBuffer>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace photos;

struct SayfalamaDurumu {
    const char* ad;
    int n, p, sayfa;
    int sayfaSayisi;
    Aralik aralik;
    std::optional<int> onceki, sonraki, son;
};

TEST(FotografBasimi, Sayfalama)
{
    const SayfalamaDurumu durumlar[] = {
        {"bos liste", 0, 16, 1, 0, {1, 0}, std::nullopt, std::nullopt, std::nullopt},
        {"tam bir sayfa", 16, 16, 1, 1, {1, 16}, std::nullopt, std::nullopt, 1},
        {"on yedi iki sayfa", 17, 16, 1, 2, {1, 16}, std::nullopt, 2, 2},
        {"ikinci sayfada bir resim", 17, 16, 2, 2, {17, 17}, 1, std::nullopt, 2},
        {"yirmi resim ikinci sayfa", 20, 16, 2, 2, {17, 20}, 1, std::nullopt, 2},
        {"katlari son sayfa dolu", 32, 16, 2, 2, {17, 32}, 1, std::nullopt, 2},
        {"altmis dort yirmi resim", 20, 64, 1, 1, {1, 20}, std::nullopt, std::nullopt, 1},
        {"bes yuz altmis dort", 500, 64, 8, 8, {449, 500}, 7, std::nullopt, 8},
        {"otuz alti", 37, 36, 1, 2, {1, 36}, std::nullopt, 2, 2},
    };
    for (const SayfalamaDurumu& d : durumlar) {
        SCOPED_TRACE(d.ad);
        EXPECT_EQ(SayfaSayisi(d.n, d.p), d.sayfaSayisi);
        const Aralik a = SayfaAraligi(d.sayfa, d.n, d.p);
        EXPECT_EQ(a.ilk, d.aralik.ilk);
        EXPECT_EQ(a.son, d.aralik.son);
        EXPECT_EQ(OncekiSayfa(d.sayfa, d.n), d.onceki);
        EXPECT_EQ(SonrakiSayfa(d.sayfa, d.n, d.p), d.sonraki);
        EXPECT_EQ(SonSayfa(d.n, d.p), d.son);
    }
}

TEST(FotografBasimi, KucukResimKonumlari)
{
    const SayfaDuzeni& on6 = Duzen(SayfaTuru::Onalti);
    EXPECT_EQ(KucukResimKonumu(0, on6), QPointF(1.5, 2));
    EXPECT_EQ(KucukResimKonumu(3, on6), QPointF(31.5, 2));
    EXPECT_EQ(KucukResimKonumu(4, on6), QPointF(1.5, 16));
    EXPECT_EQ(KucukResimKonumu(15, on6), QPointF(31.5, 44));
    EXPECT_EQ(KucukResimKonumu(35, Duzen(SayfaTuru::OtuzAlti)), QPointF(36.5, 52));
    EXPECT_EQ(KucukResimKonumu(63, Duzen(SayfaTuru::AltmisDort)), QPointF(36.5, 51));
}

TEST(FotografBasimi, ListeVeSayfaIzgarasi)
{
    QVector<BasimSatiri> s = {
        {123, "Ali", "Ak", "5", "4"}, {124, "Can", "Bal", "6", "0"}, {125, "Deniz", "Cem", "7", ""},
        {126, "Ece", "Dağ", "8", "4"}, {127, "Fuat", "Er", "9", "9"}, {128, "Gül", "Su", "10", "1"},
    };
    // Student 127 has no usable photo: its copies become 0 and it stays out.
    const QStringList liste = FotografListesi(s, [](qint64 no) { return no != 127; });
    EXPECT_EQ(liste.size(), 9);
    EXPECT_EQ(liste.mid(0, 5), (QStringList{"123", "123", "123", "123", "126"}));
    EXPECT_EQ(liste.last(), "128");
    EXPECT_EQ(s[4].adet, "0");
    EXPECT_EQ(s[2].adet, "");

    // 17 on the 16 layout: five rows of four, the last with one number.
    QStringList onYedi;
    for (int i = 0; i < 17; ++i) onYedi << QString::number(100 + i);
    const QVector<QStringList> g = SayfaIzgarasi(onYedi, 4);
    ASSERT_EQ(g.size(), 5);
    EXPECT_EQ(g[0], (QStringList{"00000100", "00000101", "00000102", "00000103"}));
    EXPECT_EQ(g[4], (QStringList{"00000116", "", "", ""}));
    EXPECT_TRUE(SayfaIzgarasi({}, 8).isEmpty());
    EXPECT_EQ(SayfaIzgarasi(onYedi, 8).size(), 3);
}

TEST(FotografBasimi, AdetHucresi)
{
    EXPECT_EQ(Adet(""), 0);
    EXPECT_EQ(Adet(" 4 "), 4);
    EXPECT_EQ(Adet("12a"), 12);
    EXPECT_EQ(Adet("a"), 0);
    EXPECT_EQ(Adet("99999999"), 32767);
}

TEST(FotografBasimi, SiralamaSinifBazindaAdetOnce)
{
    QVector<BasimSatiri> s = {
        {3, "Şule", "Ak", "", "2"}, {1, "Cem", "Zor", "", "0"}, {2, "Ali", "Öz", "", "2"}, {4, "Çağla", "Er", "", "0"},
    };
    Sirala(s, 2, false);
    EXPECT_EQ((QVector<qint64>{s[0].no, s[1].no, s[2].no, s[3].no}), (QVector<qint64>{2, 1, 4, 3}));
    Sirala(s, 1, true);
    EXPECT_EQ((QVector<qint64>{s[0].no, s[1].no, s[2].no, s[3].no}), (QVector<qint64>{1, 4, 2, 3}));
    Sirala(s, 3, true);
    EXPECT_EQ((QVector<qint64>{s[0].no, s[1].no, s[2].no, s[3].no}), (QVector<qint64>{4, 1, 3, 2}));
}

class FotografBasimiVeriTest : public documentstest::BelgeFixture {};

TEST_F(FotografBasimiVeriTest, OgrencilerNumaraSirasindaVeArama)
{
    ornekYurt(yil_);
    const QVector<BasimSatiri> hepsi = OgrencileriYukle();
    ASSERT_EQ(hepsi.size(), 8);
    EXPECT_EQ(hepsi.first().no, 90);
    EXPECT_EQ(hepsi.last().no, 107);
    EXPECT_EQ(hepsi.first().adet, "0");

    EXPECT_FALSE(OgrenciAra("", " ", "").has_value());
    auto r = OgrenciAra("", "", "Dağ");
    ASSERT_TRUE(r.has_value());
    ASSERT_EQ(r->size(), 1);
    EXPECT_EQ(r->first().no, 103);
    // Leading digits count; a quote is a value like any other.
    EXPECT_EQ(OgrenciAra("101x", "", "")->first().adi, "Cansu");
    EXPECT_TRUE(OgrenciAra("", "O'Neil", "")->isEmpty());
}

TEST_F(FotografBasimiVeriTest, FotografVarIcerikBakar)
{
    core::FotografKlasorleriniHazirla();
    const QString klasor = core::oturum().FotografKlasoru;
    QImage r(8, 8, QImage::Format_RGB32);
    r.fill(Qt::red);
    ASSERT_TRUE(r.save(klasor + "/00000005.jpg", "JPG"));
    ASSERT_TRUE(r.save(klasor + "/00000006.JPG", "BMP"));  // a bitmap under ".JPG" is still a picture
    QFile bozuk(klasor + "/00000007.JPG");
    ASSERT_TRUE(bozuk.open(QIODevice::WriteOnly));
    bozuk.write("resim degil");
    bozuk.close();
    // A FIFO under a photo's name is no photo, and is not waited on (a
    // writer stands by, so that a faulty open gets bytes instead of hanging).
    QByteArray jpeg;
    {
        QBuffer b(&jpeg);
        b.open(QIODevice::WriteOnly);
        r.save(&b, "JPG");
    }
    testsupport::FifoYazici fifo(klasor + "/00000009.jpg", jpeg);
    ASSERT_TRUE(fifo.yapildi());
    const core::FotografDizini fotograflar = FotografKlasoruDizini();
    EXPECT_TRUE(FotografVar(fotograflar, 5));
    EXPECT_TRUE(FotografVar(fotograflar, 6));
    EXPECT_FALSE(FotografVar(fotograflar, 7));
    EXPECT_FALSE(FotografVar(fotograflar, 8));
    EXPECT_FALSE(FotografVar(fotograflar, 9));
    fifo.bitir();

    // The one listing of a sheet finds for each number the file the
    // single look-up finds.
    ASSERT_TRUE(r.save(klasor + "/00000005.BMP", "BMP"));
    const core::FotografDizini dosyalar = FotografKlasoruDizini();
    for (qint64 no : {5, 6, 7, 8})
        EXPECT_EQ(dosyalar.yol(no), core::OgrenciFotografYolu(no, true)) << no;
    EXPECT_TRUE(dosyalar.yol(5).endsWith("00000005.BMP"));
}

class FotografKaydetTest : public documentstest::BelgeFixture {};

TEST_F(FotografKaydetTest, KayitHerHarfVeUzantidakiEskiFotograflariDegistirir)
{
    core::FotografKlasorleriniHazirla();
    const QDir klasor(core::oturum().FotografKlasoru);
    const auto yaz = [&](const QString& ad, const QByteArray& b) {
        QFile f(klasor.filePath(ad));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    };
    struct Durum {
        const char* ad;
        QStringList onceki;
    };
    const Durum durumlar[] = {
        {"hic yok", {}},
        {"ayni ad", {"00000123.JPG"}},
        {"kucuk harf", {"00000123.jpg"}},
        {"karisik harf ve bmp", {"00000123.Jpg", "00000123.bmp", "00000123.jpeg"}},
    };
    QImage resim(30, 40, QImage::Format_RGB32);
    resim.fill(qRgb(10, 200, 30));
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        for (const QString& ad : klasor.entryList(QDir::Files)) QFile::remove(klasor.filePath(ad));
        for (const QString& ad : d.onceki) yaz(ad, "eski");
        yaz("00001234.jpg", "baska ogrenci");  // a number that merely starts alike stays
        QString hata;
        ASSERT_TRUE(FotografKaydet(123, resim, &hata)) << qPrintable(hata);
        EXPECT_EQ(klasor.entryList(QDir::Files), (QStringList{"00000123.JPG", "00001234.jpg"}));
        QImageReader okuyucu(klasor.filePath("00000123.JPG"));
        okuyucu.setDecideFormatFromContent(true);
        EXPECT_EQ(okuyucu.format(), "jpeg");
        EXPECT_EQ(okuyucu.read().size(), QSize(30, 40));
        EXPECT_EQ(QFileInfo(klasor.filePath("00000123.JPG")).permissions(),
                  QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    }
}

// Another copy writing the same student's photo under the program's
// temporary name: that file is its work in progress, not an old photo.
TEST_F(FotografKaydetTest, BaskaKopyaninGeciciDosyasiSilinmez)
{
    core::FotografKlasorleriniHazirla();
    const QDir klasor(core::oturum().FotografKlasoru);
    const QString gecici = QStringLiteral("00000123.JPG.~konaklik-4242-77~AbCdEf.tmp");
    {
        QFile f(klasor.filePath(gecici));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("yaziliyor");
    }
    QImage resim(10, 10, QImage::Format_RGB32);
    resim.fill(Qt::red);
    ASSERT_TRUE(FotografKaydet(123, resim));
    EXPECT_TRUE(QFileInfo::exists(klasor.filePath(gecici)));
    EXPECT_EQ(core::OgrenciFotografYolu(123, true), klasor.filePath(QStringLiteral("00000123.JPG")));
}

TEST_F(FotografKaydetTest, ArsivModundaArsivKlasorune)
{
    arsivModu(true);
    QImage resim(10, 10, QImage::Format_RGB32);
    resim.fill(Qt::blue);
    ASSERT_TRUE(FotografKaydet(7, resim));
    EXPECT_TRUE(core::oturum().FotografKlasoru.contains("FotografArsiv"));
    EXPECT_TRUE(QFileInfo::exists(core::oturum().FotografKlasoru + "/00000007.JPG"));
}

TEST_F(FotografKaydetTest, OgrenciNumarayaGoreBulunur)
{
    ornekYurt(yil_);
    struct Durum {
        const char* metin;
        bool bulundu;
        qint64 no;
    };
    const Durum durumlar[] = {
        {"101", true, 101}, {"00000101", true, 101}, {" 101 ", true, 101}, {"999", false, 999},
        {"", false, 0},     {"10a", false, 0},       {"1'0", false, 0},   {"0", false, 0},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.metin);
        const TaranacakOgrenci o = OgrenciBul(d.metin);
        EXPECT_EQ(o.bulundu, d.bulundu);
        EXPECT_EQ(o.no, d.no);
    }
    const TaranacakOgrenci o = OgrenciBul("00000101");
    EXPECT_EQ(o.adi, "Cansu");
    EXPECT_EQ(o.soyadi, "Bal");
    EXPECT_EQ(SekizHane(123), "00000123");
}

// The scanning screen found student 123's photo as it was when the number
// was typed; another copy, a separate process, puts, replaces or removes
// that photo before the scan is saved. A photo left as found is replaced
// without a question; one another copy changed is asked about with the
// file's SHA-256 fingerprint, "Hayır" keeping what that copy left.
TEST_F(FotografKaydetTest, TaramaBaskaKopyaninFotografiniSormadanDegistirmez)
{
    core::FotografKlasorleriniHazirla();
    const QDir klasor(core::oturum().FotografKlasoru);
    QImage bizim(20, 20, QImage::Format_RGB32);
    bizim.fill(Qt::green);
    QImage onunki(20, 20, QImage::Format_RGB32);
    onunki.fill(Qt::blue);
    const auto renk = [&]() -> QString {
        const QString yol = core::OgrenciFotografYolu(123, true);
        if (yol.isEmpty()) return QStringLiteral("yok");
        const QRgb p = QImage(yol).pixel(10, 10);
        return qGreen(p) > qBlue(p) ? QStringLiteral("bizim") : QStringLiteral("onunki");
    };
    enum Once { Yok, Var };
    enum Arkadan { Hicbir, Koyar, Siler };
    struct Durum {
        const char* ad;
        Once once;          // the photo when the number was typed
        Arkadan arkadan;
        int cevap;          // -1: no question, 0 "Hayır", 1 "Evet"
        const char* sonra;
    };
    const Durum durumlar[] = {
        {"none, left", Yok, Hicbir, -1, "bizim"},
        {"one, left", Var, Hicbir, -1, "bizim"},
        {"put there, Hayır", Yok, Koyar, 0, "onunki"},
        {"put there, Evet", Yok, Koyar, 1, "bizim"},
        {"replaced, Hayır", Var, Koyar, 0, "onunki"},
        {"removed, Hayır", Var, Siler, 0, "yok"},
        {"removed, Evet", Var, Siler, 1, "bizim"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        for (const QString& ad : klasor.entryList(QDir::Files)) QFile::remove(klasor.filePath(ad));
        if (d.once == Var) {
            QImage eski(20, 20, QImage::Format_RGB32);
            eski.fill(Qt::red);
            ASSERT_TRUE(FotografKaydet(123, eski));
        }
        students::FotografIzi izi = students::FotografIziOku(123);
        ASSERT_TRUE(testsupport::BaskaKopya([&] {
            if (d.arkadan == Koyar) return FotografKaydet(123, onunki);
            if (d.arkadan == Siler) return QFile::remove(core::OgrenciFotografYolu(123, true));
            return true;
        }));
        int soruldu = 0;
        const students::FotografSonucu s = FotografKaydet(123, bizim, izi, [&](const QList<core::DegisenAlan>& a) {
            ++soruldu;
            EXPECT_EQ(a.size(), 1);
            return d.cevap == 1;
        });
        EXPECT_EQ(soruldu, d.cevap < 0 ? 0 : 1);
        EXPECT_EQ(s, d.cevap == 0 ? students::FotografSonucu::Birakildi : students::FotografSonucu::Yapildi);
        EXPECT_EQ(renk(), QString::fromUtf8(d.sonra));
        EXPECT_EQ(izi, students::FotografIziOku(123));
    }
}

}  // namespace

namespace {

using namespace photos;

class FotografDosyaGuvenligiTest : public documentstest::BelgeFixture {
protected:
    void SetUp() override
    {
        BelgeFixture::SetUp();
        core::FotografKlasorleriniHazirla();
        klasor = core::oturum().FotografKlasoru;
    }
    QString yol(const char* ad) const { return klasor + u'/' + QLatin1String(ad); }
    static QByteArray jpeg(QRgb renk)
    {
        QImage r(12, 12, QImage::Format_RGB32);
        r.fill(renk);
        QByteArray b;
        QBuffer t(&b);
        t.open(QIODevice::WriteOnly);
        r.save(&t, "JPG");
        return b;
    }
    QString klasor;
};

// A photo that is a link to a file elsewhere: its fingerprint is taken from
// the link itself (what it points to is never read: not at every key of the
// number box, not a file that is anyone's); it counts as a photo, changes
// when the link is pointed elsewhere, and a delete of it is refused, named,
// leaving the link and never making the file it points to writable.
TEST_F(FotografDosyaGuvenligiTest, BaglantiFotografOkunmazSilinmezHedefineDokunulmaz)
{
    QTemporaryDir disari;
    const QString hedef = disari.filePath(QStringLiteral("buyuk.jpg"));
    testsupport::writeBytes(hedef, jpeg(qRgb(200, 0, 0)));
    QFile::setPermissions(hedef, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    ASSERT_EQ(::symlink(QFile::encodeName(hedef).constData(), QFile::encodeName(yol("00000012.JPG")).constData()), 0);

    students::FotografIzi izi = students::FotografIziOku(12);
    EXPECT_TRUE(izi.var);
    // The file elsewhere changes: the link under the photo's name did not.
    QFile::setPermissions(hedef, QFile::ReadOwner | QFile::WriteOwner);
    testsupport::writeBytes(hedef, jpeg(qRgb(0, 0, 200)) + QByteArray(100000, 'x'));
    QFile::setPermissions(hedef, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    EXPECT_EQ(students::FotografIziOku(12), izi) << "the file the link points to was read";

    int soruldu = 0;
    const core::DegisiklikSorucu evet = [&](const QList<core::DegisenAlan>&) {
        ++soruldu;
        return true;
    };
    QString hata;
    EXPECT_EQ(students::FotografDosyasiniSil(12, izi, evet, &hata), students::FotografSonucu::Hata);
    EXPECT_EQ(soruldu, 0);
    EXPECT_TRUE(hata.contains(QDir::toNativeSeparators(yol("00000012.JPG")))) << qPrintable(hata);
    EXPECT_TRUE(QFileInfo(yol("00000012.JPG")).isSymLink());
    QFile::Permissions izin = QFile::permissions(hedef);
    EXPECT_FALSE(izin & QFile::WriteOwner) << "the delete made the file elsewhere writable";

    // Pointed elsewhere by another copy: another photo, asked about.
    const students::FotografIzi once = students::FotografIziOku(12);
    QFile::remove(yol("00000012.JPG"));
    ASSERT_EQ(::symlink(QFile::encodeName(disari.path()).constData(), QFile::encodeName(yol("00000012.JPG")).constData()), 0);
    EXPECT_NE(students::FotografIziOku(12), once);
}

// The scan screen's save meets a failed write (the disk refuses to flush
// the new photo) while another copy writes the same student's photo. The
// failure keeps the fingerprint of what the screen found: the next try
// compares with that, asks about the other copy's photo, and "Hayır" keeps
// it. A failed write never makes another copy's photo count as loaded.
TEST_F(FotografDosyaGuvenligiTest, BasarisizYazimdanSonraBaskaKopyaninFotografiSorulur)
{
    students::FotografIzi izi = students::FotografIziOku(123);
    ASSERT_FALSE(izi.var);
    const QByteArray baskasi = jpeg(qRgb(0, 120, 0));
    struct DiskHatasi : sys::SyncCalls {
        int fsync(int) override
        {
            if (once) std::exchange(once, {})();
            errno = EIO;
            return -1;
        }
        std::function<void()> once;
    } disk;
    disk.once = [&] {
        // The other copy's write, in a process of its own.
        EXPECT_TRUE(testsupport::BaskaKopya([&] {
            QFile f(yol("00000123.JPG"));
            return f.open(QIODevice::WriteOnly) && f.write(baskasi) == baskasi.size();
        }));
    };
    QImage resim(30, 40, QImage::Format_RGB32);
    resim.fill(qRgb(10, 20, 30));
    int soruldu = 0;
    const core::DegisiklikSorucu hayir = [&](const QList<core::DegisenAlan>&) {
        ++soruldu;
        return false;
    };
    {
        sys::ScopedSyncCalls seam(sys::setSyncCalls, disk);
        QString hata;
        EXPECT_EQ(FotografKaydet(123, resim, izi, hayir, &hata), students::FotografSonucu::Hata);
        EXPECT_FALSE(hata.isEmpty());
    }
    EXPECT_EQ(testsupport::readBytes(yol("00000123.JPG")), baskasi);
    EXPECT_EQ(FotografKaydet(123, resim, izi, hayir), students::FotografSonucu::Birakildi);
    EXPECT_EQ(soruldu, 1) << "the other copy's photo was written over unasked";
    EXPECT_EQ(testsupport::readBytes(yol("00000123.JPG")), baskasi);
}

}  // namespace
