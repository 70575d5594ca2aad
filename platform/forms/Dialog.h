#pragma once
// The base of every screen. QDialog's own habits are switched off: Enter does
// not press a button unless the screen names a default button (Enter on a
// focused button still presses that button), and Escape does not close the
// screen unless the screen names an escape button or says Escape closes.
// The screen is centred over its owner when first shown, and a screen may
// see every key before its controls do (key preview).

#include <QDialog>
#include <QPointer>

class QAbstractButton;
class QPushButton;

namespace forms {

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
    // Escape rejects the screen when no escape button is named.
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
    void done(int result) override;

protected:
    // A key pressed anywhere in the screen, before the control with the focus
    // sees it; return true to swallow it.
    virtual bool previewKey(QKeyEvent* event);
    // Escape reached the screen and no escape button is named; return true
    // when handled. By default: reject() when escapeCloses(), else nothing.
    virtual bool escapePressed();

    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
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
};

}  // namespace forms
