#pragma once
// The holiday calendar of a school year: a grid of twelve month rows
// (September .. August) and 31 day columns, kept as the one row of Sb_Takvim
// in the year file. Grid columns as the screen has them: 1 the month title,
// 2..32 the days 1..31, 33 the month's total of non-school days.
//
// Day codes: "C" Saturday, "P" Sunday, "T" holiday, "Y" half-day holiday,
// "I" administrative holiday, "S" semester or summer holiday, "X" no such
// date; an empty cell is a school day and is stored as "0".

#include "core/KayitPlani.h"

#include <QString>
#include <array>
#include <optional>

namespace db { class Database; }

namespace settings {

constexpr quint32 vbRgb(int r, int g, int b)
{
    return quint32(r) | (quint32(g) << 8) | (quint32(b) << 16);
}
constexpr quint32 kTakvimBeyaz = vbRgb(255, 255, 255);
constexpr quint32 kTakvimKirmizi = vbRgb(255, 0, 0);
constexpr quint32 kTakvimMavi = vbRgb(0, 0, 255);
constexpr quint32 kTakvimYesil = vbRgb(0, 255, 0);
constexpr quint32 kTakvimMor = vbRgb(255, 0, 255);

// Key codes the calendar answers.
constexpr int kTusEnter = 13;
constexpr int kTusF7 = 118;
constexpr int kTusF8 = 119;
constexpr int kTusF9 = 120;
constexpr int kTusBosluk = 32;

struct TakvimHucresi {
    QString metin;
    bool kilitli = false;
    quint32 zemin = kTakvimBeyaz;
};

class TakvimIzgarasi {
public:
    static constexpr int kAySayisi = 12;
    static constexpr int kIlkGunSutunu = 2;
    static constexpr int kSonGunSutunu = 32;
    static constexpr int kToplamSutunu = 33;

    // Day cell of month row 1..12 and grid column 2..32.
    TakvimHucresi& hucre(int satir, int sutun) { return hucreler_[satir][sutun]; }
    const TakvimHucresi& hucre(int satir, int sutun) const { return hucreler_[satir][sutun]; }
    const QString& baslik(int satir) const { return basliklar_[satir]; }
    int toplam(int satir) const;

    // Every day cell empty, unlocked, white.
    void temizle();
    // "2023-Eylül" .. "2024-Ağustos".
    void Takvim_Baslik(const QString& ogretimYili);
    // A fresh calendar: weekends marked, impossible dates locked "X", titles.
    void TakvimOlustur(const QString& ogretimYili);
    // A Saturday or Sunday cell gets its weekend code back.
    void kontrol(int satir, int sutun);
    // A key pressed on a cell: marks, clears, restores. Returns the cell the
    // cursor moves to ({satir, sutun} unchanged for keys that do not move it).
    std::pair<int, int> tus(int satir, int sutun, int tusKodu);

    // The two 372-character strings of the stored row.
    QString tatilDizisi() const;
    QString gunDizisi() const;
    // Shows a stored Takvim_Tatil (trimmed as stored; missing slots are school days).
    void yukle(const QString& takvimTatil);

    // The colour of a code ("" for any other text).
    static std::optional<quint32> kodRengi(const QString& kod);

private:
    int satirYili(int satir) const;

    std::array<std::array<TakvimHucresi, 34>, 13> hucreler_{};
    std::array<QString, 13> basliklar_{};
};

// The table in the year file: made when missing (no key, three long texts).
bool TakvimTablosuVarmi(db::Database& yil);
void TakvimTablosuHazirla(db::Database& yil);
// Takvim_Tatil of the first row; nullopt when the table has no row. With
// `satir`, the row's place in the table (the table has no key of its own).
std::optional<QString> TakvimOku(db::Database& yil, std::optional<qint64>* satir = nullptr);

// The calendar as the screen showed it at the load: the row it came from
// (none: a calendar made afresh) and its two strings.
struct TakvimHafizasi {
    std::optional<qint64> satir;
    QString gun;
    QString tatil;
};
// Writes the days the clerk changed since the load into the loaded row (adds
// the row when none was loaded), day by day: a day another copy changed too
// is asked about through `sor` ("Hayır" keeps the stored code), the days it
// changed otherwise stay; a row it deleted is not made again. The row is
// written only while it is as compared. `hafiza` then holds what is stored
// (the screen shows it). Throws db::Error with nothing written.
core::KayitSonucu TakvimKaydet(db::Database& yil, const QString& gunDizisi, const QString& tatilDizisi,
                               TakvimHafizasi& hafiza, const core::DegisiklikSorucu& sor, QString* mesaj = nullptr);

}  // namespace settings
