#pragma once
// The students a warning-letter scan walks: every student of OgrenciGenel
// in one of four orders ("Sıralama Türü"), from a start value to an end value
// of that order, both included; a blank box leaves its side open.
//
// The range compares as the walk orders: boarding numbers as numbers, names
// and classes with the program's one Turkish ordering (case-insensitive,
// Ç after C, İ after I), so a walk never stops early at a Turkish initial.
// A start number that is not a number is ignored (the walk starts at the
// first student); an end number is read as VB reads one (its leading number,
// 0 when none).

#include <QList>
#include <QString>
#include <QStringView>
#include <array>

namespace db { class Database; }

namespace letters {

enum class TaramaSirasi {
    Numara,  // "Konaklik Numarası": Ogr_Konaklik_No
    Ad,      // "Öğrenci Adı": Ogr_Adi, then Ogr_Soyadi
    Soyad,   // "Öğrenci Soyadı": Ogr_Soyadi, then Ogr_Adi
    Sinif,   // "Öğrenci Sınıf": Ogr_Sinif, then Ogr_Numarasi
};

struct YuruyenOgrenci {
    qint64 no = 0;
    qint64 okulNo = 0;         // 0 when empty or not a number
    QString adi, soyadi, sinif;  // trimmed, Null read as ""
    std::array<QString, 4> uyariTarihleri;  // <onEk>1..4, trimmed
};

// The walked students in walk order. `tarihOneki` names the stored warning
// dates read with them ("Ogr_Tarama_Tarih" or "Ogr_EtutTarama_Tarih").
QList<YuruyenOgrenci> OgrencileriYuru(db::Database& yil, TaramaSirasi sira, const QString& baslangic,
                                      const QString& bitis, QStringView tarihOneki);

}  // namespace letters
