#pragma once
// The saves of the class and course screens into the school-program
// databases: classes into Siniflar of the year's Ogrenci.Mdb, courses into
// sinifdersleri and their teachers into Vtl_Ogretmen of Vtl.mdb.
//
// Each row is found by its key (class code; class and course code; teacher
// key), added when missing, else updated in the listed columns only; rows
// are never deleted. Values are bound, never spliced into the statements. A
// save is one transaction per database: it happens whole or not at all.
// Rows without a key are not stored and are named back to the caller.

#include <QList>
#include <QString>
#include <QStringList>

namespace eregister {

struct SinifSatiri {
    QString metin;             // the class/section text shown (names an unsaved row)
    QString kod;
    QString ogretmen;          // class teacher
    QString mudurYardimcisi;
    QString seviye;
};

struct DersSatiri {
    QString sinifMetni;        // as the class picker shows it
    QString sinifKodu;
    QString dersKodu;
    QString dersAdi;
    QString saat;              // the grid's text
    QString ogretmen;          // one or more teachers joined by "-"
    bool secmeli = false;
};

enum class YazmaDurumu { Kaydedildi, VeritabaniAcilamadi, Hata };

struct YazmaSonucu {
    YazmaDurumu durum = YazmaDurumu::Kaydedildi;
    int yazilan = 0;
    QStringList yazilmayanlar;   // rows without a key, by their shown text
    QString hata;                // Turkish, naming the table (no database detail)
};

// The class screen's save.
YazmaSonucu SiniflariYaz(const QString& aracKlasoru, const QString& dersYili, const QList<SinifSatiri>& satirlar);

// The course screens' save: report order runs 1, 2, 3 … within each class
// (a row without a course code takes no number); a teacher whose text gives
// a name gets a row keyed by the text without blanks, with MernisNo "0".
// `okulVar`: the institution page has given a school (Vtl.mdb needs one).
YazmaSonucu SinifDersleriniYaz(const QString& aracKlasoru, const QString& dersYili, bool okulVar,
                               const QList<DersSatiri>& satirlar);

}  // namespace eregister
