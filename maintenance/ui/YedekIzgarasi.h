#pragma once
// What the backup and restore screens share: the grid of existing backups
// (name, size, date; newest first; the full path kept with each row), the
// slot buttons and the password row that unlocks the screen.

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace maintenance {

QTableWidget* YedekIzgarasiYap(QWidget* sahip);
// Lists the archives and volumes of `klasor`; false when it holds none.
bool YedekleriGoster(QTableWidget* izgara, const QString& klasor);
// The full path of a row ("" for none).
QString SatirinYolu(const QTableWidget* izgara, int satir);
// The row whose name is `ad` (letter case ignored), or -1.
int AdinSatiri(const QTableWidget* izgara, const QString& ad);

// "1. &Pazartesi Yedeği" … "9. &Yıl Sonu Yedeği".
QString SlotBasligi(int slot, bool erisimTusu = true);

// The password row: a box with "*" and its label. Enter checks the signed-in
// user's password; wrong: "Lütfen Şifrenizi Yeniden Giriniz!", a beep, the
// box emptied. Right: the row hides and `acildi` is emitted.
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
};

}  // namespace maintenance
