#pragma once
// "Sayfa Boşluk Ayarları": the four margins of one layout in millimetres.
// The work is MarginEditor's; the form only shows and reads the boxes.

#include "platform/report/ReportMargins.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace rpt {

class Report;

class FrmBosluklar : public QDialog {
    Q_OBJECT
public:
    explicit FrmBosluklar(Report& report, QWidget* parent = nullptr);
    ~FrmBosluklar() override;

    QLineEdit* txt(int i) const { return txt_[i]; }  // 0 left, 1 right, 2 top, 3 bottom
    QPushButton* cmdGoster() const { return goster_; }
    QPushButton* cmdKaydet() const { return kaydet_; }
    QPushButton* cmdCikis() const { return cikis_; }

    // The close box and Escape: margins shown or typed but not saved are
    // offered for saving; No puts the saved ones back as "Çı&kış" does,
    // Cancel keeps the form open.
    void reject() override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    Margins boxes() const;
    void fill(const Margins& m);
    std::unique_ptr<MarginEditor> editor_;
    QLineEdit* txt_[4] = {};
    QPushButton *goster_ = nullptr, *kaydet_ = nullptr, *cikis_ = nullptr;
};

}  // namespace rpt
