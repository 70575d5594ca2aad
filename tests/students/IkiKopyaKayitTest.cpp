// Two copies of the program edit one student: the second copy is a real
// process that stores its edit between this copy's show and its save.

#include "core/VeriDosyalari.h"
#include "platform/sys/ScriptedPrompter.h"
#include "students/FormListeleri.h"
#include "students/OgrenciServisi.h"
#include "tests/students/OgrenciFixture.h"

#include <gtest/gtest.h>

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

}  // namespace

class IkiKopya : public OgrenciFixture {
protected:
    void SetUp() override
    {
        OgrenciFixture::SetUp();
        yil_.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Okul_No) VALUES (8, 100)", {},
                     db::FailOnError);
        yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Sinif, Ogr_Mernis_No) "
                     "VALUES (8, 100, 'Ali', '11-A', '111')",
                     {}, db::FailOnError);
    }

    // The other copy: a child process that shows student 8, types `sinif`
    // into the class box and stores him. This process's handles are closed
    // first, so that the child inherits no open file.
    void digerKopyaSinifYazar(const QString& sinif)
    {
        yil_.close();
        arsiv_.close();
        core::CalismaAlaniKapat();
        db::Engine::closeAll();
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            int kod = 2;
            try {
                sys::ScriptedPrompter p;
                sys::ScopedPrompter kullan(sys::setPrompter, p);
                db::Database v = core::YilVeritabaniAc(QString());
                OgrenciKaydi k = Goster(v, 8);
                k[kSinif].metin = sinif;
                kod = OgrenciKaydet(k).kaydedildi && p.count() == 0 ? 0 : 1;
            } catch (...) {
                kod = 3;
            }
            ::_exit(kod);
        }
        int durum = 0;
        ASSERT_EQ(::waitpid(pid, &durum, 0), pid);
        ASSERT_TRUE(WIFEXITED(durum));
        ASSERT_EQ(WEXITSTATUS(durum), 0);
        yil_ = core::YilVeritabaniAc(QString());
        arsiv_ = core::YilVeritabaniAc(QStringLiteral("A"));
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
        ASSERT_TRUE(OgrenciKaydet(k).kaydedildi);
        EXPECT_EQ(p.count(), 0);
        EXPECT_EQ(tc(), "222");
        EXPECT_EQ(sinif(), "12-A");

        k[kSinif].metin = QStringLiteral("11-C");
        k[kAd].metin = QStringLiteral("Veli");
        p.answerMessage(cevap);
        ASSERT_TRUE(OgrenciKaydet(k).kaydedildi);
        ASSERT_EQ(p.count(), 1);
        const auto& soru = p.last();
        EXPECT_EQ(soru.defaultButton, 2);   // "Hayır"
        EXPECT_EQ(soru.buttons, sys::vbYesNo);
        EXPECT_TRUE(soru.text.contains(QStringLiteral("Sınıfı: kayıtlı \"12-A\", ekrandaki \"11-C\""))) << qPrintable(soru.text);
        EXPECT_FALSE(soru.text.contains(QStringLiteral("Adı"))) << qPrintable(soru.text);
        EXPECT_EQ(sinif(), cevap == sys::vbNo ? "12-A" : "11-C");
        EXPECT_EQ(ad(), "Veli");

        // The next save of the same values asks nothing more.
        ASSERT_TRUE(OgrenciKaydet(k).kaydedildi);
        EXPECT_EQ(p.count(), 1);
    }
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
    ASSERT_TRUE(OgrenciKaydet(k).kaydedildi);
    EXPECT_EQ(p.count(), 0);
    EXPECT_EQ(tc(), "999");   // not written: this copy did not touch it
}

}  // namespace studenttest
