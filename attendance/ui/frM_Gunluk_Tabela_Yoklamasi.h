#pragma once
// "Günlük Yemek Tabela Yoklaması": the free and paying boarders counted once
// when the screen opens, shown for the three meals, and printed with the
// document date as typed. The staff columns and "Toplam" take whatever the
// user types; nothing fills or adds them up.

#include "platform/forms/Dialog.h"

#include <memory>

class QPushButton;
namespace forms { class DateBox; }
namespace grid { class Grid; class GridView; }

namespace attendance {

class TabelaYoklamasiRaporu;

class frM_Gunluk_Tabela_Yoklamasi : public forms::Dialog {
    Q_OBJECT
public:
    // The screen writes nothing, so its node guards nothing here.
    explicit frM_Gunluk_Tabela_Yoklamasi(const QString& dugum = QStringLiteral("L16"), QWidget* parent = nullptr);
    ~frM_Gunluk_Tabela_Yoklamasi() override;

    grid::Grid& tabela() const;
    forms::DateBox* txtBelgeTarihi = nullptr;
    QPushButton* Cmd_Liste = nullptr;
    QPushButton* Cmd_Cikis = nullptr;

    void TabelaSay();
    std::unique_ptr<TabelaYoklamasiRaporu> RaporHazirla();
    void ListeAl();

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    grid::GridView* tabela_ = nullptr;
};

}  // namespace attendance
