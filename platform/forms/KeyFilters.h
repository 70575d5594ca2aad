#pragma once
// Key filters of the kind screens attach to their boxes: a typed character
// goes through a function first, which lets it pass, swaps it for another
// character, or drops it (as a key-press handler that sets the key to 0).
// Also: a box that selects its whole text when it gets the focus, and a
// multi-line box with a maximum length.
//
// The keys of a box pass its Enter navigation (KeyNavigation.h) first and
// its key filters after, in that order whatever order a screen installed
// them in. Tab is never offered to a filter: it moves the focus. Enter and
// Escape are offered, but what a filter makes of them concerns the box only:
// the form still gets them, so Enter still moves on or presses the default
// button and Escape still presses the cancel button.

#include <QObject>
#include <QPlainTextEdit>
#include <functional>

class QCoreApplication;
class QLineEdit;
class QMimeData;
class QWidget;

namespace forms {

// The character code of a key press as the filters see it: Backspace 8,
// Enter 13, Escape 27, Tab 9, otherwise the typed character; 0 for keys that
// type nothing (arrows, function keys).
int keyAscii(const QKeyEvent* event);

// Receives the code (see keyAscii) and returns it unchanged to let the key
// pass, another code to type that character instead, or 0 to drop the key.
using KeyAsciiFunction = std::function<int(int keyAscii)>;

// One filter of a box (owned by the box); deleting it takes it off.
class KeyAsciiFilter : public QObject {
    Q_OBJECT
public:
    KeyAsciiFilter(KeyAsciiFunction fn, QObject* parent) : QObject(parent), fn_(std::move(fn)) {}
    int apply(int keyAscii) const { return fn_ ? fn_(keyAscii) : keyAscii; }

private:
    KeyAsciiFunction fn_;
};

// Puts the filter on a box. Several filters on one box run in the order they
// were put on, each seeing what the one before let through.
KeyAsciiFilter* installKeyAsciiFilter(QWidget* box, KeyAsciiFunction fn);

// Switches the Enter navigation of a field on or off (installEnterNavigation
// uses it).
void setFieldNavigation(QWidget* field, bool on);

// Selects the whole text of the box now (typing then replaces it).
void metniSec(QLineEdit* box);
// Selects the whole text each time the box gets the focus, by keyboard or mouse.
void selectAllOnFocus(QLineEdit* box);

// What is typed or pasted into a box with a length limit (the width of the
// column it is stored in) either fits whole or is refused with a word under
// the box; it is never cut. The word:
QString tooLongText(int maxLength);
// Says the word under `box` (a tip that goes with the next key or click).
void sayTooLong(QWidget* box, int maxLength);
// Every line box of the program with a length limit (a screen's box, a grid
// cell being typed into, an editable list) refuses that way a key or a
// paste that would pass its limit, where the toolkit drops the key or cuts
// the paste without a word. Installed once on the application.
void installLengthLimitWord(QCoreApplication& app);

// A multi-line box that holds at most maxLength() characters: typing or
// pasting past it is refused whole, with the word above. 0: no limit. A text
// the program puts in is cut at the limit.
class LimitedTextEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit LimitedTextEdit(QWidget* parent = nullptr);
    int maxLength() const { return maxLength_; }
    void setMaxLength(int length);
    int length() const;
    // Characters that may still be typed.
    int remaining() const { return maxLength_ > 0 ? qMax(0, maxLength_ - length()) : -1; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // Whether `added` characters put over the selection still fit.
    bool fits(qsizetype added) const;
    void enforce(int position, int added);

    int maxLength_ = 0;
    bool enforcing_ = false;
};

}  // namespace forms
