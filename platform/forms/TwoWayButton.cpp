/*
 * Keeps captions and turn as dynamic properties of the button, so they need no table beside it and
 * end with it. makeTwoWay() must come before the other two-way calls, which look up the captions
 * it stores.
 */
#include "platform/forms/TwoWayButton.h"

#include <QAbstractButton>
#include <QStringList>
#include <QVariant>

namespace forms {

namespace {

constexpr const char* kCaptions = "konaklik.twoWay.captions";  // {first, second}
constexpr const char* kAtFirst = "konaklik.twoWay.atFirst";
constexpr const char* kKept = "konaklik.keptCaption";

void show(QAbstractButton* button, bool atFirst)
{
    const QStringList captions = button->property(kCaptions).toStringList();
    button->setProperty(kAtFirst, atFirst);
    // Without stored captions value() returns an empty string, and the button would lose its text.
    button->setText(captions.value(atFirst ? 0 : 1));
}

}  // namespace

void makeTwoWay(QAbstractButton* button, const QString& first, const QString& second)
{
    button->setProperty(kCaptions, QStringList{first, second});
    show(button, true);
}

bool twoWayAtFirst(const QAbstractButton* button) { return button->property(kAtFirst).toBool(); }

bool turnTwoWay(QAbstractButton* button)
{
    // Read before show() overwrites it: the caller needs the turn of this press, not of the next.
    const bool first = twoWayAtFirst(button);
    show(button, !first);
    return first;
}

void setTwoWayAtFirst(QAbstractButton* button, bool atFirst) { show(button, atFirst); }

void setKeptCaption(QAbstractButton* button, const QString& caption)
{
    button->setProperty(kKept, caption);
    button->setText(caption);
}

QString keptCaption(const QAbstractButton* button) { return button->property(kKept).toString(); }

}  // namespace forms
