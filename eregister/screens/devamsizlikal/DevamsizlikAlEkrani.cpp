/*
 * Reads the daily attendance page for the ticked classes over a date range and collects what it
 * finds as rows, which a second button writes to the year's database. DevamsizliklariAl drives a
 * run: it loads each ticked class's students from local data, hands them to sinifGunleriniOku and,
 * when the box is ticked, to ozurluDevamsizliklariAl. Both add rows through satirEkle and answer
 * with a Sonuc. Durdu ends the run, with hata_ as its reason unless the user cancelled, while gaps
 * that need not end it are gathered in eksikler_. Saving works from satirlar_, so it has nothing
 * to do until a run has found something.
 */
#include "eregister/screens/devamsizlikal/DevamsizlikAlEkrani.h"

#include "eregister/app/AnaPencere.h"
#include "eregister/common/DevamGunleri.h"
#include "eregister/common/Genel.h"
#include "eregister/web/ElemanIslemleri.h"
#include "eregister/web/EokulOturumu.h"
#include "eregister/web/Tarayici.h"
#include "platform/sys/Prompter.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace eregister {

namespace {

const QString kTarihKutusu = QStringLiteral("txtTarih");
const QString kSubeListesi = QStringLiteral("ddlSinifiSube");
const QString kGunlukTablo = QStringLiteral("dgListe");

// onEk is the front part of a box's element id, completed with the page row's number; tur is the
// UTF-8 text stored as the row's kind.
struct GunlukKutu {
    const char* onEk;
    const char* tur;
};
// In the order the page's boxes are read; a later kind wins on saving.
const GunlukKutu kKutular[] = {{"dgListe_chkTamGun_", "TAM GÜN"},
                               {"dgListe_chkYarimGun_", "YARIM GÜN"},
                               {"dgListe_chkNobet_", "NÖBETÇİ"},
                               {"dgListe_chkGec_", "GEÇ"}};

}  // namespace

DevamsizlikAlEkrani::DevamsizlikAlEkrani(AnaPencere& ana)
    : TarayiciEkrani(ana, QStringLiteral("frmIlkogretimDevamsizlik"), QStringLiteral("Devamsızlık Bilgilerini Al"))
{
    siniflar_ = izgara("vaSpreadSiniflar", {QStringLiteral("Seç"), QStringLiteral("Sınıf Şube")}, this);
    siniflar_->setColumnWidth(0, 40);
    ogrenciler_ = izgara("vaSpreadOgrenciler",
                         {QStringLiteral("T.C. Kimlik No"), QStringLiteral("Sınıf"), QStringLiteral("Numara"),
                          QStringLiteral("Ad"), QStringLiteral("Soyad")},
                         this);
    // The column order here must match the list built in satirEkle, which writes its cells by
    // position.
    devamsizlik_ = izgara("vaSpreadDevamsizlik",
                          {QStringLiteral("Sınıf"), QStringLiteral("Numara"), QStringLiteral("T.C. Kimlik No"),
                           QStringLiteral("Ad"), QStringLiteral("Soyad"), QStringLiteral("Tarih"),
                           QStringLiteral("Devamsızlık")},
                          this);
    tarihKutulariniKur();
    ozurlu_ = new QCheckBox(QStringLiteral("Özürlü Devamsızlıkları Al"), this);
    ozurlu_->setObjectName(QStringLiteral("Check_ozurlu"));

    QGridLayout* tarihler = tarihSatiri();
    tarihler->addWidget(ozurlu_, 0, 2);
    tarihler->setColumnStretch(3, 1);
    auto* sag = new QWidget(this);
    auto* sagDikey = new QVBoxLayout(sag);
    sagDikey->setContentsMargins(0, 0, 0, 0);
    sagDikey->addLayout(tarihler);
    sagDikey->addWidget(ogrenciler_, 1);
    sagDikey->addWidget(devamsizlik_, 2);
    auto* ust = new QHBoxLayout;
    ust->addLayout(sinifSutunu(siniflar_), 1);
    ust->addWidget(sag, 3);
    yerlesimKur(ust, QStringLiteral("Öğrencileri Al"), QStringLiteral("Kaydet"), [this] { DevamsizliklariAl(); },
                [this] { DevamsizliklariKaydet(); });
    paneliKur(sag);
    // The starting value for the identity check; ozurluDevamsizliklariAl replaces it once it has
    // opened the excused-absence page.
    tcEtiketi_ = ana.sabitler().deger(QStringLiteral("webDevamsizOgrTCKimlikSpan"));
    resize(980, 620);
    // Needs the siniflar_ grid, and reads the class codes from local data, so no page is opened
    // for it.
    SiniflariYukle();
}

QString DevamsizlikAlEkrani::sayfaAdresi(const QString& yol) const
{
    return ana().sabitler().siteAdresi(yol);
}

// Empties the grid first, so that a failed read returns false with no classes of an earlier year
// left to tick.
bool DevamsizlikAlEkrani::SiniflariYukle()
{
    siniflar_->setRowCount(0);
    const std::optional<QStringList> kodlar = SinifKodlari(ana().aracKlasoru(), ana().DersYili());
    if (!kodlar) return false;
    siniflar_->setRowCount(int(kodlar->size()));
    for (int i = 0; i < kodlar->size(); ++i) {
        secimHucresi(siniflar_, i, 0, false);
        hucreYaz(siniflar_, i, 1, kodlar->at(i));
    }
    return true;
}

// Keeps satirlar_ and the grid in step: the list is what gets saved, the grid only shows it. Rows
// should be added through here, or the user would save something other than what is on screen.
void DevamsizlikAlEkrani::satirEkle(const DevamsizlikSatiri& s)
{
    satirlar_ << s;
    const int r = devamsizlik_->rowCount();
    devamsizlik_->setRowCount(r + 1);
    const QStringList h{s.sinif, s.numara, s.tcKimlik, s.adi, s.soyadi, TarihMetni(s.tarih), s.tur};
    for (int c = 0; c < h.size(); ++c) hucreYaz(devamsizlik_, r, c, h.at(c));
}

// After basla() succeeds there is no early return, so that each way out of the loop passes through
// bitir() and ends in exactly one message.
void DevamsizlikAlEkrani::DevamsizliklariAl()
{
    if (!basla()) return;
    devamsizlik_->setRowCount(0);
    satirlar_.clear();
    hata_.clear();
    eksikler_.clear();
    aciklama(QStringLiteral("Öğrenciler yükleniyor..."));
    int secilen = 0;
    Sonuc sonuc = Sonuc::Tamam;
    for (int i = 0; i < siniflar_->rowCount() && sonuc == Sonuc::Tamam; ++i) {
        if (!secili(siniflar_, i, 0)) continue;
        ++secilen;
        const QString kod = hucre(siniflar_, i, 1);
        const auto ogrenciler = SinifOgrencileri(ana().aracKlasoru(), ana().DersYili(), kod);
        // A class whose students cannot be loaded ends the whole run. Rows of the classes before
        // it stay in satirlar_ and can still be saved.
        if (!ogrenciler) {
            hata_ = kod + QStringLiteral(" sınıfının öğrencileri yüklenemedi.");
            sonuc = Sonuc::Durdu;
            break;
        }
        ogrenciler_->setRowCount(int(ogrenciler->size()));
        for (int r = 0; r < ogrenciler->size(); ++r) {
            const SinifOgrencisi& o = ogrenciler->at(r);
            const QStringList h{o.tcKimlik, o.sinif, o.numara, o.adi, o.soyadi};
            for (int c = 0; c < h.size(); ++c) hucreYaz(ogrenciler_, r, c, h.at(c));
        }
        // The excused rows go in after the class's daily rows. The order matters because a later
        // row for the same student and day wins on saving.
        sonuc = sinifGunleriniOku(kod, *ogrenciler);
        if (sonuc == Sonuc::Tamam && ozurlu_->isChecked()) sonuc = ozurluDevamsizliklariAl(*ogrenciler);
    }
    // Taken before bitir(), so that the choice of message does not depend on what ending the run
    // does to the flag.
    const bool iptal = iptalEdildi();
    bitir();
    // Cancelling is tested first because the readers answer it with Durdu and leave hata_ empty;
    // the other way round the user would get an error box without text.
    if (iptal)
        sys::msgBox(QStringLiteral("Aktarım iptal edildi. Bulunan devamsızlıklar listede duruyor."), sys::vbExclamation,
                    QString(), this);
    else if (sonuc == Sonuc::Durdu)
        sys::msgBox(hata_, sys::vbCritical, QString(), this);
    else if (secilen == 0)
        sys::msgBox(QStringLiteral("Aktarım yapılacak sınıf işaretlenmedi."), sys::vbExclamation, QString(), this);
    else if (!eksikler_.isEmpty())
        sys::msgBox(eksikler_.join(QStringLiteral("\r\n")), sys::vbExclamation, QString(), this);
    else
        sys::msgBox(QStringLiteral("Aktarım işleminiz tamamlanmıştır.\r\nLütfen kaydetmeyi unutmayınız."),
                    sys::vbInformation, QString(), this);
}

// Lists the class once per day and looks up each student on the page by school number, adding a
// row for each ticked box. Durdu means the run cannot go on; a class the page does not offer gives
// Tamam, so that the next classes are still read.
DevamsizlikAlEkrani::Sonuc DevamsizlikAlEkrani::sinifGunleriniOku(const QString& kod,
                                                                  const QList<SinifOgrencisi>& ogrenciler)
{
    ElemanIslemleri& e = *ana().elemanlar();
    const QString sayfa = sayfaAdresi(ana().anaokulu() ? QStringLiteral("/OkulOncesi/OKL/AOK08001.aspx")
                                                       : QStringLiteral("/IlkOgretim/OKL/IOK08001.aspx"));
    // A page that did not come at once is asked for once more.
    if (!ana().oturum()->WebSayfasiAc(sayfa, sayfa) && !ana().oturum()->WebSayfasiAc(sayfa, sayfa)) {
        hata_ = QStringLiteral("Devamsızlık Bilgileri sayfasına bağlanılamadı!");
        return Sonuc::Durdu;
    }
    // The option texts arrive as one string joined by character 6. The class code is turned into
    // the page's label first, since the list is searched by label.
    const QString secenek =
        SubeSecenegi(SubeEtiketi(kod, ana().anaokulu()), e.SecenekMetinleri(kSubeListesi).split(QChar(6)));
    if (secenek.isEmpty()) {
        sys::msgBox(QStringLiteral("Sınıf Adı - Eokul da Bulunamadı!\r\n") + kod, sys::vbOKOnly, QString(), this);
        // Noted here so that the closing message reports the gap instead of success.
        eksikler_ << kod + QStringLiteral(": sınıf e-Okul'un şube listesinde bulunamadı.");
        return Sonuc::Tamam;
    }
    const QString listeleBasligi = ana().sabitler().deger(QStringLiteral("webDevamsizListele"));
    const QDate bas = basTarihi_->date();
    const QDate bit = bitTarihi_->date();
    // Both ends are included and no weekday is left out: 3 to 5 March gives three listings. A
    // start after the end gives none, and the class counts as read.
    for (QDate gun = bas; gun <= bit; gun = gun.addDays(1)) {
        // A cancel takes effect between two days, so a day already listed is read to its end.
        if (iptalEdildi()) return Sonuc::Durdu;
        e.ElemanIslem(kTarihKutusu, gun.toString(QStringLiteral("dd/MM/yyyy")), mod::Deger);
        e.ElemanIslem(kSubeListesi, secenek, mod::Liste);
        // Date and class must be set before the click that lists them. If the page does not load,
        // the run stops, since the boxes read below could still be those of the day before.
        if (!ana().tarayici()->eylemVeBekle([&] { e.BaslikIleIslem(listeleBasligi, QString(), mod::Tikla); })) {
            hata_ = QStringLiteral("Devamsızlık Bilgileri sayfası yüklenemedi (%1, %2).").arg(kod, TarihMetni(gun));
            return Sonuc::Durdu;
        }
        // The list is handed over with one blank row in front, which shifts positions by one
        // against the box ids: a match at index 5 is read from dgListe_chkGec_4.
        QList<TabloSatiri> gunluk{TabloSatiri{}};
        e.TabloSatirlari(kGunlukTablo, QStringLiteral("2,4,4,3,1"), gunluk);
        for (int i = 0; i < ogrenciler.size(); ++i) {
            aciklama(TarihMetni(gun) + u'\n' + QString::number(i + 1) + QStringLiteral(" / ") +
                     QString::number(ogrenciler.size()));
            const SinifOgrencisi& o = ogrenciler.at(i);
            const QString numara = NumaraMetni(o.numara);
            // Without a usable number the student cannot be looked up, and an empty or zero number
            // must not match some row by chance.
            if (numara.isEmpty() || numara == u"0") continue;
            int k = -1;
            for (int j = 0; j < gunluk.size(); ++j)
                if (QString::number(gunluk.at(j).sayi) == numara) {
                    k = j;
                    break;
                }
            // Covers both -1, the student is not in the page's table, and 0, the blank row in
            // front, for which k - 1 would give no valid box number.
            if (k < 1) continue;
            // The boxes are tested independently, so one student can get several rows for a day.
            // They are added in the order of kKutular, which decides the kind that is finally
            // kept.
            for (const GunlukKutu& kutu : kKutular)
                if (e.IsaretliMi(QLatin1String(kutu.onEk) + QString::number(k - 1)))
                    satirEkle({kod, numara, o.tcKimlik, o.adi, o.soyadi, gun, QString::fromUtf8(kutu.tur)});
        }
    }
    return Sonuc::Tamam;
}

// Searches the site for each student by identity number, opens the excused-absence page and turns
// each period in its table into single days. A page that cannot be reached ends this class only,
// with a note in eksikler_; a search without answer or an unreadable date ends the run.
DevamsizlikAlEkrani::Sonuc DevamsizlikAlEkrani::ozurluDevamsizliklariAl(const QList<SinifOgrencisi>& ogrenciler)
{
    ElemanIslemleri& e = *ana().elemanlar();
    Tarayici& t = *ana().tarayici();
    const SayfaSabitleri& sabit = ana().sabitler();
    const bool anaokulu = ana().anaokulu();
    const QString on = anaokulu ? QStringLiteral("/OkulOncesi/OGR/AOG") : QStringLiteral("/IlkOgretim/OGR/IOG");
    const QString arama = sayfaAdresi(on + QStringLiteral("01001.aspx"));
    const QString ikinci = sayfaAdresi(on + QStringLiteral("02012.aspx"));
    const QString ozurlu = sayfaAdresi(on + QStringLiteral("02013.aspx"));
    const QDate bas = basTarihi_->date();
    const QDate bit = bitTarihi_->date();
    for (int i = 0; i < ogrenciler.size(); ++i) {
        if (iptalEdildi()) return Sonuc::Durdu;
        const SinifOgrencisi& o = ogrenciler.at(i);
        aciklama(QStringLiteral("Ozurlu Devamsızlıklar\n") + QString::number(i + 1) + QStringLiteral(" / ") +
                 QString::number(ogrenciler.size()));
        // The identity number is both the search key and the proof that the right student is
        // shown, so nothing can be done without it.
        if (o.tcKimlik.isEmpty()) continue;
        const QString adres = t.adres();
        // The search is made from whichever of the three pages is already open; the search page is
        // loaded only when the browser is somewhere else.
        if (adres != ikinci && adres != ozurlu && adres != arama && !ana().oturum()->WebSayfasiAc(arama, arama)) {
            eksikler_ << o.sinif + QStringLiteral(": öğrenci arama sayfasına bağlanılamadı, özürlü devamsızlıklar "
                                                  "alınamadı.");
            return Sonuc::Tamam;
        }
        e.ElemanIslem(sabit.deger(QStringLiteral("webDevamsizOgrTCKimlikOpt")), QStringLiteral("1"), mod::Isaret);
        e.ElemanIslem(sabit.deger(QStringLiteral("webDevamsizOgrTCKimlik")), o.tcKimlik, mod::Deger);
        if (!e.ElemanIslem(sabit.deger(QStringLiteral("webDevamsizOgrAraBtn")), QStringLiteral("Ara"), mod::Tikla)) {
            hata_ = QStringLiteral("Öğrenci arama sayfası yanıt vermedi (%1 %2).").arg(o.adi, o.soyadi);
            return Sonuc::Durdu;
        }
        if (t.adres() != ozurlu) {
            // A failed opening that ends on the search page is let through: the identity check
            // below then decides whether the student is passed over.
            if (!ana().oturum()->WebSayfasiAc(ozurlu, ozurlu) && t.adres() != arama) {
                eksikler_ << o.sinif + QStringLiteral(": özürlü devamsızlık sayfasına bağlanılamadı.");
                return Sonuc::Tamam;
            }
            // The identity number is read from the page header from here on. The member keeps this
            // id for the students that follow.
            tcEtiketi_ = anaokulu ? QStringLiteral("AOMPageHeader1_lblOgrenciTCNo")
                                  : QStringLiteral("IOMPageHeader1_lblOgrenciTCNo");
            // The page may still show the student before: loaded once more.
            if (e.ElemanDegeri(tcEtiketi_, mod::IcMetin).trimmed() != o.tcKimlik) {
                t.yenile();
                t.SayfaBekle();
            }
        }
        // Without this check another student's excuses would be entered under this one's name and
        // number.
        if (e.ElemanDegeri(tcEtiketi_, mod::IcMetin).trimmed() != o.tcKimlik) continue;
        const QString tablo = sabit.deger(QStringLiteral("webNotlarOgrenciTablo"));
        const int n = e.TabloSatirSayisi(tablo);
        // Row 0 is left out, so a table of one row or none adds nothing.
        for (int r = 1; r < n; ++r) {
            const QString ilkMetin = e.TabloHucresi(tablo, r, 1);
            QString noktali = ilkMetin;
            // Slashes become dots so that two formats are enough: 05/03/2024 is read by the first,
            // 5/3/2024 by the second.
            noktali.replace(u'/', u'.');
            QDate ilk = QDate::fromString(noktali, QStringLiteral("dd.MM.yyyy"));
            if (!ilk.isValid()) ilk = QDate::fromString(noktali, QStringLiteral("d.M.yyyy"));
            // An unreadable date stops the run rather than dropping the period silently; the
            // message quotes the cell as the page gave it.
            if (!ilk.isValid()) {
                hata_ = QStringLiteral("Özürlü devamsızlık tarihi okunamadı: \"%1\" (%2 %3).")
                            .arg(ilkMetin, o.adi, o.soyadi);
                return Sonuc::Durdu;
            }
            // Cell 3 holds the length of the period as a leading number. First day, length and
            // chosen range go to OzurGunleri, and each date it returns becomes a row whose kind is
            // the page's own text from cell 2.
            const int adet = BastakiTamSayi(e.TabloHucresi(tablo, r, 3));
            const QString tur = e.TabloHucresi(tablo, r, 2);
            for (const QDate& g : OzurGunleri(ilk, adet, bas, bit))
                satirEkle({o.sinif, NumaraMetni(o.numara), o.tcKimlik, o.adi, o.soyadi, g, tur});
        }
    }
    return Sonuc::Tamam;
}

// Does nothing during a run, when satirlar_ is still growing, or when there are no rows. The rows
// are not cleared here, so they stay listed after the save whatever its outcome.
void DevamsizlikAlEkrani::DevamsizliklariKaydet()
{
    if (calisiyor() || satirlar_.isEmpty()) return;
    const DevamKayitSonucu s = DevamsizliklariYaz(ana().aracKlasoru(), ana().DersYili(), satirlar_);
    switch (s.durum) {
    case DevamKayitDurumu::Kaydedildi:
        sys::msgBox(QStringLiteral("Devamsızlık bilgileri başarıyla kaydedildi."), sys::vbInformation, QString(), this);
        break;
    case DevamKayitDurumu::VeritabaniAcilamadi:
        sys::msgBox(QStringLiteral("Ogrenci.Mdb açılamadı: önce ders yılı seçilmelidir. Hiçbir satır kaydedilmedi."),
                    sys::vbExclamation, QString(), this);
        break;
    case DevamKayitDurumu::Hata:
        sys::msgBox(s.mesaj, sys::vbCritical, QString(), this);
        break;
    }
}

}  // namespace eregister
