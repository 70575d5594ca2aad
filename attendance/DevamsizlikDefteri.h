#pragma once
// The monthly attendance register: which footer head one roll-call cell
// counts under, and which slots of the day-strings a month (or half a month)
// prints.
//
// Every cell counts exactly one student under one of five heads, whatever the
// letter's case; a code outside the table counts under none (and so not in
// "Toplam Yatılı" either). A blank cell, a slot past the end of a short
// string and a Null string all read as blank: the student was present.
// Dotless "I" and "ı" count as leave here, unlike the entry screens' totals.

#include <QStringView>

#include <array>

namespace attendance {

enum class DefterBasligi {
    Bulunan = 0,  // "Yoklamada Bulunan"
    Ozursuz,      // "Özürsüz"
    Izinli,       // "İzinli"
    Raporlu,      // "Raporlu veya Hastanede"
    Diger,        // "Diğer (Geç ,Sevkli,Cezalı,Faaliyet vs.)"
    Hicbiri,      // counted nowhere ("Y", "X", ...)
};

// `kod` as GunKodu reads it: "" for a blank, otherwise one letter.
DefterBasligi DefterBasligiBul(QStringView kod);

// The six footer figures of one column: the five heads and their sum
// ("Toplam Yatılı").
struct DefterSayilari {
    std::array<int, 6> sayi{};
    void ekle(DefterBasligi b)
    {
        if (b == DefterBasligi::Hicbiri) return;
        ++sayi[static_cast<int>(b)];
        ++sayi[5];
    }
    bool operator==(const DefterSayilari&) const = default;
};

// The days a run prints: `gunSayisi` days from slot `ilkSira` (ayIndeksi
// 0 = September .. 11 = August). Whole day: 31 days; morning and noon: days
// 1..15 or 16..31 of the month.
struct DefterDonemi {
    int ilkGun;
    int gunSayisi;
    int ilkSira;
};
DefterDonemi DefterDonemiBul(int ayIndeksi, bool tamGun, bool ilkOnBesGun);

}  // namespace attendance
