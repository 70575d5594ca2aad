#pragma once
// The student list by school department without windows: the named schools,
// the departments of one school, the department grid's ticks, the checks of
// the screen's choices, the list query (one school, the ticked departments,
// paying and/or free boarders) and the printed words of a row.
//
// Departments are found by school and number: department numbers restart in
// every school, so a number ticked in one school never lists a student of
// another school's department with the same number.

#include "documents/BelgeListesi.h"
#include "platform/db/Database.h"

#include <QList>
#include <QString>

namespace grid { class Grid; }

namespace documents {

// The department grid SprBolum.
namespace bolumliste {
constexpr int Secim = 1, BolumAdi = 2, BolumNo = 3, KolonSayisi = 3;
}

struct BolumOkulu {
    qint64 no = 0;
    QString adi;  // trimmed
};

struct OkulBolumu {
    qint64 no = 0;
    QString adi;
};

// One printed student (the columns of the list query).
struct BolumOgrencisi {
    QString adi, soyadi, bolum, sinif, cinsiyet, turu;
};

// The schools by number; a school without a name is left out.
QList<BolumOkulu> BolumOkullari(db::Database& v);
// The departments of one school in the table's order (by number).
QList<OkulBolumu> OkulBolumleri(db::Database& v, qint64 okulNo);

// The grid's columns and headers, and its rows for one school (each "0").
void BolumGridiniHazirla(grid::Grid& g);
void BolumGridiniDoldur(grid::Grid& g, const QList<OkulBolumu>& bolumler);

// Some row's tick reads "1" (false for an empty grid).
bool SeciliBolumVarmi(const grid::Grid& g);
// The numbers of the ticked rows, in grid order.
QList<qint64> BolumListesiniOlustur(const grid::Grid& g);

// The grid's tick rules: the first press of "Tüm Bölümler İş&aretli" ticks
// every row, the next one empties every tick; an empty grid keeps the
// caption; a row click toggles its tick; no sort.
inline const QString kTumBolumlerIsaretli = QStringLiteral("Tüm Bölümler İş&aretli");
inline const QString kTumBolumlerIsaretsiz = QStringLiteral("Tüm Bölümler İş&aretsiz");
IsaretAyarlari BolumIsaretAyarlari();

// The choices as the screen holds them when "Liste Al" is pressed.
struct BolumSecimi {
    bool okulSecili = false;
    QString tarih;         // the date box's text
    bool parali = false, parasiz = false;
    bool bolumSecili = false;
};
// The first failing check, in the order the screen checks them.
enum class BolumSecimHatasi { Yok, Okul, Tarih, YatiliDurumu, Bolum };
BolumSecimHatasi SecimleriKontrolEt(const BolumSecimi& s);
// The warning of a failed check ("" for Yok).
QString SecimHatasiMesaji(BolumSecimHatasi h);

// The students of school `okulNo` in the departments `bolumler` of that
// school, paying (Ogr_Turu '1') and/or free (Ogr_Turu '0') boarders, by
// boarding number.
QList<BolumOgrencisi> BolumOgrencileri(db::Database& v, qint64 okulNo, const QList<qint64>& bolumler, bool parali,
                                       bool parasiz);

// The printed words of a row: gender and boarding type through the student
// code mapping (an empty or unknown code prints empty).
QString BolumCinsiyetYazisi(const QString& kod);
QString BolumTurYazisi(const QString& kod);

}  // namespace documents
