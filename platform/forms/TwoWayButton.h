#pragma once
// A button whose presses take turns between two deeds: "Tümü İşaretli"
// marks every row and then shows "Tümü İşaretsiz", which takes the marks
// off again. Which deed its next press does is kept on the button, never
// read back from its caption: the access keys may write an "&" into a
// caption, or move it, at any time.

#include <QString>

class QAbstractButton;

namespace forms {

// Shows `first`; the next press is the first deed, the one after it the
// second, and so on in turn.
void makeTwoWay(QAbstractButton* button, const QString& first, const QString& second);

// Whether the next press of `button` is the first deed.
bool twoWayAtFirst(const QAbstractButton* button);

// Called on a press: true when this press is the first deed. The button
// then shows the caption of the deed after it.
bool turnTwoWay(QAbstractButton* button);

// Sets which deed the next press does, with its caption (what the rows
// show was set another way).
void setTwoWayAtFirst(QAbstractButton* button, bool atFirst);

// For a button whose deeds a rule of its own tells by caption: gives
// `button` the caption and keeps it beside what it shows, and gives back
// the caption so kept, whatever the access keys made of the one shown.
void setKeptCaption(QAbstractButton* button, const QString& caption);
QString keptCaption(const QAbstractButton* button);

}  // namespace forms
