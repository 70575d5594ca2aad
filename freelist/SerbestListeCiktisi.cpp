#include "freelist/SerbestListeCiktisi.h"

#include "platform/grid/Grid.h"
#include "platform/grid/GridXlsx.h"
#include "platform/sys/OwnerOnly.h"
#include "platform/text/Cp1254.h"

namespace freelist {

namespace {

QString yazilamadi(const QString& yol) { return QStringLiteral("%1 dosyasına yazılamadı.").arg(yol); }

}  // namespace

QString XlsxYaz(const grid::Grid& sonuc, const QString& yol)
{
    QString hata;
    if (!grid::exportXlsx(sonuc, yol, kSayfaAdi.toString(), &hata)) return yazilamadi(yol);
    sys::applyOwnerOnly(yol);
    return {};
}

QByteArray CsvMetni(const grid::Grid& sonuc)
{
    QString metin;
    for (int r = 0; r <= sonuc.maxRows(); ++r) {
        for (int c = 1; c <= sonuc.maxCols(); ++c) {
            if (c > 1) metin += QLatin1Char(',');
            const QString t = r == 0 ? sonuc.headerText(c) : sonuc.text(r, c);
            metin += QLatin1Char('"') + t.trimmed() + QLatin1Char('"');
        }
        metin += QStringLiteral("\r\n");
    }
    return text::toCp1254(metin);
}

QString CsvYaz(const grid::Grid& sonuc, const QString& yol)
{
    if (!sys::writeOwnerOnlyFile(yol, CsvMetni(sonuc)).isEmpty()) return yazilamadi(yol);
    return {};
}

QString CsvTamamMetni(const QString& yol) { return yol + QStringLiteral(" dosyasına yazım işlemi tamamlandı."); }

void YaziciKopyasiDoldur(const grid::Grid& sonuc, grid::Grid& kopya)
{
    kopya.beginUpdate();
    kopya.setMaxRows(0);
    kopya.setMaxCols(0);
    kopya.setMaxCols(sonuc.maxCols());
    kopya.setMaxRows(sonuc.maxRows());
    grid::FontSpec kalin;
    kalin.bold = true;
    for (int c = 1; c <= sonuc.maxCols(); ++c) {
        kopya.setColWidth(c, sonuc.colWidth(c));
        kopya.setColHidden(c, false);
        kopya.setHeaderText(c, sonuc.headerText(c));
        kopya.setFont(0, c, kalin);
        for (int r = 1; r <= sonuc.maxRows(); ++r) kopya.setText(r, c, sonuc.text(r, c));
    }
    // A text longer than its column (an address, a school's name) prints
    // whole on lines of its cell, broken at words.
    grid::wrapTextsToColumns(kopya, grid::GridUnits{});
    kopya.endUpdate();
}

grid::PrintOptions YaziciSecenekleri(const YaziciAyarlari& a)
{
    grid::PrintOptions o;
    o.marginLeft = grid::marginMmToTwips(a.sol);
    o.marginRight = grid::marginMmToTwips(a.sag);
    o.marginTop = grid::marginMmToTwips(a.ust);
    o.marginBottom = grid::marginMmToTwips(a.alt);
    o.shadows = false;
    o.colHeaders = a.baslik;
    o.rowHeaders = a.siraNo;
    o.border = a.cerceve;
    o.gridLines = a.izgara;
    o.includeHiddenCols = true;
    // A list wider than the page: its leading fields, by which the clerk
    // knows a row, stand again beside the columns of every page across.
    o.repeatLeadingCols = true;
    // The screen offers the headings and the page number: a heading typed
    // there is printed, not dropped.
    o.header = a.ustBaslik.trimmed();
    o.footer = a.altBaslik.trimmed();
    o.pageNumbers = a.sayfaNo;
    o.pageNumberAtTop = a.sayfaNoUstte;
    return o;
}

}  // namespace freelist
