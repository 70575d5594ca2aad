// Compiled on its own: its file-scope names would meet those of the test
// files compiled with it.

#include "eregister/app/AnaPencere.h"
#include "eregister/app/Menuler.h"
#include "eregister/data/OkulVeriKlasoru.h"
#include "eregister/screens/dersler/DersEkrani.h"
#include "eregister/screens/ogrenciler/OgrenciEkrani.h"
#include "eregister/screens/ogrenciler/OgrenciFotografi.h"
#include "eregister/screens/siniflar/SinifEkrani.h"
#include "eregister/web/EokulOturumu.h"
#include "eregister/web/Tarayici.h"
#include "platform/db/Recordset.h"
#include "platform/grid/GridView.h"
#include "platform/ini/IniFile.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/eregister/site/TestSitesi.h"
#include "tests/eregister/web/SahipliSorular.h"
#include "tests/support/Bekleme.h"
#include "tests/support/TestSupport.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace eregister;

namespace {

// Set only between SetUpTestSuite and TearDownTestSuite and null outside them. All tests of the
// suite share this one site, so a delay, a page error or a sign-in that one test leaves behind
// would meet the next.
testsupport::TestSitesi* siteNesnesi = nullptr;

// Dereferences the pointer with no check, so it may be called only while the suite is set up: from
// tests, ac() and the like, not from static initialisers.
testsupport::TestSitesi& site()
{
    return *siteNesnesi;
}

using testsupport::kYil;

// The grid's rows as texts of the columns asked for, joined by "|".
QStringList satirlar(const QWidget* ekran, const char* izgara, const QList<int>& sutunlar)
{
    // The name must be that of a GridView below the screen, as the result of findChild is used
    // unchecked.
    const grid::Grid& g = *ekran->findChild<grid::GridView*>(QLatin1String(izgara))->grid();
    QStringList l;
    // Data rows count from 1 up to and including maxRows; row 0 is the header, which the student
    // tests click. An empty cell still keeps its place: columns 1 and 2 of an unticked class give
    // "|1. Sınıf / A Şubesi".
    for (int r = 1; r <= g.maxRows(); ++r) {
        QStringList h;
        for (int c : sutunlar) h << g.text(r, c);
        l << h.join(u'|');
    }
    return l;
}

// Hands out the live grid for writing, so that tests can tick rows with setText or click. The view
// keeps it, so the reference must not be used after the screen is gone.
grid::Grid& izgara(QWidget* ekran, const char* ad)
{
    return *ekran->findChild<grid::GridView*>(QLatin1String(ad))->grid();
}

// The second argument becomes the file name before ".png". No check depends on the picture, so a
// run without the variable tests the same things.
void goruntu(QWidget* ekran, const char* ad)
{
    // Set KONAKLIK_EKRAN_KLASORU to look at the screens.
    if (qEnvironmentVariableIsSet("KONAKLIK_EKRAN_KLASORU"))
        ekran->grab().save(qEnvironmentVariable("KONAKLIK_EKRAN_KLASORU") + u'/' + QLatin1String(ad) + ".png");
}

}  // namespace

// Opens a screen of the tool against the local test site and records what it says. ac() builds a
// main window in a scratch folder, signs in with the site's own credentials and returns the screen
// the menu choice created. Tests then drive the screen directly and compare its grids, the boxes
// kept by the scripted prompter and the rows that tablo() reads from the saved databases. The site
// is shared by the suite, while folder, window and prompter are new for each test.
class SinifDersOgrenciEkranlari : public ::testing::Test {
protected:
    static void SetUpTestSuite() { siteNesnesi = new testsupport::TestSitesi; }
    static void TearDownTestSuite()
    {
        delete siteNesnesi;
        siteNesnesi = nullptr;
    }
    void TearDown() override
    {
        // Every box a screen put up belongs to a window of the tool, so that
        // it opens in front of it also where no window manager raises it.
        EXPECT_TRUE(sahipli_.sahipsizler.isEmpty()) << sahipli_.sahipsizler.join(u'\n').toStdString();
        // The window must go while the prompter and the scratch folder still exist. Left to the
        // destructor, it would outlive p_, sahipli_ and use_, which are declared after it and so
        // destroyed before it.
        pencere_.reset();
        db::Engine::closeAll();
    }
    // A main window signed in through a menu entry, which opens `ekran`.
    template <class Ekran>
    Ekran* ac(int menuAnahtari, bool anaokulu, std::function<Ekran*(AnaPencere&)> kurucu)
    {
        // Null here means no usable site. Tests therefore ask hazir() again and skip before they
        // assert on the pointer, so a null from a ready site counts as a failure.
        if (!site().hazir()) return nullptr;
        // The site outlives each test, so the session and both student page switches are put back
        // before the new window signs in.
        site().oturumuKapat();
        site().ogrenciSayfaHatalari(false, false);
        AnaPencere::Secenekler s;
        s.aracKlasoru = arac_;
        s.ayarlar.site = site().site();
        s.anaokulu = anaokulu;
        // The constants come from the test site and its fingerprint is passed as the trusted
        // certificate, so the window works with the local site over its own certificate.
        s.sabitListesi = site().sabitListesi();
        s.guvenilenSertifika = site().parmakIzi();
        pencere_ = std::make_unique<AnaPencere>(s);
        // Answers the sign-in question without a dialog. It has to be in place before MenuSecimi,
        // which leads to the sign-in.
        pencere_->girisSor = [](const QString&) -> std::optional<GirisBilgileri> {
            return GirisBilgileri{QString::fromLatin1(testsupport::TestSitesi::kKullanici),
                                  QString::fromUtf8(testsupport::TestSitesi::kSifre),
                                  QString::fromLatin1(testsupport::TestSitesi::kKod)};
        };
        // Warnings and information go into the same list, which the tests print when no screen
        // came back.
        pencere_->uyari = [this](const QString& m) { uyarilar_ << m; };
        pencere_->bilgi = [this](const QString& m) { uyarilar_ << m; };
        pencere_->show();
        pencere_->ilkEtkinlestirme();
        Ekran* ekran = nullptr;
        // The factory stores the new screen in this call's local variable, which is how the
        // pointer gets out. It stays null if the menu choice never reaches the factory. The
        // capture is by reference, so the entry is to be chosen only within this call.
        pencere_->ekranKaydet(menuAnahtari, [&](AnaPencere& w) { return ekran = kurucu(w); });
        pencere_->MenuSecimi(menuAnahtari);
        return ekran;
    }
    // Texts of the boxes in the order shown, since the start of the test or the last p_.clear().
    QStringList mesajlar() const
    {
        QStringList l;
        for (const auto& r : p_.records()) l << r.text;
        return l;
    }
    // Opens the database afresh rather than asking the screen, so it shows what was really stored.
    // With vtl set it reads the VTL database, otherwise that of the year kYil. Empty fields come
    // out as empty texts between the bars.
    QStringList tablo(const QString& sql, const QStringList& kolonlar, bool vtl = false)
    {
        db::Database vt = vtl ? *VtlVeritabaniAc(arac_, true) : *OgrenciVeritabaniAc(arac_, kYil);
        QStringList l;
        for (db::Recordset r = vt.query(sql); !r.eof(); r.moveNext()) {
            QStringList h;
            for (const QString& k : kolonlar) h << r.fields(k).asString();
            l << h.join(u'|');
        }
        return l;
    }

    // The order of these members matters. arac_ is built from dir_, sahipli_ wraps p_, and use_
    // installs sahipli_; destruction runs the other way, so the prompter is uninstalled before the
    // objects behind it go.
    testsupport::ScratchDir dir_;
    QString arac_ = dir_.path() + QStringLiteral("/Sadeli");
    std::unique_ptr<AnaPencere> pencere_;
    QStringList uyarilar_;
    sys::ScriptedPrompter p_;
    testsupport::SahipliSorular sahipli_{p_};
    sys::ScopedPrompter use_{sys::setPrompter, sahipli_};
};

TEST_F(SinifDersOgrenciEkranlari, ClassesReadCodedAndSaved)
{
    auto* ekran = ac<SinifEkrani>(menu::Siniflar, false, [](AnaPencere& w) { return new SinifEkrani(w); });
    // This has to stand before the assertion: without a ready site ac() returns null, which is a
    // reason to skip and not a failure.
    if (!site().hazir()) GTEST_SKIP() << "openssl yok";
    ASSERT_NE(ekran, nullptr) << uyarilar_.join(u'\n').toStdString();
    EXPECT_EQ(ekran->windowTitle(), QStringLiteral("Kayitgecir Sınıf Aktarımı"));
    EXPECT_EQ(pencere_->DersYili(), kYil);
    const QString uzun = QStringLiteral("ABDURRAHMAN MUSTAFA KEMALETTİN UZUNOĞLU");
    // Column 2 is the code made from the class name in column 1: "1. Sınıf - A Şubesi" gives 1-A,
    // a preschool class AS-B and the İmam Hatip class I5-A. The ninth class keeps just its
    // section, C, and its level shows in column 5 as L8.
    EXPECT_EQ(satirlar(ekran, "vaSpreadSinif", {1, 2, 3, 4, 5}),
              (QStringList{"1. Sınıf - A Şubesi|1-A|" + uzun + "|SELİM ÖZ|I1", "2. Sınıf - B Şubesi|2-B|HÜLYA ÇİFTÇİ|SELİM ÖZ|I2",
                           "Anasınıfı - B Şubesi|AS-B|NUR AK|SELİM ÖZ|AS",
                           "9. Sınıf - C Şubesi|C|O'NEIL AY||L8",
                           "5. Sınıf-İmam Hatip - A Şubesi|I5-A|KEMAL TAŞ|SELİM ÖZ|I5"}));
    goruntu(ekran, "siniflar");
    ekran->Kaydet();
    // The second save must replace the rows of the first: the message comes twice, yet the table
    // below still has five rows.
    ekran->Kaydet();
    EXPECT_EQ(mesajlar(), QStringList(2, QStringLiteral("Sınıf bilgileri başarıyla kaydedildi.")));
    // The stored teacher's name is cut to 30 characters, here 11 + 1 + 7 + 1 + 10, so the surname
    // falls off while the grid showed it in full. O'NEIL checks that an apostrophe survives the
    // SQL.
    EXPECT_EQ(tablo("SELECT * FROM Siniflar ORDER BY S_Sinifkod", {"S_Sinifkod", "S_Sinif_Ogretmeni", "S_Seviye"}),
              (QStringList{"1-A|" + uzun.left(30) + "|I1", "2-B|HÜLYA ÇİFTÇİ|I2", "AS-B|NUR AK|AS", "C|O'NEIL AY|L8", "I5-A|KEMAL TAŞ|I5"}));
    ekran->close();
}

TEST_F(SinifDersOgrenciEkranlari, PreSchoolClassesComeFromTheirOwnPage)
{
    auto* ekran = ac<SinifEkrani>(menu::Siniflar, true, [](AnaPencere& w) { return new SinifEkrani(w); });
    if (!site().hazir()) GTEST_SKIP() << "openssl yok";
    ASSERT_NE(ekran, nullptr);
    // A group without a section keeps the bare dash, as in "A4-", and its level stays empty.
    EXPECT_EQ(satirlar(ekran, "vaSpreadSinif", {1, 2, 3, 4, 5}),
              (QStringList{"Anasınıfı / A Şubesi - |AS-A|NUR AK|SELİM ÖZ|AS", "Anaokulu 4 Yaş - |A4-|DENİZ SU|SELİM ÖZ|"}));
    ekran->close();
}

TEST_F(SinifDersOgrenciEkranlari, CoursesFromTheListTeachersAndElectives)
{
    auto* ekran = ac<DersEkrani>(menu::Dersler, false,
                                 [](AnaPencere& w) { return new DersEkrani(w, DersEkrani::Tur::DersListesi); });
    if (!site().hazir()) GTEST_SKIP() << "openssl yok";
    ASSERT_NE(ekran, nullptr) << uyarilar_.join(u'\n').toStdString();
    EXPECT_EQ(ekran->objectName(), QStringLiteral("frmIlkogretimDersOgretmenleri"));
    EXPECT_EQ(satirlar(ekran, "vaSpreadSiniflar", {1, 2}), (QStringList{"|1. Sınıf / A Şubesi", "|2. Sınıf / B Şubesi"}));
    // Column 1 holds the tick; "1" marks the class for DersleriAl to read.
    izgara(ekran, "vaSpreadSiniflar").setText(1, 1, "1");
    izgara(ekran, "vaSpreadSiniflar").setText(2, 1, "1");
    ekran->DersleriAl();
    // Only the ticked elective box counts, though every box has the value "on".
    EXPECT_EQ(satirlar(ekran, "vaSpreadSinif", {1, 2, 3, 4, 5, 6, 7}),
              (QStringList{"1. Sınıf / A Şubesi|1-A|MAT|Matematik|4|AYŞE KAYA|0",
                           "1. Sınıf / A Şubesi|1-A|TRK|Türkçe|5|ALİ VELİ-CAN DEMİR ÖZ|0",
                           "1. Sınıf / A Şubesi|1-A|SEC1|Seçmeli Ders (Drama)|2|ZEHRA AK|1",
                           "1. Sınıf / A Şubesi|1-A||Rehberlik|0|MEHMET ÇINAR|0",
                           "2. Sınıf / B Şubesi|2-B|MAT|Matematik|5|AYŞE KAYA|0",
                           "2. Sınıf / B Şubesi|2-B||SEÇMELİ SATRANÇ|2|OSMAN GÜL|0"}));
    EXPECT_FALSE(ekran->findChild<QWidget*>("bekleyinFrame")->isVisible());
    goruntu(ekran, "dersler");
    ekran->Kaydet();
    // One box reports both the success and the two courses that had no code in column 3. Those are
    // left out of the table, and the others are still saved.
    ASSERT_EQ(p_.count(), 1);
    EXPECT_EQ(p_.last().text, QStringLiteral("Ders bilgileri başarıyla kaydedildi.\n\nDers kodu bulunamadığı için "
                                             "kaydedilmeyen dersler:\n1. Sınıf / A Şubesi Rehberlik\n"
                                             "2. Sınıf / B Şubesi SEÇMELİ SATRANÇ"));
    // Sd_Sira starts again at 1 in each class. The cell with two teachers is stored shortened,
    // "ALİ VELİ-CAN DEMİR ÖZ" as "A. VELİ-C. D. ÖZ", while single names stay whole.
    EXPECT_EQ(tablo("SELECT * FROM sinifdersleri ORDER BY Sd_Sinifkod, Sd_Sira",
                    {"Sd_Sinifkod", "Sd_Derskod", "Sd_Ders_Ogretmeni", "Sd_Secmeli_Ders_Kodu", "Sd_Sira"}),
              (QStringList{"1-A|MAT|AYŞE KAYA||1", "1-A|TRK|A. VELİ-C. D. ÖZ||2", "1-A|SEC1|ZEHRA AK|X|3",
                           "2-B|MAT|AYŞE KAYA||1"}));
    // AYŞE KAYA teaches in both classes but is stored once, under her name and surname run
    // together. The teachers of the shared course and of the courses without a code do not appear.
    EXPECT_EQ(tablo("SELECT * FROM Vtl_Ogretmen ORDER BY Vtl_Ogrt_Gorevden_Ayrilis_Acik",
                    {"Vtl_Ogrt_Gorevden_Ayrilis_Acik", "Vtl_Ogrt_Adi", "Vtl_Ogrt_Soyadi"}, true),
              (QStringList{"AYŞEKAYA|AYŞE|KAYA", "ZEHRAAK|ZEHRA|AK"}));
    ekran->close();
}

TEST_F(SinifDersOgrenciEkranlari, CourseTeachersPostedBackPerClass)
{
    auto* ekran = ac<DersEkrani>(menu::DersOgretmenleri, false,
                                 [](AnaPencere& w) { return new DersEkrani(w, DersEkrani::Tur::DersOgretmenleri); });
    if (!site().hazir()) GTEST_SKIP() << "openssl yok";
    ASSERT_NE(ekran, nullptr);
    EXPECT_EQ(ekran->objectName(), QStringLiteral("frmIlkogretimDersOgretmenleri2"));
    izgara(ekran, "vaSpreadSiniflar").setText(2, 1, "1");
    ekran->DersleriAl2();
    EXPECT_EQ(satirlar(ekran, "vaSpreadSinif", {2, 3, 4, 5, 6, 7}),
              (QStringList{"2-B|201|Matematik|5|AYŞE KAYA|0", "2-B|202|SEÇMELİ SATRANÇ|2|OSMAN GÜL|1"}));
    const QList<QByteArray> posts = site().gonderilenler(QStringLiteral("/IlkOgretim/OKL/IOK04001.aspx"));
    // Guards the index below, which counts back from the last post.
    ASSERT_GE(posts.size(), 2);
    // __EVENTTARGET names the control behind an ASP.NET postback. The class choice must be the
    // last post but one, with one more post following it.
    EXPECT_TRUE(posts[posts.size() - 2].contains("__EVENTTARGET=ddlSinifSube")) << posts[posts.size() - 2].toStdString();
    ekran->close();
}

TEST_F(SinifDersOgrenciEkranlari, StudentsListedReadWithPhotosAndSaved)
{
    // The year's database made the school-code folder the photos go below.
    ASSERT_TRUE(OgrenciVeritabaniAc(arac_, kYil));
    // The database was opened just for the folders it makes; closing it lets the window start with
    // none open.
    db::Engine::closeAll();
    auto* ekran = ac<OgrenciEkrani>(menu::Ogrenciler, false, [](AnaPencere& w) { return new OgrenciEkrani(w); });
    if (!site().hazir()) GTEST_SKIP() << "openssl yok";
    ASSERT_NE(ekran, nullptr) << uyarilar_.join(u'\n').toStdString();
    grid::Grid& siniflar = izgara(ekran, "vaSpreadSiniflar");
    EXPECT_EQ(satirlar(ekran, "vaSpreadSiniflar", {1, 2}), (QStringList{"|1. Sınıf / A Şubesi", "|2. Sınıf / B Şubesi"}));
    // The first header click unticks (nothing to see), the second ticks all.
    siniflar.click(1, 0);
    EXPECT_EQ(satirlar(ekran, "vaSpreadSiniflar", {1}), (QStringList{"0", "0"}));
    siniflar.click(1, 0);
    EXPECT_EQ(satirlar(ekran, "vaSpreadSiniflar", {1}), (QStringList{"1", "1"}));

    ekran->OgrencileriListele();
    // Listed students start out ticked. The third has no name yet still gets a row, known by the
    // number 45.
    EXPECT_EQ(satirlar(ekran, "vaSpreadOgrenciler", {1, 3, 4, 5, 6, 7}),
              (QStringList{"1|10000000146|123|ALİ|YILMAZ|1-A", "1|10000000228|7|AYŞE NUR|O'NEIL|1-A",
                           "1|10000000300|45|||2-B"}));

    // Each box switches on one group of pages, so all the columns compared below get filled.
    for (const char* k : {"chkFoto", "chkGenel", "chkNufus", "chkVeli", "chkAnne", "chkBaba"})
        ekran->findChild<QCheckBox*>(k)->setChecked(true);
    site().ogrenciSayfaHatalari(true, false);   // the first general page names another student
    ekran->OgrenciBilgileriniAl();
    EXPECT_EQ(mesajlar(), QStringList{"Aktarım tamamlandı. Lütfen kaydetmeyi unutmayınız."});
    EXPECT_EQ(p_.last().title, QStringLiteral("UYARI"));
    goruntu(ekran, "ogrenciler");
    // The page naming another student left nothing in the first row, which has its own values.
    // Details the third student lacks stay blank.
    EXPECT_EQ(satirlar(ekran, "vaSpreadOgrenciler", {8, 9, 10, 11, 12, 17, 18, 19, 21, 26}),
              (QStringList{"İngilizce|Annesi|T.C.|MEHMET|E|05.09.2018|A Rh(+)|AYŞE|14.02.2019|İslam",
                           "Almanca|Dedesi|T.C.|CAN|K|01.10.2018|AB Rh(+)|EDA|03.03.2019|Hıristiyan",
                           "|Babası|T.C.|||||||"}));
    // The guardian block: the mother's for the first, the guardian page's for
    // the second, the father's for the third.
    EXPECT_EQ(satirlar(ekran, "vaSpreadOgrenciler", {27, 28, 29, 30, 32, 36, 45}),
              (QStringList{"20000000001|AYŞE|YILMAZ|Lise|a1@ornek.com.tr|20000000001|30000000001",
                           "40000000001|HASAN|O'NEIL|Lise|v2@ornek.com.tr|20000000002|30000000002",
                           "30000000003|KEMAL|TAŞ|Lise|b3@ornek.com.tr||30000000003"}));
    const QString klasor = arac_ + QStringLiteral("/1/fotograf/N/") + kYil;
    for (int no : {123, 7, 45}) {
        // The file name is the school number padded with zeros to eight digits: 7 gives
        // 00000007.bmp.
        const QString yol = klasor + QStringLiteral("/%1.bmp").arg(no, 8, 10, QChar(u'0'));
        const QImage resim(yol, "BMP");
        ASSERT_FALSE(resim.isNull()) << yol.toStdString();
        EXPECT_EQ(resim.size(), QSize(24, 32));
        const QColor beklenen = QColor::fromRgb(testsupport::SinifOgrenciSayfalari::resimRengi(no));
        const QColor renk = resim.pixelColor(12, 16);
        // Compares the middle pixel of the 24 by 32 picture. The differences of the three channels
        // may add up to 12, so the colour need not match exactly.
        EXPECT_LE(qAbs(renk.red() - beklenen.red()) + qAbs(renk.green() - beklenen.green()) +
                      qAbs(renk.blue() - beklenen.blue()), 12) << no;
        // The mask is hexadecimal, as Qt's permission flags are: 0x0070 covers the group and
        // 0x0007 all others.
        EXPECT_EQ(QFileInfo(yol).permissions() & 0x0077, 0) << "owner only";
    }
    // The temporary picture must not be left behind after the read.
    EXPECT_FALSE(QFileInfo::exists(arac_ + "/tmp.jpg"));

    // The screen fixed its pages for itself: the constants are as loaded.
    EXPECT_EQ(pencere_->sabitler().deger("webIOOgrenciResimPageURL"), site().adres("/IlkOgretim/OKL/IOK05001.aspx"));
    EXPECT_EQ(MenuSayfasiniBul(menu::Ogrenciler, pencere_->sabitler(), false)->adres,
              site().adres("/IlkOgretim/OKL/IOK05001.aspx"));

    p_.clear();
    ekran->Kaydet();
    EXPECT_EQ(mesajlar(), QStringList{"Öğrenci bilgileri başarıyla kaydedildi."});
    // Numbers sort as numbers, 7 before 45 before 123. Texts of the grid are stored coded:
    // 14.02.2019 as 20190214, A Rh(+) as 1, AB Rh(+) as 5, and the guardian as 1 for the mother, 2
    // for the father and 0 for the grandfather.
    EXPECT_EQ(tablo("SELECT * FROM OgrenciMAin ORDER BY Ogr_Numarasi",
                    {"Ogr_Numarasi", "Ogr_Adi", "Ogr_Soyadi", "Ogr_Sinif", "Ogr_VeliTuru", "Ogr_Nufus_Cinsiyet",
                     "Ogr_Nufus_Dogum_Tarih", "Ogr_Nufus_Kan_grubu"}),
              (QStringList{"7|AYŞE NUR|O'NEIL|1-A|0|K|20190303|5", "45|||2-B|2|||", "123|ALİ|YILMAZ|1-A|1|E|20190214|1"}));
    // Only the student whose guardian is neither parent gets a row here.
    EXPECT_EQ(tablo("SELECT * FROM OgrenciDiger", {"Ogr_Numarasi", "ogr_diger_adi", "ogr_diger_yakinlik"}),
              QStringList{"7|HASAN|Dedesi"});
    ini::IniFile gunluk(arac_ + QStringLiteral("/okul765432/OgrUpdate.ini"));
    EXPECT_EQ(gunluk.value(sys::clock().today().toString("dd.MM.yyyy") + "-2-B", u"10000000146"), "1");

    // After "Göster" ticked them all, the first header click unticks every
    // student; a save then stores nothing and says so.
    izgara(ekran, "vaSpreadOgrenciler").click(1, 0);
    EXPECT_EQ(satirlar(ekran, "vaSpreadOgrenciler", {1}), (QStringList{"0", "0", "0"}));
    p_.clear();
    ekran->Kaydet();
    EXPECT_EQ(mesajlar(), QStringList{"Kaydedilecek işaretli öğrenci yok."});
    ekran->close();
}

TEST_F(SinifDersOgrenciEkranlari, NoPictureWritesNoPhotoAndAMissingSchoolFolderStopsTheRead)
{
    auto* ekran = ac<OgrenciEkrani>(menu::Ogrenciler, false, [](AnaPencere& w) { return new OgrenciEkrani(w); });
    if (!site().hazir()) GTEST_SKIP() << "openssl yok";
    ASSERT_NE(ekran, nullptr);
    izgara(ekran, "vaSpreadSiniflar").setText(2, 1, "1");
    ekran->OgrencileriListele();
    ASSERT_EQ(izgara(ekran, "vaSpreadOgrenciler").maxRows(), 1);
    ekran->findChild<QCheckBox*>("chkGenel")->setChecked(true);
    ekran->findChild<QCheckBox*>("chkFoto")->setChecked(true);
    // No school folder yet: the first photo ends the read with the error box.
    ekran->OgrenciBilgileriniAl();
    // Exactly one box: the error comes without the message that the transfer is complete.
    ASSERT_EQ(p_.count(), 1);
    EXPECT_TRUE(p_.last().text.startsWith("HATA OLUŞTU!\nHata Tanımı: (76) Okul klasörü bulunamadı: "))
        << p_.last().text.toStdString();
    EXPECT_EQ(p_.last().icon, sys::vbCritical);

    ASSERT_TRUE(QDir().mkpath(arac_ + "/1"));
    // The second switch makes the site serve no picture, while the general page still answers.
    site().ogrenciSayfaHatalari(false, true);
    p_.clear();
    ekran->OgrenciBilgileriniAl();
    EXPECT_EQ(mesajlar(), QStringList{"Aktarım tamamlandı. Lütfen kaydetmeyi unutmayınız."});
    EXPECT_EQ(izgara(ekran, "vaSpreadOgrenciler").text(1, 9), QStringLiteral("Babası"));
    // entryList is also empty for a folder that does not exist, so this holds whether or not the
    // year's folder was made.
    EXPECT_TRUE(QDir(arac_ + "/1/fotograf/N/" + kYil).entryList(QDir::Files).isEmpty());
    ekran->close();
}

TEST_F(SinifDersOgrenciEkranlari, ClosingDuringAReadCancelsItFirstAndCommandsWaitMeanwhile)
{
    auto* ekran = ac<DersEkrani>(menu::Dersler, false,
                                 [](AnaPencere& w) { return new DersEkrani(w, DersEkrani::Tur::DersListesi); });
    if (!site().hazir()) GTEST_SKIP() << "openssl yok";
    ASSERT_NE(ekran, nullptr);
    // Turns null by itself when the screen is deleted, so the test can watch for that without
    // touching a dead pointer.
    QPointer<QWidget> izle(ekran);
    izgara(ekran, "vaSpreadSiniflar").setText(1, 1, "1");
    // The list would come only after the longest wait a test allows: a read
    // that ends long before it was cancelled, however busy the machine.
    site().gecikme(QStringLiteral("/IlkOgretim/OKL/IOK04002.aspx"), testsupport::kBaskaSurecBeklemesiMs);
    // Both start as the opposite of what is expected, so the checks fail if the timer never fires.
    bool kaydetAcik = true, kapatAcik = false;
    // Fires from the event loop that runs while DersleriAl waits, so it sees the buttons in the
    // middle of a read.
    QTimer::singleShot(400, ekran, [&] {
        kaydetAcik = ekran->findChild<QPushButton*>("kaydetCmd")->isEnabled();
        kapatAcik = ekran->findChild<QPushButton*>("kapatCmd")->isEnabled();
        goruntu(ekran, "dersler_bekleyin");
        // The screen's own method is still on the stack here, so the read has to end before the
        // screen may be deleted.
        ekran->close();
    });
    QElapsedTimer sure;
    sure.start();
    ekran->DersleriAl();
    // Put back before the checks, as the site is shared with the other tests.
    site().gecikme(QStringLiteral("/IlkOgretim/OKL/IOK04002.aspx"), 0);
    EXPECT_LT(sure.elapsed(), testsupport::kBaskaSurecBeklemesiMs / 2);
    EXPECT_FALSE(kaydetAcik);
    EXPECT_TRUE(kapatAcik);
    EXPECT_FALSE(pencere_->tarayici()->mesgul());
    // Keeps processing events until the screen is deleted, which may happen some time after
    // DersleriAl has returned.
    QTRY_VERIFY_WITH_TIMEOUT(izle.isNull(), testsupport::kBaskaSurecBeklemesiMs);
}
