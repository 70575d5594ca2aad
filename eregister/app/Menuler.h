#pragma once
// The menu bar of the tool's main window and the page each entry opens,
// without widgets: keys, Turkish captions, order, which entries pre-school
// mode hides, and the page openers' addresses and messages.

#include "eregister/web/SayfaSabitleri.h"

#include <QList>
#include <QString>

#include <optional>

namespace eregister {

namespace menu {
constexpr int Baglan = 1;
constexpr int Siniflar = 201;
constexpr int Dersler = 202;
constexpr int Ogrenciler = 203;
constexpr int Notlar = 204;
constexpr int Devamsizlik = 3000;
constexpr int DevamsizlikAl = 301;
constexpr int DevamsizlikAktar = 302;
constexpr int DevamsizlikMektup = 303;
constexpr int DersOgretmenleri = 9001;
constexpr int Kapat = 10000;
}  // namespace menu

struct MenuGirdisi {
    int anahtar;
    QString baslik;
    int ust;                  // 0 for the top level, else the key of the entry that opens it
    bool anaokulundaGizli;    // hidden after the first sign-in attempt in pre-school mode
};

// Every entry, top-level entries in ascending key order, items after their parent.
const QList<MenuGirdisi>& MenuGirdileri();

// The page a menu entry opens and the warning when it cannot be reached.
struct MenuSayfasi {
    QString adres;   // "" when the constants gave no usable address
    QString mesaj;
};
// nullopt for the keys that open no page (1, 3000, 10000, unknown keys).
std::optional<MenuSayfasi> MenuSayfasiniBul(int anahtar, const SayfaSabitleri& sabitler, bool anaokulu);

}  // namespace eregister
