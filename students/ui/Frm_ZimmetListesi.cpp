/*
 * Shows the items held by one student in a grid and deletes the ticked ones. Ogrenci_Zimmet_Call()
 * is the single way rows get in: it stores the student's numbers, reads the file into satirlar_
 * and copies that into the grid row by row. Cmd_Sil_Click() relies on this pairing to turn ticked
 * rows back into records, and calls it again after a delete so that the screen and satirlar_ match
 * the file.
 */
#include "students/ui/Frm_ZimmetListesi.h"

#include "common/KayitKutulari.h"
#include "core/Hata.h"
#include "core/KayitPlani.h"
#include "platform/sys/Prompter.h"
#include "core/Yetki.h"
#include "platform/db/Database.h"
#include "platform/grid/GridView.h"

#include <QPushButton>

namespace students {

namespace {
constexpr int kKolonSayisi = 7;
}

Frm_ZimmetListesi::Frm_ZimmetListesi(QWidget* parent, QString dugum, std::function<void()> silindi)
    : forms::Dialog(parent), dugum_(std::move(dugum)), silindi_(std::move(silindi))
{
    setObjectName(QStringLiteral("Frm_ZimmetListesi"));
    setWindowTitle(QStringLiteral("Zimmet Listesi"));
    setClientSizeTwips(11700, 5400);
    Spr_Zimmet = new grid::GridView(this);
    placeTwips(Spr_Zimmet, 120, 120, 11460, 4440);
    grid::Grid& g = izgara();
    g.setMaxCols(kKolonSayisi);
    g.setMaxRows(0);
    const char* basliklar[kKolonSayisi] = {"Seç",           "Malzeme Adı",         "Malzeme Miktarı", "Aldığı Tarih",
                                           "Teslim Tarihi", "Teslim Eden Görevli", "Açıklama"};
    const double genislik[kKolonSayisi] = {4, 18, 9, 10, 10, 18, 22};
    for (int c = 1; c <= kKolonSayisi; ++c) {
        g.setHeaderText(c, QString::fromUtf8(basliklar[c - 1]));
        g.setColWidth(c, genislik[c - 1]);
        // Column 1 is left open for the tick; the others only show what was read.
        if (c > 1) g.setLocked(-1, c, true);
    }
    g.setKind(-1, 1, grid::CellKind::Check);

    Cmd_Sil = new QPushButton(QStringLiteral("İşaretli Zimmeti &Sil"), this);
    placeTwips(Cmd_Sil, 120, 4700, 2400, 480);
    Cmd_Close = new QPushButton(QStringLiteral("&Kapat"), this);
    placeTwips(Cmd_Close, 10140, 4700, 1440, 480);
    setEscapeButton(Cmd_Close);
    connect(Cmd_Sil, &QPushButton::clicked, this, &Frm_ZimmetListesi::Cmd_Sil_Click);
    connect(Cmd_Close, &QPushButton::clicked, this, &QDialog::reject);
    // Number 0 means no student yet, so the dialog opens empty and without touching the file. The
    // caller picks the student with a later call.
    Ogrenci_Zimmet_Call(0, 0);
}

grid::Grid& Frm_ZimmetListesi::izgara() const { return *Spr_Zimmet->grid(); }

void Frm_ZimmetListesi::Ogrenci_Zimmet_Call(qint64 konaklikNo, qint64 okulNo)
{
    konaklikNo_ = konaklikNo;
    okulNo_ = okulNo;
    grid::Grid& g = izgara();
    // Grid and satirlar_ are emptied together before anything can fail, so an early return or a
    // read error leaves no rows of the previous student behind.
    g.setMaxRows(0);
    satirlar_.clear();
    if (konaklikNo == 0) return;
    try {
        db::Database v = ZimmetDosyasiniAc();
        satirlar_ = OgrenciZimmetleriniOku(v, konaklikNo);
    } catch (const std::exception&) {
        // An unreadable file shows an empty list, as a student without items.
    }
    g.setMaxRows(int(satirlar_.size()));
    for (int r = 1; r <= int(satirlar_.size()); ++r) {
        const ZimmetListeSatiri& s = satirlar_[r - 1];
        const QString hucreler[] = {s.malzemeAdi, s.miktar, s.aldigiTarih, s.teslimTarihi, s.teslimEden, s.aciklama};
        // Column 1 is the tick, so the texts start at column 2: column 2 takes hucreler[0] and
        // column 7 takes hucreler[5]. A new column needs a new entry here too.
        for (int c = 2; c <= kKolonSayisi; ++c) g.setText(r, c, hucreler[c - 2]);
    }
}

void Frm_ZimmetListesi::Cmd_Sil_Click()
{
    grid::Grid& g = izgara();
    QVector<int> isaretli;
    for (int r = 1; r <= g.maxRows(); ++r)
        if (g.isChecked(r, 1)) isaretli << r;
    if (isaretli.isEmpty()) return;
    // Asked only once something is ticked, so pressing the button with no ticks ends quietly
    // instead of with a question about rights.
    if (!core::YazmaYetkisiniSor(dugum_, this)) return;
    QVector<ZimmetListeSatiri> silinecek;
    // Grid rows count from 1 and the list from 0, so row 3 is satirlar_[2].
    for (int r : isaretli) silinecek << satirlar_[r - 1];
    // The lines as read: one another copy changed since is asked about
    // ("Hayır" keeps it), a row it added is not among them.
    ZimmetSilmeSonucu sonuc;
    const bool silindi = common::KayitCalistir(QStringLiteral("Zimmet Sil"), QStringLiteral("KONAKLIK.MDB"), [&] {
        db::Database v = ZimmetDosyasiniAc();
        sonuc = OgrenciZimmetleriniSil(v, konaklikNo_, silinecek, common::SoruKutusu(this));
    }, this);
    if (!silindi) return;
    // The command can run through and still return a message in `hata`, so the list is reloaded in
    // that case as well.
    if (!sonuc.hata.isEmpty()) sys::msgBox(sonuc.hata, sys::vbExclamation, windowTitle(), this);
    // The list shows what the file now holds (a line kept, another copy's
    // new lines).
    Ogrenci_Zimmet_Call(konaklikNo_, okulNo_);
    if (silindi_) silindi_();
}

}  // namespace students
