/*
 * Keeps one replaceable look-up from menu node to menu way and builds from it the text that sends
 * the user to the screen where missing data is defined.
 */
#include "common/MenuYolu.h"

namespace common {

namespace {

MenuYoluIslevi& kurulu()
{
    static MenuYoluIslevi yol;
    return yol;
}

}  // namespace

void MenuYolunuKur(MenuYoluIslevi yol) { kurulu() = std::move(yol); }

QString MenuYolu(const QString& dugum) { return kurulu() ? kurulu()(dugum) : QString(); }

QString OnceTanimlanmaliMetni(const QString& ne, const QString& dugum, const QString& yer)
{
    QString metin = ne + QStringLiteral(" henüz tanımlanmamış.");
    const QString yol = MenuYolu(dugum);
    // With no way known the text ends after its first sentence, not with empty «».
    if (yol.isEmpty())
        return metin;
    metin += QStringLiteral("\r\nÖnce ana menüde «") + yol + u'»';
    if (yer.isEmpty())
        return metin + QStringLiteral(" ekranında tanımlayınız.");
    return metin + QStringLiteral(" ekranının «") + yer + QStringLiteral("» bölümünde tanımlayınız.");
}

}  // namespace common
