#pragma once
// The rows of the institution list: each keeps the code it was stored
// under; a new row gets the highest code + 1. An empty table offers
// "1.Kurum" with code 1.

#include "app/StartupStore.h"

#include <QList>

namespace app {

class KurumListesi {
public:
    void yukle(const QList<Kurum>& stored);
    const QList<Kurum>& satirlar() const { return rows_; }
    void setAd(int row, const QString& ad) { rows_[row].Kurum_Adi = ad; }
    // The row of an institution code, -1 when none.
    int satiri(int kod) const;
    // "Kurum Ekle": an empty row at the end with the next code.
    void ekle();
    // The rows OK stores: non-empty names, trimmed and cut to 100 characters.
    QList<Kurum> kaydedilecekler() const;
    // After a save: the codes and names the rows were stored under
    // (`kaydedilen` in the order of `kaydedilecekler`); the rows are no
    // longer new.
    void kaydedildi(const QList<Kurum>& kaydedilen);

private:
    QList<Kurum> rows_;
};

// The sentence that tells the clerk which new institutions were stored
// under another code than the one the list showed (another program took
// that code meanwhile; the institution's folder follows the stored code);
// "" when none was. `kaydedilen` answers `gonderilen` row by row.
QString KodDegisenKurumlarMesaji(const QList<Kurum>& gonderilen, const QList<Kurum>& kaydedilen);

}  // namespace app
