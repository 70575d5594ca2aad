#include "platform/forms/Dialog.h"

#include <algorithm>

#include <QApplication>
#include <QSessionManager>
#include <QKeyEvent>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimer>

#include "platform/forms/AccessKeys.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Hourglass.h"
#include "platform/forms/PanelScope.h"
#include "platform/forms/OpeningScreen.h"
#include "platform/forms/Placement.h"
#include "platform/forms/SessionEnd.h"
#include "platform/forms/TextFit.h"
#include "platform/forms/TitleTag.h"
#include "platform/forms/Twips.h"
#include "platform/sys/Prompter.h"

namespace forms {

namespace {

// Screens made and not shown yet, the latest last. A screen leaves the list
// when it is shown or goes.
QList<QPointer<Dialog>>& openingScreens()
{
    static QList<QPointer<Dialog>> screens;
    return screens;
}

void forgetOpening(const Dialog* d)
{
    openingScreens().removeIf([d](const QPointer<Dialog>& p) { return !p || p == d; });
}

}  // namespace

Dialog* openingScreen()
{
    QList<QPointer<Dialog>>& screens = openingScreens();
    while (!screens.isEmpty() && (!screens.last() || screens.last()->isVisible()))
        screens.removeLast();
    return screens.isEmpty() ? nullptr : screens.last().data();
}

Dialog::Dialog(QWidget* parent) : QDialog(parent)
{
    // Escape closes every screen (taking back what is not stored) unless the
    // screen says otherwise.
    escapeCloses_ = true;
    openingScreens().append(QPointer<Dialog>(this));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    // Screens carry the main window's icon.
    if (QWidget* main = mainWindow(); main && main != this)
        setWindowIcon(main->windowIcon());
}

void Dialog::setDefaultButton(QPushButton* button)
{
    if (defaultButton_)
        defaultButton_->setDefault(false);
    defaultButton_ = button;
    if (button) {
        button->setAutoDefault(false);
        button->setDefault(true);
    }
}

void Dialog::setEscapeButton(QAbstractButton* button) { escapeButton_ = button; }

void Dialog::setKeyPreview(bool on)
{
    keyPreview_ = on;
    if (on && isVisible() && !filterInstalled_) {
        qApp->installEventFilter(this);
        filterInstalled_ = true;
    } else if (!on && filterInstalled_) {
        qApp->removeEventFilter(this);
        filterInstalled_ = false;
    }
}

void Dialog::placeTwips(QWidget* control, double left, double top, double width, double height)
{
    forms::placeTwips(control, left, top, width, height);
}

void Dialog::setClientSizeTwips(double width, double height) { forms::setClientSizeTwips(this, width, height); }

void Dialog::setFormSizeTwips(double outerWidth, double outerHeight)
{
    forms::setFormSizeTwips(this, outerWidth, outerHeight);
}

void Dialog::switchOffAutoDefault()
{
    const auto buttons = findChildren<QPushButton*>();
    for (QPushButton* b : buttons) {
        b->setAutoDefault(false);
        b->setDefault(b == defaultButton_);
    }
}

void Dialog::centre()
{
    switch (centring_) {
    case Centring::None: return;
    case Centring::OnScreen: centreOnScreen(this); return;
    case Centring::OverMainWindow: {
        QWidget* main = mainWindow();
        centreOver(this, main && main != this ? main : nullptr);
        return;
    }
    case Centring::OverOwner: {
        const QWidget* owner = parentWidget() ? parentWidget()->window() : mainWindow();
        centreOver(this, owner && owner != this ? owner : nullptr);
        return;
    }
    }
}

void Dialog::placeForShow()
{
    if (centred_ || isVisible())
        return;
    // Whether the screen moved itself, before the fitting below moves it.
    const bool placedItself = testAttribute(Qt::WA_Moved);
    // Size first, so that the centring uses the size the screen will have.
    ensurePolished();
    if (!testAttribute(Qt::WA_Resized))
        adjustSize();
    // Captions whole in our fonts, then a window taller or wider than
    // the screen scrolls its controls.
    growToText(this);
    fitIntoScreen(this);
    // A screen that places itself and did not: the window manager would put
    // it where it likes, and a box raised while it opens could not stand
    // over it. It stands in the middle of the screen, where window managers
    // put such a window.
    if (centring_ == Centring::None && !placedItself)
        centreOnScreen(this);
    else
        centre();
    fitIntoScreen(this);
    centred_ = true;
    applyTitleTag(this);
}

void Dialog::setVisible(bool visible)
{
    if (visible) {
        placeForShow();
        forgetOpening(this);
    }
    QDialog::setVisible(visible);
}

void Dialog::changeEvent(QEvent* event)
{
    // A caption the screen sets while it is shown keeps the window's tag.
    if (event->type() == QEvent::WindowTitleChange && centred_)
        applyTitleTag(this);
    QDialog::changeEvent(event);
}

void Dialog::showEvent(QShowEvent* event)
{
    // Every button and option is reached by Alt and a letter of its own.
    giveAccessKeys(this);
    switchOffAutoDefault();
    focusFirstBoxOnTabClick(this);
    if (keyPreview_ && !filterInstalled_) {
        qApp->installEventFilter(this);
        filterInstalled_ = true;
    }
    QDialog::showEvent(event);
}

void Dialog::done(int result)
{
    if (filterInstalled_) {
        qApp->removeEventFilter(this);
        filterInstalled_ = false;
    }
    // A pointer left busy by the work of this screen does not outlive it.
    fareNormal();
    QDialog::done(result);
}

namespace {

// The style of a closing question: Yes, No and Cancel, preselecting never
// "Evet", so that an Escape and an Enter after it neither store what the
// clerk did not mean to store nor lose it unasked; "Hayır" unless the
// screen chose "İptal".
int closingStyle(const SaveQuestion& question)
{
    const int style = sys::vbYesNoCancel | question.icon | question.defaultButton;
    return sys::styleDefaultButton(style) == 1 ? style | sys::vbDefaultButton2 : style;
}

}  // namespace

bool offerToSave(QWidget* screen, bool pending, const SaveQuestion& question,
                       const std::function<bool()>& save)
{
    if (!pending)
        return true;
    const QString title = question.title.isEmpty() ? screen->windowTitle() : question.title;
    switch (sys::prompter().message(
        {question.text, title, closingStyle(question), screen})) {
    case sys::vbYes: return save();
    case sys::vbNo: return true;
    default: return false;
    }
}

namespace {

// A control of the screen that holds text still being typed (a grid cell in
// edit mode) finishes it, so that the question below sees the edit and a
// save stores it. Such controls offer an invokable finishEdit(); the focused
// control or one of its parents inside the screen is the one.
void finishFocusedEdit(QWidget* screen)
{
    for (QWidget* w = QApplication::focusWidget(); w && w != screen && screen->isAncestorOf(w);
         w = w->parentWidget()) {
        if (w->metaObject()->indexOfMethod("finishEdit()") >= 0) {
            QMetaObject::invokeMethod(w, "finishEdit", Qt::DirectConnection);
            return;
        }
    }
}

// What the clerk answered when the session end asked: the screens whose
// edits were to be dropped ("Hayır"), and whether the program may end. The
// session manager then ends the program, which closes every window: the
// dropped screens close without asking a second time. A key or a click of
// the clerk's after the answers (the logout cancelled by another program,
// work going on) forgets them, so that nothing the clerk does afterwards
// is closed unasked.
struct SessionEndAnswers : QObject {
    QList<QPointer<Dialog>> dropped;
    bool agreed = false;
    bool asking = false;

    void forget()
    {
        dropped.clear();
        agreed = false;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const auto t = event->type();
        if (agreed && !asking && (t == QEvent::KeyPress || t == QEvent::MouseButtonPress))
            forget();
        return false;
    }
};

SessionEndAnswers& sessionEndAnswers()
{
    static auto* answers = [] {
        auto* a = new SessionEndAnswers;
        if (qApp) {
            a->setParent(qApp);
            qApp->installEventFilter(a);
        }
        return a;
    }();
    return *answers;
}

}  // namespace

bool offerToSaveOpenScreens()
{
    SessionEndAnswers& answers = sessionEndAnswers();
    answers.forget();
    // The screens shown, a screen opened over another one before it.
    QList<Dialog*> ekranlar;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<Dialog*>(w); d && d->isVisible())
            ekranlar << d;
    const auto derinlik = [](const QWidget* w) {
        int n = 0;
        for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            n += p->isWindow();
        return n;
    };
    std::stable_sort(ekranlar.begin(), ekranlar.end(),
                     [&](const Dialog* a, const Dialog* b) { return derinlik(a) > derinlik(b); });
    if (QWidget* m = QApplication::activeModalWidget()) {
        for (qsizetype i = 0; i < ekranlar.size(); ++i)
            if (ekranlar[i] == m) {
                ekranlar.move(i, 0);
                break;
            }
    }
    answers.asking = true;
    QList<QPointer<Dialog>> dropped;
    bool devam = true;
    for (Dialog* d : ekranlar) {
        finishFocusedEdit(d);
        if (!d->hasUnsavedChanges())
            continue;
        const SaveQuestion q = d->saveQuestion();
        const QString title = q.title.isEmpty() ? d->windowTitle() : q.title;
        const int cevap = sys::prompter().message({q.text, title, closingStyle(q), d});
        if (cevap == sys::vbNo) {
            dropped << d;
            continue;
        }
        if (cevap != sys::vbYes || !d->saveChanges()) {
            devam = false;
            break;
        }
    }
    answers.asking = false;
    if (devam) {
        answers.dropped = dropped;
        answers.agreed = true;
    }
    return devam;
}

bool sessionEnding() { return sessionEndAnswers().agreed; }

void installSessionEndQuestion(QGuiApplication& application)
{
    sessionEndAnswers();
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &application, [](QSessionManager& oturum) {
        // Without leave to ask, nothing can be asked: the edits stay on
        // screen for the program's own end.
        if (!oturum.allowsInteraction())
            return;
        const bool devam = offerToSaveOpenScreens();
        if (!devam)
            oturum.cancel();
        oturum.release();
    });
}

void Dialog::reject()
{
    // The question's own box may bring a second close request (a second
    // Escape, the close box again); it is not asked twice.
    if (closing_)
        return;
    // Set while asking only: a save that fails by throwing (reported by the
    // application) leaves a screen that still closes.
    const QScopedValueRollback<bool> asking(closing_, true);
    finishFocusedEdit(this);
    // As the program ends after the session end was let go on, a screen
    // whose edits the clerk chose to drop closes without asking again.
    const SessionEndAnswers& answers = sessionEndAnswers();
    const bool dropped = sessionEnding() && answers.dropped.contains(QPointer<Dialog>(this));
    const bool close = dropped || offerToSave(this, hasUnsavedChanges(), saveQuestion(), [this] { return saveChanges(); });
    if (close)
        QDialog::reject();
}

bool Dialog::previewKey(QKeyEvent*) { return false; }

bool Dialog::escapePressed()
{
    if (escapeCloses_) {
        reject();
        return true;
    }
    return false;
}

bool Dialog::eventFilter(QObject* watched, QEvent* event)
{
    if (keyPreview_ && event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        // A key travels up the parents when a control ignores it; the screen
        // sees it once, on its first stop.
        QWidget* focus = QApplication::focusWidget();
        const bool first = focus ? w == focus : w == this;
        // A panel shown over the screen holds Escape and the function keys:
        // the screen's preview does not see them while it shows.
        auto* key = static_cast<QKeyEvent*>(event);
        if (first && w->window() == this && isActiveWindow() && !(panelHoldsKey(key) && shownPanel(this))
            && previewKey(key))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void Dialog::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool plain = !(event->modifiers() & ~Qt::KeypadModifier);
    if (plain && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        // A focused button has taken Enter as a click already (see
        // installButtonEnter); otherwise the named default button.
        if (defaultButton_ && defaultButton_->isEnabled() && defaultButton_->isVisible()) {
            defaultButton_->click();
        }
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Cancel)) {
        // A panel shown over the screen takes Escape: its "Vazgeç" closes
        // it, the screen under it stays with what it holds.
        if (QWidget* panel = shownPanel(this)) {
            closePanel(panel);
            event->accept();
            return;
        }
        if (escapeButton_ && escapeButton_->isEnabled() && escapeButton_->isVisible())
            escapeButton_->click();
        else
            escapePressed();
        event->accept();
        return;
    }
    event->ignore();
}

}  // namespace forms
