/*
 * Holds the marking, banner and save-question logic that the entry screens have in common. The
 * year marks are first worked out as plain flags from the school year's text and only then painted
 * on a grid, so the date arithmetic needs no grid. The banner and the save question are
 * independent of that and keep no state between calls.
 */
#include "attendance/GirisRutinleri.h"

#include "platform/db/Database.h"
#include "platform/grid/Grid.h"
#include "platform/sys/Prompter.h"

#include <QDate>

namespace attendance {

YilIsaretleri YilGridiIsaretleri(const QString& ogretimYili)
{
    YilIsaretleri m;
    // Only the first four characters count: "2023-2024" gives 2023. Text that is no number
    // converts to 0 and leaves all marks off.
    const int y = ogretimYili.left(4).toInt();
    if (y <= 0)
        return m;
    for (QDate d(y, 9, 1), son(y + 1, 8, 31); d <= son; d = d.addDays(1)) {
        // Turns calendar months into school-year rows: September 9 - 9 = 0, December 3, January 1
        // + 3 = 4, August 11.
        const int satir = d.month() >= 9 ? d.month() - 9 : d.month() + 3;
        if (d.dayOfWeek() >= 6)
            m.haftasonu[satir][d.day() - 1] = true;
        // On a month's last day the rest up to 31 is marked: after 28 February the flags for 29,
        // 30 and 31 are set. A 31-day month marks nothing.
        if (d.day() == d.daysInMonth())
            for (int gun = d.day() + 1; gun <= 31; ++gun)
                m.yok[satir][gun - 1] = true;
    }
    return m;
}

void Haftasonu_Isaretle(grid::Grid& g, const QString& ogretimYili)
{
    const YilIsaretleri m = YilGridiIsaretleri(ogretimYili);
    for (int r = 0; r < 12; ++r)
        for (int d = 0; d < 31; ++d) {
            // Shifts the zero-based flags past the grid's heading row and its first two columns:
            // 15 September is [0][14] and lands in row 1, column 16.
            if (m.haftasonu[r][d])
                g.setBackColor(r + 1, d + 2, kHaftasonuRengi);
            if (m.yok[r][d]) {
                g.setText(r + 1, d + 2, QStringLiteral("X"));
                g.setLocked(r + 1, d + 2, true);
            }
        }
}

QString EvciDurumuGoster(db::Database& dosya, qint64 konaklikNo, EvciBandi ekran)
{
    QString bant;
    switch (ekran) {
    case EvciBandi::GunGiris: bant = kEvciDaimi.toString(); break;
    case EvciBandi::TopluGiris:
        if (konaklikNo <= 0)
            return kEvciBelirsiz.toString();
        break;
    case EvciBandi::Diger: break;
    }
    const QString donus =
        dosya.scalar(QStringLiteral("SELECT A_Ogr_EvciDonus FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=?"), {konaklikNo})
            .asString()
            .trimmed();
    // Any other stored value, an empty one included, leaves the starting text chosen above.
    if (donus == QLatin1String("1"))
        bant = kEvciPazar.toString();
    else if (donus == QLatin1String("2"))
        bant = kEvciPazartesi.toString();
    return bant;
}

KayitSorSonucu Kayit_Sor(bool degisti, const std::function<bool()>& kaydet, QObject* sahip)
{
    if (!degisti)
        return KayitSorSonucu::DegisiklikYok;
    const int cevap = sys::prompter().message({kKayitSorMetni.toString(), kKayitSorBasligi.toString(),
                                               sys::vbYesNo | sys::vbQuestion, sahip});
    // Every answer but Yes counts as No, and `kaydet` is then not called.
    if (cevap != sys::vbYes)
        return KayitSorSonucu::Kaydedilmedi;
    return kaydet() ? KayitSorSonucu::Kaydedildi : KayitSorSonucu::KayitOlmadi;
}

}  // namespace attendance
