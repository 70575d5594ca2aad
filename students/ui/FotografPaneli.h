#pragma once
// The photo area of the student form: the photo box (w_fotograf) with its
// pop-up menu (Mnu_Fotograf, "Fotoğrafı Sil") and the two buttons
// "&Fotoğraf Al" (cmd_foto) and "&Web Cam ile Fotoğraf Çek" (cmdWebCam),
// shown while no photo is meant to be shown.
//
// A picture from a file only goes into the box; the save writes it. The
// removal deletes the student's photo file at once, and a webcam picture of
// a stored student replaces the file at once; both check the write right
// and act only on the student the form has loaded (the current student).
// A new student's picture, from a file or the camera, is written by the
// first save.

#include "students/FotografIslemleri.h"
#include "students/OgrenciKaydi.h"

#include <QImage>
#include <QWidget>
#include <functional>

class QLabel;
class QMenu;
class QPushButton;

namespace students {

class WebKamera;

class FotografPaneli : public QWidget {
    Q_OBJECT
public:
    // What the panel reads of the form.
    struct Baglam {
        std::function<QString()> konaklikNo;  // text of txtKonaklik_No
        std::function<QString()> okulNo;      // text of txtOkul_No
        std::function<qint64()> yukluNo;      // the number the form loaded (0: none)
        std::function<qint64()> gecerliNo;    // the current student (0: none)
        QString dugum = QStringLiteral("G1"); // node whose write right counts
    };

    explicit FotografPaneli(QWidget* parent = nullptr);

    void setBaglam(Baglam baglam) { baglam_ = std::move(baglam); }
    // The webcam panel "&Web Cam ile Fotoğraf Çek" opens.
    void setWebKamera(WebKamera* panel);

    // The box and the buttons to and from the record.
    void kayittanAl(const OgrenciKaydi& kayit);
    void kaydaYaz(OgrenciKaydi& kayit) const;

    QImage resim() const { return resim_; }
    bool resimYeni() const { return resimYeni_; }
    // Puts a picture in the box (null empties it); `yeni`: not stored yet.
    void setResim(const QImage& resim, bool yeni = false);
    bool dugmelerGorunur() const { return dugmelerGorunur_; }
    void setDugmelerGorunur(bool gorunur);

    // "&Fotoğraf Al" or a double-click on the box: a picture from a file.
    void dosyadanAl();
    // "Fotoğrafı Sil".
    void fotografiSil();
    // "&Web Cam ile Fotoğraf Çek".
    void webKameraAc();

signals:
    // A user action that marks the record changed.
    void degisti();
    // The picture or the buttons changed by a command of the panel (not by
    // kayittanAl or the setters): the form copies them into its record.
    void resimDegisti();

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    qint64 sayi(const std::function<qint64()>& f) const { return f ? f() : 0; }
    QString metin(const std::function<QString()>& f) const { return f ? f() : QString(); }
    // The stored student a write may touch: the current one after the
    // write right; 0 when nothing stored is involved (a new record); -1
    // refused (the reason was shown).
    qint64 yazilacakOgrenci();
    bool cekimeIzin();
    void kameraResmi(const QString& geciciDosya);
    void goster();

    Baglam baglam_;
    FotografIzi izi_;   // the photo file as the student was shown
    WebKamera* kamera_ = nullptr;
    QLabel* kutu_ = nullptr;
    QPushButton* dosyaDugmesi_ = nullptr;
    QPushButton* kameraDugmesi_ = nullptr;
    QMenu* menu_ = nullptr;
    QImage resim_;
    bool resimYeni_ = false;
    bool dugmelerGorunur_ = true;
};

// Says why a photo command did not act: the number in the box is not the
// student the form has loaded.
QString BaskaOgrenciMesaji();

}  // namespace students
