#pragma once
// The month of duty teachers: the month and paper lists both monthly
// screens share, the day rows of the monthly belletmen list (holiday marks,
// the day's belletmen and nöbetçi teachers, row heights), the two rich-text
// files of its letter and the year's settings the letter prints.
//
// Every query here reads the normal year file KONAKLIK.MDB the caller hands
// in, whatever the archive mode. Only staff duties (kind "G") are joined to
// the staff register, so a student's duty never shows under the teacher
// whose register number equals the student's boarding number.

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

class QTextDocument;
namespace db { class Database; }

namespace duty {

// ---- month and paper lists ----

struct AySecenegi {
    QString ad;  // "EYLÜL" …
    int ay = 0;  // 9 …
};
// Twelve entries in school-year order, September first.
const std::array<AySecenegi, 12>& AyListesi();
// The entry of today's month (September 0 … August 11).
int VarsayilanAySirasi(const QDate& bugun);
// The first and last day of the entry's month: September to December in the
// first year of the school year, January to August in the second. Invalid
// dates for a bad entry or year.
struct AyAraligi {
    QDate ilk, son;
};
AyAraligi AyinAraligi(int sira, const QString& ogretimYili);

// "A4" (A4 paper) and "Dar Form" (Letter paper).
QStringList KagitEbatlari();
int KagitKodu(const QString& ebat);

// ---- day rows ----

// "05 EKİM 2016".
QString UzunTarih(const QDate& tarih);
// "PAZAR" … "CUMARTESİ".
QString GunAdi(const QDate& tarih);

inline const QString kTatilMetni = QStringLiteral("*** Tatil ***");
inline const QString kYarimGunTatilMetni = QStringLiteral("*** Yarım Gün Tatil ***");

// One row of the month grid.
struct GunSatiri {
    QDate tarih;
    QString tarihMetni;  // dd.mm.yyyy
    QString uzunTarih;
    QString gunAdi;
    QString belletmen;   // names joined by ",\r\n", or a holiday text
    QString nobetci;
    bool tatil = false;  // "T" or "Y" in the calendar: the date cell is red
    int satirSayisi = 1; // lines of names; the row is 12 × this high
    bool nobetli = false; // a belletmen or nöbetçi teacher is named for the day
};
constexpr int kSatirBirimYuksekligi = 12;

// The day rows of the month with their holiday texts (calendar "T" and "Y";
// the calendar row of `v`). No names yet.
std::vector<GunSatiri> AyinGunleri(db::Database& v, int sira, const QString& ogretimYili);

// The names of the staff duties of one day, in slot and register-number
// order: belletmen (staff kind 1) and nöbetçi (kind 2); other kinds add no
// name. `varmi` tells whether the day has a staff duty at all.
struct GununAdlari {
    bool varmi = false;
    QString belletmen, nobetci;
    int satirSayisi = 1;
};
GununAdlari GununNobetcileri(db::Database& v, const QDate& tarih);
// Fills every row's names, one query for the whole month. A day with a
// staff duty replaces its holiday texts (with empty lists, too); a day
// without keeps them.
void NobetcileriYaz(db::Database& v, std::vector<GunSatiri>& satirlar);
// True when the file holds any staff duty of a registered staff member.
bool NobetKaydiVarmi(db::Database& v);
inline const QString kNobetKaydiYokMetni = QStringLiteral("Listelenecek nöbetçi kaydı bulunamadı.");
// Whether the letter of these day rows has a teacher to name: a month of
// holiday marks and empty days only would print pages of dates and nothing
// for anyone to sign.
bool MektuptaNobetVar(const std::vector<GunSatiri>& satirlar);
// Why the letter of such a month is not printed, naming the month
// ("OCAK 2027").
QString AydaNobetYokMetni(const std::vector<GunSatiri>& satirlar, const QString& ayAdi);

// ---- the letter's texts ----

inline const QString kUstMetinDosyasi = QStringLiteral("Belletmen_Metin_ust.rtf");
inline const QString kAltMetinDosyasi = QStringLiteral("Belletmen_Metin_alt.rtf");
// The file's place in the program folder (an existing file in any case).
QString MetinDosyasiYolu(const QString& dosyaAdi);
// Loads the two texts as the screen opens: nothing when the upper file is
// missing; a missing or unreadable lower file leaves `alt` empty. True when
// the upper text was loaded.
bool MetinleriOku(QTextDocument& ust, QTextDocument& alt);
// Writes both texts as RTF, each atomically and owner-only; "" on success,
// else a Turkish message naming the file that could not be written (the
// other file is still written).
QString MetinleriYaz(const QTextDocument& ust, const QTextDocument& alt);

// ---- the year's settings the letter prints ----

struct MektupAyarlari {
    QString okulMuduru, mudurYardimcisi, ilce;
    std::array<QString, 4> resmiBaslik;
};
// The settings row of the school year in Startup.mdb; all empty when the
// year has no row or the file cannot be read.
MektupAyarlari MektupAyarlariniOku(const QString& ogretimYili);

// Fills the upper text's fields inside the rich text, keeping their format:
// {CALISMAYILI} the school year, {AYADI} the month's name, {MUDURYRDADI}
// the deputy head, {OKULMUDURU} the head (exact, case-sensitive).
void UstMetniDoldur(QTextDocument& doc, const QString& ogretimYili, const QString& ayAdi, const MektupAyarlari& a);

}  // namespace duty
