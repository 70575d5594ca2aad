// Windows that fit the screen and captions that fit their controls: a screen
// taller than the available area scrolls its controls, a window centred over
// a small owner stays on the screen, and a caption wider than its control
// grows it into free room only.

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "platform/forms/Dialog.h"
#include "platform/forms/Placement.h"
#include "platform/forms/TextFit.h"

namespace {

QRect area() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// The window with the frame a window manager would add.
QRect outer(const QWidget& w)
{
    return QRect(w.frameGeometry().topLeft(), w.size().grownBy(forms::AssumedFrame));
}

}  // namespace

TEST(ScreenFit, ATallScreenScrollsItsControlsAndEveryOneCanBeReached)
{
    forms::Dialog d;
    d.resize(area().width() / 2, area().height() + 200);
    auto* last = new QPushButton(QStringLiteral("Kaydet"), &d);
    last->setGeometry(10, area().height() + 150, 80, 24);
    auto* hidden = new QLineEdit(&d);
    hidden->hide();
    d.show();
    QApplication::processEvents();
    EXPECT_TRUE(area().contains(outer(d))) << d.x() << ',' << d.y() << ' ' << d.width() << 'x' << d.height();
    auto* scroll = d.findChild<QScrollArea*>();
    ASSERT_TRUE(scroll);
    EXPECT_TRUE(scroll->widget()->isAncestorOf(last));
    EXPECT_EQ(last->geometry(), QRect(10, area().height() + 150, 80, 24));  // its place kept
    EXPECT_TRUE(last->isVisible());
    EXPECT_FALSE(hidden->isVisible());
    // Scrolled to, it shows.
    scroll->ensureWidgetVisible(last);
    const QRect shown(last->mapTo(&d, QPoint()), last->size());
    EXPECT_TRUE(d.rect().contains(shown));
}

// A window planned taller than the screen whose controls end above the
// screen's bottom is made shorter, without a scroll bar; one whose controls
// reach below scrolls only as far as they reach.
TEST(ScreenFit, AWindowScrollsOnlyForItsControlsNeverForEmptyRoom)
{
    const int tepe = forms::AssumedFrame.top() + forms::AssumedFrame.bottom();
    const int yer = area().height() - tepe;   // the tallest client area the screen shows
    struct Durum {
        int alt;      // where the lowest control ends
        bool kaydirir;
    } durumlar[] = {{yer - 50, false}, {yer + 40, true}};
    for (const Durum& k : durumlar) {
        SCOPED_TRACE(k.alt);
        forms::Dialog d;
        d.resize(area().width() / 2, yer + 120);
        auto* son = new QPushButton(QStringLiteral("Çıkış"), &d);
        son->setGeometry(10, k.alt - 24, 80, 24);
        d.show();
        QApplication::processEvents();
        EXPECT_TRUE(area().contains(outer(d)));
        auto* kaydirma = d.findChild<QScrollArea*>();
        EXPECT_EQ(kaydirma != nullptr, k.kaydirir);
        if (!kaydirma) {
            EXPECT_TRUE(d.rect().contains(son->geometry()));
            continue;
        }
        // As far as the controls reach, not as far as the planned window.
        EXPECT_EQ(kaydirma->widget()->minimumHeight(), k.alt);
        kaydirma->ensureWidgetVisible(son);
        EXPECT_TRUE(d.rect().contains(QRect(son->mapTo(&d, QPoint()), son->size())));
    }
}

TEST(ScreenFit, ALaidOutScreenTallerThanTheScreenScrollsToo)
{
    forms::Dialog d;
    auto* l = new QVBoxLayout(&d);
    auto* big = new QWidget;
    big->setMinimumSize(200, area().height() + 100);
    l->addWidget(big);
    auto* b = new QPushButton(QStringLiteral("Çıkış"));
    l->addWidget(b);
    d.show();
    QApplication::processEvents();
    EXPECT_TRUE(area().contains(outer(d)));
    ASSERT_TRUE(d.findChild<QScrollArea*>());
    EXPECT_TRUE(d.findChild<QScrollArea*>()->widget()->isAncestorOf(b));
}

TEST(ScreenFit, AWindowCentredOverASmallOwnerNearTheEdgeStaysOnTheScreen)
{
    QWidget owner;
    owner.setGeometry(area().left() + 10, area().top() + 40, 200, 150);
    owner.show();
    forms::Dialog d(&owner);
    d.resize(area().width() - 100, 300);
    d.show();
    QApplication::processEvents();
    EXPECT_GE(d.frameGeometry().left(), area().left());
    EXPECT_GE(d.frameGeometry().top(), area().top());
    EXPECT_TRUE(area().contains(outer(d)));
}

TEST(TextFit, ACaptionGrowsItsControlIntoFreeRoomOnly)
{
    QWidget w;
    w.resize(600, 200);
    const QString uzun = QStringLiteral("Başlangıç Öğrenci Numarası");
    // Free room on the right: grows to the right.
    auto* serbest = new QLabel(uzun, &w);
    serbest->setGeometry(10, 10, 40, 20);
    // Right-aligned with a box on its right: grows to the left.
    auto* sagda = new QLabel(uzun, &w);
    sagda->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sagda->setGeometry(300, 50, 40, 20);
    auto* kutu = new QLineEdit(&w);
    kutu->setGeometry(342, 50, 100, 20);
    // Boxed in on both sides: stays, for the survey to report.
    auto* sol = new QLineEdit(&w);
    sol->setGeometry(0, 100, 98, 20);
    auto* sikisik = new QCheckBox(uzun, &w);
    sikisik->setGeometry(100, 100, 60, 20);
    auto* sag = new QLineEdit(&w);
    sag->setGeometry(162, 100, 100, 20);

    forms::growToText(&w);

    const int gerek = QFontMetrics(serbest->font()).horizontalAdvance(uzun);
    EXPECT_EQ(serbest->x(), 10);
    EXPECT_GE(serbest->width(), gerek);
    EXPECT_GE(sagda->width(), gerek);
    EXPECT_LE(sagda->geometry().right(), 340);
    EXPECT_FALSE(sagda->geometry().intersects(kutu->geometry()));
    EXPECT_EQ(sikisik->geometry(), QRect(100, 100, 60, 20));
    EXPECT_GT(forms::textNeed(sikisik).width(), sikisik->width());
}

TEST(ScreenFit, AButtonCaptionOnTwoLinesNeedsItsWidestLine)
{
    QWidget w;
    w.resize(400, 200);
    auto* dugme = new QPushButton(QStringLiteral("Öğrenci\n&Göster"), &w);
    const QFontMetrics fm(dugme->font());
    const int genis = std::max(fm.horizontalAdvance(QStringLiteral("Öğrenci")), fm.horizontalAdvance(QStringLiteral("Göster")));
    dugme->setGeometry(10, 10, genis + 14, 40);
    const QRect once = dugme->geometry();
    EXPECT_LT(forms::textNeed(dugme).width(), fm.horizontalAdvance(QStringLiteral("Öğrenci Göster")));
    forms::growToText(&w);
    EXPECT_EQ(dugme->geometry(), once);  // both lines fit: nothing grows
}
