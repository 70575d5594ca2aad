#pragma once
// "Kullanıcı Belirleme ve Şifre Verme": the users with their passwords and
// their read and write ticks per menu node. Passwords are never shown: the
// password column shows a mask and takes a new password when typed.

#include "app/KullaniciRaporlari.h"
#include "app/Users.h"
#include "core/KayitBildirimi.h"

#include <QDialog>

class QPushButton;
class QTableWidget;
class QLabel;

namespace app {

class Frm_Kullanici_Sifre : public QDialog {
    Q_OBJECT
public:
    explicit Frm_Kullanici_Sifre(QWidget* parent = nullptr);

    QTableWidget* vaSpread1;   // users: name, password mask
    QTableWidget* vaSpread2;   // rights: caption, read, write, key (hidden)
    QLabel* wkul;
    QPushButton* Command3;     // Y&eni Kullanıcı
    QPushButton* Command6;     // Kullanıcı &Sil
    QPushButton* Command5;     // &Yazdır
    QPushButton* Command2;     // Çı&kış
    QPushButton* KayitTus;     // K&aydet
    QPushButton* Command1;     // &Okuma İşaretli
    QPushButton* Command4;     // Ya&zma İşaretli
    QPushButton* Command7;     // Menü &Listesi

    static QString sifreMaskesi();

    void yetkileri_oku(int row);
    bool KayitTus_Click();     // true when the user was saved
    void Command3_Click();
    void Command6_Click();
    void Satir_Ekle_Click();
    void Satir_Sil_Click();
    void isaretle(int column);  // the two toggle buttons
    void Command5_Click();      // AR_Kullanici
    void Command7_Click();      // the usage map
    QList<HakSatiri> hakSatirlari() const;
    void setSifre(int row, const QString& password);   // as if typed into the password cell

    // Text of the rights grid: caption, and "1"/"0" in the tick columns of node rows.
    QString hucre(int row, int column) const;

protected:
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void kullanicilariListele();
    void hakKolonlariniKur();
    bool yetkileri_yaz();
    void satiriSil(int row);
    bool yazmaYetkisiVar();
    void satirEkle(int at);
    void geriAl(int row);
    QString silinecekAd(int row) const;
    // The name another program gave the user read as `okunanAd` since his
    // rights were read ("" when he is not stored under another name).
    QString baskaAdla(const QString& okunanAd);
    // Tells what a save of the users came to, in a box of this window's
    // title; true when it went through.
    bool bildir(core::KayitBildirimi bildirim);

    int aktifSatir_ = -1;
    // The rights rows of the user whose rights are shown, as read, and the
    // name they were read under: the save's check against another program's
    // change since.
    QString yuklenenAd_;
    QList<KullaniciSatiri> yuklenenHaklar_;
    bool yukleniyor_ = false;
    QString okumaEtiket_ = QStringLiteral("1");
    QString yazmaEtiket_ = QStringLiteral("1");
};

}  // namespace app
