#pragma once
// The base of every screen. QDialog's own habits are switched off: Enter does
// not press a button unless the screen names a default button (Enter on a
// focused button still presses that button); Escape takes back what is not
// stored and closes, asking only when edits would be lost ("Hayır" first).
// The screen is centred over its owner when first shown, and a screen may
// see every key before its controls do (key preview). A screen holding
// unsaved edits asks before it closes, whichever way it is closed.

#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <functional>

#include "platform/sys/Prompter.h"

class QAbstractButton;
class QGuiApplication;
class QPushButton;

namespace forms {

// The question a screen asks before closing with unsaved edits.
struct SaveQuestion {
    QString text = QStringLiteral("Değişiklikler kaydedilsin mi?");
    QString title;          // empty: the screen's caption
    int icon = sys::vbQuestion;
    // The preselected answer; a closing question never preselects Yes.
    int defaultButton = sys::vbDefaultButton1;
};

// Before pending edits would be dropped (the screen closes, or shows another
// year or record): asks `question` with Yes, No and Cancel. Yes runs `save`
// and goes on only when it saved, No goes on without saving, Cancel stays.
// Without pending edits it goes on at once. A Dialog asks this by itself
// when it closes; screens that are not a Dialog call it from reject().
bool offerToSave(QWidget* screen, bool pending, const SaveQuestion& question,
                       const std::function<bool()>& save);

// Before the desktop session ends (logging out with screens open): every
// open screen holding unsaved edits asks its closing question, the innermost
// screen first, and the screens stay open. False when an answer was "İptal"
// or a save failed: the session end is then to be cancelled.
bool offerToSaveOpenScreens();

// Asks offerToSaveOpenScreens() when the session manager asks the program to
// end, and cancels the logout when the clerk does.
void installSessionEndQuestion(QGuiApplication& application);

class Dialog : public QDialog {
    Q_OBJECT
public:
    enum class Centring {
        OverOwner,       // the parent's window, else the main window, else the screen
        OverMainWindow,  // the main window, else the screen
        OnScreen,
        None             // the screen places itself
    };

    explicit Dialog(QWidget* parent = nullptr);

    // The button Enter presses anywhere on the screen (nullptr: none).
    void setDefaultButton(QPushButton* button);
    QPushButton* defaultButton() const { return defaultButton_; }
    // The button Escape presses (nullptr: none).
    void setEscapeButton(QAbstractButton* button);
    QAbstractButton* escapeButton() const { return escapeButton_; }
    // Escape rejects the screen when no escape button is named (the default).
    void setEscapeCloses(bool closes) { escapeCloses_ = closes; }
    bool escapeCloses() const { return escapeCloses_; }

    void setCentring(Centring c) { centring_ = c; }
    Centring centring() const { return centring_; }

    // Key preview: previewKey() sees every key pressed in the screen first.
    void setKeyPreview(bool on);
    bool keyPreview() const { return keyPreview_; }

    // Placement in twips (see Twips.h).
    void placeTwips(QWidget* control, double left, double top, double width, double height);
    void setClientSizeTwips(double width, double height);
    void setFormSizeTwips(double outerWidth, double outerHeight);

    void setVisible(bool visible) override;
    // Sizes and places the screen where its first show puts it, without
    // showing it (once; the show does it by itself): a window raised while
    // the screen opens stands over where the screen will be.
    void placeForShow();
    void done(int result) override;
    // Every way of closing but accept() comes here (Escape, an exit button
    // that rejects, the close box): pending edits are offered for saving
    // first, and Cancel or a failed save keeps the screen open.
    void reject() override;

    // Pending edits, as the screen sees them. By default the screen's
    // editState() differs from the one recorded by the last markSaved().
    virtual bool hasUnsavedChanges() const { return editState() != savedState_; }
    // Saves the pending edits; false when refused or failed (the screen then
    // stays open with the edits).
    virtual bool saveChanges() { return false; }
    virtual SaveQuestion saveQuestion() const { return {}; }

protected:
    // What the screen would save, in a comparable form; screens that keep a
    // changed mark of their own override hasUnsavedChanges() instead.
    virtual QStringList editState() const { return {}; }
    // Records the edit state as the saved one (after a load or a save).
    void markSaved() { savedState_ = editState(); }

    // A key pressed anywhere in the screen, before the control with the focus
    // sees it; return true to swallow it.
    virtual bool previewKey(QKeyEvent* event);
    // Escape reached the screen and no escape button is named; return true
    // when handled. By default: reject() when escapeCloses(), else nothing.
    virtual bool escapePressed();

    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void switchOffAutoDefault();
    void centre();

    QPointer<QPushButton> defaultButton_;
    QPointer<QAbstractButton> escapeButton_;
    bool escapeCloses_ = false;
    bool keyPreview_ = false;
    bool filterInstalled_ = false;
    bool centred_ = false;
    Centring centring_ = Centring::OverOwner;
    QStringList savedState_;
    bool closing_ = false;
};

}  // namespace forms
