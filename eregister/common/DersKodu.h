#pragma once
// Courses and their teachers as the e-register's course pages give them: the
// school program's course code of a course name ("Matematik" → "MAT"), the
// weekly hours in a choice-list text ("Matematik (4 Saat)"), and the
// teacher texts shortened and split into first name and surname the way the
// teacher table keeps them.

#include <QString>

namespace eregister {

// The number of rows of the course-code table; the grade screen uses only
// its first `DersKoduNotSatirlari`.
inline constexpr int DersKoduSatirlari = 29;
inline constexpr int DersKoduNotSatirlari = 24;

// The text before its first "(", trimmed; a text without "(" unchanged.
QString ParantezOncesi(const QString& metin);

// The code of the first of the first `satirlar` table rows whose name equals
// the Turkish upper case of ParantezOncesi(ad); "" when none does.
QString DersKodu(const QString& ad, int satirlar = DersKoduSatirlari);

// A choice-list text split into the course name and its weekly hours:
// "Seçmeli Ders (Drama) (2 Saat)" → "Seçmeli Ders (Drama)", 2. A text without
// "(" and " Saat)" is the name, with 0 hours.
struct DersSaati {
    QString ad;
    int saat = 0;
};
DersSaati DersSaatiniAyir(const QString& metin);

// Teachers joined by "-" shortened to initials but for each one's last word:
// "ABC DEF-GHI JKL MNO" → "A. DEF-G. J. MNO". A text without "-" unchanged.
QString OgretmenAdiniKisalt(const QString& metin);

// The teacher row of a course's teacher text: the shortened text cut to 30
// characters, its key (every blank removed) and its words as names — one
// word a first name, two first name and surname, three two first names and
// a surname. Four words or more, or none, give no row (`yazilir` false).
struct OgretmenKaydi {
    QString kisa;      // what the course row stores
    QString anahtar;
    QString adi;
    QString soyadi;
    bool yazilir = false;
};
OgretmenKaydi OgretmenKaydiKur(const QString& ogretmen);

}  // namespace eregister
