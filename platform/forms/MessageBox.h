#pragma once
// The message box of the program: VB button sets and icons, Turkish button
// captions ("Tamam", "İptal", "Evet", "Hayır", "Durdur", "Yeniden Dene",
// "Yoksay") in the order the forms show them, VB answer codes, and Escape as
// on Windows: it answers Cancel (OK in an OK-only box) and does nothing in the
// Yes/No and Abort/Retry/Ignore boxes, where the close button does nothing
// either. The text is plain text; CR LF and a lone CR break the line.

#include <QHash>
#include <QMessageBox>

#include "platform/sys/Prompter.h"

namespace forms {

class MessageBox : public QMessageBox {
    Q_OBJECT
public:
    // Room a title bar takes beside its title: the icon and the buttons.
    static constexpr int kTitleBarRoom = 110;
    // The font a window manager's title bar is taken to write in: bold, and
    // larger than a box's own text (11 points at least), so that a box is
    // wide enough for its whole title under the desktops clerks use.
    static QFont titleBarFont(const QFont& boxFont);

    MessageBox(const sys::MessageRequest& request, QWidget* parent = nullptr);

    // Shows the box modally; returns vbOK ... vbNo.
    int ask();
    // The answer after the box was closed (0 before).
    int answer() const;

    // The button of an answer (nullptr when the box has none).
    QPushButton* buttonFor(int answer) const;
    // The texts of the buttons, left to right, without their access-key marks.
    QStringList buttonTexts() const;
    int vbStyle() const { return style_; }

    // Line breaks as the box shows them.
    static QString displayText(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    int style_ = 0;
    QList<QPushButton*> ordered_;
    QHash<QAbstractButton*, int> answers_;
};

// Shows a message box over `owner` (the active window when null); returns the answer.
int msgBox(QWidget* owner, const QString& text, int style = sys::vbOKOnly,
           const QString& title = sys::programTitle());

}  // namespace forms
