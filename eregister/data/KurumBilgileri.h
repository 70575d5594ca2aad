#pragma once
// The pure rules of the institution page and the school settings row
// (table sabitbilgiler of Startup.mdb).

#include <QList>
#include <QString>
#include <QStringList>

namespace db { class Database; }

namespace eregister {

// "İL / İLÇE / OKUL ADI (kod)": the three parts trimmed, the school name
// without its code in parentheses. Fewer than three parts: all empty.
struct KurumEtiketi {
    QString il;
    QString ilce;
    QString okulAdi;
};
KurumEtiketi KurumEtiketiniAyir(const QString& etiket);

// SB_Somestir of a year's row: "1" when the option selected on the page
// begins with that year and does not say "II.Dönem", else "2".
QString SomestirDegeri(const QString& seciliSecenekMetni, const QString& yil);

// SB_Takvim of a new row for the school year "YYYY-YYYY": 310 slots, 31 a
// month from September to June; "C" Saturday, "P" Sunday, "X" no such date
// (29 February only when the second year is divisible by 4), a blank for
// every other day. Holidays are the school's to mark.
QString OkulTakvimi(const QString& dersYili);

// The term dates a new row gets: first year & "0920", second year & "0128",
// "0214" and "0617".
struct DonemTarihleri {
    QString donem1Bas, donem1Bit, donem2Bas, donem2Bit;
};
DonemTarihleri DonemTarihleriniKur(const QString& dersYili);

// One option of the institution page's year list.
struct YilSecenegi {
    QString metin;   // begins with the school year, may go on with the term
    QString deger;
};

// The settings rows of sabitbilgiler in Startup.mdb for the year options of
// the institution page, in page order; consecutive options of one year give
// one row. A new row gets school code "1", the year, curriculum "2", the term
// dates and the year's calendar; every row gets the school's name, province,
// district and SB_Somestir. One transaction; nothing is written when the
// table lacks its key columns or an option's year is no "YYYY-YYYY". Returns
// the years written. Throws the database's error when a row cannot be stored.
QStringList SabitBilgileriYaz(db::Database& startup, const KurumEtiketi& etiket,
                              const QList<YilSecenegi>& secenekler, const QString& seciliSecenekMetni);

}  // namespace eregister
