#pragma once
// Key filters of the kind screens attach to their boxes: a typed character
// goes through a function first, which lets it pass, swaps it for another
// character, or drops it (as a key-press handler that sets the key to 0).
// Also: a box that selects its whole text when it gets the focus, and a
// multi-line box with a maximum length.

#include <QObject>
#include <QPlainTextEdit>
#include <functional>

class QLineEdit;
class QWidget;

namespace forms {

// The character code of a key press as the filters see it: Backspace 8,
// Enter 13, Escape 27, Tab 9, otherwise the typed character; 0 for keys that
// type nothing (arrows, function keys).
int keyAscii(const QKeyEvent* event);

// Receives the code (see keyAscii) and returns it unchanged to let the key
// pass, another code to type that character instead, or 0 to drop the key.
using KeyAsciiFunction = std::function<int(int keyAscii)>;

class KeyAsciiFilter : public QObject {
    Q_OBJECT
public:
    KeyAsciiFilter(KeyAsciiFunction fn, QObject* parent) : QObject(parent), fn_(std::move(fn)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyAsciiFunction fn_;
    bool replaying_ = false;
};

// Puts the filter on a box (owned by the box).
KeyAsciiFilter* installKeyAsciiFilter(QWidget* box, KeyAsciiFunction fn);

// Selects the whole text of the box now (typing then replaces it).
void metniSec(QLineEdit* box);
// Selects the whole text each time the box gets the focus, by keyboard or mouse.
void selectAllOnFocus(QLineEdit* box);

// A multi-line box that holds at most maxLength() characters: typing past it
// is refused and a paste is cut at the limit. 0: no limit.
class LimitedTextEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit LimitedTextEdit(QWidget* parent = nullptr);
    int maxLength() const { return maxLength_; }
    void setMaxLength(int length);
    int length() const;
    // Characters that may still be typed.
    int remaining() const { return maxLength_ > 0 ? qMax(0, maxLength_ - length()) : -1; }

private:
    void enforce(int position, int added);

    int maxLength_ = 0;
    bool enforcing_ = false;
};

}  // namespace forms
