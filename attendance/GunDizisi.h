#pragma once
// The roll-call day-string: one character per day of the school year, slot
// k = core::GunSirasi(month, day) (1 September = 1, 31 slots a month, 372
// slots used; 373 and 374 never hold a code).
//
//   GunDizisi d(saklanan);          // any stored length; Null -> GunDizisi()
//   d.kod(core::GunSirasi(9, 1));   // "" nothing recorded, else one letter
//   d.yaz(5, "d");                  // first character, or a blank for ""
//   v.execute(..., {d.metin(), no}) // always 374 characters
//
// Reading a stored text without a working copy (registers, letters, lists):
// GunKodu(metin, sira). Counting: Devamsizliklari_Topla with the rule of the
// screen (SayimKurali); the ten totals and their sums in DevamsizlikToplamlari.
//
// Characters are QChar units: every roll-call code, "İ" and "ı" included, is
// one unit, so a 374-slot copy stays 374 long whatever it holds.

#include <QString>
#include <QStringList>
#include <QStringView>

namespace attendance {

// Length of the working copy the entry screens store.
constexpr int kTamponUzunlugu = 374;

// Code at slot `sira` (1-based) of a stored text of any length: the
// character with surrounding blanks trimmed; "" for a blank, a slot past the
// end or outside 1..length.
QString GunKodu(QStringView metin, int sira);

// The 374-character working copy (DevamsizlikTamponu).
class GunDizisi {
public:
    GunDizisi();                               // 374 blanks (also a Null string)
    explicit GunDizisi(const QString& saklanan);  // left-aligned, padded with blanks, cut at 374

    QString kod(int sira) const { return GunKodu(metin_, sira); }
    // Writes the first character of `kod`, or a blank when it is empty after
    // trimming. False (nothing written) for a slot outside 1..374.
    bool yaz(int sira, const QString& kod);
    // Blanks every slot from `ilk` to `son` (both in 1..374; none when ilk > son).
    void temizle(int ilk, int son);

    const QString& metin() const { return metin_; }
    // A string still sharing the one it was copied from is equal at once:
    // a class's strings left as loaded are not compared character by character.
    bool operator==(const GunDizisi& o) const { return metin_.isSharedWith(o.metin_) || metin_ == o.metin_; }
    bool operator!=(const GunDizisi& o) const { return !(*this == o); }

private:
    QString metin_;
};

// Ten totals of one student, one per kind of code. Halves are exact in a
// double; lates are a whole number (32-bit).
struct DevamsizlikToplamlari {
    double Devamsiz = 0, Raporlu = 0, Izinli = 0;
    qint32 Gec = 0;
    double Nobetci = 0, Cezali = 0, Sevkli = 0, Faaliyet = 0, Mazeret = 0, Evci = 0;

    double Ozursuz() const { return Devamsiz; }   // "Özürsüz Toplamı"
    double Ozurlu() const                          // "Özürlü Toplamı"
    {
        return Raporlu + Izinli + Nobetci + Cezali + Sevkli + Faaliyet + Mazeret + Evci;
    }
    double ToplamDevamsizlik() const { return Ozursuz() + Ozurlu(); }  // "Toplam Devamsızlık"
    // "ÖZÜRLÜ + ÖZÜRSÜZ" of the per-student and year-grid screens: all ten, lates included.
    double OnAlanToplami() const { return ToplamDevamsizlik() + Gec; }
    // "ÖZÜRLÜ + ÖZÜRSÜZ" of the bulk screen: every field except lates.
    double GecsizToplam() const { return ToplamDevamsizlik(); }
    bool operator==(const DevamsizlikToplamlari&) const = default;
};

// Where the screens count differently.
struct SayimKurali {
    bool noktasizI;     // "I" 1 and "ı" 0.5 into Izinli
    bool gecOndalikli;  // Gec shown "##0.0" (else "##0")
};
// Devamsiz_Ogr_giris and devamsiz_giris: dotless I counted, lates "##0".
constexpr SayimKurali kOgrenciYilSayimi{true, false};
// Frm_Devam_Gun_Giris: dotless I counted, lates "##0.0".
constexpr SayimKurali kGunSayimi{true, true};
// Frm_devamsizform and Frm_Devam_Toplu_Ogr_Giris: dotless I not counted.
constexpr SayimKurali kFormSayimi{false, true};

// Adds the codes of one day-string (any length, every position) to the totals.
// Upper case adds 1, lower case 0.5; "G" and "g" add one late each; blanks,
// "X", "Y", "y" and any other character add nothing.
void DevamsizliklariEkle(DevamsizlikToplamlari& t, QStringView dizi, bool noktasizI);
// The totals of the day-strings to count: D_Sabah alone in whole-day mode,
// D_Sabah and D_Oglen in morning-and-noon mode (a Null string is passed as "").
DevamsizlikToplamlari Devamsizliklari_Topla(const QStringList& diziler, const SayimKurali& kural);

// "##0.0": "0.0", "3.5", "12.0".
QString ToplamMetni(double deger);
// The late count as the rule shows it ("##0" or "##0.0").
QString GecMetni(qint32 gec, const SayimKurali& kural);

}  // namespace attendance

#include <QDate>

namespace attendance {

// A date that selects a slot must lie in the school year: "" when it does,
// else the message to show (OK, the program's title) and nothing is saved:
// a year that is neither of the school year's two, or a month on the wrong
// side of the year's turn.
QString OkulYiliTarihHatasi(const QDate& tarih, const QString& ogretimYili);

}  // namespace attendance
