#pragma once
// The sign-in dialog "eOkul Kullanıcı Girişi": the code of the login page's
// picture, the user name and the password.

#include "eregister/web/EokulOturumu.h"

#include <QDialog>

#include <optional>

class QLineEdit;

namespace eregister {

class GirisPenceresi : public QDialog {
    Q_OBJECT
public:
    // `kullaniciAdiAcik`: the user name may be edited.
    GirisPenceresi(const QString& kullaniciAdi, bool kullaniciAdiAcik, QWidget* ebeveyn = nullptr);

    GirisBilgileri bilgiler() const;

    // Shows the dialog modally; nullopt when it was closed with "İptal".
    static std::optional<GirisBilgileri> Sor(QWidget* ebeveyn, const QString& kullaniciAdi, bool kullaniciAdiAcik);

private:
    QLineEdit* kod_;
    QLineEdit* kullanici_;
    QLineEdit* sifre_;
};

}  // namespace eregister
