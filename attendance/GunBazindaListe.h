#pragma once
// The student list of the one-day roll-call entry: every student with a
// general and a boarding row, in the chosen order, from the start value on
// and up to the end value.

#include <QString>
#include <QVector>

namespace db { class Database; }

namespace attendance {

// The four orders of "Sıralama Türü".
enum class GunSiralama { OkulNo, Adi, Soyadi, KonaklikNo };

struct GunListeIstegi {
    GunSiralama siralama = GunSiralama::KonaklikNo;
    QString baslangic;   // w_baslangic
    QString bitis;       // w_bitis
};

struct GunListeSatiri {
    qint64 konaklikNo = 0;
    QString okulNo;      // as stored ("" when Null)
    QString adi, soyadi; // trimmed
};

// "Numara", "Adı", "Soyadı" or "Konaklik No": the caption of the range boxes.
QString SiralamaEtiketi(GunSiralama s);
// The number orders copy the start into the end as it is typed.
bool SayiSiralamasi(GunSiralama s);

// The students of the file, in the order asked for. The start is bound as a
// value, never spliced; a start that is no number in a number order lists
// nobody. The listing stops at the first student past the end: a number
// above the end's value, or a name whose first characters (as many as the
// end has) come after the end by character code.
QVector<GunListeSatiri> GunOgrencileriniListele(db::Database& v, const GunListeIstegi& istek);

}  // namespace attendance
