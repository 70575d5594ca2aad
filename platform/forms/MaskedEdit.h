#pragma once
// A masked edit box. vbText() is the text as it stands on screen, prompts
// and literals included (an empty date box reads "__.__.____"); value() is
// what reports print and saves store: empty for a box holding only its
// placeholder. Masks are written as the forms give them ("##.##.####",
// "##:##", "#.###").

#include <QLineEdit>

namespace forms {

class MaskedEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit MaskedEdit(QWidget* parent = nullptr);
    MaskedEdit(const QString& vbMask, QWidget* parent = nullptr, QChar prompt = QLatin1Char('_'));

    // '#' and '9' take a digit, '?' a letter, 'A'/'a' a letter or digit, '&'
    // and 'C' any character, '\' makes the next character literal; everything
    // else is a literal. Empty: no mask.
    void setVbMask(const QString& vbMask, QChar prompt = QLatin1Char('_'));
    QString vbMask() const { return vbMask_; }
    QChar prompt() const { return prompt_; }

    // The text as shown, prompts and literals included.
    QString vbText() const;
    // The text as shown, or empty when nothing is typed into the mask: the
    // text every report and save takes from the box.
    QString value() const;
    // Sets the text; prompt characters in it stand for empty places, so the
    // empty text ("__.__.____") clears the box.
    void setVbText(const QString& text);
    // The text of the box with nothing typed ("__.__.____").
    QString emptyText() const;
    bool isBlank() const { return vbText() == emptyText(); }

    // The Qt input mask for a form mask ("##.##.####" -> "00.00.0000;_").
    static QString qtInputMask(const QString& vbMask, QChar prompt = QLatin1Char('_'));
    // The empty text of a form mask ("##.##.####" -> "__.__.____").
    static QString emptyTextOf(const QString& vbMask, QChar prompt = QLatin1Char('_'));

signals:
    // The box's Change: the text as shown (see vbText()) each time it
    // changes, by typing or from code. QLineEdit::textChanged carries the
    // text without the prompt characters instead.
    void vbTextChanged(const QString& shown);

private:
    void announceChange();

    QString vbMask_;
    QChar prompt_ = QLatin1Char('_');
    QString lastShown_;
};

// The date box of the forms: "##.##.####" with "_" prompts.
class DateBox : public MaskedEdit {
    Q_OBJECT
public:
    explicit DateBox(QWidget* parent = nullptr);
    static QString emptyDate() { return QStringLiteral("__.__.____"); }
};

}  // namespace forms
