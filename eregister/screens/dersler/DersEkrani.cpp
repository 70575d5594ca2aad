/*
 * Fills a class picker from the e-register page and, for the classes ticked in it, gathers course
 * rows into a second grid that Kaydet hands to SinifDersleriniYaz. The grids are the working
 * store: the readers append rows through dersEkle, and saving reads the cells back. tur_, set in
 * the constructor, picks the reader behind the one command button. DersleriAl builds the rows
 * first and then adds teachers and electives to them, so its three passes must keep their order,
 * while DersleriAl2 makes complete rows in one pass. Page reads start only when the browser is
 * free.
 */
#include "eregister/screens/dersler/DersEkrani.h"

#include "core/Degerler.h"
#include "eregister/app/AnaPencere.h"
#include "eregister/common/DersKodu.h"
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

// Columns of dersler_, counted from 1, in the order of the headers given to its izgara call: Sinif
// is 1 and Secmeli is 7. A header moved there must move here too, since rows are written and saved
// through these numbers.
enum Sutun { Sinif = 1, SinifKod, DersKod, DersAdi, Saat, Ogretmen, Secmeli };

const QChar kAyirici(6);

// QString::split gives a list with one empty entry for an empty string, so an answer with nothing
// in it has size 1. The loops over the results start at index 1, which skips the first entry and
// does nothing in that case.
QStringList parcala(const QString& birlesik)
{
    return birlesik.split(kAyirici);
}

}  // namespace

DersEkrani::DersEkrani(AnaPencere& pencere, Tur tur)
    : AktarimEkrani(pencere,
                    tur == Tur::DersListesi ? QStringLiteral("frmIlkogretimDersOgretmenleri")
                                            : QStringLiteral("frmIlkogretimDersOgretmenleri2"),
                    QStringLiteral("Kayitgecir Sınıf Derslerini Al")),
      tur_(tur)
{
    siniflar_ = izgara("vaSpreadSiniflar", {{QStringLiteral("Seç"), 4}, {QStringLiteral("Sınıf Kodu"), 30}});
    siniflar_->grid()->setKind(-1, 1, grid::CellKind::Check);
    // The section text is used later as the option to choose in the page's class list, so the user
    // must not edit it.
    siniflar_->grid()->setLocked(-1, 2, true);
    dersler_ = izgara("vaSpreadSinif", {{QStringLiteral("Sınıf/Şube"), 20},
                                        {QStringLiteral("Sınıf Kodu"), 10},
                                        {QStringLiteral("Ders Kodu"), 10},
                                        {QStringLiteral("Ders Adı"), 28},
                                        {QStringLiteral("Ders Saati"), 9},
                                        {QStringLiteral("Ders Öğretmeni"), 28},
                                        {QStringLiteral("Seçmeli"), 7}});
    dersler_->grid()->setKind(-1, Secmeli, grid::CellKind::Check);

    auto* dikey = new QVBoxLayout(this);
    dikey->addWidget(siniflar_, 2);
    dikey->addWidget(dersler_, 3);
    dikey->addLayout(komutSatiri(
        QStringLiteral("Dersleri Al"), [this] { tur_ == Tur::DersListesi ? DersleriAl() : DersleriAl2(); },
        [this] { Kaydet(); }));
    resize(860, 600);

    // Comes last because it writes into siniflar_. If the browser is busy the picker stays empty.
    SinifSubeleriniDoldur();
}

void DersEkrani::SinifSubeleriniDoldur()
{
    if (w_.tarayici()->mesgul()) return;
    Calisma calisma(*this);
    const QString sayfa = w_.sabitler().sayfaAdresi(QStringLiteral("webDersOgretmenleriDerslerPageURL"));
    if (!sayfadaOl(sayfa)) return;
    const QStringList secenekler =
        parcala(w_.elemanlar()->SecenekMetinleri(w_.sabitler().deger(QStringLiteral("webDersOgretmenleriSinifiSubesi"))));
    grid::Grid& s = *siniflar_->grid();
    // Cleared after the page came, so a failed load leaves the earlier sections standing. Three
    // options give two rows, from options 1 and 2.
    s.setMaxRows(0);
    for (qsizetype i = 1; i < secenekler.size(); ++i) {
        s.setMaxRows(s.maxRows() + 1);
        s.setText(s.maxRows(), 2, core::Kirp(secenekler[i]));
    }
}

// Appends one row. Grid rows count from 1, so with four rows present the new one is row 5. The
// short class code is derived from sinif here, so the readers need not supply it.
void DersEkrani::dersEkle(const QString& sinif, const QString& kod, const QString& ad, int saat,
                          const QString& ogretmen, bool secmeli)
{
    grid::Grid& d = *dersler_->grid();
    const int r = d.maxRows() + 1;
    d.setMaxRows(r);
    d.setText(r, Sinif, sinif);
    d.setText(r, SinifKod, SinifKoduKisa(sinif));
    d.setText(r, DersKod, kod);
    d.setText(r, DersAdi, ad);
    d.setText(r, Saat, QString::number(saat));
    d.setText(r, Ogretmen, ogretmen);
    d.setText(r, Secmeli, secmeli ? QStringLiteral("1") : QStringLiteral("0"));
}

// The steps are chained with &&, so the list button is not clicked when choosing the class failed
// or devam() turned false. DersleriAl uses this in both its course pass and its teacher pass, on
// different pages with the same element constants.
bool DersEkrani::sinifiListele(const QString& sinif)
{
    ElemanIslemleri& e = *w_.elemanlar();
    const SayfaSabitleri& k = w_.sabitler();
    return e.ElemanIslem(k.deger(QStringLiteral("webDersOgretmenleriSinifiSubesi")), sinif, mod::Liste) && devam() &&
           e.ElemanIslem(k.deger(QStringLiteral("webDersOgretmenleriListele")), QString(), mod::Tikla) && devam();
}

void DersEkrani::DersleriAl()
{
    if (w_.tarayici()->mesgul()) return;
    Calisma calisma(*this);
    ElemanIslemleri& e = *w_.elemanlar();
    const SayfaSabitleri& k = w_.sabitler();
    const QString tablo = k.deger(QStringLiteral("webDersOgretmenleriTablo"));
    aciklama(QString());
    bekleyinGoster(true);
    grid::Grid& d = *dersler_->grid();
    // The old rows go before the first page is opened. A run that stops early therefore leaves the
    // rows read up to then, perhaps without teachers or elective marks, and none from an earlier
    // run.
    d.setMaxRows(0);
    const grid::Grid& s = *siniflar_->grid();

    // The courses of each ticked class, from the course list (opened again when
    // an earlier read left another page there).
    const QString dersSayfasi = k.sayfaAdresi(QStringLiteral("webDersOgretmenleriDerslerPageURL"));
    if (!sayfadaOl(dersSayfasi)) {
        bekleyinGoster(false);
        return;
    }
    for (int i = 1; i <= s.maxRows(); ++i) {
        if (core::Kirp(s.text(i, 1)) != u"1") continue;
        const QString sinif = s.text(i, 2);
        if (!sinifiListele(sinif)) {
            bekleyinGoster(false);
            return;
        }
        aciklama(sinif + QStringLiteral(" dersleri alınıyor..."));
        const QStringList secenekler = parcala(e.SecenekMetinleri(QStringLiteral("dgListe_ddlDersAdiPazartesi_0")));
        for (qsizetype j = 1; j < secenekler.size(); ++j) {
            const DersSaati ds = DersSaatiniAyir(secenekler[j]);
            // Teacher and elective mark start blank; the two passes below find the row again by
            // its course name and fill them in.
            dersEkle(core::Kirp(sinif), DersKodu(ds.ad), ds.ad, ds.saat, QString(), false);
        }
    }

    // Their teachers, class by class from the course-teachers table.
    const QString ogretmenSayfasi = k.sayfaAdresi(QStringLiteral("webDersOgretmenleriPageURL"));
    if (!w_.oturum()->WebSayfasiAc(ogretmenSayfasi, ogretmenSayfasi) || !devam()) {
        bekleyinGoster(false);
        return;
    }
    QString onceki;
    int m = 0;
    for (int r = 1; r <= d.maxRows(); ++r) {
        const QString sinif = d.text(r, Sinif);
        // The first pass added the rows class by class, so the page is listed again just when the
        // class changes. The r == 1 test forces the first listing, as an empty class name would
        // equal the unset onceki.
        if (r == 1 || sinif != onceki) {
            onceki = sinif;
            if (!sinifiListele(sinif)) {
                bekleyinGoster(false);
                return;
            }
            aciklama(sinif + QStringLiteral(" öğretmenleri alınıyor..."));
            // Table row 0 is left out: a table of 5 rows gives m = 4, and the loop below reads
            // rows 1 to 4.
            m = e.TabloSatirSayisi(tablo) - 1;
        }
        const QString ders = core::TurkceBuyukHarf(d.text(r, DersAdi));
        for (int t = 1; t <= m; ++t) {
            if (core::TurkceBuyukHarf(core::Kirp(e.TabloHucresi(tablo, t, 3))) != ders) continue;
            // The loop goes on after a match, so a course standing on two table rows gets both
            // teachers, joined with a dash: first A, then A-B.
            QString ogretmen = d.text(r, Ogretmen);
            if (!core::Kirp(ogretmen).isEmpty()) ogretmen += u'-';
            d.setText(r, Ogretmen, ogretmen + e.TabloHucresi(tablo, t, 2));
        }
    }

    // Electives: the courses whose box on the elective list is ticked.
    const QString secmeliSayfa = k.sayfaAdresi(QStringLiteral("webDersOgretmenleriSecmeliDerslerPageURL"));
    if (!sayfadaOl(secmeliSayfa)) {
        bekleyinGoster(false);
        return;
    }
    aciklama(QStringLiteral("Seçmeli dersler alınıyor..."));
    const int n = e.TabloSatirSayisi(tablo);
    for (int r = 1; r < n; ++r) {
        // The box ids run one ahead of the table rows: row 1 has the box dgListe__ctl2_chkSecim.
        if (!e.IsaretliMi(QStringLiteral("dgListe__ctl%1_chkSecim").arg(r + 1))) continue;
        const QString ad = core::TurkceBuyukHarf(DersSaatiniAyir(e.TabloHucresi(tablo, r, 1)).ad);
        // The elective list is not read per class, so a ticked course marks its rows in all the
        // classes read.
        for (int j = 1; j <= d.maxRows(); ++j)
            if (core::TurkceBuyukHarf(d.text(j, DersAdi)) == ad) d.setText(j, Secmeli, QStringLiteral("1"));
    }
    bekleyinGoster(false);
}

void DersEkrani::DersleriAl2()
{
    if (w_.tarayici()->mesgul()) return;
    Calisma calisma(*this);
    ElemanIslemleri& e = *w_.elemanlar();
    const SayfaSabitleri& k = w_.sabitler();
    const QString sayfa = k.sayfaAdresi(QStringLiteral("webDersOgretmenleriPageURL"));
    const QString tablo = k.deger(QStringLiteral("webDersOgretmenleriTablo"));
    aciklama(QString());
    bekleyinGoster(true);
    dersler_->grid()->setMaxRows(0);
    const grid::Grid& s = *siniflar_->grid();
    for (int i = 1; i <= s.maxRows(); ++i) {
        if (core::Kirp(s.text(i, 1)) != u"1") continue;
        // The page is opened afresh for each ticked class, before the choice, the postback and the
        // list click. A failure leaves the loop but keeps the rows of the classes already read.
        if (!w_.oturum()->WebSayfasiAc(sayfa, sayfa) || !devam()) break;
        const QString sinif = s.text(i, 2);
        if (!e.ElemanIslem(k.deger(QStringLiteral("webDersOgretmenleriSinifiSubesi")), sinif, mod::Liste) ||
            !devam() || !e.PostBack(QStringLiteral("ddlSinifSube"), QString()) || !devam() ||
            !e.ElemanIslem(k.deger(QStringLiteral("webDersOgretmenleriListele")), QString(), mod::Tikla) || !devam())
            break;
        aciklama(sinif + QStringLiteral(" dersleri alınıyor..."));
        const QStringList metinler = parcala(e.SecenekMetinleri(QStringLiteral("ddlDersler")));
        // Texts and values are paired by index: option j has the text metinler[j] and the number
        // degerler[j]. Past the end value(j) gives an empty string, whose toInt fails, and the
        // course is left out.
        const QStringList degerler = parcala(e.SecenekDegerleri(QStringLiteral("ddlDersler")));
        const int n = e.TabloSatirSayisi(tablo);
        for (int r = 1; r < n; ++r) {
            const QString ogretmen = e.TabloHucresi(QStringLiteral("dgListe"), r, 2);
            const QString ders = e.TabloHucresi(QStringLiteral("dgListe"), r, 3);
            for (qsizetype j = 1; j < metinler.size(); ++j) {
                if (!metinler[j].startsWith(ders)) continue;
                bool sayi = false;
                const int numara = degerler.value(j).toInt(&sayi);
                // Only a course number the course code can hold.
                if (sayi && numara > 0 && numara <= 32767)
                    dersEkle(sinif, QString::number(numara), ders, DersSaatiniAyir(metinler[j]).saat, ogretmen,
                             ders.contains(QStringLiteral("SEÇMELİ")));
                // Ends the search at the first option that begins with the course name, even when
                // its number was refused above.
                break;
            }
        }
    }
    bekleyinGoster(false);
}

// Saves what the grid holds now, whichever reader filled it. A row counts as elective when its
// cell is exactly "1".
void DersEkrani::Kaydet()
{
    const grid::Grid& d = *dersler_->grid();
    QList<DersSatiri> satirlar;
    for (int r = 1; r <= d.maxRows(); ++r)
        satirlar << DersSatiri{d.text(r, Sinif),    d.text(r, SinifKod), d.text(r, DersKod),
                               d.text(r, DersAdi),  d.text(r, Saat),     d.text(r, Ogretmen),
                               d.text(r, Secmeli) == u"1"};
    if (satirlar.isEmpty()) {
        sys::msgBox(QStringLiteral("Kaydedilecek ders yok."), sys::vbExclamation, sys::programTitle(), this);
        return;
    }
    const YazmaSonucu s = SinifDersleriniYaz(w_.aracKlasoru(), w_.DersYili(), !w_.OkulKodu().isEmpty(), satirlar);
    switch (s.durum) {
    case YazmaDurumu::VeritabaniAcilamadi: return;
    case YazmaDurumu::Hata: sys::msgBox(s.hata, sys::vbCritical, sys::programTitle(), this); return;
    case YazmaDurumu::Kaydedildi: break;
    }
    QString mesaj = QStringLiteral("Ders bilgileri başarıyla kaydedildi.");
    // A save can succeed and still leave courses out, so their names follow the success text.
    if (!s.yazilmayanlar.isEmpty())
        mesaj += QStringLiteral("\n\nDers kodu bulunamadığı için kaydedilmeyen dersler:\n") + s.yazilmayanlar.join(u'\n');
    sys::msgBox(mesaj, sys::vbInformation, sys::programTitle(), this);
}

}  // namespace eregister
