/*
 * Goes through the warning bands of the absence-warning page one by one and merges their lists
 * into one row per student, with a flag for each band the student appears under.
 * UyariListeleriniAl fills satirlar_ from the page and izgarayiDoldur redraws the grid from it
 * after each band. Kaydet hands the same list to the database, so a read has to come first. Rows
 * gathered before a failure or a cancel are kept and can be saved.
 */
#include "eregister/screens/devamsizlikmektubu/DevamsizlikMektubuEkrani.h"

#include "eregister/app/AnaPencere.h"
#include "eregister/web/ElemanIslemleri.h"
#include "eregister/web/EokulOturumu.h"
#include "eregister/web/Tarayici.h"
#include "platform/sys/Prompter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace eregister {

DevamsizlikMektubuEkrani::DevamsizlikMektubuEkrani(AnaPencere& ana)
    : TarayiciEkrani(ana, QStringLiteral("frmLiseDevamsizlikMektubu"), QStringLiteral("eOkul Lise Devamsızlık Mektubu Al"))
{
    auto* bilgi = new QLabel(QStringLiteral("Bu bölümde alınan bilgiler toplu Devamsızlık Mektubu bilgileridir. "
                                            "Günlük devamsızlıkları etkilememektedir. "),
                             this);
    bilgi->setObjectName(QStringLiteral("Label1"));
    bilgi->setStyleSheet(QStringLiteral("background: white; color: rgb(128, 0, 0); padding: 4px;"));
    bilgi->setWordWrap(true);
    auto* kirmizi = new QLabel(QStringLiteral("Kırmızı sahaların e-Okul'daki karşılığını doğru giriniz."), this);
    kirmizi->setObjectName(QStringLiteral("Label2"));
    kirmizi->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0);"));
    // Columns 0 to 4 hold the student's details and 5 to 8 the four warning flags; izgarayiDoldur
    // writes by these positions.
    izgara_ = izgara("vaSpread",
                     {QStringLiteral("Sınıf Şube"), QStringLiteral("Okul No"), QStringLiteral("TC Kimlik No"),
                      QStringLiteral("Ad Soyad"), QStringLiteral("Toplam Devam"), QStringLiteral("1. Uyarı Gönderildi"),
                      QStringLiteral("2. Uyarı Gönderildi"), QStringLiteral("3. Uyarı Gönderildi"),
                      QStringLiteral("4. Uyarı Gönderildi")},
                     this);
    auto* ust = new QVBoxLayout;
    ust->addWidget(bilgi);
    ust->addWidget(kirmizi);
    ust->addWidget(izgara_, 1);
    yerlesimKur(ust, QStringLiteral("Devamsızlıkları Al"), QStringLiteral("Kaydet"), [this] { UyariListeleriniAl(); },
                [this] { Kaydet(); });
    paneliKur(izgara_);
    resize(860, 520);
}

// Selects and lists each band in turn, then marks the listed students with that band. Cancelling,
// losing the page and a failed listing all clear tamam and share one closing message.
void DevamsizlikMektubuEkrani::UyariListeleriniAl()
{
    const QString sayfa = ana().sabitler().uyariMektubuSayfasi();
    ElemanIslemleri& e = *ana().elemanlar();
    // Costs nothing when the browser is already on the page, so it can be asked again before each
    // band.
    const auto sayfadaMi = [&] {
        return ana().tarayici()->adres() == sayfa || ana().oturum()->WebSayfasiAc(sayfa, sayfa);
    };
    // Comes before basla(), so that leaving here needs no bitir().
    if (!sayfadaMi()) return;
    if (!basla()) return;
    const QString listeAdi = SayfaSabitleri::uyariDilimiListesi();
    const QString tablo = SayfaSabitleri::uyariTablosu();
    // Splitting an empty text still gives one empty entry, which is why the tests below ask for
    // more than one entry and not for a list that is not empty.
    const QStringList bantlar = e.SecenekDegerleri(listeAdi).split(QChar(6));
    // Emptied before the bands are checked, so old rows are gone even when the page offers no
    // bands.
    satirlar_.clear();
    izgara_->setRowCount(0);
    bool tamam = bantlar.size() > 1;
    // The page's first option names no band; the grid and the table have
    // room for four.
    for (int k = 1; tamam && k < bantlar.size() && k <= 4; ++k) {
        aciklama(QStringLiteral("%1. uyarı listesi alınıyor...").arg(k));
        if (iptalEdildi() || !sayfadaMi()) {
            tamam = false;
            break;
        }
        e.ElemanIslem(listeAdi, bantlar.at(k), mod::Liste);
        if (!e.ElemanIslem(SayfaSabitleri::uyariListeleDugmesi(), QStringLiteral("Listele"), mod::Tikla)) {
            tamam = false;
            break;
        }
        // Counting starts at row 1, so a band with no table rows beyond the first adds nobody and
        // is not an error.
        const int n = e.TabloSatirSayisi(tablo);
        for (int c = 1; c < n; ++c) {
            // The row is found by identity number, so a student listed under bands 1 and 3 has one
            // row with uyari[0] and uyari[2] set. The reference must not be kept past this pass:
            // the next lookup may grow the list and move its rows.
            UyariSatiri& s = satirlar_[UyariSatiriBul(satirlar_, e.TabloHucresi(tablo, c, 3))];
            // The details are overwritten by each band that lists the student, so the last one
            // read counts.
            s.sinifSube = e.TabloHucresi(tablo, c, 1);
            s.okulNo = e.TabloHucresi(tablo, c, 2);
            s.tcKimlik = e.TabloHucresi(tablo, c, 3);
            s.adSoyad = e.TabloHucresi(tablo, c, 4);
            s.toplam = e.TabloHucresi(tablo, c, 5);
            s.uyari[size_t(k - 1)] = true;
        }
        izgarayiDoldur();
    }
    // Keeps a page without bands apart from a run that broke off, since both leave tamam false.
    const bool bantYok = bantlar.size() <= 1;
    bitir();
    if (bantYok)
        sys::msgBox(QStringLiteral("Devamsızlık uyarı dilimleri sayfada bulunamadı."), sys::vbExclamation,
                    QStringLiteral("UYARI"), this);
    else if (tamam)
        sys::msgBox(QStringLiteral("Aktarım işlemi tamamlandı. Lütfen kaydetmeyi unutmayınız."), sys::vbInformation,
                    QStringLiteral("UYARI"), this);
    else
        sys::msgBox(QStringLiteral("Devamsızlık Mektubu sayfasından bilgiler alınamadı; alınan satırlar listede "
                                   "duruyor."),
                    sys::vbExclamation, QStringLiteral("UYARI"), this);
}

// Rebuilds the grid from satirlar_ as a whole, because a later band may change rows already shown.
// A flag that is not set is written as empty text, which also clears an older "1".
void DevamsizlikMektubuEkrani::izgarayiDoldur()
{
    izgara_->setRowCount(int(satirlar_.size()));
    for (int i = 0; i < satirlar_.size(); ++i) {
        const UyariSatiri& s = satirlar_.at(i);
        const QStringList h{s.sinifSube, s.okulNo, s.tcKimlik, s.adSoyad, s.toplam};
        for (int c = 0; c < h.size(); ++c) hucreYaz(izgara_, i, c, h.at(c));
        for (int k = 0; k < 4; ++k) hucreYaz(izgara_, i, 5 + k, s.uyari[size_t(k)] ? QStringLiteral("1") : QString());
    }
    izgara_->resizeColumnsToContents();
}

// Refused during a run, when the flags of later bands are still to come, and when there are no
// rows. The rows stay in place after the save, so a failed one can be tried again.
void DevamsizlikMektubuEkrani::Kaydet()
{
    if (calisiyor() || satirlar_.isEmpty()) return;
    const UyariKayitSonucu s = UyarilariYaz(ana().aracKlasoru(), ana().OkulKodu(), ana().DersYili(), satirlar_);
    switch (s.durum) {
    case UyariKayitDurumu::Kaydedildi:
        sys::msgBox(QStringLiteral("Devamsızlık Mektubu bilgileri başarıyla kaydedildi."), sys::vbInformation,
                    QString(), this);
        break;
    case UyariKayitDurumu::VeritabaniAcilamadi:
        sys::msgBox(QStringLiteral("Telnotu.Mdb açılamadı: önce okul ve ders yılı seçilmelidir. Hiçbir satır "
                                   "kaydedilmedi."),
                    sys::vbExclamation, QString(), this);
        break;
    case UyariKayitDurumu::Hata:
        sys::msgBox(s.mesaj, sys::vbCritical, QString(), this);
        break;
    }
}

}  // namespace eregister
