#pragma once
// The data work of the student picker: which students it lists, in which
// order, how many students the year file counts, and what taking a student
// writes into the sign-in state.
//
// The picker works on the year file its caller names (the archive mode's
// file unless the caller says otherwise) through a handle of its own; it
// never opens or closes the shared handles.

#include <QList>
#include <QString>
#include <cstdint>

namespace db { class Database; }

namespace common {

// Orders of the list: the values of OgrSecimTuru.
enum class OgrSiralama { Yok = 0, KonaklikNo = 1, OkulNo = 2, Adi = 3, Soyadi = 4 };

struct OgrenciListeIstegi {
    bool fihristModu = false;   // OgrFihrist: list by first letter
    QString fihrist;            // "" all in table order, "*" all by name, else the first letter
    OgrSiralama siralama = OgrSiralama::Yok;
    QString baslangic;          // "Başlangıç"
    QString bitis;              // "Bitiş"
    bool sadeceOdasizlar = false;
};

struct OgrenciSatiri {
    qint64 konaklikNo = 0;
    qint64 okulNo = 0;
    QString adi;
    QString soyadi;
};

// The students of the file, in the order the request asks for. Names are
// compared with the Turkish rules; typed texts are bound, never spliced.
QList<OgrenciSatiri> OgrencileriListele(db::Database& yil, const OgrenciListeIstegi& istek);

// Students of the whole table whose school number is not Null.
qint64 OgrenciSayisi(db::Database& yil);

// True when the student's boarding row names a room.
bool OdasiVarmi(db::Database& yil, qint64 konaklikNo);

// The caption of a listing: "Öğrenci Seçimi", in index mode followed by two
// blanks and the letter in parentheses.
QString SecimBasligi(const OgrenciListeIstegi& istek);

// Taking a row: only a student with a school number above 0 is taken; then
// SecilenKonaklikNo, SecilenOkulNo, SecilenAdi, SecilenSoyadi and
// SecimSonucu "Tamam" are set. Otherwise SecimSonucu is "İptal" and the
// other values stay. Returns whether a student was taken.
bool OgrenciyiAl(const OgrenciSatiri* satir);
// Closing without a choice: SecimSonucu "İptal".
void SecimIptal();
// Every closing: SadeceOdasizlar false; the start texts "0", "0", "", "".
void SecimKapanisi();

// What the picker keeps between openings: the index mode, its letter, and
// the year file callers ask for ("" = the archive mode's file).
struct OgrenciSeciciDurumu {
    bool OgrFihrist = false;
    QString Fihrist;
    QString arsivBayragi;
    bool arsivBayragiVerildi = false;
};
OgrenciSeciciDurumu& ogrenciSecici();

}  // namespace common
