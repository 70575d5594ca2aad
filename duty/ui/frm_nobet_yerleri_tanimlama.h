#pragma once
// "Nöbet Verme İşlem": one duty at a time. A date (box or calendar), the
// holder kind, a slot from the " Nöbetler " panel, the holder by number, by
// the student picker or by the staff list panel, the staff kind and hours;
// below, the duties of the day (or, with "Bütün Nöbetleri Gör" ticked, of the
// month) for the kind. A row click loads a duty back for a change or a
// delete. Every save path (the button, the closing question, the row-click
// question) runs the same checks; every write needs the write right of the
// node the screen was opened under. Works on KONAKLIK.MDB of the year,
// whatever the archive mode.
//
// The monthly duty-teacher list opens it for one day in its "liste2" mode:
// the date is fixed, the calendar hidden and the kind fixed to "Görevli".

#include "duty/NobetKaydi.h"
#include "platform/forms/Dialog.h"

#include <QDate>
#include <QList>
#include <optional>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
namespace forms {
class CalendarBox;
class DateBox;
}
namespace grid {
class Grid;
class GridView;
}

namespace duty {

enum class NobetVermeModu { Normal, Liste2 };

class frm_nobet_yerleri_tanimlama : public forms::Dialog {
    Q_OBJECT
public:
    // `dugum`: the node whose write right guards every write (P1, also when
    // the monthly list opens the screen). In Liste2 mode `tarih` is the day.
    explicit frm_nobet_yerleri_tanimlama(const QString& dugum = QStringLiteral("P1"), QWidget* sahip = nullptr,
                                         NobetVermeModu mod = NobetVermeModu::Normal, QDate tarih = {});

    QWidget* Frame3;
    QGroupBox* Frame2;
    QLabel* Label3[9];
    forms::DateBox* msk_tarih;
    QComboBox* cmb_nobet[2];
    QPushButton* cmd_nobetsec;
    QLineEdit* txt_Nobet_Zamani;
    QLineEdit* txt_Nobet_Yeri;
    QLineEdit* txt_No;
    QPushButton* Cmd_Goster;
    QLineEdit* txt_nobetci;
    QLabel* lblGorevliTipi;
    QComboBox* cmbNobetciOgretmenTipi;
    QLabel* lblNobetSaati;
    QLineEdit* bytNobetSaati;
    forms::CalendarBox* Takvim;
    QGroupBox* frm_nobetsec;
    grid::GridView* sp_nobet;
    QPushButton* cmd_nobetsec_kapat;
    QGroupBox* Frame4;
    QCheckBox* Check1;
    grid::GridView* Spread2;
    QPushButton* Command1;
    QPushButton* cmd_save;
    QPushButton* cmd_delete;
    QPushButton* Command3;
    QFrame* frm_nobetciler;
    QLabel* Label4;
    grid::GridView* spr_nobetci;
    QPushButton* cmd_tamam;
    QPushButton* cmd_kapat;

    // The monthly duty-teacher list's row button: the screen for one day in
    // Liste2 mode, its writes guarded by P1 whoever opens it; returns when it
    // has closed.
    static void Liste2Ac(QWidget* sahip, const QDate& tarih);

    NobetVermeModu mod() const { return mod_; }
    bool degisiklikVar() const { return degisiklikVar_; }
    grid::Grid& roster() const;
    // The holder of the duty last loaded (row load or staff list OK).
    std::optional<qint64> yukluNobetci() const { return yukluNobetci_; }

    // The save button: the checks and the save; true when stored.
    bool Kaydet();
    // The delete button: the question, then the delete of the loaded duty.
    void Sil();
    // The day fill / the month view of the roster grid.
    void Spread2Doldur();
    void Spread3Doldur();
    // The load of a roster row (a click, Down or Up), after the save question.
    void SatirYukle(int satir);
    // Enter in the number box: the holder's name.
    void NobetciAdiniGetir();
    // F10 in the number box or the show button: the staff list or the picker.
    void NobetciSec();
    // The staff list panel and its two buttons.
    void GorevliGetir();
    void GorevliListesiTamam();
    void GorevliListesiKapat();
    // The " Nöbetler " panel: opening, a double-click (or Enter, Space) on
    // a slot row, and closing without a choice (its "X", Escape).
    void NobetPaneliniAc();
    void NobetPanelindenSec(int satir);
    void NobetPaneliniKapat();
    // What the screen does on showing and on return from a window it opened.
    void Etkinlestir();
    // A click on a calendar day.
    void TakvimTiklandi(const QDate& gun);

    // The flag of the date and the name, or an entry the user made since
    // the last load, save, delete or emptying while a holder is shown: the
    // roster fills clear the first but must not let a holder, staff kind or
    // hours entered go unasked.
    bool hasUnsavedChanges() const override;
    bool saveChanges() override { return Kaydet(); }
    forms::SaveQuestion saveQuestion() const override;

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void showEvent(QShowEvent* olay) override;

private:
    struct Nobetlik {
        QString no, zamani, yeri;
    };
    NobetGirisi giris() const;
    void odakla(NobetOdak odak);
    void turDegisti();
    void nobetDegisti();
    void nobetListesiniDoldur();
    void alanlariBosalt();
    void kayitSonrasi();
    // The roster grid with the day's (false) or the month's (true) duties.
    void doldur(bool ay);
    // The name of holder `no` of the chosen kind; "" when there is none.
    QString nobetciAdiBul(qint64 no) const;

    QString dugum_;
    NobetVermeModu mod_;
    bool degisiklikVar_ = false;
    bool girisDegisti_ = false;
    bool ilkGosterim_ = true;
    bool yukleniyor_ = false;
    std::optional<qint64> yukluNobetci_;
    core::YuklenenDegerler yuklenen_ = NobetHafizasi();   // the listed duties as read
    QList<Nobetlik> nobetler_;
};

}  // namespace duty
