#pragma once
// Where the clerk finds a screen: the way through the main window's menu to
// its node, as the menu shows it ("Sabit Bilgiler › Konaklik Bilgileri
// Tanımlama › Nöbet Yerleri Tanımlama"). The program installs the menu's
// captions once at start (the subsystems do not link the main window);
// without them the way is empty. A screen that needs data another screen
// defines says so with the way there, instead of a bare refusal.

#include <QString>
#include <functional>

namespace common {

using MenuYoluIslevi = std::function<QString(const QString& dugum)>;

// Installs the look-up (an empty function removes it).
void MenuYolunuKur(MenuYoluIslevi yol);

// The way to menu node `dugum`; empty when unknown or nothing installed.
QString MenuYolu(const QString& dugum);

// "<ne> henüz tanımlanmamış." followed by where to define it: "Önce ana
// menüde «<way>» ekranında tanımlayınız." (with `yer`, the part of that
// screen, after the way: "…ekranının «Etüt Saatleri» bölümünde…").
QString OnceTanimlanmaliMetni(const QString& ne, const QString& dugum, const QString& yer = QString());

}  // namespace common
