#pragma once
// "Öğrenci Bilgileri Kayıt": one boarding student's whole record on ten tab
// pages, entered, looked up by boarding number and saved. Controls carry
// their record names as objectName (see KayitBaglama.h); the widget-free
// state (change mark, current student, save checks) is FormDurumu.
//
// Seams for the commands built beside the form: the record and its state,
// gosterNo() to show a student, Text_Clear(), kaydet(), birakmaSor() before
// leaving a changed record, the command buttons and the four hidden panels
// (frames "fraArsivle", "Frame14", "Frame_Aktar", "frmWebCam") found by
// objectName, and the signal ogrenciDegisti().

#include "platform/forms/Dialog.h"
#include "students/FormDurumu.h"
#include "students/OgrenciKaydi.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;
class QTabWidget;
namespace grid { class GridView; }

namespace students {

class FotografPaneli;
class WebKamera;

class Frm_Ogr_Giris : public forms::Dialog {
    Q_OBJECT
public:
    explicit Frm_Ogr_Giris(QWidget* parent = nullptr, QString dugum = QStringLiteral("G1"));
    ~Frm_Ogr_Giris() override;

    // The record as the controls hold it (read from them first).
    OgrenciKaydi& kayit();
    // Puts the record back into the controls (a value set by code: the
    // change mark stays as it is).
    void kayittanYenile();
    FormDurumu& durum() { return durum_; }
    const QString& dugum() const { return dugum_; }
    bool arsivModu() const;
    // The student the form loaded while the boarding-number box still holds
    // his number; 0 otherwise.
    qint64 gecerliOgrenci() const;

    // Shows student `no` (asking first when the record on the screen is
    // changed); false when the question was cancelled. A number without rows
    // leaves the form cleared for a new student of that number.
    bool gosterNo(qint64 no);
    // Empties what describes the student, keeping both numbers.
    void Text_Clear();
    // The save command; true when stored.
    bool kaydet();
    // Before the record on the screen is left: asks when it is changed; true
    // when the caller may go on.
    bool birakmaSor();
    // A user edit made by a command of the form: marks the record changed.
    void degisiklikYapildi();
    // After a refused boarding number: the focus back in its box.
    void numarayaDon();

    QTabWidget* sekmeler() const { return sstab_; }
    QTabBar* harfSeridi() const { return harfler_; }
    QPushButton* dugme(const QString& objectName) const;
    QFrame* panel(const QString& objectName) const;
    QLineEdit* kutu(const QString& objectName) const;
    QComboBox* liste(const QString& objectName) const;
    grid::GridView* zimmet() const { return zimmet_; }
    FotografPaneli* fotograf() const { return foto_; }
    WebKamera* webKamera() const { return kamera_; }

    bool hasUnsavedChanges() const override { return durum_.degisti(); }
    bool saveChanges() override { return kaydet(); }

signals:
    // The student on the form changed (0: none).
    void ogrenciDegisti(qint64 no);

protected:
    bool previewKey(QKeyEvent* event) override;
    void done(int result) override;

private:
    // Reads student `no` into the record (cleared first), as every show and
    // the end of every save do; true when he has rows. `hata` gets a failed
    // read's message.
    bool oku(qint64 no, QString& hata);

    void kur();
    bool alanOlayi(QObject* nesne, QEvent* olay);
    // Enter in a box of the identity whose next stop is the photo's button:
    // the boarding fields' page instead. True when it took the key.
    bool enterFotografaGider(QObject* nesne, QEvent* olay);
    void yukle();
    void isaretiGoster();
    void numaraYazildi();
    bool numaraBak();   // false when refused, or the user stayed with the edited record
    void okulNoEnter();
    void fotografiGoster();
    void zimmetiDoldur(qint64 no);
    void tarihDuzelt(QLineEdit* kutu);
    void ayrilmaTarihiDenetle();

    QString dugum_;
    QObject* filtre_ = nullptr;
    OgrenciKaydi kayit_;
    FormDurumu durum_;
    bool serbestDolap_ = false;
    bool bakiliyor_ = false;
    QString bakilanMetin_;
    // The number box's text as the form last set it (every show, clearing
    // and save ends by setting the boxes), so that a change that came by no
    // key can be taken back while the changed record is offered for saving;
    // and whether the key that made the change was asked about already.
    QString noSabit_;
    bool noSoruldu_ = false;

    QTabBar* harfler_ = nullptr;
    QTabWidget* sstab_ = nullptr;
    QPushButton* kayitDugmesi_ = nullptr;
    QLineEdit* noKutusu_ = nullptr;
    QLineEdit* okulNoKutusu_ = nullptr;
    grid::GridView* zimmet_ = nullptr;
    FotografPaneli* foto_ = nullptr;
    WebKamera* kamera_ = nullptr;
};

}  // namespace students
