#pragma once
// The class code: the short key by which the school program names a class
// ("1-A", "AS-B", "I5-A"), made from the e-register's class/section text, and
// the level code stored with a class.
//
// The level before the "/" is looked up, after Turkish upper case, in a
// prefix table; the code is the prefix and the first letter of the section.
// The full table (class and student screens) knows the pre-school and İmam
// Hatip levels too; the short one (course and grade screens) only
// "ANASINIFI" and "1. SINIF" to "8. SINIF". A level is matched whole first,
// so "5. Sınıf-İmam Hatip" finds its own row, and only when that fails is it
// cut at its first hyphen ("5. Sınıf-Deneme" counts as "5. Sınıf").

#include <QString>

namespace eregister {

enum class SinifTablosu { Tam, Kisa };

// The text before the first occurrence of `isaret`, or the whole text when it
// does not occur; nothing is trimmed.
QString IsaretOncesi(const QString& metin, const QString& isaret);

// "level / section" to its class code; "" when the text holds no "/". A level
// outside the table gives the section's letter alone ("Hazırlık / A" → "A").
QString SinifKodu(const QString& metin, SinifTablosu tablo = SinifTablosu::Tam);
inline QString SinifKoduKisa(const QString& metin) { return SinifKodu(metin, SinifTablosu::Kisa); }

// The level code of a level text, stored with the class. Ordinary mode:
// "I" and the level's number up to 8 ("1. Sınıf" → "I1"), "L" and the number
// less one above it ("9. Sınıf" → "L8"), "AS" for "Anasınıfı". Pre-school
// mode: the class code without its hyphen and letter ("AS", "A4").
QString SinifSeviyesi(const QString& seviye, bool anaokulu);

}  // namespace eregister
