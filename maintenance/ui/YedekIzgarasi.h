#pragma once
// What the backup and restore screens share: the grid of existing backups
// (name, size, date; newest first; the full path kept with each row), the
// slot buttons and the password row that unlocks the screen.

#include <QString>
#include <QWidget>

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QVBoxLayout;

namespace maintenance {

QTableWidget* YedekIzgarasiYap(QWidget* sahip);
// Lists the archives and volumes of `klasor`; false when it holds none.
bool YedekleriGoster(QTableWidget* izgara, const QString& klasor);
// The full path of a row ("" for none).
QString SatirinYolu(const QTableWidget* izgara, int satir);
// The row whose name is `ad` (letter case ignored), or -1.
int AdinSatiri(const QTableWidget* izgara, const QString& ad);
// Lets the user rename a backup by editing its name cell (double click or
// F2). A refused name is told and the cell shows the file's name again.
void YedekAdiDuzenlenebilir(QTableWidget* izgara, QWidget* ekran);

// The large centred heading of the backup screens.
QLabel* BaslikEtiketi(const QString& metin, QWidget* sahip);

class SifreSatiri;

// The controls the backup and the restore screen lay out alike: heading,
// password row, free space; on the left the place (hard disk / removable
// media, the latter only when configured), the path with "...", the archive
// password and the nine slot buttons; the grid of backups on the right.
struct YedekEkraniParcalari {
    SifreSatiri* sifre = nullptr;
    QLabel* Label4 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QRadioButton* Option2 = nullptr;
    QRadioButton* Option3 = nullptr;
    QGroupBox* Fra_Path = nullptr;
    QLineEdit* Txt_Path = nullptr;
    QPushButton* Command1 = nullptr;
    QLineEdit* txtArsivSifresi = nullptr;
    QGroupBox* Frame2 = nullptr;
    std::array<QPushButton*, 9> slotlar{};
    QTableWidget* vaSpread1 = nullptr;
    QVBoxLayout* sol = nullptr;  // the left column, for a screen's own controls
};
struct YedekEkraniMetinleri {
    QString baslik, diskSecenegi, tasinabilirSecenegi, arsivSifresi;
    bool ilkVeSonSlotaErisimTusu = true;
};
YedekEkraniParcalari YedekEkraniKur(QWidget* ekran, QVBoxLayout* ana, const YedekEkraniMetinleri& metinler,
                                    const QString& yedekKlasoru, const QString& tasinabilir);

// "1. &Pazartesi Yedeği" … "9. &Yıl Sonu Yedeği".
QString SlotBasligi(int slot, bool erisimTusu = true);

// The password row: a box with "*" and its label. Enter checks the signed-in
// user's password and does nothing more (it presses no button); wrong:
// "Lütfen Şifrenizi Yeniden Giriniz!", a beep, the box emptied. Right: the
// row hides and `acildi` is emitted.
class SifreSatiri : public QWidget {
    Q_OBJECT
public:
    explicit SifreSatiri(QWidget* sahip);
    QLineEdit* txtSifre = nullptr;
    QLabel* Label2 = nullptr;
    // Checks the box's text as Enter does.
    void dene();
signals:
    void acildi();

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    bool enterTutuluyor_ = false;  // the Enter that opened the screen is not released yet
};

}  // namespace maintenance
