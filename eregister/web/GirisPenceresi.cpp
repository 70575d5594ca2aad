/*
 * Collects the picture code, user name and password in a modal dialog and hands them back as one
 * GirisBilgileri. Sor is the whole round trip: it builds the dialog on the stack, runs it, and
 * reads the fields through bilgiler only after acceptance. The constructor wires the two buttons
 * to accept and reject, which end exec. The texts are not checked, so accepting empty fields gives
 * a value holding empty strings, not nullopt.
 */
#include "eregister/web/GirisPenceresi.h"

#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace eregister {

namespace {

// The label belongs to the parent widget, which deletes it. Wrapping is needed because the
// dialog's width is fixed and the hints are long sentences.
QLabel* ipucu(const QString& metin, QWidget* ebeveyn)
{
    auto* l = new QLabel(metin, ebeveyn);
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("color: red;"));
    return l;
}

QLabel* alanEtiketi(const QString& metin, QWidget* ebeveyn)
{
    auto* l = new QLabel(metin, ebeveyn);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

}  // namespace

// CustomizeWindowHint with only the title hint asks for a title bar without a close button; the
// Esc key still rejects, as in every QDialog that leaves its key handling alone.
GirisPenceresi::GirisPenceresi(const QString& kullaniciAdi, bool kullaniciAdiAcik, QWidget* ebeveyn)
    : QDialog(ebeveyn, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("eOkul Kullanıcı Girişi"));
    QFont yazi(QStringLiteral("Arial"));
    yazi.setPointSizeF(8.25);
    setFont(yazi);

    auto* cerceve = new QFrame(this);
    cerceve->setObjectName(QStringLiteral("Frame1"));
    auto* dikey = new QVBoxLayout(cerceve);

    auto* baslik = new QLabel(QStringLiteral("KULLANICI GİRİŞİ"), cerceve);
    QFont bf = baslik->font();
    bf.setBold(true);
    baslik->setFont(bf);
    baslik->setStyleSheet(QStringLiteral("color: blue;"));
    baslik->setAlignment(Qt::AlignCenter);
    dikey->addWidget(baslik);

    kod_ = new QLineEdit(cerceve);
    kod_->setObjectName(QStringLiteral("Txt_GirisKodu"));
    kod_->setMaxLength(20);
    kullanici_ = new QLineEdit(kullaniciAdi, cerceve);
    kullanici_->setObjectName(QStringLiteral("Txt_UserName"));
    // The limit also cuts text already in the field: a given name of 25 characters is shown, and
    // returned, as its first 20.
    kullanici_->setMaxLength(20);
    // A disabled field keeps its text, so bilgiler still delivers the given name.
    kullanici_->setEnabled(kullaniciAdiAcik);
    sifre_ = new QLineEdit(cerceve);
    sifre_->setObjectName(QStringLiteral("Txt_Password"));
    sifre_->setEchoMode(QLineEdit::Password);   // no length cut: the whole password is sent

    auto* f1 = new QFormLayout;
    f1->addRow(alanEtiketi(QStringLiteral("Giriş Kodu :"), cerceve), kod_);
    dikey->addLayout(f1);
    dikey->addWidget(ipucu(QStringLiteral("eOkul giriş sayfasında resimde yazılan giriş kodu yazılacaktır."), cerceve));
    auto* f2 = new QFormLayout;
    f2->addRow(alanEtiketi(QStringLiteral("Kullanıcı Adı :"), cerceve), kullanici_);
    f2->addRow(alanEtiketi(QStringLiteral("Şifresi :"), cerceve), sifre_);
    dikey->addLayout(f2);
    dikey->addWidget(ipucu(
        QStringLiteral("e-Okul web sayfasına  bağlanmak için verilen Kullanıcı Adı ve Şifresini giriniz."), cerceve));

    auto* tamam = new QPushButton(QStringLiteral("Tamam"), cerceve);
    tamam->setObjectName(QStringLiteral("Cmd_Ok"));
    // As the default button it is also pressed by Enter in a text field.
    tamam->setDefault(true);
    auto* iptal = new QPushButton(QStringLiteral("İptal"), cerceve);
    iptal->setObjectName(QStringLiteral("Cmd_Exit"));
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(tamam);
    dugmeler->addWidget(iptal);
    dikey->addLayout(dugmeler);
    connect(tamam, &QPushButton::clicked, this, &QDialog::accept);
    connect(iptal, &QPushButton::clicked, this, &QDialog::reject);

    auto* ana = new QVBoxLayout(this);
    ana->addWidget(cerceve);
    setFixedWidth(360);
    kod_->setFocus();
}

GirisBilgileri GirisPenceresi::bilgiler() const
{
    // The order is user name, password, code, unlike the order on screen; it must follow the
    // member order of GirisBilgileri, because all three are strings and a swap would still
    // compile.
    return {kullanici_->text(), sifre_->text(), kod_->text()};
}

std::optional<GirisBilgileri> GirisPenceresi::Sor(QWidget* ebeveyn, const QString& kullaniciAdi,
                                                   bool kullaniciAdiAcik)
{
    GirisPenceresi p(kullaniciAdi, kullaniciAdiAcik, ebeveyn);
    // The dialog is still alive after exec returns, so its fields can be read before p goes out of
    // scope.
    if (p.exec() != QDialog::Accepted) return std::nullopt;
    return p.bilgiler();
}

}  // namespace eregister
