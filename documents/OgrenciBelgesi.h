#pragma once
// The student certificate without windows: the list's own join (the school
// found by the student's school number, a student without a school row still
// listed), the thirteen grid columns, and the words the certificate prints.
//
//   BelgeListeAyarlari a;
//   a.kosul = OgrenciBelgesiKosulu();
//   a.satirDoldur = OgrenciBelgesiSatiri;   // columns 2..13

#include "documents/BelgeListesi.h"

#include <QString>
#include <QStringList>

namespace db { class Recordset; }

namespace documents {

// The grid's columns (1 the tick): boarding number, school number, first
// name, surname, class, father, mother, birth date as stored, birthplace,
// school name, gender code, identity number.
enum OgrenciBelgesiKolonu {
    kBelgeKonaklikNo = 2,
    kBelgeOkulNo = 3,
    kBelgeAdi = 4,
    kBelgeSoyadi = 5,
    kBelgeSinif = 6,
    kBelgeBabaAdi = 7,
    kBelgeAnneAdi = 8,
    kBelgeDogumTarihi = 9,
    kBelgeDogumYeri = 10,
    kBelgeOkulAdi = 11,
    kBelgeCinsiyet = 12,
    kBelgeMernisNo = 13,
};

// The list's join of the school row by the student's school number.
ListeKosulu OgrenciBelgesiKosulu();

// Texts of columns 2..13 for a row of the list (numbers read through
// N_TVAL) or of the number search (numbers as stored, trimmed).
QStringList OgrenciBelgesiSatiri(db::Recordset& rs, bool numaraAramasi);

// "oğlu" for "E", "kızı" for "K", nothing for any other gender code.
QString OgluKizi(const QString& cinsiyet);

// The document date as the masked box shows it; a box holding only its
// placeholders ("__.__.____") prints nothing.
QString BelgeTarihiMetni(const QString& kutuMetni);

// What the user typed for the whole print run.
struct BelgeBilgileri {
    bool fotografli = false;  // "FOTOĞRAFLI" chosen
    QString istek;            // the request, printed as typed
    QString tarih;            // the date box as shown
    QString sayi, konu;
    QString aciklama[3];
};

}  // namespace documents
