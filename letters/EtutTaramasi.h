#pragma once
// The scan of the study-hall letter screen ("&Tarama Yap"): the walked
// students whose study-hall absence total falls into one of the year's four
// study-hall warning bands, with their level, and how many were listed per
// level. The scan only reads.
//
// New scan: the total counts the school year (September to June); already
// warned students are listed again, the ticks decide who gets a date and a
// letter. Old letters: only students with a stored study-hall warning date
// equal to the chosen date are listed, their total counted from 1 September
// up to that date and their level found from it through the bands.
// With all four bands 0 to 0 nobody is listed and a message says why.
//
// The study-hall rows are read once for the whole scan, only those of
// students with a boarding row.

#include "letters/EtutSayimi.h"
#include "letters/MektupOrtak.h"
#include "letters/TaramaYuruyusu.h"

#include <QHash>
#include <QList>
#include <QString>
#include <array>

namespace db { class Database; }

namespace letters {

struct EtutTaramaIstegi {
    EtutTaramaModu mod = EtutTaramaModu::Yeni;
    QString tarihMetni;   // the warning-date box (old letters: the chosen date)
    TaramaSirasi sira = TaramaSirasi::Numara;
    QString baslangic, bitis;
};

struct EtutTaramaSatiri {
    qint64 no = 0;
    qint64 okulNo = 0;
    QString sinif;
    QString adi, soyadi;
    int toplam = 0;
    int seviye = 0;       // 1..4
    QString adSoyad() const { return adi + u' ' + soyadi; }
};

struct EtutTaramaSonucu {
    // False: the scan did not run (the message says why) and the screen keeps
    // what it shows. True: the rows replace the screen's list, also when
    // there are none.
    bool tarandi = false;
    QString mesaj;        // to show, in both cases, when not empty
    QList<EtutTaramaSatiri> satirlar;
    std::array<int, 4> seviyeSayilari{};
    // New scan: the students walked whose total lies in no band although it
    // reaches them (BantlarinDisinda), in walk order.
    std::vector<SinirDisiOgrenci> sinirDisi;
};

inline constexpr QStringView kTaramaTarihiHatali = u"Tarama tarihi formatı hatalı!";
inline constexpr QStringView kEtutBantlariYok =
    u"Bu öğretim yılının etüt devamsızlık uyarı sınırları girilmemiş (dört sınır da 0 - 0). Hiçbir öğrenci "
    u"listelenmedi; sınırları Sabit Bilgiler ekranında giriniz.";

// With `okunan`, the stored rows of the students it lists are remembered
// there, in the scan's read, for the save of their warning dates.
EtutTaramaSonucu EtutTaramasiYap(db::Database& yil, const QString& ogretimYili, const settings::UyariBantlari& bantlar,
                                 const EtutTaramaIstegi& istek,
                                 core::YuklenenDegerler* okunan = nullptr);

// The study-hall rows of the students that have a boarding row, by boarding
// number, each student's rows in date order (rows of one date as stored).
QHash<qint64, QList<EtutKaydi>> EtutKayitlariniOku(db::Database& yil);
// The same for one student.
QList<EtutKaydi> EtutKayitlariniOku(db::Database& yil, qint64 no);

}  // namespace letters
