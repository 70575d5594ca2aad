#pragma once
// fraArsivle of the student form: "Arşive Gönder" in normal mode,
// "Arşivden Geri Al" in archive mode, for the loaded student. The leaving
// date box says "Geçerli bir tarih giriniz." when it is left holding no
// date; the date and reason confirmed last are kept while the form is open.

#include <QWidget>

class QLabel;
class QLineEdit;

namespace forms { class DateBox; }

namespace students {

class Frm_Ogr_Giris;

class ArsivPaneli : public QWidget {
    Q_OBJECT
public:
    explicit ArsivPaneli(Frm_Ogr_Giris* form);

    void ac();
    void tamam();
    void kapat();

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    Frm_Ogr_Giris* form_;
    QLabel* baslik_;
    QLineEdit *eskNo_, *eskAd_, *yeniNo_, *neden_;
    forms::DateBox* tarih_;
    QString sonTarih_, sonNeden_;
};

}  // namespace students
