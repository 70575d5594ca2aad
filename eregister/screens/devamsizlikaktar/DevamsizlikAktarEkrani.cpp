/*
 * Lists the absence rows of the ticked classes for a date range, then enters the ticked rows on
 * the e-register's daily page. Listele fills satirlar_ and the student grid, where row i stands
 * for satirlar_[i]; Gonder works on that list, so a listing must come first. Sending goes by
 * section and day: listeAdimi or tarihListesi brings up the page and its student column in
 * sayfaListesi_, entered rows wait in bekleyen_, and kaydetAdimi saves them and records the
 * outcome in gonderildi_. The page steps leave the reason for a failure in hata_, which is shown
 * after the run.
 */
#include "eregister/screens/devamsizlikaktar/DevamsizlikAktarEkrani.h"

#include "eregister/app/AnaPencere.h"
#include "eregister/common/DevamGunleri.h"
#include "eregister/data/GunlukKlasoru.h"
#include "eregister/web/ElemanIslemleri.h"
#include "eregister/web/EokulOturumu.h"
#include "eregister/web/Tarayici.h"
#include "platform/sys/Prompter.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace eregister {

namespace {

const QString kTarihKutusu = QStringLiteral("txtTarih");
const QString kSubeListesi = QStringLiteral("ddlSinifiSube");
const QString kGunlukTablo = QStringLiteral("dgListe");

// Turns 05.03.2024 into 05/03/2024, the form Listele also uses for the page's date box. A text
// that already has slashes is just trimmed.
QString sayfaTarihi(const QString& tarih)
{
    QString t = tarih.trimmed();
    return t.replace(u'.', u'/');
}

// The boxes of a page row that the codes tick.
QStringList kutular(const DevamIsaretleri& i, int r)
{
    // A row can give several boxes or none: gec and yarimGun on row 3 give dgListe_chkGec_3 and
    // dgListe_chkYarimGun_3. Gonder ticks and kaydetAdimi reads back through this one list, so
    // both look at the same boxes.
    QStringList l;
    const QString n = QString::number(r);
    if (i.gec) l << QStringLiteral("dgListe_chkGec_") + n;
    if (i.nobet) l << QStringLiteral("dgListe_chkNobet_") + n;
    if (i.tamGun) l << QStringLiteral("dgListe_chkTamGun_") + n;
    if (i.yarimGun) l << QStringLiteral("dgListe_chkYarimGun_") + n;
    return l;
}

}  // namespace

DevamsizlikAktarEkrani::DevamsizlikAktarEkrani(AnaPencere& ana)
    : TarayiciEkrani(ana, QStringLiteral("frmIlkogretimDevamsizlikaktar"), QStringLiteral("Devamsızlık Bilgilerini Aktar"))
{
    siniflar_ = izgara("spDevamSinif", {QStringLiteral("Seç"), QStringLiteral("Sınıf Şube"), QStringLiteral("Sınıf Kodu")},
                       this);
    siniflar_->setToolTip(QStringLiteral("Tüm Sınıfları İşaretlemek İçin 'Seç' Kolonu Başlığına Tıklayınız."));
    siniflar_->setColumnWidth(0, 40);
    siniflar_->setColumnWidth(1, 170);
    // izgarayiDoldur writes its texts by position into columns 1 to 10, so a change in the order
    // of these headers must be made there as well.
    ogrenciler_ = izgara("spDevamOgrenci",
                         {QStringLiteral("Seç"), QStringLiteral("Kontrol"), QStringLiteral("Tarih"),
                          QStringLiteral("TC Kimlik No"), QStringLiteral("Numara"), QStringLiteral("Adı Soyadı"),
                          QStringLiteral("Sabah"), QStringLiteral("Öğle"), QStringLiteral("Adı"), QStringLiteral("Soyadı"),
                          QStringLiteral("SINIF")},
                         this);
    ogrenciler_->setToolTip(QStringLiteral("Tüm Öğrencileri İşaretlemek İçin 'Seç' Kolonu Başlığına Tıklayınız."));
    ogrenciler_->setColumnWidth(0, 40);
    ogrenciler_->setColumnWidth(1, 55);
    // A click on a "Seç" heading ticks every row that can be ticked (or clears them all).
    for (QTableWidget* t : {siniflar_, ogrenciler_}) {
        connect(t->horizontalHeader(), &QHeaderView::sectionClicked, this, [t](int sutun) {
            if (sutun != 0) return;
            // One tickable row without a tick is enough to tick them all; when none is left
            // unticked, the click clears them. With two of three rows ticked, the first click
            // ticks the third and the next clears all three. Rows whose tick cell is locked are
            // passed over in both loops.
            bool hepsi = true;
            for (int r = 0; r < t->rowCount(); ++r)
                if (t->item(r, 0) && (t->item(r, 0)->flags() & Qt::ItemIsUserCheckable) && !secili(t, r, 0)) hepsi = false;
            for (int r = 0; r < t->rowCount(); ++r)
                if (t->item(r, 0) && (t->item(r, 0)->flags() & Qt::ItemIsUserCheckable))
                    t->item(r, 0)->setCheckState(hepsi ? Qt::Unchecked : Qt::Checked);
        });
    }
    // basTarihi_ and bitTarihi_ are null until this call, and tarihSatiri below lays them out, so
    // it has to come first.
    tarihKutulariniKur();

    QGridLayout* tarihler = tarihSatiri();
    tarihler->setColumnStretch(2, 1);
    auto* sag = new QWidget(this);
    auto* sagDikey = new QVBoxLayout(sag);
    sagDikey->setContentsMargins(0, 0, 0, 0);
    sagDikey->addLayout(tarihler);
    sagDikey->addWidget(ogrenciler_, 1);
    auto* ust = new QHBoxLayout;
    ust->addLayout(sinifSutunu(siniflar_), 1);
    ust->addWidget(sag, 3);
    yerlesimKur(ust, QStringLiteral("Öğrencileri Göster"), QStringLiteral("Devamsızlık Aktar"), [this] { Listele(); },
                [this] { Gonder(); });
    // The wait panel covers the dates and the student grid; the class grid and the command row
    // with "İptal" lie outside it.
    paneliKur(sag);
    resize(1000, 620);
    SinifListesiniDoldur();
}

void DevamsizlikAktarEkrani::SinifListesiniDoldur()
{
    siniflar_->setRowCount(0);
    const std::optional<QStringList> kodlar = SinifKodlari(ana().aracKlasoru(), ana().DersYili());
    // Without a value the class grid stays empty, as its rows were removed above.
    if (!kodlar) return;
    siniflar_->setRowCount(int(kodlar->size()));
    for (int i = 0; i < kodlar->size(); ++i) {
        secimHucresi(siniflar_, i, 0, false);
        hucreYaz(siniflar_, i, 1, SubeEtiketi(kodlar->at(i), ana().anaokulu()));
        hucreYaz(siniflar_, i, 2, kodlar->at(i));
    }
    siniflar_->resizeColumnsToContents();
}

// A page already open at this address is used as it stands, without loading it again. Otherwise it
// is opened, and a failure leaves its text in hata_ for the caller to show.
bool DevamsizlikAktarEkrani::sayfadaMi()
{
    const QString sayfa = ana().sabitler().siteAdresi(ana().anaokulu() ? QStringLiteral("/OkulOncesi/OKL/AOK08001.aspx")
                                                                       : QStringLiteral("/IlkOgretim/OKL/IOK08001.aspx"));
    if (ana().tarayici()->adres() == sayfa || ana().oturum()->WebSayfasiAc(sayfa, sayfa)) return true;
    hata_ = QStringLiteral("Devamsızlık Bilgileri sayfasına bağlanılamadı!");
    return false;
}

// Enters the day, clicks the list button found by its caption and waits for the page.
// sayfaListesi_ is replaced after the wait succeeded, so it matches the day on screen; on failure
// it keeps its former content and the caller must stop.
bool DevamsizlikAktarEkrani::tarihListesi(const QString& tarih)
{
    ElemanIslemleri& e = *ana().elemanlar();
    e.ElemanIslem(kTarihKutusu, tarih, mod::Deger);
    const QString baslik = ana().sabitler().deger(QStringLiteral("webDevamsizListele"));
    if (!ana().tarayici()->eylemVeBekle([&] { e.BaslikIleIslem(baslik, QString(), mod::Tikla); })) {
        hata_ = QStringLiteral("Devamsızlık Bilgileri sayfası yüklenemedi (%1).").arg(tarih);
        return false;
    }
    sayfaListesi_ = e.TabloSutunu(kGunlukTablo, 2);
    return true;
}

bool DevamsizlikAktarEkrani::listeAdimi(const QString& tarih, const QString& sube)
{
    ElemanIslemleri& e = *ana().elemanlar();
    // Emptied before the section is looked up, so that the early return below leaves an empty list
    // and not the students of the section before.
    sayfaListesi_.clear();
    // A section the page's list does not carry lists nobody: no student of it
    // counts as found, and no other section's page is touched.
    const QString secenek = SubeSecenegi(sube, e.SecenekMetinleri(kSubeListesi).split(QChar(6)));
    if (secenek.isEmpty()) return true;
    e.ElemanIslem(kSubeListesi, secenek, mod::Liste);
    return tarihListesi(tarih);
}

// Submits the page with the boxes ticked so far and checks the rows in bekleyen_ against what
// comes back. It must run before another day or section is listed, since that replaces the page
// and its unsaved ticks.
bool DevamsizlikAktarEkrani::kaydetAdimi()
{
    ElemanIslemleri& e = *ana().elemanlar();
    const SayfaSabitleri& sabit = ana().sabitler();
    // Written before the submit, because a form is sent with the values it holds at that moment.
    e.ElemanIslem(sabit.deger(QStringLiteral("webDevamsizKaydet")), QStringLiteral("Kaydet"), mod::Deger2);
    if (!e.ElemanIslem(sabit.deger(QStringLiteral("webDevamsizForm")), QString(), mod::FormGonder)) {
        hata_ = QStringLiteral("Devamsızlık Bilgileri sayfası kaydedilemedi.");
        return false;
    }
    // The saved page, read back: a row counts as sent when its student is
    // still on that page row and every box its codes tick shows ticked.
    const QStringList sayfa = e.TabloSutunu(kGunlukTablo, 2);
    for (const auto& [satir, r] : std::as_const(bekleyen_)) {
        const GonderimSatiri& s = satirlar_.at(satir);
        // The student column has one entry ahead of page row 0, so row 3 is looked up at index 4.
        // value() gives an empty string past the end, so a shorter page makes the row count as not
        // sent.
        bool tamam = sayfa.value(r + 1) == s.tcKimlik;
        for (const QString& kutu : kutular(GonderimIsaretleri(s.sabah, s.ogle), r))
            tamam = tamam && e.IsaretliMi(kutu);
        gonderildi_[satir] = tamam;
    }
    // Emptied so that the next group starts fresh. When the submit fails this is not reached, and
    // the waiting rows keep their false in gonderildi_.
    bekleyen_.clear();
    return true;
}

void DevamsizlikAktarEkrani::Listele()
{
    if (!basla()) return;
    satirlar_.clear();
    hata_.clear();
    QStringList eksik;
    bool tamam = true;
    const QString basMetni = basTarihi_->date().toString(QStringLiteral("dd/MM/yyyy"));
    for (int i = 0; i < siniflar_->rowCount() && tamam; ++i) {
        if (!secili(siniflar_, i, 0)) continue;
        const QString sube = hucre(siniflar_, i, 1);
        const QString kod = hucre(siniflar_, i, 2);
        aciklama(kod + QStringLiteral(" listeleniyor..."));
        // The class is matched against the page as listed for the first day of the range; that
        // student list goes into GonderimSatirlari below.
        if (iptalEdildi() || !sayfadaMi() || !listeAdimi(basMetni, sube)) {
            tamam = false;
            break;
        }
        const auto satirlar = GonderimSatirlari(ana().aracKlasoru(), ana().DersYili(), kod, sube, basTarihi_->date(),
                                                bitTarihi_->date(), sayfaListesi_);
        if (!satirlar) {
            hata_ = QStringLiteral("Ogrenci.Mdb açılamadı: önce ders yılı seçilmelidir.");
            tamam = false;
            break;
        }
        if (sube.isEmpty()) eksik << kod + QStringLiteral(": sınıfın e-Okul şube adı yok.");
        satirlar_ << *satirlar;
    }
    // Sorted before the grid is filled, because Gonder reads the tick of grid row i into
    // satirlar_[i]. Sorting afterwards would give ticks to the wrong students. After a failure or
    // a cancel, the classes read up to then are still shown.
    GonderimSirala(satirlar_);
    izgarayiDoldur();
    const bool iptal = iptalEdildi();
    bitir();
    if (iptal)
        sys::msgBox(QStringLiteral("Listeleme iptal edildi."), sys::vbExclamation, QString(), this);
    else if (!tamam)
        sys::msgBox(hata_, sys::vbCritical, QString(), this);
    else if (!eksik.isEmpty())
        sys::msgBox(eksik.join(QStringLiteral("\r\n")), sys::vbExclamation, QString(), this);
}

void DevamsizlikAktarEkrani::izgarayiDoldur()
{
    ogrenciler_->setRowCount(int(satirlar_.size()));
    for (int i = 0; i < satirlar_.size(); ++i) {
        const GonderimSatiri& s = satirlar_.at(i);
        // A row without kontrol gets a locked tick cell, and its other cells lose their flags
        // below, so it can be neither selected nor edited and the heading click leaves it alone.
        secimHucresi(ogrenciler_, i, 0, s.sec, !s.kontrol);
        const QStringList h{s.kontrol ? QStringLiteral("1") : QStringLiteral("0"), s.tarih, s.tcKimlik, s.numara,
                            s.adi + u' ' + s.soyadi, s.sabah, s.ogle, s.adi, s.soyadi, s.sube};
        for (int c = 0; c < h.size(); ++c) {
            hucreYaz(ogrenciler_, i, c + 1, h.at(c));
            if (!s.kontrol) ogrenciler_->item(i, c + 1)->setFlags(Qt::ItemFlags());
        }
    }
    ogrenciler_->resizeColumnsToContents();
}

void DevamsizlikAktarEkrani::Gonder()
{
    if (calisiyor() || satirlar_.isEmpty()) return;
    // Checked before the run starts, so that nothing is sent when there is no folder to write the
    // log of sent rows into.
    const QString klasor = GunlukKlasoru(ana().aracKlasoru(), ana().oturum()->kullaniciAdi());
    if (klasor.isEmpty()) {
        sys::msgBox(QStringLiteral("eOkul Kullanıcı Adı günlük klasörünün adı olamaz: boş olmamalı, \"/\", \"\\\" "
                                   "ya da \"..\" içermemelidir. Aktarım yapılmadı."),
                    sys::vbExclamation, QString(), this);
        return;
    }
    if (!basla()) return;
    hata_.clear();
    bekleyen_.clear();
    // Runs parallel to satirlar_ by index. A row stays false until kaydetAdimi has seen it on the
    // saved page, so skipped and failed rows count as not sent.
    gonderildi_ = QList<bool>(satirlar_.size(), false);
    ElemanIslemleri& e = *ana().elemanlar();
    bool tamam = sayfadaMi();
    QString oncekiSube;
    QString oncekiTarih;
    for (int i = 0; tamam && i < satirlar_.size(); ++i) {
        ogrenciler_->setCurrentCell(i, 0);
        // The tick is taken from the grid, as the user may have changed it since the listing.
        satirlar_[i].sec = secili(ogrenciler_, i, 0);
        const GonderimSatiri& s = satirlar_.at(i);
        if (!s.sec) continue;
        // Cancelling leaves rows entered since the last save unsaved, because the final save below
        // needs tamam.
        if (iptalEdildi()) {
            tamam = false;
            break;
        }
        aciklama(s.tarih + u'\n' + s.sube);
        const QString tarih = sayfaTarihi(s.tarih);
        // The page in view is saved before the next section replaces it. With rows A on day 1, A
        // on day 2 and B on day 2, the run lists A, saves and lists day 2, saves and lists B, and
        // the save after the loop takes the last group.
        if (s.sube.trimmed() != oncekiSube) {
            if (!oncekiSube.isEmpty() && !kaydetAdimi()) {
                tamam = false;
                break;
            }
            // For a section the page does not offer, this succeeds with an empty list. Its rows
            // are then skipped one by one and end up as not sent, without stopping the run.
            if (!listeAdimi(tarih, s.sube.trimmed())) {
                tamam = false;
                break;
            }
            oncekiSube = s.sube.trimmed();
            oncekiTarih = tarih;
        }
        if (s.tcKimlik.isEmpty() || SayfaSirasiBul(sayfaListesi_, s.tcKimlik) == -1) continue;
        if (tarih != oncekiTarih) {
            if (!oncekiTarih.isEmpty() && !kaydetAdimi()) {
                tamam = false;
                break;
            }
            // The day's own list: rows may stand elsewhere on another day.
            if (!tarihListesi(tarih)) {
                tamam = false;
                break;
            }
            oncekiTarih = tarih;
        }
        // Looked up again, since a change of day has just replaced the list and the student may
        // stand elsewhere or be gone.
        const int p = SayfaSirasiBul(sayfaListesi_, s.tcKimlik);
        if (p == -1) continue;
        // The list position counts the entry ahead of the first student and the box ids do not:
        // position 4 is page row 3, with boxes ending in _3. kaydetAdimi adds the 1 back.
        const int r = p - 1;
        // With both codes blank there is no box to tick. The row does not enter bekleyen_, so it
        // is counted among the rows not sent.
        if (s.sabah.trimmed().isEmpty() && s.ogle.trimmed().isEmpty()) continue;
        for (const QString& kutu : kutular(GonderimIsaretleri(s.sabah, s.ogle), r))
            e.ElemanIslem(kutu, QStringLiteral("1"), mod::Isaret);
        e.ElemanIslem(QStringLiteral("dgListe_hdnSecim_") + QString::number(r), QStringLiteral("1"), mod::Deger2);
        bekleyen_.append({i, r});
    }
    // The last group has no later change of section or day to set off its save, so it is saved
    // here, unless the run failed or was cancelled.
    if (tamam && !bekleyen_.isEmpty()) tamam = ana().tarayici()->SayfaBekle() && kaydetAdimi();
    const bool iptal = iptalEdildi();
    // Written after a cancel or a failure too, so that the rows already saved on the page are on
    // record.
    const bool gunlukYazildi = GonderimGunluguYaz(klasor, satirlar_, gonderildi_);
    bitir();
    int gonderilmeyen = 0;
    for (int i = 0; i < satirlar_.size(); ++i)
        if (satirlar_.at(i).sec && !gonderildi_.at(i)) ++gonderilmeyen;
    if (!gunlukYazildi)
        sys::msgBox(QStringLiteral("DVMAKTAR.ini yazılamadı: ") + klasor, sys::vbCritical, QString(), this);
    // Asked before tamam, because a cancel also turns tamam false and would otherwise be reported
    // as an error, possibly with an empty hata_.
    if (iptal)
        sys::msgBox(QStringLiteral("Aktarım iptal edildi. Aktarılan satırlar DVMAKTAR.ini dosyasına yazıldı."),
                    sys::vbExclamation, QString(), this);
    else if (!tamam)
        sys::msgBox(QStringLiteral("Hata Oluştu! Aktarım yapılamıyor. Lütfen daha sonra tekrar deneyiniz.\r\n") + hata_,
                    sys::vbCritical, QString(), this);
    else if (gonderilmeyen > 0)
        sys::msgBox(QStringLiteral("%1 satır aktarılamadı; DVMAKTAR.ini dosyasında \"Aktarılmadı\" olarak "
                                   "yazıldı.")
                        .arg(gonderilmeyen),
                    sys::vbExclamation, QString(), this);
    else
        sys::msgBox(QStringLiteral("Aktarım işlemi tamamlanmıştır"), sys::vbInformation, QString(), this);
}

}  // namespace eregister
