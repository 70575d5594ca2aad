/*
 * Styles and fills the controls that report layouts have in common. OnaySatirlariniKur creates
 * approval boxes under names built from prefix, block and line; the two fill functions later find
 * boxes by name and copy in texts from the current session. A name the report does not hold is
 * skipped, so a layout may leave boxes out.
 */
#include "attendance/RaporYardimcilari.h"

#include "core/Oturum.h"
#include "platform/report/Report.h"

namespace attendance {

rpt::TextControl& RaporMetni(rpt::TextControl& t, double pt, bool kalin, rpt::HAlign hiza, bool cizgili)
{
    t.font = rpt::FontSpec{QStringLiteral("Arial"), pt};
    t.font.bold = kalin;
    t.align = hiza;
    t.wordWrap = false;
    if (cizgili) t.borders.setAll(true);
    return t;
}

void OnaySatirlariniKur(rpt::Section& s, std::initializer_list<double> sollar, std::initializer_list<double> ustler,
                        double genislik, const QString& onEk, double yukseklik)
{
    int b = 0;
    for (double sol : sollar) {
        ++b;
        // The line number restarts for each block; the second left with the third top gives
        // "Onay23".
        int satir = 0;
        for (double ust : ustler)
            RaporMetni(s.label((onEk + QStringLiteral("%1%2")).arg(b).arg(++satir), QRectF(sol, ust, genislik, yukseklik)), 9,
                       false, rpt::HAlign::Center);
    }
}

void OnaySatirlariniDoldur(rpt::Report& r, int blokSayisi, const QString& onEk)
{
    const core::Oturum& o = core::oturum();
    // Blocks are indexed from 1 but lines from 0, so "Onay12" takes OnayBloklari[1][1]. blokSayisi
    // must not exceed the highest block index.
    for (int b = 1; b <= blokSayisi; ++b)
        for (int s = 1; s <= 3; ++s)
            if (rpt::TextControl* t = r.text((onEk + QStringLiteral("%1%2")).arg(b).arg(s)))
                t->text = o.OnayBloklari[size_t(b)][size_t(s - 1)].trimmed();
}

void ResmiBasliklariDoldur(rpt::Report& r, const QString& onEk)
{
    const core::Oturum& o = core::oturum();
    const QString satirlar[4] = {o.ResmiBaslik1, o.ResmiBaslik2, o.ResmiBaslik3, o.ResmiBaslik4};
    for (int i = 0; i < 4; ++i)
        if (rpt::TextControl* t = r.text(onEk + QString::number(i + 1))) t->text = satirlar[i];
}

void KapatAraciniKur(rpt::Report& r)
{
    if (rpt::Tool* t = r.toolbar().tool(21)) {
        t->caption = QStringLiteral("&Kapat");
        t->tooltip = QStringLiteral("Çıkış");
    }
}

}  // namespace attendance
