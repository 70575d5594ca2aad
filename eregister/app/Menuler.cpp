/*
 * Holds the menu as data and maps a menu key to the page it needs. The main window builds its
 * actions from the table, and on a click asks MenuSayfasiniBul for the address to open and the
 * warning to show when that page can't be reached. Addresses come from the loaded page constants,
 * with pre-school variants for some entries.
 */
#include "eregister/app/Menuler.h"

namespace eregister {

const QList<MenuGirdisi>& MenuGirdileri()
{
    // A parent must stand before its children: MenuleriOlustur looks up the submenu already made
    // for the third field, where 0 means the menu bar itself. The fourth field hides the entry in
    // pre-school mode once a sign-in attempt is over.
    static const QList<MenuGirdisi> girdiler = {
        {menu::Baglan, QStringLiteral("eOkul'a Bağlan"), 0, false},
        {menu::Siniflar, QStringLiteral("Sınıfları Al"), 0, false},
        {menu::Dersler, QStringLiteral("Dersleri Al"), 0, true},
        {menu::Ogrenciler, QStringLiteral("Öğrencileri Al"), 0, false},
        {menu::Notlar, QStringLiteral("Notları Al"), 0, true},
        {menu::Devamsizlik, QStringLiteral("Devamsızlıkları Al"), 0, false},
        {menu::DevamsizlikAl, QStringLiteral("Devamsızlıkları Al"), menu::Devamsizlik, false},
        {menu::DevamsizlikAktar, QStringLiteral("Devamsızlıkları Aktar"), menu::Devamsizlik, false},
        {menu::DevamsizlikMektup, QStringLiteral("Devamsızlık Mektuplarını Al"), menu::Devamsizlik, true},
        {menu::DersOgretmenleri, QStringLiteral("Ders Öğretmenleri Al"), 0, false},
        {menu::Kapat, QStringLiteral("Kapat"), 0, false},
    };
    return girdiler;
}

std::optional<MenuSayfasi> MenuSayfasiniBul(int anahtar, const SayfaSabitleri& s, bool anaokulu)
{
    const QString sinifMesaji = QStringLiteral("Sınıf/Şube Bilgileri sayfasına bağlanılamadı!");
    const auto sabit = [&](const char* anahtarAdi) { return s.sayfaAdresi(QLatin1String(anahtarAdi)); };
    switch (anahtar) {
    case menu::Siniflar:
        return MenuSayfasi{anaokulu ? s.anaokuluSinifSayfasi() : sabit("webSinifPageURL"), sinifMesaji};
    case menu::Dersler:
    case menu::DersOgretmenleri:
        return MenuSayfasi{sabit("webDersOgretmenleriPageURL"), sinifMesaji};
    case menu::Ogrenciler:
        // The constant as loaded: no screen replaces it (see SayfaSabitleri).
        return MenuSayfasi{anaokulu ? s.anaokuluOgrenciResimSayfasi() : sabit("webIOOgrenciResimPageURL"),
                           QStringLiteral("Öğrenci Bilgileri sayfasına bağlanılamadı!")};
    case menu::Notlar:
        return MenuSayfasi{sabit("webNotlarPageURL"), QStringLiteral("Not Bilgileri sayfasına bağlanılamadı!")};
    case menu::DevamsizlikAl:
    case menu::DevamsizlikAktar:
        return MenuSayfasi{s.siteAdresi(anaokulu ? QStringLiteral("/OkulOncesi/OKL/AOK08001.aspx")
                                                 : QStringLiteral("/IlkOgretim/OKL/IOK08001.aspx")),
                           QStringLiteral("Devamsızlık Bilgileri sayfasına bağlanılamadı!")};
    case menu::DevamsizlikMektup:
        return MenuSayfasi{s.uyariMektubuSayfasi(), QStringLiteral("Devamsızlık Mektubu sayfasına bağlanılamadı!")};
    default:
        // Baglan and Kapat are handled in MenuSecimi before it asks here, and Devamsizlik only
        // opens its submenu; for a key without a page the caller stops without a message.
        return std::nullopt;
    }
}

}  // namespace eregister
