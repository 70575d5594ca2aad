/*
 * Paints a progress bar whose caption changes colour where the bar passes under it. Each draw
 * stores the fraction and the finished text, and the paint event works from those two values
 * alone.
 */
#include "platform/forms/ProgressBox.h"

#include <QPainter>
#include <cmath>

namespace forms {

namespace {
const QColor barColour(0, 0, 128);  // &H800000
}

QString progressText(double fraction, bool exact, const QString& caption)
{
    // Rounds to the nearest whole percent: 0.456 gives floor(46.1) = 46, and 0.004 gives
    // floor(0.9) = 0, which then shows as 1 unless exact.
    int percent = int(std::floor(fraction * 100 + 0.5));
    if (percent == 0 && !exact)
        percent = 1;
    QString t = QString::number(percent) + QLatin1Char('%');
    if (!caption.isEmpty())
        t += QStringLiteral(" (") + caption + QLatin1Char(')');
    return t;
}

ProgressBox::ProgressBox(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ProgressBox::ilerlemeCiz(double fraction, bool exact, const QString& caption)
{
    fraction_ = fraction;
    text_ = progressText(fraction, exact, caption);
    // Paints before returning, so the bar moves even while a long job keeps the event loop
    // waiting.
    repaint();
}

void ProgressBox::bosalt()
{
    fraction_ = 0;
    text_.clear();
    repaint();
}

QSize ProgressBox::sizeHint() const { return QSize(200, fontMetrics().height() + 6); }

void ProgressBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect all = rect();
    // Bounded to the widget: on 200 pixels, 1.2 fills 200 and a negative fraction fills none.
    const int filled = fraction_ <= 0 ? 0 : qMin(all.width(), int(std::lround(fraction_ * all.width())));
    const QRect bar(0, 0, filled, all.height());
    const QRect rest(filled, 0, all.width() - filled, all.height());

    // The uncovered part: white, blue text.
    p.setClipRect(rest);
    p.fillRect(all, Qt::white);
    p.setPen(barColour);
    p.drawText(all, Qt::AlignCenter, text_);
    // The covered part: blue, white text.
    if (filled > 0) {
        p.setClipRect(bar);
        p.fillRect(all, barColour);
        p.setPen(Qt::white);
        p.drawText(all, Qt::AlignCenter, text_);
    }
}

}  // namespace forms
