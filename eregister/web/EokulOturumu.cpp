/*
 * Keeps the signed-in state of a web session and opens pages under it. WebSayfasiAc calls
 * baglaneOKUL when bagli_ is false; that asks for the sign-in data through sor, submits it with
 * logineOKULWebPage and sets bagli_ from the address reached. The browser, the element operations
 * and the constants are held by reference and must outlive the object.
 */
#include "eregister/web/EokulOturumu.h"

#include "eregister/web/ElemanIslemleri.h"
#include "eregister/web/Tarayici.h"

#include <QApplication>

namespace eregister {

namespace {

// The hourglass while the browser is driven, restored on every way out.
struct BeklemeImleci {
    BeklemeImleci() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BeklemeImleci() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

EokulOturumu::EokulOturumu(Tarayici& tarayici, ElemanIslemleri& elemanlar, const SayfaSabitleri& sabitler)
    : tarayici_(tarayici), elemanlar_(elemanlar), sabitler_(sabitler)
{
}

QString EokulOturumu::BasarisizGirisMesaji()
{
    return QStringLiteral("Bağlandı kurulamadı. Lütfen Kullanıcı Adınızı ve  Şifrenizi kontrol edip tekrar "
                          "deneyiniz.");
}

QString EokulOturumu::logineOKULWebPage(const GirisBilgileri& b)
{
    elemanlar_.ElemanIslem(sabitler_.deger(QStringLiteral("webLoginKullaniciAdi")), b.kullaniciAdi, mod::Deger);
    elemanlar_.ElemanIslem(sabitler_.deger(QStringLiteral("webLoginKullaniciSifre")), b.sifre, mod::Deger);
    elemanlar_.ElemanIslem(sabitler_.deger(QStringLiteral("webLoginGuvenlikKod")), b.girisKodu, mod::Deger);
    // The click comes last because it submits the filled fields. If its wait fails, the empty
    // address returned here counts as a failed sign-in.
    if (!elemanlar_.ElemanIslem(sabitler_.deger(QStringLiteral("webLoginKullaniciGiris")), QStringLiteral("Giriş"),
                                mod::Tikla))
        return {};
    return tarayici_.adres();
}

bool EokulOturumu::baglaneOKUL()
{
    const QString girisSayfasi = sabitler_.sayfaAdresi(QStringLiteral("webLoginPasswordURL"));
    const QString anaSayfa = sabitler_.sayfaAdresi(QStringLiteral("webMainPageURL"));
    bool denendi = false;
    // One attempt after another until one works or the user cancels; the
    // result is the state reached at the end.
    for (;;) {
        // Without a sor callback the loop ends just as it does on a cancel.
        std::optional<GirisBilgileri> b = sor ? sor(kullaniciAdi_) : std::nullopt;
        if (!b) break;
        kullaniciAdi_ = b->kullaniciAdi;
        denendi = true;
        bool giristeyiz = false;
        {
            // The inner block ends before bilgi is called, so the message box appears with the
            // normal cursor.
            BeklemeImleci imlec;
            QString adres = tarayici_.adres();
            if (adres != girisSayfasi && !girisSayfasi.isEmpty()) adres = tarayici_.WebConn(girisSayfasi);
            giristeyiz = !girisSayfasi.isEmpty() && adres == girisSayfasi;
            if (giristeyiz) {
                const QString ulasilan = logineOKULWebPage(*b);
                // Every text starts with an empty one, so an empty main page address has to be
                // ruled out first. Letter case is ignored here, unlike in WebSayfasiAc.
                bagli_ = !anaSayfa.isEmpty() && ulasilan.toLower().startsWith(anaSayfa.toLower());
            }
        }
        b->sifre.fill(u' ');
        b->girisKodu.fill(u' ');
        if (bagli_) break;
        // The message appears only if the login page was reached; otherwise the dialog simply
        // comes up again.
        if (giristeyiz && bilgi) bilgi(BasarisizGirisMesaji());
    }
    // A cancel at the first dialog skips the callback, while a cancel after a failed attempt calls
    // it with false.
    if (denendi && girisSonrasi) girisSonrasi(bagli_);
    return bagli_;
}

bool EokulOturumu::WebSayfasiAc(const QString& url, const QString& sayfaAdresi)
{
    if (!bagli_ && !baglaneOKUL()) return false;
    // An empty url leaves bagli_ as it is, unlike a page that ends at another address.
    if (url.isEmpty()) return false;
    BeklemeImleci imlec;
    const QString ulasilan = tarayici_.WebConn(url);
    if (!ulasilan.isEmpty() && ulasilan.startsWith(sayfaAdresi)) return true;
    bagli_ = false;
    return false;
}

}  // namespace eregister
