#pragma once
// Closing a screen the three ways a user does (Escape, the close box, its
// exit button), and counting how often the prompter put one question.

#include "platform/sys/ScriptedPrompter.h"

#include <QAbstractButton>
#include <QDialog>
#include <QTest>

namespace testsupport {

enum class Kapanis { Escape, KapatmaKutusu, Cikis };
inline constexpr Kapanis kKapanislar[] = {Kapanis::Escape, Kapanis::KapatmaKutusu, Kapanis::Cikis};

inline void EkraniKapat(QDialog& d, QAbstractButton* cikis, Kapanis k)
{
    switch (k) {
    case Kapanis::Escape: QTest::keyClick(&d, Qt::Key_Escape); break;
    case Kapanis::KapatmaKutusu: d.close(); break;
    case Kapanis::Cikis: QTest::mouseClick(cikis, Qt::LeftButton); break;
    }
}

inline int SoruSayisi(const sys::ScriptedPrompter& p, const QString& soru)
{
    int n = 0;
    for (const auto& r : p.records())
        n += r.text == soru;
    return n;
}

}  // namespace testsupport
