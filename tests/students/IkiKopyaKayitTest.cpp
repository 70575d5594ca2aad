// Two copies of the program edit one student: the second copy is a real
// process that stores its edit between this copy's show and its save.

#include "core/KayitPlani.h"
#include "core/VeriDosyalari.h"
#include "platform/sys/ScriptedPrompter.h"
#include "students/ArsivTasima.h"
#include "students/FormListeleri.h"
#include "students/OgrenciServisi.h"
#include "students/OgrenciSilme.h"
#include "tests/students/OgrenciFixture.h"
#include "tests/support/BaskaKopya.h"
#include "tests/support/Sorucular.h"

#include <QProcess>
#include <gtest/gtest.h>
#include <functional>

#include <sys/wait.h>
#include <unistd.h>

using namespace students;

namespace studenttest {

namespace {

const QString kSinif = QStringLiteral("w_ogr_sinif");
const QString kTc = QStringLiteral("txttckimlikno");
const QString kAd = QStringLiteral("w_ogr_adi");

// The record as the form holds it after showing `no`.
OgrenciKaydi Goster(db::Database& v, qint64 no)
{
    OgrenciKaydi k;
    FormYukle(k, v);
    KayitTemizle(k, v);
    k[QStringLiteral("txtKonaklik_No")].metin = QString::number(no);
    EXPECT_TRUE(OgrenciGoster(k, no));
    k[QStringLiteral("txtOkul_No")].metin = QStringLiteral("100");   // as the form fills it after the show
    k.alanAdlari.insert(kSinif, QStringLiteral("Sınıfı"));
    return k;
}

// Whether the form holds the same values in every control.
bool AyniKontroller(const OgrenciKaydi& a, const OgrenciKaydi& b)
{
    if (a.kontroller.keys() != b.kontroller.keys()) return false;
    for (auto it = a.kontroller.cbegin(); it != a.kontroller.cend(); ++it)
        if (!AyniDeger(*it, b.kontrol(it.key()))) return false;
    return true;
}

// The form's "&Sil" on the student it shows, "Evet" to "Seçilen öğrenci
// silinecektir...".
core::KayitBildirimi SilEvet(sys::ScriptedPrompter& p, OgrenciKaydi& k, qint64 no)
{
    p.answerMessage(sys::vbYes);
    KomutBaglami b;
    b.yukluNo = no;
    b.kutuMetni = QString::number(no);
    b.kayit = &k;
    return OgrenciSil(b);
}

}  // namespace

class IkiKopya : public OgrenciFixture {
protected:
    void SetUp() override
    {
        OgrenciFixture::SetUp();
        SetUpOgrenci();
    }
    void SetUpOgrenci()
    {
        yil_.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Okul_No) VALUES (8, 100)", {},
                     db::FailOnError);
        yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Sinif, Ogr_Mernis_No) "
                     "VALUES (8, 100, 'Ali', '11-A', '111')",
                     {}, db::FailOnError);
    }

    // The other copy: a child process that runs `is` on its own handles and
    // answers whether it went as meant. This process's handles are closed
    // first, so that the child inherits no open file. With `bekleme`, the
    // child is started and left running (its id is answered) instead.
    pid_t digerKopya(const std::function<bool(sys::ScriptedPrompter&)>& is, bool bekleme = true)
    {
        yil_.close();
        arsiv_.close();
        core::CalismaAlaniKapat();
        db::Engine::closeAll();
        const pid_t pid = ::fork();
        EXPECT_GE(pid, 0);
        if (pid == 0) {
            int kod = 2;
            try {
                sys::ScriptedPrompter p;
                sys::ScopedPrompter kullan(sys::setPrompter, p);
                kod = is(p) ? 0 : 1;
            } catch (...) {
                kod = 3;
            }
            ::_exit(kod);
        }
        if (bekleme) bitir(pid);
        return pid;
    }
    void bitir(pid_t pid)
    {
        int durum = 0;
        ASSERT_EQ(::waitpid(pid, &durum, 0), pid);
        ASSERT_TRUE(WIFEXITED(durum));
        ASSERT_EQ(WEXITSTATUS(durum), 0);
        yil_ = core::YilVeritabaniAc(QString());
        arsiv_ = core::YilVeritabaniAc(QStringLiteral("A"));
    }

    // The other copy shows student 8, types `sinif` into the class box and
    // stores him, asked nothing.
    void digerKopyaSinifYazar(const QString& sinif)
    {
        digerKopya([&](sys::ScriptedPrompter& p) {
            db::Database v = core::YilVeritabaniAc(QString());
            OgrenciKaydi k = Goster(v, 8);
            k[kSinif].metin = sinif;
            return OgrenciKaydet(k).bildirim.kaydedildi && p.count() == 0;
        });
    }

    QString sinif() { return alan(yil_, "SELECT Ogr_Sinif FROM OgrenciGenel WHERE Ogr_Konaklik_No=8"); }
    QString ad() { return alan(yil_, "SELECT Ogr_Adi FROM OgrenciGenel WHERE Ogr_Konaklik_No=8"); }
    QString tc() { return alan(yil_, "SELECT Ogr_Mernis_No FROM OgrenciGenel WHERE Ogr_Konaklik_No=8"); }
};

// The steps: B's class 12-A is stored by the other copy; this copy
// stores the identity number (only that field is written, nothing asked),
// then types 11-C: the save asks, naming the field and both values, with
// "Hayır" preselected; "Hayır" keeps 12-A and still writes the name typed
// with it, "Evet" writes 11-C.
TEST_F(IkiKopya, BaskaKopyaninKaydettigiDegerSormadanEzilmez)
{
    for (const int cevap : {sys::vbNo, sys::vbYes}) {
        SCOPED_TRACE(cevap == sys::vbNo ? "Hayır" : "Evet");
        yil_.execute("UPDATE OgrenciGenel SET Ogr_Sinif='11-A', Ogr_Adi='Ali', Ogr_Mernis_No='111'", {},
                     db::FailOnError);
        sys::ScriptedPrompter p;
        sys::ScopedPrompter kullan(sys::setPrompter, p);
        OgrenciKaydi k = Goster(yil_, 8);

        digerKopyaSinifYazar(QStringLiteral("12-A"));
        ASSERT_EQ(sinif(), "12-A");

        k[kTc].metin = QStringLiteral("222");
        ASSERT_TRUE(OgrenciKaydet(k).bildirim.kaydedildi);
        EXPECT_EQ(p.count(), 0);
        EXPECT_EQ(tc(), "222");
        EXPECT_EQ(sinif(), "12-A");

        k[kSinif].metin = QStringLiteral("11-C");
        k[kAd].metin = QStringLiteral("Veli");
        testsupport::SiraliSorucu sor({cevap == sys::vbYes});
        ASSERT_TRUE(OgrenciKaydet(k, sor.sorucu()).bildirim.kaydedildi);
        EXPECT_EQ(p.count(), 0);
        ASSERT_EQ(sor.sorular.size(), 1);
        const QString soru = core::DegisenAlanlarSorusu(sor.sorular.first());
        EXPECT_TRUE(soru.contains(QStringLiteral("Sınıfı: kayıtlı \"12-A\", ekrandaki \"11-C\""))) << qPrintable(soru);
        EXPECT_FALSE(soru.contains(QStringLiteral("Adı"))) << qPrintable(soru);
        EXPECT_EQ(sinif(), cevap == sys::vbNo ? "12-A" : "11-C");
        EXPECT_EQ(ad(), "Veli");

        // The next save of the same values asks nothing more.
        ASSERT_TRUE(OgrenciKaydet(k, testsupport::SorulmamaliSorucu()).bildirim.kaydedildi);
        EXPECT_EQ(p.count(), 0);
    }
}

// While the clerk reads the question about a field another copy changed
// (no file locked then), another program puts a student into the archive
// under the shown student's number. His "Evet" writes nothing: the number
// held in the archive is refused inside the save's write, as the form's
// check refuses it, and the class stays as the other copy stored it.
TEST_F(IkiKopya, SoruAcikkenArsiveGirenNumaraKaydiDurdurur)
{
    sys::ScriptedPrompter p;
    sys::ScopedPrompter kullan(sys::setPrompter, p);
    OgrenciKaydi k = Goster(yil_, 8);
    digerKopyaSinifYazar(QStringLiteral("12-A"));
    k[kSinif].metin = QStringLiteral("11-C");
    int soruldu = 0;
    const core::KayitBildirimi b = OgrenciKaydet(k, [&](const QList<core::DegisenAlan>&) {
        ++soruldu;
        EXPECT_TRUE(testsupport::BaskaKopyaYazar(arsiv_.path(), QStringLiteral("INSERT INTO OgrenciKonaklik "
                                                                               "(A_Ogr_Konaklik_No) VALUES (8)")));
        return true;
    }).bildirim;
    EXPECT_EQ(soruldu, 1);
    EXPECT_FALSE(b.kaydedildi);
    EXPECT_EQ(b.metin, ArsivdeNumaraVarMesaji());
    EXPECT_EQ(sinif(), "12-A");
    EXPECT_EQ(p.count(), 0);
}

// A value the other copy changed to what this copy writes too is no
// conflict; a shown student whose row the other copy left alone is not asked about.
TEST_F(IkiKopya, AyniDegereDegisenAlanSorulmaz)
{
    sys::ScriptedPrompter p;
    sys::ScopedPrompter kullan(sys::setPrompter, p);
    OgrenciKaydi k = Goster(yil_, 8);
    {
        db::Database ikinci = db::Database::open(yil_.path());
        ikinci.execute("UPDATE OgrenciGenel SET Ogr_Sinif='12-A', Ogr_Mernis_No='999'", {}, db::FailOnError);
    }
    k[kSinif].metin = QStringLiteral("12-A");
    ASSERT_TRUE(OgrenciKaydet(k).bildirim.kaydedildi);
    EXPECT_EQ(p.count(), 0);
    EXPECT_EQ(tc(), "999");   // not written: this copy did not touch it
}

// What the other copy did to the student between this copy's show (or,
// for a new student, the typing of his number) and its save: the save never
// brings back a student who left, never writes over one who came, writes
// nothing then, and keeps what the form holds.
TEST_F(IkiKopya, GidenOgrenciGeriGelmezGelenUzerineYazilmaz)
{
    struct Durum {
        const char* ad;
        qint64 no;              // the number on the form
        bool gosterilir;        // shown before the other copy acts
        std::function<bool()> digeri;
        const char* mesajda;
        qint64 yildaKalan;      // boarding rows of the number left in KONAKLIK.MDB
        qint64 arsivdeKalan;    // and in ARSIV.MDB
    };
    const Durum durumlar[] = {
        {"archived", 8, true,
         [] { return OgrenciArsivTasi(ArsivYonu::Arsive, {8, 8, QStringLiteral("01.03.2027"), QStringLiteral("Nakil")}).tasindi; },
         "8 numaralı öğrenci, ekrana getirildikten sonra başka bir yerden arşive taşınmış", 0, 1},
        {"deleted", 8, true,
         [] {
             db::Database v = core::YilVeritabaniAc(QString());
             v.execute("DELETE FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=8", {}, db::FailOnError);
             v.execute("DELETE FROM OgrenciGenel WHERE Ogr_Konaklik_No=8", {}, db::FailOnError);
             return true;
         },
         "8 numaralı öğrenci, ekrana getirildikten sonra başka bir yerden silinmiş", 0, 0},
        {"added", 9, false,
         [] {
             db::Database v = core::YilVeritabaniAc(QString());
             v.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Okul_No) VALUES (9, 100)", {},
                       db::FailOnError);
             v.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Sinif) "
                       "VALUES (9, 100, 'Ayşe', '9-B')", {}, db::FailOnError);
             return true;
         },
         "Aynı Konaklik Nolu Bir Öğrenci Normal Arsivde Olduğundan Kayıt Yapılamaz", 1, 0},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        for (db::Database* f : {&yil_, &arsiv_}) {
            f->execute("DELETE FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No IN (8, 9)", {}, db::FailOnError);
            f->execute("DELETE FROM OgrenciGenel WHERE Ogr_Konaklik_No IN (8, 9)", {}, db::FailOnError);
        }
        SetUpOgrenci();
        sys::ScriptedPrompter p;
        sys::ScopedPrompter kullan(sys::setPrompter, p);
        OgrenciKaydi k;
        if (d.gosterilir) {
            k = Goster(yil_, 8);
            core::oturum().SecilenKonaklikNo = 8;   // as the form sets it before its save
        } else {
            FormYukle(k, yil_);
            KayitTemizle(k, yil_);
            k[QStringLiteral("txtKonaklik_No")].metin = QString::number(d.no);
            k[QStringLiteral("txtOkul_No")].metin = QStringLiteral("100");
            k[kAd].metin = QStringLiteral("Zeynep");
            core::oturum().SecilenKonaklikNo = 0;
        }
        digerKopya([&](sys::ScriptedPrompter&) { return d.digeri(); });

        k[kSinif].metin = QStringLiteral("11-C");
        const OgrenciKaydi once = k;
        const core::KayitBildirimi s = OgrenciKaydet(k).bildirim;
        EXPECT_FALSE(s.kaydedildi);
        EXPECT_TRUE(s.metin.contains(QString::fromUtf8(d.mesajda))) << qPrintable(s.metin);
        EXPECT_EQ(p.count(), 0);
        EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=?", {d.no}), d.yildaKalan);
        EXPECT_EQ(sayi(arsiv_, "SELECT COUNT(*) FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=?", {d.no}),
                  d.arsivdeKalan);
        EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciGenel WHERE Ogr_Konaklik_No=? AND Ogr_Sinif='11-C'", {d.no}),
                  0);
        if (d.yildaKalan) {   // the other copy's student as it stored him
            EXPECT_EQ(alan(yil_, "SELECT Ogr_Adi FROM OgrenciGenel WHERE Ogr_Konaklik_No=?", {d.no}), "Ayşe");
        }
        // The form keeps what the clerk typed, still to be saved.
        EXPECT_EQ(k.metin(kSinif), "11-C");
        EXPECT_TRUE(AyniKontroller(k, once));
        EXPECT_EQ(k.gosterilenNo, once.gosterilenNo);
        EXPECT_EQ(k.yuklenenSatirlar, once.yuklenenSatirlar);
    }
}

// A number whose boarding row is stored without its general row (another
// copy's half-made student, or one stored by another program) is never
// completed as a new student: the form refuses it with the number-taken
// sentence and writes nothing, whether the number was typed on a cleared
// form or looked up first (the look-up finds the boarding row alone).
TEST_F(IkiKopya, YarimKalanOgrenciNumarasiYeniKayitIcinKullanilamaz)
{
    struct Durum {
        const char* ad;
        bool gosterilir;    // the number was looked up on the form first
    };
    const Durum durumlar[] = {{"typed on a cleared form", false}, {"looked up first", true}};
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        yil_.execute("DELETE FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=9", {}, db::FailOnError);
        yil_.execute("DELETE FROM OgrenciGenel WHERE Ogr_Konaklik_No=9", {}, db::FailOnError);
        yil_.execute("DELETE FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=9", {}, db::FailOnError);
        sys::ScriptedPrompter p;
        sys::ScopedPrompter kullan(sys::setPrompter, p);
        OgrenciKaydi k;
        FormYukle(k, yil_);
        KayitTemizle(k, yil_);
        core::oturum().SecilenKonaklikNo = 0;
        // The other program stores the boarding row alone.
        digerKopya([](sys::ScriptedPrompter&) {
            db::Database v = core::YilVeritabaniAc(QString());
            v.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Okul_No) VALUES (9, 100)", {},
                      db::FailOnError);
            return true;
        });
        k[QStringLiteral("txtKonaklik_No")].metin = QStringLiteral("9");
        if (d.gosterilir)
            OgrenciGoster(k, 9);
        k[QStringLiteral("txtKonaklik_No")].metin = QStringLiteral("9");
        k[QStringLiteral("txtOkul_No")].metin = QStringLiteral("100");
        k[kAd].metin = QStringLiteral("Zeynep");
        k[kSinif].metin = QStringLiteral("9-A");
        const core::KayitBildirimi s = OgrenciKaydet(k).bildirim;
        EXPECT_FALSE(s.kaydedildi);
        EXPECT_TRUE(s.metin.startsWith(QStringLiteral("Aynı Konaklik Nolu Bir Öğrenci Normal Arsivde Olduğundan "
                                                      "Kayıt Yapılamaz")))
            << qPrintable(s.metin);
        EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciGenel WHERE Ogr_Konaklik_No=9", {}), 0);
        EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=9", {}), 0);
        EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=9 AND A_Ogr_Okul_No=100 "
                             "AND A_Ogr_Bina_No IS NULL", {}),
                  1);
        EXPECT_EQ(k.metin(kAd), "Zeynep");
    }
}

// While the clerk reads "Kayıt Değişmiş", nothing is locked: another copy's
// save of another student goes through at once. A busy file refuses the
// save with one plain sentence naming it, and the form keeps its values.
TEST_F(IkiKopya, SoruBeklerkenKilitYokMesgulDosyaDegerleriKorur)
{
    yil_.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Okul_No) VALUES (7, 100)", {}, db::FailOnError);
    yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Sinif) "
                 "VALUES (7, 101, 'Can', '10-A')", {}, db::FailOnError);
    OgrenciKaydi k = Goster(yil_, 8);
    digerKopyaSinifYazar(QStringLiteral("12-A"));
    k[kSinif].metin = QStringLiteral("11-C");
    int soruldu = 0;
    const core::KayitBildirimi s = OgrenciKaydet(k, [&](const QList<core::DegisenAlan>&) {
        ++soruldu;
        // No transaction is open; a write lock held now would make the
        // other copy's statement fail once its wait for the file ran out.
        EXPECT_FALSE(yil_.inTransaction());
        QProcess diger;
        diger.start(QStringLiteral(JETSQL_BIN),
                    {yil_.path(), QStringLiteral("UPDATE OgrenciGenel SET Ogr_Sinif='10-B' WHERE Ogr_Konaklik_No=7")});
        EXPECT_TRUE(diger.waitForFinished(60000));
        EXPECT_EQ(diger.exitCode(), 0);
        EXPECT_FALSE(diger.readAllStandardOutput().contains("HATA"));
        return false;
    }).bildirim;
    EXPECT_TRUE(s.kaydedildi);
    EXPECT_EQ(soruldu, 1);
    EXPECT_EQ(alan(yil_, "SELECT Ogr_Sinif FROM OgrenciGenel WHERE Ogr_Konaklik_No=7"), "10-B");
    EXPECT_EQ(sinif(), "12-A");   // "Hayır"

    // Another copy holds the file's write lock past the wait: it holds it
    // until this copy's save has been refused, told through a pipe, however
    // long the save takes to come.
    k[kAd].metin = QStringLiteral("Veli");
    const OgrenciKaydi once = k;
    int tutuyor[2], birak[2];
    ASSERT_EQ(::pipe(tutuyor), 0);
    ASSERT_EQ(::pipe(birak), 0);
    const pid_t tutan = digerKopya(
        [&](sys::ScriptedPrompter&) {
            ::close(birak[1]);   // this test's end lets go too, should it stop early
            db::Database v = core::YilVeritabaniAc(QString());
            db::Transaction tx(v);
            v.execute("UPDATE OgrenciGenel SET Ogr_Mernis_No='555' WHERE Ogr_Konaklik_No=7", {}, db::FailOnError);
            char c = 1;
            if (::write(tutuyor[1], &c, 1) != 1) return false;
            if (::read(birak[0], &c, 1) < 0) return false;
            tx.commit();
            return true;
        },
        false);
    ::close(birak[0]);
    char c = 0;
    ASSERT_EQ(::read(tutuyor[0], &c, 1), 1);
    yil_ = core::YilVeritabaniAc(QString());
    const core::KayitBildirimi r = OgrenciKaydet(k).bildirim;
    EXPECT_FALSE(r.kaydedildi);
    EXPECT_EQ(r.metin, core::MesgulMesaji(QStringLiteral("KONAKLIK.MDB")));
    EXPECT_TRUE(AyniKontroller(k, once));
    EXPECT_EQ(k.yuklenenSatirlar, once.yuklenenSatirlar);
    yil_.close();
    EXPECT_EQ(::write(birak[1], &c, 1), 1);
    ::close(birak[1]);
    bitir(tutan);
    ::close(tutuyor[0]);
    ::close(tutuyor[1]);
    // The other copy's change, committed once let go.
    EXPECT_EQ(alan(yil_, "SELECT Ogr_Mernis_No FROM OgrenciGenel WHERE Ogr_Konaklik_No=7"), "555");
    // Once the file is free, the same save goes through.
    ASSERT_TRUE(OgrenciKaydet(k).bildirim.kaydedildi);
    EXPECT_EQ(ad(), "Veli");
}

// Values the form cannot show as stored (Null, a code its list lacks, a
// date that is no date, an address not packed in lines of 30, a Null
// gender while the options hold another's, a number its box would refuse)
// stay exactly as stored through
// a save of another field, whatever the other copy did meanwhile: left
// alone, stored another field, or changed these very columns. Nothing is
// asked, and a second save of the same form writes and asks nothing.
TEST_F(IkiKopya, FormunGosteremedigiDegerlerKayitliKalir)
{
    const char* genel =
        "UPDATE OgrenciGenel SET Ogr_Turu='9', Ogr_Nakildurumu='9', Ogr_Nufus_Dini=NULL, Ogr_Anne_Sag='X', "
        "Ogr_Baba_Sag=NULL, Ogr_Nufus_Cinsiyet=NULL, Ogr_Nufus_Medeni_Hali='Q', Ogr_Yemek=NULL, Ogr_Servis='7', "
        "Ogr_BabaMaddiDurum=9, Ogr_BolumNo=99, Ogr_Bolumu='Eski Bölüm', Ogr_Kayit_Tarih='20230231', "
        "Ogr_Sinif=' 11-A ', Ogr_Adres='Çok uzun bir adres satırı burada devam ediyor ve biter', "
        "Ogr_Nufus_Uyrugu=NULL, Ogr_Nufus_Verilis_Nedeni='ÇALINTI' WHERE Ogr_Konaklik_No=8";
    const char* konaklik =
        "UPDATE OgrenciKonaklik SET A_Ogr_Harclik=NULL, A_Ogr_Yardim_Miktari=NULL, A_Ogr_Dershane=NULL, "
        "A_Ogr_Evci='5', A_DPYHAKTIPI=NULL, A_Ogr_EvciCikis='9', A_Ogr_EvciDonus=NULL, "
        "A_Ogr_Ayrilma_Tarihi='abc', A_Ogr_Kaldigi_Yil=NULL, A_Ogr_Boyu=NULL, A_Ogr_Burs=-5 "
        "WHERE A_Ogr_Konaklik_No=8";
    enum Diger { Dokunmaz, BaskaAlan, AyniAlanlar };
    for (const Diger diger : {Dokunmaz, BaskaAlan, AyniAlanlar}) {
        SCOPED_TRACE(diger == Dokunmaz ? "dokunmaz" : diger == BaskaAlan ? "başka alan" : "aynı alanlar");
        yil_.execute("UPDATE OgrenciGenel SET Ogr_Adi='Ali' WHERE Ogr_Konaklik_No=8", {}, db::FailOnError);
        yil_.execute(genel, {}, db::FailOnError);
        yil_.execute(konaklik, {}, db::FailOnError);
        sys::ScriptedPrompter p;
        sys::ScopedPrompter kullan(sys::setPrompter, p);
        // The form as it opens: the boy's and the single options chosen,
        // kept by a show whose column holds neither letter.
        OgrenciKaydi k;
        FormYukle(k, yil_);
        k[QStringLiteral("w_ogr_nufus_cinsiyete")].isaret = true;
        k[QStringLiteral("w_ogr_nufus_medeni_halib")].isaret = true;
        KayitTemizle(k, yil_);
        k[QStringLiteral("txtKonaklik_No")].metin = QStringLiteral("8");
        ASSERT_TRUE(OgrenciGoster(k, 8));

        if (diger == BaskaAlan) digerKopyaSinifYazar(QStringLiteral("12-A"));
        if (diger == AyniAlanlar)
            digerKopya([](sys::ScriptedPrompter&) {
                db::Database v = core::YilVeritabaniAc(QString());
                v.execute("UPDATE OgrenciGenel SET Ogr_Turu='7', Ogr_Nufus_Cinsiyet='K', Ogr_Yemek='1', "
                          "Ogr_Kayit_Tarih='20230230' WHERE Ogr_Konaklik_No=8",
                          {}, db::FailOnError);
                v.execute("UPDATE OgrenciKonaklik SET A_Ogr_Harclik=500, A_Ogr_Dershane='2', "
                          "A_Ogr_Ayrilma_Tarihi='xyz' WHERE A_Ogr_Konaklik_No=8",
                          {}, db::FailOnError);
                return true;
            });
        const auto satir = [&](const char* sql) {
            db::Recordset rs = yil_.query(QString::fromLatin1(sql));
            return rs.eof() ? QHash<QString, db::Value>() : core::KucukAdlaSatir(rs);
        };
        const char* genelSatiri = "SELECT * FROM OgrenciGenel WHERE Ogr_Konaklik_No=8";
        const char* konaklikSatiri = "SELECT * FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=8";
        const QHash<QString, db::Value> genelOnce = satir(genelSatiri), konaklikOnce = satir(konaklikSatiri);
        ASSERT_FALSE(genelOnce.isEmpty());

        k[kAd].metin = QStringLiteral("Veli");
        for (int kez = 0; kez < 2; ++kez) {
            SCOPED_TRACE(kez == 0 ? "ilk kayıt" : "aynı formun ikinci kaydı");
            const core::KayitBildirimi s = OgrenciKaydet(k, testsupport::SorulmamaliSorucu()).bildirim;
            ASSERT_TRUE(s.kaydedildi) << qPrintable(s.metin);
            EXPECT_EQ(p.count(), 0);
            EXPECT_EQ(ad(), "Veli");
            for (const auto& [sorgu, once] : {std::pair{genelSatiri, genelOnce}, std::pair{konaklikSatiri, konaklikOnce}}) {
                const QHash<QString, db::Value> sonra = satir(sorgu);
                for (auto c = once.cbegin(); c != once.cend(); ++c) {
                    if (c.key() == u"ogr_adi") continue;
                    EXPECT_TRUE(core::AyniKayitliDeger(sonra.value(c.key()), *c))
                        << qPrintable(c.key()) << ": " << qPrintable(c->isNull() ? "Null" : c->asString()) << " -> "
                        << qPrintable(sonra.value(c.key()).isNull() ? "Null" : sonra.value(c.key()).asString());
                }
            }
        }
    }
}

// After "Hayır" kept the other copy's value, the form (not shown again, as
// when its photo could not be written) still holds the clerk's value: a
// further change of that field is still asked about, never written over the
// other copy's value unasked; a field the clerk left while the other copy
// changed it is asked about once the clerk types into it.
TEST_F(IkiKopya, HayirdanSonraAyniAlanYineSorulur)
{
    sys::ScriptedPrompter p;
    sys::ScopedPrompter kullan(sys::setPrompter, p);
    OgrenciKaydi k = Goster(yil_, 8);
    digerKopya([](sys::ScriptedPrompter&) {
        db::Database v = core::YilVeritabaniAc(QString());
        v.execute("UPDATE OgrenciGenel SET Ogr_Sinif='12-A' WHERE Ogr_Konaklik_No=8", {}, db::FailOnError);
        v.execute("UPDATE OgrenciKonaklik SET A_Ogr_Harclik=500 WHERE A_Ogr_Konaklik_No=8", {}, db::FailOnError);
        return true;
    });
    const QString harclik = QStringLiteral("txtKonaklik(13)");
    const auto harclikKayitli = [&] {
        return yil_.scalar("SELECT A_Ogr_Harclik FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=8").asString();
    };

    k[kSinif].metin = QStringLiteral("11-C");
    testsupport::SiraliSorucu ilk({false});
    ASSERT_TRUE(OgrenciKaydet(k, ilk.sorucu()).bildirim.kaydedildi);
    ASSERT_EQ(ilk.sorular.size(), 1);
    EXPECT_EQ(sinif(), "12-A");
    EXPECT_EQ(harclikKayitli(), "500");

    k[kSinif].metin = QStringLiteral("11-D");
    testsupport::SiraliSorucu ikinci({false});
    ASSERT_TRUE(OgrenciKaydet(k, ikinci.sorucu()).bildirim.kaydedildi);
    ASSERT_EQ(ikinci.sorular.size(), 1);
    EXPECT_TRUE(core::DegisenAlanlarSorusu(ikinci.sorular.first())
                    .contains(QStringLiteral("kayıtlı \"12-A\", ekrandaki \"11-D\"")))
        << qPrintable(core::DegisenAlanlarSorusu(ikinci.sorular.first()));
    EXPECT_EQ(sinif(), "12-A");

    k[harclik].metin = QStringLiteral("7");
    testsupport::SiraliSorucu ucuncu({false});
    ASSERT_TRUE(OgrenciKaydet(k, ucuncu.sorucu()).bildirim.kaydedildi);
    ASSERT_EQ(ucuncu.sorular.size(), 1);
    EXPECT_TRUE(core::DegisenAlanlarSorusu(ucuncu.sorular.first()).contains(QStringLiteral("\"500\"")))
        << qPrintable(core::DegisenAlanlarSorusu(ucuncu.sorular.first()));
    EXPECT_EQ(harclikKayitli(), "500");
    EXPECT_EQ(sinif(), "12-A");
    EXPECT_EQ(p.count(), 0);
}

// Student 8 deleted and Veli registered under 8 by the other copy while
// this one shows the old 8 (each file's newest rows: a number the file
// would otherwise give again). The clerk's class change is not written
// onto Veli: the save says the shown student is gone and that the number
// holds another one; Veli's rows stay as the other copy stored them.
// "&Sil" of the old 8 deletes nothing of Veli's either, and says so.
TEST_F(IkiKopya, SilinipAyniNumarayaKaydedilenBaskaOgrenciDir)
{
    core::oturum().YazmaYetkileri[QStringLiteral("G1")] = QStringLiteral("1");
    for (const bool silme : {false, true}) {
        SCOPED_TRACE(silme ? "Sil" : "Kaydet");
        yil_.execute("DELETE FROM OgrenciGenel", {}, db::FailOnError);
        yil_.execute("DELETE FROM OgrenciKonaklik", {}, db::FailOnError);
        yil_.execute("DELETE FROM OgrenciDevamsizlik", {}, db::FailOnError);
        SetUpOgrenci();
        DevamsizlikSatiriEkle(yil_, 8);
        sys::ScriptedPrompter p;
        sys::ScopedPrompter kullan(sys::setPrompter, p);
        OgrenciKaydi k = Goster(yil_, 8);
        digerKopya([&](sys::ScriptedPrompter&) {
            db::Database v = core::YilVeritabaniAc(QString());
            if (!kayitsil(8)) return false;
            v.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Okul_No) VALUES (8, 100)", {},
                      db::FailOnError);
            v.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Sinif, Ogr_Mernis_No) "
                      "VALUES (8, 100, 'Veli', '11-A', '111')",
                      {}, db::FailOnError);
            DevamsizlikSatiriEkle(v, 8);
            return true;
        });
        if (!silme) {
            k[kSinif].metin = QStringLiteral("11-C");
            const core::KayitBildirimi r = OgrenciKaydet(k, testsupport::SorulmamaliSorucu()).bildirim;
            EXPECT_FALSE(r.kaydedildi);
            EXPECT_EQ(r.metin, core::GitmisKayitMesaji(QStringLiteral("8 numaralı öğrenci")) + u'\n'
                                   + BaskaOgrenciKayitliMesaji());
        } else {
            const core::KayitBildirimi r = SilEvet(p, k, 8);
            EXPECT_FALSE(r.kaydedildi);
            EXPECT_EQ(r.metin, BaskaOgrenciMesaji(8));
            EXPECT_EQ(r.tur, core::KayitTuru::Eklenmis);
            ASSERT_GT(p.count(), 0);
            EXPECT_EQ(p.last().text, kSilmeSorusu);   // the notice is the screen's to show
            EXPECT_EQ(alan(yil_, "SELECT COUNT(*) FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=8"), "1");
        }
        EXPECT_EQ(ad(), "Veli");
        EXPECT_EQ(sinif(), "11-A");
        EXPECT_EQ(alan(yil_, "SELECT COUNT(*) FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=8"), "1");
    }
}

// "&Sil" of the shown student goes through the one save of loaded records:
// a change another copy made to him since the show is asked about, "Hayır"
// preselected; "Hayır" keeps him whole, "Evet" deletes him with what hangs
// on his number. Unchanged, he goes unasked beyond the first question.
TEST_F(IkiKopya, SilmeBaskaKopyaninDegisikliginiSorar)
{
    core::oturum().YazmaYetkileri[QStringLiteral("G1")] = QStringLiteral("1");
    for (const int cevap : {sys::vbNo, sys::vbYes, 0}) {
        SCOPED_TRACE(cevap);
        yil_.execute("DELETE FROM OgrenciGenel", {}, db::FailOnError);
        yil_.execute("DELETE FROM OgrenciKonaklik", {}, db::FailOnError);
        SetUpOgrenci();
        DevamsizlikSatiriEkle(yil_, 8);
        sys::ScriptedPrompter p;
        sys::ScopedPrompter kullan(sys::setPrompter, p);
        OgrenciKaydi k = Goster(yil_, 8);
        if (cevap != 0) digerKopyaSinifYazar(QStringLiteral("12-A"));
        p.answerMessage(sys::vbYes);
        if (cevap != 0) p.answerMessage(cevap);
        KomutBaglami b;
        b.yukluNo = 8;
        b.kutuMetni = QStringLiteral("8");
        b.kayit = &k;
        const core::KayitBildirimi r = OgrenciSil(b);
        EXPECT_EQ(p.count(), cevap != 0 ? 2 : 1);
        if (cevap != 0) {
            EXPECT_EQ(p.last().title, QStringLiteral("Kayıt Değişmiş"));
            EXPECT_EQ(p.last().defaultButton, 2);
            EXPECT_TRUE(p.last().text.contains(QStringLiteral("12-A"))) << qPrintable(p.last().text);
        }
        const bool silinir = cevap != sys::vbNo;
        EXPECT_EQ(r.kaydedildi, silinir);
        EXPECT_EQ(alan(yil_, "SELECT COUNT(*) FROM OgrenciGenel WHERE Ogr_Konaklik_No=8"), silinir ? "0" : "1");
        EXPECT_EQ(alan(yil_, "SELECT COUNT(*) FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=8"), silinir ? "0" : "1");
        EXPECT_EQ(alan(yil_, "SELECT COUNT(*) FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=8"), silinir ? "0" : "1");
    }
}

// "&Sil" of a student another copy deleted after the show: what the clerk
// wanted is so. The delete goes through (the form empties itself) and says
// that he was deleted elsewhere, rather than passing over it in silence.
TEST_F(IkiKopya, BaskaKopyaninSildigiOgrenciSilinmisSayilirVeSoylenir)
{
    core::oturum().YazmaYetkileri[QStringLiteral("G1")] = QStringLiteral("1");
    sys::ScriptedPrompter p;
    sys::ScopedPrompter kullan(sys::setPrompter, p);
    OgrenciKaydi k = Goster(yil_, 8);
    digerKopya([](sys::ScriptedPrompter&) {
        db::Database v = core::YilVeritabaniAc(QString());
        return kayitsil(8);
    });
    ASSERT_EQ(alan(yil_, "SELECT COUNT(*) FROM OgrenciGenel WHERE Ogr_Konaklik_No=8"), "0");
    const core::KayitBildirimi r = SilEvet(p, k, 8);
    EXPECT_TRUE(r.kaydedildi);
    EXPECT_EQ(r.tur, core::KayitTuru::Gitmis);
    EXPECT_EQ(r.metin, core::ZatenSilinmisMesaji(QStringLiteral("8 numaralı öğrenci")));
    EXPECT_EQ(p.count(), 1);   // the question only: the notice is the screen's to show
    EXPECT_EQ(alan(yil_, "SELECT COUNT(*) FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=8"), "0");
}

}  // namespace studenttest
