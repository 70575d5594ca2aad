#pragma once
// The sign-in window "Kullanıcı Giriş": user name, password and school year,
// checked against Kullanicilar. On a fresh installation (no user yet) it
// first asks for the first user, who gets every right.
// exec() returns Accepted after a successful sign-in (the sign-in state then
// holds the user, the rights and the school year) and kProgramdanCikildi
// after "Çı&kış" answered "EVET" (the caller ends the program); "HAYIR"
// keeps the clerk on the window. At the program's start Escape and the
// close box ask as "Çı&kış" does; for a change of user they give the
// change up (Rejected) and the main window goes on as it was.

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace app {

class Frm_Password : public QDialog {
    Q_OBJECT
public:
    enum class Acilis { ProgramBasi, KullaniciDegistir };
    // The exec() result after "EVET" to the exit question.
    static constexpr int kProgramdanCikildi = 2;

    explicit Frm_Password(QWidget* parent = nullptr, Acilis acilis = Acilis::ProgramBasi);

    bool ilkKullaniciModu() const { return ilkKullanici_; }
    Acilis acilis() const { return acilis_; }
    // False when the load could not prepare the settings database (the
    // cause was shown): the window is not to be opened.
    bool acilabilir() const { return ayarlarHazir_; }

    QLineEdit* Txt_UserName;
    QLineEdit* Txt_Password;
    QLineEdit* Txt_Password2;   // first start only: the password again
    QComboBox* Com_Year;
    QPushButton* Cmd_Ok;
    QPushButton* Cmd_Cancel;
    QLabel* Lbl_IlkKullanici;

    void Cmd_Ok_Click();
    void Cmd_Cancel_Click();
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void yillariDoldur();
    bool ilkKullaniciyiKaydet();
    int mesaj(const QString& text, int style);

    Acilis acilis_;
    bool ilkKullanici_ = false;
    bool ayarlarHazir_ = false;
};

}  // namespace app
