// A panel is known by what it is, never by a mark: a part a screen shows
// later over its controls, with buttons of its own. While it shows it holds
// Escape, the function keys and every key that leaves it untaken, whoever
// showed it; the screen's preview and its default button see none of them.

#include "platform/forms/AccessKeyFilter.h"
#include "platform/forms/Dialog.h"
#include "platform/forms/PanelScope.h"
#include "tests/support/KlavyeKuyrugu.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A screen with a command that shows a panel over its box, and a preview
// that acts on F3 and F10 as the screens' do.
class Ekran : public forms::Dialog {
public:
    explicit Ekran(const QString& iptalYazisi)
    {
        resize(400, 300);
        setKeyPreview(true);
        kutu = new QLineEdit(this);
        kutu->setGeometry(10, 10, 200, 24);
        komut = new QPushButton(QStringLiteral("&Göster"), this);
        komut->setGeometry(10, 50, 100, 30);
        kaydet = new QPushButton(QStringLiteral("K&aydet"), this);
        kaydet->setGeometry(10, 90, 100, 30);
        setDefaultButton(kaydet);
        // Placed over the screen's controls and hidden until its command.
        panel = new QFrame(this);
        panel->setGeometry(0, 0, 300, 200);
        panelKutusu = new QLineEdit(panel);
        panelKutusu->setGeometry(10, 10, 200, 24);
        tamam = new QPushButton(QStringLiteral("&Tamam"), panel);
        tamam->setGeometry(10, 50, 100, 30);
        if (!iptalYazisi.isEmpty()) {
            iptal = new QPushButton(iptalYazisi, panel);
            iptal->setGeometry(120, 50, 100, 30);
            QObject::connect(iptal, &QPushButton::clicked, panel, &QWidget::hide);
        }
        panel->hide();
        // A part laid out in its frame is no panel, nor one shown with the window.
        auto* cerceve = new QFrame(this);
        cerceve->setGeometry(0, 210, 400, 40);
        auto* dizi = new QHBoxLayout(cerceve);
        dizi->addWidget(new QPushButton(QStringLiteral("Düzenli")));
        QObject::connect(komut, &QPushButton::clicked, panel, [this] {
            panel->show();
            panel->raise();
        });
        QObject::connect(kaydet, &QPushButton::clicked, [this] { ++kaydedilen; });
    }
    bool previewKey(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_F3 || e->key() == Qt::Key_F10 || e->key() == Qt::Key_Escape) {
            onizlenen << e->key();
            return true;
        }
        return false;
    }
    QLineEdit* kutu;
    QPushButton* komut;
    QPushButton* kaydet;
    QFrame* panel;
    QLineEdit* panelKutusu;
    QPushButton* tamam;
    QPushButton* iptal = nullptr;
    QList<int> onizlenen;
    int kaydedilen = 0;
};

}  // namespace

// Each panel × key: the panel takes it, the screen under it sees nothing,
// Escape takes the panel away (through its "Vazgeç"/"İptal"/"Kapat", or,
// without one, by hiding it) and gives the keyboard back to the command.
TEST(PanelScope, APanelShownHoldsEscapeTheFunctionKeysAndEnterWhoeverShowedIt)
{
    forms::installTurkishAccessKeys(*qApp);
    for (const QString& iptalYazisi : {QStringLiteral("&Vazgeç"), QStringLiteral("İ&PTAL"), QStringLiteral("Kapat"),
                                       QString()}) {
        SCOPED_TRACE(iptalYazisi.toStdString());
        Ekran e(iptalYazisi);
        e.show();
        e.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&e));
        for (QWidget* w : e.findChildren<QFrame*>())
            EXPECT_EQ(forms::isPanel(w), w == e.panel);
        int iptalBasilan = 0;
        if (e.iptal)
            QObject::connect(e.iptal, &QPushButton::clicked, [&] { ++iptalBasilan; });
        e.komut->setFocus();
        e.komut->click();
        ASSERT_EQ(forms::shownPanel(&e), e.panel);
        EXPECT_TRUE(e.panel->isAncestorOf(QApplication::focusWidget()));
        e.panelKutusu->setFocus();
        e.panelKutusu->setText(QStringLiteral("yazılan"));
        for (int tus : {int(Qt::Key_F3), int(Qt::Key_F10), int(Qt::Key_Return)}) {
            testsupport::tusSirala(tus);
            QTest::qWait(20);
            EXPECT_TRUE(e.onizlenen.isEmpty()) << tus;
            EXPECT_EQ(e.kaydedilen, 0) << tus;
            EXPECT_TRUE(e.panel->isVisible()) << tus;
        }
        e.panelKutusu->setFocus();
        testsupport::tusSirala(Qt::Key_Escape);
        QTest::qWait(20);
        EXPECT_FALSE(e.panel->isVisible());
        EXPECT_TRUE(e.isVisible());
        EXPECT_TRUE(e.onizlenen.isEmpty());
        EXPECT_EQ(iptalBasilan, e.iptal ? 1 : 0);
        EXPECT_EQ(QApplication::focusWidget(), e.komut);
        // The panel gone, the keys are the screen's again.
        testsupport::tusSirala(Qt::Key_F10);
        QTest::qWait(20);
        EXPECT_EQ(e.onizlenen, QList<int>{Qt::Key_F10});
        // A key typed to a box under a shown panel: Escape and the function
        // keys are the panel's still.
        e.onizlenen.clear();
        e.komut->click();
        e.kutu->setFocus();
        testsupport::tusSirala(Qt::Key_F3);
        testsupport::tusSirala(Qt::Key_Escape);
        QTest::qWait(20);
        EXPECT_TRUE(e.onizlenen.isEmpty());
        EXPECT_FALSE(e.panel->isVisible());
        EXPECT_TRUE(e.isVisible());
    }
}
