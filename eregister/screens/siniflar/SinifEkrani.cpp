/*
 * Reads a class table from a web page into a grid and passes the grid's rows on to be written to
 * the database. The constructor builds the grid and the buttons and then runs the first read.
 * SinifListesiniOku replaces the rows and Kaydet collects them again from the grid, so the grid is
 * the only store between the two. Which page and which cells are read depends on whether the
 * school is a pre-school.
 */
#include "eregister/screens/siniflar/SinifEkrani.h"

#include "core/Degerler.h"
#include "eregister/app/AnaPencere.h"
#include "eregister/common/SinifKodu.h"
#include "eregister/data/SinifDersYazici.h"
#include "eregister/web/ElemanIslemleri.h"
#include "eregister/web/EokulOturumu.h"
#include "eregister/web/Tarayici.h"
#include "platform/grid/GridView.h"
#include "platform/sys/Prompter.h"

#include <QVBoxLayout>

namespace eregister {

namespace {

// Grid columns count from 1 and follow the order of the header list given to izgara in the
// constructor, so Seviye is 5. A column moved in one place has to move in the other.
enum Sutun { Metin = 1, Kod, Ogretmen, MudurYardimcisi, Seviye };

}  // namespace

SinifEkrani::SinifEkrani(AnaPencere& pencere)
    : AktarimEkrani(pencere, QStringLiteral("frmIlkogretimSinif"), QStringLiteral("Kayitgecir Sınıf Aktarımı"))
{
    izgara_ = izgara("vaSpreadSinif", {{QStringLiteral("Sınıf/Şube"), 26},
                                        {QStringLiteral("Sınıf Kodu"), 10},
                                        {QStringLiteral("Sınıf Öğretmeni"), 26},
                                        {QStringLiteral("Müdür Yardımcısı"), 26},
                                        {QStringLiteral("Seviye"), 8}});
    izgara_->grid()->setLocked(-1, -1, true);
    auto* dikey = new QVBoxLayout(this);
    dikey->addWidget(izgara_, 1);
    dikey->addLayout(
        komutSatiri(QStringLiteral("Sınıfları Al"), [this] { SinifListesiniOku(); }, [this] { Kaydet(); }));
    resize(760, 420);

    // This stays last because the read fills izgara_. It runs inside the constructor, so the
    // caller gets the object only after the read has ended.
    SinifListesiniOku();
}

void SinifEkrani::SinifListesiniOku()
{
    // A busy browser leaves the rows as they are. From the next line on, calisma marks the read as
    // running until the function returns, early returns included.
    if (w_.tarayici()->mesgul()) return;
    Calisma calisma(*this);
    const bool anaokulu = w_.anaokulu();
    const QString sayfa = anaokulu ? w_.sabitler().anaokuluSinifSayfasi()
                                   : w_.sabitler().sayfaAdresi(QStringLiteral("webSinifPageURL"));
    // The old rows are cleared only after this point, so a page that was not reached leaves the
    // earlier list in the grid.
    if (!sayfadaOl(sayfa)) return;

    ElemanIslemleri& e = *w_.elemanlar();
    const QString tablo = w_.sabitler().deger(QStringLiteral("webSinifTablo"));
    const int n = e.TabloSatirSayisi(tablo);
    grid::Grid& g = *izgara_->grid();
    g.setMaxRows(0);
    // Row 0 is the header, so n = 4 reads rows 1 to 3, and a missing table (n = 0) leaves the grid
    // empty. Closing the screen ends the loop before the next row.
    for (int r = 1; r < n && devam(); ++r) {
        const QString seviye = e.TabloHucresi(tablo, r, 1);
        const QString sube = anaokulu ? QString() : e.TabloHucresi(tablo, r, 2);
        // Cells count from 0. The pre-school table has no section and holds the assistant
        // principal in 2 and the teacher in 3; the other table has the section in 2, the teacher
        // in 4 and the assistant principal in 5.
        const QString ogretmen = e.TabloHucresi(tablo, r, anaokulu ? 3 : 4);
        const QString mudur = e.TabloHucresi(tablo, r, anaokulu ? 2 : 5);
        const int satir = g.maxRows() + 1;
        g.setMaxRows(satir);
        g.setText(satir, Metin, seviye + QStringLiteral(" - ") + sube);
        // Level "5" and section "A" show as "5 - A", while the code is derived from "5 / A".
        g.setText(satir, Kod, SinifKodu(seviye + QStringLiteral(" / ") + sube));
        g.setText(satir, Ogretmen, core::Kirp(IsaretOncesi(ogretmen, QStringLiteral("("))));
        g.setText(satir, MudurYardimcisi, core::Kirp(IsaretOncesi(mudur, QStringLiteral("("))));
        g.setText(satir, Seviye, SinifSeviyesi(seviye, anaokulu));
    }
}

void SinifEkrani::Kaydet()
{
    const grid::Grid& g = *izgara_->grid();
    QList<SinifSatiri> satirlar;
    for (int r = 1; r <= g.maxRows(); ++r)
        satirlar << SinifSatiri{g.text(r, Metin), g.text(r, Kod), g.text(r, Ogretmen), g.text(r, MudurYardimcisi),
                                g.text(r, Seviye)};
    if (satirlar.isEmpty()) {
        sys::msgBox(QStringLiteral("Kaydedilecek sınıf yok."), sys::vbExclamation, sys::programTitle(), this);
        return;
    }
    const YazmaSonucu s = SiniflariYaz(w_.aracKlasoru(), w_.DersYili(), satirlar);
    switch (s.durum) {
    // Unlike Hata, this outcome ends without a message from this screen.
    case YazmaDurumu::VeritabaniAcilamadi: return;
    case YazmaDurumu::Hata: sys::msgBox(s.hata, sys::vbCritical, sys::programTitle(), this); return;
    case YazmaDurumu::Kaydedildi: break;
    }
    QString mesaj = QStringLiteral("Sınıf bilgileri başarıyla kaydedildi.");
    // A save can be partial: classes without a code are left out and listed below the success
    // text.
    if (!s.yazilmayanlar.isEmpty())
        mesaj += QStringLiteral("\n\nSınıf kodu çıkarılamadığı için kaydedilmeyen sınıflar:\n") +
                 s.yazilmayanlar.join(u'\n');
    sys::msgBox(mesaj, sys::vbInformation, sys::programTitle(), this);
}

}  // namespace eregister
