/*
 * Collects grades from the site into satirlar_ and a grid, by one of two routes, and saves them on
 * request. For each ticked class NotlariAl either lists every course on the class grade page
 * through SinifNotlariniAl and DersNotlariniOku, or, for first-term grades, has
 * BirinciDonemNotlariniAl visit each student's own page. Both routes build a NotSatiri and add it
 * with satirEkle, so saving does not depend on the route. Problems are gathered in hatalar_ and
 * shown together at the end of the run.
 */
#include "eregister/screens/notlar/NotlarEkrani.h"

#include "eregister/app/AnaPencere.h"
#include "eregister/common/DersKodu.h"
#include "eregister/common/SinifKodu.h"
#include "eregister/data/DevamKaydi.h"
#include "eregister/web/ElemanIslemleri.h"
#include "eregister/web/EokulOturumu.h"
#include "eregister/web/Tarayici.h"
#include "platform/sys/Prompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace eregister {

namespace {

// The class grade page's student table, by its own id.
const QString kOgrenciTablosu = QStringLiteral("dgListem");

// Keys into the page constants and not element ids; sabit() turns each into the id in use.
const char* const kNotSutunlari[] = {"webNotlar_Sinav1",   "webNotlar_Sinav2",   "webNotlar_Sinav3",
                                     "webNotlar_Sinav4",   "webNotlar_Proje1",   "webNotlar_Proje2",
                                     "webNotlar_Katilim1", "webNotlar_Katilim2", "webNotlar_Katilim3",
                                     "webNotlar_PGorev1",  "webNotlar_PGorev2",  "webNotlar_PGorev3",
                                     "webNotlar_PGorev4",  "webNotlar_PGorev5"};

}  // namespace

NotlarEkrani::NotlarEkrani(AnaPencere& ana)
    : TarayiciEkrani(ana, QStringLiteral("frmIlkogretimNotlar"), QStringLiteral("Not Bilgilerini Al"))
{
    birinciDonem_ = new QCheckBox(QStringLiteral("I. Dönem Notlarını Al"), this);
    birinciDonem_->setObjectName(QStringLiteral("chkIDonem"));
    birinciDonem_->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    auto* dersEtiketi = new QLabel(QStringLiteral("Ders Adı :"), this);
    dersEtiketi->setObjectName(QStringLiteral("Label1"));
    dersler_ = new QComboBox(this);
    dersler_->setObjectName(QStringLiteral("dersAdiCmb"));
    dersler_->setMinimumWidth(260);
    siniflar_ = izgara("vaSpreadSiniflar", {QStringLiteral("Seç"), QStringLiteral("Sınıf Şube")}, this);
    // The seven headings here and the twenty added below make 27 columns, the number satirEkle
    // writes. The first two have no heading and are hidden, but must stay, or the cells would
    // shift.
    QStringList basliklar{QString(), QString(), QStringLiteral("Sınıf"), QStringLiteral("Ders Kodu"),
                          QStringLiteral("Ders Adı"), QStringLiteral("Numara"), QStringLiteral("Adı Soyadı")};
    for (const char* b : {"Y1", "Y2", "Y3", "Y4", "PRJ1", "PRJ2", "Ö1", "DPRF1", "DPRF2", "DPRF3", "Ö2", "PRF1", "PRF2",
                          "PRF3", "PRF4", "PRF5", "Ö3", "Ö4", "Ö5", "Ortalama"})
        basliklar << QString::fromUtf8(b);
    notlar_ = izgara("spNotlarOgrenci", basliklar, this);
    notlar_->setColumnHidden(0, true);
    notlar_->setColumnHidden(1, true);

    auto* ust = new QHBoxLayout;
    ust->addWidget(dersEtiketi);
    ust->addWidget(dersler_);
    ust->addStretch(1);
    ust->addWidget(birinciDonem_);
    auto* orta = new QHBoxLayout;
    orta->addWidget(siniflar_, 1);
    auto* sag = new QWidget(this);
    auto* sagDikey = new QVBoxLayout(sag);
    sagDikey->setContentsMargins(0, 0, 0, 0);
    sagDikey->addWidget(notlar_);
    orta->addWidget(sag, 4);
    auto* butun = new QVBoxLayout;
    butun->addLayout(ust);
    butun->addLayout(orta, 1);
    yerlesimKur(butun, QStringLiteral("Öğrencileri Al"), QStringLiteral("Kaydet"), [this] { NotlariAl(); },
                [this] { NotlariKaydet(); });
    paneliKur(sag);
    resize(1100, 620);
    // May open the grade page, so creating this screen can move the browser.
    SiniflariDoldur();
}

QString NotlarEkrani::sabit(const char* anahtar) const
{
    return ana().sabitler().deger(QLatin1String(anahtar));
}

// Marks the page's options for the grade columns. It is repeated before each course is listed, so
// the listing does not rely on marks surviving an earlier page load.
void NotlarEkrani::NotSutunlariniSec()
{
    for (const char* anahtar : kNotSutunlari) ana().elemanlar()->ElemanIslem(sabit(anahtar), QStringLiteral("1"), mod::Isaret);
}

// Fills the class grid from the page's own list, so the texts can be selected there again
// unchanged. If the page cannot be opened, it returns false and leaves the grid as it was.
bool NotlarEkrani::SiniflariDoldur()
{
    const QString sayfa = ana().sabitler().sayfaAdresi(QStringLiteral("webNotlarPageURL"));
    if (ana().tarayici()->adres() != sayfa && !ana().oturum()->WebSayfasiAc(sayfa, sayfa)) return false;
    NotSutunlariniSec();
    const QStringList siniflar = ana().elemanlar()->SecenekMetinleri(sabit("webNotlarSinifSubesi")).split(QChar(6));
    siniflar_->setRowCount(0);
    for (const QString& s : siniflar) {
        // An empty list comes out of split() as one empty entry, which must not become a class
        // row.
        if (siniflar.size() == 1 && s.isEmpty()) break;
        const int r = siniflar_->rowCount();
        siniflar_->setRowCount(r + 1);
        secimHucresi(siniflar_, r, 0, false);
        hucreYaz(siniflar_, r, 1, s);
    }
    siniflar_->resizeColumnsToContents();
    return true;
}

// Adds the row to the list to be saved and to the grid together. Elements 1 to 27 go to columns 0
// to 26: element 3 lands in column 2, under "Sınıf".
void NotlarEkrani::satirEkle(const NotSatiri& s)
{
    satirlar_ << s;
    const int r = notlar_->rowCount();
    notlar_->setRowCount(r + 1);
    for (int c = 1; c <= 27; ++c) hucreYaz(notlar_, r, c - 1, s[size_t(c)]);
}

// Runs the chosen route for each ticked class. The routes' return values are not used: a class
// that fails leaves its text in hatalar_ and the next one is still read.
void NotlarEkrani::NotlariAl()
{
    if (!basla()) return;
    hatalar_.clear();
    const QString sayfa = ana().sabitler().sayfaAdresi(QStringLiteral("webNotlarPageURL"));
    bool tamam = ana().tarayici()->adres() == sayfa || ana().oturum()->WebSayfasiAc(sayfa, sayfa);
    if (!tamam) hatalar_ << QStringLiteral("Not Bilgileri sayfasına bağlanılamadı!");
    // The old rows are dropped only once the page is reached, so a failed connection does not cost
    // the user grades not yet saved.
    if (tamam) {
        satirlar_.clear();
        notlar_->setRowCount(0);
    }
    for (int i = 0; tamam && i < siniflar_->rowCount(); ++i) {
        if (!secili(siniflar_, i, 0)) continue;
        if (iptalEdildi()) break;
        const QString sinif = siniflar_->item(i, 1)->text();
        aciklama(sinif + QStringLiteral(" sınıf dersleri yukleniyor..."));
        // The route is read anew for each class.
        if (birinciDonem_->isChecked())
            BirinciDonemNotlariniAl(sinif);
        else
            SinifNotlariniAl(sinif);
    }
    notlar_->resizeColumnsToContents();
    // Read before bitir() ends the run. Cancelling takes precedence over the gathered errors, and
    // a run with neither shows no message.
    const bool iptal = iptalEdildi();
    bitir();
    if (iptal)
        sys::msgBox(QStringLiteral("Not aktarımı iptal edildi. Alınan notlar listede duruyor."), sys::vbExclamation,
                    QString(), this);
    else if (!hatalar_.isEmpty())
        sys::msgBox(hatalar_.join(QStringLiteral("\r\n")), sys::vbExclamation, QString(), this);
}

// Chooses the class and submits the form, because the course list has to be the one belonging to
// that class before it is read.
bool NotlarEkrani::SinifNotlariniAl(const QString& sinif)
{
    ElemanIslemleri& e = *ana().elemanlar();
    e.ElemanIslem(sabit("webNotlarSinifSubesi"), sinif, mod::Liste);
    if (!e.ElemanIslem(sabit("webNotlarForm"), QString(), mod::FormGonder)) {
        hatalar_ << sinif + QStringLiteral(": sınıfın dersleri alınamadı.");
        return false;
    }
    const QStringList dersler = e.SecenekMetinleri(sabit("webNotlarDersAdi")).split(QChar(6));
    dersler_->clear();
    // The list's first option names no course.
    for (int i = 1; i < dersler.size(); ++i) dersler_->addItem(dersler.at(i));
    // The entries start at the second option, so entry 0 stands for dersler.at(1). The loop goes
    // by the combo box only to show progress; the course text comes from the page's list.
    for (int i = 0; i < dersler_->count(); ++i) {
        if (iptalEdildi()) return false;
        const QString ders = dersler.at(i + 1);   // the option the entry was built from
        aciklama(sinif + u'/' + ders + QStringLiteral(" ders notlari yukleniyor..."));
        dersler_->setCurrentIndex(i);
        // A course that cannot be listed is noted in hatalar_ by the call itself, and the
        // remaining courses are still read.
        DersNotlariniOku(sinif, ders);
    }
    return true;
}

// Lists one course and builds a row for each student from two sources: the input boxes for the
// single grades and plain table cells for the summaries.
bool NotlarEkrani::DersNotlariniOku(const QString& sinif, const QString& ders)
{
    ElemanIslemleri& e = *ana().elemanlar();
    NotSutunlariniSec();
    e.ElemanIslem(sabit("webNotlarDersAdi"), ders, mod::Liste);
    if (!e.ElemanIslem(sabit("webNotlarListele"), QStringLiteral("Listele"), mod::Tikla)) {
        hatalar_ << sinif + u'/' + ders + QStringLiteral(": notlar alınamadı.");
        return false;
    }
    const int n = e.TabloSatirSayisi(kOgrenciTablosu);
    // Level, class code and course code are the same for the whole table, so they are worked out
    // once before the loop.
    const int seviye = SinifSeviyesi(sinif);
    const QString sinifKodu = SinifKoduKisa(sinif);
    const QString dersKodu = DersKodu(ders, DersKoduNotSatirlari);
    for (int r = 1; r < n; ++r) {
        NotSatiri s;
        s[not_sutun::SinifKodu] = sinifKodu;
        s[not_sutun::DersKodu] = dersKodu;
        s[not_sutun::DersAdi] = ders;
        // Keeps just the leading whole number of the cell, so that extra text or padding does not
        // reach the saved number.
        s[not_sutun::Numara] = QString::number(BastakiTamSayi(e.TabloHucresi(kOgrenciTablosu, r, 0)));
        s[not_sutun::AdSoyad] = e.TabloHucresi(kOgrenciTablosu, r, 1);
        // The ids of a row's boxes count one ahead of the table row: row 1 has the boxes that
        // begin with dgListem__ctl2.
        const QString on = kOgrenciTablosu + QStringLiteral("__ctl") + QString::number(r + 1);
        // The two lists are read in parallel: the box with suffix k belongs in column k of the
        // other list. An entry added to one needs its partner at the same place in the other.
        for (int k = 0; k < NotKutusuEkleri().size(); ++k)
            s[size_t(NotKutusuSutunlari().at(k))] = e.ElemanDegeri(on + NotKutusuEkleri().at(k), mod::Deger);
        // Where a summary stands depends on course and class level. A result of 0 or less means
        // this course has no such cell, and the column stays empty. k counts from 1 but the list
        // from 0, so summary 3 goes to OzetSutunlari().at(2).
        for (int k = 1; k <= 6; ++k)
            if (const int c = OzetHucresi(ders, seviye, k); c > 0)
                s[size_t(OzetSutunlari().at(k - 1))] = e.TabloHucresi(kOgrenciTablosu, r, c);
        satirEkle(s);
    }
    return true;
}

// Takes the students from the local database, searches each by school number and reads the
// first-term table of the page found. A lost page ends the class; a student who cannot be
// confirmed or has no table is passed over.
bool NotlarEkrani::BirinciDonemNotlariniAl(const QString& sinif)
{
    ElemanIslemleri& e = *ana().elemanlar();
    Tarayici& t = *ana().tarayici();
    const QString kod = SinifKoduKisa(sinif);
    const auto ogrenciler = SinifOgrencileri(ana().aracKlasoru(), ana().DersYili(), kod);
    if (!ogrenciler) {
        hatalar_ << QStringLiteral("Ogrenci.Mdb açılamadı: önce ders yılı seçilmelidir.");
        return false;
    }
    const QString notSayfasi = ana().sabitler().sayfaAdresi(QStringLiteral("webOgrenciNotPageURL"));
    const QString aramaSayfasi = ana().sabitler().sayfaAdresi(QStringLiteral("webOgrenciNotOgrenciPageURL"));
    for (const SinifOgrencisi& o : *ogrenciler) {
        if (iptalEdildi()) return false;
        // Searching works from the grade page as well as the search page, so after the first
        // student no extra page load is needed.
        if (t.adres() != notSayfasi && t.adres() != aramaSayfasi &&
            !ana().oturum()->WebSayfasiAc(aramaSayfasi, aramaSayfasi)) {
            hatalar_ << sinif + QStringLiteral(": öğrenci not sayfasına bağlanılamadı.");
            return false;
        }
        e.ElemanIslem(sabit("webOgrenciNotOkulNoOpt"), QStringLiteral("1"), mod::Isaret);
        e.ElemanIslem(sabit("webOgrenciNotOkulNo"), o.numara, mod::Deger);
        if (!e.ElemanIslem(sabit("webOgrenciNotAraBtn"), QStringLiteral("Ara"), mod::Tikla)) return false;
        // Another student's page (a number the site gives someone else): passed over.
        if (o.tcKimlik.isEmpty() ||
            e.ElemanDegeri(sabit("webDevamsizOgrTCKimlikSpan"), mod::IcMetin).trimmed() != o.tcKimlik)
            continue;
        // Comes after the identity check, so the grade page is opened only for a confirmed
        // student.
        if (t.adres() != notSayfasi && !ana().oturum()->WebSayfasiAc(notSayfasi, notSayfasi)) {
            hatalar_ << sinif + QStringLiteral(": öğrenci not sayfasına bağlanılamadı.");
            return false;
        }
        const auto satirlar = e.AltElemanSatirlari(sabit("webOgrenciNotIDonemTableTable"), sabit("webOgrenciNotIDonemTable"));
        if (!satirlar) continue;
        // Its title, heading and total rows are not courses.
        for (int r = 2; r <= satirlar->size() - 2; ++r) {
            // The loop runs from row 2 to the last but one: of 10 rows it reads 2 to 8. With 3
            // rows or fewer the upper limit is below 2 and nothing is read.
            NotSatiri s = BirinciDonemSatiri(kod, o.numara, o.adi + u' ' + o.soyadi, satirlar->at(r));
            // The course code is looked up from the course name in the first cell, with the same
            // table as the class route, so that both routes give a course the same code. value(0)
            // yields an empty name for a row without cells.
            s[not_sutun::DersKodu] = DersKodu(satirlar->at(r).value(0), DersKoduNotSatirlari);
            satirEkle(s);
        }
    }
    return true;
}

// Refused during a run and when there are no rows. The list is not cleared here, so the grades
// remain on screen and can be saved again.
void NotlarEkrani::NotlariKaydet()
{
    if (calisiyor() || satirlar_.isEmpty()) return;
    const NotKayitSonucu s = NotlariYaz(ana().aracKlasoru(), ana().DersYili(), satirlar_);
    switch (s.durum) {
    case NotKayitDurumu::Kaydedildi: {
        QString m = QStringLiteral("Not bilgileri başarıyla kaydedildi.");
        // A save can succeed and still leave out rows whose student is not in the database; the
        // count is added so the user does not take it for complete.
        if (s.atlanan > 0)
            m += QStringLiteral("\r\n%1 satırın öğrencisi Ogrenci.Mdb'de adı ve soyadıyla kayıtlı olmadığından "
                                "kaydedilmedi.")
                     .arg(s.atlanan);
        sys::msgBox(m, sys::vbInformation, QString(), this);
        break;
    }
    case NotKayitDurumu::VeritabaniAcilamadi:
        sys::msgBox(QStringLiteral("Ogrenci.Mdb açılamadı: önce ders yılı seçilmelidir. Hiçbir satır kaydedilmedi."),
                    sys::vbExclamation, QString(), this);
        break;
    case NotKayitDurumu::Hata:
        sys::msgBox(s.mesaj, sys::vbCritical, QString(), this);
        break;
    }
}

}  // namespace eregister
