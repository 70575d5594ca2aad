/*
 * Building blocks for screens that list students in a nine-column grid between two dates. Column 1
 * holds the tick as "1" or "0", and grid rows and columns count from 1 while the arrays count from
 * 0. The functions keep no state of their own: the grid, the boxes and the next tick value belong
 * to the caller.
 */
#include "attendance/ui/TarihlerArasiEkrani.h"

#include "attendance/TarihlerArasiDevamsizlik.h"
#include "platform/forms/Dialog.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/grid/Grid.h"
#include "platform/sys/Prompter.h"

#include <QPushButton>

namespace attendance {

void TarihlerArasiIzgarasi(grid::Grid& g, const char* const (&basliklar)[9])
{
    g.setMaxCols(9);
    g.setMaxRows(0);
    for (int c = 1; c <= 9; ++c)
        g.setHeaderText(c, QString::fromUtf8(basliklar[c - 1]));
    g.setColWidth(1, 4);
    g.setColWidth(6, 10);
}

bool DonemKutulariGecerli(forms::DateBox* const (&kutular)[2], const QString& ogretimYili, QWidget* sahip)
{
    // The flag i == 0 tells the check which end of the period it has. The loop stops at the first
    // refusal, so one message appears at a time.
    for (int i = 0; i < 2; ++i) {
        const DonemHatasi h = DonemKutusuHatasi(kutular[i]->vbText(), i == 0, ogretimYili);
        if (!h.metin.isEmpty()) {
            sys::msgBox(h.metin, h.baslik.isEmpty() ? sys::vbOKOnly : sys::vbOKOnly | sys::vbCritical,
                        h.baslik.isEmpty() ? sys::programTitle() : h.baslik, sahip);
            kutular[i]->setFocus();
            return false;
        }
    }
    return true;
}

void TarihlerArasiSatirlari(grid::Grid& g, int n, const std::function<std::array<QString, 9>(int)>& hucreler)
{
    g.setMaxRows(n);
    for (int r = 0; r < n; ++r) {
        const std::array<QString, 9> h = hucreler(r);
        for (int c = 0; c < 9; ++c)
            g.setText(r + 1, c + 1, h[size_t(c)]);
    }
}

void TumunuIsaretle(grid::Grid& g, QString& isaret, QPushButton* dugme)
{
    if (g.maxRows() < 1)
        return;
    // isaret holds what this press writes, so it is flipped only after the loop; the caption then
    // names the next press. Starting from "1", the rows get "1" and the button offers to clear
    // them.
    for (int r = 1; r <= g.maxRows(); ++r)
        g.setText(r, 1, isaret);
    isaret = isaret == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1");
    dugme->setText(isaret == QLatin1String("1") ? QStringLiteral("Tümü İş&aretli") : QStringLiteral("Tümü İş&aretsiz"));
}

AltDugmeler TarihlerArasiAltDugmeleri(forms::Dialog& d)
{
    AltDugmeler a;
    a.onay = new QPushButton(QStringLiteral("Onay Seç"), &d);
    d.placeTwips(a.onay, 120, 7740, 1800, 500);
    a.liste = new QPushButton(QStringLiteral("&Liste Al"), &d);
    d.placeTwips(a.liste, 7800, 7740, 1800, 500);
    a.cikis = new QPushButton(QStringLiteral("Çı&kış"), &d);
    d.placeTwips(a.cikis, 9720, 7740, 1800, 500);
    d.setEscapeButton(a.cikis);
    return a;
}

}  // namespace attendance
