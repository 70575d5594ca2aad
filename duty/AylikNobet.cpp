/*
 * Prepares and fills the eight-column grid of the monthly duty views. AylikGridiHazirla lays down
 * the columns under the `aylik` numbers, and AylikNobetleriYukle writes each duty from AyNobetleri
 * into those same numbers, so both must change together. HaftaGunu works apart from the grid, from
 * the date text alone.
 */
#include "duty/AylikNobet.h"

#include "duty/KolonTanimi.h"
#include "duty/NobetVerme.h"

#include "core/Tarih.h"
#include "platform/grid/Grid.h"

namespace duty {

using namespace aylik;

void AylikGridiHazirla(grid::Grid& g, double adGenisligi)
{
    KolonlariKur(g, {
        {Tarih, "Tarih", 10, grid::CellKind::Date},
        {NobetTuru, "Nöbet Türü", 10, grid::CellKind::Text},
        {Zaman, "Nöbet No, Zamanı, Yeri", 19.5, grid::CellKind::Text},
        {NobetciNo, "Nöbetçi No", 10, grid::CellKind::Integer},
        {NobetciAdi, "Nöbetçi Adı", adGenisligi, grid::CellKind::Text},
        {GorevliTuru, "Görevli Türü", 0, grid::CellKind::Integer},
        {SaatGizli, "", 0, grid::CellKind::Integer},
        {Saat, "Nöbet Saati", 10, grid::CellKind::Text},
    });
    g.setLocked(-1, -1, true);
}

int AylikNobetleriYukle(db::Database& v, grid::Grid& g, const QString& kutuTarihi, const AylikSecim& secim)
{
    const QList<NobetSatiri> satirlar = AyNobetleri(v, kutuTarihi, secim.turMetni);
    g.beginUpdate();
    // The row count is set before any cell is written; an empty month leaves zero rows.
    g.setMaxRows(int(satirlar.size()));
    int r = 0;
    for (const NobetSatiri& s : satirlar) {
        ++r;
        g.setText(r, Tarih, core::TarihMetni(s.tarih));
        g.setText(r, NobetTuru, s.turMetni);
        g.setText(r, Zaman, s.nobetMetni);
        g.setText(r, NobetciNo, QString::number(s.no));
        QString ad = s.adi.trimmed();
        // An empty name gets no suffix, so a missing holder stays an empty cell.
        if (!ad.isEmpty() && secim.belletmenEki && s.gorevliTuru == 1) ad += kBelletmenEki;
        g.setText(r, NobetciAdi, ad);
        g.setText(r, GorevliTuru, QString::number(s.gorevliTuru));
        g.setText(r, SaatGizli, QString::number(s.saat));
        g.setText(r, Saat, QString::number(s.saat));
    }
    g.endUpdate();
    return r;
}

QString HaftaGunu(const QString& tarih)
{
    // Qt counts Monday as 1 and Sunday as 7, so slot 0 is only a filler.
    static const char* const adlar[] = {"", "Pazartesi", "Salı", "Çarşamba", "Perşembe", "Cuma", "Cumartesi", "Pazar"};
    const QDate d = core::TarihOku(tarih);
    return d.isValid() ? QString::fromUtf8(adlar[d.dayOfWeek()]) : QString();
}

}  // namespace duty
