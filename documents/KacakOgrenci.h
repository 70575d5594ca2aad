#pragma once
// The runaway-student notice without windows: the thirteen grid columns, the
// boarding-type word of the letter's sentence, the range applied to the
// boarding or the school number, and Makam.Ini, the addressee and its place
// offered again at the next opening.
//
//   BelgeListeAyarlari a;
//   a.satirDoldur = [](db::Recordset& rs, bool) { return KacakOgrenciSatiri(rs); };
//   MakamBilgileri m = MakamBilgileriOku(oturum.Sehir);

#include <QString>
#include <QStringList>

namespace db { class Recordset; }

namespace documents {

// The grid's columns (1 the tick).
enum KacakOgrenciKolonu {
    kKacakKonaklikNo = 2,
    kKacakOkulNo = 3,
    kKacakAdi = 4,
    kKacakSoyadi = 5,
    kKacakSinif = 6,
    kKacakDogumTarihi = 7,  // as stored, "yyyymmdd"
    kKacakDogumYeri = 8,
    kKacakBabaAdi = 9,
    kKacakAnneAdi = 10,
    kKacakVeliAdresi = 11,
    kKacakTurKelimesi = 12,
    kKacakVeliCep = 13,
};

// Texts of columns 2..13 of a student row.
QStringList KacakOgrenciSatiri(db::Recordset& rs);

// The word the sentence prints for a boarding-type code: "Parasız",
// "Paralı", "Burslu", "Gündüzlü"; nothing for an empty or unknown code.
QString YatiliTurKelimesi(const QString& kod);

// The numeric column the range boxes apply to: the boarding number, or the
// school number ("Okul No'ya Göre").
QString KacakAralikKolonu(bool okulNumarasina);

// The addressee and its place.
struct MakamBilgileri {
    QString makam, yer;
};

// <program folder>/Makam.Ini
QString MakamDosyasi();
// The two lines of Makam.Ini; without the file "Cumhuriyet Savcılığına" and
// the city given. A file of fewer lines gives "" for the missing ones.
MakamBilgileri MakamBilgileriOku(const QString& sehir);
// Writes the two lines whole; false when the file cannot be written.
bool MakamBilgileriYaz(const MakamBilgileri& m);

}  // namespace documents
