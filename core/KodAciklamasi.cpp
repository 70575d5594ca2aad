/*
 * Turns the stored code of a student column into display text, choosing the rule by column name.
 * KodAciklamasi handles a single code, while an AlanOkuyucu settles the column in its constructor
 * and then reads value after value. Both send address columns to AdresMetni and the rest to
 * kodunMetni, which looks in a number or letter table, applies a yes/no rule, formats a date or
 * passes the code through.
 */
#include "core/KodAciklamasi.h"

#include "core/AdresMetni.h"
#include "core/Degerler.h"
#include "core/Tarih.h"

#include <QStringList>
#include <cmath>

namespace core {

namespace {

// Text of a numeric code; "" when the code is empty or matches no row.
QString sayisal(const QString& kod, const QStringList& tablo)
{
    // A code that does not begin with a number is unknown, not 0.
    QString sade;
    // Blanks are dropped only for the test of the first character; the value itself is read from
    // the code as given.
    for (QChar c : kod)
        if (c != u' ' && c != u'\t' && c != u'\n') sade += c;
    const qsizetype i = (sade.startsWith(u'+') || sade.startsWith(u'-')) ? 1 : 0;
    if (i >= sade.size() || sade[i] < u'0' || sade[i] > u'9') return {};
    const double v = Val(kod);
    // The number is the row index, checked as a double so that the cast below stays in range. With
    // the nine blood group rows, 3 gives "B (Rh+)" and 9 gives an empty text.
    if (v != std::floor(v) || v < 0 || v >= tablo.size()) return {};
    return tablo[static_cast<int>(v)];
}

// Letters are matched exactly, so a small "e" finds no row.
QString harf(const QString& kod, std::initializer_list<std::pair<const char16_t*, const char16_t*>> tablo)
{
    for (const auto& [k, t] : tablo)
        if (kod == QString::fromUtf16(k)) return QString::fromUtf16(t);
    return {};
}

// The words of a code of the upper-cased column `k`.
QString kodunMetni(const QString& k, const QString& kod)
{
    if (k == u"OGR_NUFUS_CINSIYET") return harf(kod, {{u"E", u"ERKEK"}, {u"K", u"KIZ"}});
    if (k == u"OGR_NUFUS_MEDENI_HALI") return harf(kod, {{u"B", u"BEKAR"}, {u"E", u"EVLİ"}});
    if (k == u"OGR_NUFUS_KAN_GRUBU")
        return sayisal(kod, {QString(), QStringLiteral("A (Rh+)"), QStringLiteral("A (Rh-)"),
                             QStringLiteral("B (Rh+)"), QStringLiteral("B (Rh-)"), QStringLiteral("AB(Rh+)"),
                             QStringLiteral("AB(Rh-)"), QStringLiteral("0 (Rh+)"), QStringLiteral("0 (Rh-)")});
    if (k == u"OGR_NAKILDURUMU")
        return sayisal(kod, {QString(), QStringLiteral("Kayıtlı Öğrenci"), QStringLiteral("Naklen Gelen"),
                             QStringLiteral("Naklen Giden"), QStringLiteral("Tasdik Name"),
                             QStringLiteral("Belge Alan"), QStringLiteral("Mezun")});
    if (k == u"OGR_NUFUS_DINI")
        return sayisal(kod, {QString(), QStringLiteral("İSLAM"), QStringLiteral("HRİSTİYAN"),
                             QStringLiteral("MUSEVİ"), QStringLiteral("DİĞER")});
    if (k == u"OGR_MEZUN_SEHIRKOY") return harf(kod, {{u"S", u"ŞEHİR"}, {u"K", u"KÖY"}});
    if (k == u"OGR_ANNE_SAG" || k == u"OGR_BABA_SAG") return harf(kod, {{u"H", u"HAYIR"}, {u"E", u"EVET"}});
    // Unlike the letter tables, a non-empty code other than "E" reads as "HAYIR" here.
    if (k == u"OGR_ANNEBABA_AYRI") {
        if (kod.isEmpty()) return {};
        return kod == u"E" ? QStringLiteral("EVET") : QStringLiteral("HAYIR");
    }
    // This table has no empty first row: 0 is a real code, "Parasız Yatılı".
    if (k == u"OGR_TURU")
        return sayisal(kod, {QStringLiteral("Parasız Yatılı"), QStringLiteral("Paralı Yatılı"),
                             QStringLiteral("Burslu"), QStringLiteral("Gündüzlü")});
    if (k == u"OGR_YEMEK" || k == u"OGR_SERVIS") {
        if (kod.isEmpty()) return {};
        return kod == u"1" ? QStringLiteral("EVET") : QStringLiteral("HAYIR");
    }
    // These names must stay in upper case, since they are compared with the upper-cased column.
    static const QStringList tarihler = {
        QStringLiteral("OGR_KAYIT_TARIH"),      QStringLiteral("OGR_GELDIGI_TARIH"),
        QStringLiteral("OGR_GITTIGI_TARIH"),    QStringLiteral("OGR_NUFUS_DOGUM_TARIH"),
        QStringLiteral("OGR_NUFUS_VERIS_TARIHI"), QStringLiteral("OGR_TERFI_TARIHI"),
        QStringLiteral("OGR_MEZUN_TARIH")};
    if (tarihler.contains(k)) return TarihDuzenle(kod);
    return kod;
}

}  // namespace

QString KodAciklamasi(QString& kolon, const QString& kod)
{
    kolon = kolon.toUpper();  // ordinary rule: the free list designer compares ASCII names
    if (AdresKolonuMu(kolon)) return AdresMetni(kod);
    return kodunMetni(kolon, kod);
}

AlanOkuyucu::AlanOkuyucu(const QString& kolon) : kolon_(kolon.toUpper()), adres_(AdresKolonuMu(kolon)) {}

QString AlanOkuyucu::operator()(const QVariant& saklanan) const
{
    if (adres_) return AdresMetni(NZHam(saklanan).toString());
    // The constructor has already upper-cased kolon_, which the exact comparisons in kodunMetni
    // need.
    return kodunMetni(kolon_, NZ(saklanan));
}

}  // namespace core
