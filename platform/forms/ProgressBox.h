#pragma once
// The progress bar drawn by the forms themselves: a dark blue bar on white
// with the percentage centred, the text white where the bar covers it.

#include <QWidget>

namespace forms {

// The percentage text: the whole part of fraction x 100 + 0.5; 0 shows as 1
// unless `exact`; "45%" or, with a caption, "45% (caption)".
QString progressText(double fraction, bool exact = false, const QString& caption = QString());

class ProgressBox : public QWidget {
    Q_OBJECT
public:
    explicit ProgressBox(QWidget* parent = nullptr);

    // IlerlemeCiz: draws the bar for `fraction` (0 to 1) at once.
    void ilerlemeCiz(double fraction, bool exact = false, const QString& caption = QString());
    // At rest, between two runs: an empty bar without a percentage (the
    // "1%" that a zero draws would read as a run that has just begun).
    void bosalt();
    double fraction() const { return fraction_; }
    QString text() const { return text_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double fraction_ = 0;
    QString text_;
};

}  // namespace forms
