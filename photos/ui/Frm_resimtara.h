#pragma once
// "Öğrenci Fotoğrafı Tarama": a picture from a file or the scanner, shown
// fitted into the frame and framed whole; the user narrows the part to keep
// with the mouse or the keys,
// sets brightness and contrast, types the boarding number and Enter stores
// the part as the student's photo. One picture can give the photos of
// several students: after a save it stays on the screen.

#include "photos/FotografTarama.h"
#include "platform/forms/Dialog.h"

#include <QPointF>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace photos {

class SecimAlani;

class Frm_resimtara : public forms::Dialog {
    Q_OBJECT
public:
    explicit Frm_resimtara(const QString& dugum = QString(), QWidget* parent = nullptr);
    ~Frm_resimtara() override;

    QFrame* Picture1;       // the frame
    QWidget* Picture2;      // the fitted picture; takes the selection
    QLabel* Picture3;       // crop preview
    QSlider* Slider1;       // brightness
    QSlider* Slider2;       // contrast
    QPushButton* Command1;  // "&Resim Çağır"
    QPushButton* Command2;  // "Resim &Al"
    QPushButton* Command3;  // "Resim &Tara"
    QPushButton* Command4;  // "Çı&kış"
    QCheckBox* Check1;      // "Resim Alırken İzle"
    QLineEdit* Text1;       // boarding number
    QLineEdit* txtAdi;
    QLineEdit* txtSoyadi;
    QFrame* Picture6;       // scan panel
    QLabel* Label2[3] = {};  // "Tarayıcı Seç", "Taramaya Başla", "İptal"

    // The steps of the screen, callable from tests as the controls call them.
    void ResimCagir();                     // "&Resim Çağır"
    bool Resim_Oranla(const QString& yol);  // load and fit
    void ResimTara();                      // "Resim &Tara": the scan panel
    void PanelTiklandi(int i);             // a label of the scan panel
    void Taramaya_Basla();
    void Resim_Kes();
    void ResimAl();                        // "Resim &Al"
    void SurguDegisti(int surgu);          // 1 brightness, 2 contrast
    void NumaraGirildi();                  // Enter in the number box
    void Duzelt();
    void secimBasla(QPointF p);
    void secimSurdur(QPointF p);
    void secimBitir();
    // A key on the picture: the arrows draw and move the part to keep (with
    // Shift they size it), Enter takes it as the mouse's release does. False
    // for other keys and while no picture is shown.
    bool secimTusu(int tus, Qt::KeyboardModifiers tuslar);

    const FotografTarama& resimler() const { return resim_; }
    QPointF secim1() const { return secim1_; }
    QPointF secim2() const { return secim2_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void resmiGoster();
    void tumResmiSec();
    void surguleriSifirla(bool etkin);
    QString dugum_;
    // The photo of the student the number box names, as found when the
    // number was typed: a photo another copy changed since is asked about.
    students::FotografIzi izi_;
    SecimAlani* alan_;
    QLabel* ipucu_ = nullptr;
    FotografTarama resim_;
    QPointF secim1_{0, 0}, secim2_{1, 1};
    bool secimSuruyor_ = false;
    bool secimVar_ = false;   // a part is drawn on the picture shown
    bool resimYuklu_ = false;
    bool surguKuruluyor_ = false;
    int parlaklik_ = 0, kontrast_ = 0;
};

}  // namespace photos
