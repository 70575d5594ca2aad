#pragma once
// A screen of the student tests as a picture: shown, grabbed, and with
// KONAKLIK_STUDENTS_SHOTS set saved there as <name>.png to be looked at.

#include <QCoreApplication>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

namespace studenttest {

inline void EkranResmi(QWidget& w, const QString& ad)
{
    w.show();
    QCoreApplication::processEvents();
    const QImage img = w.grab().toImage();
    EXPECT_FALSE(img.isNull());
    if (qEnvironmentVariableIsSet("KONAKLIK_STUDENTS_SHOTS"))
        img.save(qEnvironmentVariable("KONAKLIK_STUDENTS_SHOTS") + u'/' + ad + QStringLiteral(".png"));
}

}  // namespace studenttest
