/*
 * Turns the course and teacher texts of the e-register into the values the school program stores.
 * DersKodu cleans a name with ParantezOncesi and looks it up in a fixed table, while
 * DersSaatiniAyir cuts a choice text at its last parenthesis. OgretmenKaydiKur builds on
 * OgretmenAdiniKisalt, so key and names come from the shortened text, not from the full one.
 */
#include "eregister/common/DersKodu.h"

#include "core/Degerler.h"

#include <QStringList>

#include <cmath>

namespace eregister {

namespace {

// The order matters: a caller passing DersKoduNotSatirlari sees only the rows up to "TARIM", the
// 24th, so a row inserted above it pushes that one out of reach. Names must be in Turkish upper
// case, as the lookup converts only the searched text.
const std::pair<const char16_t*, const char16_t*> kDersKodlari[DersKoduSatirlari] = {
    {u"BEDEN EĞİTİMİ", u"BED"},
    {u"BİLİŞİM TEKNOLOJİLERİ", u"BIL"},
    {u"DİN KÜLTÜRÜ VE AHLAK BİLGİSİ", u"DIN"},
    {u"FEN VE TEKNOLOJİ", u"FEN"},
    {u"GÖRSEL SANATLAR", u"GOR"},
    {u"HAYAT BİLGİSİ", u"HYT"},
    {u"MATEMATİK", u"MAT"},
    {u"MÜZİK", u"MUZ"},
    {u"REHBERLİK SOSYAL ETKİNLİKLER", u"RSE"},
    {u"SEÇMELİ YABANCI DİL", u"SYB"},
    {u"SOSYAL BİLGİLER", u"SOS"},
    {u"T.C. İNKILAP TARİHİ VE ATATÜRKÇÜLÜK", u"INK"},
    {u"TAKVİYE VE ETÜT ÇALIŞMALARI", u"ETU"},
    {u"TEKNOLOJİ VE TASARIM", u"TEK"},
    {u"TRAFİK GÜVENLİĞİ", u"TRF"},
    {u"TÜRKÇE", u"TRK"},
    {u"YABANCI DİL", u"YDL"},
    {u"SANAT ETKİNLİKLERİ", u"SNT"},
    {u"SATRANÇ", u"STC"},
    {u"SPOR ETKİNLİKLERİ", u"SPO"},
    {u"MEDYA OKURYAZARLIĞI", u"MOY"},
    {u"HALK KÜLTÜRÜ", u"HLK"},
    {u"DÜŞÜNME EĞİTİMİ", u"DSE"},
    {u"TARIM", u"TAR"},
    {u"SERBEST ETKİNLİKLER", u"SER"},
    {u"FEN BİLİMLERİ", u"FENB"},
    {u"BEDEN EĞİTİMİ VE SPOR", u"BEDS"},
    {u"SEÇMELİ DERS", u"SEC1"},
    {u"VATANDAŞLIK VE DEMOKRASİ EĞİTİMİ", u"VAT"},
};

QStringList kelimeler(const QString& metin)
{
    return metin.split(u' ', Qt::SkipEmptyParts);
}

}  // namespace

QString ParantezOncesi(const QString& metin)
{
    const qsizetype i = metin.indexOf(u'(');
    return i < 0 ? metin : core::Kirp(metin.left(i));
}

QString DersKodu(const QString& ad, int satirlar)
{
    const QString anahtar = core::TurkceBuyukHarf(ParantezOncesi(ad));
    for (int i = 0; i < qMin(satirlar, DersKoduSatirlari); ++i)
        if (anahtar == QStringView(kDersKodlari[i].first)) return QString::fromUtf16(kDersKodlari[i].second);
    return {};
}

DersSaati DersSaatiniAyir(const QString& metin)
{
    const QString saatSonu = QStringLiteral(" Saat)");
    if (!metin.contains(saatSonu) || !metin.contains(u'(')) return {metin, 0};
    DersSaati d;
    // The last "(" opens the hours, so a parenthesis inside the name stays with it. For "Seçmeli
    // Ders (Drama) (2 Saat)" removing the name leaves " (2 Saat)", and dropping "(" and " Saat)"
    // leaves " 2", read as 2.
    d.ad = core::Kirp(metin.left(metin.lastIndexOf(u'(')));
    QString kalan = metin;
    if (!d.ad.isEmpty()) kalan.remove(d.ad);
    kalan.remove(u'(').remove(saatSonu);
    d.saat = int(std::lround(core::Val(core::Kirp(kalan))));
    return d;
}

QString OgretmenAdiniKisalt(const QString& metin)
{
    if (!metin.contains(u'-')) return metin;
    QStringList parcalar = metin.split(u'-');
    for (QString& parca : parcalar) {
        const QStringList k = kelimeler(parca);
        // A part without words stays as it is, so the number of hyphens does not change.
        if (k.isEmpty()) continue;
        QString kisa;
        for (qsizetype i = 0; i + 1 < k.size(); ++i) kisa += k[i].left(1) + QStringLiteral(". ");
        parca = kisa + k.last();
    }
    return parcalar.join(u'-');
}

OgretmenKaydi OgretmenKaydiKur(const QString& ogretmen)
{
    OgretmenKaydi o;
    // Shortening comes before the cut, so initials save room for surnames within the 30
    // characters.
    o.kisa = OgretmenAdiniKisalt(ogretmen).left(30);
    if (o.kisa.isEmpty()) return o;
    o.anahtar = QString(o.kisa).remove(u' ');
    const QStringList k = kelimeler(core::Kirp(o.kisa));
    // "ABC DEF-GHI JKL MNO" becomes "A. DEF-G. J. MNO", four words, so no name is filled in and
    // `yazilir` stays false.
    switch (k.size()) {
    case 1: o.adi = k[0]; break;
    case 2: o.adi = k[0]; o.soyadi = k[1]; break;
    case 3: o.adi = k[0] + u' ' + k[1]; o.soyadi = k[2]; break;
    default: break;
    }
    o.yazilir = !core::Kirp(o.adi).isEmpty();
    return o;
}

}  // namespace eregister
