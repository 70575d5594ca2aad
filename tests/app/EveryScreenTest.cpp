// Opens every screen the menus and the screen registry know, in a signed-in
// scratch session with a few students, on a screen of the size the run was
// started with (1366×768 or 1024×768, a task bar taken off), and looks at
// each the way a user does (EkranDenetimi.h). KONAKLIK_SHOTS=<folder> keeps
// a picture of every window it looked at.

#include "AppFixture.h"
#include "EkranDenetimi.h"

#include "app/DispatchTable.h"
#include "app/Frm_Anaform.h"
#include "app/MenuTree.h"
#include "app/PasswordHash.h"
#include "app/Users.h"
#include "app/YearTitles.h"
#include "common/Frm_Ogr_Lst_Formu.h"
#include "documents/ui/BelgeListeFormu.h"
#include "documents/ui/OgrenciListeCercevesi.h"
#include "core/VeriDosyalari.h"
#include "platform/forms/AccessKeys.h"
#include "platform/forms/PanelScope.h"
#include "platform/forms/TextFit.h"
#include "platform/forms/WidgetPrompter.h"
#include "platform/forms/Placement.h"
#include "platform/forms/TitleTag.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "platform/report/Report.h"
#include "platform/report/ui/ReportUi.h"
#include "platform/text/TurkishText.h"
#include "tests/students/OgrenciUretici.h"
#include "tests/support/KlavyeKuyrugu.h"
#include "tests/support/KlavyeYazimi.h"
#include "tests/support/KutuCevaplari.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QButtonGroup>
#include <QToolButton>
#include <QComboBox>
#include <QDebug>
#include <QPushButton>
#include <QDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QGroupBox>
#include <QPointer>
#include <QRadioButton>
#include <QGuiApplication>
#include <QScreen>
#include <QStackedWidget>
#include <QStyleHints>
#include <QTimer>

#include <algorithm>
#include <limits>

using namespace app;

namespace {

// Columns the screens show without a caption of their own.
const QSet<QString> kBasliksiz = {};

// Findings still open, by screen, control and text (EkranDenetimi::Anahtar).
// Each is a screen-specific place where our fonts need more room than the
// screen's placement gives and no shared mend reaches; the list only shrinks.
// Option sets that open with none chosen on purpose: the duty list's sort
// options, while the list stands in the roster's own order, which none of
// them names.
const QSet<QString> kSecimsizAcilan = {QStringLiteral("Frm_nobet_Lst > Frm_nobet_Lst: Sıralama")};

const QSet<QString> kBilinen = {
#include "EveryScreenKnown.inc"
};

// Looks at every modal window that comes up, then closes it.
struct Bakici : QObject {
    QString ekran;
    QStringList bulgular;
    QStringList acilanlar;
    ekrandenetimi::Secenekler secenek;
    QTimer t;
    QSet<QWidget*> bakilan;

    Bakici()
    {
        t.setInterval(5);
        QObject::connect(&t, &QTimer::timeout, this, [this] { bak(); });
        t.start();
    }
    void bak()
    {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible())
            return;
        if (!bakilan.contains(w)) {
            // Screens live on the stack: the next one may get the same address.
            bakilan.insert(w);
            QObject::connect(w, &QObject::destroyed, this, [this, w] { bakilan.remove(w); });
            QApplication::processEvents();
            // The first window of a screen is the screen; later ones its sub-windows.
            const QString ad = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
            const bool ilk = !acilanlar.contains(ekran);
            const QString tam = ilk ? ekran : ekran + QStringLiteral(" > ") + ad;
            acilanlar << tam;
            // A list screen is looked at with its lists loaded: rows a list
            // command loads after the first show must show whole too.
            // A window a command opens is closed by a second watcher: this
            // one does not fire again while it runs.
            if (ilk) {
                const QPointer<QWidget> ekranPenceresi(w);
                QTimer kapatici;
                kapatici.setInterval(5);
                QObject::connect(&kapatici, &QTimer::timeout, [&] {
                    QWidget* acilan = QApplication::activeModalWidget();
                    if (!acilan || acilan == ekranPenceresi)
                        return;
                    if (auto* d = qobject_cast<QDialog*>(acilan))
                        d->done(QDialog::Rejected);
                    else
                        acilan->close();
                });
                kapatici.start();
                ekrandenetimi::ListeKomutlariniBas(w);
                kapatici.stop();
                if (!ekranPenceresi || !ekranPenceresi->isVisible())
                    return;
                QApplication::processEvents();
            }
            const QString klasor = qEnvironmentVariable("KONAKLIK_SHOTS");
            if (!klasor.isEmpty()) {
                QString dosya = tam;
                dosya.replace(QLatin1String(" > "), QLatin1String("__"));
                w->grab().save(klasor + u'/' + dosya + QStringLiteral(".png"));
            }
            bulgular << ekrandenetimi::TumSayfalariDenetle(w, tam, secenek);
        }
        if (auto* d = qobject_cast<QDialog*>(w))
            d->done(QDialog::Rejected);
        else
            w->close();
    }
};

class EveryScreen : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        QHash<QString, Tick> hepsi;
        for (const auto& r : firstUserRows("x", "y"))
            hepsi.insert(r.Usr_ProgramID, {true, true});
        ASSERT_TRUE(store().kullaniciKaydet(QString(), "tam", rowsForSave("tam", hashPassword("1"), hepsi)));
        auto& o = core::oturum();
        o.KullaniciAdi = QStringLiteral("tam");
        for (auto it = hepsi.cbegin(); it != hepsi.cend(); ++it) {
            o.OkumaYetkileri.insert(it.key(), QStringLiteral("1"));
            o.YazmaYetkileri.insert(it.key(), QStringLiteral("1"));
        }
        o.KurumKodu = 1;
        o.OgretimYili = testsupport::kYil;
        // The month and day names the main window fills in after signing in.
        o.adTablolariniDoldur();
        o.ArsivTuru = QStringLiteral("N");
        ogrenciler(QString(), 1);
        ogrenciler(QStringLiteral("A"), 101);
        o.ArsivTuru = QStringLiteral("N");
        registerScreens(ScreenRegistry::instance());
    }

    // A few students in the year file or the archive.
    void ogrenciler(const QString& arsiv, qint64 ilk)
    {
        core::oturum().ArsivTuru = arsiv.isEmpty() ? QStringLiteral("N") : arsiv;
        db::Database v = core::YilVeritabaniAc(arsiv);
        studenttest::ReferanslariUret(v);
        // Values as long as a school's record and a student's names get (the
        // names in capitals, as school registers keep them), so that a column
        // too narrow for them shows here.
        v.execute("UPDATE Okul SET Okul_Turu = 'Anadolu Lisesi', Okul_Il = 'Kahramanmaraş', Okul_Ilce = 'Dulkadiroğlu', "
                  "E_Posta = 'ataturkanadolulisesi@meb.k12.tr', Telefon = '0344 221 45 67'",
                  {}, db::FailOnError);
        studenttest::UretimSecenekleri s;
        s.sayi = 6;
        s.ilkNo = ilk;
        s.devamsizlik = 2;
        QString hata;
        EXPECT_EQ(studenttest::OgrencileriUret(v, s, &hata).size(), 6) << hata.toStdString();
        v.execute("UPDATE OgrenciGenel SET Ogr_Adi = 'MUHAMMED ABDÜLKADİR', Ogr_Soyadi = 'KARAMUSTAFAOĞLU' "
                  "WHERE Ogr_Konaklik_No = ?", {ilk + 1}, db::FailOnError);
        v.close();
    }

    // Every screen the menus name and every screen the registry knows.
    static QList<ScreenContext> ekranlar(QWidget* sahip)
    {
        QList<ScreenContext> l;
        QSet<QString> gorulen;
        for (const DispatchRow& r : dispatchRows()) {
            if (r.kind != DispatchKind::Screen || !ScreenRegistry::instance().has(r.screenName()))
                continue;
            const QString ad = r.screenName() + (r.kisiTipiText().isEmpty() ? QString() : u'(' + r.kisiTipiText() + u')');
            if (gorulen.contains(ad))
                continue;
            gorulen.insert(ad);
            gorulen.insert(r.screenName());
            l << ScreenContext{sahip, r.screenName(), r.keyText(), QString(), r.kisiTipiText()};
        }
        for (const QString& ad : ScreenRegistry::instance().names())
            if (!gorulen.contains(ad))
                l << ScreenContext{sahip, ad, QString(), QString(), QString()};
        return l;
    }

    // Runs `bak` on every window of every screen (the window made active,
    // named "screen > window"; bakilan_ is that window while it runs), then
    // closes it. Windows a key opened meanwhile (a question, another
    // screen) are closed, `kapatilirken` seeing each first.
    void herPencereyeBak(Frm_Anaform& ana, const std::function<void(QWidget*, const QString&)>& bak,
                         const std::function<void(QWidget*)>& kapatilirken = nullptr)
    {
        QString ekran;
        bool bakiliyor = false;
        QTimer bakici, kapatici;
        QObject::connect(&bakici, &QTimer::timeout, [&] {
            QWidget* w = QApplication::activeModalWidget();
            if (bakiliyor || !w || !w->isVisible())
                return;
            bakiliyor = true;
            bakilan_ = w;
            QApplication::setActiveWindow(w);
            bak(w, ekran + QStringLiteral(" > ") + w->objectName());
            bakiliyor = false;
            if (auto* d = qobject_cast<QDialog*>(bakilan_.data()))
                d->done(QDialog::Rejected);
            else if (bakilan_)
                bakilan_->close();
        });
        QObject::connect(&kapatici, &QTimer::timeout, [&] {
            QWidget* w = QApplication::activeModalWidget();
            if (bakiliyor && w && w != bakilan_) {
                if (kapatilirken)
                    kapatilirken(w);
                if (auto* d = qobject_cast<QDialog*>(w))
                    d->done(QDialog::Rejected);
                else
                    w->close();
            }
        });
        bakici.start(5);
        kapatici.start(5);
        for (const ScreenContext& c : ekranlar(&ana)) {
            ekran = c.screen;
            ScreenRegistry::instance().open(c);
        }
    }
    QPointer<QWidget> bakilan_;

    QStringList acilmayanlar;
    QStringList hepsiniAc(Frm_Anaform& ana)
    {
        Bakici b;
        b.secenek.kullanilabilir = QGuiApplication::primaryScreen()->availableGeometry();
        b.secenek.basliksizSutunlar = kBasliksiz;
        b.ekran = QStringLiteral("Frm_Anaform");
        b.bakilan.insert(&ana);
        b.bulgular << ekrandenetimi::Denetle(&ana, b.ekran, b.secenek);
        for (const ScreenContext& c : ekranlar(&ana)) {
            b.ekran = c.screen;
            const int soru = prompter.count();
            if (c.screen == u"Frm_devamsizform")  // one student's year
                ScreenRegistry::instance().open(c, {{QStringLiteral("konaklikNo"), qlonglong(1)},
                                                    {QStringLiteral("okulNo"), QStringLiteral("1001")},
                                                    {QStringLiteral("adi"), QStringLiteral("Ahmet")},
                                                    {QStringLiteral("soyadi"), QStringLiteral("Acar")}});
            else
                ScreenRegistry::instance().open(c);
            if (!b.acilanlar.contains(c.screen))
                acilmayanlar << c.screen + QStringLiteral(": ") + (prompter.count() > soru ? prompter.records().last().text : QString());
        }
        // The student picker, which screens open with a key (F10), on its own.
        b.ekran = QStringLiteral("Frm_Ogr_Lst_Formu");
        {
            common::Frm_Ogr_Lst_Formu secici(&ana);
            secici.exec();
        }
        if (!b.acilanlar.contains(b.ekran))
            acilmayanlar << b.ekran;
        return b.bulgular;
    }
};

QString satirlar(const QStringList& l) { return l.join(u'\n'); }

// The grids of window w that show, take keys and the focus by `yol`.
QList<QPointer<grid::GridView>> gorunenIzgaralar(QWidget* w, Qt::FocusPolicy yol)
{
    QList<QPointer<grid::GridView>> hepsi;
    for (grid::GridView* v : w->findChildren<grid::GridView*>())
        if (v->window() == w && v->isVisible() && v->isEnabled() && (v->focusPolicy() & yol))
            hepsi << v;
    return hepsi;
}

// The findings not on the list of those still open.
QStringList bilinmeyenler(const QStringList& bulgular, const QSet<QString>& bilinen)
{
    QStringList yeni;
    for (const QString& b : bulgular)
        if (!bilinen.contains(b))
            yeni << b;
    return yeni;
}

// A few lines laid out as the program's layouts are.
class Sayfalar : public rpt::Report {
public:
    Sayfalar() : Report(QStringLiteral("AR_Deneme"))
    {
        pageHeader().height = 500;
        pageHeader().label(QStringLiteral("Baslik"), {0, 0, 6000, 300}).text = QStringLiteral("LİSTE");
        detail().height = 285;
        detail().field(QStringLiteral("No"), {0, 0, 1000, 285}).dataField = QStringLiteral("No");
    }

protected:
    void dataInitialize() override { i_ = 0; }
    void fetchData(bool& eof) override
    {
        if (i_ >= 200) return;
        fields().setValue(QStringLiteral("No"), ++i_);
        eof = false;
    }

private:
    int i_ = 0;
};

TEST_F(EveryScreen, EveryScreenShowsItsTextsWholeAndFitsTheScreen)
{
    Frm_Anaform ana;
    ana.showMaximized();
    QApplication::processEvents();
    const QStringList bulgular = hepsiniAc(ana);
    EXPECT_TRUE(acilmayanlar.isEmpty()) << satirlar(acilmayanlar).toStdString();
    QStringList yeni;
    for (const QString& b : bulgular)
        if (!kBilinen.contains(ekrandenetimi::Anahtar(b)))
            yeni << b;
    EXPECT_TRUE(yeni.isEmpty()) << yeni.size() << " findings:\n" << satirlar(yeni).toStdString();
}

// Every window of every screen: each set of options shown opens with one
// chosen, and each option shown is clicked twice (the second click on the
// chosen option). The option stays chosen unless the
// screen asked first, it is the only one chosen in its container, and no
// container whose set had a choice is left with none: a set in a frame
// nested in another set's frame is a set of its own.
TEST_F(EveryScreen, EveryOptionSetKeepsItsChoice)
{
    Frm_Anaform ana;
    QStringList bulgular;
    int secenekler = 0, pencereler = 0;
    QPointer<QWidget> bakilan;
    bool bakiliyor = false;
    QString ekran;
    const auto secili = [](QWidget* kume) {
        int n = 0;
        for (QRadioButton* r : kume->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
            n += r->isChecked();
        return n;
    };
    const auto kumeAdi = [](QWidget* kume) {
        auto* c = qobject_cast<QGroupBox*>(kume);
        return c && !c->title().isEmpty() ? c->title() : kume->objectName();
    };
    const auto kapat = [](QWidget* w) {
        if (auto* d = qobject_cast<QDialog*>(w))
            d->done(QDialog::Rejected);
        else if (w)
            w->close();
    };
    const auto bak = [&](QWidget* w, const QString& ad) {
        QList<QPointer<QRadioButton>> hepsi;
        for (QRadioButton* r : w->findChildren<QRadioButton*>())
            hepsi << r;
        // Each set shown opens with one choice: the one the screen acts on
        // when the user picks none.
        QList<QWidget*> kumeler;
        for (QRadioButton* r : w->findChildren<QRadioButton*>())
            if (r->isVisibleTo(w) && !kumeler.contains(r->parentWidget()))
                kumeler << r->parentWidget();
        for (QWidget* k : kumeler) {
            int gorunen = 0;
            for (QRadioButton* r : k->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
                gorunen += r->isVisibleTo(w);
            if (gorunen > 1 && secili(k) == 0 && !kSecimsizAcilan.contains(ad + QStringLiteral(": ") + kumeAdi(k)))
                bulgular << ad + QStringLiteral(": the set \"") + kumeAdi(k) + QStringLiteral("\" opens with none chosen");
        }
        for (const QPointer<QRadioButton>& r : hepsi) {
            for (int tik = 0; tik < 2; ++tik) {
                if (!r || !bakilan || !r->isVisibleTo(w) || !r->isEnabled())
                    break;
                QList<QPointer<QWidget>> secimliKumeler;
                for (QRadioButton* o : w->findChildren<QRadioButton*>())
                    if (o->isChecked() && !secimliKumeler.contains(o->parentWidget()))
                        secimliKumeler << o->parentWidget();
                secenekler += tik == 0;
                const int soru = prompter.count();
                r->click();
                if (!r)
                    break;
                const QString yer = ad + QStringLiteral(" / ") + r->text();
                if (!r->isChecked() && prompter.count() == soru)
                    bulgular << yer + QStringLiteral(": not chosen after a click");
                if (secili(r->parentWidget()) > 1)
                    bulgular << yer + QStringLiteral(": two chosen in its set");
                for (const QPointer<QWidget>& k : secimliKumeler)
                    if (k && secili(k) == 0)
                        bulgular << yer + QStringLiteral(": left the set \"") + kumeAdi(k) + QStringLiteral("\" with none chosen");
            }
        }
    };
    // The first timer looks at each window that comes up and closes it; the
    // second closes the windows a click opens meanwhile.
    QTimer bakici, kapatici;
    QObject::connect(&bakici, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (bakiliyor || !w || !w->isVisible())
            return;
        bakiliyor = true;
        bakilan = w;
        ++pencereler;
        bak(w, ekran + QStringLiteral(" > ") + w->objectName());
        bakiliyor = false;
        kapat(bakilan);
    });
    QObject::connect(&kapatici, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (bakiliyor && w && w != bakilan)
            kapat(w);
    });
    bakici.start(5);
    kapatici.start(5);
    const QList<ScreenContext> l = ekranlar(&ana);
    for (const ScreenContext& c : l) {
        ekran = c.screen;
        ScreenRegistry::instance().open(c);
    }
    EXPECT_GE(pencereler, l.size() - 5);
    EXPECT_GT(secenekler, 100);
    EXPECT_TRUE(bulgular.isEmpty()) << satirlar(bulgular).toStdString();
}

// Every window of every screen: in each box the user types into (a line, a
// text area, a grid), Alt with a letter that no control of the window holds
// as its access key types nothing: an access key is a command, never a
// character, also when its control is greyed or missing.
TEST_F(EveryScreen, AnAltLetterTypesNothingInAnyBox)
{
    Frm_Anaform ana;
    QStringList bulgular;
    int kutular = 0;
    // The window's access letters (the letters tried below have no Turkish
    // capital that a key would also reach).
    const auto kullanilan = [](QWidget* w) {
        QString harfler;
        const auto ekle = [&](const QString& metin) {
            const QChar h = forms::accessLetter(metin);
            if (!h.isNull())
                harfler += h;
        };
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) ekle(b->text());
        for (QLabel* l : w->findChildren<QLabel*>()) ekle(l->text());
        for (QGroupBox* g : w->findChildren<QGroupBox*>()) ekle(g->title());
        for (QTabBar* t : w->findChildren<QTabBar*>())
            for (int i = 0; i < t->count(); ++i) ekle(t->tabText(i));
        return harfler;
    };
    const auto metni = [](QWidget* k) -> QString {
        if (auto* l = qobject_cast<QLineEdit*>(k)) return l->text();
        if (auto* p = qobject_cast<QPlainTextEdit*>(k)) return p->toPlainText();
        if (auto* t = qobject_cast<QTextEdit*>(k)) return t->toPlainText();
        if (auto* v = qobject_cast<grid::GridView*>(k)) {
            grid::Grid* g = v->grid();
            return g->editMode() ? QStringLiteral("<typing>") : g->text(g->activeRow(), g->activeCol());
        }
        return {};
    };
    const auto bak = [&](QWidget* w, const QString& ad) {
        const QString harfler = kullanilan(w);
        QChar harf;
        for (QChar h : QStringLiteral("QWXJZ"))
            if (!harfler.contains(h)) {
                harf = h;
                break;
            }
        if (harf.isNull())
            return;
        QList<QPointer<QWidget>> hepsi;
        for (QWidget* k : w->findChildren<QWidget*>()) {
            const bool yazilir = (qobject_cast<QLineEdit*>(k) && !static_cast<QLineEdit*>(k)->isReadOnly())
                                 || (qobject_cast<QPlainTextEdit*>(k) && !static_cast<QPlainTextEdit*>(k)->isReadOnly())
                                 || (qobject_cast<QTextEdit*>(k) && !static_cast<QTextEdit*>(k)->isReadOnly())
                                 || qobject_cast<grid::GridView*>(k);
            if (yazilir && k->window() == w && k->isVisible() && k->isEnabled() && (k->focusPolicy() & Qt::ClickFocus))
                hepsi << k;
        }
        for (const QPointer<QWidget>& k : hepsi) {
            if (!k || !bakilan_ || !k->isVisible() || !k->isEnabled() || QApplication::activeModalWidget() != w)
                continue;
            k->setFocus(Qt::OtherFocusReason);
            QApplication::processEvents();
            QWidget* odak = QApplication::focusWidget();
            if (!odak || (odak != k && !k->isAncestorOf(odak)))
                continue;
            ++kutular;
            const QString once = metni(k);
            QTest::keyClick(odak, Qt::Key(harf.unicode()), Qt::AltModifier);
            QApplication::processEvents();
            if (k && metni(k) != once)
                bulgular << ad + QStringLiteral(": Alt+") + harf + QStringLiteral(" typed into ")
                                + ekrandenetimi::KontrolAdi(k) + QStringLiteral(" (\"") + metni(k) + QStringLiteral("\")");
        }
    };
    herPencereyeBak(ana, bak);
    EXPECT_GT(kutular, 100);
    EXPECT_TRUE(bulgular.isEmpty()) << bulgular.size() << " boxes:\n" << satirlar(bulgular).toStdString();
}

// Every window of every screen, and each of its panels shown over it in
// turn: every access key the window shows, pressed with Alt as a Turkish
// keyboard sends it (ç ğ ı ö ş ü included) through the keyboard's queue,
// acts on its own control: the button or option is pressed, the label's
// box or the frame's first box takes the focus, the tab is shown. A button
// is pressed with its signals held back, so that nothing it would do
// happens. While a panel is shown the window's other controls show no key.
// Each key is one line of the table.
TEST_F(EveryScreen, EveryKeyAWindowShowsActsOnItsControl)
{
    Frm_Anaform ana;
    QStringList bulgular;
    int basilan = 0, paneller = 0;
    const auto icinde = [](const QWidget* kap, const QWidget* w) { return w && (w == kap || kap->isAncestorOf(w)); };
    const auto parca = [](const QWidget* w, const QWidget* pencere) {
        if (w->objectName().startsWith(QLatin1String("qt_")))
            return true;
        for (const QWidget* p = w->parentWidget(); p && p != pencere; p = p->parentWidget())
            if (qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QComboBox*>(p)
                || qobject_cast<const QAbstractSpinBox*>(p))
                return true;
        return false;
    };
    const auto dene = [&](QWidget* pencere, QWidget* panel, const QString& yer) {
        QWidget* kok = panel ? panel : pencere;
        struct Tus {
            QPointer<QWidget> kontrol;
            int sekme = -1;
        };
        QList<Tus> tuslar;
        QMap<QChar, int> kac;
        const auto metni = [](const Tus& t) -> QString {
            if (auto* b = qobject_cast<QAbstractButton*>(t.kontrol)) return b->text();
            if (auto* l = qobject_cast<QLabel*>(t.kontrol)) return l->text();
            if (auto* g = qobject_cast<QGroupBox*>(t.kontrol)) return g->title();
            if (auto* s = qobject_cast<QTabBar*>(t.kontrol)) return s->tabText(t.sekme);
            return {};
        };
        for (QWidget* w : pencere->findChildren<QWidget*>()) {
            if (w->window() != pencere || !w->isVisible() || parca(w, pencere))
                continue;
            QList<Tus> bunun;
            if (qobject_cast<QAbstractButton*>(w))
                bunun << Tus{w};
            else if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy())
                bunun << Tus{w};
            else if (qobject_cast<QGroupBox*>(w))
                bunun << Tus{w};
            else if (auto* s = qobject_cast<QTabBar*>(w))
                for (int i = 0; i < s->count(); ++i)
                    if (s->isTabVisible(i))
                        bunun << Tus{w, i};
            for (const Tus& t : std::as_const(bunun)) {
                const QChar harf = forms::accessLetter(metni(t));
                if (harf.isNull())
                    continue;
                if (!icinde(kok, w)) {
                    bulgular << yer + QStringLiteral(": ") + ekrandenetimi::KontrolAdi(w) + QStringLiteral(" \"")
                                    + metni(t) + QStringLiteral("\" shows a key under the panel");
                    continue;
                }
                ++kac[forms::accessKeyOf(harf)];
                const bool acik = w->isEnabled() && (t.sekme < 0 || static_cast<QTabBar*>(w)->isTabEnabled(t.sekme));
                if (acik)
                    tuslar << t;
            }
        }
        for (const Tus& t : std::as_const(tuslar)) {
            if (!bakilan_ || !t.kontrol || !t.kontrol->isVisible() || (panel && !panel->isVisible()))
                break;
            const QString metin = metni(t);
            const QChar harf = forms::accessLetter(metin);
            // Two shown on one key only walk the focus: another check reports them.
            if (harf.isNull() || kac.value(forms::accessKeyOf(harf)) > 1)
                continue;
            if (QApplication::activeWindow() != pencere) {
                pencere->activateWindow();
                if (!QTest::qWaitForWindowActive(pencere, 1000)) {
                    bulgular << yer + QStringLiteral(": the window has no keyboard");
                    return;
                }
            }
            std::function<bool()> etti;
            std::function<void()> geriAl = [] {};
            auto* b = qobject_cast<QAbstractButton*>(t.kontrol);
            if (auto* l = qobject_cast<QLabel*>(t.kontrol))
                etti = [l] {
                    QWidget* odak = QApplication::focusWidget();
                    return l->buddy() && odak
                           && (odak == l->buddy() || l->buddy()->isAncestorOf(odak) || odak->focusProxy() == l->buddy());
                };
            auto* arac = qobject_cast<QToolButton*>(b);
            if (QAction* a = arac ? arac->defaultAction() : nullptr) {
                // A tool bar's command: the command is given, not the button.
                const bool secilir = a->isCheckable(), secili = a->isChecked();
                a->blockSignals(true);
                a->setCheckable(true);
                a->setChecked(false);
                etti = [a] { return a->isChecked(); };
                geriAl = [a, secilir, secili] {
                    a->setChecked(secili);
                    a->setCheckable(secilir);
                    a->blockSignals(false);
                };
            } else if (b) {
                const bool secilir = b->isCheckable(), secili = b->isChecked(), kendi = b->autoExclusive();
                QButtonGroup* grup = b->group();
                const bool tekli = grup && grup->exclusive();
                b->blockSignals(true);
                if (grup) {
                    grup->blockSignals(true);
                    grup->setExclusive(false);
                }
                b->setAutoExclusive(false);
                b->setCheckable(true);
                b->setChecked(false);
                etti = [b] { return b->isChecked(); };
                geriAl = [b, grup, secilir, secili, kendi, tekli] {
                    b->setCheckable(secilir);
                    b->setChecked(secili);
                    b->setAutoExclusive(kendi);
                    if (grup) {
                        grup->setExclusive(tekli);
                        grup->blockSignals(false);
                    }
                    b->blockSignals(false);
                };
            } else if (auto* g = qobject_cast<QGroupBox*>(t.kontrol)) {
                if (g->isCheckable()) {
                    const bool secili = g->isChecked();
                    g->blockSignals(true);
                    etti = [g, secili] { return g->isChecked() != secili; };
                    geriAl = [g, secili] {
                        g->setChecked(secili);
                        g->blockSignals(false);
                    };
                } else {
                    etti = [g] { return g->isAncestorOf(QApplication::focusWidget()); };
                }
            } else if (auto* s = qobject_cast<QTabBar*>(t.kontrol)) {
                const int once = s->currentIndex(), sekme = t.sekme;
                if (once == sekme)
                    for (int i = 0; i < s->count(); ++i)
                        if (i != sekme && s->isTabEnabled(i) && s->isTabVisible(i)) {
                            s->setCurrentIndex(i);
                            break;
                        }
                etti = [s, sekme] { return s->currentIndex() == sekme; };
                geriAl = [s, once] { s->setCurrentIndex(once); };
            }
            if (!etti)
                continue;
            // The focus away from what the key is to reach, so that the
            // key's move of it shows.
            if (!qobject_cast<QAbstractButton*>(t.kontrol) && etti())
                pencere->setFocus();
            ++basilan;
            testsupport::erisimTusunuSirala(harf);
            const QPointer<QWidget> kontrol = t.kontrol;
            const bool oldu = QTest::qWaitFor([&] { return !kontrol || etti(); }, 1000);
            if (kontrol)
                geriAl();
            if (!oldu)
                bulgular << yer + QStringLiteral(": Alt+") + harf + QStringLiteral(" (\"")
                                + testsupport::turkceKlavyedenTus(harf).metin + QStringLiteral("\") does not reach ")
                                + (kontrol ? ekrandenetimi::KontrolAdi(kontrol) : QStringLiteral("a control gone"))
                                + QStringLiteral(" \"") + metin + u'"';
        }
    };
    const auto bak = [&](QWidget* w, const QString& ad) {
        dene(w, nullptr, ad);
        // A part hidden over the window's shown controls, with buttons of
        // its own, is a panel: known as one, so that it takes the keys when
        // shown.
        for (QWidget* c : w->findChildren<QWidget*>()) {
            QWidget* ust = c->parentWidget();
            if (c->isWindow() || c->window() != w || !c->isHidden() || forms::isPanel(c) || !ust
                || qobject_cast<QStackedWidget*>(ust) || qobject_cast<QAbstractButton*>(c)
                || (ust->layout() && ust->layout()->indexOf(c) >= 0) || !c->findChild<QPushButton*>())
                continue;
            const auto kardesler = ust->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
            if (std::any_of(kardesler.cbegin(), kardesler.cend(), [c](const QWidget* k) {
                    return k != c && k->isVisible() && k->geometry().intersects(c->geometry());
                }))
                bulgular << ad + QStringLiteral(": ") + ekrandenetimi::KontrolAdi(c)
                                + QStringLiteral(" lies hidden over the window's controls with buttons: not a panel");
        }
        QList<QPointer<QWidget>> panelleri;
        for (QWidget* p : w->findChildren<QWidget*>())
            if (forms::isPanel(p) && p->window() == w && !p->isVisible())
                panelleri << p;
        for (const QPointer<QWidget>& p : std::as_const(panelleri)) {
            if (!bakilan_ || !p)
                break;
            ++paneller;
            p->show();
            p->raise();
            QApplication::processEvents();
            dene(w, p, ad + QStringLiteral(" [") + ekrandenetimi::KontrolAdi(p) + u']');
            if (p)
                p->hide();
        }
    };
    herPencereyeBak(ana, bak);
    EXPECT_GT(basilan, 300);
    EXPECT_GE(paneller, 10);
    EXPECT_TRUE(bulgular.isEmpty()) << bulgular.size() << " keys:\n" << satirlar(bulgular).toStdString();
}

// Every panel of every screen, shown through its own command (a button, or
// the screen's function key in its box): Escape, F1 to F12, Enter and every
// Alt+letter its controls do not hold are the panel's. Nothing beneath it
// acts: no button under it is pressed, no question is asked, no window
// opens, the screen stays open, and the panel stays shown except after
// Escape, which takes it away. Each panel and key is one line of the table;
// every panel a window holds is one of the rows (the student form's, which
// its commands fill with a student loaded, are the student form's tests').
TEST_F(EveryScreen, EveryPanelShownHoldsEscapeTheFunctionKeysAndItsWindowsLetters)
{
    Frm_Anaform ana;
    struct Satir {
        const char* ekran;
        std::function<void(QWidget*)> goster;
    };
    const auto dugmeyle = [](const char* ad) {
        return [ad](QWidget* w) {
            for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
                if (b->objectName() == QLatin1String(ad)
                    || QString(b->text()).remove(u'&') == QString::fromUtf8(ad)) {
                    b->click();
                    return;
                }
            ADD_FAILURE() << "no button " << ad << " on " << qPrintable(w->objectName());
        };
    };
    const auto tusla = [](const char* kutu, int tus) {
        return [kutu, tus](QWidget* w) {
            QWidget* k = kutu ? w->findChild<QWidget*>(QString::fromLatin1(kutu)) : QApplication::focusWidget();
            if (!k) {
                ADD_FAILURE() << "no box " << kutu << " on " << qPrintable(w->objectName());
                return;
            }
            k->setFocus();
            QTest::keyClick(k, Qt::Key(tus));
        };
    };
    const QList<Satir> paneller = {
        {"Frm_Zimmet_Islemleri", tusla("Txt0", Qt::Key_F10)},
        {"frm_nobet_yerleri_tanimlama",
         [&](QWidget* w) {
             // The staff on duty: F10 in the number box lists the staff.
             if (auto* tur = w->findChild<QComboBox*>(QStringLiteral("cmb_nobet0")))
                 tur->setCurrentIndex(tur->count() - 1);
             tusla("txt_No", Qt::Key_F10)(w);
         }},
        {"frm_nobet_yerleri_tanimlama", dugmeyle("cmd_nobetsec")},
        {"frmAylikNobOgretmenListesi2", dugmeyle("Metin Düzenle")},
        {"Frm_Ogrenci_Kayit_Excel", dugmeyle("CMD_KOLON_AYARLARI")},
        {"frm_gorevyerleri_tanimlama", tusla(nullptr, Qt::Key_F2)},
        {"frmdogumgunumesaji", dugmeyle("Cmd_Metin")},
        {"frm_yil_aktarimi_Ozel",
         [](QWidget* w) {
             // F10 in its number box, the first box of the screen.
             QLineEdit* no = w->findChild<QLineEdit*>();
             no->setFocus();
             QTest::keyClick(no, Qt::Key_F10);
         }},
    };
    // Panels a command shows only over what a screen holds: the duty places'
    // change panel over a place (F5 with none says so); the student form's
    // over a student loaded (the student form's own tests; the webcam's
    // needs a camera).
    const QSet<QString> baskaYerde = {
        QStringLiteral("frm_gorevyerleri_tanimlama > : QFrame"),
        QStringLiteral("Frm_Ogr_Giris > Frm_Ogr_Giris: fraArsivle"),
        QStringLiteral("Frm_Ogr_Giris > Frm_Ogr_Giris: Frame14"),
        QStringLiteral("Frm_Ogr_Giris > Frm_Ogr_Giris: Frame_Aktar"),
        QStringLiteral("Frm_Ogr_Giris > Frm_Ogr_Giris: frmWebCam"),
    };
    QStringList bulgular, panelsizler;
    QSet<QString> denenen;
    int tuslar = 0;
    QString acilan;  // a window a key opened over the screen
    const auto bak = [&](QWidget* w, const QString& ad) {
        const QString ekran = ad.section(QStringLiteral(" > "), 0, 0);
        QSet<QWidget*> gosterilen;
        for (const Satir& s : paneller) {
            if (ekran != QLatin1String(s.ekran) || !bakilan_)
                continue;
            denenen << QLatin1String(s.ekran);
            QPointer<QWidget> panel;
            const QString yer = ad + QStringLiteral(" [") + QString::number(gosterilen.size() + 1) + u']';
            const auto goster = [&] {
                s.goster(w);
                QApplication::processEvents();
                if (!panel && bakilan_)
                    panel = forms::shownPanel(w);
                return bakilan_ && panel && forms::shownPanel(w) == panel;
            };
            if (!goster()) {
                bulgular << yer + QStringLiteral(": its command shows no panel");
                continue;
            }
            gosterilen << panel;
            // The letters the panel's controls hold.
            QSet<QChar> paneldekiler;
            for (QAbstractButton* b : panel->findChildren<QAbstractButton*>())
                if (const QChar h = forms::accessLetter(b->text()); !h.isNull())
                    paneldekiler << forms::accessKeyOf(h);
            for (QLabel* l : panel->findChildren<QLabel*>())
                if (const QChar h = forms::accessLetter(l->text()); !h.isNull() && l->buddy())
                    paneldekiler << forms::accessKeyOf(h);
            struct Tus {
                QString ad;
                int kod;
                Qt::KeyboardModifiers degistirici;
                QString metin;
            };
            QList<Tus> deneme;
            for (int f = 1; f <= 12; ++f)
                deneme << Tus{QStringLiteral("F%1").arg(f), Qt::Key_F1 + f - 1, Qt::NoModifier, QString()};
            for (QChar h : QStringLiteral("ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZ")) {
                if (paneldekiler.contains(forms::accessKeyOf(h)))
                    continue;
                const testsupport::TurkceTus t = testsupport::turkceKlavyedenTus(h);
                deneme << Tus{QStringLiteral("Alt+") + t.metin, t.tus, Qt::AltModifier, t.metin};
            }
            deneme << Tus{QStringLiteral("Enter"), Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")};
            deneme << Tus{QStringLiteral("Escape"), Qt::Key_Escape, Qt::NoModifier, QString()};
            for (const Tus& t : std::as_const(deneme)) {
                if (!bakilan_)
                    break;
                if (forms::shownPanel(w) != panel && !goster()) {
                    bulgular << yer + QStringLiteral(": shown again before ") + t.ad + QStringLiteral(", it does not show");
                    break;
                }
                if (QApplication::activeWindow() != w) {
                    w->activateWindow();
                    if (!QTest::qWaitForWindowActive(w, 1000)) {
                        bulgular << yer + QStringLiteral(": the window has no keyboard");
                        break;
                    }
                }
                // Every button under the panel, watched.
                int altindaBasilan = 0;
                QList<QMetaObject::Connection> baglar;
                for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
                    if (b->window() == w && !panel->isAncestorOf(b))
                        baglar << QObject::connect(b, &QAbstractButton::clicked, [&altindaBasilan] { ++altindaBasilan; });
                const int sorular = prompter.count();
                acilan.clear();
                ++tuslar;
                testsupport::tusSirala(t.kod, t.degistirici, t.metin);
                QTest::qWait(30);
                for (const auto& b : std::as_const(baglar))
                    QObject::disconnect(b);
                const bool kacis = t.kod == Qt::Key_Escape;
                QStringList olan;
                if (altindaBasilan > 0)
                    olan << QStringLiteral("presses a button under it");
                if (prompter.count() > sorular && t.kod != Qt::Key_Return)
                    olan << QStringLiteral("asks \"") + prompter.records().at(sorular).text + u'"';
                for (int i = sorular; i < prompter.count(); ++i)
                    if (t.kod == Qt::Key_Return && prompter.records().at(i).text.contains(QStringLiteral("kaydedilsin mi")))
                        olan << QStringLiteral("asks \"") + prompter.records().at(i).text + u'"';
                if (!acilan.isEmpty())
                    olan << QStringLiteral("opens ") + acilan;
                if (!bakilan_ || !w->isVisible()) {
                    olan << QStringLiteral("closes the window");
                } else if (kacis && panel->isVisible()) {
                    olan << QStringLiteral("leaves the panel shown");
                } else if (!kacis && t.kod != Qt::Key_Return && forms::shownPanel(w) != panel) {
                    olan << QStringLiteral("takes the panel away");
                }
                for (const QString& o : std::as_const(olan))
                    bulgular << yer + u' ' + t.ad + u' ' + o;
            }
            if (bakilan_ && panel && panel->isVisible())
                forms::closePanel(panel);
        }
        if (!bakilan_)
            return;
        for (QWidget* p : w->findChildren<QWidget*>()) {
            const QString satir = ad + QStringLiteral(": ") + ekrandenetimi::KontrolAdi(p);
            if (forms::isPanel(p) && p->window() == w && !gosterilen.contains(p) && !baskaYerde.contains(satir))
                panelsizler << satir;
        }
    };
    herPencereyeBak(ana, bak, [&](QWidget* a) {
        acilan = a->objectName().isEmpty() ? QString::fromLatin1(a->metaObject()->className()) : a->objectName();
    });
    QStringList eksik;
    for (const Satir& s : paneller)
        if (!denenen.contains(QLatin1String(s.ekran)))
            eksik << QLatin1String(s.ekran);
    EXPECT_TRUE(eksik.isEmpty()) << "panels not reached:\n" << satirlar(eksik).toStdString();
    EXPECT_GT(tuslar, 200);
    EXPECT_TRUE(panelsizler.isEmpty()) << "panels without a row:\n" << satirlar(panelsizler).toStdString();
    EXPECT_TRUE(bulgular.isEmpty()) << bulgular.size() << " keys:\n" << satirlar(bulgular).toStdString();
}

// Every window of every screen, as it opens with nothing typed: Escape
// closes it at once and asks nothing (nothing typed would be lost), from the
// control that has the focus. Each window is one line of the table.
TEST_F(EveryScreen, EscapeClosesEveryWindowJustOpenedWithoutAQuestion)
{
    Frm_Anaform ana;
    QStringList bulgular;
    int pencereler = 0;
    const auto bak = [&](QWidget* w, const QString& ad) {
        const int once = prompter.count();
        QWidget* odak = QApplication::focusWidget();
        if (!odak || odak->window() != w)
            odak = w;
        ++pencereler;
        // The control may go with its window.
        const QString kontrol = ekrandenetimi::KontrolAdi(odak);
        QTest::keyClick(odak, Qt::Key_Escape);
        QApplication::processEvents();
        for (int i = once; i < prompter.count(); ++i)
            bulgular << ad + QStringLiteral(": Escape from ") + kontrol + QStringLiteral(" asks \"")
                            + prompter.records().at(i).text + u'"';
        if (bakilan_ && bakilan_->isVisible())
            bulgular << ad + QStringLiteral(": Escape from ") + kontrol + QStringLiteral(" leaves it open");
    };
    herPencereyeBak(ana, bak);
    // The day's absence entry opens with its number cell being typed, where
    // Escape is that screen's key for the student list (as F10 is): the list
    // opens instead. Alt+K closes it from there, and Escape from any other box.
    const QSet<QString> bilinen = {QStringLiteral("Devamsiz_Ogr_giris > : Escape from QLineEdit leaves it open")};
    const QStringList yeni = bilinmeyenler(bulgular, bilinen);
    EXPECT_GT(pencereler, 90);
    EXPECT_TRUE(yeni.isEmpty()) << yeni.size() << " windows:\n" << satirlar(yeni).toStdString();
}

// Every screen the menus open, once a box over it (the program's own box,
// answered from the keyboard) has gone: Escape and Alt+K, typed as the
// keyboard sends them, close it, and a screen with nothing edited asks
// nothing first. A window manager that gives the activation back to no window
// would leave the keys going nowhere. Each screen and key is one line of the
// table; a screen that did not close is closed by the test, so that it ends.
TEST_F(EveryScreen, EveryScreenClosesByItsKeysAfterABoxOverIt)
{
    forms::WidgetPrompter gercekKutular;
    sys::ScopedPrompter gercek(sys::setPrompter, gercekKutular);
    Frm_Anaform ana;
    const QString kutu = QStringLiteral("Dikkat: Kaydedilmedi.");
    const struct {
        const char* ad;
        int tus;
        Qt::KeyboardModifiers degistirici;
        QString metin;
    } tuslar[] = {{"Escape", Qt::Key_Escape, Qt::NoModifier, QString()},
                  {"Alt+K", Qt::Key_K, Qt::AltModifier, QStringLiteral("k")}};
    QStringList bulgular;
    int kapananlar = 0;
    for (const auto& t : tuslar)
        for (const ScreenContext& c : ekranlar(&ana)) {
            const QString yer = c.screen + QStringLiteral(" / ") + QLatin1String(t.ad);
            testsupport::KutuCevaplari cevaplar;
            QPointer<QDialog> ekran;
            QTimer adim, altPencereler;
            adim.setInterval(5);
            // A window the screen opens over itself meanwhile (the day's
            // absence entry opens its list) is closed: it is not the one tried.
            altPencereler.setInterval(5);
            QObject::connect(&altPencereler, &QTimer::timeout, [&] {
                auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                if (ekran && w && w != ekran && !qobject_cast<QMessageBox*>(w) && w->isVisible())
                    w->done(QDialog::Rejected);
            });
            const auto kapat = [&](QDialog* w) -> QString {
                if (!QTest::qWaitForWindowActive(w, 2000))
                    return yer + QStringLiteral(": the screen opens without the keyboard");
                sys::msgBox(QStringLiteral("Kaydedilmedi."), sys::vbOKOnly, QStringLiteral("Dikkat"), w);
                if (!ekran)
                    return yer + QStringLiteral(": the box closed the screen");
                const qsizetype once = cevaplar.kutular.size();
                // Boxes the screen raised as it opened came before.
                if (cevaplar.kutular.isEmpty() || cevaplar.kutular.last() != kutu)
                    return yer + QStringLiteral(": boxes ") + cevaplar.kutular.join(QStringLiteral(" | "));
                if (!QTest::qWaitFor([&] { return !ekran || QApplication::activeWindow() == ekran; }, 1000))
                    return yer + QStringLiteral(": after the box no window has the keyboard");
                testsupport::tusSirala(t.tus, t.degistirici, t.metin);
                if (!QTest::qWaitFor([&] { return !ekran || !ekran->isVisible(); }, 500))
                    return yer + QStringLiteral(": the key leaves it open");
                ++kapananlar;
                if (cevaplar.kutular.size() > once)
                    return yer + QStringLiteral(": asks \"") + cevaplar.kutular.mid(once).join(QStringLiteral(" | ")) + u'"';
                return QString();
            };
            // Runs once the screen is up, inside its own loop: the box's
            // answer comes from the answering timer, which fires in the box's.
            QObject::connect(&adim, &QTimer::timeout, [&] {
                auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                if (!w || qobject_cast<QMessageBox*>(w) || !w->isVisible() || ekran)
                    return;
                adim.stop();
                ekran = w;
                altPencereler.start();
                const QString bulgu = kapat(w);
                if (!bulgu.isEmpty())
                    bulgular << bulgu;
                // A screen still open was found above; the next line needs it gone.
                if (ekran && ekran->isVisible())
                    ekran->done(QDialog::Rejected);
            });
            adim.start();
            ScreenRegistry::instance().open(c);
            adim.stop();
            altPencereler.stop();
        }
    // The day's absence entry takes the keyboard back into its number cell,
    // where Escape opens the student list (its own key, as F10): Alt+K
    // closes it.
    const QSet<QString> bilinen = {
        QStringLiteral("Devamsiz_Ogr_giris / Escape: the key leaves it open"),
    };
    const QStringList yeni = bilinmeyenler(bulgular, bilinen);
    EXPECT_GT(kapananlar, 180);
    EXPECT_TRUE(yeni.isEmpty()) << yeni.size() << " screens:\n" << satirlar(yeni).toStdString();
}

// Every window of every screen: each drop-down list with items, reached as
// Tab reaches it (some lists then open by themselves), is open after
// Alt+Down, the clerk's key for opening a list, and Enter in the open list
// takes an item and closes it without an error box (a critical message or
// the common error box).
TEST_F(EveryScreen, AltDownOpensEveryListAndEnterTakesAnItemWithoutAnErrorBox)
{
    // Duty places, so that the lists of places (which open by themselves as
    // the focus comes) have items.
    {
        db::Database v = core::YilVeritabaniAc(QString());
        v.execute("INSERT INTO GorevYeri (GY_No, GY_Adi, GY_Bina_No, GY_Kat_No, GY_Oda_No) VALUES "
                  "(1, 'Giriş Kapısı', 'A', '1', '101'), (2, 'Etüt Salonu', 'A', '2', '201')",
                  {}, db::FailOnError);
        v.close();
    }
    Frm_Anaform ana;
    QStringList bulgular;
    int listeler = 0;
    QStringList hataKutulari;
    const auto bak = [&](QWidget* w, const QString& ad) {
        QList<QPointer<QComboBox>> hepsi;
        for (QComboBox* c : w->findChildren<QComboBox*>())
            if (c->window() == w && c->isVisible() && c->isEnabled() && c->count() > 0 && (c->focusPolicy() & Qt::TabFocus))
                hepsi << c;
        for (const QPointer<QComboBox>& c : hepsi) {
            if (!c || !bakilan_ || !c->isVisible() || !c->isEnabled() || c->count() == 0
                || QApplication::activeModalWidget() != w)
                continue;
            c->setFocus(Qt::TabFocusReason);
            QTest::qWait(10);
            QWidget* odak = QApplication::focusWidget();
            if (!c || !odak || (odak != c && !c->isAncestorOf(odak) && odak != c->view()))
                continue;
            ++listeler;
            const QString kutu = ekrandenetimi::KontrolAdi(c);
            QTest::keyClick(odak, Qt::Key_Down, Qt::AltModifier);
            QTest::qWait(10);
            if (!c)
                continue;
            if (!c->view()->isVisible()) {
                bulgular << ad + QStringLiteral(": Alt+Down does not open ") + kutu;
                continue;
            }
            const int once = prompter.count();
            hataKutulari.clear();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTest::qWait(10);
            for (int i = once; i < prompter.count(); ++i)
                if (prompter.records().at(i).icon == sys::vbCritical)
                    bulgular << ad + QStringLiteral(": Enter in ") + kutu + QStringLiteral(" shows \"")
                                    + prompter.records().at(i).text + u'"';
            for (const QString& h : hataKutulari)
                bulgular << ad + QStringLiteral(": Enter in ") + kutu + QStringLiteral(" shows the error box ") + h;
            if (c && c->view()->isVisible()) {
                bulgular << ad + QStringLiteral(": Enter leaves ") + kutu + QStringLiteral(" open");
                c->hidePopup();
            }
            if (QWidget* acilan = QApplication::activePopupWidget())
                acilan->close();
        }
    };
    // The common error box a key opened is noted before it is closed.
    herPencereyeBak(ana, bak, [&](QWidget* w) {
        if (w->objectName() == u"GenelHata")
            hataKutulari << w->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
    });
    EXPECT_GT(listeler, 50);
    EXPECT_TRUE(bulgular.isEmpty()) << bulgular.size() << " lists:\n" << satirlar(bulgular).toStdString();
}

// Every grid of every screen that has list cells: the arrows walk its first
// rows cell by cell and no list opens by itself on the way (a list up takes
// the arrows and the typing meant for the grid); Alt+Down opens the list of
// a list cell hung under (or over) that cell, whatever its row; Escape closes
// it and the arrows move the caret again.
TEST_F(EveryScreen, NoGridListOpensByItselfAndAltDownHangsItAtItsCell)
{
    Frm_Anaform ana;
    QStringList bulgular, bakilanlar;
    const auto acikListe = [] {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();   // a key posted by code runs too
        return QApplication::activePopupWidget();
    };
    const auto bak = [&](QWidget* w, const QString& ad) {
        const QList<QPointer<grid::GridView>> hepsi = gorunenIzgaralar(w, Qt::TabFocus);
        for (const QPointer<grid::GridView>& v : hepsi) {
            if (!v || !bakilan_ || !v->isVisible() || QApplication::activeModalWidget() != w)
                continue;
            grid::Grid* g = v->grid();
            const int satirSayisi = std::min(g->maxRows(), 3);
            std::pair<int, int> listeHucresi{0, 0};
            for (int r = 1; r <= satirSayisi && !listeHucresi.first; ++r)
                for (int c = 1; c <= g->maxCols() && !listeHucresi.first; ++c)
                    // A list with no items (no duty place defined yet) has nothing to open.
                    if (g->isColVisible(c) && g->kind(r, c) == grid::CellKind::Combo && !g->isLocked(r, c) &&
                        !g->items(r, c).isEmpty())
                        listeHucresi = {r, c};
            if (!listeHucresi.first)
                continue;
            const QString izgara = ad + QStringLiteral(": ") + ekrandenetimi::KontrolAdi(v);
            bakilanlar << izgara;
            v->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            int ilk = 0, son = 0;
            for (int c = 1; c <= g->maxCols(); ++c)
                if (g->isColVisible(c)) {
                    if (!ilk) ilk = c;
                    son = c;
                }
            for (int r = 1; r <= satirSayisi && v && bakilan_; ++r) {
                if (g->editMode() && !g->commitEdit()) break;
                g->setActiveCell(r, ilk);
                if (g->activeRow() != r) break;   // the screen keeps the caret elsewhere
                // Right walks the row; inside an edit the first Right may
                // only end a selection.
                for (int adim = 0; adim < 2 * g->maxCols() && g->activeCol() != son && v; ++adim) {
                    QWidget* odak = QApplication::focusWidget();
                    if (!odak || (odak != v && !v->isAncestorOf(odak)))
                        break;
                    QTest::keyClick(odak, Qt::Key_Right);
                    if (QWidget* liste = acikListe()) {
                        bulgular << izgara + QStringLiteral(": a list opens by itself at row %1, column %2")
                                                 .arg(g->activeRow()).arg(g->activeCol());
                        liste->close();
                        QApplication::setActiveWindow(w);
                        QApplication::processEvents();
                    }
                }
            }
            if (!v || !bakilan_ || QApplication::activeModalWidget() != w)
                continue;
            if (g->editMode() && !g->commitEdit())
                continue;
            const auto [lr, lc] = listeHucresi;
            g->setActiveCell(lr, lc);
            QWidget* odak = QApplication::focusWidget();
            if (!odak || (odak != v && !v->isAncestorOf(odak)) || g->activeRow() != lr || g->activeCol() != lc)
                continue;
            QTest::keyClick(odak, Qt::Key_Down, Qt::AltModifier);
            QWidget* liste = acikListe();
            if (!liste) {
                bulgular << izgara + QStringLiteral(": Alt+Down opens no list");
                continue;
            }
            const QRect hucre(v->viewport()->mapToGlobal(v->cellRect(lr, lc).topLeft()), v->cellRect(lr, lc).size());
            const QRect yer = liste->frameGeometry();
            if (yer.top() < hucre.bottom() - 2 && yer.bottom() > hucre.top() + 2)
                bulgular << izgara + QStringLiteral(": the list of row %1 is drawn over the rows (%2..%3, the cell %4..%5)")
                                         .arg(lr).arg(yer.top()).arg(yer.bottom()).arg(hucre.top()).arg(hucre.bottom());
            QTest::keyClick(liste, Qt::Key_Escape);
            if (acikListe()) {
                bulgular << izgara + QStringLiteral(": Escape leaves the list open");
                QApplication::activePopupWidget()->close();
                continue;
            }
            QApplication::setActiveWindow(w);   // the window has the keyboard again once the list is closed
            QApplication::processEvents();
            odak = QApplication::focusWidget();
            if (!v || !odak || (odak != v && !v->isAncestorOf(odak))) {
                bulgular << izgara + QStringLiteral(": the keyboard is not back in the grid after the list");
                continue;
            }
            if (g->maxRows() >= 2 && !g->editMode()) {
                const int once = g->activeRow();
                QTest::keyClick(odak, once < g->maxRows() ? Qt::Key_Down : Qt::Key_Up);
                if (acikListe())
                    QApplication::activePopupWidget()->close();
                if (v && g->activeRow() == once)
                    bulgular << izgara + QStringLiteral(": the arrows do not move the caret after the list");
            }
        }
    };
    herPencereyeBak(ana, bak);
    std::printf("grids with lists walked:\n%s\n", qPrintable(satirlar(bakilanlar)));
    EXPECT_GE(bakilanlar.size(), 3);
    EXPECT_TRUE(bulgular.isEmpty()) << bulgular.size() << " findings:\n" << satirlar(bulgular).toStdString();
}

// Every list cell of every grid of every screen: each item's whole text,
// typed on the cell key by key as the clerk types it, chooses that item and
// never another as the cell is left (a room typed is that room, not the next
// room beginning with the last key): typed without pauses, at a clerk's pace
// (the desktop's key interval set to 1 ms, so that every key comes after
// it, as at 1.5 s a key), and with a wrong key taken back by Backspace
// before the right ones. A column's list is tried on its first row that
// has one; a pick the screen refuses with a word of its own is left out.
TEST_F(EveryScreen, EveryListCellChoosesEachItemTypedWhole)
{
    // Duty places, times and staff, so that the duty lists have items.
    {
        db::Database v = core::YilVeritabaniAc(QString());
        for (const char* sql :
             {"INSERT INTO GorevYeri (GY_No, GY_Adi, GY_Bina_No, GY_Kat_No, GY_Oda_No) VALUES "
              "(1, 'Giriş Kapısı', 'A', '1', '101'), (2, 'Etüt Salonu', 'A', '2', '201')",
              "INSERT INTO NobetZaman (NB_No, NB_Zamani, NB_Yeri_No) VALUES (1, '08-12', 1), (2, '12-17', 2)",
              "INSERT INTO Gorevli (G_Sicil_No, G_Adi, G_Soyadi) VALUES (7, 'Işıl', 'Çelik'), (8, 'İsmail', 'Öztürk')"})
            v.execute(QString::fromUtf8(sql), {}, db::FailOnError);
        v.close();
    }
    Frm_Anaform ana;
    QStringList bulgular, bakilanlar;
    int denenen = 0;
    QStyleHints* ipucu = QGuiApplication::styleHints();
    const int aralik = ipucu->keyboardInputInterval();
    ipucu->setKeyboardInputInterval(1);
    enum Yazim { Duraksamadan, KatibinHiziyla, YanlisTusGeriAlinarak };
    const auto yaz = [](QWidget* odak, const QString& metin, Yazim y, const QStringList& ogeler) {
        if (y == Duraksamadan) {
            testsupport::harfHarfBas(odak, metin);
            return;
        }
        for (int i = 0; i < metin.size(); ++i) {
            testsupport::harfHarfBas(odak, metin.mid(i, 1));
            if (y == KatibinHiziyla) QTest::qWait(3);  // longer than the key interval
            if (y == YanlisTusGeriAlinarak && i == 0) {
                // A key no item begins with after the first one, taken back.
                for (const QChar yanlis : QStringLiteral("#~§|"))
                    if (grid::typeAheadMatch(ogeler, metin.left(1) + yanlis) < 0) {
                        testsupport::harfHarfBas(odak, QString(yanlis));
                        QTest::keyClick(odak, Qt::Key_Backspace);
                        break;
                    }
            }
        }
    };
    // A list the clerk chooses from (its items may come as the caret arrives).
    const auto listeHucresi = [](const grid::Grid* g, int r, int c) {
        return g->kind(r, c) == grid::CellKind::Combo && !g->isLocked(r, c)
            && !g->effectiveStyle(r, c).comboEditable.value_or(false);
    };
    const auto bak = [&](QWidget* w, const QString& ad) {
        const QList<QPointer<grid::GridView>> hepsi = gorunenIzgaralar(w, Qt::ClickFocus);
        for (const QPointer<grid::GridView>& v : hepsi) {
            // A grid that opens without rows gets one through the screen's
            // own commands: the rows of the day fetched, then a new row.
            for (const QString& komut : {QStringLiteral("Nöbetleri &Getir"), QStringLiteral("Satır &Ekle")})
                for (QPushButton* d : w->findChildren<QPushButton*>())
                    if (v && v->grid()->maxRows() == 0 && d->text() == komut && d->isVisible() && d->isEnabled()) {
                        d->click();
                        QApplication::processEvents();
                        break;
                    }
            // Twice over the columns: a list the screen fills as the caret
            // leaves a cell (its own, or one before it) is tried the second time.
            QSet<int> denenmis;
            for (int adim = 0; v && adim < 2 * v->grid()->maxCols(); ++adim) {
                if (!v || !bakilan_ || !v->isVisible() || QApplication::activeModalWidget() != w)
                    break;
                grid::Grid* g = v->grid();
                const int c = adim % g->maxCols() + 1;
                if (denenmis.contains(c))
                    continue;
                int r = 0;
                for (int k = 1; k <= std::min(g->maxRows(), 3) && !r; ++k)
                    if (g->isColVisible(c) && listeHucresi(g, k, c))
                        r = k;
                if (!r)
                    continue;
                if (g->editMode() && !g->commitEdit())
                    break;
                v->setFocus(Qt::OtherFocusReason);
                if (!g->setActiveCell(r, c) || g->activeRow() != r || g->activeCol() != c)
                    continue;  // the screen keeps the caret elsewhere
                QApplication::processEvents();
                if (g->items(r, c).isEmpty())
                    continue;
                const QString hucre = ad + QStringLiteral(": ") + ekrandenetimi::KontrolAdi(v)
                                      + QStringLiteral(" row %1, column %2").arg(r).arg(c);
                bakilanlar << hucre + QStringLiteral(" (%1 items)").arg(g->items(r, c).size());
                denenmis.insert(c);
                QSet<QString> denendi;
                for (const QString& oge : g->items(r, c)) {
                    const QString metin = oge.trimmed();
                    if (metin.isEmpty() || denendi.contains(text::turkishUpper(metin)))
                        continue;
                    denendi.insert(text::turkishUpper(metin));
                    if (!v || !bakilan_ || QApplication::activeModalWidget() != w)
                        break;
                    QWidget* odak = QApplication::focusWidget();
                    if (!odak || (odak != v && !v->isAncestorOf(odak)) || g->activeRow() != r || g->activeCol() != c) {
                        bulgular << hucre + QStringLiteral(": the caret or the keyboard left the cell");
                        break;
                    }
                    for (const Yazim y : {Duraksamadan, KatibinHiziyla, YanlisTusGeriAlinarak}) {
                        if (!g->items(r, c).contains(oge))
                            break;  // the list changed with the item chosen before
                        odak = QApplication::focusWidget();
                        if (!v || !odak || (odak != v && !v->isAncestorOf(odak)) || g->activeRow() != r
                            || g->activeCol() != c)
                            break;
                        const int soru = prompter.count();
                        yaz(odak, metin, y, g->items(r, c));
                        // The cell left, as the clerk leaves it: the item typed is stored.
                        QTest::keyClick(odak, Qt::Key_Tab);
                        QApplication::processEvents();
                        ++denenen;
                        if (!v || prompter.count() != soru || !bakilan_ || QApplication::activeModalWidget() != w)
                            break;
                        if (g->text(r, c).trimmed() != metin)
                            bulgular << hucre + QStringLiteral(": \"") + metin + QStringLiteral("\" typed ")
                                            + QStringList{"without pauses", "at a clerk's pace", "with a wrong key taken back"}[y]
                                            + QStringLiteral(" chose \"") + g->text(r, c) + u'"';
                        // Back to the cell for the next item.
                        v->setFocus(Qt::OtherFocusReason);
                        g->setActiveCell(r, c);
                        QApplication::processEvents();
                    }
                }
            }
        }
    };
    herPencereyeBak(ana, bak);
    ipucu->setKeyboardInputInterval(aralik);
    std::printf("list cells typed into:\n%s\n", qPrintable(satirlar(bakilanlar)));
    EXPECT_GE(bakilanlar.size(), 5);
    EXPECT_GT(denenen, 20);
    EXPECT_TRUE(bulgular.isEmpty()) << bulgular.size() << " findings:\n" << satirlar(bulgular).toStdString();
}

// Every window of every screen: a grid that is a list (its row holds
// nothing to type into) or has no rows is left with one Tab, and the list's
// chosen row stays chosen (a Tab that walked onto the next row would choose
// it, and load what that row stands for).
TEST_F(EveryScreen, OneTabLeavesEveryListAndEveryEmptyGridAndKeepsTheChoice)
{
    Frm_Anaform ana;
    QStringList bulgular;
    int izgaralar = 0;
    const auto bak = [&](QWidget* w, const QString& ad) {
        const QList<QPointer<grid::GridView>> hepsi = gorunenIzgaralar(w, Qt::TabFocus);
        for (const QPointer<grid::GridView>& v : hepsi) {
            if (!v || !bakilan_ || !v->isVisible() || QApplication::activeModalWidget() != w)
                continue;
            grid::Grid* g = v->grid();
            bool liste = g->maxRows() == 0;
            if (!liste && g->activeRow() >= 1) {
                liste = true;
                for (int c = 1; c <= g->maxCols() && liste; ++c)
                    liste = !g->isEntryCell(g->activeRow(), c);
            }
            if (!liste || g->editMode())
                continue;
            v->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            QWidget* odak = QApplication::focusWidget();
            if (!v || !odak || (odak != v && !v->isAncestorOf(odak)))
                continue;
            ++izgaralar;
            const int satir = g->activeRow();
            QTest::keyClick(odak, Qt::Key_Tab);
            QApplication::processEvents();
            if (!v || !bakilan_)
                continue;
            QWidget* sonra = QApplication::focusWidget();
            if (sonra && (sonra == v || v->isAncestorOf(sonra)))
                bulgular << ad + QStringLiteral(": Tab stays in ") + ekrandenetimi::KontrolAdi(v);
            else if (g->activeRow() != satir)
                bulgular << ad + QStringLiteral(": Tab changed the row of ") + ekrandenetimi::KontrolAdi(v);
        }
    };
    herPencereyeBak(ana, bak);
    EXPECT_GT(izgaralar, 30);
    EXPECT_TRUE(bulgular.isEmpty()) << bulgular.size() << " grids:\n" << satirlar(bulgular).toStdString();
}

// Every grid of every screen, with a cell being typed and without: no key
// that is not a character (the function keys, the editing and moving keys,
// Menu, Pause, Print), alone or with Shift, Ctrl or Alt, ends the program
// (a key the cell editor leaves alone once came back to the grid for ever)
// or loses what was typed: the typed text is still in the cell or its
// editor, unless the key took it back (Escape) or the screen said why.
TEST_F(EveryScreen, NoKeyEndsTheProgramOrLosesTheTypingInAnyGrid)
{
    Frm_Anaform ana;
    QStringList bulgular;
    int basilan = 0, yazilirken = 0;
    const QList<Qt::Key> tuslar = {
        Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5, Qt::Key_F6, Qt::Key_F7, Qt::Key_F8,
        Qt::Key_F9, Qt::Key_F10, Qt::Key_F11, Qt::Key_F12, Qt::Key_Insert, Qt::Key_Delete, Qt::Key_Home,
        Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down,
        Qt::Key_Menu, Qt::Key_Pause, Qt::Key_Print, Qt::Key_Escape};
    const QList<Qt::KeyboardModifiers> degistiriciler = {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier,
                                                        Qt::AltModifier};
    const auto tusAdi = [](Qt::Key t, Qt::KeyboardModifiers m) {
        return QKeySequence(QKeyCombination(m, t)).toString();
    };
    // A menu or list a key opened is closed, and a window it opened too
    // (the watcher closes the modal ones), so the next key meets the grid.
    const auto kapat = [](QWidget* w) {
        QApplication::processEvents();
        while (QWidget* p = QApplication::activePopupWidget()) {
            p->close();
            QApplication::processEvents();
        }
        if (w) QApplication::setActiveWindow(w);
    };
    const auto bak = [&](QWidget* w, const QString& ad) {
        const QList<QPointer<grid::GridView>> hepsi = gorunenIzgaralar(w, Qt::ClickFocus);
        for (const QPointer<grid::GridView>& v : hepsi) {
            for (const bool yaziyor : {false, true}) {
                for (const Qt::Key tus : tuslar) {
                    for (const Qt::KeyboardModifiers m : degistiriciler) {
                        // Escape with nothing typed closes the window: the
                        // Escape test sees to that.
                        if (!yaziyor && tus == Qt::Key_Escape) continue;
                        if (!v || !bakilan_ || !v->isVisible() || !v->isEnabled()
                            || QApplication::activeModalWidget() != w)
                            break;
                        grid::Grid* g = v->grid();
                        // A key before (Shift+Delete cuts) may have taken
                        // the typing away: it is typed anew.
                        if (yaziyor && g->editMode() && !g->editText().contains(u'7')) g->cancelEdit();
                        if (!g->editMode()) v->setFocus(Qt::OtherFocusReason);
                        QApplication::processEvents();
                        QWidget* odak = QApplication::focusWidget();
                        if (!odak || (odak != v && !v->isAncestorOf(odak))) break;
                        if (yaziyor && !g->editMode()) {
                            if (!g->isEntryCell(g->activeRow(), g->activeCol())) break;
                            QTest::keyClicks(odak, QStringLiteral("7"));
                            QApplication::processEvents();
                            odak = QApplication::focusWidget();
                            if (!v || !g->editMode() || !odak) break;
                        }
                        const int satir = g->activeRow(), sutun = g->activeCol();
                        // What the cell holds as typed (a screen may have
                        // refused the digit itself).
                        const QString yazilan = g->editText();
                        // Only a text cell takes any typing: a date or
                        // number cell gives back its old text for typing it
                        // does not take, as every grid does.
                        const bool metinHucresi = g->kind(satir, sutun) == grid::CellKind::Text;
                        const int soru = prompter.count();
                        const bool duzenlemede = g->editMode();
                        ++basilan;
                        if (duzenlemede) ++yazilirken;
                        QTest::keyClick(odak, tus, m);
                        kapat(w);
                        if (!v || !bakilan_ || !duzenlemede || !metinHucresi || yazilan.isEmpty()
                            || tus == Qt::Key_Escape || tus == Qt::Key_Delete || prompter.count() != soru)
                            continue;
                        const bool ayniHucrede = g->editMode() && g->editRow() == satir && g->editCol() == sutun;
                        const QString simdi = ayniHucrede ? g->editText() : g->text(satir, sutun);
                        if (!simdi.contains(yazilan))
                            bulgular << ad + QStringLiteral(": ") + ekrandenetimi::KontrolAdi(v) + QStringLiteral(" ")
                                            + tusAdi(tus, m) + QStringLiteral(" while typing \"") + yazilan
                                            + QStringLiteral("\" left \"") + simdi + QStringLiteral("\"");
                    }
                }
                if (v && v->grid()->editMode()) v->grid()->cancelEdit();
            }
        }
    };
    herPencereyeBak(ana, bak);
    EXPECT_GT(basilan, 2000);
    EXPECT_GT(yazilirken, 200);
    EXPECT_TRUE(bulgular.isEmpty()) << bulgular.size() << " keys:\n" << satirlar(bulgular).toStdString();
}

// Every grid of every window that holds rows has its caret on a column that
// shows: a list whose first column is a hidden key takes the keyboard with a
// caret the clerk can see.
TEST_F(EveryScreen, NoGridsCaretStandsOnAHiddenColumn)
{
    Frm_Anaform ana;
    QStringList bulgular;
    int izgaralar = 0;
    const auto bak = [&](QWidget* w, const QString& ad) {
        for (grid::GridView* v : w->findChildren<grid::GridView*>()) {
            if (v->window() != w || !v->isVisible())
                continue;
            const grid::Grid* g = v->grid();
            bool gorunen = false;
            for (int c = 1; c <= g->maxCols() && !gorunen; ++c)
                gorunen = g->isColVisible(c);
            if (g->maxRows() < 1 || !gorunen)
                continue;
            ++izgaralar;
            if (!g->isColVisible(g->activeCol()))
                bulgular << ad + QStringLiteral(": the caret of ") + ekrandenetimi::KontrolAdi(v)
                                + QStringLiteral(" stands on hidden column %1").arg(g->activeCol());
        }
    };
    herPencereyeBak(ana, bak);
    EXPECT_GT(izgaralar, 30);
    EXPECT_TRUE(bulgular.isEmpty()) << bulgular.size() << " grids:\n" << satirlar(bulgular).toStdString();
}

// A range of two boxes, "Başlangıç …" (or "Baş. …") and "Bitiş …", is walked
// with one Tab from its first box to its last on every screen, so that a
// clerk's habit from one screen lands the number in the right box on another.
TEST_F(EveryScreen, OneTabGoesFromEveryRangesFirstBoxToItsLast)
{
    Frm_Anaform ana;
    QStringList bulgular;
    int araliklar = 0;
    const auto yalin = [](const QLabel* l) { return l->text().remove(u'&').trimmed(); };
    const auto yer = [](const QWidget* k) { return QRect(k->mapTo(k->window(), QPoint(0, 0)), k->size()); };
    // The box of a label: its buddy, else the nearest box on its line to its right.
    const auto kutusu = [&](QLabel* l) -> QWidget* {
        if (l->buddy())
            return l->buddy();
        const QRect e = yer(l);
        QWidget* en = nullptr;
        int uzak = std::numeric_limits<int>::max();
        for (QWidget* k : l->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!k->isVisible() || !(qobject_cast<QLineEdit*>(k) || qobject_cast<QComboBox*>(k)))
                continue;
            const QRect r = yer(k);
            if (r.center().y() < e.top() || r.center().y() > e.bottom() || r.left() < e.left())
                continue;
            if (r.left() - e.right() < uzak) {
                uzak = r.left() - e.right();
                en = k;
            }
        }
        return en;
    };
    const auto bak = [&](QWidget* w, const QString& ad) {
        QList<QLabel*> ilkler, sonlar;
        for (QLabel* l : w->findChildren<QLabel*>()) {
            if (l->window() != w || !l->isVisible())
                continue;
            const QString t = yalin(l);
            if (t.startsWith(QStringLiteral("Başlangıç")) || t.startsWith(QStringLiteral("Baş.")))
                ilkler << l;
            else if (t.startsWith(QStringLiteral("Bitiş")) || t.startsWith(QStringLiteral("Bit.")))
                sonlar << l;
        }
        // What a caption names after its first word ("Kons. No").
        const auto ne = [&](const QLabel* l) { return yalin(l).section(u' ', 1); };
        for (QLabel* ilk : ilkler) {
            // Its end: the one of its parent naming the same, else the nearest.
            QLabel* son = nullptr;
            int uzak = std::numeric_limits<int>::max();
            for (QLabel* s : sonlar) {
                const int d = (yer(s).topLeft() - yer(ilk).topLeft()).manhattanLength()
                              + (ne(s) == ne(ilk) ? 0 : 1000000);
                if (s->parentWidget() == ilk->parentWidget() && d < uzak) {
                    uzak = d;
                    son = s;
                }
            }
            // A date typed in several boxes (day, month, year) is walked box by box.
            int satirdakiler = 0;
            for (QWidget* k : ilk->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (k->isVisible() && (qobject_cast<QLineEdit*>(k) || qobject_cast<QComboBox*>(k))
                    && yer(k).center().y() >= yer(ilk).top() && yer(k).center().y() <= yer(ilk).bottom())
                    ++satirdakiler;
            if (satirdakiler > 1)
                continue;
            QPointer<QWidget> a = kutusu(ilk), b = son ? kutusu(son) : nullptr;
            if (!a || !b || !a->isEnabled() || !b->isEnabled() || !bakilan_)
                continue;
            ++araliklar;
            a->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            if (QWidget* odak = QApplication::focusWidget())
                QTest::keyClick(odak, Qt::Key_Tab);
            QApplication::processEvents();
            if (!a || !b || !bakilan_)
                continue;
            QWidget* sonra = QApplication::focusWidget();
            if (!sonra || (sonra != b && !b->isAncestorOf(sonra)))
                bulgular << ad + QStringLiteral(": Tab from \"") + yalin(ilk) + QStringLiteral("\" goes to ")
                                + (sonra ? ekrandenetimi::KontrolAdi(sonra) : QStringLiteral("nothing"))
                                + QStringLiteral(", not to \"") + yalin(son) + u'"';
        }
    };
    herPencereyeBak(ana, bak);
    EXPECT_GE(araliklar, 5);
    EXPECT_TRUE(bulgular.isEmpty()) << bulgular.size() << " ranges:\n" << satirlar(bulgular).toStdString();
}

TEST_F(EveryScreen, TheReportPreviewFitsTheScreen)
{
    Frm_Anaform ana;
    ana.showMaximized();
    QApplication::processEvents();
    Bakici b;
    b.secenek.kullanilabilir = QGuiApplication::primaryScreen()->availableGeometry();
    b.ekran = QStringLiteral("Önizleme");
    b.bakilan.insert(&ana);
    Sayfalar r;
    rpt::showReport(r, &ana);
    EXPECT_EQ(b.acilanlar, QStringList{QStringLiteral("Önizleme")});
    EXPECT_TRUE(b.bulgular.isEmpty()) << satirlar(b.bulgular).toStdString();
}

}  // namespace

// Every screen that writes a year's data names the working year (and the
// departed students' file) in its caption; the other screens of the menus
// keep their own caption. Each name of the list is a screen the menus open.
TEST_F(EveryScreen, TheYearDataScreensNameTheWorkingYearInTheirCaption)
{
    installYearTitles();
    Frm_Anaform ana;
    QHash<QString, QString> basliklar;  // class name → caption as shown
    QTimer t;
    t.setInterval(5);
    QObject::connect(&t, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible())
            return;
        const QString sinif = QString::fromLatin1(w->metaObject()->className()).section(QStringLiteral("::"), -1);
        if (!basliklar.contains(sinif))
            basliklar.insert(sinif, w->windowTitle());
        if (auto* d = qobject_cast<QDialog*>(w))
            d->done(QDialog::Rejected);
        else
            w->close();
    });
    t.start();
    for (const QString& arsiv : {QStringLiteral("N"), QStringLiteral("A")}) {
        core::oturum().ArsivTuru = arsiv;
        basliklar.clear();
        for (const ScreenContext& c : ekranlar(&ana))
            if (c.screen != u"Frm_devamsizform")
                ScreenRegistry::instance().open(c);
        const QString ek = QStringLiteral(" - %1 Öğretim Yılı").arg(testsupport::kYil)
                           + (arsiv == u"A" ? QStringLiteral(" (Ayrılma Arşivi)") : QString());
        EXPECT_EQ(yearTitleTag(), ek);
        for (const QString& ad : yearDataScreens()) {
            // In the archive mode a screen may refuse to open (it says so).
            if (arsiv == u"A" && !basliklar.contains(ad))
                continue;
            ASSERT_TRUE(basliklar.contains(ad)) << qPrintable(ad) << " is no screen of the menus";
            EXPECT_TRUE(basliklar.value(ad).endsWith(ek)) << qPrintable(ad + ": " + basliklar.value(ad));
            EXPECT_EQ(basliklar.value(ad).count(QStringLiteral("Öğretim Yılı")), 1) << qPrintable(basliklar.value(ad));
        }
        for (const char* ad : {"Frm_Kullanici_Sifre", "frmRptOgrenciListesi", "Frm_YemekFisi"})
            EXPECT_FALSE(basliklar.value(QLatin1String(ad)).contains(QStringLiteral("Öğretim Yılı")))
                << ad << ": " << qPrintable(basliklar.value(QLatin1String(ad)));
    }
    core::oturum().ArsivTuru = QStringLiteral("N");
    forms::setTitleTagProvider({});
}

// The student list screens on the screen the run was started with: the
// "Öğrenci Göster (F10)" buttons show their whole caption and keep clear of
// the boxes and frames around them (the "Sıralama" frame above all), and a
// list whose columns are wider than its window as designed widens the
// window as far as the screen allows instead of hiding a column.
TEST_F(EveryScreen, StudentListScreensKeepTheirButtonsClearAndShowEveryColumn)
{
    Frm_Anaform ana;
    QStringList bulgular, bakilan;
    const QRect alan = QGuiApplication::primaryScreen()->availableGeometry();
    QTimer t;
    t.setInterval(5);
    QObject::connect(&t, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible())
            return;
        const QString ad = QString::fromLatin1(w->metaObject()->className()).section(QStringLiteral("::"), -1);
        bakilan << ad;
        if (auto* f = qobject_cast<documents::BelgeListeFormu*>(w)) {
            for (QPushButton* b : {f->Cmd_Bas_Goster, f->Cmd_Bit_Goster}) {
                if (!b->isVisible()) continue;
                if (b->width() < forms::textNeed(b).width())
                    bulgular << ad + QStringLiteral(": the caption of ") + b->text() + QStringLiteral(" is cut");
                for (QObject* o : b->parentWidget()->children()) {
                    auto* k = qobject_cast<QWidget*>(o);
                    if (!k || k == b || !k->isVisible() || k == f->Cmd_Bas_Goster || k == f->Cmd_Bit_Goster) continue;
                    if (b->geometry().adjusted(-3, 0, 3, 0).intersects(k->geometry()))
                        bulgular << ad + QStringLiteral(": ") + b->text() + QStringLiteral(" touches ")
                                        + (k->objectName().isEmpty() ? QString::fromLatin1(k->metaObject()->className())
                                                                     : k->objectName())
                                        + QStringLiteral(" (%1 / %2)").arg(QDebug::toString(b->geometry()),
                                                                          QDebug::toString(k->geometry()));
                }
            }
        }
        if (auto* f = qobject_cast<documents::OgrenciListeCercevesi*>(w)) {
            const int gerek = f->SprOgrenciList->widthForAllColumns();
            // The window is as wide as the screen allows once its frame
            // (as the program reckons it) fills the rest.
            const QMargins cerceve = forms::frameAround(w);
            if (gerek > f->SprOgrenciList->width() && w->width() + cerceve.left() + cerceve.right() < alan.width())
                bulgular << ad + QStringLiteral(": the grid needs %1 px, has %2, the window is %3 of %4")
                                     .arg(gerek)
                                     .arg(f->SprOgrenciList->width())
                                     .arg(w->frameGeometry().width())
                                     .arg(alan.width());
        }
        if (auto* d = qobject_cast<QDialog*>(w))
            d->done(QDialog::Rejected);
        else
            w->close();
    });
    t.start();
    const QStringList ekranAdlari{"Frm_YemekFisi", "Frm_Ranza_Lst",        "Frm_Dolap_Lst",        "Frm_Kacak_Lst",
                                  "frmbordro2",    "Lst_HastaSevk",        "Frm_Ogrenci_Lst",      "frmRptOgrenciListesi",
                                  "Frm_OgrenciCinsiyetListesi"};
    for (const ScreenContext& c : ekranlar(&ana))
        if (ekranAdlari.contains(c.screen))
            ScreenRegistry::instance().open(c);
    for (const QString& ad : ekranAdlari)
        EXPECT_TRUE(bakilan.contains(ad)) << qPrintable(ad);
    EXPECT_TRUE(bulgular.isEmpty()) << qPrintable(satirlar(bulgular));
}

// The home-leave tracking window on the screen the run was started with: it
// fits the width of a 1024 × 768 screen, and its student grid shows all its
// columns side by side, each header whole, with no sideways scrolling.
TEST_F(EveryScreen, TheHomeLeaveGridShowsEveryColumnWithoutScrollingSideways)
{
    Frm_Anaform ana;
    QStringList bulgular;
    bool goruldu = false;
    QTimer t;
    t.setInterval(5);
    QObject::connect(&t, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible())
            return;
        if (w->objectName() == u"Frm_EvciIzinTakibi") {
            goruldu = true;
            QApplication::processEvents();
            const int dis = w->frameGeometry().width() + 2 * ekrandenetimi::kKenar;
            if (dis > 1024)
                bulgular << QStringLiteral("the window with its borders is %1 px wide").arg(dis);
            auto* v = w->findChild<grid::GridView*>(QStringLiteral("spread"));
            if (!v) {
                bulgular << QStringLiteral("no student grid");
            } else {
                if (v->widthForAllColumns() > v->width())
                    bulgular << QStringLiteral("the grid needs %1 px for its columns, has %2")
                                    .arg(v->widthForAllColumns())
                                    .arg(v->width());
                ekrandenetimi::Secenekler s;
                for (const QString& b : ekrandenetimi::Denetle(w, QStringLiteral("Frm_EvciIzinTakibi"), s))
                    if (b.contains(QLatin1String("spread")))
                        bulgular << b;
            }
        }
        if (auto* d = qobject_cast<QDialog*>(w))
            d->done(QDialog::Rejected);
        else
            w->close();
    });
    t.start();
    for (const ScreenContext& c : ekranlar(&ana))
        if (c.screen == u"Frm_EvciIzinTakibi")
            ScreenRegistry::instance().open(c);
    EXPECT_TRUE(goruldu);
    EXPECT_TRUE(bulgular.isEmpty()) << qPrintable(satirlar(bulgular));
}
