#pragma once
// "Kurum Seçimi": the institutions of Kurumlar; OK stores the edited rows
// and makes the active row's institution the one the program works on.
// exec() returns Accepted after OK. At the program's start (the list is its
// first window) "Çı&kış" asks whether to leave the program: Rejected after
// "EVET" (the caller ends the program), the list stays after "HAYIR".
// Opened from the main window, Escape and "Çı&kış" go back to it with the
// institution unchanged (Rejected); the program goes on.

#include "app/Institutions.h"

#include <QDialog>
#include <QStringView>

class QPushButton;
class QTableWidget;

namespace app {

// The code of the institution chosen last on this installation (0: none),
// kept in HDDYOL.INI of the program folder under [KURUM] SON; the list
// offers that row first.
inline constexpr QStringView kSonKurumBolumu = u"KURUM";
inline constexpr QStringView kSonKurumAnahtari = u"SON";
int SonKurumKodu();
void SonKurumKoduYaz(int kod);

class Frm_KurumListesi : public QDialog {
    Q_OBJECT
public:
    enum class Acilis { ProgramBasi, AnaPencere };
    explicit Frm_KurumListesi(QWidget* parent = nullptr, Acilis acilis = Acilis::ProgramBasi);

    QTableWidget* spKurum;
    QPushButton* CmdKurumEkle;
    QPushButton* cmdTamam;
    QPushButton* cmdIptal;

    void CmdKurumEkle_Click();
    void cmdTamam_Click();
    void cmdIptal_Click();
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool degisti();   // reads the grid; true when it differs from what was loaded
    bool kaydet();    // stores the edited rows; false when refused or failed
    void KurumListesiniDoldur();
    void gridiDoldur();
    void gridiOku();
    bool klasorleriHazirla();   // false when the year's files are refused

    Acilis acilis_;
    KurumListesi liste_;
    QList<Kurum> yuklenen_;
};

}  // namespace app
