#include "AppFixture.h"
#include "EtkinlikAlanSorular.h"

#include "app/DispatchTable.h"
#include "app/Frm_Anaform.h"
#include "app/Frm_Klasor_Sec.h"
#include "app/Frm_Cikis.h"
#include "app/Frm_KurumListesi.h"
#include "app/Frm_Kullanici_Sifre.h"
#include "app/Frm_Password.h"
#include "app/KullaniciRaporlari.h"
#include "app/MenuTree.h"
#include "app/PasswordHash.h"
#include "app/PlaceholderScreen.h"
#include "app/ShortcutLabel.h"
#include "app/Users.h"
#include "common/EkranAcici.h"
#include "maintenance/Yedekleme.h"
#include "platform/sys/OutsidePrograms.h"
#include "platform/sys/ProcessRunner.h"
#include "sms/VodAyarlari.h"
#include "tests/support/BaskaKopya.h"
#include "tests/support/EkranKapatma.h"
#include "tests/support/KlavyeKuyrugu.h"
#include "platform/forms/AccessKeys.h"
#include "platform/forms/Dialog.h"
#include "platform/forms/FolderLists.h"
#include "platform/forms/Placement.h"
#include "platform/report/Document.h"
#include "platform/text/Cp1254.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <cstdio>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <QTabBar>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>

using namespace app;

namespace {

// Alt+K: "Çı&kış" on every screen.
constexpr QChar kKapatmaTusu = QChar(u'K');

void kullaniciEkle(const QString& ad, const QString& sifre, const QHash<QString, Tick>& ticks)
{
    EXPECT_TRUE(store().kullaniciKaydet(QString(), ad, rowsForSave(ad, hashPassword(sifre), ticks)));
}

QHash<QString, Tick> hepsi()
{
    QHash<QString, Tick> t;
    for (const auto& r : firstUserRows("x", "y"))
        t.insert(r.Usr_ProgramID, {true, true});
    return t;
}

void oturumAc(const QString& ad)
{
    const LoginOutcome r = [&] {
        auto rows = store().kullaniciSatirlari(ad);
        LoginOutcome o;
        o.userName = ad;
        for (const auto& s : rows) {
            o.okuma.insert(s.Usr_ProgramID, s.Usr_Okuma ? "1" : "0");
            o.yazma.insert(s.Usr_ProgramID, s.Usr_Yazma ? "1" : "0");
        }
        return o;
    }();
    core::oturum().KullaniciAdi = r.userName;
    core::oturum().OkumaYetkileri = r.okuma;
    core::oturum().YazmaYetkileri = r.yazma;
    core::oturum().OgretimYili = QStringLiteral("2026-2027");
}

// Closes every modal window that shows up and notes its name and caption.
struct Closer : QObject {
    QStringList opened;
    QTimer t;
    Closer()
    {
        t.setInterval(5);
        QObject::connect(&t, &QTimer::timeout, this, [this] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                opened << d->objectName() + u'|' + d->windowTitle();
                d->done(QDialog::Rejected);
            }
        });
        t.start();
    }
};

int rowOfKey(QTableWidget* t, const QString& key)
{
    for (int r = 0; r < t->rowCount(); ++r)
        if (t->item(r, 3)->text().trimmed() == key)
            return r;
    return -1;
}

}  // namespace

TEST_F(AppFixture, FirstStartAsksForTheFirstUserThenShowsTheMainWindow)
{
    registerScreens(ScreenRegistry::instance());
    Frm_Anaform w;
    ModalDriver d;
    d.expect("Frm_Password", [](QWidget* dlg) {
        auto* p = static_cast<Frm_Password*>(dlg);
        EXPECT_TRUE(p->ilkKullaniciModu());
        EXPECT_EQ(p->Com_Year->currentText(), QStringLiteral("2026-2027"));
        p->Txt_UserName->setText(QStringLiteral("Yönetici"));
        p->Txt_Password->setText(QStringLiteral("Çok gizli şifre"));
        p->Txt_Password2->setText(QStringLiteral("Çok gizli şifre"));
        shot(p, "01_ilk_kullanici");
        p->Cmd_Ok_Click();
    });
    d.expect("Frm_KurumListesi", [](QWidget* dlg) {
        auto* k = static_cast<Frm_KurumListesi*>(dlg);
        EXPECT_EQ(k->spKurum->rowCount(), 1);
        EXPECT_EQ(k->spKurum->item(0, 0)->text(), QStringLiteral("1.Kurum"));
        EXPECT_EQ(k->spKurum->item(0, 1)->text(), QStringLiteral("1"));
        shot(k, "02_kurum_secimi");
        k->cmdTamam_Click();
    });
    ASSERT_TRUE(w.baslat());
    EXPECT_TRUE(d.done()) << d.seen.join(',').toStdString();

    EXPECT_EQ(store().kullaniciSatirlari("YÖNETİCİ").size(), 94);
    EXPECT_EQ(store().yillar(true), QStringList{"2026-2027"});
    EXPECT_EQ(store().kurumlar().size(), 1);
    EXPECT_EQ(core::oturum().KullaniciAdi, QStringLiteral("Yönetici"));
    EXPECT_EQ(core::oturum().KurumKodu, 1);
    EXPECT_TRUE(QDir(dir.path() + "/1/Data").exists());
    EXPECT_EQ(w.StatusBar1[0]->text(), QStringLiteral("Pazar"));
    EXPECT_EQ(w.StatusBar1[1]->text(), QStringLiteral("13 Aralık 2026"));
    EXPECT_EQ(w.StatusBar1[2]->text(), QStringLiteral("10:30"));
    EXPECT_EQ(w.StatusBar1[4]->text(), QStringLiteral("2026-2027"));
    // The date and time panels follow the clock (past midnight here).
    EXPECT_TRUE(w.Saat->isActive());
    clock.setNow(QDateTime(QDate(2026, 12, 14), QTime(0, 5)));
    w.Saat->setInterval(1);  // instead of waiting for the next second
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.StatusBar1[2]->text() == QStringLiteral("00:05"); }, 2000));
    EXPECT_EQ(w.StatusBar1[0]->text(), QStringLiteral("Pazartesi"));
    EXPECT_EQ(w.StatusBar1[1]->text(), QStringLiteral("14 Aralık 2026"));
    // The main window is registered: a screen takes its icon and is centred over it.
    EXPECT_EQ(forms::mainWindow(), &w);
    EXPECT_FALSE(w.windowIcon().isNull());
    {
        forms::Dialog ekran;
        ekran.setCentring(forms::Dialog::Centring::OverMainWindow);
        ekran.resize(300, 120);
        EXPECT_EQ(ekran.windowIcon().cacheKey(), w.windowIcon().cacheKey());
        ekran.show();
        EXPECT_LE((ekran.frameGeometry().center() - w.frameGeometry().center()).manhattanLength(), 4);
    }
    EXPECT_EQ(w.Lbl_Kurum->text(), QStringLiteral("1.Kurum"));
    EXPECT_EQ(w.Arsivtur->text(), QStringLiteral("NORMAL ARŞİV"));
    EXPECT_FALSE(w.AgacModu);
    EXPECT_EQ(w.AktifKategori, 0);
    int nodes = 0;
    for (QTreeWidget* t : w.Treeview1)
        for (QTreeWidgetItemIterator it(t); *it; ++it)
            ++nodes;
    EXPECT_EQ(nodes, 108);
    EXPECT_EQ(w.Treeview1[0]->currentItem()->data(0, Qt::UserRole).toString(), QStringLiteral("1_S0"));
    w.RenkBelirle(4);
    w.Label1_Click(4);
    w.KisaYolaBirak(0, "L35");
    w.KisaYolaBirak(1, "G1");
    shot(&w, "03_anaform");
    EXPECT_TRUE(w.AgacModu);
    EXPECT_EQ(prompter.count(), 0);
}

TEST_F(AppFixture, SignInOutcomes)
{
    kullaniciEkle("Ayşe", "gizli", hepsi());
    struct Row { const char* name; const char* password; const char* year; bool ok; const char* message; };
    const Row rows[] = {
        {"Ayşe", "yanlış", "2026-2027", false, "Hatalı Kullanıcı Şifresi Girişi!"},
        {"Veli", "gizli", "2026-2027", false, "Hatalı Kullanıcı Girişi!"},
        {"Ayşe", "gizli", "2026-2028", false, "Öğretim yılını 2026-2027 biçiminde yazınız."},
        {"Ayşe", "gizli", "../../x", false, "Öğretim yılını 2026-2027 biçiminde yazınız."},
        {"AYŞE", "gizli", "2025-2026", true, nullptr},
    };
    for (const Row& r : rows) {
        core::oturum() = core::Oturum{};
        core::oturum().ProgramKlasoru = dir.path();
        Frm_Password p;
        EXPECT_FALSE(p.ilkKullaniciModu());
        EXPECT_FALSE(p.Txt_Password2->isVisibleTo(&p));
        p.Txt_UserName->setText(QString::fromUtf8(r.name));
        p.Txt_Password->setText(QString::fromUtf8(r.password));
        p.Com_Year->setEditText(QString::fromUtf8(r.year));
        const int before = prompter.count();
        p.Cmd_Ok_Click();
        EXPECT_EQ(p.result() == QDialog::Accepted, r.ok) << r.name << r.password << r.year;
        if (r.message) {
            ASSERT_EQ(prompter.count(), before + 1);
            EXPECT_EQ(prompter.last().text, QString::fromUtf8(r.message));
            EXPECT_TRUE(core::oturum().KullaniciAdi.isEmpty());
        } else {
            EXPECT_EQ(prompter.count(), before);
            EXPECT_EQ(core::oturum().KullaniciAdi, QStringLiteral("Ayşe"));
            EXPECT_EQ(core::oturum().OgretimYili, QStringLiteral("2025-2026"));
            EXPECT_EQ(core::oturum().YazmaYetkileri.value("S2"), QStringLiteral("1"));
        }
    }
}

// The first-user window stays open while another program stores its first
// user: this one is told, stores nothing, and is asked to sign in.
TEST_F(AppFixture, FirstUserStoredMeanwhileByAnotherProgramIsNotDoubled)
{
    Frm_Password p;
    ASSERT_TRUE(p.ilkKullaniciModu());
    kullaniciEkle("Ayşe", "gizli", hepsi());
    p.Txt_UserName->setText("Veli");
    p.Txt_Password->setText("1");
    p.Txt_Password2->setText("1");
    p.Cmd_Ok_Click();
    EXPECT_NE(p.result(), QDialog::Accepted);
    ASSERT_EQ(prompter.count(), 1);
    EXPECT_EQ(prompter.last().text, QStringLiteral("Bu arada programa bir kullanıcı tanımlandı. Tanımlı bir "
                                                   "kullanıcının adı ve şifresiyle giriniz."));
    EXPECT_FALSE(p.ilkKullaniciModu());
    EXPECT_FALSE(p.Txt_Password2->isVisibleTo(&p));
    EXPECT_TRUE(store().kullaniciSatirlari("Veli").isEmpty());
}

TEST_F(AppFixture, ReadRightsDecideWhatOpens)
{
    QHash<QString, Tick> t;
    t.insert("D4", {false, false});
    t.insert("D5", {true, false});
    kullaniciEkle("okur", "1", t);
    oturumAc("okur");
    Frm_Anaform w;
    Closer c;
    struct Row { const char* key; bool refused; bool opens; };
    const Row rows[] = {
        {"D4", true, false}, {"D5", false, true}, {"L23", false, true}, {"O3", false, true},
        {"L34", true, false}, {"1_L1", false, false}, {"S1", true, false},
    };
    for (const Row& r : rows) {
        c.opened.clear();
        const int before = prompter.count();
        ASSERT_TRUE(w.selectNode(r.key));
        w.Treeview1_Click(findMenuNode(QString::fromLatin1(r.key))->tree);
        EXPECT_EQ(prompter.count() - before, r.refused ? 1 : 0) << r.key;
        if (r.refused) {
            EXPECT_EQ(prompter.last().text, QStringLiteral("Programa giriş yetkiniz yok!\r\nSistem yetkilisiyle görüşünüz."));
        }
        EXPECT_EQ(c.opened.size(), r.opens ? 1 : 0) << r.key;
        EXPECT_EQ(core::oturum().AktifMenuKodu, QString::fromLatin1(r.key));
    }
}

TEST_F(AppFixture, EveryLeafOpensItsScreenOrPlaceholder)
{
    kullaniciEkle("tam", "1", hepsi());
    oturumAc("tam");
    registerScreens(ScreenRegistry::instance());
    Frm_Anaform w;
    Closer c;
    int leaves = 0;
    for (const MenuNode& n : menuNodes()) {
        if (n.isGroup())
            continue;
        ++leaves;
        c.opened.clear();
        const int before = prompter.count();
        ASSERT_TRUE(w.selectNode(n.keyText()));
        w.Treeview1_Click(n.tree);
        const DispatchRow* row = findDispatchRow(n.key);
        const QString key = n.keyText();
        if (row->kind == DispatchKind::Screen) {
            ASSERT_EQ(c.opened.size(), 1) << key.toStdString();
            if (row->screenName() == u"Frm_Kullanici_Sifre") {
                EXPECT_TRUE(c.opened[0].startsWith("Frm_Kullanici_Sifre|"));
            } else if (!ScreenRegistry::instance().has(row->screenName())) {
                EXPECT_EQ(c.opened[0], "PlaceholderScreen|" + n.captionText()) << key.toStdString();
            }
        } else if (key == u"O1" || key == u"O2") {
            EXPECT_EQ(c.opened.size(), 1) << key.toStdString();
        } else if (key == u"O7" || key == u"O9" || key == u"O10") {
            EXPECT_EQ(prompter.count(), before + 1) << key.toStdString();
        } else {
            EXPECT_EQ(key, QStringLiteral("M8"));
            EXPECT_TRUE(c.opened.isEmpty());
        }
    }
    EXPECT_EQ(leaves, 96);
    // O7 left the year for the transfer program even though it is missing.
    EXPECT_EQ(testsupport::readBytes(dir.file("EgitimYili.INI")), QByteArray("2026-2027\r\n"));
}

// Every screen of the menus opened as the clerk opens it, with Enter on its
// node. The keyboard goes on sending that Enter once the screen is up (a
// repeat while the key is held, then its release, to whatever has the focus
// there): the screen sees none of it. No message comes that opening the
// screen by a click would not bring, and the screen holds no edits.
TEST_F(AppFixture, TheEnterThatOpensAMenuScreenNeverReachesIt)
{
    kullaniciEkle("tam", "1", hepsi());
    oturumAc("tam");
    registerScreens(ScreenRegistry::instance());
    Frm_Anaform w;
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // What opening the node brings, with the key or with a click.
    struct Acilis {
        bool acildi = false;
        QStringList mesajlar;
        bool degisiklik = false;
    };
    const auto ac = [&](const MenuNode& n, bool tusla) {
        Acilis a;
        const int once = prompter.count();
        QTimer t;
        t.setInterval(2);
        QObject::connect(&t, &QTimer::timeout, [&] {
            auto* m = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!m || !m->isVisible() || a.acildi)
                return;
            a.acildi = true;
            if (tusla) {
                QApplication::setActiveWindow(m);
                EXPECT_TRUE(QTest::qWaitForWindowActive(m));
                for (QEvent::Type tur : {QEvent::KeyPress, QEvent::KeyRelease}) {
                    QWidget* odak = QApplication::focusWidget();
                    QKeyEvent k(tur, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), tur == QEvent::KeyPress);
                    QApplication::sendEvent(odak && odak->window() == m ? odak : m, &k);
                    for (int i = 0; i < 3; ++i)
                        QCoreApplication::processEvents();
                }
            }
            for (int i = once; i < prompter.count(); ++i)
                a.mesajlar << prompter.records().at(i).text;
            if (auto* d = qobject_cast<forms::Dialog*>(m))
                a.degisiklik = d->hasUnsavedChanges();
            m->done(QDialog::Rejected);  // closing questions are not this test's

        });
        t.start();
        QTreeWidget* agac = w.Treeview1[n.tree];
        EXPECT_TRUE(w.selectNode(n.keyText()));
        if (tusla) {
            agac->setFocus();
            QTest::keyPress(agac, Qt::Key_Return);
        } else {
            w.Treeview1_Click(n.tree);
        }
        return a;
    };
    int acilan = 0;
    for (const MenuNode& n : menuNodes()) {
        if (n.isGroup())
            continue;
        const DispatchRow* row = findDispatchRow(n.key);
        if (!row || (row->kind != DispatchKind::Screen && row->kind != DispatchKind::Backup
                     && row->kind != DispatchKind::Restore))
            continue;
        SCOPED_TRACE(n.keyText().toStdString());
        prompter.clear();
        const Acilis tusla = ac(n, true);
        ASSERT_TRUE(tusla.acildi);
        ++acilan;
        EXPECT_FALSE(tusla.degisiklik) << "the key made an edit";
        if (!tusla.mesajlar.isEmpty()) {
            // A message the screen brings however it is opened is not the key's.
            const Acilis tiklama = ac(n, false);
            EXPECT_EQ(tusla.mesajlar, tiklama.mesajlar) << tusla.mesajlar.join(u'|').toStdString();
        }
    }
    EXPECT_GE(acilan, 90);
}

TEST_F(AppFixture, ShortcutsSurviveARestartAndOpenTheirNode)
{
    kullaniciEkle("ali", "1", hepsi());
    oturumAc("ali");
    {
        Frm_Anaform w;
        w.KisaYollariYukle();
        w.KisaYolaBirak(0, "T1");
        w.KisaYolaBirak(1, "L35");
        w.KisaYoluSil(2);
    }
    const QString ini = text::fromCp1254(testsupport::readBytes(dir.file("HDDYOL.INI")));
    EXPECT_TRUE(ini.contains("[KISAYOL]"));
    EXPECT_TRUE(ini.contains("ali_Caption_0=Okul Tanımlama "));
    EXPECT_TRUE(ini.contains("ali_KEY_0=T1 "));
    EXPECT_TRUE(ini.contains("ali_KEY_2=. "));

    Frm_Anaform w;
    w.KisaYollariYukle();
    EXPECT_EQ(w.Lbl_KisaYol[0]->text(), QStringLiteral("Okul Tanımlama"));
    EXPECT_EQ(w.Lbl_KisaYol[0]->tag, QStringLiteral("T1"));
    EXPECT_EQ(w.Lbl_KisaYol[1]->text(), QStringLiteral("Dersane İzin Formu Listesi"));
    EXPECT_EQ(w.Lbl_KisaYol[2]->tag, QStringLiteral("."));
    Closer c;
    w.Lbl_KisaYol_Click(0);
    ASSERT_EQ(c.opened.size(), 1);
    EXPECT_TRUE(c.opened[0].endsWith("|Okul Tanımlama") || c.opened[0].endsWith("|Okul Tanımlama İşlemleri"))
        << c.opened[0].toStdString();
    EXPECT_EQ(core::oturum().AktifMenuKodu, QStringLiteral("T1"));
    const int before = prompter.count();
    w.Lbl_KisaYol_Click(2);
    ASSERT_EQ(prompter.count(), before + 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("Açıklama"));

    // Another user keeps shortcuts of his own in the same file.
    kullaniciEkle("veli", "1", hepsi());
    oturumAc("veli");
    w.KisaYollariYukle();
    EXPECT_EQ(w.Lbl_KisaYol[0]->text(), QString());
}

TEST_F(AppFixture, YearMenuAndArchiveSwitchChangeTheStatusBar)
{
    for (const char* y : {"2010-2011", "2008-2009", "2009-2010"})
        store().yilEkle(y);
    core::oturum().OgretimYili = "2009-2010";
    Frm_Anaform w;
    w.Menude_Yillar_Olustur();
    ASSERT_EQ(w.Mnu_Ders_Yili.size(), 3);
    EXPECT_EQ(w.Mnu_Ders_Yili[0]->text(), QStringLiteral("2008-2009"));
    EXPECT_EQ(w.Mnu_Ders_Yili[2]->text(), QStringLiteral("2010-2011"));
    EXPECT_FALSE(w.Mnu_Ders_Yili[0]->isChecked());
    EXPECT_TRUE(w.Mnu_Ders_Yili[1]->isChecked());
    w.Mnu_Ders_Yili_Click(2);
    EXPECT_EQ(core::oturum().OgretimYili, QStringLiteral("2010-2011"));
    EXPECT_EQ(w.StatusBar1[4]->text(), QStringLiteral("2010-2011"));
    EXPECT_TRUE(w.Mnu_Ders_Yili[2]->isChecked());
    EXPECT_FALSE(w.Mnu_Ders_Yili[1]->isChecked());
    w.A_Arsivi_Click();
    EXPECT_EQ(core::oturum().ArsivTuru, QStringLiteral("A"));
    EXPECT_EQ(w.Arsivtur->text(), QStringLiteral("AYRILMA ARŞİVİ"));
    EXPECT_TRUE(w.A_Arsivi->isChecked());
    w.Normal_Arsiv_Click();
    EXPECT_EQ(w.Arsivtur->text(), QStringLiteral("NORMAL ARŞİV"));
    EXPECT_FALSE(w.A_Arsivi->isChecked());
}

TEST_F(AppFixture, UsersScreenSavesRenamesAndGuardsDeletes)
{
    kullaniciEkle("ali", "1", hepsi());
    oturumAc("ali");
    Frm_Kullanici_Sifre f;
    ASSERT_EQ(f.vaSpread1->rowCount(), 1);
    EXPECT_EQ(f.vaSpread1->item(0, 1)->text(), Frm_Kullanici_Sifre::sifreMaskesi());
    EXPECT_EQ(f.vaSpread2->rowCount(), 113);
    EXPECT_EQ(f.hucre(rowOfKey(f.vaSpread2, "S2"), 2), QStringLiteral("1"));

    f.Command3_Click();
    ASSERT_EQ(f.vaSpread1->rowCount(), 2);
    f.vaSpread1->item(1, 0)->setText("veli");
    f.setSifre(1, "yeni şifre");
    f.vaSpread2->item(rowOfKey(f.vaSpread2, "D4"), 1)->setCheckState(Qt::Checked);
    ASSERT_TRUE(f.KayitTus_Click());
    auto rows = store().kullaniciSatirlari("veli");
    ASSERT_EQ(rows.size(), 94);
    EXPECT_TRUE(verifyPassword(rows[0].Usr_KullaniciSifre, "yeni şifre"));
    int read = 0;
    for (const auto& r : rows)
        read += r.Usr_Okuma;
    EXPECT_EQ(read, 1);
    shot(&f, "04_kullanicilar");

    // Saving again leaves 94 rows; a rename moves them all.
    ASSERT_TRUE(f.KayitTus_Click());
    EXPECT_EQ(store().kullaniciSatirlari("veli").size(), 94);
    f.vaSpread1->item(1, 0)->setText("Velican");
    ASSERT_TRUE(f.KayitTus_Click());
    EXPECT_TRUE(store().kullaniciSatirlari("veli").isEmpty());
    EXPECT_EQ(store().kullaniciSatirlari("velican").size(), 94);
    EXPECT_TRUE(verifyPassword(store().kullaniciSatirlari("velican")[0].Usr_KullaniciSifre, "yeni şifre"));

    // The signed-in user cannot be deleted.
    f.vaSpread1->setCurrentCell(0, 0);
    prompter.answerMessage(sys::vbYes);
    f.Command6_Click();
    EXPECT_EQ(store().kullaniciSatirlari("ali").size(), 94);
    EXPECT_EQ(prompter.last().text, QStringLiteral("Oturumu açık olan kullanıcı silinemez."));

    // The toggle ticks every node row.
    f.isaretle(1);
    int ticked = 0;
    for (int r = 0; r < f.vaSpread2->rowCount(); ++r)
        ticked += f.hucre(r, 1) == QLatin1String("1");
    EXPECT_EQ(ticked, 94);
    EXPECT_EQ(f.Command1->text(), QStringLiteral("&Okuma İşaretsiz"));
    f.isaretle(1);
    EXPECT_EQ(f.Command1->text(), QStringLiteral("&Okuma İşaretli  "));

    // Without the write right nothing is written, and nothing is deleted.
    core::oturum().YazmaYetkileri.insert("S2", "0");
    f.vaSpread2->item(rowOfKey(f.vaSpread2, "L1"), 2)->setCheckState(Qt::Unchecked);
    prompter.answerMessage(sys::vbYes);   // "Değişiklikler Kaydedilsin Mi?" while moving to another row
    f.vaSpread1->setCurrentCell(1, 0);
    EXPECT_EQ(prompter.last().text, QStringLiteral("Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz"));
    for (const auto& r : store().kullaniciSatirlari("ali"))
        EXPECT_TRUE(r.Usr_Yazma) << r.Usr_ProgramID.toStdString();
    f.vaSpread2->item(rowOfKey(f.vaSpread2, "D5"), 1)->setCheckState(Qt::Checked);
    EXPECT_FALSE(f.KayitTus_Click());
    EXPECT_EQ(prompter.last().text, QStringLiteral("Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("Uyarı"));
    EXPECT_EQ(f.hucre(rowOfKey(f.vaSpread2, "D5"), 1), QStringLiteral("1"));   // the tick stays on screen
    f.Command6_Click();
    EXPECT_EQ(store().kullaniciSatirlari("velican").size(), 94);
    f.KayitTus->setEnabled(false);
}

TEST_F(AppFixture, LastUserManagerCannotBeDeletedOrLoseTheRight)
{
    kullaniciEkle("ali", "1", hepsi());
    QHash<QString, Tick> t = hepsi();
    t["S2"] = {true, false};
    kullaniciEkle("can", "1", t);
    oturumAc("can");
    core::oturum().YazmaYetkileri.insert("S2", "1");   // the session still holds it
    Frm_Kullanici_Sifre f;
    int ali = f.vaSpread1->item(0, 0)->text() == u"ali" ? 0 : 1;
    f.vaSpread1->setCurrentCell(ali, 0);
    prompter.answerMessage(sys::vbYes);
    f.Command6_Click();
    EXPECT_EQ(store().kullaniciSatirlari("ali").size(), 94);
    f.vaSpread2->item(rowOfKey(f.vaSpread2, "S2"), 2)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(f.KayitTus_Click());
    EXPECT_TRUE(store().yazmaYetkilileri("S2").contains("ali"));
    f.KayitTus->setEnabled(false);
}

TEST_F(AppFixture, WriteRightCheck)
{
    core::oturum().YazmaYetkileri = {{"G1", "1"}, {"G2", "0"}};
    struct Row { const char* key; bool ok; };
    for (const Row& r : {Row{"G1", true}, Row{"G2", false}, Row{"G3", false}}) {
        const int before = prompter.count();
        EXPECT_EQ(DegisiklikYetkisiVarmi(r.key), r.ok) << r.key;
        EXPECT_EQ(core::oturum().YazmaYetkisi, r.ok);
        EXPECT_EQ(prompter.count() - before, r.ok ? 0 : 1);
    }
    EXPECT_EQ(prompter.last().text, QStringLiteral("Programda değişiklik yapma yetkiniz yok!\r\nSistem yetkilisiyle görüşünüz."));
}

TEST_F(AppFixture, InstitutionCodesAreKeptAndNewRowsGetTheNext)
{
    store().kurumlarTablosunuOlustur();
    store().kurumlariKaydet({{1, "Merkez"}, {3, "Şube"}});
    kullaniciEkle("ali", "1", hepsi());
    oturumAc("ali");
    Frm_KurumListesi k;
    ASSERT_EQ(k.spKurum->rowCount(), 2);
    EXPECT_EQ(k.spKurum->item(1, 1)->text(), QStringLiteral("3"));
    k.CmdKurumEkle_Click();
    EXPECT_EQ(k.spKurum->item(2, 1)->text(), QStringLiteral("4"));
    k.spKurum->item(2, 0)->setText("Yeni Yurt");
    k.spKurum->setCurrentCell(1, 0);
    k.cmdTamam_Click();
    EXPECT_EQ(k.result(), QDialog::Accepted);
    EXPECT_EQ(core::oturum().KurumKodu, 3);
    EXPECT_EQ(core::oturum().KurumAdi, QStringLiteral("Şube"));
    const auto all = store().kurumlar();
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(all[2].Kurum_Kodu, 4);
    EXPECT_EQ(all[2].Kurum_Adi, QStringLiteral("Yeni Yurt"));
    EXPECT_TRUE(QDir(dir.path() + "/3/Data/Fotograf/2026-2027").exists());
}

// Another copy (a process of its own) deletes the institution the clerk
// renamed and stores one under the code offered to the clerk's new row.
// The new row is stored under the next code, the deleted one is not added
// back, and the one box says both, with what was saved.
TEST_F(AppFixture, InstitutionListSaysWhatWentWhenAnotherCopyDeletedAndTookACode)
{
    store().kurumlarTablosunuOlustur();
    store().kurumlariKaydet({{1, "Merkez"}, {2, "Doğu"}});
    kullaniciEkle("ali", "1", hepsi());
    oturumAc("ali");
    Frm_KurumListesi k;
    ASSERT_EQ(k.spKurum->rowCount(), 2);
    k.spKurum->item(0, 0)->setText("Merkez Yurdu");
    k.CmdKurumEkle_Click();
    k.spKurum->item(2, 0)->setText("Kuzey");
    const QString yol = core::SabitDbYolu();
    ASSERT_TRUE(testsupport::BaskaKopya([&] {
        db::Database b = db::Database::open(yol);
        b.execute(QStringLiteral("DELETE FROM Kurumlar WHERE Kurum_Kodu=1"), {}, db::FailOnError);
        b.execute(QStringLiteral("INSERT INTO Kurumlar (Kurum_Kodu, Kurum_Adi) VALUES (3, 'Batı')"), {}, db::FailOnError);
        b.close();
        return true;
    }));
    k.spKurum->setCurrentCell(1, 0);
    const int once = prompter.count();
    k.cmdTamam_Click();
    EXPECT_NE(k.result(), QDialog::Accepted);   // the list changed under the clerk: he chooses again
    ASSERT_EQ(prompter.count(), once + 1);
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("1 kodlu kurum, ekrana getirildikten sonra başka bir yerden silinmiş; geri eklenmedi.\n"
                             "Diğer değişiklikler kaydedildi.\n"
                             "Listede önerilen kod, siz girerken başka bir yerden kaydedilen bir kuruma verilmiş.\n"
                             "\"Kuzey\" kurumu 3 koduyla değil, 4 koduyla kaydedildi.\n"
                             "Liste yenilendi."));
    const auto all = store().kurumlar();
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(all[0].Kurum_Adi, QStringLiteral("Doğu"));
    EXPECT_EQ(all[1].Kurum_Adi, QStringLiteral("Batı"));
    EXPECT_EQ(all[2].Kurum_Kodu, 4);
    EXPECT_EQ(all[2].Kurum_Adi, QStringLiteral("Kuzey"));
    ASSERT_EQ(k.spKurum->rowCount(), 3);
    EXPECT_EQ(k.spKurum->item(2, 1)->text(), QStringLiteral("4"));
}

// The keys alone: after "Kurum Ekle" the name typed, blanks included, lands
// in the new row's name cell; Enter keeps it, Enter again chooses; a row
// renamed by keys is stored under its name; the next opening offers the
// institution used last.
TEST_F(AppFixture, InstitutionsAreNamedByKeysAndTheOneUsedLastIsOffered)
{
    store().kurumlarTablosunuOlustur();
    kullaniciEkle("ali", "1", hepsi());
    oturumAc("ali");
    const auto yaz = [](const char* tuslar) {
        for (const char* c = tuslar; *c; ++c) {
            QWidget* odak = QApplication::focusWidget();
            ASSERT_NE(odak, nullptr);
            if (*c == '\n')
                QTest::keyClick(odak, Qt::Key_Return);
            else
                QTest::keyClick(odak, *c);
            QCoreApplication::processEvents();
        }
    };
    {
        Frm_KurumListesi k;
        k.show();
        QApplication::setActiveWindow(&k);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&k));
        ASSERT_EQ(k.spKurum->rowCount(), 1);
        EXPECT_EQ(k.spKurum->item(0, 0)->text(), QStringLiteral("1.Kurum"));
        // Tab leaves the list for its buttons; "Kurum &Ekle" answers Alt+E.
        k.spKurum->setFocus();
        QTest::keyClick(k.spKurum, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), k.CmdKurumEkle);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);
        QTRY_COMPARE(k.spKurum->rowCount(), 2);
        yaz("Dogu Yurdu\n");
        EXPECT_EQ(k.spKurum->rowCount(), 2) << "a blank added no row";
        EXPECT_EQ(k.spKurum->item(1, 0)->text(), QStringLiteral("Dogu Yurdu"));
        EXPECT_TRUE(k.isVisible());
        yaz("\n");
        EXPECT_EQ(k.result(), QDialog::Accepted);
        EXPECT_EQ(core::oturum().KurumKodu, 2);
        EXPECT_EQ(core::oturum().KurumAdi, QStringLiteral("Dogu Yurdu"));
    }
    {
        // The next sign-in offers "Dogu Yurdu"; the first row renamed by keys.
        Frm_KurumListesi k;
        EXPECT_EQ(k.spKurum->currentRow(), 1);
        k.show();
        QApplication::setActiveWindow(&k);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&k));
        k.spKurum->setFocus();
        k.spKurum->setCurrentCell(0, 0);
        QTest::keyClick(k.spKurum, Qt::Key_F2);
        if (auto* satir = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
            satir->selectAll();
        yaz("Merkez Yurdu\n\n");
        EXPECT_EQ(k.result(), QDialog::Accepted);
        EXPECT_EQ(core::oturum().KurumKodu, 1);
    }
    const auto all = store().kurumlar();
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all[0].Kurum_Adi, QStringLiteral("Merkez Yurdu"));
    EXPECT_EQ(all[1].Kurum_Adi, QStringLiteral("Dogu Yurdu"));
    Frm_KurumListesi k;
    EXPECT_EQ(k.spKurum->currentRow(), 0);
    EXPECT_EQ(k.spKurum->item(0, 0)->text(), QStringLiteral("Merkez Yurdu"));
}

TEST_F(AppFixture, UsageMapIsSavedAndShownByMenuList)
{
    kullaniciEkle("ali", "1", hepsi());
    oturumAc("ali");
    Frm_Kullanici_Sifre f;
    QStringList shown;
    QTimer t;
    t.setInterval(1500);
    QObject::connect(&t, &QTimer::timeout, [&] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()); d && d != &f) {
            shown << d->windowTitle();
            shot(d, QStringLiteral("05_onizleme_%1").arg(shown.size()));
            d->done(QDialog::Rejected);
        }
    });
    t.start();
    f.Command5_Click();
    f.Command7_Click();
    ASSERT_TRUE(QFileInfo::exists(dir.file("USEMAP.RDF")));
    rpt::Document doc;
    ASSERT_TRUE(rpt::Document::load(dir.file("USEMAP.RDF"), doc));
    EXPECT_TRUE(rpt::dump(doc).contains(QStringLiteral("SABİT BİLGİLER"))) << rpt::dump(doc).left(2000).toStdString();
    Frm_Anaform w;
    QAction* liste = w.findChild<QAction*>("mnuListesi");
    ASSERT_NE(liste, nullptr);
    liste->trigger();
    EXPECT_EQ(shown.size(), 3) << shown.join(',').toStdString();
}

TEST_F(AppFixture, FolderChooserWritesThePathOfTheChosenFile)
{
    QDir(dir.path()).mkpath("Data");
    testsupport::writeBytes(dir.file("Data/KONAKLIK.MDB"), "x");
    testsupport::writeBytes(dir.file("Data/notlar.txt"), "x");
    QLineEdit target;
    target.setText("eski");
    Frm_Klasor_Sec k;
    k.Klasor_Sec(&target);
    ASSERT_TRUE(k.Dir1->setPath(dir.file("Data")));
    EXPECT_EQ(k.File1->files(), QStringList{"KONAKLIK.MDB"});
    k.File1->setCurrentRow(0);
    k.Command1_Click();
    EXPECT_EQ(target.text(), dir.file("Data") + "/KONAKLIK.MDB");

    Frm_Klasor_Sec k2;
    k2.Klasor_Sec(&target);
    ASSERT_TRUE(k2.Dir1->setPath(dir.file("Data")));
    k2.File1->setCurrentRow(-1);
    k2.Command1_Click();
    EXPECT_EQ(target.text(), dir.file("Data") + "/");
}

TEST_F(AppFixture, FreshDataRootReachesTheSignInWindowQuickly)
{
    QElapsedTimer t;
    t.start();
    Frm_Anaform w;
    Frm_Password p(&w);
    p.show();
    QApplication::processEvents();
    const qint64 ms = t.elapsed();
    std::printf("start to sign-in window: %lld ms\n", static_cast<long long>(ms));
    EXPECT_TRUE(QFileInfo::exists(dir.file("Startup.mdb")));
    EXPECT_TRUE(p.ilkKullaniciModu());
    EXPECT_LT(ms, 1000);
}

using testsupport::EkraniKapat;
using testsupport::Kapanis;
using testsupport::kKapanislar;
using testsupport::SoruSayisi;

// Unsaved ticks and names are offered on every way of closing: Cancel stays,
// No closes without storing, Yes stores and closes.
TEST_F(AppFixture, UsersAndInstitutionsAskBeforeClosingWithEdits)
{
    kullaniciEkle("ali", "1", hepsi());
    oturumAc("ali");
    store().kurumlarTablosunuOlustur();
    store().kurumlariKaydet({{1, "Merkez"}});
    const QString usersQuestion = QStringLiteral("Değişiklikler Kaydedilsin Mi?");
    const QString listQuestion = QStringLiteral("Değişiklikler kaydedilsin mi?");
    auto d5Read = [] {
        for (const auto& r : store().kullaniciSatirlari("ali"))
            if (r.Usr_ProgramID == u"D5")
                return bool(r.Usr_Okuma);
        return false;
    };
    auto untick = [](Frm_Kullanici_Sifre& f) {
        f.vaSpread2->item(rowOfKey(f.vaSpread2, "D5"), 1)->setCheckState(Qt::Unchecked);
    };
    for (Kapanis how : kKapanislar) {
        SCOPED_TRACE(int(how));
        {
            Frm_Kullanici_Sifre f;
            f.show();
            untick(f);
            prompter.answerMessage(sys::vbCancel);
            EkraniKapat(f, f.Command2, how);
            EXPECT_EQ(prompter.last().text, usersQuestion);
            EXPECT_EQ(prompter.last().title, QStringLiteral("Değişiklik Yaptınız"));
            EXPECT_EQ(prompter.last().buttons, sys::vbYesNoCancel);
            EXPECT_TRUE(f.isVisible());
            prompter.answerMessage(sys::vbNo);
            EkraniKapat(f, f.Command2, how);
            EXPECT_FALSE(f.isVisible());
            EXPECT_TRUE(d5Read());
        }
        // Opened from the main window; at the start leaving it first asks
        // about leaving the program (below).
        Frm_KurumListesi k(nullptr, Frm_KurumListesi::Acilis::AnaPencere);
        k.show();
        k.spKurum->item(0, 0)->setText("Merkez Yurdu");
        const int before = SoruSayisi(prompter, listQuestion);
        prompter.answerMessage(sys::vbCancel);
        EkraniKapat(k, k.cmdIptal, how);
        EXPECT_EQ(SoruSayisi(prompter, listQuestion), before + 1);
        EXPECT_TRUE(k.isVisible());
        prompter.answerMessage(sys::vbNo);
        EkraniKapat(k, k.cmdIptal, how);
        EXPECT_FALSE(k.isVisible());
        EXPECT_EQ(k.result(), QDialog::Rejected);
        EXPECT_EQ(store().kurumlar().at(0).Kurum_Adi, QStringLiteral("Merkez"));
    }
    {
        Frm_Kullanici_Sifre f;
        f.show();
        untick(f);
        prompter.answerMessage(sys::vbYes);
        f.close();
        EXPECT_FALSE(f.isVisible());
        EXPECT_FALSE(d5Read());
    }
    Frm_KurumListesi k;
    k.show();
    k.spKurum->item(0, 0)->setText("Merkez Yurdu");
    ModalDriver cikis;   // the program's own exit question, answered "EVET"
    cikis.expect(QStringLiteral("Frm_Cikis"), [](QWidget* c) { static_cast<QDialog*>(c)->accept(); });
    prompter.answerMessage(sys::vbYes);
    EkraniKapat(k, k.cmdIptal, Kapanis::Cikis);
    EXPECT_TRUE(cikis.done());
    EXPECT_FALSE(k.isVisible());
    EXPECT_EQ(store().kurumlar().at(0).Kurum_Adi, QStringLiteral("Merkez Yurdu"));
}

// A screen of another subsystem opened by name: a registered one gets the
// plain inputs and hands its results back; a name nobody registered shows
// the placeholder window and gives nothing.
TEST_F(AppFixture, ScreensOpenedByNameTakeAndGivePlainValues)
{
    registerScreens(ScreenRegistry::instance());
    ScreenRegistry::instance().add(QStringLiteral("DenemeEkrani"), [](const ScreenContext& c) {
        ScreenRegistry& r = ScreenRegistry::instance();
        r.results().insert(QStringLiteral("ekran"), c.screen);
        r.results().insert(QStringLiteral("iki_kati"), r.inputs().value(QStringLiteral("sayi")).toInt() * 2);
    });
    const QVariantMap s = common::EkranAc(QStringLiteral("DenemeEkrani"), nullptr, {{QStringLiteral("sayi"), 21}});
    EXPECT_EQ(s.value(QStringLiteral("iki_kati")).toInt(), 42);
    EXPECT_EQ(s.value(QStringLiteral("ekran")).toString(), QStringLiteral("DenemeEkrani"));
    Closer c;
    EXPECT_TRUE(common::EkranAc(QStringLiteral("Kayitsiz_Ekran"), nullptr, {{QStringLiteral("sayi"), 1}}).isEmpty());
    EXPECT_EQ(c.opened, QStringList{QStringLiteral("PlaceholderScreen|Kayitsiz_Ekran")});
}

// A stored user is deleted only after a question naming the user that goes,
// also when the name cell was emptied or retyped meanwhile.
TEST_F(AppFixture, DeletingAUserAsksAboutTheStoredName)
{
    kullaniciEkle("ali", "1", hepsi());
    oturumAc("ali");
    struct Case { const char* typed; bool satirSil; };
    for (const Case& c : {Case{"", false}, Case{"Veysel", false}, Case{"", true}, Case{"Veysel", true}}) {
        SCOPED_TRACE(std::string(c.typed) + (c.satirSil ? " Satir Sil" : " Kullanici Sil"));
        kullaniciEkle("veli", "1", hepsi());
        Frm_Kullanici_Sifre f;
        const int veli = f.vaSpread1->item(0, 0)->text() == u"veli" ? 0 : 1;
        f.vaSpread1->setCurrentCell(veli, 0);
        f.vaSpread1->item(veli, 0)->setText(c.typed);
        f.KayitTus->setEnabled(false);
        const int before = prompter.count();
        prompter.answerMessage(sys::vbNo);
        c.satirSil ? f.Satir_Sil_Click() : f.Command6_Click();
        ASSERT_EQ(prompter.count() - before, 1);
        EXPECT_TRUE(prompter.last().text.contains(u"veli")) << prompter.last().text.toStdString();
        EXPECT_EQ(store().kullaniciSatirlari("veli").size(), 94);
        EXPECT_EQ(f.vaSpread1->rowCount(), 2);
        prompter.answerMessage(sys::vbYes);
        c.satirSil ? f.Satir_Sil_Click() : f.Command6_Click();
        EXPECT_TRUE(store().kullaniciSatirlari("veli").isEmpty());
        EXPECT_EQ(f.vaSpread1->rowCount(), 1);
    }
}

// Leaving a user with edits: a refused save keeps the row current with its
// edits; declined edits of a stored user give back its stored name.
TEST_F(AppFixture, LeavingAUserAfterARefusedOrDeclinedSave)
{
    kullaniciEkle("ali", "1", hepsi());
    kullaniciEkle("veli", "1", hepsi());
    oturumAc("ali");
    Frm_Kullanici_Sifre f;
    const int veli = f.vaSpread1->item(0, 0)->text() == u"veli" ? 0 : 1;
    const int ali = 1 - veli;
    const int d5 = rowOfKey(f.vaSpread2, "D5");
    f.vaSpread1->setCurrentCell(veli, 0);
    f.vaSpread1->item(veli, 0)->setText("ALİ");   // the name of another user: refused
    f.vaSpread2->item(d5, 1)->setCheckState(Qt::Unchecked);
    prompter.answerMessage(sys::vbYes);
    f.vaSpread1->setCurrentCell(ali, 0);
    EXPECT_EQ(prompter.last().text, userExistsText());
    EXPECT_EQ(f.vaSpread1->currentRow(), veli);
    EXPECT_EQ(f.wkul->text(), QStringLiteral("ALİ"));
    EXPECT_EQ(f.hucre(d5, 1), QStringLiteral("0"));
    EXPECT_TRUE(f.KayitTus->isEnabled());
    EXPECT_EQ(store().kullaniciSatirlari("veli").size(), 94);

    // Clicked with the mouse: the row clicked is not left selected either.
    f.show();
    prompter.answerMessage(sys::vbYes);
    QTest::mouseClick(f.vaSpread1->viewport(), Qt::LeftButton, {},
                      f.vaSpread1->visualItemRect(f.vaSpread1->item(ali, 0)).center());
    QCoreApplication::processEvents();
    EXPECT_EQ(f.vaSpread1->currentRow(), veli);
    ASSERT_EQ(f.vaSpread1->selectedItems().size(), 1);
    EXPECT_EQ(f.vaSpread1->selectedItems().first()->row(), veli);

    // Without the write right the same.
    core::oturum().YazmaYetkileri.insert("S2", "0");
    f.vaSpread1->item(veli, 0)->setText("Veysel");
    prompter.answerMessage(sys::vbYes);
    f.vaSpread1->setCurrentCell(ali, 0);
    EXPECT_EQ(prompter.last().text, saveRefusedText());
    EXPECT_EQ(f.vaSpread1->currentRow(), veli);
    EXPECT_TRUE(f.KayitTus->isEnabled());
    prompter.answerMessage(sys::vbYes);
    f.Command3_Click();   // a new user: the same question, the same refusal
    EXPECT_EQ(f.vaSpread1->currentRow(), veli);
    EXPECT_EQ(f.vaSpread1->viewport()->findChildren<QLineEdit*>().size(), 0);   // no editor on the new row

    // Declined: the stored name comes back and the typed password is dropped.
    f.setSifre(veli, "yeni");
    prompter.answerMessage(sys::vbNo);
    f.vaSpread1->setCurrentCell(ali, 0);
    EXPECT_EQ(f.vaSpread1->currentRow(), ali);
    EXPECT_EQ(f.vaSpread1->item(veli, 0)->text(), QStringLiteral("veli"));
    EXPECT_FALSE(f.KayitTus->isEnabled());
    core::oturum().YazmaYetkileri.insert("S2", "1");
    f.vaSpread1->setCurrentCell(veli, 0);
    f.vaSpread2->item(d5, 2)->setCheckState(Qt::Unchecked);
    ASSERT_TRUE(f.KayitTus_Click());
    const auto rows = store().kullaniciSatirlari("veli");
    ASSERT_EQ(rows.size(), 94);
    EXPECT_TRUE(verifyPassword(rows[0].Usr_KullaniciSifre, "1"));
    EXPECT_TRUE(store().kullaniciSatirlari("Veysel").isEmpty());
}

// The tables whose commands add a row: the keyboard goes to the new row's
// first box, open for typing, whether the command was pressed from the
// keyboard (the keyboard on its button) or chosen from the row menu with the
// caret on another row; what is typed never lands on another row.
TEST_F(AppFixture, AnAddedTableRowTakesTheTyping)
{
    kullaniciEkle("ali", "1", hepsi());
    kullaniciEkle("veli", "1", hepsi());
    oturumAc("ali");
    store().kurumlarTablosunuOlustur();
    store().kurumlariKaydet({{1, "Merkez"}});
    struct Ekleme {
        const char* ne;
        std::function<std::unique_ptr<QDialog>()> ac;
        std::function<QTableWidget*(QDialog&)> tablo;
        std::function<void(QDialog&)> ekle;
        int yeniSatir;
    };
    const auto dugmeyleBas = [](QPushButton* b) {
        b->setFocus(Qt::TabFocusReason);
        QTest::keyClick(b, Qt::Key_Space);
    };
    const Ekleme eklemeler[] = {
        {"institutions \"Kurum Ekle\"",
         [] { return std::make_unique<Frm_KurumListesi>(nullptr, Frm_KurumListesi::Acilis::AnaPencere); },
         [](QDialog& d) { return static_cast<Frm_KurumListesi&>(d).spKurum; },
         [&](QDialog& d) { dugmeyleBas(static_cast<Frm_KurumListesi&>(d).CmdKurumEkle); }, 1},
        {"users \"Yeni Kullanıcı\"", [] { return std::make_unique<Frm_Kullanici_Sifre>(); },
         [](QDialog& d) { return static_cast<Frm_Kullanici_Sifre&>(d).vaSpread1; },
         [&](QDialog& d) { dugmeyleBas(static_cast<Frm_Kullanici_Sifre&>(d).Command3); }, 2},
        {"users row menu \"Satır Ekle\" on the first user", [] { return std::make_unique<Frm_Kullanici_Sifre>(); },
         [](QDialog& d) { return static_cast<Frm_Kullanici_Sifre&>(d).vaSpread1; },
         [](QDialog& d) {
             auto& f = static_cast<Frm_Kullanici_Sifre&>(d);
             f.vaSpread1->setFocus();
             f.vaSpread1->setCurrentCell(0, 0);
             f.Satir_Ekle_Click();
         },
         0},
    };
    for (const Ekleme& e : eklemeler) {
        SCOPED_TRACE(e.ne);
        std::unique_ptr<QDialog> d = e.ac();
        d->show();
        QApplication::setActiveWindow(d.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
        QTableWidget* t = e.tablo(*d);
        QStringList adlar;
        for (int r = 0; r < t->rowCount(); ++r) adlar << t->item(r, 0)->text();
        e.ekle(*d);
        QApplication::processEvents();
        ASSERT_EQ(t->rowCount(), int(adlar.size()) + 1);
        EXPECT_EQ(t->currentRow(), e.yeniSatir);
        EXPECT_EQ(t->currentColumn(), 0);
        QWidget* odak = QApplication::focusWidget();
        ASSERT_NE(odak, nullptr);
        EXPECT_TRUE(t->isAncestorOf(odak)) << "the keyboard is on " << qPrintable(odak->objectName());
        for (const char c : std::string("Yeni"))
            QTest::keyClick(QApplication::focusWidget(), c);
        auto* kutu = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(kutu, nullptr);
        EXPECT_EQ(kutu->text(), QStringLiteral("Yeni"));
        QStringList sonra;
        for (int r = 0; r < t->rowCount(); ++r)
            if (r != e.yeniSatir) sonra << t->item(r, 0)->text();
        EXPECT_EQ(sonra, adlar) << "typed over another row";
        d->hide();
    }
}

// The exit question keeps the program open on an Enter pressed by habit
// (after an Escape on the main window's section list): "HAYIR" is preselected.
TEST_F(AppFixture, TheExitQuestionPreselectsNo)
{
    Frm_Cikis c;
    c.show();
    QApplication::setActiveWindow(&c);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&c));
    EXPECT_TRUE(c.Cmd_Vazgec->isDefault());
    EXPECT_FALSE(c.Cmd_Cikis->isDefault());
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &c, Qt::Key_Return);
    EXPECT_EQ(c.result(), QDialog::Rejected);
    EXPECT_FALSE(c.isVisible());
}

// The users screen by keys: Enter after a new user's password ends the
// typing and adds no empty row; Space ticks a right, on its tick cell and
// on its caption (the read tick).
TEST_F(AppFixture, UsersScreenByKeysANewUsersPasswordAndItsRights)
{
    kullaniciEkle("ali", "1", hepsi());
    oturumAc("ali");
    Frm_Kullanici_Sifre f;
    f.show();
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.Command3_Click();
    ASSERT_EQ(f.vaSpread1->rowCount(), 2);
    const int yeni = f.vaSpread1->currentRow();
    ASSERT_NE(QApplication::focusWidget(), f.vaSpread1) << "the new row's name is typed at once";
    QTest::keyClicks(QApplication::focusWidget(), "veli");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    f.vaSpread1->setCurrentCell(yeni, 1);
    f.vaSpread1->editItem(f.vaSpread1->item(yeni, 1));
    ASSERT_NE(QApplication::focusWidget(), f.vaSpread1);
    QTest::keyClicks(QApplication::focusWidget(), "gizli");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.vaSpread1->rowCount(), 2) << "no empty row after the password";
    EXPECT_EQ(f.vaSpread1->item(yeni, 0)->text(), QStringLiteral("veli"));

    const int d4 = rowOfKey(f.vaSpread2, "D4");
    f.vaSpread2->setFocus();
    for (int col : {1, 2, 0}) {
        SCOPED_TRACE(col);
        f.vaSpread2->setCurrentCell(d4, col);
        const int tick = col == 0 ? 1 : col;
        const QString once = f.hucre(d4, tick);
        QTest::keyClick(f.vaSpread2, Qt::Key_Space);
        EXPECT_NE(f.hucre(d4, tick), once);
    }
    prompter.answerMessage(sys::vbNo);
}

// A new user by keys alone: Enter after the name moves on to the password
// cell, as in every entry grid, so the password typed next is the
// password and the name stays.
TEST_F(AppFixture, UsersScreenEnterAfterTheNameGoesToThePassword)
{
    kullaniciEkle("ali", "1", hepsi());
    oturumAc("ali");
    Frm_Kullanici_Sifre f;
    f.show();
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.Command3_Click();
    const int yeni = f.vaSpread1->currentRow();
    for (const char* metin : {"veli", "gizli"}) {
        QTest::keyClicks(QApplication::focusWidget(), metin);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(f.vaSpread1->item(yeni, 0)->text(), QStringLiteral("veli"));
    EXPECT_EQ(f.vaSpread1->item(yeni, 1)->text(), Frm_Kullanici_Sifre::sifreMaskesi());
    EXPECT_EQ(f.vaSpread1->currentColumn(), 1);
    prompter.answerMessage(sys::vbNo);
}

// Keys alone reach every menu node: from the category labels Right, Enter
// or Tab enter the tree shown (also after a button left the window in tree
// mode with the focus on the labels), the arrows walk the tree, Escape goes
// back to the labels and Down to the next category.
TEST_F(AppFixture, EveryMenuNodeIsReachedFromTheLabelsByKeys)
{
    kullaniciEkle("ali", "1", hepsi());
    oturumAc("ali");
    Frm_Anaform w;
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // As a button of the window leaves it: tree mode, the focus on the labels.
    w.AgacModu = true;
    w.Text2->setFocus();
    QTest::keyClick(w.Text2, Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), w.Treeview1[0]);
    EXPECT_TRUE(w.AgacModu);

    int toplam = 0, erisilen = 0;
    for (int k = 0; k < kCategoryCount; ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        ASSERT_EQ(QApplication::focusWidget(), w.Text2) << k;
        if (k > 0) QTest::keyClick(w.Text2, Qt::Key_Down);
        ASSERT_EQ(w.AktifKategori, k);
        QTreeWidget* t = w.Treeview1[k];
        int dugumler = 0;
        for (QTreeWidgetItemIterator it(t); *it; ++it) ++dugumler;
        toplam += dugumler;
        if (dugumler == 0) continue;
        QTest::keyClick(w.Text2, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), t) << k;
        QSet<QTreeWidgetItem*> gorulen{t->currentItem()};
        for (int i = 0; i < dugumler; ++i) {
            QTest::keyClick(t, Qt::Key_Down);
            gorulen.insert(t->currentItem());
        }
        erisilen += int(gorulen.size());
    }
    EXPECT_EQ(erisilen, toplam);
    EXPECT_EQ(toplam, 108);
}

namespace {

// Opens node `n` with Enter on its tree, runs `adim` on the screen once it is
// up (the screen is closed afterwards if still open), and says whether the
// keyboard came back to the main window, on that node.
::testing::AssertionResult klavyeDugumde(Frm_Anaform& w, const MenuNode& n, const std::function<void(QDialog*)>& adim)
{
    bool acildi = false;
    QTimer t;
    t.setInterval(2);
    QObject::connect(&t, &QTimer::timeout, [&] {
        auto* m = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!m || !m->isVisible() || acildi)
            return;
        acildi = true;
        QPointer<QDialog> p(m);
        QApplication::setActiveWindow(m);
        QCoreApplication::processEvents();
        adim(m);
        if (p && p->isVisible())
            p->done(QDialog::Rejected);
    });
    t.start();
    QApplication::setActiveWindow(&w);
    QTreeWidget* agac = w.Treeview1[n.tree];
    if (!w.selectNode(n.keyText()))
        return ::testing::AssertionFailure() << "no node";
    agac->setFocus();
    QTest::keyClick(agac, Qt::Key_Return);
    t.stop();
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    if (!acildi)
        return ::testing::AssertionFailure() << "nothing opened";
    if (QApplication::activeWindow() != &w)
        return ::testing::AssertionFailure() << "the main window is not active";
    if (QApplication::focusWidget() != agac)
        return ::testing::AssertionFailure()
               << "the focus is on " << (QApplication::focusWidget() ? qPrintable(QApplication::focusWidget()->objectName()) : "nothing");
    if (!agac->currentItem() || agac->currentItem()->data(0, Qt::UserRole).toString() != n.keyText())
        return ::testing::AssertionFailure() << "another node is current";
    return ::testing::AssertionSuccess();
}

}  // namespace

// However a screen of the menus closes, also when the last window that had
// the activation was a short-lived one that left none behind, the keys go to
// the main window, on the node that opened the screen: Enter opens it again.
TEST_F(AppFixture, AfterAnyScreenClosesTheKeysAreOnItsMenuNode)
{
    kullaniciEkle("tam", "1", hepsi());
    oturumAc("tam");
    registerScreens(ScreenRegistry::instance());
    Frm_Anaform w;
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    int ekranlar = 0;
    for (const MenuNode& n : menuNodes()) {
        if (n.isGroup())
            continue;
        const DispatchRow* row = findDispatchRow(n.key);
        if (!row || (row->kind != DispatchKind::Screen && row->kind != DispatchKind::Backup
                     && row->kind != DispatchKind::Restore))
            continue;
        SCOPED_TRACE(n.keyText().toStdString());
        prompter.clear();
        EXPECT_TRUE(klavyeDugumde(w, n, [](QDialog* m) {
            aktiflikKaybolur();
            m->done(QDialog::Rejected);
        }));
        ++ekranlar;
    }
    EXPECT_GE(ekranlar, 90);
}

// A screen left with unsaved edits through its question ("Hayır"), the
// question box taking the activation with it: the keys are back on the node.
TEST_F(AppFixture, AfterTheCloseQuestionTheKeysAreOnTheMenuNode)
{
    kullaniciEkle("tam", "1", hepsi());
    oturumAc("tam");
    registerScreens(ScreenRegistry::instance());
    core::oturum().KurumKodu = 1;
    Frm_Anaform w;
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EtkinlikAlanSorular sorular(prompter);
    sys::ScopedPrompter kullan(sys::setPrompter, sorular);
    struct Satir {
        const char* dugum;
        const char* yazi;  // typed into the box the screen opens on
        bool soru;         // whether Escape asks first
    };
    // A staff number typed to look one up is no edit to lose: Escape closes
    // without a question there.
    const Satir satirlar[] = {{"G6", "7", false}, {"T1", "12", true}};
    for (const Satir& s : satirlar) {
        SCOPED_TRACE(s.dugum);
        prompter.clear();
        const MenuNode* n = findMenuNode(QString::fromLatin1(s.dugum));
        ASSERT_NE(n, nullptr);
        bool soruldu = false;
        EXPECT_TRUE(klavyeDugumde(w, *n, [&](QDialog* m) {
            QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(s.yazi));
            if (s.soru)
                prompter.answerMessage(sys::vbNo);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QCoreApplication::processEvents();
            soruldu = prompter.count() > 0;
            EXPECT_FALSE(m->isVisible());
        }));
        EXPECT_EQ(soruldu, s.soru);
    }
}

// A screen opened with Enter has a box or a list of its own focused, never
// its tab bar (where typing goes nowhere): the student form waits in its
// boarding number.
TEST_F(AppFixture, AScreenOpenedByEnterNeverWaitsOnItsTabBar)
{
    kullaniciEkle("tam", "1", hepsi());
    oturumAc("tam");
    registerScreens(ScreenRegistry::instance());
    Frm_Anaform w;
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QStringList sekmede;
    for (const MenuNode& n : menuNodes()) {
        if (n.isGroup())
            continue;
        const DispatchRow* row = findDispatchRow(n.key);
        if (!row || row->kind != DispatchKind::Screen)
            continue;
        SCOPED_TRACE(n.keyText().toStdString());
        QString odak;
        klavyeDugumde(w, n, [&](QDialog* m) {
            QWidget* f = QApplication::focusWidget();
            odak = f ? QString::fromLatin1(f->metaObject()->className()) + u' ' + f->objectName() : QStringLiteral("-");
            if (!f || qobject_cast<QTabBar*>(f))
                sekmede << n.keyText() + u' ' + m->objectName();
        });
        if (n.keyText() == u"G1") {
            EXPECT_TRUE(odak.endsWith(QStringLiteral(" txtKonaklik_No"))) << qPrintable(odak);
        }
    }
    EXPECT_TRUE(sekmede.isEmpty()) << qPrintable(sekmede.join(u", "));
}

// What the clerk types right after the Enter that opens a screen, before the
// screen is up (a busy machine: the keys wait in the program's queue while
// the screen is built and shown, and the window system makes it the active
// window only after them), reaches the screen, in order: none goes to the
// main window the screen blocks.
TEST_F(AppFixture, KeysTypedWhileAScreenOpensReachIt)
{
    kullaniciEkle("tam", "1", hepsi());
    oturumAc("tam");
    registerScreens(ScreenRegistry::instance());
    core::oturum().KurumKodu = 1;
    Frm_Anaform w;
    w.show();
    struct Satir {
        const char* dugum;
        const char* tuslar;
        // What the screen shows once the keys reached it.
        std::function<bool(QDialog*)> geldi;
    };
    const auto odakta = [](const QString& metin) {
        auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        return e && e->text() == metin;
    };
    const Satir satirlar[] = {
        // The student form: a number and Enter, which looks it up and moves on.
        {"G1", "15\n", [](QDialog* m) {
             auto* no = m->findChild<QLineEdit*>(QStringLiteral("txtKonaklik_No"));
             return no && no->text() == u"15" && QApplication::focusWidget()
                    && QApplication::focusWidget()->objectName() == u"txtOkul_No";
         }},
        // The staff screen: a staff number.
        {"G6", "12", [&](QDialog*) { return odakta(QStringLiteral("12")); }},
    };
    for (const Satir& s : satirlar) {
        SCOPED_TRACE(s.dugum);
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        const MenuNode* n = findMenuNode(QString::fromLatin1(s.dugum));
        ASSERT_NE(n, nullptr);
        ASSERT_TRUE(w.selectNode(n->keyText()));
        QTreeWidget* agac = w.Treeview1[n->tree];
        agac->setFocus();
        QCoreApplication::processEvents();
        // Looks at the screen without letting anything else run, until the
        // keys have come or the time is up; then closes it.
        bool acildi = false, geldi = false;
        QElapsedTimer sure;
        QTimer bakici;
        bakici.setInterval(10);
        QObject::connect(&bakici, &QTimer::timeout, [&] {
            auto* m = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!m || !m->isVisible())
                return;
            acildi = true;
            geldi = s.geldi(m);
            if (geldi || sure.elapsed() > 3000)
                m->done(QDialog::Rejected);
        });
        testsupport::klavyedenSirala(QString::fromLatin1(s.tuslar));
        sure.start();
        bakici.start();
        QTest::keyClick(agac, Qt::Key_Return);
        bakici.stop();
        EXPECT_TRUE(acildi);
        EXPECT_TRUE(geldi) << "the keys did not reach the screen";
        // Nothing of them went to the main window.
        EXPECT_EQ(agac->currentItem()->data(0, Qt::UserRole).toString(), n->keyText());
    }
}

// Alt+K is "Çı&kış" on every screen. On the main window it opens nothing:
// one too many while closing screens must not reach the institution list.
// The list opened from the main window goes back to it on Escape and on its
// "Çı&kış" (Alt+K), asking nothing, with the institution and the program as
// they were. At the program's start, where the list is the first window, its
// "Çı&kış", Escape and the close box ask: "HAYIR" (Enter, preselected) keeps
// the clerk on the list, "EVET" leaves.
TEST_F(AppFixture, AltKNeverLeavesTheProgramFromTheMainWindowOrItsInstitutionList)
{
    store().kurumlarTablosunuOlustur();
    store().kurumlariKaydet({{1, "Merkez"}, {2, "Şube"}});
    kullaniciEkle("tam", "1", hepsi());
    oturumAc("tam");
    core::oturum().KurumKodu = 1;
    core::oturum().KurumAdi = QStringLiteral("Merkez");
    ender.setThrows(false);
    // A button answers its access key as a click does, a moment later.
    const auto bas = [](Qt::Key tus, Qt::KeyboardModifiers ile) {
        QWidget* odak = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        ASSERT_NE(odak, nullptr);
        QTest::keyClick(odak, tus, ile);
    };
    // Any other window a key opened is recorded and closed as its close box
    // does (an exit question so answers "HAYIR"); the list is closed so only
    // when it stayed open after its key.
    QStringList acilan;
    QTimer kapatici;
    kapatici.setInterval(5);
    QElapsedTimer listeAcik;
    bool listeBekleniyor = false;
    QObject::connect(&kapatici, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible())
            return;
        if (d->objectName() == u"Frm_KurumListesi" && listeBekleniyor
            && (!listeAcik.isValid() || listeAcik.elapsed() < 2000))
            return;
        acilan << d->objectName();
        d->done(QDialog::Rejected);
    });
    Frm_Anaform w;
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    kapatici.start();
    bas(Qt::Key_K, Qt::AltModifier);
    QTest::qWait(300);
    EXPECT_TRUE(acilan.isEmpty()) << acilan.join(u',').toStdString();
    EXPECT_FALSE(ender.ended());

    struct Cikis {
        const char* ne;
        Qt::Key tus;
        Qt::KeyboardModifiers ile;
    };
    for (const Cikis& c : {Cikis{"Escape", Qt::Key_Escape, Qt::NoModifier}, Cikis{"Alt+K", Qt::Key_K, Qt::AltModifier}}) {
        SCOPED_TRACE(c.ne);
        acilan.clear();
        listeBekleniyor = true;
        ModalDriver d;
        d.expect(QStringLiteral("Frm_KurumListesi"), [&](QWidget* liste) {
            auto* k = static_cast<Frm_KurumListesi*>(liste);
            QApplication::setActiveWindow(liste);
            // The clerk moved to another institution, then changed his mind.
            k->spKurum->setFocus();
            k->spKurum->setCurrentCell(1, 0);
            listeAcik.start();
            bas(c.tus, c.ile);
        });
        auto* kurumSecimi = w.findChild<QAbstractButton*>(QStringLiteral("Image2"));
        ASSERT_NE(kurumSecimi, nullptr);
        kurumSecimi->click();
        listeAcik.invalidate();
        listeBekleniyor = false;
        EXPECT_TRUE(d.done());
        EXPECT_TRUE(acilan.isEmpty()) << "stayed or asked: " << acilan.join(u',').toStdString();
        EXPECT_FALSE(ender.ended());
        EXPECT_EQ(core::oturum().KurumKodu, 1);
        EXPECT_EQ(core::oturum().KurumAdi, QStringLiteral("Merkez"));
        EXPECT_TRUE(w.isVisible());
    }
    kapatici.stop();

    // At the start, Escape and the close box ask as "Çı&kış" does: no key
    // ends the program unasked.
    for (const Cikis& c : {Cikis{"Escape", Qt::Key_Escape, Qt::NoModifier}, Cikis{"Alt+K", Qt::Key_K, Qt::AltModifier},
                           Cikis{"close box", Qt::Key_unknown, Qt::NoModifier}}) {
        SCOPED_TRACE(c.ne);
        Frm_KurumListesi k;
        k.show();
        QApplication::setActiveWindow(&k);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&k));
        const auto kapat = [&] {
            QApplication::setActiveWindow(&k);
            k.spKurum->setFocus();
            if (c.tus == Qt::Key_unknown)
                k.close();
            else
                bas(c.tus, c.ile);
        };
        // "HAYIR" (Enter, preselected) keeps the list; "EVET" (Alt+E) leaves.
        for (const bool evet : {false, true}) {
            ModalDriver d;
            d.expect(QStringLiteral("Frm_Cikis"), [&](QWidget* soru) {
                QApplication::setActiveWindow(soru);
                bas(evet ? Qt::Key_E : Qt::Key_Return, evet ? Qt::AltModifier : Qt::NoModifier);
            });
            kapat();
            ASSERT_TRUE(QTest::qWaitFor([&] { return d.done(); }, 2000));
            QApplication::processEvents();
            EXPECT_EQ(QTest::qWaitFor([&] { return !k.isVisible(); }, evet ? 2000 : 0), evet) << "EVET " << evet;
            EXPECT_FALSE(ender.ended());
        }
        EXPECT_EQ(k.result(), QDialog::Rejected);
    }
}

// Every command of the main window is reached by a key of its own: the
// institution, the backup and the exit buttons, the nine categories and the
// menu titles, none sharing one. A category's key opens its tree with the
// keyboard in it, from the category labels or from another tree.
TEST_F(AppFixture, TheMainWindowsCommandsAndCategoriesHaveKeysOfTheirOwn)
{
    kullaniciEkle("tam", "1", hepsi());
    oturumAc("tam");
    Frm_Anaform w;
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QMap<QChar, QString> tuslar;
    const auto tus = [&](const QString& metin) {
        const QChar harf = forms::accessLetter(metin);
        EXPECT_FALSE(harf.isNull()) << qPrintable(metin) << " has no access key";
        if (harf.isNull())
            return QChar();
        const QChar t = forms::accessKeyOf(harf);
        EXPECT_FALSE(tuslar.contains(t)) << qPrintable(metin) << " shares Alt+" << qPrintable(QString(t)) << " with "
                                         << qPrintable(tuslar.value(t));
        // Alt+K closes the screens: one too many lands here.
        EXPECT_NE(t, kKapatmaTusu) << qPrintable(metin) << " holds the key that closes every screen";
        // The key's underline shows: not under a descender or a cedilla.
        const qsizetype at = metin.indexOf(u'&');
        EXPECT_FALSE(at >= 0 && QStringLiteral("gğjpqyçş").contains(metin.at(at + 1)))
            << qPrintable(metin) << ": the underline of its key does not show";
        tuslar.insert(t, metin);
        return t;
    };
    for (const char* ad : {"Image2", "Img_Yedekle", "Img_Exit"}) {
        auto* b = w.findChild<QAbstractButton*>(QString::fromLatin1(ad));
        ASSERT_NE(b, nullptr) << ad;
        tus(b->text());
    }
    for (QAction* a : w.menuBar()->actions())
        if (!a->isSeparator() && !a->text().isEmpty())
            tus(a->text());
    QList<QChar> kategoriler;
    for (int i = 0; i < kCategoryCount; ++i) {
        QString yalin = w.Label1[i]->text();
        yalin.remove(u'&');
        EXPECT_EQ(yalin, categoryCaption(i));
        kategoriler << tus(w.Label1[i]->text());
    }
    ASSERT_EQ(kategoriler.size(), kCategoryCount);
    // Each key: from the labels (the keyboard on them), then from the tree
    // of the category before.
    w.AgacModu = true;
    w.Label1_Click(0);
    for (int i = 0; i < kCategoryCount; ++i) {
        SCOPED_TRACE(categoryCaption(i).toStdString());
        if (kategoriler[i].isNull())
            continue;
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        QTest::keyClick(QApplication::focusWidget(), kategoriler[i].toLower().toLatin1(), Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == w.Treeview1[i]; }, 1000))
            << (QApplication::focusWidget() ? qPrintable(QApplication::focusWidget()->objectName()) : "none");
        EXPECT_EQ(w.agaclar->currentIndex(), i);
        EXPECT_EQ(w.AktifKategori, i);
    }
}

// The first start writes <data root>/linux.conf as a commented template,
// owner-only: every group and key the programs read is there, none set
// (each, once uncommented with a value, is read back by its reader), and a
// file already there is never written over.
TEST_F(AppFixture, TheFirstStartWritesACommentedSettingsTemplateAndNeverOverwritesIt)
{
    const QString yol = dir.file("linux.conf");
    {
        ModalDriver d;
        d.expect(QStringLiteral("Frm_Password"), [](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
        ModalDriver evet;   // the sign-in given up: "EVET" to its exit question
        evet.expect(QStringLiteral("Frm_Cikis"), [](QWidget* c) { static_cast<QDialog*>(c)->accept(); });
        Frm_Anaform w;
        EXPECT_FALSE(w.baslat());
    }
    ASSERT_TRUE(QFileInfo::exists(yol));
    const QFileDevice::Permissions izin = QFileInfo(yol).permissions();
    EXPECT_TRUE(izin.testFlag(QFileDevice::ReadOwner) && izin.testFlag(QFileDevice::WriteOwner));
    EXPECT_FALSE(izin & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther
                         | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther));
    const QString sablon = QString::fromUtf8(testsupport::readBytes(yol));
    // Nothing is set: no key line without its ';'.
    for (const QString& satir : sablon.split(u'\n'))
        EXPECT_TRUE(satir.isEmpty() || satir.startsWith(u';') || satir.startsWith(u'[')) << qPrintable(satir);

    // Every key uncommented with a value of its kind.
    QString dolu;
    for (QString satir : sablon.split(u'\n')) {
        if (satir.startsWith(u';') && satir.contains(u'=') && !satir.contains(u' ')) {
            const QString anahtar = satir.mid(1).section(u'=', 0, 0);
            const bool sayi = anahtar == u"baglanti" || anahtar == u"toplam" || anahtar == u"bekleme";
            satir = anahtar + u'=' + (sayi ? QStringLiteral("42") : QStringLiteral("https://deneme.ornek/") + anahtar);
        }
        dolu += satir + u'\n';
    }
    const QString doluYol = dir.file("dolu.conf");
    testsupport::writeBytes(doluYol, dolu.toUtf8());
    const sms::VodSunucusu vod = sms::VodSunucusunuOku(doluYol);
    EXPECT_EQ(vod.adres, "https://deneme.ornek/adres");
    EXPECT_EQ(vod.adAlani, "https://deneme.ornek/adAlani");
    EXPECT_EQ(vod.hesapSayfasi, "https://deneme.ornek/hesapSayfasi");
    EXPECT_EQ(vod.baglantiSn, 42);
    EXPECT_EQ(vod.toplamSn, 42);
    EXPECT_EQ(maintenance::TasinabilirKlasor(doluYol), "https://deneme.ornek/tasinabilir");
    QSettings okunan(doluYol, QSettings::IniFormat);
    for (sys::OutsideProgram p : sys::OutsidePrograms::all()) {
        okunan.beginGroup(sys::OutsidePrograms::key(p));
        EXPECT_EQ(okunan.value("program").toString(), "https://deneme.ornek/program") << qPrintable(sys::OutsidePrograms::key(p));
        EXPECT_TRUE(okunan.contains("arguments")) << qPrintable(sys::OutsidePrograms::key(p));
        okunan.endGroup();
    }
    // The second program's group, as Kayitgecir reads it.
    okunan.beginGroup("eokul");
    EXPECT_EQ(okunan.childKeys().size(), 5);
    for (const char* k : {"site", "sabitler", "sabitDosyasi", "guncelleme"})
        EXPECT_EQ(okunan.value(k).toString(), QStringLiteral("https://deneme.ornek/") + QLatin1String(k)) << k;
    EXPECT_EQ(okunan.value("bekleme").toString(), "42");
    okunan.endGroup();

    // A file the school wrote stays as it is.
    testsupport::writeBytes(yol, "[vod]\nadres=https://okul.ornek\n");
    {
        ModalDriver d;
        d.expect(QStringLiteral("Frm_Password"), [](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
        ModalDriver evet;   // the sign-in given up: "EVET" to its exit question
        evet.expect(QStringLiteral("Frm_Cikis"), [](QWidget* c) { static_cast<QDialog*>(c)->accept(); });
        Frm_Anaform w;
        EXPECT_FALSE(w.baslat());
    }
    EXPECT_EQ(testsupport::readBytes(yol), QByteArray("[vod]\nadres=https://okul.ornek\n"));
}

// "İnternetten Öğrenci Bilgisi Alımı" on a fresh data root starts
// Kayitgecir, which makes its own databases; a Kayitgecir that cannot be
// found is named as it is here, with where it is looked for.
TEST_F(AppFixture, KayitgecirStartsOnAFreshDataRootAndAMissingOneIsNamedAsItIsHere)
{
    kullaniciEkle("tam", "1", hepsi());
    oturumAc("tam");
    registerScreens(ScreenRegistry::instance());
    sys::RecordingProcessRunner runner;
    sys::ScopedProcessRunner useRunner(sys::setProcessRunner, runner);
    Frm_Anaform w;
    const MenuNode* n = findMenuNode(QStringLiteral("O10"));
    ASSERT_NE(n, nullptr);

    testsupport::writeBytes(dir.file("linux.conf"), "[Kayitgecir]\nprogram=/bin/true\n");
    ASSERT_TRUE(w.selectNode(QStringLiteral("O10")));
    w.Treeview1_Click(n->tree);
    EXPECT_EQ(prompter.count(), 0) << (prompter.count() ? qPrintable(prompter.last().text) : "");
    ASSERT_EQ(runner.calls.size(), 1);
    EXPECT_EQ(runner.calls[0].program, "/bin/true");
    EXPECT_FALSE(QFileInfo::exists(dir.file("Sadeli")));

    testsupport::writeBytes(dir.file("linux.conf"), "[Kayitgecir]\nprogram=/yok/Kayitgecir\n");
    w.Treeview1_Click(n->tree);
    EXPECT_EQ(runner.calls.size(), 1);
    ASSERT_EQ(prompter.count(), 1);
    const QString m = prompter.last().text;
    EXPECT_TRUE(m.startsWith("Kayitgecir programı bulunamadı.")) << qPrintable(m);
    EXPECT_TRUE(m.contains(dir.file("linux.conf"))) << qPrintable(m);
    EXPECT_FALSE(m.contains("Exe", Qt::CaseInsensitive)) << qPrintable(m);
    EXPECT_FALSE(m.contains("SADELI", Qt::CaseInsensitive)) << qPrintable(m);
}

// Every menu of the main window's bar opens by its access key (Alt and the
// letter), each letter once; an entry of the bar that starts a program, and
// every document entry, says what is missing and where it is looked for
// instead of doing nothing.
TEST_F(AppFixture, EveryTopMenuOpensByItsKeyAndAMissingDocumentOrProgramIsNamed)
{
    kullaniciEkle("tam", "1", hepsi());
    oturumAc("tam");
    sys::RecordingProcessRunner runner;
    sys::ScopedProcessRunner useRunner(sys::setProcessRunner, runner);
    Frm_Anaform w;
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QSet<QChar> harfler;
    const QList<QAction*> menuler = w.menuBar()->actions();
    ASSERT_EQ(menuler.size(), 6);
    for (QAction* a : menuler) {
        const QChar harf = forms::accessLetter(a->text());
        ASSERT_FALSE(harf.isNull()) << qPrintable(a->text());
        EXPECT_FALSE(harfler.contains(harf)) << qPrintable(a->text());
        harfler.insert(harf);
        const int once = prompter.count();
        bool tetiklendi = false;
        const QMetaObject::Connection c = QObject::connect(a, &QAction::triggered, [&] { tetiklendi = true; });
        // The letter's own key, as a Turkish keyboard gives it (Ö is a key of its own).
        QTest::keyClick(&w, Qt::Key(harf.unicode()), Qt::AltModifier);
        QCoreApplication::processEvents();
        if (QMenu* m = a->menu()) {
            EXPECT_TRUE(m->isVisible()) << qPrintable(a->text());
            m->hide();
            w.menuBar()->setActiveAction(nullptr);
        } else {
            EXPECT_TRUE(tetiklendi) << qPrintable(a->text());
            EXPECT_GT(prompter.count(), once) << qPrintable(a->text()) << ": nothing said";
        }
        QObject::disconnect(c);
    }
    // NERKO without its program names it and where it is looked for.
    const auto metinler = [&] {
        QStringList l;
        for (const auto& r : prompter.records()) l << r.text;
        return l.join(u'\n');
    };
    EXPECT_TRUE(metinler().contains(QStringLiteral("NERKO programı bulunamadı."))) << qPrintable(metinler());
    EXPECT_TRUE(metinler().contains(QDir::toNativeSeparators(dir.file("linux.conf")))) << qPrintable(metinler());

    // The entries of "Program Hakkında", each with its key, name a missing
    // document and the folders it is looked for in.
    QMenu* ph = w.findChild<QMenu*>("P_H");
    ASSERT_NE(ph, nullptr);
    const QStringList belgeler{"Konaklik_Yenileme.RTF", "Konaklik_Kurulus.RTF", "VERSIYON.RTF"};
    ASSERT_EQ(ph->actions().size(), belgeler.size());
    for (int i = 0; i < belgeler.size(); ++i) {
        QAction* a = ph->actions()[i];
        EXPECT_FALSE(forms::accessLetter(a->text()).isNull()) << qPrintable(a->text());
        prompter.clear();
        a->trigger();
        ASSERT_EQ(prompter.count(), 1) << qPrintable(a->text());
        EXPECT_EQ(prompter.last().text, Frm_Anaform::belgeYokMetni(belgeler[i]));
        EXPECT_TRUE(prompter.last().text.startsWith(belgeler[i] + QStringLiteral(" belgesi bulunamadı.")));
        EXPECT_TRUE(prompter.last().text.contains(QDir::toNativeSeparators(dir.path()))) << qPrintable(prompter.last().text);
    }
    // A document that is there opens, from the data root or the shipped folder.
    testsupport::writeBytes(dir.file("VERSIYON.RTF"), "{\\rtf1 }");
    prompter.clear();
    ph->actions()[2]->trigger();
    EXPECT_EQ(prompter.count(), 0);
    ASSERT_FALSE(runner.calls.isEmpty());
    EXPECT_EQ(runner.calls.last().url, QUrl::fromLocalFile(dir.file("VERSIYON.RTF")));
}
