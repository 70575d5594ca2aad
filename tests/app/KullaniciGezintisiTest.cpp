// A user's walk over a boarding house of 500 students (two schools, boys in
// building A and girls in B with the same floor and room numbers, 60 former
// students in the archive), every screen opened from the menu tree of the
// main window or by name through the screen registry, as the program opens
// it: a backup put back and saves right after it in the same run, a bad
// backup refused; moves to and from the archive stopped between their
// commit and their photo, the program started again, the bulk move;
// leftovers of stopped runs in a year folder; impossible and emptied dates
// on the student form; the period lists and the boarding list printed with
// emptied date boxes, the absence list driven from the keyboard; the room
// plan; the study-hall entry saved with its date emptied; the questions of
// home-leave tracking; payroll names erased and refused; a rounding amount
// that is no number; imports that name what they did not store and photos
// that follow the new number; number searches that miss; the option sets
// of the letter screens. The screens that change with the archive mode are
// walked in both modes. KONAKLIK_WALK_SHOTS=<folder> keeps a picture of the
// screens and a PDF of each printed list.

#include "AppFixture.h"

#include "app/DispatchTable.h"
#include "app/Frm_Anaform.h"
#include "app/Frm_KurumListesi.h"
#include "app/MenuTree.h"
#include "app/PasswordHash.h"
#include "app/ProgramHooks.h"
#include "app/Users.h"
#include "attendance/EtutDevamsizlikGirisi.h"
#include "common/OgrenciSecimi.h"
#include "attendance/ui/Belli_Tarihte_Devamsizlik.h"
#include "attendance/ui/Belli_Tarihte_EtutDevamsizlik.h"
#include "attendance/ui/frmEtutDevamsizlik.h"
#include "documents/ui/BelgeListeFormu.h"
#include "documents/ui/Frm_BarinanlaraAitKimlikBildirmeBelgesi.h"
#include "duty/ui/Frm_Nobet_zamanlari_girisi.h"
#include "documents/ui/Lst_Konaklik_Durum.h"
#include "documents/ui/frmogrenciodabilgileri.h"
#include "import/ui/Frm_Ogrenci_Kayit_Excel.h"
#include "import/ui/ogrenci_aktarim.h"
#include "leave/EvciIzinTakibi.h"
#include "leave/ui/EvciSecimPaneli.h"
#include "leave/ui/Frm_EvciIzinTakibi.h"
#include "letters/ui/Frm_Veliye_Devamsizlik_Mektubu.h"
#include "letters/ui/Frm_Veliye_Etut_Devamsizlik_Mektubu.h"
#include "maintenance/Yedekleme.h"
#include "maintenance/ui/Frm_Eskisinden_Aktar.h"
#include "maintenance/ui/YedekIzgarasi.h"
#include "maintenance/ui/frmBakim.h"
#include "maintenance/ui/frmYedekAl.h"
#include "maintenance/ui/frmyedekac.h"
#include "maintenance/ui/frm_yil_aktarimi.h"
#include "maintenance/YilAktarimi.h"
#include "payroll/BordroAyarlari.h"
#include "payroll/ui/BordroFormu.h"
#include "payroll/ui/FrmYuvarlama.h"
#include "payroll/ui/Frm_Ogr_Bordrosu.h"
#include "payroll/ui/frmbordro2.h"
#include "platform/forms/AccessKeys.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/grid/Grid.h"
#include "platform/ini/IniFile.h"
#include "platform/report/Document.h"
#include "platform/report/Exporters.h"
#include "platform/report/ui/PreviewWindow.h"
#include "tests/support/OnizlemeYakala.h"
#include "platform/sys/GeciciDosyalar.h"
#include "platform/sys/PathResolver.h"
#include "platform/sys/ZipArsiv.h"
#include "platform/text/Vb.h"
#include "settings/SabitBilgiler.h"
#include "settings/frm_sabit_bilgiler.h"
#include "students/ArsivTasima.h"
#include "students/ui/FotografPaneli.h"
#include "students/ui/Frm_Ogr_Giris.h"
#include "students/ui/frm_TopluArsiveAtma.h"
#include "students/ui/frmtoplusinif.h"
#include "tests/import/OkulKlasoru.h"
#include "tests/maintenance/MudurKullanicisi.h"
#include "tests/students/OgrenciFixture.h"
#include "tests/students/OgrenciUretici.h"
#include "tests/support/KlavyeYazimi.h"
#include "tests/support/SayfaMetinleri.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QRadioButton>
#include <QTabBar>
#include <QTreeWidget>

#include <xlsxwriter.h>

#include <cstdio>
#include <stdexcept>

// Failures show texts as text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using testsupport::kYil;

constexpr int kOgrenci = 500;
constexpr qint64 kIlkArsivNo = 2001;
constexpr int kArsivde = 60;

class KullaniciGezintisi : public studenttest::OgrenciFixture {
protected:
    void SetUp() override
    {
        QElapsedTimer t;
        t.start();
        // Leftovers of a roll-over stopped in this year's folder, before the
        // program first opens it.
        artiklar_ = {QStringLiteral("KONAKLIK.MDB.~konaklik-0-0~aB3dE9.tmp"),
                     QStringLiteral("KONAKLIK.MDB.~konaklik-0-0~aB3dE9.tmp.lck"),
                     QStringLiteral("KONAKLIK.MDB.~konaklik-0-0~aB3dE9.tmp-journal")};
        OgrenciFixture::SetUp();
        app::installProgramHooks();
        store_ = std::make_unique<app::DbStartupStore>([] { return core::SabitVeritabaniAc(); });
        app::setStore(store_.get());
        ASSERT_NO_FATAL_FAILURE(bakimtest::MudurKullanicisiEkle());
        core::oturum().adTablolariniDoldur();
        for (const auto& r : app::firstUserRows("x", "y")) {
            core::oturum().OkumaYetkileri.insert(r.Usr_ProgramID, QStringLiteral("1"));
            core::oturum().YazmaYetkileri.insert(r.Usr_ProgramID, QStringLiteral("1"));
        }
        core::oturum().MaxKalisYili = QStringLiteral("4");

        studenttest::ReferanslariUret(yil_);
        studenttest::ReferanslariUret(arsiv_);
        ogrencileriYaz(yil_, 1, kOgrenci);
        ogrencileriYaz(arsiv_, kIlkArsivNo, kArsivde);
        {
            db::Database s = core::SabitVeritabaniAc();
            s.execute("INSERT INTO SabitBilgiler (Sb_Yil, Sb_OkulIsim, Sb_Max_Kal_Yil) VALUES (?,?,4)",
                      {kYil, QStringLiteral("Atatürk Anadolu Lisesi")}, db::FailOnError);
            for (int i = 1; i <= 3; ++i)
                s.execute("INSERT INTO ETUTSAAT (ETUT_ID, OKUL_NO, ETUT_YIL, ETUT_BASLIK, ETUT_SAAT) "
                          "VALUES (?,1,?,?,?)",
                          {i, kYil, QStringLiteral("%1. Etüt").arg(i), QStringLiteral("%1:00").arg(17 + i)},
                          db::FailOnError);
        }
        yil_.close();
        arsiv_.close();
        core::CalismaAlaniKapat();
        db::Engine::closeAll();
        std::printf("[ süre ] hazırlık %lld ms\n", static_cast<long long>(t.elapsed()));

        app::registerScreens(app::ScreenRegistry::instance());
        ana_ = std::make_unique<app::Frm_Anaform>();
        ana_->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        ana_.reset();
        app::setStore(nullptr);
        OgrenciFixture::TearDown();
    }

    // Students `ilk`.. of one file: boys in A, girls in B, room after room
    // of six beds; schools 1 and 2 in turn; every seventh absent on the
    // mornings of 15 and 16 October and in the first study period of
    // 5 October; every third on home leave; the first twelve with a photo.
    void ogrencileriYaz(db::Database& v, qint64 ilk, int sayi)
    {
        db::Transaction tx(v);
        int sira[2] = {0, 0};
        const QString devamsiz = testsupport::dizi({{46, u'D'}, {47, u'D'}});
        const QString bos = testsupport::dizi({});
        for (int i = 0; i < sayi; ++i) {
            const qint64 no = ilk + i;
            const bool erkek = i % 2 == 0;
            const int s = sira[erkek ? 0 : 1]++;
            const int kat = 1 + s / 66, oda = kat * 100 + 1 + (s % 66) / 6;
            v.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, "
                      "Ogr_Nufus_Cinsiyet, Ogr_Turu, Ogr_Kayit_Tarih) VALUES (?,?,?,?,?,?,?,'20260901')",
                      {no, 1000 + no, studenttest::UretilenAdi(i, erkek), studenttest::UretilenSoyadi(i),
                       QStringLiteral("%1-%2").arg(9 + i % 4).arg(QChar(u'A' + i % 3)), erkek ? "E" : "K",
                       QString::number(i % 3)},
                      db::FailOnError);
            v.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Okul_No, A_Ogr_Bina_No, A_Ogr_Kat_No, "
                      "A_Ogr_Oda_No, A_Ogr_Yatak_No, A_Ogr_Dolap_No, A_Ogr_Evci) VALUES (?,?,?,?,?,?,?,?)",
                      {no, 1 + i % 2, erkek ? "A" : "B", QString::number(kat), QString::number(oda),
                       QString::number(s % 6 + 1), QString::number(s % 6 + 1), i % 3 == 0 ? "1" : "0"},
                      db::FailOnError);
            v.execute("INSERT INTO OgrenciDevamsizlik (D_Ogr_Konaklik_No, D_Sabah, D_Oglen) VALUES (?,?,?)",
                      {no, i % 7 == 0 ? devamsiz : bos, bos}, db::FailOnError);
            v.execute("INSERT INTO EtutOgrencileri (Etud_Bina_No, Etud_Kat_No, Etud_Oda_No, Etud_Konaklik_No, "
                      "Etud_Sira) VALUES ('A', '0', 'ETÜT1', ?, ?)",
                      {no, i + 1}, db::FailOnError);
            if (i % 7 == 0)
                v.execute("INSERT INTO ETUTDEVAM (LNGOGRNO, TXTTARIH, LNGETUTNO, TXTSAAT, TXTDEVAMSIZLIKTURU) "
                          "VALUES (?, '20261005', 1, '18:00', 'Y')",
                          {no}, db::FailOnError);
        }
        tx.commit();
        const bool arsiv = ilk == kIlkArsivNo;
        for (int i = 0; i < 12; ++i) fotograf(ilk + i, arsiv);
    }
    static QString fotografYolu(qint64 no, bool arsiv)
    {
        return core::KurumVeriKlasoru() + (arsiv ? QStringLiteral("/FotografArsiv/") : QStringLiteral("/Fotograf/")) +
               kYil + u'/' + QStringLiteral("%1.JPG").arg(no, 8, 10, QChar(u'0'));
    }
    static QByteArray fotograf(qint64 no, bool arsiv)
    {
        const QString yol = fotografYolu(no, arsiv);
        QDir().mkpath(QFileInfo(yol).path());
        QImage r = studenttest::UretilenFotograf(int(no), 64, 48);
        EXPECT_TRUE(r.save(yol, "JPEG"));
        return testsupport::readBytes(yol);
    }

    // --- Opening screens as the program does

    // Clicks the menu node in its tree as the user does and drives the screen
    // it opens while that is modal; the drive ends by closing it (a screen
    // the drive left open is closed, and that is a failure).
    template <class Ekran>
    void menudenAc(const QString& dugum, const std::function<void(Ekran&)>& sur)
    {
        const app::MenuNode* n = app::findMenuNode(dugum);
        ASSERT_NE(n, nullptr) << qPrintable(dugum);
        ASSERT_TRUE(ana_->selectNode(dugum)) << qPrintable(dugum);
        surerekAc<Ekran>(dugum, sur, [&] { ana_->Treeview1_Click(n->tree); });
    }
    // The same for a screen the registry opens by name.
    template <class Ekran>
    void adiylaAc(const QString& ekran, const std::function<void(Ekran&)>& sur)
    {
        surerekAc<Ekran>(ekran, sur, [&] {
            app::ScreenRegistry::instance().open({ana_.get(), ekran, QString(), QString(), QString()});
        });
    }
    template <class Ekran>
    void surerekAc(const QString& ad, const std::function<void(Ekran&)>& sur, const std::function<void()>& ac)
    {
        bool suruldu = false, acikKaldi = false;
        QTimer::singleShot(0, [&] {
            auto* e = dynamic_cast<Ekran*>(QApplication::activeModalWidget());
            if (e) {
                QApplication::processEvents();
                resim(e, ad);
                sur(*e);
                suruldu = true;
            }
            if (auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                acikKaldi = e != nullptr;
                w->QDialog::done(0);
            }
        });
        ac();
        EXPECT_TRUE(suruldu) << qPrintable(ad) << " did not open; messages: " << qPrintable(mesajlar().join(u'|'));
        EXPECT_FALSE(acikKaldi) << qPrintable(ad) << " was left open";
    }

    // Runs `yazdir`, which shows a report's preview modally; gives back the
    // pages the preview shows and closes it. The PDF is kept when asked.
    static rpt::Document onizleme(const std::function<void()>& yazdir, const QString& ad)
    {
        return testsupport::onizlemeyiYakala(yazdir, ad, klasor());
    }

    static QString klasor() { return qEnvironmentVariable("KONAKLIK_WALK_SHOTS"); }
    static void resim(QWidget* w, const QString& ad)
    {
        if (!klasor().isEmpty()) w->grab().save(klasor() + u'/' + ad + QStringLiteral(".png"));
    }
    // What the screens said since the last call.
    QStringList mesajlar()
    {
        QStringList l;
        for (int i = gorulen_; i < p_.count(); ++i) l << p_.records().at(i).text;
        gorulen_ = p_.count();
        return l;
    }
    template <class Ekran>
    void bordroAdlari(const QString& dugum);
    QString sonMesaj() const { return p_.records().isEmpty() ? QString() : p_.last().text; }

    void arsivModu(bool arsiv)
    {
        if (arsiv)
            ana_->A_Arsivi_Click();
        else
            ana_->Normal_Arsiv_Click();
    }

    // A value of the year file or the archive as stored on disk.
    static QString disktekiDeger(bool arsiv, const QString& sql, const db::Params& p = {})
    {
        db::Database v = db::Database::open(core::YilDbYolu(arsiv ? QStringLiteral("A") : QString()));
        return v.scalar(sql, p).asString();
    }

    // The student form: the number typed and Enter shows the student.
    static void ogrenciGoster(students::Frm_Ogr_Giris& f, qint64 no)
    {
        QLineEdit* k = f.kutu(QStringLiteral("txtKonaklik_No"));
        testsupport::klavyeyleYaz(k, QString::number(no));
        QTest::keyClick(k, Qt::Key_Return);
    }

    sys::FakeClock saat_{QDateTime(QDate(2026, 12, 14), QTime(10, 30))};
    sys::ScopedClock saatKullan_{sys::setClock, saat_};
    sys::ScriptedPrompter p_;
    sys::ScopedPrompter use_{sys::setPrompter, p_};
    std::unique_ptr<app::DbStartupStore> store_;
    std::unique_ptr<app::Frm_Anaform> ana_;
    QStringList artiklar_;
    int gorulen_ = 0;
};

// A backup taken from the menu, the data changed, a backup whose year file
// is a text refused, the good one put back; the student form and the
// year's settings opened next show the restored data and save, in both
// modes, all in the one running program.
TEST_F(KullaniciGezintisi, ABackupPutBackThenSavedInTheSameRun)
{
    const QString adi = disktekiDeger(false, "SELECT Ogr_Adi FROM OgrenciGenel WHERE Ogr_Konaklik_No=5");
    const QString arsivAdi = disktekiDeger(true, "SELECT Ogr_Adi FROM OgrenciGenel WHERE Ogr_Konaklik_No=?", {kIlkArsivNo + 4});
    menudenAc<maintenance::frmYedekAl>(QStringLiteral("O1"), [&](maintenance::frmYedekAl& f) {
        f.sifre->txtSifre->setText(bakimtest::kMudurSifresi);
        f.sifre->dene();
        mesajlar();
        f.kaydet(2);
        EXPECT_EQ(mesajlar(), QStringList{QStringLiteral("BİLGİLERİN YEDEKLENMESİ SONA ERMİŞTİR.")});
        f.cmdCikis->click();
    });

    // The data move on: a name changed on the form in each mode.
    const auto adiniDegistir = [&](bool arsiv, qint64 no, const QString& yeni) {
        arsivModu(arsiv);
        menudenAc<students::Frm_Ogr_Giris>(QStringLiteral("G1"), [&](students::Frm_Ogr_Giris& f) {
            ogrenciGoster(f, no);
            EXPECT_EQ(f.gecerliOgrenci(), no) << qPrintable(mesajlar().join(u'|'));
            testsupport::klavyeyleYaz(f.kutu(QStringLiteral("w_ogr_adi")), yeni);
            EXPECT_TRUE(f.kaydet()) << qPrintable(mesajlar().join(u'|'));
            EXPECT_EQ(mesajlar(), QStringList());
            f.dugme(QStringLiteral("cmdCikis"))->click();
        });
        arsivModu(false);
    };
    // The settings database too: the institution's name on the year's settings.
    const auto kurumAdi = [&](const QString& beklenen, const QString& yeni) {
        menudenAc<settings::frm_sabit_bilgiler>(QStringLiteral("S1"), [&](settings::frm_sabit_bilgiler& f) {
            EXPECT_TRUE(f.cmb_yil->currentText().startsWith(kYil)) << qPrintable(f.cmb_yil->currentText());
            EXPECT_EQ(f.Text1[0]->text(), beklenen);
            testsupport::klavyeyleYaz(f.Text1[0], yeni);
            EXPECT_TRUE(f.Cmd_Kaydet_Click()) << qPrintable(mesajlar().join(u'|'));
            mesajlar();
            f.cmd_cikis->click();
        });
        db::Database s = db::Database::open(core::SabitDbYolu());
        EXPECT_EQ(s.scalar("SELECT Sb_OkulIsim FROM SabitBilgiler WHERE Sb_Yil=?", {kYil}).asString(), yeni);
    };
    kurumAdi(QStringLiteral("Atatürk Anadolu Lisesi"), QStringLiteral("Sonradan Lisesi"));
    adiniDegistir(false, 5, QStringLiteral("Sonradan"));
    adiniDegistir(true, kIlkArsivNo + 4, QStringLiteral("Arşivde Sonradan"));
    EXPECT_EQ(disktekiDeger(false, "SELECT Ogr_Adi FROM OgrenciGenel WHERE Ogr_Konaklik_No=5"), "Sonradan");

    // A backup whose year file is a text, in slot 3.
    {
        QTemporaryDir kaynak;
        testsupport::writeBytes(kaynak.path() + QStringLiteral("/KONAKLIK.MDB"), "bu bir veritabani degil\n");
        const QString zip = maintenance::VarsayilanYedekKlasoru() + u'/' + maintenance::YedekArsivAdi(3, kYil);
        ASSERT_TRUE(sys::zipFolder(kaynak.path(), QStringLiteral("*.MDB"), zip).ok);
    }
    const auto geriYukle = [&](const QString& arsivAdi, bool arsivsiz = false) {
        menudenAc<maintenance::frmyedekac>(QStringLiteral("O2"), [&](maintenance::frmyedekac& f) {
            f.sifre->txtSifre->setText(bakimtest::kMudurSifresi);
            f.sifre->dene();
            const int satir = maintenance::AdinSatiri(f.vaSpread1, arsivAdi);
            ASSERT_GE(satir, 0) << qPrintable(arsivAdi);
            f.vaSpread1->selectRow(satir);
            mesajlar();
            p_.answerMessage(sys::vbYes);
            if (arsivsiz) p_.answerMessage(sys::vbYes);   // restored without an archive file, as asked
            f.cmdYedekAc_Click();
            f.cmdCikis->click();
        });
    };
    geriYukle(maintenance::YedekArsivAdi(3, kYil), true);
    {
        const QStringList m = mesajlar();
        ASSERT_FALSE(m.isEmpty());
        EXPECT_TRUE(m.last().contains(QStringLiteral("KONAKLIK.MDB"))) << qPrintable(m.join(u'|'));
        EXPECT_NE(m.last(), QStringLiteral("YEDEKLERİN GERİYE YÜKLEME İŞLEMİ SONA ERMİŞTİR."));
    }
    EXPECT_EQ(disktekiDeger(false, "SELECT Ogr_Adi FROM OgrenciGenel WHERE Ogr_Konaklik_No=5"), "Sonradan")
        << "the refused backup left the year file as it was";

    geriYukle(maintenance::YedekArsivAdi(2, kYil));
    EXPECT_EQ(sonMesaj(), QStringLiteral("YEDEKLERİN GERİYE YÜKLEME İŞLEMİ SONA ERMİŞTİR.")) << qPrintable(mesajlar().join(u'|'));
    mesajlar();

    // The next screen reads the restored data, and its save lands in the
    // restored file: in the year file and in the archive.
    for (const auto& [arsiv, no, eski] : {std::tuple{false, qint64(5), adi}, std::tuple{true, kIlkArsivNo + 4, arsivAdi}}) {
        SCOPED_TRACE(arsiv ? "archive" : "normal");
        arsivModu(arsiv);
        menudenAc<students::Frm_Ogr_Giris>(QStringLiteral("G1"), [&](students::Frm_Ogr_Giris& f) {
            ogrenciGoster(f, no);
            EXPECT_EQ(f.kutu(QStringLiteral("w_ogr_adi"))->text(), eski);
            testsupport::klavyeyleYaz(f.kutu(QStringLiteral("w_ogr_adi")), QStringLiteral("Geri Yüklendi"));
            EXPECT_TRUE(f.kaydet()) << qPrintable(mesajlar().join(u'|'));
            EXPECT_EQ(mesajlar(), QStringList());
            f.dugme(QStringLiteral("cmdCikis"))->click();
        });
        arsivModu(false);
        EXPECT_EQ(disktekiDeger(arsiv, "SELECT Ogr_Adi FROM OgrenciGenel WHERE Ogr_Konaklik_No=?", {no}),
                  QStringLiteral("Geri Yüklendi"));
    }
    kurumAdi(QStringLiteral("Atatürk Anadolu Lisesi"), QStringLiteral("Geri Yüklenen Lise"));
    EXPECT_EQ(disktekiDeger(false, "SELECT COUNT(*) FROM OgrenciGenel"), QString::number(kOgrenci));
}

// The year file damaged in its middle: the maintenance finds it, refuses
// a backup whose year file is a text, naming it, and puts the good backup
// back; the student form then reads and saves in the same run.
TEST_F(KullaniciGezintisi, TheMaintenancePutsADamagedYearFileBackFromASoundBackup)
{
    menudenAc<maintenance::frmYedekAl>(QStringLiteral("O1"), [&](maintenance::frmYedekAl& f) {
        f.sifre->txtSifre->setText(bakimtest::kMudurSifresi);
        f.sifre->dene();
        f.kaydet(2);
        f.cmdCikis->click();
    });
    {
        QTemporaryDir kaynak;
        testsupport::writeBytes(kaynak.path() + QStringLiteral("/KONAKLIK.MDB"), "bu bir veritabani degil\n");
        const QString zip = maintenance::VarsayilanYedekKlasoru() + u'/' + maintenance::YedekArsivAdi(3, kYil);
        ASSERT_TRUE(sys::zipFolder(kaynak.path(), QStringLiteral("*.MDB"), zip).ok);
    }
    db::Engine::closeAll();
    ASSERT_TRUE(testsupport::damageInTheMiddle(sys::resolvePath(core::YilDbYolu(QString()))));
    adiylaAc<maintenance::frmBakim>(QStringLiteral("frmBakim"), [&](maintenance::frmBakim& f) {
        mesajlar();
        p_.answerMessage(sys::vbYes);
        f.cmdBak_Click();
        int satir = -1;
        for (int r = 0; r < f.vaSpread1->rowCount(); ++r)
            if (f.vaSpread1->item(r, 0)->text() == kYil && f.vaSpread1->item(r, 3)->text() == QStringLiteral("BOZUK"))
                satir = r;
        ASSERT_GE(satir, 0) << qPrintable(mesajlar().join(u'|'));
        ASSERT_FALSE(f.Frame2->isHidden());
        const auto yedek = [&](int slot) {
            for (int r = 0; r < f.vaSpread2->rowCount(); ++r)
                if (f.vaSpread2->item(r, 1)->text() == maintenance::YedekArsivAdi(slot, kYil)) return r;
            return -1;
        };
        ASSERT_GE(yedek(3), 0);
        f.vaSpread2->selectRow(yedek(3));
        mesajlar();
        p_.answerMessage(sys::vbOK);
        f.Command2_Click();
        const QStringList m = mesajlar();
        ASSERT_FALSE(m.isEmpty());
        EXPECT_TRUE(m.first().contains(QStringLiteral("KONAKLIK.MDB"))) << qPrintable(m.join(u'|'));
        EXPECT_NE(f.vaSpread1->item(satir, 3)->text(), QStringLiteral("Yedekten Yüklendi."));
        ASSERT_GE(yedek(2), 0);
        f.vaSpread2->selectRow(yedek(2));
        f.Command2_Click();
        EXPECT_EQ(f.vaSpread1->item(satir, 3)->text(), QStringLiteral("Yedekten Yüklendi.")) << qPrintable(mesajlar().join(u'|'));
        resim(&f, QStringLiteral("frmBakim_sonu"));
        mesajlar();
        f.cmdCik->click();
    });
    menudenAc<students::Frm_Ogr_Giris>(QStringLiteral("G1"), [&](students::Frm_Ogr_Giris& f) {
        ogrenciGoster(f, 9);
        ASSERT_EQ(f.gecerliOgrenci(), 9) << qPrintable(mesajlar().join(u'|'));
        testsupport::klavyeyleYaz(f.kutu(QStringLiteral("w_ogr_adi")), QStringLiteral("Bakımdan Sonra"));
        EXPECT_TRUE(f.kaydet()) << qPrintable(mesajlar().join(u'|'));
        EXPECT_EQ(mesajlar(), QStringList());
        f.dugme(QStringLiteral("cmdCikis"))->click();
    });
    EXPECT_EQ(disktekiDeger(false, "SELECT Ogr_Adi FROM OgrenciGenel WHERE Ogr_Konaklik_No=9"), QStringLiteral("Bakımdan Sonra"));
    EXPECT_EQ(disktekiDeger(false, "SELECT COUNT(*) FROM OgrenciGenel"), QString::number(kOgrenci));
}

// Moves to and from the archive stopped between their commit and their
// photo's rename: the next run of moves finishes the first, the program
// started again (the institution chosen) the second; the archived student
// shows his photo on the form in archive mode and the old one is gone; the
// bulk move from the menu still moves students with their photos. A
// roll-over stopped in the next year left its temporary files; choosing
// that year and opening a screen clears them.
TEST_F(KullaniciGezintisi, AStoppedArchiveMoveIsFinishedAndLeftoversCleared)
{
    const QByteArray foto3 = testsupport::readBytes(fotografYolu(3, false));
    ASSERT_FALSE(foto3.isEmpty());
    const QByteArray geriFoto = testsupport::readBytes(fotografYolu(kIlkArsivNo + 2, true));
    ASSERT_FALSE(geriFoto.isEmpty());
    {
        students::ArsivTasima run(students::ArsivYonu::Arsive);
        run.kesinlesinceCagir([] { throw std::runtime_error("durduruldu"); });
        EXPECT_THROW(run.tasi({3, 3003, "10.12.2026", "Nakil"}), std::runtime_error);
    }
    EXPECT_FALSE(QFileInfo::exists(fotografYolu(3003, true)));
    // One taken back from the archive, stopped the same way; that run's start
    // finishes the move before it.
    {
        students::ArsivTasima run(students::ArsivYonu::ArsivdenGeri);
        run.kesinlesinceCagir([] { throw std::runtime_error("durduruldu"); });
        EXPECT_THROW(run.tasi({kIlkArsivNo + 2, 601, "__.__.____", ""}), std::runtime_error);
    }
    db::Engine::closeAll();
    EXPECT_EQ(testsupport::readBytes(fotografYolu(3003, true)), foto3);
    EXPECT_FALSE(QFileInfo::exists(fotografYolu(601, false)));

    // The program starts again: the institution is chosen.
    const int sessiz = sys::setTempQuietSeconds(0);
    bool secildi = false;
    QTimer::singleShot(0, [&] {
        if (auto* k = qobject_cast<app::Frm_KurumListesi*>(QApplication::activeModalWidget())) {
            secildi = true;
            k->cmdTamam_Click();
        }
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->done(0);
    });
    ana_->Image2_Click();
    sys::setTempQuietSeconds(sessiz);
    ASSERT_TRUE(secildi);
    EXPECT_FALSE(QFileInfo::exists(fotografYolu(3, false))) << "the moved photo does not stay behind";
    EXPECT_EQ(testsupport::readBytes(fotografYolu(601, false)), geriFoto);
    EXPECT_FALSE(QFileInfo::exists(fotografYolu(kIlkArsivNo + 2, true)));

    arsivModu(true);
    menudenAc<students::Frm_Ogr_Giris>(QStringLiteral("G1"), [&](students::Frm_Ogr_Giris& f) {
        ogrenciGoster(f, 3003);
        EXPECT_EQ(f.gecerliOgrenci(), 3003) << qPrintable(mesajlar().join(u'|'));
        EXPECT_FALSE(f.fotograf()->resim().isNull()) << "the archived student shows his photo";
        resim(&f, QStringLiteral("G1_arsivde_3003"));
        f.dugme(QStringLiteral("cmdCikis"))->click();
    });
    arsivModu(false);

    // The bulk move, from the menu: students 4 to 6 with their photos.
    menudenAc<students::frm_TopluArsiveAtma>(QStringLiteral("O11"), [&](students::frm_TopluArsiveAtma& f) {
        f.baslangic()->setText(QStringLiteral("4"));
        f.bitis()->setText(QStringLiteral("6"));
        f.Cmd_Goster_Click();
        ASSERT_EQ(f.liste().maxRows(), 3);
        f.Cmd_Isaret_Click();
        mesajlar();
        p_.answerMessage(sys::vbYes);
        f.KayitTus_Click();
        resim(&f, QStringLiteral("O11_sonra"));
        f.cikisDugmesi()->click();
    });
    EXPECT_EQ(disktekiDeger(false, "SELECT COUNT(*) FROM OgrenciGenel WHERE Ogr_Konaklik_No BETWEEN 3 AND 6"), "0")
        << qPrintable(mesajlar().join(u'|'));
    for (qint64 no : {4, 5, 6}) EXPECT_FALSE(QFileInfo::exists(fotografYolu(no, false))) << no;

    // The next year's folder holds a roll-over's leftovers.
    const QString sonraki = QStringLiteral("2027-2028");
    const QString klasor = core::YilKlasoru(sonraki);
    ASSERT_TRUE(QDir().mkpath(klasor));
    ASSERT_TRUE(QFile::copy(sys::resolvePath(core::YilDbYolu(QString())), klasor + QStringLiteral("/KONAKLIK.MDB")));
    const QStringList kalan = {QStringLiteral("KONAKLIK.MDB"), QStringLiteral("notlar.tmp")};
    for (const QString& ad : artiklar_ + QStringList{QStringLiteral("notlar.tmp")}) {
        testsupport::writeBytes(klasor + u'/' + ad, ad.toUtf8());
    }
    {
        db::Database s = core::SabitVeritabaniAc();
        s.execute("INSERT INTO SabitBilgiler (Sb_Yil, Sb_OkulIsim, Sb_Max_Kal_Yil) VALUES (?,?,4)",
                  {sonraki, QStringLiteral("Atatürk Anadolu Lisesi")}, db::FailOnError);
    }
    ana_->Menude_Yillar_Olustur();
    int sira = -1;
    for (int i = 0; i < ana_->Mnu_Ders_Yili.size(); ++i)
        if (ana_->Mnu_Ders_Yili[i]->data().toString() == sonraki) sira = i;
    ASSERT_GE(sira, 0);
    ana_->Mnu_Ders_Yili[sira]->trigger();
    ASSERT_EQ(core::oturum().OgretimYili, sonraki);
    // The files were written just now; a run that stopped long ago is what
    // the quiet time lets through.
    const int sessiz2 = sys::setTempQuietSeconds(0);
    menudenAc<students::Frm_Ogr_Giris>(QStringLiteral("G1"), [&](students::Frm_Ogr_Giris& f) {
        ogrenciGoster(f, 7);
        EXPECT_EQ(f.gecerliOgrenci(), 7);
        f.dugme(QStringLiteral("cmdCikis"))->click();
    });
    sys::setTempQuietSeconds(sessiz2);
    for (const QString& ad : artiklar_) EXPECT_FALSE(QFileInfo::exists(klasor + u'/' + ad)) << qPrintable(ad);
    for (const QString& ad : kalan) EXPECT_TRUE(QFileInfo::exists(klasor + u'/' + ad)) << qPrintable(ad);
}

// After the roll-over made the next year, the main window's year menu, with
// the access keys given as on every Alt key ("2&027-2028"), takes each year
// as it is: the status bar names it and the student form of that year shows
// a student carried over, with nothing said.
TEST_F(KullaniciGezintisi, EachYearOfTheMenuWithItsAccessKeysOpensItsScreens)
{
    const QString sonraki = QStringLiteral("2027-2028");
    menudenAc<maintenance::frm_yil_aktarimi>(QStringLiteral("YS1"), [&](maintenance::frm_yil_aktarimi& f) {
        ASSERT_EQ(f.txtyil()->text(), sonraki);
        mesajlar();
        f.CmdAktar_Click();
        EXPECT_EQ(mesajlar(), QStringList{maintenance::AktarimTamamMesaji()});
        f.reject();
    });
    db::Engine::closeAll();
    const qint64 tasinan =
        db::Database::open(core::YilDbYolu(QString(), sonraki))
            .scalar(u"SELECT MIN(Ogr_Konaklik_No) FROM OgrenciGenel")
            .asInt();
    ASSERT_GT(tasinan, 0) << "the roll-over carried no student";
    db::Engine::closeAll();

    // The menu as the clerk opens it: Alt gives every caption its key.
    forms::giveAccessKeys(ana_.get());
    ASSERT_EQ(ana_->Mnu_Ders_Yili.size(), 2);
    for (QAction* a : ana_->Mnu_Ders_Yili)
        ASSERT_TRUE(a->text().contains(u'&')) << qPrintable(a->text()) << ": the captions carry no key, the test shows nothing";

    for (const QString& yil : {sonraki, QString(kYil), sonraki}) {
        SCOPED_TRACE(qPrintable(yil));
        // The command the clerk reads the year on.
        QAction* secilen = nullptr;
        for (QAction* a : ana_->Mnu_Ders_Yili)
            if (QString(a->text()).remove(u'&') == yil) secilen = a;
        ASSERT_NE(secilen, nullptr);
        secilen->trigger();
        ASSERT_EQ(core::oturum().OgretimYili, yil);
        EXPECT_EQ(ana_->StatusBar1[4]->text(), yil);
        for (QAction* a : ana_->Mnu_Ders_Yili) EXPECT_EQ(a->isChecked(), a == secilen) << qPrintable(a->text());
        EXPECT_EQ(mesajlar(), QStringList());
        menudenAc<students::Frm_Ogr_Giris>(QStringLiteral("G1"), [&](students::Frm_Ogr_Giris& f) {
            ogrenciGoster(f, tasinan);
            EXPECT_EQ(f.gecerliOgrenci(), tasinan);
            f.dugme(QStringLiteral("cmdCikis"))->click();
        });
        EXPECT_EQ(mesajlar(), QStringList());
        forms::giveAccessKeys(ana_.get());
    }
}

// Every menu, tab strip, list and two-way button built from data, each with
// an "&" put into its captions as the access keys may do at any time:
// choosing an entry acts on the item it was built from.
TEST_F(KullaniciGezintisi, ChoicesBuiltFromDataActOnTheirItemWhateverTheirCaptions)
{
    // An access key on the second character, as "2&027-2028".
    const auto anahtarli = [](const QString& t) { return t.size() > 1 ? t.left(1) + u'&' + t.mid(1) : u'&' + t; };
    {
        db::Database v = db::Database::open(core::YilDbYolu(QString()));
        for (const auto& [no, ad] : {std::pair{1, "Bahçe"}, std::pair{2, "Kapı"}, std::pair{3, "Bahçe"}})
            v.execute("INSERT INTO GorevYeri (GY_No, GY_Adi, GY_Bina_No, GY_Kat_No, GY_Oda_No) VALUES (?,?,'A','1','101')",
                      {no, QString::fromUtf8(ad)}, db::FailOnError);
        db::Database s = core::SabitVeritabaniAc();
        s.execute("INSERT INTO SabitBilgiler (Sb_Yil, Sb_OkulIsim, Sb_Max_Kal_Yil) VALUES ('2025-2026','Eski',4)", {},
                  db::FailOnError);
    }
    db::Engine::closeAll();

    const struct {
        const char* ad;
        std::function<void()> sur;
    } satirlar[] = {
        {"the main window's year menu",
         [&] {
             ana_->Menude_Yillar_Olustur();
             forms::giveAccessKeys(ana_.get());
             ASSERT_EQ(ana_->Mnu_Ders_Yili.size(), 2);
             const QString yillar[] = {QStringLiteral("2025-2026"), kYil};
             for (int i : {0, 1}) {
                 ana_->Mnu_Ders_Yili[i]->setText(anahtarli(yillar[i]));
                 ana_->Mnu_Ders_Yili[i]->trigger();
                 EXPECT_EQ(core::oturum().OgretimYili, yillar[i]);
             }
             // The rows below work in this year, whatever the menu did.
             core::oturum().OgretimYili = kYil;
         }},
        {"the student form's letter strip",
         [&] {
             menudenAc<students::Frm_Ogr_Giris>(QStringLiteral("G1"), [&](students::Frm_Ogr_Giris& f) {
                 QTabBar* seritler = f.harfSeridi();
                 for (const QString& harf : {QStringLiteral("A"), QStringLiteral("Ç"), QStringLiteral("İ")}) {
                     int sekme = -1;
                     for (int i = 0; i < seritler->count(); ++i)
                         if (seritler->tabText(i) == harf) sekme = i;
                     ASSERT_GE(sekme, 0) << qPrintable(harf);
                     seritler->setTabText(sekme, anahtarli(harf));
                     QString istenen;
                     QTimer::singleShot(0, [&] {
                         istenen = common::ogrenciSecici().Fihrist;
                         if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
                     });
                     QTest::mouseClick(seritler, Qt::LeftButton, {}, seritler->tabRect(sekme).center());
                     EXPECT_EQ(istenen, harf);
                 }
                 f.dugme(QStringLiteral("cmdCikis"))->click();
             });
         }},
        {"the year list of the settings",
         [&] {
             adiylaAc<settings::frm_sabit_bilgiler>(QStringLiteral("frm_sabit_bilgiler"), [&](settings::frm_sabit_bilgiler& f) {
                 for (const auto& [yil, kurum] : {std::pair{QStringLiteral("2025-2026"), QStringLiteral("Eski")},
                                                  std::pair{QString(kYil), QStringLiteral("Atatürk Anadolu Lisesi")},
                                                  std::pair{QStringLiteral("2031-2032"), QString()}}) {
                     int oge = -1;
                     for (int i = 0; i < f.cmb_yil->count(); ++i)
                         if (f.cmb_yil->itemText(i).startsWith(yil)) oge = i;
                     ASSERT_GE(oge, 0) << qPrintable(yil);
                     f.cmb_yil->setItemText(oge, anahtarli(f.cmb_yil->itemText(oge)));
                     f.cmb_yil->setCurrentIndex(oge);
                     emit f.cmb_yil->activated(oge);
                     EXPECT_EQ(f.gosterilenYil(), yil);
                     EXPECT_EQ(f.Text1[0]->text(), kurum) << qPrintable(yil);
                 }
                 f.reject();
             });
         }},
        {"the student list of the identity notice",
         [&] {
             QList<qint64> sirali;
             {
                 db::Database v = db::Database::open(core::YilDbYolu(QString()));
                 for (db::Recordset rs = v.query(u"SELECT Ogr_Konaklik_No FROM OgrenciGenel ORDER BY Ogr_Adi, Ogr_Soyadi LIMIT 3");
                      !rs.eof(); rs.moveNext())
                     sirali << rs.fields(0).value().asInt();
             }
             ASSERT_EQ(sirali.size(), 3);
             menudenAc<documents::Frm_BarinanlaraAitKimlikBildirmeBelgesi>(
                 QStringLiteral("L28"), [&](documents::Frm_BarinanlaraAitKimlikBildirmeBelgesi& f) {
                     for (int i = 0; i < f.cmb_ogrencino->count(); ++i)
                         f.cmb_ogrencino->setItemText(i, anahtarli(f.cmb_ogrencino->itemText(i)));
                     for (int i : {2, 1, 0}) {
                         f.cmb_ogrencino->setCurrentIndex(i);
                         EXPECT_EQ(f.konaklikNo(), QString::number(sirali[i])) << i;
                     }
                     f.reject();
                 });
         }},
        {"the duty places of the duty times, two of one name",
         [&] {
             menudenAc<duty::Frm_Nobet_zamanlari_girisi>(QStringLiteral("T5"), [&](duty::Frm_Nobet_zamanlari_girisi& f) {
                 // The places by number: "Bahçe" 1, "Kapı" 2, "Bahçe" 3.
                 for (const auto& [oge, nobet] : {std::pair{2, 71}, std::pair{1, 72}, std::pair{0, 73}}) {
                     ASSERT_EQ(f.cmb_gorevyeri->count(), 3);
                     for (int i = 0; i < 3; ++i) f.cmb_gorevyeri->setItemText(i, anahtarli(f.cmb_gorevyeri->itemText(i)));
                     f.txt[0]->setText(QString::number(nobet));
                     f.txt[1]->setText(QStringLiteral("08:00"));
                     f.cmb_gorevyeri->setCurrentIndex(oge);
                     EXPECT_TRUE(f.Kayit()) << qPrintable(mesajlar().join(u'|'));
                     EXPECT_EQ(disktekiDeger(false, "SELECT NB_Yeri_No FROM NobetZaman WHERE NB_No=?", {nobet}).trimmed(),
                               QString::number(oge + 1));
                 }
                 f.reject();
             });
         }},
        {"the tick-all button of the class change",
         [&] {
             menudenAc<students::frmtoplusinif>(QStringLiteral("G9"), [&](students::frmtoplusinif& f) {
                 const int son = f.cmb_sinifno()->count() - 1;
                 ASSERT_GT(son, 0);
                 f.cmb_sinifno()->setCurrentIndex(son);
                 emit f.cmb_sinifno()->activated(son);
                 grid::Grid& g = f.vaSpread2();
                 ASSERT_GT(g.maxRows(), 0);
                 // The key moved to another letter, as when another control takes "T".
                 for (const QString& hepsi : {QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1")}) {
                     f.command3()->setText(f.command3()->text().remove(u'&').replace(QStringLiteral("İş"), QStringLiteral("İ&ş")));
                     f.command3()->click();
                     for (int r = 1; r <= g.maxRows(); ++r) ASSERT_EQ(g.text(r, 1), hepsi) << r;
                 }
                 f.reject();
             });
         }},
    };
    for (const auto& satir : satirlar) {
        SCOPED_TRACE(satir.ad);
        mesajlar();
        satir.sur();
        EXPECT_EQ(mesajlar(), QStringList());
    }
}

// On the student form a registration date that is no real date is
// refused naming its box and nothing is stored; an emptied box stores the
// empty date. In both modes.
TEST_F(KullaniciGezintisi, TheStudentFormRefusesImpossibleDatesAndStoresAnEmptyOne)
{
    for (const auto& [arsiv, no] : {std::pair{false, qint64(10)}, std::pair{true, kIlkArsivNo + 10}}) {
        SCOPED_TRACE(arsiv ? "archive" : "normal");
        arsivModu(arsiv);
        const auto kayitTarihi = [&] {
            return disktekiDeger(arsiv, "SELECT Ogr_Kayit_Tarih FROM OgrenciGenel WHERE Ogr_Konaklik_No=?", {no}).trimmed();
        };
        menudenAc<students::Frm_Ogr_Giris>(QStringLiteral("G1"), [&](students::Frm_Ogr_Giris& f) {
            ogrenciGoster(f, no);
            ASSERT_EQ(f.gecerliOgrenci(), no) << qPrintable(mesajlar().join(u'|'));
            QLineEdit* kutu = f.kutu(QStringLiteral("w_ogr_kayit_tarih"));
            f.sekmeler()->setCurrentWidget(kutu->parentWidget());
            for (const char* yanlis : {"31.02.2026", "32.13.2026", "12.10.", "12"}) {
                SCOPED_TRACE(yanlis);
                testsupport::klavyeyleYaz(kutu, QString::fromLatin1(yanlis));
                mesajlar();
                p_.answerMessage(sys::vbOK);
                EXPECT_FALSE(f.kaydet());
                const QStringList m = mesajlar();
                ASSERT_EQ(m.size(), 1) << qPrintable(m.join(u'|'));
                EXPECT_TRUE(m[0].startsWith(QStringLiteral("Kayıt Tarihi alanına"))) << qPrintable(m[0]);
                EXPECT_EQ(kayitTarihi(), QStringLiteral("20260901"));
                EXPECT_TRUE(f.dugme(QStringLiteral("Cmd_Kayit"))->isEnabled()) << "the edit stays marked";
            }
            testsupport::klavyeyleYaz(kutu, QString());
            EXPECT_TRUE(f.kaydet()) << qPrintable(mesajlar().join(u'|'));
            EXPECT_EQ(mesajlar(), QStringList());
            f.dugme(QStringLiteral("cmdCikis"))->click();
        });
        EXPECT_EQ(kayitTarihi(), QString());
        menudenAc<students::Frm_Ogr_Giris>(QStringLiteral("G1"), [&](students::Frm_Ogr_Giris& f) {
            ogrenciGoster(f, no);
            EXPECT_EQ(vb::maskedValue(f.kutu(QStringLiteral("w_ogr_kayit_tarih"))->text()).trimmed(), QString());
            f.dugme(QStringLiteral("cmdCikis"))->click();
        });
    }
    arsivModu(false);
}

// The absences between two dates driven from the keyboard and printed;
// then the period lists and the boarding list printed with their date
// boxes emptied: no page shows the placeholder. In both modes.
TEST_F(KullaniciGezintisi, PeriodListsFromTheKeyboardAndWithEmptiedDateBoxes)
{
    using attendance::Belli_Tarihte_Devamsizlik;
    const auto enter = [](QWidget* w) {
        QTest::keyClick(w, Qt::Key_Return);
        QCoreApplication::processEvents();
    };
    const auto bosYer = [](const rpt::Document& d, const char* ne) {
        const QString dokum = rpt::dump(d);
        EXPECT_FALSE(dokum.contains(QStringLiteral("__.__"))) << ne << "\n" << qPrintable(dokum.left(3000));
        EXPECT_FALSE(dokum.contains(QStringLiteral("  .  ."))) << ne;
        return dokum;
    };

    // D4 from the keyboard, in normal mode.
    menudenAc<Belli_Tarihte_Devamsizlik>(QStringLiteral("D4"), [&](Belli_Tarihte_Devamsizlik& f) {
        QApplication::setActiveWindow(&f);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        EXPECT_EQ(QApplication::focusWidget(), f.msk_tarih[0]);
        testsupport::klavyeyleYaz(f.msk_tarih[0], QStringLiteral("15102026"));
        enter(f.msk_tarih[0]);
        EXPECT_EQ(QApplication::focusWidget(), f.msk_tarih[1]);
        testsupport::klavyeyleYaz(f.msk_tarih[1], QStringLiteral("16102026"));
        enter(f.msk_tarih[1]);
        EXPECT_EQ(QApplication::focusWidget(), f.cmb_binano_katno[0]);
        f.cmb_binano_katno[0]->setEditText(QStringLiteral("A"));
        enter(f.cmb_binano_katno[0]);
        EXPECT_EQ(QApplication::focusWidget(), f.cmb_binano_katno[1]);
        // Building A, floor 1 and building B, floor 1 have the same rooms.
        EXPECT_GE(f.cmb_binano_katno[1]->findText(QStringLiteral("1")), 0);
        enter(f.cmb_binano_katno[1]);
        EXPECT_EQ(QApplication::focusWidget(), f.cmb_binano_katno[2]);
        enter(f.cmb_binano_katno[2]);
        EXPECT_EQ(QApplication::focusWidget(), f.w_baslangic);
        testsupport::klavyeyleYaz(f.w_baslangic, QStringLiteral("1"));
        enter(f.w_baslangic);
        EXPECT_EQ(QApplication::focusWidget(), f.w_bitis);
        testsupport::klavyeyleYaz(f.w_bitis, QStringLiteral("200"));
        enter(f.w_bitis);
        EXPECT_EQ(mesajlar(), QStringList());
        QTest::mouseClick(f.Command5, Qt::LeftButton);
        grid::Grid& g = f.liste();
        // Boys of building A absent on those days among 1-200 (1, 15, 29, …),
        // a row for each day.
        ASSERT_EQ(g.maxRows(), 30) << qPrintable(mesajlar().join(u'|'));
        EXPECT_EQ(g.kind(1, 1), grid::CellKind::Check);
        EXPECT_TRUE(g.isChecked(3, 1));
        g.toggleCheck(3, 1);
        EXPECT_FALSE(g.isChecked(3, 1));
        g.setActiveCell(1, 2);
        g.key(13);
        EXPECT_EQ(g.activeRow(), 1);
        EXPECT_EQ(g.activeCol(), 3);
        resim(&f, QStringLiteral("D4_klavye"));
        const rpt::Document d = onizleme([&] { QTest::mouseClick(f.Command2, Qt::LeftButton); }, QStringLiteral("D4_klavye"));
        const QString dokum = bosYer(d, "D4 typed");
        EXPECT_TRUE(dokum.contains(QStringLiteral("15.10.2026 - 16.10.2026 TARİHLERİ ARASINDA"))) << qPrintable(dokum.left(2000));
        if (!klasor().isEmpty()) testsupport::writeBytes(klasor() + QStringLiteral("/D4_klavye.txt"), dokum.toUtf8());
        f.cmd_cikis->click();
    });

    for (bool arsiv : {false, true}) {
        SCOPED_TRACE(arsiv ? "archive" : "normal");
        const QString kip = arsiv ? QStringLiteral("_arsiv") : QString();
        arsivModu(arsiv);
        const qint64 ilk = arsiv ? kIlkArsivNo : 1;
        // D4 with both period boxes emptied: the whole year.
        menudenAc<Belli_Tarihte_Devamsizlik>(QStringLiteral("D4"), [&](Belli_Tarihte_Devamsizlik& f) {
            for (auto* k : f.msk_tarih) testsupport::klavyeyleYaz(k, QString());
            f.w_baslangic->setText(QString::number(ilk));
            f.w_bitis->setText(QString::number(ilk + 59));
            f.Command5_Click();
            EXPECT_EQ(f.liste().maxRows(), 18) << qPrintable(mesajlar().join(u'|'));
            const rpt::Document d = onizleme([&] { f.Command2_Click(); }, QStringLiteral("D4_bos") + kip);
            const QString dokum = bosYer(d, "D4");
            EXPECT_TRUE(dokum.contains(QStringLiteral("TARİHLERİ ARASINDA DEVAMSIZLIK KAYDI BULUNAN ÖĞRENCİLER")));
            f.cmd_cikis->click();
        });
        // D16: listed for October, then the boxes emptied and printed.
        menudenAc<attendance::Belli_Tarihte_EtutDevamsizlik>(
            QStringLiteral("D16"), [&](attendance::Belli_Tarihte_EtutDevamsizlik& f) {
                testsupport::klavyeyleYaz(f.msk_tarih[0], QStringLiteral("01102026"));
                testsupport::klavyeyleYaz(f.msk_tarih[1], QStringLiteral("31102026"));
                f.w_baslangic->setText(QString::number(ilk));
                f.w_bitis->setText(QString::number(ilk + 59));
                f.Command5_Click();
                EXPECT_EQ(f.liste().maxRows(), 9) << qPrintable(mesajlar().join(u'|'));
                for (auto* k : f.msk_tarih) testsupport::klavyeyleYaz(k, QString());
                const rpt::Document d = onizleme([&] { f.Command2_Click(); }, QStringLiteral("D16_bos") + kip);
                const QString dokum = bosYer(d, "D16");
                EXPECT_TRUE(dokum.contains(QStringLiteral("TARİHLERİ ARASINDA ETÜT DEVAMSIZLIK KAYDI BULUNAN ÖĞRENCİLER")))
                    << qPrintable(dokum.left(2000));
                f.cmd_cikis->click();
            });
        // L14: building B, floor 1 with the list date emptied.
        menudenAc<documents::Lst_Konaklik_Durum>(QStringLiteral("L14"), [&](documents::Lst_Konaklik_Durum& f) {
            testsupport::klavyeyleYaz(f.msk_tarih, QString());
            testsupport::listedenSec(f.cmb_binano_katno[0], QStringLiteral("B"));
            testsupport::listedenSec(f.cmb_binano_katno[1], QStringLiteral("1"));
            QTest::mouseClick(f.Command1, Qt::LeftButton);
            EXPECT_GT(f.izgara().maxRows(), 0) << qPrintable(mesajlar().join(u'|'));
            const rpt::Document d = onizleme([&] { f.liste_al_Click(); }, QStringLiteral("L14_bos") + kip);
            const QString dokum = bosYer(d, "L14");
            f.Cmd_Cikis->click();
        });
    }
    arsivModu(false);
}

// The room plan: the boys' floor 1 of building A printed in both modes, a
// page for each room with its own count.
TEST_F(KullaniciGezintisi, TheRoomPlanPrinted)
{
    for (bool arsiv : {false, true}) {
        SCOPED_TRACE(arsiv ? "archive" : "normal");
        arsivModu(arsiv);
        menudenAc<documents::frmogrenciodabilgileri>(QStringLiteral("G10"), [&](documents::frmogrenciodabilgileri& f) {
            testsupport::listedenSec(f.cmb_binano_katno[0], QStringLiteral("E"));
            testsupport::listedenSec(f.cmb_binano_katno[1], QStringLiteral("A"));
            testsupport::listedenSec(f.cmb_binano_katno[2], QStringLiteral("1"));
            f.ChkSayfaBasi->setChecked(true);  // a page for each room
            QTest::mouseClick(f.Cmd_Goster, Qt::LeftButton);
            EXPECT_EQ(f.izgara().maxRows(), arsiv ? 30 : 66) << qPrintable(mesajlar().join(u'|'));
            const rpt::Document d = onizleme([&] { f.Cmd_Liste_al_Click(); },
                                             arsiv ? QStringLiteral("G10_arsiv") : QStringLiteral("G10"));
            const QStringList sayilar = testsupport::metinler(d, QStringLiteral("txttoplamogrenci"));
            EXPECT_EQ(sayilar.size(), arsiv ? 5 : 11);
            for (const QString& n : sayilar) EXPECT_EQ(n, QStringLiteral("6"));
            f.Cmd_Cikis->click();
        });
    }
    arsivModu(false);
}

// The study-hall entry with its date emptied: the warning, nothing
// deleted, the edit kept. Home-leave tracking asks on closing with
// No preselected and Cancel beside it; without the write right its own
// refusal text.
TEST_F(KullaniciGezintisi, StudyHallEntryAndHomeLeaveQuestions)
{
    const auto etutSatirlari = [] {
        return disktekiDeger(false, "SELECT COUNT(*) FROM ETUTDEVAM WHERE TXTTARIH='20261005'");
    };
    const QString once = etutSatirlari();
    menudenAc<attendance::frmEtutDevamsizlik>(QStringLiteral("D12"), [&](attendance::frmEtutDevamsizlik& f) {
        QApplication::setActiveWindow(&f);
        testsupport::klavyeyleYaz(f.mskIslemTarihi, QStringLiteral("05102026"));
        f.mskIslemTarihi_LostFocus();
        grid::Grid& g = f.SprEtutDevamsizlik();
        ASSERT_GE(g.maxRows(), 10) << qPrintable(mesajlar().join(u'|'));
        const QString onceTur = g.text(1, attendance::kEoTur);
        g.setActiveCell(1, attendance::kEoTur);
        g.pickComboItem(1, attendance::kEoTur, 3);  // RAPORLU
        ASSERT_TRUE(f.DegisiklikYapildi());
        const QString tur = g.text(1, attendance::kEoTur);
        ASSERT_NE(tur, onceTur);
        testsupport::klavyeyleYaz(f.mskIslemTarihi, QString());
        mesajlar();
        p_.answerMessage(sys::vbOK);
        QTest::mouseClick(f.cmdKayit, Qt::LeftButton);
        ASSERT_EQ(mesajlar(), QStringList{QStringLiteral("İşlem tarihi geçersiz. Lütfen geçerli işlem tarihi giriniz.")});
        EXPECT_EQ(p_.last().title, QStringLiteral("Dikkat"));
        EXPECT_EQ(etutSatirlari(), once);
        EXPECT_EQ(g.text(1, attendance::kEoTur), tur);
        EXPECT_TRUE(f.DegisiklikYapildi());
        resim(&f, QStringLiteral("D12_tarihsiz"));
        // Leaving without saving.
        p_.answerMessage(sys::vbNo);
        f.CmdCikis->click();
    });
    EXPECT_EQ(etutSatirlari(), once);

    menudenAc<leave::Frm_EvciIzinTakibi>(QStringLiteral("P10"), [&](leave::Frm_EvciIzinTakibi& f) {
        f.Opt_Durum[2]->setChecked(true);
        f.panel->Cmd_Goster->click();
        ASSERT_GT(f.spread().maxRows(), 100) << qPrintable(mesajlar().join(u'|'));
        // Without the write right of the node.
        f.tumunuIsaretle(true);
        core::oturum().YazmaYetkileri.insert(QStringLiteral("P10"), QStringLiteral("0"));
        mesajlar();
        p_.answerMessage(sys::vbOK);
        f.Cmd_Kaydet_Devamsizlik->click();
        const QString yetkisiz = QStringLiteral("Programda değişiklik yapma yetkiniz yok!\r\nSistem yetkilisiyle görüşünüz.");
        EXPECT_EQ(mesajlar(), QStringList{yetkisiz});
        p_.answerMessage(sys::vbOK);
        f.Cmd_Kaydet->click();
        EXPECT_EQ(mesajlar(), QStringList{yetkisiz});
        core::oturum().YazmaYetkileri.insert(QStringLiteral("P10"), QStringLiteral("1"));
        // Its other two questions have No preselected as well.
        const auto soru = [&](QPushButton* dugme, const char* baslik) {
            p_.answerMessage(sys::vbNo);
            dugme->click();
            const QStringList m = mesajlar();
            ASSERT_EQ(m.size(), 1) << baslik << ": " << qPrintable(m.join(u'|'));
            EXPECT_EQ(p_.last().title, QString::fromUtf8(baslik));
            EXPECT_EQ(p_.last().buttons, sys::vbYesNo);
            EXPECT_EQ(p_.last().defaultButton, 2) << baslik;
        };
        soru(f.Cmd_Kaydet_Devamsizlik, "EVCİ DEVAMSIZLIK İŞLEME");
        f.spread().click(leave::evci::Cikti, 1);
        ASSERT_TRUE(f.degisiklikVar());
        soru(f.Cmd_Kaydet, "EVCİ BİLGİLERİ KAYIT");
        EXPECT_TRUE(f.degisiklikVar());
        mesajlar();
        p_.answerMessage(sys::vbCancel);
        f.Cmd_Cikis->click();
        ASSERT_EQ(mesajlar().size(), 1);
        EXPECT_EQ(p_.last().title, QStringLiteral("EVCİ DEĞİŞİKLİK KONTROL"));
        EXPECT_EQ(p_.last().buttons, sys::vbYesNoCancel);
        EXPECT_EQ(p_.last().defaultButton, 2) << "Hayır preselected: Enter never saves";
        EXPECT_TRUE(f.isVisible());
        p_.answerMessage(sys::vbNo);
        f.Cmd_Cikis->click();
    });
    EXPECT_EQ(disktekiDeger(false, "SELECT COUNT(*) FROM EvciIzinleri"), "0");
}

// The names on a payroll screen typed, erased, and seen at each opening.
template <class Ekran>
void KullaniciGezintisi::bordroAdlari(const QString& dugum)
{
    SCOPED_TRACE(qPrintable(dugum));
    QFile::remove(payroll::BordroIniYolu());  // each screen writes its own keys
    menudenAc<Ekran>(dugum, [&](Ekran& f) {
        testsupport::klavyeyleYaz(f.txt_mutemet, QStringLiteral("Ali Veli"));
        testsupport::klavyeyleYaz(f.txt_tahakkuk, QStringLiteral("Ayşe Kaya"));
        testsupport::klavyeyleYaz(f.TXT_bordro_ayi, QStringLiteral("Kasım 2026"));
        f.Cmd_Cikis->click();
    });
    // A name the file cannot hold as typed keeps the screen open, naming its box.
    menudenAc<Ekran>(dugum, [&](Ekran& f) {
        f.txt_mutemet->setText(QStringLiteral("Ali Veli \U0001F600"));
        mesajlar();
        p_.answerMessage(sys::vbOK);
        f.Cmd_Cikis->click();
        const QStringList m = mesajlar();
        ASSERT_EQ(m.size(), 1);
        EXPECT_TRUE(m[0].contains(QStringLiteral("Mutemet"))) << qPrintable(m[0]);
        EXPECT_TRUE(f.isVisible());
        testsupport::klavyeyleYaz(f.txt_mutemet, QStringLiteral("Ali Veli"));
        f.Cmd_Cikis->click();
    });
    menudenAc<Ekran>(dugum, [&](Ekran& f) {
        EXPECT_EQ(f.txt_mutemet->text(), QStringLiteral("Ali Veli"));
        EXPECT_EQ(f.txt_tahakkuk->text(), QStringLiteral("Ayşe Kaya"));
        EXPECT_EQ(f.TXT_bordro_ayi->text(), QStringLiteral("Kasım 2026"));
        testsupport::klavyeyleYaz(f.txt_mutemet, QString());
        testsupport::klavyeyleYaz(f.txt_tahakkuk, QString());
        testsupport::klavyeyleYaz(f.TXT_bordro_ayi, QString());
        f.Cmd_Cikis->click();
    });
    // The keys are there, with the empty values the boxes showed.
    ini::IniFile d(payroll::BordroIniYolu());
    for (const char16_t* anahtar : {u"Mutemet", u"Tahakkuk", u"Ay"}) {
        EXPECT_TRUE(d.contains(payroll::kBordroBolumu, anahtar)) << qPrintable(QString::fromUtf16(anahtar));
        EXPECT_EQ(d.value(payroll::kBordroBolumu, anahtar, QStringLiteral("<yok>")), QString());
    }
    menudenAc<Ekran>(dugum, [&](Ekran& f) {
        EXPECT_EQ(f.txt_mutemet->text(), QString());
        EXPECT_EQ(f.txt_tahakkuk->text(), QString());
        EXPECT_EQ(f.TXT_bordro_ayi->text(), QString());
        f.Cmd_Cikis->click();
    });
}

// Payroll names and month erased stay erased at the next opening, on both
// payroll screens; a name the file cannot hold is refused. A rounding
// amount that is no number is refused naming its frame and nothing is
// written.
TEST_F(KullaniciGezintisi, PayrollNamesErasedAndARoundingAmountThatIsNoNumber)
{
    bordroAdlari<payroll::BordroFormu>(QStringLiteral("L6"));
    bordroAdlari<payroll::frmbordro2>(QStringLiteral("L32"));

    const QByteArray ini = testsupport::readBytes(payroll::BordroIniYolu());
    adiylaAc<payroll::FrmYuvarlama>(QStringLiteral("FrmYuvarlama"), [&](payroll::FrmYuvarlama& f) {
        f.ChkBrutYukari->setChecked(true);
        testsupport::klavyeyleYaz(f.TxtBrutYuvarlama, QStringLiteral("abc"));
        mesajlar();
        p_.answerMessage(sys::vbOK);
        f.CmdKayit->click();
        const QStringList m = mesajlar();
        ASSERT_EQ(m.size(), 1);
        EXPECT_TRUE(m[0].startsWith(QStringLiteral("\"Brüt Tutar\" çerçevesindeki yuvarlama miktarı bir sayı değil")))
            << qPrintable(m[0]);
        EXPECT_EQ(f.TxtBrutYuvarlama->text(), QStringLiteral("abc"));
        EXPECT_EQ(testsupport::readBytes(payroll::BordroIniYolu()), ini);
        resim(&f, QStringLiteral("FrmYuvarlama_abc"));
        p_.answerMessage(sys::vbNo);
        f.CmdKapat->click();
    });
    EXPECT_EQ(testsupport::readBytes(payroll::BordroIniYolu()), ini);
}

// An Excel workbook whose boarding numbers are letters, a sign, no
// number or 20 digits: the good rows are stored, every other row is listed
// with its reason and the list stays unsaved; in both modes.
TEST_F(KullaniciGezintisi, AnExcelImportListsTheRowsItDidNotStore)
{
    for (bool arsiv : {false, true}) {
        SCOPED_TRACE(arsiv ? "archive" : "normal");
        arsivModu(arsiv);
        const QString yol = dir_.path() + (arsiv ? QStringLiteral("/arsiv.xlsx") : QStringLiteral("/ogrenciler.xlsx"));
        const QString ilk = arsiv ? QStringLiteral("2601") : QStringLiteral("601");
        const QString son = arsiv ? QStringLiteral("2602") : QStringLiteral("602");
        {
            const char* basliklar[] = {"Konaklık No", "Okul No", "T.C. Kimlik No", "Adı", "Soyadı", "Sınıfı", "Cinsiyeti",
                                       "Bina", "Kat", "Oda", "Yatak", "Dolap", "Yıl", "Türü", "Evci", "Okul"};
            const QString numaralar[] = {ilk, "12abc", "-5", "NaN", "12345678901234567890", son};
            lxw_workbook* wb = workbook_new(yol.toUtf8().constData());
            lxw_worksheet* ws = workbook_add_worksheet(wb, "Öğrenciler");
            for (int c = 0; c < 16; ++c) worksheet_write_string(ws, 0, lxw_col_t(c), basliklar[c], nullptr);
            for (int i = 0; i < 6; ++i) {
                const QStringList satir = {numaralar[i], QString::number(5601 + i), QString(),
                                           QStringLiteral("Yeliz"), QStringLiteral("Öztürk%1").arg(i), QStringLiteral("9-A"),
                                           QStringLiteral("Kız"), QStringLiteral("B"), QStringLiteral("4"),
                                           QStringLiteral("411"), QString::number(i + 1), QString::number(i + 1),
                                           QStringLiteral("1"), QStringLiteral("Parasız Yatılı"), QString(),
                                           QStringLiteral("Atatürk Anadolu Lisesi")};
                for (int c = 0; c < satir.size(); ++c)
                    if (!satir[c].isEmpty())
                        worksheet_write_string(ws, lxw_row_t(i + 1), lxw_col_t(c), satir[c].toUtf8().constData(), nullptr);
            }
            ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);
        }
        menudenAc<aktarim::Frm_Ogrenci_Kayit_Excel>(QStringLiteral("O3"), [&](aktarim::Frm_Ogrenci_Kayit_Excel& f) {
            p_.answerOpenFile(yol);
            f.CMD_DOSYA_SEC_Click();
            f.harita().setText(1, 2, QStringLiteral("2"));  // data from row 2
            f.CMD_BILGILERI_GETIR_Click();
            ASSERT_EQ(f.liste().maxRows(), 6) << qPrintable(mesajlar().join(u'|'));
            mesajlar();
            p_.answerMessage(sys::vbYes);
            p_.answerMessage(sys::vbOK);
            f.CMD_KAYIT_Click();
            const QString m = mesajlar().join(u'\n');
            for (const char* no : {"12abc", "-5", "NaN", "12345678901234567890"})
                EXPECT_TRUE(m.contains(QStringLiteral("(Konaklik No %1): Konaklık numarası geçersiz").arg(QString::fromLatin1(no))))
                    << no << "\n" << qPrintable(m);
            EXPECT_TRUE(f.hasUnsavedChanges()) << "a list with rows not stored is not marked saved";
            resim(&f, arsiv ? QStringLiteral("O3_kayit_arsiv") : QStringLiteral("O3_kayit"));
            p_.answerMessage(sys::vbNo);
            f.reject();
        });
        arsivModu(false);
        EXPECT_EQ(disktekiDeger(arsiv, "SELECT COUNT(*) FROM OgrenciGenel WHERE Ogr_Adi='Yeliz'"), "2");
        EXPECT_EQ(disktekiDeger(arsiv, "SELECT COUNT(*) FROM OgrenciGenel WHERE Ogr_Konaklik_No IN (?, ?)",
                                {ilk.toLongLong(), son.toLongLong()}),
                  "2");
    }
}

// The school program's boarders brought in; one of them given bed
// 7 of a room of six and dropped at the question: the end message names
// him. The older program's folder taken over: a photo named by the
// school number follows the new boarding number.
TEST_F(KullaniciGezintisi, ImportsNameTheStudentsTheyDropAndPhotosFollowTheNewNumber)
{
    importtest::OkulKlasoru kaynak(dir_.path() + QStringLiteral("/okul"));
    {
        db::Transaction tx(kaynak.ogr);
        for (int i = 0; i < 4; ++i)
            kaynak.ogrenci(7001 + i, QStringLiteral("Cemil"), QStringLiteral("Aktarılan%1").arg(i), QStringLiteral("9-D"),
                           QStringLiteral("E"), QStringLiteral("1"));
        tx.commit();
    }
    menudenAc<aktarim::ogrenci_aktarim>(QStringLiteral("O6"), [&](aktarim::ogrenci_aktarim& e) {
        e.KlasorSecildi(kaynak.yilKlasoru);
        e.baslangicSinifKutusu()->setText(QStringLiteral("9"));
        e.bitisSinifKutusu()->setText(QStringLiteral("9"));
        e.yatiliKutusu()->setChecked(true);
        p_.answerMessage(sys::vbYes);  // place automatically
        e.Command2_Click();
        grid::Grid& g = e.izgara();
        ASSERT_EQ(g.maxRows(), 4) << qPrintable(mesajlar().join(u'|'));
        for (int r = 1; r <= 4; ++r) EXPECT_EQ(g.text(r, 1), QStringLiteral("1")) << r;
        // The first is put into bed 7 of A-1-101, a room of six.
        g.setText(1, 10, QStringLiteral("A"));
        g.setText(1, 11, QStringLiteral("1"));
        g.setText(1, 12, QStringLiteral("101"));
        g.setText(1, 13, QStringLiteral("7"));
        const QString adi = g.text(1, 2) + u' ' + g.text(1, 4) + u' ' + g.text(1, 5);
        mesajlar();
        for (int i = 0; i < 4; ++i) p_.answerMessage(sys::vbYes);
        e.Command4_Click();
        const QStringList m = mesajlar();
        ASSERT_FALSE(m.isEmpty());
        EXPECT_NE(m.last(), QStringLiteral("Bilgi Aktarımı Tamamlandı.")) << qPrintable(m.join(u'|'));
        EXPECT_TRUE(m.last().contains(QStringLiteral("aktarılamadı"))) << qPrintable(m.last());
        EXPECT_TRUE(m.last().contains(QStringLiteral("7 numaralı yatak A-1-101"))) << qPrintable(m.last());
        resim(&e, QStringLiteral("O6_sonu"));
        std::printf("O6: %s / %s\n", qPrintable(adi), qPrintable(m.last()));
        e.reject();
    });
    EXPECT_EQ(disktekiDeger(false, "SELECT COUNT(*) FROM OgrenciGenel WHERE Ogr_Adi='Cemil'"), "3");

    // The older program's folder: two students, their photos named by the
    // school number, and a photo of nobody.
    const QString eski = dir_.path() + QStringLiteral("/TOMRA");
    QDir().mkpath(eski + QStringLiteral("/FOTO"));
    ini::writeValue(eski + "/TOMRA.INI", u"SabitBilgiler", u"Okulismi", QStringLiteral("Atatürk Anadolu Lisesi"));
    {
        db::Database o = db::Database::create(eski + "/OKUL01.MDB");
        o.execute("CREATE TABLE OGRENCILER (Ogr_Numarasi LONG, Ogr_Adi TEXT(50), Ogr_Soyadi TEXT(50), "
                  "Ogr_Sinif TEXT(20), Ogr_Nufus_Cinsiyet TEXT(1))");
        db::Database dv = db::Database::create(eski + "/ODEVAM26.MDB");
        dv.execute("CREATE TABLE DEVAM (Ogr_Numarasi LONG, Devamsizlik MEMO)");
        for (int i = 0; i < 2; ++i) {
            o.execute("INSERT INTO OGRENCILER VALUES (?,?,?,?,?)",
                      {123 + i, QStringLiteral("Eski"), QStringLiteral("Öğrenci%1").arg(i), QStringLiteral("10-A"), "E"},
                      db::FailOnError);
            dv.execute("INSERT INTO DEVAM VALUES (?, ?)", {123 + i, QString(3, u'D')}, db::FailOnError);
        }
    }
    db::Engine::closeAll();
    QImage r(40, 30, QImage::Format_RGB32);
    r.fill(Qt::darkYellow);
    ASSERT_TRUE(r.save(eski + QStringLiteral("/FOTO/123.jpg"), "JPEG"));
    const QByteArray foto123 = testsupport::readBytes(eski + QStringLiteral("/FOTO/123.jpg"));
    ASSERT_TRUE(r.save(eski + QStringLiteral("/FOTO/999.jpg"), "JPEG"));
    qint64 yeniNo = 0;
    adiylaAc<maintenance::Frm_Eskisinden_Aktar>(QStringLiteral("Frm_Eskisinden_Aktar"), [&](maintenance::Frm_Eskisinden_Aktar& f) {
        f.cmb_yil()->setCurrentText(kYil);
        f.txt_yol()->setText(eski);
        mesajlar();
        p_.answerMessage(sys::vbNo);  // the year's settings stay
        f.cmd_save_Click();
        // The photo of nobody is named, so the run says it was not all done.
        const QString m = mesajlar().join(u'\n');
        EXPECT_TRUE(m.contains(QStringLiteral("2 öğrenci, 2 devamsızlık, 1 fotoğraf aktarıldı"))) << qPrintable(m);
        EXPECT_TRUE(m.contains(QStringLiteral("999.jpg fotoğrafı aktarılmadı: 999 okul numaralı öğrenci"))) << qPrintable(m);
        ASSERT_EQ(f.vaSpread1().maxRows(), 2);
        resim(&f, QStringLiteral("Frm_Eskisinden_Aktar"));
        f.reject();
    });
    yeniNo = disktekiDeger(false, "SELECT Ogr_Konaklik_No FROM OgrenciGenel WHERE Ogr_Numarasi=123").toLongLong();
    ASSERT_GT(yeniNo, 0);
    EXPECT_NE(yeniNo, 123);
    EXPECT_EQ(testsupport::readBytes(fotografYolu(yeniNo, false)), foto123) << yeniNo;
    EXPECT_NE(testsupport::readBytes(fotografYolu(123, false)), foto123) << "student 123 of this year keeps his own";
    EXPECT_FALSE(QFileInfo::exists(fotografYolu(999, false)));
}

// A number search that misses on the locker list and the sick
// referral list leaves nobody to print. On the two letter screens
// the chosen list type stays chosen when clicked again and next to an
// address alignment; the dormitory letters' "&Yazdır" then prints the list.
// The room plan with no building chosen: A-1-101 and B-1-101 are
// two rooms, each with its own count and building.
TEST_F(KullaniciGezintisi, NumberSearchOptionSetsAndTheRoomPlanOfTwoBuildings)
{
    for (const auto& [dugum, arsiv] : {std::pair{"L4", false}, std::pair{"L7", false}, std::pair{"L4", true}}) {
        SCOPED_TRACE(std::string(dugum) + (arsiv ? " archive" : ""));
        arsivModu(arsiv);
        const QString bulunan = QString::number(arsiv ? kIlkArsivNo + 7 : 77);
        menudenAc<documents::BelgeListeFormu>(QString::fromLatin1(dugum), [&](documents::BelgeListeFormu& f) {
            QTest::mouseClick(f.Cmd_Goster, Qt::LeftButton);
            ASSERT_GT(f.izgara().maxRows(), arsiv ? 50 : 100) << qPrintable(mesajlar().join(u'|'));
            ASSERT_NE(f.Numara_Gir, nullptr);
            testsupport::klavyeyleYaz(f.Numara_Gir, QStringLiteral("9999"));
            mesajlar();
            p_.answerMessage(sys::vbOK);
            QTest::keyClick(f.Numara_Gir, Qt::Key_Return);
            EXPECT_EQ(mesajlar(), QStringList{QStringLiteral("Bu Numarada Öğrenci Yok !")});
            EXPECT_EQ(f.izgara().maxRows(), 0);
            bool acildi = false;
            QTimer::singleShot(0, [&] {
                if (QWidget* w = QApplication::activeModalWidget(); w && w != &f) {
                    acildi = true;
                    w->close();
                }
            });
            QTest::mouseClick(f.Cmd_Liste, Qt::LeftButton);
            QCoreApplication::processEvents();
            EXPECT_FALSE(acildi) << "nothing to print";
            // A number that is there: that student alone.
            testsupport::klavyeyleYaz(f.Numara_Gir, bulunan);
            QTest::keyClick(f.Numara_Gir, Qt::Key_Return);
            ASSERT_EQ(f.izgara().maxRows(), 1);
            EXPECT_EQ(f.izgara().text(1, 2), bulunan);
            f.Cmd_Cikis->click();
        });
    }
    arsivModu(false);

    const auto listeTuru = [&](QRadioButton* liste, QRadioButton* duz, QRadioButton* saga, QRadioButton* sola) {
        for (QRadioButton* r : {liste, liste, saga, sola, sola, duz, duz, liste}) {
            QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(6, r->height() / 2));  // on its round box
            EXPECT_TRUE(r->isChecked()) << qPrintable(r->text());
            EXPECT_NE(liste->isChecked(), duz->isChecked());
            EXPECT_NE(saga->isChecked(), sola->isChecked());
        }
    };
    // The year's warning bands: one to three days absent is the first.
    {
        db::Database s = core::SabitVeritabaniAc();
        settings::SabitBilgilerDeposu d(s);
        settings::YilAyarlari a = d.oku(kYil).value_or(settings::YilAyarlari{});
        a.Sb_Yil = kYil;
        const std::pair<double, double> bantlar[] = {{1, 3}, {4, 9}, {10, 14}, {15, 30}};
        for (int k = 0; k < 4; ++k) a.devamsizBantlari[size_t(k)] = {bantlar[k].first, bantlar[k].second};
        QList<settings::EtutSaati> etutler = d.etutSaatleri(kYil);
        d.kaydet(a, etutler);
    }
    menudenAc<letters::Frm_Veliye_Devamsizlik_Mektubu>(QStringLiteral("D8"), [&](letters::Frm_Veliye_Devamsizlik_Mektubu& f) {
        listeTuru(f.wliste, f.wduz, f.opAdresHizalamaSaga, f.opAdresHizalamaSola);
        ASSERT_TRUE(f.wliste->isChecked());
        f.wtarama_tarihi->setEditText(QStringLiteral("14.12.2026"));
        f.Command3_Click();
        mesajlar();
        EXPECT_GT(f.ogrenciler().maxRows(), 50) << qPrintable(mesajlar().join(u'|'));
        const rpt::Document d = onizleme([&] { QTest::mouseClick(f.Command5, Qt::LeftButton); }, QStringLiteral("D8_liste"));
        const QString dokum = rpt::dump(d);
        EXPECT_TRUE(dokum.contains(QStringLiteral("uyarı alacak öğrenciler listesi"))) << qPrintable(dokum.left(1500));
        f.reject();
    });
    menudenAc<letters::Frm_Veliye_Etut_Devamsizlik_Mektubu>(
        QStringLiteral("D15"), [&](letters::Frm_Veliye_Etut_Devamsizlik_Mektubu& f) {
            // Its list type frame holds the one type of letter.
            for (QRadioButton* r : {f.wduz, f.wduz, f.opAdresHizalamaSaga, f.opAdresHizalamaSola, f.wduz}) {
                QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(6, r->height() / 2));
                EXPECT_TRUE(r->isChecked()) << qPrintable(r->text());
                EXPECT_TRUE(f.wduz->isChecked());
                EXPECT_NE(f.opAdresHizalamaSaga->isChecked(), f.opAdresHizalamaSola->isChecked());
            }
            f.reject();
        });

    menudenAc<documents::frmogrenciodabilgileri>(QStringLiteral("G10"), [&](documents::frmogrenciodabilgileri& f) {
        for (int i : {0, 1}) f.cmb_binano_katno[i]->setCurrentIndex(-1);  // no gender, no building
        f.ChkSayfaBasi->setChecked(true);
        f.ogrencileri_yukle();
        ASSERT_EQ(f.izgara().maxRows(), kOgrenci) << qPrintable(mesajlar().join(u'|'));
        const rpt::Document d = onizleme([&] { f.Cmd_Liste_al_Click(); }, QStringLiteral("G10_iki_bina"));
        QStringList basliklar;
        for (int p = 0; p < d.count(); ++p)
            basliklar << testsupport::metinler(d, QStringLiteral("txtBina_No"), p).join(u',') + u'/' +
                             testsupport::metinler(d, QStringLiteral("txtKat_No"), p).join(u',') + u'/' +
                             testsupport::metinler(d, QStringLiteral("fldOdaNo"), p).value(0);
        EXPECT_TRUE(basliklar.contains(QStringLiteral("A/1/101"))) << qPrintable(basliklar.mid(0, 5).join(u' '));
        EXPECT_TRUE(basliklar.contains(QStringLiteral("B/1/101"))) << qPrintable(basliklar.mid(0, 5).join(u' '));
        const QStringList sayilar = testsupport::metinler(d, QStringLiteral("txttoplamogrenci"));
        EXPECT_EQ(sayilar.size(), d.count());
        for (const QString& n : sayilar) EXPECT_LE(n.toInt(), 6) << "a room holds six";
        f.Cmd_Cikis->click();
    });
}

}  // namespace
