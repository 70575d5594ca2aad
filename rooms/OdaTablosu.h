#pragma once
// The room table Oda and the rules every room screen shares: kind codes and
// their texts, gender reservation codes, the sort key of room numbers, how
// occupancy is counted, the room label and the placement look-up of one
// student. Buildings and floors have no table of their own: they exist as
// long as one room row names them.
//
// Every function works on the database handle it is given, so a screen names
// the file it works on (the normal year file or the archive).

#include "core/MetinIslemleri.h"
#include "platform/db/Database.h"

#include <QString>
#include <QStringList>

namespace rooms {

// Lengths the screens accept.
inline constexpr int kBinaUzunlugu = 5;
inline constexpr int kKatUzunlugu = 5;
inline constexpr int kTanimOdaUzunlugu = 5;   // definition screen
inline constexpr int kOdaUzunlugu = 10;       // short dialog, column width
inline constexpr int kTanimAciklamaUzunlugu = 60;
inline constexpr int kAciklamaUzunlugu = 250;

// Kind texts.
inline const QString kYatakhane = QStringLiteral("YATAKHANE");
inline const QString kEtutSalonu = QStringLiteral("ETÜT SALONU");
inline const QString kDiger = QStringLiteral("DİĞER");

// Definition screen and capacity list: "E" → ETÜT SALONU, "D" → DİĞER, every
// other code (empty, "Y", lower case) → YATAKHANE. The code is compared exactly.
QString TurMetni(const QString& kod);
// Short dialog: "Y" → YATAKHANE, every other code (also "E") → DİĞER.
QString KisaTurMetni(const QString& kod);
// The code stored for a kind text: its first letter; a blank text → "Y".
QString TurHarfi(const QString& turMetni);
// Short dialog: "Y" for YATAKHANE, "D" otherwise.
QString KisaTurHarfi(const QString& turMetni);

// Gender reservation: 0 any, 1 boys, 2 girls; texts of the gender screen.
QString CinsiyetMetni(int kod);  // " ", "Erkek", "Kız"; "" for another code

// Sort key of a room number: the trimmed number right-aligned in ten
// characters, so that numbers of up to ten characters sort in numeric order
// (2, 10, 100) and a number with a letter by its right-aligned text
// (109, 10A, 110).
QString SiralamaAnahtari(const QString& odaNo);

// Occupied beds (dolap = false) or lockers (dolap = true) of one room, as the
// definition screen counts them: placed students with a bed (or a locker)
// number; for beds, when none, the study-hall seats of the room.
int DoluYerSayisi(db::Database& v, const QString& bina, const QString& kat, const QString& oda, bool dolap);

// Who refers to a room: placed students (with or without a bed), study-hall
// seats and duty places.
struct OdaKullanimi {
    int ogrenci = 0;
    int etut = 0;
    int gorevYeri = 0;
    bool bos() const { return ogrenci == 0 && etut == 0 && gorevYeri == 0; }
};
OdaKullanimi OdaKullanimiOku(db::Database& v, const QString& bina, const QString& kat, const QString& oda);

// Description + " / B:" building + " K:" floor + " O:" room; "" when the room
// is not in Oda.
QString OdaEtiketi(db::Database& v, const QString& bina, const QString& kat, const QString& oda);
// The same label built from the values at hand.
QString YerEtiketi(const QString& aciklama, const QString& bina, const QString& kat, const QString& oda);

// The line under a room's beds naming the students who have no valid bed
// there ("" when none); they keep their stored placement.
QString GecersizYatakMetni(const QStringList& ogrenciler);

// The marker file ZENKAR.INI in the program folder (only its existence
// counts): bed lists show and print the alternative bed number.
bool AlternatifYatakGosterilir();

// The placement and name of one student (zero number when he has no boarding
// row).
struct OgrenciYeri {
    qint64 konaklikNo = 0;
    qint64 numara = 0;
    QString adi, soyadi, sinif;
    QString bina, kat, oda, yatak, dolap;
};
OgrenciYeri OgrenciYeriOku(db::Database& v, qint64 konaklikNo);

// A number typed into an area cell: digits with one "." or ","; "" → 0.
double OndalikOku(const QString& metin, bool* gecerli = nullptr);

}  // namespace rooms
