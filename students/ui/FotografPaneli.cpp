/*
 * Shows the student's photo and lets it be taken from a file or the camera, or removed. The
 * picture lives in resim_, with resimYeni_ telling that it still has to be saved; kayittanAl and
 * kaydaYaz carry both between panel and record. A file picture waits for the next save, while a
 * camera picture or a removal for a stored student goes to the photo file at once. Those two
 * compare with izi_, the state of the file when the student was shown, so baglam_ must be set
 * before kayittanAl runs.
 */
#include "students/ui/FotografPaneli.h"

#include "common/KayitKutulari.h"
#include "common/Yetki.h"
#include "platform/sys/Prompter.h"
#include "students/FotografIslemleri.h"
#include "students/OgrenciFotografi.h"
#include "students/ui/WebKamera.h"

#include <QContextMenuEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace students {

QString BaskaOgrenciMesaji()
{
    return QStringLiteral("Konaklik numarası kutusundaki numara ekrana getirilen öğrencinin değil.\n"
                          "Bu işlem için öğrenciyi yeniden ekrana getiriniz.");
}

FotografPaneli::FotografPaneli(QWidget* parent) : QWidget(parent)
{
    kutu_ = new QLabel(this);
    kutu_->setObjectName(QStringLiteral("w_fotograf"));
    kutu_->setAlignment(Qt::AlignCenter);
    kutu_->setFrameShape(QFrame::Box);
    kutu_->setMinimumSize(96, 112);
    kutu_->setContextMenuPolicy(Qt::DefaultContextMenu);
    kutu_->installEventFilter(this);

    dosyaDugmesi_ = new QPushButton(QStringLiteral("&Fotoğraf Al"), this);
    dosyaDugmesi_->setObjectName(QStringLiteral("cmd_foto"));
    kameraDugmesi_ = new QPushButton(QStringLiteral("&Web Cam ile Fotoğraf Çek"), this);
    kameraDugmesi_->setObjectName(QStringLiteral("cmdWebCam"));
    // Ignored lets the buttons shrink below the width of their captions, so the long camera
    // caption does not widen the panel.
    for (QPushButton* d : {dosyaDugmesi_, kameraDugmesi_}) d->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("Mnu_Fotograf"));
    QAction* sil = menu_->addAction(QStringLiteral("Fotoğrafı Sil"));
    sil->setObjectName(QStringLiteral("cmd_fotosil"));

    // The buttons lie over the lower part of the box, as on the form.
    auto* dugmeler = new QVBoxLayout;
    dugmeler->setContentsMargins(4, 4, 4, 4);
    dugmeler->setSpacing(2);
    dugmeler->addStretch(1);
    dugmeler->addWidget(dosyaDugmesi_);
    dugmeler->addWidget(kameraDugmesi_);
    auto* duzen = new QGridLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    // Box and buttons share cell 0,0, which is what lays them over each other.
    duzen->addWidget(kutu_, 0, 0);
    duzen->addLayout(dugmeler, 0, 0);

    connect(dosyaDugmesi_, &QPushButton::clicked, this, &FotografPaneli::dosyadanAl);
    connect(kameraDugmesi_, &QPushButton::clicked, this, &FotografPaneli::webKameraAc);
    connect(sil, &QAction::triggered, this, &FotografPaneli::fotografiSil);
}

// Accepts null, which leaves the panel without a camera. The old panel is disconnected first, or
// its pictures would still arrive here.
void FotografPaneli::setWebKamera(WebKamera* panel)
{
    if (kamera_) disconnect(kamera_, nullptr, this, nullptr);
    kamera_ = panel;
    if (!kamera_) return;
    kamera_->cekimeIzin = [this] { return cekimeIzin(); };
    connect(kamera_, &WebKamera::cekildi, this, &FotografPaneli::kameraResmi);
    // When the camera closes, the buttons come back only if there is no picture for them to cover.
    connect(kamera_, &WebKamera::kapandi, this, [this] {
        setDugmelerGorunur(resim_.isNull());
        emit resimDegisti();
    });
}

void FotografPaneli::kayittanAl(const OgrenciKaydi& kayit)
{
    // What the photo file is as the student is shown: a removal or a camera
    // picture later compares with it.
    izi_ = FotografIziOku(sayi(baglam_.yukluNo));
    setResim(kayit.fotograf, kayit.fotografYeni);
    setDugmelerGorunur(kayit.fotografDugmeleriGorunur);
}

// An empty picture is never handed on as new, so a save is not told to store nothing.
void FotografPaneli::kaydaYaz(OgrenciKaydi& kayit) const
{
    kayit.fotograf = resim_;
    kayit.fotografYeni = resimYeni_ && !resim_.isNull();
    kayit.fotografDugmeleriGorunur = dugmelerGorunur_;
}

void FotografPaneli::setResim(const QImage& resim, bool yeni)
{
    resim_ = resim;
    resimYeni_ = yeni && !resim.isNull();
    goster();
}

// The state is kept in dugmelerGorunur_ because kaydaYaz stores it with the record. raise() is
// needed as the photo box lies in the same cell.
void FotografPaneli::setDugmelerGorunur(bool gorunur)
{
    dugmelerGorunur_ = gorunur;
    for (QPushButton* d : {dosyaDugmesi_, kameraDugmesi_}) {
        d->setVisible(gorunur);
        if (gorunur) d->raise();
    }
}

void FotografPaneli::goster()
{
    if (resim_.isNull()) {
        kutu_->clear();
        return;
    }
    // Scales from the full picture each time, so repeated resizing does not blur it. In an area of
    // 100 by 100 a picture of 200 by 100 is drawn 100 by 50.
    const QSize alan = kutu_->contentsRect().size();
    kutu_->setPixmap(QPixmap::fromImage(resim_.scaled(alan, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

bool FotografPaneli::eventFilter(QObject* nesne, QEvent* olay)
{
    if (nesne == kutu_) {
        switch (olay->type()) {
        case QEvent::MouseButtonDblClick:
            if (static_cast<QMouseEvent*>(olay)->button() == Qt::LeftButton) {
                dosyadanAl();
                return true;
            }
            break;
        case QEvent::ContextMenu:
            menu_->popup(static_cast<QContextMenuEvent*>(olay)->globalPos());
            return true;
        // Fits the picture to the new size and then lets the label handle the event as well.
        case QEvent::Resize:
            goster();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(nesne, olay);
}

void FotografPaneli::dosyadanAl()
{
    // Sent before any check, so it goes out even when the number is blank or the file choice is
    // cancelled.
    emit degisti();
    if (metin(baglam_.konaklikNo).trimmed().isEmpty()) return;
    sys::FileRequest istek;
    istek.title = QStringLiteral("Fotoğraf Al");
    istek.filters = sys::vbFilters(QStringLiteral("Resim Dosyaları (*.bmp;*.jpg)|*.bmp;*.jpg"));
    istek.owner = this;
    const sys::FileChoice secim = sys::prompter().openFile(istek);
    if (!secim.accepted()) {
        setDugmelerGorunur(true);
        emit resimDegisti();
        return;
    }
    // A file that holds no picture ends it quietly; one that is no plain
    // file, or a picture cut short, is named (the photo shown stays).
    QString hata;
    const QImage yeni = ResimDosyasiOku(secim.path, &hata);
    if (yeni.isNull()) {
        if (!hata.isEmpty()) sys::msgBox(hata, sys::vbExclamation, sys::programTitle(), this);
        return;
    }
    // Marked as new and not written here; kaydaYaz passes the mark to the record.
    setResim(yeni, true);
    setDugmelerGorunur(false);
    emit resimDegisti();
}

// Answers with the number of the stored student to write to, 0 when no student is loaded, or -1
// when the action must stop. The -1 comes either from a missing right to change or, after a
// message, from a number box that no longer matches the loaded student. Callers must keep 0 and -1
// apart.
qint64 FotografPaneli::yazilacakOgrenci()
{
    if (const qint64 no = sayi(baglam_.gecerliNo); no > 0)
        return common::DegisiklikYetkisiVarmi(baglam_.dugum, this) ? no : -1;
    if (sayi(baglam_.yukluNo) > 0) {
        sys::msgBox(BaskaOgrenciMesaji(), sys::vbInformation, sys::programTitle(), this);
        return -1;
    }
    return 0;
}

void FotografPaneli::fotografiSil()
{
    const qint64 no = yazilacakOgrenci();
    if (no < 0) return;
    if (sys::msgBox(QStringLiteral("Öğrencinin fotoğrafını gerçekten silmek istiyor musunuz?"),
                    sys::vbYesNo | sys::vbQuestion, QStringLiteral("Dikkat"), this) != sys::vbYes)
        return;
    QString hata;
    // With no = 0 there is no stored photo to delete, so the removal counts as done and only the
    // picture on the panel goes.
    const FotografSonucu sonuc = no > 0 ? FotografDosyasiniSil(no, izi_, common::SoruKutusu(this), &hata)
                                        : FotografSonucu::Yapildi;
    if (sonuc != FotografSonucu::Yapildi) {
        // The photo another copy put there stays, and is shown; a file that
        // could not be deleted is named.
        setResim(FotografYukle(no));
        setDugmelerGorunur(resim_.isNull());
        emit resimDegisti();
        if (!hata.isEmpty()) sys::msgBox(hata, sys::vbExclamation, sys::programTitle(), this);
        return;
    }
    setResim(QImage());
    setDugmelerGorunur(true);
    emit resimDegisti();
    // Reached only after a removal that succeeded; the refused paths above leave without it.
    emit degisti();
}

void FotografPaneli::webKameraAc()
{
    // A blank school number or a missing camera panel ends this without a message.
    if (metin(baglam_.okulNo).trimmed().isEmpty() || !kamera_) return;
    kamera_->ac();
}

// 0 passes too, so a student not yet stored can be photographed.
bool FotografPaneli::cekimeIzin() { return yazilacakOgrenci() >= 0; }

// Reads the camera's temporary file; if it holds no usable picture, the photo shown stays.
void FotografPaneli::kameraResmi(const QString& geciciDosya)
{
    QString okumaHatasi;
    const QImage yeni = ResimDosyasiOku(geciciDosya, &okumaHatasi);
    if (yeni.isNull()) {
        if (!okumaHatasi.isEmpty()) sys::msgBox(okumaHatasi, sys::vbExclamation, sys::programTitle(), this);
        return;
    }
    // With 57 here the picture is shown as not new and written below; with 0 it is marked new and
    // nothing is written.
    const qint64 no = sayi(baglam_.gecerliNo);
    // A stored student's photo is replaced at once; a new one's waits for
    // the first save.
    setResim(yeni, no <= 0);
    QString hata;
    if (no > 0) {
        switch (FotografDegistir(no, yeni, izi_, common::SoruKutusu(this), &hata)) {
        case FotografSonucu::Yapildi:
            break;
        case FotografSonucu::Birakildi:
            setResim(FotografYukle(no));   // the other copy's photo stays, and is shown
            break;
        case FotografSonucu::Hata:
            // The picture stays on the panel although the file was not replaced, so the mark is
            // set again for kaydaYaz to pass on.
            resimYeni_ = true;  // the next save tries again
            break;
        }
    }
    // Announced before the message box, so listeners are up to date while it waits for the user.
    emit resimDegisti();
    if (!hata.isEmpty()) sys::msgBox(hata, sys::vbInformation, sys::programTitle(), this);
}

}  // namespace students
