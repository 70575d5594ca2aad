#pragma once
// What the roll-call entry screens share, without windows:
//  - Haftasonu_Isaretle: the weekend colour and the "X" of dates that do not
//    exist on a 12 x 32 year grid (row r = month of the school year,
//    September first; column d + 1 = day d); nothing else of the grid changes.
//    YilGridiIsaretleri gives the same marks as plain values.
//  - EvciDurumuGoster: the home-leave banner text of a student, per screen.
//  - the save question of Kayit_Sor (the widget side is in ui/GirisEkrani.h).
// The write-right refusal is core::YazmaYetkisiniSor (core/Yetki.h); the
// row store (DevamDeposu) asks it on every save.

#include <QString>
#include <QStringView>
#include <array>
#include <functional>

class QObject;

namespace db { class Database; }
namespace grid { class Grid; }

namespace attendance {

// Saturdays and Sundays, and the locked cells of the year grids.
constexpr quint32 kHaftasonuRengi = 0xC8FFFF;  // RGB(255, 255, 200)

// Kayit_Sor: Yes / No, question icon.
inline constexpr QStringView kKayitSorMetni = u"Değişiklikler Kaydedilsin Mi?";
inline constexpr QStringView kKayitSorBasligi = u"Değişiklik Yaptınız";

enum class KayitSorSonucu {
    DegisiklikYok,   // nothing unsaved: nothing asked
    Kaydedildi,      // Yes, and the save succeeded
    Kaydedilmedi,    // No: the edits are to be dropped
    KayitOlmadi,     // Yes, but the save was refused or failed: stay, edits kept
};
// Asks the save question when `degisti`, and on Yes runs `kaydet` (the
// screen's save, with its write-right check; true when saved). A screen
// moves on (other date, student, roll-call, or closes) unless KayitOlmadi.
KayitSorSonucu Kayit_Sor(bool degisti, const std::function<bool()>& kaydet, QObject* sahip = nullptr);

// The marks of a school year ("yyyy-yyyy"): [row 0..11][day 0..30].
struct YilIsaretleri {
    std::array<std::array<bool, 31>, 12> haftasonu{};
    std::array<std::array<bool, 31>, 12> yok{};  // the date does not exist: "X", locked
};
YilIsaretleri YilGridiIsaretleri(const QString& ogretimYili);

// Marks the grid (rows 1..12, columns 2..32): weekend cells get the colour,
// cells of dates that do not exist get "X" and are locked.
void Haftasonu_Isaretle(grid::Grid& g, const QString& ogretimYili);

// The screens whose banner differs.
enum class EvciBandi {
    GunGiris,     // Frm_Devam_Gun_Giris: starts "… DAİMİ"
    TopluGiris,   // Frm_Devam_Toplu_Ogr_Giris: "… - " on a row without a number, else emptied first
    Diger,        // Devamsiz_Ogr_giris, devamsiz_giris: starts empty
};
inline constexpr QStringView kEvciDaimi = u"ÖĞRENCİ YATILI DURUM: DAİMİ";
inline constexpr QStringView kEvciPazar = u"ÖĞRENCİ YATILI DURUM: EVCİ-PAZAR";
inline constexpr QStringView kEvciPazartesi = u"ÖĞRENCİ YATILI DURUM: EVCİ-PAZARTESİ";
inline constexpr QStringView kEvciBelirsiz = u"ÖĞRENCİ YATILI DURUM: - ";

// The banner for the student `konaklikNo` read from `dosya` (the screen's
// file): A_Ogr_EvciDonus "1" Sunday, "2" Monday, otherwise the starting text.
// On the bulk screen a number of 0 or less (a row without a number) keeps
// "… - " and reads nothing.
QString EvciDurumuGoster(db::Database& dosya, qint64 konaklikNo, EvciBandi ekran);

}  // namespace attendance
