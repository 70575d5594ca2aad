#pragma once
// What a command of the student form that writes needs to know of the form:
// the menu node whose write right it checks, the window its boxes belong to,
// the student the form loaded, and what the boarding-number box holds now.
//
// The commands that change a stored student (delete, rename, transfer,
// archive) act only on the student the form loaded: a box edited since, or
// a form showing no stored student, gets a message instead.

#include <QString>

class QObject;

namespace students {

struct OgrenciKaydi;

struct KomutBaglami {
    QString dugum = QStringLiteral("G1");  // menu node of the student form
    QObject* sahip = nullptr;              // owner of the message boxes
    qint64 yukluNo = -1;                   // boarding number the form loaded; below 1: none
    QString kutuMetni;                     // text of "txtKonaklik_No"
    // The form's record of the loaded student (his stored rows and their
    // identities, as shown); nullptr when the command has none.
    const OgrenciKaydi* kayit = nullptr;
};

// The refusal of a command while the form holds no loaded student, or the
// boarding-number box holds another number than the one loaded.
QString GecerliOgrenciYokMesaji();

// "" when the box holds the loaded student's number, else the refusal.
QString GecerliOgrenciDenetle(const KomutBaglami& b);

// A box of digits only (surrounding blanks ignored) read as a number that
// fits a boarding or school number; false for "", "12.6", "-3" or letters.
bool TamSayiOku(const QString& metin, qint64& sayi);

}  // namespace students
