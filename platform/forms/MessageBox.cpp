#include "platform/forms/MessageBox.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QSpacerItem>

#include "platform/forms/AccessKeys.h"
#include "platform/forms/Dialog.h"
#include "platform/forms/Placement.h"
#include "platform/sys/DropQuestion.h"

namespace forms {

MessageBox::MessageBox(const sys::MessageRequest& request, QWidget* parent)
    : QMessageBox(parent), style_(request.style)
{
    setTextFormat(Qt::PlainText);
    setText(displayText(request.text));
    setWindowTitle(request.title);
    switch (sys::styleIcon(style_)) {
    case sys::vbCritical: setIcon(QMessageBox::Critical); break;
    case sys::vbQuestion: setIcon(QMessageBox::Question); break;
    case sys::vbExclamation: setIcon(QMessageBox::Warning); break;
    case sys::vbInformation: setIcon(QMessageBox::Information); break;
    default: setIcon(QMessageBox::NoIcon); break;
    }
    // Every box is modal to the whole program ("system modal" included).
    setWindowModality(Qt::ApplicationModal);

    // One role for all buttons keeps them in the order given, whatever the
    // desktop's usual order of Yes and No.
    const QList<int> answers = sys::buttonAnswers(sys::styleButtons(style_));
    for (int a : answers) {
        QPushButton* b = addButton(sys::answerCaption(a), QMessageBox::ActionRole);
        ordered_.append(b);
        answers_.insert(b, a);
    }
    // A question that drops data preselects "Hayır" (see sys::preselectedAnswer).
    setDefaultButton(buttonFor(sys::preselectedAnswer(request.text, style_)));
    if (const auto esc = sys::escapeAnswer(sys::styleButtons(style_)))
        setEscapeButton(buttonFor(*esc));

    // A box narrower than its title shows the title cut to "...": it is at
    // least as wide as the title needs in a (bold) title bar, with room for
    // the bar's icon and buttons.
    if (auto* izgara = qobject_cast<QGridLayout*>(layout())) {
        const int gerek = QFontMetrics(titleBarFont(font())).horizontalAdvance(request.title) + kTitleBarRoom;
        izgara->addItem(new QSpacerItem(gerek, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), izgara->rowCount(), 0, 1,
                        izgara->columnCount());
    }
}

QFont MessageBox::titleBarFont(const QFont& boxFont)
{
    QFont f = boxFont;
    f.setBold(true);
    if (f.pointSizeF() < 11)
        f.setPointSizeF(11);
    return f;
}

QString MessageBox::displayText(const QString& text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

QPushButton* MessageBox::buttonFor(int answer) const
{
    for (QPushButton* b : ordered_)
        if (answers_.value(b) == answer)
            return b;
    return nullptr;
}

QStringList MessageBox::buttonTexts() const
{
    QStringList out;
    for (QPushButton* b : ordered_) {
        QString t = b->text();
        if (const qsizetype i = t.indexOf(QLatin1Char('&')); i >= 0 && !accessLetter(t).isNull())
            t.remove(i, 1);
        out.append(t);
    }
    return out;
}

int MessageBox::answer() const
{
    if (QAbstractButton* b = clickedButton())
        return answers_.value(b, 0);
    return 0;
}

int MessageBox::ask()
{
    exec();
    if (const int a = answer())
        return a;
    // Closed without a button (the window went away): what Escape answers.
    return sys::escapeAnswer(sys::styleButtons(style_))
        .value_or(answers_.value(QMessageBox::defaultButton(), sys::defaultAnswer(style_)));
}

void MessageBox::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel) && !sys::escapeAnswer(sys::styleButtons(style_))) {
        event->accept();
        return;
    }
    // An answer's key needs Alt: a letter typed on as the box comes up
    // (the clerk still writing a name) answers nothing.
    const bool plain = !(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier));
    if (plain && !event->text().isEmpty() && event->text().at(0).isLetterOrNumber()) {
        event->accept();
        return;
    }
    QMessageBox::keyPressEvent(event);
}

void MessageBox::closeEvent(QCloseEvent* event)
{
    if (!sys::escapeAnswer(sys::styleButtons(style_))) {
        event->ignore();
        return;
    }
    QMessageBox::closeEvent(event);
}

void MessageBox::showEvent(QShowEvent* event)
{
    QMessageBox::showEvent(event);
    // Each answer has a key of its own ("&Evet", "&Hayır").
    giveAccessKeys(this);
    // Buttons in the middle, as the forms' boxes have them.
    if (auto* box = findChild<QDialogButtonBox*>())
        box->setCenterButtons(true);
    // A box raised while its screen opens (the screen not shown yet, so not
    // placed yet) stands over where the screen will stand, not at the
    // screen's corner of the desktop.
    if (QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr; owner && !owner->isVisible()) {
        if (auto* screen = qobject_cast<Dialog*>(owner)) {
            screen->placeForShow();
            centreOver(this, screen);
        } else {
            QWidget* above = owner->parentWidget() ? owner->parentWidget()->window() : mainWindow();
            centreOver(this, above && above->isVisible() ? above : nullptr);
        }
    }
    // The box takes the keyboard as soon as it shows: the first key the
    // user presses answers it, whatever window had the keyboard before.
    raise();
    activateWindow();
}

int msgBox(QWidget* owner, const QString& text, int style, const QString& title)
{
    MessageBox box({text, title, style, owner}, owner);
    return box.ask();
}

}  // namespace forms
