// The clerk's day on a 1366×768 screen (a task bar taken off), from the first
// start on an empty data root to a restore: every screen is opened from the
// menu with the keyboard, typed into with the keys where the screen moves on
// with Enter, and clicked only where it offers no key. On every screen the
// window lies inside the available area and the focus goes where the typing
// expects it. KONAKLIK_SHOTS=<folder> keeps a picture of each screen.

#include "AppFixture.h"
#include "EkranDenetimi.h"
#include "EtkinlikAlanSorular.h"

#include "app/Frm_Anaform.h"
#include "app/Frm_KurumListesi.h"
#include "app/Frm_Password.h"
#include "app/ScreenRegistry.h"
#include "attendance/ui/Frm_Devam_Gun_Giris.h"
#include "attendance/ui/frmEtutDevamsizlik.h"
#include "platform/forms/Dialog.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/forms/SessionEnd.h"
#include "core/Tarih.h"
#include "maintenance/ui/YedekIzgarasi.h"
#include "maintenance/ui/frmYedekAl.h"
#include "maintenance/ui/frmyedekac.h"
#include "payroll/TopluOdeme.h"
#include "payroll/ui/frmTopluOdemeGirisi.h"
#include "platform/report/ui/PreviewWidget.h"
#include "platform/report/ui/PreviewWindow.h"
#include "platform/sys/ProcessRunner.h"
#include "leave/ui/EvciSecimPaneli.h"
#include "leave/ui/Frm_EvciIzinTakibi.h"
#include "core/VeriDosyalari.h"
#include "duty/ui/Frm_Gorevli_Bilgi_Grs.h"
#include "duty/ui/frm_gorevyerleri_tanimlama.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "platform/grid/ColumnFit.h"
#include "rooms/Frm_Yeni_Oda.h"
#include "settings/frm_Okul_tanimlama.h"
#include "settings/frm_sabit_bilgiler.h"
#include "students/ui/Frm_Ogr_Giris.h"
#include "students/ui/frm_TopluArsiveAtma.h"
#include "tests/support/KlavyeYazimi.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeWidget>

namespace {

std::string odak()
{
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName().toStdString() : std::string("(none)");
}

// The window comes up as the clerk sees it: active, its first control focused.
void etkin(QWidget* w)
{
    QApplication::setActiveWindow(w);
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    QCoreApplication::processEvents();
}


// The grid whose view (or its cell editor) has the focus.
grid::Grid* odakIzgara()
{
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (auto* v = qobject_cast<grid::GridView*>(w))
            return v->grid();
    return nullptr;
}

// Tab, as often as it takes, to the control named `ad` (at most 12 times).
void tablaGit(const char* ad)
{
    for (int i = 0; i < 12 && odak() != ad; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(odak(), ad);
}

// Runs `adim` once on the next modal window that comes up over the one that
// is modal now (a window a screen opens), and closes it if it stays open.
void icIceAc(std::function<void(QWidget*)> adim)
{
    QPointer<QWidget> ust = QApplication::activeModalWidget();
    auto* t = new QTimer;
    t->setInterval(5);
    QObject::connect(t, &QTimer::timeout, [t, ust, adim] {
        QWidget* m = QApplication::activeModalWidget();
        if (!m || m == ust || !m->isVisible())
            return;
        t->stop();
        t->deleteLater();
        QPointer<QWidget> p(m);
        etkin(m);
        adim(m);
        if (p && p->isVisible())
            p->close();
    });
    t->start();
}

// Escape, as the clerk leaves a screen, to whatever has its focus.
void escape(QWidget* pencere)
{
    etkin(pencere);
    QWidget* odak = QApplication::focusWidget();
    QTest::keyClick(odak && odak->window() == pencere ? odak : pencere, Qt::Key_Escape);
    QCoreApplication::processEvents();
}

// One key to the control that has the focus, as the keyboard sends it.
void tus(Qt::Key k)
{
    QWidget* odak = QApplication::focusWidget();
    if (!odak) {
        ADD_FAILURE() << "no control has the focus for key " << k;
        return;
    }
    QTest::keyClick(odak, k);
    QCoreApplication::processEvents();
}

class ClerkWalk : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // The test keyboard types faster than a person: a letter typed into
        // a list starts a new search every time, as after a person's pause.
        QApplication::setKeyboardInputInterval(1);
        app::registerScreens(app::ScreenRegistry::instance());
        alan_ = QGuiApplication::primaryScreen()->availableGeometry();
    }

    // The window, with its caption and borders, inside the available area.
    void sigar(QWidget* w, const QString& ad)
    {
        using namespace ekrandenetimi;
        const QRect r(w->frameGeometry().topLeft(), w->size() + QSize(2 * kKenar, kBaslikCubugu + kKenar));
        EXPECT_TRUE(alan_.contains(r)) << qPrintable(ad) << " lies at " << r.x() << ',' << r.y() << ' '
                                       << r.width() << 'x' << r.height();
        shot(w, ad);
    }

    // Opens the menu node `dugum` as the clerk does (the node chosen, Enter on
    // its tree) and runs `adim` on the screen named `ekran` once it is up.
    // The screen is closed afterwards if the step left it open.
    void menudenAc(app::Frm_Anaform& ana, const QString& dugum, const QString& ekran,
                   const std::function<void(QWidget*)>& adim)
    {
        SCOPED_TRACE(qPrintable(ekran));
        bool calisti = false;
        // The screen is run once it is the modal window; one the walk does not
        // expect is closed after a while, so that a wrong turn fails the test
        // instead of hanging it.
        int bekleme = 0;
        bool icinde = false;
        QTimer bekci;
        bekci.setInterval(5);
        QObject::connect(&bekci, &QTimer::timeout, [&] {
            QWidget* m = QApplication::activeModalWidget();
            if (!m || !m->isVisible())
                return;
            const bool bu = m->objectName() == ekran || QString::fromLatin1(m->metaObject()->className()).endsWith(ekran);
            if (icinde)
                return;
            if (bu && !calisti) {
                calisti = true;
                icinde = true;
                prompter.clear();
                QPointer<QWidget> p(m);
                etkin(m);
                // The Enter that opened the screen is still down: the
                // keyboard repeats it, then releases it, to whatever has
                // the focus there now. The screen must not take either.
                for (QEvent::Type tur : {QEvent::KeyPress, QEvent::KeyRelease}) {
                    QWidget* odak = QApplication::focusWidget();
                    QKeyEvent k(tur, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), tur == QEvent::KeyPress);
                    QApplication::sendEvent(odak ? odak : m, &k);
                    QCoreApplication::processEvents();
                }
                EXPECT_EQ(prompter.count(), 0) << "the opening Enter reached the screen: "
                                               << (prompter.count() ? prompter.last().text.toStdString() : "");
                sigar(m, ekran);
                adim(m);
                icinde = false;
                if (p && p->isVisible()) {
                    if (auto* dlg = qobject_cast<QDialog*>(p.data()))
                        dlg->reject();
                    else
                        p->close();
                }
            } else if (++bekleme > 600) {
                ADD_FAILURE() << "left open: " << qPrintable(m->objectName()) << " " << qPrintable(m->windowTitle());
                if (auto* dlg = qobject_cast<QDialog*>(m))
                    dlg->reject();
                else
                    m->close();
            }
        });
        bekci.start();
        ASSERT_TRUE(ana.selectNode(dugum)) << qPrintable(dugum);
        QTreeWidget* agac = nullptr;
        for (QTreeWidget* t : ana.Treeview1)
            if (t && t->currentItem() && t->currentItem()->data(0, Qt::UserRole).toString() == dugum)
                agac = t;
        ASSERT_NE(agac, nullptr);
        QApplication::setActiveWindow(&ana);
        agac->setFocus();
        // Pressed: the screen opens while the key is down (its release
        // reaches the screen, see above).
        QTest::keyPress(agac, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_TRUE(calisti) << "the screen did not open";
    }

    QRect alan_;
    sys::RecordingProcessRunner runner_;
    sys::ScopedProcessRunner useRunner_{sys::setProcessRunner, runner_};
};

}  // namespace

TEST_F(ClerkWalk, FirstStartToRestoreWithTheKeyboard)
{
    app::Frm_Anaform ana;
    // First start: the sign-in asks for the first user; Enter moves from box
    // to box and signs in from the year; Enter on the institution list chooses.
    {
        ModalDriver d;
        d.expect(QStringLiteral("Frm_Password"), [&](QWidget* w) {
            auto* p = static_cast<app::Frm_Password*>(w);
            etkin(w);
            sigar(w, QStringLiteral("Frm_Password"));
            EXPECT_TRUE(p->ilkKullaniciModu());
            EXPECT_EQ(odak(), "Txt_UserName");
            testsupport::klavyeyleBas(QStringLiteral("memur\n"));
            EXPECT_EQ(odak(), "Txt_Password");
            testsupport::klavyeyleBas(QStringLiteral("gizli\n"));
            EXPECT_EQ(odak(), "Txt_Password2");
            testsupport::klavyeyleBas(QStringLiteral("gizli\n"));
            EXPECT_EQ(odak(), "Com_Year");
            testsupport::klavyeyleBas(QStringLiteral("\n"));
            if (p->isVisible()) {
                ADD_FAILURE() << "Enter in the year did not sign in";
                p->reject();
            }
        });
        d.expect(QStringLiteral("Frm_KurumListesi"), [&](QWidget* w) {
            etkin(w);
            sigar(w, QStringLiteral("Frm_KurumListesi"));
            EXPECT_EQ(odak(), "spKurum");
            testsupport::klavyeyleBas(QStringLiteral("\n"));
            if (w->isVisible()) {
                ADD_FAILURE() << "Enter on the institution list did not choose";
                static_cast<QDialog*>(w)->reject();
            }
        });
        ASSERT_TRUE(ana.baslat()) << qPrintable(d.seen.join(u' '));
        EXPECT_TRUE(d.done());
        EXPECT_EQ(prompter.count(), 0) << (prompter.count() ? prompter.last().text.toStdString() : "");
        EXPECT_EQ(core::oturum().KullaniciAdi, QStringLiteral("memur"));
        EXPECT_EQ(core::oturum().KurumKodu, 1);
    }
    ana.showMaximized();
    QCoreApplication::processEvents();
    shot(&ana, QStringLiteral("Frm_Anaform"));

    // The school-year settings: Enter on the year loads it and moves on, then
    // from box to box down to "Kayıt", where Enter saves.
    menudenAc(ana, QStringLiteral("S1"), QStringLiteral("frm_sabit_bilgiler"), [&](QWidget* w) {
        auto* f = static_cast<settings::frm_sabit_bilgiler*>(w);
        EXPECT_EQ(QApplication::focusWidget(), f->cmb_yil);
        testsupport::klavyeyleBas(QStringLiteral("\n"));
        EXPECT_EQ(QApplication::focusWidget(), f->Text1[0]);
        testsupport::klavyeyleBas(QStringLiteral("ATATÜRK LİSESİ\nSamsun\nAtakum\nAli Yılmaz\nVeli Kaya\n4\n"));
        EXPECT_EQ(QApplication::focusWidget(), f->ResmiBaslik[0]);
        testsupport::klavyeyleBas(QStringLiteral("T.C.\nSAMSUN VALİLİĞİ\nATAKUM KAYMAKAMLIĞI\nATATÜRK LİSESİ\n"));
        EXPECT_EQ(QApplication::focusWidget(), f->cmd_kaydet);
        // The study-hall periods: their tab clicked, Tab into the grid, the
        // title and the time typed cell by cell; Tab on to "Kayıt".
        f->SSTab1->setCurrentIndex(1);
        for (int i = 0; i < 12 && odakIzgara() != f->SprEtutSaatleri->grid(); ++i)
            tus(Qt::Key_Tab);
        ASSERT_EQ(odakIzgara(), f->SprEtutSaatleri->grid());
        testsupport::klavyeyleBas(QStringLiteral("1.ETUT\t19:00\n"));
        EXPECT_EQ(odakIzgara()->text(1, 1), QString());
        EXPECT_EQ(odakIzgara()->text(1, 2), QStringLiteral("1.ETUT"));
        EXPECT_EQ(odakIzgara()->text(1, 3), QStringLiteral("19:00"));
        for (int i = 0; i < 30 && QApplication::focusWidget() != f->cmd_kaydet; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(QApplication::focusWidget(), f->cmd_kaydet);
        testsupport::klavyeyleBas(QStringLiteral("\n"));
        EXPECT_FALSE(f->hasUnsavedChanges());
        EXPECT_EQ(prompter.count(), 0) << (prompter.count() ? prompter.last().text.toStdString() : "");
        escape(w);
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(prompter.count(), 0) << (prompter.count() ? prompter.last().text.toStdString() : "");
    });
    EXPECT_EQ(core::oturum().OkulIsmi, QStringLiteral("ATATÜRK LİSESİ"));

    // A building with rooms: F2 adds a building, typed into its cell; F2 in
    // the room grid adds rooms, each typed cell by cell.
    menudenAc(ana, QStringLiteral("T2"), QStringLiteral("Frm_Yeni_Oda"), [&](QWidget* w) {
        auto* f = static_cast<rooms::Frm_Yeni_Oda*>(w);
        EXPECT_EQ(odakIzgara(), &f->izgara(0));
        testsupport::klavyeyleBas(QStringLiteral("A\n"));
        EXPECT_EQ(f->izgara(1).text(1, 1), QStringLiteral("1"));
        // Tab leaves the one-cell building and floor grids for the room grid.
        testsupport::klavyeyleBas(QStringLiteral("\t\t"));
        EXPECT_EQ(odakIzgara(), &f->izgara(2));
        // The room grid is entered on the first room's beds.
        testsupport::klavyeyleBas(QStringLiteral("4\n"));
        tus(Qt::Key_F2);
        // Enter after the number moves on to the next entry cell, the beds.
        testsupport::klavyeyleBas(QStringLiteral("2\n"));
        testsupport::klavyeyleBas(QStringLiteral("6\n"));
        // A study hall: number, seats, lockers and area by Enter; leaving the
        // area opens the kind's list, where its first letter and Enter choose.
        tus(Qt::Key_F2);
        testsupport::klavyeyleBas(QStringLiteral("ETÜT1\n40\n0\n80\n"));
        testsupport::klavyeyleBas(QStringLiteral("E\n"));
        const grid::Grid& odalar = f->izgara(2);
        ASSERT_EQ(odalar.maxRows(), 3);
        EXPECT_EQ(odalar.text(3, 1), QStringLiteral("ETÜT1"));
        EXPECT_EQ(odalar.text(3, 2), QStringLiteral("40"));
        EXPECT_EQ(odalar.text(3, 4), QStringLiteral("0"));
        EXPECT_EQ(odalar.text(3, 7), QStringLiteral("ETÜT SALONU"));
        EXPECT_EQ(odalar.text(2, 2), QStringLiteral("6"));  // the room above kept its beds
        EXPECT_EQ(prompter.count(), 0) << (prompter.count() ? prompter.last().text.toStdString() : "");
        escape(w);
    });
    {
        db::Database v = core::YilVeritabaniAc(QString());
        EXPECT_EQ(v.scalar("SELECT Sum(ODA_Yatak_Sayisi) FROM Oda WHERE ODA_Bina_No='A' AND ODA_Turu='Y'").asInt(), 10);
        EXPECT_EQ(v.scalar("SELECT ODA_Turu FROM Oda WHERE ODA_Oda_No='ETÜT1'").asString(), QStringLiteral("E"));
        EXPECT_EQ(v.scalar("SELECT ODA_Yatak_Sayisi FROM Oda WHERE ODA_Oda_No='ETÜT1'").asInt(), 40);
        v.close();
    }

    // The schools whose students board: "Yeni Kayıt", then Enter from the
    // number through the kind, the name, the province and district, the
    // e-mail and the phone, always forward, to "Kayıt", where Enter saves.
    menudenAc(ana, QStringLiteral("T1"), QStringLiteral("frm_Okul_tanimlama"), [&](QWidget* w) {
        auto* f = static_cast<settings::frm_Okul_tanimlama*>(w);
        QTest::mouseClick(f->Cmd_Yeni_Kayit, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), f->txt[0]);
        testsupport::klavyeyleBas(QStringLiteral("12\nLise\nATATÜRK LİSESİ\nSamsun\nAtakum"));
        EXPECT_EQ(QApplication::focusWidget(), f->txtIlce);
        testsupport::klavyeyleBas(QStringLiteral("\nataturk@meb.k12.tr\n3624441234\n"));
        EXPECT_EQ(f->Cmb_Tur->currentText(), QStringLiteral("Lise"));
        EXPECT_EQ(f->txtEPosta->text(), QStringLiteral("ataturk@meb.k12.tr"));
        EXPECT_EQ(f->txtTelefon->text(), QStringLiteral("3624441234"));
        EXPECT_EQ(QApplication::focusWidget(), f->Cmd_Kaydet);
        testsupport::klavyeyleBas(QStringLiteral("\n"));
        EXPECT_FALSE(f->hasUnsavedChanges());
        // The list shows the saved school's e-mail in its column, whole.
        const grid::Grid& okullar = *f->sp1->grid();
        int satir = 0;
        for (int r = 1; r <= okullar.maxRows(); ++r)
            if (okullar.text(r, 1) == u"12")
                satir = r;
        ASSERT_GT(satir, 0);
        EXPECT_EQ(okullar.text(satir, 6), QStringLiteral("ataturk@meb.k12.tr"));
        EXPECT_EQ(okullar.text(satir, 7), QStringLiteral("3624441234"));
        EXPECT_GE(f->sp1->colWidthPx(6), grid::columnNeedPx(*f->sp1, 6));
        EXPECT_EQ(prompter.count(), 0) << (prompter.count() ? prompter.last().text.toStdString() : "");
        escape(w);
        EXPECT_FALSE(w->isVisible());
    });

    // Three students typed into the student form. "Yeni Kayıt" puts the
    // cursor into the boarding number; Enter moves on through the numbers,
    // the names, the school and the department; Tab reaches the boarding
    // page, where Enter moves through the student type, the ticks and the
    // placement lists (a letter picks in a list). The birth date lies on
    // the registry page, whose tab is clicked.
    struct Ogrenci {
        const char* no;
        const char* okulNo;
        QString adi, soyadi;
        const char* oda;
        const char* yatak;
        const char* dogum;
        bool evci;  // goes home at the weekends: leaves on Friday, back on Sunday
    };
    const Ogrenci ogrenciler[] = {
        {"1", "101", QStringLiteral("Ali"), QStringLiteral("Şahin"), "1", "1", "12.05.2010", true},
        {"2", "102", QStringLiteral("Ayşe"), QStringLiteral("Öztürk"), "1", "2", "03.11.2010", false},
        {"3", "103", QStringLiteral("Can"), QStringLiteral("Işık"), "2", "1", "29.02.2012", false},
    };
    menudenAc(ana, QStringLiteral("G1"), QStringLiteral("Frm_Ogr_Giris"), [&](QWidget* w) {
        auto* f = static_cast<students::Frm_Ogr_Giris*>(w);
        for (const Ogrenci& o : ogrenciler) {
            SCOPED_TRACE(o.no);
            QTest::mouseClick(f->dugme("Cmd_Yeni_Kayit"), Qt::LeftButton);
            QCoreApplication::processEvents();
            EXPECT_EQ(odak(), "txtKonaklik_No");
            testsupport::klavyeyleBas(QStringLiteral("%1\n%2\n9-A\n%3\n%4\n").arg(o.no, o.okulNo, o.adi, o.soyadi));
            EXPECT_EQ(odak(), "w_ogr_nufus_cinsiyetk");
            testsupport::klavyeyleBas(QStringLiteral("\n"));
            EXPECT_EQ(odak(), "Cmb_Okul");
            testsupport::klavyeyleBas(QStringLiteral("A\n"));
            EXPECT_EQ(f->liste("Cmb_Okul")->currentText(), QStringLiteral("ATATÜRK LİSESİ"));
            EXPECT_EQ(odak(), "w_ogr_bolumu");
            testsupport::klavyeyleBas(QStringLiteral("\n"));
            EXPECT_EQ(odak(), "txttckimlikno");
            f->sekmeler()->setCurrentIndex(0);  // the boarding page's tab, clicked
            ASSERT_NO_FATAL_FAILURE(tablaGit("Cmb_OgrenciTuru"));
            testsupport::klavyeyleBas(QStringLiteral("P\n\n\n\n\n"));
            EXPECT_EQ(odak(), "Cmb_Oda_Bilgileri(0)");
            testsupport::klavyeyleBas(QStringLiteral("A\n1\n%1\n%2\n").arg(QLatin1String(o.oda), QLatin1String(o.yatak)));
            EXPECT_EQ(f->liste("Cmb_Oda_Bilgileri(2)")->currentText().trimmed(), QLatin1String(o.oda));
            EXPECT_EQ(f->liste("Cmb_Oda_Bilgileri(3)")->currentText().trimmed(), QLatin1String(o.yatak));
            EXPECT_EQ(odak(), "Cmb_Oda_Bilgileri(4)");
            if (o.evci) {
                // Enter on through the boarding page to the home-leave tick;
                // Space ticks it, Enter moves to the days, a letter picks.
                for (int i = 0; i < 25 && odak() != "Chk_Evci"; ++i)
                    testsupport::klavyeyleBas(QStringLiteral("\n"));
                ASSERT_EQ(odak(), "Chk_Evci");
                tus(Qt::Key_Space);
                testsupport::klavyeyleBas(QStringLiteral("\nC\nP\n"));
                EXPECT_TRUE(static_cast<QAbstractButton*>(QApplication::focusWidget()->window()->findChild<QWidget*>("Chk_Evci"))->isChecked());
                EXPECT_EQ(f->liste("Cmb_EvciCikis")->currentText(), QStringLiteral("Cuma"));
                EXPECT_EQ(f->liste("Cmb_EvciDonus")->currentText(), QStringLiteral("Pazar"));
            }
            // The registry tab, from its first box down with Enter: the card
            // series, the identity number, the parents' names, the birth
            // place and date each land in their own box on this tab, and the
            // tab is left for the guardian's only from its last box.
            QLineEdit* seri = f->kutu("txtNufus(0)");
            f->sekmeler()->setCurrentWidget(seri->parentWidget());
            seri->setFocus();  // the tab clicked, then its first box
            QCoreApplication::processEvents();
            testsupport::klavyeyleBas(QStringLiteral("A12\n%1\nHasan\nFatma\nSamsun\n%2\n")
                                          .arg(QStringLiteral("1234567890") + QLatin1String(o.no), QLatin1String(o.dogum)));
            EXPECT_EQ(f->kutu("txtNufus(0)")->text(), QStringLiteral("A12"));
            EXPECT_EQ(f->kutu("txtNufus(16)")->text(), QStringLiteral("1234567890") + QLatin1String(o.no));
            EXPECT_EQ(f->kutu("txtNufus(1)")->text(), QStringLiteral("Hasan"));
            EXPECT_EQ(f->kutu("txtNufus(2)")->text(), QStringLiteral("Fatma"));
            EXPECT_EQ(f->kutu("txtNufus(3)")->text(), QStringLiteral("Samsun"));
            EXPECT_EQ(f->kutu("txtNufus(4)")->text(), QLatin1String(o.dogum));
            EXPECT_EQ(odak(), "w_ogr_nufus_medeni_halib");
            QWidget* nufus = seri->parentWidget();
            for (int i = 0; i < 20 && f->sekmeler()->currentWidget() == nufus; ++i)
                testsupport::klavyeyleBas(QStringLiteral("\n"));
            EXPECT_EQ(odak(), "txtVeli_Bilgisi(0)");
            for (int i = 0; i <= 13; ++i)
                EXPECT_EQ(f->kutu(QStringLiteral("txtAnne_Bilgisi(%1)").arg(i))->text(), QString()) << i;
            EXPECT_EQ(prompter.count(), 0) << (prompter.count() ? prompter.last().text.toStdString() : "");
            QTest::mouseClick(f->dugme("Cmd_Kayit"), Qt::LeftButton);
            QCoreApplication::processEvents();
            EXPECT_EQ(prompter.count(), 0) << (prompter.count() ? prompter.last().text.toStdString() : "");
            prompter.clear();
        }
        escape(w);
        QCoreApplication::processEvents();
        EXPECT_FALSE(w->isVisible());
    });
    {
        db::Database v = core::YilVeritabaniAc(QString());
        EXPECT_EQ(v.scalar("SELECT Count(*) FROM OgrenciKonaklik WHERE A_Ogr_Bina_No='A' AND A_Ogr_Yatak_No<>''").asInt(), 3);
        EXPECT_EQ(v.scalar("SELECT Count(*) FROM OgrenciGenel WHERE Ogr_Nufus_Dogum_Tarih<>''").asInt(), 3);
        EXPECT_EQ(v.scalar("SELECT Count(*) FROM OgrenciKonaklik WHERE A_Ogr_Evci='1'").asInt(), 1);
        v.close();
    }

    // Items handed to students: opened with Enter, the screen waits in the
    // number of the person handing over, with nothing said yet.
    menudenAc(ana, QStringLiteral("G5"), QStringLiteral("Frm_Zimmet_Islemleri"), [&](QWidget* w) {
        EXPECT_EQ(odak(), "Txt0");
        EXPECT_EQ(prompter.count(), 0) << (prompter.count() ? prompter.last().text.toStdString() : "");
        escape(w);
        EXPECT_FALSE(w->isVisible());
    });

    // The staff: opened with Enter, on the number. The name typed before the
    // number: "Kaydet" refuses and puts the focus on the number, which is
    // typed there, and what was typed first stays (no duty place is set up
    // in this day, so the entry is left unsaved).
    menudenAc(ana, QStringLiteral("G6"), QStringLiteral("Frm_Gorevli_Bilgi_Grs"), [&](QWidget* w) {
        auto* f = static_cast<duty::Frm_Gorevli_Bilgi_Grs*>(w);
        EXPECT_EQ(QApplication::focusWidget(), f->txtGorevli_Bilgisi[0]);
        EXPECT_EQ(prompter.count(), 0) << (prompter.count() ? prompter.last().text.toStdString() : "");
        f->txtGorevli_Bilgisi[1]->setFocus();  // the name box clicked
        testsupport::klavyeyleBas(QStringLiteral("Ahmet\nYıldız\nBelletmen\n"));
        f->Cmb_Gorev_Yeri->hidePopup();  // the place list drops down as it is entered
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), f->Cmb_Gorev_Yeri) << odak();
        QTest::mouseClick(f->KayitTus, Qt::LeftButton);
        QCoreApplication::processEvents();
        ASSERT_EQ(prompter.count(), 1);
        EXPECT_EQ(QApplication::focusWidget(), f->txtGorevli_Bilgisi[0]);
        testsupport::klavyeyleBas(QStringLiteral("7"));
        EXPECT_EQ(f->txtGorevli_Bilgisi[0]->text(), QStringLiteral("7"));
        EXPECT_EQ(f->txtGorevli_Bilgisi[1]->text(), QStringLiteral("Ahmet"));
        EXPECT_EQ(f->txtGorevli_Bilgisi[2]->text(), QStringLiteral("Yıldız"));
        EXPECT_EQ(f->txtGorevli_Bilgisi[3]->text(), QStringLiteral("Belletmen"));
        EXPECT_EQ(f->txtGorevli_Bilgisi[5]->text(), QString());
        EXPECT_EQ(prompter.count(), 1);
        prompter.clear();
        prompter.answerMessage(sys::vbNo);
        escape(w);
        EXPECT_FALSE(w->isVisible());
        prompter.clear();
    });

    // The day's roll-call, by day: Enter from the range boxes to "Göster",
    // Enter lists; the codes are typed into the grid, each moving down.
    menudenAc(ana, QStringLiteral("D3"), QStringLiteral("Frm_Devam_Gun_Giris"), [&](QWidget* w) {
        auto* f = static_cast<attendance::Frm_Devam_Gun_Giris*>(w);
        EXPECT_EQ(QApplication::focusWidget(), f->w_baslangic);
        testsupport::klavyeyleBas(QStringLiteral("\n"));
        EXPECT_EQ(QApplication::focusWidget(), f->w_bitis);
        testsupport::klavyeyleBas(QStringLiteral("\n"));
        EXPECT_EQ(QApplication::focusWidget(), f->Command3);
        testsupport::klavyeyleBas(QStringLiteral("\n"));
        for (int i = 0; i < 12 && !odakIzgara(); ++i)
            tus(Qt::Key_Tab);
        grid::Grid* g = odakIzgara();
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->maxRows(), 3);
        // The listing leaves the cursor on the first column; the arrows take
        // it to the codes, where a code moves one row down.
        for (int i = 0; i < 4; ++i)
            tus(Qt::Key_Right);
        testsupport::klavyeyleBas(QStringLiteral("d\ni"));
        EXPECT_EQ(g->text(1, 5), QStringLiteral("d"));
        EXPECT_EQ(g->text(2, 5).trimmed(), QString());
        EXPECT_EQ(g->text(3, 5), QStringLiteral("i"));
        QTest::mouseClick(f->Cmd_Kayit, Qt::LeftButton);
        EXPECT_EQ(prompter.count(), 0) << (prompter.count() ? prompter.last().text.toStdString() : "");
        escape(w);
        EXPECT_FALSE(w->isVisible());
    });
    {
        db::Database v = core::YilVeritabaniAc(QString());
        const int gun = core::GunSirasi(12, 13);
        EXPECT_EQ(v.scalar("SELECT D_Sabah FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=1").asString().mid(gun - 1, 1), QStringLiteral("d"));
        EXPECT_EQ(v.scalar("SELECT D_Sabah FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=3").asString().mid(gun - 1, 1), QStringLiteral("i"));
        v.close();
    }

    // A study-hall entry by student: Enter in the date box moves on to the
    // period list, Enter there opens a row in the grid; the number, Enter,
    // the kind, Enter, the note, Enter.
    menudenAc(ana, QStringLiteral("D12"), QStringLiteral("frmEtutDevamsizlik"), [&](QWidget* w) {
        auto* f = static_cast<attendance::frmEtutDevamsizlik*>(w);
        EXPECT_EQ(QApplication::focusWidget(), f->mskIslemTarihi) << odak();
        EXPECT_EQ(f->mskIslemTarihi->text(), QStringLiteral("13.12.2026"));
        testsupport::klavyeyleBas(QStringLiteral("\n"));
        EXPECT_EQ(QApplication::focusWidget(), f->cmbEtut);
        // The first period is chosen; Enter opens a row for the entry.
        testsupport::klavyeyleBas(QStringLiteral("\n"));
        EXPECT_EQ(f->cmbEtut->currentText(), QStringLiteral("1.ETUT"));
        grid::Grid& g = f->SprEtutDevamsizlik();
        ASSERT_EQ(odakIzgara(), &g);
        const int r = g.activeRow();
        EXPECT_EQ(g.activeCol(), 1);
        testsupport::klavyeyleBas(QStringLiteral("2\n"));
        EXPECT_EQ(g.text(r, 3), QStringLiteral("Ayşe"));
        EXPECT_EQ(g.activeCol(), 6);
        testsupport::klavyeyleBas(QStringLiteral("Y\ngeldi\n"));
        EXPECT_EQ(g.text(r, 6), QStringLiteral("YOK"));
        EXPECT_EQ(g.text(r, 7), QStringLiteral("geldi"));
        EXPECT_EQ(g.activeCol(), 1);
        EXPECT_EQ(prompter.count(), 0) << (prompter.count() ? prompter.last().text.toStdString() : "");
        QTest::mouseClick(f->cmdKayit, Qt::LeftButton);
        EXPECT_EQ(prompter.count(), 0) << (prompter.count() ? prompter.last().text.toStdString() : "");
        prompter.answerMessage(sys::vbNo);
        escape(w);
        QCoreApplication::processEvents();
        EXPECT_FALSE(w->isVisible());
    });
    {
        db::Database v = core::YilVeritabaniAc(QString());
        EXPECT_EQ(v.scalar("SELECT TXTDEVAMSIZLIKTURU FROM ETUTDEVAM WHERE LNGOGRNO=2 AND LNGETUTNO=1").asString(), QStringLiteral("Y"));
        v.close();
    }

    // Home leave: the panel's lists and boxes passed with Enter up to
    // "Öğrenci Göster", Enter lists; in the grid the arrows reach "Çıktı",
    // Space ticks it; "Kaydet"; then "Döndü" the same way.
    menudenAc(ana, QStringLiteral("P10"), QStringLiteral("Frm_EvciIzinTakibi"), [&](QWidget* w) {
        auto* f = static_cast<leave::Frm_EvciIzinTakibi*>(w);
        EXPECT_EQ(QApplication::focusWidget(), f->panel->cmb_binano_katno[0]);
        testsupport::klavyeyleBas(QStringLiteral("\n\n\n"));
        EXPECT_EQ(QApplication::focusWidget(), f->panel->w_baslangic);
        // The number boxes have no Enter of their own: Tab goes on.
        for (int i = 0; i < 15 && QApplication::focusWidget() != f->panel->Cmd_Goster; ++i)
            tus(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), f->panel->Cmd_Goster);
        testsupport::klavyeyleBas(QStringLiteral("\n"));
        grid::Grid& g = f->spread();
        ASSERT_EQ(g.maxRows(), 1);
        for (int i = 0; i < 15 && odakIzgara() != &g; ++i)
            tus(Qt::Key_Tab);
        ASSERT_EQ(odakIzgara(), &g);
        const auto sutunaGit = [&](int hedef) {
            for (int i = 0; i < 15 && odakIzgara() != &g; ++i)
                tus(Qt::Key_Tab);
            for (int i = 0; i < 20 && g.activeCol() != hedef; ++i)
                tus(g.activeCol() < hedef ? Qt::Key_Right : Qt::Key_Left);
            ASSERT_EQ(g.activeCol(), hedef);
        };
        ASSERT_NO_FATAL_FAILURE(sutunaGit(10));
        tus(Qt::Key_Space);
        EXPECT_EQ(g.text(1, 10), QStringLiteral("1"));
        EXPECT_EQ(g.text(1, 11), QStringLiteral("11.12.2026"));  // the Friday of the week
        prompter.answerMessage(sys::vbYes);
        QTest::mouseClick(f->Cmd_Kaydet, Qt::LeftButton);
        // The question, then the word that the save is done.
        EXPECT_EQ(prompter.count(), 2);
        EXPECT_FALSE(f->degisiklikVar());
        prompter.clear();
        ASSERT_NO_FATAL_FAILURE(sutunaGit(14));
        tus(Qt::Key_Space);
        EXPECT_EQ(g.text(1, 15), QStringLiteral("13.12.2026"));
        prompter.answerMessage(sys::vbYes);
        QTest::mouseClick(f->Cmd_Kaydet, Qt::LeftButton);
        // The question, then the word that the save is done.
        EXPECT_EQ(prompter.count(), 2);
        EXPECT_FALSE(f->degisiklikVar());
        prompter.clear();
        // The list: Tab to "Liste Al", Enter; the preview comes up; its
        // PDF tool writes the file the clerk names.
        bool onizlendi = false;
        icIceAc([&](QWidget* m) {
            auto* on = qobject_cast<rpt::PreviewWindow*>(m);
            ASSERT_NE(on, nullptr) << qPrintable(m->objectName());
            onizlendi = true;
            sigar(on, QStringLiteral("AR_EvciIzinListesi"));
            EXPECT_GE(on->view()->pageCount(), 1);
            QAction* pdf = nullptr;
            for (QAction* a : on->toolBar()->actions())
                if (a->text().remove(u'&') == u"Pdf")
                    pdf = a;
            ASSERT_NE(pdf, nullptr);
            prompter.answerSaveFile(dir.file(QStringLiteral("evci")));
            pdf->trigger();
            QTest::keyClick(on, Qt::Key_Escape);
        });
        for (int i = 0; i < 30 && QApplication::focusWidget() != f->liste_al; ++i)
            tus(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), f->liste_al);
        testsupport::klavyeyleBas(QStringLiteral("\n"));
        EXPECT_TRUE(onizlendi);
        const QString pdfYolu = dir.file(QStringLiteral("evci.pdf"));
        EXPECT_TRUE(testsupport::readBytes(pdfYolu).startsWith("%PDF"));
        const QString kok = qEnvironmentVariable("KONAKLIK_SHOTS");
        if (!kok.isEmpty())
            testsupport::runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"), pdfYolu, kok + QStringLiteral("/AR_EvciIzinListesi_pdf")});
        escape(w);
        QCoreApplication::processEvents();
        EXPECT_FALSE(w->isVisible());
    });
    {
        db::Database v = core::YilVeritabaniAc(QString());
        EXPECT_EQ(v.scalar("SELECT Count(*) FROM EvciIzinleri WHERE Konaklik_No=1 AND Cikti<>0 AND Dondu<>0").asInt(), 1);
        v.close();
    }

    // The backup: the password, Enter; the focus goes to today's slot
    // (Sunday), Enter on it backs up.
    menudenAc(ana, QStringLiteral("O1"), QStringLiteral("frmYedekAl"), [&](QWidget* w) {
        auto* f = static_cast<maintenance::frmYedekAl*>(w);
        EXPECT_EQ(QApplication::focusWidget(), f->sifre->txtSifre);
        testsupport::klavyeyleBas(QStringLiteral("gizli\n"));
        EXPECT_EQ(QApplication::focusWidget(), f->cmdYedekAl[6]);  // Sunday's slot
        EXPECT_EQ(prompter.count(), 0) << (prompter.count() ? prompter.last().text.toStdString() : "");
        testsupport::klavyeyleBas(QStringLiteral("\n"));
        ASSERT_EQ(prompter.count(), 1);
        EXPECT_EQ(prompter.last().text, QStringLiteral("BİLGİLERİN YEDEKLENMESİ SONA ERMİŞTİR."));
        ASSERT_EQ(f->vaSpread1->rowCount(), 1);
        EXPECT_EQ(f->vaSpread1->item(0, 0)->text(), QStringLiteral("KON72026-2027.ZIP"));
        escape(w);
        EXPECT_FALSE(w->isVisible());
    });
    // A later mistake, which the restore takes back.
    {
        db::Database v = core::YilVeritabaniAc(QString());
        v.execute("UPDATE OgrenciGenel SET Ogr_Adi='Yanlış' WHERE Ogr_Konaklik_No=1");
        v.close();
    }
    menudenAc(ana, QStringLiteral("O2"), QStringLiteral("frmyedekac"), [&](QWidget* w) {
        auto* f = static_cast<maintenance::frmyedekac*>(w);
        EXPECT_EQ(QApplication::focusWidget(), f->sifre->txtSifre);
        testsupport::klavyeyleBas(QStringLiteral("gizli\n"));
        EXPECT_EQ(QApplication::focusWidget(), f->vaSpread1);
        EXPECT_EQ(f->vaSpread1->currentRow(), 0);
        // Tab leaves the list for the buttons; Enter on "Yedeği Aç" restores.
        for (int i = 0; i < 12 && QApplication::focusWidget() != f->cmdYedekAc; ++i)
            tus(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), f->cmdYedekAc);
        prompter.answerMessage(sys::vbYes);
        testsupport::klavyeyleBas(QStringLiteral("\n"));
        ASSERT_EQ(prompter.count(), 2);
        EXPECT_EQ(prompter.last().text, QStringLiteral("YEDEKLERİN GERİYE YÜKLEME İŞLEMİ SONA ERMİŞTİR."));
        escape(w);
        EXPECT_FALSE(w->isVisible());
    });
    {
        db::Database v = core::YilVeritabaniAc(QString());
        EXPECT_EQ(v.scalar("SELECT Ogr_Adi FROM OgrenciGenel WHERE Ogr_Konaklik_No=1").asString(), QStringLiteral("Ali"));
        v.close();
    }
}

namespace {

// The first start as the walk above makes it (the first user, the first
// institution), and a few students typed into the year file meanwhile.
void ilkGirisVeOgrenciler(app::Frm_Anaform& ana, int sayi)
{
    ModalDriver d;
    d.expect(QStringLiteral("Frm_Password"), [&](QWidget* w) {
        etkin(w);
        testsupport::klavyeyleBas(QStringLiteral("memur\ngizli\ngizli\n\n"));
    });
    d.expect(QStringLiteral("Frm_KurumListesi"), [&](QWidget* w) {
        etkin(w);
        testsupport::klavyeyleBas(QStringLiteral("\n"));
    });
    ASSERT_TRUE(ana.baslat()) << qPrintable(d.seen.join(u' '));
    ana.showMaximized();
    QCoreApplication::processEvents();
    db::Database v = core::YilVeritabaniAc(QString());
    for (int no = 1; no <= sayi; ++no) {
        v.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi) VALUES (?,?,?,?)",
                  {no, 100 + no, QStringLiteral("Öğrenci%1").arg(no), QStringLiteral("Soyadı%1").arg(no)},
                  db::FailOnError);
        v.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Harclik) VALUES (?,100)", {no},
                  db::FailOnError);
    }
    v.close();
}

// Tab, as often as it takes (at most 30 times), to `hedef`.
void tablaGitKontrol(QWidget* hedef)
{
    for (int i = 0; i < 30 && QApplication::focusWidget() != hedef; ++i)
        tus(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), hedef);
}

// Alt with a letter, to whatever has the focus; the button it presses shows
// itself down for a moment first.
void alt(Qt::Key k)
{
    QWidget* odak = QApplication::focusWidget();
    ASSERT_NE(odak, nullptr);
    QTest::keyClick(odak, k, Qt::AltModifier);
    QTest::qWait(250);
}

}  // namespace

// The bulk archive by keys: the range typed, "&Göster" and "Tümü İş&aretli"
// by their keys, Tab to the send button and Enter. The question names how
// many go and an Enter by habit ("Hayır") moves nobody; "Evet" moves them,
// and the list shows who is left, with no ticks.
TEST_F(ClerkWalk, ABulkArchiveByKeys)
{
    app::Frm_Anaform ana;
    ASSERT_NO_FATAL_FAILURE(ilkGirisVeOgrenciler(ana, 5));
    menudenAc(ana, QStringLiteral("O11"), QStringLiteral("frm_TopluArsiveAtma"), [&](QWidget* w) {
        auto* f = static_cast<students::frm_TopluArsiveAtma*>(w);
        ASSERT_NO_FATAL_FAILURE(tablaGitKontrol(f->baslangic()));
        testsupport::klavyeyleBas(QStringLiteral("2"));
        ASSERT_NO_FATAL_FAILURE(tablaGitKontrol(f->bitis()));
        testsupport::klavyeyleBas(QStringLiteral("4"));
        alt(Qt::Key_G);
        ASSERT_EQ(f->liste().maxRows(), 3);
        alt(Qt::Key_A);
        for (int r = 1; r <= 3; ++r)
            EXPECT_TRUE(f->liste().isChecked(r, 1)) << r;
        EXPECT_EQ(f->baslangic()->text(), QStringLiteral("2")) << "nothing typed by the access keys";
        ASSERT_NO_FATAL_FAILURE(tablaGitKontrol(f->gonderDugmesi()));
        prompter.clear();
        testsupport::klavyeyleBas(QStringLiteral("\n"));
        ASSERT_EQ(prompter.count(), 1);
        EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("3 öğrenci"))) << prompter.last().text.toStdString();
        EXPECT_EQ(f->liste().maxRows(), 3);
        prompter.clear();
        prompter.answerMessage(sys::vbYes);
        tus(Qt::Key_Return);
        EXPECT_EQ(prompter.count(), 2) << (prompter.count() ? prompter.last().text.toStdString() : "");
        EXPECT_EQ(f->liste().maxRows(), 0);
        escape(w);
        EXPECT_FALSE(w->isVisible());
    });
    db::Database v = core::YilVeritabaniAc(QString());
    EXPECT_EQ(v.scalar("SELECT Count(*) FROM OgrenciKonaklik").asInt(), 2);
    v.close();
}

// A bulk payment by keys: the amount typed, "&Tüm Öğrenciler İşaretli" by
// Alt+T, Tab to the transfer button and Enter: "Hayır" is preselected and
// keeps the amounts; "Evet" writes them; "K&ayıt" by Alt+A saves.
TEST_F(ClerkWalk, ABulkPaymentByKeys)
{
    app::Frm_Anaform ana;
    ASSERT_NO_FATAL_FAILURE(ilkGirisVeOgrenciler(ana, 3));
    menudenAc(ana, QStringLiteral("P9"), QStringLiteral("frmTopluOdemeGirisi"), [&](QWidget* w) {
        auto* f = static_cast<payroll::frmTopluOdemeGirisi*>(w);
        grid::Grid& g = f->izgara();
        ASSERT_EQ(g.maxRows(), 3);
        ASSERT_NO_FATAL_FAILURE(tablaGitKontrol(f->txtTutar));
        testsupport::klavyeyleBas(QStringLiteral("250"));
        alt(Qt::Key_T);
        for (int r = 1; r <= 3; ++r)
            EXPECT_EQ(g.value(r, payroll::kOdemeSec), QStringLiteral("1")) << r;
        EXPECT_EQ(f->txtTutar->text(), QStringLiteral("250"));
        ASSERT_NO_FATAL_FAILURE(tablaGitKontrol(f->Command1));
        prompter.clear();
        testsupport::klavyeyleBas(QStringLiteral("\n"));
        ASSERT_EQ(prompter.count(), 1);
        EXPECT_EQ(prompter.last().defaultButton, 2);
        EXPECT_EQ(g.value(1, payroll::kOdemeTutar), QStringLiteral("100"));
        prompter.answerMessage(sys::vbYes);
        tus(Qt::Key_Return);
        for (int r = 1; r <= 3; ++r)
            EXPECT_EQ(g.value(r, payroll::kOdemeTutar), QStringLiteral("250")) << r;
        prompter.clear();
        prompter.answerMessage(sys::vbYes);
        alt(Qt::Key_A);
        ASSERT_GE(prompter.count(), 1);
        EXPECT_EQ(prompter.records().first().text, QStringLiteral("Yaptığınız değişiklikler kayıt edilsin mi?"));
        EXPECT_FALSE(f->hasUnsavedChanges());
        escape(w);
        EXPECT_FALSE(w->isVisible());
    });
    db::Database v = core::YilVeritabaniAc(QString());
    EXPECT_EQ(v.scalar("SELECT Count(*) FROM OgrenciKonaklik WHERE A_Ogr_Harclik=250").asInt(), 3);
    v.close();
}

// The schools screen on a second day, and a screen closed through its
// question after which the clerk goes on with the keys alone: the screen
// opens ready for a new school, what is typed there never lands in a
// stored one, a change of a stored school asks first, and once the screen
// is closed through its question (the question box taking the activation
// with it) Enter on the menu opens it again.
TEST_F(ClerkWalk, SchoolsThenAScreenClosedThroughItsQuestionAndTheKeysGoOn)
{
    app::Frm_Anaform ana;
    ASSERT_NO_FATAL_FAILURE(ilkGirisVeOgrenciler(ana, 0));
    const auto okulAdi = [](const char* no) {
        db::Database v = core::YilVeritabaniAc(QString());
        const QString a = v.scalar(QStringLiteral("SELECT Okul_Adi FROM Okul WHERE Okul_No=%1").arg(QLatin1String(no))).asString();
        v.close();
        return a;
    };

    // The first school, typed from the opening on.
    menudenAc(ana, QStringLiteral("T1"), QStringLiteral("frm_Okul_tanimlama"), [&](QWidget* w) {
        auto* f = static_cast<settings::frm_Okul_tanimlama*>(w);
        EXPECT_EQ(QApplication::focusWidget(), f->txt[0]);
        testsupport::klavyeyleBas(QStringLiteral("12\nLise\nATATÜRK LİSESİ\nSamsun\nAtakum\n\n\n"));
        EXPECT_EQ(QApplication::focusWidget(), f->Cmd_Kaydet);
        testsupport::klavyeyleBas(QStringLiteral("\n"));
        EXPECT_FALSE(f->hasUnsavedChanges());
        escape(w);
        EXPECT_FALSE(w->isVisible());
    });
    EXPECT_EQ(okulAdi("12"), QStringLiteral("ATATÜRK LİSESİ"));

    // Opened again with a school stored: the number box waits, empty; the
    // second school goes in beside the first.
    menudenAc(ana, QStringLiteral("T1"), QStringLiteral("frm_Okul_tanimlama"), [&](QWidget* w) {
        auto* f = static_cast<settings::frm_Okul_tanimlama*>(w);
        EXPECT_EQ(QApplication::focusWidget(), f->txt[0]);
        EXPECT_EQ(f->txt[0]->text(), QString());
        testsupport::klavyeyleBas(QStringLiteral("14\nLise\nGAZİ LİSESİ\nSamsun\nİlkadım\n\n\n\n"));
        EXPECT_EQ(prompter.count(), 0) << (prompter.count() ? prompter.last().text.toStdString() : "");
        // School 12 chosen in the list, its name changed: Kayıt asks, and
        // Enter (the preselected "Hayır") keeps the stored school.
        int satir = 0;
        for (int r = 1; r <= f->sp1->grid()->maxRows(); ++r)
            if (f->sp1->grid()->text(r, 1) == u"12")
                satir = r;
        ASSERT_GT(satir, 0);
        f->sp1->grid()->click(1, satir);
        f->txt[1]->setFocus();
        f->txt[1]->selectAll();
        testsupport::klavyeyleBas(QStringLiteral("YENİ AD"));
        f->Cmd_Kaydet->setFocus();
        testsupport::klavyeyleBas(QStringLiteral("\n"));
        ASSERT_EQ(prompter.count(), 1);
        EXPECT_EQ(prompter.last().defaultButton, 2);
        EXPECT_TRUE(f->hasUnsavedChanges());
        prompter.clear();
        prompter.answerMessage(sys::vbNo);
        escape(w);
        EXPECT_FALSE(w->isVisible());
        prompter.clear();
    });
    EXPECT_EQ(okulAdi("12"), QStringLiteral("ATATÜRK LİSESİ"));
    EXPECT_EQ(okulAdi("14"), QStringLiteral("GAZİ LİSESİ"));

    // The screen with an edit closed through its question; the box takes
    // the activation with it. The keys are back on the menu node: Enter
    // alone opens the screen again, and it is typed into at once.
    EtkinlikAlanSorular sorular(prompter);
    sys::ScopedPrompter kullan(sys::setPrompter, sorular);
    menudenAc(ana, QStringLiteral("T1"), QStringLiteral("frm_Okul_tanimlama"), [&](QWidget* w) {
        testsupport::klavyeyleBas(QStringLiteral("15"));
        prompter.answerMessage(sys::vbNo);
        escape(w);
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(prompter.count(), 1);
        prompter.clear();
    });
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &ana);
    ASSERT_NE(QApplication::focusWidget(), nullptr) << "no control has the focus";
    bool acildi = false;
    {
        // A window the Enter opens that is not the schools screen is closed
        // after a while: a wrong turn fails the walk instead of hanging it.
        QTimer bekci;
        bekci.setSingleShot(true);
        QObject::connect(&bekci, &QTimer::timeout, [] {
            if (auto* m = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                ADD_FAILURE() << "left open: " << m->metaObject()->className() << ' ' << qPrintable(m->windowTitle());
                m->done(QDialog::Rejected);
            }
        });
        bekci.start(10000);
        ModalDriver d;
        d.expect(QStringLiteral("frm_Okul_tanimlama"), [&](QWidget* w) {
            acildi = true;
            auto* f = static_cast<settings::frm_Okul_tanimlama*>(w);
            etkin(w);
            EXPECT_EQ(QApplication::focusWidget(), f->txt[0]);
            testsupport::klavyeyleBas(QStringLiteral("16"));
            EXPECT_EQ(f->txt[0]->text(), QStringLiteral("16"));
            prompter.answerMessage(sys::vbNo);
            escape(w);
        });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_TRUE(d.done());
    }
    EXPECT_TRUE(acildi) << "Enter on the menu after the close opened nothing";
    EXPECT_EQ(okulAdi("15"), QString());
    EXPECT_EQ(okulAdi("16"), QString());
}


// Logging out with the schools screen open and a school half typed: the
// session end asks the screen's question. "İptal" cancels the logout and
// leaves the screen as it was; "Hayır" lets it go on, and the program's end
// that follows (every window closed) asks nothing more, neither the screen
// again nor the main window's exit question, saves nothing and ends the
// program once.
TEST_F(ClerkWalk, ALogoutWithAScreenOpenAsksOnceAndEnds)
{
    app::Frm_Anaform ana;
    ASSERT_NO_FATAL_FAILURE(ilkGirisVeOgrenciler(ana, 0));
    menudenAc(ana, QStringLiteral("T1"), QStringLiteral("frm_Okul_tanimlama"), [&](QWidget* w) {
        auto* f = static_cast<settings::frm_Okul_tanimlama*>(w);
        testsupport::klavyeyleBas(QStringLiteral("21\nLise\nYARIM\n"));
        prompter.clear();
        prompter.answerMessage(sys::vbCancel);
        EXPECT_FALSE(forms::offerToSaveOpenScreens());
        ASSERT_EQ(prompter.count(), 1);
        EXPECT_EQ(prompter.last().title, f->windowTitle());
        EXPECT_TRUE(f->isVisible());
        EXPECT_TRUE(f->hasUnsavedChanges());
        EXPECT_FALSE(forms::sessionEnding());
        prompter.clear();
        prompter.answerMessage(sys::vbNo);
        EXPECT_TRUE(forms::offerToSaveOpenScreens());
        EXPECT_EQ(prompter.count(), 1);
        // Whatever the toolkit closes first, with anything asked answered
        // so that the window would close; a window that comes up (the exit
        // question) is noted and closed.
        prompter.clear();
        prompter.answerMessage(sys::vbNo);
        prompter.answerMessage(sys::vbNo);
        QStringList acilanlar;
        QTimer bekci;
        QObject::connect(&bekci, &QTimer::timeout, [&] {
            auto* m = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (m && m != w && m->isVisible()) {
                acilanlar << QString::fromLatin1(m->metaObject()->className());
                m->done(QDialog::Rejected);
            }
        });
        bekci.start(5);
        QApplication::closeAllWindows();
        QCoreApplication::processEvents();
        EXPECT_EQ(prompter.count(), 0) << (prompter.count() ? prompter.last().text.toStdString() : "");
        EXPECT_TRUE(acilanlar.isEmpty()) << qPrintable(acilanlar.join(u' '));
        EXPECT_FALSE(f->isVisible());
    });
    EXPECT_EQ(ender.count(), 1);
    // A key of the clerk's afterwards (the logout cancelled elsewhere): the
    // program goes on as before, its exit asked again.
    QTest::keyClick(&ana, Qt::Key_Shift);
    EXPECT_FALSE(forms::sessionEnding());
    db::Database v = core::YilVeritabaniAc(QString());
    EXPECT_EQ(v.scalar("SELECT Count(*) FROM Okul WHERE Okul_No=21").asInt(), 0);
    v.close();
}

// A duty place by keys, from the menu: F2, the number and the name with
// Enter, then the building list, which opens by itself. Alt+Down, as the
// clerk opens a list, leaves it open, and Enter takes the highlighted item
// of each list in turn and goes on, without a message; Enter on "TAMAM"
// stores the place.
TEST_F(ClerkWalk, ADutyPlaceByKeys)
{
    app::Frm_Anaform ana;
    ASSERT_NO_FATAL_FAILURE(ilkGirisVeOgrenciler(ana, 0));
    {
        db::Database v = core::YilVeritabaniAc(QString());
        for (const char* o : {"101", "102"})
            v.execute("INSERT INTO Oda (ODA_Bina_No, ODA_Kat_No, ODA_Oda_No, ODA_Turu) VALUES ('A', '1', ?, 'Y')",
                      {QString::fromLatin1(o)}, db::FailOnError);
        v.close();
    }
    menudenAc(ana, QStringLiteral("T4"), QStringLiteral("frm_gorevyerleri_tanimlama"), [&](QWidget* w) {
        auto* f = static_cast<duty::frm_gorevyerleri_tanimlama*>(w);
        tus(Qt::Key_F2);
        ASSERT_EQ(QApplication::focusWidget(), f->txtGorevYeriNo);
        testsupport::klavyeyleBas(QStringLiteral("3\nKapı\n"));
        prompter.clear();
        for (QComboBox* c : f->cmb_binano_katno) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return c->view()->isVisible(); }, 1000)) << odak();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::AltModifier);
            QTest::qWait(20);
            ASSERT_TRUE(c->view()->isVisible()) << "Alt+Down closed the list";
            tus(Qt::Key_Return);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !c->view()->isVisible() && QApplication::focusWidget() != c; },
                                        1000));
        }
        EXPECT_EQ(prompter.count(), 0) << (prompter.count() ? prompter.last().text.toStdString() : "");
        ASSERT_EQ(QApplication::focusWidget(), f->Cmd_D_Tamam);
        tus(Qt::Key_Return);
        EXPECT_FALSE(f->Frame4->isVisible());
        escape(w);
        EXPECT_FALSE(w->isVisible());
    });
    db::Database v = core::YilVeritabaniAc(QString());
    EXPECT_EQ(v.scalar("SELECT GY_Adi || ':' || GY_Bina_No || GY_Kat_No || GY_Oda_No FROM GorevYeri WHERE GY_No=3").asString(),
              QStringLiteral("Kapı:A1101"));
    v.close();
}
