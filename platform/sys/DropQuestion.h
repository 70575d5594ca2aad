#pragma once
// Questions that delete, overwrite or drop data.
//
// A Yes/No question whose "Evet" deletes, overwrites or drops data
// preselects "Hayır", so that an Enter pressed by habit keeps the data. Such
// a question is known by its words: silmek, silme, silinecek, silen...,
// kaldırmak, kaybolacak, kaybedilecek, sıfırlanacak, "üzerine yaz...",
// "geri(ye) yükle...", in any letter case. A caller whose question drops
// data without those words (or in a box of other buttons) names its default
// button itself (vbDefaultButton2). The message box and the scripted
// prompter of the tests preselect through preselectedAnswer().

#include <QString>

namespace sys {

bool questionDropsData(const QString& text);

// The answer the box preselects, the one Enter gives: the style's default
// button, but "Hayır" for a Yes/No (Yes/No/Cancel) question that drops data
// and names no default button of its own.
int preselectedAnswer(const QString& text, int style);

}  // namespace sys
