#pragma once
// Keys typed ahead, as the keyboard sends them: queued for the program, which
// hands each to the window that has the keyboard when it gets to it (not the
// one that had it when the key was pressed). A machine too busy to keep up
// with the clerk's typing is one where the keys wait so. The keys of
// KlavyeYazimi.h go at once to a control chosen by the test; these wait in
// the program's queue of input as a real keyboard's do.
//
// Qt gives a test no other way to queue a key than the window-system
// interface its platform plugins use; the one function is declared here as
// the library exports it.

#include <gtest/gtest.h>

#include <QEvent>
#include <QString>
#include <Qt>

class QWindow;

class QWindowSystemInterface {
public:
    struct AsynchronousDelivery {};
    template <typename Delivery>
    static bool handleKeyEvent(QWindow* window, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                               const QString& text = QString(), bool autorep = false, ushort count = 1);
};

namespace testsupport {

// Queues one key, pressed and let go with `degistirici` held (Alt, Shift),
// typing `metin`.
inline void tusSirala(int tus, Qt::KeyboardModifiers degistirici = Qt::NoModifier, const QString& metin = QString())
{
    for (QEvent::Type tur : {QEvent::KeyPress, QEvent::KeyRelease})
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(nullptr, tur, tus,
                                                                                              degistirici, metin);
}

// The key code and the text a Turkish keyboard gives for the key of an
// access letter (as forms::accessLetter names it): "ğ" comes with the code
// of Ğ, "ı" and "i" both with the code of I, "ç", "ö" and "ü" with their
// Latin-1 codes; a Latin letter or a digit as itself.
struct TurkceTus {
    int tus = 0;
    QString metin;
};
inline TurkceTus turkceKlavyedenTus(QChar harf)
{
    switch (harf.unicode()) {
    case u'İ': return {Qt::Key_I, QStringLiteral("i")};
    case u'I': return {Qt::Key_I, QStringLiteral("ı")};
    case u'Ğ': return {0x011E, QStringLiteral("ğ")};
    case u'Ş': return {0x015E, QStringLiteral("ş")};
    case u'Ç': return {Qt::Key_Ccedilla, QStringLiteral("ç")};
    case u'Ö': return {Qt::Key_Odiaeresis, QStringLiteral("ö")};
    case u'Ü': return {Qt::Key_Udiaeresis, QStringLiteral("ü")};
    default: break;
    }
    if (harf >= u'A' && harf <= u'Z')
        return {harf.unicode(), QString(QChar(harf.unicode() + 32))};
    return {harf.unicode(), QString(harf)};
}

// Queues Alt and the key of access letter `harf` as a Turkish keyboard
// sends them.
inline void erisimTusunuSirala(QChar harf)
{
    const TurkceTus t = turkceKlavyedenTus(harf);
    tusSirala(t.tus, Qt::AltModifier, t.metin);
}

// Queues the keys of `tuslar`, each pressed and let go: "\n" is Enter, "\t"
// Tab, a digit, an ASCII letter or a blank is typed as itself.
inline void klavyedenSirala(const QString& tuslar)
{
    for (QChar c : tuslar) {
        int tus = 0;
        QString metin(c);
        if (c == u'\n') {
            tus = Qt::Key_Return;
            metin = QStringLiteral("\r");
        } else if (c == u'\t') {
            tus = Qt::Key_Tab;
        } else if (c >= u'a' && c <= u'z') {
            tus = Qt::Key_A + (c.unicode() - u'a');
        } else if ((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u' ') {
            tus = c.unicode();
        } else {
            ADD_FAILURE() << "no key for " << qPrintable(metin);
            continue;
        }
        tusSirala(tus, Qt::NoModifier, metin);
    }
}

}  // namespace testsupport
