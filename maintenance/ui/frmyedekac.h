#pragma once
// "Yedeklenen Bilgilerin Geri Çağrılması": lists the backups of the default
// backup folder, of a chosen folder or of the removable media, and puts the
// databases of the chosen one back after the signed-in user has typed their
// own password again. The whole archive, or single files chosen after the
// password check.

#include "platform/forms/Dialog.h"

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace maintenance {

class SifreSatiri;

class frmyedekac : public forms::Dialog {
    Q_OBJECT
public:
    explicit frmyedekac(const QString& dugum, QWidget* parent = nullptr);
    // The opener of the screen table: needs the write right of `dugum`; says
    // "Daha önce alınmış bir yedek bulunamadı" when there is no backup folder.
    static void ac(QWidget* sahip, const QString& dugum);

    // False when there is no backup folder at all (the screen is not shown then).
    bool acilabilir() const { return !varsayilan_.isEmpty(); }

    // One restore of the grid's selected row.
    void cmdYedekAc_Click();
    // A slot button: the archive of the slot and the current year in the listed folder.
    void cmdYedekAl_Click(int slot);
    void Command1_Click();  // "...": another folder

    SifreSatiri* sifre = nullptr;
    QLabel* Label4 = nullptr;
    QRadioButton* Option2 = nullptr;
    QRadioButton* Option3 = nullptr;
    QLineEdit* Txt_Path = nullptr;
    QPushButton* Command1 = nullptr;
    QLineEdit* txtArsivSifresi = nullptr;
    QCheckBox* chkSecili = nullptr;
    QPushButton* cmdYedekAl[9] = {};
    QTableWidget* vaSpread1 = nullptr;
    QPushButton* cmdYedekAc = nullptr;
    QPushButton* cmdCikis = nullptr;

    // Opens the file choice of single files; replaced by tests.
    std::function<QStringList(const QStringList& dosyalar, const QString& arsivAdi)> seciliAc;

private:
    void kilitle(bool kilitli);
    // Lists the backups of `klasor`; the folder listed last is read again by
    // yenile() whenever the list is asked for.
    void listele(const QString& klasor);
    void yenile();

    QString varsayilan_;
    QString listelenen_;  // the folder the grid shows
    bool acik_ = false;  // the password was given
    QString tasinabilir_;
    QWidget* Frame2 = nullptr;
    QWidget* Frame3 = nullptr;
    QWidget* Fra_Path = nullptr;
};

}  // namespace maintenance
