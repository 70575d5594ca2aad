#pragma once
// What both absence-letter screens (the dormitory and the study-hall one)
// share: the letter template files and their read/write rule, the standard
// texts, the placeholder fill, the two work tables the letter writers fill
// and the letter layouts read (the header table and the day-line table),
// the parent's address in three lines, the blocks of day lines a letter
// fills, the check of a typed warning date, and the stored warning dates of
// the students (listing and saving them).
//
// Each screen keeps its own letter template: the dormitory one
// DEVAMSIZLIK_MEKTUP.TXT, the study-hall one ETUT_DEVAMSIZLIK_MEKTUP.TXT,
// and both write the special-letter template OZEL_MEKTUP.TXT when it is
// missing (no letter uses it).

#include "core/YuklenenDegerler.h"
#include "platform/sys/Prompter.h"
#include "settings/UyariBantlari.h"

#include <QDate>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>
#include <vector>

namespace db { class Database; }
namespace rpt { class Report; class Control; class Section; }

namespace letters {

// ---------------------------------------------------------------------------
// Templates

inline constexpr QStringView kDevamsizlikSablonu = u"DEVAMSIZLIK_MEKTUP.TXT";
inline constexpr QStringView kEtutDevamsizlikSablonu = u"ETUT_DEVAMSIZLIK_MEKTUP.TXT";
inline constexpr QStringView kOzelMektupSablonu = u"OZEL_MEKTUP.TXT";

// The letter-text box takes at most this many characters; a longer text is
// cut to them when it is put into the box.
inline constexpr int kMektupMetniUzunlugu = 640;

// Said when a scan finds nobody, and when "Yazdır" finds no scanned student.
inline constexpr QStringView kTaramaBosMetni = u"Taramada uyarı sınırlarına ulaşan öğrenci bulunamadı: mektup yazılacak öğrenci yok.";
inline constexpr QStringView kYazdirilacakYokMetni = u"Yazdırılacak öğrenci yok: önce \"Tarama Yap\" ile tarama yapınız.";

// The standard texts written when a template is missing (and by "Standart
// Metni Yükle"): the dormitory letter, the study-hall letter, the special
// letter. One paragraph each.
QString StandartMektupMetni();
QString StandartEtutMektupMetni();
QString StandartOzelMektupMetni();

// The template's place in the program folder (an existing file is found in
// any letter case of its name).
QString SablonYolu(QStringView dosyaAdi);

// File form: Windows-1254 text, lines ended by CR LF, the whole text
// followed by one CR LF. A template reads back exactly as it was written,
// line breaks included; in memory a line break is "\n".
struct SablonOkumasi {
    bool var = false;  // the file exists
    QString metin;
    QString hata;      // not empty: the file exists but could not be read
};
SablonOkumasi SablonOku(const QString& yol);
// Replaces the file with the text (atomically, owner-only). "" on success,
// else a Turkish message naming the file. A character Windows-1254 has no
// byte for is refused (the file would not read back as written).
QString SablonYaz(const QString& yol, const QString& metin);

// Loading at a screen's opening: the file's text; a missing file gives the
// standard text, written to the file only when `yazabilir` (the screen's
// write right). `hata` names the file when it could not be read or written.
struct SablonYuklemesi {
    QString metin;
    QString hata;
};
SablonYuklemesi SablonYukle(QStringView dosyaAdi, const QString& standartMetin, bool yazabilir);

// Fills the placeholders, each step over the result of the one before:
// "-SINIF-" the class, "-ADSOYAD-" the name, "-NUMARA-" the boarding number,
// "-GUN-" the number of distinct dates the letter lists. Exact, case-
// sensitive; an inserted value is not searched again by its own step.
QString YerTutuculariDoldur(const QString& metin, const QString& sinif, qint64 numara, const QString& adSoyad,
                            int gunSayisi);

// ---------------------------------------------------------------------------
// Work tables of the letter writers (the screens' hidden grids): rows and
// columns numbered from 1, every cell a text; a cell outside reads "".

class MektupTablosu {
public:
    explicit MektupTablosu(int sutunSayisi) : sutunSayisi_(sutunSayisi) {}
    int satirSayisi() const { return int(satirlar_.size()); }
    int sutunSayisi() const { return sutunSayisi_; }
    // Appends an empty row; returns its number.
    int satirEkle();
    QString metin(int satir, int sutun) const;
    void yaz(int satir, int sutun, const QString& deger);
    void temizle() { satirlar_.clear(); }

private:
    int sutunSayisi_;
    std::vector<std::vector<QString>> satirlar_;
};

// Header table (one row per letter): columns 1-4 letter-head, 5 letter
// text, 6-8 signature lines, 9 number, 10 date, 11 parent's name, 12-20
// totals, 21 warning line, 24-26 address, 31 boarding number.
inline constexpr int kBaslikSutunlari = 31;
inline constexpr int kBaslikNumaraSutunu = 31;
// Day-line table (one row per listed day of every letter): 1 line number,
// 2 date, 3 kind, 21 boarding number.
inline constexpr int kGunSutunlari = 21;
inline constexpr int kGunNumaraSutunu = 21;

// The header row of the letter of a boarding number, 0 when none.
int BaslikSatiri(const MektupTablosu& baslik, qint64 numara);
// Column 9 as the plain letters print it after their own "Sayı  :" label:
// the letter writers store the number with that caption already in front
// (the preprinted letter reads it so), which printed "Sayı  : Sayı : 510".
QString SayiSatiri(const QString& sutun9);
// How many distinct dates (column 2) the day lines of the boarding number
// list; empty dates of a placeholder row do not count.
int FarkliTarihSayisi(const MektupTablosu& gunler, qint64 numara);

// The school name in four slices of 60 characters, each trimmed (header
// columns 1 to 4).
std::array<QString, 4> OkulAdiParcalari(const QString& okulAdi);

// ---------------------------------------------------------------------------
// The parent's address

// The home address when it is not blank, else the work address, trimmed.
QString VeliAdresi(const QString& evAdresi, const QString& isAdresi);
// The address a letter's header row holds (column 24; columns 25 and 26
// go on from it where they are filled) set in the letter's three address
// boxes `kutular` of `s`: broken at words where each line is full, at one
// size for the three, the largest of 10 pt down to 8 pt at which it shows
// whole.
void VeliAdresiniYerlestir(rpt::Report& r, rpt::Section& s, const std::array<QString, 3>& kutular,
                           const QString& satir1, const QString& satir2, const QString& satir3);

// ---------------------------------------------------------------------------
// Blocks of day lines
//
// A letter's day lines run down three columns of 240-twip lines; a letter
// fills whole blocks (its lines, then empty lines to the end of the block)
// and the next letter starts on a new page. With the layout's own margins a
// page holds 60 lines; with stored margins a block is as many lines as the
// page holds, so each letter still fills whole pages.

inline constexpr double kGunSatiriYuksekligi = 240;
inline constexpr int kGunSutunSayisi = 3;

// Lines of a block for a body of `govdeYuksekligi` twips: whole 240-twip
// lines per column times three; at least one line per column.
int BlokSatirSayisi(double govdeYuksekligi);
// The lines of a block for a layout whose page settings and page header are
// set, its page footer designed `altBilgiYuksekligi` high: what the paper
// less the margins and the two sections holds. The footer takes what is
// left below the last whole line, so that under any margins it starts
// where the day lines end and its box closes on their last rule.
int GunBlogunuYerlestir(rpt::Report& r, double altBilgiYuksekligi);

// A letter runs across between the margins in force, as other layouts do:
// from the left margin on, as wide as designed where the right margin leaves
// the room, else narrowed to the room (the page header and footer in
// proportion, the day lines by their last cell: the line number and the
// date keep their width). It narrows down to kEnDarMektupGenisligi; margins
// that leave less are said when they are set ("Sayfa Ayarları").
// Narrower, its captions and signature lines no longer hold their texts.
// 192 mm as the margin form's whole millimetres give it (192 × 56.7), so that
// margins leaving 192 mm hold the letter and the form's warning asks for
// no more than that.
inline constexpr double kEnDarMektupGenisligi = 10886;  // twips
class MektupGenisligi {
public:
    // The letter as designed (at the end of its constructor): its print
    // width and every control's place across.
    void tasarimiAl(rpt::Report& r);
    // Lays the letter out across for the margins in force (in reportStart,
    // after the margins are applied).
    void uygula(rpt::Report& r) const;

private:
    struct Yer {
        rpt::Control* kontrol;
        QRectF kutu;
        QPointF p1, p2;  // a line's ends
        bool gunSatiri;
    };
    double genislik_ = 0;
    std::vector<Yer> yerler_;
};

// One printed slot: the day-line row it shows (0: an empty slot) and
// whether it starts a new page.
struct GunYeri {
    int satir = 0;
    bool yeniSayfa = false;
};
// The slots of all letters from the boarding numbers of the day lines in
// table order (column 21): each run of one number is a letter.
std::vector<GunYeri> GunYerleri(const MektupTablosu& gunler, int blok);

// ---------------------------------------------------------------------------
// Warning dates

// The check of a typed warning date, day.month.year or eight digits; its
// message ("" when it passes, and also when the day part is out of range:
// that date is refused later by the scan). Years 1990 to 2100.
inline constexpr QStringView kUyariTarihiBasligi = u"Dikkat";
QString UyariTarihiMesaji(const QString& metin);

// Stored warning dates: "Ogr_Tarama_Tarih" (dormitory) or
// "Ogr_EtutTarama_Tarih" (study hall) followed by the level 1..4; eight
// characters day, month, year.
inline constexpr QStringView kYurtTarihOneki = u"Ogr_Tarama_Tarih";
inline constexpr QStringView kEtutTarihOneki = u"Ogr_EtutTarama_Tarih";

// A stored warning date as a date; invalid when empty or not a real date.
QDate SakliUyariTarihi(const QString& saklanan);

// True when all four warning bands are 0 to 0 (no settings row for the
// year, or bands never set): a new scan then lists nobody.
bool BantlarTanimsiz(const settings::UyariBantlari& bantlar);

// A student a new scan leaves out although his total reaches the bands:
// it lies in none of them (above the last band's end, or between two
// bands), and a total in no band is due no letter.
struct SinirDisiOgrenci {
    qint64 numara = 0;
    QString adSoyad;
    double toplam = 0;
};
// Whether `toplam` is such a total: at least the lowest start of a band that
// is set (not 0 to 0), and in no band.
bool BantlarinDisinda(const settings::UyariBantlari& bantlar, double toplam);
// What the scan tells of them, naming each with his total, the bands as
// they stand and where they are set: the settings screen's tab `bolum`.
// "" for none.
QString SinirDisiMesaji(const std::vector<SinirDisiOgrenci>& ogrenciler, const settings::UyariBantlari& bantlar,
                        QStringView bolum);
inline constexpr QStringView kYurtBantBolumu = u"Devamsızlık Sınırlamaları";
inline constexpr QStringView kEtutBantBolumu = u"Etüt Sınırlamaları";

// The distinct stored dates, shown day.month.year: those of level 1 first,
// then the new ones of levels 2, 3 and 4; not-dates skipped.
QStringList SakliUyariTarihleri(db::Database& yil, QStringView onEk);

// The stored rows of the students a scan listed, as the scan read them
// (OgrenciGenel by boarding number, each with its identity): what a save of
// their warning dates compares with. The scan fills it (UyariTarihleriniOku,
// in its own read); the screen keeps it until the save.
core::YuklenenDegerler UyariTarihleriYuklemesi();
// Remembers student `numara`'s stored row, read now (inside the scan's read).
void UyariTarihleriniOku(db::Database& yil, core::YuklenenDegerler& okunan, qint64 numara);

// Saves `tarih` (day.month.year) as the warning date of each student's
// level and empties the dates of the levels above it, through the save
// plan, in one short transaction. Only what the scan read (`okunan`) is
// changed, and only while it is still as read: a date the scan read blank
// or as the new one is not written, and a date another copy stored since
// the scan (at the level or above it) is never written over nor emptied. A
// student the scan did not read, or who is no longer there (or was deleted
// and registered again), is skipped; a level outside 1..4 changes nothing.
// Throws db::Error when the file refuses.
struct UyariKaydi {
    qint64 numara = 0;
    int seviye = 0;
};
struct UyariKayitSonucu {
    bool yazildi = false;       // something was written (false also when nothing was left to write)
    int baskaKopyaninki = 0;    // dates kept as another copy stored them since the scan
    QString mesaj;              // "" when there is nothing to tell beyond the save
    // What is stored now: the date and how many students of each level
    // hold it (those passed over not counted); "" when nobody was saved.
    QString kaydedilen;
};
// What "Öğrenci Bilgisine Kaydet" tells of a save: what was stored, then
// what was passed over; with nothing stored and nothing to tell, that no
// row was ticked.
sys::MessageRequest UyariKaydiBildirimi(const UyariKayitSonucu& sonuc);
UyariKayitSonucu UyariTarihleriniKaydet(db::Database& yil, QStringView onEk, const QString& tarih,
                                        const std::vector<UyariKaydi>& kayitlar, core::YuklenenDegerler& okunan);

}  // namespace letters
