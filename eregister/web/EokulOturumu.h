#pragma once
// Being signed in to the e-register, and opening its pages.
//
// The user types the user name, the password and the code of the login
// page's picture into the sign-in dialog (through `sor`); the values are
// filled into the login page, its button clicked, and the sign-in counts when
// the page reached begins with the main page's address. A failed attempt says
// so and asks again, until the user signs in or cancels. The password and the
// code live only for the attempt: nothing stores or logs them.

#include "eregister/web/SayfaSabitleri.h"

#include <QString>

#include <functional>
#include <optional>

namespace eregister {

class ElemanIslemleri;
class Tarayici;

struct GirisBilgileri {
    QString kullaniciAdi;
    QString sifre;
    QString girisKodu;
};

class EokulOturumu {
public:
    EokulOturumu(Tarayici& tarayici, ElemanIslemleri& elemanlar, const SayfaSabitleri& sabitler);

    // The sign-in dialog, shown with the last user name; nullopt for "İptal".
    std::function<std::optional<GirisBilgileri>(const QString& sonKullaniciAdi)> sor;
    // An information box (the failed sign-in's message).
    std::function<void(const QString&)> bilgi;
    // What follows a sign-in that was not cancelled at once, with whether it
    // worked (the pre-school menu entries; the institution page, which after a
    // failure reports it was not reached).
    std::function<void(bool bagli)> girisSonrasi;

    // Signs in, asking until it works or the user cancels; true when signed in.
    bool baglaneOKUL();
    // Fills and submits the login page; the address the browser shows afterwards.
    QString logineOKULWebPage(const GirisBilgileri& bilgiler);
    // Opens `url` (signing in first when needed); true when the address reached
    // begins with `sayfaAdresi` (letter case counts). A page that ends elsewhere
    // leaves the tool not signed in, so that the next opening signs in again.
    bool WebSayfasiAc(const QString& url, const QString& sayfaAdresi);

    bool bagli() const { return bagli_; }
    void baglantiyiKes() { bagli_ = false; }
    // The user name of the last sign-in the user confirmed (names the log folder).
    const QString& kullaniciAdi() const { return kullaniciAdi_; }

    static QString BasarisizGirisMesaji();

private:
    Tarayici& tarayici_;
    ElemanIslemleri& elemanlar_;
    const SayfaSabitleri& sabitler_;
    bool bagli_ = false;
    QString kullaniciAdi_;
};

}  // namespace eregister
