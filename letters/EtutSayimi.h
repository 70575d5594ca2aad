#pragma once
// Counting a student's study-hall absences (ETUTDEVAM rows) for the
// study-hall warning letters: the counting windows, the total that decides
// the warning level, the match of an old letter's date with the dates stored
// in the student's record, and the day lines a letter lists.
//
//   const EtutPenceresi p = YeniTaramaPenceresi("2023-2024");   // 202309..202406
//   const int toplam = EtutToplami(kayitlar, p);                  // "Y" rows only
//   const int seviye = settings::UyariSeviyesi(bantlar, toplam);
//
// Stored dates inside the rows are "yyyymmdd" texts and are compared as
// texts; the kind letters are compared exactly ("y" is not "Y").

#include <QDate>
#include <QList>
#include <QString>
#include <array>
#include <functional>

namespace letters {

// The two working modes of the study-hall letter screen.
enum class EtutTaramaModu {
    Yeni,        // "Tarama Yapılacak": the whole school year
    EskiMektup,  // "Eski Mektup ": the letters of a stored warning date again
};

// The rows a scan counts and a letter lists. A new scan takes September of
// the school year's first year to June of its second, by year and month (the
// first six characters of the stored date), so July and August never count;
// an old letter takes 1 September of the first year to the chosen date, both
// included, on whole dates.
struct EtutPenceresi {
    QString alt;            // "yyyymm" or "yyyymmdd"
    QString ust;
    bool gunlu = false;     // whole dates compared (old letters)
    bool icinde(const QString& saklananTarih) const;
};
EtutPenceresi YeniTaramaPenceresi(const QString& ogretimYili);
EtutPenceresi EskiMektupPenceresi(const QString& ogretimYili, const QDate& secilen);

// One study-hall absence row as the letters read it (texts trimmed).
struct EtutKaydi {
    QString tarih;          // TXTTARIH
    qint64 etutNo = 0;      // LNGETUTNO
    QString tur;            // TXTDEVAMSIZLIKTURU
};

// The total of a student: the rows of kind "Y" inside the window, one each.
int EtutToplami(const QList<EtutKaydi>& kayitlar, const EtutPenceresi& pencere);

// The date of the warning-date box for an old-letter scan: "dd.mm.yyyy"
// (also with "/" or "-") or eight digits "ddmmyyyy"; invalid otherwise.
QDate EtutSecilenTarih(const QString& kutuMetni);

// True when one of a student's four stored warning dates ("ddmmyyyy") is a
// real date equal to `secilen`.
bool SaklananTarihEslesir(const std::array<QString, 4>& saklanan, const QDate& secilen);

// The day lines of one study-hall letter: the rows of kinds "Y", "I" and
// "R" inside the window in the order given (date order), numbered from 1,
// the date as "dd/mm/yyyy" and the period's title followed by " (Yok)",
// " (İzinli)" or " (Raporlu)"; the counts of the three kinds and the number
// of distinct dates listed.
struct EtutGunSatiri {
    int sira = 0;
    QString tarih;
    QString metin;
};
struct EtutGunleri {
    QList<EtutGunSatiri> satirlar;
    int yok = 0, izinli = 0, raporlu = 0;
    int gunSayisi = 0;
};
EtutGunleri EtutGunleriniListele(const QList<EtutKaydi>& kayitlar, const EtutPenceresi& pencere,
                                 const std::function<QString(qint64)>& etutBasligi);

// The period titles an old letter prints: fixed texts for periods 1 to 5
// ("1.Etüt-Akşam" … "5.Etüt"), "" for any other number.
QString EskiMektupEtutBasligi(qint64 etutNo);

}  // namespace letters
