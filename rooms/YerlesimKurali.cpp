#include "rooms/YerlesimKurali.h"

#include "core/MetinIslemleri.h"
#include "core/Oturum.h"
#include "platform/text/TurkishText.h"
#include "settings/SabitBilgiler.h"

namespace rooms {

namespace {

// A student of a room from a row of number, bed, locker, first name and
// surname.
YerlesimDurumu::Sakin sakin(const db::Recordset& rs, int ilk = 0)
{
    YerlesimDurumu::Sakin s;
    s.no = rs.fields(ilk).asInt();
    s.yatak = core::Metin(rs.fields(ilk + 1).value());
    const db::Value dolap = rs.fields(ilk + 2).value();
    s.dolap = core::Metin(dolap);
    s.dolapVar = !dolap.isNull() && !text::turkishEquals(s.dolap, u"Null");
    s.adi = core::Metin(rs.fields(ilk + 3).value());
    s.soyadi = core::Metin(rs.fields(ilk + 4).value());
    return s;
}

QString tablo(const QString& sema, const char* ad)
{
    return sema.isEmpty() ? QLatin1String(ad) : sema + u'.' + QLatin1String(ad);
}

QString odaAdi(const IstenenYer& y)
{
    return QStringLiteral("Bina: %1, Kat: %2, Oda: %3").arg(y.bina.trimmed(), y.kat.trimmed(), y.oda.trimmed());
}

bool ayniOda(const IstenenYer& a, const IstenenYer& b)
{
    return !b.odasiz() && text::turkishEquals(a.bina.trimmed(), b.bina.trimmed()) &&
           text::turkishEquals(a.kat.trimmed(), b.kat.trimmed()) && text::turkishEquals(a.oda.trimmed(), b.oda.trimmed());
}

}  // namespace

bool AyniYer(const QString& a, const QString& b)
{
    bool okA = false, okB = false;
    const qint64 na = core::SayiOku(a, &okA);
    const qint64 nb = core::SayiOku(b, &okB);
    if (okA && okB && !a.trimmed().isEmpty() && !b.trimmed().isEmpty())
        return na == nb;
    return a.trimmed() == b.trimmed();
}

// Everything asked is what he holds already (or not asked): nothing to
// check, and nothing to read. A save that moves many students within their
// room (the beds screen) meets this for every one of them.
bool YeriKalir(const IstenenYer& yer, const IstenenYer& kayitli)
{
    return ayniOda(yer, kayitli) && (yer.yatak.trimmed().isEmpty() || AyniYer(yer.yatak.trimmed(), kayitli.yatak.trimmed())) &&
           (yer.dolap.trimmed().isEmpty() || AyniYer(yer.dolap.trimmed(), kayitli.dolap.trimmed()));
}

bool SerbestDolapAtamasi()
{
    const auto a = settings::AyarServisi::yilAyarlari(core::oturum().OgretimYili);
    return a && a->serbestDolap;
}

bool YerlesimDurumu::OdaSirasi::operator()(const Oda& a, const Oda& b) const
{
    for (size_t i = 0; i < a.size(); ++i)
        if (const int c = text::turkishCompare(a[i], b[i]); c != 0) return c < 0;
    return false;
}

YerlesimDurumu::YerlesimDurumu(db::Database& v)
{
    db::Recordset rs = v.query(
        QStringLiteral("SELECT OgrenciKonaklik.A_Ogr_Bina_No, OgrenciKonaklik.A_Ogr_Kat_No, OgrenciKonaklik.A_Ogr_Oda_No, "
                       "OgrenciKonaklik.A_Ogr_Konaklik_No, OgrenciKonaklik.A_Ogr_Yatak_No, "
                       "OgrenciKonaklik.A_Ogr_Dolap_No, OgrenciGenel.Ogr_Adi, OgrenciGenel.Ogr_Soyadi "
                       "FROM OgrenciKonaklik LEFT JOIN OgrenciGenel "
                       "ON OgrenciKonaklik.A_Ogr_Konaklik_No = OgrenciGenel.Ogr_Konaklik_No"));
    for (; !rs.eof(); rs.moveNext()) {
        // A room of Null matches no room asked for, as in the query.
        if (rs.fields(0).isNull() || rs.fields(1).isNull() || rs.fields(2).isNull()) continue;
        const Sakin s = sakin(rs, 3);
        const Oda oda{core::Metin(rs.fields(0).value()), core::Metin(rs.fields(1).value()),
                      core::Metin(rs.fields(2).value())};
        odalar_[oda].insert_or_assign(s.no, s);
        ogrencininOdasi_.insert(s.no, oda);
    }
}

std::vector<YerlesimDurumu::Sakin> YerlesimDurumu::odadakiler(const QString& bina, const QString& kat,
                                                              const QString& oda) const
{
    std::vector<Sakin> out;
    const auto it = odalar_.find(Oda{bina, kat, oda});
    if (it == odalar_.end()) return out;
    out.reserve(it->second.size());
    for (const auto& [no, s] : it->second) out.push_back(s);
    return out;
}

void YerlesimDurumu::yerlestir(const Sakin& s, const QString& bina, const QString& kat, const QString& oda)
{
    if (const auto eski = ogrencininOdasi_.constFind(s.no); eski != ogrencininOdasi_.cend()) {
        const auto it = odalar_.find(*eski);
        if (it != odalar_.end()) it->second.erase(s.no);
        ogrencininOdasi_.erase(eski);
    }
    if (oda.isEmpty()) return;
    const Oda yeni{bina, kat, oda};
    odalar_[yeni].insert_or_assign(s.no, s);
    ogrencininOdasi_.insert(s.no, yeni);
}

std::vector<YerlesimDurumu::Sakin> OdadakiOgrenciler(db::Database& v, const YerlesimDurumu* durum, const QString& bina,
                                                     const QString& kat, const QString& oda, const QString& sema)
{
    if (durum) return durum->odadakiler(bina.trimmed(), kat.trimmed(), oda.trimmed());
    std::vector<YerlesimDurumu::Sakin> out;
    db::Recordset rs = v.query(QStringLiteral("SELECT o.A_Ogr_Konaklik_No, o.A_Ogr_Yatak_No, o.A_Ogr_Dolap_No, "
                                              "g.Ogr_Adi, g.Ogr_Soyadi FROM %1 AS o LEFT JOIN %2 AS g "
                                              "ON o.A_Ogr_Konaklik_No = g.Ogr_Konaklik_No "
                                              "WHERE o.A_Ogr_Bina_No=? AND o.A_Ogr_Kat_No=? AND o.A_Ogr_Oda_No=? "
                                              "ORDER BY o.A_Ogr_Konaklik_No")
                                   .arg(tablo(sema, "OgrenciKonaklik"), tablo(sema, "OgrenciGenel")),
                               {bina.trimmed(), kat.trimmed(), oda.trimmed()});
    for (; !rs.eof(); rs.moveNext()) out.push_back(sakin(rs));
    return out;
}

QString YerlesimDenetimi::mesaj() const
{
    switch (engel) {
    case YerlesimEngeli::Yok: return {};
    case YerlesimEngeli::OdaYok:
        return QStringLiteral("Seçilen oda (%1) tanımlı değil; öğrenci bu odaya yerleştirilemez.").arg(yer);
    case YerlesimEngeli::YatakhaneDegil:
        return QStringLiteral("Seçilen oda (%1) bir yatakhane odası değil; öğrenci bu odaya yerleştirilemez.").arg(yer);
    case YerlesimEngeli::YatakYok:
        return QStringLiteral("%1 numaralı yatak bu odada yok (%2). Lütfen odanın yataklarından birini seçiniz.")
            .arg(numara, yer);
    case YerlesimEngeli::YatakDolu:
    case YerlesimEngeli::DolapDolu: {
        const QString ad = engel == YerlesimEngeli::YatakDolu ? QStringLiteral("yatak") : QStringLiteral("dolap");
        const QString kim = (tutan.adi + u' ' + tutan.soyadi).trimmed();
        const QString tutanAdi = kim.isEmpty() ? QStringLiteral("Konaklık No %1").arg(tutan.no)
                                               : QStringLiteral("%1 (Konaklık No %2)").arg(kim).arg(tutan.no);
        return QStringLiteral("%1 numaralı %2 (%3) başka bir öğrenciye verilmiştir: %4. Lütfen boş bir %2 seçiniz.")
            .arg(numara, ad, yer, tutanAdi);
    }
    case YerlesimEngeli::Cinsiyet: return TasimaMesaji(cinsiyet) + QStringLiteral(" (%1)").arg(yer);
    }
    return {};
}

YerlesimDenetimi YerlesimiDenetle(db::Database& v, qint64 no, const QString& cinsiyet, const IstenenYer& yer,
                                  const IstenenYer& kayitli, const YerlesimSecenekleri& secenek)
{
    YerlesimDenetimi d;
    if (yer.odasiz()) return d;
    d.yer = odaAdi(yer);
    if (YeriKalir(yer, kayitli)) return d;
    const QString bina = yer.bina.trimmed(), kat = yer.kat.trimmed(), oda = yer.oda.trimmed();
    const QString yatak = yer.yatak.trimmed(), dolap = yer.dolap.trimmed();
    const bool odasiKalir = ayniOda(yer, kayitli);

    db::Recordset o = v.query(QStringLiteral("SELECT ODA_Turu, ODA_Yatak_Sayisi, ODA_CINSIYET FROM %1 "
                                             "WHERE ODA_Bina_No=? AND ODA_Kat_No=? AND ODA_Oda_No=?")
                                  .arg(tablo(secenek.sema, "Oda")),
                              {bina, kat, oda});
    if (o.eof()) {
        // A room he keeps that is no longer defined stays his until he is
        // moved: only a new place is refused.
        if (!odasiKalir) d.engel = YerlesimEngeli::OdaYok;
        return d;
    }
    const qint64 yatakSayisi = o.fields(1).asInt();
    if (!odasiKalir) {
        if (!text::turkishEquals(core::Metin(o.fields(0).value()).trimmed(), u"Y")) {
            d.engel = YerlesimEngeli::YatakhaneDegil;
            return d;
        }
        const TasimaSonucu s = CinsiyetKurali(OdaCinsiyetKodu(o.fields(2).value()), text::turkishUpper(cinsiyet.trimmed()));
        // A room whose code is none of the known ones is reserved for
        // nobody: only a reservation for the other gender refuses.
        if (s != TasimaSonucu::Tasindi && s != TasimaSonucu::Yok) {
            d.engel = YerlesimEngeli::Cinsiyet;
            d.cinsiyet = s;
            return d;
        }
    }

    const bool yatakKalir = odasiKalir && AyniYer(yatak, kayitli.yatak.trimmed());
    const bool dolapKalir = odasiKalir && AyniYer(dolap, kayitli.dolap.trimmed());
    if (!yatak.isEmpty() && !yatakKalir) {
        bool ok = false;
        const qint64 n = core::SayiOku(yatak, &ok);
        if (!ok || n < 1 || n > yatakSayisi) {
            d.engel = YerlesimEngeli::YatakYok;
            d.numara = yatak;
            return d;
        }
    }
    const bool yatakBak = !yatak.isEmpty() && !yatakKalir;
    const bool dolapBak = !dolap.isEmpty() && !dolapKalir && !secenek.serbestDolap;
    if (!yatakBak && !dolapBak) return d;
    const std::vector<YerlesimDurumu::Sakin> digerleri = OdadakiOgrenciler(v, secenek.durum, bina, kat, oda, secenek.sema);
    for (const auto& [bak, engel, deger, tutulan] :
         {std::tuple{yatakBak, YerlesimEngeli::YatakDolu, yatak, &YerlesimDurumu::Sakin::yatak},
          std::tuple{dolapBak, YerlesimEngeli::DolapDolu, dolap, &YerlesimDurumu::Sakin::dolap}}) {
        if (!bak) continue;
        for (const YerlesimDurumu::Sakin& s : digerleri) {
            if (s.no == no || !AyniYer(deger, s.*tutulan)) continue;
            d.engel = engel;
            d.numara = deger;
            d.tutan = s;
            return d;
        }
    }
    return d;
}

core::PlanKosulu YerlesimKosulu(qint64 no, const IstenenYer& yer, const IstenenYer& kayitli,
                                std::function<bool()> serbestDolap, std::shared_ptr<YerlesimDenetimi> sonuc)
{
    core::PlanKosulu k;
    // The place as the plan's sentence names it; the true cause (`sonuc`)
    // is told after it by the screen.
    k.ad = QStringLiteral("Bina %1, Kat %2, Oda %3").arg(yer.bina.trimmed(), yer.kat.trimmed(), yer.oda.trimmed());
    if (!yer.yatak.trimmed().isEmpty()) k.ad += QStringLiteral(", Yatak ") + yer.yatak.trimmed();
    k.durum = QStringLiteral("başka bir öğrenciye verilmiş ya da odası değiştirilmiş");
    k.denetim = [no, yer, kayitli, serbestDolap, sonuc](db::Database& v) {
        if (YeriKalir(yer, kayitli)) {
            if (sonuc) *sonuc = {};
            return true;
        }
        // His gender as the save leaves it: a form that changes it with the
        // room is checked against the new one.
        const QString cinsiyet = core::Metin(
            v.scalar(QStringLiteral("SELECT Ogr_Nufus_Cinsiyet FROM OgrenciGenel WHERE Ogr_Konaklik_No=?"), {no}));
        YerlesimDenetimi d = YerlesimiDenetle(v, no, cinsiyet, yer, kayitli);
        if (d.engel == YerlesimEngeli::DolapDolu && serbestDolap && serbestDolap()) d = {};
        if (sonuc) *sonuc = d;
        return d.tutuyor();
    };
    return k;
}

EtutDenetimi EtutYeriniDenetle(db::Database& v, qint64 no, const IstenenEtutYeri& yer, bool salonuKalir,
                               const QString& sema)
{
    EtutDenetimi d;
    const QString bina = yer.bina.trimmed(), kat = yer.kat.trimmed(), oda = yer.oda.trimmed();
    db::Recordset o = v.query(QStringLiteral("SELECT ODA_Turu, ODA_Yatak_Sayisi FROM %1 "
                                             "WHERE ODA_Bina_No=? AND ODA_Kat_No=? AND ODA_Oda_No=?")
                                  .arg(tablo(sema, "Oda")),
                              {bina, kat, oda});
    if (o.eof()) {
        if (!salonuKalir) d.engel = EtutEngeli::SalonYok;
        return d;
    }
    if (!salonuKalir) {
        if (!text::turkishEquals(core::Metin(o.fields(0).value()).trimmed(), u"E")) {
            d.engel = EtutEngeli::EtutDegil;
            return d;
        }
        db::Recordset b = v.query(QStringLiteral("SELECT Etud_Bina_No, Etud_Kat_No, Etud_Oda_No FROM %1 "
                                                 "WHERE Etud_Konaklik_No=? AND NOT (Etud_Bina_No=? AND "
                                                 "Etud_Kat_No=? AND Etud_Oda_No=?)")
                                      .arg(tablo(sema, "EtutOgrencileri")),
                                  {no, bina, kat, oda});
        if (!b.eof()) {
            d.engel = EtutEngeli::BaskaEtutte;
            d.baskaSalon = {core::Metin(b.fields(0).value()), core::Metin(b.fields(1).value()),
                            core::Metin(b.fields(2).value())};
            return d;
        }
    }
    if (yer.sira < 1 || yer.sira > o.fields(1).asInt()) {
        d.engel = EtutEngeli::SiraYok;
        return d;
    }
    db::Recordset t = v.query(QStringLiteral("SELECT o.Etud_Konaklik_No, g.Ogr_Adi, g.Ogr_Soyadi FROM %1 AS o "
                                             "LEFT JOIN %2 AS g ON o.Etud_Konaklik_No = g.Ogr_Konaklik_No "
                                             "WHERE o.Etud_Bina_No=? AND o.Etud_Kat_No=? AND o.Etud_Oda_No=? AND "
                                             "o.Etud_Sira=? AND o.Etud_Konaklik_No<>? ORDER BY o.Etud_Konaklik_No")
                                  .arg(tablo(sema, "EtutOgrencileri"), tablo(sema, "OgrenciGenel")),
                              {bina, kat, oda, yer.sira, no});
    if (!t.eof()) {
        d.engel = EtutEngeli::SiraDolu;
        d.tutan = t.fields(0).asInt();
        d.tutanAdi = core::Metin(t.fields(1).value());
        d.tutanSoyadi = core::Metin(t.fields(2).value());
    }
    return d;
}

}  // namespace rooms
